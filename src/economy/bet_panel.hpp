#pragma once

#include <functional>
#include <string>

#include "content/bet_panel_art.hpp"
#include "content/sound/sound_library.hpp"
#include "platform/clip_def.hpp"

namespace v2 {

class Clip;
struct GameState;

// The betting games of the shore district: the boxing venue and the table in
// the back room. Both take a bet on the same panel and settle it the same
// way; they differ in what runs between the start and the settlement.
//
// Each game sits on three frames of its district clip, which the city gives:
// the way in, the bet screen and the settlement screen. On the bet and
// settlement screens the district holds `exit` (press: `goMapCity2`),
// `money_txt` (the money, a bare number) and `moneybet_txt` (the stake); the
// settlement adds `wonlost_txt` (its colour in the clip's vars "red",
// "green", "blue", 0 to 255) and `stats_txt`.
struct BettingFrames {
  std::string district;  // the symbol of the district clip
  int walk = 0;          // first frame of the way in
  int bet = 0;           // the bet screen
  int results = 0;       // the settlement screen
};

// The bet panel `betmc` inside its holder `betmc_holder` on the bet screen.
// The holder rests on frame 1 with the panel; played from "betmcout" the
// panel slides away and the holder rests empty on its last frame.
//
// Children of the panel: `bet1`..`bet4` (raise the stake by 10, 50, 100,
// 1000), `blue_btn`, `red_btn` (pick a side), `blue_arrow`, `red_arrow` (the
// side picked), `start_btn`, `moneybet_txt` (the stake), `message_txt` (the
// stake message), `message2_txt` (the side message); all buttons act on click.
namespace bet_panel {
inline constexpr const char* kHolder = "betmc_holder";
inline constexpr const char* kPanel = "betmc";
inline constexpr const char* kOutLabel = "betmcout";
inline constexpr int kOutFirst = 2;
inline constexpr int kHolderLast = 16;  // rests empty
inline constexpr int kStakes[] = {10, 50, 100, 1000};
inline constexpr double kMinimumStake = 100;
}  // namespace bet_panel

inline constexpr const char* kMinimumStakeMessage = "You must bet a minimum of $100 to start!    >";
inline constexpr const char* kChooseSideMessage = "You must choose a side!    >";

// What the game does once a bet has been accepted, given the panel.
using BetBegins = std::function<void(Clip& panel)>;

// The holder with its panel in `look`; an accepted start ends with `begins`.
ClipDefPtr betHolderDef(BetLook look, BetBegins begins);

// Places the district's fields of a betting game on its bet and settlement
// screens (see BettingFrames).
void placeBetFields(ClipBuilder& district, const BettingFrames& frames);

// The pictures and clips of one betting game's three screens, each clip
// under its own name in the district.
struct BetVenue {
  BetLook look;
  // The way in, drawn at its progress t in [0, 1] (its last frames also make
  // the bet screen's bitmaps).
  const char* walkName;
  void (*walk)(Canvas& c, double t);
  // The room while the bets come in, until the game itself draws it.
  const char* waitingName;
  void (*waiting)(Canvas& c);
  // What runs between an accepted start and the settlement, on the bet
  // screen; `begins` sets it going.
  const char* gameName;
  ClipDefPtr game;
  BetBegins begins;
  // The backdrop of the settlement screen.
  const char* settlementName;
  void (*settlement)(Canvas& c);
};

// Places a betting game on its district: its way in, its bet screen with the
// panel and its settlement screen, the district's fields on both (see
// placeBetFields) and the steps of entering each.
void placeBetVenue(ClipBuilder& district, const BettingFrames& frames, const BetVenue& venue);

// The rules of the panel, on the record.
// Raises the stake by `amount` unless that would bring it to `money` or over;
// true when it was raised.
bool raiseStake(GameState& s, double amount);
// The message a start is refused with, or null when the bet may start.
// Tested in order: the stake, then the side.
const char* startRefusal(const GameState& s);

// The panel's handlers, given the panel.
void bet1handler(Clip& panel);
void bet2handler(Clip& panel);
void bet3handler(Clip& panel);
void bet4handler(Clip& panel);
void blue_choosehandler(Clip& panel);
void red_choosehandler(Clip& panel);
// The start: refuses with its message, or hides the district's `exit`,
// empties both messages, shows the money, runs `begins`, stops listening on
// the panel's seven controls and sends the panel away.
void start_handler(Clip& panel, const BetBegins& begins);

// A uniform draw in [0, 1) from the game's random source (0 without one).
double betDraw(const Clip& any);
// Plays a sound of the library `loops` extra times (-1: until stopped);
// without a sound device it plays nothing and waits for nothing.
Channel playBetSound(const Clip& any, Sound SoundLibrary::*sound, int loops = 0);
// Stops the play kept in the clip's var `key`, and forgets it.
void stopBetSound(Clip& holder, const char* key);

// The bet screen's steps, given the district, each time it is entered: every
// sound stops, a fresh stake and no winner, the district stops, `exit` is
// listened on, the money and the stake are shown as bare numbers.
void openBetScreen(Clip& district);
// The settlement screen's steps, given the district: the exit back, the
// result texts in pure green or pure red, the money and the winnings, the
// two medal checks and the save. The bet was on blue (1, or the left man)
// or red (2); `bluewin` and `redwin` say who won.
void settleBet(Clip& district);
// The exit of a bet or settlement screen, given the district: stops
// listening on `exit` and goes back to the district view.
void goMapCity2(Clip& district);

// The result texts.
inline constexpr const char* kWonText = "you WON!";
inline constexpr const char* kLostText = "you LOST...!";
inline constexpr const char* kBlueWonLine = "CONGRATULATIONS";
inline constexpr const char* kRedWonLine = "CONGRATULATIONS!";
inline constexpr const char* kLostLine = "Better luck next time...";

}  // namespace v2
