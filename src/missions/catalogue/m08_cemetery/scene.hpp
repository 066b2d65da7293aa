#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 8's scene: a village cemetery at dusk, where two gravediggers fill
// in a fresh grave, a widow mourns and a third digger takes a break on a tomb.
namespace v2::scene08 {

// Places the two cached backdrop layers `bgtop` (sky and distance) and `bg22`
// (the ground with its graves), the mist and candles, the persons T1 (a
// digger leaning on his shovel just behind the target), T2 (the target,
// shovelling earth into the grave), T3 (the widow) and T4 (the resting
// digger), the foreground, and the four scan areas.
void placeScene(ClipBuilder& b);

// The results photo: the target at the graveside, 156 by 110 from the origin.
void drawPhoto(Canvas& c);

// What the scene's shots meet: Earth and stone among the graves, the iron lamp, and the evening
// sky.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene08
