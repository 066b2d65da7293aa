// Mission 12: "SUNSHINE MIND".
#include "missions/catalogue/m12_terrace/scene.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"

namespace v2 {

namespace {

MissionRecord record12() {
  MissionRecord r;
  r.index = 12;
  r.title = "SUNSHINE MIND";
  r.pay = 4650;
  r.punchline = "Breathe in. Breathe out. Well, he managed the first part.";
  // Each number is an index into r.scenarios, so a hit on T3.s.h runs entry 3, the target's fall,
  // and elseScenario picks 4, the miss. The T names must match those placeScene gives the persons,
  // and scanAreas(3) must match the three areas it places.
  r.zones = {{"T1.s.h", 1}, {"T2.s.h", 2}, {"T3.s.h", 3}};
  r.elseScenario = 4;
  r.delayMs = 1000;
  r.scenarios[1] = fx::bystanderDown("T1", {"T2", "T3"});
  r.scenarios[2] = fx::bystanderDown("T2", {"T1", "T3"});
  r.scenarios[3] = fx::targetDown("T3", {"T1", "T2"});
  r.scenarios[4] = fx::miss({"T1", "T2", "T3"});
  r.scanAreas = mission_kit::scanAreas(3);
  r.cityAmbience = false;
  return r;
}

}  // namespace

MissionDefinition terraceMission() {
  MissionDefinition mission;
  mission.record = record12();
  mission.scene = scene12::placeScene;
  mission.photo = scene12::drawPhoto;
  mission.surfaces = scene12::surfaces();
  mission.place = Place::Sea;
  return mission;
}

}  // namespace v2
