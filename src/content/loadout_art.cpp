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

// ---- rifles ----------------------------------------------------------------
//
// A rifle is drawn in a box of 200 by 50 units, muzzle to the right, its bore
// on y = kBore. The parts are filled with a top-lit gradient and a faint rim
// so that dark rifles still read on the dark rack.

constexpr double kBore = 24;

enum class Stock {
  Sporter,
  Hunter,
  Synthetic,
  Thumbhole,
  Chassis,
  Skeleton,
  Straight,
  Heavy,
  Bullpup
};
enum class Muzzle { None, Crown, FlashHider, Brake, BigBrake, Suppressor };

struct RifleSpec {
  Stock stock;
  Color body;   // stock or chassis
  Color metal;  // barrel, receiver, scope
  double barrelEnd;
  double barrelW;
  Muzzle muzzle;
  double muzzleLen;
  double scopeX0, scopeX1;  // ocular end to objective end
  double objectiveR;
  int magRounds;  // 0: no magazine below the receiver
  bool bipod;
  bool bolt;
  bool sling;
  Color accent;  // a line of colour on the more modern rifles (alpha 0: none)
};

const RifleSpec& rifleSpec(int slot) {
  static const std::array<RifleSpec, 10> specs = {{
      // 1: a light varmint rifle in a plain walnut stock.
      {Stock::Sporter, Color::hex(0x9a6538), Color::hex(0x30353e), 168, 2.6, Muzzle::Crown, 2, 64,
       108, 3.6, 0, false, true, false, Color::hex(0, 0)},
      // 2: the hunter's rifle: dark walnut, raised comb, leather sling.
      {Stock::Hunter, Color::hex(0x6b3b1f), Color::hex(0x262a31), 186, 3.0, Muzzle::Crown, 2, 60,
       118, 4.4, 0, false, true, true, Color::hex(0, 0)},
      // 3: a short scout rifle with its scope far forward.
      {Stock::Synthetic, Color::hex(0x56603c), Color::hex(0x2f333a), 158, 3.2, Muzzle::FlashHider,
       8, 104, 146, 3.6, 0, false, true, false, Color::hex(0, 0)},
      // 4: a black chassis rifle on a bipod.
      {Stock::Chassis, Color::hex(0x22262d), Color::hex(0x343a43), 182, 3.4, Muzzle::Brake, 8, 60,
       124, 5.0, 0, true, true, false, Color::hex(0x4cc3bd, 0.8)},
      // 5: a long magnum in a laminated thumbhole stock, stainless barrel.
      {Stock::Thumbhole, Color::hex(0x7d6a56), Color::hex(0x9aa4ae), 188, 3.6, Muzzle::Brake, 10,
       58, 130, 6.0, 0, false, true, false, Color::hex(0, 0)},
      // 6: a tan chassis rifle with a long suppressor and a short magazine.
      {Stock::Chassis, Color::hex(0xb09868), Color::hex(0x2a2e35), 150, 3.2, Muzzle::Suppressor, 44,
       60, 122, 5.0, 3, false, true, false, Color::hex(0, 0)},
      // 7: a skeleton-stocked tactical rifle, big scope, brake.
      {Stock::Skeleton, Color::hex(0x2c3645), Color::hex(0x3d4756), 178, 3.4, Muzzle::Brake, 10, 58,
       132, 6.0, 3, false, true, false, Color::hex(0x7fc8ff, 0.8)},
      // 8: a straight-line marksman rifle with a long handguard.
      {Stock::Straight, Color::hex(0x59634d), Color::hex(0x2b3036), 184, 3.0, Muzzle::FlashHider, 8,
       62, 124, 5.0, 4, false, true, false, Color::hex(0x52e5c8, 0.7)},
      // 9: the heavy .50: huge receiver, twin-port brake, bipod, big magazine.
      {Stock::Heavy, Color::hex(0x3b4046), Color::hex(0x2d3137), 178, 5.6, Muzzle::BigBrake, 16, 58,
       130, 6.4, 5, true, false, false, Color::hex(0x7dff8f, 0.6)},
      // 10: a bullpup with an integral suppressor and an electronic sight.
      {Stock::Bullpup, Color::hex(0x171a20), Color::hex(0x23272e), 120, 3.4, Muzzle::Suppressor, 70,
       50, 104, 5.0, 5, false, false, false, Color::hex(0xff3b46, 0.95)},
  }};
  return specs[static_cast<size_t>(std::clamp(slot, 1, 10) - 1)];
}

