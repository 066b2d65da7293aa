#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 20's scene: the open terrace on the top deck of a casino boat moored
// in the bay at night, where two brothers play craps under a string of lights,
// one throwing the dice while the other cheers him on.
namespace v2::scene20 {

// Places the backdrop, the water and lights, the craps table with its rolling
// dice, the brothers T1 (the shooter) and T2 (his brother) and the two scan
// areas with their readouts.
void placeScene(ClipBuilder& b);

// The results photo: the brothers at the table, 156 by 110 from the origin.
void drawPhoto(Canvas& c);

// What the scene's shots meet: The bay behind the rail, the casino's windows, the deck and the
// table.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene20
