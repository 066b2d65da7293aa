#include "content/person_rig.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace v2 {

namespace {

constexpr double kPi = std::numbers::pi;

double rad(double degrees) { return degrees * kPi / 180; }
double lerp(double a, double b, double t) { return a + (b - a) * t; }
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double smooth(double t) {
  t = clamp01(t);
  return t * t * (3 - 2 * t);
}
// Progress of t through [from, to] as 0..1.
double span(double t, double from, double to) { return clamp01((t - from) / (to - from)); }
// A sine that completes k cycles every `period` frames, so loops join seamlessly.
double osc(double t, double period, double k, double phase = 0) {
  return std::sin(2 * kPi * k * t / period + phase);
}

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, double s) { return {a.x * s, a.y * s}; }
double length(Point a) { return std::hypot(a.x, a.y); }
// A limb direction: 0 points down, +90 degrees forward (+x), 180 up.
Point limbDir(double a) { return {std::sin(a), std::cos(a)}; }
// A screen direction: 0 points forward (+x), positive turns clockwise (down).
Point screenDir(double a) { return {std::cos(a), std::sin(a)}; }
Point lerpPoint(Point a, Point b, double t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }

const Color kOutline = Color::hex(0x1b1d2a);
const Color kShadeTone = Color::hex(0x1c2440);
const Color kBlood = Color::hex(0x8e1414);

Color shade(const Color& c, double k) { return c.mix(kShadeTone.withAlpha(c.a), k); }
Color light(const Color& c, double k) { return c.mix(Color::hex(0xfff6e6, c.a), k); }

// --- Pose parameters -----------------------------------------------------------

// Joint angles of one moment. Leg and arm angles are limb directions in the
// body frame (0 down, positive forward); knees and elbows bend by their value.
struct Params {
  double px = 0;    // pelvis x
  double lift = 0;  // height above the ground once the body rests on it
  double roll = 0;  // whole body turned about the pelvis; positive falls backwards
  double lean = 0;  // torso forward from upright
  double head = 0;  // head nod relative to the torso
  double thighB = 0, kneeB = 0, thighF = 0, kneeF = 0;
  double armB = 0, elbowB = 0, armF = 0, elbowF = 0;
  double flat = 0;  // 1 keeps the feet flat on the floor, 0 square to the shins
  double toeB = 0, toeF = 0;
  double mouth = 0;  // 0 closed, 1 wide open
  double eyes = 1;   // 1 open, 0 closed
  double wide = 0;   // eyes wide with fright
  double brow = 0;   // worried brows
  double breath = 0;
};

Params mix(const Params& a, const Params& b, double t) {
  Params r;
  r.px = lerp(a.px, b.px, t);
  r.lift = lerp(a.lift, b.lift, t);
  r.roll = lerp(a.roll, b.roll, t);
  r.lean = lerp(a.lean, b.lean, t);
  r.head = lerp(a.head, b.head, t);
  r.thighB = lerp(a.thighB, b.thighB, t);
  r.kneeB = lerp(a.kneeB, b.kneeB, t);
  r.thighF = lerp(a.thighF, b.thighF, t);
  r.kneeF = lerp(a.kneeF, b.kneeF, t);
  r.armB = lerp(a.armB, b.armB, t);
  r.elbowB = lerp(a.elbowB, b.elbowB, t);
  r.armF = lerp(a.armF, b.armF, t);
  r.elbowF = lerp(a.elbowF, b.elbowF, t);
  r.flat = lerp(a.flat, b.flat, t);
  r.toeB = lerp(a.toeB, b.toeB, t);
  r.toeF = lerp(a.toeF, b.toeF, t);
  r.mouth = lerp(a.mouth, b.mouth, t);
  r.eyes = lerp(a.eyes, b.eyes, t);
  r.wide = lerp(a.wide, b.wide, t);
  r.brow = lerp(a.brow, b.brow, t);
  r.breath = lerp(a.breath, b.breath, t);
  return r;
}

// Where a hand goes when it is placed rather than swung.
enum class Anchor { None, Shoulder, Head, Ground };

struct HandTarget {
  Anchor anchor = Anchor::None;
  Point at;  // relative to the shoulder or head (body frame), or in feet coordinates
};

// A held item placed in feet coordinates: its grip and its screen angle.
struct PropPlace {
  bool placed = false;
  Point grip;
  double angle = 0;
};

struct PoseState {
  Params p;
  bool ground = true;  // rest the body on the floor at y = 0
  double flip = 1;     // -1 once a fleeing person has turned away
  double squash = 1;   // horizontal squeeze while turning
  HandTarget handF, handB;
  PropPlace prop;        // the front-hand item (or the rifle of Shoot)
  bool rifle = false;    // Shoot shows a rifle in any hand
  bool itemFree = true;  // the held item may set the arms
  double flash = 0;
  double blood = 0;
  double pool = 0;
  bool stoneInHand = false;
  bool stoneFlying = false;
  Point stone;
  bool dirtOnBlade = false;
  bool dirtFlying = false;
  Point dirt;
  bool clipProp = false;  // the item goes into the ground: hide what is below it
};

Params standing() {
  Params p;
  p.lean = rad(2);
  p.thighB = rad(-3);
  p.thighF = rad(4);
  p.kneeB = rad(3);
  p.kneeF = rad(4);
  p.armB = rad(-5);
  p.elbowB = rad(10);
  p.armF = rad(4);
  p.elbowF = rad(14);
  return p;
}

