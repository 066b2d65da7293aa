#include "content/boxing_art.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/art_kit.hpp"
#include "content/art_noise.hpp"
#include "content/motion.hpp"
#include "content/ui_kit.hpp"

namespace v2 {

using namespace art;

namespace {

namespace P = palette;
using motion::progress;

constexpr double kPi = std::numbers::pi;
constexpr double kGroundY = 246;  // the boxers' feet on the mat

constexpr Color kBlueGear = Color::hex(0x2f6fd8);
constexpr Color kRedGear = Color::hex(0xd8342f);
constexpr Color kBlueSkin = Color::hex(0xd9a07c);
constexpr Color kRedSkin = Color::hex(0x9c6844);
constexpr Color kMat = Color::hex(0x6d7f8e);
constexpr Color kApron = Color::hex(0x5a1a1c);
constexpr Color kRope = Color::hex(0xe9e4da);

// ---- the choreography ------------------------------------------------------

// One punch thrown: out over 4 frames, held 2, back over 6. It lands, if it
// does, when fully out.
constexpr int kPunchOut = 4;
constexpr int kPunchLength = 12;

struct Punch {
  int frame;  // where it starts
  bool blue;  // thrown by blue
  bool lead;  // the lead hand, else the rear
  bool lands;
};

double reachOf(int sinceStart) {
  if (sinceStart < 0 || sinceStart >= kPunchLength) return 0;
  if (sinceStart < kPunchOut) return motion::easeOut(sinceStart / static_cast<double>(kPunchOut));
  if (sinceStart < kPunchOut + 2) return 1;
  return 1 - motion::easeInOut((sinceStart - kPunchOut - 2) / 6.0);
}

// The opening rounds before the decision: even trading, a rhythm of its own
// for each fight. Deterministic, from the fight's number.
std::vector<Punch> openingPunches(int fight) {
  const FightTiming& t = fightTiming(fight);
  std::vector<Punch> out;
  const int gaps1[] = {30, 24, 36, 20, 28, 32};
  const int gaps2[] = {22, 18, 26, 16, 30, 20, 24};
  int f = 40;
  for (int i = 0; f < t.decision - 24; ++i) {
    const uint32_t h = art::hash32(static_cast<uint32_t>(fight * 977 + i));
    out.push_back({f, (h & 1) != 0, (h & 2) != 0, (h % 3) != 0});
    // A quick one-two now and then: the same boxer again with the other hand.
    if ((h & 12) == 12 && f + 8 < t.decision - 24) {
      out.push_back({f + 8, (h & 1) != 0, (h & 2) == 0, (h & 16) != 0});
    }
    f += fight == 2 ? gaps2[i % 7] : gaps1[i % 6];
  }
  return out;
}

// The ending from `first`: the winner's flurry, the knockdown, the count of
// the crowd and the winner's arms up.
constexpr int kFlurry[] = {6, 18, 30};
constexpr int kKnockout = 44;
constexpr int kFallFirst = kKnockout + kPunchOut;
constexpr int kFallLast = kFallFirst + 18;
constexpr int kCheerFirst = kFallLast + 6;
constexpr int kCheerLast = kCheerFirst + 16;

struct Branch {
  int first = 0;  // 0: still in the opening
  bool blueWins = false;
};

Branch branchOf(int fight, int frame) {
  const FightTiming& t = fightTiming(fight);
  if (frame >= t.blueFirst) return {t.blueFirst, true};
  if (frame > t.decision) return {t.decision + 1, false};
  return {};
}

std::vector<Punch> endingPunches(const Branch& b) {
  std::vector<Punch> out;
  bool lead = true;
  for (const int rel : kFlurry) {
    out.push_back({b.first + rel, b.blueWins, lead, true});
    lead = !lead;
  }
  out.push_back({b.first + kKnockout, b.blueWins, false, true});
  return out;
}

struct Hit {
  double recoil = 0;
  double flash = 0;
  bool onBlue = false;
};

}  // namespace

std::vector<int> fightImpactFrames(int fight) {
  std::vector<int> out;
  for (const Punch& p : openingPunches(fight)) {
    if (p.lands) out.push_back(p.frame + kPunchOut);
  }
  const FightTiming& t = fightTiming(fight);
  for (const Branch b : {Branch{t.decision + 1, false}, Branch{t.blueFirst, true}}) {
    for (const Punch& p : endingPunches(b)) out.push_back(p.frame + kPunchOut);
  }
  return out;
}

std::vector<int> fightKnockdownFrames(int fight) {
  const FightTiming& t = fightTiming(fight);
  return {t.decision + 1 + kFallFirst, t.blueFirst + kFallFirst};
}

FightMoment fightMoment(int fight, int frame) {
  FightMoment m;
  const Branch branch = branchOf(fight, frame);
  std::vector<Punch> punches = branch.first ? endingPunches(branch) : openingPunches(fight);

  // Both circle about the middle of the ring, bouncing on their toes. Either
  // ending carries on the circling from the decision frame, so the jump to
  // the blue ending does not make them skip.
  const int flow = branch.first ? fightTiming(fight).decision + 1 + (frame - branch.first) : frame;
  const double f = flow;
  const double centre = 240 + 10 * std::sin(f * 2 * kPi / 150);
  const double gap = 30 + 3 * std::sin(f * 2 * kPi / 64);
  m.blue.x = centre - gap;
  m.red.x = centre + gap;
  // From their corners to the middle at the bell.
  const double in = motion::easeOut(progress(frame, 1, 36));
  m.blue.x = motion::clamp01(in) * m.blue.x + (1 - in) * 130;
  m.red.x = in * m.red.x + (1 - in) * 350;
  m.blue.bob = 1.6 * std::sin(f * 0.33);
  m.red.bob = 1.6 * std::sin(f * 0.31 + 1.7);
  m.blue.lean = m.red.lean = 0.08;
  m.crowd = 0.35;

  for (const Punch& p : punches) {
    const int since = frame - p.frame;
    BoxerPose& by = p.blue ? m.blue : m.red;
    BoxerPose& at = p.blue ? m.red : m.blue;
    const double reach = reachOf(since);
    if (reach > 0) {
      (p.lead ? by.lead : by.rear) = std::max(p.lead ? by.lead : by.rear, reach);
      by.x += (p.blue ? 1 : -1) * 7 * reach;
      by.lean += 0.12 * reach;
    }
    if (!p.lands) {
      // A punch that misses meets a slip of the head.
      if (reach > 0) at.recoil = std::max(at.recoil, 0.35 * reach);
      continue;
    }
    const int sinceImpact = frame - (p.frame + kPunchOut);
    if (sinceImpact >= 0 && sinceImpact < 10) {
      const double r = 1 - sinceImpact / 10.0;
      at.recoil = std::max(at.recoil, r);
      at.x += (p.blue ? 1 : -1) * 4 * r;
      m.crowd = std::max(m.crowd, 0.35 + 0.45 * r);
      if (sinceImpact < 5) {
        m.flash = std::max(m.flash, 1 - sinceImpact / 5.0);
        m.flashAt = {(p.blue ? m.red.x - 4 : m.blue.x + 4), kGroundY - 86};
      }
    }
  }

  if (branch.first) {
    const int rel = frame - branch.first;
    BoxerPose& win = branch.blueWins ? m.blue : m.red;
    BoxerPose& lose = branch.blueWins ? m.red : m.blue;
    const double away = branch.blueWins ? 1 : -1;
    // The loser is driven back to the ropes, then goes down.
    lose.x += away * 16 * motion::smooth(progress(rel, 0, kKnockout));
    const double fall = motion::easeIn(progress(rel, kFallFirst, kFallLast));
    lose.fall = fall;
    lose.x += away * 14 * fall;
    lose.bob *= 1 - fall;
    // The winner steps back to the middle and raises both arms.
    const double back = motion::smooth(progress(rel, kFallLast, kCheerLast));
    win.x += -away * 12 * back;
    win.cheer = motion::easeOutBack(progress(rel, kCheerFirst, kCheerLast));
    if (rel >= kCheerFirst) win.bob = 3 * std::abs(std::sin((rel - kCheerFirst) * 0.22));
    if (rel >= kFallFirst)
      m.crowd = 0.6 + 0.4 * motion::smooth(progress(rel, kFallFirst, kFallLast));
  }
  return m;
}

// ---- a boxer -----------------------------------------------------------------

namespace {

// Two-bone reach from `shoulder` to `hand`, the elbow bending downwards.
Point elbowOf(Point shoulder, Point hand, double upper, double fore) {
  const Point d = hand - shoulder;
  const double len = std::clamp(std::hypot(d.x, d.y), 4.0, upper + fore - 0.5);
  const double a = std::atan2(d.y, d.x);
  const double b = std::acos(
      std::clamp((upper * upper + len * len - fore * fore) / (2 * upper * len), -1.0, 1.0));
  return {shoulder.x + upper * std::cos(a + b), shoulder.y + upper * std::sin(a + b)};
}

void limb(Canvas& c, Point a, Point b, Point e, const Color& col, double w) {
  c.beginPath();
  c.moveTo(a.x, a.y);
  c.lineTo(b.x, b.y);
  c.lineTo(e.x, e.y);
  c.stroke(col, w);
  c.beginPath();
  c.circle(b.x, b.y, w / 2);
  c.fill(col);
}

// A glove is a shaded ball that only moves and turns with the arm: one small
// bitmap per colour, painted wherever the hand is.
void glove(Canvas& c, Point at, const Color& colour) {
  c.save();
  c.translate(at.x, at.y);
  c.cachedPart(layerKey("boxing.glove", colour.r, colour.g, colour.b), {-8, -8, 16, 16},
               [&](Canvas& cc) {
                 cc.beginPath();
                 cc.circle(0, 0, 6.6);
                 cc.fill(Gradient::radialFrom(
                     -2, -2, 0.5, 7, {{0, lighter(colour, 0.35)}, {1, darker(colour, 0.25)}}));
                 cc.beginPath();
                 cc.circle(0, 0, 6.6);
                 cc.stroke(darker(colour, 0.5), 0.8);
               });
  c.restore();
}

void arm(Canvas& c, Point shoulder, Point hand, const Color& skin, const Color& gloveColour) {
  const Point elbow = elbowOf(shoulder, hand, 17, 17);
  limb(c, shoulder, elbow, hand, skin, 6.5);
  glove(c, hand, gloveColour);
}

}  // namespace

void drawBoxer(Canvas& c, const BoxerPose& pose, bool blue) {
  const Color skin = blue ? kBlueSkin : kRedSkin;
  const Color farSkin = darker(skin, 0.18);
  const Color gear = blue ? kBlueGear : kRedGear;
  const Color boot = Color::hex(0x1b1b20);
  c.save();
  c.translate(pose.x, kGroundY - pose.bob * (1 - pose.fall) - pose.fall * 9);
  c.scale(blue ? 1 : -1, 1);
  // Going down: the whole body tips back about the feet.
  c.rotate(-pose.fall * (kPi / 2 - 0.08));

  const Point hip{-1, -46};
  const double lean = pose.lean - 0.22 * pose.recoil - 0.1 * pose.cheer;
  const Point shoulder{hip.x + std::sin(lean) * 32, hip.y - std::cos(lean) * 32};
  const Point head{shoulder.x + 2 + std::sin(lean) * 11 - 6 * pose.recoil,
                   shoulder.y - 11 + pose.recoil};

  // Where the gloves go: guard, reach, victory, and limp as he goes down.
  auto handAt = [&](Point guard, double reach, Point cheer) {
    Point h = lerp(guard, Point{37, -9}, reach);
    h = lerp(h, cheer, pose.cheer);
    h = lerp(h, Point{-4, 24}, pose.fall);
    return shoulder + h;
  };
  const Point farShoulder = shoulder + Point{-3, 1};
  const Point nearShoulder = shoulder + Point{2, 2};

  // Far arm (the lead) and far leg behind the body.
  arm(c, farShoulder, handAt({15, -6}, pose.lead, {6, -34}), farSkin, darker(gear, 0.2));
  limb(c, hip, {hip.x - 9, -23}, {-14, 0}, farSkin, 9);
  c.fillRect(-19, -6, 11, 6, boot);

  // Near leg, shorts and torso.
  limb(c, hip, {hip.x + 11, -24}, {14, 0}, skin, 9.5);
  c.fillRect(9, -6, 12, 6, boot);
  polygon(c, {{-12, -56}, {10, -56}, {15, -33}, {2, -36}, {-13, -33}}, gear);
  c.fillRect(-12, -57, 22, 3, Color::hex(0xf2f0ea));
  const double sx = shoulder.x;
  const double sy = shoulder.y;
  c.beginPath();
  c.moveTo(-9, -54);
  c.lineTo(9, -54);
  c.curveTo(11, -64, sx + 12, sy + 6, sx + 9, sy - 1);
  c.lineTo(sx - 10, sy - 1);
  c.curveTo(sx - 13, sy + 8, -12, -62, -9, -54);
  c.closePath();
  c.fill(Gradient::linear(sx - 10, 0, sx + 12, 0,
                          {{0, darker(skin, 0.12)}, {1, lighter(skin, 0.08)}}));

  // Neck and head: short dark hair, a mouthguard in his colour.
  line(c, shoulder.x, shoulder.y, head.x - 1, head.y + 5, skin, 6);
  c.beginPath();
  c.circle(head.x, head.y, 8.5);
  c.fill(skin);
  c.beginPath();
  c.arc(head.x - 0.5, head.y - 0.5, 8.7, kPi * 0.95, kPi * 2.05);
  c.closePath();
  c.fill(blue ? Color::hex(0x2a1d15) : Color::hex(0x121010));
  c.fillRect(head.x + 4, head.y + 2.5, 4, 2, gear);
  c.beginPath();
  c.circle(head.x + 4.5, head.y - 1.5, 1.1);
  c.fill(Color::hex(0x1a1412));

  // Near arm (the rear hand) in front of the body.
  arm(c, nearShoulder, handAt({10, 1}, pose.rear, {0, -33}), skin, gear);
  c.restore();
}

void drawFight(Canvas& c, const FightMoment& m) {
  // Shadows on the mat.
  for (const BoxerPose* p : {&m.blue, &m.red}) {
    c.beginPath();
    c.ellipse(p->x - (p == &m.blue ? 1 : -1) * p->fall * 40, kGroundY + 2, 22 + p->fall * 30, 4);
    c.fill(P::shadow);
  }
  // The one in the lead of the action is drawn on top.
  const bool blueFront = m.blue.lead + m.blue.rear >= m.red.lead + m.red.rear;
  drawBoxer(c, blueFront ? m.red : m.blue, !blueFront);
  drawBoxer(c, blueFront ? m.blue : m.red, blueFront);
  if (m.flash > 0) {
    const double r = 4 + 9 * m.flash;
    c.save();
    c.translate(m.flashAt.x, m.flashAt.y);
    for (int i = 0; i < 8; ++i) {
      const double a = i * kPi / 4 + 0.3;
      line(c, std::cos(a) * r * 0.3, std::sin(a) * r * 0.3, std::cos(a) * r, std::sin(a) * r,
           Color::hex(0xfff3c4, m.flash), 1.6);
    }
    c.restore();
  }
}

// ---- the hall ------------------------------------------------------------------

namespace {

void crowdRow(Canvas& c, uint32_t seed, double y, double scale, double lift, double wave,
              const Color& base) {
  for (int i = 0; i < 30; ++i) {
    const double x = -6 + i * 17.5 + 6 * art::noise(seed, i);
    const double h = (12 + 6 * art::noise(seed + 1, i)) * scale;
    const double bounce = lift * (0.5 + 0.5 * std::sin(wave + i * 1.9));
    const Color col = base.mix(Color::hex(0x3a3530), 0.25 * art::noise(seed + 2, i));
    const double top = y - h - bounce;
    c.beginPath();
    c.roundedRect(x - 8 * scale, top + 6 * scale, 16 * scale, h + 20, 5 * scale);
    c.fill(col);
    c.beginPath();
    c.circle(x, top, 5.5 * scale);
    c.fill(col);
    // Arms up when the hall is on its feet.
    if (lift > 2.5 && art::noise(seed + 3, i) < 0.45) {
      line(c, x + 5 * scale, top + 8 * scale, x + 9 * scale, top - 8 * scale - bounce * 0.5, col,
           3.2 * scale);
    }
  }
}

constexpr double kPostBackY = 196;
constexpr double kPostFrontY = 262;
constexpr Point kBackLeft{96, kPostBackY};
constexpr Point kBackRight{384, kPostBackY};
constexpr Point kFrontLeft{52, kPostFrontY};
constexpr Point kFrontRight{428, kPostFrontY};
constexpr double kRopeHeights[] = {20, 34, 48};

void post(Canvas& c, Point base, double h, const Color& pad) {
  c.fillRect(base.x - 3, base.y - h, 6, h, Color::hex(0x9aa0a8));
  c.beginPath();
  c.roundedRect(base.x - 5, base.y - h - 2, 10, h * 0.72, 3);
  c.fill(pad);
}

void paintArena(Canvas& c) {
  c.beginPath();
  c.rect(0, 0, 480, 320);
  c.fill(Gradient::linear(0, 0, 0, 320, {{0, Color::hex(0x07080d)}, {1, Color::hex(0x1d1712)}}));
  // Brick of the cellar walls, barely lit.
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 17; ++col) {
      const double x = col * 30 + (row % 2) * 15;
      const double y = 14 + row * 14;
      const double lit = 0.05 + 0.05 * art::noise(41, static_cast<uint32_t>(row * 17 + col));
      c.fillRect(x, y, 28, 12, Color::hex(0x5b3a2a, lit));
    }
  }
  // Lamps over the ring and their cones of light.
  for (const double lx : {150.0, 330.0}) {
    c.beginPath();
    c.moveTo(lx - 8, 30);
    c.lineTo(lx + 8, 30);
    c.lineTo(lx + 70, 250);
    c.lineTo(lx - 70, 250);
    c.closePath();
    c.fill(Gradient::linear(0, 30, 0, 250,
                            {{0, Color::hex(0xfff0c8, 0.16)}, {1, Color::hex(0xfff0c8, 0.02)}}));
    line(c, lx, 0, lx, 24, Color::hex(0x2a2a2e), 1.5);
    polygon(c, {{lx - 10, 32}, {lx + 10, 32}, {lx + 6, 22}, {lx - 6, 22}}, Color::hex(0x303338));
    c.beginPath();
    c.ellipse(lx, 32, 9, 2.5);
    c.fill(Color::hex(0xfff3d0));
  }
  // A sign on the back wall.
  c.beginPath();
  c.roundedRect(196, 44, 88, 24, 4);
  c.fill(Color::hex(0x140c0c));
  drawTrackedText(c, "PIER NO.9", 240, 61, 12, Font::CondensedBold, Color::hex(0xd84a3a), 2,
                  Align::Center);
  // The far crowd in the dark.
  crowdRow(c, 7, 176, 0.85, 0, 0, Color::hex(0x1a1716));
  crowdRow(c, 11, 192, 0.95, 0, 1, Color::hex(0x221d1a));
  // The ring: the mat, the apron and the far posts and ropes.
  polygon(c,
          {{kBackLeft.x, kPostBackY},
           {kBackRight.x, kPostBackY},
           {kFrontRight.x, kPostFrontY},
           {kFrontLeft.x, kPostFrontY}},
          kMat);
  c.beginPath();
  c.ellipse(240, 232, 150, 26);
  c.fill(Gradient::radialFrom(240, 232, 10, 150,
                              {{0, Color::hex(0xc9d4dc, 0.35)}, {1, Color::hex(0xc9d4dc, 0)}}));
  polygon(c,
          {{kFrontLeft.x, kPostFrontY},
           {kFrontRight.x, kPostFrontY},
           {kFrontRight.x - 4, kPostFrontY + 24},
           {kFrontLeft.x + 4, kPostFrontY + 24}},
          kApron);
  drawTrackedText(c, "UNDERGROUND", 240, kPostFrontY + 17, 11, Font::CondensedBold,
                  Color::hex(0xe8c9a0, 0.7), 3, Align::Center);
  post(c, kBackLeft, 52, kBlueGear);
  post(c, kBackRight, 52, kRedGear);
  for (const double h : kRopeHeights) {
    line(c, kBackLeft.x, kPostBackY - h * 0.86, kBackRight.x, kPostBackY - h * 0.86,
         kRope.withAlpha(0.7), 1.4);
  }
}

