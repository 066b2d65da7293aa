#pragma once

#include <vector>

#include "missions/mission_builder.hpp"

namespace v2 {

// Every mission built so far, by index (a missing index has no clip).
const std::vector<MissionEntry>& missionCatalogue();
const MissionEntry* findMission(int index);

}  // namespace v2
