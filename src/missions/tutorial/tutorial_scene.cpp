/*
 * Places the tutorial on a single root frame, whose script stops the root before entering the
 * mission, so the root stays there while the tutorial plays.
 */
#include "missions/tutorial/tutorial_scene.hpp"

#include "game/game_root.hpp"
#include "game/scenes.hpp"
#include "missions/tutorial/tutorial_clip.hpp"

namespace v2 {

void addTutorialScene(ClipBuilder& root) {
  using namespace scenes;
  root.place("mission_holder", tutorial::tutorialClipDef(), kTutorialFrame, kTutorialFrame);
  // The tutorial's mission frame.
  root.script(kTutorialFrame, [](Clip& r) {
    r.stop();
    tutorial::enterTutorialFrame(GameRoot::of(r));
  });
}

}  // namespace v2
