// Mission 5: "WAITING FOR THE BUZZ".
#include "missions/catalogue/catalogue.hpp"
#include "missions/catalogue/m05_rooftop/scene.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/lifecycle/results_screen.hpp"
#include "missions/standard_mission_clip.hpp"

namespace v2 {

namespace {

MissionRecord record05() {
  MissionRecord r;
  r.index = 5;
  r.title = "WAITING FOR THE BUZZ";
  r.pay = 1820;
  r.punchline = "He waited all night for a call. We answered first.";
  r.zones = {{"T1.s.h", 1}, {"T2.s.h", 2}};
  r.elseScenario = 3;
  r.delayMs = 800;
  r.scenarios[1] = fx::targetDown("T1", {"T2"});
  r.scenarios[2] = fx::bystanderDown("T2", {"T1"});
  r.scenarios[3] = fx::miss({"T1", "T2"});
  r.scanAreas = mission_kit::scanAreas(2);
  r.cityAmbience = true;
  return r;
}

}  // namespace

MissionEntry buildMission05() {
  const MissionRecord r = record05();
  setMissionPhotoArt(5, [](Canvas& c, const Clip&) { scene05::drawPhoto(c); });
  return {r, buildStandardMissionClip(r, scene05::placeScene)};
}

}  // namespace v2