// Fills the path that `path` builds with a top-lit gradient between y0 and
// y1, then strokes the same path with a faint rim.
void part(Canvas& c, const std::function<void()>& path, const Color& base, double y0, double y1,
          double rim = 0.5) {
  path();
  c.fill(Gradient::linear(0, y0, 0, y1,
                          {{0, lighter(base, 0.22)}, {0.45, base}, {1, darker(base, 0.35)}}));
  if (rim > 0) {
    path();
    c.stroke(Color::hex(0xffffff, 0.16), rim);
  }
}

// A part outlined by the polygon through `pts`.
void polygonPart(Canvas& c, std::initializer_list<Point> pts, const Color& base, double y0,
                 double y1) {
  part(
      c, [&] { art::polygonPath(c, pts); }, base, y0, y1);
}

void rectPart(Canvas& c, double x, double y, double w, double h, double r, const Color& base) {
  part(
      c, [&] { c.roundedRect(x, y, w, h, r); }, base, y, y + h);
}

void drawScope(Canvas& c, const RifleSpec& s, bool digital) {
  const double cy = 12.5;
  const double x0 = s.scopeX0;
  const double x1 = s.scopeX1;
  // Mounts down to the receiver or rail.
  for (const double t : {0.3, 0.68}) {
    const double mx = x0 + (x1 - x0) * t;
    rectPart(c, mx - 3, cy, 6, 19 - cy + 1, 0.8, darker(s.metal, 0.2));
  }
  if (digital) {
    // An electronic sight: a flat box with a glowing lens.
    part(
        c, [&] { c.roundedRect(x0, cy - 5, x1 - x0, 10, 2.5); }, s.metal, cy - 5, cy + 5);
    c.fillRect(x0 + 6, cy - 1, x1 - x0 - 16, 1.2, s.accent.withAlpha(0.7));
    c.roundedRect(x1 - 5, cy - 4, 4, 8, 1.5);
    c.fill(Color::hex(0x5ff2ff, 0.9));
    rectPart(c, x0 + (x1 - x0) * 0.45, cy - 8, 10, 4, 1, s.metal);
    return;
  }
  const double r = 2.4;
  const double oc = 3.4;
  const double ob = s.objectiveR;
  polygonPart(c,
              {{x0, cy - oc},
               {x0 + 9, cy - oc},
               {x0 + 13, cy - r},
               {x1 - 16, cy - r},
               {x1 - 9, cy - ob},
               {x1, cy - ob},
               {x1, cy + ob},
               {x1 - 9, cy + ob},
               {x1 - 16, cy + r},
               {x0 + 13, cy + r},
               {x0 + 9, cy + oc},
               {x0, cy + oc}},
              s.metal, cy - ob, cy + ob);
  // Turrets and the glint of the objective lens.
  const double tx = (x0 + x1) / 2 - 3;
  rectPart(c, tx, cy - r - 3.2, 6, 3.4, 0.8, lighter(s.metal, 0.08));
  rectPart(c, tx + 0.5, cy + r - 0.2, 5, 2.6, 0.8, lighter(s.metal, 0.04));
  c.fillRect(x1 - 1.2, cy - ob + 1, 1.2, 2 * ob - 2, Color::hex(0x8fd9ff, 0.55));
  art::line(c, x0 + 14, cy - r + 0.6, x1 - 17, cy - r + 0.6, Color::hex(0xffffff, 0.22), 0.6);
}

void drawMuzzle(Canvas& c, const RifleSpec& s) {
  const double x = s.barrelEnd;
  const double h = s.barrelW;
  switch (s.muzzle) {
    case Muzzle::None:
      return;
    case Muzzle::Crown:
      rectPart(c, x - 0.5, kBore - h / 2 - 0.3, s.muzzleLen + 0.5, h + 0.6, 0.4,
               lighter(s.metal, 0.1));
      return;
    case Muzzle::FlashHider:
      rectPart(c, x, kBore - h / 2 - 0.8, s.muzzleLen, h + 1.6, 0.6, darker(s.metal, 0.1));
      for (int i = 1; i <= 2; ++i) {
        c.fillRect(x + s.muzzleLen * i / 3.0, kBore - h / 2 - 0.8, 0.8, h + 1.6,
                   Color::hex(0x000000, 0.55));
      }
      return;
    case Muzzle::Brake:
    case Muzzle::BigBrake: {
      const bool big = s.muzzle == Muzzle::BigBrake;
      const double bh = h + (big ? 6 : 3);
      rectPart(c, x, kBore - bh / 2, s.muzzleLen, bh, 1, darker(s.metal, 0.05));
      const int ports = big ? 3 : 2;
      for (int i = 0; i < ports; ++i) {
        const double px = x + 2 + i * (s.muzzleLen - 4) / ports;
        c.roundedRect(px, kBore - bh / 2 + 1.2, (s.muzzleLen - 4) / ports - 1.6, bh - 2.4, 0.6);
        c.fill(Color::hex(0x05070b, 0.85));
      }
      return;
    }
    case Muzzle::Suppressor: {
      const double sh = h + 5;
      part(
          c, [&] { c.roundedRect(x, kBore - sh / 2, s.muzzleLen, sh, 2); }, darker(s.metal, 0.05),
          kBore - sh / 2, kBore + sh / 2);
      for (int i = 1; i < 4; ++i) {
        c.fillRect(x + s.muzzleLen * i / 4.0, kBore - sh / 2 + 0.6, 0.5, sh - 1.2,
                   Color::hex(0x000000, 0.3));
      }
      return;
    }
  }
}

