#pragma once

#include "missions/mission_definition.hpp"
#include "platform/clip_def.hpp"

namespace v2 {

class Clip;

// The interrogation at the saw: a prisoner tied to a chair on the saw's
// carriage, two buttons that push him along it toward the blade, and a
// dialogue that runs on its own clip `inter` (dialogue_clip.hpp).
//
// Mission clip timeline: 1 loading (stops), 2 title, 3..99 the intro (the
// hero walks in and starts the saw), 100 the play frame, 101 "fail", 102
// "success". Children, bottom first: `workshop`, `T1` (poses 1 to 4, child
// `s` with the label "split"), `T1leg`, `sawklinga`, `blood`, `half`, `hero`,
// `inter`, `left`, `right` (frame 1 up, 2 held), `cut` (the blackout of the
// split), `m_checker`, `mission_title`, `menu_opener`, `loading`,
// `fail_screen`, `foto_anim_holder`.
//
// Fields of the mission clip (vars, 0 or 1): `dead`, `interrogation2done`,
// `interrogation3`, `interDone`.
namespace interrogation {

constexpr int kIndex = 17;
constexpr int kIntroFirst = 3;
constexpr int kSawStarts = 40;  // the hero throws the saw's switch
constexpr int kFrames = 102;

// Prisoner positions along the carriage (x of `T1` in the mission clip).
constexpr double kStartX = 96;
constexpr double kLeftmost = 80;
constexpr double kUneasy = 120;      // above: pose 2
constexpr double kFearZone = 170;    // above: pose 3, the first fear stage
constexpr double kSecondZone = 250;  // above (up to kBlade): the second fear stage
constexpr double kBlade = 260;       // above: in the blade
constexpr double kBloodLine = 270;   // below (moving left): blood hidden
constexpr double kThrough = 330;     // above: through the blade, the mission is decided
constexpr double kCarriageY = 236;   // the carriage top the chair stands on

// Frames of the body animation `T1.s`.
constexpr int kRestFrame = 51;   // the struggle before the label ends here
constexpr int kSplitFrame = 52;  // "split": the cut to black
constexpr int kHalfFrame = 64;   // the picture comes back; `half` lies at the prisoner
constexpr int kSplitLast = 95;

// The handlers of the two buttons and their steps, by their names.
void right_handler(Clip& mission);
void right_handlerUp(Clip& mission);
void left_handler(Clip& mission);
void left_handlerUp(Clip& mission);
void movingRight(Clip& mission);
void movingLeft(Clip& mission);
void removeAllListeners(Clip& mission);

// The mission, whole, for the catalogue.
MissionDefinition interrogationMission();

}  // namespace interrogation
}  // namespace v2
