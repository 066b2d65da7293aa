// Mission 3: "ADMIRING THE VIEW".
#include "missions/catalogue/m03_lifts/scene.hpp"
#include "missions/kit/scenario_forms.hpp"
#include "missions/mission_definition.hpp"

namespace v2 {

namespace {

// The paths follow the clip names set in the scene: carrier, cabin, rider. Renaming a clip there
// means changing it here and in the zones below.
constexpr const char* kT1 = "lift_holder.lift1.T1";
constexpr const char* kT2 = "lift_holder.lift1.T2";
constexpr const char* kT3 = "lift_holder.lift2.T3";

MissionRecord record03() {
  MissionRecord r;
  r.index = 3;
  r.title = "ADMIRING THE VIEW";
  r.pay = 1400;
  r.punchline = "Going up? He won't be needing the ride back down.";
  // The number picks the entry of scenarios to run: a hit on T2 gives 2, so scenarios[2]. A shot
  // outside these zones falls to elseScenario, 4.
  r.zones = {{"lift_holder.lift1.T1.s.h", 1},
             {"lift_holder.lift1.T2.s.h", 2},
             {"lift_holder.lift2.T3.s.h", 3}};
  r.elseScenario = 4;
  r.delayMs = 0;
  // The mark b1 is placed inside lift1, near T1's head, so it rides along with the cabin.
  r.scenarios[1] = withShow(fx::targetDown(kT1, {kT2, kT3}), "lift_holder.lift1.b1");
  r.scenarios[2] = withShow(fx::bystanderDown(kT2, {kT1, kT3}), "lift_holder.lift1.b2");
  r.scenarios[3] = withShow(fx::bystanderDown(kT3, {kT1, kT2}), "lift_holder.lift2.b3");
  r.scenarios[4] = fx::miss({kT1, kT2, kT3});
  r.cityAmbience = false;
  return r;
}

}  // namespace

MissionDefinition liftsMission() {
  MissionDefinition mission;
  mission.record = record03();
  mission.scene = scene03::placeScene;
  mission.photo = scene03::drawPhoto;
  mission.surfaces = scene03::surfaces();
  mission.place = Place::Street;
  return mission;
}

}  // namespace v2