void drawBolt(Canvas& c, const RifleSpec& s, double x) {
  art::line(c, x, kBore, x - 3, kBore + 7, lighter(s.metal, 0.2), 1.6);
  c.circle(x - 3.2, kBore + 7.6, 2.2);
  c.fill(Gradient::radialFrom(x - 3.8, kBore + 6.8, 0.2, 2.4,
                              {{0, lighter(s.metal, 0.5)}, {1, darker(s.metal, 0.2)}}));
}

void drawTrigger(Canvas& c, const RifleSpec& s, double x, double y) {
  c.beginPath();
  c.moveTo(x - 2, y);
  c.curveTo(x - 3, y + 6, x + 8, y + 6, x + 9, y);
  c.stroke(darker(s.metal, 0.1), 1.2);
  c.beginPath();
  c.moveTo(x + 3, y);
  c.curveTo(x + 3.5, y + 2, x + 2.5, y + 3.5, x + 1.8, y + 4);
  c.stroke(lighter(s.metal, 0.15), 0.9);
}

void drawMagazine(Canvas& c, const RifleSpec& s, double x, double y) {
  if (s.magRounds <= 0) return;
  const double depth = 4 + s.magRounds * 2.6;
  const double w = s.magRounds >= 5 ? 14 : 11;
  polygonPart(c, {{x, y}, {x + w, y}, {x + w + 1.5, y + depth}, {x + 1.5, y + depth}},
              darker(s.metal, 0.1), y, y + depth);
  rectPart(c, x + 0.5, y + depth - 1, w + 2, 2.4, 0.8, lighter(s.metal, 0.05));
}

void drawBipod(Canvas& c, const RifleSpec& s, double x) {
  const Color leg = darker(s.metal, 0.05);
  rectPart(c, x - 3, kBore + 3, 8, 4, 1, leg);
  for (const double dx : {-8.0, 7.0}) {
    art::line(c, x + 1, kBore + 6, x + 1 + dx, 47, leg, 1.8);
    c.roundedRect(x + dx - 1, 46.2, 4, 1.8, 0.8);
    c.fill(Color::hex(0x0b0d11));
  }
}

void drawSling(Canvas& c, double x0, double x1) {
  c.beginPath();
  c.moveTo(x0, 33);
  c.curveTo(x0 + 30, 49, x1 - 40, 46, x1, 30);
  c.stroke(Color::hex(0x3e2616), 2.4);
  c.beginPath();
  c.moveTo(x0, 33);
  c.curveTo(x0 + 30, 49, x1 - 40, 46, x1, 30);
  c.stroke(Color::hex(0x8a5a36, 0.55), 0.8);
  for (const double x : {x0, x1}) {
    c.circle(x, x == x0 ? 33 : 30, 1.3);
    c.fill(Color::hex(0x9aa4ae));
  }
}

void woodGrain(Canvas& c, const std::function<void()>& path, const Color& wood) {
  c.save();
  path();
  c.clip();
  for (int i = 0; i < 7; ++i) {
    const double y = 19 + i * 2.6;
    c.beginPath();
    c.moveTo(-2, y);
    c.curveTo(40, y + 1.5 + (i % 2), 90, y - 1.5, 170, y + 0.8);
    c.stroke(darker(wood, 0.3).withAlpha(0.35), 0.45);
  }
  c.restore();
}

// An ellipse added to the current path as a subpath of its own (the canvas
// helpers each start a new path).
void addEllipse(Canvas& c, double cx, double cy, double rx, double ry) {
  constexpr double k = 0.5523;
  c.moveTo(cx + rx, cy);
  c.curveTo(cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry);
  c.curveTo(cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy);
  c.curveTo(cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry);
  c.curveTo(cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy);
  c.closePath();
}

