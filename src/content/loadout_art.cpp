/*
 * Paints the pieces of the weapon-selection view at their own origins, so a caller moves the
 * canvas to a piece's place before drawing it. Most pieces come in pairs: a paint function holds
 * the drawing, and a public draw function runs it through the canvas cache under a key built from
 * the inputs that change the look. An input that alters the picture but is left out of the key
 * would leave an old bitmap on screen. What changes from frame to frame, such as the equip flash
 * and the warning's pulse, is painted live instead. The row overlays use the same local
 * coordinates as drawGunRow, so they go on after the row with the same translation.
 */
#include "content/loadout_art.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

#include "content/art_kit.hpp"
#include "content/ui_kit.hpp"

namespace v2 {

namespace {

namespace L = loadout_layout;
constexpr double kPi = std::numbers::pi;

using art::darker;
using art::lighter;

// Pads with a zero to at least two digits: 7 gives "07", while 123 stays "123". The buffer has
// room for a full 32-bit int with its sign.
std::string twoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// The tick is one open line: a short stroke down to the low point just left of the centre, then a
// long one up to the right. It spans about `s` in width, from cx - 0.5s to cx + 0.55s, and the
// line's width comes on top of that.
void drawCheck(Canvas& c, double cx, double cy, double s, const Color& color, double width) {
  c.beginPath();
  c.moveTo(cx - s * 0.5, cy);
  c.lineTo(cx - s * 0.12, cy + s * 0.38);
  c.lineTo(cx + s * 0.55, cy - s * 0.42);
  c.stroke(color, width);
}

void drawPadlock(Canvas& c, double cx, double cy, double s, const Color& color) {
  c.beginPath();
  // Half a circle over the body makes the shackle. Its ends lie at cy - 0.1s, exactly the top edge
  // of the body drawn next, so the two join without a gap.
  c.arc(cx, cy - s * 0.1, s * 0.32, kPi, 2 * kPi);
  c.stroke(color, s * 0.14);
  c.roundedRect(cx - s * 0.45, cy - s * 0.1, s * 0.9, s * 0.66, s * 0.12);
  c.fill(color);
  c.circle(cx, cy + s * 0.18, s * 0.09);
  c.fill(Color::hex(0x000000, 0.6));
}

// Hazard stripes across a box, shifted by `phase` units.
void hazardStripes(Canvas& c, double x, double y, double w, double h, double phase,
                   const Color& color) {
  // The clip cuts the slanted stripe ends to the box. Saving and restoring around it keeps it from
  // affecting what the caller draws next.
  c.save();
  c.beginPath();
  c.rect(x, y, w, h);
  c.clip();
  c.beginPath();
  const double step = 10;
  // Each stripe leans right by `h`, so the one touching the top left corner has its foot at x - h.
  // fmod keeps the sign of `phase`, giving an offset between -10 and 10, and the extra step to the
  // left makes the first foot fall before x - h either way. With x = 0 and h = 5, phase 93 starts
  // at -12 and phase -93 at -18.
  for (double sx = x - h - step + std::fmod(phase, step); sx < x + w + h; sx += step) {
    c.moveTo(sx, y + h);
    c.lineTo(sx + h, y);
    // A stripe is half a step wide, so stripes and gaps are equal and a shift of 10 units brings
    // the pattern back onto itself.
    c.lineTo(sx + h + step / 2, y);
    c.lineTo(sx + step / 2, y + h);
    c.closePath();
  }
  c.fill(color);
  c.restore();
}

}  // namespace

namespace {

// One slot of the rack, row-local: a felt-lined slot with a number plate at
// its left and two pegs the rifle hangs on.
void paintRackSlot(Canvas& c, int row) {
  c.fillRect(0, 0, L::kStripW, L::kRowH, Color::hex(0x0b1220));
  c.roundedRect(3, 3, L::kStripW - 6, L::kRowH - 6, 5);
  c.fill(Gradient::linear(0, 3, 0, L::kRowH - 3,
                          {{0, Color::hex(0x15233b)}, {1, Color::hex(0x0e182a)}}));
  // Insetting the outline by half a unit keeps its one-unit stroke inside the felt instead of
  // straddling the edge.
  c.roundedRect(3.5, 3.5, L::kStripW - 7, L::kRowH - 7, 4.5);
  c.stroke(palette::tealBright.withAlpha(0.10), 1);
  c.fillRect(3, L::kRowH - 1, L::kStripW - 6, 1, Color::hex(0x000000, 0.5));
  c.roundedRect(6, 8, 11, 13, 2);
  c.fill(Color::hex(0x060b14));
  // `row` counts from 0 and the plate from 1, so row 0 shows "01".
  c.text(twoDigits(row + 1), 11.5, 17.5, 7, Font::MonoBold, palette::inkMuted, Align::Center);
  for (const double px : {44.0, 96.0}) {
    c.circle(px, 36, 1.6);
    c.fill(Color::hex(0x33445e));
  }
}

}  // namespace

namespace {

void paintGunRow(Canvas& c, int slot, const std::string& name) {
  // The rifle hangs in the upper part of its slot, its name below.
  c.save();
  // The lamp glow has a radius of 50 around y = 20 and would reach from -30 to 70, well outside a
  // row 50 high. This clip has the shape of the felt from paintRackSlot, so the two must change
  // together.
  c.roundedRect(3, 3, L::kStripW - 6, L::kRowH - 6, 5);
  c.clip();
  c.circle(72, 20, 50);
  c.fill(Gradient::radialFrom(
      72, 18, 0, 54, {{0, palette::amber.withAlpha(0.07)}, {1, palette::amber.withAlpha(0)}}));
  c.restore();
  drawRifle(c, slot, 20, 5, 92);
  // The name starts at x = 21, so one that fits in 88 units ends by 109, short of the EQUIPPED
  // pill that paintEquippedTag starts at 113.
  const double size = fitTextSize(c, name, 8.5, Font::CondensedBold, 88);
  c.text(name, 21, 43, size, Font::CondensedBold, palette::inkDim);
}

}  // namespace

void drawGunRowPressed(Canvas& c) {
  // A faint white veil in the shape of the slot's felt. It is drawn straight onto the canvas, so
  // it has to come after the row it brightens.
  c.roundedRect(3, 3, L::kStripW - 6, L::kRowH - 6, 5);
  c.fill(Color::hex(0xffffff, 0.07));
}

namespace {

void paintOwnMark(Canvas& c, bool owned) {
  // The mark's centre is also the centre of the box that drawOwnMark caches (124 to 148 by 5 to
  // 29). Moving the mark means moving that box too, or its edge will be cut off.
  const double cx = 136;
  const double cy = 17;
  if (owned) {
    c.circle(cx, cy, 7.5);
    c.fill(Gradient::radialFrom(
        cx, cy, 0, 10, {{0, palette::lampOn.withAlpha(0.35)}, {1, palette::lampOn.withAlpha(0)}}));
    c.circle(cx, cy, 6);
    c.fill(Color::hex(0x0f3a2a));
    c.circle(cx, cy, 6);
    c.stroke(palette::lampOn.withAlpha(0.9), 1.1);
    drawCheck(c, cx, cy, 6.5, palette::lampOn, 1.5);
  } else {
    c.circle(cx, cy, 6);
    c.fill(Color::hex(0x0a0f19));
    c.circle(cx, cy, 6);
    c.stroke(palette::inkMuted.withAlpha(0.5), 0.8);
    drawPadlock(c, cx, cy + 0.5, 7, palette::inkMuted);
  }
}

}  // namespace

namespace {

void paintRowHighlight(Canvas& c) {
  c.roundedRect(2, 2, L::kStripW - 4, L::kRowH - 4, 6);
  c.fill(palette::tealBright.withAlpha(0.08));
  c.roundedRect(2.5, 2.5, L::kStripW - 5, L::kRowH - 5, 5.5);
  c.stroke(palette::tealBright.withAlpha(0.85), 1.6);
  // Corner brackets like a sight picture.
  const double w = L::kStripW;
  const double h = L::kRowH;
  c.beginPath();
  // Each entry is a corner followed by the directions that lead inward from it. For the top right,
  // {w - 1, 1, -1, 1} draws from (151, 9) up to (151, 1) and left to (143, 1).
  for (const auto& [x, y, dx, dy] : std::array<std::array<double, 4>, 4>{
           {{1, 1, 1, 1}, {w - 1, 1, -1, 1}, {1, h - 1, 1, -1}, {w - 1, h - 1, -1, -1}}}) {
    c.moveTo(x, y + dy * 8);
    c.lineTo(x, y);
    c.lineTo(x + dx * 8, y);
  }
  c.stroke(palette::ink, 1.4);
}

}  // namespace

namespace {

void paintEquippedTag(Canvas& c) {
  c.roundedRect(3, 6, 3, L::kRowH - 12, 1.5);
  c.fill(palette::accent);
  const double w = 34;
  // The pill sits 5 units in from the right edge: 152 - 34 - 5 = 113.
  const double x = L::kStripW - w - 5;
  const double y = 34;
  c.roundedRect(x, y, w, 11, 5.5);
  c.fill(palette::accent);
  const double size = fitTextSize(c, "EQUIPPED", 6.5, Font::CondensedBold, w - 6);
  // Text is placed by its baseline, so 0.36 of the size is added to the pill's middle line to make
  // capitals look centred. At size 6.5 that is about 2.3 units. The other labels that use this
  // factor follow the same rule.
  c.text("EQUIPPED", x + w / 2, y + 5.5 + size * 0.36, size, Font::CondensedBold, palette::ink,
         Align::Center);
}

}  // namespace

namespace {

// Paints more than its own box: the head fills y 0 to 70 and the side rails run on below it to
// 320. drawStripTopCover picks the parts out of this one painting with separate cache boxes.
void paintStripTopCover(Canvas& c, int rifles, int owned) {
  const Rect& b = L::kStripTopCover;
  const double w = b.width;
  const double h = b.height;
  // The cabinet's head: brushed steel with a lit name plate, down to the rail.
  c.fillRect(0, 0, w, h, Color::hex(0x0d1526));
  c.beginPath();
  c.rect(0, 0, w, h - 8);
  c.fill(Gradient::linear(0, 0, 0, h - 8, {{0, Color::hex(0x111b30)}, {1, Color::hex(0x1a2842)}}));
  c.fillRect(0, h - 8, w, 8, Color::hex(0x22334f));
  c.fillRect(0, h - 8, w, 1, Color::hex(0xffffff, 0.12));
  c.fillRect(0, h - 1, w, 1, Color::hex(0x000000, 0.6));
  // The name plate: a sight emblem, the rack's name and the owned count.
  const double px = 8;
  const double pw = w - 2 * px;
  c.roundedRect(px, 14, pw, 40, 5);
  c.fill(Color::hex(0x081020));
  c.roundedRect(px + 0.5, 14.5, pw - 1, 39, 4.5);
  c.stroke(palette::tealBright.withAlpha(0.22), 1);
  const double ex = px + 22;
  // The middle of the name plate, which runs from y = 14 to 54, so the emblem is centred on it.
  const double ey = 34;
  c.circle(ex, ey, 14);
  c.fill(Gradient::radialFrom(ex, ey - 4, 1, 15,
                              {{0, Color::hex(0x1d3354)}, {1, Color::hex(0x0c1626)}}));
  c.circle(ex, ey, 13.5);
  c.stroke(palette::accent, 1.4);
  c.circle(ex, ey, 7);
  c.stroke(palette::accent.withAlpha(0.6), 0.9);
  c.beginPath();
  for (const auto& [dx, dy] :
       std::array<std::array<double, 2>, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}) {
    c.moveTo(ex + dx * 3, ey + dy * 3);
    c.lineTo(ex + dx * 11, ey + dy * 11);
  }
  c.stroke(palette::ink, 1.1);
  c.circle(ex, ey, 1.3);
  c.fill(palette::accent);
  const double tx = ex + 22;
  drawTrackedText(c, "RIFLE RACK", tx, 32, 12, Font::CondensedBold, palette::ink, 1.0);
  // Two 32-bit ints of the greatest length, with the words and the end mark, fill these 32 bytes
  // exactly. Longer wording needs a larger buffer, or snprintf cuts the text short.
  char buf[32];
  std::snprintf(buf, sizeof buf, "OWNED %d / %d", owned, rifles);
  c.text(buf, tx, 45, 8, Font::Condensed, palette::inkDim);
  // The side rails of the rack, down the window to the bottom rail.
  const double top = h;
  const double bottom = h + L::kStripWindow.height;
  // The tests on x mirror the rails: the dark line lies on the side facing the rifles and the
  // light one on the outer side. For the left rail that is x + 5 and x, for the right one x and x
  // + 5.
  for (const double x : {0.0, w - 6}) {
    c.fillRect(x, top, 6, bottom - top, Color::hex(0x1a2842));
    c.fillRect(x + (x == 0 ? 5 : 0), top, 1, bottom - top, Color::hex(0x000000, 0.5));
    c.fillRect(x + (x == 0 ? 0 : 5), top, 1, bottom - top, Color::hex(0xffffff, 0.08));
  }
}

}  // namespace