double blinkAt(double t, double period) {
  const double m = std::fmod(t, period);
  const double a = std::fabs(m - period * 0.37);
  const double b = std::fabs(m - period * 0.86);
  return std::min(1.0, std::min(a, b) / 2.2);
}

Params idleParams(double t) {
  constexpr double P = 180;
  Params p = standing();
  const double shift = osc(t, P, 1);
  p.breath = osc(t, P, 2);
  p.px = 0.7 * shift;
  p.thighB -= rad(1.6) * shift;
  p.thighF -= rad(1.6) * shift;
  p.kneeB += rad(3) * std::max(0.0, shift);
  p.kneeF += rad(3) * std::max(0.0, -shift);
  p.lean += rad(0.8) * p.breath - rad(1.0) * shift;
  p.head = rad(2) * osc(t, P, 2, 1.2) + rad(1) * osc(t, P, 5);
  p.armB += rad(1.5) * osc(t, P, 3);
  p.armF += rad(1.5) * osc(t, P, 3, 1);
  p.eyes = blinkAt(t, P / 2);
  return p;
}

Params walkParams(double t, double period, double stride, double armSwing) {
  const double ph = 2 * kPi * t / period;
  Params p = standing();
  auto knee = [](double phase) {
    return rad(5) + rad(42) * std::pow(std::max(0.0, std::cos(phase + 0.55)), 1.4);
  };
  p.thighF = rad(2) + stride * std::sin(ph);
  p.thighB = rad(2) + stride * std::sin(ph + kPi);
  p.kneeF = knee(ph);
  p.kneeB = knee(ph + kPi);
  p.armF = rad(3) - armSwing * std::sin(ph);
  p.armB = rad(3) + armSwing * std::sin(ph);
  p.elbowF = rad(14) + rad(16) * std::max(0.0, -std::sin(ph));
  p.elbowB = rad(14) + rad(16) * std::max(0.0, std::sin(ph));
  p.lean = rad(4);
  p.head = rad(1.5) * std::sin(2 * ph);
  p.eyes = blinkAt(t, 90);
  return p;
}

Params runParams(double t) {
  constexpr double P = 18;
  const double ph = 2 * kPi * t / P;
  Params p;
  auto knee = [](double phase) {
    return rad(18) + rad(80) * std::pow(std::max(0.0, std::cos(phase + 0.75)), 1.2);
  };
  p.thighF = rad(12) + rad(36) * std::sin(ph);
  p.thighB = rad(12) + rad(36) * std::sin(ph + kPi);
  p.kneeF = knee(ph);
  p.kneeB = knee(ph + kPi);
  p.armF = rad(8) - rad(40) * std::sin(ph);
  p.armB = rad(8) + rad(40) * std::sin(ph);
  p.elbowF = rad(85);
  p.elbowB = rad(85);
  p.lean = rad(14);
  p.head = rad(-6);
  p.lift = 2.2 * std::max(0.0, std::sin(2 * ph - 0.9));
  p.mouth = 0.2;
  return p;
}

Params talkParams(double t) {
  constexpr double P = 120;
  Params p = idleParams(t * 1.5);
  const double g = std::max(0.0, osc(t, P, 1, 0.4));
  p.armF = rad(24) + rad(14) * osc(t, P, 2) + rad(8) * osc(t, P, 5, 1);
  p.elbowF = rad(70) + rad(24) * osc(t, P, 3, 0.5);
  p.armB = rad(-2) + rad(20) * g;
  p.elbowB = rad(14) + rad(60) * g;
  p.head = rad(4) * osc(t, P, 6) + rad(3) * osc(t, P, 2, 2);
  const double speaking = osc(t, P, 4, 0.2) > -0.45 ? 1.0 : 0.0;
  p.mouth = speaking * (0.3 + 0.35 * (1 + osc(t, P, 22)));
  return p;
}

Params startled(double k) {
  Params p = standing();
  Params s = standing();
  s.lean = rad(-8);
  s.head = rad(-6);
  s.armF = rad(128);
  s.elbowF = rad(52);
  s.armB = rad(112);
  s.elbowB = rad(62);
  s.kneeB = rad(14);
  s.kneeF = rad(12);
  s.thighF = rad(12);
  s.px = -1.5;
  s.mouth = 0.8;
  s.wide = 1;
  s.brow = 1;
  return mix(p, s, k);
}

// Keyframes of a one-shot move.
struct Key {
  double at;
  Params p;
};

enum class Ease { Linear, In, Out, InOut };

double ease(Ease e, double t) {
  switch (e) {
    case Ease::Linear:
      return t;
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOut:
      return smooth(t);
  }
  return t;
}

Params keyed(const std::vector<Key>& keys, double t, Ease e = Ease::InOut) {
  if (t <= keys.front().at) return keys.front().p;
  for (size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].at) {
      const double k = span(t, keys[i - 1].at, keys[i].at);
      return mix(keys[i - 1].p, keys[i].p, ease(e, k));
    }
  }
  return keys.back().p;
}

// --- The poses ---------------------------------------------------------------

PoseState poseIdle(double t) {
  PoseState s;
  s.p = idleParams(t);
  return s;
}

PoseState poseFlinch(double t) {
  PoseState s;
  s.p = startled(motion_ease(t));
  return s;
}

}  // namespace
}  // namespace v2