// The classic one-piece stocks: butt, wrist, pistol grip and forend.
void sporterPath(Canvas& c, bool raisedComb, double forendEnd) {
  c.beginPath();
  c.moveTo(2, raisedComb ? 17.5 : 19.5);
  if (raisedComb) {
    c.curveTo(12, 16, 34, 16.5, 44, 19.5);
  } else {
    c.curveTo(18, 18.5, 36, 19.5, 48, 22);
  }
  c.lineTo(58, 24.5);
  c.lineTo(forendEnd - 6, 24.5);
  c.curveTo(forendEnd, 24.5, forendEnd + 1, 29, forendEnd - 4, 29.5);
  c.lineTo(84, 30.5);
  c.curveTo(76, 30.5, 71, 31.5, 68, 33.5);
  c.lineTo(64, 38.5);
  c.lineTo(57.5, 37.5);
  c.curveTo(56, 33.5, 51, 31, 44, 31.5);
  c.lineTo(2, 37.5);
  c.closePath();
}

void drawClassicStock(Canvas& c, const RifleSpec& s) {
  const bool hunter = s.stock == Stock::Hunter;
  const bool thumbhole = s.stock == Stock::Thumbhole;
  const double forendEnd = s.stock == Stock::Synthetic ? 138 : hunter ? 160 : 150;
  auto path = [&] {
    sporterPath(c, hunter || thumbhole, forendEnd);
    if (thumbhole) addEllipse(c, 53, 28, 5.5, 2.6);
  };
  path();
  c.fill(Gradient::linear(0, 17, 0, 38,
                          {{0, lighter(s.body, 0.25)}, {0.5, s.body}, {1, darker(s.body, 0.35)}}),
         thumbhole);
  if (s.stock != Stock::Synthetic) woodGrain(c, path, s.body);
  if (thumbhole) {
    // Laminate: bands of alternating tone.
    c.save();
    path();
    c.clip(true);
    for (int i = 0; i < 9; ++i) {
      c.fillRect(0, 18 + i * 2.3, 170, 1.1, Color::hex(0x2c2824, 0.22));
    }
    c.restore();
  }
  if (s.stock == Stock::Synthetic) {
    // Stippled grip panels.
    for (int i = 0; i < 18; ++i) {
      const double x = 57 + (i % 6) * 1.6;
      const double y = 27 + (i / 6) * 2.0 + (i % 2) * 0.6;
      c.circle(x, y, 0.45);
      c.fill(Color::hex(0x000000, 0.3));
    }
  }
  path();
  c.stroke(Color::hex(0xffffff, 0.14), 0.5);
  // Butt pad.
  art::line(c, 2, hunter || thumbhole ? 17.5 : 19.5, 2, 37.5, Color::hex(0x0c0d10), 2.4);
}

// Chassis and tactical stocks: butt pad, cheek riser, pistol grip.
void drawChassisStock(Canvas& c, const RifleSpec& s) {
  const bool skeleton = s.stock == Stock::Skeleton;
  auto butt = [&] {
    art::polygonPath(c, {{4, 18}, {44, 20}, {58, 23}, {58, 30}, {44, 31}, {16, 37}, {4, 38}});
    if (skeleton) {
      c.moveTo(12, 23);
      c.lineTo(42, 24.5);
      c.lineTo(40, 28.5);
      c.lineTo(14, 33);
      c.closePath();
    }
  };
  butt();
  c.fill(Gradient::linear(0, 18, 0, 38,
                          {{0, lighter(s.body, 0.25)}, {0.5, s.body}, {1, darker(s.body, 0.35)}}),
         skeleton);
  butt();
  c.stroke(Color::hex(0xffffff, 0.16), 0.5);
  rectPart(c, 1.5, 17, 4, 22, 1.2, Color::hex(0x111318));
  // Cheek riser with its adjuster knob.
  rectPart(c, 14, 15.5, 26, 3.6, 1.2, darker(s.body, 0.1));
  c.circle(27, 20.2, 1.1);
  c.fill(lighter(s.metal, 0.2));
  // Pistol grip.
  polygonPart(c, {{58, 28}, {66, 28}, {63.5, 41}, {56, 40}}, darker(s.body, 0.15), 28, 41);
  // The chassis under the action and the handguard around the barrel.
  rectPart(c, 58, 25, 58, 7, 1.5, s.body);
  part(
      c, [&] { c.roundedRect(112, 20, 44, 9, 2); }, s.body, 20, 29);
  for (int i = 0; i < 4; ++i) {
    c.roundedRect(117 + i * 9.5, 23, 6, 3, 1.2);
    c.fill(Color::hex(0x000000, 0.45));
  }
}

