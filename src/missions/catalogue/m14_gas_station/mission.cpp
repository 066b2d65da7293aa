// Mission 14: "PASS THE GAS".
#include "missions/catalogue/m14_gas_station/scene.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/kit/scenario_forms.hpp"
#include "missions/mission_definition.hpp"

namespace v2 {

namespace {

MissionRecord record14() {
  MissionRecord r;
  r.index = 14;
  r.title = "PASS THE GAS";
  r.pay = 5200;
  r.punchline = "He came to fill up the tank. The tank outlived him.";
  // The number beside each zone path picks the scenario a hit plays: T1 leads to 1, T2 to 2, and a
  // shot that meets neither takes 3, the miss.
  r.zones = {{"T1.s.h", 1}, {"T2.s.h", 2}};
  r.elseScenario = 3;
  r.delayMs = 800;
  // T1, T2, b1 and b2 are the instance names placeScene gives, so a rename has to be made in both
  // places.
  r.scenarios[1] = withShow(fx::bystanderDown("T1", {"T2"}), "b1");
  r.scenarios[2] = withShow(fx::targetDown("T2", {"T1"}), "b2");
  r.scenarios[3] = fx::miss({"T1", "T2"});
  r.scanAreas = mission_kit::scanAreas(2);
  // The second readout brings the hint about the wind off the sea.
  r.scanAreas[1].cue = "instructions_mc";
  // Index 1 is the area placeScene numbers 2; the label is the one windHintDef sets on frame 2.
  r.scanAreas[1].cueLabel = "wind";
  r.cityAmbience = true;
  return r;
}

}  // namespace

MissionDefinition gasStationMission() {
  MissionDefinition mission;
  mission.record = record14();
  mission.scene = scene14::placeScene;
  mission.photo = scene14::drawPhoto;
  mission.surfaces = scene14::surfaces();
  mission.place = Place::Street;
  return mission;
}

}  // namespace v2
