/*
 * Draws a hotel front at night with a garage ramp beside it, and sets three people in it. The view
 * is built in layers from back to front: a cached backdrop, a looping clip of moving props, the
 * ramp wall that hides part of the passing car, the marks and valets, then the guest's car with
 * the captain before it. The captain is assembled state by state because his idle drawing gets an
 * extra layer and his reaction moves him across the stage. The photo reuses the same drawing
 * functions, so changes to the backdrop, car or captain reach both.
 */
#include "missions/catalogue/m18_valet_ramp/scene.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "content/art_kit.hpp"
#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "content/ui_clips.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/kit/marks.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/kit/photos.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"
#include "platform/clip.hpp"

namespace v2::scene18 {

namespace {

using scene::TimeOfDay;

constexpr double kPi = std::numbers::pi;
constexpr TimeOfDay kTime = TimeOfDay::Night;
// Ordinary surfaces are coloured through `tinted` to suit the night. Lamps, lit windows, brass and
// lettering mostly use plain Color::hex and so keep their full brightness.
const scene::Tint tinted{kTime};

// The hotel front stands on the pavement line; the drive runs in front of it.
constexpr double kHotelRight = 330;
// Top edge of the pavement and foot of the hotel front. The strip down to kKerb is 32 units deep,
// and the drive starts below it.
constexpr double kPavement = 214;
constexpr double kKerb = 246;
// The ramp starts at the drive's edge and drops into the garage on the right.
constexpr double kRampX = 350;
// One line shared by three things: the foot of the garage front, the top of the ramp and the top
// of the low wall before it.
constexpr double kRampWallTop = 262;

// The guest's car under the canopy, its boot open to the right.
constexpr double kCarX = 196;
constexpr double kCarY = 290;
constexpr double kCarScale = 0.72;

constexpr double kPodiumX = 78;
constexpr double kKeysX = 104;  // T1, at the key podium
constexpr double kKeysY = 240;
// Size follows depth: 0.88 with the feet at y 240, 0.92 at 264, and T3 without a scale at 292.
// Moving a person up or down calls for a new scale.
constexpr double kKeysScale = 0.88;
constexpr double kWaverX = 372;  // T2, at the top of the ramp
constexpr double kWaverY = 264;
constexpr double kWaverScale = 0.92;
constexpr double kCaptainX = 276;  // T3, at the open boot
constexpr double kCaptainY = 292;

// --- The backdrop -------------------------------------------------------------------

void drawCanopy(Canvas& c) {
  const double top = 140;
  // Brass posts down to the kerb, then the awning with its scalloped edge.
  for (double x : {66.0, 262.0}) {
    c.fillRect(x - 1.5, top + 14, 3, kKerb - top - 14, Color::hex(0xb08a3a));
    c.fillRect(x - 3, kKerb - 3, 6, 3, Color::hex(0x8a6a2a));
  }
  art::polygon(c, {{52, top + 16}, {60, top}, {268, top}, {276, top + 16}}, tinted(0x8a1a2a));
  c.beginPath();
  // With y growing downwards, the angles 0 to kPi trace the lower half of each circle, so the
  // scallops hang from the awning's edge at y = 156.
  for (double x = 52; x < 276; x += 12) c.arc(x + 6, top + 16, 6, 0, kPi);
  c.fill(tinted(0x6a1220));
  c.fillRect(58, top + 2, 212, 1.2, Color::hex(0xd9b04a, 0.8));
  c.text("GRAND HARBOUR", 164, top + 12.5, 10, Font::SansBold, Color::hex(0xe8c45a), Align::Center);
  // Bulbs under the canopy light the carpet and the drive.
  for (double x = 78; x < 262; x += 30) {
    c.circle(x, top + 22, 26);
    // The glow fades to nothing at its radius of 26, so the disc shows no rim.
    c.fill(Gradient::radialFrom(x, top + 22, 1, 26,
                                {{0, Color::hex(0xffd98a, 0.35)}, {1, Color::hex(0xffd98a, 0)}}));
    c.circle(x, top + 21, 1.6);
    c.fill(Color::hex(0xfff2c8));
  }
}

// Has to be drawn after the street, which spans the whole width and would otherwise cover the
// garage front between y 214 and 262.
void drawGarage(Canvas& c) {
  // The car park's concrete front with its mouth under a striped lintel.
  c.fillRect(kHotelRight, 150, 480 - kHotelRight, kRampWallTop - 150, tinted(0x8a8a86));
  c.beginPath();
  for (double y = 160; y < kRampWallTop; y += 14) c.rect(kHotelRight, y, 480 - kHotelRight, 0.7);
  c.fill(Color::hex(0x000000, 0.2));
  const Rect mouth{392, 206, 88, kRampWallTop - 206};
  c.beginPath();
  c.rect(mouth.x, mouth.y, mouth.width, mouth.height);
  c.fill(Gradient::linear(0, mouth.y, 0, mouth.bottom(),
                          {{0, Color::hex(0x0a0a10)}, {1, Color::hex(0x2a2418)}}));
  // Each step of 10 lays a yellow and a black band, both 5 wide and leaning 5 to the right. At x =
  // 392 the yellow one runs from 392 to 397 at the top and from 397 to 402 at the bottom. The last
  // pair runs off the stage's right edge.
  for (double x = mouth.x; x < mouth.right(); x += 10) {
    art::polygon(c, {{x, 198}, {x + 5, 198}, {x + 10, 206}, {x + 5, 206}}, Color::hex(0xe8c020));
    art::polygon(c, {{x + 5, 198}, {x + 10, 198}, {x + 15, 206}, {x + 10, 206}},
                 Color::hex(0x1a1a1a));
  }
  c.fillRect(mouth.x, 196, mouth.width, 2, tinted(0x5a5a58));
  c.roundedRect(340, 172, 40, 16, 2);
  c.fill(Color::hex(0x1f5aa8));
  c.text("VALET", 360, 184, 9, Font::SansBold, Color::hex(0xf4f4f0), Align::Center);
  art::polygon(c,
               {{354, 192}, {366, 192}, {366, 189}, {372, 194}, {366, 199}, {366, 196}, {354, 196}},
               Color::hex(0xf4f4f0));
}

void drawPodium(Canvas& c) {
  const double x = kPodiumX;
  // The podium takes its ground line from T1, so the two stay level if kKeysY changes.
  const double gy = kKeysY;
  art::polygon(c, {{x - 8, gy}, {x + 8, gy}, {x + 6, gy - 22}, {x - 6, gy - 22}}, tinted(0x6a3a20));
  c.fillRect(x - 9, gy - 25, 18, 3.5, tinted(0x8a5a30));
  c.fillRect(x - 5, gy - 16, 10, 8, tinted(0x3a2014));
  // The key board with its rows of tags.
  c.beginPath();
  // Two rows of four: i % 4 picks the column and the whole-number division i / 4 the row. Tag 5 is
  // in column 1 of row 1, at x 76.4 and y 228.5.
  for (int i = 0; i < 8; ++i) c.rect(x - 4 + (i % 4) * 2.4, gy - 15 + (i / 4) * 3.5, 1.2, 2.2);
  c.fill(Color::hex(0xd9b04a));
}

void drawBackdrop(Canvas& c) {
  scene::drawSky(c, {0, 0, 480, 160}, kTime, 0, 18);
  scene::drawSkyline(c, {kHotelRight, 40, 480 - kHotelRight, 120}, kTime, 1, 181);
  scene::FacadeStyle style;
  style.wall = Color::hex(0xd8c4a0);
  style.trim = Color::hex(0xf2e8d4);
  style.cols = 6;
  style.rows = 4;
  style.litShare = 0.55;
  style.time = kTime;
  style.seed = 182;
  // The facade stops 60 units above the pavement; the ground floor below fills exactly that strip.
  scene::drawFacade(c, {0, 0, kHotelRight, kPavement - 60}, style);
  // The ground floor: stone base, a glass front and the revolving door's frame.
  c.fillRect(0, kPavement - 60, kHotelRight, 60, tinted(0xb8a482));
  c.beginPath();
  c.rect(16, kPavement - 52, 112, 48);
  c.rect(200, kPavement - 52, 112, 48);
  c.fill(Gradient::linear(0, kPavement - 52, 0, kPavement,
                          {{0, Color::hex(0xffcf7a, 0.85)}, {1, Color::hex(0xd98a3a, 0.85)}}));
  c.beginPath();
  for (double x = 16; x <= 128; x += 28) c.rect(x, kPavement - 52, 1.5, 48);
  for (double x = 200; x <= 312; x += 28) c.rect(x, kPavement - 52, 1.5, 48);
  c.fill(tinted(0x5a4a3a));
  c.beginPath();
  // The doorway's middle is 138 + 26 = 164. drawProps turns the door's wings about that number as
  // a literal, and the carpet is centred on it too, so all three move together.
  c.rect(138, kPavement - 56, 52, 56);
  c.fill(Gradient::linear(0, kPavement - 56, 0, kPavement,
                          {{0, Color::hex(0xffe2a0)}, {1, Color::hex(0xe8a050)}}));
  c.fillRect(136, kPavement - 58, 56, 3, Color::hex(0xb08a3a));
  // Pavement, the red carpet out to the kerb, the drive and the ramp.
  scene::drawStreet(c, {0, kPavement, 480, 320 - kPavement}, kKerb - kPavement, kTime);
  art::polygon(c, {{144, kPavement}, {184, kPavement}, {196, kKerb}, {132, kKerb}},
               tinted(0xa01a28));
  drawGarage(c);
  // Covers the street on the right with the ramp's surface. Its slanted left edge is repeated in
  // drawRampWall.
  art::polygon(c, {{kRampX, kRampWallTop}, {480, kRampWallTop}, {480, 320}, {kRampX - 30, 320}},
               tinted(0x4a4a50));
  drawCanopy(c);
  drawPodium(c);
  for (double x : {40.0, 290.0}) {
    c.ellipse(x, kPavement + 8, 9, 3);
    c.fill(tinted(0x6a6a66));
    // The position doubles as the seed, so the two bushes get different ones, 40 and 290.
    scene::drawBush(c, x, kPavement + 6, 18, 16, static_cast<uint32_t>(x), kTime);
  }
}

// The ramp's low wall in front of the cars going down, with its stripes.
void drawRampWall(Canvas& c) {
  // This wall is a clip of its own, not part of the backdrop, because the rolling car has to pass
  // between the two.
  art::polygon(c, {{kRampX - 8, kRampWallTop}, {480, kRampWallTop}, {480, 320}, {kRampX - 30, 320}},
               tinted(0x9a9a94));
  c.beginPath();
  for (double x = kRampX - 8; x < 480; x += 16) {
    c.moveTo(x, kRampWallTop);
    c.lineTo(x + 8, kRampWallTop);
    c.lineTo(x + 6, kRampWallTop + 5);
    c.lineTo(x - 2, kRampWallTop + 5);
  }
  c.fill(Color::hex(0xe8c020, 0.9));
  c.fillRect(kRampX - 8, kRampWallTop + 5, 480 - kRampX + 8, 1, Color::hex(0x000000, 0.3));
}

// --- Moving props ---------------------------------------------------------------------

constexpr int kPropFrames = 300;

// A car rolls from the drive down the ramp into the garage every loop.
void drawRampCar(Canvas& c, double t) {
  // Progress down the ramp: zero up to t = 60, then rising to 1 at t = 210. Halfway, at t = 135,
  // the car is at x 395 and y 297. Outside that span nothing is drawn.
  const double k = std::clamp((t - 60) / 150, 0.0, 1.0);
  if (k <= 0 || k >= 1) return;
  const double x = 320 + k * 150;
  const double y = kRampWallTop + 18 + k * 34;
  c.save();
  c.translate(x, y);
  // A positive angle turns clockwise here, which dips the nose of a car facing right.
  c.rotate(0.12);
  scene::drawCar(c, 0, 0, 0.62, scene::CarBody::Sedan, Color::hex(0x2a4a7a), 1, t * 0.3, kTime);
  c.restore();
}

void drawProps(Canvas& c, int frame) {
  // Frames count from 1, so t runs from 0 to 299 over one loop.
  const double t = frame - 1;
  drawRampCar(c, t);
  // The revolving door's wings turn in the lit doorway.
  for (int i = 0; i < 3; ++i) {
    const double a = t * 0.03 + i * 2 * kPi / 3;
    // The wing's width as seen from the front, positive or negative by the side it points to. A
    // rectangle needs its left edge and a positive width, hence min and abs below: w = -24 gives a
    // rectangle from 140 to 164.
    const double w = std::cos(a) * 24;
    c.fillRect(164 + std::min(0.0, w), kPavement - 54, std::abs(w), 52,
               Color::hex(0x9ab8c8, 0.25 + 0.15 * std::sin(a)));
    c.fillRect(164 + w - 0.6, kPavement - 54, 1.2, 52, Color::hex(0x6a5a40));
  }
  // The garage lamp blinks orange while a car is on the ramp.
  const bool busy = t > 60 && t < 210;
  const bool on = busy && std::fmod(t, 20.0) < 10;
  c.circle(386, 190, on ? 10 : 3);
  c.fill(Color::hex(0xffa030, on ? 0.45 : 0.2));
  c.circle(386, 190, 2);
  c.fill(on ? Color::hex(0xffc040) : Color::hex(0x6a4010));
}

ClipDefPtr propsDef() {
  return ClipBuilder("valet_props")
      .frames(kPropFrames)
      .art([](Canvas& c, const Clip& self) { drawProps(c, self.currentFrame()); })
      .build();
}

ClipDefPtr rampWallDef() {
  return makeArtDef("ramp_wall", [](Canvas& c, const Clip&) {
    // The cached area runs from x 320 to 480 and from y 262 to 320, the extent of the wall's
    // outline. The width is 510 - kRampX because the left edge already lies 30 units before
    // kRampX.
    c.cached("mission18.rampwall", {kRampX - 30, kRampWallTop, 510 - kRampX, 320 - kRampWallTop},
             drawRampWall);
  });
}

// The guest's car with its boot lid up, in front of the kerb.
void drawGuestCar(Canvas& c) {
  // The -1 faces the car left, which puts the boot on the right where the lid is drawn and the
  // captain stands.
  scene::drawCar(c, kCarX, kCarY, kCarScale, scene::CarBody::Sedan, Color::hex(0x1a1a1e), -1, 0,
                 kTime);
  // The lid's hinge side. From here the lid reaches x 262 and y 230, close to the limits of the
  // cached area in guestCarDef, 266 and 226; a larger lid needs a larger area.
  const double bx = kCarX + 40;
  art::polygon(
      c, {{bx, kCarY - 34}, {bx + 18, kCarY - 34}, {bx + 26, kCarY - 58}, {bx + 8, kCarY - 60}},
      tinted(0x26262c));
  // A crate in the boot, stencilled.
  c.fillRect(bx + 4, kCarY - 40, 16, 8, tinted(0x9a7a4a));
  c.fillRect(bx + 6, kCarY - 37, 8, 1.2, Color::hex(0x2a2018, 0.7));
}

ClipDefPtr guestCarDef() {
  return makeArtDef("guest_car", [](Canvas& c, const Clip&) {
    c.cached("mission18.car", {kCarX - 70, kCarY - 64, 140, 70}, drawGuestCar);
  });
}

// --- The people ------------------------------------------------------------------------

PersonLook valetLook(uint32_t hair, uint32_t skin) {
  // Both valets wear this uniform and differ only in hair and skin. The two parameters have the
  // same type, hair first, so swapped arguments would still compile.
  PersonLook l;
  l.skin = Color::hex(skin);
  l.hair = Color::hex(hair);
  l.topType = TopType::SuitJacket;
  l.top = Color::hex(0x9a1a2a);
  l.shirt = Color::hex(0xf2f0ea);
  l.tie = true;
  l.tieColor = Color::hex(0x1a1a1e);
  l.trousers = Color::hex(0x1e1e26);
  l.shoes = Color::hex(0x111111);
  l.build = Build::Slim;
  return scene::tintLook(l, kTime);
}

PersonLook captainLook() {
  // Shared by the captain's clip and the photo. drawBraid needs the same look as the figure under
  // it, since the box it works from is computed from the look.
  PersonLook l;
  l.skin = Color::hex(0xd8a07a);
  l.hairStyle = HairStyle::Cap;
  l.hat = Color::hex(0x1a2440);
  l.topType = TopType::Uniform;
  l.top = Color::hex(0x1e2a4a);
  l.trousers = Color::hex(0x1a2036);
  l.shoes = Color::hex(0x0e0e10);
  l.build = Build::Heavy;
  l.height = 1.04;
  return scene::tintLook(l, kTime);
}

// The gold braid on the captain's shoulder and the band of his cap, placed
// from his head-and-torso box.
void drawBraid(Canvas& c, const Rect& zone, double t) {
  const Color gold = Color::hex(0xe8c45a);
  // All positions are taken from the box, so the braid follows the body as the box changes. The
  // three cords start 42 percent of the way down and lie 2.2 apart.
  const double y = zone.y + zone.height * 0.42;
  c.beginPath();
  for (int i = 0; i < 3; ++i) {
    c.moveTo(zone.x + 2, y + i * 2.2);
    c.curveTo(zone.x + zone.width * 0.4, y + 4 + i * 2.2, zone.x + zone.width * 0.6,
              y + 4 + i * 2.2, zone.right() - 2, y + i * 2.2);
  }
  c.stroke(gold, 0.8);
  c.fillRect(zone.x + 1, zone.y + 2.5, zone.width - 2, 1.4, gold);
  // The torch he shines into the boot.
  const double flick = 0.8 + 0.2 * std::sin(t * 0.4);
  // The hand is just outside the box's left edge and the beam reaches 26 units further left, which
  // suits only a figure facing left towards the boot. Its strength flickers between 0.6 and 1
  // times 0.45 and fades out at the far end.
  const double hx = zone.x - 2;
  const double hy = zone.bottom() - 4;
  art::polygonPath(c, {{hx, hy}, {hx - 26, hy + 4}, {hx - 24, hy + 16}});
  c.fill(Gradient::linear(hx, hy, hx - 26, hy + 10,
                          {{0, Color::hex(0xfff0b0, 0.45 * flick)}, {1, Color::hex(0xfff0b0, 0)}}));
}

ClipDefPtr keysValetDef() {
  // The two poses are the valet at rest and his reaction to a shot. He talks, then ducks, while
  // the one on the ramp waves, then flinches.
  return standardPerson("valet_keys", valetLook(0x2a1d16, 0xc98f6b), Pose::Talk, Pose::Duck, -1,
                        kKeysScale);
}

ClipDefPtr waverDef() {
  return standardPerson("valet_ramp", valetLook(0x6a4a2a, 0xe8b898), Pose::Wave, Pose::Flinch, -1,
                        kWaverScale);
}

ClipDefPtr captainDef() {
  // Built by hand where the valets use standardPerson, because the idle state needs the braid and
  // torch and the reaction needs movement events.
  const PersonLook look = captainLook();
  BodyState idle = rigState("idle", look, Pose::Work, poseLength(Pose::Work), true, -1);
  // The original drawing is copied out before idle.draw is replaced. The new function calls that
  // copy; going through idle.draw itself would not reach the rig's drawing any more. Both captures
  // are by value, as the function outlives this call.
  const auto work = idle.draw;
  idle.draw = [look, work](Canvas& c, int frame) {
    work(c, frame);
    drawBraid(c, personHitZone(look, Pose::Work, frame - 1, -1), frame);
  };
  // Startled, he runs off along the drive towards the hotel door.
  BodyState react = rigState("react", look, Pose::Flee, 60, false, -1);
  // Frames 4 to 40 give 37 steps of 1.6, so he ends 59.2 units to the right, at x 335.2. The step
  // moves the body's parent, so the whole person shifts along with the hit zone inside the body.
  // Nothing here moves him back.
  for (int f = 4; f <= 40; ++f) {
    react.events.push_back({f, [](Clip& body) {
                              if (Clip* p = body.parent()) p->x += 1.6;
                            }});
  }
  BodyState death = rigState("death", look, Pose::Death, 60, false, -1);
  PersonSpec spec;
  spec.symbol = "captain";
  spec.states = {idle, react, death};
  return buildPersonClip(spec);
}

}  // namespace

void placeScene(ClipBuilder& b) {
  // Stays through kSuccess, while the other items below are placed only through kPlay.
  b.place("bg", mission_kit::cachedBackdrop("mission18.bg", drawBackdrop), 1,
          mission_frames::kSuccess);
  b.place("props", propsDef(), 1, mission_frames::kPlay);
  // Comes after the props so that the wall covers the lower part of the car on the ramp.
  b.place("ramp_wall", rampWallDef(), 1, mission_frames::kPlay);
  // Blood on the podium's pillar and on the ramp wall behind the two valets.
  mission_kit::placeMark(b, {"b1", kKeysX + 10, kKeysY - 38, mission_kit::Mark::Kind::Blood, 10}, 1,
                         mission_frames::kPlay);
  mission_kit::placeMark(b, {"b2", kWaverX + 12, kWaverY - 6, mission_kit::Mark::Kind::Blood, 10},
                         1, mission_frames::kPlay);
  b.place("T1", keysValetDef(), 1, mission_frames::kPlay, kKeysX, kKeysY);
  b.place("T2", waverDef(), 1, mission_frames::kPlay, kWaverX, kWaverY);
  // Placed between the valets and T3, so the captain stands in front of the open boot.
  b.place("car", guestCarDef(), 1, mission_frames::kPlay);
  b.place("T3", captainDef(), 1, mission_frames::kPlay, kCaptainX, kCaptainY);
  // The tops and heights of these boxes are plain numbers, so a change to a person's feet moves
  // his box sideways only. Each one ends a little below the feet: 150 + 94 = 244 for T1, who
  // stands at 240.
  mission_kit::placeScanArea(b, 1, {kKeysX - 26, 150, 50, 94}, "158 m");
  mission_kit::placeScanArea(b, 2, {kWaverX - 30, 170, 56, 98}, "171 m");
  mission_kit::placeScanArea(b, 3, {kCaptainX - 30, 190, 58, 104}, "149 m");
}

void drawPhoto(Canvas& c) {
  mission_kit::drawScenePhoto(c, "mission18.photo", 1.6, {kCaptainX - 26, kCaptainY - 34},
                              [](Canvas& cc) {
                                drawBackdrop(cc);
                                drawGuestCar(cc);
                                const PersonLook look = captainLook();
                                // The shift is left in force, so anything drawn after it is
                                // relative to the captain's feet. Scenery belongs above this line.
                                cc.translate(kCaptainX, kCaptainY);
                                drawPerson(cc, look, Pose::Work, 20, -1);
                                // The box is taken for the same pose and frame, 20, as the figure,
                                // or the braid would sit off the shoulders.
                                drawBraid(cc, personHitZone(look, Pose::Work, 20, -1), 20);
                              });
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  // The rectangles are the guest's car, the striped lintel, the lit ground floor and the upper
  // windows taken as one block. Air covers the open sky and skyline above the garage front, which
  // starts at y = 150. Most are plain numbers and must be kept in step with the drawing by hand.
  t.regions = {rect(Surface::Metal, 125, 250, 135, 40), rect(Surface::Metal, 390, 195, 90, 12),
               rect(Surface::Glass, 16, 160, 300, 54), rect(Surface::Glass, 15, 15, 300, 95),
               rect(Surface::Air, kHotelRight, 0, 480 - kHotelRight, 150)};
  return t;
}

}  // namespace v2::scene18
