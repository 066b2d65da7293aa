// Mission 21: "OFFICE HOURS".
#include "missions/catalogue/m21_office_floor/scene.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/kit/scenario_forms.hpp"
#include "missions/mission_definition.hpp"

namespace v2 {

namespace {

// The zone numbers are the keys of r.scenarios: a hit on T3's zone picks scenario 3, the one
// targetDown among them. Each scenario also lists the four persons left standing, so adding a
// person means touching every list.
MissionRecord record21() {
  MissionRecord r;
  r.index = 21;
  r.title = "OFFICE HOURS";
  r.pay = 7000;
  r.punchline = "He kept two sets of books. Both are closed now.";
  // The man at the copier is zoned on his own clip, not on a body.
  r.zones = {{"T1.s.h", 1}, {"T2.s.h", 2}, {"T3.s.h", 3}, {"T4.h", 4}, {"T5.s.h", 5}};
  r.elseScenario = 6;
  r.delayMs = 800;
  r.scenarios[1] = fx::bystanderDown("T1", {"T2", "T3", "T4", "T5"});
  r.scenarios[2] = fx::bystanderDown("T2", {"T1", "T3", "T4", "T5"});
  r.scenarios[3] = fx::targetDown("T3", {"T1", "T2", "T4", "T5"});
  r.scenarios[4] = fx::bystanderDown("T4", {"T1", "T2", "T3", "T5"});
  // Besides the fall, this one names b5, the crack that placeScene puts in the glass behind T5.
  r.scenarios[5] = withShow(fx::bystanderDown("T5", {"T1", "T2", "T3", "T4"}), "b5");
  r.scenarios[6] = fx::miss({"T1", "T2", "T3", "T4", "T5"});
  // Five, to match the areas that placeScene numbers 1 to 5.
  r.scanAreas = mission_kit::scanAreas(5);
  r.cityAmbience = false;
  return r;
}

}  // namespace

MissionDefinition officeFloorMission() {
  MissionDefinition mission;
  mission.record = record21();
  mission.scene = scene21::placeScene;
  mission.photo = scene21::drawPhoto;
  mission.surfaces = scene21::surfaces();
  mission.place = Place::Hall;
  return mission;
}

}  // namespace v2
