#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 5's scene: a flat roof in the city at dusk, where a man in a trench
// coat paces up and down waiting for his phone to ring while a neighbour
// smokes by the stair hut.
namespace v2::scene05 {

// Places the backdrop, the animated props, the persons T1 (the waiting man,
// who paces by moving his own clip) and T2 (the smoker) and the two scan
// areas with their readouts.
void placeScene(ClipBuilder& b);

// The results photo: the waiting man on his roof, 156 by 110 from the origin.
void drawPhoto(Canvas& c);

// What the scene's shots meet: The roof is concrete; the hut has a steel door, the air conditioner
// is metal, the skyline is far.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene05
