#pragma once

#include <optional>
#include <string>

#include "platform/clip_def.hpp"
#include "platform/geometry.hpp"

namespace v2 {

// The scope controls of a mission clip, built once and shared by every mission:
//   aim_holder      the draggable scope; frame "gunN" holds gun N's scope animation `aim`
//     aim           fire and reload cycles of one gun; children `a` (guns 2..10: the
//                   gun's overlay), `circle` (the hit shape) and `lens`
//   bullets_holder  frame "gunN" holds gun N's magazine clip `bullets`
//   firebtn, reload_btn
// The scope's origin is the centre of its glass; its touch area covers the
// whole stage wherever it is held, so a press anywhere on the scene (off the
// buttons) grabs it and the drag keeps the finger's offset.

ClipDefPtr aimHolderDef();
// The scope animation of gun slot 1..10.
ClipDefPtr aimDef(int gun);
// `a`: one stopped frame per gun slot, labelled "gun1".."gun10".
ClipDefPtr scopeOverlayDef();
// `circle`: no art; its shape, the inner reticle ring's box, is what a shot covers.
ClipDefPtr scopeCircleDef();
ClipDefPtr bulletsHolderDef();
// The magazine clip of gun slot 1..10.
ClipDefPtr magazineDef(int gun);
ClipDefPtr fireButtonDef();
ClipDefPtr reloadButtonDef();

// The box of the scope's glass in the mission clip's units while the scope
// is shown and covers the stage around it; none otherwise.
std::optional<Rect> scopeGlassBox(const Clip& mission);

// How far the control `name` (firebtn, reload_btn, bullets_holder) of a
// mission clip is faded to its outline now: 1 whenever the scope's glass
// reaches under it, easing to 0 within scope_layout::kVeilDistance of the
// glass's edge; 0 without a scope shown.
double controlVeil(const Clip& mission, const std::string& name);

// Moves firebtn, reload_btn and bullets_holder of a mission clip to where
// the player's hand wants them (controlPlacement). The controls do it
// themselves when they appear and on every frame, so a hand changed in the
// settings shows at once.
void placeControls(Clip& mission, bool leftHanded);

// Places aim_holder, bullets_holder, firebtn and reload_btn (hidden) on
// frames `playFrame` to `lastFrame` (0: the play frame alone) of a mission
// clip, in that depth order above what is already placed, so the buttons and
// the magazine display sit above the scope. What was placed before is seen
// through the glass only (scopeGlassBox).
void addScopeControls(ClipBuilder& missionClip, int playFrame, int lastFrame = 0);

}  // namespace v2
