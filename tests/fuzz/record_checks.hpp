#pragma once

#include <string>

#include "state/game_state.hpp"

namespace v2::checks {

// What is wrong with a record the game is playing with, or "" when nothing
// is: exactly one owned gun equipped and named by equippedGunID (gun1 to
// gun10), every number finite (but
// totalaccuracy, which is not saved and is 0 / 0 before the first shot), missionsPlayed a whole
// number from 0 to 25, money never negative.
std::string recordFaults(const GameState& s);

// What is wrong with a save file's text, or "": one object with the marker
// set, and every value a boolean, a finite number or a text (the store
// writes a number that is not finite as null).
std::string storedFaults(const std::string& fileText);

}  // namespace v2::checks
