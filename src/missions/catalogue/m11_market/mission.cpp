// Mission 11: "SLUMDOG MADNESS".
#include "missions/catalogue/m11_market/scene.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"

namespace v2 {

namespace {

MissionRecord record11() {
  MissionRecord r;
  r.index = 11;
  r.title = "SLUMDOG MADNESS";
  r.pay = 4350;
  r.punchline = "Everything must go. Starting with the man in the red cap.";
  // Each zone's number is the index of its scenario below, and 6 is left for a miss. Zone 4 is the
  // target; the other four are bystanders.
  r.zones = {{"T1.s.h", 1}, {"T2.s.h", 2}, {"T3.s.h", 3}, {"T4.s.h", 4}, {"T5.s.h", 5}};
  r.elseScenario = 6;
  r.delayMs = 1000;
  // The list names everyone still standing, so it holds all persons but the one hit.
  r.scenarios[1] = fx::bystanderDown("T1", {"T2", "T3", "T4", "T5"});
  r.scenarios[2] = fx::bystanderDown("T2", {"T1", "T3", "T4", "T5"});
  r.scenarios[3] = fx::bystanderDown("T3", {"T1", "T2", "T4", "T5"});
  r.scenarios[4] = fx::targetDown("T4", {"T1", "T2", "T3", "T5"});
  r.scenarios[5] = fx::bystanderDown("T5", {"T1", "T2", "T3", "T4"});
  r.scenarios[6] = fx::miss({"T1", "T2", "T3", "T4", "T5"});
  // The count has to match the five areas that the scene places.
  r.scanAreas = mission_kit::scanAreas(5);
  r.cityAmbience = true;
  return r;
}

}  // namespace

// Sets neither controls nor a circle path, so the definition's defaults apply to both.
MissionDefinition marketMission() {
  MissionDefinition mission;
  mission.record = record11();
  mission.scene = scene11::placeScene;
  mission.photo = scene11::drawPhoto;
  mission.surfaces = scene11::surfaces();
  mission.place = Place::Street;
  return mission;
}

}  // namespace v2
