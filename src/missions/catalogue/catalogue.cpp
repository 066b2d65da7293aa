#include "missions/catalogue/catalogue.hpp"

namespace v2 {

const std::vector<MissionEntry>& missionCatalogue() {
  static const std::vector<MissionEntry> catalogue = [] {
    std::vector<MissionEntry> all;
    using Builder = MissionEntry (*)();
    const std::vector<Builder> builders = {buildMission00, buildMission01, buildMission02,
                                           buildMission03, buildMission04, buildMission05,
                                           buildMission06, buildMission07, buildMission08};
    for (auto build : builders) all.push_back(build());
    return all;
  }();
  return catalogue;
}

const MissionEntry* findMission(int index) {
  for (const auto& m : missionCatalogue()) {
    if (m.record.index == index) return &m;
  }
  return nullptr;
}

}  // namespace v2
