// Mission 8: "BURYING THE BURIED".
#include "missions/catalogue/m08_cemetery/scene.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"

namespace v2 {

namespace {

// Fills the mission's record and hands it over with the scene's functions; a zone's number picks
// the entry of the same index in scenarios, so the two lists must change together.
MissionRecord record08() {
  MissionRecord r;
  r.index = 8;
  r.title = "BURYING THE BURIED";
  r.pay = 3000;
  r.punchline = "It saves everyone a second trip to the cemetery.";
  r.zones = {{"T1.s.h", 1}, {"T2.s.h", 2}, {"T3.s.h", 3}, {"T4.s.h", 4}};
  r.elseScenario = 5;
  r.delayMs = 800;
  r.scenarios[1] = fx::bystanderDown("T1", {"T2", "T3", "T4"});
  // T2 is the sole target: zone 2 leads here, while 1, 3 and 4 lead to bystanderDown.
  r.scenarios[2] = fx::targetDown("T2", {"T1", "T3", "T4"});
  r.scenarios[3] = fx::bystanderDown("T3", {"T1", "T2", "T4"});
  r.scenarios[4] = fx::bystanderDown("T4", {"T1", "T2", "T3"});
  r.scenarios[5] = fx::miss({"T1", "T2", "T3", "T4"});
  r.scanAreas = mission_kit::scanAreas(4);
  r.cityAmbience = false;
  return r;
}

}  // namespace

MissionDefinition cemeteryMission() {
  MissionDefinition mission;
  mission.record = record08();
  mission.scene = scene08::placeScene;
  mission.photo = scene08::drawPhoto;
  // Called here, so the table is built with the definition, whereas scene and photo are only
  // stored.
  mission.surfaces = scene08::surfaces();
  mission.place = Place::Forest;
  return mission;
}

}  // namespace v2
