#pragma once

#include <vector>

#include "missions/mission_record.hpp"
#include "platform/clip_def.hpp"

namespace v2 {

// One contract: its rules and its mission clip.
struct MissionEntry {
  MissionRecord record;
  ClipDefPtr clip;
};

// Every mission built so far, by index (a missing index has no clip).
const std::vector<MissionEntry>& missionCatalogue();
const MissionEntry* findMission(int index);

// One builder per mission, each in its own file.
MissionEntry buildMission00();
MissionEntry buildMission01();
MissionEntry buildMission02();
MissionEntry buildMission03();
MissionEntry buildMission04();
MissionEntry buildMission05();
MissionEntry buildMission06();
MissionEntry buildMission07();
MissionEntry buildMission08();

}  // namespace v2
