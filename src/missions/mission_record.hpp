#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/fail_reason.hpp"
#include "state/game_state.hpp"

namespace v2 {

class Clip;
class GameRoot;

// One step of a scenario or of a play-frame extra. Paths are dotted instance
// paths from the mission clip ("holder.T1", "lift_holder.lift1.b1").
struct Effect {
  enum class Kind {
    Play,            // the clip plays from a label
    PlayFrom,        // the clip plays from frame `frame`
    Hold,            // the clip goes to a label and stops there
    Show,            // the clip becomes visible
    Hide,            // the clip becomes invisible
    Stop,            // the clip stops where it is
    CountTarget,     // targetseliminated + 1
    CountHit,        // shotshit + 1
    CountBystander,  // civilianskilled + 1
    Succeed,         // msuccess = true
    Fail,            // mfail = true, for `reason`
    Medal,           // the medal check named by `label`
    SetShooting,     // shooting = `flag`
    SetFlag,         // the game state's flag `field` = `flag`
    Custom,          // anything else, in code
  };
  Kind kind = Kind::Custom;
  std::string path;
  std::string label;
  int frame = 0;
  bool flag = false;
  bool GameState::*field = nullptr;
  // When set, the effect applies only while this flag of the game state
  // equals `whenValue` at the moment the effect runs.
  bool GameState::*when = nullptr;
  bool whenValue = true;
  FailReason reason = FailReason::None;  // of a Fail
  std::function<void(GameRoot&, Clip& mission)> custom;
};

namespace fx {
Effect play(std::string path, std::string label);
Effect playFrom(std::string path, int frame);
Effect hold(std::string path, std::string label);
Effect show(std::string path);
Effect hide(std::string path);
Effect stop(std::string path);
Effect countTarget();
Effect countHit();
Effect countBystander();
Effect succeed();
Effect fail(FailReason why);
Effect medal(std::string key);
Effect setShooting(bool value);
Effect setFlag(bool GameState::*field, bool value);
// `effect`, applied only if the flag `field` equals `value` when it runs.
Effect when(bool GameState::*field, bool value, Effect effect);
Effect custom(std::function<void(GameRoot&, Clip& mission)> fn);

// The standard forms. `others` are every other person of the mission. A
// bystander down fails for the bystander, a miss for the miss.
std::vector<Effect> targetDown(const std::string& target, const std::vector<std::string>& others);
std::vector<Effect> bystanderDown(const std::string& victim,
                                  const std::vector<std::string>& others);
std::vector<Effect> miss(const std::vector<std::string>& everyone);
}  // namespace fx

using EffectList = std::vector<Effect>;

// A hit zone of the resolver, with the scenario it schedules.
struct Zone {
  std::string path;  // e.g. "holder.T1.s.h"
  int scenario = 1;
};

// A scan area with its distance readout, and an optional cue clip played
// from a label together with that readout.
struct ScanArea {
  std::string area;
  std::string readout;
  std::string cue;
  std::string cueLabel;
};

enum class ResolverForm {
  Exclusive,    // the first zone covered, else the else scenario; first shot only
  Independent,  // zones 1 and 2 each, zone 3 or else scenario 4; every shot
  Practice,     // the first zone covered, nothing for a miss; every shot while not
                // `reacting`, which it leaves alone, and no checker
};

// Everything that makes one contract, as data.
struct MissionRecord {
  int index = 0;
  std::string title;
  double pay = 0;
  std::string punchline;
  ResolverForm form = ResolverForm::Exclusive;
  std::vector<Zone> zones;  // in test order
  int elseScenario = 0;     // 0: a shot that covers no zone schedules nothing
  int delayMs = 0;
  std::map<int, int> scenarioDelayMs;   // scenarios whose delay is not `delayMs`
  std::map<int, EffectList> scenarios;  // 1..6
  std::vector<ScanArea> scanAreas;
  // A scan cue plays only while `instrRUN` is false, so an instruction that
  // has started its own part is not sent back to it.
  bool cueUntilInstructed = false;
  EffectList playFrameExtras;
  // Effects of the mission frame before the record is set (a flag that only
  // the mission frame clears, not a retry).
  EffectList missionFrameFirst;
  bool cityAmbience = false;
};

}  // namespace v2
