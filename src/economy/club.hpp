#pragma once

#include "platform/clip_def.hpp"

namespace v2 {

class Clip;

// The club: a night club in Central the player can buy. Once owned it earns a
// fifth of its worth for every contract completed after the purchase, paid
// into the till when the owner visits and collected by hand; three upgrades
// of eight levels each raise its worth.
//
// The city places it on one stopping frame of the Central district clip:
// `redDen` (the lounge behind the screen, one stopping frame per level of
// upgrade 2), the club clip `club_info`, `money_txt` and `exit_btn2` (the
// city wires it: it saves and goes back to the district view).
//
// `club_info` frame 1 is the offer: `buy_club`, `message_box`, the purchase
// confirmation `confirm_window` (rests on 1; played from 2 it opens and stops
// at 13 with `yes_btn` and `no_btn`). Frame 2 is the owned club:
// `collect_btn`, `earnings_txt`, `upgrade1_btn`..`upgrade3_btn`, the pictures
// `upgrade1_mc`..`upgrade3_mc` (one stopping frame per level) and the notices
// `holder2` (its text `holder.m_txt`), `nocollect` and `noafford`, each
// resting on 1 and playing its message from 2. On both frames:
// `club_snake_worth`, `income_txt` and the bought notice `confirm_window2`
// (rests on 1; played from 2 it stops at 17 with `continue_btn`, which plays
// its closing from "continue").
namespace club_frames {
inline constexpr int kOffer = 1;
inline constexpr int kOwned = 2;
inline constexpr int kConfirmOpen = 13;  // confirm_window stops here
inline constexpr int kBoughtOpen = 17;   // confirm_window2 stops here
inline constexpr int kBoughtClose = 18;  // "continue"
inline constexpr int kBoughtLast = 32;
inline constexpr int kNoticeLast = 90;  // a notice is back at rest after this
}  // namespace club_frames

inline constexpr int kClubLevels = 8;
inline constexpr double kClubPrice = 36000;
inline constexpr double kClubBaseWorth = 26000;
inline constexpr double kIncomeShare = 0.2;
inline constexpr const char* kInsufficientFunds = "INSUFFICIENT FUNDS!";

// The three upgrades, 1..3: the price of a level and the worth it adds.
double upgradePrice(int upgrade);
double upgradeWorth(int upgrade);
// The club's worth at the given levels.
double clubWorth(double level1, double level2, double level3);

// Places the club's screen on frame `frame` of a district clip.
void placeClub(ClipBuilder& district, int frame);

// Handlers, given the club clip.
void confirm_buy(Clip& club);
void buy_confirmed(Clip& club);
void buy_declined(Clip& club);
void collectEarnings(Clip& club);
void upgrade1club(Clip& club);
void upgrade2club(Clip& club);
void upgrade3club(Clip& club);
// Credits one club night's income and shows the new total.
void NightsCount(Clip& club);

}  // namespace v2
