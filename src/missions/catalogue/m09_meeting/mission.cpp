// Mission 9: "COLD PEOPLE".
#include "missions/catalogue/m09_meeting/scene.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"

namespace v2 {

namespace {

// Whatever happens to the target, the paper leaves his new body once he has
// signed it.
EffectList withPaper(EffectList effects) {
  // Looks for the first effect aimed at T2 and puts the hide straight behind it. That effect moves
  // him to a react or death body, which brings its own "p" part, so an earlier hide would act on
  // the body he is leaving. A list without an effect on T2 comes back unchanged.
  for (size_t i = 0; i < effects.size(); ++i) {
    if (effects[i].path == "T2") {
      effects.insert(effects.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                     fx::when(&GameState::signed_, true, fx::hide("T2.s.p")));
      break;
    }
  }
  return effects;
}

MissionRecord record09() {
  MissionRecord r;
  r.index = 9;
  r.title = "COLD PEOPLE";
  r.pay = 3540;
  r.punchline = "He signed on the dotted line. We drew a line under him.";
  r.zones = {{"T1.s.h", 1}, {"T2.s.h", 2}, {"T3.s.h", 3}, {"T4.s.h", 4}};
  r.elseScenario = 5;
  r.delayMs = 800;
  r.scenarios[1] = withPaper(fx::bystanderDown("T1", {"T2", "T3", "T4"}));
  // The target down counts, but the contract wants his signature first.
  r.scenarios[2] = withPaper({fx::play("T1", "react"), fx::play("T2", "death"),
                              fx::play("T3", "react"), fx::play("T4", "react"), fx::countTarget(),
                              fx::countHit(), fx::when(&GameState::signed_, true, fx::succeed()),
                              fx::when(&GameState::signed_, false, fx::fail(FailReason::TooSoon))});
  r.scenarios[3] = withPaper(fx::bystanderDown("T3", {"T1", "T2", "T4"}));
  r.scenarios[4] = withPaper(fx::bystanderDown("T4", {"T1", "T2", "T3"}));
  r.scenarios[5] = withPaper(fx::miss({"T1", "T2", "T3", "T4"}));
  r.scanAreas = mission_kit::scanAreas(4);
  // The target's idle body raises this flag at its frame 577, so play has to begin with it
  // cleared. Hit at idle frame 500, he goes down and the mission fails with TooSoon; at frame 600
  // the same scenario succeeds.
  r.playFrameExtras = {fx::setFlag(&GameState::signed_, false)};
  r.cityAmbience = true;
  return r;
}

}  // namespace

MissionDefinition meetingMission() {
  MissionDefinition mission;
  mission.record = record09();
  mission.scene = scene09::placeScene;
  mission.photo = scene09::drawPhoto;
  mission.surfaces = scene09::surfaces();
  mission.place = Place::Hall;
  return mission;
}

}  // namespace v2
