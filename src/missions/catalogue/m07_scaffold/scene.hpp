#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 7's scene: on a sunny day two painters on a scaffold roll a fresh
// coat of red over the blind side wall of a city building.
namespace v2::scene07 {

// Places the backdrop, the painters T1 (upper board) and T2 (lower board),
// the scaffold's front rails over them, and the two scan areas.
void placeScene(ClipBuilder& b);

// The results photo: the two painters at their wall, 156 by 110 from the origin.
void drawPhoto(Canvas& c);

// What the scene's shots meet: The painted wall, the van in the street, the sky above the roofs.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene07
