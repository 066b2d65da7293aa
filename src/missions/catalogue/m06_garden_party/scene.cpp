/*
 * Draws and assembles a night garden party with four guests who can be shot. Still scenery goes
 * into drawBackdrop, which is cached as one picture, while lights, booth and persons are clips
 * redrawn from their current frame. The functions that draw motion compute it from the frame
 * number alone and keep no state, so a guest's hit zone can repeat the calculation and stay on the
 * drawn figure. placeScene stacks the clips from back to front, and drawPhoto reuses the same
 * backdrop, lights and looks for a still picture.
 */
#include "missions/catalogue/m06_garden_party/scene.hpp"
#include "content/art_kit.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/kit/photos.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"
#include "platform/clip.hpp"

namespace v2::scene06 {

namespace {

using scene::TimeOfDay;

constexpr double kPi = std::numbers::pi;
// Feeds both `tinted` and the scene kit calls. Colours passed straight to Color::hex, such as the
// dance floor's wood and the bar's cloth, do not follow a change here, nor does partyLit.
constexpr TimeOfDay kTime = TimeOfDay::Night;

constexpr double kHedgeY = 198;  // where the lawn meets the hedge and the villa

// The dance floor: a deck of planks seen from above the garden wall.
constexpr double kFloorTop = 232;
constexpr double kFloorBottom = 294;

// The DJ, his scan area and the balloons follow this value, but the booth's Metal region in
// surfaces() is written in plain numbers and has to be moved by hand.
constexpr double kBoothX = 196;
constexpr double kBoothY = 236;
constexpr double kBoothScale = 0.85;

constexpr double kHostX = 332;  // T1
constexpr double kHostY = 282;
constexpr double kDancerX = 112;  // T2
constexpr double kDancerY = 268;
constexpr double kDancerScale = 0.95;
constexpr double kDjY = kBoothY - 4;  // T3 stands behind the booth
constexpr double kDjScale = 0.85;
constexpr double kGuestX = 382;  // T4
constexpr double kGuestY = 280;

// Clip lengths built on this are whole numbers of beats, so a bounce that returns to zero on each
// beat is also at zero where the loop starts again.
constexpr int kBeat = 16;  // frames per beat of the music

const scene::Tint tinted{kTime};

// The guests stand in the warm light of the party: darkened less than the
// night would, with a violet cast.
PersonLook partyLit(PersonLook l) {
  // The target colour borrows the alpha of the colour being mixed, so the shift leaves
  // transparency as it was.
  auto t = [](const Color& c) { return c.mix(Color::hex(0x2a2050, c.a), 0.28); };
  // `l` is a copy, so these pointers change only the look being returned. A colour missing from
  // this list would keep its daylight value.
  for (Color* c : {&l.skin, &l.hair, &l.hat, &l.top, &l.shirt, &l.trousers, &l.shoes, &l.tieColor,
                   &l.backpackColor, &l.vestColor, &l.itemColor}) {
    *c = t(*c);
  }
  return l;
}

// The bounding box of `r` turned by `angle` about the origin, then moved.
Rect turned(const Rect& r, double dx, double dy, double angle) {
  // Turns the four corners, moves them and takes their extremes, so the result is upright and
  // usually larger than `r`. For example {-6, -60, 12, 60} turned by 0.07 with no move spans about
  // -6.0 to 10.2 across and -60.3 to 0.4 down.
  const double cs = std::cos(angle);
  const double sn = std::sin(angle);
  // Start values far outside the stage, so that the first corner replaces all four.
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const Point p : {Point{r.x, r.y}, Point{r.right(), r.y}, Point{r.x, r.bottom()},
                        Point{r.right(), r.bottom()}}) {
    const double x = p.x * cs - p.y * sn + dx;
    const double y = p.x * sn + p.y * cs + dy;
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x);
    y1 = std::max(y1, y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Scales position as well as size, which matches a canvas scaled about the person's origin.
Rect scaled(const Rect& r, double s) {
  return {r.x * s, r.y * s, r.width * s, r.height * s};
}

// --- The backdrop -------------------------------------------------------------------

void drawVilla(Canvas& c) {
  // Roof first, then the lit facade with its terrace doors.
  const Color roof = tinted(0x9a4a3a);
  art::polygon(c, {{28, 92}, {70, 58}, {206, 58}, {248, 92}}, roof);
  c.beginPath();
  // Tile lines run from the eaves (28 to 248) up to the shorter ridge (70 to 206), so the upper
  // end is squeezed by 136/220. The line at x = 138 comes out upright, since 70 + 110 * 136/220 =
  // 138, and the others lean towards it.
  for (double x = 40; x < 240; x += 7) {
    c.moveTo(x, 92);
    c.lineTo(70 + (x - 28) * (136.0 / 220.0), 58);
  }
  c.stroke(roof.mix(Color::hex(0x000000), 0.3), 0.5);
  c.fillRect(150, 40, 12, 20, tinted(0xc9b8a0));
  c.fillRect(148, 38, 16, 3, tinted(0x8a7a6a));
  scene::FacadeStyle style;
  style.wall = Color::hex(0xf0e0c0);
  style.trim = Color::hex(0xfaf4e8);
  style.cols = 5;
  style.rows = 2;
  style.litShare = 0.75;
  style.time = kTime;
  style.seed = 61;
  scene::drawFacade(c, {36, 92, 204, kHedgeY - 92}, style);
  // The light from the windows falls on the lawn.
  for (int col = 0; col < 5; ++col) {
    const double x = 36 + 204.0 / 5 * (col + 0.5);
    art::polygon(
        c, {{x - 9, kHedgeY}, {x + 9, kHedgeY}, {x + 16, kHedgeY + 14}, {x - 16, kHedgeY + 14}},
        Color::hex(0xffb547, 0.08));
  }
}

void drawDanceFloor(Canvas& c) {
  const Color wood = Color::hex(0x6a4a3a);
  // Wider at the front than at the back, 262 against 222, to give the floor depth.
  art::polygonPath(c, {{76, kFloorTop}, {298, kFloorTop}, {318, kFloorBottom}, {56, kFloorBottom}});
  c.fill(Gradient::linear(0, kFloorTop, 0, kFloorBottom,
                          {{0, wood.mix(Color::hex(0x10101e), 0.35)}, {1, wood}}));
  c.beginPath();
  // The gap between seams grows with the distance from the back edge, 6.24 after the first seam,
  // so the planks look wider as they come nearer.
  for (double y = kFloorTop + 6; y < kFloorBottom; y += 6 + (y - kFloorTop) * 0.04) {
    // k runs from 0 at the back edge to 1 at the front and keeps each seam between the slanted
    // sides: halfway down it starts at 66 and is 242 long.
    const double k = (y - kFloorTop) / (kFloorBottom - kFloorTop);
    c.rect(76 - 20 * k, y, 222 + 40 * k, 0.7);
  }
  c.fill(Color::hex(0x000000, 0.25));
  c.fillRect(54, kFloorBottom, 266, 3, Color::hex(0x3a2820));
}

void drawPool(Canvas& c) {
  c.roundedRect(6, 290, 104, 28, 6);
  c.fill(tinted(0xe8e0d0));
  c.roundedRect(10, 293, 96, 22, 4);
  c.fill(Gradient::linear(0, 293, 0, 315, {{0, Color::hex(0x38d0e0)}, {1, Color::hex(0x1a7aa8)}}));
  c.circle(58, 304, 40);
  c.fill(Gradient::radialFrom(58, 304, 4, 40,
                              {{0, Color::hex(0x7af0ff, 0.25)}, {1, Color::hex(0x7af0ff, 0)}}));
}

// Posts that carry the strings of lights, and the bar with its bottles.
void drawPostsAndBar(Canvas& c) {
  // Each entry is x, top and foot. The tops are the points where the strands in kStrands meet, so
  // a post and its strand ends must move together.
  for (const auto& p :
       {std::array<double, 3>{92, 148, kFloorTop}, {304, 150, kFloorTop}, {470, 132, 300}}) {
    c.fillRect(p[0] - 1.2, p[1], 2.4, p[2] - p[1], tinted(0x8a6a4a));
  }
  // The bar: a long table with a cloth, bottles and glasses.
  const double bx = 424;
  // The bar's foot; everything on the table is measured up from here, with the cloth's top at by -
  // 26.
  const double by = 270;
  c.beginPath();
  c.rect(bx - 24, by - 24, 56, 24);
  c.fill(
      Gradient::linear(0, by - 24, 0, by, {{0, Color::hex(0xe8e4ee)}, {1, Color::hex(0x9a96b0)}}));
  c.fillRect(bx - 25, by - 26, 58, 3, Color::hex(0xf4f0f8));
  scene::drawDrinks(c, bx - 18, by - 26, 1, 62);
  scene::drawDrinks(c, bx + 8, by - 26, 1, 63);
  // An ice bucket.
  art::polygon(c, {{bx - 4, by - 36}, {bx + 4, by - 36}, {bx + 3, by - 26}, {bx - 3, by - 26}},
               Color::hex(0xb8c0cc));
  c.fillRect(bx - 2, by - 42, 1.6, 6, Color::hex(0x2a5a3a));
}

// Painted from far to near, each layer covering the one before. The result is cached under
// "mission6.bg", so whatever has to move belongs in drawLights or in a clip of its own.
void drawBackdrop(Canvas& c) {
  scene::drawSky(c, {0, 0, 480, kHedgeY}, kTime, 0, 6);
  // The city glows beyond the garden.
  scene::drawSkyline(c, {236, 140, 244, kHedgeY - 140}, kTime, 0, 64);
  scene::drawHaze(c, {236, 150, 244, kHedgeY - 150}, kTime, 0.4);
  scene::drawTree(c, 262, kHedgeY + 2, 130, scene::TreeKind::Pine, 0, 65, kTime);
  scene::drawTree(c, 456, kHedgeY + 4, 120, scene::TreeKind::Deciduous, 0, 66, kTime);
  drawVilla(c);
  scene::drawTree(c, 18, kHedgeY + 6, 110, scene::TreeKind::Deciduous, 0, 67, kTime);
  scene::drawGrass(c, {0, kHedgeY, 480, 320 - kHedgeY}, kTime, 68, 0);
  // A lawn lit by the party: brighter towards the dance floor.
  c.beginPath();
  c.rect(0, kHedgeY, 480, 320 - kHedgeY);
  c.fill(Gradient::radialFrom(190, 262, 10, 230,
                              {{0, Color::hex(0xffb0d0, 0.16)}, {1, Color::hex(0xffb0d0, 0)}}));
  for (double x = 250; x < 480; x += 26) {
    scene::drawBush(c, x + 8, kHedgeY + 2, 34, 20, static_cast<uint32_t>(x), kTime);
  }
  drawDanceFloor(c);
  // Comes after the dance floor because the pool's rim overlaps the floor's front left corner.
  drawPool(c);
  drawPostsAndBar(c);
}

// --- Lights and moving things --------------------------------------------------------

constexpr int kLightFrames = 240;

// The strings of lights between the posts, the villa and the tree.
struct Strand {
  // Two end points and how far the middle hangs below the straight line between them.
  double x0, y0, x1, y1, sag;
};
constexpr std::array<Strand, 4> kStrands{{{0, 138, 92, 148, 12},
                                          {92, 148, 304, 150, 22},
                                          {304, 150, 470, 132, 18},
                                          {92, 148, 236, 120, 10}}};
// Has to enclose all the strands, since they are drawn into a bitmap of this size. The second
// hangs lowest, at 149 + 22 = 171 in its middle, and the villa end at 120 is the highest point;
// 112 to 178 leaves room for the bulbs.
constexpr Rect kStringsArea{0, 112, 480, 66};

// Bulbs flaring up in turn: the string's bulbs sit every 9 units along it,
// as the scene kit hangs them.
void drawTwinkles(Canvas& c, double t) {
  uint32_t k = 0;
  for (const Strand& s : kStrands) {
    // The strand is cut into n parts with bulbs at the inner joints only. The first strand is
    // about 92.5 long, giving n = 10 and nine bulbs; the minimum of 2 guarantees a short strand
    // one bulb.
    const int n = std::max(2, static_cast<int>(std::hypot(s.x1 - s.x0, s.y1 - s.y0) / 9));
    for (int i = 1; i < n; ++i) {
      // Counted across all strands and before the skip below, so each bulb keeps its own number,
      // and with it its own phase, from frame to frame.
      ++k;
      // A cycle lasts 20 frames, and a bulb is lit for the first 0.16 of it, a little over three.
      // The clip's 240 frames hold exactly 12 cycles, so the flares run on smoothly over the loop.
      const double phase = std::fmod(t * 0.05 + k * 0.618, 1.0);
      if (phase > 0.16) continue;
      const double glow = std::sin(phase / 0.16 * kPi);
      const double f = static_cast<double>(i) / n;
      const double x = s.x0 + (s.x1 - s.x0) * f;
      // The parabola 4f(1 - f) is 0 at both ends and 1 in the middle, where the full sag applies;
      // 2.2 more puts the glow on the bulb below the wire.
      const double y = s.y0 + (s.y1 - s.y0) * f + s.sag * 4 * f * (1 - f) + 2.2;
      c.circle(x, y, 2.6 + 1.4 * glow);
      c.fill(Color::hex(0xfff4d0, 0.35 * glow));
      c.circle(x, y, 1.2);
      c.fill(Color::hex(0xffffff, 0.7 * glow));
    }
  }
}

void drawLights(Canvas& c, int frame) {
  const double t = frame - 1;
  // Coloured spots sweeping over the dance floor.
  static const std::array<uint32_t, 3> spots{0xff4ab0, 0x4ac8ff, 0xffd24a};
  for (size_t i = 0; i < spots.size(); ++i) {
    const double k = static_cast<double>(i);
    // The spots' centres stay within 96 to 276 across and 244 to 280 down; the offsets with k keep
    // the three from moving together.
    const double x = 186 + 90 * std::sin(t * 0.021 + k * 2.1);
    const double y = 262 + 18 * std::sin(t * 0.033 + k * 1.3);
    c.ellipse(x, y, 26, 8);
    c.fill(Gradient::radialFrom(x, y, 2, 26,
                                {{0, Color::hex(spots[i], 0.3)}, {1, Color::hex(spots[i], 0)}}));
  }
  // The strings of bulbs hang still: they come from a cached bitmap, and only
  // a few bulbs at a time flare up over it.
  c.cached("mission6.strings", kStringsArea, [](Canvas& cc) {
    for (const Strand& s : kStrands) scene::drawStringLights(cc, s.x0, s.y0, s.x1, s.y1, s.sag, 0);
  });
  drawTwinkles(c, t);
  // Ripples glinting on the pool.
  for (int i = 0; i < 5; ++i) {
    // Five glints start 19 units apart and return to x = 18 after drifting 84. The last begins at
    // 94 and wraps at t = 27, when 8.1 + 76 passes 84.
    const double x = 18 + std::fmod(t * 0.3 + i * 19.0, 84.0);
    const double y = 297 + 3.2 * i;
    c.fillRect(x, y, 6, 0.8, Color::hex(0xd8fcff, 0.55));
  }
  // Balloons tied to the booth.
  scene::drawBalloon(c, kBoothX - 44, 176, 0.9, Color::hex(0xff4a7a), t);
  // The shifted time keeps the balloons from swaying in step.
  scene::drawBalloon(c, kBoothX - 36, 168, 0.9, Color::hex(0xffd24a), t + 30);
  scene::drawBalloon(c, kBoothX + 40, 172, 0.9, Color::hex(0x4ac8ff), t + 60);
  // Torches by the floor.
  for (const Point p : {Point{64, 242}, Point{312, 252}}) {
    c.fillRect(p.x - 0.9, p.y - 26, 1.8, 26, Color::hex(0x5a4030));
    // Using the torch's x as a phase makes the two flicker differently; glow and flame height vary
    // by 15 percent either way.
    const double f = 1 + 0.15 * std::sin(t * 0.9 + p.x);
    c.circle(p.x, p.y - 30, 10 * f);
    c.fill(Gradient::radialFrom(p.x, p.y - 30, 1, 10 * f,
                                {{0, Color::hex(0xffb547, 0.5)}, {1, Color::hex(0xffb547, 0)}}));
    c.beginPath();
    c.moveTo(p.x - 2.2, p.y - 27);
    c.curveTo(p.x - 2.4, p.y - 31, p.x + std::sin(t * 0.7) * 1.5, p.y - 33 * f, p.x, p.y - 36 * f);
    c.curveTo(p.x + 2.4, p.y - 31, p.x + 2.2, p.y - 29, p.x + 2.2, p.y - 27);
    c.closePath();
    c.fill(Color::hex(0xffc247));
  }
}

ClipDefPtr lightsDef() {
  return ClipBuilder("party_lights")
      .frames(kLightFrames)
      .art([](Canvas& c, const Clip& self) { drawLights(c, self.currentFrame()); })
      .build();
}

// The DJ's booth, drawn over the DJ so that only his top half shows.
ClipDefPtr boothDef() {
  // Drawn about its own origin and positioned by placeScene. It has the same 15 beats as the DJ's
  // idle loop.
  return ClipBuilder("dj_booth")
      .frames(kBeat * 15)
      .art([](Canvas& c, const Clip& self) {
        scene::drawDjBooth(c, 0, 0, kBoothScale, self.currentFrame() - 1);
      })
      .build();
}

// --- The guests -------------------------------------------------------------------------

// Dancing: bouncing on the beat, swaying, arms up every other bar, turning
// round now and then.
struct DanceStep {
  // One frame of the dance: pose, pose time and facing go to the person rig, while dx, dy and lean
  // move the whole figure.
  Pose pose;
  double t;
  double dx, dy, lean, facing;
};

// Three bars of four beats, 192 frames. The sway repeats every 32 frames and so fits six times,
// ending where it began.
constexpr int kDanceFrames = kBeat * 12;

DanceStep danceStep(int frame) {
  const double t = frame - 1;
  DanceStep s{};
  // Bars 0 and 2 wave and bar 1 talks: frame 64 is the last of bar 0, frame 65 the first of bar 1.
  const int bar = (frame - 1) / (kBeat * 4);
  s.pose = bar % 2 == 0 ? Pose::Wave : Pose::Talk;
  s.t = t * 1.6;
  // The absolute value gives one hop per beat: feet down at t = 0 and 16, highest at t = 8 with
  // 2.4 units. Negative is up.
  s.dy = -2.4 * std::fabs(std::sin(kPi * t / kBeat));
  s.dx = 1.8 * std::sin(2 * kPi * t / (kBeat * 2));
  s.lean = 0.07 * std::sin(2 * kPi * t / (kBeat * 2));
  // Faces one way for frames 1 to 96 and the other for 97 to 192.
  s.facing = (frame - 1) / (kBeat * 6) == 0 ? 1 : -1;
  return s;
}

void drawDancing(Canvas& c, const PersonLook& look, int frame, double scale) {
  const DanceStep s = danceStep(frame);
  c.save();
  // The figure is leaned about its origin first, then shifted, then scaled, so dx and dy shrink
  // with the scale too. dancingZone repeats this order; change one without the other and the hit
  // zone drifts off the body.
  c.scale(scale, scale);
  c.translate(s.dx, s.dy);
  c.rotate(s.lean);
  drawPerson(c, look, s.pose, s.t, s.facing);
  c.restore();
}

Rect dancingZone(const PersonLook& look, int frame, double scale) {
  const DanceStep s = danceStep(frame);
  return scaled(turned(personHitZone(look, s.pose, s.t, s.facing), s.dx, s.dy, s.lean), scale);
}

PersonLook hostLook() {
  PersonLook l;
  l.skin = Color::hex(0xe6b896);
  l.hair = Color::hex(0xb5833f);
  l.hairStyle = HairStyle::Short;
  l.topType = TopType::SuitJacket;
  l.top = Color::hex(0xf4f0e6);
  l.shirt = Color::hex(0xd96b8a);
  l.trousers = Color::hex(0xf0ece0);
  l.shoes = Color::hex(0x6b4a32);
  l.sunglasses = true;
  l.build = Build::Heavy;
  l.item = Item::Glass;
  l.itemColor = Color::hex(0xf2c230);
  // Applied last, so the colours above are daylight values; one set after this call would stay
  // undimmed.
  return partyLit(l);
}

PersonLook dancerLook() {
  PersonLook l;
  l.skin = Color::hex(0xa8714f);
  l.hair = Color::hex(0x1a1a1e);
  l.hairStyle = HairStyle::Ponytail;
  l.topType = TopType::Dress;
  l.top = Color::hex(0xd92b5a);
  l.shoes = Color::hex(0xf2c230);
  l.build = Build::Slim;
  l.height = 0.98;
  return partyLit(l);
}

PersonLook djLook() {
  PersonLook l;
  l.skin = Color::hex(0x7d4f34);
  l.hairStyle = HairStyle::Cap;
  l.hat = Color::hex(0xff4a22);
  l.topType = TopType::Hoodie;
  l.top = Color::hex(0x2a2e3a);
  l.trousers = Color::hex(0x2a2a30);
  l.sunglasses = true;
  return partyLit(l);
}

PersonLook guestLook() {
  PersonLook l;
  l.skin = Color::hex(0xf1c7a8);
  l.hair = Color::hex(0xd9b56a);
  l.hairStyle = HairStyle::Long;
  l.topType = TopType::Dress;
  l.top = Color::hex(0x2a8c8c);
  l.shoes = Color::hex(0x1a1a1e);
  l.item = Item::Glass;
  l.itemColor = Color::hex(0xc0483a);
  return partyLit(l);
}

// Headphones over the DJ's cap, placed from the head's place in the hit box.
void drawHeadphones(Canvas& c, const Rect& zone) {
  // These offsets are in the rig's unscaled units, so the caller must pass an unscaled zone and
  // have the canvas scaled already.
  const double cx = zone.x + zone.width * 0.42;
  const double cy = zone.y + 7;
  c.beginPath();
  c.arc(cx, cy, 6.6, kPi * 1.05, kPi * 1.95);
  c.stroke(Color::hex(0x15161b), 1.3);
  c.roundedRect(cx - 3, cy - 1, 3.6, 5, 1.4);
  c.fill(Color::hex(0x15161b));
  c.circle(cx - 1.2, cy + 1.5, 1);
  c.fill(Color::hex(0xff4a22));
}

ClipDefPtr hostDef() {
  const PersonLook look = hostLook();
  // The host needs no scaling, mirroring or beat motion, so the kit's standard person is enough;
  // the other three put their states together themselves.
  return standardPerson("host", look, Pose::Talk, Pose::Flinch);
}

ClipDefPtr dancerDef() {
  const PersonLook look = dancerLook();
  const double s = kDancerScale;
  BodyState dance;
  dance.label = "idle";
  // The state keeps the label "idle" like those of the DJ and the other guest, although the figure
  // dances.
  dance.frames = kDanceFrames;
  dance.loop = true;
  // Both lambdas hold their own copies of the look and scale, because they run after this function
  // has returned.
  dance.draw = [look, s](Canvas& c, int frame) { drawDancing(c, look, frame, s); };
  dance.zone = [look, s](int frame) -> std::optional<Rect> { return dancingZone(look, frame, s); };
  PersonSpec spec;
  spec.symbol = "dancer";
  spec.states = {dance, rigState("react", look, Pose::Panic, poseLength(Pose::Panic), true, 1, s),
                 rigState("death", look, Pose::Death, 60, false, 1, s)};
  return buildPersonClip(spec);
}

ClipDefPtr djDef() {
  const PersonLook look = djLook();
  const double s = kDjScale;
  // Nodding to the beat with one hand on the decks, the other in the air.
  BodyState play;
  play.label = "idle";
  play.frames = kBeat * 15;
  play.loop = true;
  play.draw = [look, s](Canvas& c, int frame) {
    const double t = frame - 1;
    // The same hop as in danceStep but smaller, 1.4 at mid-beat. The zone below repeats the
    // formula, and the two must stay equal.
    const double dy = -1.4 * std::fabs(std::sin(kPi * t / kBeat));
    c.save();
    c.scale(s, s);
    c.translate(0, dy);
    drawPerson(c, look, Pose::Talk, t * 2);
    // The canvas already carries the scale and the nod, so the plain zone is passed; the adjusted
    // one from play.zone would apply them twice.
    drawHeadphones(c, personHitZone(look, Pose::Talk, t * 2));
    c.restore();
  };
  play.zone = [look, s](int frame) -> std::optional<Rect> {
    const double t = frame - 1;
    const double dy = -1.4 * std::fabs(std::sin(kPi * t / kBeat));
    const Rect z = personHitZone(look, Pose::Talk, t * 2);
    // Adds the nod before scaling, as the drawing does: a top edge at -70 on frame 9 becomes (-70
    // - 1.4) * 0.85 = -60.69.
    return scaled({z.x, z.y + dy, z.width, z.height}, s);
  };
  PersonSpec spec;
  spec.symbol = "dj";
  spec.states = {play, rigState("react", look, Pose::Duck, 90, false, 1, s),
                 rigState("death", look, Pose::Death, 60, false, 1, s)};
  return buildPersonClip(spec);
}

ClipDefPtr guestDef() {
  const PersonLook look = guestLook();
  PersonSpec spec;
  spec.symbol = "guest";
  // Mirrored by -1 in all three states, so the guest keeps facing left, towards the host, when the
  // state changes.
  spec.states = {rigState("idle", look, Pose::Idle, poseLength(Pose::Idle), true, -1),
                 rigState("react", look, Pose::Panic, poseLength(Pose::Panic), true, -1),
                 rigState("death", look, Pose::Death, 60, false, -1)};
  return buildPersonClip(spec);
}

}  // namespace

void placeScene(ClipBuilder& b) {
  b.place("bg", mission_kit::cachedBackdrop("mission6.bg", drawBackdrop), 1,
          mission_frames::kSuccess);
  b.place("lights", lightsDef(), 1, mission_frames::kPlay);
  // The DJ goes in before the booth so that it hides his legs. From here on the order follows the
  // y position, 232 up to 282, so nearer figures cover those behind. T1 to T4 are the names used
  // in record06.
  b.place("T3", djDef(), 1, mission_frames::kPlay, kBoothX, kDjY);
  b.place("booth", boothDef(), 1, mission_frames::kPlay, kBoothX, kBoothY);
  b.place("T2", dancerDef(), 1, mission_frames::kPlay, kDancerX, kDancerY);
  b.place("T4", guestDef(), 1, mission_frames::kPlay, kGuestX, kGuestY);
  b.place("T1", hostDef(), 1, mission_frames::kPlay, kHostX, kHostY);
  // One area over each guest, reaching well above the head so that the
  // readout drawn from its top centre leaves the face in view.
  mission_kit::placeScanArea(b, 1, {kHostX - 26, 176, 46, 110}, "176 m");
  // Just the x follows the guest's constant; top and height are plain numbers chosen to end 2 to 4
  // units below the feet. A guest moved up or down needs them changed as well.
  mission_kit::placeScanArea(b, 2, {kDancerX - 36, 160, 72, 112}, "188 m");
  mission_kit::placeScanArea(b, 3, {kBoothX - 30, 120, 60, 114}, "204 m");
  mission_kit::placeScanArea(b, 4, {kGuestX - 24, 176, 46, 108}, "179 m");
}

void drawPhoto(Canvas& c) {
  mission_kit::drawScenePhoto(c, "mission6.photo", 1.4, {kHostX + 14, kHostY - 36}, [](Canvas& cc) {
    drawBackdrop(cc);
    // The lights are not part of the backdrop, so they are added here, fixed at their first frame.
    // The guest comes before the host, as in placeScene.
    drawLights(cc, 1);
    mission_kit::drawPersonAt(cc, {kGuestX, kGuestY}, guestLook(), Pose::Idle, 30, -1);
    mission_kit::drawPersonAt(cc, {kHostX, kHostY}, hostLook(), Pose::Talk, 30);
  });
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  // Water takes in the pool with its rim, Metal the booth, Glass a strip along the top of the
  // villa's facade and Air the sky above its roof. The regions do not overlap, so their order
  // makes no difference.
  t.regions = {rect(Surface::Water, 0, 290, 110, 30), rect(Surface::Metal, 150, 198, 82, 38),
               rect(Surface::Glass, 30, 90, 200, 22), rect(Surface::Air, 0, 0, 480, 56)};
  return t;
}

}  // namespace v2::scene06
