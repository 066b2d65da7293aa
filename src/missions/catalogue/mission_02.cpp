// Mission 2: "CLIFFDIVING".
#include "missions/catalogue/catalogue.hpp"
#include "missions/catalogue/record_helpers.hpp"
#include "missions/mission_kit.hpp"
#include "missions/standard_mission_clip.hpp"

namespace v2 {

namespace {

MissionRecord record02() {
  MissionRecord r;
  r.index = 2;
  r.title = "CLIFFDIVING";
  r.pay = 1250;
  r.punchline = "Perfect form, perfect splash. Nobody said he'd come back up.";
  // Each number is the key of a scenario below: a hit on T1's zone runs 1, a hit on T2's runs 2,
  // and a shot that meets neither runs elseScenario, 3.
  r.zones = {{"T1.s.h", 1}, {"T2.s.h", 2}};
  r.elseScenario = 3;
  r.delayMs = 0;
  r.scenarios[1] = {fx::play("T1", "death"), fx::countTarget(), fx::countHit()};
  // T2 is the bystander, so this shot counts as a hit yet fails the mission; T1 only reacts and no
  // target is counted.
  r.scenarios[2] = {fx::hold("T2", "death"), fx::hold("T1", "react"), fx::countBystander(), fx::countHit(), fx::fail()};
  r.scenarios[3] = {fx::play("T1", "react"), fx::fail()};
  r.playFrameExtras = {fx::setShooting(true)};
  r.cityAmbience = false;
  return r;
}

// A first plain scene: the persons stand in a row before a simple backdrop.
void placeScene02(ClipBuilder& b) {
  mission_kit::placePlaceholderScene(b, {"T1", "T2"}, 0);
}

}  // namespace

MissionEntry buildMission02() {
  const MissionRecord r = record02();
  return {r, buildStandardMissionClip(r, placeScene02)};
}

}  // namespace v2
