/*
 * Paints the main menu and its dialogs with vector calls on a 480 by 320 stage: night city, title,
 * buttons, panels, credits, age notice and interim card. Most public functions wrap a private
 * paint routine in the canvas cache, so a key has to name everything that changes the picture,
 * while fades and the title's moving shine stay outside the cached bitmap. Scenery is built back
 * to front, each layer hiding the lower edge of the one behind it. Its variety comes from noise
 * looked up by fixed seeds and indices, with no state kept between calls, so a repaint uses the
 * same numbers again.
 */
#include "content/menu_art.hpp"
#include "content/art_kit.hpp"
#include "content/art_noise.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "content/ui_kit.hpp"

namespace v2 {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kStageW = 480;
constexpr double kStageH = 320;

using art::hash32;

using art::noise;

// Windows of one colour are collected and filled as one path.
class WindowBatch {
 public:
  // Rectangles are only stored here; nothing reaches the canvas until fill, so one batch can
  // gather windows from every building of a layer.
  void add(double x, double y, double w, double h) { rects_.push_back({x, y, w, h}); }
  void fill(Canvas& c, const Color& color) {
    // An empty batch returns before beginPath, so it leaves the canvas's current path alone.
    if (rects_.empty()) return;
    c.beginPath();
    for (const auto& r : rects_) c.rect(r.x, r.y, r.width, r.height);
    c.fill(color);
    // Emptying the list means a second fill paints nothing unless new windows were added in
    // between.
    rects_.clear();
  }

