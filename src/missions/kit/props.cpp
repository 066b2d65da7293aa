#include "missions/kit/props.hpp"
#include "content/art_kit.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace v2::mission_kit {

namespace {
constexpr double kPi = std::numbers::pi;
}  // namespace

void drawGull(Canvas& c, double x, double y, double span, double t, double facing) {
  const double flap = std::sin(t * 0.45);
  const double half = span / 2;
  c.save();
  c.translate(x, y);
  c.scale(facing < 0 ? -1 : 1, 1);
  // Far wing, body, near wing: a white bird with grey wing tops.
  const Color white = Color::hex(0xf7f7f2);
  const Color grey = Color::hex(0x9aa4ad);
  const Color ink = Color::hex(0x1b1d2a);
  auto wing = [&](double lift, const Color& col) {
    c.beginPath();
    c.moveTo(-half * 0.1, 0);
    c.curveTo(-half * 0.3, -half * 0.5 * lift - 1, -half * 0.8, -half * 0.6 * lift, -half,
              -half * 0.35 * lift + half * 0.1);
    c.curveTo(-half * 0.6, -half * 0.15 * lift + 1, -half * 0.3, 1, half * 0.15, 0.8);
    c.closePath();
    c.fill(col);
  };
  wing(flap * 0.8, grey.mix(ink, 0.2));
  c.ellipse(0, 0.2, half * 0.38, half * 0.12);
  c.fill(white);
  c.circle(half * 0.34, -half * 0.06, half * 0.1);
  c.fill(white);
  art::polygon(c, {{half * 0.42, -half * 0.06}, {half * 0.56, -half * 0.02}, {half * 0.42, 0}},
               Color::hex(0xf2b824));
  c.circle(half * 0.37, -half * 0.09, half * 0.025 + 0.15);
  c.fill(ink);
  art::polygon(c, {{-half * 0.36, 0}, {-half * 0.52, -half * 0.05}, {-half * 0.5, half * 0.1}},
               grey);
  wing(-flap, grey);
  c.restore();
}

void drawRipples(Canvas& c, double x, double y, double age, double width) {
  for (int i = 0; i < 3; ++i) {
    const double a = age - i * 14;
    if (a <= 0) continue;
    const double k = std::min(1.0, a / 90);
    const double fade = 1 - k;
    if (fade <= 0) continue;
    c.ellipse(x, y, width * (0.2 + 0.8 * k), width * (0.05 + 0.15 * k));
    c.stroke(Color::hex(0xffffff, 0.65 * fade), 0.6 + 0.4 * fade);
  }
}

void drawSplash(Canvas& c, double x, double y, double age, double size) {
  if (age < 0 || age > 40) return;
  const double k = age / 40;
  const double up = std::sin(kPi * std::min(1.0, age / 26));
  const Color foam = Color::hex(0xffffff, 0.9 * (1 - k * 0.6));
  // A column of spray, drops thrown out to both sides and foam at the base.
  c.beginPath();
  c.moveTo(x - size * 0.35, y);
  c.curveTo(x - size * 0.3, y - size * 1.4 * up, x - size * 0.05, y - size * 2.2 * up, x,
            y - size * 2.4 * up);
  c.curveTo(x + size * 0.05, y - size * 2.2 * up, x + size * 0.3, y - size * 1.4 * up,
            x + size * 0.35, y);
  c.closePath();
  c.fill(foam);
  for (int i = 0; i < 8; ++i) {
    const double dir = i % 2 == 0 ? 1 : -1;
    const double spread = (0.4 + 0.15 * i) * size;
    const double dx = dir * spread * std::min(1.0, age / 20);
    const double dy = -size * (1.6 - 0.12 * i) * std::sin(kPi * std::min(1.0, age / 34));
    c.circle(x + dx, y + dy, size * (0.12 - 0.008 * i) * (1 - 0.5 * k));
    c.fill(foam);
  }
  c.ellipse(x, y, size * (0.6 + 0.9 * k), size * (0.12 + 0.1 * k));
  c.fill(Color::hex(0xffffff, 0.8 * (1 - k)));
}

}  // namespace v2::mission_kit
