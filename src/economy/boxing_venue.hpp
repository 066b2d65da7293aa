#pragma once

#include "content/boxing_art.hpp"
#include "economy/bet_panel.hpp"
#include "platform/clip_def.hpp"

namespace v2 {

class Clip;

// The underground boxing venue under the pier. Placed by the city on three
// frames of the shore district clip (BettingFrames): the way down, the bet
// screen and the settlement screen ("results").
//
// On the way down: `venue_walk`. On the bet screen: `venue_bg` (the hall with
// the two boxers in their corners), `fights_holder`, the bet panel's holder
// `betmc_holder` and the district's fields of bet_panel.hpp. On the
// settlement: `venue_result_bg` and those fields.
//
// `fights_holder` rests empty on frame 1; played from frame 2 it shows fight
// 1, from frame 3 fight 2, and stays there. Each fight is the clip `fight`:
// both boxers on one timeline (kFightTimings). At its decision frame it
// draws: 0.5 or more plays on from "end2" to the blue win, less plays on to
// the red win. At its last frame it sets `bluewin` or `redwin`, stops, and
// sends the district to its settlement.
namespace fights_frames {
inline constexpr int kEmpty = 1;
inline constexpr int kFight1 = 2;
inline constexpr int kFight2 = 3;
}  // namespace fights_frames
inline constexpr const char* kBlueEndLabel = "end2";
// The panel's draw that picks the fight; 50 or more picks fight 1.
inline constexpr const char* kFightDrawVar = "fightekvation";
inline constexpr double kFightOneFrom = 50;

// Places the venue's pieces and steps on its frames of the district.
void placeBoxingVenue(ClipBuilder& district, const BettingFrames& frames);

// The fight a draw of `fightekvation` (random x 100) picks: 1 or 2.
int fightOf(double fightekvation);
// The bet panel's operation: draws `fightekvation` and starts that fight.
void fightgenerator(Clip& panel);

}  // namespace v2