void drawStraightStock(Canvas& c, const RifleSpec& s) {
  // Buffer tube, a sliding stock, pistol grip, lower and upper receiver, long handguard.
  rectPart(c, 20, 20.5, 44, 5, 1.5, darker(s.metal, 0.05));
  polygonPart(c, {{6, 16.5}, {38, 18}, {38, 28}, {20, 36}, {6, 38}}, s.body, 16, 38);
  rectPart(c, 3, 16, 4.5, 23, 1.2, Color::hex(0x111318));
  polygonPart(c, {{66, 28}, {74, 28}, {71, 41}, {63.5, 40}}, darker(s.body, 0.1), 28, 41);
  rectPart(c, 62, 25, 40, 7, 1.2, s.body);
  rectPart(c, 62, 18, 52, 8, 1.2, s.metal);
  part(
      c, [&] { c.roundedRect(112, 18.5, 58, 10, 2); }, s.body, 18, 29);
  for (int i = 0; i < 5; ++i) {
    c.roundedRect(116 + i * 10.5, 22, 7, 3, 1.2);
    c.fill(Color::hex(0x000000, 0.45));
  }
  // Flat-top rail.
  for (int i = 0; i < 22; ++i) {
    c.fillRect(64 + i * 4.8, 16.8, 2.6, 1.4, darker(s.metal, 0.3));
  }
}

void drawHeavyBody(Canvas& c, const RifleSpec& s) {
  // A long flat buttstock with a monopod, a deep receiver and a carry handle.
  polygonPart(c, {{4, 16}, {50, 17}, {58, 21}, {58, 32}, {50, 31}, {14, 38}, {4, 38}}, s.body, 16,
              38);
  rectPart(c, 1.5, 15, 4.5, 24.5, 1.2, Color::hex(0x111318));
  art::line(c, 24, 35.5, 24, 46, darker(s.metal, 0.05), 2.2);
  c.roundedRect(21, 45.5, 6, 2, 0.8);
  c.fill(Color::hex(0x0b0d11));
  polygonPart(c, {{64, 28}, {73, 28}, {70, 42}, {61.5, 41}}, darker(s.body, 0.15), 28, 42);
  rectPart(c, 56, 15, 86, 17, 2, s.body);
  // Recoil springs showing along the receiver.
  for (int i = 0; i < 9; ++i) {
    c.fillRect(100 + i * 4, 26.5, 2.2, 3.2, Color::hex(0x000000, 0.35));
  }
  rectPart(c, 138, 19.5, 10, 9, 1.5, lighter(s.body, 0.05));
  // Carry handle over the barrel seat.
  c.beginPath();
  c.moveTo(134, 15);
  c.lineTo(136, 8.5);
  c.lineTo(150, 8.5);
  c.lineTo(152, 20);
  c.stroke(darker(s.metal, 0.05), 2);
}

void drawBullpupBody(Canvas& c, const RifleSpec& s) {
  // One angular shell from butt to shroud, magazine behind the grip.
  polygonPart(c,
              {{4, 17},
               {108, 16},
               {122, 19},
               {122, 30},
               {100, 31},
               {96, 34},
               {60, 34},
               {48, 36},
               {10, 38},
               {4, 38}},
              s.body, 16, 38);
  rectPart(c, 1.5, 16, 4.5, 23.5, 1.2, Color::hex(0x0b0d11));
  // Grip ahead of the magazine, with a full hand guard.
  polygonPart(c, {{82, 33}, {90, 33}, {88, 45}, {80, 44}}, lighter(s.body, 0.06), 33, 45);
  c.beginPath();
  c.moveTo(90, 34);
  c.curveTo(92, 40, 98, 40, 100, 34);
  c.stroke(lighter(s.body, 0.12), 1.2);
  c.beginPath();
  c.moveTo(94.5, 34);
  c.curveTo(95, 36, 94.2, 37.2, 93.5, 37.6);
  c.stroke(lighter(s.metal, 0.3), 0.9);
  // Accent line and vents.
  c.fillRect(12, 24.5, 92, 0.9, s.accent);
  for (int i = 0; i < 5; ++i) {
    c.roundedRect(106 + i * 3, 21, 1.6, 6, 0.6);
    c.fill(Color::hex(0x000000, 0.5));
  }
}

