// Mission 0: "CLEANING THE CLEANER".
#include "missions/catalogue/m00_tower/scene.hpp"
#include "missions/mission_definition.hpp"

namespace v2 {

namespace {

// Sends a hit on T1's head zone, whose path runs through the carrier holder, to scenario 1, where
// the medal comes before the target-down effects, and other shots to scenario 2, the miss, then
// joins that record to its scene.
MissionRecord record00() {
  MissionRecord r;
  r.index = 0;
  r.title = "CLEANING THE CLEANER";
  r.pay = 800;
  r.punchline = "HE CAME TO CLEAN THE WINDOWS. WE CLEANED UP HIS SCHEDULE.";
  r.zones = {{"holder.T1.s.h", 1}};
  r.elseScenario = 2;
  r.delayMs = 0;
  EffectList hit{fx::medal("firstkill")};
  for (auto& e : fx::targetDown("holder.T1", {})) hit.push_back(e);
  r.scenarios[1] = hit;
  r.scenarios[2] = fx::miss({"holder.T1"});
  return r;
}

}  // namespace

MissionDefinition towerMission() {
  MissionDefinition mission;
  mission.record = record00();
  mission.scene = scene00::placeScene;
  mission.surfaces = scene00::surfaces();
  mission.place = Place::Street;
  return mission;
}

}  // namespace v2
