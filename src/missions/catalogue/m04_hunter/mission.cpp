// Mission 4: "HUNTING THE HUNTER".
#include "missions/catalogue/catalogue.hpp"
#include "missions/catalogue/m04_hunter/scene.hpp"
#include "missions/kit/scenario_forms.hpp"
#include "missions/lifecycle/results_screen.hpp"
#include "missions/standard_mission_clip.hpp"

namespace v2 {

namespace {

MissionRecord record04() {
  MissionRecord r;
  r.index = 4;
  r.title = "HUNTING THE HUNTER";
  r.pay = 1550;
  r.punchline = "He came for a trophy. Now he is one.";
  r.zones = {{"holder.T1.s.h", 1}};
  r.elseScenario = 2;
  r.delayMs = 0;
  r.scenarios[1] = withStop(fx::targetDown("holder.T1", {}), "holder");
  r.scenarios[2] = withStop(fx::miss({"holder.T1"}), "holder");
  r.cityAmbience = false;
  return r;
}

}  // namespace

MissionEntry buildMission04() {
  const MissionRecord r = record04();
  setMissionPhotoArt(4, [](Canvas& c, const Clip&) { scene04::drawPhoto(c); });
  return {r, buildStandardMissionClip(r, scene04::placeScene)};
}

}  // namespace v2
