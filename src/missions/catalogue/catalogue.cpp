/*
 * Gathers the missions into one list and finds them by index. On first use each definition is
 * passed through buildMission and the result is stored in a function-local static, so the work is
 * done once and later calls return the same vector. findMission searches that list and may itself
 * trigger the building.
 */
#include "missions/catalogue/catalogue.hpp"

namespace v2 {

// Each mission's folder defines its mission.
MissionDefinition towerMission();
MissionDefinition gateMission();
MissionDefinition cliffMission();
MissionDefinition liftsMission();
MissionDefinition hunterMission();
MissionDefinition rooftopMission();
MissionDefinition gardenPartyMission();
MissionDefinition scaffoldMission();
MissionDefinition cemeteryMission();
MissionDefinition meetingMission();
MissionDefinition riverbankMission();
MissionDefinition marketMission();
MissionDefinition terraceMission();
MissionDefinition gameStoreMission();
MissionDefinition gasStationMission();
MissionDefinition garageMission();
MissionDefinition grillMission();
namespace interrogation {
// Declared in its own namespace, so the call in the list must be qualified; a declaration outside
// it would name a different function.
MissionDefinition interrogationMission();
}  // namespace interrogation
MissionDefinition valetRampMission();
MissionDefinition closeCombatMission();
MissionDefinition casinoTerraceMission();
MissionDefinition officeFloorMission();
MissionDefinition briefcasesMission();
MissionDefinition cuttingShedMission();
MissionDefinition nightDocksMission();

// A new mission needs both a declaration above and a line in this list; with only the declaration,
// findMission can't return it.
const std::vector<MissionEntry>& missionCatalogue() {
  // One line per mission, in the order of their indices.
  // clang-format off
  static const std::vector<MissionEntry> catalogue = {
      buildMission(towerMission()),
      buildMission(gateMission()),
      buildMission(cliffMission()),
      buildMission(liftsMission()),
      buildMission(hunterMission()),
      buildMission(rooftopMission()),
      buildMission(gardenPartyMission()),
      buildMission(scaffoldMission()),
      buildMission(cemeteryMission()),
      buildMission(meetingMission()),
      buildMission(riverbankMission()),
      buildMission(marketMission()),
      buildMission(terraceMission()),
      buildMission(gameStoreMission()),
      buildMission(gasStationMission()),
      buildMission(garageMission()),
      buildMission(grillMission()),
      buildMission(interrogation::interrogationMission()),
      buildMission(valetRampMission()),
      buildMission(closeCombatMission()),
      buildMission(casinoTerraceMission()),
      buildMission(officeFloorMission()),
      buildMission(briefcasesMission()),
      buildMission(cuttingShedMission()),
      buildMission(nightDocksMission()),
  };
  // clang-format on
  return catalogue;
}

// Compares the index stored in the record, not the position in the list. If two records shared an
// index, the earlier one would be returned; an unknown index gives null, which callers must check.
// The pointer refers into the static list and is not the caller's to delete.
const MissionEntry* findMission(int index) {
  for (const auto& m : missionCatalogue()) {
    if (m.record.index == index) return &m;
  }
  return nullptr;
}

}  // namespace v2
