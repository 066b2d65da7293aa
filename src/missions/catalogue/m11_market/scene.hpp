#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 11's scene: a Sunday tin-shack market behind the gasworks, stalls
// under patched awnings, radios and television sets piled on a counter.
namespace v2::scene11 {

// Places the backdrop, the animated bunting, smoke and radio, and the persons
// in test order: T1 (haggling at the fruit stall), T2 (a passer-by on his
// phone), T3 (a customer at the radio stall), T4 (the radio seller in the red
// cap, the target, behind his counter, close enough to T3 that one circle
// can cover both) and T5 (the fruit seller), with five scan areas. The
// backdrop and each stall's counter are cached bitmaps.
void placeScene(ClipBuilder& b);

// The results photo: the radio seller at his stall, 156 by 110 from the origin.
void drawPhoto(Canvas& c);

// What the scene's shots meet: Shacks of corrugated iron, wooden counters, the dirt street and its
// puddle.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene11
