#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 6's scene: a night-time garden party behind a villa on the edge of
// the city, with string lights, a DJ, a dance floor, a lit pool and a bar.
namespace v2::scene06 {

// Places the backdrop, the animated lights, the persons T1 (the host, the
// target, chatting with a glass), T2 (dancing), T3 (the DJ, behind his booth,
// which is drawn over him) and T4 (the host's guest) and four scan areas.
void placeScene(ClipBuilder& b);

// The results photo: the host among his lights, 156 by 110 from the origin.
void drawPhoto(Canvas& c);

// What the scene's shots meet: The lawn, the dance floor and the villa; the pool in the corner; the
// DJ's speakers.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene06
