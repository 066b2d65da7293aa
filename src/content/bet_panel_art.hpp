#pragma once

#include <string>

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace v2 {

// Art of the bet panel that the boxing venue and the back-room table share,
// and of the text fields around it: the stake, the money, the result lines.
// Stage units; each piece draws at its own origin and caches itself by look.

// The two houses that take bets: the ring's bookmaker (blue and red
// corners) and the back room's (the left and the right man).
enum class BetLook { Ring, Table };

namespace bet_panel_layout {
// The panel on the bet screen, and its pieces (panel-local).
inline constexpr Rect kPanel{90, 44, 300, 250};
inline constexpr Rect kStake{16, 46, 268, 34};  // moneybet_txt
inline constexpr double kStakeButtonY = 88;
inline constexpr double kStakeButtonW = 62;
inline constexpr double kStakeButtonH = 30;
inline constexpr Rect stakeButton(int i) {  // bet1..bet4, i = 0..3
  return {16 + 68.0 * i, kStakeButtonY, kStakeButtonW, kStakeButtonH};
}
inline constexpr Rect kBlueButton{16, 128, 128, 42};
inline constexpr Rect kRedButton{156, 128, 128, 42};
inline constexpr Rect kArrowBox{0, 0, 36, 16};
inline constexpr Point kBlueArrow{62, 174};
inline constexpr Point kRedArrow{202, 174};
inline constexpr Rect kMessage{16, 196, 188, 18};   // message_txt
inline constexpr Rect kMessage2{16, 218, 188, 18};  // message2_txt
inline constexpr Rect kStart{212, 196, 72, 40};     // start_btn
// The district's own fields on the bet and settlement screens.
inline constexpr Rect kExit{10, 10, 82, 30};            // exit
inline constexpr Rect kMoney{346, 10, 124, 30};         // money_txt
inline constexpr Rect kScreenStake{184, 10, 112, 30};   // moneybet_txt on the bet screen
inline constexpr Rect kWonLost{90, 92, 300, 50};        // wonlost_txt
inline constexpr Rect kStats{90, 146, 300, 26};         // stats_txt
inline constexpr Rect kResultStake{150, 182, 180, 40};  // moneybet_txt on the settlement
}  // namespace bet_panel_layout

// The panel's body (kPanel's size): frame, title and the stake's caption.
void drawBetPanel(Canvas& c, BetLook look);
// The panel's stake field (kStake's size).
void drawPanelStake(Canvas& c, const std::string& text);
// A stake button raising the stake by `amount`.
void drawStakeButton(Canvas& c, int amount, bool pressed);
// A side button: blue (or left) when `blueSide`, else red (or right).
void drawSideButton(Canvas& c, BetLook look, bool blueSide, bool pressed);
// The mark under the side picked (kArrowBox's size).
void drawSideArrow(Canvas& c, bool blueSide);
void drawStartButton(Canvas& c, BetLook look, bool pressed);
// A message line of the panel (kMessage's size); empty draws nothing.
void drawPanelMessage(Canvas& c, const std::string& text);

// The district's fields: money and stake as captioned chips, the exit, the
// result headline in `color` and the result line.
void drawBetChip(Canvas& c, double w, double h, const std::string& caption,
                 const std::string& text);
void drawBetExit(Canvas& c, bool pressed);
void drawResultHeadline(Canvas& c, const std::string& text, const Color& color);
void drawResultLine(Canvas& c, const std::string& text);
void drawResultStake(Canvas& c, const std::string& text);

// Builds the bitmaps of a fresh bet screen (the panel at rest, the exit and
// the chips with `money`) under an empty clip, drawing nothing: the way in
// calls it so the bet screen's first frame finds them made.
void warmBetScreen(Canvas& c, BetLook look, const std::string& money);

}  // namespace v2
