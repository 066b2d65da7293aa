#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 24's scene: a pier at night with a container ship alongside and a
// crane lifting her boxes ashore. A docker waves the load down with his lamp,
// another checks the seals, a third lashes a container, and the cargo checker
// sleeps in his booth through all of it.
namespace v2::scene24 {

// Places the backdrop, the crane and its swinging container, the dockers T1,
// T2 and T4, the sleeping checker T3 in his booth and the four scan areas with
// their readouts.
void placeScene(ClipBuilder& b);

// The results photo: the checker asleep in his booth, 156 by 110 from the origin.
void drawPhoto(Canvas& c);

// What the scene's shots meet: The harbour water, the containers, the ship, the crane, the booth
// and its window.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene24
