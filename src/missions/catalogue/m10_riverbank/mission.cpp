// Mission 10: "ROCK AND ROLL".
#include "missions/catalogue/m10_riverbank/scene.hpp"
#include "missions/mission_definition.hpp"
#include "missions/rock/rock_controls.hpp"

namespace v2 {

namespace {

MissionRecord record10() {
  MissionRecord r;
  r.index = 10;
  r.title = "ROCK AND ROLL";
  r.pay = 4000;
  r.punchline = "He wanted a hit single. He got one, from the riverbank.";
  // A hit in a zone leads to the scenario with the same number, and elseScenario takes what no
  // zone claims: T2 hit gives 2, a stray stone gives 3.
  r.zones = {{"T1.s.h", 1}, {"T2.s.h", 2}};
  r.elseScenario = 3;
  r.delayMs = 800;
  r.scenarios[1] = fx::targetDown("T1", {"T2"});
  r.scenarios[2] = fx::bystanderDown("T2", {"T1"});
  r.scenarios[3] = fx::miss({"T1", "T2"});
  r.cityAmbience = false;
  return r;
}

}  // namespace

// The scene and the photo are handed over as functions to be called later, while the surface table
// is built right here.
MissionDefinition riverbankMission() {
  MissionDefinition mission;
  mission.record = record10();
  mission.scene = scene10::placeScene;
  mission.photo = scene10::drawPhoto;
  mission.controls = Controls::Rock;
  mission.circlePath = rock::kCircle;
  mission.surfaces = scene10::surfaces();
  mission.place = Place::Forest;
  return mission;
}

}  // namespace v2
