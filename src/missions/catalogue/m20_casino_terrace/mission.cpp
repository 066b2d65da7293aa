// Mission 20: "ROLLING HIGH ROLLER".
#include "missions/catalogue/m20_casino_terrace/scene.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"

namespace v2 {

namespace {

MissionRecord record20() {
  MissionRecord r;
  r.index = 20;
  r.title = "ROLLING HIGH ROLLER";
  r.pay = 6500;
  r.punchline = "His luck ran out before his chips did. Snake eyes, for good.";
  // Either brother will do: whichever is hit dies and the other takes cover.
  r.zones = {{"T1.s.h", 1}, {"T2.s.h", 2}};
  r.elseScenario = 3;
  r.delayMs = 1200;
  r.scenarios[1] = fx::targetDown("T1", {"T2"});
  r.scenarios[2] = fx::targetDown("T2", {"T1"});
  r.scenarios[3] = fx::miss({"T1", "T2"});
  r.scanAreas = mission_kit::scanAreas(2);
  r.cityAmbience = false;
  return r;
}

}  // namespace

MissionDefinition casinoTerraceMission() {
  MissionDefinition mission;
  mission.record = record20();
  mission.scene = scene20::placeScene;
  mission.photo = scene20::drawPhoto;
  mission.surfaces = scene20::surfaces();
  mission.place = Place::Sea;
  return mission;
}

}  // namespace v2
