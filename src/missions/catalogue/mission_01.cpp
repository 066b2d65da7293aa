// Mission 1: "CERBERUS THE GUARDIAN".
#include "missions/catalogue/catalogue.hpp"
#include "missions/catalogue/record_helpers.hpp"
#include "missions/mission_kit.hpp"
#include "missions/standard_mission_clip.hpp"

namespace v2 {

namespace {

MissionRecord record01() {
  MissionRecord r;
  r.index = 1;
  r.title = "CERBERUS THE GUARDIAN";
  r.pay = 950;
  r.punchline = "Three heads would have helped. He only brought the one.";
  r.zones = {{"T1.s.h", 1}};
  r.elseScenario = 2;
  r.delayMs = 0;
  r.scenarios[1] = withShow(fx::targetDown("T1", {}), "b1");
  r.scenarios[2] = fx::miss({"T1"});
  r.cityAmbience = false;
  return r;
}

// A first plain scene: the persons stand in a row before a simple backdrop.
void placeScene01(ClipBuilder& b) {
  mission_kit::placePlaceholderScene(b, {"T1"}, 0);
}

}  // namespace

MissionEntry buildMission01() {
  const MissionRecord r = record01();
  return {r, buildStandardMissionClip(r, placeScene01)};
}

}  // namespace v2