namespace {

void paintStripBottomCover(Canvas& c) {
  const Rect& b = L::kStripBottomCover;
  c.fillRect(0, 0, b.width, b.height, Color::hex(0x1a2842));
  c.fillRect(0, 0, b.width, 1, Color::hex(0x000000, 0.6));
  c.fillRect(0, 1, b.width, 1, Color::hex(0xffffff, 0.1));
}

}  // namespace

void drawMoreSign(Canvas& c, int t) {
  const double w = L::kStripW;
  const double h = L::kMoreSignH;
  c.cached("loadout.more.shade", {0, 0, w, h}, [w, h](Canvas& cc) {
    cc.beginPath();
    cc.rect(0, 0, w, h);
    cc.fill(Gradient::linear(0, 0, 0, h,
                             {{0, Color::hex(0x04070f, 0)},
                              {0.7, Color::hex(0x04070f, 0.85)},
                              {1, Color::hex(0x04070f, 0.95)}}));
  });
  // The chip bobs as one bitmap.
  const double bob = 2 * std::sin(t * 2 * kPi / 30);
  c.save();
  // The movement is in the translation and the chip is painted around the origin, so one fixed key
  // serves every value of `t`.
  c.translate(w / 2, h - 12 + bob);
  c.cached("loadout.more.chip", {-35, -8, 70, 16}, [](Canvas& cc) {
    cc.roundedRect(-34, -7, 68, 14, 7);
    cc.fill(palette::accent.withAlpha(0.9));
    cc.text("MORE", -6, 3, 8, Font::CondensedBold, palette::ink, Align::Center);
    cc.beginPath();
    cc.moveTo(12, -2);
    cc.lineTo(16, 2);
    cc.lineTo(20, -2);
    cc.stroke(palette::ink, 1.5);
  });
  c.restore();
}