 private:
  std::vector<Rect> rects_;
};

// The recipe for one row of buildings. Two layers with the same values give the same row, because
// drawSkyline takes every variation from noise keyed by the seed. Heights cover the body only;
// roof pieces rise above it, a spire by 0.3 of the height.
struct SkylineLayer {
  uint32_t seed;
  double baseY;  // bottom of the buildings (hidden by the layer in front)
  double minH, maxH;
  // minW must stay above zero: drawSkyline moves right by at least this much per building, and
  // that is what ends its loop.
  double minW, maxW;
  Color body;
  Color rim;
  // winW and winH are the lit pane, cellW and cellH the grid step. The pane has to be smaller than
  // the cell, or neighbours merge; the near layer leaves 5.6 - 2.2 = 3.4 units between panes.
  double winW, winH, cellW, cellH;
  // A base value, scaled per building by 0.35 to 1.65. With 0.24 a quiet building lights about 8%
  // of its windows and a busy one about 40%.
  double litChance;
  double winAlpha;
  double coolShare;  // share of lit windows in cool white instead of amber
};

// A building height that follows a slow profile, so the skyline has clusters
// of towers and lower stretches instead of even noise.
double profileHeight(const SkylineLayer& l, double x, double n) {
  // The two sines swing by 0.3 and 0.2 around 0.5, so wave stays within 0..1. The weights 0.45 and
  // 0.55 add up to 1, which keeps the result between minH and maxH. In the far layer, wave and n
  // both at 0.5 give 48 + 80 * 0.5 = 88.
  const double wave = 0.5 + 0.3 * std::sin(x * 0.018 + l.seed) + 0.2 * std::sin(x * 0.047 + 2.0);
  return l.minH + (l.maxH - l.minH) * std::clamp(0.45 * wave + 0.55 * n, 0.0, 1.0);
}

// Walks from left to right, painting each building at once but only collecting its windows, which
// are filled in four calls at the end. Buildings never overlap within a layer, so painting the
// windows last cannot put one on a neighbour.
void drawSkyline(Canvas& c, const SkylineLayer& l) {
  WindowBatch amberHi, amberLo, cool, dark;
  std::vector<Rect> bodies;
  // Starting up to 20 units left of the stage lets the edge cut through a building instead of
  // lining up with a wall.
  double x = -noise(l.seed, 0) * 20;
  uint32_t i = 1;
  while (x < kStageW + 10) {
    // Each building owns the noise indices i * 7 + 1 to i * 7 + 6, one per decision. Index 0 sets
    // the starting offset, which is why i begins at 1. A new decision needs an index of its own,
    // or it will move in step with an existing one.
    const double w = l.minW + (l.maxW - l.minW) * noise(l.seed, i * 7 + 1);
    const double h = profileHeight(l, x + w / 2, noise(l.seed, i * 7 + 2));
    const double top = l.baseY - h;
    // One number picks the roof by range: 0.22 of the span gives a setback block, 0.14 a mast,
    // 0.12 a slant and 0.07 a spire. From 0.55 upwards the roof stays flat.
    const double roof = noise(l.seed, i * 7 + 3);

    // The body runs 60 units below baseY so no gap opens under a layer. The far layer ends at 262
    // + 60 = 322, just past the stage's bottom edge.
    c.fillRect(x, top, w, h + 60, l.body);
    // Roof shapes: a setback block, a mast with a warning light, a slant, a spire.
    if (roof < 0.22) {
      // The extra unit of height sinks the block into the body, so no seam shows where they meet;
      // the mast below does the same.
      c.fillRect(x + w * 0.2, top - h * 0.08, w * 0.6, h * 0.08 + 1, l.body);
    } else if (roof < 0.36) {
      c.fillRect(x + w * 0.5 - 0.6, top - h * 0.25, 1.2, h * 0.25 + 1, l.body);
      c.circle(x + w * 0.5, top - h * 0.25, 1.4);
      c.fill(palette::accent.withAlpha(0.25));
      c.circle(x + w * 0.5, top - h * 0.25, 0.7);
      c.fill(Color::hex(0xff6a4a, 0.9));
    } else if (roof < 0.48) {
      art::polygon(c, {{x, top + 0.5}, {x + w, top - w * 0.35}, {x + w, top + 0.5}}, l.body);
    } else if (roof < 0.55) {
      art::polygon(
          c, {{x + w * 0.3, top + 0.5}, {x + w * 0.5, top - h * 0.3}, {x + w * 0.7, top + 0.5}},
          l.body);
    }
    // Rim light from the glow over the horizon on the left edge and roof line.
    c.fillRect(x, top, 0.8, h, l.rim);
    c.fillRect(x, top, w, 0.6, l.rim);

    // Window grid; some buildings are mostly dark, some busy.
    const double busy = noise(l.seed, i * 7 + 4);
    const double chance = l.litChance * (0.35 + 1.3 * busy);
    // The 3 units taken off keep panes away from the walls, and the leftover width is split evenly
    // by offX. In the near layer a width of 30 gives 27 / 5.6, so 4 columns; the first pane starts
    // 5.5 units in and the last ends 5.5 units before the right wall.
    const int cols = static_cast<int>((w - 3) / l.cellW);
    const double offX = x + (w - cols * l.cellW) / 2 + (l.cellW - l.winW) / 2;
    const bool stripes = noise(l.seed, i * 7 + 5) < 0.18;  // office floors lit as bands
    uint32_t k = 0;
    for (double wy = top + l.cellH * 0.8; wy < l.baseY - l.winH; wy += l.cellH) {
      // The row's height doubles as its noise index, so wy must not be negative when it is cast.
      // Both layers keep their tops well below the stage's upper edge, and the interim card shifts
      // the canvas rather than these numbers.
      const bool floorLit = noise(l.seed * 3 + i, static_cast<uint32_t>(wy)) < chance;
      if (stripes) {
        // A band reaches from the left of the first pane to the right of the last one, hence the
        // one gap taken off the full grid width.
        if (floorLit) amberLo.add(offX, wy, cols * l.cellW - (l.cellW - l.winW), l.winH * 0.7);
        continue;
      }
      for (int col = 0; col < cols; ++col) {
        // k counts panes through the whole building, not per row, so rows do not repeat. Values
        // under chance are lit, those above 0.86 become faint unlit glass, and the rest leave the
        // wall bare.
        const double n = noise(l.seed + i * 131, ++k);
        const double wx = offX + col * l.cellW;
        if (n < chance) {
          // The colour uses a separate noise lookup, so it does not depend on how narrowly the
          // pane was lit. In the near layer tones under 0.18 are cool, those up to 0.18 + 0.82 *
          // 0.45 = 0.549 bright amber, and the rest dim amber.
          const double tone = noise(l.seed + 77, k + i * 977);
          if (tone < l.coolShare) {
            cool.add(wx, wy, l.winW, l.winH);
          } else if (tone < l.coolShare + (1 - l.coolShare) * 0.45) {
            amberHi.add(wx, wy, l.winW, l.winH);
          } else {
            amberLo.add(wx, wy, l.winW, l.winH);
          }
        } else if (n > 0.86) {
          dark.add(wx, wy, l.winW, l.winH);
        }
      }
    }
    // The same value decides whether there is a gap and how wide it is. Below 0.5 the next
    // building touches this one; from 0.5 up the gap is 3.5 to 6 units, never a thin sliver.
    const double gap = noise(l.seed, i * 7 + 6) < 0.5 ? 0 : 1 + noise(l.seed, i * 7 + 6) * 5;
    x += w + gap;
    ++i;
  }
  dark.fill(c, Color::hex(0xffffff, 0.035));
  amberLo.fill(c, palette::amberDim.withAlpha(l.winAlpha * 0.75));
  amberHi.fill(c, palette::amber.withAlpha(l.winAlpha));
  cool.fill(c, palette::windowCool.withAlpha(l.winAlpha * 0.7));
}

// Far towers: tall, pale against the haze, few small cool windows.
const SkylineLayer kFarLayer{.seed = 11,
                             .baseY = 262,
                             .minH = 48,
                             .maxH = 128,
                             .minW = 14,
                             .maxW = 34,
                             .body = Color::hex(0x10243a),
                             .rim = palette::tealBright.withAlpha(0.09),
                             .winW = 1.5,
                             .winH = 2.0,
                             .cellW = 3.6,
                             .cellH = 4.6,
                             .litChance = 0.16,
                             .winAlpha = 0.55,
                             .coolShare = 0.45};
// Near blocks: darker, wider, busy with warm windows.
const SkylineLayer kMidLayer{.seed = 5,
                             .baseY = 282,
                             .minH = 38,
                             .maxH = 112,
                             .minW = 22,
                             .maxW = 48,
                             .body = Color::hex(0x0a1628),
                             .rim = palette::tealBright.withAlpha(0.12),
                             .winW = 2.2,
                             .winH = 2.8,
                             .cellW = 5.6,
                             .cellH = 6.8,
                             .litChance = 0.24,
                             .winAlpha = 0.9,
                             .coolShare = 0.18};

// Covers the whole stage with opaque colour, so it has to come before the rest of the scenery.
void drawSky(Canvas& c) {
  c.beginPath();
  c.rect(0, 0, kStageW, kStageH);
  c.fill(Gradient::linear(0, 0, 0, 270,
                          {{0, Color::hex(0x03060e)},
                           {0.42, Color::hex(0x0a1730)},
                           {0.72, Color::hex(0x123652)},
                           {0.9, Color::hex(0x1f5566)},
                           {1, Color::hex(0x3c5f68)}}));
  // Warm light over the city centre: dusk and street lamps on the haze.
  c.beginPath();
  c.rect(0, 0, kStageW, kStageH);
  c.fill(Gradient::radialFrom(170, 300, 10, 260,
                              {{0, Color::hex(0xff9a4a, 0.30)},
                               {0.45, Color::hex(0xd0623a, 0.10)},
                               {1, Color::hex(0xd0623a, 0)}}));

  // Stars, denser towards the top, in three brightnesses (one path each).
  for (int level = 0; level < 3; ++level) {
    c.beginPath();
    for (uint32_t i = 0; i < 90; ++i) {
      // Every pass looks at all 90 stars but draws only those of its own level. A star's level
      // comes from fixed noise, so 0.5 * 3 = 1.5 puts it in level 1 and in no other pass.
      if (static_cast<int>(noise(904, i) * 3) != level) continue;
      const double x = noise(901, i) * kStageW;
      // The power above 1 pulls stars upwards: a noise value of 0.5 lands at about 0.33 * 170 = 56
      // instead of 85. None goes below 170.
      const double y = std::pow(noise(902, i), 1.6) * 170;
      const double r = 0.3 + noise(903, i) * 0.4 + level * 0.12;
      // Moving to the arc's own starting point keeps the shared path from drawing a line from the
      // previous star to this one.
      c.moveTo(x + r, y);
      c.arc(x, y, r, 0, 2 * kPi);
      c.closePath();
    }
    c.fill(Color::hex(0xe4eeff, 0.25 + level * 0.25));
  }
}

// A flat cloud: a long pill with a few bumps rising from its flat bottom,
// drawn once in `rim` a little higher and then in `body`, which leaves a lit
// upper edge.
void drawCloud(Canvas& c, double x, double y, double w, double h, const Color& body,
               const Color& rim) {
  // Each pair is a bump's centre as a share of the cloud's width and its radius as a share of the
  // height, so the outline scales with the cloud.
  constexpr std::array<std::array<double, 2>, 4> bumps{
      {{0.24, 0.85}, {0.42, 1.35}, {0.6, 1.05}, {0.76, 0.7}}};
  auto shape = [&](double dy) {
    c.beginPath();
    const double r = h / 2;
    c.moveTo(x + r, y + dy);
    c.arc(x + w - r, y + r + dy, r, -kPi / 2, kPi / 2);
    c.arc(x + r, y + r + dy, r, kPi / 2, 3 * kPi / 2);
    c.closePath();
    for (const auto& b : bumps) {
      const double bx = x + w * b[0];
      const double br = h * b[1];
      // The bump's centre sits 0.55 of its radius above the cloud's bottom, so its lower part
      // hangs beneath that line and relies on the clip below. For a height of 8 the largest radius
      // is 10.8, and that bump peaks about 8.7 units above y.
      c.moveTo(bx + br, y + h - br * 0.55 + dy);
      c.arc(bx, y + h - br * 0.55 + dy, br, 0, 2 * kPi);
      c.closePath();
    }
  };
  c.save();
  c.beginPath();
  // The clip ends exactly at y + h, which cuts the bumps into a flat underside for both passes.
  // Its top at y - 3h leaves ample room for the tallest bump.
  c.rect(x - 1, y - 3 * h, w + 2, 4 * h);
  c.clip();
  shape(-0.9);
  c.fill(rim);
  shape(0);
  c.fill(body);
  c.restore();
}

void drawMoon(Canvas& c) {
  constexpr double cx = 398;
  constexpr double cy = 66;
  constexpr double r = 30;
  c.circle(cx, cy, 130);
  // The halo's gradient starts at the moon's radius, so the glow is strongest right at the rim and
  // fades to nothing at 130.
  c.fill(Gradient::radialFrom(cx, cy, r, 130,
                              {{0, palette::moon.withAlpha(0.20)},
                               {0.35, palette::moon.withAlpha(0.06)},
                               {1, palette::moon.withAlpha(0)}}));
  c.circle(cx, cy, r);
  // The gradient's centre is shifted up and to the left, which shades the disc towards the lower
  // right and makes it look round.
  c.fill(Gradient::radialFrom(cx - 9, cy - 10, 2, r * 1.35,
                              {{0, Color::hex(0xfffaee)}, {1, Color::hex(0xd8c7a6)}}));
  // Maria: a few soft darker patches.
  const std::array<std::array<double, 3>, 5> maria{
      {{-9, -4, 7}, {6, -11, 5}, {10, 6, 8}, {-4, 12, 5}, {-15, 8, 3.5}}};
  c.save();
  c.circle(cx, cy, r);
  c.clip();
  for (const auto& m : maria) {
    c.circle(cx + m[0], cy + m[1], m[2]);
    c.fill(Color::hex(0x9f8f74, 0.16));
  }
  c.restore();
  // Thin clouds drifting across the lower half of the moon.
  // Two long clouds drifting past the lower half of the moon, lit along the top.
  drawCloud(c, 350, 80, 92, 8, Color::hex(0x172742), Color::hex(0x9aa0ac, 0.6));
  drawCloud(c, 300, 98, 64, 6, Color::hex(0x14223c), Color::hex(0x6e778a, 0.45));
}

// The faint reticle behind the title: the game's scope motif.
void drawTitleReticle(Canvas& c) {
  constexpr double cx = 156;
  constexpr double cy = 74;
  const Color line = palette::tealBright.withAlpha(0.07);
  c.circle(cx, cy, 112);
  c.stroke(line, 1.2);
  c.circle(cx, cy, 84);
  c.stroke(palette::tealBright.withAlpha(0.04), 0.8);
  for (int i = 0; i < 24; ++i) {
    const double a = i * kPi / 12;
    // Ticks stand every 15 degrees and end on the outer ring at 112. Every sixth one, on the axes,
    // starts at 100 instead of 106 and so reads as a major mark.
    const double in = i % 6 == 0 ? 100 : 106;
    art::line(c, cx + std::cos(a) * in, cy + std::sin(a) * in, cx + std::cos(a) * 112,
              cy + std::sin(a) * 112, line, i % 6 == 0 ? 1.4 : 0.8);
  }
  c.beginPath();
  // Only the left, right and lower arms are drawn. An upper arm starting at the same distance
  // would begin at 74 - 118 = -44, above the stage.
  c.moveTo(cx - 150, cy);
  c.lineTo(cx - 118, cy);
  c.moveTo(cx + 118, cy);
  c.lineTo(cx + 160, cy);
  c.moveTo(cx, cy + 118);
  c.lineTo(cx, cy + 170);
  c.stroke(palette::tealBright.withAlpha(0.05), 1);
}

// The haze starts clear at y0, peaks at 70% of the way down and still has 0.6 of its strength at
// y1. For 190 to 272 at 0.35 the peak is near 247 and 0.21 is left at the lower edge, so later
// layers are needed to cover that edge.
void drawHaze(Canvas& c, double y0, double y1, double alpha) {
  c.beginPath();
  c.rect(0, y0, kStageW, y1 - y0);
  c.fill(Gradient::linear(0, y0, 0, y1,
                          {{0, palette::haze.withAlpha(0)},
                           {0.7, palette::haze.withAlpha(alpha)},
                           {1, palette::haze.withAlpha(alpha * 0.6)}}));
}

// A distant broadcast tower, the landmark of the skyline.
void drawTower(Canvas& c) {
  constexpr double x = 300;
  // The same colour as the far layer's buildings, and the shaft ends at their baseY of 262, so the
  // tower blends into that row.
  const Color body = Color::hex(0x10243a);
  art::polygon(c, {{x - 5, 262}, {x - 1.6, 130}, {x + 1.6, 130}, {x + 5, 262}}, body);
  c.ellipse(x, 134, 7, 3.5);
  c.fill(body);
  c.fillRect(x - 3.5, 134, 7, 5, body);
  c.fillRect(x - 0.5, 96, 1, 36, body);
  c.fillRect(x - 4, 136, 8, 1, palette::amber.withAlpha(0.55));
  c.circle(x, 96, 2.4);
  c.fill(palette::accent.withAlpha(0.25));
  c.circle(x, 96, 0.9);
  c.fill(Color::hex(0xff6a4a));
}

// The props go first because the parapet hides their feet: mast, unit and vent end at 284 to 286,
// while the coping slab starts at 282. Painting the parapet earlier would leave them standing in
// front of it.
void drawRooftop(Canvas& c) {
  const Color dark = Color::hex(0x050910);
  // Props standing on the roof behind the parapet.
  c.fillRect(438, 180, 1.6, 104, dark);  // antenna mast
  c.beginPath();
  c.moveTo(430, 200);
  c.lineTo(448, 200);
  c.moveTo(432, 214);
  c.lineTo(446, 214);
  c.stroke(dark, 1.2);
  c.circle(438.8, 180, 2.6);
  c.fill(palette::accent.withAlpha(0.3));
  c.circle(438.8, 180, 1.1);
  c.fill(Color::hex(0xff5a3a));
  c.roundedRect(212, 262, 46, 24, 2);  // air-conditioning unit
  c.fill(dark);
  c.circle(235, 272, 7);
  c.stroke(Color::hex(0x1a2a40), 1);
  c.fillRect(262, 270, 10, 16, dark);  // vent
  c.roundedRect(259, 266, 16, 5, 1.5);
  c.fill(dark);
  c.fillRect(212, 262, 46, 0.7, palette::tealBright.withAlpha(0.15));

  // Parapet: coping slab with a lit edge, then the wall.
  c.fillRect(0, 286, kStageW, kStageH - 286, dark);
  c.beginPath();
  c.rect(0, 282, kStageW, 7);
  c.fill(Gradient::linear(0, 282, 0, 289, {{0, Color::hex(0x1a2a40)}, {1, Color::hex(0x0b1220)}}));
  c.fillRect(0, 282, kStageW, 0.8, palette::tealBright.withAlpha(0.25));
  c.beginPath();
  for (double x = 60; x < kStageW; x += 80) {
    c.moveTo(x, 289);
    c.lineTo(x, kStageH);
  }
  c.stroke(Color::hex(0xffffff, 0.025), 1);
}

// The middle stays clear out to a radius of 150. A bottom corner is about 294 units from the
// centre, which gives roughly 0.45 darkness there.
void drawVignette(Canvas& c) {
  c.beginPath();
  c.rect(0, 0, kStageW, kStageH);
  c.fill(Gradient::radialFrom(240, 150, 150, 340,
                              {{0, Color::hex(0x000000, 0)}, {1, Color::hex(0x000000, 0.6)}}));
}

// --- Title -----------------------------------------------------------------

struct TitleLayout {
  double size = 0;      // font size of the word
  double squeeze = 0;   // horizontal scale of the word
  double x = 0;         // left of the word
  double baseline = 0;  // of the word and the "2"
  double cap = 0;       // cap height of the word
  // The centre of the ring, and also the point on which the "2" is centred.
  double ringX = 0;
  double ringY = 0;
  double ringR = 0;
  double twoSize = 0;
};

constexpr const char* kTitleWord = "VARNLEY";
constexpr const char* kSubtitle = "THE HIRED MARKSMAN";

// Fixes the ring's size first and lets the word take the remaining width, so a wider font shrinks
// the word and not the ring. The result depends only on constants and font measurements, which is
// why the title bitmaps can use fixed cache keys.
TitleLayout titleLayout(Canvas& c) {
  const Rect& a = menu_layout::kTitle;
  TitleLayout t;
  t.squeeze = 0.8;
  t.ringR = 28.5;
  // The ring with its ticks, their outline and the block shadow reaches
  // kRingReach beyond its radius; the word takes the width that is left.
  constexpr double kRingReach = 3 + 2.4 + 3.6;
  constexpr double kGap = 8;
  // Ring and reach take 2 * (28.5 + 9) = 75 units, and with the gap and one spare unit the word
  // gets the box width less 84.
  const double available = a.width - 2 * (t.ringR + kRingReach) - kGap - 1;
  // The squeezed width of the word per unit of font size, measured at 100. Dividing the free width
  // by it gives the largest size that fits.
  const double unit = c.measureText(kTitleWord, 100, Font::CondensedBold) / 100 * t.squeeze;
  t.size = std::min(66.0, available / unit);
  t.cap = t.size * 0.729;
  t.x = a.x + 3;
  // The 3.6 in the reach is the block shadow, which falls only to the right and downwards. It is
  // taken off again here and in ringY because the ring needs no such room on its left and top.
  t.ringX = t.x + unit * t.size + kGap + t.ringR + kRingReach - 3.6;
  t.ringY = a.y + 1 + t.ringR + kRingReach - 3.6;
  // Half the cap height below the ring's centre, so the word's capitals and the ring share one
  // middle line.
  t.baseline = t.ringY + t.cap / 2;
  t.twoSize = t.ringR * 1.52;
  return t;
}

void wordText(Canvas& c, const TitleLayout& t, double dx, double dy, const Color& color) {
  c.save();
  // The shift comes before the squeeze, so dx is in plain stage units. In the other order the
  // shadow and outline would move less sideways than those of the ring and the "2".
  c.translate(t.x + dx, t.baseline + dy);
  c.scale(t.squeeze, 1);
  c.text(kTitleWord, 0, 0, t.size, Font::CondensedBold, color);
  c.restore();
}

void twoText(Canvas& c, const TitleLayout& t, double dx, double dy, const Color& color) {
  c.text("2", t.ringX + dx, t.ringY + t.twoSize * 0.729 / 2 + dy, t.twoSize, Font::CondensedBold,
         color, Align::Center);
}

// Fills the letters in horizontal bands, a stepped top-to-bottom gradient.
template <typename DrawText>
void bandedText(Canvas& c, double top, double height, const Color& from, const Color& to, int bands,
                DrawText&& draw) {
  // Calls draw once per band with the colour alone changing, so draw must paint the same shape
  // each time. There must be at least two bands, since the colour step divides by bands - 1; that
  // divisor also makes the first band exactly from and the last exactly to.
  for (int i = 0; i < bands; ++i) {
    c.save();
    c.beginPath();
    // Each band runs to the bottom and the next one paints over its lower
    // part, so no seam shows between bands.
    c.rect(0, top + height * i / bands, kStageW, height * (bands - i) / bands + 2);
    c.clip();
    draw(from.mix(to, static_cast<double>(i) / (bands - 1)));
    c.restore();
  }
}

void drawRing(Canvas& c, const TitleLayout& t, double dx, double dy, const Color& color,
              double width) {
  const double cx = t.ringX + dx;
  const double cy = t.ringY + dy;
  const double gap = 0.2;
  for (int q = 0; q < 4; ++q) {
    // Leaving 0.2 radians free at both ends of each quarter opens a gap at the four axes. The
    // first arc, for example, runs from 0.2 to about 1.37.
    const double a0 = q * kPi / 2 + gap;
    const double a1 = (q + 1) * kPi / 2 - gap;
    c.beginPath();
    c.arc(cx, cy, t.ringR, a0, a1);
    c.stroke(color, width);
  }
  art::crosshairPath(c, cx, cy, t.ringR - 6, t.ringR + 3);
  c.stroke(color, width * 0.8);
}

// The space kept between the end of the subtitle's rule and the ring.
constexpr double kGapBeforeRing = 6;

// Paints everything in the title that does not move. The order matters: shadow, outline and face
// overlap, and each must cover the one before it.
void drawTitleStatic(Canvas& c, const TitleLayout& t) {
  const Color deep = Color::hex(0x02050b);
  // A warm glow behind the ring, kept inside the title's box.
  c.save();
  c.beginPath();
  c.rect(menu_layout::kTitle.x, menu_layout::kTitle.y, menu_layout::kTitle.width,
         menu_layout::kTitle.height);
  c.clip();
  c.circle(t.ringX, t.ringY, t.ringR + 3);
  c.fill(Gradient::radialFrom(t.ringX, t.ringY, t.ringR * 0.4, t.ringR + 3,
                              {{0, palette::accent.withAlpha(0.0)},
                               {0.75, palette::accent.withAlpha(0.2)},
                               {1, palette::accent.withAlpha(0)}}));
  c.restore();
  // Extruded block shadow, then a dark outline, then the banded face.
  for (int k = 4; k >= 1; --k) {
    // The farthest copy, k = 4, is offset by 2.8 and 3.6 and is the darkest; nearer copies get
    // lighter and are painted over it. The 3.6 is the amount titleLayout reserves for the shadow.
    const Color ext = Color::hex(0x050b16).mix(Color::hex(0x0e1a2e), (4 - k) / 4.0);
    wordText(c, t, k * 0.7, k * 0.9, ext);
    twoText(c, t, k * 0.7, k * 0.9, ext);
    drawRing(c, t, k * 0.7, k * 0.9, ext, 3.2);
  }
  // The outline is the text stamped twelve times around a circle of radius 1.6. The ring needs no
  // stamping: a stroke of 6 under one of 3.2 leaves 1.4 showing on each side.
  for (int i = 0; i < 12; ++i) {
    const double a = 2 * kPi * i / 12;
    wordText(c, t, std::cos(a) * 1.6, std::sin(a) * 1.6, deep);
    twoText(c, t, std::cos(a) * 1.6, std::sin(a) * 1.6, deep);
  }
  drawRing(c, t, 0, 0, deep, 6);
  const double top = t.baseline - t.cap - 1;
  bandedText(c, top, t.cap + 2, Color::hex(0xffffff), Color::hex(0x9fb4cc), 22,
             [&](const Color& col) { wordText(c, t, 0, 0, col); });
  const double ringTop = t.ringY - t.ringR - 4;
  bandedText(c, ringTop, 2 * t.ringR + 8, palette::accentLight, Color::hex(0xd92f12), 16,
             [&](const Color& col) {
               twoText(c, t, 0, 0, col);
               drawRing(c, t, 0, 0, col, 3.2);
             });

  // Subtitle with an accent lead-in and a rule to the ring's edge.
  const double sy = t.baseline + 22;
  const double sx = t.x + 22;
  c.roundedRect(t.x + 1, sy - 5.2, 15, 2.6, 1.3);
  c.fill(palette::accent);
  drawTrackedText(c, kSubtitle, sx + 0.6, sy + 0.8, 10.5, Font::CondensedBold,
                  Color::hex(0x000000, 0.5), 3.1);
  drawTrackedText(c, kSubtitle, sx, sy, 10.5, Font::CondensedBold, palette::inkDim, 3.1);
  const double end = sx + measureTrackedText(c, kSubtitle, 10.5, Font::CondensedBold, 3.1) + 8;
  const double right = t.ringX - t.ringR - kGapBeforeRing;
  // A long subtitle can already reach the ring, and then the rule is left out rather than drawn
  // with a negative width.
  if (end < right) {
    c.fillRect(end, sy - 4.4, right - end, 1, palette::tealBright.withAlpha(0.35));
  }
}

void drawTitleGlint(Canvas& c, const TitleLayout& t, double progress) {
  const Rect& a = menu_layout::kTitle;
  const double slant = 26;
  const double travel = a.width + 2 * slant + 40;
  // The sweep's centre runs from 46 units left of the box to 46 units right of it. The wider band
  // reaches at most 11 + 26 = 37 from its centre, so it is fully outside at progress 0 and at 1.
  const double gx = a.x - slant - 20 + travel * progress;
  auto band = [&](double half) {
    art::polygonPath(c, {{gx - half + slant, a.y},
                         {gx + half + slant, a.y},
                         {gx + half - slant, a.bottom()},
                         {gx - half - slant, a.bottom()}});
  };
  // The lit letters are one bitmap; each pass shows it through its band at
  // its own strength, so a sweep frame costs two small blits.
  const std::array<std::pair<double, double>, 2> passes{{{11, 0.35}, {3.5, 0.9}}};
  // The narrow band lies inside the wide one, so its area is lit by both passes and forms a bright
  // core with softer sides.
  for (const auto& [half, alpha] : passes) {
    c.save();
    band(half);
    c.clip();
    c.beginLayer();
    // The key is fixed, so the drawing inside must not depend on progress; only the clip around it
    // moves.
    c.cached("menu.title.glint", a, [&t](Canvas& cc) {
      wordText(cc, t, 0, 0, Color::hex(0xffffff));
      twoText(cc, t, 0, 0, Color::hex(0xffe2cc));
      drawRing(cc, t, 0, 0, Color::hex(0xffe2cc), 3.2);
    });
    c.endLayer(alpha);
    c.restore();
  }
}

// --- Small pieces ------------------------------------------------------------

void drawRifleGlyph(Canvas& c, double x, double y, double s, const Color& color) {
  // A side view of a scoped rifle, about 24s by 8s, muzzle to the right.
  c.save();
  // Moving before scaling keeps x and y in the caller's units. The outline is 24 wide, so a caller
  // centres it by going back 12 * s.
  c.translate(x, y);
  c.scale(s, s);
  art::polygon(c,
               {{0, 4.2},  // stock
                {6.5, 3.4},
                {8.5, 3.4},
                {24, 3.4},  // barrel
                {24, 4.3},
                {11.5, 4.3},
                {10, 6.2},  // grip
                {8.6, 6.2},
                {8.9, 4.6},
                {6.2, 5.0},
                {0.6, 7.6}},
               color);
  c.roundedRect(8.6, 0.4, 9.6, 2.0, 1.0);  // scope
  c.fill(color);
  c.fillRect(10.5, 2.2, 1, 1.4, color);
  c.fillRect(15.5, 2.2, 1, 1.4, color);
  c.restore();
}

}  // namespace

