#pragma once

#include <functional>

#include "missions/mission_record.hpp"
#include "platform/clip_def.hpp"

namespace v2 {

// Frames of every standard mission clip.
namespace mission_frames {
constexpr int kLoading = 1;
constexpr int kTitle = 2;
constexpr int kPlay = 100;
constexpr int kFail = 101;
constexpr int kSuccess = 102;
}  // namespace mission_frames

// Builds a standard mission clip: `placeScene` places the scene (layers,
// persons, carriers, marks, scan areas and readouts) on frames 1 to 100; the
// loading clip, the title strip, the checker, the scope and its buttons, the
// in-mission menu, the fail and the results screens are added around it, with
// the scripts of frames 1, 2 and 100.
ClipDefPtr buildStandardMissionClip(const MissionRecord& record,
                                    const std::function<void(ClipBuilder&)>& placeScene);

}  // namespace v2
