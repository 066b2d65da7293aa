#include "flow/story_ends.hpp"

#include "app/game_root.hpp"
#include "flow/scenes.hpp"

namespace v2 {

void addStoryEnds(ClipBuilder& root) {
  using namespace scenes;
  root.script(kCutscene1End, [](Clip& r) {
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
      .script(kCutscene3End, [](Clip& r) { r.gotoAndPlay(19, kMissions); });
}

}  // namespace v2
