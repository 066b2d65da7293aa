#pragma once

#include <string>

#include "missions/mission_record.hpp"

namespace v2 {

class Clip;
class GameRoot;

// Runs the rules of a mission from its record: the closures installed in the
// root's slots, the effects of scenarios and the scan tick.
namespace mission_engine {

// The mission frame's work after the root stops: the record's title, pay and
// quip, the cleared statistics and the slots `scan`, `shot`, `scenario1`..
void enterMissionFrame(GameRoot& g, const MissionRecord& record);

// The closures, each working on the mission clip shown when it runs.
void installSlots(GameRoot& g, const MissionRecord& record);

// Applies effects in order to the mission clip now shown.
void apply(GameRoot& g, const EffectList& effects);

// Calls the slot scenarioN (1..6).
void runScenario(GameRoot& g, int n);

// The scope's circle of the mission clip, or null.
Clip* circle(Clip& mission);

// The shot resolvers and the scan tick (exposed for tests).
void resolveExclusive(GameRoot& g, const MissionRecord& record);
void resolveIndependent(GameRoot& g, const MissionRecord& record);
void scanTick(GameRoot& g, const MissionRecord& record);

// Starts the repeating scan timer of the mission.
void startScanTimer(GameRoot& g);

}  // namespace mission_engine
}  // namespace v2
