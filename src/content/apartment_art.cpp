/*
 * Paints the apartment: kitchen, hall, television with its advert, newspaper, scoreboard, phone,
 * and the buttons and tags over them. Still pictures are split in two: a paint function does the
 * drawing, and a draw function hands it to `Canvas::cached` under a key naming what changes its
 * look. Moving pieces are drawn live from a time or frame passed in. This code keeps no state of
 * its own; scattered details come from noise with fixed seeds or the issue number. Shapes are
 * painted back to front, so the order of calls decides what covers what.
 */
#include "content/apartment_art.hpp"
#include "content/art_kit.hpp"
#include "content/art_noise.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

#include "content/motion.hpp"
#include "content/scene_kit.hpp"
#include "content/ui_kit.hpp"

namespace v2 {

namespace {

namespace L = apartment_layout;

constexpr double kPi = std::numbers::pi;
// The stage's size in drawing units. Full-screen fills and the cached full-screen layers use it,
// and the rooms' fixed positions are written for it.
constexpr double kW = 480;
constexpr double kH = 320;

using art::hash32;

using art::noise;

using art::darker;
using art::lighter;
using art::line;
using art::polygon;

// The stops are fractions of this rectangle's height, 0 at its top and 1 at its bottom. It begins
// a new path, so call it between shapes and not while a path is being built.
void vGradient(Canvas& c, const Rect& r, std::vector<GradientStop> stops) {
  c.beginPath();
  c.rect(r.x, r.y, r.width, r.height);
  c.fill(Gradient::linear(0, r.y, 0, r.bottom(), std::move(stops)));
}

// The outer stop is the same colour with no alpha left, so the light thins out to nothing at
// radius `r` and the disc shows no rim.
void glow(Canvas& c, double cx, double cy, double r, const Color& col) {
  c.circle(cx, cy, r);
  c.fill(Gradient::radialFrom(cx, cy, 0, r, {{0, col}, {1, col.withAlpha(0)}}));
}

// --- The room's materials ------------------------------------------------------

// Night palette of the apartment: a teal-grey wallpaper, honey wood, and the
// warm light of the lamps against the blue of the city.
const Color kWall = Color::hex(0x2c4350);
const Color kTrim = Color::hex(0x8fa3a8);
const Color kWood = Color::hex(0x6b4a33);
const Color kWoodDark = Color::hex(0x3e2a1e);
const Color kFloor = Color::hex(0x4a3326);
const Color kLampLight = Color::hex(0xffc877);
// The line where wall and floor meet in the kitchen and the hall. Furniture legs, rugs, chairs and
// the lamp's cone are measured from it, but the kitchen's table top and worktop have heights of
// their own and would not follow if it moved.
constexpr double kFloorY = 262;

// The seed moves just the rows of diamonds, down by noise times 10; the stripes stay where they
// are. The hall and the television close-up pass the same seed, so the same wall carries the same
// pattern in both views.
void drawWallpaper(Canvas& c, double x0, double x1, double top, double bottom, uint32_t seed) {
  vGradient(c, {x0, top, x1 - x0, bottom - top},
            {{0, darker(kWall, 0.35)}, {0.5, kWall}, {1, darker(kWall, 0.15)}});
  // A quiet pattern: thin stripes and small diamonds between them.
  c.beginPath();
  for (double x = x0 + 4; x < x1; x += 16) c.rect(x, top, 1.2, bottom - top);
  c.fill(Color::hex(0xffffff, 0.035));
  c.beginPath();
  const double offset = noise(seed, 1) * 10;
  // Stripes stand at 4, 20, 36 and so on from `x0`, so starting at 12 with the same step of 16
  // puts the diamonds midway between them. They all go into one path and are filled once.
  for (double x = x0 + 12; x < x1; x += 16) {
    for (double y = top + 6 + offset; y < bottom; y += 22) {
      c.moveTo(x, y - 2.2);
      c.lineTo(x + 1.6, y);
      c.lineTo(x, y + 2.2);
      c.lineTo(x - 1.6, y);
      c.closePath();
    }
  }
  c.fill(Color::hex(0xffffff, 0.03));
}

// The floor runs from `top` to the bottom of the stage, and its skirting board is painted in the 6
// units above `top`. The wallpaper therefore has to be painted first, or it would cover the board.
void drawFloor(Canvas& c, double x0, double x1, double top) {
  vGradient(c, {x0, top, x1 - x0, kH - top},
            {{0, darker(kFloor, 0.45)}, {0.4, darker(kFloor, 0.15)}, {1, kFloor}});
  // Boards that widen towards the viewer, with staggered joints.
  c.beginPath();
  double y = top + 5;
  int row = 0;
  while (y < kH) {
    c.moveTo(x0, y);
    c.lineTo(x1, y);
    // Each board is deeper than the one behind it by a share of its distance from the wall. With
    // `top` at 262 the first seam is at 267, the next at 267 + 5 + 5 * 0.22 = 273.1, then about
    // 280.5 and 289.6, so the boards measure 6.1, 7.4 and 9.1.
    const double next = y + 5 + (y - top) * 0.22;
    // The noise of the row number shifts the row's joints by up to 60 of the 70 between them, so
    // the joints of neighbouring rows do not line up.
    for (double x = x0 + noise(77, static_cast<uint32_t>(row)) * 60; x < x1; x += 70) {
      c.moveTo(x, y);
      c.lineTo(x, next);
    }
    y = next;
    ++row;
  }
  c.stroke(Color::hex(0x000000, 0.28), 0.6);
  // Skirting board.
  c.fillRect(x0, top - 6, x1 - x0, 6, darker(kTrim, 0.45));
  c.fillRect(x0, top - 6, x1 - x0, 1, darker(kTrim, 0.1));
  // The shadow the skirting throws on the boards. It starts at `top` itself, just below the
  // skirting's lower edge.
  c.fillRect(x0, top, x1 - x0, 2, Color::hex(0x000000, 0.3));
}

// The night city in a window pane, with its frame, sill and curtains.
void drawCityWindow(Canvas& c, const Rect& w) {
  // Up to the matching restore everything is clipped to the pane. The skylines, the tower and the
  // reflection are drawn larger than the pane and depend on this; the frame and sill lie outside
  // the pane and so come after the restore.
  c.save();
  c.beginPath();
  c.rect(w.x, w.y, w.width, w.height);
  c.clip();
  vGradient(c, w,
            {{0, Color::hex(0x050a18)},
             {0.55, Color::hex(0x11284a)},
             {0.85, Color::hex(0x2a4a62)},
             {1, Color::hex(0x4a5a66)}});
  // The moon and a few stars.
  glow(c, w.x + w.width * 0.78, w.y + 22, 26, palette::moon.withAlpha(0.18));
  c.circle(w.x + w.width * 0.78, w.y + 22, 8);
  c.fill(palette::moon);
  c.beginPath();
  for (uint32_t i = 0; i < 22; ++i) {
    const double sx = w.x + noise(5, i) * w.width;
    const double sy = w.y + noise(6, i) * w.height * 0.45;
    // The subpath starts where the arc starts, so no line runs over from the star before. The
    // height is held to the upper 45 per cent of the pane, above most of the skyline.
    c.moveTo(sx + 0.5, sy);
    c.arc(sx, sy, 0.5, 0, 2 * kPi);
    c.closePath();
  }
  c.fill(Color::hex(0xe4eeff, 0.6));
  const Rect far{w.x - 10, w.y + w.height * 0.35, w.width + 20, w.height * 0.5};
  scene::drawSkyline(c, far, scene::TimeOfDay::Night, 0, 21);
  const Rect mid{w.x - 10, w.y + w.height * 0.5, w.width + 20, w.height * 0.5};
  scene::drawSkyline(c, mid, scene::TimeOfDay::Night, 1, 9);
  // The Meridian Tower: the tallest, with its lit crown.
  const double tx = w.x + w.width * 0.32;
  // The tower is as tall as the whole pane but starts 26 below its top, so its foot hangs 26 below
  // the pane and is cut off by the clip. It is painted after both skylines and stands in front of
  // them.
  c.fillRect(tx - 7, w.y + 26, 14, w.height, Color::hex(0x0b1526));
  polygon(c, {{tx - 7, w.y + 26}, {tx, w.y + 14}, {tx + 7, w.y + 26}}, Color::hex(0x0b1526));
  c.fillRect(tx - 0.4, w.y + 4, 0.8, 12, Color::hex(0x0b1526));
  c.beginPath();
  for (double yy = w.y + 32; yy < w.bottom(); yy += 5) {
    for (double xx = tx - 5; xx < tx + 5; xx += 3.2) {
      // A window is lit when its noise is below 0.35. The key is made from the row and the column,
      // so the same windows are lit each time the picture is painted.
      if (noise(31, static_cast<uint32_t>(yy * 7 + xx)) < 0.35) c.rect(xx, yy, 1.6, 2.2);
    }
  }
  c.fill(palette::windowCool.withAlpha(0.65));
  c.fillRect(tx - 7, w.y + 26, 14, 1.4, palette::accent.withAlpha(0.8));
  // Reflections on the glass.
  polygon(c, {{w.x + 8, w.y}, {w.x + 30, w.y}, {w.x + 4, w.bottom()}, {w.x - 18, w.bottom()}},
          Color::hex(0xffffff, 0.04));
  c.restore();
  // Frame: the sash bars and the deep sill.
  const Color frame = Color::hex(0xc9d2cf);
  // The outer and the inner rectangle go into one path. Filled with the flag set, the inner one
  // becomes a hole, so the frame does not paint over the city behind the glass.
  c.beginPath();
  c.rect(w.x - 4, w.y - 4, w.width + 8, w.height + 8);
  c.rect(w.x, w.y, w.width, w.height);
  c.fill(frame, true);
  c.fillRect(w.x + w.width / 2 - 1.5, w.y, 3, w.height, frame);
  c.fillRect(w.x, w.y + w.height * 0.42, w.width, 3, frame);
  c.fillRect(w.x - 4, w.y - 4, w.width + 8, 1, Color::hex(0xffffff, 0.4));
  c.fillRect(w.x - 10, w.bottom() + 4, w.width + 20, 6, Color::hex(0xb7c0bd));
  c.fillRect(w.x - 10, w.bottom() + 10, w.width + 20, 2, Color::hex(0x000000, 0.35));
}

// `x` is the curtain's outer edge, and the cloth reaches from there towards `facing`. The canvas
// is mirrored for -1, so one drawing serves both sides, with gradient, folds and ragged inner edge
// turned along with it.
void drawCurtain(Canvas& c, double x, double top, double w, double h, double facing) {
  const Color cloth = Color::hex(0x8c3b2e);
  c.save();
  c.translate(x, top);
  c.scale(facing, 1);
  c.beginPath();
  c.moveTo(0, 0);
  c.lineTo(w, 0);
  c.curveTo(w * 0.6, h * 0.4, w * 0.9, h * 0.7, w * 0.7, h);
  c.lineTo(0, h);
  c.closePath();
  c.fill(Gradient::linear(0, 0, w, 0,
                          {{0, darker(cloth, 0.45)}, {0.6, cloth}, {1, darker(cloth, 0.2)}}));
  // Folds.
  c.beginPath();
  for (double fx = w * 0.2; fx < w * 0.8; fx += w * 0.2) {
    c.moveTo(fx, 2);
    c.curveTo(fx - 2, h * 0.4, fx + 3, h * 0.7, fx - 1, h);
  }
  c.stroke(Color::hex(0x000000, 0.22), 1.2);
  c.restore();
}

// `y` is the middle of the shade, which reaches from `y - 8` to `y + 6`; the cord runs from
// `cordTop` to its top. The cone widens from 16 to 110 units on each side by the time it reaches
// the floor line, and is painted first so that the shade covers its tip.
void drawPendantLamp(Canvas& c, double x, double cordTop, double y) {
  line(c, x, cordTop, x, y - 8, Color::hex(0x111111), 1);
  // A wide cone of light onto the table.
  polygon(c, {{x - 16, y + 6}, {x + 16, y + 6}, {x + 110, kFloorY}, {x - 110, kFloorY}},
          kLampLight.withAlpha(0.05));
  glow(c, x, y + 6, 70, kLampLight.withAlpha(0.18));
  art::polygonPath(c, {{x - 6, y - 8}, {x + 6, y - 8}, {x + 20, y + 6}, {x - 20, y + 6}});
  c.fill(Gradient::linear(
      x - 20, 0, x + 20, 0,
      {{0, Color::hex(0x1e4a44)}, {0.4, Color::hex(0x2f6f64)}, {1, Color::hex(0x163a35)}}));
  c.ellipse(x, y + 6, 20, 2.5);
  c.fill(Color::hex(0xfff0c8));
}

// A sniper rifle in profile, muzzle to the right, `len` long, its grip at
// the origin's height; used on the wall rack and in the advert.
void drawRifleShape(Canvas& c, double x, double y, double len, const Color& col) {
  // The points below describe a rifle 100 units long, and the canvas is scaled to reach `len`. At
  // `len` 250 the factor is 2.5, and the bipod's line grows from 1.4 to 3.5 along with the rest.
  const double s = len / 100;
  c.save();
  c.translate(x, y);
  c.scale(s, s);
  c.beginPath();
  // Stock and grip.
  c.moveTo(0, 0);
  c.lineTo(4, -6);
  c.lineTo(30, -7);
  c.lineTo(34, -3);
  c.lineTo(40, -3);
  c.lineTo(42, 5);
  c.lineTo(37, 5);
  c.lineTo(34, 0);
  c.lineTo(22, 1);
  c.lineTo(6, 6);
  c.closePath();
  // Receiver and barrel.
  c.rect(30, -7, 30, 5);
  c.rect(58, -6, 42, 2.2);
  c.rect(96, -6.6, 5, 3.4);
  c.fill(col);
  // Scope with its mounts.
  c.roundedRect(36, -14, 24, 4.6, 2);
  c.rect(34, -14.6, 4, 5.8);
  c.rect(58, -15, 4.6, 6.6);
  c.rect(41, -10, 2, 3);
  c.rect(53, -10, 2, 3);
  c.fill(col);
  // Magazine and bipod.
  c.rect(44, -2, 6, 6);
  c.fill(col);
  c.beginPath();
  c.moveTo(74, -4);
  c.lineTo(70, 10);
  c.moveTo(74, -4);
  c.lineTo(79, 10);
  c.stroke(col, 1.4);
  c.restore();
}

// A wooden chair in profile at a table: its seat's front edge towards
// `facing` (+1 right, -1 left), standing on the floor line.
void drawSideChair(Canvas& c, double x, double scale, double facing) {
  const Color wood = darker(kWood, 0.15);
  const Color dark = darker(kWood, 0.4);
  c.save();
  c.translate(x, kFloorY + 10);
  // A negative `facing` mirrors the chair about its own origin. The origin is at the feet, so the
  // parts have negative heights, and the back post on the negative side ends up behind whoever
  // sits facing that way.
  c.scale(scale * facing, scale);
  // Back legs rising into the back posts, front legs, the seat, the rails.
  c.fillRect(-14, -66, 4, 66, dark);
  c.fillRect(12, -20, 4, 20, dark);
  c.roundedRect(-16, -24, 34, 5, 1.5);
  c.fill(wood);
  c.fillRect(-16, -24, 34, 1.2, lighter(wood, 0.25));
  c.fillRect(-12, -10, 26, 2, dark);
  c.roundedRect(-16, -64, 6, 30, 2);
  c.fill(wood);
  c.fillRect(-15, -58, 3, 2, dark);
  c.fillRect(-15, -48, 3, 2, dark);
  c.restore();
}

// The chip with a hotspot's label.
void drawLabelChip(Canvas& c, double cx, double y, const std::string& label, double alpha,
                   bool pressed) {
  const double size = 7.2;
  // The width is measured with the same size, font and spacing as the text is drawn with below.
  // drawHotspot repeats this measurement for its bitmap's box, so a change to any of the three, or
  // to the 16 of padding, has to be made in both places.
  const double tw = measureTrackedText(c, label, size, Font::CondensedBold, 0.9);
  const double w = tw + 16;
  const double h = 12;
  const double x = cx - w / 2;
  c.roundedRect(x, y + 1, w, h, h / 2);
  c.fill(Color::hex(0x000000, 0.35 * alpha));
  c.roundedRect(x, y, w, h, h / 2);
  c.fill((pressed ? palette::tealDeep : Color::hex(0x07101c)).withAlpha(0.86 * alpha));
  c.roundedRect(x + 0.5, y + 0.5, w - 1, h - 1, h / 2 - 0.5);
  c.stroke(palette::tealBright.withAlpha(0.55 * alpha), 0.8);
  c.circle(x + 6, y + h / 2, 1.6);
  c.fill(palette::accent.withAlpha(alpha));
  // The text is centred 3 to the right of the chip's middle, which leaves room for the dot at its
  // left end.
  drawTrackedText(c, label, cx + 3, y + h / 2 + size * 0.36, size, Font::CondensedBold,
                  palette::ink.withAlpha(alpha), 0.9, Align::Center);
}

// A news photo in halftone greys: the kind of place the story happened.
void drawPagePhoto(Canvas& c, const Rect& photo, NewsPhoto kind, int issue) {
  // The issue number is the seed for the buildings, the tower's place and the trees, so an issue
  // keeps its picture whenever it is painted while other issues get another arrangement.
  const auto seed = static_cast<uint32_t>(issue);
  const Color far = Color::hex(0x6e6e68);
  const Color mid = Color::hex(0x4e4e4a);
  const Color near = Color::hex(0x2e2e2c);
  const double x0 = photo.x;
  const double y1 = photo.bottom();
  const double w = photo.width;
  const double h = photo.height;
  // Buildings, trees, cranes and the halftone dots may run past the photo's edges. The clip cuts
  // them off and stays on until the restore at the end, after the dots.
  c.save();
  c.beginPath();
  c.rect(photo.x, photo.y, w, h);
  c.clip();
  vGradient(c, photo, {{0, Color::hex(0xb0b0aa)}, {1, Color::hex(0x7e7e78)}});
  switch (kind) {
    case NewsPhoto::City:
    case NewsPhoto::Tower: {
      for (uint32_t b = 0; b < 10; ++b) {
        // With noise between 0 and 1 the shift runs from -4 to 0, so the first building starts at
        // the photo's left edge or just outside it and no strip of sky is left there.
        const double bx = x0 + b * 11.5 + noise(seed + 3, b) * 4 - 4;
        const double bh = 16 + noise(seed + 7, b) * 28;
        c.fillRect(bx, y1 - bh, 11, bh, mid);
      }
      if (kind == NewsPhoto::Tower) {
        // A glass tower seen from the street: bands of glass, the stepped
        // crown and the spire, and a gondola hanging on its cables.
        const double tw = w * 0.3;
        // The tower's left edge falls between 30 and 52 per cent of the width. As the tower is 30
        // per cent wide, its right edge stays within 82 per cent and the whole tower is in the
        // picture.
        const double tx = x0 + w * (0.3 + noise(seed, 1) * 0.22);
        const double top = photo.y + 14;
        c.beginPath();
        c.rect(tx, top, tw, y1 - top);
        c.fill(Gradient::linear(
            tx, 0, tx + tw, 0,
            {{0, Color::hex(0x5a5a56)}, {0.45, Color::hex(0x8e8e88)}, {1, Color::hex(0x3a3a38)}}));
        c.beginPath();
        for (double y = top + 3; y < y1; y += 4) c.rect(tx, y, tw, 0.8);
        for (double x = tx + tw / 5; x < tx + tw - 1; x += tw / 5) c.rect(x, top, 0.6, y1 - top);
        c.fill(Color::hex(0x2e2e2c, 0.8));
        polygon(c,
                {{tx - 1, top + 0.5},
                 {tx + 4, top - 6},
                 {tx + tw - 4, top - 6},
                 {tx + tw + 1, top + 0.5}},
                near);
        c.fillRect(tx + tw / 2 - 0.8, photo.y + 1, 1.6, top - photo.y - 5, near);
        const double gx = tx + tw * 0.62;
        const double gy = photo.y + h * 0.5;
        line(c, gx, top, gx, gy, near, 0.4);
        line(c, gx + 9, top, gx + 9, gy, near, 0.4);
        c.fillRect(gx - 1, gy, 11, 2.6, near);
        c.fillRect(gx - 1, gy - 3, 0.6, 3, near);
        c.fillRect(gx + 9.4, gy - 3, 0.6, 3, near);
      } else {
        c.fillRect(x0, y1 - 12, w, 12, near);
        for (int i = 0; i < 3; ++i) c.fillRect(x0 + 12 + i * 34, y1 - 22, 2, 12, near);
      }
      break;
    }
    case NewsPhoto::Sea: {
      // The bay from below the cliff: a far headland, the water with its
      // swell, and the cliff's face in layers with the grass along its lip.
      const double horizon = photo.y + h * 0.42;
      polygon(c,
              {{x0 + w * 0.55, horizon},
               {x0 + w * 0.7, horizon - 6},
               {x0 + w * 0.9, horizon - 8},
               {x0 + w, horizon - 7},
               {x0 + w, horizon}},
              far);
      vGradient(c, {x0, horizon, w, y1 - horizon},
                {{0, Color::hex(0x9a9a94)}, {1, Color::hex(0x6a6a64)}});
      c.beginPath();
      // The gaps between the swell lines grow with the distance from the horizon, as water does
      // when seen from low down. The first line lies 3 below the horizon, the next 3.36 further
      // down, and the one after that about 3.76 more.
      for (double yy = horizon + 3; yy < y1; yy += 3 + (yy - horizon) * 0.12) {
        c.moveTo(x0 + w * 0.4, yy);
        c.curveTo(x0 + w * 0.6, yy - 1, x0 + w * 0.8, yy + 1, x0 + w, yy);
      }
      c.stroke(Color::hex(0xffffff, 0.3), 0.6);
      // The cliff is painted after the water and covers the left ends of its lines, which start at
      // 40 per cent of the width.
      polygon(c,
              {{x0, photo.y + h * 0.16},
               {x0 + w * 0.36, photo.y + h * 0.24},
               {x0 + w * 0.4, photo.y + h * 0.46},
               {x0 + w * 0.47, photo.y + h * 0.7},
               {x0 + w * 0.52, y1},
               {x0, y1}},
              near);
      c.beginPath();
      for (int k = 1; k < 5; ++k) {
        // Each layer sits 14 per cent of the height lower than the one before and reaches 3 per
        // cent of the width further out, following the slant of the cliff's edge. The first is at
        // 38 per cent of the height and 41 per cent of the width, the last at 80 and 50.
        const double yy = photo.y + h * (0.24 + k * 0.14);
        c.moveTo(x0, yy);
        c.lineTo(x0 + w * (0.38 + k * 0.03), yy + 2);
      }
      c.stroke(mid, 0.8);
      c.fillRect(x0, photo.y + h * 0.14, w * 0.36, 2.2, Color::hex(0x5a5a56));
      // The foam where the water meets the rock.
      c.beginPath();
      for (int k = 0; k < 6; ++k) {
        c.rect(x0 + w * 0.5 + k * 5, y1 - 5 - (k % 2) * 2, 4, 1.2);
      }
      c.fill(Color::hex(0xffffff, 0.55));
      break;
    }
    case NewsPhoto::Forest: {
      for (uint32_t t = 0; t < 9; ++t) {
        const double tx = x0 + t * 13 + noise(seed + 11, t) * 6;
        const double th = h * (0.55 + noise(seed + 12, t) * 0.35);
        // Trees stand about 13 apart but are 16 wide at the foot, so neighbours overlap. Taking
        // the two greys in turn keeps their outlines apart.
        const Color col = t % 2 ? mid : near;
        polygon(c, {{tx - 8, y1}, {tx, y1 - th}, {tx + 8, y1}}, col);
      }
      c.fillRect(x0, y1 - 6, w, 6, near);
      break;
    }
    case NewsPhoto::Harbour: {
      c.fillRect(x0, y1 - 14, w, 14, Color::hex(0x8a8a84));
      // Cranes and stacked containers on the quay.
      for (int i = 0; i < 2; ++i) {
        const double cx = x0 + w * (0.25 + i * 0.45);
        c.fillRect(cx, photo.y + 10, 3, h - 24, near);
        c.fillRect(cx - 18, photo.y + 10, 40, 3, near);
        line(c, cx - 14, photo.y + 13, cx - 14, photo.y + 30, near, 0.6);
      }
      for (int r = 0; r < 2; ++r) {
        // The lower row of containers is in the middle grey and the upper one, 8 higher, in the
        // far grey, so the stack does not merge into one block.
        for (int k = 0; k < 6; ++k)
          c.fillRect(x0 + 6 + k * 16, y1 - 24 - r * 8, 14, 7, r ? far : mid);
      }
      break;
    }
  }
  c.beginPath();
  // A halftone screen over the finished photo. The remainder of the row's distance by 4.4, halved,
  // is 0 for one row and 1.1 for the next, so alternate rows are set half a step of 2.2 aside. The
  // dots share one path and one fill.
  for (double dy = photo.y; dy < photo.bottom(); dy += 2.2) {
    for (double dx = photo.x + std::fmod(dy - photo.y, 4.4) / 2; dx < photo.right(); dx += 2.2) {
      c.rect(dx, dy, 0.6, 0.6);
    }
  }
  c.fill(Color::hex(0xffffff, 0.12));
  c.restore();
}

// The box of the city's day: weather, tides and the night ships.
void drawTodayBox(Canvas& c, const Rect& r, int issue) {
  static const char* const kWeather[] = {"Fog, clearing by noon", "Rain from the west",
                                         "Cold and clear",        "Wind off the sea",
                                         "Drizzle all day",       "Grey and dry"};
  const Color ink = Color::hex(0x1b1a18);
  // The unsigned copy picks the weather and feeds the other remainders, so the same issue number
  // gives the same day each time the page is painted.
  const auto n = static_cast<size_t>(issue);
  c.fillRect(r.x, r.y, r.width, r.height, Color::hex(0x000000, 0.05));
  line(c, r.x, r.y, r.right(), r.y, ink, 1);
  c.text("PORT VANCE TODAY", r.x + 4, r.y + 9, 6.2, Font::SansBold, ink);
  // Minutes after midnight. The remainder is taken before the sum, so for issue numbers from 0 up
  // the first tide lies between 06:12 and 11:11, and the second, 745 minutes later, is at 23:36 at
  // the latest, still the same day. Issue 7 gives 372 + 29 = 401, printed as 06:41 and 19:06.
  const int tide = 6 * 60 + 12 + issue * 47 % 300;
  char buf[96];
  std::snprintf(buf, sizeof buf, "High tide %02d:%02d and %02d:%02d", tide / 60, tide % 60,
                (tide + 745) / 60 % 24, (tide + 745) % 60);
  c.text(kWeather[n % 6], r.x + 4, r.y + 19, 5.8, Font::Serif, ink);
  // From 6 to 11 degrees: issue 8 gives 56 % 6 = 2 and so 8. The degree sign and the C are
  // separate literals because a hex escape takes in all hex digits that follow it, and C is one of
  // them.
  const std::string degrees = std::to_string(6 + static_cast<int>(n * 7 % 6)) +
                              "\xC2\xB0"
                              "C";
  c.text(degrees, r.right() - 4, r.y + 19, 5.8, Font::Serif, ink, Align::Right);
  c.text(buf, r.x + 4, r.y + 28, 5.8, Font::Serif, ink);
  std::snprintf(buf, sizeof buf, "Night ships at North Quay: %d", 2 + static_cast<int>(n % 4));
  c.text(buf, r.x + 4, r.y + 37, 5.8, Font::Serif, ink);
  // The second number is padded to two digits so that it reads as cents. Issue 19 gives 40 + 57 =
  // 97 and 703 % 100 = 3, printed as 97.03.
  std::snprintf(buf, sizeof buf, "Meridian shares: %d.%02d", 40 + issue * 3, issue * 37 % 100);
  c.text(buf, r.x + 4, r.y + 46, 5.8, Font::Serif, ink);
}

}  // namespace

// --- Main room -------------------------------------------------------------------

namespace {

// Painted from the back wall forwards, with the lamp and the tint over the whole room last.
// drawKitchen keeps the result as one bitmap, so anything that moves belongs in drawKitchenLife,
// and the newspaper is left out as well.
void paintKitchen(Canvas& c) {
  // Walls and floor.
  drawWallpaper(c, 0, kW, 0, kFloorY, 3);
  c.fillRect(0, 0, kW, 6, darker(kTrim, 0.5));
  c.fillRect(0, 6, kW, 1.5, Color::hex(0x000000, 0.3));
  drawFloor(c, 0, kW, kFloorY);

  // The hall doorway on the right: a dim corridor beyond.
  const Rect door = L::kHallSpot;
  // The doorway and all that is seen through it are measured from the layout's rectangle, so they
  // move with `kHallSpot` and need no numbers changed here.
  c.fillRect(door.x - 5, door.y - 5, door.width + 10, door.height + 5, darker(kTrim, 0.35));
  vGradient(c, {door.x, door.y, door.width, door.height},
            {{0, Color::hex(0x0c141c)}, {1, Color::hex(0x1a2026)}});
  // The corridor: a far wall with a coat and the edge of the front door.
  c.fillRect(door.x + 6, door.y + 14, door.width - 12, door.height - 40, Color::hex(0x16222c));
  c.fillRect(door.x + 30, door.y + 34, 14, door.height - 60, Color::hex(0x2b1e17));
  c.circle(door.x + 33, door.y + 110, 1.3);
  c.fill(Color::hex(0xd8b25a));
  polygon(c,
          {{door.x + 8, door.y + 40},
           {door.x + 20, door.y + 38},
           {door.x + 22, door.y + 96},
           {door.x + 6, door.y + 98}},
          Color::hex(0x3c4f3a));
  polygon(c,
          {{door.x, door.bottom()},
           {door.right(), door.bottom()},
           {door.right() - 8, door.bottom() - 24},
           {door.x + 8, door.bottom() - 24}},
          Color::hex(0x2a1f19));
  glow(c, door.x + door.width / 2, door.y + 20, 30, Color::hex(0xffd8a0, 0.08));

  // Kitchenette: upper cabinets, the worktop with sink and kettle, the oven.
  const double kx0 = 310;
  // The kitchenette's parts take their sideways position from `kx0` and `kx1`, while their heights
  // are fixed. The tiles run down to 200 and the worktop starts at 198, so the two overlap and no
  // wall shows between them.
  const double kx1 = 382;
  c.fillRect(kx0, 132, kx1 - kx0, 68, Color::hex(0x3a5560));  // tiles
  c.beginPath();
  for (double ty = 132; ty < 200; ty += 8) {
    c.moveTo(kx0, ty);
    c.lineTo(kx1, ty);
  }
  for (double tx = kx0; tx < kx1; tx += 8) {
    c.moveTo(tx, 132);
    c.lineTo(tx, 200);
  }
  c.stroke(Color::hex(0xffffff, 0.07), 0.5);
  c.roundedRect(kx0, 56, kx1 - kx0, 58, 2);
  c.fill(Color::hex(0xcfc6b4));
  c.fillRect(kx0, 112, kx1 - kx0, 4, Color::hex(0x000000, 0.3));
  line(c, (kx0 + kx1) / 2, 58, (kx0 + kx1) / 2, 112, Color::hex(0x000000, 0.25), 0.8);
  // The handles are 2 wide, so offsets of -5 and +3 leave each of them 3 away from the seam
  // between the doors. The lower cupboards do the same with -6 and +4, for a distance of 4.
  for (double hx : {(kx0 + kx1) / 2 - 5, (kx0 + kx1) / 2 + 3}) {
    c.roundedRect(hx, 100, 2, 8, 1);
    c.fill(Color::hex(0x6d6a64));
  }
  // A light under the cabinets.
  polygon(c, {{kx0 + 4, 116}, {kx1 - 4, 116}, {kx1 + 6, 200}, {kx0 - 6, 200}},
          Color::hex(0xfff0c8, 0.07));
  c.fillRect(kx0 + 6, 114, kx1 - kx0 - 12, 2, Color::hex(0xfff4d2, 0.85));
  // Worktop and the cupboards under it.
  c.fillRect(kx0 - 4, 198, kx1 - kx0 + 8, 6, Color::hex(0x93938d));
  c.fillRect(kx0 - 4, 198, kx1 - kx0 + 8, 1, Color::hex(0xffffff, 0.35));
  c.fillRect(kx0, 204, kx1 - kx0, kFloorY - 204 - 6, Color::hex(0xc2b9a7));
  line(c, (kx0 + kx1) / 2, 206, (kx0 + kx1) / 2, kFloorY - 8, Color::hex(0x000000, 0.25), 0.8);
  for (double hx : {(kx0 + kx1) / 2 - 6, (kx0 + kx1) / 2 + 4}) {
    c.roundedRect(hx, 212, 2, 8, 1);
    c.fill(Color::hex(0x6d6a64));
  }
  // Sink tap and a kettle, a dish rack with plates.
  c.beginPath();
  c.moveTo(kx0 + 16, 198);
  c.lineTo(kx0 + 16, 184);
  c.curveTo(kx0 + 16, 178, kx0 + 26, 178, kx0 + 26, 186);
  c.stroke(Color::hex(0xb8bec4), 2);
  c.roundedRect(kx0 + 40, 180, 20, 18, 4);
  c.fill(Color::hex(0xb13a2c));
  c.roundedRect(kx0 + 44, 176, 12, 5, 2);
  c.fill(Color::hex(0x222222));
  line(c, kx0 + 60, 184, kx0 + 66, 180, Color::hex(0xb13a2c), 2.4);
  for (int i = 0; i < 3; ++i) {
    c.ellipse(kx0 + 8 + i * 3, 192 - i, 1.4, 6);
    c.fill(Color::hex(0xe8e4da));
  }

  // The wall clock above the doorway's left.
  c.circle(400, 40, 12);
  c.fill(Color::hex(0xe9e2d0));
  c.circle(400, 40, 12);
  c.stroke(Color::hex(0x2a2a2a), 1.6);
  line(c, 400, 40, 400, 32, Color::hex(0x222222), 1.2);
  line(c, 400, 40, 406, 43, Color::hex(0x222222), 1.2);

  // The window onto the city, with curtains.
  const Rect win{164, 40, 134, 128};
  drawCityWindow(c, win);
  // The curtains come after the window so that they hang over its frame. The left one spans 146 to
  // 176 and the mirrored right one 286 to 316, so each hides 12 units of the pane, which lies
  // between 164 and 298. The rod is painted last, over their tops.
  drawCurtain(c, win.x - 18, 32, 30, 150, 1);
  drawCurtain(c, win.right() + 18, 32, 30, 150, -1);
  c.fillRect(win.x - 26, 28, win.width + 52, 4, Color::hex(0x5a4030));
  // A plant on the sill.
  c.roundedRect(win.right() - 30, win.bottom() - 4, 14, 12, 2);
  c.fill(Color::hex(0xa0553a));
  for (int i = 0; i < 6; ++i) {
    // The leaves fan out around straight up, which is -pi/2 because heights grow downwards. For
    // `i` from 0 to 5 the lean runs from -0.875 to +0.875 radians.
    const double a = -kPi / 2 + (i - 2.5) * 0.35;
    c.ellipse(win.right() - 23 + std::cos(a) * 8, win.bottom() - 8 + std::sin(a) * 8, 3, 6);
    c.fill(Color::hex(0x3f7a4a));
  }

  // The cork board over the desk (the scoreboard).
  const Rect cork = L::kScoreboardSpot;
  c.roundedRect(cork.x + 4, cork.y + 6, cork.width - 8, cork.height - 12, 2);
  c.fill(Color::hex(0x5e4330));
  c.roundedRect(cork.x + 8, cork.y + 10, cork.width - 16, cork.height - 20, 1);
  c.fill(Color::hex(0xb08656));
  c.beginPath();
  // Specks of cork. The two seeds give each speck separate noise for its two coordinates, and the
  // margins of 10 and 12 keep the specks off the wooden frame.
  for (uint32_t i = 0; i < 60; ++i) {
    const double px = cork.x + 10 + noise(41, i) * (cork.width - 20);
    const double py = cork.y + 12 + noise(42, i) * (cork.height - 24);
    c.rect(px, py, 0.8, 0.8);
  }
  c.fill(Color::hex(0x6e4e2e, 0.7));
  // Pinned: the score sheet, a photo, a note, a city map cut-out.
  c.save();
  // Each pinned paper has its own save and restore, so it can be drawn from its own corner at 0,0
  // and its tilt does not carry over to the next one.
  c.translate(cork.x + 16, cork.y + 16);
  c.rotate(-0.05);
  c.fillRect(0, 0, 30, 36, Color::hex(0xf2efe6));
  c.text("SCORE", 3, 7, 4.6, Font::CondensedBold, Color::hex(0x222222));
  c.beginPath();
  for (int r = 0; r < 6; ++r) {
    c.moveTo(3, 12 + r * 4);
    c.lineTo(27, 12 + r * 4);
  }
  c.stroke(Color::hex(0x6a7a9a, 0.8), 0.5);
  c.restore();
  c.save();
  c.translate(cork.x + 50, cork.y + 14);
  c.rotate(0.08);
  c.fillRect(0, 0, 26, 22, Color::hex(0xf5f5f0));
  c.fillRect(2, 2, 22, 15, Color::hex(0x3c556a));
  c.fillRect(8, 6, 10, 11, Color::hex(0x1c2733));
  c.circle(13, 6, 3);
  c.fill(Color::hex(0x1c2733));
  c.restore();
  c.save();
  c.translate(cork.x + 54, cork.y + 38);
  c.rotate(-0.1);
  c.fillRect(0, 0, 24, 16, Color::hex(0xf2d95c));
  c.beginPath();
  c.moveTo(3, 6);
  c.lineTo(20, 6);
  c.moveTo(3, 10);
  c.lineTo(16, 10);
  c.stroke(Color::hex(0x444444, 0.7), 0.6);
  c.restore();
  // The pins are set in the board's coordinates after the papers, each at half its paper's width
  // and 1 below its top edge. The score sheet starts at 16 and is 30 wide, so its pin is at 31;
  // the photo gives 50 + 13 = 63 and the note 54 + 12 = 66. A paper that moves needs its pin moved
  // too.
  for (const Point& pin : {Point{cork.x + 31, cork.y + 17}, Point{cork.x + 63, cork.y + 15},
                           Point{cork.x + 66, cork.y + 39}}) {
    c.circle(pin.x, pin.y, 1.8);
    c.fill(palette::accent);
  }

  // The desk with the computer (left).
  const Rect comp = L::kComputerSpot;
  // The desk's upper edge. Keyboard, lamp, legs, drawer and chair are measured from it, but the
  // monitor hangs from the top of the layout's rectangle, so a change in the rectangle's height
  // shifts the two groups against each other.
  const double deskTop = comp.bottom() - 8;
  // A desk lamp.
  glow(c, comp.x + 96, deskTop - 30, 40, kLampLight.withAlpha(0.16));
  // Monitor.
  const Rect mon{comp.x + 14, comp.y + 10, 72, 52};
  c.roundedRect(mon.x - 3, mon.y - 3, mon.width + 6, mon.height + 6, 4);
  c.fill(Color::hex(0x1b1f26));
  c.beginPath();
  c.rect(mon.x, mon.y, mon.width, mon.height);
  c.fill(Gradient::linear(mon.x, mon.y, mon.right(), mon.bottom(),
                          {{0, Color::hex(0x2a6f8c)}, {1, Color::hex(0x123a52)}}));
  // The mail client on screen: a title bar and a list.
  c.fillRect(mon.x, mon.y, mon.width, 6, Color::hex(0x0e2436));
  c.beginPath();
  // Five rows, 8 apart and 5 high, starting 10 below the screen's top. The last one ends at 47 of
  // the screen's 52, so the list stays on the glass.
  for (int r = 0; r < 5; ++r) c.rect(mon.x + 4, mon.y + 10 + r * 8, mon.width - 8, 5);
  c.fill(Color::hex(0xffffff, 0.15));
  c.fillRect(mon.x + 4, mon.y + 10, 3, 5, palette::accent);
  glow(c, mon.x + mon.width / 2, mon.y + mon.height / 2, 60, Color::hex(0x4cc3ff, 0.07));
  c.fillRect(mon.x + mon.width / 2 - 4, mon.bottom() + 3, 8, 8, Color::hex(0x1b1f26));
  c.roundedRect(mon.x + mon.width / 2 - 14, mon.bottom() + 10, 28, 3, 1);
  c.fill(Color::hex(0x1b1f26));
  // Keyboard and mouse.
  polygon(c,
          {{mon.x + 6, deskTop},
           {mon.x + 62, deskTop},
           {mon.x + 58, deskTop - 5},
           {mon.x + 10, deskTop - 5}},
          Color::hex(0x2a2f38));
  c.ellipse(mon.x + 74, deskTop - 2, 3, 2);
  c.fill(Color::hex(0x2a2f38));
  // Desk lamp: base, arm, shade.
  c.ellipse(comp.x + 102, deskTop - 1, 7, 2);
  c.fill(Color::hex(0x222222));
  line(c, comp.x + 102, deskTop - 2, comp.x + 96, deskTop - 26, Color::hex(0x222222), 1.6);
  line(c, comp.x + 96, deskTop - 26, comp.x + 106, deskTop - 36, Color::hex(0x222222), 1.6);
  polygon(c,
          {{comp.x + 100, deskTop - 40},
           {comp.x + 112, deskTop - 34},
           {comp.x + 106, deskTop - 28},
           {comp.x + 98, deskTop - 33}},
          Color::hex(0xb8412f));
  // The desk itself.
  c.fillRect(comp.x - 6, deskTop, comp.width + 12, 5, kWood);
  // The desk is painted after the things that stand on it, so its edge closes off their feet, and
  // before the chair, which is in front of it.
  c.fillRect(comp.x - 6, deskTop, comp.width + 12, 1, lighter(kWood, 0.3));
  c.fillRect(comp.x - 2, deskTop + 5, 4, kFloorY - deskTop - 5, kWoodDark);
  c.fillRect(comp.right() - 2, deskTop + 5, 4, kFloorY - deskTop - 5, kWoodDark);
  c.fillRect(comp.x + 60, deskTop + 5, comp.width - 60, 24, darker(kWood, 0.2));
  line(c, comp.x + 60, deskTop + 17, comp.right(), deskTop + 17, Color::hex(0x000000, 0.3), 0.6);
  // The office chair pushed in.
  c.roundedRect(comp.x + 24, deskTop - 8, 30, 30, 4);
  c.fill(Color::hex(0x1c2430));
  c.fillRect(comp.x + 37, deskTop + 22, 4, 22, Color::hex(0x111111));
  line(c, comp.x + 24, kFloorY + 2, comp.x + 54, kFloorY + 2, Color::hex(0x111111), 2);

  // A worn rug under the table.
  c.ellipse(240, kFloorY + 30, 150, 22);
  c.fill(Color::hex(0x5a2a26));
  c.ellipse(240, kFloorY + 30, 138, 18);
  c.stroke(Color::hex(0xc89a5a, 0.35), 1.4);
  c.ellipse(240, kFloorY + 30, 118, 14);
  c.stroke(Color::hex(0xc89a5a, 0.2), 1);
  // The kitchen table with two chairs; the newspaper is a clip of its own.
  const double tableY = 244;
  c.ellipse(240, kFloorY + 16, 120, 8);
  c.fill(Color::hex(0x000000, 0.25));
  // The right chair is painted before the table and the left one after it, so the table covers
  // part of the first while the second stands in front. Each is turned to face the table.
  drawSideChair(c, 322, 1, -1);
  polygon(c, {{160, tableY - 6}, {320, tableY - 6}, {330, tableY + 4}, {150, tableY + 4}}, kWood);
  polygon(c, {{160, tableY - 6}, {320, tableY - 6}, {321, tableY - 4.6}, {159, tableY - 4.6}},
          lighter(kWood, 0.35));
  c.fillRect(150, tableY + 4, 180, 5, kWoodDark);
  for (double lx : {158.0, 318.0})
    c.fillRect(lx, tableY + 9, 5, kFloorY + 12 - tableY - 9, kWoodDark);
  drawSideChair(c, 156, 1, 1);
  // A mug and an ashtray on the table.
  c.roundedRect(290, tableY - 16, 11, 12, 2);
  c.fill(Color::hex(0xe8e2d4));
  c.beginPath();
  // Just the right half of a circle, open towards the mug. Its centre is 1 outside the mug's right
  // edge at 301, so the handle's ends meet the side.
  c.arc(302, tableY - 10, 3.4, -kPi / 2, kPi / 2);
  c.stroke(Color::hex(0xe8e2d4), 1.6);
  c.ellipse(168, tableY - 6, 7, 2.2);
  c.fill(Color::hex(0x8a98a0));

  // The rifle case leaning by the desk: the job is never far.
  c.save();
  c.translate(14, 186);
  c.rotate(-0.08);
  c.roundedRect(0, 0, 12, 74, 3);
  c.fill(Color::hex(0x2a2f22));
  c.fillRect(2, 20, 8, 2, Color::hex(0x6a6a52));
  c.fillRect(2, 50, 8, 2, Color::hex(0x6a6a52));
  c.restore();

  // The pendant lamp over the table lights the room.
  drawPendantLamp(c, 240, 7, 176);
  // A little warm light on the walls near the lamp, the rest in night blue.
  c.beginPath();
  c.rect(0, 0, kW, kH);
  // Warm near the table, clear at the middle stop, which lies 20 + 310 / 2 = 175 from the centre,
  // and night blue beyond. The upper corners are about 306 away, short of the outer radius of 330,
  // so even there the blue does not reach its full 0.45. This comes last because it has to tint
  // all that was painted before it.
  c.fill(Gradient::radialFrom(240, 190, 20, 330,
                              {{0, Color::hex(0xffb060, 0.10)},
                               {0.5, Color::hex(0x000000, 0.0)},
                               {1, Color::hex(0x000010, 0.45)}}));
}

}  // namespace

void drawKitchenLife(Canvas& c, double t) {
  // Steam over the mug.
  const double mx = 295.5;
  // The mug in paintKitchen is 11 wide from 290, so its middle is 295.5, and its rim is at 244 -
  // 16 = 228. The steam starts 2 above that. These are plain numbers, so they have to be changed
  // along with the mug.
  const double my = 226;
  for (int i = 0; i < 3; ++i) {
    // Three wisps, each a third of a cycle apart. One cycle takes 50 units of `t` and lifts a wisp
    // by 22.
    const double phase = std::fmod(t * 0.02 + i / 3.0, 1.0);
    const double y = my - phase * 22;
    const double x = mx + std::sin((t * 0.05) + i * 2.0) * 2.5 + (i - 1) * 2;
    c.beginPath();
    c.moveTo(x, y);
    c.curveTo(x - 3, y - 4, x + 3, y - 7, x, y - 11);
    // The alpha follows half a sine wave and is 0 at both ends of the cycle, so the jump from the
    // top back to the mug is not seen. Halfway up it is at its highest, 0.18.
    c.stroke(Color::hex(0xffffff, 0.18 * std::sin(phase * kPi)), 1.4);
  }
  // The aircraft light on the Meridian Tower blinks once a second and a half.
  const bool on = std::fmod(t, 45) < 6;
  if (on) {
    // The light sits on top of the tower's mast. paintKitchen puts the window at 164,40 with a
    // width of 134, so the mast is at 164 + 134 * 0.32 = 206.9 and starts at 40 + 4 = 44. Moving
    // the window means changing these numbers too.
    glow(c, 207, 44, 5, palette::accent.withAlpha(0.8));
  }
  // A far car sweeping its headlights across the ceiling now and then.
  const double sweep = std::fmod(t, 420) / 90;
  // Of every 420 units of `t` the beam is on its way for the first 90, and for the rest `sweep` is
  // 1 or more and nothing is drawn. It travels from -80 to 560, so it starts and ends outside the
  // stage and does not pop in or out.
  if (sweep < 1) {
    const double x = -80 + sweep * 640;
    polygon(c, {{x, 7}, {x + 60, 7}, {x + 30, 60}, {x - 10, 60}}, Color::hex(0xcfe6ff, 0.035));
  }
}

// --- Hall ------------------------------------------------------------------------

namespace {

// Built in the same order as the kitchen and kept as one bitmap by drawHall, so nothing in it may
// depend on time. Doorway, front door and television corner take their places from the layout,
// while coat, shelf, photo, mirror and floor lamp have fixed ones.
void paintHall(Canvas& c) {
  drawWallpaper(c, 0, kW, 0, kFloorY, 9);
  c.fillRect(0, 0, kW, 6, darker(kTrim, 0.5));
  drawFloor(c, 0, kW, kFloorY);
  // A runner rug along the hall.
  polygon(c, {{40, kFloorY + 8}, {300, kFloorY + 8}, {330, kH}, {10, kH}}, Color::hex(0x6a2c28));
  polygon(c, {{48, kFloorY + 12}, {294, kFloorY + 12}, {318, kH - 4}, {20, kH - 4}},
          Color::hex(0x8a3e32));
  c.beginPath();
  for (double x = 60; x < 300; x += 24) {
    c.moveTo(x, kFloorY + 16);
    c.lineTo(x + 10, kH - 8);
  }
  c.stroke(Color::hex(0xd8a060, 0.25), 1);

  // Doorway back to the kitchen (left): warm light from the lamp.
  const Rect k = L::kKitchenSpot;
  c.fillRect(k.x, k.y - 4, k.width + 4, k.height + 2, darker(kTrim, 0.35));
  vGradient(c, {k.x + 2, k.y, k.width - 2, k.height - 2},
            {{0, Color::hex(0x3a3328)}, {1, Color::hex(0x5a4430)}});
  glow(c, k.x + k.width / 2, k.y + 60, 60, kLampLight.withAlpha(0.22));
  c.fillRect(k.x + 10, k.y + 90, 30, 4, Color::hex(0x6b4a33));  // the edge of the table
  // The lamp's light falling out of the doorway. It starts at the opening's foot and spreads 60 to
  // the right by the lower edge of the stage.
  polygon(c, {{k.right(), k.bottom()}, {k.right() + 60, kH}, {k.x, kH}, {k.x, k.bottom()}},
          kLampLight.withAlpha(0.06));

  // The front door with its frame, peephole, chain and the light under it.
  const Rect d = L::kDoorSpot;
  const Rect leaf{d.x + 10, d.y + 10, d.width - 20, d.height - 12};
  // The trim goes round the door leaf, which is set into the layout's rectangle by 10 at the sides
  // and top and by 2 at the bottom. Panels, knob, chain and mat are measured from the leaf, so
  // they follow it.
  c.fillRect(leaf.x - 6, leaf.y - 6, leaf.width + 12, leaf.height + 6, darker(kTrim, 0.3));
  c.beginPath();
  c.rect(leaf.x, leaf.y, leaf.width, leaf.height);
  c.fill(Gradient::linear(
      leaf.x, 0, leaf.right(), 0,
      {{0, Color::hex(0x4a2f20)}, {0.5, Color::hex(0x5c3a27)}, {1, Color::hex(0x3e271b)}}));
  for (int i = 0; i < 2; ++i) {
    // Two panels, one in each half of the leaf. Each starts 14 below the top of its half and is 26
    // shorter than it, which leaves 14 above the upper panel, 26 between the two and 12 below the
    // lower one.
    const Rect panel{leaf.x + 10, leaf.y + 14 + i * (leaf.height / 2), leaf.width - 20,
                     leaf.height / 2 - 26};
    c.roundedRect(panel.x, panel.y, panel.width, panel.height, 2);
    c.stroke(Color::hex(0x000000, 0.35), 1.6);
    // The same outline again in faint white, moved 1.5 down and right, makes the dark line look
    // carved into the wood.
    c.roundedRect(panel.x + 1.5, panel.y + 1.5, panel.width, panel.height, 2);
    c.stroke(Color::hex(0xffffff, 0.06), 1);
  }
  c.circle(leaf.x + leaf.width / 2, leaf.y + 40, 2);
  c.fill(Color::hex(0xc8b070));
  c.roundedRect(leaf.right() - 14, leaf.y + 96, 6, 14, 2);
  c.fill(Color::hex(0xd4b86a));
  c.circle(leaf.right() - 11, leaf.y + 104, 3);
  c.fill(Color::hex(0xe2c677));
  // The chain, hanging loose.
  c.beginPath();
  c.moveTo(leaf.right() - 6, leaf.y + 80);
  c.curveTo(leaf.right() + 2, leaf.y + 92, leaf.right() + 4, leaf.y + 86, leaf.right() + 6,
            leaf.y + 78);
  c.stroke(Color::hex(0xbfb8a0), 1);
  c.fillRect(leaf.x, leaf.bottom() - 2, leaf.width, 2, Color::hex(0xffd9a0, 0.6));
  c.fillRect(leaf.x - 6, leaf.bottom(), leaf.width + 12, 3, Color::hex(0xffd9a0, 0.12));
  // Door mat.
  polygon(c,
          {{leaf.x - 4, kFloorY + 4},
           {leaf.right() + 4, kFloorY + 4},
           {leaf.right() + 10, kFloorY + 16},
           {leaf.x - 10, kFloorY + 16}},
          Color::hex(0x5a4a36));

  // Coat hooks with a coat and a scarf beside the door.
  const double hx = 254;
  c.fillRect(hx, 96, 40, 5, Color::hex(0x3e2a1e));
  polygon(c, {{hx + 6, 101}, {hx - 2, 112}, {hx - 4, 186}, {hx + 24, 188}, {hx + 18, 112}},
          Color::hex(0x2f3a2e));
  line(c, hx + 8, 112, hx + 8, 184, Color::hex(0x000000, 0.25), 0.8);
  c.roundedRect(hx + 26, 101, 8, 58, 3);
  c.fill(Color::hex(0xa33a2e));
  // A key bowl on a little shelf, and a framed photo.
  c.fillRect(hx - 4, 198, 48, 4, Color::hex(0x3e2a1e));
  c.ellipse(hx + 18, 196, 9, 3);
  c.fill(Color::hex(0x3b6e82));
  c.roundedRect(86, 86, 36, 44, 2);
  c.fill(Color::hex(0x2a1d14));
  c.fillRect(90, 90, 28, 36, Color::hex(0x4a6a7a));
  c.fillRect(94, 104, 20, 22, Color::hex(0x2c4050));
  c.circle(104, 100, 5);
  c.fill(Color::hex(0x2c4050));

  // The TV corner (right): a low cabinet, the old set, an armchair, a lamp.
  const Rect tv = L::kTvSpot;
  glow(c, tv.x + tv.width / 2, tv.y + 40, 90, Color::hex(0x6ab8ff, 0.08));
  const double cabTop = tv.bottom() - 30;
  c.fillRect(tv.x + 6, cabTop, tv.width - 12, 34, kWood);
  c.fillRect(tv.x + 6, cabTop, tv.width - 12, 1.4, lighter(kWood, 0.3));
  line(c, tv.x + tv.width / 2, cabTop + 4, tv.x + tv.width / 2, cabTop + 30,
       Color::hex(0x000000, 0.3), 0.8);
  c.fillRect(tv.x + 10, cabTop + 34, 4, kFloorY - cabTop - 34, kWoodDark);
  c.fillRect(tv.right() - 14, cabTop + 34, 4, kFloorY - cabTop - 34, kWoodDark);
  // The set: wooden case, grey screen with a blue sheen, knobs.
  const Rect set{tv.x + 20, tv.y + 16, 92, 70};
  c.roundedRect(set.x, set.y, set.width, set.height, 6);
  c.fill(Color::hex(0x4a3424));
  // The screen takes 62 of the case's 92 units from the left, which leaves the strip on the right
  // for the knobs at 80 and the grille from 74 to 86.
  c.roundedRect(set.x + 6, set.y + 6, 62, 56, 8);
  c.fill(Gradient::radialFrom(set.x + 37, set.y + 34, 4, 44,
                              {{0, Color::hex(0x3c5a70)}, {1, Color::hex(0x18242e)}}));
  c.roundedRect(set.x + 8, set.y + 8, 24, 10, 4);
  c.fill(Color::hex(0xffffff, 0.06));
  for (int i = 0; i < 2; ++i) {
    c.circle(set.x + 80, set.y + 18 + i * 14, 4);
    c.fill(Color::hex(0x1e1510));
  }
  c.beginPath();
  for (int i = 0; i < 4; ++i) c.rect(set.x + 74, set.y + 44 + i * 4, 12, 1.4);
  c.fill(Color::hex(0x1e1510));
  // Rabbit-ear antenna.
  line(c, set.x + 46, set.y, set.x + 30, set.y - 26, Color::hex(0x9aa0a8), 1);
  line(c, set.x + 46, set.y, set.x + 64, set.y - 24, Color::hex(0x9aa0a8), 1);
  c.ellipse(set.x + 46, set.y - 1, 8, 3);
  c.fill(Color::hex(0x222222));
  // Armchair facing the set.
  c.roundedRect(tv.right() + 4, 176, 40, 78, 8);
  c.fill(Color::hex(0x5a6a4a));
  c.roundedRect(tv.right(), 214, 46, 30, 6);
  c.fill(Color::hex(0x6c7d5a));
  c.fillRect(tv.right() + 4, 244, 4, 18, kWoodDark);
  // A floor lamp behind the chair.
  line(c, 470, 80, 470, kFloorY, Color::hex(0x222222), 1.8);
  polygon(c, {{458, 80}, {482, 80}, {478, 62}, {462, 62}}, Color::hex(0xe8d8b0));
  glow(c, 470, 84, 50, kLampLight.withAlpha(0.2));

  // A ceiling light over the door, and a mirror with the hall in it.
  glow(c, 190, 10, 90, kLampLight.withAlpha(0.12));
  c.ellipse(190, 8, 22, 5);
  c.fill(Color::hex(0xf4e6c4));
  c.ellipse(190, 6, 22, 3);
  c.fill(Color::hex(0xd8c8a4));
  c.roundedRect(252, 32, 40, 54, 20);
  c.fill(Color::hex(0x8a6a3a));
  c.roundedRect(255, 35, 34, 48, 17);
  c.fill(
      Gradient::linear(255, 35, 289, 83, {{0, Color::hex(0x3a5060)}, {1, Color::hex(0x1c2a34)}}));
  polygon(c, {{262, 40}, {270, 38}, {260, 76}, {257, 70}}, Color::hex(0xffffff, 0.08));
  // The night blue over everything, warmer near the lamps.
  c.beginPath();
  c.rect(0, 0, kW, kH);
  // Clear within 40 of the middle and darker outwards. Unlike the kitchen's tint it has no warm
  // stop; the warmth in the hall comes from the glows painted earlier, which this darkens along
  // with the rest.
  c.fill(Gradient::radialFrom(240, 170, 40, 330,
                              {{0, Color::hex(0x000000, 0.0)}, {1, Color::hex(0x000010, 0.5)}}));
}

}  // namespace

// --- TV close-up -----------------------------------------------------------------

namespace {

void paintTvRoom(Canvas& c) {
  // The wall ends at 276 and the floor starts at 282. The 6 units between them are filled by the
  // skirting board, which drawFloor paints above its own top.
  drawWallpaper(c, 0, kW, 0, 276, 9);
  drawFloor(c, 0, kW, 282);
  const Rect s = L::kTvScreen;
  // The wooden case around the screen.
  const Rect cs{s.x - 34, s.y - 22, s.width + 110, s.height + 52};
  // The case reaches 34 beyond the screen on the left but 76 on the right, 110 in all, because the
  // control panel is there. The knobs are centred 40 to the right of the screen with a radius of
  // 14, and so end well inside the case.
  c.roundedRect(cs.x + 4, cs.y + 8, cs.width, cs.height, 14);
  c.fill(Color::hex(0x000000, 0.4));
  c.roundedRect(cs.x, cs.y, cs.width, cs.height, 14);
  c.fill(Gradient::linear(
      0, cs.y, 0, cs.bottom(),
      {{0, Color::hex(0x6a4830)}, {0.5, Color::hex(0x553923)}, {1, Color::hex(0x3e2818)}}));
  c.roundedRect(cs.x + 1, cs.y + 1, cs.width - 2, cs.height - 2, 13);
  c.stroke(Color::hex(0xffffff, 0.08), 1);
  // The bezel and the dark glass.
  c.roundedRect(s.x - 10, s.y - 10, s.width + 20, s.height + 20, 18);
  c.fill(Color::hex(0x1a1410));
  // Just the dark glass; the picture is painted over it by drawAdvert and drawTvFade. They round
  // their corners by the same 14, so given the same rectangle the picture ends exactly where the
  // glass does.
  c.roundedRect(s.x, s.y, s.width, s.height, 14);
  c.fill(Color::hex(0x0b1014));
  // The control panel: two big knobs, a speaker grille, the power lamp.
  const double px = s.right() + 22;
  for (int i = 0; i < 2; ++i) {
    const double ky = s.y + 26 + i * 46;
    c.circle(px + 18, ky, 14);
    c.fill(Color::hex(0x20170f));
    c.circle(px + 18, ky, 10);
    c.fill(Gradient::radialFrom(px + 14, ky - 4, 1, 12,
                                {{0, Color::hex(0x6a6a6a)}, {1, Color::hex(0x2a2a2a)}}));
    line(c, px + 18, ky, px + 18 + std::cos(i * 1.3 - 2) * 9, ky + std::sin(i * 1.3 - 2) * 9,
         Color::hex(0xdddddd), 1.4);
  }
  c.beginPath();
  for (int i = 0; i < 9; ++i) c.rect(px + 4, s.y + 106 + i * 6, 28, 2.4);
  c.fill(Color::hex(0x1e1510));
  c.circle(px + 18, s.bottom() - 8, 2.6);
  c.fill(palette::lampOn);
  // The glow is painted over the lamp as well as around it, so the lamp looks lit and not just
  // coloured.
  glow(c, px + 18, s.bottom() - 8, 8, palette::lampOn.withAlpha(0.4));
  // The cabinet it stands on.
  c.fillRect(30, cs.bottom() - 2, 420, 12, kWood);
  c.fillRect(30, cs.bottom() - 2, 420, 1.4, lighter(kWood, 0.3));
  c.fillRect(40, cs.bottom() + 10, 400, 30, darker(kWood, 0.3));
  // A few VHS tapes and a remote on the cabinet.
  for (int i = 0; i < 3; ++i) {
    c.fillRect(34 + i * 9, cs.bottom() - 40, 8, 38,
               i == 1 ? Color::hex(0x222a38) : Color::hex(0x1a1a1a));
    c.fillRect(35 + i * 9, cs.bottom() - 30, 6, 10, Color::hex(0xe8e2d0, 0.8));
  }
  c.roundedRect(410, cs.bottom() - 8, 30, 7, 3);
  c.fill(Color::hex(0x1a1a1a));
  // Room darkness with the screen's glow to come.
  c.beginPath();
  c.rect(0, 0, kW, kH);
  c.fill(Gradient::radialFrom(240, 140, 120, 340,
                              {{0, Color::hex(0x000000, 0)}, {1, Color::hex(0x000008, 0.55)}}));
}

}  // namespace

// --- Newspaper views ---------------------------------------------------------------

void drawPaperDesk(Canvas& c, double dim) {
  // The table top is kept as one bitmap. The dimming is a plain fill after it and not part of the
  // cached picture, so `dim` can change from frame to frame without the planks being painted
  // again.
  c.cached(kPaperDeskKey, {0, 0, kW, kH}, [](Canvas& cc) {
    // Planks of the table top seen from above, with grain.
    const double plank = 46;
    // Seven planks: the last one starts at 6 * 46 = 276 and ends at 322, just past the stage's
    // 320, so no gap is left at the bottom.
    for (int i = 0; i * plank < kH; ++i) {
      const double y = i * plank;
      const Color base = kWood.mix(Color::hex(0x7a5439), noise(3, static_cast<uint32_t>(i)) * 0.6);
      cc.fillRect(0, y, kW, plank, darker(base, 0.1));
      cc.beginPath();
      for (uint32_t g = 0; g < 10; ++g) {
        // The ends of each grain line stay at least 3 inside the plank, and its control points
        // move by no more than 2 from there, so the grain does not cross a seam.
        const double gy = y + 3 + noise(11 + i, g) * (plank - 6);
        cc.moveTo(0, gy);
        cc.curveTo(kW * 0.3, gy + noise(12, g) * 4 - 2, kW * 0.7, gy - noise(13, g) * 4 + 2, kW,
                   gy);
      }
      cc.stroke(Color::hex(0x000000, 0.08), 0.7);
      cc.fillRect(0, y + plank - 1.2, kW, 1.2, Color::hex(0x000000, 0.35));
    }
    // A coffee ring, a pen and the mug at the edge.
    cc.circle(430, 282, 16);
    cc.stroke(Color::hex(0x3a2416, 0.35), 2.4);
    cc.save();
    cc.translate(34, 60);
    cc.rotate(1.2);
    cc.roundedRect(0, 0, 70, 5, 2.5);
    cc.fill(Color::hex(0x1d3a6a));
    cc.fillRect(60, 0, 10, 5, Color::hex(0xd8d0b0));
    cc.restore();
    cc.circle(446, 64, 24);
    cc.fill(Color::hex(0xe8e2d4));
    cc.circle(446, 64, 19);
    cc.fill(Color::hex(0x3a2214));
    cc.circle(440, 58, 5);
    cc.fill(Color::hex(0xffffff, 0.08));
    // Lamp light from above.
    cc.beginPath();
    cc.rect(0, 0, kW, kH);
    cc.fill(Gradient::radialFrom(
        240, 160, 60, 320, {{0, Color::hex(0xffc877, 0.12)}, {1, Color::hex(0x000000, 0.5)}}));
  });
  if (dim > 0) c.fillRect(0, 0, kW, kH, Color::hex(0x000000, dim));
}

namespace {

void paintNewspaperOnTable(Canvas& c) {
  // Folded in half, lying a little askew, the masthead up.
  c.save();
  c.translate(0, 0);
  polygon(c, {{4, 3}, {78, 0}, {82, 17}, {2, 20}}, Color::hex(0x000000, 0.3));
  polygon(c, {{2, 1}, {76, -2}, {80, 14}, {0, 17}}, Color::hex(0xe9e1cc));
  polygon(c, {{2, 1}, {76, -2}, {77, 2}, {2, 5}}, Color::hex(0xf6f0e0));
  // Masthead and columns of grey text.
  c.save();
  // The masthead is turned by nearly the tilt of the paper, whose top edge rises 3 over its 74
  // units of width, a slope of about 0.04. The lines of text are drawn inside the same turn and so
  // run along the sheet.
  c.translate(8, 5);
  c.rotate(-0.035);
  c.text("COURIER", 22, 2, 5.2, Font::SerifBold, Color::hex(0x1a1a1a));
  c.beginPath();
  for (int r = 0; r < 3; ++r) {
    for (int col = 0; col < 3; ++col) c.rect(col * 22, 4.6 + r * 2.4, 19, 1);
  }
  c.fill(Color::hex(0x404040, 0.55));
  c.restore();
  c.restore();
}

}  // namespace

namespace {

void paintZoomHint(Canvas& c, double w, double h) {
  // The pill takes its width from the caller, while the magnifier and the text sit at fixed
  // distances from its left end. The text starts at 26 and is not fitted, so `w` has to leave room
  // for it.
  c.roundedRect(0, 0, w, h, h / 2);
  c.fill(Color::hex(0x07101c, 0.85));
  c.roundedRect(0.5, 0.5, w - 1, h - 1, h / 2 - 0.5);
  c.stroke(palette::tealBright.withAlpha(0.5), 0.8);
  // A magnifier.
  c.circle(14, h / 2 - 1, 5);
  c.stroke(palette::ink, 1.6);
  line(c, 17.5, h / 2 + 2.5, 21, h / 2 + 6, palette::ink, 2);
  drawTrackedText(c, "TAP TO ZOOM", 26, h / 2 + 3.2, 9, Font::CondensedBold, palette::ink, 0.8);
}

}  // namespace

namespace {

// The first article is the lead and gets the photo; the others go into the third column. Text
// flows down by its baseline, `ly`, `cy` or `sy`, and is checked against `bottom`. A page without
// articles still gets its masthead, its headline and the advertisement.
void paintNewspaperPage(Canvas& c, const NewspaperPage& page, int issue) {
  const double w = L::kPageW;
  const double h = L::kPageH;
  const Color ink = Color::hex(0x1b1a18);
  const Color grey = Color::hex(0x55524c);
  c.save();
  // The page is drawn around its centre, so whoever places or zooms it does so about the middle.
  // drawNewspaperPage gives its cache a box centred in the same way.
  c.translate(-w / 2, -h / 2);
  // Paper with a soft shadow and a crease.
  drawSoftShadow(c, 0, 0, w, h, 2, 5, 0.35);
  c.beginPath();
  c.rect(0, 0, w, h);
  c.fill(Gradient::linear(0, 0, w, h, {{0, Color::hex(0xf3ecd9)}, {1, Color::hex(0xe4dcc6)}}));
  c.fillRect(w / 2 - 0.5, 0, 1, h, Color::hex(0x000000, 0.05));
  const double m = 12;
  // Masthead.
  c.text("PORT VANCE COURIER", w / 2, 31, 24, Font::SerifBold, ink, Align::Center);
  line(c, m, 37, w - m, 37, ink, 1.2);
  line(c, m, 47, w - m, 47, ink, 0.5);
  // Three numbers per issue: issue 8 is printed as No. 18228.
  const std::string no = "No. " + std::to_string(18204 + issue * 3);
  c.text(page.date, m, 44, 6, Font::Serif, ink);
  c.text("THE CITY'S DAILY SINCE 1894", w / 2, 44, 5.6, Font::SansBold, grey, Align::Center);
  c.text(no + "  \xC2\xB7  $1.50", w - m, 44, 6, Font::Serif, ink, Align::Right);
  // Headline and deck across the page.
  const double hs = fitTextSize(c, page.headline, 21, Font::SerifBold, w - 2 * m);
  c.text(page.headline, w / 2, 70, hs, Font::SerifBold, ink, Align::Center);
  double y = 80;
  if (!page.deck.empty()) {
    // The deck starts from size 8 and is made smaller when it would run past the margins, so it
    // stays on one line at a fixed height.
    const double ds = fitTextSize(c, page.deck, 8, Font::Serif, w - 2 * m);
    c.text(page.deck, w / 2, y, ds, Font::Serif, grey, Align::Center);
  }
  // The rule is set at 86 whether or not there was a deck, so the columns start at 94 on each page
  // and the layout below does not shift.
  y = 86;
  line(c, m, y, w - m, y, ink, 0.5);
  // Three columns: the lead story over the first two (with a photo), the
  // other stories in the third.
  const double gap = 10;
  // The three columns share what the two margins of 12 and the two gaps of 10 leave of the page.
  // Column `i` then starts at 12 + i * (colW + 10), and the dividing lines run down the middle of
  // the gaps.
  const double colW = (w - 2 * m - 2 * gap) / 3;
  const double top = y + 8;
  const double bottom = h - 10;
  const double bodySize = 6.4;
  const double lh = 7.8;
  auto colX = [&](int i) { return m + i * (colW + gap); };
  for (int i = 1; i < 3; ++i) {
    line(c, colX(i) - gap / 2, top - 2, colX(i) - gap / 2, bottom, Color::hex(0x000000, 0.25), 0.4);
  }
  if (!page.articles.empty()) {
    const NewspaperArticle& lead = page.articles.front();
    double ly = top + 7;
    // The lead's title spans the first two columns and the gap between them. Each of its lines
    // moves `ly` down by 10, so a longer title leaves less height for both text and photo.
    auto titleLines = c.wrap(lead.title, colW * 2 + gap, 9, Font::SerifBold);
    for (const auto& tl : titleLines) {
      c.text(tl, colX(0), ly, 9, Font::SerifBold, ink);
      ly += 10;
    }
    // The lead's text runs down the first column and on in the second,
    // under the photo.
    // The photo takes what the text leaves of the second column.
    auto lines = c.wrap(lead.body, colW, bodySize, Font::Serif);
    // The lines that fit in the first column, counting the one at `ly` itself. With 200 units
    // left, 200 / 7.8 gives 25, plus 1 makes 26, and the last baseline is 195 down.
    const int fitFirst = static_cast<int>((bottom - ly) / lh) + 1;
    const int overflow = std::max(0, static_cast<int>(lines.size()) - fitFirst);
    // The photo gives up the height that the remaining lines need. With 200 units and 40 lines, 14
    // are left over and take 109.2, so the photo gets 200 - 109.2 - 14 = 76.8. It is kept between
    // 60 and 118, so a very long lead stops shrinking it at 60.
    const double photoH = std::clamp(bottom - ly - overflow * lh - 14, 60.0, 118.0);
    const Rect photo{colX(1), ly - 7, colW, photoH};
    drawPagePhoto(c, photo, page.photo, issue);
    c.text("Photo: Courier", photo.x, photo.bottom() + 5, 4.4, Font::Sans, grey);
    double cy = ly;
    // `col` also tells the code after the loop where the lead ended. The day's box is drawn when
    // the text never left the first column and more than 58 units remain: 50 for the box and 8 of
    // clear space.
    int col = 0;
    for (const auto& l : lines) {
      // The test comes before the line is drawn, so the line that no longer fits becomes the first
      // one under the photo and is not lost. In the second column the same test ends the text, and
      // what remains of the lead is left out.
      if (cy > bottom) {
        if (col == 1) break;
        col = 1;
        cy = photo.bottom() + 13;
      }
      c.text(l, colX(col), cy, bodySize, Font::Serif, ink);
      cy += lh;
    }
    // The city's day under a short lead.
    if (col == 0 && cy < bottom - 58) drawTodayBox(c, {colX(0), bottom - 50, colW, 50}, issue);
  }
  // The other stories in column 3.
  double sy = top + 7;
  // Starts at 1 because the front article is the lead.
  for (size_t i = 1; i < page.articles.size(); ++i) {
    const NewspaperArticle& a = page.articles[i];
    // A rule parts two stories, so the first in the column has none above it.
    if (i > 1) {
      line(c, colX(2), sy - 5, colX(2) + colW, sy - 5, Color::hex(0x000000, 0.3), 0.5);
      sy += 3;
    }
    for (const auto& tl : c.wrap(a.title, colW, 7.2, Font::SerifBold)) {
      c.text(tl, colX(2), sy, 7.2, Font::SerifBold, ink);
      sy += 8.2;
    }
    sy += 1;
    for (const auto& l : c.wrap(a.body, colW, bodySize, Font::Serif)) {
      if (sy > bottom) break;
      c.text(l, colX(2), sy, bodySize, Font::Serif, ink);
      sy += lh;
    }
    sy += 8;
  }
  // Small ads fill the foot of the third column.
  const double adTop = std::max(sy, bottom - 50);
  // The advertisement starts below the last story but no higher than 50 above the foot, so it is
  // between 36 and 50 high. With less room it is left out, and that includes stories that run past
  // the foot, where the difference is negative.
  if (bottom - adTop >= 36) {
    const Rect ad{colX(2), adTop, colW, bottom - adTop};
    c.beginPath();
    c.rect(ad.x, ad.y, ad.width, ad.height);
    c.stroke(ink, 0.6);
    c.text("BRIGHTWATER", ad.x + ad.width / 2, ad.y + 11, 8, Font::SansBold, ink, Align::Center);
    c.text("FACILITY SERVICES", ad.x + ad.width / 2, ad.y + 18, 4.6, Font::SansBold, grey,
           Align::Center);
    c.text("Windows \xC2\xB7 Guards \xC2\xB7 Valets", ad.x + ad.width / 2, ad.y + 27, 5,
           Font::Serif, ink, Align::Center);
    // The last line has its baseline at 35 and so is set just in a box with more than 40 units of
    // height.
    if (ad.height > 40) {
      c.text("Discreet. Reliable. Day and night.", ad.x + ad.width / 2, ad.y + 35, 4.6, Font::Serif,
             grey, Align::Center);
    }
  }
  c.restore();
}

}  // namespace

// --- Scoreboard --------------------------------------------------------------------

namespace {

// Panel, stripes and row names never change, so they make one cached bitmap. The numbers are drawn
// apart by drawScoreValue; whoever places them has to follow the order of `kRows` and the same row
// top and height.
void paintScoreboardPanel(Canvas& c) {
  const Rect& p = L::kScoreboardPanel;
  drawPanel(c, p.width, p.height, "SCOREBOARD");
  static const char* const kRows[] = {"SHOTS FIRED",       "SHOTS HIT",      "ACCURACY",
                                      "FAILED ATTEMPTS",   "CONTRACTS DONE", "KILLS",
                                      "BYSTANDERS KILLED", "TOTAL SCORE"};
  // The 8 is the length of `kRows`, and 7 below is its last entry, the total. A row added to the
  // list needs both numbers changed.
  for (int i = 0; i < 8; ++i) {
    const double y = L::kScoreRowTop + i * L::kScoreRowH;
    if (i % 2 == 0) {
      c.roundedRect(12, y - 1, p.width - 24, L::kScoreRowH - 2, 4);
      c.fill(Color::hex(0xffffff, 0.035));
    }
    // The total is an odd row and has no stripe, so its red-toned accent strip lies on the bare
    // panel.
    if (i == 7) {
      c.roundedRect(12, y - 1, p.width - 24, L::kScoreRowH - 2, 4);
      c.fill(palette::accent.withAlpha(0.14));
    }
    drawTrackedText(c, kRows[i], 24, y + 15, 10, Font::CondensedBold,
                    i == 7 ? palette::ink : palette::inkDim, 0.8);
  }
}

}  // namespace

void drawScoreValue(Canvas& c, const std::string& text, bool highlight) {
  const Rect& v = L::kScoreValue;
  c.cached(layerKey("apartment.score_value", text, highlight), {0, 0, v.width, v.height},
           [&](Canvas& cc) {
             cc.text(text, v.width - 8, 15, highlight ? 13 : 12, Font::MonoBold,
                     highlight ? palette::amber : palette::ink, Align::Right);
           });
}

// --- Overlays ------------------------------------------------------------------------

void drawEntryOverlay(Canvas& c, double t) {
  // The front door seen from the landing swings open; then the view widens
  // into the room and the dark lifts.
  const Rect door{200, 60, 80, 200};
  // `t` runs from 0 to 1. The door opens during the first 0.45 and the view starts to widen at
  // 0.4, so the second movement begins before the first has quite ended. At 0.7 the door is fully
  // open and the widening has used half of its time.
  const double open = motion::easeInOut(std::clamp(t / 0.45, 0.0, 1.0));
  const double widen = motion::easeOut(std::clamp((t - 0.4) / 0.6, 0.0, 1.0));
  const double dark = 1 - widen;
  // Once the view is fully widened there is nothing left to cover, and the overlay costs nothing
  // more.
  if (dark <= 0) return;
  // The opening the room shows through.
  const Rect gap{door.x, door.y, door.width * open, door.height};
  // The final opening is 40 larger than the stage on each side, so its edges have left the view by
  // the end.
  const Rect full{-40, -40, kW + 80, kH + 80};
  auto lerp = [](double a, double b, double k) { return a + (b - a) * k; };
  const Rect hole{lerp(gap.x, full.x, widen), lerp(gap.y, full.y, widen),
                  lerp(gap.width, full.width, widen), lerp(gap.height, full.height, widen)};
  // All that follows is drawn into one layer and faded as a whole at the end, so overlapping parts
  // of wall, frame and door do not show through each other.
  c.beginLayer();
  c.beginPath();
  c.rect(-60, -60, kW + 120, kH + 120);
  // The opening is cut out of the dark by the flag on the fill. While the door is still shut the
  // hole is left out and the dark is unbroken.
  if (hole.width > 0.5) c.rect(hole.x, hole.y, hole.width, hole.height);
  c.fill(Color::hex(0x05080d), true);
  // The landing's wall around the frame, the frame and the door leaf.
  if (widen < 1) {
    const double a = 1 - widen;
    c.fillRect(door.x - 8, door.y - 8, 8, door.height + 8, Color::hex(0x2a2420, a));
    c.fillRect(door.right(), door.y - 8, 8, door.height + 8, Color::hex(0x2a2420, a));
    c.fillRect(door.x - 8, door.y - 8, door.width + 16, 8, Color::hex(0x2a2420, a));
    // The leaf swings inward: its free edge moves right and it narrows.
    const double leafW = door.width * (1 - open) * 0.85 + 4;
    // The leaf hangs on the right side of the frame. Half open it is 80 * 0.5 * 0.85 + 4 = 38 wide
    // and reaches from 242 to 280, while the opening ends at 240. The 4 stays as the leaf's
    // thickness when it is fully open.
    const double lx = door.right() - leafW;
    if (open < 1) {
      // The free edge grows by up to 4 at the top and the bottom as the door turns, which gives
      // the leaf its perspective.
      polygon(c,
              {{lx, door.y - 4 * open},
               {door.right(), door.y},
               {door.right(), door.bottom()},
               {lx, door.bottom() + 4 * open}},
              Color::hex(0x4a2f20, a));
      c.circle(lx + 6, door.y + door.height * 0.5, 2);
      c.fill(Color::hex(0xd4b86a, a));
    }
    // Light spilling out of the flat onto the landing floor.
    polygon(c,
            {{gap.x, door.bottom()},
             {gap.right(), door.bottom()},
             {gap.right() + 40, kH},
             {gap.x - 40, kH}},
            Color::hex(0xffc877, 0.18 * open * a));
  }
  // The factor holds the overlay at full strength until `dark` falls below about 0.87; from there
  // it fades to nothing as the view widens.
  c.endLayer(std::clamp(dark * 1.15, 0.0, 1.0));
}

void drawLaunchOverlay(Canvas& c, double t, const std::string& label) {
  // The scope closes in: a ring shrinking to black, the reticle inside.
  const double k = motion::easeIn(t);
  // The starting radius of 330 is more than the 288.4 from the centre to a corner, so at first the
  // ring lies outside the stage and no black is seen.
  const double r = 330 * (1 - k);
  const double cx = 240;
  const double cy = 160;
  c.beginPath();
  c.rect(-10, -10, kW + 20, kH + 20);
  if (r > 1) {
    // Starting the subpath on the circle keeps it apart from the rectangle, with no line joining
    // the two. The fill with its flag set then leaves the circle open.
    c.moveTo(cx + r, cy);
    c.arc(cx, cy, r, 0, 2 * kPi);
    c.closePath();
  }
  c.fill(Color::hex(0x000000), true);
  // Ring and reticle go away with the hole. At a radius of 1 or less the stage is plain black and
  // just the label is still drawn.
  if (r > 1) {
    c.circle(cx, cy, r);
    c.stroke(palette::night, 6);
    c.circle(cx, cy, r);
    c.stroke(palette::tealBright.withAlpha(0.3), 1.2);
    line(c, cx - r, cy, cx + r, cy, Color::hex(0x000000, 0.7), 1.2);
    line(c, cx, cy - r, cx, cy + r, Color::hex(0x000000, 0.7), 1.2);
  }
  // The label fades in from 0.35 to 0.65 and the bar under it widens by the same factor. At `t`
  // 0.5 the text has half its alpha and the bar is 40 of its 80 units wide, still centred.
  const double a = std::clamp((t - 0.35) / 0.3, 0.0, 1.0);
  if (a > 0) {
    drawTrackedText(c, label, cx, cy + 6, 18, Font::CondensedBold, palette::ink.withAlpha(a), 3,
                    Align::Center);
    c.fillRect(cx - 40 * a, cy + 14, 80 * a, 2, palette::accent.withAlpha(a));
  }
}

// --- Small pieces ----------------------------------------------------------------------

void drawHotspot(Canvas& c, double w, double h, const std::string& label, bool pressed, double t) {
  // Swings between 0 and 1, one breath every 75 units of `t`.
  const double breathe = 0.5 + 0.5 * std::sin(t * 2 * kPi / 75);
  if (pressed) {
    c.roundedRect(1, 1, w - 2, h - 2, 6);
    c.fill(palette::tealBright.withAlpha(0.12));
  }
  // Corner brackets, the scope's marks around a thing to touch. Each corner
  // is a small bitmap per step of its breathing: steps of a 32nd are finer
  // than the eye tells apart.
  constexpr int kSteps = 32;
  const double a = pressed ? 1.0 : 0.35 + 0.35 * breathe;
  // At rest the strength runs from 0.35 to 0.7, which gives steps 11 to 22, so twelve bitmaps
  // serve a whole breath of one corner. A press uses step 32. The drawing works with the rounded
  // value and not with `a`, so a bitmap always matches its key.
  const int step = static_cast<int>(std::lround(a * kSteps));
  const double shown = static_cast<double>(step) / kSteps;
  // At most 10, and at most a third of either side, so that the brackets of a small spot do not
  // run into each other.
  const double arm = std::min({10.0, w / 3, h / 3});
  const std::array<Point, 4> corners{{{1, 1}, {w - 1, 1}, {1, h - 1}, {w - 1, h - 1}}};
  for (const Point& p : corners) {
    // Both directions point from the corner towards the inside of the spot, so the same few lines
    // draw all four brackets.
    const double dx = p.x < w / 2 ? 1 : -1;
    const double dy = p.y < h / 2 ? 1 : -1;
    c.save();
    c.translate(p.x, p.y);
    // The corner is at 0,0 and its arms go towards `dx` and `dy`, so the box has to move to the
    // side they are on. With arms of 10 it spans -2 to 14 for a direction of 1 and -14 to 2 for
    // -1, which leaves room for the width of the dark line.
    c.cached(
        layerKey("apartment.hotspot.corner", arm, dx, dy, step),
        {std::min(0.0, dx * (arm + 2)) - 2, std::min(0.0, dy * (arm + 2)) - 2, arm + 6, arm + 6},
        [=](Canvas& cc) {
          cc.beginPath();
          cc.moveTo(0, dy * arm);
          cc.lineTo(0, 0);
          cc.lineTo(dx * arm, 0);
          // The path is stroked twice: a wider dark line first, then the bright one over it, so
          // the bracket stands out on light places as well.
          cc.stroke(Color::hex(0x000000, 0.4 * shown), 3);
          cc.stroke(palette::tealBright.withAlpha(shown), 1.3);
        });
    c.restore();
  }
  // The chip fades as one small bitmap.
  const double chipW = measureTrackedText(c, label, 7.2, Font::CondensedBold, 0.9) + 16;
  c.save();
  c.translate(w / 2, h - 16);
  // The changing alpha is handed over beside the key and the chip itself is painted at full
  // strength, so breathing needs no new bitmaps. The box is 1 wider than the chip on each side and
  // 15 high, for its 12 units and the shadow below.
  drawCachedFaded(c, layerKey("apartment.hotspot.chip", label, pressed),
                  {-chipW / 2 - 1, -1, chipW + 2, 15}, 0.75 + 0.25 * (pressed ? 1 : breathe),
                  [&](Canvas& cc) { drawLabelChip(cc, 0, 0, label, 1, pressed); });
  c.restore();
}

namespace {

// `frame` has an effect just while the phone rings. A quiet phone looks the same at any frame,
// which is what lets drawPhone keep it under a single key.
void paintPhone(Canvas& c, int frame, bool ringing) {
  // A wall phone: base plate, handset in its cradle, keypad, coiled cord.
  const Color body = Color::hex(0xd9cfb8);
  const Color shade = Color::hex(0xa89e88);
  c.save();
  // Phone and handset are drawn in larger units and scaled down. The matching restore comes before
  // the ring waves and the chip, whose numbers are unscaled.
  c.scale(0.62, 0.62);
  c.roundedRect(2, 4, 32, 52, 5);
  c.fill(Color::hex(0x000000, 0.35));
  c.roundedRect(0, 0, 32, 52, 5);
  c.fill(Gradient::linear(0, 0, 32, 0, {{0, body}, {1, shade}}));
  c.beginPath();
  for (int r = 0; r < 4; ++r) {
    for (int col = 0; col < 3; ++col) c.rect(8 + col * 6.4, 26 + r * 5.4, 4, 3.6);
  }
  c.fill(Color::hex(0x4a4438));
  // The coiled cord from the handset's bottom to the base.
  c.beginPath();
  const double cordX = 3;
  c.moveTo(cordX, 46);
  // Nine loops of 3 units each, bulging to the left and coming back to `cordX`. The last one ends
  // at 50 + 24 + 3 = 77, where the tail takes over and swings up to the base.
  for (int i = 0; i < 9; ++i) {
    const double y = 50 + i * 3;
    c.curveTo(cordX - 5, y, cordX - 5, y + 2, cordX, y + 3);
  }
  c.curveTo(cordX + 6, 82, cordX + 14, 70, 16, 54);
  c.stroke(Color::hex(0x3a352c), 1.2);
  // The handset, shaking while it rings.
  double jx = 0;
  double rot = 0;
  if (ringing) {
    // Shift and turn follow the frame at different rates, so they do not fall into step and the
    // shaking looks uneven.
    jx = std::sin(frame * 2.6) * 1.4;
    rot = std::sin(frame * 3.1) * 0.07;
  }
  c.save();
  c.translate(-3 + jx, 10 - (ringing ? 2 : 0));
  // The handset turns about the point 6,12 of its own shape and not about its corner: move there,
  // turn, move back.
  c.translate(6, 12);
  c.rotate(rot);
  c.translate(-6, -12);
  c.beginPath();
  c.roundedRect(0, -6, 12, 42, 5);
  c.fill(Color::hex(0xe7decb));
  c.roundedRect(-2, -8, 15, 12, 4);
  c.fill(Color::hex(0xcfc5ae));
  c.roundedRect(-2, 28, 15, 12, 4);
  c.fill(Color::hex(0xcfc5ae));
  c.fillRect(11, -4, 1.2, 38, Color::hex(0xffffff, 0.35));
  c.restore();
  c.restore();
  if (!ringing) return;
  // Ring waves on both sides and a warm pulse behind, in the room's units.
  const double cx = 10;
  const double cy = 15;
  glow(c, cx, cy, 34, palette::amber.withAlpha(0.22));
  // Three waves a third of a cycle apart move outwards from radius 16 to 42 and lose alpha on the
  // way. Halfway a wave has radius 29 and alpha 0.45; at the end it is gone, so its start afresh
  // near the phone is not seen as a jump.
  const double k = std::fmod(frame * 0.06, 1.0);
  for (int i = 0; i < 3; ++i) {
    const double ph = std::fmod(k + i / 3.0, 1.0);
    const double r = 16 + ph * 26;
    const Color wave = palette::amber.withAlpha(0.9 * (1 - ph));
    c.beginPath();
    c.arc(cx, cy, r, -0.6, 0.6);
    c.stroke(wave, 2);
    c.beginPath();
    // The angle pi points left, so this is the mirror image of the arc on the right.
    c.arc(cx, cy, r, kPi - 0.6, kPi + 0.6);
    c.stroke(wave, 2);
  }
  // The caller's chip under the phone.
  const std::string label = "INCOMING CALL";
  const double tw = measureTrackedText(c, label, 7, Font::CondensedBold, 1);
  const double w = tw + 14;
  c.roundedRect(cx - w / 2, 46, w, 13, 6.5);
  c.fill(Color::hex(0x07101c, 0.88));
  c.roundedRect(cx - w / 2 + 0.5, 46.5, w - 1, 12, 6);
  c.stroke(palette::amber.withAlpha(0.7 + 0.3 * std::sin(frame * 0.4)), 1);
  drawTrackedText(c, label, cx, 55.5, 7, Font::CondensedBold, palette::amber, 1, Align::Center);
}

}  // namespace

void drawPhone(Canvas& c, int frame, bool ringing) {
  // A quiet phone is one bitmap; a ringing one shakes, so it is drawn live.
  if (ringing) {
    paintPhone(c, frame, true);
    return;
  }
  // The box is in units after the scaling. The cord's tail, the lowest part, keeps above 83 * 0.62
  // = 51.5, and the box ends at 54; on the left the handset's edge is cleared by the -6.
  c.cached("apartment.phone", {-6, -8, 32, 62}, [](Canvas& cc) { paintPhone(cc, 0, false); });
}

namespace {

void paintMoneyTag(Canvas& c, double w, double h, const std::string& text) {
  c.roundedRect(0, 1.5, w, h, h / 2);
  c.fill(Color::hex(0x000000, 0.4));
  c.roundedRect(0, 0, w, h, h / 2);
  c.fill(Color::hex(0x07101c, 0.88));
  c.roundedRect(0.5, 0.5, w - 1, h - 1, h / 2 - 0.5);
  c.stroke(palette::tealBright.withAlpha(0.35), 0.8);
  // A banknote badge.
  c.circle(h / 2, h / 2, h / 2 - 3);
  c.fill(Color::hex(0x2f8a55));
  c.text("$", h / 2, h / 2 + 4.4, 12, Font::SansBold, palette::ink, Align::Center);
  // The amount starts 4 after the badge's square and may be `w - h - 10` wide, which leaves 6 free
  // at the right end. A longer amount is set smaller so that it does not run out of the tag.
  const double size = fitTextSize(c, text, 13, Font::MonoBold, w - h - 10);
  c.text(text, h + 4, h / 2 + size * 0.36, size, Font::MonoBold, palette::ink);
}

}  // namespace

namespace {

void paintScorePanel(Canvas& c, double w, double h, const std::string& text) {
  c.roundedRect(0, 1.5, w, h, 6);
  c.fill(Color::hex(0x000000, 0.4));
  c.roundedRect(0, 0, w, h, 6);
  c.fill(Color::hex(0x07101c, 0.8));
  c.roundedRect(0.5, 0.5, w - 1, h - 1, 5.5);
  c.stroke(palette::tealBright.withAlpha(0.25), 0.8);
  c.text("SCORE", w / 2, 9, 6, Font::CondensedBold, palette::inkDim, Align::Center);
  // The score keeps 4 units free on each side and shrinks from size 10 when it would need more.
  const double size = fitTextSize(c, text, 10, Font::MonoBold, w - 8);
  c.text(text, w / 2, h - 6, size, Font::MonoBold, palette::amber, Align::Center);
}

}  // namespace

void drawHintBubble(Canvas& c, double w, double h, double pointerX, const std::string& title,
                    const std::string& body, double t) {
  // `t` is the strength of the fade and goes in beside the key, so fading in or out uses one
  // bitmap. The box starts at -9 because the pointer's tip stands 8 above the bubble, and
  // `pointerX` is measured from the bubble's left edge.
  drawCachedFaded(c, layerKey("apartment.hint", w, h, pointerX, title, body),
                  {-4, -9, w + 8, h + 13}, t, [&](Canvas& cc) {
                    drawSoftShadow(cc, 0, 0, w, h, 8, 3, 0.3);
                    cc.roundedRect(0, 0, w, h, 8);
                    cc.fill(Color::hex(0xf3f5f8));
                    // The pointer's base lies half a unit inside the bubble and has its colour, so
                    // no seam shows between the two.
                    polygon(cc, {{pointerX - 7, 0.5}, {pointerX + 7, 0.5}, {pointerX, -8}},
                            Color::hex(0xf3f5f8));
                    cc.roundedRect(0, 0, 5, h, 2.5);
                    cc.fill(palette::accent);
                    drawTrackedText(cc, title, 12, 14, 9, Font::CondensedBold, palette::accentDark,
                                    1);
                    cc.paragraph(body, 12, 26, w - 20, 7.6, 9, Font::Sans, palette::navy);
                  });
}

void drawRatePrompt(Canvas& c, double t) {
  const Rect& p = L::kRatePanel;
  const double k = motion::easeOutBack(t);
  // The veil over the stage is at full strength by `t` 0.5 and is drawn outside the scaled part,
  // so it covers the whole stage at any size of the panel.
  c.fillRect(0, 0, kW, kH, Color::hex(0x02050c, 0.6 * std::clamp(t * 2, 0.0, 1.0)));
  c.save();
  c.translate(p.x + p.width / 2, p.y + p.height / 2);
  // The panel grows from 0.8 of its size about its own centre, which is why the canvas is moved to
  // the centre and back around the scaling. The easing shoots a little past 1 before it settles.
  const double s = 0.8 + 0.2 * k;
  c.scale(s, s);
  c.translate(-p.width / 2, -p.height / 2);
  c.beginLayer();
  drawPanel(c, p.width, p.height, "ENJOYING VARNLEY 2?");
  // Five stars.
  for (int i = 0; i < 5; ++i) {
    // The third star is in the middle and the others 26 and 52 to its sides.
    const double cx = p.width / 2 + (i - 2) * 26;
    const double cy = 66;
    c.beginPath();
    for (int v = 0; v < 10; ++v) {
      // Ten points, 36 degrees apart, starting straight up. Radii of 10 and 4.2 in turn make the
      // five tips and the notches between them.
      const double a = -kPi / 2 + v * kPi / 5;
      const double r = v % 2 == 0 ? 10 : 4.2;
      if (v == 0) {
        c.moveTo(cx + std::cos(a) * r, cy + std::sin(a) * r);
      } else {
        c.lineTo(cx + std::cos(a) * r, cy + std::sin(a) * r);
      }
    }
    c.closePath();
    c.fill(palette::amber);
  }
  c.paragraph("A rating on the store helps a small studio a lot. It takes a minute.", 24, 96,
              p.width - 48, 9, 11, Font::Sans, palette::inkDim, Align::Center);
  // The panel and its contents fade as one and are fully there at two thirds of `t`, while the
  // scaling is still settling.
  c.endLayer(std::clamp(t * 1.5, 0.0, 1.0));
  c.restore();
}

void drawRateButton(Canvas& c, double w, double h, const std::string& label, int kind,
                    bool pressed) {
  // `kind` 0 is the main choice and 1 the second one; any other number gives the grey button.
  const ButtonStyle style = kind == 0   ? ButtonStyle::Primary
                            : kind == 1 ? ButtonStyle::Secondary
                                        : ButtonStyle::Grey;
  drawButton(c, w, h, label, style, pressed);
}

namespace {

void paintViewBackButton(Canvas& c, double w, double h, bool pressed) {
  drawButton(c, w, h, "", ButtonStyle::Secondary, pressed);
  // The icon and the word are centred in a height of `h - 4` and go down by 2 on a press. At a
  // height of 34 their middle is at 15, or at 17 when pressed.
  const double dy = pressed ? 2 : 0;
  drawIcon(c, Icon::Back, 15, (h - 4) / 2 + dy, 12, palette::ink);
  c.text("BACK", 28, (h - 4) / 2 + dy + 4.6, 12, Font::CondensedBold, palette::ink);
}

}  // namespace

namespace {

void paintPowerButton(Canvas& c, double w, double h, bool pressed) {
  drawButton(c, w, h, "", ButtonStyle::Danger, pressed);
  const double cx = w / 2;
  const double cy = (h - 4) / 2 + (pressed ? 2 : 0);
  c.beginPath();
  // The ring leaves out 0.6 radians on each side of straight up, and the upright bar stands in
  // that gap.
  c.arc(cx, cy, 7, -kPi / 2 + 0.6, 3 * kPi / 2 - 0.6);
  c.stroke(palette::ink, 2);
  line(c, cx, cy - 9, cx, cy - 1, palette::ink, 2);
}

}  // namespace

// --- TV and the advert ---------------------------------------------------------------------

namespace {

// The advert's scenes, in advert frames.
constexpr int kCityEnd = 80;
// Each scene starts on the frame where the one before it ends. The scenes get the advert's own
// frame number, so their inner timings are written as these limits plus an offset.
constexpr int kRifleEnd = 150;
constexpr int kTitleEnd = 228;

// A scene fades in over its first 8 frames and out over its last 8, with the lower of the two
// taken. On its first and last frame it is 0, so at a shared limit neither scene shows and the
// change goes through black. The first scene is at half strength on frame 76, 4 before its end.
double sceneAlpha(int f, int from, int to) {
  const double in = motion::progress(f, from, from + 8);
  const double out = 1 - motion::progress(f, to - 8, to);
  return std::clamp(std::min(in, out), 0.0, 1.0);
}

void advertCity(Canvas& c, const Rect& s, int f) {
  vGradient(c, s,
            {{0, Color::hex(0x070c1c)}, {0.6, Color::hex(0x1a2e52)}, {1, Color::hex(0x3a3a58)}});
  // The near skyline moves 1.8 times as fast as the far one, which gives depth. By frame 80 they
  // have moved 64 and about 115 units; the boxes reach 100 and 180 past the right edge, so no bare
  // edge comes into view.
  const double pan = f * 0.8;
  c.save();
  c.translate(-pan, 0);
  scene::drawSkyline(c, {s.x - 20, s.y + s.height * 0.3, s.width + 120, s.height * 0.7},
                     scene::TimeOfDay::Night, 0, 71);
  c.restore();
  c.save();
  c.translate(-pan * 1.8, 0);
  scene::drawSkyline(c, {s.x - 20, s.y + s.height * 0.45, s.width + 200, s.height * 0.55},
                     scene::TimeOfDay::Night, 2, 72);
  c.restore();
  // A scope reticle drifting across, finding a window.
  const double k = motion::easeInOut(motion::progress(f, 4, 70));
  // The reticle goes from 20 to 70 per cent of the width and rises from 62 to 50 per cent of the
  // height, with a soft start and stop between frames 4 and 70.
  const double rx = s.x + s.width * (0.2 + 0.5 * k);
  const double ry = s.y + s.height * (0.62 - 0.12 * k);
  c.circle(rx, ry, 34);
  c.stroke(Color::hex(0xffffff, 0.8), 1.4);
  line(c, rx - 40, ry, rx + 40, ry, Color::hex(0xffffff, 0.7), 0.8);
  line(c, rx, ry - 40, rx, ry + 40, Color::hex(0xffffff, 0.7), 0.8);
  c.circle(rx, ry, 1.6);
  c.fill(palette::accent);
  drawTrackedText(c, "ONE CITY.", s.x + 16, s.y + 30, 16, Font::CondensedBold,
                  palette::ink.withAlpha(motion::progress(f, 14, 26)), 3);
}

void advertRifle(Canvas& c, const Rect& s, int f) {
  vGradient(c, s, {{0, Color::hex(0x2a0a08)}, {1, Color::hex(0x050202)}});
  glow(c, s.x + s.width / 2, s.y + s.height * 0.55, s.width * 0.6, palette::accent.withAlpha(0.25));
  const double k = motion::easeOut(motion::progress(f, kCityEnd, kCityEnd + 30));
  const double len = s.width * 0.8;
  // At `k` 0 the rifle's muzzle is just at the left edge of the screen, and at 1 its stock is a
  // tenth of the width in. As the rifle is 0.8 of the width long, it comes to rest in the middle.
  const double x = s.x - len + (s.width * 0.1 + len) * k;
  drawRifleShape(c, x, s.y + s.height * 0.6, len, Color::hex(0x0a0a0a));
  // A glint runs down the barrel.
  const double g = motion::progress(f, kCityEnd + 34, kCityEnd + 52);
  if (g > 0 && g < 1) {
    // The glint travels from 35 to 95 per cent of the rifle's length over frames 114 to 132. It is
    // raised by a twentieth of the length because the barrel lies about 5 of the shape's 100 units
    // above its origin.
    const double gx = x + len * (0.35 + 0.6 * g);
    glow(c, gx, s.y + s.height * 0.6 - len * 0.05, 14, Color::hex(0xffffff, 0.7));
  }
  drawTrackedText(c, "ONE RIFLE.", s.right() - 16, s.y + 30, 16, Font::CondensedBold,
                  palette::ink.withAlpha(motion::progress(f, kCityEnd + 18, kCityEnd + 30)), 3,
                  Align::Right);
}

void advertTitle(Canvas& c, const Rect& s, int f) {
  vGradient(c, s, {{0, Color::hex(0x0a1224)}, {1, Color::hex(0x03060e)}});
  const double cx = s.x + s.width / 2;
  const double cy = s.y + s.height * 0.48;
  const double k = motion::easeOutBack(motion::progress(f, kRifleEnd, kRifleEnd + 14));
  c.save();
  c.translate(cx, cy);
  // Name and ring grow together from 0.6 of their size about the point 0,0. The name is centred at
  // -34 and the ring at 84, so the two balance around the middle of the screen.
  c.scale(0.6 + 0.4 * k, 0.6 + 0.4 * k);
  drawOutlinedText(c, "VARNLEY", -34, 13, 38, Font::CondensedBold, palette::ink,
                   Color::hex(0x000000), 1.5, Align::Center);
  // The "1" inside the scope ring.
  const double ring = motion::easeOut(motion::progress(f, kRifleEnd + 10, kRifleEnd + 26));
  constexpr double rx = 84;
  // The 0.1 keeps the circle from having no radius before the ring starts to open at frame 160.
  c.circle(rx, 0, 24 * ring + 0.1);
  c.stroke(palette::accent, 3);
  for (int i = 0; i < 4; ++i) {
    // Four marks at right angles, each crossing the ring's line: at full size they run from 20 to
    // 30 while the ring lies at 24. They grow with the ring.
    const double a = i * kPi / 2;
    line(c, rx + std::cos(a) * 20 * ring, std::sin(a) * 20 * ring, rx + std::cos(a) * 30 * ring,
         std::sin(a) * 30 * ring, palette::accent, 3);
  }
  c.text("1", rx, 14, 36, Font::CondensedBold, palette::accent, Align::Center);
  c.restore();
  drawTrackedText(c, "THE ORIGINAL", cx, cy + 44, 11, Font::CondensedBold,
                  palette::inkDim.withAlpha(motion::progress(f, kRifleEnd + 24, kRifleEnd + 36)), 4,
                  Align::Center);
}

void advertStore(Canvas& c, const Rect& s, int f) {
  vGradient(c, s, {{0, Color::hex(0x101c34)}, {1, Color::hex(0x060a14)}});
  const double cx = s.x + s.width / 2;
  // The badge pops up first, over 14 frames and slightly past its size. The line under it starts
  // to appear after 8 frames and the name after 14, so the eye is led downwards.
  const double k = motion::easeOutBack(motion::progress(f, kTitleEnd, kTitleEnd + 14));
  c.save();
  c.translate(cx, s.y + 50);
  c.scale(k, k);
  // The store badge: a play triangle in the game's colours.
  c.roundedRect(-26, -26, 52, 52, 12);
  c.fill(Gradient::linear(-26, -26, 26, 26, {{0, palette::accentLight}, {1, palette::accentDark}}));
  polygon(c, {{-8, -13}, {14, 0}, {-8, 13}}, palette::ink);
  c.restore();
  drawTrackedText(c, "GET IT ON THE STORE", cx, s.y + 104, 17, Font::CondensedBold,
                  palette::ink.withAlpha(motion::progress(f, kTitleEnd + 8, kTitleEnd + 18)), 2,
                  Align::Center);
  drawTrackedText(c, "VARNLEY 1", cx, s.y + 120, 10, Font::CondensedBold,
                  palette::amber.withAlpha(motion::progress(f, kTitleEnd + 14, kTitleEnd + 24)), 3,
                  Align::Center);
}

}  // namespace

void drawAdvert(Canvas& c, const Rect& s, int f) {
  c.save();
  // The clip rounds the picture's corners and stays on for the scenes and the tube's effects
  // alike. The skylines and the sliding rifle reach beyond the screen and would otherwise run over
  // the set's case.
  c.roundedRect(s.x, s.y, s.width, s.height, 14);
  c.clip();
  c.fillRect(s.x, s.y, s.width, s.height, Color::hex(0x000000));
  struct Part {
    int from, to;
    void (*draw)(Canvas&, const Rect&, int);
  };
  // The last scene is given an end at 313, so its fade-out does not start before frame 305 and it
  // is at full strength until then.
  const Part parts[] = {{1, kCityEnd, advertCity},
                        {kCityEnd, kRifleEnd, advertRifle},
                        {kRifleEnd, kTitleEnd, advertTitle},
                        {kTitleEnd, 305 + 8, advertStore}};
  for (const Part& p : parts) {
    // On a shared limit frame two scenes pass this test, but both have alpha 0 and are skipped by
    // the next one, which leaves the black ground.
    if (f < p.from || f > p.to) continue;
    const double a = sceneAlpha(f, p.from, p.to);
    if (a <= 0) continue;
    // Drawing the scene into a layer fades it as a whole; its overlapping shapes do not show
    // through each other on the way.
    c.beginLayer();
    p.draw(c, s, f);
    c.endLayer(a);
  }
  // The picture tube: scanlines, a curved sheen and dark corners.
  c.beginPath();
  for (double y = s.y; y < s.bottom(); y += 2) c.rect(s.x, y, s.width, 0.7);
  c.fill(Color::hex(0x000000, 0.18));
  c.beginPath();
  c.rect(s.x, s.y, s.width, s.height);
  c.fill(Gradient::radialFrom(s.x + s.width / 2, s.y + s.height / 2, s.height * 0.4, s.width * 0.7,
                              {{0, Color::hex(0x000000, 0)}, {1, Color::hex(0x000000, 0.55)}}));
  c.roundedRect(s.x + 10, s.y + 6, s.width * 0.5, 18, 9);
  c.fill(Color::hex(0xffffff, 0.02));
  c.restore();
}

void drawTvFade(Canvas& c, const Rect& s, int f) {
  // Switching on: a bright line opens into the picture and the glow settles.
  const double k = motion::progress(f, 1, 14);
  c.save();
  c.roundedRect(s.x, s.y, s.width, s.height, 14);
  c.clip();
  // Black bars above and below draw apart as the picture opens. With a height of 100 and the
  // opening at 0.5 each bar is 25 high. The bright line rides on the upper edge of the opening and
  // fades as it goes; from frame 14 none of this is drawn.
  if (k < 1) {
    const double open = motion::easeOut(k);
    const double hh = s.height * open;
    c.fillRect(s.x, s.y, s.width, (s.height - hh) / 2, Color::hex(0x000000));
    c.fillRect(s.x, s.y + (s.height + hh) / 2, s.width, (s.height - hh) / 2, Color::hex(0x000000));
    c.fillRect(s.x, s.y + s.height / 2 - hh / 2 - 1, s.width, 2, Color::hex(0xe8f4ff, 1 - k));
  }
  c.restore();
  // The light the screen throws around it.
  const double g = 0.1 + 0.1 * (1 - motion::progress(f, 10, 24));
  // The glow is clipped to the stage without the screen, so it lights the room but not the
  // picture. Its strength falls from 0.2 to 0.1 between frames 10 and 24.
  c.save();
  c.beginPath();
  c.rect(0, 0, kW, kH);
  {
    // The hole around the screen joins the stage's rectangle in one path
    // (roundedRect would start a new one and leave only the hole).
    constexpr double pi = std::numbers::pi;
    constexpr double r = 18;
    const double x = s.x - 10, y = s.y - 10, w = s.width + 20, h = s.height + 20;
    // The outline starts below the top right corner and goes round through four quarter circles;
    // each arc is joined to the one before by a straight side. The 10 of margin and the radius of
    // 18 are those of the bezel in paintTvRoom, so the light starts at the bezel's outer edge.
    c.moveTo(x + w, y + r);
    c.arc(x + w - r, y + h - r, r, 0, pi / 2);
    c.arc(x + r, y + h - r, r, pi / 2, pi);
    c.arc(x + r, y + r, r, pi, 3 * pi / 2);
    c.arc(x + w - r, y + r, r, -pi / 2, 0);
    c.closePath();
  }
  // With the flag set, the area between the stage's edge and the outline remains, and the screen
  // is left out.
  c.clip(true);
  c.beginPath();
  c.rect(0, 0, kW, kH);
  c.fill(Gradient::radialFrom(s.x + s.width / 2, s.y + s.height / 2, s.width * 0.4, s.width,
                              {{0, Color::hex(0x8ab8ff, g)}, {1, Color::hex(0x8ab8ff, 0)}}));
  c.restore();
}

namespace {

void paintTvLinkButton(Canvas& c, double w, double h, bool pressed) {
  c.save();
  // The whole button moves down by 1.5 when pressed, its shadow included. The box in
  // drawTvLinkButton is 3 taller than the button and has room for this.
  c.translate(0, pressed ? 1.5 : 0);
  c.roundedRect(0, 2, w, h - 2, (h - 2) / 2);
  c.fill(Color::hex(0x000000, 0.45));
  c.roundedRect(0, 0, w, h - 2, (h - 2) / 2);
  c.fill(Gradient::linear(0, 0, 0, h, {{0, Color::hex(0x1d3a5a)}, {1, Color::hex(0x0c1f33)}}));
  c.roundedRect(0.5, 0.5, w - 1, h - 3, (h - 3) / 2);
  c.stroke(palette::tealBright.withAlpha(0.5), 1);
  // The round badge keeps 3 units of edge around it, and the two lines of text start 9 after it.
  // At a height of 34 the radius is 13, the badge ends at 29 and the text starts at 38.
  const double r = (h - 2) / 2 - 3;
  c.circle(3 + r, (h - 2) / 2, r);
  c.fill(palette::accent);
  polygon(c, {{3 + r - 3, (h - 2) / 2 - 5}, {3 + r + 5, (h - 2) / 2}, {3 + r - 3, (h - 2) / 2 + 5}},
          palette::ink);
  c.text("PLAY", 2 * r + 12, 12, 7, Font::CondensedBold, palette::tealBright);
  c.text("VARNLEY 1", 2 * r + 12, 25, 13, Font::CondensedBold, palette::ink);
  c.restore();
}

}  // namespace

void drawAdvertLinkButton(Canvas& c, double w, double h, bool pressed, double pulse) {
  // The glow changes with `pulse`, from 0.15 to 0.3 for values between 0 and 1, so this button is
  // drawn live and not kept as a bitmap.
  glow(c, w / 2, h / 2, w * 0.6, palette::accent.withAlpha(0.15 + 0.15 * pulse));
  drawButton(c, w, h, "GET IT NOW", ButtonStyle::Primary, pressed);
}

// Static pieces are painted once per look and blitted after.

void drawKitchen(Canvas& c) {
  // The key has no changing part, so paintKitchen may not depend on anything that varies during
  // play; the bitmap would go on showing the first look. The same holds for the hall and the
  // television room below.
  c.cached(kKitchenKey, {0, 0, kW, kH}, paintKitchen);
}

void drawHall(Canvas& c) {
  c.cached(kHallKey, {0, 0, kW, kH}, paintHall);
}

void drawTvRoom(Canvas& c) {
  c.cached(kTvRoomKey, {0, 0, kW, kH}, paintTvRoom);
}

// Just the issue number is in the key, so it has to stand for the page's whole content: a second
// page under the same number would show the first one's bitmap. The box is centred like the page
// itself and leaves 8 around it for the shadow.
void drawNewspaperPage(Canvas& c, const NewspaperPage& page, int issue) {
  // A page is still: set once per issue and zoom.
  c.cached(layerKey("apartment.page", issue),
           {-L::kPageW / 2 - 8, -L::kPageH / 2 - 8, L::kPageW + 16, L::kPageH + 16},
           [&](Canvas& cc) { paintNewspaperPage(cc, page, issue); });
}

void drawMoneyTag(Canvas& c, double w, double h, const std::string& text) {
  // The amount is part of the key, so a new sum gets a new bitmap. The box is a little taller than
  // the tag because the shadow lies 1.5 lower.
  c.cached(layerKey("apartment.money", w, h, text), {-1, -1, w + 2, h + 3},
           [&](Canvas& cc) { paintMoneyTag(cc, w, h, text); });
}

void drawScorePanel(Canvas& c, double w, double h, const std::string& text) {
  c.cached(layerKey("apartment.score", w, h, text), {-1, -1, w + 2, h + 3},
           [&](Canvas& cc) { paintScorePanel(cc, w, h, text); });
}

void drawNewspaperOnTable(Canvas& c) {
  // The folded paper is drawn slightly askew and starts above and left of a plain box. Its corners
  // and shadow lie between 0 and 82 across and -2 and 20 down, all inside this box.
  c.cached("apartment.paper_on_table", {-2, -4, 88, 26}, paintNewspaperOnTable);
}

void drawScoreboardPanel(Canvas& c) {
  const Rect& p = L::kScoreboardPanel;
  c.cached("apartment.scoreboard", {-1, -1, p.width + 2, p.height + 2}, paintScoreboardPanel);
}

void drawZoomHint(Canvas& c, double w, double h) {
  c.cached(layerKey("apartment.zoom_hint", w, h), {-1, -1, w + 2, h + 2},
           [=](Canvas& cc) { paintZoomHint(cc, w, h); });
}

void drawTvLinkButton(Canvas& c, double w, double h, bool pressed) {
  // `pressed` is in the key, so the two states of the button are two bitmaps and a press just
  // changes which one is shown. The back and power buttons work the same way.
  c.cached(layerKey("apartment.tv_link", w, h, pressed), {-1, -1, w + 2, h + 3},
           [=](Canvas& cc) { paintTvLinkButton(cc, w, h, pressed); });
}

void drawViewBackButton(Canvas& c, double w, double h, bool pressed) {
  c.cached(layerKey("apartment.back", w, h, pressed), {-1, -1, w + 2, h + 2},
           [=](Canvas& cc) { paintViewBackButton(cc, w, h, pressed); });
}

void drawPowerButton(Canvas& c, double w, double h, bool pressed) {
  c.cached(layerKey("apartment.power", w, h, pressed), {-1, -1, w + 2, h + 2},
           [=](Canvas& cc) { paintPowerButton(cc, w, h, pressed); });
}

}  // namespace v2
