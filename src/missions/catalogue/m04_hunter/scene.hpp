#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 4's scene: a hunter walking a forest path after a deer.
namespace v2::scene04 {

// Places the woods and the carrier `holder` that walks the hunter T1 along
// the path, stops him to shoot and lets him leave at its frame 240.
void placeScene(ClipBuilder& b);

// The results photo, 156 by 110 from the origin.
void drawPhoto(Canvas& c);

// What the scene's shots meet: Earth, grass and trees; the sky over the treetops.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene04
