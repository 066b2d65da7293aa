#include "content/app_icon_art.hpp"

#include <numbers>

namespace v2 {

namespace {

constexpr double kCx = 50;
constexpr double kCy = 50;
constexpr double kLens = 36;  // radius of the glass inside the ring

// Towers of the skyline seen through the glass: left edge, width, height above the street.
struct Tower {
  double x, w, h;
};
constexpr Tower kTowers[] = {{10, 12, 26}, {21, 9, 40}, {29, 13, 30}, {41, 10, 48},
                             {50, 12, 36}, {61, 8, 44}, {68, 14, 28}, {81, 10, 34}};
constexpr double kStreet = 76;

void skyline(Canvas& c, bool windows) {
  c.beginPath();
  c.rect(0, 0, 100, 100);
  c.fill(Gradient::linear(
      0, 14, 0, 86,
      {{0, Color::hex(0x0e1a33)}, {0.6, Color::hex(0x24406b)}, {1, Color::hex(0x6b5a7a)}}));
  // A low moon behind the towers.
  c.circle(70, 32, 7);
  c.fill(Color::hex(0xf2e6c4, 0.9));
  for (const Tower& t : kTowers)
    c.fillRect(t.x, kStreet - t.h, t.w, t.h + 30, Color::hex(0x08101f));
  // Lit windows, on a fixed pattern so every size shows the same city.
  for (const Tower& t : kTowers) {
    if (!windows) break;
    for (double y = kStreet - t.h + 4; y < kStreet - 3; y += 6) {
      for (double x = t.x + 2; x + 2 < t.x + t.w; x += 4) {
        const int cell = static_cast<int>(x * 7 + y * 13);
        if (cell % 3 == 0) c.fillRect(x, y, 2, 2.6, Color::hex(0xffd27a, 0.85));
      }
    }
  }
}

void reticle(Canvas& c, bool bold) {
  const Color line = Color::hex(0x050505);
  if (bold) {
    c.fillRect(kCx - 3.5, kCy - kLens, 7, kLens * 2, line);
    c.fillRect(kCx - kLens, kCy - 3.5, kLens * 2, 7, line);
    c.circle(kCx, kCy, 8);
    c.fill(Color::hex(0xff2a1f));
    return;
  }
  // Thick posts from the ring, thin hairs near the centre, a gap over the target.
  c.fillRect(kCx - 2.2, kCy - kLens, 4.4, kLens - 13, line);
  c.fillRect(kCx - 2.2, kCy + 13, 4.4, kLens - 13, line);
  c.fillRect(kCx - kLens, kCy - 2.2, kLens - 13, 4.4, line);
  c.fillRect(kCx + 13, kCy - 2.2, kLens - 13, 4.4, line);
  c.fillRect(kCx - 0.8, kCy - 13, 1.6, 9, line);
  c.fillRect(kCx - 0.8, kCy + 4, 1.6, 9, line);
  c.fillRect(kCx - 13, kCy - 0.8, 9, 1.6, line);
  c.fillRect(kCx + 4, kCy - 0.8, 9, 1.6, line);
  c.circle(kCx, kCy, 2.6);
  c.fill(Color::hex(0xe8241c));
}

}  // namespace

void drawAppIcon(Canvas& c, double pixels) {
  const bool small = pixels < 40;
  // The tile: a dark rounded square, as icon themes expect a full-bleed shape.
  c.roundedRect(2, 2, 96, 96, 20);
  c.fill(Gradient::linear(0, 2, 0, 98, {{0, Color::hex(0x2b2f36)}, {1, Color::hex(0x111317)}}));

  c.save();
  c.circle(kCx, kCy, kLens);
  c.clip();
  skyline(c, !small);
  reticle(c, small);
  // Darkening towards the rim, as a real eyepiece does.
  c.circle(kCx, kCy, kLens);
  c.fill(Gradient::radialFrom(kCx, kCy, kLens * 0.55, kLens,
                              {{0, Color::hex(0x000000, 0)}, {1, Color::hex(0x000000, 0.65)}}));
  c.restore();

  // The scope's ring, with a highlight along its top.
  c.beginPath();
  c.arc(kCx, kCy, kLens + 6, 0, 2 * std::numbers::pi);
  c.arc(kCx, kCy, kLens, 0, 2 * std::numbers::pi);
  c.fill(Gradient::linear(
             0, kCy - kLens - 6, 0, kCy + kLens + 6,
             {{0, Color::hex(0x8a9099)}, {0.45, Color::hex(0x3a3f47)}, {1, Color::hex(0x15171b)}}),
         true);
  c.circle(kCx, kCy, kLens + 6);
  c.stroke(Color::hex(0x000000, 0.8), 1.2);
}

}  // namespace v2
