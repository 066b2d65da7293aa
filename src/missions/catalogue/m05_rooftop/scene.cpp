#include "missions/catalogue/m05_rooftop/scene.hpp"
#include "content/art_kit.hpp"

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

namespace v2::scene05 {

namespace {

using scene::TimeOfDay;

constexpr double kPi = std::numbers::pi;
constexpr TimeOfDay kTime = TimeOfDay::Dusk;

// The roof deck runs from its back ledge down to the front parapet.
constexpr double kDeckTop = 214;
constexpr double kParapetTop = 294;

// The stair hut at the back of the roof, its door on the right of its face.
constexpr double kHutX = 104;
constexpr double kHutW = 80;
constexpr double kHutBase = 240;
constexpr double kHutH = 62;
constexpr double kDoorX = 150;
constexpr double kDoorW = 22;

// The waiting man paces between kWaiterX and kWaiterX + kPace.
constexpr double kWaiterX = 268;
constexpr double kWaiterY = 282;
constexpr double kWalkSpeed = 1.3;  // stage units per frame, matching the stride
constexpr int kPaceFrames = 60;
constexpr double kPace = kWalkSpeed * kPaceFrames;
constexpr int kPaceCycle = 300;

// The smoker leans by the hut, right of its door, a little further back.
constexpr double kSmokerX = 200;
constexpr double kSmokerY = 247;
constexpr double kSmokerScale = 0.88;
constexpr int kSmokeCycle = 180;  // the Idle pose's own period, so the loop is seamless

const scene::Tint tinted{kTime};

// --- The backdrop -------------------------------------------------------------------

void drawHut(Canvas& c) {
  const double top = kHutBase - kHutH;
  const Color wall = tinted(0xb39c86);
  const Color dark = tinted(0x6e5a4c);
  // Wall with courses of bricks.
  c.beginPath();
  c.rect(kHutX, top, kHutW, kHutH);
  c.fill(Gradient::linear(kHutX, 0, kHutX + kHutW, 0, {{0, wall}, {1, wall.mix(dark, 0.35)}}));
  c.beginPath();
  for (double y = top + 6; y < kHutBase; y += 6) {
    c.rect(kHutX, y, kHutW, 0.6);
    const double shift = std::fmod(y, 12.0) < 6 ? 0 : 7;
    for (double x = kHutX + shift; x < kHutX + kHutW; x += 14) c.rect(x, y - 6, 0.6, 6);
  }
  c.fill(dark.withAlpha(0.35));
  // The roof slab overhangs a little; a vent pipe stands on it.
  c.fillRect(kHutX - 4, top - 5, kHutW + 8, 6, tinted(0x8c8a86));
  c.fillRect(kHutX - 4, top + 1, kHutW + 8, 1.5, Color::hex(0x000000, 0.25));
  c.fillRect(kHutX + 14, top - 17, 5, 12, tinted(0x7a8088));
  c.fillRect(kHutX + 12, top - 19, 9, 3, tinted(0x5b6169));
  // The metal door stands ajar: warm light spills from the stairs.
  const double doorTop = kHutBase - 40;
  c.fillRect(kDoorX - 2, doorTop - 2, kDoorW + 4, 42, tinted(0x4a4038));
  c.beginPath();
  c.rect(kDoorX, doorTop, kDoorW, 40);
  c.fill(Gradient::linear(0, doorTop, 0, kHutBase,
                          {{0, Color::hex(0xffcf7a)}, {1, Color::hex(0xd98a3a)}}));
  art::polygon(c,
               {{kDoorX + 6, doorTop},
                {kDoorX + kDoorW, doorTop - 2},
                {kDoorX + kDoorW, kHutBase + 2},
                {kDoorX + 6, kHutBase}},
               tinted(0x5e7a8a));
  c.fillRect(kDoorX + 8, doorTop + 19, 3, 1.6, tinted(0xd8d8d0));
  // The light falls out onto the deck.
  art::polygon(c,
               {{kDoorX, kHutBase},
                {kDoorX + 6, kHutBase},
                {kDoorX + 2, kHutBase + 12},
                {kDoorX - 12, kHutBase + 12}},
               Color::hex(0xffc46a, 0.35));
  // A caged lamp over the door with its glow.
  const double lx = kDoorX + kDoorW / 2;
  const double ly = doorTop - 8;
  c.circle(lx, ly, 22);
  c.fill(Gradient::radialFrom(lx, ly, 1, 22,
                              {{0, Color::hex(0xffd88a, 0.5)}, {1, Color::hex(0xffd88a, 0)}}));
  c.fillRect(lx - 0.6, ly - 6, 1.2, 4, tinted(0x3a3a40));
  c.ellipse(lx, ly, 2.6, 3.2);
  c.fill(Color::hex(0xfff0c0));
  c.beginPath();
  c.moveTo(lx - 3, ly);
  c.lineTo(lx + 3, ly);
  c.moveTo(lx, ly - 3.2);
  c.lineTo(lx, ly + 3.2);
  c.stroke(tinted(0x3a3a40), 0.5);
  // A sign on the wall.
  c.fillRect(kHutX + 10, kHutBase - 34, 24, 12, tinted(0xe8e2d0));
  c.fillRect(kHutX + 13, kHutBase - 30, 18, 1.2, tinted(0x9a3030));
  c.fillRect(kHutX + 13, kHutBase - 27, 12, 1.2, tinted(0x6a6a6a));
}

// A landmark tower on the skyline with a spire (its light blinks in the props).
void drawLandmark(Canvas& c) {
  const Color body = Color::hex(0x4a3e6a);
  art::polygon(c, {{380, kDeckTop}, {384, 96}, {392, 84}, {404, 84}, {412, 96}, {416, kDeckTop}},
               body);
  c.fillRect(397, 40, 2, 44, body);
  c.fillRect(390, 78, 16, 6, body);
  c.beginPath();
  for (double y = 104; y < kDeckTop; y += 7) {
    for (double x = 388; x < 410; x += 5) {
      if (std::fmod(x * 7 + y * 3, 11.0) < 4) c.rect(x, y, 2.4, 3.4);
    }
  }
  c.fill(Color::hex(0xffb547, 0.6));
  c.fillRect(380, 96, 1, kDeckTop - 96, Color::hex(0xffb07a, 0.35));
}

// A puddle left by the afternoon rain, mirroring the sky.
void drawPuddle(Canvas& c, double x, double y, double rx, double ry) {
  c.ellipse(x, y, rx, ry);
  c.fill(Gradient::linear(0, y - ry, 0, y + ry,
                          {{0, Color::hex(0xe07a7a, 0.55)}, {1, Color::hex(0x6e4c86, 0.55)}}));
  c.ellipse(x - rx * 0.3, y - ry * 0.2, rx * 0.35, ry * 0.25);
  c.fill(Color::hex(0xffffff, 0.18));
}

// A plastic chair and a crate used as a table, with an ashtray and a mug.
void drawChairAndCrate(Canvas& c, double x, double gy) {
  const Color plastic = tinted(0xe8e4da);
  const Color wood = tinted(0xa0724a);
  const Color woodDark = wood.mix(Color::hex(0x000000), 0.3);
  // Crate.
  c.fillRect(x + 24, gy - 18, 24, 18, wood);
  c.beginPath();
  c.rect(x + 24, gy - 12.5, 24, 1.2);
  c.rect(x + 24, gy - 6.5, 24, 1.2);
  c.rect(x + 24, gy - 18, 1.2, 18);
  c.rect(x + 46.8, gy - 18, 1.2, 18);
  c.fill(woodDark);
  c.ellipse(x + 31, gy - 18.5, 4, 1.3);
  c.fill(tinted(0x8a8a90));
  c.fillRect(x + 39, gy - 24, 5, 6, tinted(0xc0483a));
  c.ellipse(x + 41.5, gy - 24, 2.5, 0.8);
  c.fill(tinted(0x5a2a20));
  // Chair: seat at the height a person sits at, its back leaning a little.
  c.fillRect(x, gy - kSeatHeight - 1.5, 18, 2.6, plastic);
  art::polygon(c,
               {{x + 15, gy - kSeatHeight},
                {x + 18, gy - 34},
                {x + 20.5, gy - 34},
                {x + 17.6, gy - kSeatHeight}},
               plastic);
  c.fillRect(x + 1, gy - kSeatHeight, 1.6, kSeatHeight, plastic);
  c.fillRect(x + 15, gy - kSeatHeight, 1.6, kSeatHeight, plastic);
  c.fillRect(x, gy - kSeatHeight + 1, 18, 0.8, Color::hex(0x000000, 0.15));
}

// A washing line between the water tank and the hut, a few things pegged on it.
void drawWashingLine(Canvas& c) {
  const double x0 = 64, y0 = 176, x1 = 104, y1 = 190;
  auto at = [&](double f) {
    return Point{x0 + (x1 - x0) * f, y0 + (y1 - y0) * f + 6 * 4 * f * (1 - f)};
  };
  c.beginPath();
  for (int i = 0; i <= 16; ++i) {
    const Point p = at(i / 16.0);
    if (i == 0) {
      c.moveTo(p.x, p.y);
    } else {
      c.lineTo(p.x, p.y);
    }
  }
  c.stroke(tinted(0x3a3a40), 0.5);
  const uint32_t colours[] = {0xe8e4da, 0x6a8ac0, 0xd9907a};
  const double widths[] = {8, 6, 7};
  const double spots[] = {0.2, 0.5, 0.78};
  for (int i = 0; i < 3; ++i) {
    const Point p = at(spots[i]);
    const double w = widths[i];
    art::polygon(c,
                 {{p.x - w / 2, p.y},
                  {p.x + w / 2, p.y},
                  {p.x + w / 2 + 0.6, p.y + w * 1.2},
                  {p.x - w / 2 - 0.4, p.y + w * 1.1}},
                 tinted(colours[i]));
    c.fillRect(p.x - 0.5, p.y - 1, 1, 2, tinted(0x8a6a4a));
  }
}

void drawBackdrop(Canvas& c) {
  scene::drawSky(c, {0, 0, 480, kDeckTop + 4}, kTime, 0, 5);
  scene::drawSkyline(c, {0, 104, 480, kDeckTop - 104}, kTime, 0, 51);
  drawLandmark(c);
  scene::drawSkyline(c, {0, 138, 480, kDeckTop - 138}, kTime, 1, 52);
  scene::drawHaze(c, {0, 150, 480, kDeckTop - 150}, kTime, 0.3);
  scene::drawSkyline(c, {0, 168, 370, kDeckTop - 168}, kTime, 2, 53);
  // The deck and its low back ledge.
  scene::drawRoofDeck(c, {0, kDeckTop, 480, kParapetTop - kDeckTop}, kTime);
  // The sunset's warm glow on the far half of the deck.
  c.beginPath();
  c.rect(0, kDeckTop, 480, 46);
  c.fill(Gradient::linear(0, kDeckTop, 0, kDeckTop + 46,
                          {{0, Color::hex(0xff9a7a, 0.22)}, {1, Color::hex(0xff9a7a, 0)}}));
  scene::drawParapet(c, 0, 480, kDeckTop - 5, 7, kTime);
  // Tar seams across the deck.
  c.beginPath();
  c.rect(0, 252, 480, 0.8);
  c.rect(0, 274, 480, 0.8);
  c.fill(Color::hex(0x000000, 0.12));
  scene::drawWaterTank(c, 50, 236, 0.95, kTime);
  drawHut(c);
  drawWashingLine(c);
  // A skylight and vent stacks between hut and tank.
  c.fillRect(226, 224, 30, 10, tinted(0x7a8088));
  art::polygonPath(c, {{228, 224}, {241, 216}, {254, 224}});
  c.fill(Gradient::linear(228, 216, 254, 224,
                          {{0, Color::hex(0xffc0a0, 0.7)}, {1, Color::hex(0x6e4c86, 0.7)}}));
  for (double vx : {94.0, 310.0, 356.0}) {
    c.fillRect(vx - 2.5, 226, 5, 12, tinted(0x8a9098));
    c.ellipse(vx, 226, 3.6, 1.4);
    c.fill(tinted(0x5b6169));
  }
  drawChairAndCrate(c, 18, 272);
  drawPuddle(c, 402, 286, 26, 3.4);
  drawPuddle(c, 160, 270, 14, 2.2);
  scene::drawParapet(c, 0, 480, kParapetTop, 320 - kParapetTop, kTime);
}

// --- Animated props ------------------------------------------------------------------

constexpr int kPropFrames = 240;

void drawProps(Canvas& c, int frame) {
  const double t = frame - 1;
  scene::drawAntenna(c, 448, 246, 74, t);
  scene::drawAcUnit(c, 412, 262, 0.9, t, kTime);
  // The landmark's spire light.
  const bool on = std::fmod(t, 48.0) < 24;
  c.circle(398, 40, on ? 4 : 2);
  c.fill(Color::hex(0xff5a3a, on ? 0.35 : 0.15));
  c.circle(398, 40, 1.1);
  c.fill(on ? Color::hex(0xff6a4a) : Color::hex(0x8a2a1a));
  // A plane crossing high up, its lights blinking.
  const double px = -20 + std::fmod(t * 0.35 + 120, 520.0);
  const double py = 52 - px * 0.03;
  c.fillRect(px - 3, py - 0.4, 6, 0.8, Color::hex(0x2a2440, 0.8));
  if (std::fmod(t, 30.0) < 5) {
    c.circle(px + 3, py, 1.6);
    c.fill(Color::hex(0xffffff, 0.9));
  }
  c.circle(px - 3, py, 0.8);
  c.fill(Color::hex(0xff4a4a, 0.9));
  scene::drawBirds(c, {0, 60, 480, 60}, t, 3, 55, kTime);
}

ClipDefPtr propsDef() {
  return ClipBuilder("roof_props")
      .frames(kPropFrames)
      .art([](Canvas& c, const Clip& self) { drawProps(c, self.currentFrame()); })
      .build();
}

// --- The waiting man ---------------------------------------------------------------

PersonLook waiterLook() {
  PersonLook l;
  l.skin = Color::hex(0xe2b08e);
  l.hairStyle = HairStyle::Hat;
  l.hat = Color::hex(0x2c2a30);
  l.hair = Color::hex(0x2a1d16);
  l.topType = TopType::Coat;
  l.top = Color::hex(0xb08a5a);
  l.shirt = Color::hex(0xe8e0d0);
  l.tie = true;
  l.tieColor = Color::hex(0x7a1a2a);
  l.trousers = Color::hex(0x2e3240);
  l.shoes = Color::hex(0x1f1a18);
  l.build = Build::Slim;
  l.height = 1.04;
  l.item = Item::Phone;
  return scene::tintLook(l, kTime);
}

// Where the waiting man is on a frame of his pacing loop: standing with his
// eyes on the phone, walking to the far end, waiting there, walking back.
struct PaceStep {
  Pose pose;
  double t;       // time in the pose
  double offset;  // from where he started
  double facing;  // the person clip's mirror
};

PaceStep paceStep(int frame) {
  constexpr int walk1 = 71;
  constexpr int wait2 = walk1 + kPaceFrames;
  constexpr int walk2 = 201;
  constexpr int wait3 = walk2 + kPaceFrames;
  if (frame < walk1) return {Pose::Idle, static_cast<double>(frame), 0, 1};
  if (frame < wait2)
    return {Pose::Walk, static_cast<double>(frame - walk1), (frame - walk1 + 1) * kWalkSpeed, 1};
  if (frame < walk2) return {Pose::Idle, static_cast<double>(frame), kPace, 1};
  if (frame < wait3) {
    return {Pose::Walk, static_cast<double>(frame - walk2),
            kPace - (frame - walk2 + 1) * kWalkSpeed, -1};
  }
  return {Pose::Idle, static_cast<double>(frame), 0, -1};
}

// The cold light of the screen on his hand and chin while he stares at it.
void drawPhoneGlow(Canvas& c, double t) {
  const double pulse = 0.8 + 0.2 * std::sin(t * 0.15);
  c.circle(9, -37, 9);
  c.fill(Gradient::radialFrom(
      9, -37, 0.5, 9, {{0, Color::hex(0x9fe8ff, 0.45 * pulse)}, {1, Color::hex(0x9fe8ff, 0)}}));
  c.roundedRect(7.4, -40.4, 2.8, 4.8, 0.6);
  c.fill(Color::hex(0x16181e));
  c.roundedRect(7.8, -40, 2.0, 3.8, 0.4);
  c.fill(Color::hex(0xbff2ff));
}

ClipDefPtr waiterDef() {
  const PersonLook look = waiterLook();
  BodyState idle;
  idle.label = "idle";
  idle.frames = kPaceCycle;
  idle.loop = true;
  idle.draw = [look](Canvas& c, int frame) {
    const PaceStep s = paceStep(frame);
    drawPerson(c, look, s.pose, s.t);
    if (s.pose == Pose::Idle) drawPhoneGlow(c, s.t);
  };
  idle.zone = [look](int frame) -> std::optional<Rect> {
    const PaceStep s = paceStep(frame);
    return personHitZone(look, s.pose, s.t);
  };
  // Each frame puts the person clip where the walk has taken him; react and
  // death then happen on the spot, facing the way he last faced.
  for (int f = 1; f <= kPaceCycle; ++f) {
    idle.events.push_back({f, [f](Clip& body) {
                             Clip* person = body.parent();
                             if (!person) return;
                             if (!person->vars.count("baseX")) person->vars["baseX"] = person->x;
                             const PaceStep s = paceStep(f);
                             person->x = person->vars["baseX"] + s.offset;
                             person->scaleX = s.facing;
                           }});
  }
  BodyState react = rigState("react", look, Pose::Duck, 90, false);
  BodyState death = rigState("death", look, Pose::Death, 60, false);
  PersonSpec spec;
  spec.symbol = "waiter";
  spec.states = {idle, react, death};
  return buildPersonClip(spec);
}

// --- The smoker ---------------------------------------------------------------------

PersonLook smokerLook() {
  PersonLook l;
  l.skin = Color::hex(0xc98f6b);
  l.hairStyle = HairStyle::Cap;
  l.hat = Color::hex(0x3a4a5a);
  l.hair = Color::hex(0x2a1d16);
  l.beard = true;
  l.topType = TopType::Hoodie;
  l.top = Color::hex(0x5a7a4a);
  l.trousers = Color::hex(0x4a4a52);
  l.shoes = Color::hex(0xe8e4da);
  l.build = Build::Heavy;
  return scene::tintLook(l, kTime);
}

// The cigarette between his lips, taken from the face's place in the hit box,
// with the smoke curling up from its tip. `drag` (0..1) brightens the ember.
void drawCigarette(Canvas& c, const Rect& head, double t, double drag) {
  const double mx = head.right() - 3.0;
  const double my = head.y + 10.2;
  art::line(c, mx, my, mx + 3.4, my + 0.7, Color::hex(0xf0ece0), 0.9);
  const double tx = mx + 3.7;
  const double ty = my + 0.8;
  c.circle(tx, ty, 2.2 + drag * 1.6);
  c.fill(Gradient::radialFrom(
      tx, ty, 0.2, 2.2 + drag * 1.6,
      {{0, Color::hex(0xff8a3a, 0.5 + 0.4 * drag)}, {1, Color::hex(0xff8a3a, 0)}}));
  c.circle(tx, ty, 0.55);
  c.fill(Color::hex(0xff6a2a).mix(Color::hex(0xffe08a), drag));
  for (int i = 0; i < 4; ++i) {
    const double age = std::fmod(t + i * 22.0, 88.0) / 88.0;
    const double sx = tx + std::sin(age * 7 + i) * 2.2 + age * 5;
    const double sy = ty - 2 - age * 24;
    c.circle(sx, sy, 0.8 + age * 2.6);
    c.fill(Color::hex(0xdcd8e8, 0.4 * (1 - age)));
  }
}

// A puff breathed out after each drag.
void drawExhale(Canvas& c, const Rect& head, double k) {
  if (k <= 0 || k >= 1) return;
  const double mx = head.right() - 2.4;
  const double my = head.y + 10;
  for (int i = 0; i < 3; ++i) {
    const double d = k * (8 + i * 4);
    c.circle(mx + d, my - d * 0.6 - i, 1.4 + k * (3 + i));
    c.fill(Color::hex(0xe4e0ee, 0.45 * (1 - k)));
  }
}

ClipDefPtr smokerDef() {
  const PersonLook look = smokerLook();
  const double s = kSmokerScale;
  BodyState idle;
  idle.label = "idle";
  idle.frames = kSmokeCycle;
  idle.loop = true;
  idle.draw = [look, s](Canvas& c, int frame) {
    const double t = frame;
    c.save();
    c.scale(s, s);
    drawPerson(c, look, Pose::Idle, t);
    const Rect head = personHitZone(look, Pose::Idle, t);
    // Two drags a loop: the ember glows, then the smoke comes out.
    const double phase = std::fmod(t, 90.0);
    const double drag = phase < 14 ? std::sin(phase / 14 * kPi) : 0;
    drawCigarette(c, head, t, drag);
    drawExhale(c, head, (phase - 24) / 40);
    c.restore();
  };
  idle.zone = [look, s](int frame) -> std::optional<Rect> {
    const Rect z = personHitZone(look, Pose::Idle, frame);
    return Rect{z.x * s, z.y * s, z.width * s, z.height * s};
  };
  // Startled, he runs for the stairs and is gone through the door.
  BodyState react = rigState("react", look, Pose::Flee, 40, false, 1, s);
  for (int f = 6; f <= 22; ++f) {
    react.events.push_back({f, [](Clip& body) {
                              if (Clip* p = body.parent()) p->x -= 2.1;
                            }});
  }
  for (int f = 16; f <= 26; ++f) {
    react.events.push_back({f, [f](Clip& body) {
                              if (Clip* p = body.parent())
                                p->alpha = std::max(0.0, (26 - f) / 10.0);
                            }});
  }
  BodyState death = rigState("death", look, Pose::Death, 60, false, 1, s);
  const auto fall = death.draw;
  death.draw = [fall, s](Canvas& c, int frame) {
    fall(c, frame);
    // The dropped cigarette still smoulders beside him.
    const double x = 10 * s;
    c.fillRect(x, -1.2, 3, 0.9, Color::hex(0xf0ece0));
    c.circle(x + 3.2, -0.8, 1.6);
    c.fill(Color::hex(0xff8a3a, frame % 40 < 20 ? 0.4 : 0.25));
  };
  PersonSpec spec;
  spec.symbol = "smoker";
  spec.states = {idle, react, death};
  return buildPersonClip(spec);
}

}  // namespace

void placeScene(ClipBuilder& b) {
  b.place("bg", mission_kit::cachedBackdrop("mission5.bg", drawBackdrop), 1,
          mission_frames::kSuccess);
  b.place("props", propsDef(), 1, mission_frames::kPlay);
  b.place("T2", smokerDef(), 1, mission_frames::kPlay, kSmokerX, kSmokerY);
  b.place("T1", waiterDef(), 1, mission_frames::kPlay, kWaiterX, kWaiterY);
  // Over the pacing man's stretch of roof, and over the smoker by the hut.
  // Each area reaches well above the heads, so that its readout (drawn from the
  // area's top centre) sits over the sky and not over the face.
  mission_kit::placeScanArea(b, 1, {kWaiterX - 16, 176, kPace + 32, 110}, "246 m");
  mission_kit::placeScanArea(b, 2, {kSmokerX - 50, 150, 76, 98}, "261 m");
}

void drawPhoto(Canvas& c) {
  mission_kit::drawScenePhoto(c, "mission5.photo", 1.5, {kWaiterX + 12, kWaiterY - 34},
                              [](Canvas& cc) {
                                drawBackdrop(cc);
                                cc.translate(kWaiterX, kWaiterY);
                                drawPerson(cc, waiterLook(), Pose::Idle, 40);
                                drawPhoneGlow(cc, 40);
                              });
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  t.regions = {rect(Surface::Metal, kDoorX, kHutBase - kHutH, kDoorW, kHutH),
               rect(Surface::Metal, 384, 236, 42, 26),
               rect(Surface::Dust, kHutX, kHutBase - kHutH, kHutW, kHutH),
               rect(Surface::Dust, 20, 170, 58, 70),
               // The skyline is too far off for a bullet to be seen landing.
               rect(Surface::Air, 0, 0, 480, kDeckTop - 8)};
  return t;
}

}  // namespace v2::scene05
