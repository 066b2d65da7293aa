/*
 * Paints the vector art for medals and the screens around them on a Canvas: medals, their locked
 * covers, cabinet panel and slots, trophy button, award card and hint bubble. For a medal, styleOf
 * turns a key into a MedalStyle, and paintMedal layers ribbon, metal body, enamel, emblem and
 * gloss from it in a fixed 100 by 100 box scaled to the wanted size. Shapes are passed around as
 * path functions that only build an outline, so one shape can be filled, stroked, scaled or used
 * as a clip. The public draw functions mostly wrap a paint function in Canvas::cached, so whatever
 * changes the picture has to be part of the layer key. Painters pair save with restore, because
 * transforms and clips would otherwise leak into the next drawing.
 */
#include "content/medal_art.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "content/art_kit.hpp"
#include "content/ui_kit.hpp"

namespace v2 {

namespace {

constexpr double kPi = std::numbers::pi;

// Medals are drawn in a 100 by 100 design box: the ribbon hangs from the top
// edge and the body is centred at (kCx, kCy).
constexpr double kCx = 50;
constexpr double kCy = 64;
// Radius of the plain round body. With the centre at y 64 it spans y 33 to 95, which leaves 5
// units below for the outline and the drop shadow.
constexpr double kBody = 31;

// Three tones of one metal. drawBody runs them light to dark over the rim and dark to light over
// the bevel, so their order of brightness is what makes the edge look raised.
struct Metal {
  Color light;
  Color mid;
  Color dark;
};

// Gold is also used for the ribbon ring, crowns, coin, trophy, card and panel trim, so a change
// here reaches well beyond the medals with a gold body.
constexpr Metal kGold{Color::hex(0xfff0b0), Color::hex(0xf2b53c), Color::hex(0x8f5a10)};
constexpr Metal kSilver{Color::hex(0xf6f9fc), Color::hex(0xb3bfcc), Color::hex(0x56657a)};
constexpr Metal kBronze{Color::hex(0xf7c79a), Color::hex(0xc27638), Color::hex(0x693514)};
constexpr Metal kSteel{Color::hex(0xa3b1c4), Color::hex(0x5a687e), Color::hex(0x1f2733)};

constexpr Color kOutline = Color::hex(0x0b1120);

// Colours across a strip: edge on the outer 12 percent of each side, stripe from 36 to 64 percent,
// and base in what remains between them.
struct Ribbon {
  Color base;
  Color stripe;
  Color edge;
};

using PathFn = std::function<void(Canvas&)>;

using art::darker;
using art::lighter;
using art::polygonPath;

// A star of `points` tips between radii `outer` and `inner`, first tip up.
void starPath(Canvas& c, double cx, double cy, int points, double outer, double inner,
              double turn = 0) {
  // Even steps take the outer radius and odd ones the inner, each pi / points further round. With
  // 5 points that is 10 vertices, 36 degrees apart, starting at -90 degrees, which is up because y
  // grows downwards.
  c.beginPath();
  for (int i = 0; i < points * 2; ++i) {
    const double r = i % 2 == 0 ? outer : inner;
    const double a = -kPi / 2 + turn + kPi * i / points;
    const double x = cx + std::cos(a) * r;
    const double y = cy + std::sin(a) * r;
    if (i == 0) {
      c.moveTo(x, y);
    } else {
      c.lineTo(x, y);
    }
  }
  c.closePath();
}

// Corners lie at radius r, so the flat sides come closer to the centre. With 8 sides and a turn of
// pi / 8 the corners sit at 22.5, 67.5, 112.5 degrees and so on, which puts a flat side at the top
// and the bottom.
void regularPath(Canvas& c, double cx, double cy, int sides, double r, double turn) {
  c.beginPath();
  for (int i = 0; i < sides; ++i) {
    const double a = turn + 2 * kPi * i / sides;
    if (i == 0) {
      c.moveTo(cx + std::cos(a) * r, cy + std::sin(a) * r);
    } else {
      c.lineTo(cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
  }
  c.closePath();
}

// Runs `path` scaled by k about the body centre.
void scaledPath(Canvas& c, const PathFn& path, double k) {
  // The scale is left on the canvas when this returns, so the caller has to save before and
  // restore after its fill. Moving the centre to the origin first keeps it in place: with k 0.84 a
  // point 31 from the centre lands 26.04 from it.
  c.translate(kCx, kCy);
  c.scale(k, k);
  c.translate(-kCx, -kCy);
  path(c);
}

// ---- ribbon ----

// A strip of the ribbon from [x0, x1] at the top edge to [x2, x3] at y `bottom`.
struct Strip {
  // x0 and x1 are the left and right ends at the top, x2 and x3 those at the bottom.
  double x0, x1, x2, x3, bottom;
  // u0 and u1 are fractions of the strip's width, applied to both ends so that a band follows the
  // slant. For the left strip, 0.36 to 0.64 gives x 26.64 to 33.36 at the top and 49.92 to 56.08
  // at the bottom. The top lies at y -1 so that its outline falls outside the clip in drawRibbon.
  void band(Canvas& c, double u0, double u1) const {
    polygonPath(c, {{x0 + (x1 - x0) * u0, -1},
                    {x0 + (x1 - x0) * u1, -1},
                    {x2 + (x3 - x2) * u1, bottom},
                    {x2 + (x3 - x2) * u0, bottom}});
  }
};

// Bands are painted over one another, so the order matters: the base fills the full width, then
// come stripe and edges, then the shade and outline that cover them all. dim darkens the three
// ribbon colours but not the shade or outline.
void drawStrip(Canvas& c, const Strip& s, const Ribbon& r, double dim) {
  s.band(c, 0, 1);
  c.fill(darker(r.base, dim));
  s.band(c, 0.36, 0.64);
  c.fill(darker(r.stripe, dim));
  s.band(c, 0, 0.12);
  c.fill(darker(r.edge, dim));
  s.band(c, 0.88, 1);
  c.fill(darker(r.edge, dim));
  // The ribbon turns away at the top edge: darker there.
  s.band(c, 0, 1);
  c.fill(Gradient::linear(0, 0, 0, 14,
                          {{0, Color::hex(0x000000, 0.45)}, {1, Color::hex(0x000000, 0)}}));
  s.band(c, 0, 1);
  c.stroke(Color::hex(0x000000, 0.35), 0.8);
}

void drawRibbon(Canvas& c, const Ribbon& r) {
  // Two strips cross into a V behind the ring: the right one lies behind.
  // They are cut off at the top edge of the box.
  const Strip right{58, 82, 36, 58, 44};
  // Mirrors the slant of the right strip. Both end at y 44, below the top of a round body at y 33,
  // so the body painted afterwards hides their cut ends.
  const Strip left{18, 42, 42, 64, 44};
  c.save();
  c.beginPath();
  c.rect(0, 0, 100, 50);
  c.clip();
  // The strip behind goes first and is darkened by a quarter, which keeps the two apart where they
  // cross.
  drawStrip(c, right, r, 0.25);
  drawStrip(c, left, r, 0);
  c.restore();
  // The ring that holds the medal.
  c.circle(kCx, 35.5, 4.6);
  c.stroke(kOutline.withAlpha(0.6), 4.2);
  c.circle(kCx, 35.5, 4.6);
  c.stroke(kGold.mid, 2.6);
  c.beginPath();
  // With y downwards, 1.5 pi is the top, so this arc runs from just above the left side to just
  // past the top and reads as light from the upper left.
  c.arc(kCx, 35.5, 4.6, kPi * 1.05, kPi * 1.6);
  c.stroke(kGold.light, 1.2);
}

// ---- bodies ----

// The medal's body: drop shadow, metal face with a bevel, a gloss, an outline.
void drawBody(Canvas& c, const PathFn& path, const Metal& m, double bevel = 0.84) {
  // Only the shadow may be shifted, so the offset is undone before the metal is painted.
  c.save();
  c.translate(1.6, 2.2);
  path(c);
  c.fill(Color::hex(0x000000, 0.38));
  c.restore();

  path(c);
  c.fill(Gradient::linear(kCx - kBody, kCy - kBody, kCx + kBody, kCy + kBody,
                          {{0, m.light}, {0.45, m.mid}, {1, m.dark}}));
  c.save();
  scaledPath(c, path, bevel);
  // Dark and light swap ends against the rim. That reversal alone makes the band look like a slope
  // facing the other way.
  c.fill(Gradient::linear(kCx - kBody, kCy - kBody, kCx + kBody, kCy + kBody,
                          {{0, m.dark}, {0.55, m.mid}, {1, m.light}}));
  c.restore();
  c.save();
  scaledPath(c, path, bevel - 0.05);
  c.fill(Gradient::linear(kCx - kBody, kCy - kBody, kCx + kBody, kCy + kBody,
                          {{0, lighter(m.mid, 0.35)}, {0.6, m.mid}, {1, darker(m.mid, 0.2)}}));
  c.restore();
  // The outline comes last and at full size, so that the gradients cannot cover its inner half.
  path(c);
  c.stroke(darker(m.dark, 0.45), 1.3);
}

// A coloured field inside the body, with an inner shadow at its top.
void drawEnamel(Canvas& c, const PathFn& field, const Color& color) {
  field(c);
  c.fill(Gradient::linear(0, kCy - kBody, 0, kCy + kBody,
                          {{0, lighter(color, 0.12)}, {1, darker(color, 0.3)}}));
  // The inner shadow is everything outside a copy of the field moved down by 2.2, seen through a
  // clip of the field in its real place. What remains is a thin dark crescent along the upper
  // edge.
  c.save();
  field(c);
  c.clip();
  // This inner save limits the shift to the copied path. Its restore leaves the outer clip active,
  // and the box below is then added without the shift.
  c.save();
  c.translate(0, 2.2);
  field(c);
  c.restore();
  // The box joins the path of the shifted field instead of starting a new one. Together with the
  // `true` passed to fill, the overlap becomes a hole and only the area around the field is
  // darkened.
  c.rect(0, 0, 100, 100);
  c.fill(Color::hex(0x000000, 0.35), true);
  c.restore();
  // The rim is stroked after the clip is gone, as the clip would cut off its outer half.
  field(c);
  c.stroke(Color::hex(0x000000, 0.35), 0.8);
}

// A soft shine over the top-left of the body.
void drawGloss(Canvas& c, const PathFn& path) {
  c.save();
  path(c);
  c.clip();
  c.ellipse(kCx - 12, kCy - 20, 30, 16);
  c.fill(Gradient::radialFrom(kCx - 12, kCy - 20, 0, 30,
                              {{0, Color::hex(0xffffff, 0.32)}, {1, Color::hex(0xffffff, 0)}}));
  c.restore();
}

// Captures the radius by value, so the returned path stays valid after this call and can be stored
// in a MedalStyle.
PathFn disc(double r) {
  return [r](Canvas& c) { c.circle(kCx, kCy, r); };
}

// Each offset from the body centre is multiplied by k, so two shields of different k share a
// centre. With k 1 the shield runs from y 32 to 96 and is 54 wide; with 0.74, used for the field,
// it is about 40 wide and its tip is at 87.68.
void shieldPath(Canvas& c, double k) {
  const double top = kCy - 30 * k;
  const double w = 27 * k;
  c.beginPath();
  c.moveTo(kCx, top - 2 * k);
  c.curveTo(kCx + 10 * k, top + 4 * k, kCx + 20 * k, top + 3 * k, kCx + w, top);
  c.lineTo(kCx + w, kCy + 2 * k);
  c.curveTo(kCx + w, kCy + 18 * k, kCx + 12 * k, kCy + 26 * k, kCx, kCy + 32 * k);
  c.curveTo(kCx - 12 * k, kCy + 26 * k, kCx - w, kCy + 18 * k, kCx - w, kCy + 2 * k);
  c.lineTo(kCx - w, top);
  c.curveTo(kCx - 20 * k, top + 3 * k, kCx - 10 * k, top + 4 * k, kCx, top - 2 * k);
  c.closePath();
}

// Four flared arms around a centre.
void crossPath(Canvas& c, double r) {
  c.beginPath();
  for (int i = 0; i < 4; ++i) {
    const double a = -kPi / 2 + i * kPi / 2;
    const auto pt = [&](double rad, double da) {
      return Point{kCx + std::cos(a + da) * rad, kCy + std::sin(a + da) * rad};
    };
    const Point inner1 = pt(r * 0.32, -0.42);
    const Point tip1 = pt(r, -0.36);
    // Lies on the arm's axis but short of the tips, which cuts a shallow V into the end of the
    // arm.
    const Point notch = pt(r * 0.82, 0);
    const Point tip2 = pt(r, 0.36);
    const Point inner2 = pt(r * 0.32, 0.42);
    if (i == 0) {
      c.moveTo(inner1.x, inner1.y);
    } else {
      c.lineTo(inner1.x, inner1.y);
    }
    c.lineTo(tip1.x, tip1.y);
    c.lineTo(notch.x, notch.y);
    c.lineTo(tip2.x, tip2.y);
    c.lineTo(inner2.x, inner2.y);
  }
  c.closePath();
}

// A coin edge: many shallow notches round the rim.
void milledPath(Canvas& c, double r) {
  // Each notch takes two vertices, so 88 points go once round in steps of pi / 44. The radius
  // switches between r and r - 1.6.
  constexpr int kNotches = 44;
  c.beginPath();
  for (int i = 0; i < kNotches * 2; ++i) {
    const double rr = i % 2 == 0 ? r : r - 1.6;
    const double a = kPi * i / kNotches;
    if (i == 0) {
      c.moveTo(kCx + std::cos(a) * rr, kCy + std::sin(a) * rr);
    } else {
      c.lineTo(kCx + std::cos(a) * rr, kCy + std::sin(a) * rr);
    }
  }
  c.closePath();
}

// ---- emblems ----

void outlinedFill(Canvas& c, const PathFn& path, const Color& fill, double outline = 1.4) {
  path(c);
  c.stroke(kOutline.withAlpha(0.75), outline * 2);
  path(c);
  c.fill(fill);
}

// A rifle lying along +x, centred on (0, 0), `len` long.
void rifleShape(Canvas& c, double len) {
  // All coordinates are fractions of the length, from -0.5 at the stock to 0.5 at the muzzle, with
  // negative y on the scope's side. drawRifle repeats several of these points for the wooden
  // parts, so both have to change together.
  const double u = len;
  c.beginPath();
  // Stock, receiver and barrel as one outline.
  c.moveTo(-0.50 * u, -0.02 * u);
  c.lineTo(-0.30 * u, -0.06 * u);
  c.lineTo(-0.20 * u, -0.05 * u);
  c.lineTo(0.12 * u, -0.05 * u);
  c.lineTo(0.14 * u, -0.028 * u);
  c.lineTo(0.50 * u, -0.028 * u);
  c.lineTo(0.50 * u, 0.018 * u);
  c.lineTo(0.10 * u, 0.018 * u);
  c.lineTo(0.06 * u, 0.04 * u);
  c.lineTo(-0.06 * u, 0.04 * u);
  c.lineTo(-0.08 * u, 0.13 * u);
  c.lineTo(-0.15 * u, 0.13 * u);
  c.lineTo(-0.15 * u, 0.04 * u);
  c.lineTo(-0.22 * u, 0.04 * u);
  c.lineTo(-0.30 * u, 0.07 * u);
  c.lineTo(-0.50 * u, 0.12 * u);
  c.closePath();
  // Scope on top.
  c.addRoundedRect(-0.15 * u, -0.135 * u, 0.24 * u, 0.06 * u, 0.03 * u);
}

// A rifle centred on (cx, cy) with its barrel along `angle`; `mirror` puts
// the scope on the other side. The stock and grip are `wood`, the rest `metal`.
void drawRifle(Canvas& c, double cx, double cy, double len, double angle, bool mirror,
               const Color& metal, const Color& wood, const Color& scopeColor) {
  c.save();
  c.translate(cx, cy);
  c.rotate(angle);
  // Applied after the rotation, so the flip happens across the rifle's own axis and the barrel
  // keeps its direction.
  if (mirror) c.scale(1, -1);
  rifleShape(c, len);
  c.stroke(kOutline.withAlpha(0.8), 2.6);
  rifleShape(c, len);
  c.fill(metal);
  const double u = len;
  // Retraces the stock of rifleShape up to x -0.21, so the wood covers the metal exactly along the
  // outer edge.
  polygonPath(c, {{-0.50 * u, -0.02 * u},
                  {-0.30 * u, -0.06 * u},
                  {-0.21 * u, -0.05 * u},
                  {-0.21 * u, 0.04 * u},
                  {-0.30 * u, 0.07 * u},
                  {-0.50 * u, 0.12 * u}});
  c.fill(wood);
  polygonPath(
      c,
      {{-0.06 * u, 0.04 * u}, {-0.08 * u, 0.13 * u}, {-0.15 * u, 0.13 * u}, {-0.15 * u, 0.04 * u}});
  c.fill(darker(wood, 0.15));
  // The same rectangle that rifleShape added for the scope, now painted in its own colour over the
  // metal.
  c.roundedRect(-0.15 * u, -0.135 * u, 0.24 * u, 0.06 * u, 0.03 * u);
  c.fill(scopeColor);
  // A highlight along the barrel and the lens glint.
  c.fillRect(-0.2 * u, -0.045 * u, 0.68 * u, 0.012 * u, lighter(metal, 0.45).withAlpha(0.8));
  c.circle(0.07 * u, -0.105 * u, 0.018 * u);
  c.fill(palette::tealBright);
  c.restore();
}

void emblemCheck(Canvas& c) {
  // Left open on purpose: it is only stroked, and closing it would draw a third side across the
  // tick.
  const PathFn check = [](Canvas& cc) {
    cc.beginPath();
    cc.moveTo(kCx - 14, kCy - 1);
    cc.lineTo(kCx - 4, kCy + 10);
    cc.lineTo(kCx + 15, kCy - 13);
  };
  check(c);
  c.stroke(kOutline.withAlpha(0.8), 10);
  check(c);
  c.stroke(palette::lampOn, 6.5);
  check(c);
  c.save();
  c.translate(-0.6, -1.2);
  check(c);
  // The shift is undone between building the path and stroking it. The points have already been
  // placed under the shift, so the highlight still appears up and to the left.
  c.restore();
  c.stroke(lighter(palette::lampOn, 0.5).withAlpha(0.6), 1.6);
}

void emblemBullet(Canvas& c) {
  const double w = 11;
  const double x = kCx - w / 2;
  // Brass case, copper tip, rim at the base.
  const PathFn whole = [=](Canvas& cc) {
    cc.beginPath();
    cc.moveTo(x, kCy + 19);
    cc.lineTo(x, kCy - 4);
    cc.curveTo(x, kCy - 14, kCx - 2, kCy - 22, kCx, kCy - 24);
    cc.curveTo(kCx + 2, kCy - 22, x + w, kCy - 14, x + w, kCy - 4);
    cc.lineTo(x + w, kCy + 19);
    cc.closePath();
  };
  whole(c);
  c.stroke(kOutline.withAlpha(0.8), 3);
  c.beginPath();
  c.rect(x, kCy - 4, w, 23);
  // Runs across the width only, bright on the left and dark on the right, which makes the flat
  // shape look round. The tip uses the same span, so the light continues over the joint.
  c.fill(Gradient::linear(
      x, 0, x + w, 0,
      {{0, Color::hex(0xffe28a)}, {0.45, Color::hex(0xe0a83a)}, {1, Color::hex(0x8a5a14)}}));
  c.beginPath();
  c.moveTo(x, kCy - 4);
  c.curveTo(x, kCy - 14, kCx - 2, kCy - 22, kCx, kCy - 24);
  c.curveTo(kCx + 2, kCy - 22, x + w, kCy - 14, x + w, kCy - 4);
  c.closePath();
  c.fill(Gradient::linear(
      x, 0, x + w, 0,
      {{0, Color::hex(0xf7b08a)}, {0.45, Color::hex(0xc8643a)}, {1, Color::hex(0x6e2c12)}}));
  c.fillRect(x - 1.2, kCy + 16, w + 2.4, 3.5, Color::hex(0xa87424));
  c.fillRect(x, kCy + 10, w, 1.4, Color::hex(0x6e4a12, 0.7));
  // Small stars either side: the first one counts.
  for (const double sx : {-1.0, 1.0}) {
    starPath(c, kCx + sx * 17, kCy - 2, 5, 5.2, 2.2);
    c.fill(Color::hex(0xfff2c4));
  }
}

void emblemEye(Canvas& c) {
  const Color ink = Color::hex(0x0e1a2c);
  // The reticle: ring, ticks with a gap at the centre.
  c.circle(kCx, kCy, 19);
  c.stroke(ink, 2.4);
  // The ticks run inwards from 24 to 13 and cross the ring at 19, staying inside the enamel radius
  // of 24.5. The eye painted later reaches 15 to each side and so hides the inner ends of the two
  // level ticks.
  for (int i = 0; i < 4; ++i) {
    const double a = i * kPi / 2;
    art::line(c, kCx + std::cos(a) * 24, kCy + std::sin(a) * 24, kCx + std::cos(a) * 13,
              kCy + std::sin(a) * 13, ink, 2.4);
  }
  // The eye.
  const PathFn eye = [](Canvas& cc) {
    cc.beginPath();
    cc.moveTo(kCx - 15, kCy);
    cc.curveTo(kCx - 7, kCy - 10, kCx + 7, kCy - 10, kCx + 15, kCy);
    cc.curveTo(kCx + 7, kCy + 10, kCx - 7, kCy + 10, kCx - 15, kCy);
    cc.closePath();
  };
  eye(c);
  c.stroke(ink, 3);
  eye(c);
  c.fill(Color::hex(0xf6f2e8));
  c.save();
  eye(c);
  c.clip();
  c.circle(kCx, kCy, 6.5);
  c.fill(
      Gradient::radialFrom(kCx, kCy, 1, 6.5, {{0, palette::tealBright}, {1, palette::tealDeep}}));
  c.circle(kCx, kCy, 3);
  c.fill(ink);
  c.circle(kCx - 2, kCy - 2.2, 1.5);
  c.fill(Color::hex(0xffffff, 0.9));
  c.restore();
  // Red centre dot of the reticle.
  c.circle(kCx, kCy, 1.1);
  c.fill(palette::accent);
}

// `base` is the lower edge and h rises from it. The outer tips lean out by 4 percent of the width:
// with cx 50, base 60, w 24 and h 15 the left tip is at (37.04, 48.3) and the middle one at (50,
// 45).
void crownPath(Canvas& c, double cx, double base, double w, double h) {
  const double l = cx - w / 2;
  polygonPath(c, {{l, base},
                  {l - w * 0.04, base - h * 0.78},
                  {l + w * 0.26, base - h * 0.42},
                  {cx, base - h},
                  {l + w * 0.74, base - h * 0.42},
                  {l + w * 1.04, base - h * 0.78},
                  {l + w, base}});
}

void drawCrown(Canvas& c, double cx, double base, double w, double h) {
  crownPath(c, cx, base, w, h);
  c.stroke(kOutline.withAlpha(0.8), 2.6);
  crownPath(c, cx, base, w, h);
  c.fill(Gradient::linear(0, base - h, 0, base,
                          {{0, kGold.light}, {0.6, kGold.mid}, {1, kGold.dark}}));
  c.fillRect(cx - w / 2, base - h * 0.2, w, h * 0.2, darker(kGold.mid, 0.25));
  const double l = cx - w / 2;
  // These are the three tips of crownPath worked out again, so a change to the tips there has to
  // be made here as well or the balls come off the points.
  for (const Point& p : {Point{l - w * 0.04, base - h * 0.78}, Point{cx, base - h},
                         Point{l + w * 1.04, base - h * 0.78}}) {
    c.circle(p.x, p.y, w * 0.075);
    c.fill(Color::hex(0xfff6d0));
    c.circle(p.x, p.y, w * 0.075);
    c.stroke(kOutline.withAlpha(0.6), 0.8);
  }
  c.circle(cx, base - h * 0.45, w * 0.08);
  c.fill(palette::danger);
}

void emblemVip(Canvas& c) {
  // A gold ticket with a crown over it.
  const PathFn ticket = [](Canvas& cc) {
    const double l = kCx - 19;
    const double t = kCy - 1;
    const double w = 38;
    const double h = 19;
    cc.beginPath();
    cc.moveTo(l, t);
    cc.lineTo(l + w, t);
    // The straight edge stops where the arc begins: half the height less the arc's 0.18 is 0.32,
    // and 0.5 + 0.18 gives the 0.68 used on the left side. Changing the radius means changing
    // both.
    cc.lineTo(l + w, t + h * 0.32);
    cc.arc(l + w, t + h / 2, h * 0.18, -kPi / 2, kPi / 2);
    cc.lineTo(l + w, t + h);
    cc.lineTo(l, t + h);
    cc.lineTo(l, t + h * 0.68);
    cc.arc(l, t + h / 2, h * 0.18, kPi / 2, kPi * 1.5);
    cc.closePath();
  };
  ticket(c);
  c.stroke(kOutline.withAlpha(0.8), 3);
  ticket(c);
  c.fill(Gradient::linear(0, kCy - 1, 0, kCy + 18, {{0, kGold.light}, {1, kGold.mid}}));
  c.beginPath();
  c.rect(kCx - 16, kCy + 1.5, 32, 14);
  c.stroke(darker(kGold.dark, 0.2).withAlpha(0.7), 0.9);
  c.text("VIP", kCx, kCy + 14, 13.5, Font::CondensedBold, Color::hex(0x3a1650), Align::Center);
  // Painted last so that the crown lies over the upper edge of the ticket if the two outlines
  // touch.
  drawCrown(c, kCx, kCy - 4, 24, 15);
}

void emblemRifles(Canvas& c) {
  // Two rifles crossed with their barrels up and a third one upright in front.
  const Color metal = Color::hex(0x7f8ea3);
  const Color wood = Color::hex(0xa8642c);
  const Color scope = Color::hex(0x141a24);
  drawRifle(c, kCx, kCy + 1, 44, -kPi / 4, false, metal, wood, scope);
  // The barrel points up to the left. Without the mirror its scope would hang on the lower side;
  // with it, both crossed rifles carry their scopes on top.
  drawRifle(c, kCx, kCy + 1, 44, -3 * kPi / 4, true, metal, wood, scope);
  drawRifle(c, kCx + 1, kCy + 1, 46, -kPi / 2, false, lighter(metal, 0.15), lighter(wood, 0.1),
            scope);
}

void emblemGoldenRifle(Canvas& c) {
  // A laurel round the field and the golden rifle across it.
  for (const double side : {-1.0, 1.0}) {
    for (int i = 0; i < 6; ++i) {
      // Counted from the bottom, at 90 degrees, up each side. The last leaf is 0.45 + 5 * 0.36 =
      // 2.25 radians from the bottom, about 129 degrees, so the wreath stays open at the top,
      // where the star goes.
      const double a = kPi / 2 + side * (0.45 + i * 0.36);
      const double r = 21;
      const double x = kCx + std::cos(a) * r;
      const double y = kCy + std::sin(a) * r;
      c.save();
      c.translate(x, y);
      // Turns the leaf along the circle and then by 0.5 more, with the sign following the side so
      // that the two halves mirror each other.
      c.rotate(a + side * kPi / 2 + side * 0.5);
      c.ellipse(0, 0, 4.6, 2.1);
      c.fill(Color::hex(0x8fd46a));
      c.ellipse(0, 0, 4.6, 2.1);
      c.stroke(Color::hex(0x1f4a1a, 0.8), 0.8);
      c.restore();
    }
  }
  drawRifle(c, kCx + 1, kCy + 2, 46, -0.18, false, kGold.mid, darker(kGold.mid, 0.12),
            darker(kGold.dark, 0.2));
  // drawRifle has restored its own transform, so it is set up again for the extra shine. Position,
  // angle -0.18 and length 46 have to match the call above or the shine slides off the rifle.
  c.save();
  c.translate(kCx + 1, kCy + 2);
  c.rotate(-0.18);
  c.beginPath();
  c.rect(-0.2 * 46, -0.05 * 46, 0.3 * 46, 0.02 * 46);
  c.fill(kGold.light.withAlpha(0.8));
  c.restore();
  starPath(c, kCx, kCy - 16, 5, 5.5, 2.3);
  c.fill(Color::hex(0xfff3c8));
}

void emblemClover(Canvas& c) {
  const Color leaf = Color::hex(0x3fae4e);
  const Color leafLight = Color::hex(0x7fe07a);
  const PathFn stem = [](Canvas& cc) {
    cc.beginPath();
    cc.moveTo(kCx + 1, kCy + 2);
    cc.curveTo(kCx + 3, kCy + 10, kCx + 6, kCy + 16, kCx + 12, kCy + 21);
  };
  // The stem comes first so that the leaves cover its upper end.
  stem(c);
  c.stroke(kOutline.withAlpha(0.75), 6);
  stem(c);
  c.stroke(Color::hex(0x2d8a3a), 3.2);
  // Four heart-shaped leaves.
  const auto leafPath = [](Canvas& cc) {
    cc.beginPath();
    cc.moveTo(0, 0);
    cc.curveTo(-3, -5, -11, -8, -11, -14);
    cc.curveTo(-11, -19, -4, -21, 0, -15.5);
    cc.curveTo(4, -21, 11, -19, 11, -14);
    cc.curveTo(11, -8, 3, -5, 0, 0);
    cc.closePath();
  };
  // Outlines of all the leaves go in the first pass and fills in the second. In a single pass the
  // outline of a later leaf would run across the fill of an earlier one near the centre.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 4; ++i) {
      c.save();
      c.translate(kCx, kCy - 1);
      // The leaf path points up from its tip at the origin, so 45 degrees plus quarter turns
      // places the four leaves on the diagonals.
      c.rotate(kPi / 4 + i * kPi / 2);
      leafPath(c);
      if (pass == 0) {
        c.stroke(kOutline.withAlpha(0.75), 3);
      } else {
        c.fill(Gradient::linear(0, -20, 0, 0, {{0, leafLight}, {1, leaf}}));
        art::line(c, 0, -1, 0, -13, Color::hex(0x1f6a2a, 0.6), 1);
      }
      c.restore();
    }
  }
}

void emblemMoney(Canvas& c) {
  // A stack of bills with a "$" on the front one.
  const Color bill = Color::hex(0x5fb86a);
  const Color billDark = Color::hex(0x2f7a3c);
  // Counts down so that the front bill, with i 0, is painted last. The rearmost starts at (36, 70)
  // and the front one at (31, 58), so each bill shows below and to the right of the one before it.
  for (int i = 2; i >= 0; --i) {
    const double x = kCx - 19 + i * 2.5;
    const double y = kCy - 6 + i * 6;
    c.roundedRect(x, y, 36, 15, 2);
    c.stroke(kOutline.withAlpha(0.75), 2.6);
    c.roundedRect(x, y, 36, 15, 2);
    c.fill(Gradient::linear(0, y, 0, y + 15, {{0, lighter(bill, 0.2)}, {1, bill}}));
    c.roundedRect(x + 2.5, y + 2.5, 31, 10, 1.5);
    c.stroke(billDark, 0.9);
    c.circle(x + 18, y + 7.5, 4.5);
    c.fill(lighter(bill, 0.45));
  }
  // The corner of the front bill, the same as x and y in the loop at i 0. The sign is centred on
  // that bill's circle through x + 18.
  const double x = kCx - 19;
  const double y = kCy - 6;
  c.text("$", x + 18, y + 12.2, 12, Font::SansBold, billDark, Align::Center);
  // A gold coin leaning on the stack.
  c.circle(kCx + 13, kCy - 11, 8);
  c.stroke(kOutline.withAlpha(0.75), 2.6);
  c.circle(kCx + 13, kCy - 11, 8);
  c.fill(
      Gradient::linear(kCx + 5, kCy - 19, kCx + 21, kCy - 3, {{0, kGold.light}, {1, kGold.dark}}));
  c.text("$", kCx + 13, kCy - 7.2, 10.5, Font::SansBold, darker(kGold.dark, 0.3), Align::Center);
}

void emblemSkull(Canvas& c) {
  const Color bone = Color::hex(0xf1ebdc);
  const Color ink = Color::hex(0x141821);
  const PathFn skull = [](Canvas& cc) {
    cc.beginPath();
    cc.moveTo(kCx - 14, kCy + 1);
    cc.curveTo(kCx - 16, kCy - 14, kCx - 8, kCy - 19, kCx, kCy - 19);
    cc.curveTo(kCx + 8, kCy - 19, kCx + 16, kCy - 14, kCx + 14, kCy + 1);
    cc.curveTo(kCx + 13, kCy + 5, kCx + 9, kCy + 6, kCx + 9, kCy + 9);
    cc.lineTo(kCx + 8, kCy + 15);
    cc.lineTo(kCx - 8, kCy + 15);
    cc.lineTo(kCx - 9, kCy + 9);
    cc.curveTo(kCx - 9, kCy + 6, kCx - 13, kCy + 5, kCx - 14, kCy + 1);
    cc.closePath();
  };
  // The outline is stroked before sockets and teeth go on. Emblems are not clipped to the enamel,
  // so skull and beret may reach past its radius of 18.5.
  outlinedFill(c, skull, bone, 1.6);
  // Eye sockets, nose, teeth.
  c.ellipse(kCx - 6.2, kCy - 2, 4.6, 4.2);
  c.fill(ink);
  c.ellipse(kCx + 6.2, kCy - 2, 4.6, 4.2);
  c.fill(ink);
  // Both glints sit 1 right of and 0.8 above their socket's centre. They are not mirrored, so both
  // eyes look the same way.
  c.circle(kCx - 5.2, kCy - 2.8, 1.2);
  c.fill(palette::accent);
  c.circle(kCx + 7.2, kCy - 2.8, 1.2);
  c.fill(palette::accent);
  polygonPath(c, {{kCx, kCy + 3}, {kCx - 2.4, kCy + 7.5}, {kCx + 2.4, kCy + 7.5}});
  c.fill(ink);
  for (int i = -2; i <= 2; ++i) {
    art::line(c, kCx + i * 3, kCy + 10.5, kCx + i * 3, kCy + 15, ink, 1.1);
  }
  // The beret, tilted, with a badge.
  const PathFn beret = [](Canvas& cc) {
    cc.beginPath();
    cc.moveTo(kCx - 16, kCy - 9);
    cc.curveTo(kCx - 19, kCy - 20, kCx - 6, kCy - 27, kCx + 8, kCy - 25);
    cc.curveTo(kCx + 19, kCy - 24, kCx + 23, kCy - 17, kCx + 18, kCy - 12);
    cc.curveTo(kCx + 8, kCy - 13, kCx - 6, kCy - 12, kCx - 16, kCy - 9);
    cc.closePath();
  };
  // Painted after the skull and its features, so the beret hides the top of the head.
  outlinedFill(c, beret, Color::hex(0xc3243a), 1.5);
  c.beginPath();
  c.moveTo(kCx - 15, kCy - 10.5);
  c.curveTo(kCx - 5, kCy - 13.5, kCx + 8, kCy - 14.5, kCx + 17.5, kCy - 13.5);
  c.stroke(Color::hex(0x6e0f1e), 2.2);
  c.circle(kCx - 8, kCy - 16, 3);
  c.fill(kGold.mid);
  c.circle(kCx - 8, kCy - 16, 3);
  c.stroke(kOutline.withAlpha(0.6), 0.7);
}

void emblemSuppressor(Canvas& c) {
  // A pistol with a long suppressor and a "hush" mark.
  c.save();
  // The gun has coordinates of its own from here to the restore. The small negative turn lifts the
  // muzzle, as y grows downwards: at x 25 it rises by about 3.
  c.translate(kCx - 3, kCy + 3);
  c.rotate(-0.12);
  const PathFn gun = [](Canvas& cc) {
    cc.beginPath();
    // Slide, grip and trigger guard.
    cc.moveTo(-17, -7);
    cc.lineTo(2, -7);
    cc.lineTo(2, 1);
    cc.lineTo(-4, 1);
    cc.curveTo(-4, 5, -7, 6, -9, 6);
    cc.lineTo(-9, 1);
    cc.lineTo(-10, 1);
    cc.lineTo(-8, 13);
    cc.lineTo(-16, 13);
    cc.lineTo(-18, 1);
    cc.lineTo(-18, -5);
    cc.closePath();
    // Suppressor.
    cc.addRoundedRect(2, -7.6, 23, 7.4, 2);
  };
  gun(c);
  c.stroke(kOutline.withAlpha(0.85), 3);
  gun(c);
  c.fill(Color::hex(0x252d3b));
  c.roundedRect(2, -7.6, 23, 7.4, 2);
  c.fill(
      Gradient::linear(0, -7.6, 0, -0.2, {{0, Color::hex(0x8a98ab)}, {1, Color::hex(0x3a4558)}}));
  for (int i = 0; i < 3; ++i) {
    art::line(c, 7 + i * 5.5, -7, 7 + i * 5.5, -0.8, Color::hex(0x1a212c, 0.8), 0.9);
  }
  c.fillRect(-16, -6, 16, 1.4, Color::hex(0x55637a));
  c.restore();
  // "Shh": the sound waves of the shot, struck out.
  for (int i = 0; i < 2; ++i) {
    // The waves are drawn after the restore and therefore stay level, unaffected by the tilt of
    // the gun.
    c.beginPath();
    c.arc(kCx + 20, kCy - 1, 4 + i * 4, -kPi / 3.5, kPi / 3.5);
    c.stroke(palette::inkDim.withAlpha(0.7), 1.4);
  }
  art::line(c, kCx + 20, kCy - 13, kCx + 30, kCy + 4, palette::accent, 2);
  c.text("SHH", kCx, kCy - 12, 8, Font::CondensedBold, palette::inkDim, Align::Center);
}

void emblemKing(Canvas& c) {
  starPath(c, kCx, kCy + 3, 5, 18, 7.5);
  c.stroke(kOutline.withAlpha(0.8), 3);
  starPath(c, kCx, kCy + 3, 5, 18, 7.5);
  c.fill(Gradient::linear(kCx - 18, kCy - 15, kCx + 18, kCy + 21,
                          {{0, Color::hex(0xfff6cf)}, {0.5, kGold.mid}, {1, kGold.dark}}));
  // Facets: light on the left half of each tip.
  c.save();
  // The pale polygon below simply covers everything left of the centre line. This clip keeps it
  // within the star, so only the star's left half is lightened.
  starPath(c, kCx, kCy + 3, 5, 18, 7.5);
  c.clip();
  art::polygon(c, {{kCx, kCy + 3}, {kCx, kCy - 20}, {kCx - 30, kCy - 20}, {kCx - 30, kCy + 30}},
               Color::hex(0xffffff, 0.18));
  c.restore();
  c.circle(kCx, kCy + 4, 3.2);
  c.fill(palette::danger);
  // The crown's base is at y 51 and its band reaches up to 48.2, while the star's upper tip is at
  // 49. Painting the crown last hides the tip behind the band.
  drawCrown(c, kCx, kCy - 13, 24, 14);
}

// ---- the eleven medals ----

struct MedalStyle {
  Ribbon ribbon;
  Metal metal;
  // Used for the shadow, the layers of metal and the clip of the gloss, so it must do nothing but
  // build a path round the body centre.
  PathFn body;
  PathFn field;  // the enamel field, or empty for bare metal
  Color fieldColor;
  void (*emblem)(Canvas&);
  // Entries in styleOf that leave it out get this value. It must stay above 0.05, as drawBody
  // subtracts that for the inner face.
  double bevel = 0.84;
};

// Compares the key exactly, including case. An unknown key returns false and leaves `out` as it
// was, so the caller has to check the result first.
bool styleOf(std::string_view key, MedalStyle& out) {
  // Ribbon colours are given as base, stripe, edge. All of them are built on each call, whichever
  // key is asked for.
  const Ribbon teal{Color::hex(0x1f8c86), Color::hex(0xf3f5f8), Color::hex(0x0c3e44)};
  const Ribbon red{Color::hex(0xc8283a), Color::hex(0xf3f5f8), Color::hex(0x5e0d18)};
  const Ribbon navy{Color::hex(0x1d3a6c), Color::hex(0x4cc3bd), Color::hex(0x0a1530)};
  const Ribbon purple{Color::hex(0x6a2c90), Color::hex(0xffc14a), Color::hex(0x2c0f44)};
  const Ribbon orange{Color::hex(0xe0601e), Color::hex(0x1a2638), Color::hex(0x7a2c0a)};
  const Ribbon gold{Color::hex(0x1a2a4a), Color::hex(0xf2b53c), Color::hex(0xc8283a)};
  const Ribbon green{Color::hex(0x2f8f44), Color::hex(0xf3f5f8), Color::hex(0x134a20)};
  const Ribbon money{Color::hex(0x17613a), Color::hex(0xf2b53c), Color::hex(0x0a2e1a)};
  const Ribbon black{Color::hex(0x1b1e26), Color::hex(0xc8283a), Color::hex(0x050608)};
  const Ribbon grey{Color::hex(0x3c4656), Color::hex(0x9aa8ba), Color::hex(0x141a24)};
  const Ribbon royal{Color::hex(0xc8283a), Color::hex(0xf2b53c), Color::hex(0x1d3a6c)};

  const PathFn round = disc(kBody);
  if (key == "safetyfirst") {
    out = {teal,
           kSilver,
           [](Canvas& c) { shieldPath(c, 1.0); },
           [](Canvas& c) { shieldPath(c, 0.74); },
           Color::hex(0x163a5c),
           emblemCheck};
  } else if (key == "firstkill") {
    out = {red, kBronze, round, disc(23), Color::hex(0x2a1410), emblemBullet};
  } else if (key == "stayfocused") {
    out = {navy, kSilver, round, disc(24.5), Color::hex(0xd9e6ee), emblemEye};
  } else if (key == "vip") {
    // Body and field take the same turn of pi / 8, which keeps their sides parallel. Their corners
    // are at 32 and 24.5 from the centre.
    out = {purple,
           kGold,
           [](Canvas& c) { regularPath(c, kCx, kCy, 8, kBody + 1, kPi / 8); },
           [](Canvas& c) { regularPath(c, kCx, kCy, 8, 24.5, kPi / 8); },
           Color::hex(0x4a1d6a),
           emblemVip};
  } else if (key == "gunnut") {
    out = {orange, kSilver, round, disc(24.5), Color::hex(0x163e4e), emblemRifles};
  } else if (key == "topgun") {
    // The twelve tips switch between 32.5 and 28. With bevel 0.86 the inner face reaches from
    // 22.68 in the valleys to about 26.3 at the tips, so the round field of 25 covers the valleys
    // and lets gold points show around it.
    out = {gold,
           kGold,
           [](Canvas& c) { starPath(c, kCx, kCy, 12, kBody + 1.5, kBody - 3); },
           disc(25),
           Color::hex(0x14264a),
           emblemGoldenRifle,
           0.86};
  } else if (key == "luckycharm") {
    out = {green, kSilver, round, disc(24.5), Color::hex(0xf4f0dc), emblemClover};
  } else if (key == "moneymaker") {
    out = {money,
           kGold,
           [](Canvas& c) { milledPath(c, kBody); },
           disc(24.5),
           Color::hex(0x184a2e),
           emblemMoney};
  } else if (key == "elitehitman") {
    // The disc of 18.5 is wider than the arms at their roots, so it fills the gaps round the
    // middle of the cross and gives the emblem a round ground.
    out = {black,
           kSteel,
           [](Canvas& c) { crossPath(c, kBody + 2); },
           disc(18.5),
           Color::hex(0x7d1222),
           emblemSkull,
           0.8};
  } else if (key == "silentkiller") {
    // With no turn, a six-sided shape has corners at the left and right and flat sides at the top
    // and bottom.
    out = {grey,
           kSteel,
           [](Canvas& c) { regularPath(c, kCx, kCy, 6, kBody + 1, 0); },
           [](Canvas& c) { regularPath(c, kCx, kCy, 6, 25, 0); },
           Color::hex(0x0e1a2e),
           emblemSuppressor};
  } else if (key == "kingofthemedals") {
    out = {royal,
           kGold,
           [](Canvas& c) { starPath(c, kCx, kCy, 16, kBody + 2, kBody - 4); },
           disc(24),
           Color::hex(0x6a1222),
           emblemKing,
           0.86};
  } else {
    return false;
  }
  return true;
}

void screw(Canvas& c, double x, double y, double r) {
  c.circle(x, y, r);
  c.fill(Gradient::linear(x - r, y - r, x + r, y + r,
                          {{0, Color::hex(0x8a97aa)}, {1, Color::hex(0x2a3240)}}));
  // The slot ends at 0.6 of the radius along both axes, about 0.85 along the diagonal, so it stays
  // within the head.
  art::line(c, x - r * 0.6, y - r * 0.6, x + r * 0.6, y + r * 0.6, Color::hex(0x141a24), r * 0.35);
}

void drawPadlock(Canvas& c, double cx, double cy, double s) {
  // Shackle, body, keyhole; s is the body width.
  c.beginPath();
  // From pi to 2 pi the arc passes over the top, as y grows downwards. The right leg continues
  // from its end, while the left leg needs its own moveTo from the foot up to the arc's start.
  c.arc(cx, cy - s * 0.2, s * 0.3, kPi, 2 * kPi);
  c.lineTo(cx + s * 0.3, cy + s * 0.05);
  c.moveTo(cx - s * 0.3, cy + s * 0.05);
  c.lineTo(cx - s * 0.3, cy - s * 0.2);
  c.stroke(Color::hex(0x000000, 0.5), s * 0.17);
  c.beginPath();
  c.arc(cx, cy - s * 0.2, s * 0.3, kPi, 2 * kPi);
  c.lineTo(cx + s * 0.3, cy + s * 0.05);
  c.moveTo(cx - s * 0.3, cy + s * 0.05);
  c.lineTo(cx - s * 0.3, cy - s * 0.2);
  c.stroke(Color::hex(0x9aa6b6), s * 0.11);
  // Painted after the shackle, whose legs reach 0.05 of s below cy, so the body hides their ends.
  c.roundedRect(cx - s / 2, cy, s, s * 0.74, s * 0.12);
  c.fill(Gradient::linear(0, cy, 0, cy + s * 0.74,
                          {{0, Color::hex(0xffc45a)}, {1, Color::hex(0xb07414)}}));
  c.roundedRect(cx - s / 2, cy, s, s * 0.74, s * 0.12);
  c.stroke(Color::hex(0x4a2e06), s * 0.05);
  c.circle(cx, cy + s * 0.3, s * 0.1);
  c.fill(Color::hex(0x3a2404));
  polygonPath(c, {{cx - s * 0.05, cy + s * 0.32},
                  {cx + s * 0.05, cy + s * 0.32},
                  {cx + s * 0.07, cy + s * 0.56},
                  {cx - s * 0.07, cy + s * 0.56}});
  c.fill(Color::hex(0x3a2404));
}

// Only the alpha of `dim` is read: it is the amount by which the gold is darkened, and its colour
// plays no part. The star on the cup keeps its brightness.
void drawTrophy(Canvas& c, double cx, double cy, double s, const Color& dim) {
  // A cup with handles on a two-step base, about s tall, centred on (cx, cy).
  const double top = cy - s * 0.46;
  const auto cup = [&](Canvas& cc) {
    cc.beginPath();
    cc.moveTo(cx - s * 0.3, top);
    cc.lineTo(cx + s * 0.3, top);
    cc.curveTo(cx + s * 0.3, top + s * 0.36, cx + s * 0.16, top + s * 0.5, cx + s * 0.05,
               top + s * 0.54);
    cc.lineTo(cx + s * 0.05, top + s * 0.68);
    cc.lineTo(cx - s * 0.05, top + s * 0.68);
    cc.lineTo(cx - s * 0.05, top + s * 0.54);
    cc.curveTo(cx - s * 0.16, top + s * 0.5, cx - s * 0.3, top + s * 0.36, cx - s * 0.3, top);
    cc.closePath();
    // The two steps join the cup's path and are outlined with it. They stand 0.02 of s apart, a
    // gap that the stroke of 0.07, half of it on each side, closes.
    cc.addRoundedRect(cx - s * 0.17, top + s * 0.68, s * 0.34, s * 0.08, s * 0.02);
    cc.addRoundedRect(cx - s * 0.25, top + s * 0.78, s * 0.5, s * 0.14, s * 0.03);
  };
  const Color gold = darker(kGold.mid, dim.a);
  for (const double side : {-1.0, 1.0}) {
    c.beginPath();
    // The left handle is the left half of a circle and the right one its mirror. Both are painted
    // before the cup, which covers the inside of their ends.
    c.arc(cx + side * s * 0.3, top + s * 0.16, s * 0.13, side < 0 ? kPi * 0.5 : -kPi * 0.5,
          side < 0 ? kPi * 1.5 : kPi * 0.5);
    c.stroke(kOutline.withAlpha(0.7), s * 0.12);
    c.beginPath();
    c.arc(cx + side * s * 0.3, top + s * 0.16, s * 0.13, side < 0 ? kPi * 0.5 : -kPi * 0.5,
          side < 0 ? kPi * 1.5 : kPi * 0.5);
    c.stroke(gold, s * 0.065);
  }
  cup(c);
  c.stroke(kOutline.withAlpha(0.7), s * 0.07);
  cup(c);
  c.fill(Gradient::linear(
      cx - s * 0.3, 0, cx + s * 0.3, 0,
      {{0, darker(kGold.light, dim.a)}, {0.5, gold}, {1, darker(kGold.dark, dim.a)}}));
  starPath(c, cx, top + s * 0.22, 5, s * 0.11, s * 0.045);
  c.fill(Color::hex(0xfff6d0));
}

}  // namespace

namespace {

void paintMedal(Canvas& c, std::string_view key, double size) {
  MedalStyle st;
  // Leaves before the save, so an unknown key paints nothing and keeps the canvas state balanced.
  // It also protects the call through st.emblem further down.
  if (!styleOf(key, st)) return;
  c.save();
  c.scale(size / 100, size / 100);
  // The order is fixed by what covers what: the body hides the ribbon's ends, the enamel hides the
  // metal face, and the gloss goes over the emblem as well, like light on a finished piece.
  drawRibbon(c, st.ribbon);
  drawBody(c, st.body, st.metal, st.bevel);
  if (st.field) drawEnamel(c, st.field, st.fieldColor);
  st.emblem(c);
  drawGloss(c, st.body);
  c.restore();
}

}  // namespace

namespace {

void paintMedalCover(Canvas& c, double size) {
  c.save();
  c.scale(size / 100, size / 100);
  c.roundedRect(4, 6, 92, 92, 12);
  c.fill(Color::hex(0x000000, 0.4));
  c.roundedRect(2, 2, 96, 94, 12);
  c.fill(Gradient::linear(0, 2, 0, 96, {{0, Color::hex(0x2a3548)}, {1, Color::hex(0x121a28)}}));
  c.roundedRect(9, 9, 82, 80, 8);
  c.fill(Gradient::linear(0, 9, 0, 89, {{0, Color::hex(0x0a0f19)}, {1, Color::hex(0x1a2434)}}));
  c.roundedRect(2.5, 2.5, 95, 93, 11.5);
  c.stroke(Color::hex(0xffffff, 0.1), 1.2);
  for (const Point& p : {Point{10, 10}, Point{90, 10}, Point{10, 88}, Point{90, 88}}) {
    screw(c, p.x, p.y, 3.6);
  }
  // Faint diagonal brushing on the plate.
  c.save();
  // Clips the brushing to the inner plate, since the strokes start and end well outside it.
  // Starting at i -4 reaches the upper left corner and the last ones pass the lower right.
  c.roundedRect(9, 9, 82, 80, 8);
  c.clip();
  for (int i = -4; i < 10; ++i) {
    art::line(c, i * 12.0, 95, i * 12.0 + 60, 5, Color::hex(0xffffff, 0.025), 4);
  }
  c.restore();
  drawPadlock(c, 50, 44, 34);
  c.restore();
}

}  // namespace

// Returns the slot's corner in screen coordinates, with the panel's own position included, so it
// must not be used under the panel's translate. Rows hold 4, 4 and 3 slots, each centred by
// itself. Index 9 gives row 2 and column 1 of 3. The index is not checked, and 11 would land to
// the right of the last row.
Point medalSlotPosition(int index) {
  namespace L = medal_layout;
  const int row = index < 4 ? 0 : index < 8 ? 1 : 2;
  const int col = index - row * 4;
  const int inRow = row < 2 ? 4 : 3;
  const double rowW = inRow * L::kSlotW + (inRow - 1) * L::kSlotGapX;
  const double left = L::kPanel.x + (L::kPanel.width - rowW) / 2;
  return {left + col * (L::kSlotW + L::kSlotGapX),
          L::kPanel.y + L::kGridTop + row * (L::kSlotH + L::kSlotGapY)};
}

void drawMedalCabinetPanel(Canvas& c, int shown, int total) {
  namespace L = medal_layout;
  const Rect& p = L::kPanel;
  // Dim the screen behind the cabinet.
  c.fillRect(0, 0, 480, 320, Color::hex(0x02040a, 0.72));
  c.save();
  c.translate(p.x, p.y);
  // Both counts are in the key because the painted text depends on them. The bounds reach one unit
  // past the panel on each side so that its edge is not cut off.
  c.cached(layerKey("medal.cabinet.panel", shown, total), {-1, -1, p.width + 2, p.height + 2},
           [&](Canvas& cc) {
             drawPanel(cc, p.width, p.height, "MEDAL CABINET");
             // The count, right of the title.
             const std::string count = std::to_string(shown) + " / " + std::to_string(total);
             const double cw = measureTrackedText(cc, count, 13, Font::CondensedBold, 0.6);
             const double right = L::kClose.x - 10;
             // The pill is built leftwards from `right` and grows with the text. For a text 40
             // wide it measures 70: the star's centre is 13 from its left end, and the text runs
             // from 22 to 62.
             cc.roundedRect(right - cw - 30, 12, cw + 30, 20, 10);
             cc.fill(Color::hex(0x060b16, 0.8));
             cc.roundedRect(right - cw - 30, 12, cw + 30, 20, 10);
             cc.stroke(kGold.mid.withAlpha(0.45), 1);
             starPath(cc, right - cw - 17, 22, 5, 6, 2.5);
             cc.fill(kGold.mid);
             drawTrackedText(cc, count, right - 8, 26.5, 13, Font::CondensedBold, kGold.light, 0.6,
                             Align::Right);
           });
  c.restore();
}

namespace {

// The recess of a slot; the locked one is opaque so the medal under it stays hidden.
void slotPlate(Canvas& c, bool lit) {
  namespace L = medal_layout;
  c.roundedRect(0, 0, L::kSlotW, L::kSlotH, 7);
  c.fill(lit ? Color::hex(0x050912, 0.75) : Color::hex(0x070c17));
  c.save();
  c.roundedRect(0, 0, L::kSlotW, L::kSlotH, 7);
  c.clip();
  if (lit) {
    // A spotlight from above falls on the earned medal.
    c.ellipse(L::kSlotW / 2, 2, 44, 48);
    c.fill(Gradient::radialFrom(
        L::kSlotW / 2, 4, 0, 48,
        {{0, palette::tealBright.withAlpha(0.2)}, {1, palette::tealBright.withAlpha(0)}}));
  }
  c.beginPath();
  c.rect(0, 0, L::kSlotW, 10);
  c.fill(Gradient::linear(0, 0, 0, 10,
                          {{0, Color::hex(0x000000, 0.5)}, {1, Color::hex(0x000000, 0)}}));
  c.restore();
  // Inset by half the line width, so the whole stroke falls inside the slot.
  c.roundedRect(0.5, 0.5, L::kSlotW - 1, L::kSlotH - 1, 6.5);
  c.stroke(palette::tealBright.withAlpha(lit ? 0.3 : 0.14), 1);
}

}  // namespace

namespace {

void paintMedalSlot(Canvas& c, std::string_view key, const std::string& name) {
  namespace L = medal_layout;
  slotPlate(c, true);
  c.save();
  c.translate((L::kSlotW - L::kSlotMedal) / 2, 3);
  // drawMedal is cached itself, so painting a slot can reuse the medal's bitmap, and the finished
  // slot is then kept as a layer of its own.
  drawMedal(c, key, L::kSlotMedal);
  c.restore();
  // Long names are set smaller, from 11 downwards, to keep 5 units free on either side.
  const double size = fitTextSize(c, name, 11, Font::CondensedBold, L::kSlotW - 10);
  c.text(name, L::kSlotW / 2, L::kSlotH - 8, size, Font::CondensedBold, palette::ink,
         Align::Center);
}

}  // namespace

namespace {

void paintMedalSlotCover(Canvas& c) {
  namespace L = medal_layout;
  slotPlate(c, false);
  c.save();
  c.translate((L::kSlotW - 50) / 2, 6);
  drawMedalCover(c, 50);
  c.restore();
  drawTrackedText(c, "LOCKED", L::kSlotW / 2, L::kSlotH - 8, 9.5, Font::CondensedBold,
                  palette::inkMuted, 1.5, Align::Center);
}

}  // namespace

namespace {

void paintTrophyButton(Canvas& c, double size, bool pressed) {
  const RoundFace f = drawRoundButtonFace(c, size, pressed, Color::hex(0x27557a),
                                          Color::hex(0x1a3a5a), Color::hex(0x0c1f33));
  c.circle(f.cx, f.cy, f.r - 3);
  c.stroke(kGold.mid.withAlpha(0.5), 1.2);
  // The trophy takes the face's centre and its dim amount, so it moves and darkens with the
  // button. The amount travels in the alpha of a colour, the part that drawTrophy reads.
  drawTrophy(c, f.cx, f.cy + size * 0.02, size * 0.56, Color::hex(0, f.dim));
}

}  // namespace

// glint and sparkle are progress values, and a value outside 0 to 1 turns that effect off. They
// are painted directly and are in no layer key, so running the animation does not create new
// bitmaps. The medal itself is not painted here; the card keeps the area left of x 78 for it.
void drawMedalAwardCard(Canvas& c, const std::string& name, const std::string& description,
                        double glint, double sparkle) {
  namespace L = medal_layout;
  const double w = L::kCard.width;
  const double h = L::kCard.height;
  const double r = 10;
  const Rect area{-1, -1, w + 2, h + 2};
  // The card is two bitmaps, its face and its rim with the texts; the shine
  // passes between them and the stars fly over them.
  c.cached("medal.card.face", {-6, -4, w + 12, h + 8}, [&](Canvas& cc) {
    drawSoftShadow(cc, 0, 2, w, h - 4, r, 5, 0.35);
    cc.roundedRect(0, 0, w, h - 4, r);
    cc.fill(Gradient::linear(
        0, 0, 0, h - 4,
        {{0, Color::hex(0x1f3658)}, {0.55, palette::navy}, {1, palette::navyDeep}}));
    cc.save();
    cc.roundedRect(0, 0, w, h - 4, r);
    cc.clip();
    // Warm light behind the medal.
    cc.circle(37, 40, 46);
    cc.fill(Gradient::radialFrom(37, 40, 0, 46,
                                 {{0, kGold.mid.withAlpha(0.38)}, {1, kGold.mid.withAlpha(0)}}));
    cc.restore();
  });
  if (glint >= 0 && glint <= 1) {
    c.save();
    c.roundedRect(0, 0, w, h - 4, r);
    c.clip();
    // Runs from -40 to w + 40. The slanted band covers gx - 18 to gx + 22, so at 0 it ends at x
    // -18 and at 1 it starts at w + 22, and it enters and leaves the card unseen.
    const double gx = -40 + glint * (w + 80);
    art::polygon(c, {{gx, 0}, {gx + 22, 0}, {gx + 4, h}, {gx - 18, h}}, Color::hex(0xffffff, 0.18));
    c.restore();
  }
  // Name and description are both in the key, so each pair of texts gets its own layer.
  c.cached(layerKey("medal.card.front", name, description), area, [&](Canvas& cc) {
    cc.roundedRect(0.75, 0.75, w - 1.5, h - 5.5, r - 0.5);
    cc.stroke(kGold.mid.withAlpha(0.85), 1.5);
    cc.roundedRect(3, 3, w - 6, h - 10, r - 2.5);
    cc.stroke(kGold.light.withAlpha(0.14), 1);

    // Banner, name and what earned it.
    const double tx = 78;
    // Room for name and description: from tx to 12 before the right edge. Each text shrinks on its
    // own to fit it.
    const double tw = w - tx - 12;
    cc.roundedRect(tx - 2, 8,
                   measureTrackedText(cc, "MEDAL EARNED", 9.5, Font::CondensedBold, 1.8) + 14, 14,
                   3);
    cc.fill(palette::accent);
    drawTrackedText(cc, "MEDAL EARNED", tx + 5, 20.5, 9.5, Font::CondensedBold, palette::ink, 1.8);
    const double ns = fitTextSize(cc, name, 19, Font::CondensedBold, tw);
    cc.text(name, tx, 44, ns, Font::CondensedBold, Color::hex(0x000000, 0.4));
    cc.text(name, tx, 43, ns, Font::CondensedBold, kGold.light);
    const double ds = fitTextSize(cc, description, 10, Font::Sans, tw);
    cc.text(description, tx, 58, ds, Font::Sans, palette::inkDim);
  });

  if (sparkle > 0 && sparkle < 1) {
    // Stars fly out of the medal and fade.
    for (int i = 0; i < 7; ++i) {
      // Seven stars from -171 to 171 degrees in steps of 57, which leaves a narrow gap at the
      // left.
      const double a = -kPi * 0.95 + i * kPi * 1.9 / 6;
      // Distance grows while size and alpha fall. At sparkle 0.5 a star is 29 out, its size is
      // 2.25 or 1.6, and its alpha is 0.65. The 0.8 on y flattens the burst a little.
      const double d = 14 + sparkle * 30;
      const double x = 37 + std::cos(a) * d;
      const double y = 44 + std::sin(a) * d * 0.8;
      const double s = (1 - sparkle) * (i % 2 == 0 ? 4.5 : 3.2);
      starPath(c, x, y, 4, s, s * 0.35);
      c.fill(Color::hex(0xfff3c4, 1 - sparkle * 0.7));
    }
  }
}

namespace {

void paintMedalHintBubble(Canvas& c, const std::string& text) {
  namespace L = medal_layout;
  const double w = L::kHint.width;
  const double h = L::kHint.height;
  const double r = 10;
  const double tail = 12;
  // Goes clockwise from the upper left. The tail is the notch on the left side between y 34 and 20
  // with its tip at (0, 26), so the rounded body starts at x 12. The left side keeps its shape
  // only while h - 14 is at least 34.
  const auto bubble = [&](Canvas& cc) {
    cc.beginPath();
    cc.moveTo(tail + r, 0);
    cc.lineTo(w - r, 0);
    cc.arc(w - r, r, r, -kPi / 2, 0);
    cc.lineTo(w, h - 4 - r);
    cc.arc(w - r, h - 4 - r, r, 0, kPi / 2);
    cc.lineTo(tail + r, h - 4);
    cc.arc(tail + r, h - 4 - r, r, kPi / 2, kPi);
    cc.lineTo(tail, 34);
    cc.lineTo(0, 26);
    cc.lineTo(tail, 20);
    cc.lineTo(tail, r);
    cc.arc(tail + r, r, r, kPi, kPi * 1.5);
    cc.closePath();
  };
  c.save();
  c.translate(1.5, 3);
  bubble(c);
  c.fill(Color::hex(0x000000, 0.35));
  c.restore();
  bubble(c);
  c.fill(Gradient::linear(0, 0, 0, h, {{0, Color::hex(0xfffaf0)}, {1, Color::hex(0xf0e4c8)}}));
  bubble(c);
  c.stroke(kGold.mid, 1.6);
  // The lines are centred in the bubble; the star stands by the first one.
  constexpr double kSize = 11.5;
  constexpr double kLine = 14.5;
  // The text starts at tail + 30, right of the star, so this width leaves 12 free at the right
  // edge.
  const auto lines = c.wrap(text, w - tail - 42, kSize, Font::SansBold);
  const double n = static_cast<double>(lines.size());
  // Baseline of the first line. Half of the extra lines' height is taken off the middle, and 0.36
  // of the size moves from a line's centre to its baseline. With two lines the baselines lie 3.11
  // above and 11.39 below the middle.
  double y = (h - 4) / 2 - (n - 1) * kLine / 2 + kSize * 0.36;
  starPath(c, tail + 16, y - 4, 5, 7.5, 3.1);
  c.fill(kGold.mid);
  starPath(c, tail + 16, y - 4, 5, 7.5, 3.1);
  c.stroke(kGold.dark, 0.8);
  for (const std::string& line : lines) {
    c.text(line, tail + 30, y, kSize, Font::SansBold, Color::hex(0x1a2438));
    y += kLine;
  }
}

}  // namespace

// The medals, slots and buttons are painted once per look and blitted after.

void drawMedal(Canvas& c, std::string_view key, double size) {
  // The size is part of the key, so each size is painted sharply as its own bitmap; a medal whose
  // size changes every frame would add one per frame. The lambda refers to the arguments and may
  // be run only during this call.
  c.cached(layerKey("medal", key, size), {-1, -1, size + 2, size + 2},
           [&](Canvas& cc) { paintMedal(cc, key, size); });
}

void drawMedalCover(Canvas& c, double size) {
  c.cached(layerKey("medal.cover", size), {-1, -1, size + 2, size + 2},
           [size](Canvas& cc) { paintMedalCover(cc, size); });
}

void drawMedalSlot(Canvas& c, std::string_view key, const std::string& name) {
  namespace L = medal_layout;
  // The name is in the key beside the medal's key, so a changed label is painted anew instead of
  // showing the old text.
  c.cached(layerKey("medal.slot", key, name), {-1, -1, L::kSlotW + 2, L::kSlotH + 2},
           [&](Canvas& cc) { paintMedalSlot(cc, key, name); });
}

void drawMedalSlotCover(Canvas& c) {
  namespace L = medal_layout;
  // The locked slot looks the same for every medal, so one fixed key serves them all.
  c.cached("medal.slot.cover", {-1, -1, L::kSlotW + 2, L::kSlotH + 2}, paintMedalSlotCover);
}

void drawTrophyButton(Canvas& c, double size, bool pressed) {
  // Pressed and released are two separate layers, because the face and the trophy are painted
  // differently in each.
  c.cached(layerKey("medal.trophy_button", size, pressed), {-1, -1, size + 2, size + 2},
           [=](Canvas& cc) { paintTrophyButton(cc, size, pressed); });
}

void drawMedalHintBubble(Canvas& c, const std::string& text) {
  namespace L = medal_layout;
  c.cached(layerKey("medal.hint", text), {-1, -1, L::kHint.width + 2, L::kHint.height + 2},
           [&](Canvas& cc) { paintMedalHintBubble(cc, text); });
}

}  // namespace v2
