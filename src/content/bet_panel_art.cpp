/*
 * Paints the bet panel, its buttons and the fields for money, stake and results, each at its own
 * origin, so the caller moves the canvas into place first. The plain buttons go straight to
 * drawButton; the other pieces give Canvas::cached a key, a box and a function that paints the
 * bitmap. The key has to tell apart all inputs that change the picture, or one state would be
 * shown with another's bitmap. warmBetScreen runs the same functions ahead of time to fill that
 * cache.
 */
#include "content/bet_panel_art.hpp"

#include "content/art_kit.hpp"
#include "content/ui_kit.hpp"

namespace v2 {

using namespace art;

namespace {

namespace L = bet_panel_layout;
namespace P = palette;

constexpr Color kBlueCorner = Color::hex(0x2f6fd8);
constexpr Color kBlueCornerDark = Color::hex(0x173c80);
constexpr Color kRedCorner = Color::hex(0xd8342f);
constexpr Color kRedCornerDark = Color::hex(0x801a17);
constexpr Color kFelt = Color::hex(0x1c4a32);

// The bitmap box for a piece of w by h, with one unit to spare on each side so that soft edges
// aren't cut off: 268 by 34 becomes 270 by 36 from (-1, -1).
Rect grown(double w, double h) {
  return {-1, -1, w + 2, h + 2};
}

// The look as a number for layerKey. A further look needs a number of its own, or it would share
// the table's bitmaps.
int lookId(BetLook look) {
  return look == BetLook::Ring ? 0 : 1;
}

void paintPanel(Canvas& c, BetLook look) {
  const Rect& p = L::kPanel;
  drawSoftShadow(c, 0, 0, p.width, p.height, 10, 8, 0.5);
  drawPanel(c, p.width, p.height, look == BetLook::Ring ? "PLACE YOUR BET" : "THE BACK ROOM");
  // A strip of the house's colour under the header.
  const Color band = look == BetLook::Ring ? P::amberDim : kFelt;
  c.fillRect(12, kPanelHeaderHeight + 2, p.width - 24, 2, band.withAlpha(0.8));
  // The caption's baseline is at 124, in the gap between the stake buttons, which end at 118, and
  // the side buttons, which start at 128.
  c.text("PICK A SIDE", p.width / 2, L::kBlueButton.y - 4, 8, Font::CondensedBold, P::inkMuted,
         Align::Center);
}

void paintSideButton(Canvas& c, BetLook look, bool blueSide, bool pressed) {
  const Rect& b = blueSide ? L::kBlueButton : L::kRedButton;
  const Color face = blueSide ? kBlueCorner : kRedCorner;
  const Color lip = blueSide ? kBlueCornerDark : kRedCornerDark;
  // The face is 3 units shorter than the button, so at rest 3 units of the darker lip show below
  // it; pressed, it sinks by 2 and leaves 1.
  const double sink = pressed ? 2 : 0;
  c.beginPath();
  c.roundedRect(0, 3, b.width, b.height - 3, 7);
  c.fill(lip);
  c.beginPath();
  c.roundedRect(0, sink, b.width, b.height - 3, 7);
  c.fill(Gradient::linear(0, sink, 0, b.height - 3 + sink,
                          {{0, pressed ? darker(face, 0.15) : lighter(face, 0.12)},
                           {1, pressed ? darker(face, 0.35) : darker(face, 0.1)}}));
  const char* label =
      look == BetLook::Ring ? (blueSide ? "BLUE" : "RED") : (blueSide ? "LEFT MAN" : "RIGHT MAN");
  const double size = fitTextSize(c, label, 16, Font::SansBold, b.width - 16);
  // The baseline lies 0.36 of the text size below the face's middle, which centres capitals by
  // eye: for a face 39 high and size 16, 19.5 + 5.76 = 25.26.
  c.text(label, b.width / 2, sink + (b.height - 3) / 2 + size * 0.36, size, Font::SansBold, P::ink,
         Align::Center);
}

}  // namespace

void drawBetPanel(Canvas& c, BetLook look) {
  const Rect& p = L::kPanel;
  // The box reaches 10 units past the panel on each side to hold the soft shadow; a wider shadow
  // needs a wider box.
  c.cached(layerKey("bet.panel", lookId(look)), {-10, -10, p.width + 20, p.height + 20},
           [look](Canvas& cc) { paintPanel(cc, look); });
}

void drawPanelStake(Canvas& c, const std::string& text) {
  const Rect& s = L::kStake;
  c.cached(layerKey("bet.stake", text), grown(s.width, s.height), [&](Canvas& cc) {
    drawEdgedCard(cc, s.width, s.height, 6, P::night.withAlpha(0.8), P::steel, 1);
    cc.text("STAKE", 10, s.height / 2 + 4, 10, Font::CondensedBold, P::inkMuted);
    // The amount is right-aligned, so its left end moves with its length. Measuring it puts the
    // dollar sign 4 units before the first digit: for text 36 wide, the sign ends at 268 - 12 - 36
    // - 4 = 216.
    cc.text("$", s.width - 12 - cc.measureText(text, 20, Font::MonoBold) - 4, s.height / 2 + 7, 16,
            Font::MonoBold, P::amberDim, Align::Right);
    cc.text(text, s.width - 12, s.height / 2 + 7, 20, Font::MonoBold, P::amber, Align::Right);
  });
}

void drawStakeButton(Canvas& c, int amount, bool pressed) {
  drawButton(c, L::kStakeButtonW, L::kStakeButtonH, "+" + std::to_string(amount),
             ButtonStyle::Secondary, pressed);
}

void drawSideButton(Canvas& c, BetLook look, bool blueSide, bool pressed) {
  const Rect& b = blueSide ? L::kBlueButton : L::kRedButton;
  // The look belongs in the key because it changes the label as well as the panel around it.
  c.cached(layerKey("bet.side", lookId(look), blueSide, pressed), grown(b.width, b.height),
           [&](Canvas& cc) { paintSideButton(cc, look, blueSide, pressed); });
}

void drawSideArrow(Canvas& c, bool blueSide) {
  const Rect& a = L::kArrowBox;
  c.cached(layerKey("bet.arrow", blueSide), grown(a.width, a.height), [&](Canvas& cc) {
    const Color col = blueSide ? lighter(kBlueCorner, 0.3) : lighter(kRedCorner, 0.3);
    // The tip is at the top, pointing to the button above. At kBlueArrow the tip's x is 62 + 18 =
    // 80, the middle of the blue button (16 + 64).
    polygon(cc, {{a.width / 2, 0}, {a.width, a.height}, {0, a.height}}, col);
  });
}

void drawStartButton(Canvas& c, BetLook look, bool pressed) {
  drawButton(c, L::kStart.width, L::kStart.height, look == BetLook::Ring ? "FIGHT!" : "BEGIN",
             ButtonStyle::Primary, pressed);
}

void drawPanelMessage(Canvas& c, const std::string& text) {
  // Leaving before the cache call also avoids keeping a blank bitmap for the empty text.
  if (text.empty()) return;
  const Rect& m = L::kMessage;
  c.cached(layerKey("bet.message", text), grown(m.width, m.height), [&](Canvas& cc) {
    const double size = fitTextSize(cc, text, 9, Font::SansBold, m.width);
    cc.text(text, 0, m.height / 2 + size * 0.36, size, Font::SansBold, P::accentLight);
  });
}

void drawBetChip(Canvas& c, double w, double h, const std::string& caption,
                 const std::string& text) {
  // The size is in the key because the money and stake chips share this function at different
  // widths.
  c.cached(layerKey("bet.chip", w, h, caption, text), grown(w, h), [&](Canvas& cc) {
    cc.beginPath();
    cc.roundedRect(0, 0, w, h, h / 2);
    cc.fill(P::night.withAlpha(0.75));
    cc.beginPath();
    cc.roundedRect(0.5, 0.5, w - 1, h - 1, h / 2 - 0.5);
    cc.stroke(P::steel, 1);
    cc.text(caption, h / 2, h / 2 + 3.5, 9, Font::CondensedBold, P::inkMuted);
    // The value gets what is left after both round ends and 40 units for the caption: 124 - 30 -
    // 40 = 54 on the money chip.
    const double size = fitTextSize(cc, text, 15, Font::MonoBold, w - h - 40);
    cc.text(text, w - h / 2, h / 2 + size * 0.36, size, Font::MonoBold, P::amber, Align::Right);
  });
}

void drawBetExit(Canvas& c, bool pressed) {
  drawButton(c, L::kExit.width, L::kExit.height, "EXIT", ButtonStyle::Secondary, pressed);
}

void drawResultHeadline(Canvas& c, const std::string& text, const Color& color) {
  if (text.empty()) return;
  const Rect& r = L::kWonLost;
  // The colour's parts are in the key so that the same words in two colours get separate bitmaps.
  c.cached(layerKey("bet.headline", text, color.r, color.g, color.b), grown(r.width, r.height),
           [&](Canvas& cc) {
             const double size = fitTextSize(cc, text, 40, Font::SansBold, r.width);
             drawOutlinedText(cc, text, r.width / 2, r.height / 2 + size * 0.36, size,
                              Font::SansBold, color, P::night, 2, Align::Center);
           });
}

void drawResultLine(Canvas& c, const std::string& text) {
  if (text.empty()) return;
  const Rect& r = L::kStats;
  c.cached(layerKey("bet.line", text), grown(r.width, r.height), [&](Canvas& cc) {
    const double size = fitTextSize(cc, text, 16, Font::CondensedBold, r.width);
    drawTrackedText(cc, text, r.width / 2, r.height / 2 + size * 0.36, size, Font::CondensedBold,
                    P::ink, 1, Align::Center);
  });
}

void drawResultStake(Canvas& c, const std::string& text) {
  const Rect& r = L::kResultStake;
  c.cached(layerKey("bet.resultstake", text), grown(r.width, r.height), [&](Canvas& cc) {
    drawEdgedCard(cc, r.width, r.height, 8, P::night.withAlpha(0.8), P::amberDim, 1);
    cc.text("STAKE", 12, r.height / 2 + 4, 10, Font::CondensedBold, P::inkMuted);
    cc.text(text, r.width - 12, r.height / 2 + 8, 22, Font::MonoBold, P::amber, Align::Right);
  });
}

void warmBetScreen(Canvas& c, BetLook look, const std::string& money) {
  c.save();
  c.beginPath();
  // A clip of no area hides all the drawing below; the restore at the end lifts it again.
  c.rect(0, 0, 0, 0);
  c.clip();
  drawBetPanel(c, look);
  // Warming helps only if the arguments match those used later, since the text is part of the key.
  drawPanelStake(c, "0");
  for (const int amount : {10, 50, 100, 1000}) drawStakeButton(c, amount, false);
  drawSideButton(c, look, true, false);
  drawSideButton(c, look, false, false);
  drawStartButton(c, look, false);
  drawBetExit(c, false);
  drawBetChip(c, L::kMoney.width, L::kMoney.height, "MONEY", money);
  drawBetChip(c, L::kScreenStake.width, L::kScreenStake.height, "STAKE", "0");
  c.restore();
}

}  // namespace v2
