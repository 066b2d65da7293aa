#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 23's scene: the cutting shed of a ship breakers' yard at night, a
// rusting bow section standing in it. The foreman cuts into the hull with his
// torch in a shower of sparks while his welder crouches over a seam below.
namespace v2::scene23 {

// Places the backdrop, the hanging chain and lamp, the foreman T1, the welder
// T2 and the two scan areas with their readouts.
void placeScene(ClipBuilder& b);

// The results photo: the foreman at the hull, 156 by 110 from the origin.
void drawPhoto(Canvas& c);

// What the scene's shots meet: A shed of steel round a ship's hull; its floor is concrete; the
// night outside.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene23
