#pragma once

#include "missions/mission_builder.hpp"
#include "platform/clip_def.hpp"

namespace v2 {

class GameRoot;

// Frames and labels of the final mission's own timeline.
namespace final_frames {
constexpr int kLoading = 1;  // the music starts; the loading clip plays on from 2
constexpr int kStage1 = 2;
constexpr int kSuccess0 = 3;  // to the docks
constexpr int kStage2 = 23;
constexpr int kSuccess1 = 24;  // to the office
constexpr int kStage3 = 44;
constexpr int kSuccess2 = 45;  // the end of the fight
constexpr int kFightLast = 60;
constexpr int kQuiet = 61;  // every sound stops
constexpr int kToClosing = 83;
constexpr int kHalt = 85;
constexpr int kCont = 86;  // the closing shot
constexpr int kClosingLast = 120;
constexpr int kFail = 121;
}  // namespace final_frames

// The final mission: three fights with the assault rifle, the staged checker
// moving the clip on a stage at each win, the closing shot and then the
// second final cutscene.
const MissionEntry& finalMission();

// The final mission's frame on the root, the frame that closes the first
// final cutscene: the root stops there, the statistics are cleared and the
// mission's closures installed; the mission clip is held there as
// `mission_holder`.
void addFinalMissionFrame(ClipBuilder& root);

}  // namespace v2