void drawRifleUnits(Canvas& c, int slot) {
  const RifleSpec& s = rifleSpec(slot);
  const bool classic = s.stock == Stock::Sporter || s.stock == Stock::Hunter ||
                       s.stock == Stock::Synthetic || s.stock == Stock::Thumbhole;

  // Behind the rifle: sling and bipod legs.
  if (s.sling) drawSling(c, 22, 150);
  const double barrelStart = s.stock == Stock::Bullpup ? 110 : 108;
  if (s.bipod) drawBipod(c, s, s.stock == Stock::Heavy ? 160 : 148);

  // Barrel.
  part(
      c,
      [&] {
        c.roundedRect(barrelStart, kBore - s.barrelW / 2, s.barrelEnd - barrelStart, s.barrelW,
                      s.barrelW / 2.5);
      },
      s.metal, kBore - s.barrelW / 2, kBore + s.barrelW / 2, 0.4);
  drawMuzzle(c, s);

  // Stock, receiver, furniture.
  switch (s.stock) {
    case Stock::Sporter:
    case Stock::Hunter:
    case Stock::Synthetic:
    case Stock::Thumbhole:
      drawClassicStock(c, s);
      rectPart(c, 60, 19.5, 50, 6, 1.5, s.metal);
      drawTrigger(c, s, 66, 30.5);
      break;
    case Stock::Chassis:
    case Stock::Skeleton:
      drawChassisStock(c, s);
      rectPart(c, 60, 19, 54, 6.5, 1.5, s.metal);
      drawTrigger(c, s, 66, 31.5);
      break;
    case Stock::Straight:
      drawStraightStock(c, s);
      drawTrigger(c, s, 74, 31.5);
      break;
    case Stock::Heavy:
      drawHeavyBody(c, s);
      drawTrigger(c, s, 73, 31.5);
      break;
    case Stock::Bullpup:
      drawBullpupBody(c, s);
      break;
  }
  if (classic && s.stock == Stock::Thumbhole) {
    // A fluted barrel shows the magnum's weight saving.
    c.fillRect(112, kBore - 0.4, s.barrelEnd - 116, 0.8, Color::hex(0x000000, 0.25));
  }

  // Magazine: under the action, or behind the grip on the bullpup.
  if (s.stock == Stock::Bullpup) {
    drawMagazine(c, s, 52, 33);
  } else if (s.stock == Stock::Heavy) {
    drawMagazine(c, s, 84, 31);
  } else if (s.stock == Stock::Straight) {
    drawMagazine(c, s, 84, 31);
  } else {
    drawMagazine(c, s, 80, 31);
  }
  if (s.bolt) drawBolt(c, s, s.stock == Stock::Straight ? 98 : 88);
  if (s.accent.a > 0 && s.stock != Stock::Bullpup) {
    c.fillRect(62, 26.8, 40, 0.8, s.accent.withAlpha(s.accent.a * 0.8));
  }
  drawScope(c, s, s.stock == Stock::Bullpup);
}

// ---- the rack and its rows -------------------------------------------------

std::string twoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

void drawCheck(Canvas& c, double cx, double cy, double s, const Color& color, double width) {
  c.beginPath();
  c.moveTo(cx - s * 0.5, cy);
  c.lineTo(cx - s * 0.12, cy + s * 0.38);
  c.lineTo(cx + s * 0.55, cy - s * 0.42);
  c.stroke(color, width);
}

void drawPadlock(Canvas& c, double cx, double cy, double s, const Color& color) {
  c.beginPath();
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
  c.save();
  c.beginPath();
  c.rect(x, y, w, h);
  c.clip();
  c.beginPath();
  const double step = 10;
  for (double sx = x - h - step + std::fmod(phase, step); sx < x + w + h; sx += step) {
    c.moveTo(sx, y + h);
    c.lineTo(sx + h, y);
    c.lineTo(sx + h + step / 2, y);
    c.lineTo(sx + step / 2, y + h);
    c.closePath();
  }
  c.fill(color);
  c.restore();
}

}  // namespace

std::string formatSeconds(double seconds) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f s", std::round(seconds * 10) / 10);
  return buf;
}

void drawRifle(Canvas& c, int slot, double x, double y, double width) {
  c.save();
  c.translate(x, y);
  c.scale(width / 200, width / 200);
  drawRifleUnits(c, slot);
  c.restore();
}

