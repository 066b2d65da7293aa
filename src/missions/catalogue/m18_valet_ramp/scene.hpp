#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 18's scene: the front of a harbour hotel at night, its canopy over
// the kerb and the valet ramp curving down into the garage. A valet minds the
// key podium, another waves the cars down the ramp, and the captain with the
// gold braid looks into the boot of a guest's car.
namespace v2::scene18 {

// Places the backdrop, the cars and lights, the valets T1 and T2, the captain
// T3, the blood marks b1 and b2 and the three scan areas with their readouts.
void placeScene(ClipBuilder& b);

// The results photo: the captain at the open boot, 156 by 110 from the origin.
void drawPhoto(Canvas& c);

// What the scene's shots meet: The hotel's windows and lobby, the guest's car, the ramp's barrier,
// the city far off.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene18