namespace {

void paintGunPanel(Canvas& c, const GunCard& card) {
  const double w = L::kPanelW;
  std::string title = card.name;
  // toupper is undefined for negative values other than EOF, so each byte is taken as unsigned
  // char first. It works byte by byte and does not handle multi-byte letters as whole characters.
  std::transform(title.begin(), title.end(), title.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  drawPanel(c, w, L::kPanelH, "");
  // Header: accent tab, the name fitted before the number badge, a rule.
  c.roundedRect(12, 13, 4, 18, 1.5);
  c.fill(palette::accent);
  // The title starts at 23 and may use 300 - 23 - 58 = 219 units, ending by 242. That leaves 8
  // units before the number badge at 250.
  const double room = w - 23 - 58;
  double size = 17;
  // Shrinks by half units until the tracked title fits. The loop stops at size 9 even if a very
  // long name is still too wide.
  while (size > 9 && measureTrackedText(c, title, size, Font::CondensedBold, 1.0) > room) {
    size -= 0.5;
  }
  drawTrackedText(c, title, 23, 28.5, size, Font::CondensedBold, palette::ink, 1.0);
  art::line(c, 12, kPanelHeaderHeight - 1.5, w - 12, kPanelHeaderHeight - 1.5,
            palette::tealBright.withAlpha(0.16), 1);
  // The slot number in the header.
  const std::string no = "No." + twoDigits(card.slot);
  c.roundedRect(w - 50, 12, 38, 17, 3);
  c.fill(Color::hex(0x060b16));
  c.text(no, w - 31, 24, 9, Font::MonoBold, palette::inkDim, Align::Center);

  // The picture: the rifle on the bench under the lamp.
  const Rect& p = L::kPanelPicture;
  // Everything up to the restore is cut to the rounded picture, including the lamp's circle, whose
  // centre lies above it. The frame is stroked after the restore so that the clip does not touch
  // it.
  c.save();
  c.roundedRect(p.x, p.y, p.width, p.height, 6);
  c.clip();
  c.beginPath();
  c.rect(p.x, p.y, p.width, p.height);
  c.fill(Gradient::linear(
      0, p.y, 0, p.bottom(),
      {{0, Color::hex(0x0c1322)}, {0.75, Color::hex(0x131c2c)}, {1, Color::hex(0x2a1d14)}}));
  c.circle(p.x + p.width / 2, p.y - 10, 150);
  c.fill(Gradient::radialFrom(p.x + p.width / 2, p.y - 10, 0, 150,
                              {{0, palette::amber.withAlpha(0.22)},
                               {0.6, palette::amber.withAlpha(0.05)},
                               {1, palette::amber.withAlpha(0)}}));
  // A faint measuring grid on the back board.
  c.beginPath();
  for (double gx = p.x + 10; gx < p.right(); gx += 16) {
    c.moveTo(gx, p.y);
    c.lineTo(gx, p.bottom() - 14);
  }
  c.stroke(palette::tealBright.withAlpha(0.05), 0.6);
  // The bench edge and the rifle's shadow on it.
  c.fillRect(p.x, p.bottom() - 14, p.width, 14, Color::hex(0x3a2a1c));
  c.fillRect(p.x, p.bottom() - 14, p.width, 1, Color::hex(0xffd9a0, 0.25));
  c.ellipse(p.x + p.width / 2, p.bottom() - 10, 110, 3);
  c.fill(Color::hex(0x000000, 0.35));
  drawRifle(c, card.slot, p.x + 12, p.y + 5, 252);
  c.restore();
  c.roundedRect(p.x + 0.5, p.y + 0.5, p.width - 1, p.height - 1, 5.5);
  c.stroke(palette::tealBright.withAlpha(0.18), 1);
  // The action as a chip on the picture.
  const double chipW = c.measureText(card.action, 7.5, Font::CondensedBold) + 12;
  c.roundedRect(p.x + 6, p.y + 6, chipW, 13, 6.5);
  c.fill(Color::hex(0x04070f, 0.75));
  c.text(card.action, p.x + 12, p.y + 15.5, 7.5, Font::CondensedBold, palette::amber);

  // The figures: label, value and a gauge each.
  double y = 144;
  // Baselines go down from 144 in steps of 15, so four figures end at 189, above the rule at
  // 197.5. A fifth would land at 204, past the rule and in the message box.
  for (const RifleFigure& r : rifleFigures(card)) {
    drawTrackedText(c, r.label, 16, y, 8, Font::CondensedBold, palette::inkDim, 0.8);
    c.text(r.value, 118, y, 11, Font::CondensedBold, palette::ink, Align::Right);
    const double gx = 128;
    const double gw = w - gx - 16;
    if (r.pips) {
      // The pips count `card.rounds`, not the figure's own gauge: 3 rounds light three of the
      // five, and more than five just light them all.
      for (int i = 0; i < 5; ++i) {
        c.roundedRect(gx + i * (gw / 5), y - 7, gw / 5 - 3, 6, 1.5);
        c.fill(i < card.rounds ? palette::amber : Color::hex(0x0a101c));
      }
    } else {
      c.roundedRect(gx, y - 6, gw, 4, 2);
      c.fill(Color::hex(0x0a101c));
      // The gauge is clamped to 0..1, then given at least 4 units, twice the corner radius, so
      // even 0 shows a small round stub. With 156 units of room, 0.5 gives 78, while 0.01 gives
      // 1.56 and is raised to 4.
      c.roundedRect(gx, y - 6, std::max(4.0, gw * std::clamp(r.gauge, 0.0, 1.0)), 4, 2);
      // The gradient spans the whole track, not the filled part, so a colour stands for a position
      // and only a long bar reaches the bright end.
      c.fill(Gradient::linear(gx, 0, gx + gw, 0, {{0, palette::teal}, {1, palette::tealBright}}));
    }
    y += 15;
  }
  art::line(c, 12, 197.5, w - 12, 197.5, palette::tealBright.withAlpha(0.12), 1);
}

}  // namespace

namespace {

void paintMessageLine(Canvas& c, double w, double h, const std::string& text) {
  if (text.empty()) return;
  c.roundedRect(0, 0, w, h, 5);
  c.fill(palette::dangerDark.withAlpha(0.45));
  c.roundedRect(0.5, 0.5, w - 1, h - 1, 4.5);
  c.stroke(palette::danger.withAlpha(0.7), 1);
  // A warning triangle before the text.
  const double cx = 14;
  const double cy = h / 2;
  art::polygon(c, {{cx, cy - 7}, {cx + 7.5, cy + 6}, {cx - 7.5, cy + 6}}, palette::accent);
  c.fillRect(cx - 0.8, cy - 3, 1.6, 5, palette::ink);
  c.fillRect(cx - 0.8, cy + 3, 1.6, 1.6, palette::ink);
  // The text begins at 27, after the triangle, and w - 34 leaves 7 units free at the right.
  const double size = fitTextSize(c, text, 10, Font::SansBold, w - 34);
  c.text(text, 27, h / 2 + size * 0.36, size, Font::SansBold, palette::ink);
}

}  // namespace

namespace {

// `flash` has no effect on the EQUIP look. Both looks fill the same w by h box, so the button
// keeps its size when it turns.
void paintEquipButton(Canvas& c, double w, double h, bool equipped, double flash, bool pressed) {
  if (!equipped) {
    drawButton(c, w, h, "EQUIP", ButtonStyle::Primary, pressed);
    return;
  }
  // The equipped look: a lit teal plate with a tick.
  const double faceH = h - 4;
  // The face is 4 units shorter than the box. That leaves room for the plate showing 2 units below
  // it and for the 2-unit drop when pressed, so the pressed button ends exactly at `h`.
  const double fy = pressed ? 2 : 0;
  c.roundedRect(0, fy + 2, w, faceH, 6);
  c.fill(Color::hex(0x0a2e2e));
  c.roundedRect(0, fy, w, faceH, 6);
  c.fill(Gradient::linear(0, fy, 0, fy + faceH,
                          {{0, Color::hex(0x1f6f6c)}, {1, Color::hex(0x134a4c)}}));
  c.roundedRect(0.7, fy + 0.7, w - 1.4, faceH - 1.4, 5.4);
  c.stroke(palette::tealBright.withAlpha(0.8), 1.2);
  if (flash > 0) {
    c.roundedRect(0, fy, w, faceH, 6);
    c.fill(Color::hex(0xffffff, 0.45 * flash));
  }
  const double size = fitTextSize(c, "EQUIPPED", 12, Font::CondensedBold, w - 34);
  const double tw = c.measureText("EQUIPPED", size, Font::CondensedBold);
  // Centres the tick and the word as one group, with 14 units set aside for the tick. In a width
  // of 98 with a word 50 wide, x is 17, the word runs from 31 to 81, and 17 units remain at the
  // right.
  const double x = (w - tw - 14) / 2;
  drawCheck(c, x + 5, fy + faceH / 2, 8, palette::lampOn, 2);
  c.text("EQUIPPED", x + 14, fy + faceH / 2 + size * 0.36, size, Font::CondensedBold, palette::ink);
}

}  // namespace

void drawEquipButton(Canvas& c, double w, double h, bool equipped, double flash, bool pressed) {
  // The flash after equipping fades over a few frames and is drawn live.
  if (flash > 0) {
    paintEquipButton(c, w, h, equipped, flash, pressed);
    return;
  }
  // The box is one unit larger on every side than the button, so soft edges are not cut off. The
  // message line and the back button do the same.
  c.cached(layerKey("loadout.equip", w, h, equipped, pressed), {-1, -1, w + 2, h + 2},
           [=](Canvas& cc) { paintEquipButton(cc, w, h, equipped, 0, pressed); });
}

void drawStartMissionButton(Canvas& c, bool pressed) {
  const Rect& b = L::kStartButton;
  drawButton(c, b.width, b.height, "START MISSION", ButtonStyle::Primary, pressed);
}

namespace {

void paintBackButton(Canvas& c, bool pressed) {
  const Rect& b = L::kBackButton;
  // The label is left empty because the icon and the word are laid over the face here. Both take
  // the same 2-unit drop when pressed, so they move together.
  drawButton(c, b.width, b.height, "", ButtonStyle::Secondary, pressed);
  const double dy = pressed ? 2 : 0;
  drawIcon(c, Icon::Back, 24, (b.height - 4) / 2 + dy, 18, palette::ink);
  c.text("BACK", 62, (b.height - 4) / 2 + dy + 5, 14, Font::CondensedBold, palette::ink,
         Align::Center);
}

}  // namespace

void drawStarterWarning(Canvas& c, int frame) {
  const double w = L::kWarningW;
  const double h = L::kWarningH;
  // One pulse every 17 frames: the loop of frames 2..188 holds eleven of them,
  // so the last frame runs smoothly into the first.
  const double phase = static_cast<double>(frame - 2) / 17.0;
  // The cosine puts the peak at frame 2 and the low point 8.5 frames later.
  const double wave = 0.5 + 0.5 * std::cos(phase * 2 * kPi);
  // Squaring keeps the ends at 0 and 1 but lowers the middle, 0.5 becoming 0.25, so the banner
  // flares briefly and stays dim for longer.
  const double pulse = wave * wave;
  const double faceH = h - 4;
  c.roundedRect(0, 2, w, faceH, 6);
  c.fill(Color::hex(0x3a0710));
  c.roundedRect(0, 0, w, faceH, 6);
  c.fill(Gradient::linear(0, 0, 0, faceH,
                          {{0, palette::dangerDark.mix(palette::accentLight, 0.25 + 0.6 * pulse)},
                           {1, Color::hex(0x4a0812).mix(palette::danger, 0.2 + 0.6 * pulse)}}));
  c.save();
  // hazardStripes clips to plain rectangles, so this rounded clip is what keeps the stripes off
  // the banner's corners.
  c.roundedRect(0, 0, w, faceH, 6);
  c.clip();
  const double shift = static_cast<double>(frame - 2) * 0.5;
  // The bands run in opposite directions at half a unit per frame, the upper one to the right.
  // Each pattern repeats after 20 frames.
  hazardStripes(c, 0, 0, w, 5, shift, Color::hex(0x000000, 0.4));
  hazardStripes(c, 0, faceH - 5, w, 5, -shift, Color::hex(0x000000, 0.4));
  c.restore();
  c.roundedRect(0.8, 0.8, w - 1.6, faceH - 1.6, 5.2);
  c.stroke(Color::hex(0xffd0c8, 0.25 + 0.7 * pulse), 1.4);
  const char* top = "THE STARTER RIFLE WON'T DO ANY MORE";
  const double topSize = fitTextSize(c, top, 9.5, Font::CondensedBold, w - 20);
  c.text(top, w / 2, 17, topSize, Font::CondensedBold, Color::hex(0xffe3dc), Align::Center);
  const char* bottom = "EQUIP ANOTHER GUN";
  drawOutlinedText(c, bottom, w / 2, 35, 15, Font::CondensedBold, palette::ink,
                   Color::hex(0x5a0a14, 0.8), 1.0, Align::Center);
}

namespace {

// The order gives the depth: the board and rifles come first, the lamp's light falls over them,
// the bench covers the foot of the wall, and the vignette darkens everything.
void paintWeaponRoom(Canvas& c) {
  constexpr double kW = 480;
  constexpr double kH = 320;
  // The wall: dark pegboard under a warm bench lamp.
  c.beginPath();
  c.rect(0, 0, kW, kH);
  c.fill(Gradient::linear(0, 0, 0, kH, {{0, Color::hex(0x0e1a2c)}, {1, Color::hex(0x0a1220)}}));
  c.beginPath();
  for (double y = 8; y < 290; y += 10) {
    // Every other row of holes is moved by half the spacing: y = 8 gives row 0 and starts at x =
    // 6, y = 18 gives row 1 and starts at 11. All the holes join one path and are filled together
    // after the loops.
    for (double x = 6 + (static_cast<int>(y / 10) % 2) * 5; x < kW; x += 10) {
      c.rect(x, y, 1.6, 1.6);
    }
  }
  c.fill(Color::hex(0x02050b, 0.75));
  // Outlines of tools and spare rifles painted on the board.
  // Each fades as a group no larger than its rifle's box (with room for the
  // scope and the stock), not the whole wall.
  for (int i = 0; i < 3; ++i) {
    const double x = 176 + i * 20;
    // The rifles step down and to the right, from (176, 20) to (216, 192). The last clip box ends
    // at 192 - 24 + 123 = 291, just above the bench at 292.
    const double y = 20 + i * 86;
    c.save();
    c.beginPath();
    c.rect(x - 12, y - 24, 324, 123);
    c.clip();
    // The layer fades the finished rifle as a whole. Giving each part 0.18 opacity instead would
    // let overlapping parts show through one another.
    c.beginLayer();
    drawRifle(c, 3 + i * 3, x, y, 300);
    c.endLayer(0.18);
    c.restore();
  }
  // The lamp's light falling on the wall and the bench.
  c.circle(kW / 2, -20, 380);
  c.fill(Gradient::radialFrom(kW / 2, -20, 0, 380,
                              {{0, palette::amber.withAlpha(0.20)},
                               {0.5, palette::amber.withAlpha(0.06)},
                               {1, palette::amber.withAlpha(0)}}));
  // The workbench along the bottom.
  const double bench = 292;
  c.beginPath();
  c.rect(0, bench, kW, kH - bench);
  c.fill(Gradient::linear(0, bench, 0, kH, {{0, Color::hex(0x5a3b22)}, {1, Color::hex(0x2c1c10)}}));
  c.fillRect(0, bench, kW, 2, Color::hex(0xffcf8a, 0.35));
  c.beginPath();
  for (int i = 0; i < 6; ++i) {
    const double y = bench + 5 + i * 4.2;
    c.moveTo(0, y);
    c.curveTo(140, y + 1.5, 320, y - 1.5, kW, y + 0.6);
  }
  c.stroke(Color::hex(0x1c1108, 0.35), 0.6);
  // Vignette.
  c.beginPath();
  c.rect(0, 0, kW, kH);
  // The middle stays clear up to a radius of 150. The corners are about 288 from the centre, so
  // they reach roughly 0.42 black, not the full 0.55.
  c.fill(Gradient::radialFrom(kW / 2, kH / 2, 150, 330,
                              {{0, Color::hex(0x000000, 0)}, {1, Color::hex(0x000000, 0.55)}}));
}

}  // namespace

// The static pieces are painted once per look and blitted after. The rack is
// a bitmap per row with its rifle, so none is large to build.

void drawWeaponRoom(Canvas& c) {
  c.cached(kWeaponRoomKey, {0, 0, 480, 320}, paintWeaponRoom);
}

void drawStripRack(Canvas& c, const std::vector<std::string>& names) {
  // Draws all ten rows whatever the length of `names`: a missing name leaves the text blank but
  // the rifle still hangs there, and names past the tenth are ignored.
  for (int i = 0; i < L::kRows; ++i) {
    c.save();
    c.translate(0, i * L::kRowH);
    drawGunRow(c, i + 1, i < static_cast<int>(names.size()) ? names[static_cast<size_t>(i)] : "");
    c.restore();
  }
}

void drawGunRow(Canvas& c, int slot, const std::string& name) {
  // The key holds the slot and the name, so a changed name gets a bitmap of its own. The slot is
  // painted first because its background is opaque and would cover the rifle.
  c.cached(layerKey("loadout.row", slot, name), {0, 0, L::kStripW, L::kRowH}, [&](Canvas& cc) {
    paintRackSlot(cc, slot - 1);
    paintGunRow(cc, slot, name);
  });
}

void drawOwnMark(Canvas& c, bool owned) {
  c.cached(layerKey("loadout.own", owned), {124, 5, 24, 24},
           [owned](Canvas& cc) { paintOwnMark(cc, owned); });
}

void drawRowHighlight(Canvas& c) {
  c.cached("loadout.highlight", {0, 0, L::kStripW, L::kRowH}, paintRowHighlight);
}

void drawEquippedTag(Canvas& c) {
  // The box is the whole row because the tag has a bar at the left edge and a pill near the right.
  c.cached("loadout.equipped", {0, 0, L::kStripW, L::kRowH}, paintEquippedTag);
}

void drawStripTopCover(Canvas& c, int rifles, int owned) {
  const Rect& b = L::kStripTopCover;
  // The head, and the side rails below it down the window as two thin
  // bitmaps, so the window between them holds no empty pixels.
  c.cached(layerKey("loadout.top_cover", rifles, owned), {0, 0, b.width, b.height},
           [=](Canvas& cc) { paintStripTopCover(cc, rifles, owned); });
  for (const double x : {0.0, b.width - 6}) {
    // The same painter runs again, but the box keeps only the rail at this x. The counts are not
    // in the key because they appear only in the head. These x values must match those of the
    // rails in paintStripTopCover.
    c.cached(layerKey("loadout.rail", x), {x, b.height, 6, L::kStripWindow.height},
             [=](Canvas& cc) { paintStripTopCover(cc, rifles, owned); });
  }
}

void drawStripBottomCover(Canvas& c) {
  const Rect& b = L::kStripBottomCover;
  c.cached("loadout.bottom_cover", {0, 0, b.width, b.height}, paintStripBottomCover);
}

void drawGunPanel(Canvas& c, const GunCard& card) {
  // Only the slot and the name identify the bitmap, so the action, rounds and figures have to stay
  // the same for a given slot and name. If they can change, they belong in the key.
  c.cached(layerKey("loadout.panel", card.slot, card.name), {0, 0, L::kPanelW, L::kPanelH},
           [&card](Canvas& cc) { paintGunPanel(cc, card); });
}

void drawMessageLine(Canvas& c, double w, double h, const std::string& text) {
  // Returning before the cache call means that an empty message makes no bitmap at all.
  if (text.empty()) return;
  c.cached(layerKey("loadout.message", w, h, text), {-1, -1, w + 2, h + 2},
           [&](Canvas& cc) { paintMessageLine(cc, w, h, text); });
}

void drawBackButton(Canvas& c, bool pressed) {
  const Rect& b = L::kBackButton;
  c.cached(layerKey("loadout.back", pressed), {-1, -1, b.width + 2, b.height + 2},
           [pressed](Canvas& cc) { paintBackButton(cc, pressed); });
}

}  // namespace v2
