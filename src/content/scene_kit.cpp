/*
 * Paints the stage scenery (skies, buildings, streets, plants, coast, rooms, work sites and
 * graves) as free functions that put layered shapes on a Canvas, later shapes covering earlier
 * ones. They keep no changing state of their own: variety comes from noise over a seed or fixed
 * numbers, and motion from the t a caller passes in, so equal arguments give the same picture.
 * Outdoor props usually pass base colours through tint for the time of day and derive shades with
 * darker and lighter. The gondola, lift cabin and guard booth come in two halves, to be called
 * around whatever stands inside them.
 */
#include "content/scene_kit.hpp"
#include "content/art_kit.hpp"
#include "content/art_noise.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/person_rig.hpp"
#include "content/ui_kit.hpp"

namespace v2::scene {

namespace {

constexpr double kPi = std::numbers::pi;

using art::hash32;

// A deterministic number in [0, 1) for (seed, i).
double noise(uint32_t seed, uint32_t i) {
  // Seed and index get separate odd multipliers so that neighbouring pairs land far apart, and the
  // unsigned arithmetic may wrap. Dividing a 32-bit hash by 4294967296, which is 2 to the 32nd,
  // keeps the result below 1. Callers lean on that: static_cast<int>(noise * 3) can be 0, 1 or 2
  // but not 3. Changing any constant here reshuffles the scenery drawn from it.
  return static_cast<double>(hash32(seed * 0x9e3779b9u + i * 0x85ebca6bu + 0x27d4eb2fu)) /
         4294967296.0;
}

using art::lerp;
using art::line;
using art::polygon;
using art::smoothClosed;

const Color kInk = Color::hex(0x1b1d2a);
// A dark blue rather than black, so shaded faces stay cool in tone. It is the target of darker and
// also the colour of the translucent shadow strips laid over walls and rock.
const Color kShade = Color::hex(0x1c2440);
const Color kWhite = Color::hex(0xffffff);

// The shade takes the alpha of c before mixing, so a translucent colour stays as translucent as it
// was. Apply it after tint; the other way round the shade itself would be tinted too.
Color darker(const Color& c, double k) {
  return c.mix(kShade.withAlpha(c.a), k);
}
// The counterpart of darker: mixes towards a warm cream and keeps the alpha of c in the same way.
Color lighter(const Color& c, double k) {
  return c.mix(Color::hex(0xfff8ec, c.a), k);
}

// A soft shadow on the ground under a prop.
void groundShadow(Canvas& c, double x, double y, double rx, double alpha = 0.2) {
  // The ellipse is 9% as tall as it is wide but at least 1 unit, so small props keep a visible
  // shadow: rx 30 gives 2.7, while rx 10 would give 0.9 and gets 1. Props such as drawWaterTank
  // call this before their translate and scale and so pass rx already multiplied by s; drawLamp
  // calls it inside its transform and passes a plain 8.
  c.ellipse(x, y, rx, std::max(1.0, rx * 0.09));
  c.fill(Color::hex(0x0b1020, alpha));
}

// Upper end of the glass gradient, to be paired with glassBottom for the same time. The facades,
// the glass tower and the window panes share these two, so glass reflects one sky across a scene.
// A new time of day needs a case in both, or it falls through to a default Color.
Color glassTop(TimeOfDay time) {
  switch (time) {
    case TimeOfDay::Day:
      return Color::hex(0xa9d6ec);
    case TimeOfDay::Dusk:
      return Color::hex(0xf0a07e);
    case TimeOfDay::Night:
      return Color::hex(0x1d3354);
  }
  return {};
}

Color glassBottom(TimeOfDay time) {
  switch (time) {
    case TimeOfDay::Day:
      return Color::hex(0x4f86ad);
    case TimeOfDay::Dusk:
      return Color::hex(0x5b4a7c);
    case TimeOfDay::Night:
      return Color::hex(0x0a1224);
  }
  return {};
}

}  // namespace

// Day returns the colour untouched, so base colours are written as daylight colours. Dusk mixes
// twice, first 30% towards violet and then 8% of the result towards orange, so the order matters;
// night goes 68% towards navy. The targets carry base.a, which leaves transparency alone. A colour
// should pass through here once, because a second pass would darken it again.
Color tint(const Color& base, TimeOfDay time) {
  switch (time) {
    case TimeOfDay::Day:
      return base;
    case TimeOfDay::Dusk:
      return base.mix(Color::hex(0x5a3c5e, base.a), 0.3).mix(Color::hex(0xff9a5a, base.a), 0.08);
    case TimeOfDay::Night:
      return base.mix(Color::hex(0x0b1428, base.a), 0.68);
  }
  return base;
}

// Works on a copy, so the caller's look keeps its daylight colours and can be tinted again for
// another time. At night a colour moves 50% towards navy, where tint moves scenery 68%.
PersonLook tintLook(const PersonLook& look, TimeOfDay time) {
  if (time == TimeOfDay::Day) return look;
  // Persons stand nearest the viewer: they darken less than the scenery.
  auto t = [time](const Color& c) {
    return time == TimeOfDay::Dusk ? c.mix(Color::hex(0x6a4a6a, c.a), 0.18)
                                   : c.mix(Color::hex(0x0b1428, c.a), 0.5);
  };
  PersonLook l = look;
  // The loop goes through pointers to the colour fields of the copy. A colour field missing from
  // this list keeps its daylight value at dusk and night, so a new one in PersonLook has to be
  // added here.
  for (Color* c : {&l.skin, &l.hair, &l.hat, &l.top, &l.shirt, &l.trousers, &l.shoes, &l.tieColor,
                   &l.backpackColor, &l.vestColor, &l.itemColor}) {
    *c = t(*c);
  }
  return l;
}

// --- Sky -------------------------------------------------------------------------

void drawSun(Canvas& c, double cx, double cy, double r, TimeOfDay time) {
  // Night draws a moon in place of the sun and returns early. The halo fades to nothing at its own
  // radius of 4r, so no rim shows, and the disc's gradient is centred up and to the left to make
  // it look round. The four spots use fixed noise seeds, which gives the moon the same face in any
  // scene.
  if (time == TimeOfDay::Night) {
    c.circle(cx, cy, r * 4);
    c.fill(Gradient::radialFrom(
        cx, cy, r, r * 4, {{0, palette::moon.withAlpha(0.18)}, {1, palette::moon.withAlpha(0)}}));
    c.circle(cx, cy, r);
    c.fill(Gradient::radialFrom(cx - r * 0.3, cy - r * 0.3, 1, r * 1.3,
                                {{0, Color::hex(0xfffaee)}, {1, Color::hex(0xd8c7a6)}}));
    for (int i = 0; i < 4; ++i) {
      c.circle(cx + (noise(71, i) - 0.5) * r * 1.1, cy + (noise(72, i) - 0.5) * r * 1.1,
               r * (0.12 + 0.14 * noise(73, i)));
      c.fill(Color::hex(0x9f8f74, 0.18));
    }
    return;
  }
  const bool dusk = time == TimeOfDay::Dusk;
  const Color core = dusk ? Color::hex(0xffd27a) : Color::hex(0xfffbe8);
  const Color glow = dusk ? Color::hex(0xff8a4a) : Color::hex(0xfff2c0);
  // Painted from the outside in: a wide glow that reaches zero alpha at 5r, a flat ring of 1.35r,
  // then the solid disc. Reversing the order would veil the disc. With r = 16 the glow reaches 80
  // units from the centre, so a caller with a small area has to clip, as drawSkyBehindClouds does.
  c.circle(cx, cy, r * 5);
  c.fill(Gradient::radialFrom(cx, cy, r * 0.8, r * 5,
                              {{0, glow.withAlpha(dusk ? 0.5 : 0.45)}, {1, glow.withAlpha(0)}}));
  c.circle(cx, cy, r * 1.35);
  c.fill(glow.withAlpha(0.35));
  c.circle(cx, cy, r);
  c.fill(core);
}

namespace {

// A flat cloud: a pill with bumps on its top, a lit crown and a shaded base.
void drawCloud(Canvas& c, double x, double y, double w, double h, const Color& body,
               const Color& lit, const Color& base, uint32_t seed) {
  // Adds the whole silhouette, the pill and its bumps, to the current path, moved by dx and dy. It
  // runs twice for one cloud, and because the bumps come from noise over the cloud's seed both
  // runs give the same outline. The lit copy sits 0.8 higher than the body copy, so just a thin
  // bright crown is left showing.
  auto shape = [&](double dx, double dy) {
    const double r = h / 2;
    c.moveTo(x + r + dx, y + dy);
    c.arc(x + w - r + dx, y + r + dy, r, -kPi / 2, kPi / 2);
    c.arc(x + r + dx, y + r + dy, r, kPi / 2, 3 * kPi / 2);
    c.closePath();
    // Gives 3 or 4 bumps, since noise * 2 truncates to 0 or 1. With 3 bumps the centres lie at
    // 0.3, 0.5 and 0.7 of the width, each then moved by up to 3 units either way.
    const int bumps = 3 + static_cast<int>(noise(seed, 1) * 2);
    for (int i = 0; i < bumps; ++i) {
      const double bx = x + w * (0.2 + 0.6 * (i + 0.5) / bumps) + (noise(seed, 10 + i) - 0.5) * 6;
      const double br = h * (0.7 + 0.8 * noise(seed, 20 + i));
      // Starts the subpath at the arc's own starting point, angle 0. Without this move a straight
      // edge would join the bump to the shape before it.
      c.moveTo(bx + br + dx, y + h - br * 0.7 + dy);
      c.arc(bx + dx, y + h - br * 0.7 + dy, br, 0, 2 * kPi);
      c.closePath();
    }
  };
  c.save();
  c.beginPath();
  // The clip ends at y + h, since it starts at y - 4h and is 5h tall. Bump centres lie 0.7 of a
  // radius above that line, so the circles would otherwise hang 0.3 of a radius below the cloud's
  // flat base.
  c.rect(x - 2, y - 4 * h, w + 4, 5 * h);
  c.clip();
  c.beginPath();
  shape(0, -0.8);
  c.fill(lit);
  c.beginPath();
  shape(0.6, 0);
  c.fill(body);
  c.restore();
  c.roundedRect(x + h * 0.3, y + h * 0.55, w - h * 0.6, h * 0.45, h * 0.22);
  c.fill(base);
}

}  // namespace

// Draws count clouds drifting right as t grows, clipped to the area. A cloud takes its numbers
// from the five noise indices k * 5 to k * 5 + 4, so clouds share none, and raising count adds
// clouds without changing the earlier ones. They are at most 110 wide and start between 8% and 68%
// of the way down the area.
void drawClouds(Canvas& c, const Rect& area, TimeOfDay time, double t, uint32_t seed, int count) {
  Color body, lit, base;
  switch (time) {
    case TimeOfDay::Day:
      body = Color::hex(0xf6f9fb);
      lit = Color::hex(0xffffff);
      base = Color::hex(0xd6e4ee, 0.9);
      break;
    case TimeOfDay::Dusk:
      body = Color::hex(0xe89a9a);
      lit = Color::hex(0xffd0a0);
      base = Color::hex(0x8a5a86, 0.8);
      break;
    case TimeOfDay::Night:
      body = Color::hex(0x172742);
      lit = Color::hex(0x6e778a, 0.6);
      base = Color::hex(0x101c33, 0.8);
      break;
  }
  c.save();
  c.beginPath();
  c.rect(area.x, area.y, area.width, area.height);
  c.clip();
  for (int i = 0; i < count; ++i) {
    const uint32_t k = static_cast<uint32_t>(i);
    const double w = 40 + 70 * noise(seed, k * 5 + 1);
    const double h = 6 + 6 * noise(seed, k * 5 + 2);
    const double y = area.y + area.height * (0.08 + 0.6 * noise(seed, k * 5 + 3));
    const double speed = 0.03 + 0.05 * noise(seed, k * 5 + 4);
    const double span = area.width + w + 40;
    // Wraps the drift over a span wider than the area, so that the jump back happens out of sight.
    // For an area 200 wide and a cloud 60 wide the span is 300 and x runs from area.x - 80 to
    // area.x + 220: hidden past the left edge at one end and past the right edge at the other.
    // std::fmod keeps the sign of its input, so t should not be negative.
    double x = area.x - w - 20 + std::fmod(noise(seed, k * 5) * span + t * speed, span);
    drawCloud(c, x, y, w, h, body, lit, base, seed * 31 + k);
  }
  c.restore();
}

// The sky in two steps, back first. Of the two, just the clouds depend on t, so a caller that
// redraws often can keep the first step as a still picture and call drawSkyClouds over it with the
// same area, time and seed.
void drawSky(Canvas& c, const Rect& area, TimeOfDay time, double t, uint32_t seed) {
  drawSkyBehindClouds(c, area, time, seed);
  drawSkyClouds(c, area, time, t, seed);
}

void drawSkyClouds(Canvas& c, const Rect& area, TimeOfDay time, double t, uint32_t seed) {
  c.save();
  c.beginPath();
  c.rect(area.x, area.y, area.width, area.height);
  c.clip();
  // Gives 4, 5 or 6 clouds. The number hangs on the seed alone, so it does not change from frame
  // to frame.
  drawClouds(c, area, time, t, seed, 4 + static_cast<int>(noise(seed, 99) * 3));
  c.restore();
}

// Everything in the sky that stands still: the gradient, the sun or moon, and the stars at night.
// It takes no t, so the result is fixed for a given area, time and seed. The clip is needed
// because the sun's glow spreads far past its disc, and the area's path is then laid again for the
// fill.
void drawSkyBehindClouds(Canvas& c, const Rect& area, TimeOfDay time, uint32_t seed) {
  const double y0 = area.y;
  const double y1 = area.bottom();
  c.save();
  c.beginPath();
  c.rect(area.x, area.y, area.width, area.height);
  c.clip();
  c.beginPath();
  c.rect(area.x, area.y, area.width, area.height);
  switch (time) {
    case TimeOfDay::Day:
      c.fill(Gradient::linear(
          0, y0, 0, y1,
          {{0, Color::hex(0x4a9ad2)}, {0.55, Color::hex(0x86c3e4)}, {1, Color::hex(0xd8eeee)}}));
      drawSun(c, area.x + area.width * 0.8, y0 + area.height * 0.18, 11, time);
      break;
    case TimeOfDay::Dusk:
      c.fill(Gradient::linear(0, y0, 0, y1,
                              {{0, Color::hex(0x22366a)},
                               {0.42, Color::hex(0x6e4c86)},
                               {0.72, Color::hex(0xd9697a)},
                               {1, Color::hex(0xffb35e)}}));
      drawSun(c, area.x + area.width * 0.28, y0 + area.height * 0.86, 16, time);
      break;
    case TimeOfDay::Night: {
      c.fill(Gradient::linear(0, y0, 0, y1,
                              {{0, Color::hex(0x03060e)},
                               {0.5, Color::hex(0x0c1c38)},
                               {0.85, Color::hex(0x173f5a)},
                               {1, Color::hex(0x2e5b6a)}}));
      // One pass for each of three brightness levels. A star's level comes from its own noise
      // value, so the 70 stars are shared out among the passes and drawn with three fills instead
      // of 70. Level 0 is faint at alpha 0.25, level 2 bright at 0.75 and slightly larger.
      // Position and size use other seeds, so they do not follow the level.
      for (int level = 0; level < 3; ++level) {
        c.beginPath();
        for (uint32_t i = 0; i < 70; ++i) {
          if (static_cast<int>(noise(seed + 904, i) * 3) != level) continue;
          const double x = area.x + noise(seed + 901, i) * area.width;
          // The power above 1 crowds stars towards the top: a noise value of 0.5 becomes about
          // 0.33 and lands at 20% of the height instead of 30%. None lie below 60%, which leaves
          // the pale band at the horizon empty.
          const double y = y0 + std::pow(noise(seed + 902, i), 1.6) * area.height * 0.6;
          const double r = 0.3 + 0.3 * noise(seed + 903, i) + level * 0.12;
          c.moveTo(x + r, y);
          c.arc(x, y, r, 0, 2 * kPi);
          c.closePath();
        }
        c.fill(Color::hex(0xe4eeff, 0.25 + level * 0.25));
      }
      drawSun(c, area.x + area.width * 0.82, y0 + area.height * 0.2, 14, time);
      break;
    }
  }
  c.restore();
}

// Lays a veil that is clear at the top of the area and reaches alpha at its bottom, so the upper
// edge leaves no line across the picture. It tints whatever is already painted there, so call it
// after the things that should look distant and before the nearer ones.
void drawHaze(Canvas& c, const Rect& area, TimeOfDay time, double alpha) {
  Color h;
  switch (time) {
    case TimeOfDay::Day:
      h = Color::hex(0xe4f1f2);
      break;
    case TimeOfDay::Dusk:
      h = Color::hex(0xf0a080);
      break;
    case TimeOfDay::Night:
      h = palette::haze;
      break;
  }
  c.beginPath();
  c.rect(area.x, area.y, area.width, area.height);
  c.fill(Gradient::linear(0, area.y, 0, area.bottom(),
                          {{0, h.withAlpha(0)}, {1, h.withAlpha(alpha)}}));
}

void drawSkyline(Canvas& c, const Rect& area, TimeOfDay time, int layer, uint32_t seed) {
  c.save();
  c.beginPath();
  c.rect(area.x, area.y, area.width, area.height);
  c.clip();
  // The layer indexes the colour table below, so it is forced into 0 to 2. A higher layer is
  // nearer to the viewer: its body colour is darker, and its buildings and windows are larger.
  layer = std::clamp(layer, 0, 2);
  static const std::array<std::array<uint32_t, 3>, 3> bodies{{
      {0xa9c6d6, 0x86a8bf, 0x63859f},  // day
      {0x7c6394, 0x5a4a78, 0x3c335c},  // dusk
      {0x10243a, 0x0c1a2e, 0x081222},  // night
  }};
  // The enum value is used directly as the row index, so the rows of bodies have to stay in the
  // order of the TimeOfDay values, and a further time would need a row of its own.
  const int ti = static_cast<int>(time);
  const Color body = Color::hex(bodies[static_cast<size_t>(ti)][static_cast<size_t>(layer)]);
  const Color rim = time == TimeOfDay::Day
                        ? Color::hex(0xffffff, 0.25)
                        : (time == TimeOfDay::Dusk ? Color::hex(0xffb07a, 0.3)
                                                   : palette::tealBright.withAlpha(0.12));
  const double base = area.bottom();
  const double maxH = area.height;
  const double minW = 12 + layer * 6;
  const double maxW = 28 + layer * 14;
  // The row starts up to 20 units left of the area, so the first building is cut at a different
  // place for each seed. The clip above hides what lies outside.
  double x = area.x - noise(seed, 0) * 20;
  uint32_t i = 1;
  std::vector<Rect> lit;
  std::vector<Rect> dark;
  while (x < area.right() + 5) {
    const double w = minW + (maxW - minW) * noise(seed, i * 7 + 1);
    // Two slow waves along x make neighbouring buildings rise and fall together, and the noise in
    // the height adds the differences between them. The wave lies between 0.1 and 1. With wave 0.8
    // and noise 0.5 the height is 0.25 + 0.36 + 0.175, or 78.5% of the area; the clamp stops the
    // largest sums at the full height.
    const double wave = 0.55 + 0.25 * std::sin(x * 0.021 + seed) + 0.2 * std::sin(x * 0.053);
    const double h =
        maxH * std::clamp(0.25 + 0.45 * wave + 0.35 * noise(seed, i * 7 + 2), 0.2, 1.0);
    const double top = base - h;
    c.fillRect(x, top, w, h + 1, body);
    // One number picks the roof: below 0.2 a set-back block, below 0.32 a mast, below 0.4 a
    // slanted top, otherwise flat. That is 20%, 12%, 8% and 60% of the range. These parts rise
    // above top, and the clip cuts them where a building already fills the area.
    const double roof = noise(seed, i * 7 + 3);
    if (roof < 0.2) {
      c.fillRect(x + w * 0.25, top - h * 0.07, w * 0.5, h * 0.07 + 0.5, body);
    } else if (roof < 0.32) {
      c.fillRect(x + w * 0.5 - 0.6, top - h * 0.22, 1.2, h * 0.22 + 0.5, body);
    } else if (roof < 0.4) {
      polygon(c, {{x, top + 0.5}, {x + w, top - w * 0.3}, {x + w, top + 0.5}}, body);
    }
    c.fillRect(x, top, 0.8, h, rim);
    c.fillRect(x, top, w, 0.6, rim);
    // Window grid, faint by day and lit at dusk and night.
    const double cw = 3.4 + layer * 1.3;
    const double ch = 4.4 + layer * 1.5;
    const int cols = static_cast<int>((w - 3) / cw);
    const double ox = x + (w - cols * cw) / 2 + 0.6;
    uint32_t k = 0;
    // By day the chance is 0, and no noise value is below 0, so no window is lit. At dusk and
    // night it lies between 0.18 and 0.43 for a whole building, below the 0.55 where dark windows
    // begin, so the two groups cannot meet and the values between them stay plain wall.
    const double chance = (time == TimeOfDay::Day ? 0.0 : 0.18 + 0.25 * noise(seed, i * 7 + 4));
    for (double wy = top + ch * 0.8; wy < base - ch; wy += ch) {
      for (int col = 0; col < cols; ++col) {
        // The counter advances once per cell, lit or not, so a window keeps its state as long as
        // the grid does. Windows are gathered in two lists and filled after the loop with one path
        // each, which saves a fill for every small rectangle.
        const double n = noise(seed + i * 131, ++k);
        const Rect r{ox + col * cw, wy, cw * 0.55, ch * 0.55};
        if (n < chance) {
          lit.push_back(r);
        } else if (n > 0.55) {
          dark.push_back(r);
        }
      }
    }
    // Half the buildings touch the next one. For the rest the noise is at least 0.5, so the gap is
    // between 4.5 and 7 units.
    x += w + (noise(seed, i * 7 + 6) < 0.5 ? 0 : 2 + noise(seed, i * 7 + 6) * 5);
    ++i;
  }
  if (!dark.empty()) {
    c.beginPath();
    for (const Rect& r : dark) c.rect(r.x, r.y, r.width, r.height);
    c.fill(time == TimeOfDay::Day ? Color::hex(0xffffff, 0.16) : Color::hex(0xffffff, 0.04));
  }
  if (!lit.empty()) {
    c.beginPath();
    for (const Rect& r : lit) c.rect(r.x, r.y, r.width, r.height);
    c.fill(palette::amber.withAlpha(time == TimeOfDay::Night ? 0.8 : 0.55));
  }
  c.restore();
}

// --- Buildings -----------------------------------------------------------------------

namespace {

// The measures shared by drawFacade and facadeWindow: cell and window sizes, and x0, y0 as the top
// left corner of the first cell, below the cornice.
struct FacadeGrid {
  double cellW, cellH, winW, winH, x0, y0;
};

// Splits the wall below the cornice into equal cells. Column and row counts below 1 are treated as
// 1, so nothing divides by zero. For a wall of 100 by 130 with 4 columns and 3 rows the cornice is
// capped at 10, a cell is 25 by 40 and a window 14 by 24.
FacadeGrid facadeGrid(const Rect& a, const FacadeStyle& s) {
  FacadeGrid g{};
  const int cols = std::max(1, s.cols);
  const int rows = std::max(1, s.rows);
  const double cornice = std::min(10.0, a.height * 0.08);
  g.cellW = a.width / cols;
  g.cellH = (a.height - cornice) / rows;
  g.winW = g.cellW * 0.56;
  g.winH = g.cellH * 0.6;
  g.x0 = a.x;
  g.y0 = a.y + cornice;
  return g;
}

}  // namespace

// Gives the glass of one window, centred across its cell and 16% down from the cell's top, which
// leaves 24% beneath it for the sill. drawFacade places its windows with this same call, so a
// caller can put something exactly into a window. In the 100 by 130 example, column 1 of row 0
// starts 30.5 across and 16.4 down. Column and row are not checked against the style.
Rect facadeWindow(const Rect& area, const FacadeStyle& style, int col, int row) {
  const FacadeGrid g = facadeGrid(area, style);
  return {g.x0 + col * g.cellW + (g.cellW - g.winW) / 2, g.y0 + row * g.cellH + g.cellH * 0.16,
          g.winW, g.winH};
}

// A see-through pane to lay over what is already drawn behind it, so call it after the inside of
// the window. The alpha scales all of it: full at the top, 60% at the bottom and 45% for the
// slanted streak. The streak leans right by 0.6 of the pane's height and would run out of a tall,
// narrow pane without the clip.
void drawWindowGlass(Canvas& c, const Rect& p, TimeOfDay time, double alpha) {
  c.save();
  c.beginPath();
  c.rect(p.x, p.y, p.width, p.height);
  c.clip();
  c.beginPath();
  c.rect(p.x, p.y, p.width, p.height);
  c.fill(Gradient::linear(
      0, p.y, 0, p.bottom(),
      {{0, glassTop(time).withAlpha(alpha)}, {1, glassBottom(time).withAlpha(alpha * 0.6)}}));
  const double s = p.width * 0.35;
  polygon(c,
          {{p.x + p.width * 0.1, p.bottom()},
           {p.x + p.width * 0.1 + s, p.bottom()},
           {p.x + p.width * 0.1 + s + p.height * 0.6, p.y},
           {p.x + p.width * 0.1 + p.height * 0.6, p.y}},
          kWhite.withAlpha(alpha * 0.45));
  c.restore();
}

// Builds the wall from back to front: wall, cornice, floor bands, bricks, then the windows one by
// one, and last the shade on the right edge, which has to lie over the windows too. The clip keeps
// frames and sills from sticking out past the wall.
void drawFacade(Canvas& c, const Rect& a, const FacadeStyle& s) {
  c.save();
  c.beginPath();
  c.rect(a.x, a.y, a.width, a.height);
  c.clip();
  const Color wall = tint(s.wall, s.time);
  const Color trim = tint(s.trim, s.time);
  c.beginPath();
  c.rect(a.x, a.y, a.width, a.height);
  c.fill(
      Gradient::linear(0, a.y, 0, a.bottom(), {{0, lighter(wall, 0.06)}, {1, darker(wall, 0.1)}}));
  const FacadeGrid g = facadeGrid(a, s);
  // Cornice and floor bands.
  c.fillRect(a.x, a.y, a.width, g.y0 - a.y, trim);
  c.fillRect(a.x, g.y0 - 1.5, a.width, 1.5, darker(trim, 0.3));
  for (int row = 1; row < s.rows; ++row) {
    c.fillRect(a.x, g.y0 + row * g.cellH - 1, a.width, 1.2, darker(wall, 0.12));
  }
  // Brick hint: a few darker courses, fixed by the seed.
  c.beginPath();
  // The number of bricks follows the wall's size, one for every 600 square units: a wall of 100 by
  // 130 gets 21. They go into one path with one fill.
  for (uint32_t i = 0; i < static_cast<uint32_t>(a.width * a.height / 600); ++i) {
    const double bx = a.x + noise(s.seed + 5, i) * a.width;
    const double by = g.y0 + noise(s.seed + 6, i) * (a.bottom() - g.y0);
    c.rect(bx, by, 3.5, 1.2);
  }
  c.fill(darker(wall, 0.1).withAlpha(0.5));

  const Color lit = s.time == TimeOfDay::Day ? Color::hex(0xffe2a8) : palette::amber;
  static const std::array<uint32_t, 5> curtainColors{0xc0483a, 0xe0c07a, 0x4e8c5a, 0x7a5aa6,
                                                     0xf2ede2};
  for (int row = 0; row < s.rows; ++row) {
    for (int col = 0; col < s.cols; ++col) {
      // A number for the window that stays unique while there are at most 97 columns. Lighting and
      // curtains use it with different seeds, so a lit window is not tied to having curtains.
      const uint32_t k = static_cast<uint32_t>(row * 97 + col);
      const Rect w = facadeWindow(a, s, col, row);
      // With a litShare of 0 no window is lit and with 1 they all are, since noise is at least 0
      // and below 1. Raising the share keeps the windows already lit and adds others.
      const bool on = noise(s.seed, k) < s.litShare;
      // Frame, then glass (lit or reflecting the sky).
      c.fillRect(w.x - 1.6, w.y - 1.6, w.width + 3.2, w.height + 3.2, trim);
      c.beginPath();
      c.rect(w.x, w.y, w.width, w.height);
      if (on) {
        c.fill(Gradient::linear(0, w.y, 0, w.bottom(), {{0, lit}, {1, darker(lit, 0.25)}}));
      } else {
        c.fill(Gradient::linear(0, w.y, 0, w.bottom(),
                                {{0, glassTop(s.time)}, {1, glassBottom(s.time)}}));
        polygon(c,
                {{w.x + w.width * 0.15, w.bottom()},
                 {w.x + w.width * 0.4, w.bottom()},
                 {w.x + w.width * 0.75, w.y},
                 {w.x + w.width * 0.5, w.y}},
                kWhite.withAlpha(0.18));
      }
      // About six windows in ten get curtains, each side covering 18% to 30% of the width, so the
      // middle stays open. They are drawn before the mullion and transom so that the bars stay in
      // front.
      if (s.curtains && noise(s.seed + 11, k) < 0.6) {
        const Color cc = tint(Color::hex(curtainColors[hash32(s.seed + k) % 5]), s.time);
        const double cw = w.width * (0.18 + 0.12 * noise(s.seed + 12, k));
        c.fillRect(w.x, w.y, cw, w.height, cc);
        c.fillRect(w.right() - cw, w.y, cw, w.height, cc);
        c.fillRect(w.x + cw - 0.8, w.y, 0.8, w.height, darker(cc, 0.25));
        c.fillRect(w.right() - cw, w.y, 0.8, w.height, darker(cc, 0.25));
      }
      // Mullion and transom.
      c.fillRect(w.x + w.width / 2 - 0.5, w.y, 1, w.height, trim);
      c.fillRect(w.x, w.y + w.height * 0.32, w.width, 0.9, trim);
      if (s.sills) {
        c.fillRect(w.x - 2.6, w.bottom() + 1.6, w.width + 5.2, 2, trim);
        c.fillRect(w.x - 2.6, w.bottom() + 3.6, w.width + 5.2, 0.8, darker(wall, 0.3));
      }
    }
  }
  // Shade on the right edge: light comes from the left.
  c.beginPath();
  c.rect(a.right() - a.width * 0.12, a.y, a.width * 0.12, a.height);
  c.fill(Gradient::linear(a.right() - a.width * 0.12, 0, a.right(), 0,
                          {{0, kShade.withAlpha(0)}, {1, kShade.withAlpha(0.18)}}));
  c.restore();
}

// Covers the wall with panels of pw by ph, which both have to be above zero. Tones, reflections,
// bands and mullions are painted inside a clip, in that order, so that the grid lines stay crisp
// over the reflections. The edge shading and service bands follow after the clip is lifted.
void drawGlassTower(Canvas& c, const Rect& a, TimeOfDay time, uint32_t seed, double pw, double ph) {
  const Color frame = tint(Color::hex(0xc9d3da), time);
  c.beginPath();
  c.rect(a.x, a.y, a.width, a.height);
  c.fill(Gradient::linear(0, a.y, 0, a.bottom(), {{0, glassTop(time)}, {1, glassBottom(time)}}));
  c.save();
  c.beginPath();
  c.rect(a.x, a.y, a.width, a.height);
  c.clip();
  // Panels vary a little in tone; some are lit at dusk and night.
  const int cols = std::max(1, static_cast<int>(std::ceil(a.width / pw)));
  const int rows = std::max(1, static_cast<int>(std::ceil(a.height / ph)));
  for (int r = 0; r < rows; ++r) {
    for (int col = 0; col < cols; ++col) {
      const uint32_t k = static_cast<uint32_t>(r * 131 + col);
      // One number sorts the panels, and the order of the tests matters. At dusk and night a value
      // below 0.16 gives a lit panel, so the darker tone is left with 0.16 to 0.3; by day it takes
      // everything below 0.3. Values above 0.7 give a paler panel and the rest keep the plain
      // gradient.
      const double n = noise(seed, k);
      const Rect p{a.x + col * pw, a.y + r * ph, pw, ph};
      if (time != TimeOfDay::Day && n < 0.16) {
        c.fillRect(p.x, p.y, p.width, p.height, palette::amber.withAlpha(0.55 + 0.3 * n));
      } else if (n > 0.7) {
        c.fillRect(p.x, p.y, p.width, p.height, kWhite.withAlpha(0.07));
      } else if (n < 0.3) {
        c.fillRect(p.x, p.y, p.width, p.height, kShade.withAlpha(0.08));
      }
    }
  }
  // The sky and its clouds mirrored in the glass, brighter towards the top left.
  c.beginPath();
  c.rect(a.x, a.y, a.width, a.height);
  c.fill(Gradient::linear(a.x, a.y, a.right(), a.bottom(),
                          {{0, kWhite.withAlpha(time == TimeOfDay::Night ? 0.02 : 0.16)},
                           {0.5, kWhite.withAlpha(0)},
                           {1, kShade.withAlpha(0.18)}}));
  for (uint32_t i = 0; i < 5; ++i) {
    const double cx = a.x + noise(seed, 600 + i) * a.width;
    const double cy = a.y + noise(seed, 610 + i) * a.height * 0.7;
    const double w = 30 + 50 * noise(seed, 620 + i);
    c.roundedRect(cx, cy, w, 7, 3.5);
    c.roundedRect(cx + w * 0.2, cy - 5, w * 0.35, 9, 4.5);
    c.fill(kWhite.withAlpha(time == TimeOfDay::Night ? 0.03 : 0.13));
  }
  // Big diagonal reflections sweeping across the wall.
  for (int i = 0; i < 3; ++i) {
    // The three streaks start roughly a third of the width apart and lean right by half the
    // tower's height, so on a tall tower they leave through the right edge, where the clip cuts
    // them.
    const double x = a.x + a.width * (0.1 + 0.35 * i + 0.1 * noise(seed, 500 + i));
    const double w = a.width * (0.08 + 0.1 * noise(seed, 510 + i));
    polygon(c,
            {{x, a.bottom()},
             {x + w, a.bottom()},
             {x + w + a.height * 0.5, a.y},
             {x + a.height * 0.5, a.y}},
            kWhite.withAlpha(time == TimeOfDay::Night ? 0.03 : 0.1));
  }
  // Spandrels and mullions.
  c.beginPath();
  // Runs to rows inclusive, because n panels have n + 1 edges. Bands are centred on the edges, so
  // the clip trims the halves of those that fall outside the tower.
  for (int r = 0; r <= rows; ++r) c.rect(a.x, a.y + r * ph - 1.2, a.width, 2.4);
  c.fill(darker(frame, 0.25));
  c.beginPath();
  for (int col = 0; col <= cols; ++col) c.rect(a.x + col * pw - 0.5, a.y, 1, a.height);
  c.fill(frame);
  c.restore();
  // Edge shading and a lit left edge.
  c.beginPath();
  c.rect(a.right() - a.width * 0.18, a.y, a.width * 0.18, a.height);
  c.fill(Gradient::linear(a.right() - a.width * 0.18, 0, a.right(), 0,
                          {{0, kShade.withAlpha(0)}, {1, kShade.withAlpha(0.3)}}));
  c.fillRect(a.x, a.y, 1.6, a.height, kWhite.withAlpha(0.35));
  // Every fourth floor a darker service band.
  for (double y = a.y + ph * 4; y < a.bottom(); y += ph * 4) {
    c.fillRect(a.x, y - 2.2, a.width, 4.4, darker(frame, 0.45).withAlpha(0.8));
  }
}

// The half behind the workers: cables up to cableTopY, hoists, back rails and the floor. y is the
// floor line, up is smaller. Draw this first, then whoever stands on it, then drawGondolaFront
// with the same x, y and w.
void drawGondolaBack(Canvas& c, double x, double y, double w, double cableTopY) {
  const Color cable = Color::hex(0x2b2f38);
  line(c, x + 5, cableTopY, x + 5, y - 20, cable, 0.9);
  line(c, x + w - 5, cableTopY, x + w - 5, y - 20, cable, 0.9);
  // Hoists at both ends.
  for (double hx : {x + 5, x + w - 5}) {
    c.roundedRect(hx - 3, y - 22, 6, 8, 1.2);
    c.fill(Color::hex(0xd0452e));
    c.fillRect(hx - 3, y - 22, 6, 1.6, Color::hex(0xff7a55));
  }
  // Back rail and floor.
  c.fillRect(x, y - 18, w, 1.6, Color::hex(0x8c959f));
  c.fillRect(x, y - 9, w, 1.2, Color::hex(0x8c959f));
  c.fillRect(x, y - 1.5, w, 3, Color::hex(0x5b636d));
}

// The half in front of the workers, from the top rail at y - 20 down to the panel ending at y +
// 1.5. Uprights stand at quarters of the width; the 0.1 added in the loop's limit keeps rounding
// from losing the last one.
void drawGondolaFront(Canvas& c, double x, double y, double w) {
  const Color rail = Color::hex(0xb7c0c8);
  const Color panel = Color::hex(0xe2e6ea);
  // Uprights and the top rail.
  for (double px = x; px <= x + w + 0.1; px += w / 4) c.fillRect(px - 0.9, y - 19, 1.8, 19, rail);
  c.roundedRect(x - 1.5, y - 20, w + 3, 2.4, 1.2);
  c.fill(rail);
  c.fillRect(x - 1.5, y - 20, w + 3, 0.8, kWhite.withAlpha(0.6));
  // The kick panel with a warning stripe, hiding the feet.
  c.beginPath();
  c.rect(x - 1.5, y - 9, w + 3, 10.5);
  c.fill(Gradient::linear(0, y - 9, 0, y + 1.5, {{0, panel}, {1, darker(panel, 0.2)}}));
  c.save();
  c.beginPath();
  c.rect(x - 1.5, y - 3.6, w + 3, 2.6);
  c.clip();
  c.fillRect(x - 1.5, y - 3.6, w + 3, 2.6, Color::hex(0x2a2d34));
  c.beginPath();
  // Slanted stripes every 4 units, each 2 wide and moved 2.6 right over a height of 2.6, so they
  // lean at 45 degrees. They start left of the panel and run past its right end to leave no bare
  // corner, and the clip trims them.
  for (double sx = x - 4; sx < x + w + 4; sx += 4) {
    c.moveTo(sx, y - 1);
    c.lineTo(sx + 2, y - 1);
    c.lineTo(sx + 4.6, y - 3.6);
    c.lineTo(sx + 2.6, y - 3.6);
    c.closePath();
  }
  c.fill(Color::hex(0xf2b824));
  c.restore();
  c.fillRect(x - 1.5, y + 1.5, w + 3, 1, kInk.withAlpha(0.5));
}

void drawLiftTrack(Canvas& c, double x, double top, double bottom, double width) {
  const Color rail = Color::hex(0x6f7a86);
  c.fillRect(x, top, width, bottom - top, Color::hex(0x2a3440, 0.35));
  c.fillRect(x + 1, top, 2, bottom - top, rail);
  c.fillRect(x + width - 3, top, 2, bottom - top, rail);
  c.beginPath();
  for (double y = top; y < bottom; y += 10) {
    c.moveTo(x + 2, y);
    c.lineTo(x + width - 2, y + 5);
  }
  c.stroke(rail.withAlpha(0.5), 0.5);
}

// The shell and dark inside of the cabin. It is opaque, so it has to come before the passengers,
// and drawLiftCabinFront with the same r after them.
void drawLiftCabinBack(Canvas& c, const Rect& r, TimeOfDay time) {
  const Color frame = tint(Color::hex(0x9aa6b2), time);
  c.roundedRect(r.x, r.y, r.width, r.height, 3);
  c.fill(frame);
  c.beginPath();
  c.rect(r.x + 2.5, r.y + 4, r.width - 5, r.height - 7);
  c.fill(Gradient::linear(
      0, r.y, 0, r.bottom(),
      {{0, glassBottom(time).withAlpha(0.95)}, {1, darker(glassBottom(time), 0.3)}}));
  c.fillRect(r.x + 2.5, r.bottom() - 5, r.width - 5, 2, darker(frame, 0.3));
}

void drawLiftCabinFront(Canvas& c, const Rect& r, TimeOfDay time) {
  const Color frame = tint(Color::hex(0xb9c4ce), time);
  // The same inset as the back wall in drawLiftCabinBack, so the pane covers exactly that wall.
  // Change both together. The low alpha of 0.28 keeps the passengers visible through it.
  const Rect g{r.x + 2.5, r.y + 4, r.width - 5, r.height - 7};
  drawWindowGlass(c, g, time, 0.28);
  // Roof with a light, floor slab, corner posts and a hand rail.
  c.roundedRect(r.x - 1, r.y, r.width + 2, 4.5, 2);
  c.fill(frame);
  c.fillRect(r.x + r.width * 0.3, r.y + 4.5, r.width * 0.4, 0.9, Color::hex(0xfff3c4, 0.9));
  c.roundedRect(r.x - 1, r.bottom() - 3, r.width + 2, 4, 1.5);
  c.fill(darker(frame, 0.25));
  c.fillRect(r.x, r.y, 2.5, r.height, frame);
  c.fillRect(r.right() - 2.5, r.y, 2.5, r.height, darker(frame, 0.15));
  c.fillRect(r.x + 2.5, r.bottom() - 22, r.width - 5, 1.3, lighter(frame, 0.3));
}

// --- Roofs ------------------------------------------------------------------------------

void drawRoofDeck(Canvas& c, const Rect& a, TimeOfDay time) {
  c.save();
  c.beginPath();
  c.rect(a.x, a.y, a.width, a.height);
  c.clip();
  const Color deck = tint(Color::hex(0x9a9a96), time);
  c.beginPath();
  c.rect(a.x, a.y, a.width, a.height);
  c.fill(Gradient::linear(0, a.y, 0, a.bottom(), {{0, darker(deck, 0.12)}, {1, deck}}));
  c.beginPath();
  for (double x = a.x + 20; x < a.right(); x += 40) {
    c.moveTo(x, a.y);
    c.lineTo(x - 6, a.bottom());
  }
  c.stroke(darker(deck, 0.15), 0.6);
  c.restore();
}

// topY is the upper face of the cap and h the whole height, of which the top 3 units belong to the
// cap, so h has to be more than 3. The cap sticks out 1 unit on both sides and throws a thin
// shadow on the wall.
void drawParapet(Canvas& c, double x0, double x1, double topY, double h, TimeOfDay time) {
  const Color wall = tint(Color::hex(0xb8a08a), time);
  const Color cap = tint(Color::hex(0xd8d2c8), time);
  c.fillRect(x0, topY + 3, x1 - x0, h - 3, wall);
  c.beginPath();
  for (double x = x0 + 6; x < x1; x += 12) c.rect(x, topY + 3, 0.7, h - 3);
  c.fill(darker(wall, 0.15));
  c.fillRect(x0 - 1, topY, x1 - x0 + 2, 3.6, cap);
  c.fillRect(x0 - 1, topY, x1 - x0 + 2, 0.9, lighter(cap, 0.4));
  c.fillRect(x0 - 1, topY + 3.6, x1 - x0 + 2, 1.2, kShade.withAlpha(0.3));
}

void drawWaterTank(Canvas& c, double x, double gy, double s, TimeOfDay time) {
  const Color wood = tint(Color::hex(0x9a6a44), time);
  const Color steel = tint(Color::hex(0x5b636d), time);
  groundShadow(c, x, gy, 30 * s);
  // From here the numbers are at scale 1, with the origin at the foot of the prop and up negative.
  // The legs reach 34 up, the barrel spans 35 to 80 and the roof's tip is at 96, so the tank
  // stands 96 * s tall. The other scaled props in this group use the same convention.
  c.save();
  c.translate(x, gy);
  c.scale(s, s);
  for (double lx : {-20.0, -7.0, 7.0, 20.0}) c.fillRect(lx - 1.2, -34, 2.4, 34, steel);
  line(c, -20, -30, 20, -4, steel, 1);
  line(c, 20, -30, -20, -4, steel, 1);
  c.fillRect(-24, -36, 48, 3, steel);
  c.beginPath();
  c.rect(-22, -80, 44, 45);
  c.fill(Gradient::linear(-22, 0, 22, 0,
                          {{0, lighter(wood, 0.1)}, {0.7, wood}, {1, darker(wood, 0.3)}}));
  c.beginPath();
  for (double px = -18; px < 22; px += 5) c.rect(px, -80, 0.6, 45);
  c.fill(darker(wood, 0.2));
  for (double by : {-74.0, -60.0, -46.0}) c.fillRect(-22.6, by, 45.2, 1.6, steel);
  polygon(c, {{-25, -79}, {0, -96}, {25, -79}}, tint(Color::hex(0x6e4a30), time));
  // Covers the left half of the roof with a lighter tone, which leaves the right half in shade and
  // agrees with light from the left.
  polygon(c, {{-25, -79}, {0, -96}, {0, -79}}, tint(Color::hex(0x84593a), time));
  c.restore();
}

void drawAcUnit(Canvas& c, double x, double gy, double s, double t, TimeOfDay time) {
  const Color body = tint(Color::hex(0xd6dade), time);
  groundShadow(c, x, gy, 22 * s);
  c.save();
  c.translate(x, gy);
  c.scale(s, s);
  c.roundedRect(-20, -26, 40, 26, 2);
  c.fill(Gradient::linear(0, -26, 0, 0, {{0, lighter(body, 0.2)}, {1, darker(body, 0.15)}}));
  c.fillRect(-20, -3, 40, 3, darker(body, 0.35));
  c.circle(-5, -13, 9);
  c.fill(darker(body, 0.5));
  c.save();
  c.translate(-5, -13);
  // Turns the fan by 0.9 radians for each unit of t. The loop then adds a third of a turn before
  // each blade, so the turns build up and space the three blades evenly. The inner save and
  // restore drop this turning again, so the grille drawn afterwards stands still.
  c.rotate(t * 0.9);
  for (int i = 0; i < 3; ++i) {
    c.rotate(2 * kPi / 3);
    c.ellipse(4, 0, 4, 1.6);
    c.fill(darker(body, 0.2));
  }
  c.restore();
  c.beginPath();
  for (double gx = -13; gx <= 3.1; gx += 2.2) {
    c.moveTo(gx, -21.5);
    c.lineTo(gx, -4.5);
  }
  c.stroke(darker(body, 0.6), 0.5);
  c.circle(-5, -13, 9);
  c.stroke(darker(body, 0.3), 1);
  c.beginPath();
  for (double gy2 = -21; gy2 < -5; gy2 += 2.5) {
    c.moveTo(8, gy2);
    c.lineTo(17, gy2);
  }
  c.stroke(darker(body, 0.3), 0.8);
  c.restore();
}

void drawAntenna(Canvas& c, double x, double gy, double h, double t) {
  const Color steel = Color::hex(0x4a525c);
  c.fillRect(x - 0.8, gy - h, 1.6, h, steel);
  for (int i = 1; i <= 3; ++i) {
    // Three crossbars at 18%, 36% and 54% of the mast below its tip, with half widths of 8, 6 and
    // 4, so the widest is on top.
    const double y = gy - h + i * h * 0.18;
    const double w = 10 - i * 2;
    line(c, x - w, y, x + w, y, steel, 1);
  }
  line(c, x, gy - h * 0.6, x - h * 0.3, gy, steel, 0.5);
  line(c, x, gy - h * 0.6, x + h * 0.3, gy, steel, 0.5);
  // The light repeats every 60 units of t and is on for the first 30. The glow grows from 1.6 to
  // 3.2 while it is on, and the lamp itself keeps its size.
  const bool on = std::fmod(t, 60.0) < 30;
  c.circle(x, gy - h, on ? 3.2 : 1.6);
  c.fill(palette::accent.withAlpha(on ? 0.35 : 0.2));
  c.circle(x, gy - h, 1.2);
  c.fill(on ? Color::hex(0xff5a3a) : Color::hex(0x8a2a1a));
}

// --- Street -----------------------------------------------------------------------------

void drawStreet(Canvas& c, const Rect& a, double pavementH, TimeOfDay time) {
  c.save();
  c.beginPath();
  c.rect(a.x, a.y, a.width, a.height);
  c.clip();
  const Color pave = tint(Color::hex(0xc4bdb2), time);
  const Color kerb = tint(Color::hex(0xdad5cc), time);
  const Color road = tint(Color::hex(0x4b4f57), time);
  // The edge between pavement and kerb. The kerb's top takes 2 units and its face 2.2, so the road
  // starts at py + 4.2, and the area has to be taller than pavementH + 4.2 for any road to show.
  const double py = a.y + pavementH;
  c.beginPath();
  c.rect(a.x, a.y, a.width, pavementH);
  c.fill(Gradient::linear(0, a.y, 0, py, {{0, darker(pave, 0.08)}, {1, pave}}));
  c.beginPath();
  for (double x = a.x + 8; x < a.right(); x += 22) {
    c.moveTo(x, a.y);
    c.lineTo(x - 4, py);
  }
  c.moveTo(a.x, a.y + pavementH * 0.5);
  c.lineTo(a.right(), a.y + pavementH * 0.5);
  c.stroke(darker(pave, 0.16), 0.5);
  c.fillRect(a.x, py, a.width, 2, kerb);
  c.fillRect(a.x, py + 2, a.width, 2.2, darker(kerb, 0.3));
  c.beginPath();
  c.rect(a.x, py + 4.2, a.width, a.bottom() - py - 4.2);
  c.fill(Gradient::linear(0, py + 4, 0, a.bottom(), {{0, darker(road, 0.15)}, {1, road}}));
  // The lane line lies a little below the road's middle, at 55%, which suits a road seen from the
  // side and slightly above. Its dashes are 18 long with gaps of 18.
  const double mid = py + 4.2 + (a.bottom() - py - 4.2) * 0.55;
  c.beginPath();
  for (double x = a.x + 6; x < a.right(); x += 36) c.rect(x, mid - 0.9, 18, 1.8);
  c.fill(tint(Color::hex(0xe8e2d0), time).withAlpha(0.85));
  c.beginPath();
  // Grit on the road, one speck for every 3 units of width. The seeds are fixed, so the specks
  // stay in place between frames.
  for (uint32_t i = 0; i < static_cast<uint32_t>(a.width / 3); ++i) {
    c.rect(a.x + noise(41, i) * a.width, py + 5 + noise(42, i) * (a.bottom() - py - 6), 1.4, 0.5);
  }
  c.fill(Color::hex(0x000000, 0.12));
  c.restore();
}

// x is the middle of the car and gy the ground under its wheels. The car is drawn facing right,
// and a negative facing mirrors it. wheelTurn is an angle in radians; the mirror flips it too, so
// a growing value rolls the car forward in either direction. A taxi ignores paintIn and takes its
// own yellow.
void drawCar(Canvas& c, double x, double gy, double s, CarBody body, const Color& paintIn,
             double facing, double wheelTurn, TimeOfDay time) {
  const Color paint = tint(body == CarBody::Taxi ? Color::hex(0xf2c230) : paintIn, time);
  const Color glass = tint(Color::hex(0x7fa8c4), time);
  const Color tyre = Color::hex(0x1e2026);
  groundShadow(c, x, gy, 80 * s, 0.3);
  c.save();
  c.translate(x, gy);
  c.scale(s * (facing < 0 ? -1 : 1), s);
  // Body outlines, front to the right: (length 150, roof height by type).
  std::vector<Point> shell;
  std::vector<Point> cabin;
  // Picks the outlines of body and windows. The taxi shares the sedan's and gets its roof sign
  // further down. Shells stop at 12 above the ground, where the wheels' centres lie. A new body
  // type needs a case here, or both outlines stay empty.
  switch (body) {
    case CarBody::Sedan:
    case CarBody::Taxi:
      shell = {{-74, -12}, {-73, -28}, {-66, -31}, {-38, -33}, {-22, -50},
               {18, -50},  {38, -34},  {68, -30},  {75, -22},  {75, -12}};
      cabin = {{-34, -33}, {-20, -47}, {16, -47}, {33, -33}};
      break;
    case CarBody::Hatchback:
      shell = {{-62, -12}, {-62, -40}, {-50, -52}, {14, -52},
               {34, -34},  {60, -29},  {66, -21},  {66, -12}};
      cabin = {{-57, -38}, {-47, -49}, {12, -49}, {30, -34}};
      break;
    case CarBody::Van:
      shell = {{-74, -12}, {-74, -66}, {-68, -70}, {34, -70},
               {58, -42},  {74, -36},  {76, -24},  {76, -12}};
      cabin = {{20, -66}, {32, -66}, {54, -42}, {20, -42}};
      break;
    case CarBody::Pickup:
      shell = {{-74, -12}, {-74, -36}, {-6, -36}, {-4, -54}, {24, -54},
               {42, -36},  {70, -32},  {76, -24}, {76, -12}};
      cabin = {{0, -51}, {22, -51}, {37, -37}, {0, -37}};
      break;
  }
  c.beginPath();
  smoothClosed(c, shell);
  // The outline is stroked first and the same shape filled over it, so just the outer half of the
  // line, about 0.7, is left around the body.
  c.stroke(kInk, 1.4);
  c.beginPath();
  smoothClosed(c, shell);
  c.fill(Gradient::linear(0, -70, 0, -12,
                          {{0, lighter(paint, 0.2)}, {0.6, paint}, {1, darker(paint, 0.25)}}));
  c.beginPath();
  smoothClosed(c, cabin);
  c.fill(Gradient::linear(0, -50, 0, -33, {{0, lighter(glass, 0.3)}, {1, darker(glass, 0.2)}}));
  // Pillar between the doors, door lines, handle, bumpers, lights.
  if (body == CarBody::Sedan || body == CarBody::Taxi || body == CarBody::Hatchback) {
    // The pillar and the door lines hang on this one x: the second door line is 30 further forward
    // and the handle 20. The hatchback's sits 10 further back to match its shorter cabin.
    const double px = body == CarBody::Hatchback ? -12 : -2;
    c.fillRect(px - 1.5, -50, 3, 18, paint);
    line(c, px, -33, px, -14, darker(paint, 0.35), 0.8);
    line(c, px + 30, -33, px + 30, -15, darker(paint, 0.35), 0.8);
    c.roundedRect(px + 20, -29, 6, 1.6, 0.8);
    c.fill(darker(paint, 0.4));
  }
  if (body == CarBody::Van) {
    line(c, -20, -66, -20, -14, darker(paint, 0.35), 0.8);
    c.beginPath();
    c.rect(-70, -62, 80, 18);
    c.fill(glass.withAlpha(0.35));
  }
  if (body == CarBody::Pickup) {
    c.fillRect(-74, -40, 68, 4, darker(paint, 0.2));
  }
  if (body == CarBody::Taxi) {
    c.roundedRect(-10, -57, 20, 7, 1.5);
    c.fill(Color::hex(0xf8f4e0));
    c.fillRect(-10, -52, 20, 1.5, Color::hex(0x222222));
  }
  c.fillRect(-76, -22, 14, 6, darker(paint, 0.5));
  c.fillRect(64, -22, 13, 6, darker(paint, 0.5));
  line(c, -60, -30, 60, -30, kWhite.withAlpha(0.35), 1.2);
  const bool lights = time != TimeOfDay::Day;
  c.roundedRect(70, -30, 5, 4, 1.5);
  c.fill(lights ? Color::hex(0xfff3c4) : Color::hex(0xe8eef2));
  c.roundedRect(-75, -30, 4, 4, 1.5);
  c.fill(Color::hex(0xd3263f));
  if (lights) {
    // The headlight beam is drawn inside the car's transform, so it points forward for either
    // facing. It is left out by day.
    polygon(c, {{75, -28}, {140, -40}, {140, -6}}, Color::hex(0xfff3c4, 0.12));
  }
  // Wheels in their arches.
  for (double wx : {-46.0, 48.0}) {
    c.circle(wx, -13, 15);
    c.fill(darker(paint, 0.55));
    // The wheel's centre is 12 up and its radius 12, so it just touches the ground at 0. The arch
    // behind it is larger and 1 higher, which leaves a dark gap over the tyre.
    c.circle(wx, -12, 12);
    c.fill(tyre);
    c.circle(wx, -12, 6.5);
    c.fill(Color::hex(0xb9c0c8));
    c.save();
    c.translate(wx, -12);
    c.rotate(wheelTurn);
    for (int i = 0; i < 5; ++i) {
      // The turns add up, a fifth of a turn before each spoke, starting from wheelTurn. The
      // restore after the loop keeps the next wheel from inheriting them.
      c.rotate(2 * kPi / 5);
      c.fillRect(1.2, -0.7, 4.2, 1.4, Color::hex(0x7c848e));
    }
    c.restore();
    c.circle(wx, -12, 1.6);
    c.fill(Color::hex(0x5b636d));
  }
  c.restore();
}

// --- Nature -----------------------------------------------------------------------------

void drawTree(Canvas& c, double x, double gy, double h, TreeKind kind, double t, uint32_t seed,
              TimeOfDay time) {
  const Color bark = tint(Color::hex(0x6b4a32), time);
  // A sideways shift of at most 0.8% of the height, so 0.8 units for a tree of 100. The seed moves
  // the phase, so trees with different seeds do not swing in step.
  const double sway = std::sin(t * 0.05 + seed) * h * 0.008;
  groundShadow(c, x, gy, h * 0.3);
  switch (kind) {
    case TreeKind::Deciduous: {
      const Color leaf = tint(Color::hex(0x5f9a4a), time);
      const Color leafDark = tint(Color::hex(0x3f7440), time);
      const Color leafLit = tint(Color::hex(0x8cc260), time);
      polygon(c,
              {{x - h * 0.05, gy},
               {x - h * 0.025, gy - h * 0.55},
               {x + h * 0.025, gy - h * 0.55},
               {x + h * 0.05, gy}},
              bark);
      line(c, x, gy - h * 0.45, x + h * 0.14, gy - h * 0.62, bark, h * 0.025);
      line(c, x, gy - h * 0.4, x - h * 0.12, gy - h * 0.58, bark, h * 0.022);
      const double cy = gy - h * 0.66;
      const double r = h * 0.3;
      std::vector<std::array<double, 3>> blobs;
      for (uint32_t i = 0; i < 7; ++i) {
        // Seven leaf balls in a flattened ring, each turned on by up to 1 radian. Up is negative,
        // so 1 - sin(a) is 2 at the top and 0 at the bottom: the crown's top swings twice as far
        // as its middle and its foot keeps still. The eighth ball, added after the loop, fills the
        // centre of the ring.
        const double a = 2 * kPi * i / 7 + noise(seed, i);
        blobs.push_back({x + std::cos(a) * r * 0.55 + sway * (1 - std::sin(a)),
                         cy + std::sin(a) * r * 0.42, r * (0.48 + 0.22 * noise(seed, 10 + i))});
      }
      blobs.push_back({x + sway, cy - r * 0.1, r * 0.62});
      c.beginPath();
      for (const auto& b : blobs) {
        c.moveTo(b[0] + b[2], b[1]);
        c.arc(b[0], b[1], b[2], 0, 2 * kPi);
        c.closePath();
      }
      c.fill(leafDark);
      c.beginPath();
      for (const auto& b : blobs) {
        // The same balls again in the lighter green, at 86% of the size and moved up and to the
        // left. The dark layer stays visible below and on the right as shade.
        c.moveTo(b[0] - b[2] * 0.12 + b[2] * 0.86, b[1] - b[2] * 0.14);
        c.arc(b[0] - b[2] * 0.12, b[1] - b[2] * 0.14, b[2] * 0.86, 0, 2 * kPi);
        c.closePath();
      }
      c.fill(leaf);
      for (uint32_t i = 0; i < 4; ++i) {
        // Stepping by 2 through eight balls picks four different ones whatever the seed, so no
        // highlight is painted twice on one ball.
        const auto& b = blobs[(i * 2 + seed) % blobs.size()];
        c.circle(b[0] - b[2] * 0.3, b[1] - b[2] * 0.35, b[2] * 0.35);
        c.fill(leafLit.withAlpha(0.7));
      }
      break;
    }
    case TreeKind::Pine: {
      const Color needle = tint(Color::hex(0x2f6a4a), time);
      const Color needleDark = tint(Color::hex(0x1f4c38), time);
      c.fillRect(x - h * 0.025, gy - h * 0.2, h * 0.05, h * 0.2, bark);
      for (int i = 0; i < 4; ++i) {
        // Four tiers from the bottom up, starting at 12%, 33%, 54% and 75% of the height and
        // narrowing from 0.3 to 0.12 of it. A tier is 34% tall and the next starts 21% higher, so
        // they overlap without gaps, and the top one ends at 109% of h. The sway grows with the
        // tier, as it would in a real tree.
        const double y0 = gy - h * (0.12 + 0.21 * i);
        const double w = h * (0.3 - 0.06 * i);
        const double top = y0 - h * 0.34;
        const double sx = sway * (i + 1);
        polygon(c, {{x - w, y0}, {x + sx, top}, {x + w, y0}}, needleDark);
        polygon(c, {{x - w, y0}, {x + sx, top}, {x + w * 0.15, y0 - h * 0.03}}, needle);
      }
      break;
    }
    case TreeKind::Bare: {
      // A gnarled trunk and branches that fork twice.
      polygon(c,
              {{x - h * 0.06, gy},
               {x - h * 0.025, gy - h * 0.5},
               {x + h * 0.03, gy - h * 0.5},
               {x + h * 0.07, gy}},
              bark);
      // A piece of a bare tree still to be drawn: its start, its angle in radians, its length and
      // line width, and how many forks lie below it.
      struct Branch {
        double x, y, a, len, w;
        int depth;
      };
      std::vector<Branch> stack{{x, gy - h * 0.48, -kPi / 2, h * 0.3, h * 0.045, 0}};
      uint32_t k = 0;
      while (!stack.empty()) {
        // Has to be a copy, because pop_back destroys the element and the pushes below may move
        // the others.
        const Branch b = stack.back();
        stack.pop_back();
        // The sway grows with depth, so the trunk end stands still and the twigs move most.
        // Children start at this shifted end point, which keeps the branches joined.
        const double ex = b.x + std::cos(b.a) * b.len + sway * b.depth;
        const double ey = b.y + std::sin(b.a) * b.len;
        line(c, b.x, b.y, ex, ey, bark, b.w);
        // Depths 0 to 2 fork and depth 3 does not, so the loop ends after 1 + 2 + 4 + 8 = 15
        // pieces. The noise index advances at each fork in the order pieces leave the stack, so
        // swapping the two pushes would change the shape of the tree.
        if (b.depth < 3) {
          const double spread = 0.45 + 0.3 * noise(seed, ++k);
          stack.push_back({ex, ey, b.a - spread, b.len * 0.7, b.w * 0.62, b.depth + 1});
          stack.push_back({ex, ey, b.a + spread * 0.9, b.len * 0.66, b.w * 0.6, b.depth + 1});
        }
      }
      break;
    }
  }
}

void drawBush(Canvas& c, double x, double gy, double w, double h, uint32_t seed, TimeOfDay time) {
  const Color leaf = tint(Color::hex(0x5a9448), time);
  const Color dark = tint(Color::hex(0x3a6a3a), time);
  groundShadow(c, x, gy, w * 0.55);
  std::vector<std::array<double, 3>> blobs;
  const int n = 5;
  for (int i = 0; i < n; ++i) {
    const double f = (i + 0.5) / n;
    // Balls in the middle are fullest: the last factor is 1 for the third of five, at f = 0.5, and
    // 0.8 for the outer ones, at f = 0.1 and 0.9. The sine in the next line also lifts the middle,
    // which gives the bush its dome.
    const double r = h * (0.42 + 0.2 * noise(seed, i)) * (1 - 0.5 * std::fabs(f - 0.5));
    blobs.push_back({x - w / 2 + w * f, gy - r * 0.9 - h * 0.15 * std::sin(kPi * f), r});
  }
  c.beginPath();
  for (const auto& b : blobs) {
    c.moveTo(b[0] + b[2], b[1]);
    c.arc(b[0], b[1], b[2], 0, 2 * kPi);
    c.closePath();
  }
  // Closes the gaps that the round balls would leave between them near the ground.
  c.rect(x - w / 2 + h * 0.2, gy - h * 0.4, w - h * 0.4, h * 0.4);
  c.fill(dark);
  c.beginPath();
  for (const auto& b : blobs) {
    c.moveTo(b[0] - b[2] * 0.1 + b[2] * 0.8, b[1] - b[2] * 0.18);
    c.arc(b[0] - b[2] * 0.1, b[1] - b[2] * 0.18, b[2] * 0.8, 0, 2 * kPi);
    c.closePath();
  }
  c.fill(leaf);
}

void drawForest(Canvas& c, const Rect& a, uint32_t seed, TimeOfDay time) {
  // Three rows from far to near, the later ones darker, taller and standing lower: with an area of
  // 100 the bases lie 32, 16 and 0 above the bottom. The rectangle at each base fills in behind
  // the trunks' line, so no background shows between the trees.
  for (int layer = 0; layer < 3; ++layer) {
    const Color far =
        tint(Color::hex(layer == 0 ? 0x7fa89a : (layer == 1 ? 0x4f806a : 0x2f6a4a)), time);
    const double base = a.bottom() - (2 - layer) * a.height * 0.16;
    c.beginPath();
    c.rect(a.x, base - a.height * 0.12, a.width, a.bottom() - base + a.height * 0.12);
    double x = a.x - 6;
    uint32_t i = 0;
    while (x < a.right() + 6) {
      const double h = a.height * (0.35 + 0.3 * noise(seed + layer, i)) * (0.75 + 0.12 * layer);
      const double w = h * 0.28;
      c.moveTo(x - w, base);
      c.lineTo(x, base - h);
      c.lineTo(x + w, base);
      c.closePath();
      // The step is a share of the tree's width, which comes from the area's height, so that
      // height has to be above zero for the row to advance. Most steps are shorter than a full
      // tree base, which is 2w, and so the trees overlap.
      x += w * (0.9 + 0.5 * noise(seed + layer, i + 500));
      ++i;
    }
    c.fill(far);
    // Haze goes over the two far rows as soon as they are painted and before the next row, so the
    // farthest gets both veils and the nearest stays clear.
    if (layer < 2) drawHaze(c, {a.x, base - a.height * 0.5, a.width, a.height * 0.5}, time, 0.35);
  }
}

void drawGrass(Canvas& c, const Rect& a, TimeOfDay time, uint32_t seed, double t) {
  c.save();
  c.beginPath();
  c.rect(a.x, a.y, a.width, a.height);
  c.clip();
  const Color top = tint(Color::hex(0x79b454), time);
  const Color bottom = tint(Color::hex(0x4f8a3c), time);
  c.beginPath();
  c.rect(a.x, a.y, a.width, a.height);
  c.fill(Gradient::linear(0, a.y, 0, a.bottom(), {{0, top}, {1, bottom}}));
  c.beginPath();
  // Tufts follow the size of the area, one for every 60 square units plus 8, so even a thin strip
  // gets some: 300 by 20 gives 108.
  const uint32_t n = static_cast<uint32_t>(a.width * a.height / 60) + 8;
  for (uint32_t i = 0; i < n; ++i) {
    const double x = a.x + noise(seed, i) * a.width;
    const double y = a.y + 2 + noise(seed + 1, i) * (a.height - 2);
    const double h = 2 + 2.5 * noise(seed + 2, i);
    // The phase depends on x, so the bending runs across the grass as a wave. The shift is added
    // to the tips alone, and the roots stay put.
    const double sw = std::sin(t * 0.08 + x * 0.1) * 0.6;
    c.moveTo(x - 1.2, y);
    c.lineTo(x - 0.6 + sw, y - h);
    c.lineTo(x, y);
    c.moveTo(x, y);
    c.lineTo(x + 0.9 + sw, y - h * 0.8);
    c.lineTo(x + 1.3, y);
  }
  c.fill(darker(bottom, 0.15));
  c.fillRect(a.x, a.y, a.width, 1.2, lighter(top, 0.25));
  c.restore();
}

// Takes no time of day: the caller decides whether it is lit, and the iron keeps one colour. The
// post's foot is at x, while the lamp hangs 14 * s to the right, and the faint cone of light falls
// from there to the ground.
void drawLampPost(Canvas& c, double x, double gy, double s, bool lit) {
  const Color iron = Color::hex(0x2e3440);
  c.save();
  c.translate(x, gy);
  c.scale(s, s);
  c.fillRect(-3, -6, 6, 6, iron);
  c.fillRect(-1.2, -96, 2.4, 92, iron);
  c.beginPath();
  c.moveTo(0, -92);
  c.curveTo(0, -104, 14, -104, 14, -96);
  c.stroke(iron, 2);
  polygon(c, {{9, -96}, {19, -96}, {17, -90}, {11, -90}}, iron);
  if (lit) {
    c.circle(14, -88, 28);
    c.fill(Gradient::radialFrom(14, -88, 2, 28,
                                {{0, Color::hex(0xffe2a0, 0.45)}, {1, Color::hex(0xffe2a0, 0)}}));
    polygon(c, {{11, -90}, {17, -90}, {40, 0}, {-12, 0}}, Color::hex(0xffe2a0, 0.08));
  }
  c.roundedRect(11, -90, 6, 3.5, 1.5);
  c.fill(lit ? Color::hex(0xfff3c4) : Color::hex(0xc8c8b8));
  c.restore();
}

void drawBench(Canvas& c, double x, double gy, double s, TimeOfDay time) {
  const Color wood = tint(Color::hex(0x9a6a44), time);
  const Color iron = tint(Color::hex(0x3a3f48), time);
  groundShadow(c, x, gy, 34 * s);
  c.save();
  c.translate(x, gy);
  c.scale(s, s);
  // The shared seat height, which drawChair and drawSofa use as well, so that a sitting figure
  // fits any of them. Moving the seat here alone would break that.
  const double seat = kSeatHeight;
  for (double lx : {-26.0, 26.0}) {
    c.fillRect(lx - 1.5, -seat, 3, seat, iron);
    line(c, lx, -seat, lx - 3, -seat - 14, iron, 2.4);
  }
  for (int i = 0; i < 2; ++i) {
    c.roundedRect(-34, -seat - 2.4 + i * 2.6 - 1.5, 68, 2.4, 1);
    c.fill(i == 0 ? lighter(wood, 0.15) : wood);
  }
  for (int i = 0; i < 3; ++i) {
    c.roundedRect(-36, -seat - 22 + i * 4.2, 68, 3, 1);
    c.fill(i == 0 ? lighter(wood, 0.15) : wood);
  }
  c.restore();
}

void drawBirds(Canvas& c, const Rect& a, double t, int count, uint32_t seed, TimeOfDay time) {
  const Color ink = time == TimeOfDay::Night ? Color::hex(0x0a101c) : Color::hex(0x2a2f3a);
  for (int i = 0; i < count; ++i) {
    const uint32_t k = static_cast<uint32_t>(i);
    const double speed = 0.5 + 0.4 * noise(seed, k);
    const double span = a.width + 40;
    // Wraps like the clouds, from 20 left of the area to 20 right of it, but nothing clips here,
    // so birds appear and vanish in that margin. A caller that needs them to stay inside has to
    // clip.
    const double x = a.x - 20 + std::fmod(noise(seed, k + 50) * span + t * speed, span);
    const double y = a.y + a.height * noise(seed, k + 100) + 3 * std::sin(t * 0.05 + i);
    const double size = 2.5 + 1.5 * noise(seed, k + 150);
    // Moves the wing tips between half a body size above and below the body. The factor i * 1.7
    // shifts the beat, so the birds do not flap together.
    const double flap = std::sin(t * 0.5 + i * 1.7);
    c.beginPath();
    c.moveTo(x - size, y - size * 0.5 * flap);
    c.curveTo(x - size * 0.5, y - size * 0.7 * flap - 0.5, x - 0.3, y - 0.6, x, y);
    c.curveTo(x + 0.3, y - 0.6, x + size * 0.5, y - size * 0.7 * flap - 0.5, x + size,
              y - size * 0.5 * flap);
    c.stroke(ink, 0.8);
  }
}

// --- Coast ------------------------------------------------------------------------------

namespace {

struct SeaColours {
  Color top, bottom, crest;
};

// Night leaves the switch and takes the return at the end, which also serves any value without a
// case.
SeaColours seaColours(TimeOfDay time) {
  switch (time) {
    case TimeOfDay::Day:
      return {Color::hex(0x7cc4d6), Color::hex(0x1f6f8c), Color::hex(0xe8f6f8)};
    case TimeOfDay::Dusk:
      return {Color::hex(0xe88a7a), Color::hex(0x3a3a6a), Color::hex(0xffd0a0)};
    case TimeOfDay::Night:
      break;
  }
  return {Color::hex(0x1f4a5c), Color::hex(0x081222), Color::hex(0x6a9aaa)};
}

}  // namespace

// The still part of the sea. It takes no t, so it can be kept as a picture while drawSeaWaves goes
// over it with the same area and time.
void drawSeaWater(Canvas& c, const Rect& a, TimeOfDay time) {
  const SeaColours sea = seaColours(time);
  c.beginPath();
  c.rect(a.x, a.y, a.width, a.height);
  c.fill(Gradient::linear(0, a.y, 0, a.bottom(), {{0, sea.top}, {1, sea.bottom}}));
}

void drawSeaWaves(Canvas& c, const Rect& a, TimeOfDay time, double t) {
  const Color crest = seaColours(time).crest;
  c.save();
  c.beginPath();
  c.rect(a.x, a.y, a.width, a.height);
  c.clip();
  // Rows of wave crests, smaller and slower towards the horizon. A row is the
  // same crests slid along, so it is one bitmap of the row at rest, shifted
  // by how far its crests have run: a blit, where stroking the crests' curves
  // and caps every frame costs many times more.
  const std::string look = "seawaves:" + std::to_string(static_cast<int>(time)) + ":" +
                           std::to_string(a.x) + ":" + std::to_string(a.y) + ":" +
                           std::to_string(a.width) + ":" + std::to_string(a.height) + ":";
  for (int row = 0; row < 9; ++row) {
    const double f = (row + 0.5) / 9;
    // Squaring f crowds the rows at the horizon: the first of the nine lies about 0.3% down the
    // area and the last about 85%, plus 1 unit. Length, height, speed, thickness and opacity grow
    // with the same f, and together they give the depth.
    const double y = a.y + a.height * f * f * 0.95 + 1;
    const double len = 6 + 22 * f;
    const double amp = 0.5 + 2 * f;
    const double speed = 0.15 + 0.5 * f;
    const double width = 0.5 + 0.9 * f;
    const Color ink = crest.withAlpha(0.2 + 0.35 * f);
    // At rest the row's first crest starts two crest lengths left of the
    // area; it runs up to two lengths on, and crests starting past the
    // area's right edge never show.
    const double first = a.x - len * 2;
    // A crest and its gap repeat every len * 2, so starting over after that distance puts each
    // crest where another one was, and the jump cannot be seen. The row * 17 offset keeps the rows
    // from lining up.
    const double run = std::fmod(t * speed + row * 17.0, len * 2);
    // The row's top on a whole device pixel, so the bitmap lands where the
    // row is drawn; along the row it lands on the nearest pixel.
    double top = y - amp - width;
    const Point scale = c.deviceScale();
    const double originY = c.deviceOrigin().y;
    // Goes to device pixels, rounds up the picture and goes back: with a scale of 2, an origin of
    // 0 and a top of 10.3, 20.6 becomes 20 and top becomes 10. Rounding this way can enlarge the
    // bitmap but does not cut off a crest. The test keeps a zero scale from dividing.
    if (scale.y > 0) top = (std::floor(originY + top * scale.y) - originY) / scale.y;
    // Wide enough for the last crest, which starts before the right edge and may run len past it,
    // with one line width to spare on both sides for the round of the stroke.
    const Rect area{first - width, top, a.right() + len - first + 2 * width, y + width - top};
    c.save();
    c.translate(run, 0);
    // The key holds the time, the area and the row, which settle all that the lambda draws; the
    // drift is left out because the translate above applies it. Anything new that changes the look
    // of a row has to join the key, or an old bitmap would be reused.
    c.cached(look + std::to_string(row), area, [&](Canvas& cc) {
      cc.beginPath();
      for (double x = first; x < a.right(); x += len * 2) {
        cc.moveTo(x, y);
        cc.curveTo(x + len * 0.3, y - amp, x + len * 0.7, y - amp, x + len, y);
      }
      cc.stroke(ink, width);
    });
    c.restore();
  }
  // Glints under the sun.
  for (uint32_t i = 0; i < 24; ++i) {
    // The glints keep their places, crowded towards the horizon by the power of 1.5, and just
    // their opacity changes with t. The i * 2.1 offset makes them twinkle at different moments.
    const double x = a.x + noise(7, i) * a.width;
    const double y = a.y + std::pow(noise(8, i), 1.5) * a.height;
    const double on = 0.5 + 0.5 * std::sin(t * 0.15 + i * 2.1);
    c.fillRect(x, y, 2 + 3 * noise(9, i), 0.7, crest.withAlpha(0.5 * on));
  }
  c.restore();
}

// Water first, then the waves over it, both inside one clip.
void drawSea(Canvas& c, const Rect& a, TimeOfDay time, double t) {
  c.save();
  c.beginPath();
  c.rect(a.x, a.y, a.width, a.height);
  c.clip();
  drawSeaWater(c, a, time);
  drawSeaWaves(c, a, time, t);
  c.restore();
}

// edgeX is where the level top ends and the drop begins. The land reaches from there to the left
// or right side of the area, as landLeft says. The rock is painted first, then its details inside
// a clip, and the grass last so that it covers the upper rim.
void drawCliff(Canvas& c, const Rect& a, double edgeX, bool landLeft, TimeOfDay time,
               uint32_t seed) {
  const Color rock = tint(Color::hex(0x9a8672), time);
  const Color rockDark = tint(Color::hex(0x6e5c4e), time);
  const Color grass = tint(Color::hex(0x79b454), time);
  // Points from the land out to the open side. Sideways offsets below are multiplied by it, so one
  // set of numbers draws both the left and the right cliff.
  const double dir = landLeft ? 1 : -1;
  const double farX = landLeft ? a.x - 2 : a.right() + 2;
  // The face: a jagged drop from the edge, stepping out towards the base.
  std::vector<Point> face;
  const int steps = 9;
  for (int i = 0; i <= steps; ++i) {
    const double f = static_cast<double>(i) / steps;
    // Between -3 and 7, so the rock juts out more than it cuts in. It is left out for the first
    // point, which puts the top of the face exactly on edgeX, where the grass lip meets it.
    // Without the jags the base would lie a quarter of the height further out, 25 units for a
    // cliff of 100.
    const double jag = (noise(seed, i) - 0.3) * 10;
    face.push_back(
        {edgeX + dir * (f * a.height * 0.25 + jag * (i > 0 ? 1 : 0)), a.y + f * a.height});
  }
  c.beginPath();
  c.moveTo(farX, a.y);
  for (const Point& p : face) c.lineTo(p.x, p.y);
  c.lineTo(farX, a.bottom());
  c.closePath();
  c.fill(Gradient::linear(0, a.y, 0, a.bottom(), {{0, rock}, {1, rockDark}}));
  // Shaded face near the edge and rock strata.
  c.save();
  c.beginPath();
  c.moveTo(farX, a.y);
  for (const Point& p : face) c.lineTo(p.x, p.y);
  c.lineTo(farX, a.bottom());
  c.closePath();
  // Until the restore below, shade, strata, facets and stones are cut to the outline of the rock,
  // so they may be laid roughly and run past it.
  c.clip();
  c.beginPath();
  for (const Point& p : face) c.lineTo(p.x - dir * 14, p.y);
  for (auto it = face.rbegin(); it != face.rend(); ++it) c.lineTo(it->x + dir * 4, it->y);
  c.closePath();
  c.fill(kShade.withAlpha(0.22));
  c.beginPath();
  for (int i = 1; i < 7; ++i) {
    const double y = a.y + a.height * i / 7.0 + (noise(seed, 40 + i) - 0.5) * 4;
    c.moveTo(farX, y);
    c.curveTo(lerp(farX, edgeX, 0.4), y - 3, lerp(farX, edgeX, 0.7), y + 3, edgeX + dir * 40,
              y - 1);
  }
  c.stroke(darker(rockDark, 0.15).withAlpha(0.5), 0.8);
  // Broad facets of rock: lit planes catching the sun and deep clefts.
  for (uint32_t i = 0; i < 5; ++i) {
    // Spreads five facets over the land from the far side to the edge, each moved by up to half a
    // fifth. The right-hand end is held at 1 so that a facet stops at edgeX.
    const double f0 = (i + noise(seed, 200 + i) * 0.5) / 5.0;
    const double x0 = lerp(farX, edgeX, f0);
    const double x1 = lerp(farX, edgeX, std::min(1.0, f0 + 0.18));
    const double y0 = a.y + 6 + noise(seed, 210 + i) * 10;
    const double y1 = a.bottom() - noise(seed, 220 + i) * a.height * 0.3;
    polygon(c, {{x0, y0}, {x1, y0 + 4}, {x1 - dir * 6, y1}, {x0 - dir * 10, y1 + 6}},
            lighter(rock, 0.1).withAlpha(0.55));
    line(c, x1, y0 + 4, x1 - dir * 6, y1, darker(rockDark, 0.25).withAlpha(0.7), 1.2);
  }
  c.beginPath();
  c.rect(std::min(farX, edgeX) - 60, a.y + a.height * 0.55, std::fabs(edgeX - farX) + 120,
         a.height * 0.45);
  c.fill(Gradient::linear(0, a.y + a.height * 0.55, 0, a.bottom(),
                          {{0, kShade.withAlpha(0)}, {1, kShade.withAlpha(0.3)}}));
  for (uint32_t i = 0; i < 16; ++i) {
    const double x = lerp(farX, edgeX, noise(seed, 60 + i));
    const double y = a.y + 8 + noise(seed, 80 + i) * (a.height - 10);
    c.ellipse(x, y, 3 + 4 * noise(seed, 90 + i), 1.2 + noise(seed, 95 + i));
    c.fill(lighter(rock, 0.15).withAlpha(0.5));
  }
  c.restore();
  // Grass cap with a lip hanging over the edge.
  c.beginPath();
  c.moveTo(farX, a.y - 1.5);
  c.lineTo(edgeX + dir * 1.5, a.y - 1.5);
  c.curveTo(edgeX + dir * 3, a.y, edgeX + dir * 1, a.y + 4, edgeX - dir * 3, a.y + 3);
  c.lineTo(farX, a.y + 6);
  c.closePath();
  c.fill(grass);
  c.beginPath();
  for (double gx = std::min(farX, edgeX); gx < std::max(farX, edgeX) - 2; gx += 7) {
    c.moveTo(gx, a.y + 5);
    // The tuft's length depends on its place, so it stays the same between frames. The 500 keeps
    // the number above zero for areas that begin somewhat left of the stage, since turning a
    // negative double into an unsigned number is undefined.
    c.lineTo(gx + 2.5, a.y + 9 + 2 * noise(seed, static_cast<uint32_t>(gx + 500)));
    c.lineTo(gx + 5, a.y + 5);
  }
  c.fill(darker(grass, 0.2));
  c.fillRect(std::min(farX, edgeX), a.y - 1.5, std::fabs(edgeX - farX), 1, lighter(grass, 0.3));
}

void drawSurf(Canvas& c, double x, double y, double w, double t) {
  for (int i = 0; i < 7; ++i) {
    const double ph = t * 0.12 + i * 1.3;
    // One wave value between 0 and 1 drives a puff of foam: as it grows, the puff rises, swells
    // and turns whiter. The i * 1.3 in the phase lets the swell run along the line from puff to
    // puff.
    const double k = 0.5 + 0.5 * std::sin(ph);
    const double bx = x - w / 2 + w * (i + 0.5) / 7 + std::sin(ph * 0.7) * 2;
    c.ellipse(bx, y - k * 3, 3 + 3 * k, 1.5 + 2.5 * k);
    c.fill(Color::hex(0xffffff, 0.5 + 0.4 * k));
  }
  c.fillRect(x - w / 2, y - 0.6, w, 1.6, Color::hex(0xffffff, 0.7));
}

// --- Gate -------------------------------------------------------------------------------

Rect guardBoothWindow(double x, double gy, double s) {
  // The same window as the rectangle at -14, -60 of 28 by 28 inside drawGuardBooth and
  // drawGuardBoothFront, given in stage units. Keep the three in step. For x = 100, gy = 200 and s
  // = 1.5 it is 79, 110, 42, 42.
  return {x - 14 * s, gy - 60 * s, 28 * s, 28 * s};
}

// The back half: walls and the dark inside seen through the window. The guard goes on top of it,
// and then drawGuardBoothFront with the same arguments repaints the wall below the window to hide
// his legs.
void drawGuardBooth(Canvas& c, double x, double gy, double s, TimeOfDay time) {
  const Color wall = tint(Color::hex(0xe6e0d2), time);
  groundShadow(c, x, gy, 30 * s);
  c.save();
  c.translate(x, gy);
  c.scale(s, s);
  c.beginPath();
  c.rect(-22, -74, 44, 74);
  c.fill(Gradient::linear(-22, 0, 22, 0, {{0, wall}, {0.8, wall}, {1, darker(wall, 0.2)}}));
  // The inside seen through the window.
  c.fillRect(-14, -60, 28, 28, darker(tint(Color::hex(0x8a8a80), time), 0.35));
  c.fillRect(-14, -60, 28, 3, tint(Color::hex(0xfff3c4), time).withAlpha(0.35));
  c.fillRect(-22, -22, 44, 4, tint(Color::hex(0xd0452e), time));
  c.fillRect(-22, -3, 44, 3, darker(wall, 0.35));
  c.restore();
}

void drawGuardBoothFront(Canvas& c, double x, double gy, double s, TimeOfDay time) {
  const Color wall = tint(Color::hex(0xe6e0d2), time);
  const Color roof = tint(Color::hex(0x2f4f6f), time);
  const Color frame = tint(Color::hex(0x4a525c), time);
  const Rect w = guardBoothWindow(x, gy, s);
  // The pane is drawn before the translate and scale because guardBoothWindow already gives stage
  // units; inside the transform it would be moved and scaled twice.
  drawWindowGlass(c, w, time, 0.22);
  c.save();
  c.translate(x, gy);
  c.scale(s, s);
  // Wall below the window hides the guard's legs.
  c.beginPath();
  c.rect(-22, -32, 44, 32);
  c.fill(Gradient::linear(-22, 0, 22, 0, {{0, wall}, {0.8, wall}, {1, darker(wall, 0.2)}}));
  c.fillRect(-22, -20, 44, 4, tint(Color::hex(0xd0452e), time));
  c.fillRect(-22, -3, 44, 3, darker(wall, 0.35));
  c.fillRect(-17, -33, 34, 2.6, lighter(wall, 0.2));
  c.fillRect(-17, -30.4, 34, 1, kShade.withAlpha(0.25));
  // Window frame, roof slab with its overhang, a lamp.
  c.beginPath();
  c.rect(-14, -60, 28, 28);
  c.stroke(frame, 1.6);
  c.fillRect(-0.6, -60, 1.2, 28, frame);
  c.roundedRect(-27, -82, 54, 8, 1.5);
  c.fill(roof);
  c.fillRect(-27, -82, 54, 1.6, lighter(roof, 0.3));
  c.fillRect(-24, -74, 48, 2, kShade.withAlpha(0.35));
  const bool lit = time != TimeOfDay::Day;
  c.circle(18, -70, 2);
  c.fill(lit ? Color::hex(0xfff3c4) : Color::hex(0xc8c8b8));
  if (lit) {
    c.circle(18, -70, 10);
    c.fill(Color::hex(0xffe2a0, 0.25));
  }
  c.restore();
}

void drawBarrier(Canvas& c, double x, double gy, double length, double open, double s) {
  const Color post = Color::hex(0x3a3f48);
  c.save();
  c.translate(x, gy);
  c.scale(s, s);
  c.roundedRect(-4, -30, 8, 30, 1.5);
  c.fill(post);
  c.fillRect(-4, -30, 2, 30, Color::hex(0xffffff, 0.15));
  c.translate(0, -26);
  // Open 0 is level and 1 raises the arm by 0.45 of pi, or 81 degrees, so it stops short of
  // upright. The minus turns it upwards, and the translate before it puts the pivot at the top of
  // the post, 26 up.
  c.rotate(-std::clamp(open, 0.0, 1.0) * kPi * 0.45);
  c.save();
  // The length is divided by s because the scale multiplies it again: length stays in stage units
  // while s sizes the thickness and the post. With length 120 and s = 1.5 the arm is 80 here and
  // 120 on the stage. The rounded shape also serves as the clip for the red stripes.
  c.roundedRect(0, -2.2, length / s, 4.4, 2.2);
  c.clip();
  c.fillRect(0, -2.2, length / s, 4.4, Color::hex(0xf4f1ea));
  c.beginPath();
  for (double bx = 4; bx < length / s; bx += 14) c.rect(bx, -3, 7, 6);
  c.fill(Color::hex(0xd3263f));
  c.restore();
  c.circle(0, 0, 3.2);
  c.fill(Color::hex(0x5b636d));
  c.restore();
}

void drawGate(Canvas& c, double x, double gy, double w, double h, double open, TimeOfDay time) {
  const Color steel = tint(Color::hex(0x4a5563), time);
  // The gate slides to the right by this much, so the way is free from x to x + shift: a gate 80
  // wide with open at 0.25 leaves 20. Fully open, the leaf stands just beyond the right-hand post.
  const double shift = std::clamp(open, 0.0, 1.0) * w;
  c.fillRect(x - 5, gy - h - 6, 5, h + 6, darker(steel, 0.2));
  c.save();
  c.beginPath();
  // Leaves 400 units beyond the gate's width for the leaf to slide into and cuts it at the ground
  // line, where the wheels would reach slightly lower.
  c.rect(x, gy - h - 10, w + 400, h + 10);
  c.clip();
  const double gx = x + shift;
  c.fillRect(gx, gy - h, w, 3, steel);
  c.fillRect(gx, gy - h * 0.5, w, 2.4, steel);
  c.fillRect(gx, gy - 5, w, 3, steel);
  c.beginPath();
  for (double bx = gx + 3; bx < gx + w; bx += 6) {
    c.rect(bx, gy - h - 4, 1.6, h + 2);
    c.moveTo(bx - 0.4, gy - h - 4);
    c.lineTo(bx + 0.8, gy - h - 7);
    c.lineTo(bx + 2.0, gy - h - 4);
    c.closePath();
  }
  c.fill(steel);
  line(c, gx, gy - 5, gx + w, gy - h, steel, 1.6);
  c.circle(gx + 6, gy - 1.5, 1.6);
  c.circle(gx + w - 6, gy - 1.5, 1.6);
  c.fill(kInk);
  c.restore();
  // The right-hand post comes last so that the leaf passes behind it.
  c.fillRect(x + w, gy - h - 6, 5, h + 6, darker(steel, 0.2));
}

// Runs from x0 to x1 on the ground line gy, so x0 has to be the smaller. In each kind the upright
// parts are spaced from x0, so two stretches join evenly if the first is a whole number of steps
// long.
void drawFence(Canvas& c, double x0, double x1, double gy, double h, FenceKind kind,
               TimeOfDay time) {
  switch (kind) {
    case FenceKind::Picket: {
      const Color paint = tint(Color::hex(0xf2efe6), time);
      c.fillRect(x0, gy - h * 0.75, x1 - x0, 2, darker(paint, 0.2));
      c.fillRect(x0, gy - h * 0.3, x1 - x0, 2, darker(paint, 0.2));
      c.beginPath();
      for (double x = x0; x < x1; x += 6) {
        c.moveTo(x, gy);
        c.lineTo(x, gy - h + 2);
        c.lineTo(x + 2, gy - h);
        c.lineTo(x + 4, gy - h + 2);
        c.lineTo(x + 4, gy);
        c.closePath();
      }
      c.fill(paint);
      break;
    }
    case FenceKind::Iron: {
      const Color iron = tint(Color::hex(0x2e3440), time);
      c.fillRect(x0, gy - h * 0.85, x1 - x0, 1.4, iron);
      c.fillRect(x0, gy - h * 0.15, x1 - x0, 1.4, iron);
      c.beginPath();
      for (double x = x0; x < x1; x += 5) {
        c.rect(x, gy - h, 1.1, h);
        c.moveTo(x - 0.8, gy - h);
        c.lineTo(x + 0.55, gy - h - 2.6);
        c.lineTo(x + 1.9, gy - h);
        c.closePath();
      }
      c.fill(iron);
      // A thicker post every 40 units, which falls on every eighth bar of the 5 unit spacing.
      for (double x = x0; x < x1; x += 40) c.fillRect(x - 1.5, gy - h - 2, 3, h + 2, iron);
      break;
    }
    case FenceKind::Chain: {
      const Color wire = tint(Color::hex(0x8a949e), time);
      c.beginPath();
      // One pair of crossing wires for each step of 4. They lean sideways by half the fence's
      // height, 15 units for a fence of 30, so each pair crosses its neighbours and together they
      // form the mesh.
      for (double x = x0; x < x1; x += 4) {
        c.moveTo(x, gy);
        c.lineTo(x + h * 0.5, gy - h);
        c.moveTo(x + h * 0.5, gy);
        c.lineTo(x, gy - h);
      }
      c.save();
      c.stroke(wire.withAlpha(0.6), 0.4);
      c.restore();
      c.fillRect(x0, gy - h, x1 - x0, 1.4, wire);
      for (double x = x0; x < x1; x += 30)
        c.fillRect(x - 1, gy - h - 1, 2, h + 1, darker(wire, 0.3));
      break;
    }
  }
}

// --- Interiors -------------------------------------------------------------------------

double floorLine(const Rect& a, const RoomStyle& s) {
  // The line where wall and floor meet. drawRoom builds on it, and furniture given this value as
  // fy stands right against the wall.
  return a.bottom() - s.floorH;
}

// Paints the wall, its lower panelling and the floor, then the window and door if the style asks
// for them. The colours are used as given, without tint; the time of day in s.outside reaches just
// the view through the window.
void drawRoom(Canvas& c, const Rect& a, const RoomStyle& s) {
  c.save();
  c.beginPath();
  c.rect(a.x, a.y, a.width, a.height);
  c.clip();
  const double fy = floorLine(a, s);
  c.beginPath();
  c.rect(a.x, a.y, a.width, fy - a.y);
  c.fill(Gradient::linear(0, a.y, 0, fy, {{0, darker(s.wall, 0.12)}, {1, s.wall}}));
  // Wallpaper stripes, a dado rail and the panelling below it.
  c.beginPath();
  for (double x = a.x + 6; x < a.right(); x += 14) c.rect(x, a.y, 3, fy - a.y);
  c.fill(darker(s.wall, 0.06).withAlpha(0.5));
  const double dado = fy - (fy - a.y) * 0.3;
  c.fillRect(a.x, dado, a.width, fy - dado, s.wallLow);
  c.beginPath();
  for (double x = a.x + 10; x < a.right() - 10; x += 34) c.rect(x, dado + 5, 26, fy - dado - 10);
  c.stroke(darker(s.wallLow, 0.2), 0.8);
  c.fillRect(a.x, dado - 2, a.width, 2.6, s.trim);
  c.fillRect(a.x, a.y, a.width, 4, s.trim);
  c.fillRect(a.x, a.y + 4, a.width, 1.4, kShade.withAlpha(0.2));
  // Floor boards with a skirting board along the wall.
  c.beginPath();
  c.rect(a.x, fy, a.width, a.bottom() - fy);
  c.fill(Gradient::linear(0, fy, 0, a.bottom(), {{0, darker(s.floor, 0.25)}, {1, s.floor}}));
  c.beginPath();
  // The gap between floor lines grows with the distance from the wall, so the boards seem to come
  // towards the viewer: the first lines lie 4, 10 and 17.5 units below the wall's foot.
  for (double y = fy + 4; y < a.bottom(); y += 5 + (y - fy) * 0.25) {
    c.moveTo(a.x, y);
    c.lineTo(a.right(), y);
  }
  c.stroke(darker(s.floor, 0.25).withAlpha(0.6), 0.5);
  c.fillRect(a.x, fy - 4, a.width, 4, s.trim);
  c.fillRect(a.x, fy, a.width, 1.2, kShade.withAlpha(0.3));
  if (s.window) {
    const Rect w{a.x + a.width * 0.12, a.y + (fy - a.y) * 0.14, a.width * 0.22, (fy - a.y) * 0.5};
    c.fillRect(w.x - 3, w.y - 3, w.width + 6, w.height + 6, s.trim);
    // Passes 0 as the time, so the clouds outside stand still and the room looks the same whenever
    // it is drawn. The order is sky, skyline in the lower 55%, glass, then the bars over it.
    drawSky(c, w, s.outside, 0, s.seed);
    drawSkyline(c, {w.x, w.y + w.height * 0.45, w.width, w.height * 0.55}, s.outside, 1, s.seed);
    drawWindowGlass(c, w, s.outside, 0.2);
    c.fillRect(w.x + w.width / 2 - 1, w.y, 2, w.height, s.trim);
    c.fillRect(w.x, w.y + w.height * 0.45, w.width, 1.6, s.trim);
    c.fillRect(w.x - 6, w.bottom() + 3, w.width + 12, 3, darker(s.trim, 0.1));
    // Curtains.
    const Color cur = Color::hex(0xb0413a);
    // One pass per curtain: side 0 hangs left of the window and 1 right of it. The sign in the
    // curve makes both bulge towards the window.
    for (double side : {0.0, 1.0}) {
      const double cx = side == 0 ? w.x - 10 : w.right() + 2;
      c.beginPath();
      c.moveTo(cx, w.y - 6);
      c.lineTo(cx + 8, w.y - 6);
      c.curveTo(cx + 8 + (side == 0 ? 4 : -4), w.y + w.height * 0.5, cx + 8, w.bottom(), cx + 9,
                w.bottom() + 12);
      c.lineTo(cx - 1, w.bottom() + 12);
      c.closePath();
      c.fill(cur);
      c.fillRect(cx + 2, w.y - 6, 1.2, w.height + 18, darker(cur, 0.25));
    }
    c.fillRect(w.x - 14, w.y - 8, w.width + 28, 2, Color::hex(0x5b4a3a));
  }
  if (s.door) {
    // The door takes 12% of the room's width but no more than 40 units, and stands a tenth of the
    // width from the right wall.
    const double dw = std::min(40.0, a.width * 0.12);
    const double dh = (fy - a.y) * 0.78;
    const double dx = a.right() - a.width * 0.1 - dw;
    c.fillRect(dx - 3, fy - dh - 3, dw + 6, dh + 3, s.trim);
    c.beginPath();
    c.rect(dx, fy - dh, dw, dh);
    c.fill(Gradient::linear(dx, 0, dx + dw, 0,
                            {{0, Color::hex(0x8a5a3c)}, {1, Color::hex(0x6e4528)}}));
    c.beginPath();
    c.rect(dx + 5, fy - dh + 6, dw - 10, dh * 0.38);
    c.rect(dx + 5, fy - dh * 0.5, dw - 10, dh * 0.42);
    c.stroke(Color::hex(0x5a3a22), 0.9);
    c.circle(dx + dw - 5, fy - dh * 0.48, 1.6);
    c.fill(Color::hex(0xe0c07a));
  }
  c.restore();
}

void drawTable(Canvas& c, double x, double fy, double w, double s, const Color& top) {
  groundShadow(c, x, fy, w * 0.5);
  c.save();
  c.translate(x, fy);
  c.scale(s, s);
  // w is the final width on the stage and s sizes the rest, so the half width is divided by s
  // before the scale multiplies it back. With w = 90 and s = 1.5 it is 30 here and the table 90
  // wide, its top 37.5 above the floor. drawSofa and drawBarCounter treat w the same way.
  const double hw = w / s / 2;
  const double h = 22;
  c.fillRect(-hw + 3, -h, 2.6, h, darker(top, 0.25));
  c.fillRect(hw - 5.6, -h, 2.6, h, darker(top, 0.25));
  c.roundedRect(-hw, -h - 3, 2 * hw, 3.6, 1);
  c.fill(top);
  c.fillRect(-hw, -h - 3, 2 * hw, 1, lighter(top, 0.3));
  c.fillRect(-hw + 2, -h + 0.6, 2 * hw - 4, 1.6, darker(top, 0.35));
  c.restore();
}

// Drawn facing right with the back on the left; a negative facing mirrors it. x is the origin
// between the legs, which stays put when the chair turns.
void drawChair(Canvas& c, double x, double fy, double s, double facing, const Color& color) {
  groundShadow(c, x, fy, 10 * s);
  c.save();
  c.translate(x, fy);
  c.scale(s * (facing < 0 ? -1 : 1), s);
  const double seat = kSeatHeight;
  c.fillRect(-7, -seat, 2, seat, darker(color, 0.2));
  c.fillRect(6, -seat, 2, seat, darker(color, 0.2));
  c.fillRect(-8, -seat - 24, 2.4, 24, color);
  c.roundedRect(-9, -seat - 24, 4, 12, 1.2);
  c.fill(lighter(color, 0.1));
  c.roundedRect(-8, -seat - 2, 17, 3, 1);
  c.fill(lighter(color, 0.15));
  c.restore();
}

void drawSofa(Canvas& c, double x, double fy, double w, double s, const Color& color) {
  groundShadow(c, x, fy, w * 0.55);
  c.save();
  c.translate(x, fy);
  c.scale(s, s);
  const double hw = w / s / 2;
  const double seat = kSeatHeight;
  c.fillRect(-hw + 4, -3, 3, 3, Color::hex(0x3a2a20));
  c.fillRect(hw - 7, -3, 3, 3, Color::hex(0x3a2a20));
  c.roundedRect(-hw, -seat - 20, 2 * hw, 24, 5);
  c.fill(darker(color, 0.2));
  c.roundedRect(-hw + 3, -seat - 2, 2 * hw - 6, seat - 1, 3);
  c.fill(color);
  // One cushion for every 28 units at scale 1, and at least one, which also keeps the width below
  // from dividing by zero. A sofa 120 wide at scale 1 gets 4 cushions on a pitch of 26.5, after 14
  // units are set aside for the arms.
  const int cushions = std::max(1, static_cast<int>(hw * 2 / 28));
  for (int i = 0; i < cushions; ++i) {
    const double cw = (2 * hw - 14) / cushions;
    c.roundedRect(-hw + 7 + i * cw, -seat - 17, cw - 2, 16, 4);
    c.fill(lighter(color, 0.06));
    c.roundedRect(-hw + 7 + i * cw, -seat - 3, cw - 2, 4, 2);
    c.fill(lighter(color, 0.15));
  }
  c.roundedRect(-hw - 2, -seat - 8, 8, seat + 5, 3);
  c.fill(color);
  c.roundedRect(hw - 6, -seat - 8, 8, seat + 5, 3);
  c.fill(darker(color, 0.1));
  c.restore();
}

void drawBarCounter(Canvas& c, double x, double fy, double w, double s, TimeOfDay time) {
  const Color wood = tint(Color::hex(0x6e4528), time);
  const Color top = tint(Color::hex(0x2a2d34), time);
  c.save();
  c.translate(x, fy);
  c.scale(s, s);
  // Half the width before scaling, so that the counter comes out w wide whatever s is. The dark
  // top then sticks out 3 * s on both sides.
  const double hw = w / s / 2;
  const double h = 34;
  c.beginPath();
  c.rect(-hw, -h, 2 * hw, h);
  c.fill(Gradient::linear(0, -h, 0, 0, {{0, lighter(wood, 0.1)}, {1, darker(wood, 0.3)}}));
  c.beginPath();
  for (double px = -hw + 10; px < hw - 5; px += 20) c.rect(px, -h + 6, 14, h - 12);
  c.stroke(darker(wood, 0.3), 0.8);
  c.fillRect(-hw, -5, 2 * hw, 2, Color::hex(0xd6b04a));
  c.roundedRect(-hw - 3, -h - 4, 2 * hw + 6, 4.5, 1.5);
  c.fill(top);
  c.fillRect(-hw - 3, -h - 4, 2 * hw + 6, 1, Color::hex(0xffffff, 0.25));
  c.restore();
}

// y means different things by kind: the floor and table lamps stand on it and reach upwards, while
// the pendant hangs from it and reaches down.
void drawLamp(Canvas& c, double x, double y, double s, LampKind kind, bool on) {
  const Color shade = Color::hex(0xf0d9a8);
  const Color metal = Color::hex(0x3a3f48);
  c.save();
  c.translate(x, y);
  c.scale(s, s);
  // Draws a halo that fades out at its own radius, or nothing when the lamp is off. It is called
  // before the shade is painted, so the shade stays crisp in front of its own light.
  auto glow = [&](double gx, double gy, double r) {
    if (!on) return;
    c.circle(gx, gy, r);
    c.fill(Gradient::radialFrom(gx, gy, 1, r,
                                {{0, Color::hex(0xffe2a0, 0.5)}, {1, Color::hex(0xffe2a0, 0)}}));
  };
  switch (kind) {
    case LampKind::Floor:
      groundShadow(c, 0, 0, 8);
      c.fillRect(-5, -1.6, 10, 1.6, metal);
      c.fillRect(-0.7, -52, 1.4, 51, metal);
      glow(0, -56, 26);
      polygon(c, {{-7, -52}, {7, -52}, {4.5, -63}, {-4.5, -63}}, on ? Color::hex(0xffe6b0) : shade);
      c.fillRect(-7, -52, 14, 1, Color::hex(0x000000, 0.15));
      break;
    case LampKind::Pendant:
      c.fillRect(-0.4, 0, 0.8, 16, metal);
      glow(0, 22, 30);
      polygon(c, {{-8, 23}, {8, 23}, {3, 15}, {-3, 15}}, metal);
      c.ellipse(0, 23, 3, 1.2);
      c.fill(on ? Color::hex(0xfff3c4) : Color::hex(0xc8c8b8));
      break;
    case LampKind::Table:
      c.fillRect(-3, -1.6, 6, 1.6, metal);
      c.fillRect(-0.6, -10, 1.2, 9, metal);
      glow(0, -13, 16);
      polygon(c, {{-5, -10}, {5, -10}, {3, -17}, {-3, -17}}, on ? Color::hex(0xffe6b0) : shade);
      break;
  }
  c.restore();
}

void drawBalloon(Canvas& c, double x, double y, double s, const Color& color, double t) {
  // The phase depends on x, so balloons side by side do not bob together. The body and the string
  // take their heights from by, so they move as one.
  const double bob = std::sin(t * 0.07 + x * 0.3) * 1.5 * s;
  const double by = y + bob;
  c.beginPath();
  c.moveTo(x, by + 9 * s);
  c.curveTo(x + 2 * s, by + 14 * s, x - 2 * s, by + 18 * s, x + std::sin(t * 0.05) * s,
            by + 26 * s);
  c.stroke(Color::hex(0xe8e8e8, 0.8), 0.5);
  c.ellipse(x, by, 6 * s, 7.5 * s);
  c.fill(color);
  c.ellipse(x + 1.5 * s, by + 1.5 * s, 4.5 * s, 5.5 * s);
  c.fill(darker(color, 0.15).withAlpha(0.6));
  c.ellipse(x - 2 * s, by - 3 * s, 1.5 * s, 2.4 * s);
  c.fill(Color::hex(0xffffff, 0.55));
  polygon(c, {{x - 1.2 * s, by + 8.2 * s}, {x + 1.2 * s, by + 8.2 * s}, {x, by + 7 * s}},
          darker(color, 0.2));
  polygon(c, {{x - 1.4 * s, by + 9 * s}, {x + 1.4 * s, by + 9 * s}, {x, by + 7.2 * s}},
          darker(color, 0.2));
}

void drawStringLights(Canvas& c, double x0, double y0, double x1, double y1, double sag, double t) {
  auto at = [&](double f) {
    // The last term is a parabola that is 0 at both ends and 1 in the middle, so sag is the depth
    // at the centre: with sag 12 the cord hangs 9 lower at a quarter of the way and 12 lower
    // halfway.
    return Point{lerp(x0, x1, f), lerp(y0, y1, f) + sag * 4 * f * (1 - f)};
  };
  c.beginPath();
  const Point s0 = at(0);
  c.moveTo(s0.x, s0.y);
  for (int i = 1; i <= 20; ++i) {
    const Point p = at(i / 20.0);
    c.lineTo(p.x, p.y);
  }
  c.stroke(Color::hex(0x2a2d34), 0.6);
  static const std::array<uint32_t, 5> bulbs{0xffd24a, 0xff5a5a, 0x5ad2ff, 0x7aff8a, 0xff8ad2};
  // About one bulb for every 9 units of the straight distance, none on the end points: 90 units
  // give n = 10 and 9 bulbs. The minimum of 2 leaves one bulb on a very short cord and avoids
  // dividing by zero.
  const int n = std::max(2, static_cast<int>(std::hypot(x1 - x0, y1 - y0) / 9));
  for (int i = 1; i < n; ++i) {
    const Point p = at(static_cast<double>(i) / n);
    const Color b = Color::hex(bulbs[static_cast<size_t>(i) % bulbs.size()]);
    const double on = 0.6 + 0.4 * std::sin(t * 0.2 + i * 1.9);
    c.circle(p.x, p.y + 2.2, 4.5);
    c.fill(Gradient::radialFrom(p.x, p.y + 2.2, 0.5, 4.5,
                                {{0, b.withAlpha(0.45 * on)}, {1, b.withAlpha(0)}}));
    c.ellipse(p.x, p.y + 2.2, 1.2, 1.6);
    c.fill(b.mix(kWhite, 0.3 * on));
  }
}

void drawDjBooth(Canvas& c, double x, double fy, double s, double t) {
  c.save();
  c.translate(x, fy);
  c.scale(s, s);
  // Speakers on both sides, pulsing to the beat.
  const double beat = std::pow(std::max(0.0, std::sin(t * 2 * kPi / 15)), 4);
  // The beat above comes once every 15 units of t. Its negative half is cut to 0 and the fourth
  // power narrows the rest to a short kick, so the cones are at rest most of the time and then
  // jump by up to 0.6 and 0.8.
  for (double sx : {-44.0, 44.0}) {
    c.roundedRect(sx - 9, -44, 18, 44, 2);
    c.fill(Color::hex(0x1f2228));
    c.circle(sx, -30, 5 + beat * 0.6);
    c.fill(Color::hex(0x3a3f48));
    c.circle(sx, -30, 2);
    c.fill(Color::hex(0x15161b));
    c.circle(sx, -12, 7 + beat * 0.8);
    c.fill(Color::hex(0x3a3f48));
    c.circle(sx, -12, 2.6);
    c.fill(Color::hex(0x15161b));
  }
  // The desk with its decks and a lit front.
  c.roundedRect(-32, -30, 64, 30, 2);
  c.fill(Color::hex(0x2a2d34));
  c.beginPath();
  c.rect(-30, -24, 60, 18);
  c.fill(Gradient::linear(-30, 0, 30, 0,
                          {{0, Color::hex(0xff4a22, 0.8)},
                           {0.5, Color::hex(0xd04ab0, 0.8)},
                           {1, Color::hex(0x3d63b8, 0.8)}}));
  for (int i = 0; i < 8; ++i) {
    // Level bars between 30% and 100% of 14 units, standing on a common line at -8. The i * 0.9
    // offset makes the rise travel across them.
    const double lvl = 0.3 + 0.7 * std::fabs(std::sin(t * 0.3 + i * 0.9));
    c.fillRect(-26 + i * 6.6, -8 - 14 * lvl, 3.5, 14 * lvl, Color::hex(0xffffff, 0.35));
  }
  c.fillRect(-34, -33, 68, 3.5, Color::hex(0x3a3f48));
  for (double dx : {-18.0, 18.0}) {
    c.ellipse(dx, -34, 9, 1.8);
    c.fill(Color::hex(0x15161b));
    const double a = t * 0.4;
    // The turning mark goes round an ellipse five times as wide as it is high, 7 by 1.4, like the
    // 9 by 1.8 platter under it, so it seems to lie flat on the disc.
    line(c, dx, -34, dx + std::cos(a) * 7, -34 + std::sin(a) * 1.4, Color::hex(0xaaaaaa), 0.4);
  }
  c.restore();
}

void drawDrinks(Canvas& c, double x, double y, double s, uint32_t seed) {
  static const std::array<uint32_t, 5> colors{0xd9532b, 0xf2c230, 0x7aff8a, 0xc0483a, 0x4cc3bd};
  c.save();
  c.translate(x, y);
  c.scale(s, s);
  for (int i = 0; i < 4; ++i) {
    const uint32_t k = static_cast<uint32_t>(i);
    const double dx = i * 7.0;
    const Color drink = Color::hex(colors[hash32(seed + k) % colors.size()]);
    // Chooses a bottle for about a third of the four places and a filled glass for the others. The
    // places are 7 * s apart, starting at x and going right, and y is the surface they stand on.
    if (noise(seed, k) < 0.35) {
      c.roundedRect(dx - 2, -14, 4, 14, 1.2);
      c.fill(Color::hex(0x3a6a3a, 0.9));
      c.fillRect(dx - 0.8, -18, 1.6, 5, Color::hex(0x3a6a3a, 0.9));
      c.fillRect(dx - 1.2, -10, 2.4, 4, Color::hex(0xf2efe6));
    } else {
      polygon(c, {{dx - 2.5, -8}, {dx + 2.5, -8}, {dx + 2, 0}, {dx - 2, 0}},
              Color::hex(0xe4f3f8, 0.6));
      polygon(c, {{dx - 2.3, -5}, {dx + 2.3, -5}, {dx + 2, -0.4}, {dx - 2, -0.4}}, drink);
      c.fillRect(dx - 2, -7.6, 0.6, 7, Color::hex(0xffffff, 0.5));
    }
  }
  c.restore();
}

// --- Work sites ---------------------------------------------------------------------------

double scaffoldLevel(const Rect& a, int levels, int level) {
  // The top of the boards on a level, with level 0 the lowest. Drawing and placing share this, so
  // figures stand on the planks. For an area 120 high with its bottom at 300 and 3 levels, the
  // levels lie at 263, 223 and 183. A level count below 1 is treated as 1 here.
  const double h = a.height / std::max(1, levels);
  return a.bottom() - h * (level + 1) + 3;
}

void drawScaffold(Canvas& c, const Rect& a, int levels, TimeOfDay time) {
  const Color pipe = tint(Color::hex(0x9aa3ad), time);
  const Color board = tint(Color::hex(0xc08a4a), time);
  const double bay = 60;
  // Rounds to whole bays of about 60 and then stretches them to fit: a width of 200 gives 3 bays
  // of 66.7. At least one bay is kept, so the division below is sound.
  const int bays = std::max(1, static_cast<int>(std::round(a.width / bay)));
  const double bw = a.width / bays;
  const double lh = a.height / std::max(1, levels);
  c.beginPath();
  for (int i = 0; i < bays; ++i) {
    for (int l = 0; l < levels; ++l) {
      const double x = a.x + i * bw;
      const double y = a.bottom() - l * lh;
      // The braces change direction from bay to bay and from level to level, which makes a zigzag
      // both ways.
      if ((i + l) % 2 == 0) {
        c.moveTo(x, y);
        c.lineTo(x + bw, y - lh);
      } else {
        c.moveTo(x + bw, y);
        c.lineTo(x, y - lh);
      }
    }
  }
  c.stroke(darker(pipe, 0.2), 1);
  for (int i = 0; i <= bays; ++i) {
    c.fillRect(a.x + i * bw - 1.2, a.y - 6, 2.4, a.height + 6, pipe);
    c.fillRect(a.x + i * bw - 1.2, a.y - 6, 0.8, a.height + 6, lighter(pipe, 0.4));
  }
  for (int l = 0; l < levels; ++l) {
    const double y = scaffoldLevel(a, levels, l);
    c.fillRect(a.x - 3, y, a.width + 6, 3.2, board);
    c.fillRect(a.x - 3, y, a.width + 6, 0.9, lighter(board, 0.3));
    c.fillRect(a.x - 3, y + 3.2, a.width + 6, 1.2, kShade.withAlpha(0.3));
    c.fillRect(a.x, y - 22, a.width, 1.6, pipe);
  }
}

void drawPaintedWall(Canvas& c, const Rect& w, const Color& old, const Color& paint, double painted,
                     double t) {
  // Held between 0 and 1 so that the edge of the fresh coat lies on the wall. At 0 the whole new
  // coat, drips included, is skipped.
  painted = std::clamp(painted, 0.0, 1.0);
  c.beginPath();
  c.rect(w.x, w.y, w.width, w.height);
  c.fill(Gradient::linear(0, w.y, 0, w.bottom(), {{0, old}, {1, darker(old, 0.15)}}));
  // Old paint: stains and peeling patches.
  for (uint32_t i = 0; i < 10; ++i) {
    const double x = w.x + noise(61, i) * w.width;
    const double y = w.y + noise(62, i) * w.height;
    c.ellipse(x, y, 4 + 8 * noise(63, i), 2 + 4 * noise(64, i));
    c.fill(darker(old, 0.12).withAlpha(0.5));
  }
  const double edge = w.x + w.width * painted;
  if (painted > 0) {
    c.save();
    c.beginPath();
    // The fresh coat ends in a ragged vertical edge of roller strokes.
    c.moveTo(w.x, w.y);
    const int n = 12;
    for (int i = 0; i <= n; ++i) {
      const double y = w.y + w.height * i / n;
      // The edge wavers by up to 3 units. The noise depends on the step and not on t or painted,
      // so the ragged line keeps its shape while it moves across the wall.
      c.lineTo(edge + (noise(65, i) - 0.5) * 6, y);
    }
    c.lineTo(w.x, w.bottom());
    c.closePath();
    // The coat, its roller strokes and the wet shine are all cut to this ragged outline, so they
    // can be drawn as plain rectangles that overrun it.
    c.clip();
    c.fillRect(w.x, w.y, w.width, w.height, paint);
    c.beginPath();
    for (double x = w.x + 3; x < edge + 4; x += 9) c.rect(x, w.y, 2, w.height);
    c.fill(lighter(paint, 0.06).withAlpha(0.5));
    // The wet band shines; the shine drifts a little.
    const double wet = 26;
    c.beginPath();
    c.rect(edge - wet, w.y, wet + 4, w.height);
    c.fill(Gradient::linear(edge - wet, 0, edge + 4, 0,
                            {{0, kWhite.withAlpha(0)}, {1, kWhite.withAlpha(0.22)}}));
    for (int i = 0; i < 3; ++i) {
      const double sy = w.y + w.height * (0.2 + 0.3 * i) + std::sin(t * 0.05 + i) * 2;
      c.ellipse(edge - 8 - 4 * i, sy, 2.2, w.height * 0.1);
      c.fill(kWhite.withAlpha(0.28));
    }
    c.restore();
    // Drips running down from the fresh edge.
    for (uint32_t i = 0; i < 4; ++i) {
      // Between 4 and 20 units behind the fresh edge. Right after the start some of these would
      // lie left of the wall and are skipped.
      const double dx = edge - 4 - 16 * noise(66, i);
      if (dx < w.x) continue;
      const double y0 = w.y + w.height * noise(67, i);
      // A drip grows by up to 3 units over 150 units of t, then springs back and starts again. Its
      // length is cut where the wall ends.
      const double len = 4 + 8 * noise(68, i) + std::fmod(t * 0.02, 3.0);
      c.roundedRect(dx, y0, 1.4, std::min(len, w.bottom() - y0), 0.7);
      c.fill(darker(paint, 0.08));
    }
  }
  c.fillRect(w.x, w.bottom() - 2, w.width, 2, kShade.withAlpha(0.2));
}

// --- Cemetery -------------------------------------------------------------------------------

void drawGravestone(Canvas& c, double x, double gy, double s, StoneKind kind, uint32_t seed,
                    TimeOfDay time) {
  const Color stone = tint(Color::hex(0xa8acb0).mix(Color::hex(0xb8a890), noise(seed, 1)), time);
  const Color dark = darker(stone, 0.3);
  // At most 0.06 radians, about 3.4 degrees, to either side and fixed by the seed. The rotation is
  // about the foot, so a leaning stone still stands on its spot.
  const double lean = (noise(seed, 2) - 0.5) * 0.12;
  groundShadow(c, x, gy, 14 * s, 0.25);
  c.save();
  c.translate(x, gy);
  c.scale(s, s);
  c.rotate(lean);
  // Rows of writing as thin bars centred on the stone, the first at full width and the rest at
  // 70%. It is called after the stone and its shaded side are filled, or they would cover it.
  auto engrave = [&](double y0, int lines, double w) {
    c.beginPath();
    for (int i = 0; i < lines; ++i) c.rect(-w / 2, y0 + i * 3.4, w * (i == 0 ? 1 : 0.7), 1);
    c.fill(dark.withAlpha(0.8));
  };
  switch (kind) {
    case StoneKind::Rounded:
      c.beginPath();
      c.moveTo(-9, 0);
      c.lineTo(-9, -22);
      c.arc(0, -22, 9, kPi, 2 * kPi);
      c.lineTo(9, 0);
      c.closePath();
      c.fill(stone);
      c.fillRect(4, -24, 5, 24, dark.withAlpha(0.35));
      engrave(-24, 3, 10);
      break;
    case StoneKind::Cross:
      c.fillRect(-2.5, -34, 5, 34, stone);
      c.fillRect(-10, -26, 20, 5, stone);
      c.fillRect(0.8, -34, 1.7, 34, dark.withAlpha(0.35));
      c.fillRect(-5, -3, 10, 3, dark);
      break;
    case StoneKind::Obelisk:
      polygon(c, {{-6, -4}, {-4, -40}, {0, -45}, {4, -40}, {6, -4}}, stone);
      polygon(c, {{2, -4}, {2.5, -40}, {4, -40}, {6, -4}}, dark.withAlpha(0.35));
      c.fillRect(-9, -5, 18, 5, dark);
      break;
    case StoneKind::Slab:
      c.roundedRect(-11, -16, 22, 16, 1.5);
      c.fill(stone);
      c.fillRect(6, -16, 5, 16, dark.withAlpha(0.35));
      engrave(-12, 2, 12);
      break;
  }
  // Moss at the foot.
  c.ellipse(-3, -1, 6, 1.8);
  c.fill(tint(Color::hex(0x5f8a4a), time).withAlpha(0.7));
  c.restore();
}

void drawOpenGrave(Canvas& c, double x, double gy, double w, double depth, TimeOfDay time) {
  // x is the middle of the hole and gy the ground line. The hole is painted downwards to gy +
  // depth, 2 units narrower on each side at the bottom, and darkens with depth. The light line at
  // the upper rim comes last and overlaps the ground by 2 units on both sides.
  const Color earth = tint(Color::hex(0x6b4a2e), time);
  // The hole: a dark opening with its far wall lit and the near edge cut.
  art::polygonPath(c, {{x - w / 2, gy - 3},
                       {x + w / 2, gy - 3},
                       {x + w / 2 - 2, gy + depth},
                       {x - w / 2 + 2, gy + depth}});
  c.fill(Gradient::linear(0, gy - 3, 0, gy + depth,
                          {{0, darker(earth, 0.35)}, {1, darker(earth, 0.75)}}));
  c.beginPath();
  c.rect(x - w / 2, gy - 3, w, 3);
  c.fill(darker(earth, 0.1));
  c.beginPath();
  for (double ly = gy + 4; ly < gy + depth; ly += 5) {
    c.moveTo(x - w / 2 + 3, ly);
    c.lineTo(x + w / 2 - 3, ly + 1);
  }
  c.stroke(darker(earth, 0.55), 0.6);
  c.fillRect(x - w / 2 - 2, gy - 3.5, w + 4, 1.4, lighter(earth, 0.2));
}

void drawDirtMound(Canvas& c, double x, double gy, double w, double h, TimeOfDay time) {
  const Color earth = tint(Color::hex(0x7a5434), time);
  groundShadow(c, x, gy, w * 0.55);
  c.beginPath();
  smoothClosed(c, {{x - w / 2, gy},
                   {x - w * 0.32, gy - h * 0.55},
                   {x - w * 0.1, gy - h},
                   {x + w * 0.15, gy - h * 0.85},
                   {x + w * 0.35, gy - h * 0.45},
                   {x + w / 2, gy},
                   {x, gy + 1}});
  c.fill(earth);
  c.beginPath();
  // A second, darker shape over the right-hand slope puts it in shade, in keeping with light from
  // the left. Its points lie near those of the mound, so change the two together.
  smoothClosed(c, {{x + w * 0.02, gy - h * 0.9},
                   {x + w * 0.18, gy - h * 0.8},
                   {x + w * 0.36, gy - h * 0.42},
                   {x + w * 0.48, gy - 0.5},
                   {x + w * 0.2, gy}});
  c.fill(darker(earth, 0.22));
  // Lumps of earth, alternately light and dark, spread over the middle 80% of the width. The seeds
  // are fixed, so mounds differ in size but not in the pattern of their lumps.
  for (uint32_t i = 0; i < 9; ++i) {
    const double px = x + (noise(81, i) - 0.5) * w * 0.8;
    const double py = gy - noise(82, i) * h * 0.7;
    c.ellipse(px, py, 1.2 + noise(83, i), 0.8 + noise(84, i) * 0.6);
    c.fill(i % 2 ? lighter(earth, 0.2) : darker(earth, 0.35));
  }
}

void drawShovelProp(Canvas& c, double x, double gy, double s, double angle) {
  c.save();
  c.translate(x, gy);
  c.scale(s, s);
  // The angle is in radians about the tip of the blade, which is at x, gy. A leaning shovel
  // therefore keeps its blade on the ground while the handle, 31 * s up, swings.
  c.rotate(angle);
  c.beginPath();
  c.moveTo(-3, 0);
  c.lineTo(-3, -5);
  c.curveTo(-2, -7, 2, -7, 3, -5);
  c.lineTo(3, 0);
  c.closePath();
  c.fill(Color::hex(0x9aa3ad));
  c.fillRect(-0.6, -30, 1.2, 25, Color::hex(0x7a4b2c));
  c.fillRect(-2.2, -31, 4.4, 1.2, Color::hex(0x5a3a22));
  c.restore();
}

}  // namespace v2::scene
