#include "flow/boot_scene.hpp"

#include "content/intro_art.hpp"
#include "game/scenes.hpp"
#include "platform/clip.hpp"

namespace v2 {

void addBootScene(ClipBuilder& root) {
  // The stage always fills the screen with each axis stretched on its own,
  // so the first frame has nothing to set.
  auto intro = ClipBuilder("intro")
                   .frames(scenes::kBootLast)
                   .art([](Canvas& c, const Clip& self) { drawIntro(c, self.currentFrame()); })
                   .build();
  root.place("intro", intro, 1, scenes::kBootLast);
}

}  // namespace v2
