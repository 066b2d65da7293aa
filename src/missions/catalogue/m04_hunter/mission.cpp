// Mission 4: "HUNTING THE HUNTER".
#include "missions/catalogue/m04_hunter/scene.hpp"
#include "missions/kit/scenario_forms.hpp"
#include "missions/mission_definition.hpp"

namespace v2 {

namespace {

MissionRecord record04() {
  MissionRecord r;
  r.index = 4;
  r.title = "HUNTING THE HUNTER";
  r.pay = 1550;
  r.punchline = "He came for a trophy. Now he is one.";
  r.zones = {{"holder.T1.s.h", 1}};
  // The deer has no zone of its own, so a shot that hits it ends here too, as a miss.
  r.elseScenario = 2;
  r.delayMs = 0;
  // The holder moves T1 on each of its frames and fails the contract at frame 240, so both
  // outcomes name it as the clip to stop.
  r.scenarios[1] = withStop(fx::targetDown("holder.T1", {}), "holder");
  r.scenarios[2] = withStop(fx::miss({"holder.T1"}), "holder");
  r.cityAmbience = false;
  return r;
}

}  // namespace

MissionDefinition hunterMission() {
  MissionDefinition mission;
  mission.record = record04();
  mission.scene = scene04::placeScene;
  mission.photo = scene04::drawPhoto;
  mission.surfaces = scene04::surfaces();
  mission.place = Place::Forest;
  return mission;
}

}  // namespace v2