namespace {

// One slot of the rack, row-local: a felt-lined slot with a number plate at
// its left and two pegs the rifle hangs on.
void paintRackSlot(Canvas& c, int row) {
  c.fillRect(0, 0, L::kStripW, L::kRowH, Color::hex(0x0b1220));
  c.roundedRect(3, 3, L::kStripW - 6, L::kRowH - 6, 5);
  c.fill(Gradient::linear(0, 3, 0, L::kRowH - 3,
                          {{0, Color::hex(0x15233b)}, {1, Color::hex(0x0e182a)}}));
  c.roundedRect(3.5, 3.5, L::kStripW - 7, L::kRowH - 7, 4.5);
  c.stroke(palette::tealBright.withAlpha(0.10), 1);
  c.fillRect(3, L::kRowH - 1, L::kStripW - 6, 1, Color::hex(0x000000, 0.5));
  c.roundedRect(6, 8, 11, 13, 2);
  c.fill(Color::hex(0x060b14));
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
  c.roundedRect(3, 3, L::kStripW - 6, L::kRowH - 6, 5);
  c.clip();
  c.circle(72, 20, 50);
  c.fill(Gradient::radialFrom(
      72, 18, 0, 54, {{0, palette::amber.withAlpha(0.07)}, {1, palette::amber.withAlpha(0)}}));
  c.restore();
  drawRifle(c, slot, 20, 5, 92);
  const double size = fitTextSize(c, name, 8.5, Font::CondensedBold, 88);
  c.text(name, 21, 43, size, Font::CondensedBold, palette::inkDim);
}

}  // namespace

void drawGunRowPressed(Canvas& c) {
  c.roundedRect(3, 3, L::kStripW - 6, L::kRowH - 6, 5);
  c.fill(Color::hex(0xffffff, 0.07));
}

namespace {

void paintOwnMark(Canvas& c, bool owned) {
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
  const double x = L::kStripW - w - 5;
  const double y = 34;
  c.roundedRect(x, y, w, 11, 5.5);
  c.fill(palette::accent);
  const double size = fitTextSize(c, "EQUIPPED", 6.5, Font::CondensedBold, w - 6);
  c.text("EQUIPPED", x + w / 2, y + 5.5 + size * 0.36, size, Font::CondensedBold, palette::ink,
         Align::Center);
}

}  // namespace