void paintArenaFront(Canvas& c, int phase, int level) {
  for (const double h : kRopeHeights) {
    line(c, kBackLeft.x, kPostBackY - h * 0.86, kFrontLeft.x, kPostFrontY - h, kRope, 1.6);
    line(c, kBackRight.x, kPostBackY - h * 0.86, kFrontRight.x, kPostFrontY - h, kRope, 1.6);
    line(c, kFrontLeft.x, kPostFrontY - h, kFrontRight.x, kPostFrontY - h, kRope, 2);
  }
  post(c, kFrontLeft, 62, Color::hex(0xe8e6e0));
  post(c, kFrontRight, 62, Color::hex(0xe8e6e0));
  const double lift = level * 2.0;
  const double wave = phase * kPi / 3;
  crowdRow(c, 23, 306, 1.25, lift, wave, Color::hex(0x0d0c0d));
  crowdRow(c, 29, 326, 1.45, lift * 1.3, wave + 1, Color::hex(0x060606));
}

}  // namespace

void drawArena(Canvas& c) {
  c.cached("boxing.arena", {0, 0, 480, 320}, [](Canvas& cc) { paintArena(cc); });
}

void drawArenaFront(Canvas& c, double t, double excitement) {
  const int level = std::clamp(static_cast<int>(excitement * 3), 0, 2);
  // The crowd moves at a pace of its mood, a few steps of a cycle.
  const int speed = level == 0 ? 12 : level == 1 ? 7 : 4;
  const int phase = level == 0 ? 0 : static_cast<int>(t / speed) % 6;
  c.cached(layerKey("boxing.front", phase, level), {0, 150, 480, 170},
           [phase, level](Canvas& cc) { paintArenaFront(cc, phase, level); });
}

