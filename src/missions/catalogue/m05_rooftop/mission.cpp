// Mission 5: "WAITING FOR THE BUZZ".
#include "missions/catalogue/m05_rooftop/scene.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"

namespace v2 {

namespace {

// Each zone's number is a key into r.scenarios, and T1 and T2 are the clip names given in
// scene05::placeScene, so renaming or renumbering a person has to be done in both places.
MissionRecord record05() {
  MissionRecord r;
  r.index = 5;
  r.title = "WAITING FOR THE BUZZ";
  r.pay = 1820;
  r.punchline = "He waited all night for a call. We answered first.";
  r.zones = {{"T1.s.h", 1}, {"T2.s.h", 2}};
  r.elseScenario = 3;
  r.delayMs = 800;
  r.scenarios[1] = fx::targetDown("T1", {"T2"});
  r.scenarios[2] = fx::bystanderDown("T2", {"T1"});
  r.scenarios[3] = fx::miss({"T1", "T2"});
  r.scanAreas = mission_kit::scanAreas(2);
  r.cityAmbience = true;
  return r;
}

}  // namespace

MissionDefinition rooftopMission() {
  MissionDefinition mission;
  mission.record = record05();
  // Scene and photo are stored as functions, while the surface table is built right here.
  mission.scene = scene05::placeScene;
  mission.photo = scene05::drawPhoto;
  mission.surfaces = scene05::surfaces();
  mission.place = Place::Street;
  return mission;
}

}  // namespace v2
