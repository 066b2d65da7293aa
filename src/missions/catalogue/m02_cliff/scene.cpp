// Mission 2: "CLIFFDIVING". A diver chats with his friend on a sea cliff
// before the jump, then throws stones over the edge; his backpack lies on
// the grass beside him.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "content/art_kit.hpp"
#include "content/art_noise.hpp"
#include "content/motion.hpp"
#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "game/game_root.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/kit/moving_body.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/kit/props.hpp"
#include "missions/mission_definition.hpp"
#include "missions/mission_events.hpp"
#include "platform/clip.hpp"
#include "platform/stage.hpp"

namespace v2::scene02 {

namespace {

using mission_kit::BodyFrame;
using scene::TimeOfDay;
constexpr TimeOfDay kTime = TimeOfDay::Day;
constexpr double kPi = std::numbers::pi;

// Layout in stage units.
constexpr double kHorizon = 118;
constexpr double kCliffTop = 150;
constexpr double kEdge = 270;       // where the cliff top ends
constexpr double kWater = 290;      // the water line at the foot of the cliff
constexpr double kScale = 0.8;      // the persons stand small against the drop
constexpr double kDiverX = 252;     // T1's feet
constexpr double kFriendX = 188;    // T2's feet
constexpr double kBackpackX = -20;  // the backpack, in T1's units from his feet
// The drop from the cliff top to the water, in the persons' own units.
constexpr double kDrop = (kWater - kCliffTop) / kScale;
constexpr double kToEdge = (kEdge - kDiverX) / kScale;
// How far out from the edge he lands: past the foot of the sloping face, and
// left of the reload button.
constexpr double kOut = 50;

// Frames of the diver's idle body (the loop and its counter are the rules').
constexpr int kIdleReset = 114;
constexpr int kIdleLoop = 133;  // "loop": 120 frames before the test, one talk cycle
constexpr int kIdleTest = 252;
// Frames of the friend's idle body.
constexpr int kFriendUnlock = 224;
constexpr int kFriendLoop = 259;  // "loop2": after the unlock, so it clears the lock once
constexpr int kFriendLast = 318;
// Frames of the diver's death body.
constexpr int kStagger = 10;  // he reels back to the edge
constexpr int kFall = 30;     // frames of the fall to the water
constexpr int kSplash = kStagger + kFall;
constexpr int kGullIn = 70;  // a gull glides in over the edge, circles...
constexpr int kGullCircle = 130;
constexpr int kGullDown = 166;  // ...and comes down to the backpack...
constexpr int kGullGrab = 204;  // ...takes it...
constexpr int kDeathSuccess = 267;
constexpr int kDeathLast = 298;  // ...and is gone with it
// The throwing body.
constexpr int kTurn = 8;
constexpr int kThrowLast = kTurn + 110;

using art::lerp;

int tickOf(const Clip& c) {
  return c.stage() ? static_cast<int>(c.stage()->ticks()) : 0;
}

// --- Props ------------------------------------------------------------------------------

// A hiking pack lying on its back, its base centred on the origin.
void drawBackpack(Canvas& c) {
  const Color pack = Color::hex(0xd0502f);
  const Color dark = Color::hex(0x8e2f1c);
  const Color ink = Color::hex(0x1b1d2a);
  c.ellipse(0, 0, 12, 1.6);
  c.fill(Color::hex(0x0b1020, 0.22));
  c.roundedRect(-10.5, -9.5, 21, 9.5, 3.5);
  c.fill(ink);
  c.roundedRect(-10, -9, 20, 8.8, 3);
  c.fill(pack);
  c.roundedRect(-6, -6.5, 12, 5.6, 1.8);
  c.fill(dark);
  c.fillRect(-8, -9, 1.6, 8.6, dark);
  c.fillRect(6.4, -9, 1.6, 8.6, dark);
  // A rolled towel strapped on top.
  c.roundedRect(-8.5, -13, 17, 4.4, 2.2);
  c.fill(Color::hex(0x3d9ad6));
  c.fillRect(-3, -13, 1.2, 4.4, Color::hex(0xffffff, 0.8));
  c.fillRect(2, -13, 1.2, 4.4, Color::hex(0xffffff, 0.8));
}

// The friend's camera on a tripod, lens towards +x.
void drawTripodCamera(Canvas& c, double x, double groundY) {
  const Color leg = Color::hex(0x2a2e36);
  c.beginPath();
  c.moveTo(x, groundY - 30);
  c.lineTo(x - 7, groundY);
  c.moveTo(x, groundY - 30);
  c.lineTo(x + 6, groundY);
  c.moveTo(x, groundY - 30);
  c.lineTo(x + 1, groundY);
  c.stroke(leg, 1.1);
  c.roundedRect(x - 6, groundY - 39, 12, 8, 1.5);
  c.fill(Color::hex(0x1f2228));
  c.roundedRect(x + 5, groundY - 37.5, 5, 5, 1);
  c.fill(Color::hex(0x3a3f48));
  c.circle(x + 10, groundY - 35, 1.6);
  c.fill(Color::hex(0x7fb6d8));
  c.circle(x - 3.5, groundY - 37, 0.9);
  c.fill(Color::hex(0xe53935));
}

// --- The backdrop -------------------------------------------------------------------------

Rect seaArea() {
  return {0, kHorizon, 480, 320 - kHorizon};
}
Rect cliffArea() {
  return {0, kCliffTop, 480, kWater + 4 - kCliffTop};
}

void drawFarView(Canvas& c) {
  scene::drawSky(c, {0, 0, 480, kHorizon}, kTime, 0, 9);
  // A far headland with a lighthouse, and an islet.
  c.beginPath();
  c.moveTo(330, kHorizon);
  c.curveTo(360, kHorizon - 14, 400, kHorizon - 22, 440, kHorizon - 20);
  c.curveTo(460, kHorizon - 19, 475, kHorizon - 16, 480, kHorizon - 15);
  c.lineTo(480, kHorizon);
  c.closePath();
  c.fill(Color::hex(0x8fb0b8));
  c.fillRect(446, kHorizon - 36, 5, 16, Color::hex(0xf2efe6));
  c.fillRect(446, kHorizon - 31, 5, 3, Color::hex(0xd3263f));
  c.fillRect(446, kHorizon - 25, 5, 3, Color::hex(0xd3263f));
  c.fillRect(445, kHorizon - 39, 7, 3, Color::hex(0x3a3f48));
  c.beginPath();
  c.moveTo(372, kHorizon + 0.5);
  c.curveTo(378, kHorizon - 5, 388, kHorizon - 6, 396, kHorizon + 0.5);
  c.closePath();
  c.fill(Color::hex(0x9bb8be));
  scene::drawHaze(c, {0, kHorizon - 20, 480, 20}, kTime, 0.4);
}

void drawCliffLayer(Canvas& c) {
  scene::drawCliff(c, cliffArea(), kEdge, true, kTime, 4);
  // Rocks at the foot, tufts and flowers on the top, a warning sign.
  const Color rock = Color::hex(0x7a6a5c);
  c.beginPath();
  c.moveTo(kEdge + 62, kWater + 2);
  c.curveTo(kEdge + 66, kWater - 12, kEdge + 82, kWater - 14, kEdge + 88, kWater + 2);
  c.closePath();
  c.fill(rock);
  c.beginPath();
  c.moveTo(kEdge + 92, kWater + 2);
  c.curveTo(kEdge + 94, kWater - 5, kEdge + 102, kWater - 6, kEdge + 106, kWater + 2);
  c.closePath();
  c.fill(rock.mix(Color::hex(0x1c2440), 0.2));
  for (int i = 0; i < 14; ++i) {
    const double x = 8 + i * 20.5 + (i % 3) * 3;
    if (x > kEdge - 6) break;
    const Color flower = i % 3 == 0 ? Color::hex(0xf2d24a)
                                    : (i % 3 == 1 ? Color::hex(0xf4f1ea) : Color::hex(0xd96b8a));
    c.circle(x, kCliffTop - 2.4, 1.3);
    c.fill(flower);
    art::polygon(c,
                 {{x - 2, kCliffTop},
                  {x - 0.5, kCliffTop - 3.5},
                  {x + 0.6, kCliffTop},
                  {x + 2, kCliffTop - 3},
                  {x + 2.6, kCliffTop}},
                 Color::hex(0x4f8a3a));
  }
  // The sign: "DANGER - STEEP DROP".
  c.fillRect(118, kCliffTop - 26, 2.4, 26, Color::hex(0x6b4a32));
  c.roundedRect(104, kCliffTop - 40, 31, 16, 1.5);
  c.fill(Color::hex(0xf2c230));
  c.roundedRect(104, kCliffTop - 40, 31, 16, 1.5);
  c.stroke(Color::hex(0x1b1d2a), 0.8);
  c.text("DANGER", 119.5, kCliffTop - 33, 5.6, Font::CondensedBold, Color::hex(0x1b1d2a),
         Align::Center);
  c.text("STEEP DROP", 119.5, kCliffTop - 27, 4.2, Font::Condensed, Color::hex(0x1b1d2a),
         Align::Center);
  drawTripodCamera(c, kFriendX + 16, kCliffTop + 1);
}

// The moving water, a boat and the gulls over the bay; t in frames.
void drawSeaLife(Canvas& c, double t) {
  scene::drawSea(c, seaArea(), kTime, t);
  // A sailing boat drifting along the horizon.
  const double bx = 40 + std::fmod(t * 0.06, 520) - 20;
  const double by = kHorizon + 14;
  art::polygon(c, {{bx - 9, by}, {bx + 9, by}, {bx + 6, by + 3}, {bx - 7, by + 3}},
               Color::hex(0x2a2e36));
  art::polygon(c, {{bx, by - 1}, {bx, by - 18}, {bx + 8, by - 2}}, Color::hex(0xf7f5ee));
  art::polygon(c, {{bx - 1, by - 2}, {bx - 1, by - 14}, {bx - 7, by - 2}}, Color::hex(0xe7e2d6));
  scene::drawBirds(c, {0, 20, 480, 70}, t, 4, 3, kTime);
}

// The near water lapping over the foot of the cliff.
void drawNearWater(Canvas& c, double t) {
  c.save();
  c.beginPath();
  c.rect(0, kWater, 480, 320 - kWater);
  c.clip();
  scene::drawSea(c, {0, kWater - 6, 480, 320 - kWater + 6}, kTime, t + 400);
  c.restore();
  scene::drawSurf(c, kEdge + 26, kWater, 24, t);
  scene::drawSurf(c, kEdge + 76, kWater + 1, 30, t + 40);
}

// --- The diver --------------------------------------------------------------------------

PersonLook diverLook() {
  PersonLook look;
  look.topType = TopType::Shirt;
  look.top = Color::hex(0x2a8c8c);
  look.shirt = Color::hex(0xf2f0ea);
  look.trousers = Color::hex(0xe0a23a);  // board shorts
  look.skin = Color::hex(0xd99a72);
  look.hair = Color::hex(0xd9b56a);
  look.hairStyle = HairStyle::Short;
  look.build = Build::Slim;
  look.sunglasses = true;
  look.shoes = Color::hex(0xd9532b);
  return look;
}

PersonLook friendLook() {
  PersonLook look;
  look.topType = TopType::Hoodie;
  look.top = Color::hex(0x7a5aa6);
  look.trousers = Color::hex(0x33405a);
  look.skin = Color::hex(0xa8714f);
  look.hair = Color::hex(0x1a1a1e);
  look.hairStyle = HairStyle::Cap;
  look.hat = Color::hex(0xc0483a);
  look.beard = true;
  return look;
}

// Where the diver's death body has him on a frame: he reels back to the
// edge, topples over it and tumbles into the sea.
BodyFrame diverDeath(int frame) {
  BodyFrame f;
  f.pose = Pose::Death;
  f.facing = -1;
  if (frame <= kStagger) {
    const double k = motion::easeOut(motion::progress(frame, 1, kStagger));
    f.t = std::min(frame - 1, 6);
    f.x = kToEdge * k;
    return f;
  }
  const double u = frame - kStagger;
  f.t = 6;
  f.x = kToEdge + kOut / kFall * u;
  f.y = 0.5 * (2 * kDrop / (kFall * kFall)) * u * u;
  f.angle = 0.006 * u * u + 0.05 * u;
  f.visible = frame < kSplash;
  return f;
}

// Where the splash and the gull's path are, in the diver's units.
constexpr double kSplashX = kToEdge + kOut;

// Where the gull is on a frame, and which way it flies.
struct GullAt {
  Point at;
  double facing = -1;
};

GullAt gullAt(int frame) {
  // Over the water where he went in, one turn, then down onto the pack.
  constexpr Point kOver{kToEdge + 40, -60};
  constexpr Point kLoopCentre{kToEdge + 18, -60};
  if (frame < kGullCircle) {
    const double k = motion::progress(frame, kGullIn, kGullCircle);
    const double e = motion::easeOut(k);
    return {{lerp(300, kOver.x, e), lerp(-170, kOver.y, e) + std::sin(k * kPi) * 24}, -1};
  }
  if (frame < kGullDown) {
    const double a = 2 * kPi * motion::progress(frame, kGullCircle, kGullDown);
    return {{kLoopCentre.x + 22 * std::cos(a), kLoopCentre.y - 9 * std::sin(a)},
            std::sin(a) > 0 ? -1.0 : 1.0};
  }
  if (frame < kGullGrab) {
    const double k = motion::progress(frame, kGullDown, kGullGrab);
    const double e = motion::easeInOut(k);
    return {{lerp(kOver.x, kBackpackX + 4, e), lerp(kOver.y, -14, e) - std::sin(k * kPi) * 10}, -1};
  }
  const double k = motion::progress(frame, kGullGrab, kDeathLast - 4);
  return {{lerp(kBackpackX + 4, -380, k), lerp(-14, -190, motion::easeIn(k) * 0.6 + k * 0.4)}, -1};
}

// Where he went in: a tall splash and a second one as the water falls back,
// foam spreading over the swell with bubbles coming up through it, rings
// running out across the bay, and at last his sunglasses bobbing up alone.
void splashAftermath(Canvas& c, int frame) {
  const double age = frame - kSplash;
  if (age < 0) return;
  const double spread = std::min(1.0, age / 150);
  const double fade = 1 - motion::progress(frame, kSplash + 120, kDeathLast);
  if (fade > 0) {
    c.ellipse(kSplashX, kDrop, 12 + 34 * spread, 2.5 + 5 * spread);
    c.fill(Color::hex(0xffffff, 0.5 * fade));
    c.beginPath();
    for (uint32_t i = 0; i < 14; ++i) {
      const double a = 2 * kPi * art::noise(71, i) + age * 0.01;
      const double r = (0.4 + 0.8 * art::noise(72, i)) * (10 + 34 * spread);
      c.rect(kSplashX + std::cos(a) * r, kDrop + std::sin(a) * r * 0.18, 2.2, 1);
    }
    c.fill(Color::hex(0xffffff, 0.7 * fade));
  }
  mission_kit::drawSplash(c, kSplashX, kDrop, age, 30);
  mission_kit::drawSplash(c, kSplashX + 4, kDrop, age - 16, 14);
  for (int wave = 0; wave < 3; ++wave) {
    mission_kit::drawRipples(c, kSplashX, kDrop, age - 8 - wave * 60, 48 + wave * 16);
  }
  // Bubbles, fewer as the foam thins.
  if (age > 20 && age < 200) {
    for (uint32_t i = 0; i < 5; ++i) {
      const double cycle = std::fmod(age + art::noise(73, i) * 40, 40 + i * 7.0);
      if (cycle > 8) continue;
      const double bx = kSplashX - 10 + 20 * art::noise(74, i);
      c.circle(bx, kDrop - 0.5, 0.6 + cycle * 0.25);
      c.stroke(Color::hex(0xffffff, 0.8 * (1 - cycle / 8)), 0.5);
    }
  }
  constexpr int kGlasses = kSplash + 110;
  if (frame >= kGlasses) {
    const double u = frame - kGlasses;
    const double gx = kSplashX + 6 + u * 0.06;
    const double gy = kDrop - 0.8 + std::sin(u * 0.12) * 0.7 - 2.5 * std::exp(-u / 6);
    c.save();
    c.translate(gx, gy);
    c.rotate(0.15 * std::sin(u * 0.09));
    c.roundedRect(-4.2, -1.4, 3.6, 2.4, 1);
    c.fill(Color::hex(0x1b1d2a));
    c.roundedRect(0.6, -1.4, 3.6, 2.4, 1);
    c.fill(Color::hex(0x1b1d2a));
    c.fillRect(-0.6, -1.1, 1.2, 0.6, Color::hex(0x1b1d2a));
    c.fillRect(-3.6, -1.1, 1.2, 0.5, Color::hex(0xffffff, 0.6));
    c.restore();
  }
}

void diverDeathExtras(Canvas& c, int frame) {
  splashAftermath(c, frame);
  if (frame >= kGullIn && frame < kDeathLast) {
    const GullAt flight = gullAt(frame);
    const Point g = flight.at;
    if (frame >= kGullGrab) {
      // The backpack dangles from the gull's feet by its strap.
      c.save();
      c.translate(g.x + 1, g.y + 9);
      c.rotate(0.25 * std::sin(frame * 0.2));
      art::line(c, 0, -9, 0, -13, Color::hex(0x8e2f1c), 0.9);
      c.translate(0, 4);
      drawBackpack(c);
      c.restore();
    }
    const bool landing = frame >= kGullGrab - 8 && frame < kGullGrab + 6;
    mission_kit::drawGull(c, g.x, g.y, 26, landing ? frame * 2.0 : frame * 1.0, flight.facing);
  }
}

BodyFrame diverThrowing(int frame) {
  BodyFrame f;
  if (frame <= kTurn) {
    // Turns on the spot from his friend to the sea.
    f.pose = Pose::Idle;
    f.t = frame;
    f.facing = -std::cos(kPi * motion::progress(frame, 1, kTurn));
    if (std::fabs(f.facing) < 0.15) f.facing = f.facing < 0 ? -0.15 : 0.15;
    return f;
  }
  f.pose = Pose::Throw;
  f.t = frame - kTurn - 1;
  f.facing = 1;
  return f;
}

// The stone after the rig lets go of it: on down to the sea and a small splash.
void throwingExtras(Canvas& c, int frame) {
  const double since = frame - kTurn - 1 - kThrowReleaseFrame;
  if (since < 26) return;
  const double sx = 10 + 3.4 * since;
  const double sy = -46 - 2.6 * since + 0.14 * since * since;
  if (sy < kDrop) {
    c.ellipse(sx, sy, 1.7, 1.4);
    c.fill(Color::hex(0x8a8378));
    return;
  }
  const double landed = (2.6 + std::sqrt(2.6 * 2.6 + 4 * 0.14 * (kDrop + 46))) / (2 * 0.14);
  const double lx = 10 + 3.4 * landed;
  mission_kit::drawSplash(c, lx, kDrop, since - landed, 4);
  mission_kit::drawRipples(c, lx, kDrop, since - landed - 4, 14);
}

ClipDefPtr backpackDef() {
  return ClipBuilder("backpack")
      .art([](Canvas& c, const Clip&) {
        c.save();
        c.scale(kScale, kScale);
        drawBackpack(c);
        c.restore();
      })
      .shape({-11 * kScale, -13 * kScale, 22 * kScale, 13 * kScale})
      .build();
}

ClipDefPtr diverDef() {
  const PersonLook look = diverLook();
  PersonSpec spec;
  spec.symbol = "diver";

  BodyState idle = rigState("idle", look, Pose::Talk, kIdleTest, true, -1, kScale);
  idle.labels = {{"loop", kIdleLoop}};
  idle.events = {{kIdleReset, ev::resetCounter("pass")},
                 {kIdleTest, ev::loop("pass", 1, "loop", ev::hold("T1", "throwing"))}};

  BodyState throwing = mission_kit::movingState("throwing", look, kThrowLast, true, kScale,
                                                diverThrowing, throwingExtras);
  throwing.labels = {{"again", kTurn + 1}};
  throwing.events = {{kThrowLast, ev::selfPlay("again")}};

  BodyState react = rigState("react", look, Pose::Duck, 90, false, -1, kScale);

  BodyState death = mission_kit::movingState("death", look, kDeathLast, false, kScale, diverDeath,
                                             diverDeathExtras);
  death.events = {{kGullGrab, ev::hide("T1.backpack")},
                  {kDeathSuccess, ev::setFlag(&GameState::msuccess, true)}};

  spec.states = {idle, react, death, throwing};
  // The backpack is the diver's own child, lying by his feet under his body.
  auto def = std::make_shared<ClipDef>(*buildPersonClip(spec));
  Placement pack;
  pack.name = "backpack";
  pack.def = backpackDef();
  pack.first = 1;
  pack.last = def->frames;
  pack.x = kBackpackX * kScale;
  pack.y = 0;
  def->placements.insert(def->placements.begin(), pack);
  return def;
}

// --- The friend ----------------------------------------------------------------------------

// The friend's idle clock: plain time up to "loop2", then back and forth
// over the loop so that the jump from its end to "loop2" does not show.
double friendIdleTime(int frame) {
  if (frame < kFriendLoop) return frame - 1;
  const int u = frame - kFriendLoop;
  const int span = kFriendLast - kFriendLoop + 1;
  return kFriendLoop - 1 + std::min(u, span - u);
}

ClipDefPtr friendDef() {
  const PersonLook look = friendLook();
  PersonSpec spec;
  spec.symbol = "friend";
  BodyState idle = mission_kit::movingState("idle", look, kFriendLast, true, kScale, [](int frame) {
    BodyFrame f;
    f.pose = Pose::Idle;
    f.t = friendIdleTime(frame);
    return f;
  });
  idle.labels = {{"loop2", kFriendLoop}};
  idle.events = {{kFriendUnlock, ev::setFlag(&GameState::shooting, false)},
                 {kFriendLast, ev::selfPlay("loop2")}};
  BodyState react = rigState("react", look, Pose::Flinch, 90, false, 1, kScale);
  // The body shown when he is shot sends him on to "reactShot" at once.
  BodyState death = rigState("death", look, Pose::Death, 150, false, 1, kScale);
  death.events = {{1, ev::hold("T2", "reactShot")}};
  BodyState shot = rigState("reactShot", look, Pose::Death, 150, false, 1, kScale);
  spec.states = {idle, react, death, shot};
  return buildPersonClip(spec);
}

// --- Clips of the scene ----------------------------------------------------------------------

ClipDefPtr seaDef() {
  return ClipBuilder("sea")
      .art([](Canvas& c, const Clip& self) { drawSeaLife(c, tickOf(self)); })
      .build();
}

ClipDefPtr nearWaterDef() {
  return ClipBuilder("near_water")
      .art([](Canvas& c, const Clip& self) { drawNearWater(c, tickOf(self)); })
      .build();
}

}  // namespace

void drawPhoto(Canvas& c) {
  c.cached("mission2.photo", {0, 0, 156, 110}, [](Canvas& p) {
    p.save();
    p.scale(0.9, 0.9);
    p.translate(-142, -52);
    drawFarView(p);
    drawSeaLife(p, 120);
    drawCliffLayer(p);
    drawNearWater(p, 120);
    p.translate(kDiverX, kCliffTop);
    p.scale(kScale, kScale);
    p.save();
    p.translate(kBackpackX, 0);
    drawBackpack(p);
    p.restore();
    drawPerson(p, diverLook(), Pose::Talk, 30, -1);
    p.restore();
  });
}

void placeScene(ClipBuilder& b) {
  using mission_frames::kPlay;
  b.place("bg", mission_kit::cachedBackdrop("mission2.bg", drawFarView), 1,
          mission_frames::kSuccess)
      .place("sea", seaDef(), 1, mission_frames::kSuccess)
      .place("cliff", mission_kit::cachedBackdrop("mission2.cliff", drawCliffLayer), 1,
             mission_frames::kSuccess)
      .place("near_water", nearWaterDef(), 1, mission_frames::kSuccess)
      .place("T2", friendDef(), 1, kPlay, kFriendX, kCliffTop)
      .place("T1", diverDef(), 1, kPlay, kDiverX, kCliffTop);
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::polygon;
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  t.markScale = kScale;
  t.regions = {
      polygon(
          Surface::Water,
          {{kEdge, kCliffTop}, {480, kCliffTop}, {480, 320}, {0, 320}, {0, kWater}, {312, kWater}}),
      rect(Surface::Water, 0, kHorizon, 380, kCliffTop - kHorizon),
      rect(Surface::Air, 0, 0, 480, 100)};
  return t;
}

}  // namespace v2::scene02
