#pragma once

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace v2 {

// The assault rifle as the player holds it, seen from behind at close range:
// the muzzle just under the point it aims at (the origin, where its sight
// ring sits), the stock at the player's shoulder in the lower right of the
// stage, so the rifle swings about the shoulder as it is aimed. `aim` is the
// origin in stage units; `frame` is the rifle's frame (1 at rest, 2..15 one
// shot: the kick, the flash, the muzzle settling back). The drawing follows
// the aim point every frame, so it is drawn live: a few dozen shapes.
// `leftHanded` puts the stock at the lower left instead, the whole rifle
// mirrored, as the fire button goes to the left.
void drawAssaultRifle(Canvas& c, Point aim, int frame, bool leftHanded);

// How far the shot has kicked the rifle back on a frame of its cycle (1 at the
// shot, falling to 0 by the end of the cycle), and how bright its flash is.
double rifleKick(int frame);
double rifleFlash(int frame);

}  // namespace v2
