#pragma once

#include "platform/canvas.hpp"

namespace v2 {

// The game's desktop icon: a rifle scope's view of a night skyline, drawn in
// a box of 100 by 100 units from the origin (scale the canvas to the size
// wanted). The same shapes make the PNGs and the SVG, so they always agree.
// Below 40 pixels the reticle is drawn bolder and the windows left out, so it
// still reads as a scope at 16 pixels.
void drawAppIcon(Canvas& c, double pixels);

}  // namespace v2
