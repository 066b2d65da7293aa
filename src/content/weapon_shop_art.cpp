/*
 * Paints two weapon shops, a weathered harbour store and a gilt showroom, as vector art on a
 * Canvas. The draw functions at the end are the way in: they hand Canvas::cached a key, the
 * piece's box and a painter from the unnamed namespace. Painters work from the piece's own origin,
 * take shared colours from scheme() and layer back to front, so the order of their calls decides
 * what covers what. Scattered detail such as knots and scuffs comes from noise seeded with loop
 * indices, which needs no stored state. Whatever alters a picture has to be in its key, or a stale
 * picture could be shown.
 */
#include "content/weapon_shop_art.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "content/art_kit.hpp"
#include "content/art_noise.hpp"
#include "content/rifle_art.hpp"
#include "content/ui_kit.hpp"

namespace v2 {

namespace {

namespace L = weapon_shop_layout;
using art::darker;
using art::glow;
using art::lighter;
using art::noise;

// The interior is 480 by 320 units. The back wall takes y 0 to 230 and the counter the 90 below
// it, where the thumbnails of the layout stand at y 240 to 310.
constexpr double kW = 480;
constexpr double kH = 320;
constexpr double kCounterY = 230;

// The one test of the look. Whatever is not Shore is painted as the showroom, so a third look
// would need more than a new enum value.
bool shore(ShopLook look) {
  return look == ShopLook::Shore;
}
// The look's part of each cache key. The two looks need different numbers, or one shop would be
// shown the other's cached pieces.
int lookId(ShopLook look) {
  return shore(look) ? 0 : 1;
}

// The colours of each shop.
struct Scheme {
  Color wallTop, wallBottom;
  Color trim;   // edges, rules, the sign's letters
  Color light;  // the colour of the lamps
  // The top and bottom of the gradient shared by the thumbnails and the display's card.
  Color cardTop, cardBottom;
  Color ink, inkDim;
  // The status line takes good for its placeholder and bad for a text that was passed in.
  Color good, bad;  // status lines
};

// Both schemes are built on the first call and live until the program ends, so callers may hold
// the reference. The values are matched to the fields by position and are the same type: two
// swapped colours would still compile.
const Scheme& scheme(ShopLook look) {
  static const Scheme shoreScheme{Color::hex(0x1a2a2c), Color::hex(0x0d1618), Color::hex(0xc9a46a),
                                  palette::amber,       Color::hex(0x2a2620), Color::hex(0x17140f),
                                  Color::hex(0xf1e6cf), Color::hex(0xb7a788), Color::hex(0x8fd18a),
                                  Color::hex(0xff6a4a)};
  static const Scheme showroomScheme{
      Color::hex(0x101a30), Color::hex(0x070b16), Color::hex(0xd8b86a), Color::hex(0xfff1d0),
      Color::hex(0x141c2e), Color::hex(0x080c18), palette::ink,         palette::inkDim,
      palette::tealBright,  Color::hex(0xff5a6a)};
  return shore(look) ? shoreScheme : showroomScheme;
}

// ---- the shore store -----------------------------------------------------------

// Weathered planks from floor to ceiling, salt and grime on them.
void shoreWall(Canvas& c) {
  c.beginPath();
  c.rect(0, 0, kW, kCounterY);
  c.fill(Gradient::linear(
      0, 0, 0, kCounterY,
      {{0, Color::hex(0x0f1a1c)}, {0.55, Color::hex(0x1d2e2f)}, {1, Color::hex(0x142022)}}));
  // Twenty planks of 24 units fill the 480 of the wall exactly; a new plank width needs a new
  // count.
  for (int i = 0; i < 20; ++i) {
    const double x = i * 24.0;
    // The noise value becomes the opacity of a black wash, which sets neighbouring planks apart
    // without a colour for each.
    const double shade = noise(static_cast<uint32_t>(i) * 7 + 3) * 0.12;
    c.fillRect(x, 0, 24, kCounterY, Color::hex(0x000000, shade));
    c.fillRect(x, 0, 1.2, kCounterY, Color::hex(0x050a0b, 0.8));
    for (int k = 0; k < 3; ++k) {  // knots and nail heads
      // With k below 3, i * 31 + k gives each knot its own seed, and i * 17 + k does the same for
      // its sideways shift.
      const double y = 20 + noise(static_cast<uint32_t>(i * 31 + k)) * 190;
      c.ellipse(x + 6 + noise(static_cast<uint32_t>(i * 17 + k)) * 12, y, 2.2, 1.2);
      c.fill(Color::hex(0x0a1112, 0.7));
    }
    c.circle(x + 4, 12, 0.9);
    c.fill(Color::hex(0x8a7a5a, 0.6));
    c.circle(x + 4, kCounterY - 10, 0.9);
    c.fill(Color::hex(0x8a7a5a, 0.6));
  }
  // A tide mark of salt along the bottom of the boards.
  c.beginPath();
  c.rect(0, kCounterY - 40, kW, 40);
  c.fill(Gradient::linear(0, kCounterY - 40, 0, kCounterY,
                          {{0, Color::hex(0xbfd8d0, 0)}, {1, Color::hex(0xbfd8d0, 0.10)}}));
}

// A porthole onto the harbour at night: water, a crane and a lit buoy.
void porthole(Canvas& c, double cx, double cy, double r) {
  // The scene is painted as a plain square and cut to the circle by the clip. The restore has to
  // come before the brass ring, which lies outside the radius and would otherwise be clipped away.
  c.save();
  c.circle(cx, cy, r);
  c.clip();
  c.beginPath();
  c.rect(cx - r, cy - r, 2 * r, 2 * r);
  // The stops at 0.55 and 0.56 almost touch, which turns the gradient into a hard horizon between
  // sky and water. With cy 96 and r 30 it runs from y 66 to 126 and the horizon falls at 99.
  c.fill(Gradient::linear(0, cy - r, 0, cy + r,
                          {{0, Color::hex(0x0b1a33)},
                           {0.55, Color::hex(0x1f3a5c)},
                           {0.56, Color::hex(0x0a1a26)},
                           {1, Color::hex(0x050d14)}}));
  for (int i = 0; i < 6; ++i) {
    // The first streak of light starts on the horizon, r * 0.1 below the centre. The spacing of
    // 3.5 does not scale with r: at r 30 the six lie at y 99 to 116.5, inside the glass that ends
    // at 126.
    const double y = cy + r * 0.1 + i * 3.5;
    art::line(c, cx - r + noise(static_cast<uint32_t>(i)) * 8, y, cx + r * 0.4, y,
              palette::amber.withAlpha(0.18 - i * 0.02), 0.8);
  }
  // The crane against the sky.
  const Color crane = Color::hex(0x050a12);
  // Mast, jib and hoisting cable, in that order. The mast's foot is at r * 0.1, the same height as
  // the horizon, so the crane stands on the waterline.
  art::line(c, cx - r * 0.2, cy + r * 0.1, cx - r * 0.2, cy - r * 0.6, crane, 2.4);
  art::line(c, cx - r * 0.7, cy - r * 0.55, cx + r * 0.6, cy - r * 0.55, crane, 2);
  art::line(c, cx + r * 0.4, cy - r * 0.55, cx + r * 0.4, cy - r * 0.1, crane, 0.6);
  c.circle(cx + r * 0.5, cy + r * 0.22, 1.4);
  c.fill(Color::hex(0xff4a22));
  c.restore();
  // A stroke 5 wide centred on r + 3 covers r + 0.5 to r + 5.5, so the thin dark line that follows
  // sits on its outer edge and the rivets run along its middle.
  c.circle(cx, cy, r + 3);
  c.stroke(Color::hex(0x8a6a3a), 5);
  c.circle(cx, cy, r + 5.5);
  c.stroke(Color::hex(0x3a2a18), 1);
  for (int i = 0; i < 8; ++i) {  // rivets
    const double a = i * std::numbers::pi / 4;
    c.circle(cx + std::cos(a) * (r + 3), cy + std::sin(a) * (r + 3), 1.1);
    c.fill(Color::hex(0xd9b67a));
  }
}

// A life ring hung on a nail.
void lifeRing(Canvas& c, double cx, double cy, double r) {
  // The ring is a single thick stroke: r * 0.5 wide about radius r, so it spans 0.75 r to 1.25 r,
  // or 13.5 to 22.5 for r 18. The faint outline further down traces that outer edge.
  c.beginPath();
  c.arc(cx, cy, r, 0, 2 * std::numbers::pi);
  c.stroke(Color::hex(0xe8e2d4), r * 0.5);
  for (int i = 0; i < 4; ++i) {
    // One red band per quarter turn, each 0.55 radians long. They use the same radius and stroke
    // width as the white ring, so they cover its full thickness.
    const double a0 = i * std::numbers::pi / 2 + 0.35;
    c.beginPath();
    c.arc(cx, cy, r, a0, a0 + 0.55);
    c.stroke(Color::hex(0xd3463a), r * 0.5);
  }
  c.beginPath();
  c.arc(cx, cy, r * 1.25, 0, 2 * std::numbers::pi);
  c.stroke(Color::hex(0x000000, 0.2), 1);
  art::line(c, cx, cy - r * 1.35, cx, cy - r * 1.6, Color::hex(0x6a5a40), 1.5);
}

// Boxes of cartridges on a plank shelf.
void ammoShelf(Canvas& c, double x, double y, double w, uint32_t seed) {
  // y is the top face of the plank; the boxes stand on it and grow upwards, so leave room above.
  // The seed fixes the sizes and colours, which is why the three shelves are given different ones.
  c.fillRect(x, y, w, 4, Color::hex(0x5a4228));
  c.fillRect(x, y + 4, w, 2, Color::hex(0x000000, 0.4));
  double bx = x + 3;
  int i = 0;
  static constexpr uint32_t kBoxes[] = {0x8a3a2a, 0x2f5a3a, 0xb08a3a, 0x3a4a6a, 0x6a2a3a};
  // A new box starts only while more than 12 units remain to the right of its left edge. Each step
  // adds the box's width and a gap of 1.5.
  while (bx < x + w - 12) {
    const double bw = 10 + noise(seed + static_cast<uint32_t>(i)) * 8;
    const double bh = 10 + noise(seed * 3 + static_cast<uint32_t>(i)) * 8;
    // The colours are taken in turn from the seed onwards, so two neighbours differ. Seed 11
    // starts at entry 1, seed 3 at entry 3.
    const Color col = Color::hex(kBoxes[(seed + static_cast<uint32_t>(i)) % 5]);
    c.fillRect(bx, y - bh, bw, bh, darker(col, 0.15));
    c.fillRect(bx, y - bh, bw, 2.5, lighter(col, 0.2));
    c.fillRect(bx + 2, y - bh + 5, bw - 4, 2, Color::hex(0xf1e6cf, 0.5));
    bx += bw + 1.5;
    ++i;
  }
}

// The shop's own rifles hung on pegs on the back wall.
void rifleWall(Canvas& c, ShopLook look) {
  const Scheme& s = scheme(look);
  // The shore shows rifles 1 to 5 and the showroom 6 to 10. They are fixed by the look and do not
  // depend on what the player owns.
  const int first = shore(look) ? 1 : 6;
  // The showroom's cabinet is narrower and its rifles stand clear of each other.
  const double width = shore(look) ? 180 : 148;
  // Centres the rack on the 480 wide stage: x0 is 150 at the shore and 166 in the showroom.
  const double x0 = 240 - width / 2;
  for (int i = 0; i < 5; ++i) {
    // The rows are 34 apart, from y 54 to 190. In the showroom the last shelf with its shadow ends
    // at 190 + 35 = 225, just inside the cabinet's lower edge at 226.
    const double y = 54 + i * 34.0;
    if (shore(look)) {
      // Pegboard strip and two brass pegs.
      c.fillRect(x0 - 10, y + 8, width + 20, 22, Color::hex(0x3b2f22));
      for (double px = x0 - 6; px < x0 + width + 8; px += 8) {
        c.circle(px, y + 13, 0.9);
        c.circle(px, y + 25, 0.9);
      }
      c.fill(Color::hex(0x120e0a));
      // The peg offsets of 40 and 130 are chosen against the shore's width of 180 and do not
      // follow it if it changes.
      c.fillRect(x0 + 40, y + 24, 3, 6, Color::hex(0xb08a4a));
      c.fillRect(x0 + 130, y + 24, 3, 6, Color::hex(0xb08a4a));
    } else {
      // A lit glass shelf under a downlight.
      glow(c, x0 + width / 2, y + 10, 70, s.light, 0.12);
      c.fillRect(x0 - 8, y + 32, width + 16, 2, Color::hex(0xbfe3ee, 0.35));
      c.fillRect(x0 - 8, y + 34, width + 16, 1, Color::hex(0x000000, 0.5));
    }
    // Drawn last in its row, so the rifle lies over the pegs or the shelf.
    drawRifle(c, first + i, x0, y - 2, width);
  }
}

// Builds the shore store from the back forwards: wall, fittings, rifles, then the bulbs, whose
// glow has to fall over the rifles, then the sign and the counter.
void shoreInterior(Canvas& c) {
  const Scheme& s = scheme(ShopLook::Shore);
  shoreWall(c);
  porthole(c, 66, 96, 30);
  lifeRing(c, 420, 96, 18);
  ammoShelf(c, 18, 176, 104, 3);
  ammoShelf(c, 358, 176, 104, 11);
  ammoShelf(c, 358, 140, 104, 7);
  rifleWall(c, ShopLook::Shore);
  // Two bare bulbs over the ends of the rack and their light.
  for (double bx : {118.0, 362.0}) {
    art::line(c, bx, 0, bx, 38, Color::hex(0x0a0a0a), 1);
    glow(c, bx, 42, 150, s.light, 0.20);
    c.roundedRect(bx - 2.5, 34, 5, 4, 1);
    c.fill(Color::hex(0x3a3a3a));
    c.circle(bx, 41.5, 4);
    c.fill(Color::hex(0xfff0c0));
  }
  // The hand-painted sign on a plank.
  c.save();
  // Moves the origin to the sign's centre, so the slight tilt turns about that point and the board
  // is laid out as -92 to 92 by -18 to 18. Without the matching restore the counter would be
  // shifted and tilted too.
  c.translate(240, 24);
  c.rotate(-0.015);
  c.roundedRect(-92, -18, 184, 36, 2);
  c.fill(Color::hex(0x2e4a4c));
  for (int i = 0; i < 5; ++i) {  // flaking paint
    c.ellipse(-80 + noise(static_cast<uint32_t>(i) * 5) * 160,
              -14 + noise(static_cast<uint32_t>(i) * 9 + 1) * 28, 4, 1.5);
    c.fill(Color::hex(0x1a2a2a, 0.8));
  }
  // Stroked after the flakes so that the border runs unbroken over them.
  c.roundedRect(-92, -18, 184, 36, 2);
  c.stroke(Color::hex(0x0a1112), 1.5);
  c.text("SHORE ARMS", 0, 4, 17, Font::SerifBold, s.trim, Align::Center);
  // The two escapes are the UTF-8 bytes of a middle dot. The space after them matters: a hex
  // escape takes in as many hex digits as follow, so an A directly behind it would be read as part
  // of the number.
  c.text("RIFLES \xc2\xb7 AMMUNITION \xc2\xb7 REPAIRS", 0, 12.5, 5.5, Font::CondensedBold, s.inkDim,
         Align::Center);
  c.restore();
  // The counter: scuffed boards and a glass case along its top.
  c.beginPath();
  c.rect(0, kCounterY, kW, kH - kCounterY);
  c.fill(Gradient::linear(
      0, kCounterY, 0, kH,
      {{0, Color::hex(0x5a4028)}, {0.08, Color::hex(0x3e2c1c)}, {1, Color::hex(0x1e150d)}}));
  for (int i = 0; i < 40; ++i) {
    const double x = noise(static_cast<uint32_t>(i) * 13) * kW;
    const double y = kCounterY + 6 + noise(static_cast<uint32_t>(i) * 29) * 80;
    art::line(c, x, y, x + 6 + noise(static_cast<uint32_t>(i)) * 14, y + 0.6,
              Color::hex(0xd9b67a, 0.10), 0.6);
  }
  // The lit front edge and its shadow go on after the scuffs, which start at 6 below the counter's
  // top and so stay clear of them.
  c.fillRect(0, kCounterY, kW, 3, Color::hex(0x8a6a42));
  c.fillRect(0, kCounterY + 3, kW, 1, Color::hex(0x000000, 0.5));
}

// ---- Neville's showroom ----------------------------------------------------------

void showroomInterior(Canvas& c) {
  // Works from the wall to the counter. The cabinet follows the light cones because it must cover
  // them, and the counter comes last to close off the bottom of the wall.
  const Scheme& s = scheme(ShopLook::Showroom);
  c.beginPath();
  c.rect(0, 0, kW, kCounterY);
  c.fill(Gradient::linear(0, 0, 0, kCounterY, {{0, s.wallBottom}, {1, s.wallTop}}));
  // Lacquered panels with brass inlay between pilasters.
  for (int i = 0; i < 6; ++i) {
    const double x = 4 + i * 80.0;
    c.roundedRect(x + 6, 48, 68, 172, 2);
    c.fill(Gradient::linear(x, 48, x + 68, 220,
                            {{0, Color::hex(0x17233c)}, {1, Color::hex(0x0b1222)}}));
    // Set in by half a unit, so the 0.8 wide inlay stays within the panel's edge.
    c.roundedRect(x + 6.5, 48.5, 67, 171, 2);
    c.stroke(s.trim.withAlpha(0.35), 0.8);
  }
  // Six panels need seven pilasters, hence <=. The first and last are centred on x 0 and 480, so
  // half of each falls outside the picture. Their tops at y 40 are tucked under the cornice, which
  // reaches 41.
  for (int i = 0; i <= 6; ++i) {
    const double x = i * 80.0;
    c.fillRect(x - 3, 40, 6, kCounterY - 40, Color::hex(0x0a0f1c));
    c.fillRect(x - 3, 40, 1, kCounterY - 40, s.trim.withAlpha(0.5));
  }
  // The cornice, the ceiling downlights and their pools.
  c.fillRect(0, 36, kW, 5, s.trim.withAlpha(0.8));
  c.fillRect(0, 41, kW, 1, Color::hex(0x000000, 0.6));
  for (int i = 0; i < 5; ++i) {
    // Five lamps, 96 apart, from x 48 to 432. Their cones are 80 wide at the counter, so
    // neighbouring pools do not overlap.
    const double x = 48 + i * 96.0;
    c.ellipse(x, 43, 6, 1.6);
    c.fill(Color::hex(0xfff6e0));
    c.beginPath();
    c.moveTo(x - 5, 44);
    c.lineTo(x + 5, 44);
    c.lineTo(x + 40, kCounterY);
    c.lineTo(x - 40, kCounterY);
    c.closePath();
    c.fill(Gradient::linear(0, 44, 0, kCounterY,
                            {{0, s.light.withAlpha(0.10)}, {1, s.light.withAlpha(0)}}));
  }
  // The glass cabinet of the five rifles.
  c.roundedRect(132, 48, 216, 178, 4);
  // At 0.95 opacity a trace of the panels and light cones still shows through the cabinet.
  c.fill(Gradient::linear(0, 48, 0, 226,
                          {{0, Color::hex(0x0e1a30, 0.95)}, {1, Color::hex(0x050912, 0.95)}}));
  rifleWall(c, ShopLook::Showroom);
  // The frame is stroked after the rifles so that the shelves' glow does not tint it, and the pale
  // slanted streak goes over everything inside to read as a reflection on the glass.
  c.roundedRect(132, 48, 216, 178, 4);
  c.stroke(s.trim, 1.6);
  art::polygon(c, {{140, 50}, {170, 50}, {150, 224}, {136, 224}}, Color::hex(0xffffff, 0.05));
  // The sign: gilt serif letters over the cabinet.
  c.text("NEVILLE'S", 240, 25, 21, Font::SerifBold, s.trim, Align::Center);
  drawTrackedText(c, "FINE RIFLES \xc2\xb7 CENTRAL", 240, 33.5, 6, Font::CondensedBold, s.inkDim,
                  1.6, Align::Center);
  // Potted palms at the sides.
  for (double px : {48.0, 432.0}) {
    for (int k = 0; k < 7; ++k) {
      // The seven fronds fan from -2.6 to -0.44 radians, about evenly to both sides of straight
      // up. The sine is negative throughout, so they rise, and the inner control points reach
      // higher than the tips, which makes the ends droop.
      const double a = -2.6 + k * 0.36;
      c.beginPath();
      c.moveTo(px, 180);
      c.curveTo(px + std::cos(a) * 20, 180 + std::sin(a) * 40, px + std::cos(a) * 34,
                180 + std::sin(a) * 44, px + std::cos(a) * 38, 178 + std::sin(a) * 30);
      c.stroke(Color::hex(0x1f5a46), 3);
    }
    c.beginPath();
    c.moveTo(px - 14, 196);
    c.lineTo(px + 14, 196);
    c.lineTo(px + 10, kCounterY);
    c.lineTo(px - 10, kCounterY);
    c.closePath();
    c.fill(Gradient::linear(px - 14, 0, px + 14, 0,
                            {{0, Color::hex(0x6a5020)}, {0.4, s.trim}, {1, Color::hex(0x5a4018)}}));
  }
  // The counter: black glass on a brass rail, the floor's reflection in it.
  c.beginPath();
  c.rect(0, kCounterY, kW, kH - kCounterY);
  c.fill(Gradient::linear(
      0, kCounterY, 0, kH,
      {{0, Color::hex(0x161d2c)}, {0.1, Color::hex(0x0a0e18)}, {1, Color::hex(0x03050a)}}));
  c.fillRect(0, kCounterY, kW, 2, s.trim);
  c.fillRect(0, kCounterY + 2, kW, 1, Color::hex(0xffffff, 0.25));
  art::polygon(c, {{60, kCounterY + 3}, {140, kCounterY + 3}, {100, kH}, {20, kH}},
               Color::hex(0xffffff, 0.025));
}

// ---- pieces ----------------------------------------------------------------------

void paintThumbnail(Canvas& c, ShopLook look, int slot, bool pressed) {
  // The shadow stays in place while the face and all that is on it move down by sink. The face
  // covers y 1 to 67 at rest and 3 to 69 when pressed, which keeps it inside the 70 units of the
  // cached box. Anything added to the face needs + sink as well.
  const Scheme& s = scheme(look);
  const double w = L::kThumbW;
  const double h = L::kThumbH;
  const double sink = pressed ? 2 : 0;
  c.roundedRect(1, 3, w - 2, h - 3, 5);
  c.fill(Color::hex(0x000000, 0.45));
  c.roundedRect(1, 1 + sink, w - 2, h - 4, 5);
  c.fill(Gradient::linear(0, 0, 0, h, {{0, s.cardTop}, {1, s.cardBottom}}));
  c.roundedRect(1.5, 1.5 + sink, w - 3, h - 5, 4.5);
  c.stroke(shore(look) ? Color::hex(0x8a6a42) : s.trim.withAlpha(0.8), 1);
  glow(c, w / 2, 14 + sink, 46, s.light, shore(look) ? 0.10 : 0.14);
  drawRifle(c, slot, 6, 14 + sink, w - 12);
  c.text("No." + std::to_string(slot), 6, h - 10 + sink, 8, Font::MonoBold, s.inkDim);
  c.text("VIEW", w - 6, h - 10 + sink, 8, Font::CondensedBold, s.trim, Align::Right);
  if (pressed) {
    // The dark wash comes last so that it dims the rifle and the lettering along with the card.
    c.roundedRect(1, 1 + sink, w - 2, h - 4, 5);
    c.fill(Color::hex(0x000000, 0.25));
  }
}

void paintOwnedMark(Canvas& c, ShopLook look) {
  const double r = L::kOwnedSize / 2;
  // With kOwnedSize 20 the disc has radius 9.5, half a unit short of the box, which leaves room
  // for its smoothed edge. The tick runs from (5, 10) by (8.5, 14) to (15.5, 6).
  c.circle(r, r, r - 0.5);
  c.fill(shore(look) ? Color::hex(0x2f7a3a) : scheme(look).trim);
  c.circle(r, r, r - 2.5);
  c.stroke(Color::hex(0xffffff, 0.5), 0.8);
  c.beginPath();
  c.moveTo(r - 5, r);
  c.lineTo(r - 1.5, r + 4);
  c.lineTo(r + 5.5, r - 4);
  c.stroke(shore(look) ? Color::hex(0xf1ffe8) : Color::hex(0x1a1408), 2.2);
}

// Paints only what belongs to the gun itself. Price, status and buy button are separate pieces
// laid over the card, so a change in them does not repaint it.
void paintDisplay(Canvas& c, ShopLook look, const GunCard& card) {
  const Scheme& s = scheme(look);
  const double w = L::kDisplay.width;
  const double h = L::kDisplay.height;
  drawSoftShadow(c, 2, 2, w - 4, h - 4, 8, 4, 0.5);
  c.roundedRect(2, 2, w - 4, h - 4, 7);
  c.fill(Gradient::linear(0, 0, 0, h, {{0, s.cardTop}, {1, s.cardBottom}}));
  c.roundedRect(2.5, 2.5, w - 5, h - 5, 6.5);
  c.stroke(shore(look) ? Color::hex(0x8a6a42) : s.trim, 1.2);
  // The name across the top.
  std::string title = card.name;
  // The cast to unsigned char is needed because toupper is undefined for negative values. It works
  // byte by byte, so it is meant for plain ASCII names.
  std::transform(title.begin(), title.end(), title.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  // The title is fitted to 312 - 70 = 242 units. Starting at x 12 it ends by 254, which leaves 46
  // for the action, right-aligned at 300.
  const double size = fitTextSize(c, title, 15, Font::CondensedBold, w - 70);
  c.text(title, 12, 24, size, Font::CondensedBold, s.ink);
  c.text(card.action, w - 12, 23, 8, Font::CondensedBold, s.trim, Align::Right);
  art::line(c, 10, 31.5, w - 10, 31.5, s.trim.withAlpha(0.35), 1);
  // The picture on a lit board.
  const Rect& p = L::kPicture;
  c.roundedRect(p.x, p.y, p.width, p.height, 5);
  c.fill(Gradient::linear(0, p.y, 0, p.bottom(),
                          {{0, darker(s.cardTop, 0.3)}, {1, lighter(s.cardBottom, 0.05)}}));
  c.save();
  // Repeats the board's outline as a clip, so the light centred on its top edge and the rifle
  // cannot spill over the card.
  c.roundedRect(p.x, p.y, p.width, p.height, 5);
  c.clip();
  glow(c, p.x + p.width / 2, p.y, 120, s.light, 0.18);
  c.ellipse(p.x + p.width / 2, p.bottom() - 10, 80, 3);
  c.fill(Color::hex(0x000000, 0.35));
  drawRifle(c, card.slot, p.x + 8, p.y + 14, p.width - 16);
  c.restore();
  // The figures beside it, the same as the loadout's panel tells them.
  double y = p.y + 10;
  // The column starts 10 units right of the picture, which ends at 194, and is 312 - 204 - 12 = 96
  // wide.
  const double fx = 204;
  const double fw = w - fx - 12;
  // Rows are 20 apart from y 46, with no limit on their number. A fifth has its bar at 129 to 132,
  // right where the buy button begins; a sixth would run beneath it.
  for (const RifleFigure& f : rifleFigures(card)) {
    c.text(f.label, fx, y, 7, Font::CondensedBold, s.inkDim);
    c.text(f.value, fx + fw, y, 9.5, Font::CondensedBold, s.ink, Align::Right);
    c.roundedRect(fx, y + 3, fw, 3, 1.5);
    c.fill(Color::hex(0x000000, 0.45));
    // The gauge is clamped to 0 to 1 and the bar kept at least 3 wide, enough for its rounded
    // ends. A gauge of 0.5 gives 48 units, and 0 still shows a small stub.
    c.roundedRect(fx, y + 3, std::max(3.0, fw * std::clamp(f.gauge, 0.0, 1.0)), 3, 1.5);
    c.fill(shore(look) ? palette::amber : s.trim);
    y += 20;
  }
  // The price label; the price text sits beside it.
  c.text("$", L::kPrice.x - 4, L::kPrice.y + 16, 14, Font::CondensedBold, s.trim, Align::Right);
  c.text("PRICE", L::kPrice.x - 14, L::kPrice.y + 1, 6.5, Font::CondensedBold, s.inkDim);
  // Runs in the gap between the price box, which ends at 146, and the status line, which starts at
  // 150.
  art::line(c, 10, 147.5, 192, 147.5, s.trim.withAlpha(0.2), 1);
}

void paintExit(Canvas& c, ShopLook look, bool pressed) {
  if (shore(look)) {
    drawButton(c, L::kExit.width, L::kExit.height, "EXIT", ButtonStyle::Secondary, pressed);
    return;
  }
  // A gilt-edged plate in the showroom.
  const Scheme& s = scheme(look);
  const double w = L::kExit.width;
  const double h = L::kExit.height;
  const double sink = pressed ? 2 : 0;
  c.roundedRect(0, 2, w, h - 2, 5);
  c.fill(Color::hex(0x000000, 0.5));
  c.roundedRect(0.5, 0.5 + sink, w - 1, h - 3, 5);
  c.fill(pressed ? Color::hex(0x1a1406) : Color::hex(0x0a0f1c));
  c.roundedRect(0.5, 0.5 + sink, w - 1, h - 3, 5);
  c.stroke(s.trim, 1.2);
  drawIcon(c, Icon::Back, 16, h / 2 - 1 + sink, 11, s.trim);
  // The label is centred 8 units right of the middle to make room for the icon.
  c.text("EXIT", w / 2 + 8, h / 2 + 4 + sink, 13, Font::CondensedBold, s.trim, Align::Center);
}

void paintBuy(Canvas& c, ShopLook look, bool pressed) {
  if (shore(look)) {
    drawButton(c, L::kBuy.width, L::kBuy.height, "BUY", ButtonStyle::Primary, pressed);
    return;
  }
  // A gilt button in the showroom.
  const Scheme& s = scheme(look);
  const double w = L::kBuy.width;
  const double h = L::kBuy.height;
  const double sink = pressed ? 2 : 0;
  // The dark plate is the button's thickness. The face ends 3 units above the plate's bottom at
  // rest and 1 when pressed, so the button seems to go down.
  c.roundedRect(0, 3, w, h - 3, 6);
  c.fill(Color::hex(0x3a2a08));
  c.roundedRect(0, sink, w, h - 3, 6);
  c.fill(Gradient::linear(0, sink, 0, h - 3 + sink,
                          {{0, lighter(s.trim, 0.25)}, {1, darker(s.trim, pressed ? 0.4 : 0.2)}}));
  c.text("BUY", w / 2, h / 2 + 4 + sink - 1.5, 15, Font::CondensedBold, Color::hex(0x1a1408),
         Align::Center);
}

}  // namespace

void drawShopInterior(Canvas& c, ShopLook look) {
  c.cached(layerKey("shop.interior", lookId(look)), {0, 0, kW, kH}, [look](Canvas& cc) {
    if (shore(look)) {
      shoreInterior(cc);
    } else {
      showroomInterior(cc);
    }
  });
}

void drawShopThumbnail(Canvas& c, ShopLook look, int slot, bool pressed) {
  // The slot and the pressed state are in the key because both alter the picture. The painter
  // captures by reference, so it has to run before this call returns.
  c.cached(layerKey("shop.thumb", lookId(look), slot, pressed), {0, 0, L::kThumbW, L::kThumbH},
           [&](Canvas& cc) { paintThumbnail(cc, look, slot, pressed); });
}

void drawOwnedMark(Canvas& c, ShopLook look) {
  // The mark is the same on every thumbnail, so one picture per look serves them all and the key
  // needs no slot.
  c.cached(layerKey("shop.owned", lookId(look)), {0, 0, L::kOwnedSize, L::kOwnedSize},
           [look](Canvas& cc) { paintOwnedMark(cc, look); });
}

void drawShopDisplay(Canvas& c, ShopLook look, const GunCard& card) {
  // The key knows the gun by slot and name only, so the action and figures it paints must stay the
  // same for that pair.
  c.cached(layerKey("shop.display", lookId(look), card.slot, card.name),
           {0, 0, L::kDisplay.width, L::kDisplay.height},
           [&](Canvas& cc) { paintDisplay(cc, look, card); });
}

void drawShopMoney(Canvas& c, ShopLook look, const std::string& text) {
  const Rect& b = L::kMoney;
  c.cached(layerKey("shop.money", lookId(look), text), {0, 0, b.width, b.height}, [&](Canvas& cc) {
    const Scheme& s = scheme(look);
    cc.roundedRect(0, 0, b.width, b.height, 5);
    cc.fill(Color::hex(0x000000, 0.55));
    cc.roundedRect(0.5, 0.5, b.width - 1, b.height - 1, 4.5);
    cc.stroke(s.trim.withAlpha(0.6), 1);
    cc.text("CASH", 8, b.height / 2 + 3, 7, Font::CondensedBold, s.inkDim);
    // The amount is fitted to 130 - 46 = 84 units and right-aligned at 122, so it starts no
    // further left than 38, clear of the label.
    const double size = fitTextSize(cc, text, 15, Font::MonoBold, b.width - 46);
    cc.text(text, b.width - 8, b.height / 2 + 5, size, Font::MonoBold, s.ink, Align::Right);
  });
}

void drawShopPrice(Canvas& c, ShopLook look, const std::string& text) {
  const Rect& b = L::kPrice;
  c.cached(layerKey("shop.price", lookId(look), text), {0, 0, b.width, b.height}, [&](Canvas& cc) {
    const Scheme& s = scheme(look);
    // An empty price shows as two dashes, so the space after the dollar sign is not left blank.
    const std::string shown = text.empty() ? "--" : text;
    cc.text(shown, 0, b.height - 6, 17, Font::CondensedBold, shore(look) ? palette::amber : s.trim);
  });
}

void drawShopStatus(Canvas& c, ShopLook look, const std::string& text,
                    const std::string& placeholder) {
  const Rect& b = L::kStatus;
  const std::string& shown = text.empty() ? placeholder : text;
  // Any text that is passed in counts as a refusal and gets the bad colour; only the placeholder
  // gets the good one. The flag is in the key because a text equal to the placeholder would
  // otherwise share its picture despite the other colour.
  const bool refused = !text.empty();
  c.cached(layerKey("shop.status", lookId(look), shown, refused), {0, 0, b.width, b.height},
           [&](Canvas& cc) {
             const Scheme& s = scheme(look);
             const Color col = refused ? s.bad : s.good;
             cc.roundedRect(0, 2, b.width, b.height - 4, (b.height - 4) / 2);
             cc.fill(col.withAlpha(0.12));
             cc.circle(11, b.height / 2, 3);
             cc.fill(col);
             cc.text(shown, 20, b.height / 2 + 3.5, 10, Font::CondensedBold, col);
           });
}

void drawShopBuyButton(Canvas& c, ShopLook look, bool pressed) {
  c.cached(layerKey("shop.buy", lookId(look), pressed), {0, 0, L::kBuy.width, L::kBuy.height},
           [&](Canvas& cc) { paintBuy(cc, look, pressed); });
}

void drawShopExit(Canvas& c, ShopLook look, bool pressed) {
  if (shore(look)) {
    paintExit(c, look, pressed);  // the kit's button caches itself
    return;
  }
  c.cached(layerKey("shop.exit", lookId(look), pressed), {0, 0, L::kExit.width, L::kExit.height},
           [&](Canvas& cc) { paintExit(cc, look, pressed); });
}

void drawShimmer(Canvas& c, int frame) {
  // Returning here also keeps t from going below 0.
  if (frame < 2) return;
  const Rect& p = L::kPicture;
  // The look is not part of this key, since the glint is the same whichever shop draws it.
  c.cached(layerKey("shop.shimmer", frame), {0, 0, p.width, p.height}, [&](Canvas& cc) {
    // Runs from 0 at frame 2 to 1 at frame 24; the cast avoids integer division. Frames must not
    // go beyond kShimmerFrames, or the sine used as opacity below would turn negative.
    const double t = static_cast<double>(frame - 2) / (kShimmerFrames - 2);
    // The band spans x - 10 to x + 34. It starts at -50 to -6 and ends at 214 to 258, so it is
    // wholly outside the 184 wide picture at both ends. At frame 13, t is 0.5, x is 92 and the
    // glint is at its brightest.
    const double x = -40 + t * (p.width + 80);
    cc.save();
    // The same corner radius as the picture board in paintDisplay, so the glint does not show past
    // its rounded corners.
    cc.roundedRect(0, 0, p.width, p.height, 5);
    cc.clip();
    cc.beginPath();
    cc.moveTo(x - 10, p.height);
    cc.lineTo(x + 14, 0);
    cc.lineTo(x + 34, 0);
    cc.lineTo(x + 10, p.height);
    cc.closePath();
    cc.fill(Gradient::linear(x - 10, 0, x + 34, 0,
                             {{0, Color::hex(0xffffff, 0)},
                              {0.5, Color::hex(0xfff6e0, 0.30 * std::sin(t * std::numbers::pi))},
                              {1, Color::hex(0xffffff, 0)}}));
    cc.restore();
  });
}

}  // namespace v2
