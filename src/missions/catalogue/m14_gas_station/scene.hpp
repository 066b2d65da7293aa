#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 14's scene: the gas station on the coast road on a windy
// afternoon, the sea behind it, a tanker at the pumps with its driver filling
// up and the attendant by the shop; flags, a windsock and litter show the gale.
namespace v2::scene14 {

// Places the backdrop (cached), the wind-blown props, the attendant T1, the
// tanker driver T2, the marks b1 and b2, two scan areas (the second over the
// driver) and the wind hint `instructions_mc`.
void placeScene(ClipBuilder& b);

// The results photo: the driver at his tanker, 156 by 110 from the origin.
void drawPhoto(Canvas& c);

// The wind hint: frame 1 shows nothing; from "wind" it slides in, holds,
// slides out and stops on its empty last frame.
ClipDefPtr windHintDef();

// What the scene's shots meet: The tanker, the pump and the canopy are metal, the shop has a
// window, the sea lies behind the road.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene14
