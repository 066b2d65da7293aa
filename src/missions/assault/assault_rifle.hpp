#pragma once

#include <string>

#include "platform/clip_def.hpp"

namespace v2 {

class Clip;
class GameRoot;

// The assault rifle of the close-combat missions, shared by every mission
// that plays with it:
//   aim_holder   the rifle, dragged by its origin (the point it aims at);
//                frame 1 rests, "fire" (frame 2) to 15 is one shot's cycle
//     circle     what a shot covers, around the origin
//   firebtn, reload_btn (hidden: the rifle has no magazine)
// Its touch area covers the whole stage wherever it is held, like the scope's.
namespace assault {

// The rifle's frames.
inline constexpr int kRest = 1;
inline constexpr int kFire = 2;
inline constexpr int kCycleLast = 15;

// The path of the rifle's circle from the mission clip.
inline constexpr const char* kCircle = "aim_holder.circle";

ClipDefPtr rifleDef();
ClipDefPtr rifleCircleDef();

// Places aim_holder, firebtn and reload_btn (hidden) on frames `first` to
// `last` of a mission clip, above what is already placed.
void addRifleControls(ClipBuilder& missionClip, int first, int last);

// The play-frame setup of a rifle mission: the root's drag handlers on the
// rifle, the fire handler named `fireHandler` ("btnFireAssault" or
// "btnFireAssault2") on the fire button, a fresh attempt's flags, and the
// reload button hidden.
void wireRifle(GameRoot& g, const std::string& fireHandler);

// The fire handler: while `shooting` is false the rifle plays from "fire",
// its burst sounds and `shot` is called. One touch, one shot.
void btnFireAssault(GameRoot& g);

// Takes the rifle from the player: the drag handlers and the fire handler
// are removed and dragging stops.
void disarm(GameRoot& g);

}  // namespace assault
}  // namespace v2
