#include "missions/rock/rock_art.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/art_kit.hpp"

namespace v2::rock_art {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr Color kSkin = Color::hex(0xd69a74);
constexpr Color kSkinShade = Color::hex(0xa8714f);
constexpr Color kSleeve = Color::hex(0x3c4a3a);
constexpr Color kSleeveShade = Color::hex(0x2a3428);
constexpr Color kStone = Color::hex(0x8e8a82);
constexpr Color kStoneDark = Color::hex(0x5c5852);
constexpr Color kStoneLight = Color::hex(0xc4c0b6);

double smooth(double k) {
  k = std::clamp(k, 0.0, 1.0);
  return k * k * (3 - 2 * k);
}

Point lerp(Point a, Point b, double k) {
  return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k};
}

// A rough, slightly flattened stone of radius r at (x, y), turned by `spin`.
void drawStone(Canvas& c, double x, double y, double r, double spin) {
  c.save();
  c.translate(x, y);
  c.rotate(spin);
  c.beginPath();
  art::smoothClosed(c, {{-r, -0.1 * r},
                        {-0.6 * r, -0.8 * r},
                        {0.3 * r, -0.85 * r},
                        {r, -0.2 * r},
                        {0.75 * r, 0.6 * r},
                        {-0.2 * r, 0.8 * r},
                        {-0.85 * r, 0.5 * r}});
  c.fill(Gradient::radialFrom(-0.35 * r, -0.4 * r, 0.1 * r, 1.3 * r,
                              {{0, kStoneLight}, {0.55, kStone}, {1, kStoneDark}}));
  c.beginPath();
  c.moveTo(-0.3 * r, -0.5 * r);
  c.lineTo(0.1 * r, 0.1 * r);
  c.lineTo(0.5 * r, 0.15 * r);
  c.stroke(kStoneDark.withAlpha(0.6), std::max(0.4, 0.12 * r));
  c.restore();
}

// Where the mark on the ground shows the stone will land: a ring squashed by
// the ground's perspective, with four ticks, breathing a little.
void drawAimMark(Canvas& c, double scale, double t, double alpha) {
  if (alpha <= 0) return;
  // The spot below on the ground where the stone will come to rest.
  c.beginPath();
  c.ellipse(0, 0, 5 * scale, 1.8 * scale);
  c.fill(Color::hex(0x000000, 0.22 * alpha));
  c.beginPath();
  c.moveTo(0, -2);
  c.lineTo(0, kStrike.y + 6);
  c.stroke(Color::hex(0xfff2b0, 0.25 * alpha), 0.6);
  c.save();
  c.translate(kStrike.x, kStrike.y);
  const double pulse = 1 + 0.06 * std::sin(t * 0.18);
  const double rx = 11 * scale * pulse;
  const double ry = 4.4 * scale * pulse;
  c.beginPath();
  c.ellipse(0, 0, rx + 1, ry + 1);
  c.stroke(Color::hex(0x000000, 0.35 * alpha), 2.2);
  c.beginPath();
  c.ellipse(0, 0, rx, ry);
  c.stroke(Color::hex(0xfff2b0, 0.9 * alpha), 1.2);
  c.beginPath();
  for (int i = 0; i < 4; ++i) {
    const double a = i * kPi / 2;
    c.moveTo(std::cos(a) * rx * 0.55, std::sin(a) * ry * 0.55);
    c.lineTo(std::cos(a) * rx * 0.85, std::sin(a) * ry * 0.85);
  }
  c.stroke(Color::hex(0xfff2b0, 0.8 * alpha), 1);
  c.beginPath();
  c.circle(0, 0, 0.9);
  c.fill(Color::hex(0xfff2b0, alpha));
  c.restore();
}

// The arc the stone will follow, from the hand to the mark, in faint dots.
Point arcAt(Point from, double k) {
  const Point p = lerp(from, kStrike, k);
  const double rise = 40 + 0.25 * std::hypot(from.x - kStrike.x, from.y - kStrike.y);
  return {p.x, p.y - rise * 4 * k * (1 - k)};
}

void drawAimArc(Canvas& c, Point from, double alpha) {
  if (alpha <= 0) return;
  for (int i = 2; i < 16; ++i) {
    const Point p = arcAt(from, i / 16.0);
    c.beginPath();
    c.circle(p.x, p.y, 1.5);
    c.fill(Color::hex(0x000000, 0.25 * alpha));
    c.beginPath();
    c.circle(p.x, p.y, 1.1);
    c.fill(Color::hex(0xfff8d8, 0.8 * alpha * (1 - i / 24.0)));
  }
}

