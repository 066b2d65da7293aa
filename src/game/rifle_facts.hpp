#pragma once

#include "content/rifle_art.hpp"
#include "game/gun_table.hpp"

namespace v2 {

// The one source of what the screens tell of a rifle: the loadout's
// information panel and both weapon shops show each gun from here.

// The fire and reload rhythm of a gun in seconds at the engine's frame rate:
// the fire cycle (frames 2 to its last) and the reload (from its first frame
// to the frame on which the gun may fire again).
struct GunRhythm {
  double fireSeconds = 0;
  double reloadSeconds = 0;
};
GunRhythm gunRhythm(const GunData& gun);

// The card of gun slot 1..10 (out-of-range slots are clamped): its name from
// the gun table, its action, rounds, rhythm and scope power.
const GunCard& rifleCard(int slot);

}  // namespace v2
