// Mission 4: "HUNTING THE HUNTER".
#include "missions/catalogue/catalogue.hpp"
#include "missions/catalogue/record_helpers.hpp"
#include "missions/mission_kit.hpp"
#include "missions/standard_mission_clip.hpp"

namespace v2 {

namespace {

MissionRecord record04() {
  MissionRecord r;
  r.index = 4;
  r.title = "HUNTING THE HUNTER";
  r.pay = 1550;
  r.punchline = "He came for a trophy. Now he is one.";
  r.zones = {{"holder.T1.s.h", 1}};
  r.elseScenario = 2;
  r.delayMs = 0;
  r.scenarios[1] = withStop(fx::targetDown("holder.T1", {}), "holder");
  r.scenarios[2] = withStop(fx::miss({"holder.T1"}), "holder");
  r.cityAmbience = false;
  return r;
}

// A first plain scene: the persons stand in a row before a simple backdrop.
void placeScene04(ClipBuilder& b) {
  mission_kit::placePlaceholderScene(b, {"holder.T1"}, 0);
}

}  // namespace

MissionEntry buildMission04() {
  const MissionRecord r = record04();
  return {r, buildStandardMissionClip(r, placeScene04)};
}

}  // namespace v2
