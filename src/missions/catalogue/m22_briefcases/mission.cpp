// Mission 22: "THE BRIEFCASE CASE".
#include "missions/catalogue/m22_briefcases/scene.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"

namespace v2 {

namespace {

MissionRecord record22() {
  MissionRecord r;
  r.index = 22;
  r.title = "THE BRIEFCASE CASE";
  r.pay = 7300;
  r.punchline = "Two men, two briefcases, one deal. The case is closed.";
  // Both men are zoned on their own clips, which run their sequences on
  // their own timelines.
  r.zones = {{"T1.h", 1}, {"T2.h", 2}};
  r.elseScenario = 3;
  r.delayMs = 800;
  r.scenarios[1] = fx::bystanderDown("T1", {"T2"});
  // The buyer gets over his fright and goes for the fallen man's case.
  r.scenarios[2] = {fx::play("T1", "takeBriefcase"), fx::play("T2", "death"), fx::countTarget(),
                    fx::countHit(), fx::succeed()};
  r.scenarios[3] = fx::miss({"T1", "T2"});
  r.scanAreas = mission_kit::scanAreas(2);
  // The terminal is in the middle of the harbour's bustle.
  r.cityAmbience = true;
  return r;
}

}  // namespace

MissionDefinition briefcasesMission() {
  MissionDefinition mission;
  mission.record = record22();
  mission.scene = scene22::placeScene;
  mission.photo = scene22::drawPhoto;
  mission.surfaces = scene22::surfaces();
  mission.place = Place::Sea;
  return mission;
}

}  // namespace v2
