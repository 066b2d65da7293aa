#include "missions/catalogue/m23_cutting_shed/scene.hpp"

#include <cmath>
#include <numbers>
#include <optional>

#include "content/art_kit.hpp"
#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/kit/photos.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"
#include "platform/clip.hpp"

namespace v2::scene23 {

namespace {

using scene::TimeOfDay;

constexpr double kPi = std::numbers::pi;
constexpr TimeOfDay kTime = TimeOfDay::Night;
const scene::Tint tinted{kTime};

constexpr double kFloorY = 286;
constexpr double kHullX = 250;     // the cut face of the bow section
constexpr double kForemanX = 220;  // T1, at the hull
constexpr double kWelderX = 330;   // T2, at a seam on the floor
constexpr double kWelderY = 294;

// --- The backdrop -------------------------------------------------------------------

// Corrugated walls and roof trusses of the shed, the yard's night through its
// open end on the left.
void drawShed(Canvas& c) {
  scene::drawSky(c, {0, 0, 120, 240}, kTime, 0, 23);
  scene::drawSkyline(c, {0, 150, 120, 90}, kTime, 1, 231);
  c.beginPath();
  c.rect(120, 0, 360, 240);
  c.fill(Gradient::linear(120, 0, 480, 0, {{0, tinted(0x4a4a48)}, {1, tinted(0x2a2a2a)}}));
  c.beginPath();
  for (double x = 124; x < 480; x += 8) c.rect(x, 40, 2.5, 200);
  c.fill(Color::hex(0x000000, 0.18));
  // Trusses under the roof, a gantry rail along them.
  c.fillRect(116, 0, 8, 240, tinted(0x6a5a4a));
  c.beginPath();
  for (double x = 120; x < 480; x += 60) {
    c.moveTo(x, 40);
    c.lineTo(x + 30, 8);
    c.lineTo(x + 60, 40);
  }
  c.stroke(tinted(0x5a5048), 2);
  c.fillRect(120, 38, 360, 5, tinted(0x6a6258));
  c.fillRect(120, 20, 360, 4, tinted(0xc09a30));
  // Gas bottles chained to the wall and a scrap heap at the back.
  for (int i = 0; i < 3; ++i) {
    const double x = 420 + i * 14;
    c.roundedRect(x, 204, 10, 44, 4);
    c.fill(i == 1 ? tinted(0x3a6a3a) : tinted(0xb03a2a));
    c.fillRect(x + 3, 198, 4, 7, tinted(0x8a8a8a));
  }
  art::polygon(c, {{130, 248}, {150, 218}, {170, 228}, {196, 206}, {210, 248}}, tinted(0x5a3a2a));
  // The concrete floor, stained with rust.
  c.beginPath();
  c.rect(0, 240, 480, 80);
  c.fill(Gradient::linear(0, 240, 0, 320, {{0, tinted(0x5a5650)}, {1, tinted(0x7a746a)}}));
  c.beginPath();
  for (int i = 0; i < 7; ++i) c.ellipse(40 + i * 67, 270 + (i % 3) * 14, 18 + i % 4 * 6, 3);
  c.fill(Color::hex(0x8a4a2a, 0.25));
}

// The bow section of a ship, cut square where the foreman works.
void drawHull(Canvas& c) {
  const Color rust = tinted(0x8a4a2a);
  const Color paint = tinted(0x2a3a5a);
  art::polygon(c, {{kHullX, 62}, {400, 70}, {470, 150}, {452, 250}, {kHullX, 250}}, paint);
  art::polygon(c, {{kHullX, 170}, {452, 170}, {452, 250}, {kHullX, 250}}, tinted(0x8a2a22));
  // Rust streaks and the plating's seams and rivets.
  c.beginPath();
  for (double x = kHullX + 10; x < 450; x += 23) c.rect(x, 70, 4, 60 + std::fmod(x, 37.0));
  c.fill(rust.withAlpha(0.5));
  c.beginPath();
  for (double y = 90; y < 250; y += 32) c.rect(kHullX, y, 210, 0.8);
  c.fill(Color::hex(0x000000, 0.35));
  c.beginPath();
  for (double y = 94; y < 250; y += 32) {
    for (double x = kHullX + 6; x < 450; x += 9) c.circle(x, y, 0.7);
  }
  c.fill(Color::hex(0x000000, 0.3));
  c.text("MARGRETHE", 350, 120, 11, Font::SansBold, tinted(0xe8e4da), Align::Center);
  // The cut face: raw steel edge, and the glowing line the torch has made.
  c.fillRect(kHullX - 3, 62, 4, 188, tinted(0x9a9a98));
  c.beginPath();
  c.moveTo(kHullX + 1, 250);
  c.lineTo(kHullX + 1, 206);
  c.stroke(Color::hex(0xff7a2a, 0.9), 1.4);
  // Blocks it stands on.
  c.fillRect(kHullX + 20, 250, 40, 36, tinted(0x6a5a4a));
  c.fillRect(kHullX + 140, 250, 40, 36, tinted(0x6a5a4a));
}

void drawBackdrop(Canvas& c) {
  drawShed(c);
  drawHull(c);
}

// --- Moving props ---------------------------------------------------------------------

constexpr int kPropFrames = 180;

// A hook and chain swaying from the gantry, and the shed lamp over the hull.
ClipDefPtr propsDef() {
  return ClipBuilder("shed_props")
      .frames(kPropFrames)
      .art([](Canvas& c, const Clip& self) {
        const double t = self.currentFrame() - 1;
        const double a = std::sin(t / kPropFrames * 2 * kPi) * 0.05;
        c.save();
        c.translate(168, 42);
        c.rotate(a);
        c.beginPath();
        for (double y = 0; y < 120; y += 5) c.ellipse(0, y, 1.6, 2.6);
        c.stroke(tinted(0x8a8a86), 0.9);
        c.beginPath();
        c.arc(0, 128, 6, 0, kPi * 1.3);
        c.stroke(tinted(0xc09a30), 2.4);
        c.restore();
        c.fillRect(322, 43, 1.2, 24, tinted(0x2a2a2a));
        c.ellipse(322, 70, 10, 4);
        c.fill(tinted(0x3a3a3a));
        art::polygon(c, {{312, 71}, {332, 71}, {372, 250}, {272, 250}},
                     Color::hex(0xffe2a0, 0.07 + 0.01 * std::sin(t * 0.3)));
      })
      .build();
}

// --- The people ------------------------------------------------------------------------

PersonLook foremanLook() {
  PersonLook l;
  l.skin = Color::hex(0xd8a07a);
  l.hairStyle = HairStyle::Helmet;
  l.hat = Color::hex(0xf2f2ea);
  l.topType = TopType::Overalls;
  l.top = Color::hex(0x3a4a6a);
  l.shirt = Color::hex(0x8a2a22);
  l.trousers = Color::hex(0x3a4a6a);
  l.shoes = Color::hex(0x2a1a10);
  l.beard = true;
  l.build = Build::Heavy;
  l.height = 1.06;
  return scene::tintLook(l, kTime);
}

PersonLook welderLook() {
  PersonLook l;
  l.skin = Color::hex(0xb07a52);
  l.hairStyle = HairStyle::Helmet;
  l.hat = Color::hex(0x2a2a2e);
  l.topType = TopType::Overalls;
  l.top = Color::hex(0x6a5a3a);
  l.shirt = Color::hex(0x3a3a3a);
  l.trousers = Color::hex(0x6a5a3a);
  l.vest = true;
  return scene::tintLook(l, kTime);
}

// The torch's flame at the hull and the sparks falling from the cut, with
// their orange light on the man and the steel.
void drawTorch(Canvas& c, const Rect& zone, double t) {
  const double hx = zone.right() + 5;
  const double hy = zone.bottom() - 10;
  art::line(c, zone.right() - 2, hy + 2, hx, hy, Color::hex(0x3a3a3a), 1.6);
  const double flick = 0.7 + 0.3 * std::sin(t * 1.7);
  c.circle(hx + 3, hy, 16);
  c.fill(Gradient::radialFrom(
      hx + 3, hy, 1, 16, {{0, Color::hex(0xffb04a, 0.45 * flick)}, {1, Color::hex(0xffb04a, 0)}}));
  art::polygon(c, {{hx, hy - 1}, {hx + 6 * flick, hy}, {hx, hy + 1}}, Color::hex(0x9ad8ff));
  for (int i = 0; i < 12; ++i) {
    const double k = std::fmod(t * 0.06 + i * 0.083, 1.0);
    const double sx = hx + 4 + std::sin(i * 2.3) * 10 * k;
    const double sy = hy + k * k * 50;
    c.fillRect(sx, sy, 1.1, 1.1 + k * 2, Color::hex(0xffd060, 1 - k));
  }
}

ClipDefPtr foremanDef() {
  const PersonLook look = foremanLook();
  BodyState idle = rigState("idle", look, Pose::Work, poseLength(Pose::Work), true);
  const auto work = idle.draw;
  idle.draw = [look, work](Canvas& c, int frame) {
    work(c, frame);
    drawTorch(c, personHitZone(look, Pose::Work, frame - 1), frame);
  };
  // He drops the torch and backs away from the hull.
  BodyState react = rigState("react", look, Pose::Flee, 60, false, -1);
  for (int f = 4; f <= 40; ++f) {
    react.events.push_back({f, [](Clip& body) {
                              if (Clip* p = body.parent()) p->x -= 1.4;
                            }});
  }
  PersonSpec spec;
  spec.symbol = "foreman";
  spec.states = {idle, react, rigState("death", look, Pose::Death, 60, false)};
  return buildPersonClip(spec);
}

// The welding arc under the welder's mask, blue-white and flickering.
void drawArc(Canvas& c, const Rect& zone, double t) {
  const double on = std::fmod(t, 47.0) < 36 ? 1 : 0;
  if (on == 0) return;
  const double x = zone.right() + 6;
  const double y = zone.bottom() + 4;
  const double flick = 0.6 + 0.4 * std::abs(std::sin(t * 2.9));
  c.circle(x, y, 24);
  c.fill(Gradient::radialFrom(
      x, y, 1, 24, {{0, Color::hex(0xbfe8ff, 0.5 * flick)}, {1, Color::hex(0xbfe8ff, 0)}}));
  c.circle(x, y, 1.8);
  c.fill(Color::hex(0xffffff));
}

ClipDefPtr welderDef() {
  const PersonLook look = welderLook();
  BodyState idle = rigState("idle", look, Pose::Crouch, poseLength(Pose::Crouch), true, -1);
  const auto crouch = idle.draw;
  idle.draw = [look, crouch](Canvas& c, int frame) {
    crouch(c, frame);
    const Rect z = personHitZone(look, Pose::Crouch, frame - 1, -1);
    // The mask down over his face, and the arc at his hands, to his left.
    c.fillRect(z.x - 1, z.y + 2, 7, 8, Color::hex(0x1a1a1e));
    drawArc(c, Rect{z.x - 18, z.y, 6, z.height}, frame);
  };
  PersonSpec spec;
  spec.symbol = "welder";
  spec.states = {idle, rigState("react", look, Pose::Duck, 90, false, -1),
                 rigState("death", look, Pose::Death, 60, false, -1)};
  return buildPersonClip(spec);
}

}  // namespace

void placeScene(ClipBuilder& b) {
  b.place("bg", mission_kit::cachedBackdrop("mission23.bg", drawBackdrop), 1,
          mission_frames::kSuccess);
  b.place("props", propsDef(), 1, mission_frames::kPlay);
  b.place("T2", welderDef(), 1, mission_frames::kPlay, kWelderX, kWelderY);
  b.place("T1", foremanDef(), 1, mission_frames::kPlay, kForemanX, kFloorY);
  mission_kit::placeScanArea(b, 1, {kForemanX - 24, 170, 56, 110}, "203 m");
  mission_kit::placeScanArea(b, 2, {kWelderX - 34, 190, 50, 100}, "207 m");
}

void drawPhoto(Canvas& c) {
  mission_kit::drawScenePhoto(c, "mission23.photo", 1.6, {kForemanX + 10, kFloorY - 36},
                              [](Canvas& cc) {
                                drawBackdrop(cc);
                                const PersonLook look = foremanLook();
                                cc.translate(kForemanX, kFloorY);
                                drawPerson(cc, look, Pose::Work, 12);
                                drawTorch(cc, personHitZone(look, Pose::Work, 12), 12);
                              });
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  t.fallback = Surface::Metal;
  t.regions = {rect(Surface::Dust, 0, kFloorY, 480, 320 - kFloorY),
               rect(Surface::Air, 0, 0, 110, 225)};
  return t;
}

}  // namespace v2::scene23
