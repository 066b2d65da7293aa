#pragma once

#include "missions/mission_builder.hpp"
#include "platform/clip_def.hpp"

namespace v2 {

class GameRoot;

// The practice mission on the roof: the tutorial clip `mission_holder` of
// root frame 3574, its three steps and its rules.
namespace tutorial {

// Frames of the tutorial clip.
constexpr int kLoading = 1;
constexpr int kTitle = 2;
constexpr int kStep1 = 100;
constexpr int kContinue1 = 101;  // labelled "continue1"
constexpr int kStep2 = 121;
constexpr int kContinue2 = 122;  // labelled "continue2"
constexpr int kStep3 = 142;
constexpr int kContinue3 = 143;  // labelled "continue3"; cancels the scan timer
constexpr int kSkipTo = 144;     // labelled "skiptut"
constexpr int kMedal = 152;
constexpr int kQuiet = 218;
constexpr int kLeave = 244;  // the root goes on to the apartment

// The tutorial clip's own field that holds its scan timer.
constexpr const char* kScanTimerField = "distanceintervalTut";
// The delays of the targets' outcomes after a shot, in milliseconds.
constexpr int kT1DelayMs = 0;
constexpr int kT2DelayMs = 800;
constexpr int kT3DelayMs = 800;

// The range as a mission: its rules on the practice resolver, its scene, the
// scope over the three steps and a timeline of its own.
const MissionEntry& tutorialMission();
ClipDefPtr tutorialClipDef();

// The mission frame's work once the root has stopped on it: the record of a
// mission that pays nothing, cleared statistics, and the tutorial's `scan`,
// `shot` and `scenario1` .. `scenario3`.
void enterTutorialFrame(GameRoot& g);

// The handlers of the tutorial clip.
// Click on `skip_btn`: cancels the scan timer and plays from "skiptut".
void skipfunctiontut(GameRoot& g);
// Click on `btn1` / `btn2`: the scope and the magazine display show the next
// / previous gun slot, stopping at "gun10" / "gun1".
void switchWeapon1(GameRoot& g);
void switchWeapon2(GameRoot& g);

}  // namespace tutorial
}  // namespace v2
