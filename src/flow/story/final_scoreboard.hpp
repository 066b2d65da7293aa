#pragma once

#include <string>

#include "state/totals_text.hpp"

namespace v2 {

class ClipBuilder;
class GameRoot;

// Sets totalaccuracy from the lifetime shots (0 when none was fired) and
// fills the eight fields of the final scoreboard.
void countScoreboardFinal(GameRoot& g);

// The final scoreboard on its root frame: the closing picture, the fields,
// the main menu button and the frame's script (medal timers, fill, button).
void addFinalScoreboard(ClipBuilder& root);

}  // namespace v2
