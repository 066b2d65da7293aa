#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 12's scene: a sunrise class on a wooden terrace over Pale Beach,
// the sun coming up out of the sea behind the palms.
namespace v2::scene12 {

// Places the cached background layer `bgtop` (sky, sun and sea) and `bg`
// (the beach and the terrace), the glinting water, gulls and incense, the
// persons T1 and T2 (two pupils on their cushions) and T3 (the guru, the
// target, greeting the sun on his platform), and three scan areas.
void placeScene(ClipBuilder& b);

// The results photo: the guru against the sunrise, 156 by 110 from the origin.
void drawPhoto(Canvas& c);

// What the scene's shots meet: The sea to the horizon, the sand and the wooden deck, the brass
// gong.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene12