// --- Public pieces -------------------------------------------------------------

void drawMenuCity(Canvas& c) {
  // Runs from back to front. The title reticle comes before the buildings, so rooftops can hide
  // its lower parts, and each haze settles on the layer just painted before the next stands in
  // front of it.
  drawSky(c);
  drawTitleReticle(c);
  drawMoon(c);
  drawSkyline(c, kFarLayer);
  drawTower(c);
  drawHaze(c, 190, 272, 0.35);
  drawSkyline(c, kMidLayer);
  drawHaze(c, 250, 290, 0.18);
  drawRooftop(c);
}

void drawMenuBackground(Canvas& c) {
  // Nothing in the scene depends on the frame, so all of it fits in one stage-sized bitmap.
  c.cached(kMenuBackgroundKey, {0, 0, kStageW, kStageH}, [](Canvas& cc) {
    drawMenuCity(cc);
    drawVignette(cc);
  });
}

void drawMenuTitle(Canvas& c, int frame) {
  const TitleLayout t = titleLayout(c);
  // The letters are drawn once into a bitmap; only the glint is drawn live.
  c.cached("menu.title", menu_layout::kTitle, [&t](Canvas& cc) { drawTitleStatic(cc, t); });
  constexpr int kCycle = 90;
  constexpr int kStart = 30;
  constexpr int kSweep = 22;
  // Adding kCycle before the second remainder makes negative frames wrap as well. The phase runs
  // from -30 to 59: frame 30 gives 0 and starts the sweep, frame 51 gives 21 and is its last, and
  // frame -1 gives 59.
  const int phase = ((frame % kCycle) + kCycle) % kCycle - kStart;
  if (phase >= 0 && phase < kSweep) {
    // The half step samples the middle of each frame, so p runs from about 0.02 to 0.98. The cubic
    // below eases the sweep in and out.
    const double p = (phase + 0.5) / kSweep;
    drawTitleGlint(c, t, p * p * (3 - 2 * p));
  }
}

