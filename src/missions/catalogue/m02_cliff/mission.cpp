// Mission 2: "CLIFFDIVING".
#include "missions/catalogue/m02_cliff/scene.hpp"
#include "missions/mission_definition.hpp"

namespace v2 {

namespace {

// Sorts shots at two persons: T1.s.h selects the counted hit of scenario 1, T2.s.h the bystander
// failure of scenario 2, and other shots the miss of scenario 3, where T1 still reacts.
MissionRecord record02() {
  MissionRecord r;
  r.index = 2;
  r.title = "CLIFFDIVING";
  r.pay = 1250;
  r.punchline = "Perfect form, perfect splash. Nobody said he'd come back up.";
  r.zones = {{"T1.s.h", 1}, {"T2.s.h", 2}};
  r.elseScenario = 3;
  r.delayMs = 0;
  // This only starts the death state; the diver's clip sets msuccess itself, on frame 267 of that
  // state.
  r.scenarios[1] = {fx::play("T1", "death"), fx::countTarget(), fx::countHit()};
  r.scenarios[2] = {fx::hold("T2", "death"), fx::hold("T1", "react"), fx::countBystander(),
                    fx::countHit(), fx::fail(FailReason::Bystander)};
  r.scenarios[3] = {fx::play("T1", "react"), fx::fail(FailReason::Missed)};
  r.playFrameExtras = {fx::setShooting(true)};
  r.cityAmbience = false;
  return r;
}

}  // namespace

MissionDefinition cliffMission() {
  MissionDefinition mission;
  mission.record = record02();
  mission.scene = scene02::placeScene;
  mission.photo = scene02::drawPhoto;
  mission.surfaces = scene02::surfaces();
  mission.place = Place::Sea;
  return mission;
}

}  // namespace v2
