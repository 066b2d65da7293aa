#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 13's scene: the Lorecraft game store on Dock Street at dusk, seen
// from across the street through its big front window.
namespace v2::scene13 {

// Places the lit shop inside, the persons T1 (a customer browsing the
// shelves), T2 (a boy at the arcade cabinet) and T3 (the owner, the target,
// behind his counter), the front with its glass, the neon sign, the cracks
// `b1` to `b3` the shots leave in the glass in front of each, and three scan
// areas. The inside, the counter and the front are cached bitmaps.
void placeScene(ClipBuilder& b);

// The results photo: the owner at his counter, 156 by 110 from the origin.
void drawPhoto(Canvas& c);

// What the scene's shots meet: The shop window and the glass door, the sign over them, brick and
// pavement round them.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene13
