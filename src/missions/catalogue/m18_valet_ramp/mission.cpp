// Mission 18: "VALET BALLET".
#include "missions/catalogue/m18_valet_ramp/scene.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/kit/scenario_forms.hpp"
#include "missions/mission_definition.hpp"

namespace v2 {

namespace {

MissionRecord record18() {
  MissionRecord r;
  r.index = 18;
  r.title = "VALET BALLET";
  r.pay = 5750;
  r.punchline = "He parked his last car. The valet service is now self-service.";
  // The target is T3, with scenario 3; the valets T1 and T2 are bystanders with scenarios 1 and 2.
  // A shot that meets none of the three zones runs scenario 4.
  r.zones = {{"T1.s.h", 1}, {"T2.s.h", 2}, {"T3.s.h", 3}};
  r.elseScenario = 4;
  r.delayMs = 800;
  r.scenarios[1] = withShow(fx::bystanderDown("T1", {"T2", "T3"}), "b1");
  r.scenarios[2] = withShow(fx::bystanderDown("T2", {"T1", "T3"}), "b2");
  // Has no withShow, because the scene places marks only for the two valets, b1 and b2.
  r.scenarios[3] = fx::targetDown("T3", {"T1", "T2"});
  r.scenarios[4] = fx::miss({"T1", "T2", "T3"});
  // Has to agree with the scene's three placeScanArea calls.
  r.scanAreas = mission_kit::scanAreas(3);
  r.cityAmbience = false;
  return r;
}

}  // namespace

MissionDefinition valetRampMission() {
  MissionDefinition mission;
  mission.record = record18();
  mission.scene = scene18::placeScene;
  mission.photo = scene18::drawPhoto;
  mission.surfaces = scene18::surfaces();
  mission.place = Place::Street;
  return mission;
}

}  // namespace v2