namespace {

// Paints one look of the button at its own origin, from the shadow up to the label. The face is 4
// units shorter than the button; that margin holds the shadow and the 2 units a pressed face
// sinks.
void paintMenuButton(Canvas& c, const std::string& label, bool grey, bool pressed) {
  constexpr double w = menu_layout::kButtonW;
  constexpr double h = menu_layout::kButtonH;
  constexpr double faceH = h - 4;
  constexpr double r = 5;
  constexpr double notch = 30;
  const double y = pressed ? 2 : 0;
  const double dim = pressed ? 0.25 : 0;
  const Color black = Color::hex(0x000000);

  // Both looks end the shadow at the same height, 3.5 + 0.5 or 3 + 1 below the face's length, so
  // only the face seems to move when pressed.
  c.roundedRect(0.5, pressed ? 3.5 : 3, w - 1, faceH + (pressed ? 0.5 : 1), r);
  c.fill(black.withAlpha(pressed ? 0.25 : 0.45));
  c.roundedRect(0, y + (pressed ? 1 : 2), w, faceH, r);
  c.fill(grey ? Color::hex(0x15181e) : Color::hex(0x070d18));

  const Color top = grey ? Color::hex(0x262a33) : Color::hex(0x1f3454);
  const Color base = grey ? Color::hex(0x1b1e25) : Color::hex(0x111e34);
  c.roundedRect(0, y, w, faceH, r);
  c.fill(
      Gradient::linear(0, y, 0, y + faceH, {{0, top.mix(black, dim)}, {1, base.mix(black, dim)}}));

  c.save();
  c.roundedRect(0, y, w, faceH, r);
  c.clip();
  // The accent notch on the left, cut at a slant.
  const Color nTop = grey ? Color::hex(0x4a505b) : palette::accentLight;
  const Color nBase = grey ? Color::hex(0x3a3f48) : palette::accent;
  // The slant goes from 36 at the top to 28 at the bottom; the clip rounds its left corners to
  // match the face.
  art::polygonPath(c, {{0, y}, {notch + 6, y}, {notch - 2, y + faceH}, {0, y + faceH}});
  c.fill(Gradient::linear(0, y, 0, y + faceH,
                          {{0, nTop.mix(black, dim)}, {1, nBase.mix(black, dim)}}));
  c.fillRect(0, y, w, faceH * 0.46, Color::hex(0xffffff, pressed ? 0.02 : 0.05));
  // This outline extends past the face's bottom, where the clip removes it, so the bright line
  // shows along the top and the sides but not underneath.
  c.roundedRect(0, y + 1, w, faceH + 4, r);
  c.stroke(Color::hex(0xffffff, grey ? 0.06 : (pressed ? 0.1 : 0.2)), 1.1);
  c.restore();
  c.roundedRect(0.5, y + 0.5, w - 1, faceH - 1, r - 0.5);
  c.stroke(grey ? Color::hex(0xffffff, 0.05) : palette::tealBright.withAlpha(0.22), 1);

  // A chevron in the notch, and the label centred in the rest of the bar.
  const double cy = y + faceH / 2;
  c.beginPath();
  c.moveTo(11, cy - 6);
  c.lineTo(17, cy);
  c.lineTo(11, cy + 6);
  c.stroke((grey ? palette::inkGrey : palette::ink).mix(black, dim), 2.6);
  const double cx = notch + (w - notch) / 2 + 2;
  const double size = fitTextSize(c, label, 16, Font::CondensedBold, w - notch - 20);
  // Lowering the baseline by 0.36 of the size, about half the cap height used for the title,
  // centres the capitals on cy.
  const double base2 = cy + size * 0.36;
  if (!grey) {
    drawTrackedText(c, label, cx, base2 + 1.2, size, Font::CondensedBold, black.withAlpha(0.45),
                    1.6, Align::Center);
  }
  drawTrackedText(c, label, cx, base2, size, Font::CondensedBold,
                  grey ? Color::hex(0x5e6573) : palette::ink.mix(black, dim), 1.6, Align::Center);
}

}  // namespace

