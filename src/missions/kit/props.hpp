#pragma once

#include "platform/canvas.hpp"

// Small animated props that scenes share.
namespace v2::mission_kit {

// A gull seen from the side, wings beating with t; `span` is its wingspan.
void drawGull(Canvas& c, double x, double y, double span, double t, double facing = 1);
// Rings of ripples spreading on water from (x, y) over `age` frames.
void drawRipples(Canvas& c, double x, double y, double age, double width);
// A plume of spray thrown up by something falling into water, `age` frames in.
void drawSplash(Canvas& c, double x, double y, double age, double size);

}  // namespace v2::mission_kit
