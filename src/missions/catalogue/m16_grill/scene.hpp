#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 16's scene: the Heartattack Grill at noon, the flat-top smoking
// behind its counter, the health inspector on his stool with a milkshake
// and three paying customers around him.
namespace v2::scene16 {

// Places the backdrop (cached), the grill's flames and smoke, the marks
// b1..b4, the inspector T1, the diners T2..T4 and a scan area over each.
void placeScene(ClipBuilder& b);

// The results photo: the inspector at the counter, 156 by 110 from the origin.
void drawPhoto(Canvas& c);

// What the scene's shots meet: The window, the steel hood and the flat-top; the counter, walls and
// floor.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene16
