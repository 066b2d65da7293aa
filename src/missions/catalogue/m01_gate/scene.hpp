#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 1's scene: a guard at the gate of a walled estate at dusk.
namespace v2::scene01 {

// Places the backdrop, the blood mark b1, the guard's dog and the guard T1.
void placeScene(ClipBuilder& b);

// The results photo, 156 by 110 from the origin.
void drawPhoto(Canvas& c);

// What the scene's shots meet: The gate and the railings are iron, the booth has a window, the rest
// is stone and asphalt.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene01
