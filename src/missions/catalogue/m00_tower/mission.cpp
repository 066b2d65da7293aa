// Mission 0: "CLEANING THE CLEANER".
#include "missions/catalogue/catalogue.hpp"
#include "missions/catalogue/m00_tower/scene.hpp"
#include "missions/standard_mission_clip.hpp"

namespace v2 {

namespace {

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

MissionEntry buildMission00() {
  const MissionRecord r = record00();
  return {r, buildStandardMissionClip(r, scene00::placeScene)};
}

}  // namespace v2
