#pragma once

#include <string>

#include "missions/mission_definition.hpp"
#include "missions/mission_record.hpp"
#include "platform/stage.hpp"

namespace v2 {

class Clip;
class GameRoot;

// Runs the rules of a mission from its record: the closures installed in the
// root's slots, the effects of scenarios and the scan tick.
namespace mission_engine {

// Paths that a record names are looked up on the mission clip shown when
// they are used. In builds with assertions a path that names no clip there
// throws std::logic_error naming the mission and the path; otherwise the
// effect does nothing.

// The mission frame's work after the root stops: the record's title, pay and
// quip, the cleared statistics and the slots `scan`, `shot`, `scenario1`..
void enterMissionFrame(GameRoot& g, const MissionDefinition& mission);

// The closures, each working on the mission clip shown when it runs; shots
// and scan ticks test the clip at `circlePath`.
void installSlots(GameRoot& g, const MissionRecord& record,
                  const std::string& circlePath = kScopeCircle);

// Applies effects in order to the mission clip now shown; `record` names the
// mission in the message of a path that does not resolve.
void apply(GameRoot& g, const EffectList& effects, const MissionRecord* record = nullptr);

// Calls the slot scenarioN (1..6).
void runScenario(GameRoot& g, int n);

// The clip at `circlePath` of the mission clip, or null.
Clip* circle(Clip& mission, const std::string& circlePath = kScopeCircle);

// The shot resolvers and the scan tick (exposed for tests).
void resolveExclusive(GameRoot& g, const MissionRecord& record,
                      const std::string& circlePath = kScopeCircle);
void resolveIndependent(GameRoot& g, const MissionRecord& record,
                        const std::string& circlePath = kScopeCircle);
void resolvePractice(GameRoot& g, const MissionRecord& record,
                     const std::string& circlePath = kScopeCircle);
void scanTick(GameRoot& g, const MissionRecord& record,
              const std::string& circlePath = kScopeCircle);

// A repeating 1000 ms timer that calls the slot `scan`.
TimerId startScanInterval(GameRoot& g);
// The mission's scan timer, its id held in `distanceinterval`.
void startScanTimer(GameRoot& g);

}  // namespace mission_engine
}  // namespace v2
