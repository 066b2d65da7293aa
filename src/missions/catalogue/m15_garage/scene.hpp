#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 15's scene: Dunn's Garage, a car up on a trolley jack with the
// mechanic on his creeper underneath, only his legs showing.
namespace v2::scene15 {

// Frames of the car's timeline.
inline constexpr int kCarIdleLast = 52;  // the idle loop plays again from frame 1
inline constexpr int kCrush = 53;        // "crush": the jack kicks out, the car drops
inline constexpr int kCrushed = 60;      // the car is down: the mechanic is held at "death"
inline constexpr int kCarLast = 80;      // the car stops, settled

// Places the backdrop (cached), the workshop's lamp and props, the mechanic
// T (no zone of his own), the car T1 with its zone `h` over the body, and
// the scan area over the car.
void placeScene(ClipBuilder& b);

// The results photo: the car settled on the floor, 156 by 110 from the origin.
void drawPhoto(Canvas& c);

// What the scene's shots meet: The car (its windows glass), the roller door, and the garage's walls
// and floor.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene15
