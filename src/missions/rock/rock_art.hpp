#pragma once

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

// The drawing of the thrown stone: the player's hand, the aim mark on the
// ground, the stone in flight and the stone lying where it landed. All of it
// is small and moves every frame, so it is drawn live from vectors.
namespace v2::rock_art {

// Frames of the throw on the rock's timeline (the throw runs from 2 to 31).
inline constexpr int kWindUpEnd = 9;  // the arm is back; the stone leaves the hand next
inline constexpr int kRelease = 10;
inline constexpr int kLands = 31;

// How large the stone looks at a height of the stage: far (high up) is smaller.
double depthScale(double y);

// Where the stone strikes, above the spot on the ground (the rock's origin)
// where it then drops and lies: the aim is taken at a person's chest while
// the stone comes to rest at his feet.
inline constexpr Point kStrike{0, -28};

// One frame of the rock in its own units: the spot on the ground (the
// rock's origin) is at (0, 0), the strike at kStrike and the hand at `hand`; `frame` 1 is the rest,
// 2 to 31 the throw, `t` the game frame for the hand's small movements; `scale` is depthScale() at
// the landing point. `leftHand` throws with the left hand, the mirror image of the right one.
void drawRock(Canvas& c, Point hand, int frame, double t, double scale, bool leftHand);

// The stone on the ground at the origin, `frame` of its landing (1: none yet,
// 2 on: the bounce, the dust settling, then still).
void drawStoneGround(Canvas& c, int frame, double scale);

}  // namespace v2::rock_art
