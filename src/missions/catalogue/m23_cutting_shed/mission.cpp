// Mission 23: "CUTTING OUT".
#include "missions/catalogue/m23_cutting_shed/scene.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"

namespace v2 {

namespace {

// Assembles mission 23's definition: its record sends a hit on T1 or T2 to scenario 1 or 2 and any
// other shot to 3, while scene23 supplies the picture, photo and surfaces.
MissionRecord record23() {
  MissionRecord r;
  r.index = 23;
  r.title = "CUTTING OUT";
  r.pay = 7600;
  r.punchline = "He cut ships into scrap for a living. Now he's been cut out.";
  r.zones = {{"T1.s.h", 1}, {"T2.s.h", 2}};
  r.elseScenario = 3;
  r.delayMs = 1200;
  r.scenarios[1] = fx::targetDown("T1", {"T2"});
  r.scenarios[2] = fx::bystanderDown("T2", {"T1"});
  r.scenarios[3] = fx::miss({"T1", "T2"});
  // The count matches the two placeScanArea calls in the scene, so change both together.
  r.scanAreas = mission_kit::scanAreas(2);
  r.cityAmbience = false;
  return r;
}

}  // namespace

MissionDefinition cuttingShedMission() {
  MissionDefinition mission;
  mission.record = record23();
  mission.scene = scene23::placeScene;
  mission.photo = scene23::drawPhoto;
  mission.surfaces = scene23::surfaces();
  mission.place = Place::Hall;
  return mission;
}

}  // namespace v2
