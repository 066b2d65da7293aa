#pragma once

#include <string>

namespace v2 {

class Clip;
class GameRoot;
struct GameState;

// Shared pieces of the mission lifecycle: the GameRoot members of this
// subsystem live in mission_lifecycle.cpp; these helpers serve them and the
// screens around a mission.
namespace lifecycle {

// 100 x hits / shots rounded to the nearest whole number, halves up. Without
// a shot fired it is 0 (no mission reaches its results without one).
double accuracyPercent(double shotshit, double shotsfired);

// What a completed mission adds to `score`: 8500 per contract target, 51 per
// point of accuracy, minus 2600 per failed attempt and 1000 per bystander.
double scoreGain(const GameState& s, double accuracy);

// Cancels the scan timer of the mission (cancelling twice is harmless).
void cancelScanTimer(GameRoot& g);

// Stops every sound, if there is a sound device.
void stopAllSounds(GameRoot& g);

}  // namespace lifecycle
}  // namespace v2
