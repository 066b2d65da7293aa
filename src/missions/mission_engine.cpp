/*
 * Runs a mission's rules, which are plain data. The `fx` functions make the effects that a record
 * lists, and `enterMissionFrame` puts closures over that record into the root's slots for the
 * shot, the scan and the scenarios. A shot goes to the resolver of the record's form, which tests
 * the aiming circle against the zones and schedules a scenario by number; when the timer fires,
 * `runScenario` calls the slot and `apply` carries out its effects in order. The resolvers and
 * effects share the flags and counters in GameState.
 */
#include "missions/mission_engine.hpp"

#include <memory>
#include <stdexcept>

#include "game/game_root.hpp"
#include "missions/kit/shot_impacts.hpp"
#include "platform/stage.hpp"

namespace v2 {

namespace fx {
namespace {
// Sets only the kind, path and label; the other fields keep their defaults, and the functions
// below fill in the one their kind needs.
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
Effect playFrom(std::string path, int frame) {
  Effect e = make(Effect::Kind::PlayFrom, std::move(path));
  e.frame = frame;
  return e;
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
Effect fail(FailReason why) {
  Effect e = make(Effect::Kind::Fail);
  e.reason = why;
  return e;
}
// The medal's key travels in the `label` field, where `apply` reads it.
Effect medal(std::string key) {
  return make(Effect::Kind::Medal, {}, std::move(key));
}
Effect setShooting(bool value) {
  Effect e = make(Effect::Kind::SetShooting);
  e.flag = value;
  return e;
}
Effect setFlag(bool GameState::*field, bool value) {
  Effect e = make(Effect::Kind::SetFlag);
  e.field = field;
  e.flag = value;
  return e;
}
// Attaches a condition to a finished effect. An effect holds one condition, so wrapping it a
// second time replaces the first instead of combining the two.
Effect when(bool GameState::*field, bool value, Effect effect) {
  effect.when = field;
  effect.whenValue = value;
  return effect;
}
Effect custom(std::function<void(GameRoot&, Clip& mission)> fn) {
  Effect e = make(Effect::Kind::Custom);
  e.custom = std::move(fn);
  return e;
}

// The order matters in these lists: the counters are raised before the outcome is set. With two
// others the list has six effects: the death, two reactions, the target, the hit and the success.
std::vector<Effect> targetDown(const std::string& target, const std::vector<std::string>& others) {
  std::vector<Effect> out{play(target, "death")};
  for (const auto& o : others) out.push_back(play(o, "react"));
  out.push_back(countTarget());
  out.push_back(countHit());
  out.push_back(succeed());
  return out;
}

// A bystander counts as a hit as well, so the shot is not a miss in the accuracy. The failure
// comes last, so both counters are already raised when the attempt is failed.
std::vector<Effect> bystanderDown(const std::string& victim,
                                  const std::vector<std::string>& others) {
  std::vector<Effect> out{play(victim, "death")};
  for (const auto& o : others) out.push_back(play(o, "react"));
  out.push_back(countBystander());
  out.push_back(countHit());
  out.push_back(fail(FailReason::Bystander));
  return out;
}

// Neither a hit nor a target is counted here.
std::vector<Effect> miss(const std::vector<std::string>& everyone) {
  std::vector<Effect> out;
  for (const auto& o : everyone) out.push_back(play(o, "react"));
  out.push_back(fail(FailReason::Missed));
  return out;
}
}  // namespace fx

namespace mission_engine {

namespace {

// The key must match a name in the table exactly; an unknown key calls nothing and reports
// nothing.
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

// Every number outside 1 to 5 gives the sixth slot, so callers check the range of 1 to 6 first, as
// `runScenario` and `installSlots` do.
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
  // A delay of 0 still goes through the stage's timer instead of calling the scenario directly
  // from the resolver.
  GameRoot* root = &g;  // the root lives for the whole run
  g.stageRef().setTimeout(delayMs, [root, n] { runScenario(*root, n); });
}

int delayOf(const MissionRecord& record, int scenario) {
  // An entry of its own wins even when it is 0. With a general delay of 500 and an entry of 900
  // for scenario 2, scenario 2 waits 900 ms and scenario 3 waits 500.
  const auto own = record.scenarioDelayMs.find(scenario);
  return own == record.scenarioDelayMs.end() ? record.delayMs : own->second;
}

// A missing circle or zone counts as not covered, so callers can pass the result of a lookup
// unchecked.
bool covers(Clip* circle, Clip* zone) {
  return circle && zone && Stage::hitTest(*circle, *zone);
}

// The clip at `path` of the mission clip. A path that names nothing is a
// mistake in the record: loud where assertions are on, a no-op otherwise.
#ifndef NDEBUG
std::string missionName(const MissionRecord* record) {
  // A record with a negative index has no number, so the message names it by its title alone.
  if (!record) return "a mission";
  const std::string title = "\"" + record->title + "\"";
  return record->index >= 0 ? "mission " + std::to_string(record->index) + " " + title
                            : "mission " + title;
}
#endif

#ifndef NDEBUG
// True when the first name of the path is a child the mission clip places on
// some frame, but not on the one it shows now: a scenario that fires after the
// clip has moved on (a delayed miss landing on "fail") finds it gone, which is
// not a misspelling.
bool placedOnOtherFrames(const Clip& mission, const std::string& path) {
  // Only the first name is compared, since the placements list the mission's direct children: for
  // "guard.head" that is "guard".
  const std::string first = path.substr(0, path.find('.'));
  const int frame = mission.currentFrame();
  bool elsewhere = false;
  for (const Placement& p : mission.def().placements) {
    if (p.name != first) continue;
    // The child is on the current frame, so the part of the path after it must be wrong, and the
    // caller reports it.
    if (frame >= p.first && frame <= p.last) return false;
    elsewhere = true;
  }
  return elsewhere;
}
#endif

// `use` says in the error message what the path was wanted for. The result can be null, both in
// builds without assertions and for a child placed on other frames, so callers must check it.
Clip* lookUp(Clip& mission, const std::string& path, const MissionRecord* record, const char* use) {
  Clip* found = mission.path(path);
#ifndef NDEBUG
  if (!found && !placedOnOtherFrames(mission, path)) {
    throw std::logic_error(missionName(record) + ": " + use + " names \"" + path +
                           "\", which is not on the mission clip " + mission.def().symbol +
                           " at its frame " + std::to_string(mission.currentFrame()));
  }
#else
  (void)record;
  (void)use;
#endif
  return found;
}

// The index of the first zone that the circle covers, or -1. `allowAbsent`
// lets zones be missing from the clip (targets that come in later steps).
int firstCovered(Clip& mission, const MissionRecord& record, Clip* c, bool allowAbsent = false) {
  // The order of the zones in the record is their priority. If the circle covers both zone 0 and
  // zone 2, the result is 0, so a small zone that lies over a larger one belongs before it.
  for (size_t i = 0; i < record.zones.size(); ++i) {
    const std::string& path = record.zones[i].path;
    Clip* zone = allowAbsent ? mission.path(path) : lookUp(mission, path, &record, "a zone");
    if (covers(c, zone)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

}  // namespace

// Unlike the other lookups this one does not throw on a wrong path; the null it returns makes each
// zone count as not covered.
Clip* circle(Clip& mission, const std::string& circlePath) {
  return mission.path(circlePath);
}

void runScenario(GameRoot& g, int n) {
  // A number outside 1 to 6 is ignored, and so is a slot that was never filled.
  if (n < 1 || n > 6) return;
  // The copy also keeps alive the rules that the closure shares, and with them the effect list
  // that `apply` is walking through.
  Slot slot = scenarioSlot(g, n);  // a copy: the slot may be replaced while it runs
  if (slot) slot();
}

void apply(GameRoot& g, const EffectList& effects, const MissionRecord* record) {
  // `record` serves only the error messages of the lookups.
  Clip* mission = g.missionHolder();
  for (const Effect& e : effects) {
    // The condition is read when the effect's turn comes, so a flag set earlier in the same list
    // already decides the later ones.
    if (e.when && g.state.*e.when != e.whenValue) continue;
    // Effects without a path, such as the counters, have no target and work even when no mission
    // is on screen. Those that act on a clip do nothing when the target is missing.
    Clip* target =
        (mission && !e.path.empty()) ? lookUp(*mission, e.path, record, "an effect") : nullptr;
    switch (e.kind) {
      case Effect::Kind::Play:
        if (target) target->gotoAndPlay(e.label);
        break;
      case Effect::Kind::PlayFrom:
        if (target) target->gotoAndPlay(e.frame);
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
        g.failAttempt(e.reason);
        // The list goes on after a failure; effects that follow act on whatever mission clip the
        // root holds by then.
        break;
      case Effect::Kind::Medal:
        callMedal(g, e.label);
        break;
      case Effect::Kind::SetShooting:
        g.state.shooting = e.flag;
        break;
      case Effect::Kind::SetFlag:
        if (e.field) g.state.*e.field = e.flag;
        break;
      case Effect::Kind::Custom:
        // The function takes the mission by reference, so it is skipped when there is none.
        if (e.custom && mission) e.custom(g, *mission);
        break;
    }
    mission = g.missionHolder();  // an effect may have changed the screen
  }
}

// The first shot picks one outcome: the scenario of the first covered zone or, if none is covered,
// `elseScenario`. Shots fired while `reacting` is set schedule nothing more, but they still
// restart the checker.
void resolveExclusive(GameRoot& g, const MissionRecord& record, const std::string& circlePath) {
  Clip* mission = g.missionHolder();
  if (!mission) return;
  if (!g.state.reacting) {
    const int zone = firstCovered(*mission, record, circle(*mission, circlePath));
    const int scenario =
        zone >= 0 ? record.zones[static_cast<size_t>(zone)].scenario : record.elseScenario;
    // A scenario number of 0 or less means that this result has no consequences to schedule.
    if (scenario > 0) schedule(g, scenario, delayOf(record, scenario));
  }
  // The checker goes back to frame 2 on each shot, so its run starts over after the latest one.
  if (Clip* checker = mission->child("m_checker")) checker->gotoAndPlay(2);
  g.state.reacting = true;
}

// Here a zone's position decides, not the scenario it names: the first zone leads to scenario 1,
// the second to 2, and the third to 3 when covered and to 4 when not. A shot that covers only the
// first zone therefore schedules 1 and 4. The record's delays and `elseScenario` are not used.
void resolveIndependent(GameRoot& g, const MissionRecord& record, const std::string& circlePath) {
  Clip* mission = g.missionHolder();
  if (!mission) return;
  Clip* c = circle(*mission, circlePath);
  // An opponent who is down has no zone left: his zone is simply not covered.
  auto zoneCovered = [&](size_t i) {
    return i < record.zones.size() && covers(c, mission->path(record.zones[i].path));
  };
  if (zoneCovered(0)) schedule(g, 1, 0);
  if (zoneCovered(1)) schedule(g, 2, 0);
  schedule(g, zoneCovered(2) ? 3 : 4, 0);
  // The checker plays on from where it stands instead of starting over, so a further shot does not
  // put off its decision.
  if (Clip* checker = mission->child("m_checker")) checker->play();
}

void resolvePractice(GameRoot& g, const MissionRecord& record, const std::string& circlePath) {
  // A shot during a reaction is ignored altogether. This resolver neither sets `reacting` nor
  // touches the checker; both are left to the scenarios it schedules.
  if (g.state.reacting) return;
  Clip* mission = g.missionHolder();
  if (!mission) return;
  // The range's targets go up one step at a time: a zone not up yet is no mistake.
  const int zone = firstCovered(*mission, record, circle(*mission, circlePath), true);
  const int scenario =
      zone >= 0 ? record.zones[static_cast<size_t>(zone)].scenario : record.elseScenario;
  if (scenario > 0) schedule(g, scenario, delayOf(record, scenario));
}

void scanTick(GameRoot& g, const MissionRecord& record, const std::string& circlePath) {
  Clip* mission = g.missionHolder();
  if (!mission) return;
  Clip* c = circle(*mission, circlePath);
  // The first covered area in the record's order takes the tick, and the return at its end keeps
  // overlapping areas after it from being looked at.
  for (const ScanArea& a : record.scanAreas) {
    if (!covers(c, lookUp(*mission, a.area, &record, "a scan area"))) continue;
    // While `scanning` is set, the readout and the cue are left to run. This function only clears
    // the flag, in the branch where no area is covered.
    if (!g.state.scanning) {
      if (Clip* readout = lookUp(*mission, a.readout, &record, "a distance readout")) {
        readout->visible = true;
        readout->gotoAndPlay(2);
      }
      // With `cueUntilInstructed` the cue plays only as long as `instrRUN` is false; without it
      // the cue plays whatever that flag says.
      const bool cue = !a.cue.empty() && !(record.cueUntilInstructed && g.state.instrRUN);
      if (cue) {
        if (Clip* clip = lookUp(*mission, a.cue, &record, "a scan cue")) {
          clip->gotoAndPlay(a.cueLabel);
        }
      }
    }
    return;
  }
  // Reached only when the circle is over no area: every readout is hidden and the next covered
  // area can start afresh.
  for (const ScanArea& a : record.scanAreas) {
    if (Clip* readout = lookUp(*mission, a.readout, &record, "a distance readout")) {
      readout->visible = false;
    }
  }
  g.state.scanning = false;
}

TimerId startScanInterval(GameRoot& g) {
  GameRoot* root = &g;
  // One tick a second. The slot is read anew at each tick, so a newly installed mission is scanned
  // without restarting the interval, and the copy lets the slot be replaced during the call.
  return g.stageRef().setInterval(1000, [root] {
    Slot scan = root->scan;
    if (scan) scan();
  });
}

void startScanTimer(GameRoot& g) {
  // The timer's id is kept in the state so that the interval can be cancelled from elsewhere.
  g.state.distanceinterval = startScanInterval(g);
}

void installSlots(GameRoot& g, const MissionRecord& record, const std::string& circlePath) {
  // The closures keep their own copy of the record's rules.
  auto rules = std::make_shared<const MissionRecord>(record);
  GameRoot* root = &g;
  g.scan = [root, rules, circlePath] { scanTick(*root, *rules, circlePath); };
  // The form decides only what a shot does; the scan works the same way for each of them.
  switch (record.form) {
    case ResolverForm::Exclusive:
      g.shot = [root, rules, circlePath] { resolveExclusive(*root, *rules, circlePath); };
      break;
    case ResolverForm::Independent:
      g.shot = [root, rules, circlePath] { resolveIndependent(*root, *rules, circlePath); };
      break;
    case ResolverForm::Practice:
      g.shot = [root, rules, circlePath] { resolvePractice(*root, *rules, circlePath); };
      break;
  }
  for (const auto& entry : record.scenarios) {
    const int n = entry.first;
    // Only scenarios 1 to 6 have a slot. A number in that range without an entry in the record
    // leaves its slot as it was.
    if (n < 1 || n > 6) continue;
    // `n` comes from the same scenario table that was copied into `rules`, so `at` finds it
    // whenever the slot is called.
    scenarioSlot(g, n) = [root, rules, n] { apply(*root, rules->scenarios.at(n), rules.get()); };
  }
}

// Prepares the root for a mission. The pay, title and punchline go into the state because the
// title strip, the name card and the results screen read them from there, not from the record.
void enterMissionFrame(GameRoot& g, const MissionDefinition& mission) {
  const MissionRecord& record = mission.record;
  apply(g, record.missionFrameFirst, &record);
  g.state.moneyearned = record.pay;
  g.state.missionTitle = record.title;
  g.state.punchline = record.punchline;
  g.resetStatsMission();
  // A mission played through its own clips fires no shots: its slots stay idle.
  if (mission.controls == Controls::None) {
    g.resetSlots();
    return;
  }
  installSlots(g, record, mission.circlePath);
  mission_kit::installShotImpacts(g, mission);
}

}  // namespace mission_engine
}  // namespace v2
