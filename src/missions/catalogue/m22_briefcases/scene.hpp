#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 22's scene: the quay of the ferry terminal at dusk, the last ferry
// at its berth. Two men meet under a lamp post, each with a briefcase; the man
// with the brown case talks for eight rounds, then draws, shoots the other and
// takes his case.
namespace v2::scene22 {

// Frames of the buyer with the black case (T1).
inline constexpr int kBuyerIdleLast = 64;
inline constexpr int kBuyerTakes = 320;  // he picks up the brown case

// Frames of the man with the brown case (T2).
inline constexpr int kSellerPassEnd = 47;  // the end of an idle pass
inline constexpr int kSellerPasses = 7;    // passes after the first
inline constexpr int kSellerShoot = 48;    // "shoot": no shot is resolved from here
inline constexpr int kSellerFires = 65;    // the buyer is shot
inline constexpr int kSellerTakes = 117;   // he takes the buyer's case: the contract fails

// Places the backdrop, the ferry and the water, the buyer T1 and the man with
// the brown case T2, each carrying a `briefcase`, and the two scan areas with
// their readouts.
void placeScene(ClipBuilder& b);

// The results photo: the brown case on the quay, 156 by 110 from the origin.
void drawPhoto(Canvas& c);

// What the scene's shots meet: The water off the quay, the ferry, the terminal's windows, the lamp
// post, the sky.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene22
