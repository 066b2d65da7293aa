#pragma once

#include "platform/clip_def.hpp"

// Mission 9's scene, for now the kit's plain backdrop: four persons at a
// meeting, where the target T2 signs a paper and hands it to T3.
namespace v2::scene09 {

// Places the backdrop, the persons T1 to T4 and four scan areas. T2's idle
// body raises `signed` at its frame 577, holds T3 at "takepaper" at 598 and
// stops at 672; each of his bodies holds the paper `p`. T3 has four stopped
// frames ("idle", "takepaper", "react", "death"); entering the fourth holds
// his body's `maskMC` at its frame 2.
void placeScene(ClipBuilder& b);

}  // namespace v2::scene09