namespace {

void paintMenuButtonSlot(Canvas& c, bool active) {
  constexpr double w = menu_layout::kSlotW;
  constexpr double h = menu_layout::kSlotH;
  constexpr double r = 8;
  // The engraved track: a dark recess, shaded at the top, lit along the bottom.
  c.roundedRect(0, 0, w, h, r);
  c.fill(Color::hex(0x02050b, 0.72));
  c.save();
  c.roundedRect(0, 0, w, h, r);
  c.clip();
  c.beginPath();
  c.rect(0, 0, w, 10);
  c.fill(Gradient::linear(0, 0, 0, 10,
                          {{0, Color::hex(0x000000, 0.5)}, {1, Color::hex(0x000000, 0)}}));
  // Starting 3 units above the slot pushes the upper line out of the clip, while the lower one
  // lands at h - 0.5. Only the bottom rim is left lit.
  c.roundedRect(0.5, -3, w - 1, h + 2.5, r);
  c.stroke(palette::tealBright.withAlpha(0.2), 1);
  c.restore();
  // Engraved ticks along the track, like the marks on a scope turret.
  c.beginPath();
  for (int i = 0; i < 9; ++i) {
    const double x = 30 + i * 14;
    c.moveTo(x, h - 2.2);
    // Ticks 0, 4 and 8 are longer, which puts a major mark at both ends and in the middle of the
    // nine.
    c.lineTo(x, h - (i % 4 == 0 ? 3.6 : 2.9));
  }
  c.stroke(palette::tealBright.withAlpha(0.25), 0.6);

  // The status lamp on the right end of the track.
  const double lx = w - 2.1;
  const double ly = h / 2;
  if (active) {
    // The glow is 7 wide around a lamp only 2.1 from the right edge, so without the clip it would
    // spill 1.4 units outside the slot.
    c.save();
    c.roundedRect(0, 0, w, h, r);
    c.clip();
    c.roundedRect(lx - 3.5, ly - 12, 7, 24, 3.5);
    c.fill(Gradient::radialFrom(
        lx, ly, 0, 12, {{0, palette::lampOn.withAlpha(0.35)}, {1, palette::lampOn.withAlpha(0)}}));
    c.restore();
  }
  c.roundedRect(lx - 1.1, ly - 8, 2.2, 16, 1.1);
  c.fill(active ? palette::lampOn : palette::lampOff);
  if (active) {
    c.roundedRect(lx - 0.45, ly - 6.5, 0.9, 6, 0.45);
    c.fill(Color::hex(0xdfffea, 0.8));
  }
}

}  // namespace

