// Mission 6: "PARTY POOPER".
#include "missions/catalogue/m06_garden_party/scene.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"

namespace v2 {

namespace {

MissionRecord record06() {
  MissionRecord r;
  r.index = 6;
  r.title = "PARTY POOPER";
  r.pay = 2120;
  r.punchline = "Every party has one. Tonight there is one fewer.";
  // A zone's number is the key of its scenario: T3's zone leads to 3, where T3 goes down and T1,
  // T2 and T4 are listed as the others.
  r.zones = {{"T1.s.h", 1}, {"T2.s.h", 2}, {"T3.s.h", 3}, {"T4.s.h", 4}};
  // No zone carries this number; it selects the miss scenario, which lists all four guests.
  r.elseScenario = 5;
  r.delayMs = 800;
  r.scenarios[1] = fx::targetDown("T1", {"T2", "T3", "T4"});
  r.scenarios[2] = fx::bystanderDown("T2", {"T1", "T3", "T4"});
  r.scenarios[3] = fx::bystanderDown("T3", {"T1", "T2", "T4"});
  r.scenarios[4] = fx::bystanderDown("T4", {"T1", "T2", "T3"});
  r.scenarios[5] = fx::miss({"T1", "T2", "T3", "T4"});
  // One area for each placeScanArea call in scene06::placeScene.
  r.scanAreas = mission_kit::scanAreas(4);
  r.cityAmbience = true;
  return r;
}

}  // namespace

MissionDefinition gardenPartyMission() {
  MissionDefinition mission;
  mission.record = record06();
  mission.scene = scene06::placeScene;
  mission.photo = scene06::drawPhoto;
  mission.surfaces = scene06::surfaces();
  mission.place = Place::Forest;
  return mission;
}

}  // namespace v2
