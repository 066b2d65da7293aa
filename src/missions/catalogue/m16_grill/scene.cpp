/*
 * Draws a burger bar with its four people and reports which parts of it are glass or metal.
 * Everything that stands still goes into one backdrop drawing, which the mission shows through a
 * cache and the results photo paints again. Flames, smoke, blood marks, persons and scan areas are
 * placed over it as separate items. One set of layout constants feeds the drawing, the persons,
 * their marks and their scan boxes, so these stay lined up when a constant changes.
 */
#include "missions/catalogue/m16_grill/scene.hpp"

#include <cmath>

#include "content/art_kit.hpp"
#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/kit/marks.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/kit/photos.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"
#include "platform/clip.hpp"
#include "platform/stage.hpp"

namespace v2::scene16 {

namespace {

using scene::TimeOfDay;
constexpr TimeOfDay kTime = TimeOfDay::Day;
// Colours passed through `tinted` follow kTime. Things that glow, such as the neon sign, the menu
// lettering and the flames, use plain Color::hex values and would stay as bright at another time
// of day.
const scene::Tint tinted{kTime};

// Layout in stage units.
constexpr double kFloor = 276;
constexpr double kStoolTop = kFloor - 12;  // the stools' foot rails, where the diners' feet rest
constexpr double kCounterX = 240;
constexpr double kCounterW = 400;
constexpr double kGrillX = 300;  // the flat-top behind the counter
constexpr double kGrillY = 196;
// These four positions are shared: the burgers, stools or till beside a person, his mark and his
// scan area are all offsets from his constant, so a person is moved here and not in placeScene.
constexpr double kInspectorX = 150;
constexpr double kDiner2X = 88;
constexpr double kDiner3X = 232;
constexpr double kCashierX = 392;

// Reads the stage's clock and not the clip's own frame, so a clip of a single frame can still
// animate. The clip must be on a stage, since the pointer is used unchecked.
int tickOf(const Clip& c) {
  return static_cast<int>(c.stage()->ticks());
}

// --- The backdrop -------------------------------------------------------------------

void drawMenuBoard(Canvas& c, double x, double y) {
  c.fillRect(x, y, 110, 54, tinted(0x1e1e22));
  c.text("MENU", x + 55, y + 11, 8, Font::SansBold, Color::hex(0xffd040), Align::Center);
  const char* items[] = {"TRIPLE BYPASS   12", "QUADRUPLE      15", "FLATLINER FRIES  5",
                         "BUTTER SHAKE    6"};
  // The bound of 4 has to match the number of items. Rows are 9 apart, so the last one sits at y +
  // 50, just inside the board's height of 54.
  for (int i = 0; i < 4; ++i) {
    c.text(items[i], x + 8, y + 23 + i * 9, 5.5, Font::Condensed, Color::hex(0xf4f0e4));
  }
}

void drawNeonSign(Canvas& c) {
  c.beginPath();
  c.roundedRect(150, 14, 180, 34, 6);
  c.fill(tinted(0x2a1a22));
  // Centred on 254 although the sign's middle is 240, which leaves the left end free for the
  // heart.
  c.text("HEARTATTACK GRILL", 254, 37, 12, Font::SansBold, Color::hex(0xff5a7a), Align::Center);
  // The heart with its pulse line.
  c.beginPath();
  c.moveTo(166, 28);
  c.curveTo(160, 20, 152, 28, 166, 40);
  c.curveTo(180, 28, 172, 20, 166, 28);
  c.fill(Color::hex(0xff3a5a));
  c.beginPath();
  c.moveTo(150, 50);
  c.lineTo(200, 50);
  c.lineTo(206, 44);
  c.lineTo(212, 56);
  c.lineTo(218, 50);
  c.lineTo(330, 50);
  c.stroke(Color::hex(0xff5a7a, 0.8), 1);
}

void drawGrillBack(Canvas& c) {
  // Tiled wall behind the grill, the hood above it.
  c.beginPath();
  for (double y = 120; y < kGrillY; y += 8) {
    // Every other row starts 4 units further right, giving a brick bond: y = 120 gives 15 % 2 = 1
    // and a shift of 4, y = 128 gives 16 % 2 = 0 and none. Tiles of 7.4 on a pitch of 8 leave the
    // wall showing as grout.
    for (double x = kGrillX - 70 + (static_cast<int>(y) / 8 % 2) * 4; x < kGrillX + 70; x += 8) {
      c.rect(x, y, 7.4, 7.4);
    }
  }
  c.fill(tinted(0xe8e8e0));
  art::polygon(c,
               {{kGrillX - 72, 118}, {kGrillX - 56, 96}, {kGrillX + 56, 96}, {kGrillX + 72, 118}},
               tinted(0xa8b0b8));
  // The flat-top itself, with patties sizzling on it.
  c.fillRect(kGrillX - 64, kGrillY, 128, 8, tinted(0x3a3a3e));
  c.fillRect(kGrillX - 64, kGrillY + 8, 128, 20, tinted(0x9aa0a8));
  for (int i = 0; i < 5; ++i) {
    c.beginPath();
    c.ellipse(kGrillX - 46 + i * 22, kGrillY - 1, 8, 2.4);
    c.fill(tinted(0x5a3018));
  }
}

void drawBackdrop(Canvas& c) {
  scene::RoomStyle room;
  room.wall = Color::hex(0xf2e6c8);
  room.wallLow = Color::hex(0xc8303a);
  room.floor = Color::hex(0x2a2a2e);
  // Comes to 48, so the room's floor starts at y = 272, the same line where the first row of the
  // chequers below begins.
  room.floorH = 320 - kFloor + 4;
  room.window = true;
  room.door = false;
  scene::drawRoom(c, {0, 0, 480, 320}, room);
  // The chequered floor.
  c.beginPath();
  for (double y = kFloor - 4; y < 320; y += 10) {
    // The row number's parity shifts the squares by one width: y = 272 gives 27 % 2 = 1 and starts
    // at x = 10, y = 282 starts at 0. The last row runs past the bottom edge of the stage.
    for (double x = (static_cast<int>(y) / 10 % 2) * 10.0; x < 480; x += 20) c.rect(x, y, 10, 10);
  }
  c.fill(tinted(0xe8e4da));
  drawNeonSign(c);
  drawMenuBoard(c, 24, 70);
  drawMenuBoard(c, 372, 66);
  // Drawn before the counter, which then covers the lower part of the grill.
  drawGrillBack(c);
  // The counter, stools before it, the till on the right.
  scene::drawBarCounter(c, kCounterX, kFloor - 30, kCounterW, 1.2, kTime);
  // Chrome stools with red cushions; the diners sit on them, feet on the rail.
  const double seat = kStoolTop - kSeatHeight;
  // The third stool stands 22 units beside its diner, who has a talking pose where T1 and T2 have
  // sitting ones. The last two stools are empty.
  for (double x : {kDiner2X, kInspectorX, kDiner3X + 22, 292.0, 346.0}) {
    c.fillRect(x - 1.5, seat, 3, kFloor - seat, tinted(0xc8c8c8));
    c.fillRect(x - 7, kFloor - 2, 14, 2, tinted(0x9a9a9a));
    c.fillRect(x - 6, kStoolTop + 2, 12, 1.2, tinted(0xc8c8c8));
    c.beginPath();
    c.roundedRect(x - 9, seat - 1, 18, 5, 2.4);
    c.fill(tinted(0xd0303a));
  }
  c.fillRect(kCashierX + 14, kFloor - 86, 30, 20, tinted(0x3a3a40));
  c.fillRect(kCashierX + 18, kFloor - 84, 22, 8, Color::hex(0x7aff9a, 0.8));
  // Burgers, baskets of fries and bottles on the counter top.
  const double top = kFloor - 30 - 34 * 1.2 - 4;
  // The counter top works out at 276 - 30 - 40.8 - 4 = 201.2. The 1.2 in that sum repeats the one
  // given to drawBarCounter, so the two change together or the food floats.
  for (double x : {kDiner2X + 14, kInspectorX + 16, kDiner3X + 14, 300.0}) {
    c.beginPath();
    c.ellipse(x, top - 4, 8, 4);
    c.fill(tinted(0xd8903a));
    c.fillRect(x - 8, top - 4, 16, 2, tinted(0x5a3018));
    c.fillRect(x - 8, top - 2, 16, 1.5, tinted(0x6ab03a));
  }
  scene::drawDrinks(c, 330, top, 1, 16);
}

// --- Flames and smoke ---------------------------------------------------------------

ClipDefPtr grillFireDef() {
  return ClipBuilder("grill_fire")
      .art([](Canvas& c, const Clip& self) {
        const double t = tickOf(self);
        for (int i = 0; i < 8; ++i) {
          const double x = kGrillX - 56 + i * 16;
          // Swings between 0.2 and 1, so a flame is 1.6 to 8 units high. The phase of 1.7 per
          // flame keeps neighbours from moving in step.
          const double flick = 0.6 + 0.4 * std::sin(t * 0.5 + i * 1.7);
          art::polygon(c, {{x - 5, kGrillY}, {x, kGrillY - 8 * flick}, {x + 5, kGrillY}},
                       Color::hex(0xff8a2a, 0.7));
        }
        for (int i = 0; i < 6; ++i) {
          // Each puff lives 120 ticks and starts 23 ticks apart from the next. At tick 60, puff 2
          // has age 106 / 120 = 0.88, so it has risen about 80 units and is nearly clear. Opacity
          // reaches zero at age 1, which hides the jump back to the grill.
          const double age = std::fmod(t + i * 23.0, 120.0) / 120.0;
          const double x = kGrillX - 40 + i * 16 + std::sin(age * 6 + i) * 6;
          c.beginPath();
          c.circle(x, kGrillY - 6 - age * 90, 4 + age * 14);
          c.fill(Color::hex(0xd8d4cc, 0.35 * (1 - age)));
        }
      })
      .build();
}

// --- The persons -----------------------------------------------------------------------------

PersonLook inspectorLook() {
  // Used by both the live person and the photo, so they can't drift apart. Colours are set
  // untinted and tintLook runs once at the end; a colour assigned after it would miss the light of
  // the scene.
  PersonLook l;
  l.skin = Color::hex(0xe0b090);
  l.hairStyle = HairStyle::Hat;
  l.hat = Color::hex(0x4a4a52);
  l.hair = Color::hex(0x5a4a3a);
  l.topType = TopType::SuitJacket;
  l.top = Color::hex(0x6a6a72);
  l.shirt = Color::hex(0xf2f0ea);
  l.tie = true;
  l.tieColor = Color::hex(0x2a4a8a);
  l.trousers = Color::hex(0x4a4a52);
  l.build = Build::Heavy;
  l.item = Item::Glass;
  l.itemColor = Color::hex(0xf0a0c0);
  return scene::tintLook(l, kTime);
}

PersonLook dinerLook(uint32_t seed, Build build) {
  // Only the build is fixed here; the rest of the look comes from casualLook for the given seed.
  PersonLook l = casualLook(seed);
  l.build = build;
  return scene::tintLook(l, kTime);
}

PersonLook cashierLook() {
  // The uniform and cap replace those fields of the seeded look, and the others stay as casualLook
  // chose them.
  PersonLook l = casualLook(1604);
  l.topType = TopType::Uniform;
  l.top = Color::hex(0xf2f0ea);
  l.hairStyle = HairStyle::Cap;
  l.hat = Color::hex(0xc8303a);
  return scene::tintLook(l, kTime);
}

}  // namespace

void placeScene(ClipBuilder& b) {
  using mission_frames::kPlay;
  using mission_frames::kSuccess;
  using mission_kit::Mark;
  // Placed through kSuccess, while the rest of the scene is placed only through kPlay.
  b.place("bg", mission_kit::cachedBackdrop("mission16.bg", drawBackdrop), 1, kSuccess);
  b.place("fire", grillFireDef(), 1, kPlay);
  // The marks go in before the persons, so they lie behind them. Their names are the ones the
  // mission's scenarios show.
  mission_kit::placeMark(b, {"b1", kInspectorX - 10, kStoolTop - 64, Mark::Kind::Blood, 10}, 1,
                         kPlay);
  mission_kit::placeMark(b, {"b2", kDiner2X - 10, kStoolTop - 60, Mark::Kind::Blood, 9}, 1, kPlay);
  mission_kit::placeMark(b, {"b3", kDiner3X + 12, kFloor - 62, Mark::Kind::Blood, 9}, 1, kPlay);
  mission_kit::placeMark(b, {"b4", kCashierX - 14, kFloor - 70, Mark::Kind::Blood, 9}, 1, kPlay);
  b.place("T2", standardPerson("diner_left", dinerLook(1602, Build::Heavy), Pose::Sit, Pose::Panic),
          1, kPlay, kDiner2X, kStoolTop);
  b.place("T1", standardPerson("inspector", inspectorLook(), Pose::Sit, Pose::Flinch, -1), 1, kPlay,
          kInspectorX, kStoolTop);
  b.place(
      "T3",
      standardPerson("diner_right", dinerLook(1603, Build::Average), Pose::Talk, Pose::Panic, -1),
      1, kPlay, kDiner3X, kStoolTop);
  b.place("T4", standardPerson("cashier", cashierLook(), Pose::Idle, Pose::Duck, -1), 1, kPlay,
          kCashierX, kFloor);
  // The boxes span x 126 to 174, 64 to 112, 208 to 256 and 368 to 416, so none overlaps another.
  // Their numbers follow T1 to T4, not the order from left to right.
  mission_kit::placeScanArea(b, 1, {kInspectorX - 24, kStoolTop - 80, 48, 82}, "164 m");
  mission_kit::placeScanArea(b, 2, {kDiner2X - 24, kStoolTop - 80, 48, 82}, "166 m");
  mission_kit::placeScanArea(b, 3, {kDiner3X - 24, kFloor - 80, 48, 82}, "163 m");
  mission_kit::placeScanArea(b, 4, {kCashierX - 24, kFloor - 86, 48, 86}, "171 m");
}

void drawPhoto(Canvas& c) {
  mission_kit::drawScenePhoto(
      c, "mission16.photo", 1.7, {kInspectorX, kStoolTop - 30}, [](Canvas& cc) {
        // Calls drawBackdrop directly, so the flames, the marks and the other three persons are
        // absent. The pose is frozen at frame 20, with the same -1 as the live inspector.
        drawBackdrop(cc);
        mission_kit::drawPersonAt(cc, {kInspectorX, kStoolTop}, inspectorLook(), Pose::Sit, 20, -1);
      });
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  // The window and hood rectangles are plain numbers and must be changed by hand if the drawing
  // moves; the hood's follows the shape around x 228 to 372 in drawGrillBack. The flat-top's moves
  // with kGrillX and kGrillY.
  t.regions = {rect(Surface::Glass, 50, 30, 115, 60), rect(Surface::Metal, 228, 98, 140, 20),
               rect(Surface::Metal, kGrillX - 50, kGrillY - 8, 100, 12)};
  return t;
}

}  // namespace v2::scene16