void drawSocialButton(Canvas& c, bool pressed) {
  drawIconButton(c, 34, Icon::Community, pressed);
}

namespace {

void paintPrequelButton(Canvas& c, bool pressed) {
  // The size is written out here, while drawPrequelButton takes its cache box from kPrequel; the
  // two have to be changed together.
  constexpr double w = 128;
  constexpr double h = 34;
  constexpr double faceH = h - 4;
  constexpr double r = faceH / 2;
  const double y = pressed ? 2 : 0;
  const double dim = pressed ? 0.25 : 0;
  const Color black = Color::hex(0x000000);

  c.roundedRect(0.5, pressed ? 3.5 : 3, w - 1, faceH + (pressed ? 0.5 : 1), r);
  c.fill(black.withAlpha(pressed ? 0.25 : 0.45));
  c.roundedRect(0, y + (pressed ? 1 : 2), w, faceH, r);
  c.fill(Color::hex(0x061019));
  c.roundedRect(0, y, w, faceH, r);
  c.fill(Gradient::linear(
      0, y, 0, y + faceH,
      {{0, Color::hex(0x1c4a5c).mix(black, dim)}, {1, Color::hex(0x102b3c).mix(black, dim)}}));
  c.save();
  c.roundedRect(0, y, w, faceH, r);
  c.clip();
  c.fillRect(0, y, w, faceH * 0.46, Color::hex(0xffffff, pressed ? 0.02 : 0.05));
  c.roundedRect(0, y + 1, w, faceH + 4, r);
  c.stroke(Color::hex(0xffffff, pressed ? 0.1 : 0.2), 1.1);
  c.restore();
  c.roundedRect(0.5, y + 0.5, w - 1, faceH - 1, r - 0.5);
  c.stroke(palette::tealBright.withAlpha(0.35), 1);

  // The rifle in a small dark disc, then "PLAY" over "VARNLEY 1".
  const double cy = y + faceH / 2;
  c.circle(r, cy, r - 3.5);
  c.fill(Color::hex(0x071521).mix(black, dim));
  c.circle(r, cy, r - 3.5);
  c.stroke(palette::tealBright.withAlpha(0.3), 0.8);
  // At 0.85 the rifle is 20.4 long, so stepping back 10.2 centres it in the disc.
  drawRifleGlyph(c, r - 10.2, cy - 3.8, 0.85, palette::ink.mix(black, dim));
  const double tx = 2 * r + 2;
  drawTrackedText(c, "PLAY", tx, cy - 3, 7.5, Font::CondensedBold,
                  palette::tealBright.mix(black, dim), 1.6);
  const std::string name = "VARNLEY ";
  const double nameSize = 13;
  c.text(name, tx, cy + 9, nameSize, Font::CondensedBold, palette::ink.mix(black, dim));
  // The digit is a separate text because of its colour, so its place comes from measuring the
  // name, including the trailing space.
  c.text("1", tx + c.measureText(name, nameSize, Font::CondensedBold), cy + 9, nameSize,
         Font::CondensedBold, palette::accentLight.mix(black, dim));
}

}  // namespace

