/*
 * Draws a jointed person seen from the side and measures the box where they can be hit. evaluate()
 * turns a pose and a time into joint angles, targets and item places; solve() adds the look's
 * measurements and gives joint positions; drawRig() paints them from back to front. drawPerson()
 * and personHitZone() both start from rigFor(), so picture and hit box share one skeleton.
 * Positions are feet coordinates, x forward and y down with the floor at 0, and facing is applied
 * last as a horizontal scale. Nothing is remembered between calls here, so times may come in any
 * order.
 */
#include "content/person_rig.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "content/art_kit.hpp"
#include "content/drawing_probe.hpp"
#include "content/motion.hpp"

namespace v2 {

namespace {

constexpr double kPi = std::numbers::pi;

double rad(double degrees) {
  return degrees * kPi / 180;
}
using art::lerp;
using art::smoothClosed;

using motion::clamp01;
using motion::smooth;
using motion::span;
// `v` on steps of 1/n: a continuous value that a cached part is drawn for.
double step(double v, int n) {
  // Rounding keeps the number of distinct cache keys small. With n = 4 a breath of 0.3 becomes
  // 0.25, and so does every value from 0.125 up to just under 0.375.
  return std::round(v * n) / n;
}
// A sine that makes k cycles every `period` frames, so loops join seamlessly.
double osc(double t, double period, double k, double phase = 0) {
  // The loop joins only when k is a whole number: then t + period gives the same value as t. The
  // offset `phase` is in radians and does not disturb this.
  return std::sin(2 * kPi * k * t / period + phase);
}

double dot(Point a, Point b) {
  return a.x * b.x + a.y * b.y;
}
double length(Point a) {
  return std::hypot(a.x, a.y);
}
// A limb direction: 0 points down, +90 degrees forward (+x), 180 up.
Point limbDir(double a) {
  // Equal to screenDir(90 degrees - a), so growing limb angles turn anticlockwise on screen while
  // growing screen angles turn clockwise. That is why the body's roll is added to limb angles but
  // subtracted from the torso's tilt and from an item's angle.
  return {std::sin(a), std::cos(a)};
}
// A screen direction: 0 points forward (+x), positive turns clockwise (down).
Point screenDir(double a) {
  return {std::cos(a), std::sin(a)};
}
double screenAngle(Point v) {
  return std::atan2(v.y, v.x);
}
// A vector of the body frame turned into feet coordinates by the body's roll.
Point rollVec(Point v, double roll) {
  // With a roll of 90 degrees the vector (0, -1), straight up, becomes (-1, 0), straight back,
  // which matches a body that has fallen on its back.
  return {v.x * std::cos(roll) + v.y * std::sin(roll), v.y * std::cos(roll) - v.x * std::sin(roll)};
}

const Color kOutline = Color::hex(0x1b1d2a);
const Color kShadeTone = Color::hex(0x1c2440);
const Color kBlood = Color::hex(0x9a1616);
const Color kGunMetal = Color::hex(0x2c3038);
const Color kWood = Color::hex(0x7a4b2c);
const Color kSteel = Color::hex(0x9aa3ad);
constexpr double kLine = 0.55;  // outline half-width
// The blood pool under a dead person has spread by this frame; from then on
// nothing of the death moves.
constexpr double kPoolSpreadFrames = 90;

Color shade(const Color& c, double k) {
  // The tone takes the colour's own alpha first, so a mix has the same transparency on both sides.
  return c.mix(kShadeTone.withAlpha(c.a), k);
}
Color light(const Color& c, double k) {
  return c.mix(Color::hex(0xfff6e6, c.a), k);
}

// Fills the shape built by `path` with a thin dark outline around it.
template <typename F>
void outlined(Canvas& c, const Color& color, F path, double line = kLine) {
  // `path` runs twice, so it must only add shapes to the current path and give the same ones both
  // times. The stroke goes first and is centred on the edge; the fill then covers its inner half
  // and leaves a line `line` wide outside the shape.
  c.beginPath();
  path();
  c.stroke(kOutline, line * 2);
  c.beginPath();
  path();
  c.fill(color);
}

// Pass 0 strokes the whole polyline in the outline colour, 1.1 wider than the limb, and pass 1
// strokes it again in its own colour. Finishing one pass before the next keeps outlines from
// crossing the limb at its bends. Without an outline the loop starts at pass 1.
void limb(Canvas& c, std::initializer_list<Point> pts, double width, const Color& color,
          bool outline = true) {
  for (int pass = outline ? 0 : 1; pass < 2; ++pass) {
    c.beginPath();
    bool first = true;
    for (const Point& p : pts) {
      if (first) {
        c.moveTo(p.x, p.y);
        first = false;
      } else {
        c.lineTo(p.x, p.y);
      }
    }
    if (pass == 0) {
      c.stroke(kOutline, width + kLine * 2);
    } else {
      c.stroke(color, width);
    }
  }
}

// --- Pose parameters -----------------------------------------------------------

// Joint angles of one moment. Leg and arm angles are limb directions in the
// body frame (0 down, positive forward); knees and elbows bend by their value.
struct Params {
  // Every field here also needs a line in mix(), which blends field by field.
  double px = 0;    // pelvis x
  double lift = 0;  // height above the ground once the body rests on it
  double roll = 0;  // the whole body turned about the pelvis; positive falls backwards
  double lean = 0;  // torso forward from upright
  double head = 0;  // head nod relative to the torso
  // The shin points along thigh - knee and the forearm along arm + elbow, so positive values fold
  // a knee backwards and an elbow forwards. The limbs ending in B are drawn shaded and behind the
  // torso, those ending in F in front of it.
  double thighB = 0, kneeB = 0, thighF = 0, kneeF = 0;
  double armB = 0, elbowB = 0, armF = 0, elbowF = 0;
  double flat = 0;  // 1 keeps the feet flat on the floor, 0 square to the shins
  // Subtracted from the foot's direction in legFK(), so a positive value tips the toe down and a
  // negative one raises it.
  double toeB = 0, toeF = 0;
  double mouth = 0;  // 0 closed, 1 wide open
  double eyes = 1;   // 1 open, 0 closed
  double wide = 0;   // eyes wide with fright
  double brow = 0;   // worried brows
  // Runs between -1 and 1 in the poses that breathe; torsoProfile() swells the chest with it and
  // solve() moves the neck a little.
  double breath = 0;
};

// The result starts from the defaults, so a field without a line here would jump to its default
// during every blend instead of moving from a to b.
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

// solve() looks the goal up after the body has been set down on the floor. A target tied to the
// shoulder or head therefore follows the body, while a ground target stays where it is however the
// body sways.
struct Target {
  Anchor anchor = Anchor::None;
  Point at;           // body frame from the shoulder or head, or feet coordinates
  double weight = 1;  // blend from the swung hand to the target
};

// A held item: its grip and its screen angle. A shoulder anchor places it in
// the body frame from the shoulder, a ground anchor in feet coordinates.
struct PropPlace {
  Anchor anchor = Anchor::None;
  Point grip;
  double angle = 0;
};

// What a pose decides about one moment, before any body measurement is known. The defaults suit a
// plain standing pose: feet on the floor, no targets, no placed item, and the held item free to
// set the arms.
struct PoseState {
  Params p;
  bool ground = true;  // rest the body on the floor at y = 0
  double flip = 1;     // -1 once a fleeing person has turned away
  double squash = 1;   // horizontal squeeze while turning
  Target handF, handB;
  Target footF, footB;   // climbing feet (ground anchor only)
  PropPlace prop;        // the front-hand item, or the rifle of Shoot
  bool rifle = false;    // Shoot shows a rifle even in an empty hand
  bool itemFree = true;  // the held item may set the arms
  bool hideItem = false;
  bool dropRifle = false;
  double flash = 0;
  double blood = 0;
  double pool = 0;
  bool stoneInHand = false;
  bool stoneFlying = false;
  Point stone;
  bool dirtOnBlade = false;
  bool dirtFlying = false;
  Point dirt;
  bool clipProp = false;  // the item goes into the ground: hide what is below y = 0
  double sip = 0;         // a glass raised to the mouth
  bool bucket = false;    // the back hand carries the bucket
};

// The base that many poses adjust. The thighs stand 7 degrees apart and the arms 9, so the limbs
// of the far side stay visible beside the near ones.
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

// Eyes close for a few frames twice a period.
double blinkAt(double t, double period) {
  // The eyes shut at 37% and 86% of the period and open in proportion to the distance from the
  // nearer of the two, fully after 2.2 frames. With a period of 90 the centres are 33.3 and 77.4,
  // so at 34.4 the eyes are half open.
  const double m = std::fmod(std::fabs(t), period);
  const double a = std::fabs(m - period * 0.37);
  const double b = std::fabs(m - period * 0.86);
  return std::min(1.0, std::min(a, b) / 2.2);
}

// The weight shifts once and the chest breathes twice in 180 frames; the other waves also make
// whole numbers of cycles, so the loop closes. As the pelvis moves forward both thighs turn back,
// which keeps the feet roughly in place, and one knee or the other gives way depending on the side
// of the shift.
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

// The two legs run half a cycle apart and each arm swings against the leg of its own side.
// Starting from phase 0, the front thigh is upright plus 2 degrees and moving forward; a quarter
// of the cycle later it reaches its furthest, 23 degrees.
Params walkParams(double t) {
  constexpr double P = 30;
  const double ph = 2 * kPi * t / P;
  Params p = standing();
  // The knee folds while its thigh swings forward, up to 49 degrees, which lifts that foot past
  // the other one, and stays near 5 degrees while the thigh travels back. The clamp at 0 is needed
  // because pow() of a negative base with a fractional exponent gives NaN.
  auto knee = [](double phase) {
    return rad(5) + rad(44) * std::pow(std::max(0.0, std::cos(phase + 0.55)), 1.4);
  };
  p.thighF = rad(2) + rad(21) * std::sin(ph);
  p.thighB = rad(2) + rad(21) * std::sin(ph + kPi);
  p.kneeF = knee(ph);
  p.kneeB = knee(ph + kPi);
  p.armF = rad(3) - rad(17) * std::sin(ph);
  p.armB = rad(3) + rad(17) * std::sin(ph);
  p.elbowF = rad(14) + rad(16) * std::max(0.0, -std::sin(ph));
  p.elbowB = rad(14) + rad(16) * std::max(0.0, std::sin(ph));
  p.lean = rad(4);
  p.head = rad(1.5) * std::sin(2 * ph);
  p.breath = std::sin(2 * ph);
  return p;
}

// Built from zeroed parameters, not from standing(), because nearly every joint differs from a
// stance. Thighs swing 36 degrees either way around 14 and the elbows stay locked near a right
// angle.
Params runParams(double t) {
  constexpr double P = 18;
  const double ph = 2 * kPi * t / P;
  Params p;
  auto knee = [](double phase) {
    return rad(16) + rad(88) * std::pow(std::max(0.0, std::cos(phase + 0.8)), 1.2);
  };
  p.thighF = rad(14) + rad(36) * std::sin(ph);
  p.thighB = rad(14) + rad(36) * std::sin(ph + kPi);
  p.kneeF = knee(ph);
  p.kneeB = knee(ph + kPi);
  p.armF = rad(10) - rad(42) * std::sin(ph);
  p.armB = rad(10) + rad(42) * std::sin(ph);
  p.elbowF = rad(88);
  p.elbowB = rad(88);
  p.lean = rad(13);
  p.head = rad(-5);
  // The wave runs twice per cycle, so the body leaves the ground once for each step. Where the
  // sine is negative the lift is 0 and solve() puts the lowest foot on the floor.
  p.lift = 2.4 * std::max(0.0, std::sin(2 * ph - 0.9));
  p.mouth = 0.25;
  return p;
}

Params talkParams(double t) {
  constexpr double P = 120;
  // 120 frames of talk times 1.5 make the 180 frames of one idle loop, so the sway underneath
  // closes together with the gestures. Arms, head, mouth and eyes are then replaced by those of a
  // speaker.
  Params p = idleParams(t * 1.5);
  const double g = std::max(0.0, osc(t, P, 1, 0.4));
  p.armF = rad(26) + rad(14) * osc(t, P, 2) + rad(8) * osc(t, P, 5, 1);
  p.elbowF = rad(72) + rad(24) * osc(t, P, 3, 0.5);
  p.armB = rad(-2) + rad(22) * g;
  p.elbowB = rad(14) + rad(62) * g;
  p.head = rad(4) * osc(t, P, 6) + rad(3) * osc(t, P, 2, 2);
  // A slow wave decides whether the person is speaking or pausing, and a quick one of 22 cycles
  // moves the lips meanwhile. The opening runs from 0.15 to 0.75 while speaking and is exactly 0
  // in a pause.
  const double speaking = osc(t, P, 4, 0.2) > -0.45 ? 1.0 : 0.0;
  p.mouth = speaking * (0.15 + 0.3 * (1 + osc(t, P, 22)));
  p.eyes = blinkAt(t, 60);
  return p;
}

// Shared by poseFlinch() and poseFlee(), so that both begin with the same jump of fright.
Params startledParams() {
  Params s = standing();
  s.lean = rad(-9);
  s.head = rad(-7);
  s.armF = rad(130);
  s.elbowF = rad(50);
  s.armB = rad(112);
  s.elbowB = rad(62);
  s.kneeB = rad(16);
  s.kneeF = rad(14);
  s.thighF = rad(12);
  s.px = -1.5;
  s.mouth = 0.8;
  s.wide = 1;
  s.brow = 1;
  return s;
}

// A pose to be reached at time `at`, for keyed().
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

// `keys` must hold at least one entry and be sorted by time. Before the first key its pose is
// held, after the last key that one. The easing works on each gap by itself, so with InOut the
// movement slows down at every key. Between keys at 9 and 13, time 11 gives an even mix of the two
// poses.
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

PoseState poseFlinch(double t) {
  // The fright comes in over 5 frames, fast at first because of the cubic ease. A small hop peaks
  // at 1.6 units at frame 3.5 and is over at 7. The tremble fades in from frame 5 to 9 and then
  // goes on, so the pose stays alive for as long as it is held.
  PoseState s;
  const double k = 1 - std::pow(1 - span(t, 0, 5), 3);
  s.p = mix(standing(), startledParams(), k);
  s.p.lift = 1.6 * std::sin(kPi * span(t, 0, 7));
  const double tremble = std::sin(t * 2.3) * span(t, 5, 9);
  s.p.armF += rad(3) * tremble;
  s.p.armB -= rad(3) * tremble;
  s.p.head += rad(1.2) * tremble;
  s.p.breath = osc(t, 24, 1);
  return s;
}

PoseState poseFlee(double t) {
  PoseState s;
  const Params startle = startledParams();
  if (t < 4) {
    s.p = mix(standing(), startle, smooth(t / 4));
    return s;
  }
  // The run's own clock reads 0 at frame 10, when the turn is done. During the turn its time is
  // negative, which the sines accept.
  Params run = runParams(t - 10);
  run.armB = rad(145) + rad(18) * std::sin(t * 0.7);
  run.elbowB = rad(35);
  run.mouth = 0.8;
  run.wide = 1;
  run.brow = 1;
  run.lean = rad(18);
  const double k = span(t, 4, 10);
  s.p = mix(startle, run, smooth(k));
  // The turn is faked by squeezing the figure sideways: the width follows |cos| from 1 down and
  // back up to 1. It is held at 0.3 or more so the figure does not shrink to a line. At frame 5.5,
  // a quarter of the way, the width is 0.71.
  s.squash = std::max(0.3, std::fabs(std::cos(kPi * k)));
  // The mirror switches at frame 7, the narrowest moment, where the swap shows least. From then on
  // the figure faces against the `facing` given to drawPerson().
  s.flip = k < 0.5 ? 1 : -1;
  return s;
}

PoseState poseDuck(double t) {
  PoseState s;
  Params d;
  d.thighF = rad(88);
  d.kneeF = rad(128);
  d.thighB = rad(72);
  d.kneeB = rad(132);
  d.flat = 1;
  d.toeB = rad(-10);
  d.lean = rad(48);
  d.head = rad(18);
  d.px = -2;
  d.armF = rad(150);
  d.elbowF = rad(120);
  d.armB = rad(140);
  d.elbowB = rad(120);
  d.mouth = 0.35;
  d.eyes = 0.15;
  d.brow = 1;
  // One progress value drives both the body's fold and the pull of the hands, so the hands travel
  // from their swung position to the head just as the crouch completes at frame 7.
  const double k = smooth(span(t, 0, 7));
  s.p = mix(standing(), d, k);
  const double tremble = std::sin(t * 2.6) * span(t, 6, 9);
  s.p.lean += rad(1.2) * tremble;
  s.p.breath = osc(t, 16, 1);
  s.handF = {Anchor::Head, {1.5, -4.5}, k};
  s.handB = {Anchor::Head, {-2.0, -5.0}, k};
  return s;
}

// Every wave makes a whole number of cycles in 60 frames, so the loop closes although arms, legs,
// torso and head move at different rates. The absolute value on the lift turns 4 cycles into 8
// small hops.
PoseState posePanic(double t) {
  constexpr double P = 60;
  PoseState s;
  Params p = standing();
  p.armF = rad(128) + rad(48) * osc(t, P, 6);
  p.elbowF = rad(40) + rad(30) * osc(t, P, 6, 1.2);
  p.armB = rad(118) + rad(48) * osc(t, P, 6, 2.6);
  p.elbowB = rad(40) + rad(30) * osc(t, P, 6, 3.8);
  p.thighF = rad(8) + rad(12) * osc(t, P, 4);
  p.kneeF = rad(10) + rad(20) * std::max(0.0, osc(t, P, 4, 0.5));
  p.thighB = rad(-4) - rad(12) * osc(t, P, 4);
  p.kneeB = rad(10) + rad(20) * std::max(0.0, osc(t, P, 4, 0.5 + kPi));
  p.lift = 1.4 * std::fabs(osc(t, P, 4));
  p.lean = rad(-4) + rad(5) * osc(t, P, 3);
  p.head = rad(7) * osc(t, P, 9);
  p.mouth = 0.85 + 0.15 * osc(t, P, 12);
  p.wide = 1;
  p.brow = 1;
  s.p = p;
  return s;
}

// The body is hit, buckles at the knees, falls on its back, bounces and settles. Each stage starts
// from the pose in which the one before it ended, so the movement has no jumps. From
// kPoolSpreadFrames on the result no longer depends on t, which drawPerson() relies on to reuse
// one bitmap.
PoseState poseDeath(double t) {
  PoseState s;
  Params jerk = standing();
  jerk.lean = rad(-22);
  jerk.head = rad(-28);
  jerk.armF = rad(62);
  jerk.elbowF = rad(42);
  jerk.armB = rad(36);
  jerk.elbowB = rad(30);
  jerk.kneeF = rad(10);
  jerk.kneeB = rad(10);
  jerk.px = -1.5;
  jerk.mouth = 0.7;
  jerk.eyes = 0.5;
  jerk.wide = 0.5;
  Params buckle;
  buckle.thighF = rad(42);
  buckle.kneeF = rad(112);
  buckle.thighB = rad(18);
  buckle.kneeB = rad(106);
  buckle.toeB = rad(30);
  buckle.toeF = rad(20);
  buckle.lean = rad(-6);
  buckle.head = rad(24);
  buckle.armF = rad(14);
  buckle.elbowF = rad(24);
  buckle.armB = rad(8);
  buckle.elbowB = rad(20);
  buckle.px = -3;
  buckle.mouth = 0.4;
  buckle.eyes = 0.15;
  Params lie;
  // The whole body turns by 90 degrees, and limb angles stay relative to it. An arm at 184
  // degrees, which would point up on a standing person, here lies stretched out past the head.
  lie.roll = rad(90);
  lie.thighF = rad(34);
  lie.kneeF = rad(56);
  lie.thighB = rad(8);
  lie.kneeB = rad(14);
  lie.lean = rad(-4);
  lie.head = rad(-16);
  lie.armB = rad(184);
  lie.elbowB = rad(-8);
  lie.armF = rad(-6);
  lie.elbowF = rad(12);
  lie.px = -10;
  lie.mouth = 0.25;
  lie.eyes = 0;
  Params bounce = lie;
  bounce.roll = rad(82);
  bounce.head = rad(-4);
  bounce.armF = rad(20);
  bounce.thighF = rad(44);
  if (t < 3) {
    s.p = mix(standing(), jerk, 1 - (1 - t / 3) * (1 - t / 3));
  } else if (t < 12) {
    s.p = mix(jerk, buckle, smooth(span(t, 3, 12)));
  } else if (t < 25) {
    // Squaring the progress makes the fall gather speed: halfway through, at frame 18.5, only a
    // quarter of the way has been covered.
    const double k = span(t, 12, 25);
    s.p = mix(buckle, lie, k * k);
  } else if (t < 28) {
    s.p = mix(lie, bounce, smooth(span(t, 25, 28)));
  } else {
    s.p = mix(bounce, lie, smooth(span(t, 28, 32)));
  }
  s.blood = smooth(span(t, 0, 4));
  s.pool = smooth(span(t, 30, kPoolSpreadFrames));
  // Frame 4 is also where drawRig() starts the rifle's fall. frontItem() stops showing it in the
  // hand once this is set, so the two must agree or the rifle would appear twice or vanish for a
  // while.
  s.dropRifle = t > 4;
  return s;
}

PoseState poseThrow(double t) {
  PoseState s;
  Params wind = standing();
  wind.lean = rad(-12);
  wind.head = rad(-4);
  wind.armF = rad(-128);
  wind.elbowF = rad(48);
  wind.armB = rad(62);
  wind.elbowB = rad(34);
  wind.thighF = rad(24);
  wind.kneeF = rad(6);
  wind.thighB = rad(-14);
  wind.kneeB = rad(16);
  Params release = wind;
  release.lean = rad(16);
  release.head = rad(4);
  release.armF = rad(118);
  release.elbowF = rad(8);
  release.armB = rad(-28);
  release.elbowB = rad(40);
  release.mouth = 0.4;
  Params follow = release;
  follow.lean = rad(24);
  follow.armF = rad(32);
  follow.elbowF = rad(22);
  follow.armB = rad(-42);
  follow.thighB = rad(-26);
  follow.kneeB = rad(40);
  follow.mouth = 0.1;
  // The last key is the first moment of the idle loop, and from frame 38 the idle clock starts at
  // 0, so the throw runs into idling without a jump.
  const Params rest = idleParams(0);
  s.p = keyed({{0, standing()}, {9, wind}, {13, release}, {18, follow}, {38, rest}}, t);
  if (t >= 38) s.p = idleParams(t - 38);
  s.itemFree = false;
  s.hideItem = true;
  // Up to the release frame drawRig() draws the stone at the hand. After it, rigFor() works out
  // the stone's flight.
  s.stoneInHand = t < kThrowReleaseFrame;
  return s;
}

// Grip and angle relative to the shoulder. Negative angles point the muzzle upwards, because
// screen angles turn clockwise.
PropPlace rifleLowReady() {
  return {Anchor::Shoulder, {5.5, 15}, rad(-38)};
}
PropPlace rifleAim() {
  return {Anchor::Shoulder, {10.5, -1.8}, rad(-2)};
}

// The result keeps a's anchor, so both places must use the same one; grips measured from different
// origins cannot be mixed.
PropPlace mixProp(const PropPlace& a, const PropPlace& b, double k) {
  return {a.anchor, lerp(a.grip, b.grip, k), lerp(a.angle, b.angle, k)};
}

PoseState poseShoot(const PersonLook& look, double t) {
  PoseState s;
  Params aim = standing();
  aim.lean = rad(6);
  aim.head = rad(17);
  aim.thighF = rad(14);
  aim.thighB = rad(-11);
  aim.kneeF = rad(8);
  aim.eyes = 0.45;
  // The product of a rise and a fall: the gun comes up over frames 0 to 12, stays up, and goes
  // down over 28 to 40. At frame 34 the second factor is 0.5, so the gun is half raised.
  const double up = smooth(span(t, 0, 12)) * (1 - smooth(span(t, 28, 40)));
  s.p = mix(t < 40 ? standing() : idleParams(t - 40), aim, up);
  s.p.breath = osc(t, 60, 1);
  const bool pistol = look.item == Item::Pistol;
  PropPlace low = pistol ? PropPlace{Anchor::Shoulder, {5, 18}, rad(70)} : rifleLowReady();
  PropPlace hi = pistol ? PropPlace{Anchor::Shoulder, {17, 1.5}, rad(-1)} : rifleAim();
  s.prop = mixProp(low, hi, up);
  // The recoil starts at full strength on the shot and drops to about 37% after 2.5 frames.
  // Multiplying by `up` keeps it from disturbing a gun that is already lowered. It pushes the grip
  // back, tips the muzzle up and rocks torso and head with it.
  if (t >= kShootFireFrame) {
    const double r = std::exp(-(t - kShootFireFrame) / 2.5) * up;
    s.prop.grip.x -= 2.2 * r;
    s.prop.angle -= rad(8) * r;
    s.p.lean -= rad(3) * r;
    s.p.head -= rad(3) * r;
    s.flash = t < kShootFireFrame + 2 ? 1 - (t - kShootFireFrame) / 2 : 0;
  }
  s.rifle = !pistol;
  s.itemFree = false;
  return s;
}

// Both feet are flat and the thighs nearly level. No seat height is given: solve() sets the feet
// on the floor and the pelvis ends up where the legs hold it, about 17 units up at height 1. A
// seat drawn under the person has to match that.
PoseState poseSit(double t) {
  constexpr double P = 180;
  PoseState s;
  Params p;
  p.thighF = rad(86);
  p.kneeF = rad(84);
  p.thighB = rad(80);
  p.kneeB = rad(72);
  p.flat = 1;
  p.lean = rad(-3) + rad(1) * osc(t, P, 2);
  p.head = rad(3) * osc(t, P, 1, 1);
  p.armF = rad(24);
  p.elbowF = rad(52);
  p.armB = rad(16);
  p.elbowB = rad(60);
  p.breath = osc(t, P, 2);
  p.eyes = blinkAt(t, P / 2);
  s.p = p;
  return s;
}

// Kneeling on the back knee. For an average build at height 1 the front sole and the underside of
// the back knee reach about 16.5 and 16.6 units below the pelvis, so both seem to touch the ground
// when solve() sets the body down.
PoseState poseCrouch(double t) {
  constexpr double P = 180;
  PoseState s;
  Params p;
  p.thighF = rad(82);
  p.kneeF = rad(88);
  p.thighB = rad(-8);
  p.kneeB = rad(88);
  p.flat = 1;
  p.toeB = rad(-45);
  p.lean = rad(10) + rad(1) * osc(t, P, 2);
  p.head = rad(-4) + rad(3) * osc(t, P, 1);
  p.armF = rad(46);
  p.elbowF = rad(46);
  p.armB = rad(14);
  p.elbowB = rad(28);
  p.breath = osc(t, P, 2);
  p.eyes = blinkAt(t, P / 2);
  s.p = p;
  return s;
}

// The idle movement runs at double speed so that its 180 frames fit the 90 of this loop. The
// raised forearm swings between 12 and 46 degrees, six times per loop.
PoseState poseWave(double t) {
  constexpr double P = 90;
  PoseState s;
  s.p = idleParams(t * 2);
  s.p.armF = rad(158);
  s.p.elbowF = rad(12) + rad(34) * (0.5 + 0.5 * osc(t, P, 6));
  s.p.lean = rad(-2);
  s.p.head = rad(-6);
  s.p.mouth = 0.35;
  s.itemFree = false;
  s.hideItem = true;
  return s;
}

// The person climbs in place: the pelvis keeps its height, and the hands and feet slide down with
// the rungs they hold. The floor rule is switched off, since it would pull the body down to
// whichever foot is lowest.
PoseState poseClimb(double t) {
  constexpr double P = 40;
  PoseState s;
  Params p;
  p.px = -1;
  p.lean = rad(3) + rad(2) * osc(t, P, 2);
  p.head = rad(-14);
  p.breath = osc(t, P, 2);
  s.p = p;
  s.ground = false;
  // Each limb holds a rung while the body rises past it, then reaches for the next.
  auto hand = [&](double phase) {
    const double u = std::fmod(t / P + phase, 1.0);
    if (u < 0.5) return Point{7.5, lerp(-66, -53, u / 0.5)};
    const double k = smooth((u - 0.5) / 0.5);
    return Point{7.5 - 3.5 * std::sin(kPi * k), lerp(-53, -66, k)};
  };
  auto foot = [&](double phase) {
    const double u = std::fmod(t / P + phase, 1.0);
    if (u < 0.5) return Point{6.5, lerp(-13, -1, u / 0.5)};
    const double k = smooth((u - 0.5) / 0.5);
    return Point{6.5 - 4 * std::sin(kPi * k), lerp(-1, -13, k)};
  };
  // A hand moves together with the foot of the other side, and the two pairs are half a cycle
  // apart, so one hand and one foot are holding at any moment. The positions are fixed feet
  // coordinates and do not grow with the person's height.
  s.handF = {Anchor::Ground, hand(0), 1};
  s.handB = {Anchor::Ground, hand(0.5), 1};
  s.footF = {Anchor::Ground, foot(0.5), 1};
  s.footB = {Anchor::Ground, foot(0), 1};
  s.itemFree = false;
  s.hideItem = true;
  return s;
}

// Digging with a shovel: push the blade in, lever, lift and toss.
PoseState poseDig(double t) {
  // The movement is described by the blade's tip, and the hands follow from it. The last key
  // repeats the first one, so the loop closes at frame 60. A positive tip y lies under the ground,
  // where clipProp hides the blade.
  constexpr double P = 60;
  const double u = std::fmod(t, P);
  struct DigKey {
    double at;
    Point tip;
    double angle;
    double lean;
  };
  static const std::array<DigKey, 6> keys{{{0, {18, -3}, rad(76), rad(30)},
                                           {10, {19, 4}, rad(80), rad(36)},
                                           {22, {18, 2}, rad(52), rad(40)},
                                           {34, {17, -14}, rad(26), rad(22)},
                                           {42, {17, -24}, rad(-10), rad(10)},
                                           {60, {18, -3}, rad(76), rad(30)}}};
  // Finds the gap that holds u and stops at the last key at the latest. At u = 28 it lies between
  // the keys at 22 and 34: progress 0.5, tip (17.5, -6), angle 39 degrees.
  size_t i = 1;
  while (i + 1 < keys.size() && u > keys[i].at) ++i;
  const double k = smooth(span(u, keys[i - 1].at, keys[i].at));
  const Point tip = lerp(keys[i - 1].tip, keys[i].tip, k);
  const double angle = lerp(keys[i - 1].angle, keys[i].angle, k);
  PoseState s;
  Params p = standing();
  p.lean = lerp(keys[i - 1].lean, keys[i].lean, k);
  p.head = rad(8);
  p.thighF = rad(22);
  p.kneeF = rad(16) + rad(10) * std::sin(kPi * span(u, 0, 30));
  p.thighB = rad(-12);
  p.kneeB = rad(8);
  p.breath = osc(t, P, 1);
  s.p = p;
  constexpr double kBlade = 26;
  // solve() wants the grip, so it is stepped back from the tip along the shaft. Both hands then
  // land on the shaft wherever the blade goes.
  s.prop = {Anchor::Ground, tip - screenDir(angle) * kBlade, angle};
  s.clipProp = true;
  s.dirtOnBlade = u > 16 && u < 42;
  if (u >= 42) {
    // The earth leaves the blade where the lift ended and follows a parabola: it peaks 7.5 frames
    // later at y = -36 and has flown to x = 64.8 by the end of the loop. drawRig() scatters four
    // clods around this point.
    const double f = u - 42;
    s.dirtFlying = true;
    s.dirt = Point{18 + 2.6 * f, -27 - 2.4 * f + 0.16 * f * f};
  }
  s.itemFree = false;
  return s;
}

// Wiping a window (squeegee or bare hand) or rolling paint up and down a wall.
PoseState poseWork(const PersonLook& look, double t) {
  constexpr double P = 60;
  if (look.item == Item::Shovel) return poseDig(t);
  PoseState s;
  s.p = standing();
  s.p.breath = osc(t, P, 1);
  s.p.eyes = blinkAt(t, P);
  s.itemFree = false;
  // k runs from 0 with the roller at its highest to 1 at its lowest, halfway through the loop, and
  // back. The roller's place is fixed on the wall and the grip is derived from it, 24 units back
  // along the handle; torso, head and front knee bend with the same k.
  if (look.item == Item::PaintRoller) {
    const double k = 0.5 - 0.5 * std::cos(2 * kPi * t / P);
    const Point roller{24, lerp(-70, -26, k)};
    const double angle = lerp(rad(-74), rad(-18), k);
    s.prop = {Anchor::Ground, roller - screenDir(angle) * 24, angle};
    s.p.lean = lerp(rad(-4), rad(16), k);
    s.p.head = lerp(rad(-18), rad(4), k);
    s.p.thighF = rad(12);
    s.p.thighB = rad(-8);
    s.p.kneeF = lerp(rad(4), rad(18), k);
    return s;
  }
  // A wipe: the hand sweeps a loop on the glass in front.
  const double ph = 2 * kPi * t / P * 2;
  const Point at{12.5 + 1.5 * std::cos(ph), -3 + 8 * std::sin(ph)};
  // The target and the squeegee's grip are the same point, so the hand makes the same loop with or
  // without the tool. The wave makes two rounds in 60 frames.
  s.handF = {Anchor::Shoulder, at, 1};
  s.p.lean = rad(4) + rad(2) * std::sin(ph);
  s.p.head = rad(-4) + rad(5) * std::sin(ph);
  s.p.px = 0.4 * std::cos(ph);
  if (look.item == Item::Squeegee) {
    s.prop = {Anchor::Shoulder, at, rad(-55) + rad(10) * std::cos(ph)};
  }
  return s;
}

// The one place where a pose becomes a PoseState. Time is held at 0 or more because several poses
// fold it with fmod(), which would give negative remainders. The held item is applied after the
// pose, so it may overwrite the arms the pose has set.
PoseState evaluate(const PersonLook& look, Pose pose, double t) {
  t = std::max(0.0, t);
  PoseState s;
  switch (pose) {
    case Pose::Idle:
      s.p = idleParams(t);
      break;
    case Pose::Walk:
      s.p = walkParams(t);
      break;
    case Pose::Run:
      s.p = runParams(t);
      break;
    case Pose::Talk:
      s.p = talkParams(t);
      break;
    case Pose::Flinch:
      s = poseFlinch(t);
      break;
    case Pose::Flee:
      s = poseFlee(t);
      break;
    case Pose::Duck:
      s = poseDuck(t);
      break;
    case Pose::Panic:
      s = posePanic(t);
      break;
    case Pose::Death:
      s = poseDeath(t);
      break;
    case Pose::Throw:
      s = poseThrow(t);
      break;
    case Pose::Shoot:
      s = poseShoot(look, t);
      break;
    case Pose::Sit:
      s = poseSit(t);
      break;
    case Pose::Crouch:
      s = poseCrouch(t);
      break;
    case Pose::Work:
      s = poseWork(look, t);
      break;
    case Pose::Wave:
      s = poseWave(t);
      break;
    case Pose::Climb:
      s = poseClimb(t);
      break;
  }
  // How the held item sets the arms in the poses that leave it free.
  const bool calm = pose == Pose::Idle || pose == Pose::Walk || pose == Pose::Talk ||
                    pose == Pose::Sit || pose == Pose::Crouch || pose == Pose::Run;
  // In the poses outside this group the item either was placed by the pose itself or is drawn at
  // the swung hand by drawHandItem().
  if (s.itemFree && calm) {
    // Two bobs in the 30 frames of a walk cycle, one for each step, so a carried item moves with
    // the gait.
    const double bob = pose == Pose::Walk ? 0.6 * std::sin(4 * kPi * t / 30) : 0;
    switch (look.item) {
      case Item::Rifle:
        s.prop = rifleLowReady();
        s.prop.grip.y += bob;
        if (pose == Pose::Sit) s.prop = {Anchor::Shoulder, {9, 14}, rad(-20)};
        break;
      case Item::Shovel:
        if (pose == Pose::Walk || pose == Pose::Run) {
          // At 205 degrees the shovel points back and up, which lays it over the shoulder.
          s.prop = {Anchor::Shoulder, {6, 5 + bob}, rad(205)};
          s.handB.anchor = Anchor::None;
        } else if (pose == Pose::Idle || pose == Pose::Talk) {
          // The shovel stands on the ground almost upright. A ground place does not follow the
          // body, so the pelvis shift is added by hand to keep the grip beside the swaying person.
          s.prop = {Anchor::Ground, {11 + s.p.px, -30}, rad(83)};
        }
        break;
      case Item::PaintRoller:
        if (pose == Pose::Idle || pose == Pose::Talk || pose == Pose::Walk) {
          s.prop = {Anchor::Shoulder, {7, 9 + bob}, rad(-96)};
        }
        break;
      case Item::Squeegee:
        s.p.armF = rad(8);
        s.p.elbowF = rad(70);
        break;
      case Item::Glass:
        if (pose != Pose::Run) {
          // One sip per idle loop, between frames 100 and 136. The factor 1.6 drives the value
          // past 1, where smooth() holds it, so the glass rests at the mouth from about frame 108
          // to 128 and does not turn back at once.
          const double sip =
              pose == Pose::Idle ? std::sin(kPi * span(std::fmod(t, 180.0), 100, 136)) : 0;
          s.sip = smooth(sip * 1.6);
          s.handF = {Anchor::Shoulder, {7.5, 10.5}, 1};
          if (s.sip > 0) {
            s.handF = {Anchor::Shoulder, lerp({7.5, 10.5}, {6.5, -3.5}, s.sip), 1};
            s.p.head -= rad(10) * s.sip;
          }
        }
        break;
      case Item::Phone:
        if (pose == Pose::Talk) {
          s.handF = {Anchor::Head, {-0.2, 1.6}, 1};
          s.p.elbowF = rad(150);
        } else if (pose == Pose::Idle || pose == Pose::Sit) {
          s.handF = {Anchor::Shoulder, {8, 9}, 1};
          s.p.head += rad(14);
        }
        break;
      case Item::Pistol:
        if (pose == Pose::Idle || pose == Pose::Talk) {
          s.p.armF = rad(10);
          s.p.elbowF = rad(20);
        }
        break;
      case Item::Bucket:
      case Item::None:
        break;
    }
  }
  // Runs after the front item so that the back arm hangs straight under the bucket's weight. In
  // poses outside this condition `bucket` stays false and drawRig() shows no bucket.
  if (look.backItem == Item::Bucket && (calm || pose == Pose::Work) && pose != Pose::Sit) {
    s.p.armB = rad(-2);
    s.p.elbowB = rad(4);
    s.handB.anchor = Anchor::None;
    s.bucket = true;
  }
  return s;
}

// --- Solving the skeleton ----------------------------------------------------------

struct Dims {
  // Lengths along the bones grow with the person's height; the head and the foot do not.
  double thigh, shin, upper, fore, torso, neck, headRx, headRy, foot, sole;
  // Thicknesses of the limbs and the radius of the hand, set by the build.
  double thighW, shinW, upperW, foreW, hand;
  // How far the torso reaches behind (B) and in front (F) of its axis at hip, waist, chest and
  // belly; torsoProfile() runs its outline through them.
  double hipB, waistB, chestB, chestF, bellyF, hipF;
  double hipH;  // pelvis height standing straight
};

// The height is limited to 0.6 to 1.4 here, and drawPerson() counts on the upper limit when it
// tests whether the figure can be seen.
Dims dims(const PersonLook& look) {
  const double h = std::clamp(look.height, 0.6, 1.4);
  Dims d{};
  d.thigh = 14 * h;
  d.shin = 13 * h;
  d.upper = 10 * h;
  d.fore = 9.2 * h;
  d.torso = 19 * h;
  d.neck = 2.0 * h;
  d.headRx = 5.0;
  d.headRy = 5.6;
  d.foot = 5.3;
  d.sole = 1.6;
  switch (look.build) {
    case Build::Slim:
      // The values are assigned by position, so their order must follow the members of Dims; a
      // member inserted in the middle would shift every number after it. The lengths already
      // worked out are passed through and hipH is filled in below.
      d = {d.thigh, d.shin, d.upper, d.fore, d.torso, d.neck, d.headRx, d.headRy,
           d.foot,  d.sole, 5.0,     4.2,    3.5,     3.1,    1.75,     3.3,
           3.0,     3.5,    3.6,     3.0,    3.4,     0};
      break;
    case Build::Average:
      d = {d.thigh, d.shin, d.upper, d.fore, d.torso, d.neck, d.headRx, d.headRy,
           d.foot,  d.sole, 6.0,     4.9,    4.2,     3.7,    1.95,     4.0,
           3.6,     4.2,    4.5,     4.0,    4.0,     0};
      break;
    case Build::Heavy:
      d = {d.thigh,
           d.shin,
           d.upper,
           d.fore,
           d.torso,
           d.neck,
           d.headRx + 0.3,
           d.headRy + 0.2,
           d.foot,
           d.sole,
           7.6,
           6.0,
           5.4,
           4.8,
           2.2,
           5.4,
           5.0,
           5.3,
           6.6,
           8.6,
           6.0,
           0};
      break;
  }
  // Measured from the sole to the pelvis with straight legs: 28.6 at height 1.
  d.hipH = d.thigh + d.shin + d.sole;
  return d;
}

struct Leg {
  Point knee, ankle, heel, toe;
};

struct Arm {
  Point elbow, hand;
};

// One solved moment. The positions are feet coordinates of a person facing +x; the mirror and the
// squeeze of a turn are applied later, in drawPerson() and personHitZone().
struct Rig {
  Dims d;
  PoseState s;
  double tilt = 0;      // torso screen rotation
  double headTilt = 0;  // head screen rotation
  Point pelvis, top, shoulder, headC;
  Leg legB, legF;
  Arm armB, armF;
  PropPlace prop;  // in feet coordinates (anchor Ground) once solved
  bool hasProp = false;
  // Filled in by rigFor() during a throw, once the stone has left the hand.
  Point stone;
};

// The torso's side profile in its own frame (x forward, y down, pelvis at the
// origin): back from the hip up, over the shoulders, down the front.
std::vector<Point> torsoProfile(const Dims& d, double breath) {
  // Breathing moves the chest by at most a quarter of a unit. The order of the points matters,
  // since they are joined into one closed curve.
  const double L = d.torso;
  const double b = 0.25 * breath;
  return {{-d.hipB, 2.4},
          {-d.waistB, -7},
          {-d.chestB - b * 0.5, -13.5},
          {-d.chestB + 1.3, -L + 0.7 - b},
          {0.4, -L - 0.4 - b},
          {d.chestF - 0.9, -L + 1.3 - b},
          {d.chestF + b, -12.8},
          {d.bellyF, -5.8},
          {d.hipF, 0.8},
          {d.hipF - 2.2, 3.3},
          {-d.hipB + 1.4, 3.5}};
}

std::vector<Point> headProfile(const Dims& d);

Point torsoToFeet(const Rig& r, Point p) {
  // Uses the pelvis as it stands at the time of the call. Inside solve() that is the provisional
  // pelvis until the body is set down, and the final one afterwards.
  const Point f = screenDir(r.tilt);
  const Point down{-std::sin(r.tilt), std::cos(r.tilt)};
  return r.pelvis + f * p.x + down * p.y;
}

// Two-bone reach from `root` towards `target`; the joint bends clockwise of
// the line for sign +1.
std::pair<Point, Point> reach(Point root, Point target, double l1, double l2, double sign) {
  // Bones keep their length: a target too far or too near is approached along its line as far as
  // they allow. The law of cosines gives the angle at the root. For bones of 10 and 9.2 and a
  // distance of 12 the cosine is 159.36 / 240 = 0.664, so the first bone stands 48 degrees off the
  // line.
  Point v = target - root;
  double dist = length(v);
  const double maxReach = l1 + l2 - 0.01;
  const double minReach = std::fabs(l1 - l2) + 0.01;
  // A target on the root has no direction, and dividing by its distance would fail, so straight
  // down is taken.
  if (dist < 1e-6) {
    v = {0, 1};
    dist = minReach;
  }
  const Point u = v * (1 / dist);
  dist = std::clamp(dist, minReach, maxReach);
  const double cosA = std::clamp((l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist), -1.0, 1.0);
  const double a = std::acos(cosA) * sign;
  const Point e{u.x * std::cos(a) - u.y * std::sin(a), u.x * std::sin(a) + u.y * std::cos(a)};
  const Point joint = root + e * l1;
  const Point end = root + u * dist;
  return {joint, end};
}

Leg legFK(const Dims& d, Point hip, double thigh, double knee, double flat, double toe,
          double roll) {
  Leg g;
  g.knee = hip + limbDir(thigh + roll) * d.thigh;
  const double shin = thigh - knee;
  g.ankle = g.knee + limbDir(shin + roll) * d.shin;
  // With flat = 0 the foot stands square to the shin and with flat = 1 it points forward whatever
  // the shin does. Values between blend the two, which keeps the feet steady while a pose changes
  // into a squat.
  const double foot = kPi / 2 + shin * (1 - flat) - toe;
  g.heel = g.ankle - limbDir(foot + roll) * 1.4;
  g.toe = g.ankle + limbDir(foot + roll) * (d.foot - 1.4);
  return g;
}

// How far along the item the back hand holds it, counted from the front grip; 0 means it is held
// with one hand.
double secondGrip(Item item, bool rifle) {
  if (rifle) return 10;
  switch (item) {
    case Item::Rifle:
      return 10;
    case Item::Shovel:
      return 8;
    case Item::PaintRoller:
      return 9;
    default:
      return 0;
  }
}

// The order matters: torso, head and legs are placed first around a provisional pelvis, then the
// body is set down on the floor, and the arms come last, because their targets hang on the final
// shoulder and head.
Rig solve(const PersonLook& look, const PoseState& s) {
  Rig r;
  r.d = dims(look);
  r.s = s;
  const Dims& d = r.d;
  const Params& p = s.p;
  // Leaning turns the torso forward and rolling turns it backwards, so they count against each
  // other. A body lying with a lean of -4 and a roll of 90 has a tilt of -94 degrees, and its
  // torso points to -x.
  r.tilt = p.lean - p.roll;
  r.headTilt = r.tilt + p.head;
  r.pelvis = {p.px, -d.hipH};
  const Point up{std::sin(r.tilt), -std::cos(r.tilt)};
  const Point fwd = screenDir(r.tilt);
  r.top = r.pelvis + up * (d.torso - 0.2 * p.breath);
  r.shoulder = r.pelvis + up * (d.torso - 2.8) + fwd * (-0.3);
  const Point headUp{std::sin(r.headTilt), -std::cos(r.headTilt)};
  r.headC = r.top + headUp * (d.neck + d.headRy * 0.82) + fwd * 0.9;
  // One ground target switches both legs to reaching, so a pose that sets one foot must set the
  // other too. The target is the sole's position; the ankle sits one sole thickness above it, and
  // sign -1 makes the knees bend forward.
  if (s.footF.anchor == Anchor::Ground || s.footB.anchor == Anchor::Ground) {
    auto ikLeg = [&](const Target& tg) {
      Leg g;
      auto [knee, ankle] = reach(r.pelvis, tg.at + Point{0, -d.sole}, d.thigh, d.shin, -1);
      g.knee = knee;
      g.ankle = ankle;
      g.heel = ankle - Point{1.4, 0};
      g.toe = ankle + Point{d.foot - 1.4, 0};
      return g;
    };
    r.legF = ikLeg(s.footF);
    r.legB = ikLeg(s.footB);
  } else {
    r.legF = legFK(d, r.pelvis, p.thighF, p.kneeF, p.flat, p.toeF, p.roll);
    r.legB = legFK(d, r.pelvis, p.thighB, p.kneeB, p.flat, p.toeB, p.roll);
  }

  // Rest on the floor: the lowest of the feet, knees, torso and head touches y = 0.
  double dy = -p.lift;
  if (s.ground) {
    // y grows downwards, so the lowest point is the one with the largest y. If the legs are bent
    // and the lowest sole is at -1.5, the body moves down by 1.5; with a lift of 2 it ends 0.5
    // higher than it began.
    double low = -1e9;
    for (const Leg* g : {&r.legF, &r.legB}) {
      low =
          std::max({low, g->heel.y + d.sole, g->toe.y + d.sole * 0.8, g->knee.y + d.thighW * 0.45});
    }
    // The outline is taken without breath, so that breathing does not move a body that rests on
    // its torso.
    for (const Point& q : torsoProfile(d, 0)) low = std::max(low, torsoToFeet(r, q).y);
    // The two outer corners of the backpack count as well, so that someone lying on their back
    // rests on the pack and does not sink it into the ground.
    if (look.backpack) {
      for (const Point& q : {Point{-d.chestB - 5.4, -d.torso + 3}, Point{-d.chestB - 5.4, -7}}) {
        low = std::max(low, torsoToFeet(r, q).y);
      }
    }
    const double cs = std::cos(r.headTilt);
    const double sn = std::sin(r.headTilt);
    for (const Point& q : headProfile(d)) low = std::max(low, r.headC.y + q.x * sn + q.y * cs);
    dy = -low - p.lift;
  }
  // Every joint computed so far must be in this list; one left out would stay at the provisional
  // height while the rest of the body moves.
  for (Point* q :
       {&r.pelvis, &r.top, &r.shoulder, &r.headC, &r.legF.knee, &r.legF.ankle, &r.legF.heel,
        &r.legF.toe, &r.legB.knee, &r.legB.ankle, &r.legB.heel, &r.legB.toe}) {
    q->y += dy;
  }

  // Arms: swung by their angles, or reaching for a target or a held item.
  auto fk = [&](double arm, double elbow) {
    Arm a;
    a.elbow = r.shoulder + limbDir(arm + p.roll) * d.upper;
    a.hand = a.elbow + limbDir(arm + elbow + p.roll) * d.fore;
    return a;
  };
  auto resolve = [&](const Target& tg) -> Point {
    switch (tg.anchor) {
      case Anchor::Shoulder:
        return r.shoulder + rollVec(tg.at, p.roll);
      // The target follows the head's position and the body's roll, but not the nod.
      case Anchor::Head:
        return r.headC + rollVec(tg.at, p.roll);
      case Anchor::Ground:
        return tg.at;
      case Anchor::None:
        break;
    }
    return {};
  };
  r.armF = fk(p.armF, p.elbowF);
  r.armB = fk(p.armB, p.elbowB);
  Target tF = s.handF;
  Target tB = s.handB;
  const Item item = s.hideItem ? Item::None : look.item;
  // A placed item overrules the pose's own hand targets. The front hand goes to the grip and the
  // back hand further along the item. For a rifle at low ready, gripped at (5.5, 15) from the
  // shoulder and pointing up by 38 degrees, 10 units further is (13.4, 8.8).
  if (s.prop.anchor != Anchor::None && (item != Item::None || s.rifle)) {
    r.hasProp = true;
    r.prop = s.prop;
    if (s.prop.anchor == Anchor::Shoulder) {
      r.prop.grip = r.shoulder + rollVec(s.prop.grip, p.roll);
      r.prop.angle = s.prop.angle - p.roll;
    }
    r.prop.anchor = Anchor::Ground;
    tF = {Anchor::Ground, r.prop.grip, 1};
    const double second = secondGrip(item, s.rifle);
    if (second > 0) tB = {Anchor::Ground, r.prop.grip + screenDir(r.prop.angle) * second, 1};
  }
  auto place = [&](Arm& a, const Target& tg) {
    if (tg.anchor == Anchor::None || tg.weight <= 0) return;
    // At a weight of 1 the swung arm has no influence; below that the goal lies between the swung
    // hand and the target. The arm is then solved again for that goal, so the elbow stays
    // plausible on the way.
    const Point goal = lerp(a.hand, resolve(tg), clamp01(tg.weight));
    auto [elbow, hand] = reach(r.shoulder, goal, d.upper, d.fore, 1);
    a.elbow = elbow;
    a.hand = hand;
  };
  place(r.armF, tF);
  place(r.armB, tB);
  return r;
}

// --- Drawing -------------------------------------------------------------------

struct Outfit {
  Color sleeve;
  bool longSleeves;
  Color legs;
  bool bareLegs;
};

// Overalls colour the legs with `top` and leave the sleeves to the shirt. A dress shows skin on
// arms and legs alike.
Outfit outfit(const PersonLook& look) {
  switch (look.topType) {
    case TopType::Shirt:
      return {look.top, false, look.trousers, false};
    case TopType::SuitJacket:
    case TopType::Coat:
    case TopType::Hoodie:
    case TopType::Uniform:
      return {look.top, true, look.trousers, false};
    case TopType::Overalls:
      return {look.shirt, false, look.top, false};
    case TopType::Dress:
      return {look.skin, false, look.skin, true};
  }
  return {look.top, false, look.trousers, false};
}

// A limb of two segments drawn as one shape: both outlines, then both fills,
// so no seam shows at the joint. The outline starts `outlineFrom` of the way
// down the first segment (a thigh blends into the hips without a line).
void jointed(Canvas& c, Point a, Point b, Point e, double w1, double w2, const Color& c1,
             const Color& c2, double outlineFrom = 0) {
  const Point a2 = a + (b - a) * outlineFrom;
  art::line(c, a2.x, a2.y, b.x, b.y, kOutline, w1 + kLine * 2);
  art::line(c, b.x, b.y, e.x, e.y, kOutline, w2 + kLine * 2);
  art::line(c, a.x, a.y, b.x, b.y, c1, w1);
  art::line(c, b.x, b.y, e.x, e.y, c2, w2);
}

void drawShoe(Canvas& c, const Leg& g, const Color& shoes, double sole) {
  limb(c, {g.heel, g.toe}, sole * 2, shoes);
  const Point along = g.toe - g.heel;
  const double len = std::max(0.01, length(along));
  const Point n{along.y / len, -along.x / len};  // the sole side
  // For a foot level on the ground n is (0, -1), so subtracting it puts the pale line below the
  // middle of the shoe, along its lower edge. The minimum length above keeps the division valid
  // when heel and toe coincide.
  art::line(c, g.heel.x - n.x * sole * 0.8, g.heel.y - n.y * sole * 0.8, g.toe.x - n.x * sole * 0.8,
            g.toe.y - n.y * sole * 0.8, light(shoes, 0.18), 0.6);
}

void drawLeg(Canvas& c, const Rig& r, const Leg& g, const Outfit& o, const PersonLook& look,
             bool back) {
  const Color legs = back ? shade(o.legs, 0.28) : o.legs;
  const double k = o.bareLegs ? 0.8 : 1.0;
  jointed(c, r.pelvis, g.knee, g.ankle, r.d.thighW * k, r.d.shinW * k, legs, legs, back ? 0 : 0.45);
  if (!o.bareLegs) {
    // The turn-up of the trousers over the shoe.
    const Point a = g.ankle + (g.knee - g.ankle) * (1.4 / r.d.shin);
    limb(c, {a, g.ankle}, r.d.shinW * 1.04, shade(legs, 0.12), false);
  }
  drawShoe(c, g, back ? shade(look.shoes, 0.25) : look.shoes, r.d.sole);
}

void drawHand(Canvas& c, Point at, const Color& skin, double size) {
  outlined(c, skin, [&] { c.circle(at.x, at.y, size); });
}

// A short sleeve is painted over the bare arm, a little wider than it, and ends 55% of the way to
// the elbow. Far arms get darker skin and cloth, which sets them apart from the near one.
void drawArm(Canvas& c, const Rig& r, const Arm& a, const Outfit& o, const PersonLook& look,
             bool back, bool hand = true) {
  const Color skin = back ? shade(look.skin, 0.22) : look.skin;
  const Color sleeve = back ? shade(o.sleeve, 0.3) : o.sleeve;
  if (o.longSleeves) {
    jointed(c, r.shoulder, a.elbow, a.hand, r.d.upperW, r.d.foreW, sleeve, sleeve);
  } else {
    jointed(c, r.shoulder, a.elbow, a.hand, r.d.upperW * 0.92, r.d.foreW * 0.92, skin, skin);
    const Point cuff = r.shoulder + (a.elbow - r.shoulder) * 0.55;
    limb(c, {r.shoulder, cuff}, r.d.upperW + 0.9, sleeve);
  }
  if (hand) drawHand(c, a.hand, skin, r.d.hand);
}

// Fills the torso region below `y` (torso frame) with `color`.
void fillBelow(Canvas& c, double y, const Color& color) {
  c.fillRect(-20, y, 40, 30, color);
}

// The torso in its own frame (pelvis at the origin, x forward), clothes and
// all: one rigid part.
void drawTorsoInFrame(Canvas& c, const Dims& d, const PersonLook& look, double breath,
                      double blood) {
  // May depend on its arguments and nothing else: drawTorso() keeps the result as a bitmap, and
  // its key names the look, the breath and the blood. The pack goes first so the body covers its
  // inner edge.
  const double L = d.torso;
  const std::vector<Point> prof = torsoProfile(d, breath);

  if (look.backpack) {
    const double x0 = -d.chestB - 5.4;
    outlined(c, look.backpackColor, [&] { c.roundedRect(x0, -L + 1.6, 6.8, L - 7.5, 2.2); });
    c.roundedRect(x0, -L + 1.6, 6.8, 3.6, 1.8);
    c.fill(shade(look.backpackColor, 0.25));
    c.roundedRect(x0 + 0.7, -9.6, 3.2, 3.4, 1);
    c.fill(shade(look.backpackColor, 0.18));
  }

  c.beginPath();
  smoothClosed(c, prof);
  c.stroke(kOutline, kLine * 2);
  // Everything up to the matching restore is cut to the body's outline, so clothes can be laid on
  // as wide plain bands. The outline is stroked before the clip, which would otherwise cut away
  // its outer half.
  c.save();
  c.beginPath();
  smoothClosed(c, prof);
  c.clip();
  const Color top = look.top;
  switch (look.topType) {
    case TopType::Shirt:
    case TopType::Uniform:
      c.fillRect(-20, -40, 40, 60, top);
      fillBelow(c, -3.2, look.trousers);
      // The belt lies over the line where shirt and trousers meet, so the seam does not show.
      c.fillRect(-20, -3.6, 40, 1.3, Color::hex(0x2a2220));
      break;
    case TopType::Hoodie:
      c.fillRect(-20, -40, 40, 60, top);
      fillBelow(c, 0.2, look.trousers);
      c.fillRect(-20, -1.4, 40, 1.6, shade(top, 0.2));
      break;
    case TopType::SuitJacket:
    case TopType::Coat:
    case TopType::Dress:
      c.fillRect(-20, -40, 40, 60, top);
      break;
    case TopType::Overalls:
      // Painted in layers: shirt everywhere, then the bib from just behind the middle to the
      // front, then the trousers across the full width. Another order would hide the bib or the
      // shirt.
      c.fillRect(-20, -40, 40, 60, look.shirt);
      c.fillRect(-1.2, -14.6, 20, 40, top);
      fillBelow(c, -4.2, top);
      break;
  }
  if (look.vest) {
    c.fillRect(-20, -L + 1.8, 40, L - 5.4, look.vestColor);
    c.fillRect(-20, -12.6, 40, 1.3, Color::hex(0xdfe4e6));
    c.fillRect(-20, -7.8, 40, 1.3, Color::hex(0xdfe4e6));
  }
  // Clothing details at the front edge, seen in profile.
  switch (look.topType) {
    case TopType::Shirt:
      art::polygon(
          c, {{d.chestF - 2.8, -L + 0.4}, {d.chestF + 0.2, -L + 1.4}, {d.chestF - 1.7, -L + 3.2}},
          light(top, 0.25));
      break;
    case TopType::Uniform: {
      c.fillRect(-20, -L - 1, 40, 2.2, shade(top, 0.35));
      c.roundedRect(d.chestF - 4.4, -14.4, 3.2, 3.0, 0.6);
      c.fill(shade(top, 0.15));
      c.circle(d.chestF - 2.6, -15.8, 0.9);
      c.fill(Color::hex(0xf0c24a));
      c.roundedRect(d.hipF - 2.4, -3.7, 2.2, 1.5, 0.3);
      c.fill(Color::hex(0xd6b04a));
      break;
    }
    case TopType::SuitJacket:
    case TopType::Coat: {
      art::polygon(
          c, {{d.chestF - 3.4, -L + 0.2}, {d.chestF + 0.4, -L + 1.2}, {d.chestF + 0.4, -10.8}},
          look.shirt);
      art::line(c, d.chestF - 3.6, -L + 0.2, d.chestF - 0.3, -10.8, shade(top, 0.35), 0.8);
      c.circle(d.bellyF - 1.3, -6.5, 0.55);
      c.fill(shade(top, 0.45));
      if (look.topType == TopType::Coat) {
        c.circle(d.bellyF - 1.5, -2.6, 0.55);
        c.fill(shade(top, 0.45));
        c.beginPath();
        c.moveTo(-d.chestB + 0.5, -L + 2);
        c.lineTo(0.4, -L - 1.8);
        c.lineTo(2.2, -L + 0.6);
        c.stroke(shade(top, 0.3), 1.4);
      }
      break;
    }
    case TopType::Hoodie:
      c.roundedRect(d.bellyF - 4.8, -8.2, 6, 4.6, 1.2);
      c.fill(shade(top, 0.14));
      art::line(c, d.chestF - 1.5, -L + 1.5, d.chestF - 1.2, -L + 6.5, light(top, 0.5), 0.5);
      break;
    case TopType::Overalls:
      c.circle(0.6, -13.6, 0.7);
      c.fill(Color::hex(0xd9c27a));
      c.roundedRect(1.6, -12.4, 3.4, 3.2, 0.6);
      c.fill(shade(top, 0.14));
      break;
    case TopType::Dress:
      c.fillRect(-20, -6.8, 40, 1.2, shade(top, 0.2));
      break;
  }
  if (look.backpack) {
    c.beginPath();
    c.moveTo(-d.chestB + 0.6, -L + 1.8);
    c.curveTo(0, -L - 0.6, 1.8, -L + 3, 1.4, -11.5);
    c.stroke(shade(look.backpackColor, 0.3), 1.3);
  }
  // Two-tone shading: the back edge and the underside lie in shadow.
  c.beginPath();
  c.rect(-30, -L - 10, 60, L + 30);
  // The rectangle is filled with the forward-shifted outline left out of it. Inside the clip that
  // darkens just a strip along the back, about 1.7 units wide.
  std::vector<Point> lit = prof;
  for (Point& q : lit) q = q + Point{1.7, 0.5};
  smoothClosed(c, lit);
  c.fill(kShadeTone.withAlpha(0.26), true);
  c.fillRect(-20, -L - 2, 40, 2.3, Color::hex(0xffffff, 0.07));
  c.restore();

  // Tie and blood are drawn after the clip has ended. The tie stands out a little past the belly,
  // and torsoArea() leaves room for it.
  if (look.tie && (look.topType == TopType::Shirt || look.topType == TopType::SuitJacket ||
                   look.topType == TopType::Uniform)) {
    art::polygon(c,
                 {{d.chestF - 1.6, -L + 1.0},
                  {d.chestF + 0.6, -L + 1.4},
                  {d.bellyF + 0.9, -6.4},
                  {d.bellyF - 0.4, -5.2}},
                 look.tieColor);
    c.circle(d.chestF - 0.4, -L + 1.7, 0.9);
    c.fill(shade(look.tieColor, 0.2));
  }
  if (blood > 0) {
    const double k = blood;
    c.beginPath();
    c.ellipse(d.chestF - 1.6, -12.4, 1.5 * k, 1.2 * k);
    c.fill(kBlood);
    c.ellipse(d.chestF - 2.1, -10.9, 0.6 * k, 1.4 * k);
    c.fill(kBlood);
  }
}

// The box a torso part's drawing stays in, in its own frame: the profile
// with its outline and a unit more for the curve between its points, the
// backpack behind and the tie in front. A tight box is fewer pixels to turn
// into place each frame.
Rect torsoArea(const Dims& d, const PersonLook& look) {
  // Anything drawn further out than this would be cut off in the bitmap, so the box must grow with
  // the clothes. For an average build at height 1 without a pack it runs from x = -5.6 to 6.1 and
  // from y = -21.6 to 4.8.
  const double back = look.backpack ? d.chestB + 5.4 : std::max(d.hipB, d.chestB + 0.2);
  const double front = std::max({d.chestF + 0.25, d.bellyF + 0.9, d.hipF});
  return {-back - 1.2, -d.torso - 2.6, back + front + 2.4, d.torso + 7.4};
}

void drawTorso(Canvas& c, const Rig& r, const PersonLook& look, const std::string* part) {
  // The rounded values go into both the key and the drawing, so a bitmap matches its key exactly.
  // Position and tilt are left out of the key because they are applied outside the cached part,
  // and one bitmap serves however the body leans.
  const double breath = step(r.s.p.breath, 4);
  const double blood = step(r.s.blood, 8);
  c.save();
  c.translate(r.pelvis.x, r.pelvis.y);
  c.rotate(r.tilt);
  if (part) {
    c.cachedPart(*part + ":torso:" + std::to_string(breath) + ":" + std::to_string(blood),
                 torsoArea(r.d, look),
                 [&](Canvas& cc) { drawTorsoInFrame(cc, r.d, look, breath, blood); });
  } else {
    drawTorsoInFrame(c, r.d, look, breath, blood);
  }
  c.restore();
}

// Skirts and hems that hang over the front thigh.
void drawHem(Canvas& c, const Rig& r, const PersonLook& look) {
  // Must come after the front leg, whose thigh it covers. A suit jacket's hem is fixed to the
  // torso; those of a coat and a dress are shaped anew from the knees each time, so they are not
  // part of the cached torso.
  const Dims& d = r.d;
  const TopType type = look.topType;
  if (type != TopType::SuitJacket && type != TopType::Coat && type != TopType::Dress) return;
  c.save();
  c.translate(r.pelvis.x, r.pelvis.y);
  c.rotate(r.tilt);
  if (type == TopType::SuitJacket) {
    outlined(c, look.top, [&] {
      c.moveTo(-d.hipB - 0.2, -4);
      c.lineTo(d.hipF + 0.3, -4);
      c.lineTo(d.hipF + 0.3, 2.0);
      c.curveTo(d.hipF, 3.4, -d.hipB + 1, 3.8, -d.hipB - 0.2, 3.0);
      c.closePath();
    });
    c.beginPath();
    c.rect(-d.hipB - 0.2, -4.3, d.hipB * 0.9, 8.4);
    c.fill(kShadeTone.withAlpha(0.18));
  } else {
    // The hem follows the knees, measured in the torso frame.
    const Point f = screenDir(r.tilt);
    const Point down{-std::sin(r.tilt), std::cos(r.tilt)};
    // The reverse of torsoToFeet(): the offset from the pelvis is projected on the torso's two
    // axes.
    auto local = [&](Point q) { return Point{dot(q - r.pelvis, f), dot(q - r.pelvis, down)}; };
    const Point kb = local(r.legB.knee);
    const Point kf = local(r.legF.knee);
    const Point front = kf.x > kb.x ? kf : kb;
    const Point back = kf.x > kb.x ? kb : kf;
    const bool dress = type == TopType::Dress;
    const double flare = dress ? 3.6 : 2.6;
    const double y0 = dress ? -6.2 : -4;
    const double drop = dress ? 0.6 : 2.4;
    // The hem reaches past the leading knee, but no closer in than one unit outside the hip, so
    // the skirt does not collapse when the legs are together. The trailing corner below works the
    // same way.
    const Point hf{std::max(front.x + flare, d.hipF + 1), front.y + drop};
    const Point hb{std::min(back.x - flare, -d.hipB - 1), back.y + drop + 0.5};
    outlined(c, look.top, [&] {
      c.moveTo(-d.waistB - 0.3, y0);
      c.lineTo(d.bellyF + 0.2, y0);
      c.curveTo(d.hipF + 1.2, 0, hf.x, hf.y - 5, hf.x, hf.y);
      c.curveTo(lerp(hf.x, hb.x, 0.35), hf.y + 1.4, lerp(hf.x, hb.x, 0.65), hb.y + 1.4, hb.x, hb.y);
      c.curveTo(hb.x, hb.y - 6, -d.hipB - 1, 0, -d.waistB - 0.3, y0);
      c.closePath();
    });
    c.save();
    c.beginPath();
    // The same path as the outline above, used as a clip for the folds. The two must be changed
    // together, or the shading would spill over the edge or stop short of it.
    c.moveTo(-d.waistB - 0.3, y0);
    c.lineTo(d.bellyF + 0.2, y0);
    c.curveTo(d.hipF + 1.2, 0, hf.x, hf.y - 5, hf.x, hf.y);
    c.curveTo(lerp(hf.x, hb.x, 0.35), hf.y + 1.4, lerp(hf.x, hb.x, 0.65), hb.y + 1.4, hb.x, hb.y);
    c.curveTo(hb.x, hb.y - 6, -d.hipB - 1, 0, -d.waistB - 0.3, y0);
    c.closePath();
    c.clip();
    art::polygon(c,
                 {{-12, y0},
                  {lerp(hb.x, hf.x, 0.35), y0},
                  {lerp(hb.x, hf.x, 0.3), hb.y + 3},
                  {-12, hb.y + 3}},
                 kShadeTone.withAlpha(0.2));
    art::line(c, lerp(-d.waistB, d.bellyF, 0.6), y0 + 2, lerp(hb.x, hf.x, 0.62),
              std::max(hf.y, hb.y), kShadeTone.withAlpha(0.16), 0.8);
    c.restore();
  }
  c.restore();
}

// The head in its own frame: centre at the origin, facing +x.
std::vector<Point> headProfile(const Dims& d) {
  // The points are written for radii of 5.0 and 5.6 and stretched to the build's head, so a heavy
  // person's is 6% wider. Face, hair and headwear are drawn at fixed sizes.
  const double sx = d.headRx / 5.0;
  const double sy = d.headRy / 5.6;
  std::vector<Point> pts{{-5.0, -0.6}, {-3.7, -4.4}, {0, -5.7},  {3.7, -4.3},
                         {4.7, -1.3},  {4.6, 1.1},   {4.3, 2.7}, {3.5, 4.7},
                         {1.0, 5.5},   {-1.6, 4.3},  {-3.7, 2.8}};
  for (Point& p : pts) p = {p.x * sx, p.y * sy};
  return pts;
}

bool hasHairBack(const PersonLook& look) {
  return look.hairStyle == HairStyle::Long || look.hairStyle == HairStyle::Ponytail;
}

// Long hair and a ponytail behind the neck, in the head's frame.
void drawHairBackInFrame(Canvas& c, const PersonLook& look, double sway) {
  // Only the ponytail swings with `sway`: its lower points move while those at the head stay
  // fixed.
  const Color hair = look.hair;
  if (look.hairStyle == HairStyle::Long) {
    outlined(c, shade(hair, 0.12), [&] {
      smoothClosed(c, {{-4.6, -3.8},
                       {-5.9, 1.5},
                       {-6.2, 7.5},
                       {-4.6, 10.6},
                       {-1.6, 10.2},
                       {-0.8, 5.5},
                       {-1.2, 1.5}});
    });
  } else {
    outlined(c, hair, [&] {
      smoothClosed(c, {{-4.2, -3.6},
                       {-7.6, -1.6},
                       {-8.8 + sway, 3.0},
                       {-8.0 + sway, 7.6},
                       {-6.6 + sway, 5.0},
                       {-5.4, 0.6}});
    });
    c.circle(-5.2, -2.4, 1.1);
    c.fill(look.itemColor);
  }
}

// What the face shows: eyes open (1) to shut (0), wide with fright, worried
// brows and the mouth's opening, each on a few steps so that a head part is
// drawn for a handful of faces.
struct Face {
  double eyes, wide, brow, mouth;
};

Face faceOf(const Params& p) {
  // An eighth is fine enough for a blink to look smooth, and it limits how many head bitmaps one
  // look can need.
  return {step(p.eyes, 8), step(p.wide, 8), step(p.brow, 8), step(p.mouth, 8)};
}

// The head in its own frame (centre at the origin, facing +x): face, hair
// and headwear, one rigid part.
void drawHeadInFrame(Canvas& c, const Dims& d, const PersonLook& look, const Face& p) {
  const std::vector<Point> prof = headProfile(d);
  const Color skin = look.skin;
  const Color skinDark = shade(skin, 0.28);

  // Ear behind the face, then the face.
  c.beginPath();
  // The head and the small ellipse at its front edge are both stroked before either is filled, so
  // the fills cover the line between them and they read as one silhouette.
  smoothClosed(c, prof);
  c.stroke(kOutline, kLine * 2);
  c.beginPath();
  c.ellipse(5.0, 0.7, 1.15, 1.3);
  c.stroke(kOutline, kLine * 2);
  c.beginPath();
  smoothClosed(c, prof);
  c.fill(skin);
  c.ellipse(5.0, 0.7, 1.15, 1.3);
  c.fill(skin);
  // Shade on the back of the head and under the jaw.
  c.save();
  c.beginPath();
  smoothClosed(c, prof);
  c.clip();
  c.beginPath();
  c.rect(-10, -10, 20, 20);
  std::vector<Point> lit = prof;
  for (Point& q : lit) q = q + Point{1.3, -0.9};
  smoothClosed(c, lit);
  c.fill(kShadeTone.withAlpha(0.2), true);
  c.restore();
  c.ellipse(-0.9, 0.7, 1.3, 1.75);
  c.fill(skinDark);
  c.ellipse(-0.7, 0.8, 0.6, 0.95);
  c.fill(shade(skin, 0.45));
  // Cheek.
  c.circle(2.5, 1.7, 1.3);
  c.fill(Color::hex(0xe8684f, 0.16));

  const Color hair = look.hair;
  // Eye, brow and mouth.
  if (look.sunglasses) {
    art::line(c, -0.4, -0.9, 2, -1.1, Color::hex(0x15161c), 0.6);
    c.roundedRect(1.7, -1.9, 3.3, 2.2, 0.9);
    c.fill(Color::hex(0x15161c));
    c.roundedRect(2.5, -1.6, 1.4, 0.6, 0.3);
    c.fill(Color::hex(0x8fb4d9, 0.6));
  } else if (p.eyes < 0.35) {
    c.beginPath();
    c.moveTo(2.2, -0.4);
    c.curveTo(2.6, 0.1, 3.3, 0.1, 3.6, -0.4);
    c.stroke(Color::hex(0x2a1d18), 0.5);
  } else {
    if (p.wide > 0.2) {
      c.ellipse(3.0, -0.5, 0.95 + 0.2 * p.wide, 1.0 + 0.25 * p.wide);
      c.fill(Color::hex(0xffffff));
    }
    c.ellipse(3.1, -0.5, 0.62, 0.72 * std::max(0.35, p.eyes));
    c.fill(Color::hex(0x221814));
    c.circle(3.3, -0.8, 0.2);
    c.fill(Color::hex(0xffffff, 0.8));
  }
  // Dark glasses hide calm brows, but worried ones rise above them. The front end lifts further
  // than the back one: at full worry and fright it goes up by 1 unit against 0.4.
  if (!look.sunglasses || p.brow > 0) {
    const double lift = 0.7 * p.brow + 0.3 * p.wide;
    art::line(c, 1.7, -2.1 - lift * 0.4, 3.9, -2.3 - lift, shade(hair, 0.2), 0.75);
  }
  // The opening comes in eighths, so 0 draws the closed line and the smallest step above it,
  // 0.125, already gives an open mouth.
  if (p.mouth > 0.08) {
    c.ellipse(3.55, 2.85, 0.75, 0.25 + 0.85 * p.mouth);
    c.fill(Color::hex(0x5e1f1c));
  } else {
    art::line(c, 2.9, 2.9, 4.1, 2.7, shade(skin, 0.5), 0.5);
  }
  if (look.beard) {
    outlined(
        c, hair,
        [&] {
          smoothClosed(c, {{4.5, 1.9},
                           {4.4, 4.2},
                           {3.0, 5.8},
                           {0.4, 6.0},
                           {-1.9, 4.6},
                           {-1.5, 2.2},
                           {0.6, 3.0},
                           {2.6, 3.6},
                           {3.3, 2.2}});
        },
        0.35);
    // The beard has just covered the mouth, so an open one is drawn again on top; at alpha 0 a
    // closed one stays hidden.
    c.ellipse(3.4, 3.4, 0.9, 0.45);
    c.fill(Color::hex(0x5e1f1c, p.mouth > 0.08 ? 1.0 : 0.0));
  }

  // Hair and headwear.
  const HairStyle style = look.hairStyle;
  // Headwear counts too: it sits on a head of short hair, which shows under the rim, and is drawn
  // after it.
  const bool shortHair = style == HairStyle::Short || style == HairStyle::Long ||
                         style == HairStyle::Ponytail || style == HairStyle::Cap ||
                         style == HairStyle::Hat || style == HairStyle::Helmet;
  if (shortHair) {
    outlined(c, hair, [&] {
      smoothClosed(c, {{4.2, -3.5},
                       {2.6, -5.9},
                       {-0.4, -6.5},
                       {-3.8, -5.3},
                       {-5.7, -2.0},
                       {-5.3, 1.4},
                       {-3.7, 3.3},
                       {-2.4, 1.8},
                       {-1.3, -0.4},
                       {0.4, 0.2},
                       {0.8, -2.0},
                       {2.6, -3.0}});
    });
    c.beginPath();
    c.moveTo(-2.6, -5.0);
    c.curveTo(-0.6, -5.9, 1.4, -5.6, 2.6, -4.6);
    c.stroke(light(hair, 0.25), 0.7);
  } else {
    // Bald: a fringe at the back and a shine on the scalp.
    outlined(
        c, hair,
        [&] {
          smoothClosed(c, {{-3.0, -1.4}, {-5.2, -1.2}, {-5.0, 1.6}, {-3.6, 3.0}, {-2.0, 1.2}});
        },
        0.35);
    c.ellipse(0.6, -4.3, 1.8, 0.7);
    c.fill(Color::hex(0xffffff, 0.25));
  }
  const Color hat = look.hat;
  switch (style) {
    case HairStyle::Cap:
      outlined(c, hat, [&] {
        c.moveTo(-5.6, -1.4);
        c.curveTo(-5.8, -5.6, -2.0, -7.4, 0.8, -6.9);
        c.curveTo(3.6, -6.4, 5.2, -4.6, 5.0, -2.4);
        c.closePath();
      });
      outlined(c, shade(hat, 0.25), [&] {
        c.moveTo(3.6, -2.9);
        c.curveTo(6.0, -3.4, 8.4, -2.8, 9.4, -2.0);
        c.lineTo(9.0, -1.3);
        c.curveTo(7.0, -1.9, 5.0, -1.9, 3.6, -1.6);
        c.closePath();
      });
      c.circle(-0.8, -6.9, 0.7);
      c.fill(shade(hat, 0.2));
      break;
    case HairStyle::Hat:
      outlined(c, hat, [&] {
        c.moveTo(-4.6, -3.4);
        c.curveTo(-4.9, -7.0, -3.8, -9.4, 0, -9.5);
        c.curveTo(3.8, -9.4, 4.9, -7.0, 4.6, -3.4);
        c.closePath();
      });
      c.fillRect(-4.7, -5.4, 9.4, 1.7, shade(hat, 0.45));
      outlined(c, shade(hat, 0.12), [&] { c.ellipse(0.3, -3.5, 8.8, 1.35); });
      break;
    case HairStyle::Helmet:
      outlined(c, hat, [&] {
        c.moveTo(-5.7, -1.9);
        c.curveTo(-6.0, -6.4, -2.6, -7.9, 0.2, -7.9);
        c.curveTo(3.4, -7.9, 6.2, -6.0, 5.8, -1.9);
        c.closePath();
      });
      outlined(c, shade(hat, 0.2), [&] { c.roundedRect(-6.6, -2.6, 14.8, 1.6, 0.8); });
      c.beginPath();
      c.moveTo(-3.4, -6.6);
      c.curveTo(-1.0, -8.6, 2.4, -8.4, 4.2, -6.2);
      c.stroke(light(hat, 0.35), 1.0);
      break;
    default:
      break;
  }
}

// The boxes the head's parts stay in, in the head's frame, outlines
// included: the face with its ear, hair and beard, grown by the headwear;
// long hair or a swinging ponytail behind.
Rect headArea(const PersonLook& look) {
  // Each limit is the furthest point of the drawing plus its outline and a small margin. The hat's
  // brim ends at 0.3 + 8.8 + 0.55 = 9.65, so the box goes to 9.8. A changed hat or haircut needs
  // its box checked, or the bitmap will cut it off.
  double x0 = -6.7, y0 = -7.4, x1 = 6.9, y1 = 6.8;
  switch (look.hairStyle) {
    case HairStyle::Cap:
      x1 = 10.1;
      y0 = -8.1;
      break;
    case HairStyle::Hat:
      x0 = -9.2;
      x1 = 9.8;
      y0 = -10.2;
      break;
    case HairStyle::Helmet:
      x0 = -7.4;
      x1 = 9.0;
      y0 = -9.3;
      break;
    default:
      break;
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect hairBackArea(const PersonLook& look) {
  if (look.hairStyle == HairStyle::Long) return {-7.2, -4.6, 7.4, 16.6};
  // The ponytail reaches x = -8.8, and its swing adds 0.6 and the outline 0.55, which comes to
  // -9.95.
  return {-10.2, -4.8, 7.2, 13.5};
}

// Hair behind the neck, the neck, then the head: the two parts turn with the
// head.
void drawHead(Canvas& c, const Rig& r, const PersonLook& look, const std::string* part) {
  if (hasHairBack(look)) {
    // The swing follows the nod in steps of 0.1 between -0.6 and 0.6, so at most 13 bitmaps.
    // Adding 0.0 turns -0 into 0; the two look alike when drawn but would be written differently
    // in the key.
    const double sway = std::round(6 * std::sin(r.s.p.head * 3)) / 10 + 0.0;  // never -0
    c.save();
    c.translate(r.headC.x, r.headC.y);
    c.rotate(r.headTilt);
    if (part) {
      c.cachedPart(*part + ":hair:" + std::to_string(sway), hairBackArea(look),
                   [&](Canvas& cc) { drawHairBackInFrame(cc, look, sway); });
    } else {
      drawHairBackInFrame(c, look, sway);
    }
    c.restore();
  }
  // The neck ends 2.5 units below the head's centre, inside the head, so the head drawn over it
  // hides the joint at any nod.
  const Point neckTop = r.headC + Point{std::sin(r.headTilt), -std::cos(r.headTilt)} * -2.5;
  limb(c, {r.top + screenDir(r.tilt) * 0.6, neckTop}, 3.4, shade(look.skin, 0.12));

  const Face face = faceOf(r.s.p);
  c.save();
  c.translate(r.headC.x, r.headC.y);
  c.rotate(r.headTilt);
  if (part) {
    // The four face values and the look are what the drawing depends on. The measurements come
    // from the look, and place and turn are applied outside.
    c.cachedPart(*part + ":head:" + std::to_string(face.eyes) + ":" + std::to_string(face.wide) +
                     ":" + std::to_string(face.brow) + ":" + std::to_string(face.mouth),
                 headArea(look), [&](Canvas& cc) { drawHeadInFrame(cc, r.d, look, face); });
  } else {
    drawHeadInFrame(c, r.d, look, face);
  }
  c.restore();
}

// Items are drawn in their own frame: the grip at the origin, along +x.
void drawRifle(Canvas& c) {
  // The origin is where the front hand holds it. The stock reaches back to x = -13 and the barrel
  // forward to 23.4; the back hand's grip at 10 falls on the wooden fore-end between 6 and 13.
  art::polygon(c, {{-13, -0.6}, {-4, -1.2}, {-4, 1.4}, {-13, 3.0}}, kWood);
  art::line(c, -13, -0.6, -4, -1.2, light(kWood, 0.25), 0.5);
  c.fillRect(-4.2, -1.5, 10.4, 2.8, kGunMetal);
  art::polygon(c, {{-2.2, 1.1}, {-0.8, 4.0}, {0.6, 4.0}, {-0.4, 1.1}}, kGunMetal);
  c.fillRect(6.0, -0.9, 7, 2.0, kWood);
  c.fillRect(6.0, -0.7, 17, 1.0, kGunMetal);
  c.fillRect(22.2, -1.2, 1.2, 1.9, kGunMetal);
  c.roundedRect(-2.6, -4.0, 8.4, 2.1, 1.0);
  c.fill(Color::hex(0x1b1e24));
  c.fillRect(-1.2, -2.2, 1, 0.9, kGunMetal);
  c.fillRect(3.2, -2.2, 1, 0.9, kGunMetal);
  c.fillRect(5.4, -3.8, 0.5, 1.7, Color::hex(0x7fb6d8, 0.8));
}

void drawPistol(Canvas& c) {
  c.fillRect(-1.0, -2.2, 6.2, 1.8, kGunMetal);
  art::polygon(c, {{-1.0, -0.6}, {1.4, -0.6}, {0.9, 2.4}, {-1.2, 2.4}}, Color::hex(0x1f2228));
}

void drawSqueegee(Canvas& c) {
  limb(c, {{-1, 0}, {7, 0}}, 1.1, Color::hex(0xe0b12e));
  outlined(c, Color::hex(0x8b97a3), [&] { c.rect(7, -4.4, 1.3, 8.8); });
  c.fillRect(8.3, -4.4, 0.6, 8.8, Color::hex(0x15161b));
}

void drawRoller(Canvas& c, const Color& paint) {
  limb(c, {{-2, 0}, {21, 0}}, 1.0, Color::hex(0xc9a36b));
  c.beginPath();
  c.moveTo(21, 0);
  c.lineTo(23.5, -2.8);
  c.lineTo(25, -2.8);
  c.stroke(Color::hex(0x7c848e), 0.6);
  outlined(c, paint, [&] { c.roundedRect(24.2, -6.6, 2.8, 8.4, 1.2); });
  c.fillRect(24.5, -6.0, 0.7, 7.2, Color::hex(0xffffff, 0.3));
}

void drawShovel(Canvas& c, bool dirt) {
  // The blade starts at 19.5 and ends at 27.8, so the point that poseDig() steers, 26 along the
  // shaft, lies near its tip.
  limb(c, {{-2.5, 0}, {20, 0}}, 1.2, kWood);
  limb(c, {{-2.5, -1.7}, {-2.5, 1.7}}, 1.0, shade(kWood, 0.2));
  outlined(c, kSteel, [&] {
    c.moveTo(19.5, -2.6);
    c.lineTo(24.5, -2.9);
    c.curveTo(26.8, -2.4, 27.6, -0.8, 27.8, 0);
    c.curveTo(27.6, 0.8, 26.8, 2.4, 24.5, 2.9);
    c.lineTo(19.5, 2.6);
    c.closePath();
  });
  c.fillRect(19.5, -2.6, 8, 1.1, Color::hex(0xffffff, 0.25));
  if (dirt) {
    outlined(c, Color::hex(0x6b4a2e), [&] {
      smoothClosed(c, {{20.5, -2.6}, {22, -4.6}, {24.5, -5.0}, {26.5, -3.4}, {25, -2.6}});
    });
  }
}

void drawGlass(Canvas& c, const Color& drink) {
  auto cup = [&] {
    c.moveTo(-1.9, -6.4);
    c.lineTo(1.9, -6.4);
    c.lineTo(1.5, 1.0);
    c.lineTo(-1.5, 1.0);
    c.closePath();
  };
  c.beginPath();
  cup();
  c.stroke(kOutline.withAlpha(0.6), 0.7);
  c.beginPath();
  cup();
  c.fill(Color::hex(0xe4f3f8, 0.75));
  art::polygon(c, {{-1.75, -3.6}, {1.75, -3.6}, {1.5, 0.8}, {-1.5, 0.8}}, drink);
  c.fillRect(-1.3, -6.0, 0.6, 6.2, Color::hex(0xffffff, 0.55));
}

void drawPhone(Canvas& c) {
  c.roundedRect(-0.9, -2.2, 1.8, 3.6, 0.4);
  c.fill(Color::hex(0x1a1c22));
  c.roundedRect(-0.6, -1.9, 1.2, 2.8, 0.2);
  c.fill(Color::hex(0x7fd0e6, 0.8));
}

void drawBucket(Canvas& c, Point hand) {
  // Drawn in feet coordinates from the hand down, without any turn, so the bucket hangs upright
  // however the arm moves.
  const Color body = Color::hex(0x5d8fb3);
  c.beginPath();
  c.moveTo(hand.x - 3.2, hand.y + 3.4);
  c.curveTo(hand.x - 3.0, hand.y - 0.8, hand.x + 3.0, hand.y - 0.8, hand.x + 3.2, hand.y + 3.4);
  c.stroke(Color::hex(0x4a4f58), 0.5);
  outlined(c, body, [&] {
    c.moveTo(hand.x - 3.6, hand.y + 3.0);
    c.lineTo(hand.x + 3.6, hand.y + 3.0);
    c.lineTo(hand.x + 2.8, hand.y + 9.4);
    c.lineTo(hand.x - 2.8, hand.y + 9.4);
    c.closePath();
  });
  c.fillRect(hand.x - 3.6, hand.y + 3.0, 7.2, 1.0, light(body, 0.3));
  c.fillRect(hand.x - 3.2, hand.y + 5.0, 2.0, 4.2, Color::hex(0xffffff, 0.12));
}

void drawProp(Canvas& c, const Rig& r, const PersonLook& look, Item item) {
  c.save();
  // The clip is set before the item's move and turn, so its lower edge is the floor in feet
  // coordinates and cuts the blade level with the ground at any angle.
  if (r.s.clipProp) {
    c.beginPath();
    c.rect(-300, -300, 600, 300);
    c.clip();
  }
  c.translate(r.prop.grip.x, r.prop.grip.y);
  c.rotate(r.prop.angle);
  if (r.s.rifle || item == Item::Rifle) {
    drawRifle(c);
  } else {
    switch (item) {
      case Item::Pistol:
        drawPistol(c);
        break;
      case Item::Shovel:
        drawShovel(c, r.s.dirtOnBlade);
        break;
      case Item::PaintRoller:
        drawRoller(c, look.itemColor);
        break;
      case Item::Squeegee:
        drawSqueegee(c);
        break;
      default:
        break;
    }
  }
  c.restore();
}

// A one-handed item at the front hand when no pose placed it.
void drawHandItem(Canvas& c, const Rig& r, const PersonLook& look, Item item) {
  const Point h = r.armF.hand;
  // Most items turn with the forearm less a right angle: a forearm hanging straight down has a
  // screen angle of 90 degrees, and the item then points level forward.
  const double fore = screenAngle(r.armF.hand - r.armF.elbow);
  c.save();
  c.translate(h.x, h.y);
  switch (item) {
    case Item::Glass:
      // The glass ignores the forearm so that it stays upright, and tips towards the face as the
      // sip grows.
      c.rotate(-r.s.sip * 0.9);
      c.translate(1.2, 1.0);
      drawGlass(c, look.itemColor);
      break;
    case Item::Phone:
      c.rotate(fore - kPi / 2);
      drawPhone(c);
      break;
    case Item::Squeegee:
      c.rotate(fore - kPi / 2 - 0.4);
      drawSqueegee(c);
      break;
    case Item::Pistol:
      c.rotate(fore - 0.2);
      drawPistol(c);
      break;
    case Item::Rifle:
      c.rotate(fore - kPi / 2);
      drawRifle(c);
      break;
    case Item::Shovel:
      c.rotate(fore - kPi / 2);
      c.translate(-6, 0);
      drawShovel(c, false);
      break;
    case Item::PaintRoller:
      c.rotate(fore - kPi / 2);
      c.translate(-6, 0);
      drawRoller(c, look.itemColor);
      break;
    default:
      break;
  }
  c.restore();
}

void drawFlash(Canvas& c, const Rig& r) {
  const Point m = r.prop.grip + screenDir(r.prop.angle) * 24.5;
  const double k = r.s.flash;
  c.save();
  c.translate(m.x, m.y);
  c.rotate(r.prop.angle);
  c.circle(3, 0, 7 * k);
  c.fill(Gradient::radialFrom(3, 0, 0, 7 * k,
                              {{0, Color::hex(0xfff3c4, 0.8)}, {1, Color::hex(0xffb547, 0)}}));
  art::polygonPath(c, {{0, -1.4 * k}, {9 * k, 0}, {0, 1.4 * k}, {3 * k, 0}});
  c.moveTo(1, 0);
  c.lineTo(4.5 * k, -3.2 * k);
  c.lineTo(3.5 * k, 0);
  c.lineTo(4.5 * k, 3.2 * k);
  c.closePath();
  c.fill(Color::hex(0xffe07a));
  c.restore();
}

void drawStone(Canvas& c, Point at) {
  outlined(c, Color::hex(0x8a8378), [&] { c.ellipse(at.x, at.y, 1.7, 1.4); });
  c.circle(at.x - 0.5, at.y - 0.5, 0.5);
  c.fill(Color::hex(0xffffff, 0.3));
}

// What the front hand still shows. A bucket is drawn through the back hand, and a dropped rifle by
// drawRig() as it falls.
Item frontItem(const PersonLook& look, const PoseState& s) {
  if (s.hideItem) return Item::None;
  if (look.item == Item::Bucket) return Item::None;
  if (s.dropRifle && look.item == Item::Rifle) return Item::None;
  return look.item;
}

// Draws the posed person. With `part` (the look's key), the head and the
// torso are cached parts, turned and placed each frame.
void drawRig(Canvas& c, const Rig& r, const PersonLook& look, Pose pose, double t,
             const std::string* part) {
  // Painted from back to front: what lies on the floor, far leg and arm, torso, near leg, hem,
  // head, item, near arm. Parts hide each other by this order alone, so moving a call changes what
  // covers what.
  const Outfit o = outfit(look);
  const Item item = frontItem(look, r.s);
  const Params& p = r.s.p;

  // Contact shadow and, after a fatal hit, the pool under the body.
  if (r.s.ground) {
    // The shadow spans feet, pelvis and head, so it is short under a standing person and long
    // under a lying one. It shrinks and pales as the body leaves the ground: at a lift of 2.4 to
    // 0.625.
    const double x0 = std::min({r.legB.heel.x, r.legF.heel.x, r.pelvis.x, r.headC.x}) - 2;
    const double x1 = std::max({r.legB.toe.x, r.legF.toe.x, r.pelvis.x, r.headC.x}) + 2;
    const double fade = 1 / (1 + 0.25 * p.lift);
    c.ellipse((x0 + x1) / 2, 0, (x1 - x0) / 2 * fade + 2, 1.6 * fade);
    c.fill(Color::hex(0x0b1020, 0.22 * fade));
  }
  if (r.s.pool > 0) {
    const Point mid = lerp(r.pelvis, r.shoulder, 0.45);
    const double k = r.s.pool;
    c.ellipse(mid.x, -0.2, 2 + 8 * k, 0.6 + 1.5 * k);
    c.fill(shade(kBlood, 0.2));
    c.ellipse(mid.x - 1, -0.4, 1.5 + 6 * k, 0.4 + 0.9 * k);
    c.fill(kBlood);
  }
  if (look.item == Item::Rifle && r.s.dropRifle && !r.s.rifle) {
    // The rifle falls from the hands and lies beside the body.
    const double k = smooth(span(t, 4, 14));
    c.save();
    c.translate(lerp(8, 16, k), lerp(-34, -1.3, k * k));
    c.rotate(lerp(-0.6, 0.05, k));
    drawRifle(c);
    c.restore();
  }

  if (look.backItem == Item::Bucket && r.s.bucket) drawBucket(c, r.armB.hand);
  drawLeg(c, r, r.legB, o, look, true);
  drawArm(c, r, r.armB, o, look, true);
  drawTorso(c, r, look, part);
  drawLeg(c, r, r.legF, o, look, false);
  drawHem(c, r, look);
  drawHead(c, r, look, part);
  if (r.hasProp) drawProp(c, r, look, item);
  drawArm(c, r, r.armF, o, look, false, !r.hasProp || item != Item::None || r.s.rifle);
  // The glass goes over the fingers, whereas the other items go under them, so that the hand seems
  // to close around the handle.
  if (!r.hasProp && item == Item::Glass) {
    drawHand(c, r.armF.hand, look.skin, r.d.hand);
    drawHandItem(c, r, look, item);
  } else if (!r.hasProp && item != Item::None) {
    drawHandItem(c, r, look, item);
    drawHand(c, r.armF.hand, look.skin, r.d.hand);
  } else if (r.hasProp) {
    // The gripping hand goes over the item.
    drawHand(c, r.armF.hand, look.skin, r.d.hand);
  }
  if (r.s.stoneInHand) drawStone(c, r.armF.hand + Point{0.6, -1.2});
  // The flight is drawn for 26 frames after the release and then ends, wherever the stone is.
  if (pose == Pose::Throw && t >= kThrowReleaseFrame && t < kThrowReleaseFrame + 26) {
    drawStone(c, r.stone);
  }
  if (r.s.dirtFlying) {
    for (int i = 0; i < 4; ++i) {
      // Four clods around one moving point, alternately high and low and smaller towards the
      // front.
      const Point q = r.s.dirt + Point{i * 1.8 - 2.0, (i % 2) * 1.6 - 0.8};
      c.circle(q.x, q.y, 1.3 - i * 0.15);
      c.fill(Color::hex(0x6b4a2e));
    }
  }
  if (r.s.flash > 0 && r.hasProp) drawFlash(c, r);
}

// The key of a look's parts: everything a look holds, folded into a number.
std::string partKey(const PersonLook& look) {
  // Each value is folded in by an exclusive or and a multiplication, so the order counts as well
  // as the values. A new look field that changes the head or the torso must be added here;
  // otherwise two different looks would share bitmaps.
  uint64_t h = 1469598103934665603ull;
  const auto mix = [&h](uint64_t v) {
    h ^= v;
    h *= 1099511628211ull;
  };
  // The exact bits are hashed, so even tiny differences in a colour or in the height give another
  // key.
  const auto number = [&](double v) { mix(std::bit_cast<uint64_t>(v)); };
  for (const Color& k :
       {look.skin, look.hair, look.hat, look.top, look.shirt, look.trousers, look.shoes,
        look.tieColor, look.backpackColor, look.vestColor, look.itemColor}) {
    for (double v : {k.r, k.g, k.b, k.a}) number(v);
  }
  for (int v :
       {static_cast<int>(look.hairStyle), static_cast<int>(look.topType),
        static_cast<int>(look.build), static_cast<int>(look.item), static_cast<int>(look.backItem),
        static_cast<int>(look.tie), static_cast<int>(look.sunglasses), static_cast<int>(look.beard),
        static_cast<int>(look.backpack), static_cast<int>(look.vest)}) {
    mix(static_cast<uint64_t>(v));
  }
  number(look.height);
  return "person.part:" + std::to_string(h);
}

Rig rigFor(const PersonLook& look, Pose pose, double t) {
  Rig r = solve(look, evaluate(look, pose, t));
  if (pose == Pose::Throw && t >= kThrowReleaseFrame) {
    // The flight has to start where the hand was at the release, but the arm has moved on since,
    // so the skeleton is solved a second time for that frame. With f = 0 the stone sits exactly
    // where it was drawn in the hand; 10 frames later it is 34 units ahead and 12 higher.
    const Rig at = solve(look, evaluate(look, pose, kThrowReleaseFrame));
    const double f = t - kThrowReleaseFrame;
    r.stone = at.armF.hand + Point{0.6, -1.2} + Point{3.4 * f, -2.6 * f + 0.14 * f * f};
  }
  return r;
}

}  // namespace

int poseLength(Pose pose) {
  // For a looping pose this is the period of its movement, and it must match the constant in the
  // pose's function or the loop will jump. For the others it is the frame by which the main
  // movement is done; the blood of Death goes on spreading after that.
  switch (pose) {
    case Pose::Idle:
    case Pose::Sit:
    case Pose::Crouch:
      return 180;
    case Pose::Walk:
      return 30;
    case Pose::Run:
      return 18;
    case Pose::Talk:
      return 120;
    case Pose::Flinch:
      return 9;
    case Pose::Flee:
      return 10;
    case Pose::Duck:
      return 9;
    case Pose::Panic:
    case Pose::Work:
      return 60;
    case Pose::Death:
      return 32;
    case Pose::Throw:
      return 38;
    case Pose::Shoot:
      return 40;
    case Pose::Wave:
      return 90;
    case Pose::Climb:
      return 40;
  }
  return 1;
}

bool poseLoops(Pose pose) {
  // Poses not listed count as loops, so a new one that plays once has to be added here.
  switch (pose) {
    case Pose::Flinch:
    case Pose::Flee:
    case Pose::Duck:
    case Pose::Death:
    case Pose::Throw:
    case Pose::Shoot:
      return false;
    default:
      return true;
  }
}

void drawPerson(Canvas& c, const PersonLook& look, Pose pose, double t, double facing) {
  // A person wholly outside the clip (behind the scope's surround) costs
  // nothing. The box holds the tallest build too.
  const Rect bounds = personBounds();
  // The ratio stretches the bounds, which are taken to fit a height of 1.15, to the 1.4 that
  // dims() allows at most.
  const double tallest = 1.4 / 1.15;
  if (!c.mayShow({bounds.x * tallest, bounds.y * tallest, bounds.width * tallest,
                  bounds.height * tallest + 1})) {
    return;
  }
  const Rig r = rigFor(look, pose, std::max(0.0, t));
  auto drawWith = [&](Canvas& on, const std::string* part) {
    on.save();
    // The signs multiply, so someone facing left who has turned to flee is drawn facing right.
    on.scale((facing < 0 ? -1 : 1) * r.s.flip * r.s.squash, 1);
    drawRig(on, r, look, pose, std::max(0.0, t), part);
    on.restore();
  };
  auto draw = [&](Canvas& on) { drawWith(on, nullptr); };
  // A person is many round-capped strokes. Where its picture comes back soon
  // (a walk or run cycle, a body lying still) it is drawn once into a bitmap
  // per distinct picture and blitted after. Idling, talking and working
  // loops take seconds to come round, more bitmaps than the cache holds, and
  // are drawn live; so is a figure shown large (a story close-up), whose
  // bitmaps would fill the cache in a few frames.
  const bool repeatsSoon =
      pose == Pose::Walk || pose == Pose::Run || (pose == Pose::Death && t >= kPoolSpreadFrames);
  if (!repeatsSoon) {
    // Drawn live, but its head and torso, which move rigidly, are bitmaps of
    // their own turned into place: far fewer shapes a frame.
    const std::string part = partKey(look);
    // The part key covers the look alone; drawTorso() and drawHead() add the breath, the blood,
    // the face and the hair's swing.
    drawWith(c, &part);
    return;
  }
  // The key is the drawing's own fingerprint to a third of a bitmap pixel,
  // so a cycle come round or a pose held still reuses its bitmap, and the
  // bitmap is as small as the ink of this frame.
  const double pixels = std::max(1e-3, c.pixelScale());
  // The figure is drawn twice when its bitmap is missing: first into the probe, to learn its
  // outline and fingerprint, then for real. The tolerance is in drawing units, so at 2 pixels per
  // unit it is 0.165. The lower limit on `pixels` prevents a division by zero.
  DrawingProbe probe(0.33 / pixels);
  draw(probe);
  const Rect ink = probe.bounds();
  if (ink.empty()) return;
  constexpr double kMargin = 0.5;
  constexpr double kLargestBitmap = 512 * 1024;  // bytes
  // The box is widened to whole units. The extra 1 makes up for the left edge being rounded down:
  // ink from -7.2 to 6.9 gives a box from -8 to 9.
  const Rect area{std::floor(ink.x - kMargin), std::floor(ink.y - kMargin),
                  std::ceil(ink.width + 2 * kMargin + 1), std::ceil(ink.height + 2 * kMargin + 1)};
  // At 4 bytes a pixel, 60 by 80 units at scale 4 take 307,200 bytes and are cached; at scale 6
  // they take 691,200 and are drawn directly.
  if (area.width * area.height * pixels * pixels * 4 > kLargestBitmap) {
    draw(c);
    return;
  }
  c.cached("person:" + probe.key(), area, draw);
}

// Head and torso count as hits; arms, legs, headwear and the backpack do not widen the box. It is
// an upright rectangle around both, so for a leaning or falling body it also takes in some empty
// corners.
Rect personHitZone(const PersonLook& look, Pose pose, double t, double facing) {
  const Rig r = rigFor(look, pose, std::max(0.0, t));
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  auto grow = [&](Point q) {
    x0 = std::min(x0, q.x);
    y0 = std::min(y0, q.y);
    x1 = std::max(x1, q.x);
    y1 = std::max(y1, q.y);
  };
  for (const Point& q : torsoProfile(r.d, r.s.p.breath)) grow(torsoToFeet(r, q));
  // The head's box, turned with the head.
  const double cs = std::cos(r.headTilt);
  const double sn = std::sin(r.headTilt);
  // The head's outline grown by the thickness of the hair.
  for (Point q : headProfile(r.d)) {
    // Moves each point 0.8 outwards from the head's centre. None of the outline's points lies on
    // the centre, so the length is not 0.
    q = q * (1 + 0.8 / length(q));
    grow(r.headC + Point{q.x * cs - q.y * sn, q.x * sn + q.y * cs});
  }
  const double sx = (facing < 0 ? -1 : 1) * r.s.flip * r.s.squash;
  // Mirroring swaps the two sides, so they are exchanged to keep the width positive: -4 to 6
  // becomes -6 to 4.
  if (sx < 0) {
    const double a = -x1 * -sx;
    const double b = -x0 * -sx;
    x0 = a;
    x1 = b;
  } else {
    x0 *= sx;
    x1 *= sx;
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect personBounds() {
  // One box for any pose, the same to the left and right so that it holds for both facings. It is
  // much wider than a body because a thrown stone is drawn until it is about 88 units past the
  // hand.
  return {-125, -95, 250, 105};
}

PersonLook casualLook(uint32_t seed) {
  // A number from 0 to n - 1 that depends on the seed and the salt alone, so one seed gives the
  // same person each time. Each feature has its own salt and can be changed without disturbing the
  // others; changing a salt or a list's length gives existing seeds other clothes. The unsigned
  // products wrap around by design.
  auto pick = [seed](uint32_t salt, uint32_t n) {
    uint32_t x = seed * 0x9e3779b9u + salt * 0x85ebca6bu;
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x % n;
  };
  static const std::array<uint32_t, 6> skins{0xf1c7a8, 0xe0a988, 0xc98f6b,
                                             0xa8714f, 0x7d4f34, 0x5a3826};
  static const std::array<uint32_t, 7> hairs{0x2a1d16, 0x3b2a20, 0x6a4426, 0xb5833f,
                                             0xd9b56a, 0x8a8a8a, 0x1a1a1e};
  static const std::array<uint32_t, 12> tops{0x3e7cb1, 0xc0483a, 0x4e8c5a, 0xe0a23a,
                                             0x7a5aa6, 0x2f4f6f, 0xd96b8a, 0x6a7480,
                                             0x2a8c8c, 0xefe7d6, 0x8c3a4a, 0x3a3f48};
  static const std::array<uint32_t, 6> trousers{0x33405a, 0x2a2a30, 0x5b4a3a,
                                                0x6a7a8a, 0x3a4a3a, 0xb3a68a};
  // Repeated entries are weights: short hair comes up for 3 of the 7 choices, and so does a plain
  // shirt in the list of tops.
  static const std::array<HairStyle, 7> styles{
      HairStyle::Short,    HairStyle::Short, HairStyle::Long, HairStyle::Bald,
      HairStyle::Ponytail, HairStyle::Cap,   HairStyle::Short};
  static const std::array<TopType, 7> types{TopType::Shirt, TopType::Shirt,      TopType::Hoodie,
                                            TopType::Coat,  TopType::SuitJacket, TopType::Dress,
                                            TopType::Shirt};
  PersonLook l;
  l.skin = Color::hex(skins[pick(1, skins.size())]);
  l.hair = Color::hex(hairs[pick(2, hairs.size())]);
  l.hairStyle = styles[pick(3, styles.size())];
  l.topType = types[pick(4, types.size())];
  // Has to come after both picks, since it corrects one by the other.
  if (l.topType == TopType::Dress && l.hairStyle == HairStyle::Bald) l.hairStyle = HairStyle::Long;
  l.top = Color::hex(tops[pick(5, tops.size())]);
  l.hat = Color::hex(tops[pick(6, tops.size())]);
  l.trousers = Color::hex(trousers[pick(7, trousers.size())]);
  l.shirt = pick(8, 3) == 0 ? Color::hex(0xbcd4e6) : Color::hex(0xf2f0ea);
  // The number is cast straight to the enum, so the three builds must keep the values 0 to 2.
  l.build = static_cast<Build>(pick(9, 3));
  // Gives heights from 0.92 to just under 1.08 in a hundred steps, well inside the limits of
  // dims().
  l.height = 0.92 + 0.16 * (pick(10, 100) / 100.0);
  l.tie = l.topType == TopType::SuitJacket && pick(11, 2) == 0;
  l.sunglasses = pick(12, 6) == 0;
  l.beard = l.topType != TopType::Dress && pick(13, 5) == 0;
  l.shoes = pick(14, 2) == 0 ? Color::hex(0x2a2422) : Color::hex(0x6b4a32);
  l.itemColor = Color::hex(0xd9532b);
  return l;
}

}  // namespace v2
