#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 10's scene: Harbour Park at noon seen from the rocky bank above
// the river, where a singer rehearses on the bandstand with his drummer.
namespace v2::scene10 {

// Places the backdrop (cached), the river and park props, the singer T1, the
// drummer T2 behind his kit, and the rocky bank in front; all within reach
// of the thrown stone.
void placeScene(ClipBuilder& b);

// The results photo: the singer at his microphone, 156 by 110 from the origin.
void drawPhoto(Canvas& c);

// What the scene's shots meet: The river behind the bandstand, the park and the bank.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene10
