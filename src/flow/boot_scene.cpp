#include "flow/boot_scene.hpp"

#include "content/intro_art.hpp"
#include "game/game_root.hpp"
#include "game/scenes.hpp"
#include "platform/clip.hpp"

namespace v2 {

void addBootScene(ClipBuilder& root) {
  // The first frame puts the player's settings in force: how the stage
  // fills the screen (each axis stretched on its own unless the player chose
  // bars) and the two volumes.
  root.script(1, [](Clip& r) {
    GameRoot& g = GameRoot::of(r);
    g.loadSettings();
    g.applySettings();
  });
  auto intro = ClipBuilder("intro")
                   .frames(scenes::kBootLast)
                   .art([](Canvas& c, const Clip& self) { drawIntro(c, self.currentFrame()); })
                   .build();
  root.place("intro", intro, 1, scenes::kBootLast);
}

}  // namespace v2
