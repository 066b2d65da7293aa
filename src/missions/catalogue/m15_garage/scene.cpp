#include "missions/catalogue/m15_garage/scene.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/art_kit.hpp"
#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/kit/photos.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"
#include "missions/mission_events.hpp"
#include "platform/clip.hpp"
#include "platform/stage.hpp"

namespace v2::scene15 {

namespace {

using scene::TimeOfDay;
constexpr TimeOfDay kTime = TimeOfDay::Day;
constexpr double kPi = std::numbers::pi;
const scene::Tint tinted{kTime};

// Layout in stage units.
constexpr double kFloor = 262;
constexpr double kCarX = 200;  // the car's centre; its front is to the right
constexpr double kCarScale = 1.1;
constexpr double kRearWheel = -50;  // the car pivots on its rear wheels (car units)
constexpr double kJackX = 46;       // the jack under the front (car units)
constexpr double kLift = 0.11;      // radians the front is raised on the jack
// The mechanic lies on his back under the front, his legs out past the bumper.
constexpr double kMechanicX = 254;

constexpr Color kPaint = Color::hex(0x3a7a5a);

double smooth(double k) {
  k = std::clamp(k, 0.0, 1.0);
  return k * k * (3 - 2 * k);
}

// How far the front is raised on a frame of the car's timeline (radians),
// and where the jack's saddle is pushed to.
struct CarPose {
  double tilt = kLift;
  double jackSlide = 0;
  double bounce = 0;
};

CarPose carPose(int frame) {
  CarPose p;
  if (frame < kCrush) {
    // A slow creak up and down on the jack.
    p.tilt = kLift + 0.004 * std::sin(frame * 2 * kPi / kCarIdleLast);
    return p;
  }
  const int f = frame - kCrush;
  p.jackSlide = 40 * smooth(f / 5.0);
  const double drop = smooth((frame - (kCrush + 2)) / double(kCrushed - kCrush - 2));
  p.tilt = kLift * (1 - drop * drop);
  if (frame > kCrushed) {
    const double k = (frame - kCrushed) / 10.0;
    p.tilt = k < 1 ? 0.02 * std::sin(k * kPi) * (1 - k) : 0;
  }
  return p;
}

// --- The backdrop -------------------------------------------------------------------

void drawToolBoard(Canvas& c, double x, double y) {
  c.fillRect(x, y, 86, 50, tinted(0xb89a6a));
  c.beginPath();
  for (double hx = x + 6; hx < x + 84; hx += 8) {
    for (double hy = y + 6; hy < y + 48; hy += 8) c.rect(hx, hy, 0.9, 0.9);
  }
  c.fill(tinted(0x6a5434));
  // Spanners in a row, a hammer and a saw.
  for (int i = 0; i < 6; ++i) {
    const double sx = x + 8 + i * 6;
    c.fillRect(sx, y + 8, 2, 16 + i * 1.5, tinted(0xb8c0c8));
    c.beginPath();
    c.circle(sx + 1, y + 8, 2.4);
    c.fill(tinted(0xb8c0c8));
  }
  c.fillRect(x + 50, y + 10, 3, 24, tinted(0x8a5a2a));
  c.fillRect(x + 46, y + 8, 12, 5, tinted(0x4a4e54));
  art::polygon(c, {{x + 62, y + 30}, {x + 80, y + 34}, {x + 80, y + 40}, {x + 62, y + 38}},
               tinted(0xb8c0c8));
  c.fillRect(x + 58, y + 29, 6, 10, tinted(0xc03a2a));
}

void drawTyres(Canvas& c, double x) {
  for (int i = 0; i < 3; ++i) {
    const double y = kFloor - 8 - i * 12;
    c.beginPath();
    c.ellipse(x, y, 20, 6);
    c.fill(tinted(0x1e1e22));
    c.beginPath();
    c.ellipse(x, y - 1, 9, 2.6);
    c.fill(tinted(0x3a3a40));
  }
}

void drawBackdrop(Canvas& c) {
  scene::RoomStyle room;
  room.wall = Color::hex(0xc8c2b0);
  room.wallLow = Color::hex(0x6a7480);
  room.floor = Color::hex(0x7a7a76);
  room.floorH = 320 - kFloor + 6;
  room.window = false;
  room.door = false;
  scene::drawRoom(c, {0, 0, 480, 320}, room);
  // The roller door, half up, with the yard outside.
  c.fillRect(340, 64, 130, kFloor - 64 - 4, tinted(0x9ab4c8));
  scene::drawSkyline(c, {340, 120, 130, 60}, kTime, 1, 151);
  c.fillRect(340, 180, 130, kFloor - 184, tinted(0x8a8a84));
  c.beginPath();
  for (double y = 40; y < 118; y += 6) c.rect(336, y, 138, 5);
  c.fill(tinted(0xa8acb0));
  c.fillRect(336, 40, 4, kFloor - 44, tinted(0x5a5e64));
  c.fillRect(470, 40, 4, kFloor - 44, tinted(0x5a5e64));
  // The garage's sign painted on the wall.
  c.text("DUNN'S GARAGE", 150, 38, 16, Font::SansBold, tinted(0xb03a2a), Align::Center);
  c.text("REPAIRS  TYRES  MOT", 150, 52, 7, Font::Condensed, tinted(0x4a4a4a), Align::Center);
  drawToolBoard(c, 24, 80);
  drawToolBoard(c, 118, 84);
  // The workbench with a vice and a can of oil.
  c.fillRect(14, 196, 110, 6, tinted(0x8a5a34));
  c.fillRect(18, 202, 4, kFloor - 202, tinted(0x5a3a24));
  c.fillRect(116, 202, 4, kFloor - 202, tinted(0x5a3a24));
  c.fillRect(20, 226, 98, 3, tinted(0x5a3a24));
  c.fillRect(30, 186, 14, 10, tinted(0x4a5a6a));
  c.fillRect(94, 182, 10, 14, tinted(0xd8a02a));
  drawTyres(c, 72);
  // Oil stains and a drain on the floor.
  c.beginPath();
  c.ellipse(160, 290, 30, 5);
  c.fill(Color::hex(0x1a1a1a, 0.25));
  c.beginPath();
  c.ellipse(400, 300, 18, 3);
  c.fill(Color::hex(0x1a1a1a, 0.2));
  c.fillRect(230, 296, 30, 4, tinted(0x3a3a3a));
}

// --- The lamp ------------------------------------------------------------------------------

// The inspection lamp hanging from the ceiling over the car, swaying a little.
ClipDefPtr lampDef() {
  return ClipBuilder("lamp")
      .frames(90)
      .art([](Canvas& c, const Clip& self) {
        const double sway = 3 * std::sin(self.currentFrame() * 2 * kPi / 90);
        c.beginPath();
        c.moveTo(150, 0);
        c.lineTo(150 + sway, 70);
        c.stroke(tinted(0x2a2a2a), 0.8);
        c.beginPath();
        c.circle(150 + sway, 74, 26);
        c.fill(Gradient::radialFrom(
            150 + sway, 74, 1, 26, {{0, Color::hex(0xfff4c0, 0.4)}, {1, Color::hex(0xfff4c0, 0)}}));
        art::polygon(c, {{142 + sway, 76}, {146 + sway, 68}, {154 + sway, 68}, {158 + sway, 76}},
                     tinted(0x3a4a3a));
        c.beginPath();
        c.circle(150 + sway, 76, 2.4);
        c.fill(Color::hex(0xfff8e0));
      })
      .build();
}

// --- The car --------------------------------------------------------------------------------

void drawJack(Canvas& c, double x, double top, double slide) {
  // Trolley jack: a low red body on castors, its arm up to the saddle.
  const double bx = x + slide;
  c.fillRect(bx - 4, kFloor - 8, 34, 6, tinted(0xc0302a));
  for (double wx : {bx, bx + 26}) {
    c.beginPath();
    c.circle(wx, kFloor - 2, 2.2);
    c.fill(tinted(0x1e1e1e));
  }
  c.beginPath();
  c.moveTo(bx + 4, kFloor - 6);
  c.lineTo(x + slide * 0.4, top + 2);
  c.stroke(tinted(0xc0302a), 3);
  c.fillRect(x + slide * 0.4 - 5, top, 10, 3, tinted(0x2a2a2a));
  c.beginPath();
  c.moveTo(bx + 30, kFloor - 6);
  c.lineTo(bx + 56, kFloor - 30);
  c.stroke(tinted(0x6a6a6a), 1.4);
}

void drawCarFrame(Canvas& c, int frame) {
  const CarPose p = carPose(frame);
  const double pivotX = kCarX + kRearWheel * kCarScale;
  // Where the saddle of the jack meets the sill.
  const double jackX = kCarX + kJackX * kCarScale;
  const double sill = kFloor - std::sin(p.tilt) * (jackX - pivotX) - 12 * kCarScale;
  drawJack(c, jackX - 14, sill, p.jackSlide);
  c.save();
  c.translate(pivotX, kFloor);
  c.rotate(-p.tilt);
  c.translate(-pivotX, -kFloor);
  scene::drawCar(c, kCarX, kFloor, kCarScale, scene::CarBody::Sedan, kPaint, 1, 0, kTime);
  c.restore();
  // The dust of the drop.
  if (frame >= kCrushed - 1 && frame < kCrushed + 18) {
    const double k = (frame - kCrushed + 1) / 19.0;
    for (int i = 0; i < 7; ++i) {
      const double d = 10 + 50 * k;
      const double x = jackX - 40 + i * 18 + (i - 3) * d * 0.3;
      c.beginPath();
      c.circle(x, kFloor - 4 - k * 10, 4 + 8 * k);
      c.fill(Color::hex(0xb8b0a0, 0.5 * (1 - k)));
    }
  }
}

// The car `T1`: idle on the jack (looping at 52), "crush" from 53, the
// mechanic killed at 60, settled and stopped at 80. Its zone `h` is the body.
ClipDefPtr carDef() {
  ClipBuilder b("car_on_jack");
  b.frames(kCarLast).label("idle", 1).label("crush", kCrush);
  b.script(kCarIdleLast, [](Clip& car) { car.gotoAndPlay(1); });
  b.script(kCrushed, ev::hold("T", "death"));
  b.script(kCarLast, [](Clip& car) { car.stop(); });
  // The roof, windows and doors of the raised car, clear of the legs below.
  b.place("h",
          ClipBuilder("car_zone")
              .shape({kCarX - 70 * kCarScale, kFloor - 66, 146 * kCarScale, 40})
              .build(),
          1, kCarLast);
  b.art([](Canvas& c, const Clip& self) { drawCarFrame(c, self.currentFrame()); });
  return b.build();
}

// --- The mechanic -------------------------------------------------------------------------

const Color kOveralls = tinted(0x2a4a7a);
const Color kBoot = Color::hex(0x2a1e16);

// His legs sticking out from under the car, knees up, on the creeper.
// `knee` (0..1) bends the knees, `foot` taps, `limp` lays them flat.
void drawLegs(Canvas& c, double knee, double foot, double limp) {
  // The creeper board and its castors.
  c.fillRect(-40, -6, 52, 3, tinted(0x5a3a24));
  for (double x : {-34.0, 6.0}) {
    c.beginPath();
    c.circle(x, -1.5, 1.6);
    c.fill(tinted(0x1e1e1e));
  }
  const double bend = (1 - limp) * (0.5 + 0.4 * knee);
  for (int leg = 0; leg < 2; ++leg) {
    const double hipX = 8 + leg * 2;
    const double hipY = -8;
    const double kneeX = hipX + 16 * std::cos(bend);
    const double kneeY = hipY - 16 * std::sin(bend);
    const double a2 = bend * 1.6;
    const double ankleX = kneeX + 15 * std::cos(a2);
    const double ankleY = std::min(-4.0, kneeY + 15 * std::sin(a2));
    c.beginPath();
    c.moveTo(hipX, hipY);
    c.lineTo(kneeX, kneeY);
    c.lineTo(ankleX, ankleY);
    c.stroke(leg ? kOveralls.mix(Color::hex(0x000000), 0.2) : kOveralls, 6);
    const double tap = leg == 0 ? foot : 0;
    c.save();
    c.translate(ankleX, ankleY);
    c.rotate(-0.2 - tap * 0.4 + limp * 0.9);
    c.beginPath();
    c.roundedRect(-2, -3, 9, 5, 2);
    c.fill(kBoot);
    c.restore();
  }
}

BodyState legsState(const std::string& label, int frames, bool loop,
                    std::function<void(Canvas&, int)> draw) {
  BodyState s;
  s.label = label;
  s.frames = frames;
  s.loop = loop;
  s.draw = std::move(draw);
  return s;
}

ClipDefPtr mechanicDef() {
  PersonSpec spec;
  spec.symbol = "mechanic";
  spec.states = {
      // At work: one knee rocking, a boot tapping to the radio, the spanner
      // clinking now and then (a glint under the sill).
      legsState("idle", 120, true,
                [](Canvas& c, int f) {
                  const double t = f * 2 * kPi / 120;
                  drawLegs(c, 0.5 + 0.5 * std::sin(t), std::max(0.0, std::sin(t * 6)), 0);
                  if (f % 40 < 4) {
                    c.beginPath();
                    c.circle(-24, -14, 2.5);
                    c.fill(Color::hex(0xfff4c0, 0.8));
                  }
                }),
      // Startled by the shot: the knees jerk up and the boots kick.
      legsState("react", 60, false,
                [](Canvas& c, int f) {
                  const double jerk = f < 20 ? std::sin(f * kPi / 5) * (1 - f / 20.0) : 0;
                  drawLegs(c, std::clamp(1 - f / 40.0, 0.2, 1.0), std::abs(jerk), 0);
                  if (f < 30) {
                    c.text("!", -18, -22 - f * 0.2, 12, Font::SansBold,
                           Color::hex(0xffd040, 1 - f / 30.0));
                  }
                }),
      // Crushed: a last kick, then still, a dark pool spreading under the car.
      legsState("death", 90, false, [](Canvas& c, int f) {
        const double k = std::min(1.0, f / 40.0);
        c.beginPath();
        c.ellipse(-30, -1, 10 + 24 * k, 2 + 3 * k);
        c.fill(Color::hex(0x6a0c0c, 0.7));
        const double kick = f < 8 ? std::sin(f * kPi / 8) : 0;
        drawLegs(c, kick, kick, std::min(1.0, f / 10.0));
      })};
  return buildPersonClip(spec);
}

}  // namespace

void placeScene(ClipBuilder& b) {
  using mission_frames::kPlay;
  using mission_frames::kSuccess;
  b.place("bg", mission_kit::cachedBackdrop("mission15.bg", drawBackdrop), 1, kSuccess);
  b.place("T", mechanicDef(), 1, kPlay, kMechanicX, kFloor);
  b.place("T1", carDef(), 1, kPlay);
  b.place("lamp", lampDef(), 1, kPlay);
  mission_kit::placeScanArea(b, 1, {kCarX - 80, 150, 170, 110}, "188 m");
}

void drawPhoto(Canvas& c) {
  mission_kit::drawScenePhoto(c, "mission15.photo", 1.5, {kCarX + 56, kFloor - 26}, [](Canvas& cc) {
    drawBackdrop(cc);
    cc.save();
    cc.translate(kMechanicX, kFloor);
    drawLegs(cc, 0, 0, 1);
    cc.restore();
    drawCarFrame(cc, kCarLast);
  });
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  t.regions = {rect(Surface::Glass, 150, 199, 75, 16),
               rect(Surface::Metal, 100, 196, 192, kFloor - 196),
               rect(Surface::Metal, 336, 45, 140, 215)};
  return t;
}

}  // namespace v2::scene15
