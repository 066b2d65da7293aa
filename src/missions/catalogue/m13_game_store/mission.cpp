// Mission 13: "GAME STORE LORE".
#include "missions/catalogue/m13_game_store/scene.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/kit/scenario_forms.hpp"
#include "missions/mission_definition.hpp"

namespace v2 {

namespace {

MissionRecord record13() {
  MissionRecord r;
  r.index = 13;
  r.title = "GAME STORE LORE";
  r.pay = 4890;
  r.punchline = "Game over. No continues, no extra lives.";
  r.zones = {{"T1.s.h", 1}, {"T2.s.h", 2}, {"T3.s.h", 3}};
  r.elseScenario = 4;
  r.delayMs = 1200;
  // The names b1, b2 and b3 are the crack marks that placeScene puts on the window in front of T1,
  // T2 and T3, so each scenario must name the mark of the person it fells and the spelling must
  // agree in both places. A miss hits nobody, so scenario 4 goes without withShow.
  r.scenarios[1] = withShow(fx::bystanderDown("T1", {"T2", "T3"}), "b1");
  r.scenarios[2] = withShow(fx::bystanderDown("T2", {"T1", "T3"}), "b2");
  r.scenarios[3] = withShow(fx::targetDown("T3", {"T1", "T2"}), "b3");
  r.scenarios[4] = fx::miss({"T1", "T2", "T3"});
  r.scanAreas = mission_kit::scanAreas(3);
  r.cityAmbience = true;
  return r;
}

}  // namespace

MissionDefinition gameStoreMission() {
  MissionDefinition mission;
  mission.record = record13();
  mission.scene = scene13::placeScene;
  mission.photo = scene13::drawPhoto;
  mission.surfaces = scene13::surfaces();
  mission.place = Place::Street;
  return mission;
}

}  // namespace v2
