#include "missions/catalogue/m13_game_store/scene.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "content/art_kit.hpp"
#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "content/ui_clips.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/kit/marks.hpp"
#include "missions/kit/moving_body.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/kit/photos.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"
#include "platform/clip.hpp"

namespace v2::scene13 {

namespace {

using scene::TimeOfDay;

constexpr TimeOfDay kOutside = TimeOfDay::Dusk;
const scene::Tint dusk{kOutside};

// The shop window and the street in front of it.
constexpr Rect kWindow{34, 104, 372, 164};
constexpr double kFloorY = 262;     // the shop floor seen through the glass
constexpr double kPavementY = 276;  // the foot of the shop front

// The counter on the right, the arcade cabinet in the middle.
constexpr double kCounterX0 = 312, kCounterX1 = 404;
constexpr double kCounterTop = 226;
constexpr double kCabinetX = 246;

constexpr double kT1X = 110, kT1Y = 262;  // browsing the shelves
constexpr double kT2X = 222, kT2Y = 262;  // at the arcade cabinet
constexpr double kT3X = 352, kT3Y = 256;  // the owner behind the counter

// --- The shop inside ----------------------------------------------------------------

// Shelves of game boxes along the back wall, spines in every colour.
void drawShelves(Canvas& c, double x0, double x1) {
  const Color wood = Color::hex(0x5a3a2a);
  c.fillRect(x0, 118, x1 - x0, kFloorY - 118, Color::hex(0x3a2a24));
  for (int row = 0; row < 5; ++row) {
    const double y = 130 + row * 26;
    c.fillRect(x0, y + 20, x1 - x0, 3, wood);
    uint32_t k = static_cast<uint32_t>(row * 31 + x0);
    for (double x = x0 + 2; x < x1 - 6;) {
      k = k * 1103515245u + 12345u;
      const double w = 3 + (k >> 8) % 4;
      const double h = 13 + (k >> 12) % 6;
      static const uint32_t spines[] = {0xe83a3a, 0x3a8ae8, 0xf0c030, 0x4ab04a,
                                        0xa04ad8, 0xf07a2a, 0xe8e8e8, 0x2a2a2a};
      c.fillRect(x, y + 20 - h, w, h, Color::hex(spines[(k >> 16) % 8]));
      c.fillRect(x, y + 20 - h + 2, w, 1.2, Color::hex(0xffffff, 0.35));
      x += w + 0.6;
    }
  }
}

void drawInterior(Canvas& c) {
  // Warm light on the back wall, a checker floor.
  c.beginPath();
  c.rect(kWindow.x, kWindow.y, kWindow.width, kFloorY - kWindow.y);
  c.fill(Gradient::linear(0, kWindow.y, 0, kFloorY,
                          {{0, Color::hex(0x6a4a6a)}, {1, Color::hex(0xb07a6a)}}));
  for (int i = 0; i < 24; ++i) {
    const double x = kWindow.x + i * 16;
    for (int j = 0; j < 2; ++j) {
      c.fillRect(x + ((j % 2) ? 8 : 0), kFloorY + j * 5, 8, 5,
                 Color::hex((i + j) % 2 ? 0x2a2a30 : 0xd8d0c0));
    }
  }
  drawShelves(c, kWindow.x, 176);
  // A dragon poster and a "NEW RELEASES" banner.
  c.roundedRect(190, 122, 46, 60, 1);
  c.fill(Color::hex(0x1a2a4a));
  art::smoothPath(c, {{196, 170}, {210, 140}, {226, 132}, {230, 150}, {218, 162}, {224, 176}});
  c.fill(Color::hex(0x3ab06a));
  c.circle(222, 136, 2);
  c.fill(Color::hex(0xf0d040));
  c.text("DRAGONFALL", 213, 179, 6, Font::CondensedBold, Color::hex(0xf0d040), Align::Center);
  c.fillRect(266, 118, 120, 14, Color::hex(0xd83a3a));
  c.text("NEW RELEASES", 326, 128, 9, Font::CondensedBold, Color::hex(0xfff4e0), Align::Center);
  // Game boxes stacked face out behind the counter.
  for (int i = 0; i < 6; ++i) {
    const double x = 300 + i * 16;
    c.fillRect(x, 146, 13, 17, Color::hex(i % 2 ? 0x2a6ac8 : 0xc83a8a));
    c.fillRect(x + 2, 148, 9, 8, Color::hex(0xffffff, 0.4));
    c.fillRect(x, 170, 13, 17, Color::hex(i % 3 ? 0x3aa04a : 0xf0a030));
    c.fillRect(x + 2, 172, 9, 8, Color::hex(0xffffff, 0.4));
  }
  // The arcade cabinet: a tall box, its screen lit in the props.
  const double cx = kCabinetX;
  art::polygon(c, {{cx, 178}, {cx + 26, 178}, {cx + 26, kFloorY}, {cx, kFloorY}},
               Color::hex(0x2a2a6a));
  art::polygon(c, {{cx - 2, 174}, {cx + 28, 174}, {cx + 28, 182}, {cx - 2, 182}},
               Color::hex(0xf0c030));
  c.fillRect(cx - 4, 218, 10, 4, Color::hex(0x1a1a3a));
  // A light hanging over the counter.
  c.fillRect(358, 104, 1, 20, Color::hex(0x2a2a2a));
  art::polygon(c, {{350, 124}, {366, 124}, {370, 130}, {346, 130}}, Color::hex(0x2a6a4a));
}

// The counter with the till, in front of the owner, cached on its own.
void drawCounter(Canvas& c) {
  c.fillRect(kCounterX0, kCounterTop, kCounterX1 - kCounterX0, kFloorY - kCounterTop + 2,
             Color::hex(0x5a3a5a));
  c.fillRect(kCounterX0 - 2, kCounterTop - 3, kCounterX1 - kCounterX0 + 4, 4, Color::hex(0x8a6a8a));
  c.roundedRect(kCounterX0 + 8, kCounterTop + 8, 44, 20, 2);
  c.fill(Color::hex(0xd8d0e8));
  c.text("PLAY", kCounterX0 + 30, kCounterTop + 22, 10, Font::CondensedBold, Color::hex(0xc83a3a),
         Align::Center);
  // The till and a stack of boxes on the top.
  c.fillRect(kCounterX1 - 30, kCounterTop - 16, 20, 13, Color::hex(0x3a3a40));
  c.fillRect(kCounterX1 - 28, kCounterTop - 14, 10, 5, Color::hex(0x7ad0a0));
  c.fillRect(kCounterX0 + 10, kCounterTop - 10, 14, 7, Color::hex(0xe8702a));
  c.fillRect(kCounterX0 + 12, kCounterTop - 15, 12, 5, Color::hex(0x3a8ae8));
}

ClipDefPtr counterDef() {
  const Rect area{kCounterX0 - 4, kCounterTop - 20, kCounterX1 - kCounterX0 + 8,
                  kFloorY - kCounterTop + 26};
  return makeArtDef("counter", [area](Canvas& c, const Clip&) {
    c.cached("mission13.counter", area, [](Canvas& cc) { drawCounter(cc); });
  });
}

// --- The shop front and the street ---------------------------------------------------

void drawFront(Canvas& c) {
  // The brick front around the window, with the door on the right.
  const Color brick = dusk(0x8a4a3a);
  c.save();
  c.beginPath();
  c.rect(0, 0, 480, kPavementY);
  c.rect(kWindow.x, kWindow.y, kWindow.width, kWindow.height);
  c.clip(true);
  c.beginPath();
  c.rect(0, 0, 480, kPavementY);
  c.fill(brick);
  c.beginPath();
  for (double y = 4; y < kPavementY; y += 7) {
    c.rect(0, y, 480, 0.8);
    const double shift = std::fmod(y, 14.0) < 7 ? 0 : 8;
    for (double x = shift; x < 480; x += 16) c.rect(x, y - 7, 0.8, 7);
  }
  c.fill(Color::hex(0x000000, 0.18));
  c.restore();
  // The sign board above the window; its letters glow in the props.
  c.fillRect(kWindow.x - 6, 62, kWindow.width + 12, 34, dusk(0x1a1a2a));
  c.fillRect(kWindow.x - 6, 94, kWindow.width + 12, 3, dusk(0x3a3a4a));
  // The glass: a tint and streaks of the street's reflection, then the frame.
  scene::drawWindowGlass(c, kWindow, kOutside, 0.35);
  c.beginPath();
  for (int i = 1; i < 3; ++i)
    c.rect(kWindow.x + kWindow.width * i / 3.0 - 1.5, kWindow.y, 3, kWindow.height);
  c.rect(kWindow.x - 4, kWindow.y - 4, kWindow.width + 8, 4);
  c.rect(kWindow.x - 4, kWindow.bottom(), kWindow.width + 8, 8);
  c.rect(kWindow.x - 4, kWindow.y, 4, kWindow.height);
  c.rect(kWindow.right(), kWindow.y, 4, kWindow.height);
  c.fill(dusk(0x2a3a4a));
  // Stickers and the opening hours on the glass.
  c.roundedRect(kWindow.x + 8, kWindow.bottom() - 26, 34, 18, 2);
  c.fill(Color::hex(0xf0d040, 0.9));
  c.text("OPEN", kWindow.x + 25, kWindow.bottom() - 14, 9, Font::CondensedBold,
         Color::hex(0x1a1a2a), Align::Center);
  c.text("TRADE-INS WELCOME", kWindow.x + 120, kWindow.bottom() - 6, 7, Font::Condensed,
         Color::hex(0xffffff, 0.8), Align::Center);
  // The door.
  c.fillRect(418, 108, 46, kPavementY - 108, dusk(0x2a3a4a));
  c.fillRect(423, 114, 36, 96, Color::hex(0x6a4a6a).mix(dusk(0x2a3a4a), 0.3));
  scene::drawWindowGlass(c, {423, 114, 36, 96}, kOutside, 0.4);
  c.fillRect(452, 212, 3, 10, dusk(0xc8b080));
  // The pavement, the kerb and a bit of the road.
  c.beginPath();
  c.rect(0, kPavementY, 480, 320 - kPavementY);
  c.fill(Gradient::linear(0, kPavementY, 0, 320, {{0, dusk(0x9a9a9a)}, {1, dusk(0x6a6a70)}}));
  c.beginPath();
  for (double x = 0; x < 480; x += 40) c.rect(x, kPavementY, 0.8, 30);
  c.rect(0, kPavementY + 30, 480, 0.8);
  c.fill(Color::hex(0x000000, 0.2));
  c.fillRect(0, 308, 480, 4, dusk(0xb0b0b0));
  c.fillRect(0, 312, 480, 8, dusk(0x3a3a44));
  // The shop's light spilling onto the pavement.
  art::polygonPath(c, {{kWindow.x, kPavementY},
                       {kWindow.right(), kPavementY},
                       {kWindow.right() + 30, 308},
                       {kWindow.x - 30, 308}});
  c.fill(Gradient::linear(0, kPavementY, 0, 308,
                          {{0, Color::hex(0xffc890, 0.3)}, {1, Color::hex(0xffc890, 0)}}));
  // A bin and a lamp post by the kerb.
  c.roundedRect(8, 282, 18, 24, 2);
  c.fill(dusk(0x3a5a3a));
  scene::drawLampPost(c, 470, 308, 1.2, true);
}

// --- What moves --------------------------------------------------------------------

constexpr int kPropFrames = 240;

// The arcade screen: a ship dodging falling blocks, the score ticking.
void drawArcadeScreen(Canvas& c, double t) {
  const Rect s{kCabinetX + 3, 186, 20, 24};
  c.fillRect(s.x, s.y, s.width, s.height, Color::hex(0x0a0a1a));
  for (int i = 0; i < 4; ++i) {
    const double y = s.y + std::fmod(t * 0.8 + i * 7, s.height - 3);
    const double x = s.x + 2 + std::fmod(i * 5.3 + 1, s.width - 5);
    c.fillRect(x, y, 3, 2, Color::hex(i % 2 ? 0xff4a8a : 0x4af0ff));
  }
  const double shipX = s.x + s.width / 2 + 6 * std::sin(t * 0.09);
  art::polygon(
      c, {{shipX - 2.4, s.bottom() - 2}, {shipX + 2.4, s.bottom() - 2}, {shipX, s.bottom() - 6}},
      Color::hex(0xf0f040));
  c.beginPath();
  c.rect(s.x - 6, s.y - 6, s.width + 12, s.height + 12);
  c.fill(Gradient::radialFrom(s.x + s.width / 2, s.y + s.height / 2, 4, 24,
                              {{0, Color::hex(0x6ac8ff, 0.18)}, {1, Color::hex(0x6ac8ff, 0)}}));
}

// The neon letters over the window; one of them stutters now and then.
void drawNeon(Canvas& c, double t) {
  static const char* const letters[] = {"L", "O", "R", "E", "C", "R", "A", "F", "T"};
  const double x0 = 120;
  for (int i = 0; i < 9; ++i) {
    const bool stutter = i == 6 && std::fmod(t, 90.0) > 70 && std::fmod(t, 6.0) < 3;
    const double x = x0 + i * 22;
    const double glow = stutter ? 0.04 : 0.3;
    c.circle(x, 80, 14);
    c.fill(Gradient::radialFrom(x, 80, 2, 14,
                                {{0, Color::hex(0xff4ab0, glow)}, {1, Color::hex(0xff4ab0, 0)}}));
    c.text(letters[i], x, 88, 22, Font::CondensedBold,
           stutter ? Color::hex(0x5a2a4a) : Color::hex(0xffd0f0), Align::Center);
  }
  c.text("GAMES", 340, 87, 12, Font::CondensedBold, Color::hex(0x8af0ff), Align::Left);
}

ClipDefPtr insideLifeDef() {
  return ClipBuilder("arcade_screen")
      .frames(kPropFrames)
      .art([](Canvas& c, const Clip& self) { drawArcadeScreen(c, self.currentFrame() - 1); })
      .build();
}

ClipDefPtr neonDef() {
  return ClipBuilder("neon_sign")
      .frames(kPropFrames)
      .art([](Canvas& c, const Clip& self) {
        const double t = self.currentFrame() - 1;
        drawNeon(c, t);
        // Someone's shadow passing on the pavement, now and then.
        const double k = std::fmod(t, kPropFrames) / kPropFrames;
        c.ellipse(-40 + k * 560, 300, 14, 2.4);
        c.fill(Color::hex(0x000000, 0.15));
      })
      .build();
}

// --- The persons ------------------------------------------------------------------------

// Persons seen through the glass: lit warm from inside.
PersonLook shopLit(PersonLook l) {
  for (Color* c : {&l.skin, &l.hair, &l.hat, &l.top, &l.shirt, &l.trousers, &l.shoes}) {
    *c = c->mix(Color::hex(0xffb070, c->a), 0.1);
  }
  return l;
}

PersonLook ownerLook() {
  PersonLook l;
  l.skin = Color::hex(0xe8b898);
  l.hair = Color::hex(0x6a4a2a);
  l.beard = true;
  l.topType = TopType::Shirt;
  l.top = Color::hex(0x2a2a2a);
  l.shirt = Color::hex(0x2a2a2a);
  l.build = Build::Heavy;
  l.sunglasses = false;
  return shopLit(l);
}

PersonLook browserLook() {
  PersonLook l;
  l.skin = Color::hex(0x8a5a3a);
  l.hairStyle = HairStyle::Long;
  l.hair = Color::hex(0x1a1a1a);
  l.topType = TopType::Hoodie;
  l.top = Color::hex(0xc8a030);
  l.trousers = Color::hex(0x2a3a5a);
  l.backpack = true;
  l.backpackColor = Color::hex(0x3a6a8a);
  return shopLit(l);
}

PersonLook playerLook() {
  PersonLook l;
  l.skin = Color::hex(0xf0c8a8);
  l.hairStyle = HairStyle::Cap;
  l.hat = Color::hex(0x2a8a4a);
  l.topType = TopType::Shirt;
  l.top = Color::hex(0xd83a3a);
  l.trousers = Color::hex(0x3a3a4a);
  l.height = 0.88;
  l.build = Build::Slim;
  return shopLit(l);
}

// The browser looks along the shelves, then turns to the middle of the shop.
constexpr int kBrowseFrames = 300;
double browseFacing(int frame) {
  return frame > 200 ? 1 : -1;
}

ClipDefPtr browserDef() {
  const PersonLook look = browserLook();
  BodyState idle;
  idle.label = "idle";
  idle.frames = kBrowseFrames;
  idle.loop = true;
  idle.draw = [look](Canvas& c, int frame) {
    drawPerson(c, look, Pose::Idle, frame, browseFacing(frame));
  };
  idle.zone = [look](int frame) -> std::optional<Rect> {
    return personHitZone(look, Pose::Idle, frame, browseFacing(frame));
  };
  PersonSpec spec;
  spec.symbol = "browser";
  spec.states = {idle, rigState("react", look, Pose::Flinch, 90, false, -1),
                 rigState("death", look, Pose::Death, 60, false, -1)};
  return buildPersonClip(spec);
}

// At the cabinet he works the stick; startled, he runs for the back.
ClipDefPtr playerDef() {
  const PersonLook look = playerLook();
  PersonSpec spec;
  spec.symbol = "player";
  spec.states = {rigState("idle", look, Pose::Work, poseLength(Pose::Work), true),
                 mission_kit::movingState("react", look, 90, false, 1,
                                          [](int frame) {
                                            mission_kit::BodyFrame f;
                                            f.pose = Pose::Flee;
                                            f.t = frame - 1;
                                            f.facing = -1;
                                            f.x = -std::min(60, std::max(0, frame - 6)) * 1.4;
                                            return f;
                                          }),
                 rigState("death", look, Pose::Death, 60, false)};
  return buildPersonClip(spec);
}

ClipDefPtr ownerDef() {
  const PersonLook look = ownerLook();
  PersonSpec spec;
  spec.symbol = "owner";
  spec.states = {rigState("idle", look, Pose::Talk, poseLength(Pose::Talk), true, -1),
                 rigState("react", look, Pose::Duck, 90, false, -1),
                 rigState("death", look, Pose::Death, 60, false, -1)};
  return buildPersonClip(spec);
}

}  // namespace

void placeScene(ClipBuilder& b) {
  using mission_frames::kPlay;
  b.place("bg", mission_kit::cachedBackdrop("mission13.inside", drawInterior), 1,
          mission_frames::kSuccess);
  b.place("arcade", insideLifeDef(), 1, kPlay);
  b.place("T1", browserDef(), 1, kPlay, kT1X, kT1Y);
  b.place("T2", playerDef(), 1, kPlay, kT2X, kT2Y);
  b.place("T3", ownerDef(), 1, kPlay, kT3X, kT3Y);
  b.place("counter", counterDef(), 1, kPlay);
  b.place("front", mission_kit::cachedBackdrop("mission13.front", drawFront), 1,
          mission_frames::kSuccess);
  b.place("neon", neonDef(), 1, kPlay);
  // The shots crack the glass in front of whoever they hit.
  using mission_kit::Mark;
  mission_kit::placeMark(b, {"b1", kT1X - 2, kT1Y - 46, Mark::Kind::Crack, 12}, 1, kPlay);
  mission_kit::placeMark(b, {"b2", kT2X + 2, kT2Y - 42, Mark::Kind::Crack, 12}, 1, kPlay);
  mission_kit::placeMark(b, {"b3", kT3X - 2, kT3Y - 46, Mark::Kind::Crack, 12}, 1, kPlay);
  // One area over each of the three, reaching above the heads so that the
  // readout drawn from an area's top centre leaves the face in view.
  mission_kit::placeScanArea(b, 1, {kT1X - 22, 184, 44, 80}, "96 m");
  mission_kit::placeScanArea(b, 2, {kT2X - 20, 188, 40, 76}, "98 m");
  mission_kit::placeScanArea(b, 3, {kT3X - 22, 178, 44, 80}, "103 m");
}

void drawPhoto(Canvas& c) {
  mission_kit::drawScenePhoto(c, "mission13.photo", 1.5, {kT3X - 20, kT3Y - 40}, [](Canvas& cc) {
    drawInterior(cc);
    drawArcadeScreen(cc, 30);
    mission_kit::drawPersonAt(cc, {kT3X, kT3Y}, ownerLook(), Pose::Talk, 30, -1);
    drawCounter(cc);
    drawFront(cc);
    drawNeon(cc, 0);
  });
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  t.regions = {rect(Surface::Glass, kWindow.x, kWindow.y, kWindow.width, kWindow.height),
               rect(Surface::Glass, 410, 110, 50, 160), rect(Surface::Metal, 29, 65, 380, 32)};
  return t;
}

}  // namespace v2::scene13
