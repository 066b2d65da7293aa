#pragma once

#include "state/game_state.hpp"

namespace v2::monkey {

// The record of a player who has finished `step` contracts (0 to 25) and
// played everything the game offers on the way: the story scenes behind
// them, some guns bought and a better one equipped, shares in every company,
// the club bought and upgraded once they could afford it, and plenty of money
// left to spend in the shops.
GameState progressRecord(int step);

}  // namespace v2::monkey
