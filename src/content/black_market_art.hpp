#pragma once

#include <string>

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace v2 {

// Art of the black market: a back room of Central where the prices of five
// of the city's firms are chalked up and traded in cash. Stage units; each
// piece draws at its own origin and caches itself by look.

// The five firms, 1..5.
struct MarketFirm {
  const char* name;   // as the board writes it
  const char* trade;  // one line under the name
  Color brand;        // the logo's ground
  Color mark;         // the logo's sign
};
const MarketFirm& marketFirm(int company);

// Where the pieces go, in the district clip's units (= stage units).
namespace black_market_layout {
inline constexpr Rect kExit{10, 8, 78, 30};
inline constexpr Rect kMoney{340, 8, 130, 30};
// The price line of company k = 1..5 and its company button (the same box).
inline constexpr Rect line(int k) {
  return {10, 46 + 54.0 * (k - 1), 222, 50};
}
// Inside a price line.
inline constexpr Rect kLogo{7, 7, 36, 36};
inline constexpr Rect kValue{50, 24, 76, 22};
inline constexpr Rect kArrow{134, 25, 18, 18};
inline constexpr Rect kMoveText{156, 25, 42, 18};
// The trading board; the boxes after it are board-local.
inline constexpr Rect kBoard{240, 46, 230, 266};
inline constexpr Rect kShareWorth{140, 8, 82, 26};
inline constexpr Rect kOwn{8, 56, 64, 24};
inline constexpr Rect kOwnWorth{76, 56, 146, 24};
inline constexpr Rect kSelected{8, 98, 64, 24};
inline constexpr Rect kSelectedWorth{76, 98, 146, 24};
inline constexpr Rect addButton(int i) {  // btn1..btn4, i = 0..3
  return {8 + 54.0 * i, 130, 50, 28};
}
inline constexpr Rect kReset{8, 164, 104, 26};
inline constexpr Rect kAll{118, 164, 104, 26};
inline constexpr Rect kBuy{8, 196, 104, 34};
inline constexpr Rect kSell{118, 196, 104, 34};
inline constexpr Rect kMessage{8, 236, 214, 22};
}  // namespace black_market_layout

// The whole room behind the screen (480 by 320). Static, cached.
void drawMarketBackdrop(Canvas& c);
// A firm's logo in a `size` square.
void drawFirmLogo(Canvas& c, int company, double size);
// A price line's card with the firm's logo and name (line's size); pressed,
// it sinks; while its firm is on the board, it is lit in the firm's colour.
// The price, arrows and move texts go over it.
void drawPriceLine(Canvas& c, int company, bool pressed, bool onBoard);
// The price of a line (kValue's size).
void drawPriceValue(Canvas& c, const std::string& text);
// The up or down arrow (kArrow's size), lifted by `lift` units as it bobs.
void drawMoveArrow(Canvas& c, bool up, double lift);
// A move text, green for a rise, red for a fall (kMoveText's size).
void drawMoveText(Canvas& c, bool up, const std::string& text);
// The board's panel while it trades `company` (kBoard's size): its header,
// the captions of its fields. The fields and buttons go over it.
void drawBoardPanel(Canvas& c, int company);
// A field of the board: `box`'s size, `text` at `size`, right-aligned.
void drawBoardField(Canvas& c, const Rect& box, const std::string& text, double size);
// The board's message line (kMessage's size).
void drawBoardMessage(Canvas& c, const std::string& text);
// A button of the market (`w` by `h`); `trade` is the look of buy and sell.
void drawMarketButton(Canvas& c, double w, double h, const std::string& label, bool trade,
                      bool pressed);
// The money text (kMoney's size).
void drawMarketMoney(Canvas& c, const std::string& text);

// Frames of a bob of the arrows, which loop.
inline constexpr int kArrowBobFrames = 40;

}  // namespace v2