namespace {

void paintModalBackdrop(Canvas& c) {
  c.beginPath();
  c.rect(0, 0, kStageW, kStageH);
  c.fill(Gradient::radialFrom(240, 160, 60, 300,
                              {{0, Color::hex(0x02050b, 0.5)}, {1, Color::hex(0x02050b, 0.78)}}));
}

}  // namespace

namespace {

// The wording is fixed and there are no parameters, so one cache entry serves every showing.
void paintConfirmPanel(Canvas& c) {
  constexpr double w = menu_layout::kConfirmPanel.width;
  constexpr double h = menu_layout::kConfirmPanel.height;
  drawPanel(c, w, h, "NEW GAME");
  // A warning mark beside the question.
  constexpr double ix = 34;
  constexpr double iy = 66;
  art::polygon(c, {{ix, iy - 13}, {ix + 14, iy + 11}, {ix - 14, iy + 11}}, palette::amber);
  c.roundedRect(ix - 1.4, iy - 5, 2.8, 10, 1.4);
  c.fill(palette::navyDeep);
  c.circle(ix, iy + 7.8, 1.6);
  c.fill(palette::navyDeep);
  c.text("Start a new game?", 58, 60, 13, Font::SansBold, palette::ink);
  c.paragraph("Your saved progress will be lost.", 58, 77, w - 72, 10.5, 13, Font::Sans,
              palette::inkDim);
}

}  // namespace

namespace {

// Holds only the fixed frame. The scrolling lines and the fades over their ends have their own
// functions, so this bitmap stays valid during the scroll.
void paintCreditsPanel(Canvas& c) {
  constexpr double w = menu_layout::kCreditsPanel.width;
  constexpr double h = menu_layout::kCreditsPanel.height;
  constexpr Rect win = menu_layout::kCreditsWindow;
  drawPanel(c, w, h, "CREDITS");
  c.roundedRect(win.x, win.y, win.width, win.height, 5);
  c.fill(Color::hex(0x050a15, 0.8));
  c.save();
  c.roundedRect(win.x, win.y, win.width, win.height, 5);
  c.clip();
  c.beginPath();
  c.rect(win.x, win.y, win.width, 8);
  c.fill(Gradient::linear(0, win.y, 0, win.y + 8,
                          {{0, Color::hex(0x000000, 0.45)}, {1, Color::hex(0x000000, 0)}}));
  c.restore();
  c.roundedRect(win.x + 0.5, win.y + 0.5, win.width - 1, win.height - 1, 5);
  c.stroke(palette::tealBright.withAlpha(0.14), 1);
  constexpr Rect s = menu_layout::kCreditsSocial;
  c.text("Follow us", s.right() + 8, s.y + s.height / 2 + 2.5, 12, Font::CondensedBold,
         palette::inkDim);
}

}  // namespace

void drawCreditsWindowFades(Canvas& c) {
  constexpr Rect win = menu_layout::kCreditsWindow;
  // The same colour as the credits window's fill, so lines seem to sink into the background. The
  // fades must be drawn after the text to cover it.
  const Color bg = Color::hex(0x050a15);
  c.beginPath();
  c.rect(win.x + 1, win.y + 1, win.width - 2, 18);
  c.fill(Gradient::linear(0, win.y + 1, 0, win.y + 19, {{0, bg}, {1, bg.withAlpha(0)}}));
  c.beginPath();
  c.rect(win.x + 1, win.bottom() - 19, win.width - 2, 18);
  c.fill(
      Gradient::linear(0, win.bottom() - 19, 0, win.bottom() - 1, {{0, bg.withAlpha(0)}, {1, bg}}));
}

// Stacks the lines downwards from the origin; placing and scrolling the column is left to the
// caller. Each line takes one line height, so ten lines are ten heights tall even if some are
// empty.
void drawCreditsText(Canvas& c, const std::vector<std::string>& lines) {
  constexpr double cx = menu_layout::kCreditsColumnWidth / 2;
  constexpr double lh = menu_layout::kCreditsLineHeight;
  constexpr double width = menu_layout::kCreditsColumnWidth - 8;
  constexpr Rect kLine{0, 0, menu_layout::kCreditsColumnWidth, lh};
  double top = 0;
  // Each line is a bitmap of its text, so the scroll only moves bitmaps.
  for (const auto& line : lines) {
    if (!line.empty()) {
      c.save();
      c.translate(0, top);
      // The key is the line's own text, so repeated lines share a bitmap and the position must
      // stay out of the drawing. It is applied by the translate above.
      c.cached(layerKey("menu.credits.line", line), kLine, [&line](Canvas& cc) {
        // A test for the prefix "# ", which marks a heading and is cut off before drawing. A line
        // with "#" but no space after it is set as ordinary text.
        if (line.rfind("# ", 0) == 0) {
          const std::string heading = line.substr(2);
          const double size = fitTextSize(cc, heading, 11.5, Font::CondensedBold, width);
          drawTrackedText(cc, heading, cx, 12, size, Font::CondensedBold, palette::accentLight, 1.5,
                          Align::Center);
        } else {
          const double size = fitTextSize(cc, line, 11, Font::Sans, width);
          cc.text(line, cx, 12, size, Font::Sans, palette::ink, Align::Center);
        }
      });
      c.restore();
    }
    // Also runs for empty lines, which is how they make vertical space.
    top += lh;
  }
}

void drawAgeWarning(Canvas& c, double alpha) {
  if (alpha <= 0) return;
  // Dimming and card go into one layer, so they fade as a single picture; fading them separately
  // would let the dimmed stage show through the card. Returning early on zero alpha happens before
  // the layer is opened, so begin and end stay paired.
  c.beginLayer();
  c.fillRect(0, 0, kStageW, kStageH, Color::hex(0x02040a, 0.88));
  constexpr double w = 316;
  constexpr double h = 138;
  c.save();
  c.translate((kStageW - w) / 2, (kStageH - h) / 2);
  c.cached("menu.age_warning", {-1, -1, w + 2, h + 2}, [](Canvas& cc) {
    drawPanel(cc, w, h, "");
    // The rating badge.
    constexpr double bx = 20;
    constexpr double by = 22;
    constexpr double bs = 86;
    cc.roundedRect(bx, by + 3, bs, bs, 12);
    cc.fill(Color::hex(0x000000, 0.4));
    cc.roundedRect(bx, by, bs, bs, 12);
    cc.fill(
        Gradient::linear(0, by, 0, by + bs, {{0, palette::accentLight}, {1, palette::accentDark}}));
    cc.roundedRect(bx + 4, by + 4, bs - 8, bs - 8, 9);
    cc.stroke(Color::hex(0xffffff, 0.55), 1.4);
    cc.text("17+", bx + bs / 2, by + 50, 36, Font::CondensedBold, palette::ink, Align::Center);
    drawTrackedText(cc, "AGE", bx + bs / 2, by + 68, 9, Font::CondensedBold,
                    Color::hex(0xffffff, 0.8), 2.5, Align::Center);
    // The notice.
    constexpr double tx = bx + bs + 18;
    drawTrackedText(cc, "MATURE CONTENT", tx, by + 16, 12, Font::CondensedBold,
                    palette::accentLight, 1.8);
    cc.fillRect(tx, by + 23, 28, 1.5, palette::accent);
    // The text starts at 20 + 86 + 18 = 124, which leaves 316 - 124 - 18 = 174 units per line.
    cc.paragraph("This game contains violence and is intended for players aged 17 and over.", tx,
                 by + 42, w - tx - 18, 11.5, 15, Font::Sans, palette::ink);
  });
  c.restore();
  c.endLayer(std::min(alpha, 1.0));
}

