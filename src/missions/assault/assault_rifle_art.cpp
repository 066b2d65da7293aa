#include "missions/assault/assault_rifle_art.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/art_kit.hpp"

namespace v2 {

namespace {

// The shoulder the stock rests on, in stage units: off the bottom right.
constexpr Point kShoulder{392, 400};
constexpr double kStageWidth = 480;

struct Axis {
  Point m;     // the muzzle
  Point d;     // unit vector from the muzzle to the shoulder
  Point n;     // unit normal, pointing down the screen (the rifle's underside)
  double len;  // muzzle to shoulder

  // A point `u` of the way down the rifle (0 muzzle, 1 butt), `s` half-widths
  // to the underside (negative: the top).
  Point at(double u, double s) const {
    const double w = width(u);
    return {m.x + d.x * len * u + n.x * w * s, m.y + d.y * len * u + n.y * w * s};
  }
  // The rifle's half-width at `u`: it widens as it comes closer.
  static double width(double u) { return 2.6 + 44 * std::pow(std::clamp(u, 0.0, 1.0), 1.3); }
};

Axis axisFor(Point aim, double kick) {
  Axis a;
  a.m = {0, 12};
  const Point butt{kShoulder.x - aim.x, kShoulder.y - aim.y};
  const double dx = butt.x - a.m.x;
  const double dy = butt.y - a.m.y;
  a.len = std::max(120.0, std::hypot(dx, dy));
  a.d = {dx / a.len, dy / a.len};
  a.n = {-a.d.y, a.d.x};
  if (a.n.y < 0) a.n = {-a.n.x, -a.n.y};
  // The kick drives the rifle back into the shoulder and the muzzle up.
  a.m = {a.m.x + a.d.x * 10 * kick, a.m.y + a.d.y * 10 * kick - 5 * kick};
  return a;
}

// A band of the rifle between u0 and u1, from its top edge to its underside.
void band(Canvas& c, const Axis& a, double u0, double u1, double s0, double s1, const Color& top,
          const Color& under) {
  const Point p0 = a.at(u0, s0);
  const Point p1 = a.at(u1, s0);
  const Point p2 = a.at(u1, s1);
  const Point p3 = a.at(u0, s1);
  art::polygonPath(c, {p0, p1, p2, p3});
  const Point mid0 = a.at((u0 + u1) / 2, s0);
  const Point mid1 = a.at((u0 + u1) / 2, s1);
  c.fill(Gradient::linear(mid0.x, mid0.y, mid1.x, mid1.y, {{0, top}, {1, under}}));
}

void drawSightRing(Canvas& c, double flash) {
  const Color red = Color::hex(0xff3b2f, 0.9);
  c.beginPath();
  c.arc(0, 0, 10, 0, 2 * std::numbers::pi);
  c.stroke(Color::hex(0x000000, 0.35), 2.6);
  c.beginPath();
  c.arc(0, 0, 10, 0, 2 * std::numbers::pi);
  c.stroke(red, 1.1);
  c.circle(0, 0, 1.6);
  c.fill(flash > 0 ? Color::hex(0xffe8a0) : red);
}

void drawFlash(Canvas& c, const Axis& a, double k) {
  // Beyond the muzzle, towards the target.
  const Point f{a.m.x - a.d.x * 9, a.m.y - a.d.y * 9};
  const double r = 26 * k;
  c.circle(f.x, f.y, r * 1.8);
  c.fill(Gradient::radialFrom(f.x, f.y, 0, r * 1.8,
                              {{0, Color::hex(0xfff6d0, 0.9 * k)},
                               {0.35, Color::hex(0xffb640, 0.5 * k)},
                               {1, Color::hex(0xff7a1a, 0)}}));
  // A star of six tongues, the longest straight ahead.
  const double base = std::atan2(-a.d.y, -a.d.x);
  c.beginPath();
  for (int i = 0; i < 12; ++i) {
    const double ang = base + i * std::numbers::pi / 6;
    const double len = i % 2 == 0 ? (i == 0 ? r * 1.5 : r) : r * 0.32;
    const Point p{f.x + std::cos(ang) * len, f.y + std::sin(ang) * len};
    if (i == 0) {
      c.moveTo(p.x, p.y);
    } else {
      c.lineTo(p.x, p.y);
    }
  }
  c.closePath();
  c.fill(Gradient::radialFrom(f.x, f.y, 0, r * 1.5,
                              {{0, Color::hex(0xffffff, k)},
                               {0.5, Color::hex(0xffd45a, k)},
                               {1, Color::hex(0xff8a20, 0.2 * k)}}));
}

void drawGlove(Canvas& c, Point p, double angle, double size) {
  c.save();
  c.translate(p.x, p.y);
  c.rotate(angle);
  c.ellipse(0, 0, size * 1.25, size);
  c.fill(
      Gradient::linear(0, -size, 0, size, {{0, Color::hex(0x4a4a44)}, {1, Color::hex(0x1d1d1a)}}));
  // Knuckles over the top of the rifle.
  c.beginPath();
  for (int i = -1; i <= 2; ++i) {
    c.moveTo(-size * 0.6 + i * size * 0.38, -size * 0.55);
    c.lineTo(-size * 0.5 + i * size * 0.38, -size * 0.1);
  }
  c.stroke(Color::hex(0x000000, 0.4), std::max(0.6, size * 0.08));
  c.restore();
}

}  // namespace

double rifleKick(int frame) {
  return frame >= 2 ? std::exp(-(frame - 2) / 2.4) : 0;
}

double rifleFlash(int frame) {
  if (frame == 2) return 1;
  if (frame == 3) return 0.55;
  if (frame == 4) return 0.2;
  return 0;
}

namespace {

// The rifle held at the right shoulder.
void drawRightHanded(Canvas& c, Point aim, int frame) {
  const double kick = rifleKick(frame);
  const double flash = rifleFlash(frame);
  const Axis a = axisFor(aim, kick);
  const double angle = std::atan2(a.d.y, a.d.x);

  // Steel of the barrel and gas tube, polymer of the handguard, the receiver's
  // blued steel, the wooden stock; lit from above.
  const Color steel = Color::hex(0x3b3e42);
  const Color steelDark = Color::hex(0x16181a);
  const Color guard = Color::hex(0x4a3522);
  const Color guardDark = Color::hex(0x22170e);
  const Color wood = Color::hex(0x6e4526);
  const Color woodDark = Color::hex(0x2e1a0c);

  // A soft shadow of the rifle on the scene behind it.
  art::polygonPath(c, {a.at(0.1, 1.6), a.at(1.05, 1.6), a.at(1.05, 3.2), a.at(0.1, 2.4)});
  c.fill(Color::hex(0x000000, 0.18));

  // The magazine, curving down from under the receiver.
  {
    const Point m0 = a.at(0.56, 0.6);
    const Point m1 = a.at(0.66, 0.6);
    const double drop = Axis::width(0.6) * 2.8;
    const Point tip0{m0.x + a.n.x * drop - a.d.x * drop * 0.35,
                     m0.y + a.n.y * drop - a.d.y * drop * 0.35};
    const Point tip1{m1.x + a.n.x * drop * 0.92 - a.d.x * drop * 0.3,
                     m1.y + a.n.y * drop * 0.92 - a.d.y * drop * 0.3};
    art::polygonPath(c, {m0, m1, tip1, tip0});
    c.fill(Gradient::linear(m0.x, m0.y, tip0.x, tip0.y, {{0, steel}, {1, steelDark}}));
  }

  band(c, a, 0.0, 0.16, -0.9, 0.9, steel, steelDark);     // barrel
  band(c, a, 0.03, 0.05, -2.6, -0.8, steel, steelDark);   // front sight post
  band(c, a, 0.14, 0.44, -0.95, 0.95, guard, guardDark);  // handguard
  // Vent slots across the handguard.
  c.beginPath();
  for (double u = 0.18; u < 0.42; u += 0.035) {
    const Point p0 = a.at(u, -0.5);
    const Point p1 = a.at(u, 0.3);
    c.moveTo(p0.x, p0.y);
    c.lineTo(p1.x, p1.y);
  }
  c.stroke(Color::hex(0x000000, 0.45), 1.0);
  band(c, a, 0.44, 0.8, -1.0, 1.0, steel, steelDark);  // receiver
  // The top cover's ridge and the rear sight.
  {
    const Point r0 = a.at(0.46, -0.15);
    const Point r1 = a.at(0.8, -0.15);
    c.beginPath();
    c.moveTo(r0.x, r0.y);
    c.lineTo(r1.x, r1.y);
    c.stroke(Color::hex(0x8a9096, 0.55), std::max(1.0, Axis::width(0.6) * 0.12));
    band(c, a, 0.47, 0.5, -1.5, -0.9, steel, steelDark);
  }
  band(c, a, 0.8, 1.02, -0.95, 1.05, wood, woodDark);  // stock
  // The grain of the stock.
  c.beginPath();
  for (double s = -0.5; s <= 0.6; s += 0.35) {
    const Point p0 = a.at(0.82, s);
    const Point p1 = a.at(1.0, s + 0.1);
    c.moveTo(p0.x, p0.y);
    c.lineTo(p1.x, p1.y);
  }
  c.stroke(Color::hex(0x000000, 0.18), 1.2);

  // The hands: the left on the handguard, the right on the grip.
  drawGlove(c, a.at(0.34, 0.75), angle, Axis::width(0.34) * 1.15);
  drawGlove(c, a.at(0.8, 1.05), angle + 0.5, Axis::width(0.8) * 0.75);

  if (flash > 0) {
    drawFlash(c, a, flash);
    // The flash lights the top of the rifle.
    band(c, a, 0.0, 0.5, -1.0, 0.2, Color::hex(0xffc870, 0.35 * flash), Color::hex(0xffc870, 0));
  }
  drawSightRing(c, flash);
}

}  // namespace

void drawAssaultRifle(Canvas& c, Point aim, int frame, bool leftHanded) {
  if (!leftHanded) {
    drawRightHanded(c, aim, frame);
    return;
  }
  // The rifle aimed at the mirror image of the point, mirrored about its
  // muzzle: the stock then rests on the mirrored shoulder, off the bottom left.
  c.save();
  c.scale(-1, 1);
  drawRightHanded(c, {kStageWidth - aim.x, aim.y}, frame);
  c.restore();
}

}  // namespace v2
