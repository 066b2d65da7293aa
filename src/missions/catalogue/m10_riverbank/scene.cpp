/*
 * Draws a singer and a drummer on a park bandstand by a river, and offers them as a scene, a
 * results photo and a table of surfaces. The fixed scenery is painted by plain functions and kept
 * as bitmaps, while the waves, notes, drum kit and persons are clips that animate over it. The
 * bandstand is split in two: its back belongs to the backdrop, and its front is a list of pieces
 * laid over the performers. The layout constants feed the art, the placement and the surfaces
 * alike, so a change to one reaches all three. placeScene stacks the clips from back to front.
 */
#include "missions/catalogue/m10_riverbank/scene.hpp"

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "content/art_kit.hpp"
#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/kit/photos.hpp"
#include "missions/mission_definition.hpp"
#include "platform/clip.hpp"
#include "platform/stage.hpp"

namespace v2::scene10 {

namespace {

using scene::TimeOfDay;
constexpr TimeOfDay kTime = TimeOfDay::Day;
constexpr double kPi = std::numbers::pi;
// The paints below and the scene kit's helpers both take their hour from kTime, so a new hour has
// to be set in that one place.
const scene::Tint tinted{kTime};

// Layout in stage units: the far bank, the river, the park lawn with the
// bandstand, and the rocky bank the player throws from.
constexpr double kFarBank = 104;
constexpr double kRiverTop = 112;
constexpr double kRiverBottom = 150;
constexpr double kStageFloor = 246;  // the bandstand's boards, where both stand
constexpr double kStageLeft = 78;
constexpr double kStageRight = 262;
constexpr double kRoofTop = 128;
constexpr double kEaves = 154;
constexpr double kSingerX = 150;
constexpr double kDrummerX = 198;
// Comes to 240, inside the strip of boards that runs from 236 to 246, so the drummer stands
// further back than the singer at 246.
constexpr double kDrummerY = kStageFloor - 6;
constexpr double kBankTop = 292;
// Shared by the still water, the live waves and the Water surface; the three must cover the same
// box or shots would meet water where none is drawn.
constexpr Rect kRiver{0, kRiverTop, 480, kRiverBottom - kRiverTop};
// What the rocky bank covers, with a margin for its strokes.
constexpr Rect kBank{0, kBankTop - 16, 480, 320 - kBankTop + 16};

// Reads the stage's clock rather than the clip's frame, so motion based on it does not restart
// when the clip does. The clip must already be on a stage.
int tickOf(const Clip& c) {
  return static_cast<int>(c.stage()->ticks());
}

// --- The backdrop ---------------------------------------------------------------------

void drawFarBank(Canvas& c) {
  // Both skylines end at kFarBank: 44 + 60 and 70 + 34 each give 104. The haze follows them but
  // comes before the trees, which therefore stay crisp.
  scene::drawSkyline(c, {0, 44, 480, kFarBank - 44}, kTime, 0, 101);
  scene::drawSkyline(c, {0, 70, 480, kFarBank - 70}, kTime, 1, 102);
  scene::drawHaze(c, {0, 70, 480, kFarBank - 70}, kTime, 0.3);
  // Trees and the embankment wall of the far side.
  for (int i = 0; i < 12; ++i) {
    // The i % 3 term breaks up the even spacing: the first four trees stand at x 18, 65, 112 and
    // 141, so the gaps are 47, 47 and 29.
    scene::drawTree(c, 18 + i * 41.0 + (i % 3) * 6, kRiverTop - 2, 26 + (i % 4) * 5,
                    i % 2 ? scene::TreeKind::Deciduous : scene::TreeKind::Pine, 0,
                    static_cast<uint32_t>(20 + i), kTime);
  }
  // Drawn after the trees to hide their feet at y 110. It spans 108 to 113, and the water painted
  // later covers its last unit.
  c.fillRect(0, kRiverTop - 4, 480, 5, tinted(0x9a948a));
}

void drawLawn(Canvas& c) {
  c.beginPath();
  c.rect(0, kRiverBottom, 480, 320 - kRiverBottom);
  c.fill(Gradient::linear(0, kRiverBottom, 0, 320, {{0, tinted(0x7fb35a)}, {1, tinted(0x4f8a3a)}}));
  // The river's near edge and a gravel path curling past the bandstand.
  c.fillRect(0, kRiverBottom - 1, 480, 4, tinted(0x8a7a62));
  c.beginPath();
  c.moveTo(480, 176);
  c.curveTo(380, 186, 300, 210, 270, 256);
  c.lineTo(300, 262);
  c.curveTo(330, 222, 400, 198, 480, 192);
  c.closePath();
  c.fill(tinted(0xd8c8a2));
  // Trees and benches of the park.
  scene::drawTree(c, 40, 200, 70, scene::TreeKind::Deciduous, 0, 31, kTime);
  scene::drawTree(c, 440, 236, 90, scene::TreeKind::Deciduous, 0, 32, kTime);
  scene::drawBench(c, 352, 214, 0.7, kTime);
  scene::drawLampPost(c, 318, 232, 0.8, false);
  scene::drawBush(c, 20, 262, 50, 22, 33, kTime);
}

// The bandstand: an eight-sided pavilion on a brick base, open on all sides.
void drawBandstandBack(Canvas& c) {
  // Painted into the cached backdrop, so all of this lies behind both performers; what must pass
  // in front of them belongs in bandstandFront.
  const double w = kStageRight - kStageLeft;
  // The back posts and rail, and the shade under the roof.
  c.beginPath();
  c.rect(kStageLeft + 12, kEaves, w - 24, kStageFloor - kEaves);
  c.fill(Color::hex(0x2a3a2a, 0.25));
  for (int i = 0; i < 4; ++i) {
    // Four posts, 44 units apart, at x 104, 148, 192 and 236. They stop 4 units above the floor
    // line because their feet rest partway back on the boards.
    c.fillRect(kStageLeft + 26 + i * (w - 52) / 3, kEaves, 3, kStageFloor - kEaves - 4,
               tinted(0xd8d4c8));
  }
  c.fillRect(kStageLeft + 12, kStageFloor - 20, w - 24, 2, tinted(0xd8d4c8));
  // The boards.
  art::polygon(c,
               {{kStageLeft, kStageFloor},
                {kStageLeft + 14, kStageFloor - 10},
                {kStageRight - 14, kStageFloor - 10},
                {kStageRight, kStageFloor}},
               tinted(0xa8845a));
  c.beginPath();
  for (double x = kStageLeft + 20; x < kStageRight - 10; x += 12) {
    c.moveTo(x, kStageFloor - 10);
    // The seams fan out from the middle at x 170 to suggest depth: the one starting at 98 ends at
    // about 92.2, the one at 242 ends at about 247.8.
    c.lineTo(x + (x - 170) * 0.08, kStageFloor);
  }
  c.stroke(tinted(0x7a5a3a), 0.5);
  // A loudspeaker on the left.
  c.fillRect(kStageLeft + 16, kStageFloor - 34, 16, 26, tinted(0x26262a));
  for (double y : {kStageFloor - 28, kStageFloor - 16}) {
    c.beginPath();
    c.circle(kStageLeft + 24, y, 5);
    c.fill(tinted(0x44444a));
    c.beginPath();
    c.circle(kStageLeft + 24, y, 2);
    c.fill(tinted(0x111114));
  }
}

// The bandstand's front in pieces, each a bitmap of its own small box: one
// box round them all would be mostly the open sides between the posts, and
// blending it would cost three times the pieces. Listed in drawing order.
constexpr double kPostXs[] = {kStageLeft + 2, kStageLeft + 28, kStageRight - 28, kStageRight - 5};
// The values in kPostXs are left edges, so the first post spans 80 to 83.5.
constexpr double kPostWidth = 3.5;

// The brick base in front of the boards, with steps in the middle.
void drawBandstandBase(Canvas& c) {
  const double w = kStageRight - kStageLeft;
  c.fillRect(kStageLeft, kStageFloor, w, 18, tinted(0xa85a44));
  c.beginPath();
  for (double y = kStageFloor + 5; y < kStageFloor + 18; y += 5) c.rect(kStageLeft, y, w, 0.6);
  c.fill(tinted(0x7a3a2a));
  for (int i = 0; i < 3; ++i) {
    // Each lower step reaches 8 units further out on both sides: 160 to 196, then 152 to 204, then
    // 144 to 212. The third ends at y 264, level with the foot of the bricks.
    c.fillRect(160 - 8 * i, kStageFloor + 6 * i, 36 + 16 * i, 6, tinted(0xc8bca8));
  }
}

void drawBandstandPost(Canvas& c, double x) {
  c.fillRect(x, kEaves, kPostWidth, kStageFloor - kEaves, tinted(0xf0ece2));
}

// The railing each side of the steps.
void drawBandstandRailing(Canvas& c, double left, double right, double firstBaluster) {
  c.beginPath();
  c.rect(left, kStageFloor - 14, right - left, 1.6);
  // The first baluster is given by the caller, since the two railings start theirs at different
  // distances from their left ends; right itself is excluded.
  for (double x = firstBaluster; x < right; x += 6) c.rect(x, kStageFloor - 14, 0.8, 14);
  c.fill(tinted(0xf0ece2));
}

// The roof, its finial, the eaves and their scallops.
void drawBandstandRoof(Canvas& c) {
  const double w = kStageRight - kStageLeft;
  art::polygon(c,
               {{kStageLeft - 8, kEaves},
                {kStageLeft + 30, kRoofTop + 6},
                {170, kRoofTop - 8},
                {kStageRight - 30, kRoofTop + 6},
                {kStageRight + 8, kEaves}},
               tinted(0x3e7a6a));
  c.beginPath();
  c.moveTo(170, kRoofTop - 8);
  c.lineTo(170, kRoofTop - 18);
  c.stroke(tinted(0x444444), 1.2);
  c.fillRect(kStageLeft - 8, kEaves - 1, w + 16, 5, tinted(0xf0ece2));
  c.beginPath();
  // Half circles of radius 4 at a step of 8, so neighbours touch. They hang to y 162, which the
  // roof piece's area, ending at 164, has to contain.
  for (double x = kStageLeft - 4; x < kStageRight + 6; x += 8) {
    c.moveTo(x, kEaves + 4);
    c.arc(x + 4, kEaves + 4, 4, 0, kPi);
  }
  c.stroke(tinted(0xf0ece2), 0.8);
}

// The microphone stand before the singer.
void drawMicrophoneStand(Canvas& c) {
  c.beginPath();
  c.moveTo(kSingerX + 14, kStageFloor);
  c.lineTo(kSingerX + 14, kStageFloor - 40);
  c.lineTo(kSingerX + 8, kStageFloor - 46);
  c.stroke(tinted(0x2a2a2e), 1.1);
  c.beginPath();
  c.ellipse(kSingerX + 14, kStageFloor, 5, 1.4);
  c.fill(tinted(0x2a2a2e));
  c.beginPath();
  // The head sits 7.5 units to the right of the singer's centre line, just past the end of the
  // arm.
  c.circle(kSingerX + 7.5, kStageFloor - 46.5, 1.8);
  c.fill(tinted(0x4a4a50));
}

// One bitmap of the bandstand's front. The draw function works in stage coordinates and must stay
// inside the area, and each piece needs a key of its own, as its bitmap is cached under it.
struct FrontPiece {
  const char* key;
  // What it covers, with a margin for its strokes; its top on a multiple of 8
  // units, whole pixels at the usual outputs, where a bitmap lands as drawn.
  Rect area;
  std::function<void(Canvas&)> draw;
};

// Built on the first call and kept for the rest of the run, so the reference stays valid. The
// scene and the photo both read this list, which keeps their order and shapes the same.
const std::vector<FrontPiece>& bandstandFront() {
  static const std::vector<FrontPiece> pieces = [] {
    const double w = kStageRight - kStageLeft;
    std::vector<FrontPiece> p;
    p.push_back({"mission10.bandstand.base",
                 {kStageLeft - 1, kStageFloor - 6, w + 2, 26},
                 drawBandstandBase});
    const char* postKeys[] = {"mission10.bandstand.post0", "mission10.bandstand.post1",
                              "mission10.bandstand.post2", "mission10.bandstand.post3"};
    // The lambda copies x because the list outlives the loop. The first post's area is 79 to 84.5
    // across and 152 to 247 down, one unit clear of the post on each side.
    for (int i = 0; i < 4; ++i) {
      const double x = kPostXs[i];
      p.push_back({postKeys[i],
                   {x - 1, kEaves - 2, kPostWidth + 2, kStageFloor - kEaves + 3},
                   [x](Canvas& c) { drawBandstandPost(c, x); }});
    }
    const double left0 = kStageLeft + 2, right0 = kStageLeft + 64;
    const double left1 = kStageRight - 68, right1 = kStageRight - 2;
    // The area starts at 224, well above the rail at 232, to keep its top on a multiple of 8.
    // Balusters run from x 86 to 140 here.
    p.push_back({"mission10.bandstand.rail0",
                 {left0 - 1, kStageFloor - 22, right0 - left0 + 2, 23},
                 [=](Canvas& c) { drawBandstandRailing(c, left0, right0, kStageLeft + 8); }});
    p.push_back({"mission10.bandstand.rail1",
                 {left1 - 1, kStageFloor - 22, right1 - left1 + 2, 23},
                 [=](Canvas& c) { drawBandstandRailing(c, left1, right1, kStageRight - 64); }});
    p.push_back({"mission10.bandstand.roof",
                 {kStageLeft - 12, kRoofTop - 24, w + 24, kEaves + 10 - (kRoofTop - 24)},
                 drawBandstandRoof});
    p.push_back(
        {"mission10.bandstand.mic", {kSingerX + 4, kStageFloor - 54, 17, 56}, drawMicrophoneStand});
    return p;
  }();
  return pieces;
}

// Paints the pieces directly without their bitmaps, for the photo, which is cached as a whole
// under its own key.
void drawBandstandFront(Canvas& c) {
  for (const FrontPiece& piece : bandstandFront()) piece.draw(c);
}

// A single clip for the whole front: the pieces are blended one by one in list order, so the
// microphone stand comes last and lies over the rest.
ClipDefPtr bandstandFrontDef() {
  return ClipBuilder("bandstand_front")
      .art([](Canvas& c, const Clip&) {
        for (const FrontPiece& piece : bandstandFront())
          c.cached(piece.key, piece.area, piece.draw);
      })
      .build();
}

void drawBackdrop(Canvas& c) {
  // The sky ends at y 108, exactly where the embankment wall begins, so no gap opens between them.
  scene::drawSky(c, {0, 0, 480, kFarBank + 4}, kTime, 0, 10);
  drawFarBank(c);
  drawLawn(c);
  // The still water; its waves run over it live.
  scene::drawSeaWater(c, kRiver, kTime);
  drawBandstandBack(c);
}

// The bank the player crouches on: grass and boulders along the bottom.
void drawBank(Canvas& c) {
  c.beginPath();
  // The outline waves around kBankTop and closes along the stage's lower edge at 320, covering the
  // lawn beneath it.
  c.moveTo(0, kBankTop + 6);
  c.curveTo(90, kBankTop - 6, 200, kBankTop + 10, 300, kBankTop + 2);
  c.curveTo(380, kBankTop - 4, 440, kBankTop + 8, 480, kBankTop);
  c.lineTo(480, 320);
  c.lineTo(0, 320);
  c.closePath();
  c.fill(Gradient::linear(0, kBankTop, 0, 320, {{0, tinted(0x6a5a44)}, {1, tinted(0x3e3428)}}));
  const struct {
    double x, y, rx, ry;
  } boulders[] = {{30, 306, 26, 14}, {96, 312, 18, 10},  {208, 310, 30, 13},
                  {262, 316, 16, 8}, {388, 308, 22, 12}, {450, 314, 26, 10}};
  for (const auto& b : boulders) {
    c.beginPath();
    c.ellipse(b.x, b.y, b.rx, b.ry);
    // The light centre is moved up and to the left of each boulder. For the first it lies at 22.2,
    // 299 and the shading reaches 31.2 units.
    c.fill(Gradient::radialFrom(b.x - b.rx * 0.3, b.y - b.ry * 0.5, 1, b.rx * 1.2,
                                {{0, tinted(0xb0aa9e)}, {1, tinted(0x6a665e)}}));
  }
  c.beginPath();
  // Remainders stand in for random numbers, so the grass comes out the same on every drawing. At x
  // 11 the blade leans 1.3 to the left and is 11.3 tall. The tallest tips stay below y 280, inside
  // kBank, which starts at 276.
  for (double x = 4; x < 480; x += 7) {
    const double base = kBankTop + 4 + 3 * std::sin(x * 0.05);
    c.moveTo(x, base);
    c.lineTo(x - 2 + std::fmod(x * 3.7, 5.0), base - 7 - std::fmod(x * 1.3, 5.0));
  }
  c.stroke(tinted(0x6a8a3a), 1.1);
}

// --- Animated props -------------------------------------------------------------------

constexpr int kRiverFrames = 240;

// The river's waves running past, a rowing boat drifting, gulls over the water.
ClipDefPtr riverDef() {
  return ClipBuilder("river")
      .frames(kRiverFrames)
      .art([](Canvas& c, const Clip& self) {
        // The stage's ticks are used because the boat needs 2240 of them for one crossing, far
        // longer than this clip's 240 frames.
        const double t = tickOf(self);
        scene::drawSeaWaves(c, kRiver, kTime, t);
        // Starts at 0, drifts to 520 and jumps back to -40. Both ends of the jump are off the
        // 480-wide stage by more than the boat's half width, so it is not seen.
        const double bx = std::fmod(40 + t * 0.25, 560.0) - 40;
        art::polygon(c, {{bx - 14, 128}, {bx + 14, 128}, {bx + 10, 133}, {bx - 10, 133}},
                     tinted(0x8a4a2a));
        c.beginPath();
        // The two ends of the oar bob in opposite directions, one unit each way.
        c.moveTo(bx - 16, 135 + std::sin(t * 0.1));
        c.lineTo(bx + 16, 126 - std::sin(t * 0.1));
        c.stroke(tinted(0x5a3a22), 0.8);
        scene::drawBirds(c, {0, 50, 480, 50}, t, 3, 61, kTime);
      })
      .build();
}

// Notes rising from the singer while he sings.
ClipDefPtr notesDef() {
  return ClipBuilder("notes")
      .frames(120)
      .art([](Canvas& c, const Clip& self) {
        const double t = self.currentFrame() - 1;
        for (int i = 0; i < 3; ++i) {
          // The three notes are a third of a cycle apart, and the cycle equals the clip's 120
          // frames, so the loop closes without a jump. At t 0 the ages are 0, 1/3 and 2/3.
          const double age = std::fmod(t + i * 40.0, 120.0) / 120.0;
          const double x = 14 + age * 24 + 4 * std::sin(age * 9 + i);
          // Measured from the clip's origin, which placeScene puts at the singer's feet: the notes
          // climb from 58 to 98 units above the boards.
          const double y = -58 - age * 40;
          // The ink fades to nothing as the age nears 1, which hides the note's return to the
          // start.
          const Color ink = Color::hex(0x1a1a30, 0.75 * (1 - age));
          c.beginPath();
          c.ellipse(x, y, 2.4, 1.7);
          c.fill(ink);
          c.fillRect(x + 1.8, y - 9, 0.8, 9, ink);
          c.fillRect(x + 1.8, y - 9, 3.2, 1.4, ink);
        }
      })
      .build();
}

// The drum kit in front of the drummer, its cymbal shivering as he plays.
ClipDefPtr drumKitDef() {
  return ClipBuilder("drum_kit")
      .frames(30)
      .art([](Canvas& c, const Clip& self) {
        // One shiver takes 15 frames, so the 30-frame clip holds exactly two and repeats smoothly.
        const double shiver = std::sin(self.currentFrame() * kPi / 7.5) * 0.8;
        // Stage coordinates, unlike the notes: the clip is placed without an offset, and adding
        // one would shift the kit twice.
        const double x = kDrummerX;
        const double y = kDrummerY + 2;
        c.fillRect(x - 22, y - 16, 44, 14, tinted(0xc0302a));
        c.beginPath();
        c.ellipse(x, y - 9, 12, 9);
        c.fill(tinted(0xeae6dc));
        c.beginPath();
        c.ellipse(x, y - 9, 12, 9);
        c.stroke(tinted(0xa02420), 1.6);
        c.fillRect(x - 5, y - 14, 10, 1.2, tinted(0x202020));
        // Mirrors the side drums and the stands about the bass drum; the cymbal below sits on the
        // right stand alone.
        for (double sx : {-1.0, 1.0}) {
          c.beginPath();
          c.ellipse(x + sx * 24, y - 20, 7, 2.4);
          c.fill(tinted(0xc0302a));
          c.beginPath();
          c.moveTo(x + sx * 30, y);
          c.lineTo(x + sx * 30, y - 30);
          c.stroke(tinted(0x9a9a9a), 0.8);
        }
        c.beginPath();
        c.ellipse(x + 30, y - 31 + shiver, 9, 1.6);
        c.fill(tinted(0xd8b040));
      })
      .build();
}

// --- The persons ------------------------------------------------------------------------

PersonLook singerLook() {
  PersonLook l;
  l.skin = Color::hex(0xe8b894);
  l.hairStyle = HairStyle::Long;
  l.hair = Color::hex(0x1c1410);
  l.topType = TopType::Coat;
  l.top = Color::hex(0x2a2a2e);
  l.shirt = Color::hex(0xc03a3a);
  l.trousers = Color::hex(0x2e3a5a);
  l.shoes = Color::hex(0xe8e4da);
  l.sunglasses = true;
  l.build = Build::Slim;
  l.height = 1.05;
  return scene::tintLook(l, kTime);
}

PersonLook drummerLook() {
  // The seeded look fills in what is not set here, so the overrides have to follow it.
  PersonLook l = casualLook(1010);
  l.hairStyle = HairStyle::Cap;
  l.hat = Color::hex(0x2a5a8a);
  l.top = Color::hex(0xe8d24a);
  l.topType = TopType::Shirt;
  l.beard = true;
  return scene::tintLook(l, kTime);
}

}  // namespace

// Order is depth: the drummer goes in before his kit, the singer after it, and the bandstand's
// front over both. The names T1 and T2 are the ones the mission's zones and scenarios refer to.
void placeScene(ClipBuilder& b) {
  using mission_frames::kPlay;
  using mission_frames::kSuccess;
  // The backdrop and the bank stay until kSuccess, while the performers and live props last only
  // until kPlay.
  b.place("bg", mission_kit::cachedBackdrop("mission10.bg", drawBackdrop), 1, kSuccess);
  b.place("river", riverDef(), 1, kPlay);
  b.place("T2", standardPerson("drummer", drummerLook(), Pose::Work, Pose::Flinch), 1, kPlay,
          kDrummerX, kDrummerY);
  b.place("drum_kit", drumKitDef(), 1, kPlay);
  b.place("T1", standardPerson("singer", singerLook(), Pose::Talk, Pose::Duck), 1, kPlay, kSingerX,
          kStageFloor);
  b.place("notes", notesDef(), 1, kPlay, kSingerX, kStageFloor);
  b.place("bandstand", bandstandFrontDef(), 1, kPlay);
  b.place("bank", mission_kit::cachedLayer("mission10.bank", kBank, drawBank), 1, kSuccess);
}

// Rebuilds the view from the same drawing functions, with the singer held at frame 30 of his
// talking pose. The drummer, his kit and the live river are left out.
void drawPhoto(Canvas& c) {
  mission_kit::drawScenePhoto(
      c, "mission10.photo", 1.7, {kSingerX + 10, kStageFloor - 40}, [](Canvas& cc) {
        drawBackdrop(cc);
        // Drawn between the two halves of the bandstand so that the railing and the microphone
        // stand pass in front of him, as they do in the scene.
        mission_kit::drawPersonAt(cc, {kSingerX, kStageFloor}, singerLook(), Pose::Talk, 30);
        drawBandstandFront(cc);
      });
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  // The air reaches down to y 64 and the water starts at 112, so the two regions never overlap.
  t.regions = {rect(Surface::Water, kRiver.x, kRiver.y, kRiver.width, kRiver.height),
               rect(Surface::Air, 0, 0, 480, kFarBank - 40)};
  return t;
}

}  // namespace v2::scene10