namespace {

void paintInterimCard(Canvas& c, const std::string& title, const std::string& subtitle) {
  c.beginPath();
  c.rect(0, 0, kStageW, kStageH);
  c.fill(Gradient::linear(
      0, 0, 0, kStageH,
      {{0, Color::hex(0x050913)}, {0.6, Color::hex(0x0c1a33)}, {1, Color::hex(0x12344a)}}));
  c.save();
  // Lowers the far skyline so its base sits at 286 instead of 262. The bodies still reach beyond
  // the stage's bottom.
  c.translate(0, 24);
  drawSkyline(c, kFarLayer);
  c.restore();
  c.beginPath();
  c.rect(0, 0, kStageW, kStageH);
  c.fill(Gradient::linear(0, 0, 0, kStageH,
                          {{0, Color::hex(0x050913, 0.2)}, {1, Color::hex(0x050913, 0.75)}}));
  // A large faint reticle centred on the title.
  constexpr double cx = 240;
  constexpr double cy = 132;
  c.circle(cx, cy, 96);
  c.stroke(palette::tealBright.withAlpha(0.09), 1.2);
  c.circle(cx, cy, 70);
  c.stroke(palette::tealBright.withAlpha(0.05), 0.8);
  c.beginPath();
  c.moveTo(cx - 200, cy);
  c.lineTo(cx - 104, cy);
  c.moveTo(cx + 104, cy);
  c.lineTo(cx + 200, cy);
  c.moveTo(cx, cy - 120);
  c.lineTo(cx, cy - 104);
  c.moveTo(cx, cy + 104);
  c.lineTo(cx, cy + 120);
  c.stroke(palette::tealBright.withAlpha(0.1), 1);

  // Brand in the corner.
  drawTrackedText(c, "VARNLEY", 20, 30, 13, Font::CondensedBold, palette::inkDim, 1.5);
  c.text("2", 20 + measureTrackedText(c, "VARNLEY", 13, Font::CondensedBold, 1.5) + 5, 30, 13,
         Font::CondensedBold, palette::accent);

  const double size = fitTextSize(c, title, 44, Font::CondensedBold, 400);
  // Measured with the same tracking of 2.5 as the drawing, so the accent bar below follows the
  // visible width.
  const double tw = measureTrackedText(c, title, size, Font::CondensedBold, 2.5);
  for (int k = 3; k >= 1; --k) {
    drawTrackedText(c, title, cx + k * 0.7, cy + 15 + k * 0.9, size, Font::CondensedBold,
                    Color::hex(0x03070f), 2.5, Align::Center);
  }
  drawTrackedText(c, title, cx, cy + 15, size, Font::CondensedBold, palette::ink, 2.5,
                  Align::Center);
  // The bar is 0.35 of the title's width, held between 40 and 90: a title 200 wide gets 70, one
  // 100 wide gets 40 and one 300 wide gets 90.
  const double barW = std::max(40.0, std::min(tw * 0.35, 90.0));
  c.roundedRect(cx - barW / 2, cy + 26, barW, 3, 1.5);
  c.fill(palette::accent);
  c.paragraph(subtitle, cx - 180, cy + 48, 360, 12, 16, Font::Sans, palette::inkDim, Align::Center);
}

}  // namespace

// Every static piece is painted once per look and blitted after.

void drawMenuButton(Canvas& c, const std::string& label, bool grey, bool pressed, double alpha) {
  // Label, grey and pressed all change the picture, so all are in the key. Alpha is passed
  // separately, so a fade reuses one bitmap instead of filling the cache with a new one per step.
  drawCachedFaded(c, layerKey("menu.button", label, grey, pressed),
                  {-1, -1, menu_layout::kButtonW + 2, menu_layout::kButtonH + 2}, alpha,
                  [&](Canvas& cc) { paintMenuButton(cc, label, grey, pressed); });
}

void drawMenuButtonSlot(Canvas& c, bool active) {
  c.cached(layerKey("menu.slot", active),
           {-1, -1, menu_layout::kSlotW + 2, menu_layout::kSlotH + 2},
           [active](Canvas& cc) { paintMenuButtonSlot(cc, active); });
}

void drawPrequelButton(Canvas& c, bool pressed) {
  c.cached(layerKey("menu.prequel", pressed),
           {-1, -1, menu_layout::kPrequel.width + 2, menu_layout::kPrequel.height + 2},
           [pressed](Canvas& cc) { paintPrequelButton(cc, pressed); });
}

void drawModalBackdrop(Canvas& c) {
  c.cached("menu.backdrop", {0, 0, kStageW, kStageH}, paintModalBackdrop);
}

void drawModalBackdrop(Canvas& c, const Rect& covered) {
  // The hole shrinks to whole device pixels, so the clip stays a set of boxes
  // and every pixel left out is one the card covers completely.
  const Point s = c.deviceScale();
  const Point o = c.deviceOrigin();
  // Left and top round up, right and bottom round down, so the hole never grows past the covered
  // area. At scale 1.5 and origin 0, a left edge of 10.5 is pixel 15.75, which becomes 16, or
  // about 10.67 units.
  const double x0 = (std::ceil(covered.x * s.x + o.x) - o.x) / s.x;
  const double y0 = (std::ceil(covered.y * s.y + o.y) - o.y) / s.y;
  const double x1 = (std::floor(covered.right() * s.x + o.x) - o.x) / s.x;
  const double y1 = (std::floor(covered.bottom() * s.y + o.y) - o.y) / s.y;
  c.save();
  c.beginPath();
  c.rect(0, 0, kStageW, kStageH);
  // If the covered area holds no whole pixel, no hole is added and the full backdrop is drawn.
  if (x1 > x0 && y1 > y0) c.rect(x0, y0, x1 - x0, y1 - y0);
  // Both boxes run in the same direction, so the inner one is a hole only under the even-odd rule
  // requested here.
  c.clip(true);
  drawModalBackdrop(c);
  c.restore();
}

void drawConfirmPanel(Canvas& c) {
  const Rect& p = menu_layout::kConfirmPanel;
  c.cached("menu.confirm", {-1, -1, p.width + 2, p.height + 2}, paintConfirmPanel);
}

void drawCreditsPanel(Canvas& c) {
  const Rect& p = menu_layout::kCreditsPanel;
  c.cached("menu.credits", {-1, -1, p.width + 2, p.height + 2}, paintCreditsPanel);
}

void drawInterimCard(Canvas& c, const std::string& title, const std::string& subtitle) {
  // Both texts are in the key, so each pair of title and subtitle keeps its own stage-sized
  // bitmap.
  c.cached(layerKey("menu.interim", title, subtitle), {0, 0, kStageW, kStageH},
           [&](Canvas& cc) { paintInterimCard(cc, title, subtitle); });
}

}  // namespace v2
