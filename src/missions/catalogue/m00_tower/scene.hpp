#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 0's scene: a window cleaner on his platform high up a glass tower.
namespace v2::scene00 {

// Places the backdrop and the carrier `holder`: the cleaner's platform with
// the cleaner T1, which moves on down the facade once he panics.
void placeScene(ClipBuilder& b);

// What the scene's shots meet: The glass face of the tower, the city behind it and the open sky.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene00
