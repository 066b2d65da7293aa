#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 3's scene: two glass lifts riding the outside of a tower.
namespace v2::scene03 {

// Places the city and the carrier `lift_holder` with the lifts lift1 (T1,
// T2, b1, b2) and lift2 (T3, b3); the ride ends the contract at its frame 810.
void placeScene(ClipBuilder& b);

// The results photo, 156 by 110 from the origin.
void drawPhoto(Canvas& c);

// What the scene's shots meet: The tower is glass from top to bottom; the city beside it stone;
// above it the sky.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene03
