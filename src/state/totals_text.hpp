#pragma once

#include <string>

#include "state/game_state.hpp"

namespace v2 {

// 100 x totalshotshit / totalshotsfired: not a number before the first shot.
double totalAccuracy(const GameState& s);

// An accuracy as the scoreboards show it: the whole part, cut toward zero,
// followed by "%"; a value that is not a number (no shot yet) reads "0%". A
// value too large for a long long reads as the largest one.
std::string accuracyText(double accuracy);

}  // namespace v2
