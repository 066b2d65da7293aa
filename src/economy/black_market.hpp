#pragma once

#include <optional>
#include <string>

#include "platform/clip_def.hpp"

namespace v2 {

class Clip;

// The black market: shares of five companies whose prices take one random
// step for every mission completed since the market was last opened. The
// city places it on one stopping frame of the Central district clip; its
// controls act on that district clip.
//
// Children placed on the market's frame (content/black_market_art.hpp gives
// their places): the backdrop `market_bg`; `company1_btn`..`company5_btn`
// (press) under the price lines `v1`..`v5`, each holding `value_txt`, the
// arrows `plus` and `minus` and the move texts `plus_txt` and `minus_txt`;
// the trading board `company_board`; `money_txt`; `exit_btn` (press; the city
// wires it: it saves and goes back to the district view).
//
// `company_board` stops on every frame: frame 1 is empty, frames 2 to 6,
// labelled "company1".."company5", trade one company each with `btn1` (+1),
// `btn2` (+10), `btn3` (+100), `btn4` (+1000), `btn5` (reset), `btn6` (all
// held), `buy_btn`, `sell_btn` and the texts `shareworth_txt`,
// `companysharesselected_txt`, `companysharesown_txt`,
// `companysharesownWorth_txt`, `companysharesselectedWorth_txt`, `message_txt`.
namespace black_market_frames {
inline constexpr int kBoardEmpty = 1;
inline constexpr int kBoardFirstCompany = 2;  // "company1"; company k on frame k + 1
}  // namespace black_market_frames

inline constexpr int kMarketCompanies = 5;
// No price falls below this.
inline constexpr double kPriceFloor = 10;

// Places the black market's screen on frame `frame` of a district clip, with
// the market's opening steps as that frame's script (after the city's own).
void placeBlackMarket(ClipBuilder& district, int frame);

// The draw of company `company` (1..5) from a uniform number r in [0, 1).
double companyDraw(int company, double r);
// The move a draw gives: the first bucket the draw falls below; none for a
// draw of 100 or more.
std::optional<int> priceMove(double draw);

// The market's messages.
inline constexpr const char* kCantAfford = "You can't afford that!";
inline constexpr const char* kDontOwn = "You don't own that!";
inline constexpr const char* kSharesBought = " shares bought!";
inline constexpr const char* kSharesSold = " shares sold!";

// One step of the prices, given the district clip: a full step draws and
// moves every price, a display-only step (while `AlreadySimulatedThisTime`)
// shows the stored draws' moves. Either applies the floor and writes the
// price lines.
void companyCount(Clip& district);
// The floor of company k's price.
void adjustCompany1(Clip& district);
void adjustCompany2(Clip& district);
void adjustCompany3(Clip& district);
void adjustCompany4(Clip& district);
void adjustCompany5(Clip& district);

// The company buttons, given the district clip: the board shows the company.
void goCompany1(Clip& district);
void goCompany2(Clip& district);
void goCompany3(Clip& district);
void goCompany4(Clip& district);
void goCompany5(Clip& district);

// The board's controls, given the board.
void add1(Clip& board);
void add10(Clip& board);
void add100(Clip& board);
void add1000(Clip& board);
void reset(Clip& board);
void selectAll(Clip& board);
void buy_function(Clip& board);
void sell_function(Clip& board);
// Rewrites the board's texts and the market's money.
void refreshTexts(Clip& board);
// Writes the board's shares held back into the company's field.
void loadBackShares(Clip& board);

}  // namespace v2
