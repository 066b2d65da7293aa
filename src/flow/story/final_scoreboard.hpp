#pragma once

#include <string>

namespace v2 {

class ClipBuilder;
class GameRoot;

// Sets totalaccuracy from the lifetime shots (0 when none was fired) and
// fills the eight fields of the final scoreboard.
void countScoreboardFinal(GameRoot& g);

// The text of the accuracy field: the whole part of `accuracy`, cut toward
// zero, and "%" (a value that is not a number reads 0).
std::string accuracyText(double accuracy);

// The final scoreboard on its root frame: the closing picture, the fields,
// the main menu button and the frame's script (medal timers, fill, button).
void addFinalScoreboard(ClipBuilder& root);

}  // namespace v2
