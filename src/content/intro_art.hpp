#pragma once

#include "platform/canvas.hpp"

namespace v2 {

// Frames of the boot scene, 30 per second.
inline constexpr int kIntroFirstFrame = 1;
inline constexpr int kIntroLastFrame = 226;
inline constexpr int kIntroIdentEnd = 70;  // the studio ident ends, the title reveal starts
inline constexpr int kIntroShotFrame = 150;
// The bitmap of the magnified city seen through the scope (about 13 MB at
// 1920x1080); a cache may drop it once the intro is over.
inline constexpr const char* kIntroZoomCacheKey = "intro.city.zoomed";

// One frame of the boot scene over the whole stage: the studio ident (frames
// 1 to 70), then the city through a sweeping scope, the shot and the title
// slamming in; by frame 226 it matches the menu's background and title.
// Everything is computed from `frame` (clamped to 1..226), so any frame can
// be drawn in any order.
void drawIntro(Canvas& c, int frame);

}  // namespace v2
