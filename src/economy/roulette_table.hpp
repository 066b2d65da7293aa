#pragma once

#include "economy/bet_panel.hpp"
#include "platform/clip_def.hpp"

namespace v2 {

class Clip;

// The table in the back room behind the harbor gate. Two men take turns with
// a revolver; the player bets on the one who gets up from the table: blue
// (1) the left man, red (2) the right. Placed by the city on its frames of
// the shore district clip (BettingFrames), with the bet panel, fields and
// settlement of bet_panel.hpp.
//
// On the way in: `backroom_walk`. On the bet screen: `backroom_bg` (the
// table waiting), `duel_holder` and `betmc_holder`. On the settlement:
// `backroom_result_bg`.
//
// `duel_holder` rests empty on frame 1; played from frame 2 it shows the
// clip `duel`: the judge tosses a coin (left begins on a draw of 0.5 or
// more), then the pulls in turn, each firing when a draw × R is 17 or less,
// R being kChamberOdds[empty pulls so far]. The man who fires falls; at the
// end the other has won, and the district goes on to its settlement.
namespace duel_frames {
inline constexpr int kToss = 1;       // the judge shows the coin
inline constexpr int kCall = 40;      // the coin lands: who begins
inline constexpr int kPull = 51;      // "pull": the revolver picked up
inline constexpr int kTrigger = 78;   // the trigger pulled
inline constexpr int kPullEnd = 100;  // the gun back on the felt, the turn passes
inline constexpr int kShot = 101;     // "shot": the flash
inline constexpr int kEnd = 160;      // the survivor has won
}  // namespace duel_frames

// Clip vars of `duel`: whose turn (1 left, 2 right) and the empty pulls.
inline constexpr const char* kTurnVar = "turn";
inline constexpr const char* kEmptyPullsVar = "emptyPulls";

// R after 0 to 5 empty pulls.
inline constexpr double kChamberOdds[6] = {100, 83, 66, 50, 33, 17};
inline constexpr double kFiresAtOrBelow = 17;

// Whether a pull fires on `draw` (uniform in [0, 1)) after `emptyPulls`.
bool pullFires(double draw, int emptyPulls);
// The side the judge lets begin on `draw`: 1 (left) on 0.5 or more, else 2.
int firstTurn(double draw);

// Places the table's pieces and steps on its frames of the district.
void placeRouletteTable(ClipBuilder& district, const BettingFrames& frames);

// The bet panel's start at the table: the judge begins the game.
void judgeBegins(Clip& panel);

}  // namespace v2
