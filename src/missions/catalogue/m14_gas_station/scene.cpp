/*
 * Builds the daylight filling station by the sea that mission 14 is played on. Still scenery is
 * painted by drawBackdrop and cached as a bitmap, while windDef draws the moving things from the
 * stage's tick count. placeScene lays both down and adds the persons, blood marks, scan areas and
 * hint panel under the instance names the mission record refers to. Many layout constants serve
 * the painting, the placing and the surface table alike, so a change to one has to be checked in
 * all three. drawPhoto reuses the backdrop and the driver's look.
 */
#include "missions/catalogue/m14_gas_station/scene.hpp"

#include <algorithm>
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

namespace v2::scene14 {

namespace {

using scene::TimeOfDay;
constexpr TimeOfDay kTime = TimeOfDay::Day;
const scene::Tint tinted{kTime};

// Layout in stage units.
constexpr double kHorizon = 92;
constexpr double kSeaBottom = 134;
constexpr double kRoadTop = 138;
constexpr double kRoadBottom = 172;
constexpr double kGround = 270;  // where the persons stand on the forecourt
constexpr double kCanopyTop = 112;
constexpr double kCanopyBottom = 128;
constexpr double kCanopyLeft = 166;
constexpr double kCanopyRight = 436;
constexpr double kShopRight = 150;
constexpr double kAttendantX = 112;
constexpr double kDriverX = 318;
constexpr double kPumpX = 270;
constexpr double kTankerLeft = 196;
constexpr double kTankerRight = 470;
constexpr double kTankerWheels = 254;  // the tanker stands behind the persons

// The wind hint's frames: in, held, out.
constexpr int kHintIn = 12;
constexpr int kHintOut = 150;
constexpr int kHintFrames = 164;

// Reads the stage's clock, not the clip's own frame, so single-frame art can still move. The clip
// has to be on a stage already, as the pointer is used at once.
int tickOf(const Clip& c) {
  return static_cast<int>(c.stage()->ticks());
}

// --- The backdrop ------------------------------------------------------------------

void drawShop(Canvas& c) {
  const double top = 176;
  c.fillRect(0, top, kShopRight, kGround - top, tinted(0xe8e2d4));
  c.fillRect(0, top - 10, kShopRight + 6, 12, tinted(0x2a6a9a));
  c.text("SHOP  24H", 12, top - 1.5, 8, Font::SansBold, Color::hex(0xffffff));
  // The window with shelves behind it, and the glass door.
  c.fillRect(8, top + 14, 78, 48, tinted(0x6a8aa0));
  c.beginPath();
  for (double y = top + 24; y < top + 62; y += 11) c.rect(10, y, 74, 1.5);
  c.fill(tinted(0x4a5a66));
  // Nine boxes to a row, two rows. The rows start at y 194 and 205 and are 6 high, so they end at
  // 200 and 211, exactly where the first two shelf boards lie. Every third box is yellow, the rest
  // red.
  for (int i = 0; i < 18; ++i) {
    const double x = 12 + (i % 9) * 8;
    const double y = top + 18 + (i / 9) * 11;
    c.fillRect(x, y, 5, 6, tinted((i * 7) % 3 ? 0xd94a3a : 0xf2c12e));
  }
  // The glass goes on after the boards and boxes so that they appear behind it.
  scene::drawWindowGlass(c, {8, top + 14, 78, 48}, kTime, 0.35);
  c.fillRect(94, top + 10, 30, kGround - top - 10, tinted(0x5a6a74));
  scene::drawWindowGlass(c, {96, top + 12, 26, kGround - top - 12}, kTime, 0.4);
  c.fillRect(118, top + 44, 2, 8, tinted(0xc8c8c8));
}

void drawCanopyAndPumps(Canvas& c) {
  // Columns and the lit canopy.
  for (double x : {kCanopyLeft + 20, kCanopyRight - 24}) {
    c.fillRect(x, kCanopyBottom, 7, kGround - kCanopyBottom - 6, tinted(0xd8d8d8));
  }
  c.beginPath();
  c.rect(kCanopyLeft, kCanopyTop, kCanopyRight - kCanopyLeft, kCanopyBottom - kCanopyTop);
  c.fill(Gradient::linear(0, kCanopyTop, 0, kCanopyBottom,
                          {{0, tinted(0xf4f4f0)}, {1, tinted(0xc8ccd0)}}));
  c.fillRect(kCanopyLeft, kCanopyBottom - 5, kCanopyRight - kCanopyLeft, 5, tinted(0xd23a2a));
  c.text("COAST ROAD FUEL", (kCanopyLeft + kCanopyRight) / 2, kCanopyBottom - 7, 8, Font::SansBold,
         tinted(0xd23a2a), Align::Center);
  c.fillRect(kCanopyLeft, kCanopyBottom, kCanopyRight - kCanopyLeft, 2, Color::hex(0xfff8d0, 0.8));
}

// x is the middle of the pump. With kPumpX the base covers 248 to 292, the same span surfaces()
// marks as metal.
void drawPump(Canvas& c, double x) {
  c.fillRect(x - 22, kGround - 6, 44, 7, tinted(0xb8b4aa));
  c.fillRect(x - 9, kGround - 48, 18, 42, tinted(0xeeeeea));
  c.fillRect(x - 9, kGround - 52, 18, 6, tinted(0xd23a2a));
  c.fillRect(x - 6, kGround - 42, 12, 8, tinted(0x1e2a22));
  c.text("88.4", x, kGround - 36, 5, Font::Condensed, Color::hex(0x7aff9a), Align::Center);
  c.fillRect(x - 6, kGround - 30, 12, 3, tinted(0x2a6a9a));
  c.fillRect(x + 9, kGround - 40, 3, 10, tinted(0x2a2a2a));
}

void drawTanker(Canvas& c) {
  // The tank: a long silver cylinder on its trailer, the cab on the right.
  const double tankTop = 186;
  const double tankBottom = kTankerWheels - 18;
  const double cabLeft = kTankerRight - 66;
  c.beginPath();
  c.roundedRect(kTankerLeft, tankTop, cabLeft - kTankerLeft - 4, tankBottom - tankTop, 22);
  c.fill(Gradient::linear(0, tankTop, 0, tankBottom,
                          {{0, tinted(0xf4f6f8)}, {0.4, tinted(0xc4cad0)}, {1, tinted(0x7c848c)}}));
  c.fillRect(kTankerLeft + 10, tankTop + 18, cabLeft - kTankerLeft - 24, 9, tinted(0xf2a516));
  c.text("FLAMMABLE", kTankerLeft + 60, tankTop + 25.5, 7, Font::SansBold, tinted(0x3a2a10),
         Align::Center);
  c.fillRect(kTankerLeft, tankBottom, cabLeft - kTankerLeft, 6, tinted(0x3a3e44));
  // The cab.
  art::polygon(c,
               {{cabLeft, tankBottom + 6},
                {cabLeft, tankTop + 6},
                {kTankerRight - 26, tankTop + 6},
                {kTankerRight - 4, tankTop + 26},
                {kTankerRight, tankBottom + 6}},
               tinted(0x2a5a8a));
  c.fillRect(kTankerRight - 44, tankTop + 12, 22, 16, tinted(0x9ac0d8));
  scene::drawWindowGlass(c, {kTankerRight - 44, tankTop + 12, 22, 16}, kTime, 0.4);
  // Wheels.
  for (double x : {kTankerLeft + 30, kTankerLeft + 58, cabLeft - 40, kTankerRight - 22}) {
    c.beginPath();
    // The centre sits one radius above kTankerWheels, so the tyre's lowest point is at 254.
    c.circle(x, kTankerWheels - 9, 9);
    c.fill(tinted(0x1a1a1c));
    c.beginPath();
    c.circle(x, kTankerWheels - 9, 4);
    c.fill(tinted(0x9a9a9a));
  }
  // The hose from the pump to the tank's filler.
  c.beginPath();
  // Starts at x 282, the right edge of the small block drawPump puts on the pump's side (x + 9, 3
  // wide). The two have to move together.
  c.moveTo(kPumpX + 12, kGround - 34);
  c.curveTo(kPumpX + 26, kGround - 4, kDriverX - 20, kGround - 2, kDriverX + 8, kGround - 30);
  c.stroke(tinted(0x1e1e20), 2);
}

// Holds nothing that depends on time, because placeScene caches the result. drawPhoto paints with
// it too, so a change here also reaches the results picture.
void drawBackdrop(Canvas& c) {
  scene::drawSky(c, {0, 0, 480, kHorizon + 2}, kTime, 0, 14);
  // The far headland across the bay.
  art::polygon(c,
               {{280, kHorizon},
                {340, kHorizon - 14},
                {420, kHorizon - 20},
                {480, kHorizon - 12},
                {480, kHorizon}},
               tinted(0x7a9a8a));
  scene::drawStreet(c, {0, kRoadTop - 4, 480, kRoadBottom - kRoadTop + 4}, 4, kTime);
  // The forecourt.
  c.beginPath();
  c.rect(0, kRoadBottom, 480, 320 - kRoadBottom);
  c.fill(Gradient::linear(0, kRoadBottom, 0, 320, {{0, tinted(0xb4b0a6)}, {1, tinted(0x8a867e)}}));
  c.beginPath();
  // Each joint leans 60 units to the left on its way down, which gives the slab lines a slant.
  // They all go into one path and are stroked once.
  for (double x = -40; x < 520; x += 56) {
    c.moveTo(x, kRoadBottom);
    c.lineTo(x - 60, 320);
  }
  c.stroke(tinted(0x9a968c), 0.6);
  // Painted from back to front: the tanker covers the canopy's right column, and the pump, which
  // stands within the tanker's width, has to come after it.
  drawShop(c);
  drawCanopyAndPumps(c);
  drawTanker(c);
  drawPump(c, kPumpX);
}

// --- Wind-blown props ------------------------------------------------------------------

// A flag on its pole streaming in the wind, rippling with t.
void drawFlag(Canvas& c, double x, double top, double t, const Color& cloth) {
  c.fillRect(x - 1, top, 2, kRoadBottom - top + 10, tinted(0xc8c8c8));
  c.beginPath();
  constexpr int kSteps = 10;
  // u runs from 0 at the pole to 1 at the free end and scales the wave, so the cloth stays fixed
  // at the pole and swings up to 2.4 units at the tip. Subtracting u * 6 makes the ripples travel
  // away from the pole.
  for (int i = 0; i <= kSteps; ++i) {
    const double u = i / double(kSteps);
    const double wave = 2.4 * u * std::sin(t * 0.45 - u * 6);
    const double px = x + 1 + u * 30;
    if (i == 0) {
      c.moveTo(px, top + 2 + wave);
    } else {
      c.lineTo(px, top + 2 + wave);
    }
  }
  for (int i = kSteps; i >= 0; --i) {
    const double u = i / double(kSteps);
    // The lower edge is walked back towards the pole to close the outline. Its 0.4 phase shift
    // keeps it from copying the upper edge exactly.
    const double wave = 2.4 * u * std::sin(t * 0.45 - u * 6 + 0.4);
    c.lineTo(x + 1 + u * 30, top + 18 + wave);
  }
  c.closePath();
  c.fill(cloth);
}

void drawWindsock(Canvas& c, double x, double y, double t) {
  c.fillRect(x - 0.8, y, 1.6, kCanopyTop - y, tinted(0x7a7a7a));
  const double flap = std::sin(t * 0.6) * 1.5;
  // Each piece ends at the height and offset where the next begins, so the sock has no gaps: piece
  // 0 narrows from 5 to 4.2, and piece 1 starts at 5 - 0.8 = 4.2. The flap grows along the sock
  // and is zero at the pole.
  for (int i = 0; i < 4; ++i) {
    const double x0 = x + i * 6;
    const double h = 5 - i * 0.8;
    art::polygon(c,
                 {{x0, y - h + flap * i * 0.2},
                  {x0 + 6, y - h + 0.8 + flap * (i + 1) * 0.2},
                  {x0 + 6, y + h - 0.8 + flap * (i + 1) * 0.2},
                  {x0, y + h + flap * i * 0.2}},
                 i % 2 ? Color::hex(0xffffff) : Color::hex(0xf26a1a));
  }
}

// A plastic bag tumbling across the forecourt.
void drawBag(Canvas& c, double t) {
  // Runs from -70 to 550 and then starts again, about every 238 ticks. Both ends lie outside the
  // 480-wide scene, so the jump back is not seen.
  const double x = std::fmod(t * 2.6, 620.0) - 70;
  // The absolute value turns the sine into hops: the bag touches down at 292 and rises to 270 at
  // most.
  const double y = 292 - std::abs(std::sin(t * 0.09)) * 22;
  c.save();
  c.translate(x, y);
  c.rotate(t * 0.12);
  c.beginPath();
  art::smoothClosed(c, {{-5, -4}, {0, -6}, {5, -3}, {4, 4}, {-4, 5}});
  c.fill(Color::hex(0xf4f4f4, 0.85));
  c.restore();
}

ClipDefPtr windDef() {
  return ClipBuilder("wind_props")
      .art([](Canvas& c, const Clip& self) {
        const double t = tickOf(self);
        scene::drawSea(c, {0, kHorizon, 480, kSeaBottom - kHorizon}, kTime, t * 1.6);
        // Spray blowing off the sea wall.
        for (int i = 0; i < 6; ++i) {
          // Each puff lives 60 ticks, staggered by 17. At t = 0 puff 3 has age 51 / 60 = 0.85 and
          // is nearly gone, while puff 4 has wrapped to 8 / 60. Opacity falls to zero with age, so
          // a puff fades out before it restarts.
          const double age = std::fmod(t + i * 17.0, 60.0) / 60.0;
          c.beginPath();
          c.circle(40 + i * 78 + age * 50, kSeaBottom - age * 12, 1.5 + age * 4);
          c.fill(Color::hex(0xffffff, 0.5 * (1 - age)));
        }
        c.fillRect(0, kSeaBottom, 480, 4, tinted(0x9a948a));
        // Clouds racing by.
        for (int i = 0; i < 3; ++i) {
          // The three clouds move at 0.8, 1.1 and 1.4 units a tick. The widest reaches 34 units
          // either side of its centre, so at -70 and 550 it is wholly out of view when it wraps.
          const double x = std::fmod(t * (0.8 + 0.3 * i) + i * 170, 620.0) - 70;
          c.beginPath();
          c.ellipse(x, 24 + i * 18, 34 - i * 6, 5);
          c.fill(Color::hex(0xffffff, 0.55));
        }
        drawFlag(c, 430, 56, t, tinted(0x2a6a9a));
        // The 9 tick lead keeps the two flags from rippling in step.
        drawFlag(c, 456, 60, t + 9, tinted(0xd23a2a));
        drawWindsock(c, kCanopyRight - 30, 100, t);
        drawBag(c, t);
      })
      .build();
}

// --- The persons -------------------------------------------------------------------------

PersonLook attendantLook() {
  // Fields not set below keep what casualLook chose.
  PersonLook l = casualLook(1401);
  l.topType = TopType::Uniform;
  l.top = Color::hex(0xd23a2a);
  l.hairStyle = HairStyle::Cap;
  l.hat = Color::hex(0xd23a2a);
  l.vest = false;
  l.item = Item::None;
  // The colours above are given plain and tinted once here; wrapping them in tinted() as well
  // would apply the time of day twice.
  return scene::tintLook(l, kTime);
}

// Used for both the person on stage and the one in the photo, so the two match.
PersonLook driverLook() {
  PersonLook l;
  l.skin = Color::hex(0xc98f6b);
  l.hairStyle = HairStyle::Short;
  l.hair = Color::hex(0x3a2a1e);
  l.beard = true;
  l.topType = TopType::Overalls;
  l.top = Color::hex(0x2a5a8a);
  l.shirt = Color::hex(0xe8e0d0);
  l.vest = true;
  l.build = Build::Heavy;
  l.trousers = Color::hex(0x2a5a8a);
  return scene::tintLook(l, kTime);
}

}  // namespace

// Waits stopped on frame 1. Sent to the label "wind" it plays from frame 2 and stops again on the
// last frame, so it can be started anew by going back to the label.
ClipDefPtr windHintDef() {
  return ClipBuilder("instructions_mc")
      .frames(kHintFrames)
      .label("wind", 2)
      .script(1, [](Clip& c) { c.stop(); })
      .script(kHintFrames, [](Clip& c) { c.stop(); })
      .art([](Canvas& c, const Clip& self) {
        const int f = self.currentFrame();
        // Both resting frames draw nothing, which leaves the panel visible on frames 2 to 163
        // only.
        if (f <= 1 || f >= kHintFrames) return;
        // Shown just below the centre of the scope's glass, wherever it is.
        const Clip* mission = self.parent();
        // The scope is looked up as a sibling on every draw, so the panel follows it. Without a
        // parent or scope the middle of the scene, 240 by 160, is used.
        const Clip* scope = mission ? mission->child("aim_holder") : nullptr;
        const double cx = scope ? scope->x : 240;
        const double cy = scope ? scope->y : 160;
        // Frame 2 gives 1 / 12 and frame 13 reaches 1.
        const double in = std::clamp((f - 1) / double(kHintIn), 0.0, 1.0);
        // Stays 0 up to frame 150, is 7 / 14 = 0.5 at frame 157 and 13 / 14 on the last visible
        // frame. The fade-in is long over by then, so the two never overlap.
        const double out = std::clamp((f - kHintOut) / double(kHintFrames - kHintOut), 0.0, 1.0);
        const double a = in * (1 - out);
        c.save();
        // Art is drawn relative to this clip, so its own position is taken off to land on the
        // scope's. The panel rises 6 units while fading in, settles 30 below the scope's centre
        // and stays there during the fade-out.
        c.translate(cx - self.x, cy - self.y + 30 + 6 * (1 - in));
        c.beginPath();
        c.roundedRect(-42, 0, 84, 20, 4);
        c.fill(Color::hex(0x0c1418, 0.72 * a));
        c.beginPath();
        c.roundedRect(-42, 0, 84, 20, 4);
        c.stroke(Color::hex(0x7adfff, 0.8 * a), 0.8);
        // An arrow blowing across, pulsing along the way the wind goes.
        const double drift = std::fmod(f * 0.8, 10.0);
        c.beginPath();
        c.moveTo(-38 + drift * 0.4, 8.5);
        c.lineTo(-28 + drift * 0.4, 8.5);
        c.lineTo(-28 + drift * 0.4, 6);
        c.lineTo(-23 + drift * 0.4, 10);
        c.lineTo(-28 + drift * 0.4, 14);
        c.lineTo(-28 + drift * 0.4, 11.5);
        c.lineTo(-38 + drift * 0.4, 11.5);
        c.closePath();
        c.fill(Color::hex(0x7adfff, a));
        c.text("WIND OFF THE SEA", -18, 9, 5.6, Font::SansBold, Color::hex(0xffffff, a));
        c.text("GUSTS 42 KM/H  EAST", -18, 16, 4.4, Font::Condensed, Color::hex(0x9fe8ff, 0.9 * a));
        c.restore();
      })
      .build();
}

void placeScene(ClipBuilder& b) {
  using mission_frames::kPlay;
  using mission_frames::kSuccess;
  // The backdrop's span runs to kSuccess, while the wind, marks, persons and hint are given kPlay
  // as their end.
  b.place("bg", mission_kit::cachedBackdrop("mission14.bg", drawBackdrop), 1, kSuccess);
  b.place("wind", windDef(), 1, kPlay);
  mission_kit::placeMark(
      b, {"b1", kAttendantX - 12, kGround - 42, mission_kit::Mark::Kind::Blood, 9}, 1, kPlay);
  // At 328 by 214 this mark falls on the tank's side, which spans y 186 to 236, just behind the
  // driver.
  mission_kit::placeMark(b, {"b2", kDriverX + 10, 214, mission_kit::Mark::Kind::Blood, 10}, 1,
                         kPlay);
  b.place("T1", standardPerson("attendant", attendantLook(), Pose::Idle, Pose::Flee, 1), 1, kPlay,
          kAttendantX, kGround);
  // drawPhoto repeats this pose and the -1, so change them together to keep the picture true to
  // the scene.
  b.place("T2", standardPerson("tanker_driver", driverLook(), Pose::Work, Pose::Duck, -1), 1, kPlay,
          kDriverX, kGround);
  // Both areas are 60 wide, centred on their person, and reach from 178 to 274, 4 units below the
  // feet. The numbers 1 and 2 stand for entries 0 and 1 of the record's scan areas.
  mission_kit::placeScanArea(b, 1, {kAttendantX - 30, 178, 60, 96}, "212 m");
  mission_kit::placeScanArea(b, 2, {kDriverX - 30, 178, 60, 96}, "236 m");
  // Needs no position, since the hint's art works out its place from the scope.
  b.place("instructions_mc", windHintDef(), 1, kPlay);
}

// Aims at 312 by 230, a little left of the driver and 40 above his feet. The scene is painted
// afresh from the backdrop and one person, so the attendant and the wind clip's props are not in
// it.
void drawPhoto(Canvas& c) {
  mission_kit::drawScenePhoto(
      c, "mission14.photo", 1.6, {kDriverX - 6, kGround - 40}, [](Canvas& cc) {
        drawBackdrop(cc);
        mission_kit::drawPersonAt(cc, {kDriverX, kGround}, driverLook(), Pose::Work, 20, -1);
      });
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  // Small shapes come ahead of the wide bands: the canopy, 112 to 128, overlaps the water, 92 to
  // 134. The tanker's box is a little generous, from 6 above the tank to 8 below the wheels. The
  // window's numbers are written out, so they do not follow a change in drawShop.
  t.regions = {
      rect(Surface::Metal, kPumpX - 22, kGround - 52, 44, 52),
      rect(Surface::Metal, kTankerLeft, 180, kTankerRight - kTankerLeft, kTankerWheels + 8 - 180),
      rect(Surface::Glass, 8, 188, 78, 50),
      rect(Surface::Metal, kCanopyLeft, kCanopyTop, kCanopyRight - kCanopyLeft,
           kCanopyBottom - kCanopyTop),
      rect(Surface::Water, 0, kHorizon, 480, kSeaBottom - kHorizon),
      rect(Surface::Air, 0, 0, 480, kHorizon)};
  return t;
}

}  // namespace v2::scene14
