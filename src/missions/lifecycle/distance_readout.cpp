#include "missions/lifecycle/distance_readout.hpp"

#include "content/mission_ui_art.hpp"
#include "game/game_root.hpp"
#include "platform/clip.hpp"

namespace v2 {

ClipDefPtr distanceReadoutDef(const std::string& distanceText) {
  namespace L = mission_ui_layout;
  return ClipBuilder("distance_readout")
      .frames(L::kReadoutFrames)
      .script(1, [](Clip& c) { c.stop(); })
      .script(2, [](Clip& c) { GameRoot::of(c).state.scanning = true; })
      .script(L::kReadoutFrames, [](Clip& c) { c.stop(); })
      .art([distanceText](Canvas& c, const Clip& self) {
        drawDistanceReadout(c, self.currentFrame(), distanceText);
      })
      .shape(L::kReadout)
      .build();
}

}  // namespace v2
