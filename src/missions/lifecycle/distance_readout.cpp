#include "missions/lifecycle/distance_readout.hpp"

#include <optional>

#include "content/mission_ui_art.hpp"
#include "game/game_root.hpp"
#include "missions/scope/scope_clips.hpp"
#include "platform/clip.hpp"
#include "platform/stage.hpp"

namespace v2 {

namespace {

namespace L = mission_ui_layout;

// Stands the readout at its place in the scope's glass, wherever the glass
// is now (dragged, or kicked by a shot). Where the glass is held so far up or
// right that its place would leave the stage, the readout takes the mirrored
// place below or left of the reticle's centre. Without a scope shown it stays
// put.
void followLens(Clip& readout) {
  const Clip* mission = readout.parent();
  const std::optional<Rect> glass = mission ? scopeGlassBox(*mission) : std::nullopt;
  if (!glass) return;
  const Point centre = glass->center();
  const Rect& box = L::kReadout;
  const Point up = L::kReadoutFromLens;
  double x = centre.x + up.x;
  double y = centre.y + up.y;
  if (x + box.width > Stage::kWidth) x = centre.x - up.x - box.width;
  if (y < 0) y = centre.y - up.y - box.height;
  readout.x = x;
  readout.y = y;
}

}  // namespace

ClipDefPtr distanceReadoutDef(const std::string& distanceText) {
  return ClipBuilder("distance_readout")
      .frames(L::kReadoutFrames)
      .script(1,
              [](Clip& c) {
                c.stop();
                followLens(c);
                c.on(EventKind::EnterFrame, "followLens",
                     [](const Event& e) { followLens(*e.current); });
              })
      .script(2,
              [](Clip& c) {
                followLens(c);
                GameRoot::of(c).state.scanning = true;
              })
      .script(L::kReadoutFrames, [](Clip& c) { c.stop(); })
      .art([distanceText](Canvas& c, const Clip& self) {
        drawDistanceReadout(c, self.currentFrame(), distanceText);
      })
      .shape(L::kReadout)
      .build();
}

}  // namespace v2
