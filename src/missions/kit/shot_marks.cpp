#include "missions/kit/shot_marks.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "content/art_kit.hpp"
#include "missions/kit/props.hpp"
#include "platform/canvas.hpp"
#include "platform/clip.hpp"

namespace v2::mission_kit {

namespace {

constexpr double kPi = std::numbers::pi;

// The life of a mark in frames: its burst (a picture every two frames), the
// still mark it leaves and its fade (three steps).
struct Timeline {
  int burst;
  int hold;
  int fade;
  int frames() const { return burst + hold + fade; }
};

constexpr Timeline timelineOf(Impact impact) {
  switch (impact) {
    case Impact::Dust:
      return {12, 66, 15};
    case Impact::Metal:
      return {10, 66, 15};
    case Impact::Glass:
      return {8, 126, 15};
    case Impact::Water:
      return {30, 0, 9};
    case Impact::Air:
      return {8, 0, 0};
    case Impact::Hit:
      return {12, 0, 0};
  }
  return {1, 0, 0};
}

constexpr int kFadeSteps = 3;

// What one picture of a mark shows: how far its burst has gone (0 to 1)
// and how much of the mark is left as it fades (1 to 0).
struct Step {
  int index;
  double burst;
  double left;
};

Step stepOf(Impact impact, int frame) {
  const Timeline t = timelineOf(impact);
  const int f = std::clamp(frame, 1, t.frames()) - 1;
  if (f < t.burst) {
    const int i = f / 2;
    return {i, std::min(1.0, (2.0 * i + 1.5) / t.burst), 1.0};
  }
  const int bursts = (t.burst + 1) / 2;
  if (f < t.burst + t.hold) return {bursts, 1.0, 1.0};
  const int s = std::min(kFadeSteps - 1, (f - t.burst - t.hold) * kFadeSteps / std::max(1, t.fade));
  return {bursts + 1 + s, 1.0, 1.0 - (s + 1.0) / (kFadeSteps + 1.0)};
}

// A fixed spread of directions and sizes, so every mark of a kind is the same
// few bitmaps.
constexpr std::array<double, 8> kSpread = {0.13, 0.71, 0.37, 0.92, 0.05, 0.58, 0.84, 0.26};

void drawDust(Canvas& c, const Step& s) {
  const double t = s.burst;
  const double a = s.left;
  // The pock: a dark hole with a chipped, lighter rim.
  c.circle(0, 0, 2.1);
  c.fill(Color::hex(0xb8a891, 0.55 * a));
  c.circle(0.2, 0.2, 1.2);
  c.fill(Color::hex(0x2a2520, 0.9 * a));
  if (s.left < 1 || t >= 1) {
    // Settled dust around it.
    c.ellipse(0, 1.2, 4.2, 1.6);
    c.fill(Color::hex(0xc9b79c, 0.22 * a));
  }
  if (t >= 1) return;
  // The puff: blobs thrown up and out, growing and thinning, darker at the
  // heart where the dust is thickest.
  const double thin = std::pow(1 - t, 0.8);
  for (int i = 0; i < 8; ++i) {
    const double ang = -kPi / 2 + (kSpread[i] - 0.5) * 2.6;
    const double d = (1 + 8 * t) * (0.5 + 0.6 * kSpread[(i + 3) % 8]);
    const double r = (2.2 + 7 * t) * (0.7 + 0.45 * kSpread[(i + 5) % 8]);
    c.circle(std::cos(ang) * d, std::sin(ang) * d - 3 * t, r);
    c.fill(Color::hex(i % 3 == 0 ? 0xe6d8bc : i % 3 == 1 ? 0xc8b596 : 0xa8967c, 0.85 * thin));
  }
  c.circle(0, -1.5 * t, 2 + 3 * t);
  c.fill(Color::hex(0x8a7a64, 0.6 * thin));
  // Chips flying out and falling.
  for (int i = 0; i < 6; ++i) {
    const double ang = -kPi / 2 + (kSpread[(i + 2) % 8] - 0.5) * 3.0;
    const double v = 10 + 6 * kSpread[i];
    const double x = std::cos(ang) * v * t;
    const double y = std::sin(ang) * v * t + 14 * t * t;
    c.circle(x, y, 0.55);
    c.fill(Color::hex(0x5a4e40, 0.9 * thin));
  }
}

void drawMetal(Canvas& c, const Step& s) {
  const double t = s.burst;
  const double a = s.left;
  // The dent: bright scraped metal round a dark centre.
  c.circle(0, 0, 2.6);
  c.fill(Color::hex(0xf4f7fa, 0.8 * a));
  c.circle(0, 0, 1.4);
  c.fill(Color::hex(0x30353c, 0.95 * a));
  if (t >= 1) return;
  const double thin = 1 - t;
  // The flash, then a star of rays that shrink.
  if (t < 0.6) {
    c.circle(0, 0, 10 * (1 - t));
    c.fill(Gradient::radialFrom(0, 0, 0, 10 * (1 - t),
                                {{0, Color::hex(0xfffbe0, 0.95)},
                                 {0.4, Color::hex(0xffd060, 0.6)},
                                 {1, Color::hex(0xff9020, 0)}}));
  }
  c.beginPath();
  for (int i = 0; i < 8; ++i) {
    const double ang = i * kPi / 4 + 0.3 + kSpread[i] * 0.3;
    const double len = (6 + 8 * kSpread[(i + 1) % 8]) * (1 - 0.6 * t);
    c.moveTo(std::cos(ang) * 0.8, std::sin(ang) * 0.8);
    c.lineTo(std::cos(ang) * len, std::sin(ang) * len);
  }
  c.stroke(Color::hex(0xfff4c0, 0.95 * thin), 0.8);
  // Sparks flung out and falling, cooling from yellow to orange.
  for (int i = 0; i < 12; ++i) {
    const double ang = -kPi / 2 + (kSpread[i % 8] - 0.5) * 3.4 + (i >= 8 ? 0.4 : 0);
    const double v = 16 + 12 * kSpread[(i + 4) % 8];
    const double x = std::cos(ang) * v * t;
    const double y = std::sin(ang) * v * t + 22 * t * t;
    const double tail = 0.16;
    c.beginPath();
    c.moveTo(x, y);
    c.lineTo(x - std::cos(ang) * v * tail * (1 - t), y - (std::sin(ang) * v + 44 * t) * tail * 0.5);
    c.stroke(Color::hex(0xffe066).mix(Color::hex(0xff7a1a), t).withAlpha(thin), 1.0);
  }
}

void drawGlass(Canvas& c, const Step& s) {
  const double t = s.burst;
  const double a = s.left;
  const double grow = std::min(1.0, t * 2.5);
  const Color line = Color::hex(0xffffff, 0.85 * a);
  const Color shade = Color::hex(0x20262c, 0.35 * a);
  // Rays of cracks, each bent once, and the rings that join them.
  std::array<Point, 9> tips{};
  std::array<Point, 9> bends{};
  for (int i = 0; i < 9; ++i) {
    const double ang = i * 2 * kPi / 9 + kSpread[i % 8] * 0.5;
    const double len = (6 + 5 * kSpread[(i + 2) % 8]) * grow;
    const double bend = ang + (kSpread[(i + 5) % 8] - 0.5) * 0.5;
    bends[static_cast<size_t>(i)] = {std::cos(ang) * len * 0.45, std::sin(ang) * len * 0.45};
    tips[static_cast<size_t>(i)] = {std::cos(bend) * len, std::sin(bend) * len};
  }
  for (int pass = 0; pass < 2; ++pass) {
    c.beginPath();
    for (size_t i = 0; i < tips.size(); ++i) {
      c.moveTo(0, 0);
      c.lineTo(bends[i].x, bends[i].y);
      c.lineTo(tips[i].x, tips[i].y);
    }
    for (size_t i = 0; i < tips.size(); i += 2) {
      const size_t j = (i + 1) % tips.size();
      c.moveTo(bends[i].x * 0.8, bends[i].y * 0.8);
      c.lineTo(bends[j].x * 0.8, bends[j].y * 0.8);
    }
    if (pass == 0) {
      c.stroke(shade, 1.1);
    } else {
      c.stroke(line, 0.45);
    }
  }
  // The hole, frosted round its edge.
  c.circle(0, 0, 2.2);
  c.fill(Color::hex(0xffffff, 0.35 * a));
  c.circle(0, 0, 1.0);
  c.fill(Color::hex(0x14181c, 0.85 * a));
  if (t >= 1) return;
  // A flash of the glass and splinters falling.
  if (t < 0.3) {
    c.circle(0, 0, 5);
    c.fill(Gradient::radialFrom(0, 0, 0, 5,
                                {{0, Color::hex(0xffffff, 0.9)}, {1, Color::hex(0xffffff, 0)}}));
  }
  for (int i = 0; i < 6; ++i) {
    const double x = (kSpread[i] - 0.5) * 8 + (kSpread[(i + 3) % 8] - 0.5) * 6 * t;
    const double y = 1 + 26 * t * t * (0.7 + 0.5 * kSpread[(i + 1) % 8]);
    const double r = 0.7 + 0.5 * kSpread[(i + 6) % 8];
    art::polygon(c, {{x, y - r}, {x + r * 0.8, y + r * 0.6}, {x - r * 0.6, y + r * 0.4}},
                 Color::hex(0xe6f2f8, 0.85 * (1 - t)));
  }
}

void drawWater(Canvas& c, const Step& s) {
  // The splash rises and falls within the burst; its rings spread under it
  // and fade with the mark.
  const double age = s.burst * 40;
  if (s.left >= 1) drawSplash(c, 0, 0, std::min(age, 39.0), 6);
  const double ringAge = 8 + age * 1.4 + (1 - s.left) * 40;
  c.beginLayer();
  drawRipples(c, 0, 0.8, ringAge, 24);
  c.endLayer(s.left);
}

void drawAir(Canvas& c, const Step& s) {
  // The bullet's glint going away: a short bright streak shrinking to a point.
  const double t = s.burst;
  const double len = 10 * (1 - t) + 1;
  c.beginPath();
  c.moveTo(-len * 0.8, len * 0.45);
  c.lineTo(0, 0);
  c.stroke(Color::hex(0xfff6d8, 0.9 * (1 - t * 0.6)), 0.9 * (1 - 0.4 * t));
  c.circle(0, 0, 1.2 * (1 - 0.4 * t));
  c.fill(Color::hex(0xffffff, 0.95 * (1 - t * 0.5)));
}

void drawHit(Canvas& c, const Step& s) {
  // A spray of blood thrown back from the hit, thinning to nothing.
  const double t = s.burst;
  const double thin = std::pow(1 - t, 1.2);
  for (int i = 0; i < 6; ++i) {
    const double ang = (kSpread[i] - 0.5) * 2 * kPi;
    const double d = (0.5 + 4 * t) * (0.6 + 0.6 * kSpread[(i + 2) % 8]);
    const double r = (1.2 + 3.2 * t) * (0.7 + 0.5 * kSpread[(i + 4) % 8]);
    c.circle(std::cos(ang) * d, std::sin(ang) * d, r);
    c.fill(Color::hex(i % 2 ? 0xa3121e : 0x7e0c16, 0.7 * thin));
  }
  for (int i = 0; i < 7; ++i) {
    const double ang = (kSpread[(i + 1) % 8] - 0.5) * 2 * kPi;
    const double v = 9 + 5 * kSpread[i % 8];
    c.circle(std::cos(ang) * v * t, std::sin(ang) * v * t + 8 * t * t, 0.6 * (1 - 0.4 * t));
    c.fill(Color::hex(0x8e0e1a, 0.9 * thin));
  }
}

// Where each kind draws, around the point of impact, in units of a mark of scale 1.
Rect areaOf(Impact impact) {
  switch (impact) {
    case Impact::Dust:
      return {-16, -18, 32, 34};
    case Impact::Metal:
      return {-26, -24, 52, 52};
    case Impact::Glass:
      return {-14, -14, 28, 44};
    case Impact::Water:
      return {-26, -18, 52, 26};
    case Impact::Air:
      return {-11, -3, 14, 12};
    case Impact::Hit:
      return {-12, -12, 24, 26};
  }
  return {-16, -16, 32, 32};
}

void drawStep(Canvas& c, Impact impact, const Step& s) {
  switch (impact) {
    case Impact::Dust:
      drawDust(c, s);
      return;
    case Impact::Metal:
      drawMetal(c, s);
      return;
    case Impact::Glass:
      drawGlass(c, s);
      return;
    case Impact::Water:
      drawWater(c, s);
      return;
    case Impact::Air:
      drawAir(c, s);
      return;
    case Impact::Hit:
      drawHit(c, s);
      return;
  }
}

ClipDefPtr buildMarkDef(Impact impact) {
  const int frames = timelineOf(impact).frames();
  return ClipBuilder(std::string("shot_mark_") + nameOf(impact))
      .frames(frames)
      .art([impact](Canvas& c, const Clip& self) { drawShotMark(c, impact, self.currentFrame()); })
      .script(frames, [](Clip& self) { self.remove(); })
      .build();
}

}  // namespace

Impact impactOn(Surface surface) {
  switch (surface) {
    case Surface::Dust:
      return Impact::Dust;
    case Surface::Metal:
      return Impact::Metal;
    case Surface::Glass:
      return Impact::Glass;
    case Surface::Water:
      return Impact::Water;
    case Surface::Air:
      return Impact::Air;
  }
  return Impact::Dust;
}

const char* nameOf(Impact impact) {
  switch (impact) {
    case Impact::Dust:
      return "dust";
    case Impact::Metal:
      return "metal";
    case Impact::Glass:
      return "glass";
    case Impact::Water:
      return "water";
    case Impact::Air:
      return "air";
    case Impact::Hit:
      return "hit";
  }
  return "dust";
}

ClipDefPtr shotMarksDef() {
  static const ClipDefPtr def = ClipBuilder(kShotMarks).build();
  return def;
}

ClipDefPtr shotMarkDef(Impact impact) {
  static const std::array<ClipDefPtr, 6> defs = {
      buildMarkDef(Impact::Dust),  buildMarkDef(Impact::Metal), buildMarkDef(Impact::Glass),
      buildMarkDef(Impact::Water), buildMarkDef(Impact::Air),   buildMarkDef(Impact::Hit)};
  return defs[static_cast<size_t>(impact)];
}

int markFrames(Impact impact) {
  return timelineOf(impact).frames();
}

Clip* leaveMark(Clip& holder, Impact impact, Point at, double scale) {
  // Marks are added above the older ones; the oldest goes first.
  const auto& marks = holder.children();
  if (static_cast<int>(marks.size()) >= kMostMarks) marks.front()->remove();
  Clip* mark =
      holder.addChild(std::string("mark_") + nameOf(impact), shotMarkDef(impact), at.x, at.y);
  if (mark) mark->scaleX = mark->scaleY = scale;
  return mark;
}

void drawShotMark(Canvas& c, Impact impact, int frame) {
  const Step s = stepOf(impact, frame);
  const std::string key = std::string("shotmark.") + nameOf(impact) + "." + std::to_string(s.index);
  c.cached(key, areaOf(impact), [impact, s](Canvas& layer) { drawStep(layer, impact, s); });
}

}  // namespace v2::mission_kit
