// Mission 15: "OPTIMISTIC MECHANIC".
#include "missions/catalogue/m15_garage/scene.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"

namespace v2 {

namespace {

MissionRecord record15() {
  MissionRecord r;
  r.index = 15;
  r.title = "OPTIMISTIC MECHANIC";
  r.pay = 5350;
  r.punchline = "He trusted the jack with his life. The jack had other plans.";
  r.zones = {{"T1.h", 1}};
  r.elseScenario = 2;
  r.delayMs = 800;
  // The kill counts as the car starts to come down, before the mechanic dies.
  r.scenarios[1] = {fx::play("T1", "crush"), fx::countTarget(), fx::countHit(), fx::succeed()};
  r.scenarios[2] = {fx::play("T", "react"), fx::fail(FailReason::Missed)};
  r.scanAreas = mission_kit::scanAreas(1);
  r.cityAmbience = false;
  return r;
}

}  // namespace

MissionDefinition garageMission() {
  MissionDefinition mission;
  mission.record = record15();
  mission.scene = scene15::placeScene;
  mission.photo = scene15::drawPhoto;
  mission.surfaces = scene15::surfaces();
  mission.place = Place::Hall;
  return mission;
}

}  // namespace v2