// The player's forearm rising from the bottom edge into a hand at `hand`,
// fingers round the stone when `holding`, opened after the throw.
// `side` is 1 for the right hand, -1 for the left one, its mirror image.
void drawHand(Canvas& c, Point hand, double lean, bool holding, double side) {
  c.save();
  c.translate(hand.x, hand.y);
  c.rotate(lean * side);
  c.scale(1.35 * side, 1.35);
  // Sleeve and forearm, down past the bottom of the screen.
  art::polygon(c, {{-15, 22}, {13, 22}, {17, 120}, {-19, 120}}, kSleeve);
  art::polygon(c, {{-15, 22}, {-8, 22}, {-10, 120}, {-19, 120}}, kSleeveShade);
  art::polygon(c, {{-11, 4}, {10, 4}, {12, 24}, {-13, 24}}, kSkin);
  c.fillRect(-16, 20, 30, 5, kSleeveShade);
  if (holding) {
    // The stone in the palm, the thumb over it, the fingers curled under.
    drawStone(c, 0, -6, 8.5, 0.4);
    c.beginPath();
    art::smoothClosed(c, {{-12, 6}, {-11, -4}, {-6, -1}, {8, 0}, {12, 6}, {4, 9}});
    c.fill(kSkin);
    c.beginPath();
    art::smoothClosed(c, {{-12, -2}, {-14, -9}, {-9, -13}, {-6, -7}, {-7, 1}});
    c.fill(kSkin);
    c.beginPath();
    c.moveTo(-5, 2);
    c.lineTo(-4, 6);
    c.moveTo(0, 2.5);
    c.lineTo(0.6, 6.5);
    c.moveTo(5, 2);
    c.lineTo(5.4, 6);
    c.stroke(kSkinShade, 0.8);
  } else {
    // The open hand after letting go.
    c.beginPath();
    art::smoothClosed(c, {{-11, 6}, {-10, -6}, {10, -6}, {11, 6}});
    c.fill(kSkin);
    for (int i = 0; i < 4; ++i) {
      const double fx = -8 + i * 5.2;
      c.beginPath();
      c.roundedRect(fx - 1.9, -18 + std::abs(i - 1.5) * 2, 3.8, 13, 1.8);
      c.fill(kSkin);
    }
    c.beginPath();
    c.roundedRect(-16, -9, 4, 10, 2);
    c.fill(kSkin);
  }
  c.restore();
}

}  // namespace

double depthScale(double y) {
  return 0.6 + 0.5 * std::clamp((y - 150) / 189, 0.0, 1.0);
}

void drawRock(Canvas& c, Point hand, int frame, double t, double scale, bool leftHand) {
  const double side = leftHand ? -1 : 1;
  if (frame <= 1) {
    // At rest: the mark where it will land, the arc to it, the hand ready.
    drawAimMark(c, scale, t, 1);
    drawAimArc(c, hand, 1);
    drawHand(c, {hand.x, hand.y + 1.5 * std::sin(t * 0.12)}, -0.08, true, side);
    return;
  }
  const double fade = 1 - smooth((frame - 2) / 5.0);
  drawAimMark(c, scale, t, fade);
  if (frame <= kWindUpEnd) {
    // The arm draws back and down before the throw.
    const double k = smooth((frame - 2) / double(kWindUpEnd - 2));
    drawHand(c, {hand.x + 10 * k * side, hand.y + 22 * k}, -0.08 + 0.35 * k, true, side);
    return;
  }
  // The stone flies from the hand to the mark, turning and getting smaller,
  // strikes, and drops to the ground below.
  constexpr int kStrikes = kLands - 5;
  const double k = std::clamp((frame - kRelease) / double(kStrikes - kRelease), 0.0, 1.0);
  const Point from{hand.x, hand.y - 8};
  Point p = arcAt(from, k);
  const double near = 11;
  const double far = 4.6 * scale;
  const double r = near + (far - near) * std::pow(k, 0.7);
  if (frame > kStrikes) {
    const double d = (frame - kStrikes) / double(kLands - kStrikes);
    p = {kStrike.x + 3 * d, kStrike.y * (1 - d * d)};
  }
  const Point ground = frame > kStrikes ? Point{p.x, 0} : lerp({from.x, from.y + 8}, {0, 0}, k);
  c.beginPath();
  c.ellipse(ground.x, ground.y + 1, r * 1.1, r * 0.4);
  c.fill(Color::hex(0x000000, 0.25 * k));
  drawStone(c, p.x, p.y, r, 0.4 + k * 7.5 + std::max(0, frame - kStrikes) * 0.6);
  // The hand follows through towards the mark and then drops out of sight.
  const int since = frame - kRelease;
  const double up = smooth(since / 4.0);
  const double down = smooth((since - 5) / 9.0);
  const Point follow{hand.x + (-14 * up + 4 * down) * side, hand.y - 14 * up + 150 * down};
  if (down < 1) drawHand(c, follow, -0.3 * up, false, side);
}

void drawStoneGround(Canvas& c, int frame, double scale) {
  if (frame <= 1) return;
  const double t = frame - 2;
  // A small bounce, then still.
  const double hop = t < 8 ? 4 * scale * std::sin(kPi * t / 8) * (1 - t / 8) : 0;
  // Dust thrown up where it struck, spreading and settling.
  if (t < 22) {
    const double k = t / 22;
    for (int i = 0; i < 5; ++i) {
      const double a = kPi * (0.1 + 0.2 * i);
      const double d = (4 + 12 * k) * scale;
      c.beginPath();
      c.circle(-std::cos(a) * d, -std::sin(a) * d * 0.45 - 2 * scale, (1.5 + 3.5 * k) * scale);
      c.fill(Color::hex(0xcbb89a, 0.45 * (1 - k)));
    }
  }
  c.beginPath();
  c.ellipse(0, 1.2 * scale, 5.4 * scale, 1.8 * scale);
  c.fill(Color::hex(0x000000, 0.3));
  drawStone(c, 0, -2.6 * scale - hop, 4.6 * scale, 0.4 + std::min(t, 8.0) * 0.5);
}

}  // namespace v2::rock_art
