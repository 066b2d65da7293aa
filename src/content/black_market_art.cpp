/*
 * Paints the black market screen: the brick room, the firms' price lines and logos, and the board
 * where shares are traded. marketFirm turns a company number into a row of kFirms, which supplies
 * the names and colours. The paint functions hold the larger drawings, and the draw functions keep
 * the results as bitmaps through Canvas::cached, under keys made from their inputs. Prices, moves
 * and amounts are pieces of their own, laid over the lines and the board, so a new number doesn't
 * rebuild the bitmap beneath it. Apart from the backdrop, pieces are drawn from their own origin
 * and the caller places them.
 */
#include "content/black_market_art.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "content/art_kit.hpp"
#include "content/art_noise.hpp"
#include "content/ui_kit.hpp"

namespace v2 {

namespace {

namespace L = black_market_layout;
using art::darker;
using art::glow;
using art::lighter;
using art::noise;

constexpr double kW = 480;
constexpr double kH = 320;
constexpr double kPi = std::numbers::pi;

constexpr Color kRise = Color::hex(0x3ddc84);
constexpr Color kFall = Color::hex(0xff4d5e);
constexpr Color kCard = Color::hex(0x1a1e27);
constexpr Color kCardEdge = Color::hex(0x2e3542);

// The order is fixed: company 1 is the first row, and the cases in paintLogo follow the same
// numbers. Adding a firm also means raising the upper bound in marketFirm and giving it a logo
// case. In the logos, brand is the ground and mark is the shape drawn on it.
const MarketFirm kFirms[] = {
    {"GREYHOOK SALVAGE", "Wrecks and scrap from the harbor", Color::hex(0x5b6672),
     Color::hex(0xe8ecf0)},
    {"PIKELINE FREIGHT", "Containers in, no questions out", Color::hex(0x1f5fa8),
     Color::hex(0xf4f1e6)},
    {"VUZARURE VOLT", "Power for the whole city", Color::hex(0xf2b705), Color::hex(0x14203a)},
    {"SALTMERE PHARMA", "Pills, patents, friends in office", Color::hex(0x1c9c8c),
     Color::hex(0xffffff)},
    {"NINE LANTERNS", "Card rooms and late-night tables", Color::hex(0xc8283c),
     Color::hex(0xffc95a)},
};

// ---- the room --------------------------------------------------------------------

void paintBackdrop(Canvas& c) {
  // Soot-dark brick.
  c.beginPath();
  c.rect(0, 0, kW, kH);
  c.fill(Gradient::linear(
      0, 0, 0, kH,
      {{0, Color::hex(0x1c1416)}, {0.6, Color::hex(0x120d10)}, {1, Color::hex(0x0a0709)}}));
  // Rows start just above the lower edge of the top strip, and the last one begins at 40 + 26 * 11
  // = 326, past the bottom of the stage, so no bare band is left.
  for (int row = 0; row < 27; ++row) {
    const double y = 40 + row * 11.0;
    // Shifting every other row by 14, half of the 28-unit step, staggers the joints. Columns start
    // at -1 so that the shifted rows still reach the left edge.
    const double offset = row % 2 ? 0 : 14;
    for (int col = -1; col < 18; ++col) {
      const double x = offset + col * 28.0;
      // The smallest sum, at row 0 and column -1, is 31 * 0 - 7 + 11 = 4, so the cast to unsigned
      // never sees a negative number. Each brick keeps its shade whenever the backdrop is rebuilt.
      const double shade = noise(static_cast<uint32_t>(row * 31 + col * 7 + 11));
      // A brick of 26 by 9 in a cell of 28 by 11 leaves joints 2 units wide. The alpha runs from
      // 0.10 to 0.26.
      c.fillRect(x + 1, y + 1, 26, 9, Color::hex(0x3a1f1c, 0.10 + shade * 0.16));
    }
  }
  // The lamp over the board, and its pool of light.
  glow(c, 355, 40, 240, palette::amber, 0.16);
  art::line(c, 355, 0, 355, 30, Color::hex(0x0a0a0a), 1.5);
  c.circle(355, 34, 6);
  c.fill(Color::hex(0xffe3a0));
  glow(c, 355, 34, 26, Color::hex(0xffd480), 0.5);
  // The top strip with the room's name.
  c.beginPath();
  c.rect(0, 0, kW, 42);
  c.fill(Gradient::linear(0, 0, 0, 42, {{0, Color::hex(0x07080c)}, {1, Color::hex(0x12131a)}}));
  art::line(c, 0, 42, kW, 42, palette::amberDim.withAlpha(0.6), 1);
  drawTrackedText(c, "BLACK MARKET", 214, 22, 16, Font::CondensedBold, palette::amber, 2,
                  Align::Center);
  drawTrackedText(c, "CASH ONLY  -  NO NAMES  -  NO RECEIPTS", 214, 35, 7, Font::Condensed,
                  palette::inkMuted, 1, Align::Center);
  // Where the board stands until a firm is picked.
  const Rect b = L::kBoard;
  c.roundedRect(b.x + 4, b.y + 4, b.width - 8, b.height - 8, 10);
  c.fill(Color::hex(0x000000, 0.28));
  // The count and spacing are fixed, not taken from the board's width: the last dash starts at 14
  // + 21 * 9.5 = 213.5 from its left edge. A board of another width needs new numbers here.
  for (int i = 0; i < 22; ++i) {
    const double x = b.x + 14 + i * 9.5;
    art::line(c, x, b.y + 10, x + 5, b.y + 10, palette::inkMuted.withAlpha(0.5), 1);
    art::line(c, x, b.y + b.height - 10, x + 5, b.y + b.height - 10,
              palette::inkMuted.withAlpha(0.5), 1);
  }
  c.text("PICK A FIRM", b.x + b.width / 2, b.y + 124, 15, Font::CondensedBold, palette::inkDim,
         Align::Center);
  c.text("to trade its shares at the listed price", b.x + b.width / 2, b.y + 142, 8, Font::Sans,
         palette::inkMuted, Align::Center);
  // A chalk arrow pointing at the firms.
  art::line(c, b.x + 60, b.y + 170, b.x + 18, b.y + 170, palette::inkMuted, 2);
  // The head's base lies at 22 from the board's edge and the shaft ends at 18, so the two overlap
  // and no gap shows between them.
  art::polygon(c, {{b.x + 10, b.y + 170}, {b.x + 22, b.y + 163}, {b.x + 22, b.y + 177}},
               palette::inkMuted);
}

// ---- logos -----------------------------------------------------------------------

void paintLogo(Canvas& c, int company, double s) {
  // All measures below are fractions of s, so one drawing serves both the lines and the board. The
  // logo fills a square of side s from the origin. Company numbers run from 1 to 5, and the fifth
  // firm is drawn by the default case.
  const MarketFirm& f = marketFirm(company);
  const double m = s / 2;
  switch (company) {
    case 1: {  // a salvage hook
      c.circle(m, m, m);
      c.fill(Gradient::linear(0, 0, 0, s, {{0, lighter(f.brand, 0.2)}, {1, darker(f.brand, 0.3)}}));
      c.beginPath();
      // With y running down, the half turn from 0 to pi is the lower half of the circle, the bend
      // of the hook. Its ends lie at m - 0.24s and m + 0.16s (the centre's -0.04 plus or minus the
      // radius 0.2), which is where the point and the shank are attached. Moving the arc means
      // moving both.
      c.arc(m - s * 0.04, s * 0.58, s * 0.2, 0, kPi);
      c.stroke(f.mark, s * 0.09);
      art::line(c, m + s * 0.16, s * 0.58, m + s * 0.16, s * 0.26, f.mark, s * 0.09);
      c.circle(m + s * 0.16, s * 0.2, s * 0.07);
      c.stroke(f.mark, s * 0.05);
      art::polygon(c, {{m - s * 0.24, s * 0.58}, {m - s * 0.32, s * 0.46}, {m - s * 0.16, s * 0.5}},
                   f.mark);
      break;
    }
    case 2: {  // a container
      c.roundedRect(0, 0, s, s, s * 0.18);
      c.fill(
          Gradient::linear(0, 0, 0, s, {{0, lighter(f.brand, 0.15)}, {1, darker(f.brand, 0.3)}}));
      c.roundedRect(s * 0.14, s * 0.3, s * 0.72, s * 0.42, s * 0.04);
      c.fill(f.mark);
      for (int i = 0; i < 5; ++i) {
        // The ribs run from 0.22 to 0.78 of s, leaving 0.08 free at each side of the box, which
        // spans 0.14 to 0.86.
        const double x = s * (0.22 + i * 0.14);
        art::line(c, x, s * 0.35, x, s * 0.67, f.brand, s * 0.04);
      }
      break;
    }
    case 3: {  // a bolt
      c.circle(m, m, m);
      c.fill(Gradient::linear(0, 0, 0, s, {{0, lighter(f.brand, 0.2)}, {1, darker(f.brand, 0.2)}}));
      art::polygon(c,
                   {{s * 0.56, s * 0.12},
                    {s * 0.26, s * 0.56},
                    {s * 0.47, s * 0.56},
                    {s * 0.4, s * 0.88},
                    {s * 0.74, s * 0.42},
                    {s * 0.53, s * 0.42}},
                   f.mark);
      break;
    }
    case 4: {  // a cross and a capsule
      c.roundedRect(0, 0, s, s, s * 0.24);
      c.fill(
          Gradient::linear(0, 0, 0, s, {{0, lighter(f.brand, 0.15)}, {1, darker(f.brand, 0.3)}}));
      c.fillRect(s * 0.38, s * 0.16, s * 0.24, s * 0.68, f.mark);
      c.fillRect(s * 0.16, s * 0.38, s * 0.68, s * 0.24, f.mark);
      // Painted after both bars in the ground's colour, the dot looks like a hole through the
      // cross.
      c.circle(m, m, s * 0.09);
      c.fill(f.brand);
      break;
    }
    default: {  // a paper lantern
      // Later shapes cover earlier ones: the lantern's body overlaps its top cap, and the darker
      // rib has to come after the body to be seen.
      art::polygon(c, {{m, 0}, {s, m}, {m, s}, {0, m}}, f.brand);
      c.fillRect(m - s * 0.1, s * 0.2, s * 0.2, s * 0.08, darker(f.mark, 0.5));
      c.ellipse(m, m + s * 0.04, s * 0.18, s * 0.22);
      c.fill(Gradient::radialFrom(m, m, 0, s * 0.24, {{0, lighter(f.mark, 0.5)}, {1, f.mark}}));
      c.fillRect(m - s * 0.1, s * 0.7, s * 0.2, s * 0.06, darker(f.mark, 0.5));
      art::line(c, m - s * 0.1, m + s * 0.04, m + s * 0.1, m + s * 0.04, darker(f.mark, 0.35),
                s * 0.03);
      break;
    }
  }
}

// ---- price lines -----------------------------------------------------------------

void paintPriceLine(Canvas& c, int company, bool pressed, bool onBoard) {
  // Only the size of this box is used, as the line is drawn from the origin.
  const Rect box = L::line(company);
  const MarketFirm& f = marketFirm(company);
  // The face and all that lies on it move by dy, while the shadow stays, so a pressed line seems
  // to sink. The face is 2 units shorter than the box, so even when pressed its bottom edge stays
  // inside.
  const double dy = pressed ? 2 : 0;
  drawSoftShadow(c, 1, 2, box.width - 2, box.height - 3, 8, 2, 0.4, 3);
  c.roundedRect(0, dy, box.width, box.height - 2, 8);
  c.fill(Gradient::linear(0, dy, 0, dy + box.height,
                          {{0, pressed ? darker(kCard, 0.2) : lighter(kCard, 0.06)},
                           {1, pressed ? darker(kCard, 0.4) : kCard}}));
  // The tint is a second fill over the card, strongest at the left and nearly gone at the right,
  // so the card's own shading still shows through.
  if (onBoard) {
    c.roundedRect(0, dy, box.width, box.height - 2, 8);
    c.fill(Gradient::linear(0, 0, box.width, 0,
                            {{0, f.brand.withAlpha(0.3)}, {1, f.brand.withAlpha(0.04)}}));
  }
  c.roundedRect(0.5, dy + 0.5, box.width - 1, box.height - 3, 8);
  // The condition groups as (pressed || onBoard), so either state gives the firm's colour, but
  // only the line on the board gets the thicker edge. At 1.6 wide that edge reaches 0.3 past the
  // box, within the bitmap's spare unit.
  c.stroke(pressed || onBoard ? f.brand : kCardEdge, onBoard ? 1.6 : 1);
  // The firm's colour down the left edge.
  c.roundedRect(0, dy, 4, box.height - 2, 2);
  c.fill(f.brand);
  // The save and restore keep the logo's offset away from the name and the arrow, which are placed
  // in the line's own coordinates.
  c.save();
  c.translate(L::kLogo.x, L::kLogo.y + dy);
  paintLogo(c, company, L::kLogo.width);
  c.restore();
  c.text(f.name, 50, 17 + dy, 10.5, Font::CondensedBold, palette::ink);
  // The cue that the line opens the board.
  const double cx = box.width - 14;
  const double cy = box.height / 2 + dy;
  art::polygon(c, {{cx - 3, cy - 6}, {cx + 4, cy}, {cx - 3, cy + 6}},
               pressed || onBoard ? palette::amber : palette::inkMuted);
}

}  // namespace

const MarketFirm& marketFirm(int company) {
  // Numbers out of range are pulled to the nearest firm, so 0 gives the first and 9 the fifth, and
  // the index stays inside the table. The reference points into a constant table and stays valid
  // for the whole run.
  return kFirms[std::clamp(company, 1, 5) - 1];
}

void drawMarketBackdrop(Canvas& c) {
  c.cached(layerKey("market.backdrop"), {0, 0, kW, kH}, paintBackdrop);
}

void drawFirmLogo(Canvas& c, int company, double size) {
  // The size is in the key, so each size gets a bitmap drawn for it. The lines and the board call
  // paintLogo directly, as they are already painting into bitmaps of their own.
  c.cached(layerKey("market.logo", company, size), {-1, -1, size + 2, size + 2},
           [&](Canvas& cc) { paintLogo(cc, company, size); });
}

void drawPriceLine(Canvas& c, int company, bool pressed, bool onBoard) {
  const Rect box = L::line(company);
  // Five firms with two flags make at most 20 bitmaps. Prices stay out of the key, so a price
  // change leaves them as they are.
  c.cached(layerKey("market.line", company, pressed, onBoard),
           {-1, -1, box.width + 2, box.height + 2},
           [&](Canvas& cc) { paintPriceLine(cc, company, pressed, onBoard); });
}

void drawPriceValue(Canvas& c, const std::string& text) {
  if (text.empty()) return;
  const Rect b = L::kValue;
  c.cached(layerKey("market.value", text), {-1, -1, b.width + 2, b.height + 2}, [&](Canvas& cc) {
    cc.text("$", 0, 17, 11, Font::MonoBold, palette::amberDim);
    // The number starts 10 units in, after the dollar sign, so the width it must fit is 10 less
    // than the field's.
    const double size = fitTextSize(cc, text, 17, Font::MonoBold, b.width - 10);
    cc.text(text, 10, 18, size, Font::MonoBold, palette::amber);
  });
}

void drawMoveArrow(Canvas& c, bool up, double lift) {
  const Rect b = L::kArrow;
  c.save();
  // The lift moves the canvas outside the cached drawing and isn't in the key, so an arrow in
  // motion reuses one bitmap per direction. A positive lift raises it, whichever way it points.
  c.translate(0, -lift);
  c.cached(layerKey("market.arrow", up), {-2, -2, b.width + 4, b.height + 4}, [&](Canvas& cc) {
    const Color col = up ? kRise : kFall;
    const double w = b.width;
    const double h = b.height;
    if (up) {
      art::polygon(cc,
                   {{w / 2, 1},
                    {w - 1, h * 0.55},
                    {w * 0.68, h * 0.55},
                    {w * 0.68, h - 1},
                    {w * 0.32, h - 1},
                    {w * 0.32, h * 0.55},
                    {1, h * 0.55}},
                   col);
    } else {
      // The same outline turned upside down: each y becomes h - y, so 0.55 of the height turns
      // into 0.45. A change to one arrow has to be mirrored in the other.
      art::polygon(cc,
                   {{w / 2, h - 1},
                    {w - 1, h * 0.45},
                    {w * 0.68, h * 0.45},
                    {w * 0.68, 1},
                    {w * 0.32, 1},
                    {w * 0.32, h * 0.45},
                    {1, h * 0.45}},
                   col);
    }
  });
  c.restore();
}

void drawMoveText(Canvas& c, bool up, const std::string& text) {
  if (text.empty()) return;
  const Rect b = L::kMoveText;
  // The direction sets the colour, so it belongs in the key beside the text.
  c.cached(layerKey("market.move", up, text), {-1, -1, b.width + 2, b.height + 2},
           [&](Canvas& cc) { cc.text(text, 0, 14, 13, Font::CondensedBold, up ? kRise : kFall); });
}

void drawBoardPanel(Canvas& c, int company) {
  const Rect b = L::kBoard;
  // Only the company is in the key: the bitmap holds the frame, header and captions, and the
  // amounts go on top through drawBoardField. The box has 4 spare units on each side for the edge
  // and shadow.
  c.cached(layerKey("market.board", company), {-4, -4, b.width + 8, b.height + 8}, [&](Canvas& cc) {
    const MarketFirm& f = marketFirm(company);
    drawSoftShadow(cc, 0, 2, b.width, b.height - 2, 12, 4, 0.5);
    drawEdgedCard(
        cc, b.width, b.height, 12,
        Gradient::linear(0, 0, 0, b.height, {{0, Color::hex(0x1b202b)}, {1, Color::hex(0x0f121a)}}),
        f.brand.withAlpha(0.8), 1.2);
    // The header in the firm's colours.
    cc.save();
    // The clip has the card's corner radius of 12, so the header's plain rectangle can't stick out
    // past the card's rounded top corners. The restore after it frees the logo and text from the
    // clip.
    cc.roundedRect(0, 0, b.width, 44, 12);
    cc.clip();
    cc.beginPath();
    cc.rect(0, 0, b.width, 44);
    cc.fill(Gradient::linear(0, 0, b.width, 0,
                             {{0, darker(f.brand, 0.55)}, {1, darker(f.brand, 0.85)}}));
    cc.restore();
    cc.save();
    cc.translate(8, 7);
    paintLogo(cc, company, 30);
    cc.restore();
    // Name and trade start at 44, clear of the logo, which ends at 8 + 30 = 38, and both are held
    // to 92 units so that they end by 136, leaving the right side to the share price.
    const double nameSize = fitTextSize(cc, f.name, 11, Font::CondensedBold, 92);
    cc.text(f.name, 44, 20, nameSize, Font::CondensedBold, palette::ink);
    cc.paragraph(f.trade, 44, 30, 92, 7, 8, Font::Sans, palette::inkDim);
    cc.text("PER SHARE", L::kShareWorth.x + L::kShareWorth.width, 42, 6.5, Font::CondensedBold,
            palette::inkDim, Align::Right);
    // Each call captions a left and a right field on one baseline, 10 units in from either edge.
    const auto caption = [&](const char* left, const char* right, double y) {
      cc.text(left, 10, y, 8, Font::CondensedBold, palette::inkDim);
      cc.text(right, b.width - 10, y, 8, Font::CondensedBold, palette::inkDim, Align::Right);
    };
    caption("SHARES HELD", "HOLDING", 52);
    caption("SELECTED", "SELECTION COSTS", 94);
  });
}

// Only the box's width and height are used; its position is left to the caller, who moves the
// canvas there first.
void drawBoardField(Canvas& c, const Rect& box, const std::string& text, double size) {
  drawTextField(c, box.width, box.height, text, size, Align::Right);
}

void drawBoardMessage(Canvas& c, const std::string& text) {
  // Without this an empty message would still leave its tinted box on the board.
  if (text.empty()) return;
  const Rect b = L::kMessage;
  c.cached(layerKey("market.message", text), {-1, -1, b.width + 2, b.height + 2}, [&](Canvas& cc) {
    cc.roundedRect(0, 0, b.width, b.height, 6);
    cc.fill(palette::amber.withAlpha(0.12));
    const double size = fitTextSize(cc, text, 11, Font::CondensedBold, b.width - 12);
    cc.text(text, b.width / 2, b.height / 2 + 4, size, Font::CondensedBold, palette::amber,
            Align::Center);
  });
}

void drawMarketButton(Canvas& c, double w, double h, const std::string& label, bool trade,
                      bool pressed) {
  // The trade flag changes only the style, so buttons that trade stand out from the others.
  drawButton(c, w, h, label, trade ? ButtonStyle::Primary : ButtonStyle::Secondary, pressed);
}

void drawMarketMoney(Canvas& c, const std::string& text) {
  drawTextField(c, L::kMoney.width, L::kMoney.height, text, 14, Align::Right);
}

}  // namespace v2
