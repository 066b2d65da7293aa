#include "missions/lifecycle/loading_clip.hpp"

#include "content/mission_ui_art.hpp"
#include "platform/clip.hpp"

namespace v2 {

ClipDefPtr loadingClipDef() {
  static const ClipDefPtr def =
      ClipBuilder("loading_clip")
          .frames(32)
          .script(31,
                  [](Clip& c) {
                    if (Clip* mission = c.parent()) mission->gotoAndPlay(2);
                  })
          .script(32, [](Clip& c) { c.stop(); })
          .art([](Canvas& c, const Clip& self) { drawLoadingScreen(c, self.currentFrame()); })
          // While it covers the stage, the scene under it is only warmed:
          // its layers are built then, so none hold the first play frame.
          .covers([](const Clip& self) { return loadingScreenCovers(self.currentFrame()); })
          .warmsCovered()
          .build();
  return def;
}

}  // namespace v2
