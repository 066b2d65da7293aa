#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

namespace v2::scene19 {

// The back room of a Meridian warehouse at night: the third man counting
// the takings at a table in the middle, a gunman kneeling behind crates on
// the left (T1) and one by the loading door on the right (T2).
void placeScene(ClipBuilder& b);
void drawPhoto(Canvas& c);

// What the scene's shots meet: A warehouse of corrugated steel: wooden crates, the shutter, the
// concrete floor.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene19
