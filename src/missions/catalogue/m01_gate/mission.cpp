// Mission 1: "CERBERUS THE GUARDIAN".
#include "missions/catalogue/m01_gate/scene.hpp"
#include "missions/kit/scenario_forms.hpp"
#include "missions/mission_definition.hpp"

namespace v2 {

namespace {

// Sends a hit on T1.s.h to scenario 1, whose target-down effects also show b1, the blood mark
// placed hidden among the scene's clips, and other shots to scenario 2, the miss, then joins that
// record to the scene, photo and surfaces.
MissionRecord record01() {
  MissionRecord r;
  r.index = 1;
  r.title = "CERBERUS THE GUARDIAN";
  r.pay = 950;
  r.punchline = "Three heads would have helped. He only brought the one.";
  r.zones = {{"T1.s.h", 1}};
  r.elseScenario = 2;
  r.delayMs = 0;
  r.scenarios[1] = withShow(fx::targetDown("T1", {}), "b1");
  r.scenarios[2] = fx::miss({"T1"});
  r.cityAmbience = false;
  return r;
}

}  // namespace

MissionDefinition gateMission() {
  MissionDefinition mission;
  mission.record = record01();
  mission.scene = scene01::placeScene;
  mission.photo = scene01::drawPhoto;
  mission.surfaces = scene01::surfaces();
  mission.place = Place::Street;
  return mission;
}

}  // namespace v2
