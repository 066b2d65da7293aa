#include "flow/story_ends.hpp"

#include "game/game_root.hpp"
#include "game/scenes.hpp"

namespace v2 {

void addStoryEnds(ClipBuilder& root) {
  using namespace scenes;
  // The opening story's part 1 plays on into part 2 (root frame 3032), and
  // part 2 into the tutorial's frame (3574): no actions of their own.
  root.script(kCutscene1End,
              [](Clip& r) {
                GameRoot& g = GameRoot::of(r);
                g.state.cutscene1played = true;
                g.save();
                g.gotoAndPlay(1, kAppartment);
              })
      .script(kCutscene2End,
              [](Clip& r) {
                GameRoot& g = GameRoot::of(r);
                g.state.cutscene2played = true;
                g.save();
                g.gotoAndPlay(1, kAppartment);
              })
      // Straight into the interrogation: mission index 17.
      .script(kCutscene3End, [](Clip& r) { r.gotoAndPlay(19, kMissions); });
  // "FinalCutscene1" ends on the final mission's frame, where the root stops
  // and the final mission is played; winning it plays "FinalCutscene2".
}

}  // namespace v2
