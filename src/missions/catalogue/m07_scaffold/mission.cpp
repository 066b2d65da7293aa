// Mission 7: "PAINT IT RED".
#include "missions/catalogue/m07_scaffold/scene.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"

namespace v2 {

namespace {

// Ties the mission's data to its scene: each zone pairs a clip path with a scenario number, and
// the names T1 and T2 must match those placeScene gives its painters.
MissionRecord record07() {
  MissionRecord r;
  r.index = 7;
  r.title = "PAINT IT RED";
  r.pay = 2450;
  r.punchline = "Two painters, one colour scheme: the one we picked.";
  r.zones = {{"T1.s.h", 1}, {"T2.s.h", 2}};
  r.elseScenario = 3;
  r.delayMs = 850;
  // Both painters count as targets, so zone 1 or 2 leads to a targetDown; 3 is the miss.
  r.scenarios[1] = fx::targetDown("T1", {"T2"});
  r.scenarios[2] = fx::targetDown("T2", {"T1"});
  r.scenarios[3] = fx::miss({"T1", "T2"});
  r.scanAreas = mission_kit::scanAreas(2);
  r.cityAmbience = true;
  return r;
}

}  // namespace

MissionDefinition scaffoldMission() {
  MissionDefinition mission;
  mission.record = record07();
  mission.scene = scene07::placeScene;
  mission.photo = scene07::drawPhoto;
  mission.surfaces = scene07::surfaces();
  mission.place = Place::Street;
  return mission;
}

}  // namespace v2
