// Mission 19: "CLOSE COMBAT".
#include "game/game_root.hpp"
#include "missions/assault/assault_rifle.hpp"
#include "missions/catalogue/m19_close_combat/scene.hpp"
#include "missions/mission_definition.hpp"
#include "platform/clip.hpp"

namespace v2 {

namespace {

// A man who is already down stays down when the others are alerted.
Effect alert(const std::string& who) {
  return fx::custom([who](GameRoot&, Clip& mission) {
    Clip* person = mission.path(who);
    if (!person) return;
    const std::string label = person->currentLabel();
    if (label == "death" || label == "death2") return;
    person->gotoAndStop("react");
  });
}

// Each list puts this after the counting effects, so the third hit is already in the total when
// the comparison with 3 is made.
Effect succeedOnThree() {
  return fx::custom([](GameRoot& g, Clip&) {
    if (g.state.targetseliminated == 3) g.state.msuccess = true;
  });
}

// While nobody is alerted yet, a shot that is not the quiet one at T3 wakes
// `others` and fails the contract.
void alarm(EffectList& out, const std::vector<std::string>& others) {
  for (const auto& o : others) out.push_back(fx::when(&GameState::reacting, false, alert(o)));
  out.push_back(fx::when(&GameState::reacting, false, fx::fail(FailReason::Alarm)));
  // The flag goes up last because the effects above are guarded by it being false; raised first,
  // it would silence the alerts and the failure.
  out.push_back(fx::when(&GameState::reacting, false, fx::setFlag(&GameState::reacting, true)));
}

MissionRecord record19() {
  MissionRecord r;
  r.index = 19;
  r.title = "CLOSE COMBAT";
  r.pay = 5950;
  r.punchline = "Three men, one room, no second opinions.";
  r.form = ResolverForm::Independent;
  r.zones = {{"T1.s.h", 1}, {"T2.s.h", 2}, {"T3.s.h", 3}};
  r.elseScenario = 4;
  r.delayMs = 0;
  // The standing gunman must start with this flag down, as it chooses his fall; his clip in
  // scene.cpp raises it.
  r.missionFrameFirst = {fx::setFlag(&GameState::crouched, false)};

  // The two guards are opposites, so one fall plays: "death2" for a kneeling T1, "death" for a
  // standing one.
  EffectList gunner1 = {fx::when(&GameState::crouched, true, fx::hold("T1", "death2")),
                        fx::when(&GameState::crouched, false, fx::hold("T1", "death"))};
  alarm(gunner1, {"T2", "T3"});
  gunner1.insert(gunner1.end(), {fx::countTarget(), fx::countHit(), succeedOnThree()});
  r.scenarios[1] = gunner1;

  EffectList gunner2 = {fx::hold("T2", "death")};
  alarm(gunner2, {"T1", "T3"});
  gunner2.insert(gunner2.end(), {fx::countTarget(), fx::countHit(), succeedOnThree()});
  r.scenarios[2] = gunner2;

  // T3 raises the flag without failing, so the guarded alarm in the other scenarios does nothing
  // afterwards. Shooting T3, then T1, then T2 brings the count to 3 and success.
  r.scenarios[3] = {
      fx::hold("T3", "death"), alert("T1"),    alert("T2"),
      fx::countTarget(),       fx::countHit(), fx::setFlag(&GameState::reacting, true),
      succeedOnThree()};

  // A miss before the flag is up wakes all three and fails the contract; once it is up, this whole
  // list has no effect.
  EffectList none;
  alarm(none, {"T2", "T1", "T3"});
  r.scenarios[4] = none;
  r.cityAmbience = false;
  return r;
}

}  // namespace

MissionDefinition closeCombatMission() {
  MissionDefinition mission;
  mission.record = record19();
  mission.scene = scene19::placeScene;
  mission.photo = scene19::drawPhoto;
  mission.controls = Controls::AssaultRifle;
  mission.circlePath = assault::kCircle;
  mission.surfaces = scene19::surfaces();
  mission.place = Place::Hall;
  return mission;
}

}  // namespace v2
