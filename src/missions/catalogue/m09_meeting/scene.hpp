#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 9's scene: a meeting at a steel table in a dockside cold store,
// under a flickering tube lamp, meat hanging frozen on the rail behind.
namespace v2::scene09 {

// Places the backdrop, the four seated at the table and four scan areas: T1
// (a lawyer at the left end), T2 (the target, behind the table), T3 (the
// receiver beside him) and T4 (a minder at the right end). T2's idle body
// signs the paper `p` from frame 520, raises `signed` at its frame 577, holds
// T3 at "takepaper" at 598 (the paper passes across) and stops at 672. T3 has
// four stopped frames ("idle", "takepaper", "react", "death"); entering the
// fourth holds his scarf `maskMC` at its frame 2 (slipped down). The table
// and the chairs each cache their inner layer `c`.
void placeScene(ClipBuilder& b);

// The results photo: the target signing, 156 by 110 from the origin.
void drawPhoto(Canvas& c);

// What the scene's shots meet: A cold store of steel panels: the steel table, the rail, the fan;
// the floor is concrete.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene09
