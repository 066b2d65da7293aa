/*
 * Paints the Snake club's screens: three pictures (front, lounge, bar) that grow richer with a
 * level, and the panels, windows and notices laid over them. The paint functions in the unnamed
 * namespace hold the drawing itself and know nothing of caching; the public draw functions wrap
 * most of them in cached layers whose keys carry what the picture depends on. The three pictures
 * go through paintPicture, which clips and scales a small fixed box to the size asked for. Windows
 * that animate work out their motion from a frame number passed in, so no state is kept here
 * between calls.
 */
#include "content/club_art.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "content/art_kit.hpp"
#include "content/art_noise.hpp"
#include "content/motion.hpp"
#include "content/ui_kit.hpp"

namespace v2 {

namespace {

namespace L = club_layout;
using art::darker;
using art::glow;
using art::lighter;
using art::noise;

// Stage size. The full-screen layers and dimming rectangles below use these, while the picture
// painters use kPW and kPH.
constexpr double kW = 480;
constexpr double kH = 320;
constexpr double kPi = std::numbers::pi;
// Every picture is painted in a box of this size, then scaled to its place.
constexpr double kPW = 132;
constexpr double kPH = 94;

constexpr Color kNeon = Color::hex(0x4dff9a);
constexpr Color kGold = Color::hex(0xf2c14e);
constexpr Color kVelvet = Color::hex(0xa3162f);
// At 0.92 alpha a little of what lies behind a panel still shows through.
constexpr Color kPanel = Color::hex(0x140d14, 0.92);

// The glow reaches four times the bulb's radius and goes down first, so the lightened core stays
// crisp on top of it.
void bulb(Canvas& c, double x, double y, double r, const Color& color) {
  glow(c, x, y, r * 4, color, 0.45);
  c.circle(x, y, r);
  c.fill(lighter(color, 0.4));
}

// ---- the front -----------------------------------------------------------------

void paintFront(Canvas& c, int level) {
  // The street at night.
  c.beginPath();
  // Level checks in the three painters are thresholds, so a higher level keeps or replaces what
  // came before. Level 0 paints the same as 1, and anything over 8 the same as 8. Later shapes
  // cover earlier ones, so the order of the blocks matters.
  c.rect(0, 0, kPW, kPH);
  c.fill(Gradient::linear(0, 0, 0, kPH, {{0, Color::hex(0x060a18)}, {1, Color::hex(0x1a2340)}}));
  if (level >= 7) {  // searchlights over the roof
    for (int i = 0; i < 2; ++i) {
      const double x = i == 0 ? 30 : 102;
      // The beams lean outwards and run off the box: the left one goes from x 28 to 32 at y 16 to
      // x -18 to -2 at y -4. The clip in paintPicture cuts off the rest.
      const double tip = i == 0 ? -10 : 142;
      art::polygon(c, {{x - 2, 16}, {x + 2, 16}, {tip + 8, -4}, {tip - 8, -4}},
                   Color::hex(0xdfe9ff, 0.18));
    }
  }
  c.fillRect(0, 80, kPW, 14, Color::hex(0x0d0f16));
  art::line(c, 0, 80, kPW, 80, Color::hex(0x2a3040), 1);
  // The building: bare brick at first, painted plaster from level 2.
  const Color wall = level >= 2 ? Color::hex(0x2a1330) : Color::hex(0x3a2a26);
  c.fillRect(18, 12, 96, 68, wall);
  if (level < 2) {
    for (int row = 0; row < 11; ++row) {
      for (int col = 0; col < 8; ++col) {
        const double x = 18 + col * 12 + (row % 2 ? 6 : 0);
        // Only bricks whose noise falls below 0.4 are drawn, which leaves the wall patchy. The
        // seed row * 13 + col differs for each brick because col stays below 13.
        if (noise(static_cast<uint32_t>(row * 13 + col)) < 0.4)
          c.fillRect(x, 12 + row * 6.2, 11, 5, Color::hex(0x4a342e));
      }
    }
  } else {
    c.fillRect(18, 12, 96, 3, darker(wall, 0.4));
    c.fillRect(18, 74, 96, 6, darker(wall, 0.3));
  }
  if (level >= 8) {  // gold trim along the roof
    // The trim is one unit wider than the wall's roof line on each side, 16 to 116 against 18 to
    // 114, so it reads as an overhang.
    c.fillRect(16, 9, 100, 4, kGold);
    art::line(c, 18, 74, 114, 74, kGold, 1);
  }
  // Windows: boarded up, then lit.
  for (int i = 0; i < 2; ++i) {
    const double x = i == 0 ? 26 : 90;
    if (level < 2) {
      c.fillRect(x, 36, 16, 16, Color::hex(0x120c0a));
      art::line(c, x, 36, x + 16, 52, Color::hex(0x7a5a3a), 2.5);
      art::line(c, x + 16, 36, x, 52, Color::hex(0x7a5a3a), 2.5);
    } else {
      // The pane and its glow switch from amber to pink together at level 4; both lines repeat the
      // test and have to agree.
      c.fillRect(x, 36, 16, 16, level >= 4 ? Color::hex(0xff5a7a) : palette::amber);
      c.fillRect(x + 7.5, 36, 1, 16, darker(wall, 0.5));
      glow(c, x + 8, 44, 14, level >= 4 ? Color::hex(0xff5a7a) : palette::amber, 0.25);
    }
  }
  // The door.
  if (level >= 6) {  // the red carpet and its rope
    // The carpet starts at y 80, exactly where the door ends, and widens from 20 to 36 units
    // towards the viewer.
    art::polygon(c, {{56, 80}, {76, 80}, {84, 94}, {48, 94}}, kVelvet);
    for (double x : {46.0, 86.0}) {
      c.fillRect(x - 1, 70, 2, 14, kGold);
      c.circle(x, 70, 2);
      c.fill(kGold);
    }
    c.beginPath();
    c.moveTo(46, 73);
    c.curveTo(46, 78, 52, 78, 52, 76);
    c.stroke(kVelvet, 1.5);
    c.beginPath();
    c.moveTo(86, 73);
    c.curveTo(86, 78, 80, 78, 80, 76);
    c.stroke(kVelvet, 1.5);
  }
  c.fillRect(56, 50, 20, 30, level >= 2 ? Color::hex(0x0a0508) : Color::hex(0x4a3a2a));
  if (level < 2) {
    for (int i = 0; i < 3; ++i) c.fillRect(56, 54 + i * 8, 20, 3, Color::hex(0x2a1e14));
  } else {
    c.roundedRect(56, 50, 20, 30, 2);
    c.stroke(level >= 8 ? kGold : Color::hex(0x6a4a6a), 1);
  }
  if (level >= 4) {  // the striped awning
    for (int i = 0; i < 6; ++i) {
      // Each stripe is 5.3 wide at the top and flares by one unit on both sides at the bottom, so
      // neighbours overlap by 2 there and no gap opens. The six span x 50 to 81.8, and their lower
      // edge at y 50 meets the top of the door.
      art::polygon(
          c, {{50 + i * 5.3, 44}, {55.3 + i * 5.3, 44}, {56.3 + i * 5.3, 50}, {49 + i * 5.3, 50}},
          i % 2 ? Color::hex(0xf4ead3) : kVelvet);
    }
  }
  if (level < 3) {
    bulb(c, 66, 46, 1.6, Color::hex(0xffe0a0));
  }
  if (level >= 8) {  // the doorman
    // He stands at x 80.5 to 87.5 and is painted after the ropes, so he hides part of the
    // right-hand post at x 86.
    c.circle(84, 60, 3);
    c.fill(Color::hex(0x0a0a0e));
    c.roundedRect(80.5, 63, 7, 17, 2);
    c.fill(Color::hex(0x0a0a0e));
  }
  // The sign.
  if (level < 3) {
    c.fillRect(44, 18, 44, 12, Color::hex(0x5a4a3a));
    c.text("SNAKE", 66, 27.5, 8, Font::CondensedBold, Color::hex(0x2a1e14), Align::Center);
  } else {
    c.roundedRect(40, 16, 52, 16, 3);
    c.fill(Color::hex(0x07040a));
    glow(c, 66, 24, 30, kNeon, 0.25);
    c.text("SNAKE", 66, 28.5, 11, Font::CondensedBold, kNeon, Align::Center);
  }
  if (level >= 5) {  // marquee bulbs round the sign
    for (int i = 0; i < 10; ++i) {
      // Ten bulbs run from x 41 to 91.4, just inside the sign's 40 to 92. Their rows at y 15 and
      // 33 sit one unit outside its top and bottom edges.
      const double x = 41 + i * 5.6;
      c.circle(x, 15, 1);
      c.fill(palette::amber);
      c.circle(x, 33, 1);
      c.fill(palette::amber);
    }
  }
  if (level >= 8) {  // the neon snake over it all
    c.beginPath();
    c.moveTo(48, 8);
    c.curveTo(56, 0, 62, 12, 70, 5);
    c.curveTo(76, 0, 82, 6, 86, 4);
    c.stroke(kNeon, 1.6);
    c.circle(87, 4, 1.6);
    c.fill(kNeon);
  }
}

// ---- the lounge ----------------------------------------------------------------

void sofa(Canvas& c, double x, double y, double w) {
  // x and y are the top left of the backrest. The feet end at y + 18, so a sofa placed at y 58
  // stands on the floor at 76.
  c.roundedRect(x, y, w, 12, 4);
  c.fill(kVelvet);
  c.roundedRect(x + 2, y + 7, w - 4, 8, 3);
  c.fill(lighter(kVelvet, 0.15));
  c.fillRect(x + 2, y + 15, 2, 3, Color::hex(0x1a0a0a));
  c.fillRect(x + w - 4, y + 15, 2, 3, Color::hex(0x1a0a0a));
}

// The back wall fills y 0 to 70 and the floor the remaining 24 units. Furniture is painted last,
// from back to front.
void paintLounge(Canvas& c, int level) {
  const Color wall = level >= 2 ? Color::hex(0x4a0d1c) : Color::hex(0x3a3430);
  c.beginPath();
  c.rect(0, 0, kPW, 70);
  c.fill(Gradient::linear(0, 0, 0, 70, {{0, darker(wall, 0.4)}, {1, wall}}));
  if (level >= 2) {  // wallpaper
    for (int row = 0; row < 6; ++row) {
      for (int col = 0; col < 12; ++col) {
        // Odd rows shift by half a column, which sets the diamonds in a staggered pattern.
        const double x = col * 12 + (row % 2 ? 6 : 0);
        const double y = 6 + row * 11;
        art::polygon(c, {{x, y - 3}, {x + 3, y}, {x, y + 3}, {x - 3, y}},
                     lighter(wall, 0.12).withAlpha(0.6));
      }
    }
  } else {
    for (int i = 0; i < 5; ++i) {  // damp stains
      // The multipliers 3 and 7 give x and y different seeds. With a single seed for both, the
      // stains would line up on a diagonal.
      glow(c, 15 + noise(i * 3u) * 100, 20 + noise(i * 7u) * 40, 12, Color::hex(0x1a1612), 0.5);
    }
  }
  // The floor.
  c.beginPath();
  c.rect(0, 70, kPW, 24);
  c.fill(level >= 2 ? Color::hex(0x2a1410) : Color::hex(0x4a4844));
  if (level >= 2) {
    for (int i = 0; i < 12; ++i)
      art::line(c, i * 12.0, 70, i * 12.0 - 8, 94, Color::hex(0x1a0a08), 0.6);
  }
  if (level >= 4) {  // drapes either side
    for (int side = 0; side < 2; ++side) {
      const double x = side == 0 ? 0 : kPW;
      // d mirrors one outline for both sides. With x = 132 and d = -1 the right drape's top runs
      // from 132 in to 112, and its gradient also runs from the dark outer edge inwards.
      const double d = side == 0 ? 1 : -1;
      c.beginPath();
      c.moveTo(x, 0);
      c.lineTo(x + d * 20, 0);
      c.curveTo(x + d * 12, 30, x + d * 18, 50, x + d * 8, 80);
      c.lineTo(x, 80);
      c.closePath();
      c.fill(Gradient::linear(x, 0, x + d * 20, 0, {{0, darker(kVelvet, 0.4)}, {1, kVelvet}}));
    }
    // Painted after the drapes so that the band covers their top edge.
    c.fillRect(0, 0, kPW, 4, kGold.withAlpha(level >= 8 ? 1 : 0.5));
  }
  if (level >= 8) {  // a framed painting
    // The painting hangs at x 52 to 80, right behind the chandelier, so it has to be painted
    // before the light.
    c.fillRect(52, 10, 28, 20, kGold);
    c.fillRect(54, 12, 24, 16, Color::hex(0x1a3a4a));
    c.circle(66, 20, 5);
    c.fill(Color::hex(0xf0a060));
  }
  // Light: a bare bulb, then a chandelier.
  if (level >= 5) {
    art::line(c, 66, 0, 66, 10, kGold, 1);
    c.ellipse(66, 12, 12, 3);
    c.fill(kGold);
    // The five bulbs sit at x 56 to 76, within the 54 to 78 width of the gold ring above them.
    for (int i = 0; i < 5; ++i) bulb(c, 56 + i * 5, 15, 1.1, Color::hex(0xffe6b0));
    glow(c, 66, 16, 60, palette::amber, 0.22);
  } else {
    art::line(c, 66, 0, 66, 14, Color::hex(0x111111), 0.8);
    bulb(c, 66, 16, 1.8, Color::hex(0xffe0a0));
  }
  if (level >= 7) {  // the mirror ball
    c.circle(104, 14, 5);
    c.fill(Color::hex(0xc0c8d8));
    for (int i = 0; i < 4; ++i)
      art::line(c, 99, 11.5 + i * 2, 109, 11.5 + i * 2, Color::hex(0x6a7080), 0.5);
    for (int i = 0; i < 9; ++i) {
      c.circle(10 + noise(i * 11u) * 112, 10 + noise(i * 5u + 2) * 55, 0.8);
      c.fill(Color::hex(0xffffff, 0.7));
    }
  }
  // Seats: crates at first, then a sofa, then a second with a rope.
  if (level < 3) {
    for (double x : {34.0, 80.0}) {
      c.fillRect(x, 62, 16, 12, Color::hex(0x6a5030));
      art::line(c, x, 68, x + 16, 68, Color::hex(0x4a3420), 1);
    }
  } else {
    sofa(c, 26, 58, 36);
  }
  if (level >= 6) {  // tables with candles
    for (double x : {74.0, 100.0}) {
      c.ellipse(x, 70, 7, 2);
      c.fill(Color::hex(0x1a0a0a));
      c.fillRect(x - 0.75, 70, 1.5, 8, Color::hex(0x1a0a0a));
      bulb(c, x, 66, 0.9, Color::hex(0xffc070));
    }
  }
  if (level >= 7) {
    // This sofa comes after the tables because it stands in front of them: its back starts at y 74
    // and covers the foot of the table at x 100, which reaches down to 78.
    sofa(c, 82, 74, 40);
    art::line(c, 70, 84, 128, 84, kGold, 1);
  }
}

// ---- the bar ---------------------------------------------------------------------

void paintBar(Canvas& c, int level) {
  c.beginPath();
  c.rect(0, 0, kPW, kPH);
  c.fill(Gradient::linear(0, 0, 0, kPH, {{0, Color::hex(0x070914)}, {1, Color::hex(0x141a2a)}}));
  if (level >= 7) {  // the light rig
    c.fillRect(0, 2, kPW, 3, Color::hex(0x2a2a30));
    const Color beams[] = {Color::hex(0xff3a8a), Color::hex(0x3ad0ff), Color::hex(0xffd23a),
                           Color::hex(0x8a5aff)};
    for (int i = 0; i < 4; ++i) {
      const double x = 16 + i * 33;
      // The term i * 9 turns the beams progressively to the left. The middle of the first lands 6
      // units right of its lamp and that of the last 21 units left of it. Their lower ends at y 60
      // disappear behind the counter, painted later from y 58.
      art::polygon(c, {{x - 1.5, 5}, {x + 1.5, 5}, {x + 14 - i * 9, 60}, {x - 2 - i * 9, 60}},
                   beams[i].withAlpha(0.22));
      c.circle(x, 5, 2);
      c.fill(beams[i]);
    }
  }
  // Shelves of bottles, more each level.
  if (level >= 2) {
    // The second shelf sits 14 units below the first and appears at level 5.
    const int shelves = level >= 5 ? 2 : 1;
    for (int s = 0; s < shelves; ++s) {
      const double y = 30 + s * 14;
      if (level >= 8) glow(c, 66, y - 4, 60, palette::amber, 0.15);
      c.fillRect(24, y, 84, 2, Color::hex(0x5a4030));
      // Level 2 gives 8 bottles and level 8 gives 20, where the cap begins to hold. At 20 the
      // spacing is 78 / 20 = 3.9, still wider than a 3-unit bottle; without a cap, more than 26
      // would overlap.
      const int bottles = std::min(4 + level * 2, 20);
      for (int i = 0; i < bottles; ++i) {
        const double x = 27 + i * (78.0 / bottles);
        // Height and colour use different seeds that mix in the shelf number, so the two shelves
        // do not repeat each other.
        const double h = 7 + noise(static_cast<uint32_t>(i * 3 + s)) * 4;
        const Color glass = noise(static_cast<uint32_t>(i + s * 17)) < 0.5 ? Color::hex(0x3a8a4a)
                                                                           : Color::hex(0xb07a2a);
        c.roundedRect(x, y - h, 3, h, 1);
        c.fill(glass);
      }
    }
  }
  if (level >= 8) {  // the mirror ball over the bar
    art::line(c, 66, 0, 66, 8, Color::hex(0x888888), 0.6);
    c.circle(66, 11, 4);
    c.fill(Color::hex(0xd0d8e8));
  }
  if (level >= 3) {  // tall speakers
    for (double x : {4.0, 114.0}) {
      c.roundedRect(x, 28, 14, 44, 2);
      c.fill(Color::hex(0x101014));
      c.circle(x + 7, 40, 4.5);
      c.fill(Color::hex(0x2a2a34));
      c.circle(x + 7, 58, 5.5);
      c.fill(Color::hex(0x2a2a34));
    }
  } else {
    c.fillRect(6, 56, 14, 14, Color::hex(0x5a4a30));  // a radio on a crate
    c.fillRect(8, 50, 10, 6, Color::hex(0x202020));
  }
  if (level >= 6) {  // the DJ's decks
    c.fillRect(92, 48, 22, 8, Color::hex(0x1a1a22));
    for (double x : {97.0, 108.0}) {
      c.ellipse(x, 48, 4, 1.5);
      c.fill(Color::hex(0x3a3a48));
    }
  }
  // The counter.
  const Color top = level >= 2 ? Color::hex(0x6a3a20) : Color::hex(0x5a4a3a);
  // The counter goes over the beams, speakers and back shelves, so everything standing behind it
  // must already be painted.
  c.fillRect(14, 58, 104, 4, lighter(top, 0.2));
  c.fillRect(16, 62, 100, 18, top);
  if (level < 2) {
    for (int i = 0; i < 5; ++i)
      art::line(c, 16, 64 + i * 3.5, 116, 64 + i * 3.5, darker(top, 0.3), 0.7);
    c.roundedRect(60, 50, 3, 8, 1);
    c.fill(Color::hex(0x3a8a4a));
  } else {
    c.fillRect(16, 62, 100, 2, darker(top, 0.4));
  }
  if (level >= 5) {  // the neon strip along its edge
    glow(c, 66, 62, 50, palette::tealBright, 0.2);
    art::line(c, 16, 62.5, 116, 62.5, palette::tealBright, 1.2);
  }
  c.fillRect(0, 80, kPW, 14, Color::hex(0x0b0c12));
  if (level >= 4) {  // stools
    // Level 4 gives 3 stools, level 5 gives 4, and from level 6 on there are 5. The fifth stands
    // at x 106, so the row ends before the counter does at 116.
    const int stools = std::min(level - 1, 5);
    for (int i = 0; i < stools; ++i) {
      const double x = 26 + i * 20;
      // Stools follow the floor strip because their legs cross from the counter front onto it,
      // from y 76 down to 88.
      c.ellipse(x, 76, 5, 1.8);
      c.fill(level >= 8 ? kGold : Color::hex(0xa01a30));
      c.fillRect(x - 0.6, 76, 1.2, 12, Color::hex(0x888890));
      c.ellipse(x, 88, 4, 1);
      c.fill(Color::hex(0x888890));
    }
  }
}

// Paints one picture at the origin, w by h, without caching. The cached layers call it from inside
// their own painters.
void paintPicture(Canvas& c, ClubPicture picture, int level, double w, double h) {
  c.save();
  // The clip is set before the scale, so the corner radius stays 4 in the caller's units whatever
  // the picture's size.
  c.roundedRect(0, 0, w, h, 4);
  c.clip();
  // The axes scale separately, so a box of another shape stretches the picture. Over the full
  // stage that is 480 / 132 = 3.64 across and 320 / 94 = 3.40 down. Line widths scale too.
  c.scale(w / kPW, h / kPH);
  switch (picture) {
    case ClubPicture::Front:
      paintFront(c, level);
      break;
    case ClubPicture::Lounge:
      paintLounge(c, level);
      break;
    case ClubPicture::Bar:
      paintBar(c, level);
      break;
  }
  c.restore();
}

// The lounge dimmed behind the panels.
void paintRedDen(Canvas& c, int level) {
  // restore() inside paintPicture has ended its clip and scale, so the dimming rectangle below is
  // in stage units again.
  paintPicture(c, ClubPicture::Lounge, level, kW, kH);
  c.beginPath();
  c.rect(0, 0, kW, kH);
  c.fill(Color::hex(0x05020a, 0.45));
}

// ---- panels --------------------------------------------------------------------

void titleBar(Canvas& c) {
  c.beginPath();
  c.rect(0, 0, kW, 42);
  c.fill(
      Gradient::linear(0, 0, 0, 42, {{0, Color::hex(0x05030a)}, {1, Color::hex(0x150a18, 0.95)}}));
  art::line(c, 0, 42, kW, 42, kNeon.withAlpha(0.5), 1);
  glow(c, 214, 22, 70, kNeon, 0.12);
  drawTrackedText(c, "CLUB SNAKE", 214, 28, 18, Font::CondensedBold, kNeon, 3, Align::Center);
}

// Paints captions only and leaves out the sums, so the cached panel does not depend on them. The
// till caption is skipped until the club is owned.
void strip(Canvas& c, bool owned) {
  c.roundedRect(6, 252, 468, 62, 10);
  c.fill(kPanel);
  const auto caption = [&](const char* t, const Rect& r) {
    c.text(t, r.x + 2, r.y - 5, 8, Font::CondensedBold, palette::inkDim);
  };
  caption("CLUB WORTH", L::kWorth);
  caption("PAYS PER CONTRACT", L::kIncome);
  if (owned) caption("IN THE TILL", L::kEarnings);
}

void paintOffer(Canvas& c) {
  titleBar(c);
  const Rect p = L::kOfferPicture;
  drawSoftShadow(c, p.x, p.y, p.width, p.height, 6, 4, 0.6);
  c.save();
  c.translate(p.x, p.y);
  // The offer shows the front at level 1 whatever the level of the den behind it, which is why the
  // offer's own layer needs no level in its key.
  paintPicture(c, ClubPicture::Front, 1, p.width, p.height);
  // The estate agent's board, hung crooked on the wall.
  c.translate(196, 96);
  // The origin is already moved to a point on the picture, so the board turns about its own
  // corner, by about 7 degrees. The picture's clip has ended, so the board is not cut by it.
  c.rotate(-0.12);
  c.fillRect(-2, -2, 64, 36, Color::hex(0x101010));
  c.fillRect(0, 0, 60, 32, Color::hex(0xf4ead3));
  c.text("FOR", 30, 13, 10, Font::CondensedBold, palette::danger, Align::Center);
  c.text("SALE", 30, 27, 13, Font::CondensedBold, palette::danger, Align::Center);
  c.restore();
  c.roundedRect(290, 50, 184, 194, 10);
  c.fill(kPanel);
  c.text("THE SNAKE", 302, 74, 17, Font::CondensedBold, palette::ink);
  c.text("IS FOR SALE", 302, 92, 13, Font::CondensedBold, kNeon);
  c.paragraph(
      "Boarded up and smelling of last year. Buy it and it pays you a fifth of what it is worth "
      "for every contract you finish from now on. Spend on it and it is worth more.",
      302, 112, 162, 8.5, 11.5, Font::Sans, palette::inkDim);
  strip(c, false);
}

// Paints the frames, titles and prices of the three cards. It leaves the space for the pictures
// empty, since those depend on levels and this layer is cached without any.
void paintOwned(Canvas& c) {
  titleBar(c);
  const char* titles[] = {"THE FRONT", "THE RED DEN", "THE BAR"};
  for (int i = 0; i < 3; ++i) {
    const Rect r = L::card(i);
    const int n = i + 1;
    c.roundedRect(r.x, r.y, r.width, r.height, 10);
    c.fill(kPanel);
    // Insetting by half a unit keeps the one-unit outline wholly inside the card's edge.
    c.roundedRect(r.x + 0.5, r.y + 0.5, r.width - 1, r.height - 1, 10);
    c.stroke(kVelvet.withAlpha(0.7), 1);
    c.text(titles[i], r.x + 10, r.y + 17, 11, Font::CondensedBold, palette::ink);
    // Pay and price are literals picked by card: 700 for 2000, 1000 for 3500, 300 for 1000. They
    // are text in a cached picture, so a change to the sums has to be made here as well.
    const int perLevel = static_cast<int>(n == 1 ? 700 : n == 2 ? 1000 : 300);
    c.text("+$" + std::to_string(perLevel) + " A CONTRACT", r.x + 10, r.y + 148, 8,
           Font::CondensedBold, kNeon);
    const int price = n == 1 ? 2000 : n == 2 ? 3500 : 1000;
    c.text("A LEVEL COSTS $" + std::to_string(price), r.x + 10, r.y + 160, 8, Font::Condensed,
           palette::inkDim);
  }
  strip(c, true);
}

}  // namespace

// The key holds the picture, level and size, so one picture at two sizes takes two layers.
// Anything new that alters the drawing must join the key, or an old layer would be shown. The
// one-unit margin leaves room for soft edges.
void drawClubPicture(Canvas& c, ClubPicture picture, int level, double w, double h) {
  c.cached(layerKey("club.picture", static_cast<int>(picture), level, w, h), {-1, -1, w + 2, h + 2},
           [&](Canvas& cc) { paintPicture(cc, picture, level, w, h); });
}

void drawUpgradePicture(Canvas& c, ClubPicture picture, int level) {
  // The first card's box supplies the width for every card; only its size is used, and the caller
  // places the origin.
  const Rect box = L::picture(0);
  drawClubPicture(c, picture, level, box.width, L::kPictureHeight);
  // The row of pips does not depend on which picture is above it, so the key needs only the level
  // and the cards share the layer.
  c.cached(layerKey("club.pips", level), {-1, L::kPictureHeight - 1, box.width + 2, 20},
           [&](Canvas& cc) {
             const double y = L::kPictureHeight + 9;
             for (int i = 0; i < 8; ++i) {
               const double x = 6 + i * 11.0;
               cc.circle(x, y, 3.6);
               // At level 3 the first three of the eight pips are lit and the label reads 3/8;
               // from level 8 on it reads TOP in gold.
               cc.fill(i < level ? kNeon : Color::hex(0x2a2a34));
             }
             cc.text(level >= 8 ? "TOP" : std::to_string(level) + "/8", box.width - 2, y + 3.5, 9,
                     Font::CondensedBold, level >= 8 ? kGold : palette::inkDim, Align::Right);
           });
}

void drawRedDen(Canvas& c, int level) {
  c.cached(layerKey("club.redDen", level), {0, 0, kW, kH},
           [level](Canvas& cc) { paintRedDen(cc, level); });
}

// Panels only: the area around them is left unpainted, so whatever was drawn before shows there.
void drawClubOffer(Canvas& c) {
  c.cached(layerKey("club.offer"), {0, 0, kW, kH}, paintOffer);
}

void drawClubOwned(Canvas& c) {
  c.cached(layerKey("club.owned"), {0, 0, kW, kH}, paintOwned);
}

// Joins den and panels in one layer, so a frame draws a single cached picture instead of two
// full-screen ones. The den depends on the level, so the level is in the key for the offer too.
void drawClubOverDen(Canvas& c, bool owned, int level) {
  c.cached(layerKey(owned ? "club.owned.den" : "club.offer.den", level), {0, 0, kW, kH},
           [owned, level](Canvas& cc) {
             paintRedDen(cc, level);
             if (owned) {
               paintOwned(cc);
             } else {
               paintOffer(cc);
             }
           });
}

// Drawn straight through, with no layer made here for each value. With dollar set, an empty text
// still shows the "$ " prefix.
void drawClubField(Canvas& c, double w, double h, const std::string& text, bool dollar) {
  drawTextField(c, w, h, dollar ? "$ " + text : text, 14, Align::Right);
}

void drawClubMessage(Canvas& c, const std::string& text) {
  // An empty text means no message, so not even the red box is drawn.
  if (text.empty()) return;
  // The text is part of the key, so each different message gets its own layer.
  c.cached(layerKey("club.message", text), {-1, -1, L::kMessage.width + 2, L::kMessage.height + 2},
           [&](Canvas& cc) {
             cc.roundedRect(0, 0, L::kMessage.width, L::kMessage.height, 6);
             cc.fill(palette::danger.withAlpha(0.25));
             cc.text(text, L::kMessage.width / 2, L::kMessage.height / 2 + 4.5, 12,
                     Font::CondensedBold, Color::hex(0xff7a8a), Align::Center);
           });
}

void drawClubButton(Canvas& c, double w, double h, const std::string& label, bool gold,
                    bool pressed) {
  drawButton(c, w, h, label, gold ? ButtonStyle::Primary : ButtonStyle::Secondary, pressed);
}

// Reaching the top changes only the label and style; pressed is passed on just the same.
void drawUpgradeButton(Canvas& c, double w, double h, bool top, bool pressed) {
  drawButton(c, w, h, top ? "TOP LEVEL" : "UPGRADE",
             top ? ButtonStyle::Grey : ButtonStyle::Secondary, pressed);
}

// Draws the purchase question from frame 2 on. The backdrop darkens over frames 2 to 13 while the
// card grows and fades in.
void drawConfirmWindow(Canvas& c, int frame) {
  if (frame <= 1) return;
  const double t = motion::progress(frame, 2, 13);
  const Rect r = L::kConfirmCard;
  c.beginPath();
  c.rect(0, 0, kW, kH);
  c.fill(Color::hex(0x000000, 0.55 * t));
  // The card starts at 0.7 of its size and ends at 1. The easing shoots slightly past its end
  // before settling, so the card is briefly larger than full size.
  const double s = 0.7 + 0.3 * motion::easeOutBack(t);
  c.save();
  // Moving to the card's centre, scaling, then stepping back by half its size makes it grow about
  // its middle; scaling at the corner would make it slide as it grows.
  c.translate(r.x + r.width / 2, r.y + r.height / 2);
  c.scale(s, s);
  c.translate(-r.width / 2, -r.height / 2);
  // The fade and the scale stay outside the key, so the frames of the animation share one layer.
  // Multiplying by 1.4 makes the card opaque at t of about 0.71, before the backdrop is fully
  // dark. The margin of 6 leaves room for the shadow.
  drawCachedFaded(c, layerKey("club.confirm"), {-6, -6, r.width + 12, r.height + 12},
                  std::clamp(t * 1.4, 0.0, 1.0), [&](Canvas& cc) {
                    drawSoftShadow(cc, 0, 0, r.width, r.height, 12, 5, 0.6);
                    drawEdgedCard(cc, r.width, r.height, 12, Color::hex(0x1a0c1a),
                                  kNeon.withAlpha(0.7), 1.2);
                    cc.text("BUY CLUB SNAKE?", r.width / 2, 30, 16, Font::CondensedBold,
                            palette::ink, Align::Center);
                    // 7200 is a fifth of 36000, in line with the share promised in the offer text.
                    // Both sums are written out here, so they have to be changed together.
                    cc.paragraph(
                        "It costs $36000. From the next contract on it pays you $7200 "
                        "for every one you finish.",
                        20, 56, r.width - 40, 10, 14, Font::Sans, palette::inkDim, Align::Center);
                  });
  c.restore();
}

void drawBoughtNotice(Canvas& c, int frame) {
  if (frame <= 1) return;
  const Rect r = L::kBoughtCard;
  double t = 1;
  // t drives the backdrop, the slide and the fade together. It rises over frames 2 to 16, stays at
  // 1 on frame 17, where neither test applies, and falls from 18 to 31.
  if (frame < 17) t = motion::easeOut(motion::progress(frame, 2, 16));
  if (frame >= 18) t = 1 - motion::easeIn(motion::progress(frame, 18, 31));
  c.beginPath();
  c.rect(0, 0, kW, kH);
  c.fill(Color::hex(0x000000, 0.5 * t));
  c.save();
  // The card drops in from 60 units above its place and leaves the same way: at t = 0.5 it hangs
  // 30 units too high.
  c.translate(r.x, r.y - (1 - t) * 60);
  drawCachedFaded(c, layerKey("club.bought"), {-6, -6, r.width + 12, r.height + 12}, t,
                  [&](Canvas& cc) {
                    drawSoftShadow(cc, 0, 0, r.width, r.height, 12, 5, 0.6);
                    drawEdgedCard(cc, r.width, r.height, 12, Color::hex(0x0c1a12), kGold, 1.5);
                    glow(cc, r.width / 2, 34, 90, kNeon, 0.15);
                    cc.text("THE SNAKE IS YOURS", r.width / 2, 38, 17, Font::CondensedBold, kNeon,
                            Align::Center);
                    cc.paragraph("Finish contracts, then come by and collect the takings.", 20, 64,
                                 r.width - 40, 10, 14, Font::Sans, palette::inkDim, Align::Center);
                  });
  c.restore();
  // A few sparks while it is up.
  if (frame >= 6 && frame < 18) {
    for (int i = 0; i < 8; ++i) {
      // Eight sparks stand an eighth of a turn apart, and the whole ring turns by 0.05 radians a
      // frame.
      const double a = i * kPi / 4 + frame * 0.05;
      // The radius grows from 110 to 125 over six frames and then jumps back, which gives two
      // bursts: frames 6 to 11 and 12 to 17. The ring is centred on the stage position 240, 150,
      // as the card's shift has been undone.
      const double d = 110 + (frame % 6) * 3;
      c.circle(240 + std::cos(a) * d, 150 + std::sin(a) * d * 0.55, 1.6);
      c.fill(kGold.withAlpha(0.8));
    }
  }
}

// Reduces the frame to one amount of appearance and leaves the card, its texts and its motion to
// drawRisingNotice.
void drawClubNotice(Canvas& c, int frame, const std::string& title, const std::string& body) {
  // In by frame 9, out from 78 to 89.
  constexpr motion::PopTiming kPop{.in = 9, .out = 78, .last = 89};
  drawRisingNotice(c, L::kNoticeCard, title, body, motion::popAmount(kPop, frame), 40);
}

}  // namespace v2
