#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 2's scene: a diver and his friend on a sea cliff before the jump.
namespace v2::scene02 {

// Places the sea, the cliff, the diver T1 (the target, with his backpack)
// and his friend T2, whose idle body lifts the fire lock.
void placeScene(ClipBuilder& b);

// The results photo, 156 by 110 from the origin.
void drawPhoto(Canvas& c);

// What the scene's shots meet: The sea round the cliff and below it, the rock, and the sky.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene02