namespace {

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
  char buf[32];
  std::snprintf(buf, sizeof buf, "OWNED %d / %d", owned, rifles);
  c.text(buf, tx, 45, 8, Font::Condensed, palette::inkDim);
  // The side rails of the rack, down the window to the bottom rail.
  const double top = h;
  const double bottom = h + L::kStripWindow.height;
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
  std::transform(title.begin(), title.end(), title.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  drawPanel(c, w, L::kPanelH, "");
  // Header: accent tab, the name fitted before the number badge, a rule.
  c.roundedRect(12, 13, 4, 18, 1.5);
  c.fill(palette::accent);
  const double room = w - 23 - 58;
  double size = 17;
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
  char power[16];
  std::snprintf(power, sizeof power, "%gx", card.magnification);
  struct Row {
    const char* label;
    std::string value;
    double gauge;  // 0..1
    bool pips;
  };
  const Row rows[] = {
      {"ROUNDS", std::to_string(card.rounds), card.rounds / 5.0, true},
      {"FIRE CYCLE", formatSeconds(card.fireSeconds), card.fireSeconds / 2.0, false},
      {"RELOAD", formatSeconds(card.reloadSeconds), card.reloadSeconds / 2.0, false},
      {"SCOPE", power, card.magnification / 20.0, false},
  };
  double y = 144;
  for (const Row& r : rows) {
    drawTrackedText(c, r.label, 16, y, 8, Font::CondensedBold, palette::inkDim, 0.8);
    c.text(r.value, 118, y, 11, Font::CondensedBold, palette::ink, Align::Right);
    const double gx = 128;
    const double gw = w - gx - 16;
    if (r.pips) {
      for (int i = 0; i < 5; ++i) {
        c.roundedRect(gx + i * (gw / 5), y - 7, gw / 5 - 3, 6, 1.5);
        c.fill(i < card.rounds ? palette::amber : Color::hex(0x0a101c));
      }
    } else {
      c.roundedRect(gx, y - 6, gw, 4, 2);
      c.fill(Color::hex(0x0a101c));
      c.roundedRect(gx, y - 6, std::max(4.0, gw * std::clamp(r.gauge, 0.0, 1.0)), 4, 2);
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
  const double size = fitTextSize(c, text, 10, Font::SansBold, w - 34);
  c.text(text, 27, h / 2 + size * 0.36, size, Font::SansBold, palette::ink);
}

}  // namespace

namespace {

void paintEquipButton(Canvas& c, double w, double h, bool equipped, double flash, bool pressed) {
  if (!equipped) {
    drawButton(c, w, h, "EQUIP", ButtonStyle::Primary, pressed);
    return;
  }
  // The equipped look: a lit teal plate with a tick.
  const double faceH = h - 4;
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
  const double wave = 0.5 + 0.5 * std::cos(phase * 2 * kPi);
  const double pulse = wave * wave;
  const double faceH = h - 4;
  c.roundedRect(0, 2, w, faceH, 6);
  c.fill(Color::hex(0x3a0710));
  c.roundedRect(0, 0, w, faceH, 6);
  c.fill(Gradient::linear(0, 0, 0, faceH,
                          {{0, palette::dangerDark.mix(palette::accentLight, 0.25 + 0.6 * pulse)},
                           {1, Color::hex(0x4a0812).mix(palette::danger, 0.2 + 0.6 * pulse)}}));
  c.save();
  c.roundedRect(0, 0, w, faceH, 6);
  c.clip();
  const double shift = static_cast<double>(frame - 2) * 0.5;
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

void paintWeaponRoom(Canvas& c) {
  constexpr double kW = 480;
  constexpr double kH = 320;
  // The wall: dark pegboard under a warm bench lamp.
  c.beginPath();
  c.rect(0, 0, kW, kH);
  c.fill(Gradient::linear(0, 0, 0, kH, {{0, Color::hex(0x0e1a2c)}, {1, Color::hex(0x0a1220)}}));
  c.beginPath();
  for (double y = 8; y < 290; y += 10) {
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
    const double y = 20 + i * 86;
    c.save();
    c.beginPath();
    c.rect(x - 12, y - 24, 324, 123);
    c.clip();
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
  c.fill(Gradient::radialFrom(kW / 2, kH / 2, 150, 330,
                              {{0, Color::hex(0x000000, 0)}, {1, Color::hex(0x000000, 0.55)}}));
}

}  // namespace

// The static pieces are painted once per look and blitted after. The rack
// and the rows are bitmaps of one row each, so none is large to build.

void drawWeaponRoom(Canvas& c) {
  c.cached(kWeaponRoomKey, {0, 0, 480, 320}, paintWeaponRoom);
}

void drawStripRack(Canvas& c) {
  for (int i = 0; i < L::kRows; ++i) {
    c.save();
    c.translate(0, i * L::kRowH);
    c.cached(layerKey("loadout.rack", i), {0, 0, L::kStripW, L::kRowH},
             [i](Canvas& cc) { paintRackSlot(cc, i); });
    c.restore();
  }
}

void drawGunRow(Canvas& c, int slot, const std::string& name) {
  c.cached(layerKey("loadout.row", slot, name), {0, 0, L::kStripW, L::kRowH},
           [&](Canvas& cc) { paintGunRow(cc, slot, name); });
}

void drawOwnMark(Canvas& c, bool owned) {
  c.cached(layerKey("loadout.own", owned), {124, 5, 24, 24},
           [owned](Canvas& cc) { paintOwnMark(cc, owned); });
}

void drawRowHighlight(Canvas& c) {
  c.cached("loadout.highlight", {0, 0, L::kStripW, L::kRowH}, paintRowHighlight);
}

void drawEquippedTag(Canvas& c) {
  c.cached("loadout.equipped", {0, 0, L::kStripW, L::kRowH}, paintEquippedTag);
}

void drawStripTopCover(Canvas& c, int rifles, int owned) {
  const Rect& b = L::kStripTopCover;
  // The head, and the side rails below it down the window as two thin
  // bitmaps, so the window between them holds no empty pixels.
  c.cached(layerKey("loadout.top_cover", rifles, owned), {0, 0, b.width, b.height},
           [=](Canvas& cc) { paintStripTopCover(cc, rifles, owned); });
  for (const double x : {0.0, b.width - 6}) {
    c.cached(layerKey("loadout.rail", x), {x, b.height, 6, L::kStripWindow.height},
             [=](Canvas& cc) { paintStripTopCover(cc, rifles, owned); });
  }
}

void drawStripBottomCover(Canvas& c) {
  const Rect& b = L::kStripBottomCover;
  c.cached("loadout.bottom_cover", {0, 0, b.width, b.height}, paintStripBottomCover);
}

void drawGunPanel(Canvas& c, const GunCard& card) {
  c.cached(layerKey("loadout.panel", card.slot, card.name), {0, 0, L::kPanelW, L::kPanelH},
           [&card](Canvas& cc) { paintGunPanel(cc, card); });
}

void drawMessageLine(Canvas& c, double w, double h, const std::string& text) {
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
