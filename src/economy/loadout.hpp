#pragma once

#include <string>

#include "content/loadout_art.hpp"
#include "game/rifle_facts.hpp"
#include "platform/clip_def.hpp"
#include "platform/geometry.hpp"

namespace v2 {

class Clip;
struct GunData;

// The weapon loadout of the apartment's weapon-selection view. The apartment
// places the three clips below (as `wpns_scroll_holder`, `select_info` and
// `warning`) with its own `start_btn` beside them, at loadout_layout's places;
// the layout and the view's background (drawWeaponRoom) come with
// content/loadout_art.hpp.
//
// `wpns_scroll_holder` (one frame): children `wpns_scroll`, the strip of the
// ten gun buttons `gun1`..`gun10` with its artwork `wepns`, the highlight clip
// `color` and the equipped marker `equipped_mc`, and `more_wpns`, the sign
// that more guns lie below. Its frame wires the strip's drag and the buttons'
// clicks, puts the marker on the equipped gun.
ClipDefPtr weaponStripHolderDef();

// `select_info`: frame 1 jumps to the frame labelled with `equippedGunID` and
// selects that gun; frames 2, 4, .. 20 (labels "gun1".."gun10") show one gun
// each, with the children `equip_btn` and `message_box`.
ClipDefPtr selectInfoDef();

// `warning`: frame 1 empty (stops); frames 2 to 188 a looping banner that
// ends itself at its checkpoints once gun 1 is no longer equipped.
ClipDefPtr starterRifleWarningDef();

// The drag area of the strip in the holder's units: only vertical, y -250..0.
inline constexpr Rect kStripDragArea{-92, -250, 0, 250};
// How long a touch on the strip may last and still count as a tap.
inline constexpr int kTapMs = 100;
// The frames of the starter-rifle warning that check whether it is still needed.
inline constexpr int kWarningCheckpoints[] = {2,   14,  28,  42,  54,  66,  79,  90, 100,
                                              110, 124, 135, 147, 159, 172, 179, 188};
inline constexpr int kWarningFrames = 188;
// The equip button: frame 1 idle, played from 2 it turns into its equipped
// look, which it holds from this frame on.
inline constexpr int kEquipButtonFrames = 10;

// The strip's and the panel's handlers, each given the clip it is wired on.
// Click on a gun button: select that gun.
void gun_select(Clip& gunButton);
// Press on the strip: start dragging it; 100 ms later the buttons go deaf.
void scroll_weapons(Clip& strip);
// Release over the strip, or the finger leaving it: stop dragging; 100 ms
// later the buttons listen again.
void scroll_weapons_release(Clip& strip);
void disableBtns(Clip& strip);
void enableBtns(Clip& strip);
// Press on `equip_btn` (given the panel): equip the gun on show.
void equip_gun(Clip& selectInfo);
// The panel's message line and equip button for a gun not owned / owned.
void notOwnfunction(Clip& selectInfo);
void Ownfunction(Clip& selectInfo);

// The starter-rifle rule, from any clip of the view: with 5 or more missions
// played, gun 1 equipped plays the warning from frame 2 and hides `start_btn`;
// another gun stops the warning on frame 1 and shows `start_btn`. Below 5
// missions it does nothing.
void applyStarterRifleRule(Clip& from);

}  // namespace v2
