/*
 * Draws the cemetery at dusk and puts it on the mission's stage. Still scenery is painted by two
 * plain functions, one for sky and distance and one for the ground, which serve both the cached
 * backdrops and the results photo. Mist, candles and birds are redrawn from their clip's frame
 * number instead, so they need no stored state. The four persons are looks handed to the shared
 * person builder, and their position constants also drive the scan areas, the tomb and one earth
 * heap. Moving a person therefore shifts several things at once, while the surface table holds its
 * own fixed numbers.
 */
#include "missions/catalogue/m08_cemetery/scene.hpp"
#include "content/art_kit.hpp"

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

namespace v2::scene08 {

namespace {

using scene::StoneKind;
using scene::TimeOfDay;

constexpr double kPi = std::numbers::pi;
constexpr TimeOfDay kTime = TimeOfDay::Dusk;

// The two backdrop layers meet on this line. The sky runs 6 units past it and the wall 4, and the
// grass of the second layer starts exactly here, so the layers overlap and leave no gap.
constexpr double kHorizon = 196;  // where the ground begins behind the far wall

// The fresh grave and its heap of earth.
constexpr double kGraveX = 236;
constexpr double kGraveY = 270;
constexpr double kGraveW = 52;
constexpr double kGraveDepth = 17;

// T2, the target, shovels earth into the grave on his left; T1 leans on his
// shovel right behind him, close enough that one circle can take in both
// (their hit boxes stay about 11 units apart through the whole dig).
constexpr double kTargetX = 290;
constexpr double kTargetY = 268;
constexpr double kLeanerX = 314;
constexpr double kLeanerY = 266;
constexpr double kWidowX = 150;  // T3
constexpr double kWidowY = 262;
constexpr double kRestX = 396;  // T4 sits on a tomb
constexpr double kRestY = 274;

// Gives a colour its dusk shade. Things that shine, such as the chapel windows and the candles,
// use Color::hex directly and so keep their full brightness.
const scene::Tint tinted{kTime};

// --- bgtop: sky and distance ------------------------------------------------------------

void drawChapel(Canvas& c) {
  const Color wall = tinted(0x8a8494);
  const Color roof = tinted(0x4a3e52);
  const double x = 352;
  // The foot of the chapel is at y 194, inside the strip from 186 to 200 that the cemetery wall
  // covers later in drawTop, so the lower part of the building and its door end up behind the
  // wall.
  const double base = kHorizon - 2;
  c.fillRect(x, base - 44, 70, 44, wall);
  art::polygon(c, {{x - 4, base - 42}, {x + 35, base - 66}, {x + 74, base - 42}}, roof);
  // The steeple with its cross.
  c.fillRect(x + 4, base - 88, 18, 88, wall.mix(Color::hex(0x000000), 0.1));
  art::polygon(c, {{x + 1, base - 88}, {x + 13, base - 118}, {x + 25, base - 88}}, roof);
  c.fillRect(x + 12.2, base - 130, 1.6, 13, roof);
  c.fillRect(x + 8.5, base - 126, 9, 1.6, roof);
  // Lit arched windows.
  auto arched = [&](double wx, double wy, double w, double h) {
    // Straight sides stop half a width below the top, where a half circle of radius w / 2 closes
    // them; y grows downwards, so the sweep from pi to 2 pi is the upper half. The 8 by 14 steeple
    // window gets an arch 4 high over sides of 10. The height must be at least w / 2.
    c.beginPath();
    c.moveTo(wx, wy + h);
    c.lineTo(wx, wy + w / 2);
    c.arc(wx + w / 2, wy + w / 2, w / 2, kPi, 2 * kPi);
    c.lineTo(wx + w, wy + h);
    c.closePath();
    c.fill(
        Gradient::linear(0, wy, 0, wy + h, {{0, Color::hex(0xffd88a)}, {1, Color::hex(0xe0903a)}}));
  };
  arched(x + 9, base - 76, 8, 14);
  arched(x + 34, base - 34, 8, 16);
  arched(x + 52, base - 34, 8, 16);
  c.fillRect(x + 5, base - 18, 14, 18, tinted(0x4a3028));
}

void drawTop(Canvas& c) {
  scene::drawSky(c, {0, 0, 480, kHorizon + 6}, kTime, 0, 8);
  scene::drawForest(c, {0, 150, 480, kHorizon - 150}, 81, kTime);
  scene::drawHaze(c, {0, 140, 480, kHorizon - 140}, kTime, 0.35);
  // Painting runs from far to near: the chapel goes over the forest and haze, then the two bare
  // trees, and the wall last so that it hides their feet.
  drawChapel(c);
  scene::drawTree(c, 300, kHorizon + 4, 120, scene::TreeKind::Bare, 0, 82, kTime);
  scene::drawTree(c, 40, kHorizon + 8, 150, scene::TreeKind::Bare, 0, 83, kTime);
  // The cemetery wall along the back.
  const Color stone = tinted(0x9a948a);
  c.fillRect(0, kHorizon - 8, 480, 12, stone);
  c.fillRect(0, kHorizon - 10, 480, 3, stone.mix(Color::hex(0xffffff), 0.2));
  c.beginPath();
  for (double x = 8; x < 480; x += 16) c.rect(x, kHorizon - 7, 0.8, 10);
  c.fill(stone.mix(Color::hex(0x000000), 0.25));
}

// --- bg22: the ground and its graves ----------------------------------------------------

void drawCoffinInGrave(Canvas& c) {
  const double y = kGraveY + 4;
  art::polygon(c,
               {{kGraveX - 20, y + 3},
                {kGraveX - 16, y},
                {kGraveX + 18, y},
                {kGraveX + 21, y + 3},
                {kGraveX + 18, y + 8},
                {kGraveX - 16, y + 8}},
               tinted(0x7a4b2c));
  c.fillRect(kGraveX - 14, y + 1, 30, 0.8, tinted(0xb07a4a));
  c.fillRect(kGraveX - 3, y + 1.6, 1.2, 5, tinted(0xc9a36b));
  c.fillRect(kGraveX - 5.5, y + 3.2, 6.2, 1.2, tinted(0xc9a36b));
  // The first spadefuls of earth on the lid.
  for (const auto& d : {std::array<double, 3>{-10, 2, 3.4}, {6, 4, 4.6}, {12, 2.5, 2.6}}) {
    // Each triple is an x offset, a y offset and a half width. The half height is 0.45 of the
    // width, so the 4.6 heap is about 2.1 high and looks flattened on the lid.
    c.ellipse(kGraveX + d[0], y + d[1], d[2], d[2] * 0.45);
    c.fill(tinted(0x6b4a2e));
  }
}

// A low tomb chest to sit on, its lid at seat height.
void drawTomb(Canvas& c, double x, double gy) {
  const Color stone = tinted(0xb0aca4);
  // The chest is as high as the rig's seat height, so that a person in the sitting pose who shares
  // its ground line rests on it; the lid adds 3 units above that.
  c.fillRect(x - 22, gy - kSeatHeight, 44, kSeatHeight, stone);
  c.fillRect(x - 24, gy - kSeatHeight - 3, 48, 3, stone.mix(Color::hex(0xffffff), 0.15));
  c.fillRect(x + 10, gy - kSeatHeight, 12, kSeatHeight, Color::hex(0x000000, 0.15));
  c.beginPath();
  c.rect(x - 14, gy - 11, 16, 1);
  c.rect(x - 14, gy - 8, 11, 1);
  c.fill(stone.mix(Color::hex(0x000000), 0.35));
}

void drawFlowers(Canvas& c, double x, double gy) {
  for (int i = 0; i < 5; ++i) {
    // The stems fan out from the middle one: i = 0 leans 1.6 to the left, i = 2 stands upright and
    // i = 4 leans 1.6 to the right. Odd stems are 8 tall with white heads, even ones 6 tall with
    // red heads. The flower head repeats the same sums as the stem's end, so change both together.
    const double fx = x - 5 + i * 2.4;
    art::line(c, fx, gy, fx + (i - 2) * 0.8, gy - 6 - (i % 2) * 2, tinted(0x4a7a3a), 0.5);
    c.circle(fx + (i - 2) * 0.8, gy - 6 - (i % 2) * 2, 1.3);
    c.fill(i % 2 ? tinted(0xf2f0ea) : tinted(0xd92b5a));
  }
}

void drawGround(Canvas& c) {
  scene::drawGrass(c, {0, kHorizon, 480, 320 - kHorizon}, kTime, 84, 0);
  // The gravel path winding down from the chapel.
  c.beginPath();
  // The left edge is drawn downwards and the right edge back up. The path widens from 18 units at
  // the horizon to 90 at the bottom of the stage, which gives the depth.
  c.moveTo(360, kHorizon + 2);
  c.curveTo(340, 230, 420, 262, 380, 320);
  c.lineTo(470, 320);
  c.curveTo(470, 262, 372, 230, 378, kHorizon + 2);
  c.closePath();
  c.fill(tinted(0xc8b89a));
  // Rows of stones, smaller further back.
  struct Stone {
    double x, y, s;
    StoneKind kind;
  };
  static const std::array<Stone, 15> stones{{
      {22, 212, 0.6, StoneKind::Rounded},
      {62, 210, 0.55, StoneKind::Cross},
      {104, 213, 0.6, StoneKind::Slab},
      {146, 211, 0.6, StoneKind::Obelisk},
      {190, 212, 0.55, StoneKind::Rounded},
      {232, 210, 0.6, StoneKind::Cross},
      {268, 213, 0.55, StoneKind::Rounded},
      {330, 211, 0.6, StoneKind::Slab},
      {446, 212, 0.6, StoneKind::Cross},
      {44, 236, 0.8, StoneKind::Obelisk},
      {162, 238, 0.8, StoneKind::Rounded},
      {236, 236, 0.75, StoneKind::Slab},
      {326, 240, 0.85, StoneKind::Cross},
      {470, 244, 0.85, StoneKind::Rounded},
      {74, 290, 1.1, StoneKind::Rounded},
  }};
  // Raised before each use, so the stones get seeds 86 to 100 by their place in the table.
  // Inserting a stone in the middle changes the seed of every later one; append to keep the others
  // as they are. The rows are listed back to front, so nearer stones paint over further ones.
  uint32_t seed = 85;
  for (const Stone& s : stones) scene::drawGravestone(c, s.x, s.y, s.s, s.kind, ++seed, kTime);
  drawFlowers(c, 74, 291);
  drawFlowers(c, 162, 239);
  // The grave being filled, the earth heaped beside it.
  scene::drawOpenGrave(c, kGraveX, kGraveY, kGraveW, kGraveDepth, kTime);
  drawCoffinInGrave(c);
  // This heap is tied to the grave's left edge, 236 - 26 - 16 = 194, while the next one is tied to
  // the leaning digger and sits 36 units to his right.
  scene::drawDirtMound(c, kGraveX - kGraveW / 2 - 16, kGraveY + 2, 34, 12, kTime);
  scene::drawDirtMound(c, kLeanerX + 36, kGraveY + 1, 40, 16, kTime);
  // A headstone waiting at the head of the grave, a wreath leaning on it.
  scene::drawGravestone(c, kGraveX, kGraveY - 4, 0.9, StoneKind::Rounded, 99, kTime);
  c.circle(kGraveX, kGraveY - 12, 5.5);
  c.stroke(tinted(0x3a6a3a), 2.4);
  c.circle(kGraveX + 3, kGraveY - 16, 1.4);
  c.fill(tinted(0xd92b5a));
  // The tomb belongs to the ground bitmap, but T4 is a clip of his own, so both take their place
  // from kRestX and kRestY to stay together.
  drawTomb(c, kRestX + 4, kRestY);
  scene::drawShovelProp(c, kRestX + 32, kRestY, 1, 0.25);
  scene::drawLampPost(c, 446, 300, 0.9, true);
}

// --- Mist, candles and crows -----------------------------------------------------------

constexpr int kMoodFrames = 600;

void drawMood(Canvas& c, int frame) {
  const double t = frame - 1;
  // Low mist drifting slowly across the graves.
  for (int i = 0; i < 6; ++i) {
    // Each bank drifts at its own speed and wraps after 620 units, over centres from -70 to 550.
    // With a half width of 60 it is wholly outside the 480 wide stage at both ends, so the jump
    // back is not seen.
    const double x = std::fmod(i * 97.0 + t * (0.12 + 0.03 * i), 620.0) - 70;
    const double y = 226 + (i % 3) * 18;
    c.ellipse(x, y, 60, 7);
    c.fill(Gradient::radialFrom(x, y, 4, 60,
                                {{0, Color::hex(0xf0d8e0, 0.2)}, {1, Color::hex(0xf0d8e0, 0)}}));
  }
  // Grave candles in red glasses, flickering.
  for (const Point p : {Point{104, 214}, Point{236, 237}, Point{82, 291}}) {
    // The product of the two sines stays within -1 and 1, which keeps f between 0.5 and 1 and the
    // glow's radius between 3 and 6. Adding the candle's own position to the phases stops the
    // three from flickering in step.
    const double f = 0.75 + 0.25 * std::sin(t * 0.8 + p.x) * std::sin(t * 0.37 + p.y);
    c.circle(p.x, p.y - 5, 6 * f);
    c.fill(Gradient::radialFrom(p.x, p.y - 5, 0.5, 6 * f,
                                {{0, Color::hex(0xffb547, 0.55)}, {1, Color::hex(0xffb547, 0)}}));
    c.fillRect(p.x - 1.6, p.y - 4, 3.2, 4, Color::hex(0xc0283a, 0.9));
    c.ellipse(p.x, p.y - 5.4, 0.7, 1.4 * f);
    c.fill(Color::hex(0xffe08a));
  }
  scene::drawBirds(c, {0, 40, 480, 70}, t, 4, 86, TimeOfDay::Night);
}

ClipDefPtr moodDef() {
  return ClipBuilder("cemetery_mood")
      .frames(kMoodFrames)
      .art([](Canvas& c, const Clip& self) { drawMood(c, self.currentFrame()); })
      .build();
}

// A big cross stone and an overhanging branch close to the viewer.
void drawForeground(Canvas& c) {
  // The stone stands at y 330, below the stage's lower edge at 320, so its foot is cut off and it
  // seems close to the viewer.
  scene::drawGravestone(c, 18, 330, 2.1, StoneKind::Cross, 91, kTime);
  const Color bark = Color::hex(0x2a1e28);
  c.beginPath();
  c.moveTo(480, 0);
  c.curveTo(450, 10, 430, 6, 404, 22);
  c.stroke(bark, 4);
  c.beginPath();
  c.moveTo(436, 10);
  c.curveTo(430, 22, 424, 28, 418, 40);
  c.moveTo(414, 18);
  c.lineTo(392, 24);
  c.moveTo(456, 6);
  c.lineTo(452, 26);
  c.stroke(bark, 1.6);
}

ClipDefPtr foregroundDef() {
  return ClipBuilder("cemetery_front")
      .art([](Canvas& c, const Clip&) { drawForeground(c); })
      .build();
}

// --- The persons -------------------------------------------------------------------------

PersonLook diggerLook(uint32_t which) {
  PersonLook l;
  l.topType = TopType::Overalls;
  l.item = Item::Shovel;
  l.shoes = Color::hex(0x3a2a1e);
  switch (which) {
    case 1:  // T1, leaning on his shovel
      l.skin = Color::hex(0xc98f6b);
      l.hairStyle = HairStyle::Cap;
      l.hat = Color::hex(0x3a4a3a);
      l.top = Color::hex(0x5b6b3a);
      l.shirt = Color::hex(0xd8c8a8);
      l.beard = true;
      l.build = Build::Heavy;
      break;
    case 2:  // T2, the target
      l.skin = Color::hex(0xe0a988);
      l.hairStyle = HairStyle::Bald;
      l.top = Color::hex(0x6a4a3a);
      l.shirt = Color::hex(0xc0483a);
      l.build = Build::Average;
      l.height = 1.02;
      break;
    // Any number other than 1 or 2 lands here; resterDef passes 4. The shovel set above the switch
    // is replaced by the glass.
    default:  // T4, on his break with a flask
      l.skin = Color::hex(0x7d4f34);
      l.hairStyle = HairStyle::Hat;
      l.hat = Color::hex(0x4a3a2a);
      l.top = Color::hex(0x4a5a6a);
      l.shirt = Color::hex(0xe8e0d0);
      l.item = Item::Glass;
      l.itemColor = Color::hex(0x8a5a2a);
      l.build = Build::Slim;
      break;
  }
  // The colours above are plain daylight values and are tinted once, here. Tinting one earlier as
  // well would darken it twice.
  return scene::tintLook(l, kTime);
}

PersonLook widowLook() {
  PersonLook l;
  l.skin = Color::hex(0xf1c7a8);
  l.hair = Color::hex(0x1a1a1e);
  l.hairStyle = HairStyle::Hat;
  l.hat = Color::hex(0x1a1a22);
  l.topType = TopType::Dress;
  l.top = Color::hex(0x22222a);
  l.shoes = Color::hex(0x1a1a1e);
  l.build = Build::Slim;
  l.height = 0.96;
  return scene::tintLook(l, kTime);
}

ClipDefPtr leanerDef() {
  const PersonLook look = diggerLook(1);
  return standardPerson("leaner", look, Pose::Idle, Pose::Flinch, -1);
}

ClipDefPtr targetDef() {
  const PersonLook look = diggerLook(2);
  return standardPerson("digger", look, Pose::Work, Pose::Flinch, -1);
}

ClipDefPtr widowDef() {
  const PersonLook look = widowLook();
  // She mourns in the idle pose; her panic loops.
  return standardPerson("widow", look, Pose::Idle, Pose::Panic, 1, 1, {.react = 0});
}

ClipDefPtr resterDef() {
  const PersonLook look = diggerLook(4);
  return standardPerson("rester", look, Pose::Sit, Pose::Duck, -1);
}

}  // namespace

// The stacking runs from the sky to the foreground branch. T1 goes in before T2, so the target is
// in front where the diggers are close. The backdrops last until kSuccess, but everything that
// moves ends with kPlay.
void placeScene(ClipBuilder& b) {
  // The two static layers are cached bitmaps.
  b.place("bgtop", mission_kit::cachedBackdrop("mission8.bgtop", drawTop), 1,
          mission_frames::kSuccess);
  b.place("bg22", mission_kit::cachedBackdrop("mission8.bg22", drawGround), 1,
          mission_frames::kSuccess);
  b.place("mood", moodDef(), 1, mission_frames::kPlay);
  b.place("T3", widowDef(), 1, mission_frames::kPlay, kWidowX, kWidowY);
  b.place("T1", leanerDef(), 1, mission_frames::kPlay, kLeanerX, kLeanerY);
  b.place("T2", targetDef(), 1, mission_frames::kPlay, kTargetX, kTargetY);
  b.place("T4", resterDef(), 1, mission_frames::kPlay, kRestX, kRestY);
  b.place("front", foregroundDef(), 1, mission_frames::kPlay);
  // One area over each person; T1's and T2's meet between the two diggers.
  constexpr double split = (kTargetX + 4.7 + kLeanerX - 7.9) / 2;
  // The split is (294.7 + 306.1) / 2 = 300.4, the middle of the gap between the diggers' boxes.
  // Area 2 ends at 256 + 44.4 = 300.4, where this one begins, so they touch without overlapping.
  // The offsets 4.7 and 7.9 fit the present poses and must be measured again if a pose or build
  // changes.
  mission_kit::placeScanArea(b, 1, {split, 150, 30, 120}, "143 m");
  mission_kit::placeScanArea(b, 2, {kTargetX - 34, 150, split - kTargetX + 34, 122}, "141 m");
  mission_kit::placeScanArea(b, 3, {kWidowX - 26, 150, 52, 116}, "146 m");
  mission_kit::placeScanArea(b, 4, {kRestX - 36, 160, 56, 118}, "152 m");
}

void drawPhoto(Canvas& c) {
  // Repaints the scene from the same functions as the stage, with the ground after the sky and the
  // leaner before the target. The frames 20 and 12 freeze the two poses; mist, foreground, widow
  // and resting digger are left out.
  mission_kit::drawScenePhoto(
      c, "mission8.photo", 1.3, {kTargetX - 6, kTargetY - 30}, [](Canvas& cc) {
        drawTop(cc);
        drawGround(cc);
        mission_kit::drawPersonAt(cc, {kLeanerX, kLeanerY}, diggerLook(1), Pose::Idle, 20, -1);
        mission_kit::drawPersonAt(cc, {kTargetX, kTargetY}, diggerLook(2), Pose::Work, 12, -1);
      });
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  // The sky reaches down to 185, just above the wall, but only to 70 right of x = 340, because the
  // chapel stands there. Points outside the three regions get the table's default surface, which
  // is not set here.
  t.regions = {rect(Surface::Metal, 438, 205, 14, 80), rect(Surface::Air, 0, 0, 340, 185),
               rect(Surface::Air, 340, 0, 140, 70)};
  return t;
}

}  // namespace v2::scene08
