#include "content/rifle_art.hpp"

#include <cmath>
#include <cstdio>
#include <functional>

#include "content/art_kit.hpp"

namespace v2 {

namespace {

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

struct RifleBuild {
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

const RifleBuild& rifleBuild(int slot) {
  static const std::array<RifleBuild, 10> specs = {{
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

void drawScope(Canvas& c, const RifleBuild& s, bool digital) {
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

void drawMuzzle(Canvas& c, const RifleBuild& s) {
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

void drawBolt(Canvas& c, const RifleBuild& s, double x) {
  art::line(c, x, kBore, x - 3, kBore + 7, lighter(s.metal, 0.2), 1.6);
  c.circle(x - 3.2, kBore + 7.6, 2.2);
  c.fill(Gradient::radialFrom(x - 3.8, kBore + 6.8, 0.2, 2.4,
                              {{0, lighter(s.metal, 0.5)}, {1, darker(s.metal, 0.2)}}));
}

void drawTrigger(Canvas& c, const RifleBuild& s, double x, double y) {
  c.beginPath();
  c.moveTo(x - 2, y);
  c.curveTo(x - 3, y + 6, x + 8, y + 6, x + 9, y);
  c.stroke(darker(s.metal, 0.1), 1.2);
  c.beginPath();
  c.moveTo(x + 3, y);
  c.curveTo(x + 3.5, y + 2, x + 2.5, y + 3.5, x + 1.8, y + 4);
  c.stroke(lighter(s.metal, 0.15), 0.9);
}

void drawMagazine(Canvas& c, const RifleBuild& s, double x, double y) {
  if (s.magRounds <= 0) return;
  const double depth = 4 + s.magRounds * 2.6;
  const double w = s.magRounds >= 5 ? 14 : 11;
  polygonPart(c, {{x, y}, {x + w, y}, {x + w + 1.5, y + depth}, {x + 1.5, y + depth}},
              darker(s.metal, 0.1), y, y + depth);
  rectPart(c, x + 0.5, y + depth - 1, w + 2, 2.4, 0.8, lighter(s.metal, 0.05));
}

void drawBipod(Canvas& c, const RifleBuild& s, double x) {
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

void drawClassicStock(Canvas& c, const RifleBuild& s) {
  const bool hunter = s.stock == Stock::Hunter;
  const bool thumbhole = s.stock == Stock::Thumbhole;
  const double forendEnd = s.stock == Stock::Synthetic ? 138 : hunter ? 160 : 150;
  auto path = [&] {
    sporterPath(c, hunter || thumbhole, forendEnd);
    if (thumbhole) c.addEllipse(53, 28, 5.5, 2.6);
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
void drawChassisStock(Canvas& c, const RifleBuild& s) {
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

void drawStraightStock(Canvas& c, const RifleBuild& s) {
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

void drawHeavyBody(Canvas& c, const RifleBuild& s) {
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

void drawBullpupBody(Canvas& c, const RifleBuild& s) {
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
  const RifleBuild& s = rifleBuild(slot);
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

std::vector<RifleFigure> rifleFigures(const GunCard& card) {
  char power[16];
  std::snprintf(power, sizeof power, "%gx", card.magnification);
  return {
      {"ROUNDS", std::to_string(card.rounds), card.rounds / 5.0, true},
      {"FIRE CYCLE", formatSeconds(card.fireSeconds), card.fireSeconds / 2.0, false},
      {"RELOAD", formatSeconds(card.reloadSeconds), card.reloadSeconds / 2.0, false},
      {"SCOPE", power, card.magnification / 20.0, false},
  };
}

}  // namespace v2
