// Mission 16: "HEARTATTACK GRILL".
#include "missions/catalogue/m16_grill/scene.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/kit/scenario_forms.hpp"
#include "missions/mission_definition.hpp"

namespace v2 {

namespace {

MissionRecord record16() {
  MissionRecord r;
  r.index = 16;
  r.title = "HEARTATTACK GRILL";
  r.pay = 5500;
  r.punchline = "The inspector never filed a report. The coroner will.";
  // Each zone path is paired with the scenario that a hit on it runs, so T1 to T4 lead to
  // scenarios 1 to 4. A shot that meets none of these zones falls to elseScenario, 5.
  r.zones = {{"T1.s.h", 1}, {"T2.s.h", 2}, {"T3.s.h", 3}, {"T4.s.h", 4}};
  r.elseScenario = 5;
  r.delayMs = 800;
  // T1 is the target and the other three are bystanders. Each list names everyone except the
  // person shot, and the names b1 to b4 must match the marks that placeScene places.
  r.scenarios[1] = withShow(fx::targetDown("T1", {"T2", "T3", "T4"}), "b1");
  r.scenarios[2] = withShow(fx::bystanderDown("T2", {"T1", "T3", "T4"}), "b2");
  r.scenarios[3] = withShow(fx::bystanderDown("T3", {"T1", "T2", "T4"}), "b3");
  r.scenarios[4] = withShow(fx::bystanderDown("T4", {"T1", "T2", "T3"}), "b4");
  r.scenarios[5] = fx::miss({"T1", "T2", "T3", "T4"});
  // Has to agree with the number of placeScanArea calls in the scene.
  r.scanAreas = mission_kit::scanAreas(4);
  r.cityAmbience = true;
  return r;
}

}  // namespace

MissionDefinition grillMission() {
  MissionDefinition mission;
  mission.record = record16();
  mission.scene = scene16::placeScene;
  mission.photo = scene16::drawPhoto;
  mission.surfaces = scene16::surfaces();
  mission.place = Place::Hall;
  return mission;
}

}  // namespace v2
