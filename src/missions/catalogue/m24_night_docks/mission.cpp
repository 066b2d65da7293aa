// Mission 24: "DEAD SHIPMENT".
#include "missions/catalogue/m24_night_docks/scene.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"

namespace v2 {

namespace {

// Assembles mission 24's definition from a record of rules and scene24's drawing functions; the
// zone paths in the record begin with the names placeScene gives the four men.
MissionRecord record24() {
  MissionRecord r;
  r.index = 24;
  r.title = "DEAD SHIPMENT";
  r.pay = 7800;
  r.punchline = "He slept through every shift. This one he won't wake up from.";
  // Each number is a key of the scenarios below: a hit on T3 picks 3, the one scenario built with
  // targetDown, so renumber both together.
  r.zones = {{"T1.s.h", 1}, {"T2.s.h", 2}, {"T3.s.h", 3}, {"T4.s.h", 4}};
  r.elseScenario = 5;
  r.delayMs = 800;
  // The checker sleeps in his booth through everything but his own shot.
  r.scenarios[1] = fx::bystanderDown("T1", {"T2", "T4"});
  r.scenarios[2] = fx::bystanderDown("T2", {"T1", "T4"});
  r.scenarios[3] = fx::targetDown("T3", {"T1", "T2", "T4"});
  r.scenarios[4] = fx::bystanderDown("T4", {"T1", "T2"});
  r.scenarios[5] = fx::miss({"T1", "T2", "T4"});
  r.scanAreas = mission_kit::scanAreas(4);
  r.cityAmbience = false;
  return r;
}

}  // namespace

MissionDefinition nightDocksMission() {
  MissionDefinition mission;
  mission.record = record24();
  mission.scene = scene24::placeScene;
  mission.photo = scene24::drawPhoto;
  mission.surfaces = scene24::surfaces();
  mission.place = Place::Sea;
  return mission;
}

}  // namespace v2
