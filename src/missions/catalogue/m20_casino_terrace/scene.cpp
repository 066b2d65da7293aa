/*
 * Draws a riverboat casino deck at night and builds the two brothers who play craps on it. A still
 * backdrop lies at the back, and animated clips for the lights, the men, the table and the dice
 * are stacked over it. The throw runs on one cycle of frames that the dice and both idle poses
 * share, which keeps hands, dice and cheering in step. Each brother's hit zone is worked out from
 * the same pose and frame as his drawing. The results photo reuses the backdrop, table and looks,
 * and the surface table follows the same layout constants.
 */
#include "missions/catalogue/m20_casino_terrace/scene.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "content/art_kit.hpp"
#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "content/ui_clips.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/kit/photos.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"
#include "platform/clip.hpp"

namespace v2::scene20 {

namespace {

using scene::TimeOfDay;

constexpr double kPi = std::numbers::pi;
constexpr TimeOfDay kTime = TimeOfDay::Night;
// Colours passed through this take on the night; the neon sign and the lit windows use plain
// colours and so stay bright.
const scene::Tint tinted{kTime};

constexpr double kWaterTop = 150;
constexpr double kRailY = 206;  // the deck's far rail, with the bay behind it
constexpr double kDeckTop = 214;

// The craps table: its felt between the brothers, its padded front over their legs.
constexpr double kTableX = 232;
constexpr double kFeltY = 268;
constexpr double kTableFront = 308;

constexpr double kShooterX = 196;  // T1
constexpr double kBrotherX = 274;  // T2
// The table is drawn from y 260 to 308, so feet at 270 are hidden behind it as long as it is
// placed after the men.
constexpr double kFeetY = 270;

// One throw of the dice: shaken, thrown, rolled out and read, then cheered.
constexpr int kThrowCycle = 120;
// Counted from 0 within the cycle: the dice are unseen for 0 to 55, roll from 56 to 79 and lie
// still from 80 to 119.
constexpr int kShakeEnd = 56;
constexpr int kRollEnd = 80;

// --- The backdrop -------------------------------------------------------------------

void drawSuperstructure(Canvas& c) {
  // The boat's lit saloon on the left, two decks high, with its neon sign.
  c.fillRect(0, 96, 118, kDeckTop - 96, tinted(0xe8e0d0));
  c.fillRect(0, 92, 124, 6, tinted(0xb0a898));
  // One gradient spans both rows of windows, from 110 to 196, so the lower deck glows a deeper
  // orange than the upper.
  const Gradient glow =
      Gradient::linear(0, 110, 0, 196, {{0, Color::hex(0xffd27a)}, {1, Color::hex(0xe0803a)}});
  for (int i = 0; i < 4; ++i) {
    c.roundedRect(8 + i * 27, 110, 20, 26, 3);
    c.fill(glow);
    c.roundedRect(8 + i * 27, 156, 20, 40, 3);
    c.fill(glow);
  }
  c.roundedRect(6, 60, 112, 28, 4);
  c.fill(Color::hex(0x1a0a20));
  c.roundedRect(6, 60, 112, 28, 4);
  c.stroke(Color::hex(0xff4aa0), 1.4);
  c.text("LUCKY ANCHOR", 62, 79, 12, Font::SansBold, Color::hex(0xffe06a), Align::Center);
  c.fillRect(60, 88, 4, 8, tinted(0x5a5a60));
}

void drawDeck(Canvas& c) {
  c.beginPath();
  c.rect(0, kDeckTop, 480, 320 - kDeckTop);
  c.fill(Gradient::linear(0, kDeckTop, 0, 320, {{0, tinted(0x6a4a30)}, {1, tinted(0x9a6a40)}}));
  c.beginPath();
  // The gaps between planks widen towards the viewer for depth: 5.3 units after the first seam at
  // 219, over 10 near the bottom edge.
  for (double y = kDeckTop + 5; y < 320; y += 5 + (y - kDeckTop) * 0.06) c.rect(0, y, 480, 0.8);
  c.fill(Color::hex(0x000000, 0.22));
  // The rail: posts, a polished top and two wires, the bay seen through them.
  const Color brass = Color::hex(0xc8a050);
  c.fillRect(118, kRailY - 14, 362, 2.4, brass);
  c.beginPath();
  for (double x = 124; x < 480; x += 26) c.rect(x, kRailY - 14, 1.8, kDeckTop - kRailY + 14);
  c.rect(118, kRailY - 6, 362, 0.8);
  c.rect(118, kRailY + 1, 362, 0.8);
  c.fill(tinted(0xd0d0d8));
  // Deck chairs and a palm in a tub by the saloon.
  scene::drawChair(c, 140, 250, 0.8, 1, tinted(0xe8e0d0));
  scene::drawChair(c, 430, 262, 0.85, -1, tinted(0xe8e0d0));
  c.fillRect(98, 236, 18, 16, tinted(0x7a4a2a));
  scene::drawTree(c, 107, 236, 44, scene::TreeKind::Deciduous, 0, 201, kTime);
}

// Painted from far to near, each layer covering the foot of the one before. It takes no frame
// number, since the result is cached; anything that moves belongs in a clip of its own.
void drawBackdrop(Canvas& c) {
  scene::drawSky(c, {0, 0, 480, kWaterTop}, kTime, 0, 20);
  scene::drawSkyline(c, {0, 96, 480, kWaterTop - 96}, kTime, 0, 201);
  scene::drawSkyline(c, {120, 118, 360, kWaterTop - 118}, kTime, 2, 202);
  scene::drawSea(c, {0, kWaterTop, 480, kDeckTop - kWaterTop}, kTime, 0);
  // The far shore's lights run down into the water.
  c.beginPath();
  // The remainder makes the streaks uneven: x 130 gives 22 + 11 = 33 units, x 153 gives just 22.
  // They all end above the rail's top at 192.
  for (double x = 130; x < 480; x += 23) c.rect(x, kWaterTop + 2, 1.6, 22 + std::fmod(x, 17.0));
  c.fill(Color::hex(0xffc060, 0.18));
  drawSuperstructure(c);
  drawDeck(c);
}

// --- The table -----------------------------------------------------------------------

void drawTable(Canvas& c) {
  const double w = 150;
  const double x0 = kTableX - w / 2;
  // Felt seen from above the far rail, the padded rim round it.
  c.roundedRect(x0 - 6, kFeltY - 8, w + 12, 22, 10);
  c.fill(Color::hex(0x3a1a14));
  c.roundedRect(x0, kFeltY - 4, w, 14, 7);
  c.fill(Gradient::linear(0, kFeltY - 4, 0, kFeltY + 10,
                          {{0, Color::hex(0x1a6a3a)}, {1, Color::hex(0x0e4a28)}}));
  c.beginPath();
  c.rect(x0 + 20, kFeltY - 1, 36, 0.8);
  c.rect(x0 + 94, kFeltY - 1, 36, 0.8);
  c.rect(x0 + 20, kFeltY + 6, w - 40, 0.8);
  c.fill(Color::hex(0xf2e8c8, 0.6));
  c.text("PASS LINE", kTableX, kFeltY + 4.5, 4.2, Font::SansBold, Color::hex(0xf2e8c8, 0.7),
         Align::Center);
  // Its wooden side down to the deck and the chips stacked on the rim.
  c.beginPath();
  c.rect(x0 - 6, kFeltY + 10, w + 12, kTableFront - kFeltY - 10);
  c.fill(Gradient::linear(0, kFeltY + 10, 0, kTableFront,
                          {{0, Color::hex(0x5a2a1a)}, {1, Color::hex(0x2a140c)}}));
  c.fillRect(x0 - 6, kFeltY + 10, w + 12, 2, Color::hex(0xc8a050));
  const uint32_t chips[] = {0xc02030, 0x2040c0, 0xe8e0d0, 0x202020};
  // Stacks repeat at 2, 3 and 4 chips, and adding the stack's number to the chip's shifts the
  // colour order from one stack to the next.
  for (int i = 0; i < 8; ++i) {
    const double x = x0 + 6 + i * 18;
    for (int k = 0; k < 2 + i % 3; ++k) {
      c.ellipse(x, kFeltY - 6 - k * 1.4, 3.4, 1.2);
      c.fill(Color::hex(chips[(i + k) % 4]));
    }
  }
}

ClipDefPtr tableDef() {
  return makeArtDef("craps_table", [](Canvas& c, const Clip&) {
    // The box has to hold everything drawTable paints: the rim runs from x 151 to 313 and the
    // tallest chip stack reaches up to about 256.6, inside 148 to 316 and 252 to 308. Widen it if
    // the table grows.
    c.cached("mission20.table", {kTableX - 84, kFeltY - 16, 168, kTableFront - kFeltY + 16},
             drawTable);
  });
}

// A die seen from above at an angle, showing `pips`.
void drawDie(Canvas& c, double x, double y, double angle, int pips) {
  c.save();
  c.translate(x, y);
  c.rotate(angle);
  c.roundedRect(-2.2, -2.2, 4.4, 4.4, 0.8);
  c.fill(Color::hex(0xf4f0e8));
  // Indexed by the number of pips, then by spot, in steps from the die's centre. Nothing checks
  // the range, so `pips` must stay within 0 to 6.
  static const double kSpots[7][6][2] = {
      {},
      {{0, 0}},
      {{-1, -1}, {1, 1}},
      {{-1, -1}, {0, 0}, {1, 1}},
      {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
      {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
      {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
  };
  c.beginPath();
  for (int i = 0; i < pips; ++i) c.circle(kSpots[pips][i][0] * 1.1, kSpots[pips][i][1] * 1.1, 0.42);
  c.fill(Color::hex(0xb01020));
  c.restore();
}

// The dice fly from the shooter's hand, tumble along the felt and settle on a seven.
void drawDice(Canvas& c, int frame) {
  const int f = (frame - 1) % kThrowCycle;
  if (f < kShakeEnd) return;
  // Progress of the roll, held at 1 once the dice have settled. Halfway, at f = 68, k is 0.5 and
  // ease 0.75, so x is 196 + 12 + 52.5 = 260.5 and the hop is 5 units.
  const double k = std::min(1.0, static_cast<double>(f - kShakeEnd) / (kRollEnd - kShakeEnd));
  const double ease = 1 - (1 - k) * (1 - k);
  const double x = kShooterX + 12 + ease * 70;
  // Three bounces, each lower than the last, as the sine passes through three half waves while its
  // height shrinks to nothing.
  const double hop = std::abs(std::sin(k * kPi * 3)) * (1 - k) * 10;
  const double y = kFeltY + 2 - hop;
  // The faces change up to 14 times on the way. The second die runs three faces ahead, so the two
  // never match in flight; at rest they are fixed at 3 and 4.
  const int spin = static_cast<int>(k * 14);
  const int a = k < 1 ? 1 + spin % 6 : 3;
  const int b = k < 1 ? 1 + (spin + 3) % 6 : 4;
  drawDie(c, x, y, (1 - ease) * 6, a);
  drawDie(c, x + 7, y + 1.5, (1 - ease) * -5 + 0.3, b);
}

ClipDefPtr diceDef() {
  // As long as the brothers' idle states; a different length would let the dice drift away from
  // the throwing and cheering.
  return ClipBuilder("dice")
      .frames(kThrowCycle)
      .art([](Canvas& c, const Clip& self) { drawDice(c, self.currentFrame()); })
      .build();
}

// The string of lights from the saloon's roof to the mast, and the glints
// drifting on the water.
ClipDefPtr lightsDef() {
  return ClipBuilder("deck_lights")
      .frames(240)
      .art([](Canvas& c, const Clip& self) {
        const double t = self.currentFrame() - 1;
        scene::drawStringLights(c, 118, 96, 470, 120, 26, t);
        c.fillRect(468, 110, 3, kRailY - 110, tinted(0xd0d0d8));
        c.beginPath();
        for (int i = 0; i < 9; ++i) {
          // Glints start 61 units apart and drift at 0.2, 0.3 or 0.4 units a frame, wrapping round
          // at the stage's right edge.
          const double x = std::fmod(i * 61.0 + t * (0.2 + i % 3 * 0.1), 480.0);
          c.rect(x, kWaterTop + 10 + (i * 13) % 44, 6 + i % 4 * 3, 0.8);
        }
        c.fill(Color::hex(0xffe0a0, 0.35));
      })
      .build();
}

// --- The brothers --------------------------------------------------------------------

PersonLook brotherLook(uint32_t suit, uint32_t shirt, bool beard) {
  PersonLook l;
  l.skin = Color::hex(0xc99a72);
  l.hair = Color::hex(0x1a1410);
  l.topType = TopType::SuitJacket;
  l.top = Color::hex(suit);
  l.shirt = Color::hex(shirt);
  l.trousers = Color::hex(0x1a1a20);
  l.shoes = Color::hex(0x3a2414);
  l.build = Build::Heavy;
  l.beard = beard;
  l.sunglasses = true;
  // Tinting comes last and covers the whole look, so the colours above are written as they would
  // be in daylight.
  return scene::tintLook(l, kTime);
}

// Shakes the dice over the felt, throws, then cheers the roll.
Pose shooterPose(int frame) {
  const int f = (frame - 1) % kThrowCycle;
  return f < kRollEnd ? Pose::Work : Pose::Wave;
}

ClipDefPtr shooterDef() {
  const PersonLook look = brotherLook(0xe8e0d0, 0x2a1a3a, false);
  BodyState idle;
  idle.label = "idle";
  idle.frames = kThrowCycle;
  // The idle state is built by hand because its pose changes partway, while rigState is given a
  // single pose. Drawing and zone must use the same pose, frame and look, or shots would be tested
  // against a figure that isn't the one seen.
  idle.draw = [look](Canvas& c, int frame) { drawPerson(c, look, shooterPose(frame), frame - 1); };
  idle.zone = [look](int frame) -> std::optional<Rect> {
    return personHitZone(look, shooterPose(frame), frame - 1);
  };
  PersonSpec spec;
  spec.symbol = "shooter";
  spec.states = {idle, rigState("react", look, Pose::Duck, 90, false),
                 rigState("death", look, Pose::Death, 60, false)};
  return buildPersonClip(spec);
}

// The brother talks the dice up and throws his arms in the air at the roll.
Pose brotherPose(int frame) {
  const int f = (frame - 1) % kThrowCycle;
  // His arms are up from 76 to 109, starting four frames before the dice stop, and he talks for
  // the rest of the cycle.
  return f >= kRollEnd - 4 && f < kRollEnd + 30 ? Pose::Wave : Pose::Talk;
}

ClipDefPtr brotherDef() {
  const PersonLook look = brotherLook(0x5a1a2a, 0xe8e0d0, true);
  BodyState idle;
  idle.label = "idle";
  idle.frames = kThrowCycle;
  idle.draw = [look](Canvas& c, int frame) {
    drawPerson(c, look, brotherPose(frame), frame - 1, -1);
  };
  // The facing of -1 has to match the one used for drawing, so that the zone is mirrored with him.
  idle.zone = [look](int frame) -> std::optional<Rect> {
    return personHitZone(look, brotherPose(frame), frame - 1, -1);
  };
  // He runs for the saloon, past his brother.
  BodyState react = rigState("react", look, Pose::Flee, 70, false, -1);
  // The body moves its parent, the clip placed on the stage, by 1.8 units on each of 47 frames.
  // That is 84.6 units in all, from 274 to 189.4, which takes him just beyond the shooter at 196.
  for (int f = 4; f <= 50; ++f) {
    react.events.push_back({f, [](Clip& body) {
                              if (Clip* p = body.parent()) p->x -= 1.8;
                            }});
  }
  PersonSpec spec;
  spec.symbol = "brother";
  spec.states = {idle, react, rigState("death", look, Pose::Death, 60, false, -1)};
  return buildPersonClip(spec);
}

}  // namespace

// Later clips lie in front: the table must follow the brothers to cover their legs, and the dice
// must follow the table to show on the felt. The names T1 and T2 are the ones the mission's zones
// and effects look up.
void placeScene(ClipBuilder& b) {
  b.place("bg", mission_kit::cachedBackdrop("mission20.bg", drawBackdrop), 1,
          mission_frames::kSuccess);
  b.place("lights", lightsDef(), 1, mission_frames::kPlay);
  b.place("T1", shooterDef(), 1, mission_frames::kPlay, kShooterX, kFeetY);
  b.place("T2", brotherDef(), 1, mission_frames::kPlay, kBrotherX, kFeetY);
  b.place("table", tableDef(), 1, mission_frames::kPlay);
  b.place("dice", diceDef(), 1, mission_frames::kPlay);
  // Each area ends at 260, where the table's rim begins, and the two leave a gap between the
  // brothers. Their count matches the 2 passed to scanAreas in the mission's record.
  mission_kit::placeScanArea(b, 1, {kShooterX - 28, 150, 50, 110}, "212 m");
  mission_kit::placeScanArea(b, 2, {kBrotherX - 22, 150, 50, 110}, "214 m");
}

void drawPhoto(Canvas& c) {
  mission_kit::drawScenePhoto(c, "mission20.photo", 1.45, {kTableX, kFeetY - 30}, [](Canvas& cc) {
    drawBackdrop(cc);
    // The suit, shirt and beard values repeat those in shooterDef and brotherDef; change them
    // together or the photo will show different men.
    mission_kit::drawPersonAt(cc, {kShooterX, kFeetY}, brotherLook(0xe8e0d0, 0x2a1a3a, false),
                              Pose::Work, 30);
    mission_kit::drawPersonAt(cc, {kBrotherX, kFeetY}, brotherLook(0x5a1a2a, 0xe8e0d0, true),
                              Pose::Talk, 30, -1);
    drawTable(cc);
  });
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  // The regions meet without overlapping: water stops at 200, where the rail's strip starts, and
  // air begins at x 112, where the saloon's glass ends. The deck and the table are in none of
  // them, so they get the table's default fallback.
  t.regions = {rect(Surface::Metal, 0, kRailY - 6, 480, 10), rect(Surface::Glass, 0, 100, 112, 35),
               rect(Surface::Water, 0, kWaterTop, 480, kRailY - 6 - kWaterTop),
               rect(Surface::Air, 112, 0, 368, kWaterTop)};
  return t;
}

}  // namespace v2::scene20
