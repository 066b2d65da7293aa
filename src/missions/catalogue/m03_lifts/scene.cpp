// Mission 3: "ADMIRING THE VIEW". Two glass lifts ride the outside of a
// tower: the target and his wife go up in one, a tourist comes down in the
// other; they pause at the top for the view and come back down.
#include <algorithm>
#include <cmath>

#include "content/motion.hpp"
#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/kit/marks.hpp"
#include "missions/kit/moving_body.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/mission_definition.hpp"
#include "missions/mission_events.hpp"
#include "platform/clip.hpp"

namespace v2::scene03 {

namespace {

using mission_kit::BodyFrame;
using scene::TimeOfDay;
constexpr TimeOfDay kTime = TimeOfDay::Day;

// Layout in stage units.
constexpr double kTowerX = 140;
constexpr double kTowerW = 200;
constexpr double kTowerTop = 46;
constexpr double kGround = 300;
constexpr double kLift1X = 190;  // the cabins' centres
constexpr double kLift2X = 290;
constexpr double kCabinW = 74;
constexpr double kCabinH = 68;
constexpr double kFloorLow = 292;   // a cabin's floor at the foot of the tower...
constexpr double kFloorHigh = 112;  // ...and at the top
constexpr double kScale = 0.85;

// The ride, in frames of the carrier.
constexpr int kRideEnd = 810;  // the ride is over: the contract is lost
constexpr int kUpFrom = 40;
constexpr int kUpTo = 380;
constexpr int kDownFrom = 500;
constexpr int kDownTo = 790;

// How far up the tower the first lift is on a carrier frame (0 foot, 1 top);
// the second one hangs on the other end of the cable and does the opposite.
double rideUp(int frame) {
  if (frame < kDownFrom) return motion::easeInOut(motion::progress(frame, kUpFrom, kUpTo));
  return 1 - motion::easeInOut(motion::progress(frame, kDownFrom, kDownTo));
}
double floorY(double up) {
  return kFloorLow + (kFloorHigh - kFloorLow) * up;
}

Rect cabinRect() {
  return {-kCabinW / 2, -kCabinH, kCabinW, kCabinH};
}

// --- The backdrop -------------------------------------------------------------------------

void drawCity(Canvas& c) {
  scene::drawSky(c, {0, 0, 480, kGround}, kTime, 0, 21);
  scene::drawSkyline(c, {0, 140, 480, kGround - 140}, kTime, 0, 4);
  scene::drawSkyline(c, {0, 190, 480, kGround - 190}, kTime, 1, 8);
  scene::drawHaze(c, {0, 200, 480, 100}, kTime, 0.3);
  // Neighbouring towers to each side.
  scene::FacadeStyle left;
  left.wall = Color::hex(0xc9b49a);
  left.cols = 4;
  left.rows = 12;
  left.litShare = 0.1;
  left.seed = 5;
  scene::drawFacade(c, {18, 120, 86, kGround - 120}, left);
  scene::drawGlassTower(c, {372, 92, 84, kGround - 92}, kTime, 9, 14, 12);
  scene::drawAntenna(c, 414, 92, 26, 0);
  // The tower with the lifts: glass, a crown and a viewing deck.
  scene::drawGlassTower(c, {kTowerX, kTowerTop, kTowerW, kGround - kTowerTop}, kTime, 3, 20, 16);
  const Color concrete = Color::hex(0xd7dde2);
  c.fillRect(kTowerX - 8, kTowerTop - 8, kTowerW + 16, 10, concrete);
  c.fillRect(kTowerX - 8, kTowerTop - 9, kTowerW + 16, 1.5, Color::hex(0xffffff, 0.7));
  c.fillRect(kTowerX + 20, kTowerTop - 26, kTowerW - 40, 18, Color::hex(0x9fb3c2));
  c.fillRect(kTowerX + 20, kTowerTop - 26, kTowerW - 40, 2, concrete);
  for (double x = kTowerX + 26; x < kTowerX + kTowerW - 24; x += 12) {
    c.fillRect(x, kTowerTop - 22, 8, 11, Color::hex(0x5d8fb3));
  }
  scene::drawAntenna(c, kTowerX + kTowerW / 2, kTowerTop - 26, 40, 0);
  // The lift shafts and the machine houses on the roof.
  for (double x : {kLift1X, kLift2X}) {
    scene::drawLiftTrack(c, x - kCabinW / 2 - 3, kTowerTop, kGround, kCabinW + 6);
    c.fillRect(x - 14, kTowerTop - 16, 28, 10, Color::hex(0x6f7a86));
    c.circle(x, kTowerTop - 11, 3.5);
    c.fill(Color::hex(0x2a3440));
  }
  // The plaza at the foot: paving, the lobby, trees and lamps.
  c.fillRect(0, kGround, 480, 320 - kGround, Color::hex(0xb8b2a6));
  c.fillRect(0, kGround, 480, 2, Color::hex(0x8a857c));
  c.fillRect(kTowerX, kGround - 26, kTowerW, 26, Color::hex(0x2a3440));
  for (double x = kTowerX + 4; x < kTowerX + kTowerW; x += 16) {
    c.fillRect(x, kGround - 23, 13, 23, Color::hex(0x7fb6d8, 0.6));
  }
  c.fillRect(kTowerX - 6, kGround - 30, kTowerW + 12, 5, concrete);
  for (double x : {40.0, 112.0, 370.0, 448.0}) {
    scene::drawTree(c, x, kGround + 6, 46, scene::TreeKind::Deciduous, 0, static_cast<uint32_t>(x),
                    kTime);
  }
}

// --- The cabins -------------------------------------------------------------------------

PersonLook targetLook() {
  PersonLook look;
  look.topType = TopType::SuitJacket;
  look.top = Color::hex(0x3a3f48);
  look.shirt = Color::hex(0xf2f0ea);
  look.tie = true;
  look.tieColor = Color::hex(0xb42c2c);
  look.trousers = Color::hex(0x2a2a30);
  look.hair = Color::hex(0x8a8a8a);
  look.build = Build::Heavy;
  look.beard = true;
  return look;
}

PersonLook wifeLook() {
  PersonLook look;
  look.topType = TopType::Dress;
  look.top = Color::hex(0xd96b8a);
  look.hair = Color::hex(0xb5833f);
  look.hairStyle = HairStyle::Long;
  look.skin = Color::hex(0xf1c7a8);
  look.build = Build::Slim;
  look.height = 0.94;
  return look;
}

PersonLook touristLook() {
  PersonLook look;
  look.topType = TopType::Shirt;
  look.top = Color::hex(0xe0a23a);
  look.trousers = Color::hex(0xb3a68a);
  look.hairStyle = HairStyle::Hat;
  look.hat = Color::hex(0xefe7d6);
  look.skin = Color::hex(0xe0a988);
  look.item = Item::Phone;
  look.sunglasses = true;
  return look;
}

// Slumps against the glass: the fall of the rig stopped where it buckles,
// since a cabin has no room to lie down in.
BodyState slumpState(const PersonLook& look, double facing) {
  return mission_kit::movingState("death", look, 60, false, kScale, [facing](int frame) {
    BodyFrame f;
    f.pose = Pose::Death;
    f.t = std::min(frame - 1, 13);
    f.facing = facing;
    return f;
  });
}

ClipDefPtr passengerDef(const std::string& symbol, const PersonLook& look, Pose idle,
                        double facing) {
  PersonSpec spec;
  spec.symbol = symbol;
  spec.states = {
      rigState("idle", look, idle, poseLength(idle), true, facing, kScale),
      rigState("react", look, Pose::Panic, poseLength(Pose::Panic), true, facing, kScale),
      slumpState(look, facing)};
  return buildPersonClip(spec);
}

// The cables from the cabin's roof up to the winding gear on the tower's
// roof, `top` units above the cabin's floor.
void drawCable(Canvas& c, double top) {
  c.beginPath();
  c.moveTo(-8, -kCabinH);
  c.lineTo(-8, top);
  c.moveTo(8, -kCabinH);
  c.lineTo(8, top);
  c.stroke(Color::hex(0x2a2e36), 0.9);
  c.fillRect(-12, -kCabinH - 4, 24, 4, Color::hex(0x6f7a86));
}
double cableTop(double floor) {
  return kTowerTop - 11 - floor;
}

ClipDefPtr glassDef() {
  return ClipBuilder("glass")
      .art([](Canvas& c, const Clip&) { scene::drawLiftCabinFront(c, cabinRect(), kTime); })
      .build();
}

// A cabin: back wall, riders, glass front, and the cracks a shot leaves in it.
struct Rider {
  std::string name;
  ClipDefPtr def;
  double x;
};

ClipDefPtr cabinDef(const std::string& symbol, const std::vector<Rider>& riders,
                    const std::vector<mission_kit::Mark>& marks) {
  ClipBuilder b(symbol);
  b.art([](Canvas& c, const Clip& self) {
    drawCable(c, cableTop(self.y));
    scene::drawLiftCabinBack(c, cabinRect(), kTime);
  });
  for (const Rider& r : riders) b.place(r.name, r.def, 1, 1, r.x, -3);
  b.place("glass", glassDef(), 1, 1);
  for (const auto& m : marks) mission_kit::placeMark(b, m, 1, 1);
  return b.build();
}

ClipDefPtr liftHolderDef() {
  using Kind = mission_kit::Mark::Kind;
  const double headY = -3 - 50 * kScale;
  auto lift1 =
      cabinDef("lift1",
               {{"T1", passengerDef("lift_target", targetLook(), Pose::Talk, 1), -17},
                {"T2", passengerDef("lift_wife", wifeLook(), Pose::Idle, -1), 18}},
               {{"b1", -15, headY, Kind::Crack, 11}, {"b2", 16, headY + 3, Kind::Crack, 11}});
  auto lift2 =
      cabinDef("lift2", {{"T3", passengerDef("lift_tourist", touristLook(), Pose::Idle, 1), -4}},
               {{"b3", -2, headY, Kind::Crack, 11}});
  ClipBuilder b("lift_holder");
  b.frames(kRideEnd)
      .place("lift1", lift1, 1, kRideEnd, kLift1X, floorY(rideUp(1)))
      .place("lift2", lift2, 1, kRideEnd, kLift2X, floorY(1 - rideUp(1)));
  // Each frame of the ride sets the cabins' heights.
  for (int f = 1; f <= kRideEnd; ++f) {
    b.script(f, [f](Clip& holder) {
      if (Clip* l1 = holder.child("lift1")) l1->y = floorY(rideUp(f));
      if (Clip* l2 = holder.child("lift2")) l2->y = floorY(1 - rideUp(f));
    });
  }
  // The ride is over and the target is back down: the contract is lost.
  b.script(kRideEnd,
           ev::all({ev::checker(0), ev::fail(FailReason::TargetEscaped), ev::stopSelf()}));
  return b.build();
}

}  // namespace

void drawPhoto(Canvas& c) {
  c.cached("mission3.photo", {0, 0, 156, 110}, [](Canvas& p) {
    p.save();
    p.scale(0.9, 0.9);
    p.translate(-108, -58);
    drawCity(p);
    p.translate(kLift1X, floorY(1));
    drawCable(p, cableTop(floorY(1)));
    scene::drawLiftCabinBack(p, cabinRect(), kTime);
    p.save();
    p.translate(-17, -3);
    p.scale(kScale, kScale);
    drawPerson(p, targetLook(), Pose::Talk, 20, 1);
    p.restore();
    p.save();
    p.translate(18, -3);
    p.scale(kScale, kScale);
    drawPerson(p, wifeLook(), Pose::Idle, 20, -1);
    p.restore();
    scene::drawLiftCabinFront(p, cabinRect(), kTime);
    p.restore();
  });
}

void placeScene(ClipBuilder& b) {
  b.place("bg", mission_kit::cachedBackdrop("mission3.bg", drawCity), 1, mission_frames::kSuccess)
      .place("lift_holder", liftHolderDef(), 1, mission_frames::kPlay);
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  t.markScale = kScale;
  t.regions = {rect(Surface::Glass, kTowerX, kTowerTop, kTowerW, kGround - kTowerTop),
               rect(Surface::Air, 0, 0, kTowerX, 170),
               rect(Surface::Air, kTowerX + kTowerW, 0, 140, 88)};
  return t;
}

}  // namespace v2::scene03
