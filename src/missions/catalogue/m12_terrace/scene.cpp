/*
 * Draws and animates a seaside terrace with two pupils and a guru, and supplies it to the mission
 * as placed clips, a still photo and a table of surfaces. placeScene stacks the picture from back
 * to front: two cached backdrops, then props redrawn from the frame number, then the persons, then
 * the scan areas. The photo calls the same drawing functions directly with fixed frames. The
 * position constants are shared by drawing, placement and surfaces, but several coordinates that
 * depend on them are plain numbers and must be moved by hand.
 */
#include "missions/catalogue/m12_terrace/scene.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "content/art_kit.hpp"
#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "content/ui_clips.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/kit/moving_body.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/kit/photos.hpp"
#include "missions/kit/props.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"
#include "platform/clip.hpp"

namespace v2::scene12 {

namespace {

using scene::TimeOfDay;

constexpr double kPi = std::numbers::pi;
constexpr TimeOfDay kTime = TimeOfDay::Day;
const scene::Tint tinted{kTime};

constexpr double kHorizon = 150;
constexpr double kBeachTop = 196;  // where the water meets the sand
constexpr double kDeckTop = 238;   // the back edge of the terrace
constexpr double kSunX = 300;
constexpr double kSunY = 138;

// The class: two pupils on cushions facing the guru on his platform.
constexpr double kT1X = 132, kT1Y = 286;
constexpr double kT2X = 222, kT2Y = 276;
constexpr double kT3X = 364, kT3Y = 266;  // on the platform's top
constexpr double kPlatformY = 272;        // the platform's foot on the deck

// --- bgtop: sky, sun and sea --------------------------------------------------------

void drawTop(Canvas& c) {
  c.beginPath();
  c.rect(0, 0, 480, kHorizon);
  c.fill(Gradient::linear(0, 0, 0, kHorizon,
                          {{0, Color::hex(0x5aa8e0)},
                           {0.55, Color::hex(0xa8d4ec)},
                           {0.85, Color::hex(0xffe0b0)},
                           {1, Color::hex(0xffc890)}}));
  // The sea is painted later from kHorizon down, so whatever part of the sun hangs below that line
  // is hidden and it seems to rise out of the water.
  scene::drawSun(c, kSunX, kSunY, 16, TimeOfDay::Dusk);
  scene::drawClouds(c, {0, 20, 480, 70}, kTime, 0, 121, 4);
  // A headland far off with its lighthouse.
  art::smoothPath(c, {{-10, kHorizon + 1},
                      {20, kHorizon - 10},
                      {70, kHorizon - 16},
                      {120, kHorizon - 6},
                      {150, kHorizon + 1}});
  // The headland's ends sit at 151, 1 below the horizon, and the sea painted next covers them, so
  // no sky shows under the land.
  c.fill(Color::hex(0x8aa0b8));
  c.fillRect(62, kHorizon - 30, 5, 14, Color::hex(0xe8eef4));
  c.fillRect(62, kHorizon - 25, 5, 3, Color::hex(0xd84a3a));
  // The sea, lit gold along the sun's path.
  c.beginPath();
  c.rect(0, kHorizon, 480, kBeachTop - kHorizon);
  c.fill(Gradient::linear(0, kHorizon, 0, kBeachTop,
                          {{0, Color::hex(0x6ab0d0)}, {1, Color::hex(0x2a7aa0)}}));
  // The path widens from 12 at the horizon to 120 at the sand. The glints in drawProps spread in
  // much the same way, from 8 to nearly 58 either side of kSunX, so the two belong together.
  art::polygonPath(c, {{kSunX - 6, kHorizon},
                       {kSunX + 6, kHorizon},
                       {kSunX + 60, kBeachTop},
                       {kSunX - 60, kBeachTop}});
  c.fill(Gradient::linear(0, kHorizon, 0, kBeachTop,
                          {{0, Color::hex(0xffe0a0, 0.7)}, {1, Color::hex(0xffe0a0, 0.15)}}));
  // A sail on the horizon.
  art::polygon(c, {{420, kHorizon - 1}, {428, kHorizon - 1}, {424, kHorizon - 14}},
               Color::hex(0xf8f4ea));
}

// --- bg: the beach and the terrace --------------------------------------------------

// A palm leaning over the sand, its fronds drawn in the props so they sway.
void drawPalmTrunk(Canvas& c, double x, double groundY, double lean) {
  // The outline runs up the left edge, over the tip and down the right. The tip, at x + lean and
  // groundY - 140, is where drawProps hangs the fronds: 24 + 26 and 236 - 140 for the first palm.
  // A change of lean or height must be repeated there.
  c.beginPath();
  c.moveTo(x - 4, groundY);
  c.curveTo(x - 2, groundY - 60, x + lean * 0.6, groundY - 110, x + lean, groundY - 140);
  c.lineTo(x + lean + 4, groundY - 138);
  c.curveTo(x + lean * 0.6 + 5, groundY - 108, x + 4, groundY - 60, x + 5, groundY);
  c.closePath();
  c.fill(tinted(0x9a7a5a));
  c.beginPath();
  for (int i = 1; i < 14; ++i) {
    const double f = i / 14.0;
    // Squaring f keeps the rings near the foot almost upright and gives the full lean only at the
    // tip, as the trunk curves. With lean 26, halfway up (f = 0.5) the shift is 6.5, not 13.
    const double px = x + lean * f * f;
    c.rect(px - 4, groundY - 140 * f, 8, 1);
  }
  c.fill(Color::hex(0x000000, 0.15));
}

void drawBeach(Canvas& c) {
  c.beginPath();
  c.rect(0, kBeachTop, 480, kDeckTop - kBeachTop + 4);
  c.fill(Gradient::linear(0, kBeachTop, 0, kDeckTop,
                          {{0, Color::hex(0xf0dcb0)}, {1, Color::hex(0xe0c490)}}));
  // The wet edge of the sand.
  c.fillRect(0, kBeachTop, 480, 3, Color::hex(0xc8b08a));
  // A parasol and a towel down on the sand.
  c.fillRect(60, 194, 1.4, 30, tinted(0xe8e0d0));
  art::polygon(c, {{40, 198}, {61, 188}, {82, 198}}, tinted(0xe84a3a));
  art::polygon(c, {{51, 193}, {61, 188}, {71, 193}}, tinted(0xf8f0e0));
  art::polygon(c, {{90, 224}, {120, 222}, {124, 228}, {92, 230}}, tinted(0x3a8ac8));
  drawPalmTrunk(c, 24, 236, 26);
  drawPalmTrunk(c, 448, 236, -30);
}

void drawDeck(Canvas& c) {
  // Planks running across, lighter where the sun reaches.
  c.beginPath();
  c.rect(0, kDeckTop, 480, 320 - kDeckTop);
  c.fill(Gradient::linear(0, kDeckTop, 0, 320, {{0, tinted(0xc89a6a)}, {1, tinted(0x9a6a44)}}));
  c.beginPath();
  // The gap grows with the distance from the back edge, which gives the deck its depth: the line
  // at 243 is followed by a step of 6.25, the one at 249.25 by about 6.56.
  for (double y = kDeckTop + 5; y < 320; y += 6 + (y - kDeckTop) * 0.05) c.rect(0, y, 480, 0.7);
  c.fill(Color::hex(0x5a3a20, 0.35));
  c.beginPath();
  c.rect(0, kDeckTop, 480, 320 - kDeckTop);
  c.fill(Gradient::radialFrom(kSunX, kDeckTop, 10, 260,
                              {{0, Color::hex(0xffe0a0, 0.3)}, {1, Color::hex(0xffe0a0, 0)}}));
  // The rail along the back: posts and a top bar, the beach seen through it.
  const Color rail = tinted(0xf4ece0);
  for (double x = 4; x < 480; x += 32) c.fillRect(x, kDeckTop - 22, 2.4, 22, rail);
  c.fillRect(0, kDeckTop - 24, 480, 3, rail);
  c.fillRect(0, kDeckTop - 12, 480, 1.4, rail);
  // Mats for the class.
  for (const double x : {kT1X, kT2X}) {
    // x is copied unchanged from kT1X or kT2X, so comparing doubles exactly is reliable here.
    const double y = x == kT1X ? kT1Y : kT2Y;
    art::polygon(c, {{x - 22, y + 2}, {x + 24, y + 2}, {x + 28, y + 8}, {x - 20, y + 8}},
                 x == kT1X ? tinted(0x8a5ac0) : tinted(0x3aa08a));
  }
  // The guru's platform: a low wooden dais with a mat and a gong beside it.
  c.fillRect(kT3X - 36, kT3Y, 72, kPlatformY - kT3Y + 2, tinted(0x7a4a2a));
  c.fillRect(kT3X - 38, kT3Y - 2, 76, 3, tinted(0xa0704a));
  art::polygon(
      c,
      {{kT3X - 20, kT3Y - 2}, {kT3X + 20, kT3Y - 2}, {kT3X + 22, kT3Y + 1}, {kT3X - 22, kT3Y + 1}},
      tinted(0xe8a030));
  const double gx = 420, gy = kPlatformY;
  c.fillRect(gx - 16, gy - 50, 2.4, 50, tinted(0x5a3a20));
  c.fillRect(gx + 14, gy - 50, 2.4, 50, tinted(0x5a3a20));
  c.fillRect(gx - 18, gy - 52, 36, 3, tinted(0x5a3a20));
  c.circle(gx, gy - 30, 12);
  c.fill(Gradient::radialFrom(gx - 3, gy - 33, 1, 13,
                              {{0, Color::hex(0xf8d880)}, {1, Color::hex(0xb8862a)}}));
  // Potted plants at the ends of the rail.
  for (const double x : {12.0, 300.0}) {
    c.fillRect(x, kDeckTop + 6, 16, 14, tinted(0xc86a3a));
    scene::drawBush(c, x + 8, kDeckTop + 6, 22, 18, static_cast<uint32_t>(x), kTime);
  }
}

void drawBackground(Canvas& c) {
  drawBeach(c);
  drawDeck(c);
}

// --- What moves --------------------------------------------------------------------

constexpr int kPropFrames = 240;

void drawFronds(Canvas& c, double x, double y, double t, double phase) {
  for (int i = 0; i < 7; ++i) {
    // The seven angles fan from -pi (left) through straight up to 0 (right), each swaying by at
    // most 0.06 radians. The added len * 0.35 makes the tips droop: frond 0, 34 long, ends about
    // 12 below the crown at rest, while frond 3, 40 long, ends only 6 above it.
    const double a = -kPi + i * kPi / 6 + 0.06 * std::sin(t * 0.05 + phase + i);
    const double len = 34 + (i % 2) * 6;
    const double ex = x + std::cos(a) * len;
    const double ey = y + std::sin(a) * len * 0.5 + len * 0.35;
    c.beginPath();
    c.moveTo(x, y);
    c.curveTo(x + std::cos(a) * len * 0.5, y + std::sin(a) * len * 0.5 - 6, ex, ey - 4, ex, ey);
    c.curveTo(ex - 2, ey + 2, x + std::cos(a) * len * 0.5, y + std::sin(a) * len * 0.4, x, y + 2);
    c.fill(tinted(i % 2 ? 0x3a8a3a : 0x4aa04a));
  }
}

void drawProps(Canvas& c, int frame) {
  const double t = frame - 1;
  // Glints on the water along the sun's path, and surf on the sand.
  c.beginPath();
  for (int i = 0; i < 16; ++i) {
    // f depends on i alone, so each glint keeps its depth from frame to frame and only drifts
    // sideways and blinks. The sequence 0, 0.37, 0.74, 0.11 scatters them, and a larger f means
    // nearer, hence wider.
    const double f = std::fmod(i * 0.37, 1.0);
    const double y = kHorizon + 3 + f * (kBeachTop - kHorizon - 6);
    const double spread = 8 + f * 50;
    const double x = kSunX + std::sin(i * 2.3 + t * 0.04) * spread;
    const double on = 0.5 + 0.5 * std::sin(t * 0.2 + i * 1.7);
    if (on > 0.4) c.rect(x - 2 - f * 3, y, 4 + f * 6, 0.8);
  }
  c.fill(Color::hex(0xfff8e0, 0.85));
  // One full sine over kPropFrames, so the surf is back where it began when the clip starts again.
  const double wash = 3 * std::sin(t * 2 * kPi / kPropFrames);
  c.beginPath();
  c.rect(0, kBeachTop - 1 + wash, 480, 2);
  c.fill(Color::hex(0xffffff, 0.7));
  drawFronds(c, 24 + 26, 236 - 140, t, 0);
  drawFronds(c, 448 - 30, 236 - 140, t, 1.3);
  for (int i = 0; i < 3; ++i) {
    const double x = std::fmod(t * (0.4 + 0.1 * i) + i * 160, 520.0) - 20;
    mission_kit::drawGull(c, x, 60 + i * 18 + 4 * std::sin(t * 0.03 + i), 10, t + i * 7);
  }
  // Incense smoke curling up from a stick by the platform.
  c.fillRect(kT3X - 44, kPlatformY - 10, 0.8, 10, tinted(0x6a3a20));
  for (int i = 0; i < 5; ++i) {
    // Five puffs share a life of 120 frames, 24 apart, so at t = 0 their ages are 0, 0.2, 0.4, 0.6
    // and 0.8. Age drives the rise, the size and the fading, and a puff is nearly transparent by
    // the time it drops back to the stick. The 240 prop frames hold exactly two lives, so the
    // smoke loops without a jump.
    const double age = std::fmod(t + i * 24.0, 120.0) / 120.0;
    const double x = kT3X - 44 + std::sin(age * 8 + i) * 3 * age;
    c.circle(x, kPlatformY - 12 - age * 40, 0.8 + age * 3);
    c.fill(Color::hex(0xf0f0f8, 0.4 * (1 - age)));
  }
}

ClipDefPtr propsDef() {
  return ClipBuilder("beach_props")
      .frames(kPropFrames)
      .art([](Canvas& c, const Clip& self) { drawProps(c, self.currentFrame()); })
      .build();
}

// --- The persons ------------------------------------------------------------------------

PersonLook guruLook() {
  PersonLook l;
  l.skin = Color::hex(0xc8906a);
  l.hair = Color::hex(0xe8e4dc);
  l.hairStyle = HairStyle::Ponytail;
  l.beard = true;
  l.topType = TopType::Shirt;
  l.top = Color::hex(0xf0a030);
  l.shirt = Color::hex(0xf0a030);
  l.trousers = Color::hex(0xf4ece0);
  l.shoes = Color::hex(0xc8906a);
  l.build = Build::Slim;
  return l;
}

PersonLook pupilLook(int which) {
  PersonLook l;
  if (which == 1) {
    l.skin = Color::hex(0xf0c8a8);
    l.hair = Color::hex(0xc8803a);
    l.hairStyle = HairStyle::Long;
    l.top = Color::hex(0xe85a8a);
    l.trousers = Color::hex(0x2a2a3a);
    l.build = Build::Slim;
  } else {
    l.skin = Color::hex(0x8a5a3a);
    l.hairStyle = HairStyle::Bald;
    l.top = Color::hex(0xf4f4f0);
    l.trousers = Color::hex(0x3a6a9a);
    l.build = Build::Heavy;
  }
  // Shoes in the skin's colour read as bare feet. This comes after the branch because each pupil's
  // skin is set there.
  l.shoes = l.skin;
  return l;
}

// The guru's greeting to the sun: standing still, breathing, then one arm up
// to the sun and held, then down again.
constexpr int kGreetFrames = 300;
// Frames 151 to 250 wave, the other 200 are idle. Both the drawing and the hit zone in guruDef ask
// this function, so the zone follows the raised arm.
Pose greetPose(int frame) {
  return frame > 150 && frame <= 250 ? Pose::Wave : Pose::Idle;
}

ClipDefPtr guruDef() {
  const PersonLook look = guruLook();
  BodyState idle;
  idle.label = "idle";
  idle.frames = kGreetFrames;
  idle.loop = true;
  // The look is captured by value because these functions are called after guruDef has returned
  // and its local is gone.
  idle.draw = [look](Canvas& c, int frame) { drawPerson(c, look, greetPose(frame), frame, -1); };
  idle.zone = [look](int frame) -> std::optional<Rect> {
    return personHitZone(look, greetPose(frame), frame, -1);
  };
  PersonSpec spec;
  spec.symbol = "guru";
  spec.states = {idle, rigState("react", look, Pose::Flinch, 90, false, -1),
                 rigState("death", look, Pose::Death, 60, false, -1)};
  return buildPersonClip(spec);
}

// A pupil on a cushion, eyes on the guru. The cushion is part of the body so
// that it stays put when the pupil jumps up.
BodyState withCushion(BodyState s, const Color& cushion) {
  // The old draw function must be copied before s.draw is replaced, or the new one would have
  // nothing to call but itself. It runs last, so the pupil covers the cushion. The state's zone is
  // left alone, so the cushion adds nothing to it.
  const auto rig = s.draw;
  s.draw = [rig, cushion](Canvas& c, int frame) {
    c.ellipse(0, -1, 12, 3);
    c.fill(Color::hex(0x000000, 0.18));
    c.roundedRect(-10, -kSeatHeight, 20, kSeatHeight, 5);
    c.fill(cushion);
    c.fillRect(-9, -kSeatHeight + 2, 18, 1.4, Color::hex(0xffffff, 0.25));
    rig(c, frame);
  };
  return s;
}

ClipDefPtr pupilDef(int which) {
  const PersonLook look = pupilLook(which);
  const Color cushion = Color::hex(which == 1 ? 0xd84a3a : 0x3a6ac8);
  PersonSpec spec;
  spec.symbol = which == 1 ? "pupil_left" : "pupil_right";
  BodyState react = which == 1 ? mission_kit::movingState("react", look, 90, false, 1,
                                                          [](int frame) {
                                                            mission_kit::BodyFrame f;
                                                            f.pose = Pose::Flee;
                                                            f.t = frame - 1;
                                                            f.facing = -1;
                                                            // The pupil stays put for 10 frames, then runs left
                                                            // at 2.4 a frame. From kT1X = 132 that reaches the
                                                            // picture's edge at frame 65 and x = -60 at frame
                                                            // 90.
                                                            f.x = -std::max(0, frame - 10) * 2.4;
                                                            f.visible = f.x > -200;
                                                            return f;
                                                          })
                               : rigState("react", look, Pose::Duck, 90, false);
  // All three states are wrapped, since a bare one would make the cushion vanish as soon as it
  // began.
  spec.states = {
      withCushion(rigState("idle", look, Pose::Sit, poseLength(Pose::Sit), true), cushion),
      withCushion(react, cushion),
      withCushion(rigState("death", look, Pose::Death, 60, false), cushion)};
  return buildPersonClip(spec);
}

}  // namespace

void placeScene(ClipBuilder& b) {
  using mission_frames::kPlay;
  b.place("bgtop", mission_kit::cachedBackdrop("mission12.bgtop", drawTop), 1,
          mission_frames::kSuccess);
  b.place("bg", mission_kit::cachedBackdrop("mission12.bg", drawBackground), 1,
          mission_frames::kSuccess);
  b.place("props", propsDef(), 1, kPlay);
  // The persons go in from the back to the front, by their feet at 266, 276 and 286, so a nearer
  // one is drawn over a farther one.
  b.place("T3", guruDef(), 1, kPlay, kT3X, kT3Y);
  b.place("T2", pupilDef(2), 1, kPlay, kT2X, kT2Y);
  b.place("T1", pupilDef(1), 1, kPlay, kT1X, kT1Y);
  // One area over each of the class, reaching above the heads so that the
  // readout drawn from an area's top centre leaves the face in view.
  mission_kit::placeScanArea(b, 1, {kT1X - 22, 196, 44, 92}, "132 m");
  // Each box is centred on its person and ends 2 below the feet: 190 + 88 = 278 for kT2Y = 276.
  // The tops are plain numbers and don't follow a changed Y.
  mission_kit::placeScanArea(b, 2, {kT2X - 22, 190, 44, 88}, "139 m");
  mission_kit::placeScanArea(b, 3, {kT3X - 22, 176, 44, 92}, "151 m");
}

void drawPhoto(Canvas& c) {
  // Layers are painted in placeScene's order, without the pupils. The pose is named outright
  // because greetPose would give Idle for frame 40, and the photo wants the raised arm.
  mission_kit::drawScenePhoto(c, "mission12.photo", 1.5, {kT3X - 24, kT3Y - 40}, [](Canvas& cc) {
    drawTop(cc);
    drawBackground(cc);
    drawProps(cc, 1);
    mission_kit::drawPersonAt(cc, {kT3X, kT3Y}, guruLook(), Pose::Wave, 40, -1);
  });
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  // The metal box, 400 to 432 by 220 to 256, takes in the gong's disc, centred on 420, 242 with
  // radius 12. It must be moved by hand with gx and gy in drawDeck. The three regions don't
  // overlap.
  t.regions = {rect(Surface::Metal, 400, 220, 32, 36),
               rect(Surface::Water, 0, kHorizon, 480, kBeachTop - kHorizon),
               rect(Surface::Air, 0, 0, 480, kHorizon)};
  return t;
}

}  // namespace v2::scene12