void drawArenaWaiting(Canvas& c) {
  drawArena(c);
  c.cached("boxing.corners", {90, 136, 300, 120},
           [](Canvas& cc) { drawFight(cc, fightMoment(1, 1)); });
  drawArenaFront(c, 0, 0);
}

void drawVenueWalk(Canvas& c, double t) {
  // Down the stairs under the pier towards a door with light behind it, the
  // door opens, and the hall comes up.
  const double approach = motion::easeInOut(motion::clamp01(t / 0.65));
  const double open = motion::smooth(motion::span(t, 0.55, 0.8));
  const double reveal = motion::smooth(motion::span(t, 0.75, 1.0));
  c.cached(layerKey("boxing.walk", static_cast<int>(approach * 40), static_cast<int>(open * 20)),
           {0, 0, 480, 320}, [approach, open](Canvas& cc) {
             cc.fillRect(0, 0, 480, 320, Color::hex(0x09080a));
             const double zoom = 1 + approach * 0.8;
             cc.save();
             cc.translate(240, 150);
             cc.scale(zoom, zoom);
             // Walls of the stairwell converging on the door.
             polygon(cc, {{-240, -150}, {-40, -50}, {-40, 60}, {-240, 170}}, Color::hex(0x1f1815));
             polygon(cc, {{240, -150}, {40, -50}, {40, 60}, {240, 170}}, Color::hex(0x1a1412));
             polygon(cc, {{-240, 170}, {-40, 60}, {40, 60}, {240, 170}}, Color::hex(0x141010));
             for (int i = 0; i < 8; ++i) {
               const double s = 1 - i / 8.0;
               const double y = 60 + 110 * s * s;
               line(cc, -40 - 200 * s * s, y, 40 + 200 * s * s, y, Color::hex(0x2c2420), 1.5);
             }
             // The door, its light and the bulb over it.
             cc.fillRect(-26, -40, 52, 100, Color::hex(0xffd9a0));
             cc.fillRect(-26, -40, 52 * (1 - open), 100, Color::hex(0x3a2418));
             cc.fillRect(-26 + 52 * (1 - open) - 2, -40, 2, 100, Color::hex(0x1a100c));
             cc.beginPath();
             cc.circle(0, -50, 3);
             cc.fill(Color::hex(0xffe7a8));
             cc.beginPath();
             cc.circle(0, -50, 14);
             cc.fill(Gradient::radialFrom(
                 0, -50, 2, 14, {{0, Color::hex(0xffe7a8, 0.5)}, {1, Color::hex(0xffe7a8, 0)}}));
             drawTrackedText(cc, "NO.9", 0, -58, 6, Font::CondensedBold, Color::hex(0xd84a3a), 1,
                             Align::Center);
             cc.restore();
           });
  if (reveal > 0) {
    c.beginLayer();
    drawArena(c);
    drawArenaFront(c, 0, 0);
    c.endLayer(reveal);
  }
}

void drawSettlementBackdrop(Canvas& c) {
  c.cached("boxing.settlement", {0, 0, 480, 320}, [](Canvas& cc) {
    paintArena(cc);
    paintArenaFront(cc, 0, 0);
    cc.fillRect(0, 0, 480, 320, Color::hex(0x05060a, 0.62));
    cc.beginPath();
    cc.ellipse(240, 150, 200, 90);
    cc.fill(Gradient::radialFrom(240, 150, 10, 200,
                                 {{0, Color::hex(0xfff0c8, 0.12)}, {1, Color::hex(0xfff0c8, 0)}}));
  });
}

}  // namespace v2
