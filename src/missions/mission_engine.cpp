#include "missions/mission_engine.hpp"

#include <memory>

#include "game/game_root.hpp"
#include "platform/stage.hpp"

namespace v2 {

namespace fx {
namespace {
Effect make(Effect::Kind kind, std::string path = {}, std::string label = {}) {
  Effect e;
  e.kind = kind;
  e.path = std::move(path);
  e.label = std::move(label);
  return e;
}
}  // namespace

Effect play(std::string path, std::string label) {
  return make(Effect::Kind::Play, std::move(path), std::move(label));
}
Effect hold(std::string path, std::string label) {
  return make(Effect::Kind::Hold, std::move(path), std::move(label));
}
Effect show(std::string path) {
  return make(Effect::Kind::Show, std::move(path));
}
Effect hide(std::string path) {
  return make(Effect::Kind::Hide, std::move(path));
}
Effect stop(std::string path) {
  return make(Effect::Kind::Stop, std::move(path));
}
Effect countTarget() {
  return make(Effect::Kind::CountTarget);
}
Effect countHit() {
  return make(Effect::Kind::CountHit);
}
Effect countBystander() {
  return make(Effect::Kind::CountBystander);
}
Effect succeed() {
  return make(Effect::Kind::Succeed);
}
Effect fail() {
  return make(Effect::Kind::Fail);
}
Effect medal(std::string key) {
  return make(Effect::Kind::Medal, {}, std::move(key));
}
Effect setShooting(bool value) {
  Effect e = make(Effect::Kind::SetShooting);
  e.flag = value;
  return e;
}
Effect custom(std::function<void(GameRoot&, Clip& mission)> fn) {
  Effect e = make(Effect::Kind::Custom);
  e.custom = std::move(fn);
  return e;
}

std::vector<Effect> targetDown(const std::string& target, const std::vector<std::string>& others) {
  std::vector<Effect> out{play(target, "death")};
  for (const auto& o : others) out.push_back(play(o, "react"));
  out.push_back(countTarget());
  out.push_back(countHit());
  out.push_back(succeed());
  return out;
}

std::vector<Effect> bystanderDown(const std::string& victim,
                                  const std::vector<std::string>& others) {
  std::vector<Effect> out{play(victim, "death")};
  for (const auto& o : others) out.push_back(play(o, "react"));
  out.push_back(countBystander());
  out.push_back(countHit());
  out.push_back(fail());
  return out;
}

std::vector<Effect> miss(const std::vector<std::string>& everyone) {
  std::vector<Effect> out;
  for (const auto& o : everyone) out.push_back(play(o, "react"));
  out.push_back(fail());
  return out;
}
}  // namespace fx

namespace mission_engine {

namespace {

void callMedal(GameRoot& g, const std::string& key) {
  static const std::pair<const char*, void (GameRoot::*)()> checks[] = {
      {"safetyfirst", &GameRoot::safetyfirst},
      {"firstkill", &GameRoot::firstkill},
      {"stayfocused", &GameRoot::stayfocused},
      {"vip", &GameRoot::vip},
      {"gunnut", &GameRoot::gunnut},
      {"topgun", &GameRoot::topgun},
      {"luckycharm", &GameRoot::luckycharm},
      {"moneymaker", &GameRoot::moneymaker},
      {"elitehitman", &GameRoot::elitehitman},
      {"silentkiller", &GameRoot::silentkiller},
      {"kingofthemedals", &GameRoot::kingofthemedals},
  };
  for (const auto& [name, fn] : checks) {
    if (key == name) (g.*fn)();
  }
}

Slot& scenarioSlot(GameRoot& g, int n) {
  switch (n) {
    case 1:
      return g.scenario1;
    case 2:
      return g.scenario2;
    case 3:
      return g.scenario3;
    case 4:
      return g.scenario4;
    case 5:
      return g.scenario5;
    default:
      return g.scenario6;
  }
}

// Schedules scenario n after the delay; the slot is read when the timer fires.
void schedule(GameRoot& g, int n, int delayMs) {
  GameRoot* root = &g;  // the root lives for the whole run
  g.stageRef().setTimeout(delayMs, [root, n] { runScenario(*root, n); });
}

bool covers(Clip* circle, Clip* zone) {
  return circle && zone && Stage::hitTest(*circle, *zone);
}

}  // namespace

Clip* circle(Clip& mission) {
  return mission.path("aim_holder.aim.circle");
}

void runScenario(GameRoot& g, int n) {
  if (n < 1 || n > 6) return;
  Slot slot = scenarioSlot(g, n);  // a copy: the slot may be replaced while it runs
  if (slot) slot();
}

void apply(GameRoot& g, const EffectList& effects) {
  Clip* mission = g.missionHolder();
  for (const Effect& e : effects) {
    Clip* target = (mission && !e.path.empty()) ? mission->path(e.path) : nullptr;
    switch (e.kind) {
      case Effect::Kind::Play:
        if (target) target->gotoAndPlay(e.label);
        break;
      case Effect::Kind::Hold:
        if (target) target->gotoAndStop(e.label);
        break;
      case Effect::Kind::Show:
        if (target) target->visible = true;
        break;
      case Effect::Kind::Hide:
        if (target) target->visible = false;
        break;
      case Effect::Kind::Stop:
        if (target) target->stop();
        break;
      case Effect::Kind::CountTarget:
        g.state.targetseliminated += 1;
        break;
      case Effect::Kind::CountHit:
        g.state.shotshit += 1;
        break;
      case Effect::Kind::CountBystander:
        g.state.civilianskilled += 1;
        break;
      case Effect::Kind::Succeed:
        g.state.msuccess = true;
        break;
      case Effect::Kind::Fail:
        g.state.mfail = true;
        break;
      case Effect::Kind::Medal:
        callMedal(g, e.label);
        break;
      case Effect::Kind::SetShooting:
        g.state.shooting = e.flag;
        break;
      case Effect::Kind::Custom:
        if (e.custom && mission) e.custom(g, *mission);
        break;
    }
    mission = g.missionHolder();  // an effect may have changed the screen
  }
}

void resolveExclusive(GameRoot& g, const MissionRecord& record) {
  Clip* mission = g.missionHolder();
  if (!mission) return;
  if (!g.state.reacting) {
    Clip* c = circle(*mission);
    int scenario = record.elseScenario;
    for (const Zone& z : record.zones) {
      if (covers(c, mission->path(z.path))) {
        scenario = z.scenario;
        break;
      }
    }
    schedule(g, scenario, record.delayMs);
  }
  if (Clip* checker = mission->child("m_checker")) checker->gotoAndPlay(2);
  g.state.reacting = true;
}

void resolveIndependent(GameRoot& g, const MissionRecord& record) {
  Clip* mission = g.missionHolder();
  if (!mission) return;
  Clip* c = circle(*mission);
  auto zoneCovered = [&](size_t i) {
    return i < record.zones.size() && covers(c, mission->path(record.zones[i].path));
  };
  if (zoneCovered(0)) schedule(g, 1, 0);
  if (zoneCovered(1)) schedule(g, 2, 0);
  schedule(g, zoneCovered(2) ? 3 : 4, 0);
  if (Clip* checker = mission->child("m_checker")) checker->play();
}

void scanTick(GameRoot& g, const MissionRecord& record) {
  Clip* mission = g.missionHolder();
  if (!mission) return;
  Clip* c = circle(*mission);
  for (const ScanArea& a : record.scanAreas) {
    if (!covers(c, mission->path(a.area))) continue;
    if (!g.state.scanning) {
      if (Clip* readout = mission->path(a.readout)) {
        readout->visible = true;
        readout->gotoAndPlay(2);
      }
      if (!a.cue.empty()) {
        if (Clip* cue = mission->path(a.cue)) cue->gotoAndPlay(a.cueLabel);
      }
    }
    return;
  }
  for (const ScanArea& a : record.scanAreas) {
    if (Clip* readout = mission->path(a.readout)) readout->visible = false;
  }
  g.state.scanning = false;
}

void startScanTimer(GameRoot& g) {
  GameRoot* root = &g;
  g.state.distanceinterval = g.stageRef().setInterval(1000, [root] {
    Slot scan = root->scan;
    if (scan) scan();
  });
}

void installSlots(GameRoot& g, const MissionRecord& record) {
  // The closures keep their own copy of the record's rules.
  auto rules = std::make_shared<const MissionRecord>(record);
  GameRoot* root = &g;
  g.scan = [root, rules] { scanTick(*root, *rules); };
  if (record.form == ResolverForm::Exclusive) {
    g.shot = [root, rules] { resolveExclusive(*root, *rules); };
  } else {
    g.shot = [root, rules] { resolveIndependent(*root, *rules); };
  }
  for (const auto& entry : record.scenarios) {
    const int n = entry.first;
    if (n < 1 || n > 6) continue;
    scenarioSlot(g, n) = [root, rules, n] { apply(*root, rules->scenarios.at(n)); };
  }
}

void enterMissionFrame(GameRoot& g, const MissionRecord& record) {
  g.state.moneyearned = record.pay;
  g.state.missionTitle = record.title;
  g.state.punchline = record.punchline;
  g.resetStatsMission();
  installSlots(g, record);
}

}  // namespace mission_engine
}  // namespace v2
