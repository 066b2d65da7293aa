// Mission 4: "HUNTING THE HUNTER". A hunter walks a forest path, stops to
// fire at a grazing deer, misses, and hurries after it out of the picture.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/art_kit.hpp"
#include "content/motion.hpp"
#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "game/game_root.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/kit/moving_body.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/mission_definition.hpp"
#include "missions/mission_events.hpp"
#include "platform/clip.hpp"

namespace v2::scene04 {

namespace {

using mission_kit::BodyFrame;
using scene::TimeOfDay;
constexpr TimeOfDay kTime = TimeOfDay::Day;
constexpr double kPi = std::numbers::pi;

// Layout in stage units.
constexpr double kPath = 236;  // the hunter's feet on the path
constexpr double kScale = 0.9;
constexpr double kStartX = 24;   // where the carrier has him on its frame 1
constexpr double kStandX = 236;  // where he stops to shoot
constexpr double kGoneX = 530;   // past the right edge
constexpr double kDeerX = 388;
constexpr double kDeerY = 232;

// Frames of the carrier (the rules' clip events) and of the bodies.
constexpr int kStopToShoot = 145;
constexpr int kKeepWalking = 146;
constexpr int kLeft = 240;
constexpr int kShootResume = 33;

using art::lerp;

// Where the carrier has the hunter on one of its frames.
double carrierX(int frame) {
  if (frame <= kStopToShoot)
    return lerp(kStartX, kStandX, motion::progress(frame, 1, kStopToShoot));
  // He sets off again at a jog, picking up speed.
  const double k = motion::progress(frame, kStopToShoot, kLeft);
  return lerp(kStandX, kGoneX, k * (0.6 + 0.4 * k));
}

// --- The backdrop ------------------------------------------------------------------------

void drawWoods(Canvas& c) {
  scene::drawSky(c, {0, 0, 480, 200}, kTime, 0, 17);
  scene::drawForest(c, {0, 60, 480, 160}, 6, kTime);
  // The forest floor with a path winding through.
  scene::drawGrass(c, {0, 214, 480, 106}, kTime, 3, 0);
  c.beginPath();
  c.moveTo(0, kPath - 8);
  c.curveTo(120, kPath - 12, 300, kPath - 4, 480, kPath - 10);
  c.lineTo(480, kPath + 10);
  c.curveTo(300, kPath + 16, 120, kPath + 6, 0, kPath + 9);
  c.closePath();
  c.fill(scene::tint(Color::hex(0xb89a6a), kTime));
  c.beginPath();
  for (int i = 0; i < 22; ++i) {
    const double x = 10 + i * 22.0 + (i % 3) * 5;
    c.moveTo(x + 2, kPath + (i % 4) - 1);
    c.arc(x, kPath + (i % 4) - 1, 1 + (i % 2) * 0.6, 0, 2 * kPi);
  }
  c.fill(scene::tint(Color::hex(0x8a7450), kTime));
  // Trees behind the path; a fallen log and a stump by it.
  const double trees[][3] = {{14, 212, 150},  {70, 216, 118},  {128, 210, 160}, {190, 214, 104},
                             {300, 212, 136}, {352, 216, 112}, {446, 210, 170}};
  int i = 0;
  for (const auto& t : trees) {
    scene::drawTree(c, t[0], t[1], t[2],
                    i % 3 == 1 ? scene::TreeKind::Deciduous : scene::TreeKind::Pine, 0,
                    static_cast<uint32_t>(30 + i), kTime);
    ++i;
  }
  for (int b = 0; b < 6; ++b) {
    scene::drawBush(c, 40 + b * 82.0, 218, 30 + (b % 2) * 10, 14, static_cast<uint32_t>(b + 40),
                    kTime);
  }
  // A tree stump by the path, its roots in the grass.
  const Color bark = scene::tint(Color::hex(0x6b4a32), kTime);
  const double sx = 196;
  const double sy = kPath + 26;
  c.beginPath();
  c.moveTo(sx - 12, sy);
  c.curveTo(sx - 8, sy - 2, sx - 7, sy - 4, sx - 7, sy - 14);
  c.lineTo(sx + 7, sy - 14);
  c.curveTo(sx + 7, sy - 4, sx + 8, sy - 2, sx + 13, sy);
  c.closePath();
  c.fill(bark);
  c.fillRect(sx - 3, sy - 13, 1, 11, scene::tint(Color::hex(0x4a3222), kTime));
  c.fillRect(sx + 3, sy - 12, 1, 10, scene::tint(Color::hex(0x4a3222), kTime));
  c.ellipse(sx, sy - 14, 7, 2.2);
  c.fill(scene::tint(Color::hex(0xc9a36b), kTime));
  c.ellipse(sx, sy - 14, 4, 1.2);
  c.stroke(scene::tint(Color::hex(0xa07c4c), kTime), 0.5);
  // A hide-out sign nailed to a post: the hunting ground.
  c.fillRect(118, kPath - 38, 2.4, 30, bark);
  c.roundedRect(104, kPath - 48, 30, 12, 1.5);
  c.fill(scene::tint(Color::hex(0xe8d9bd), kTime));
  c.text("HUNTING", 119, kPath - 39.6, 5.4, Font::CondensedBold, Color::hex(0xb42c2c),
         Align::Center);
}

// Ferns along the bottom, in front of everything.
void drawUnderbrush(Canvas& c) {
  const Color fern = scene::tint(Color::hex(0x3f7440), kTime);
  const Color lit = scene::tint(Color::hex(0x5f9a4a), kTime);
  for (int i = 0; i < 16; ++i) {
    const double x = i * 32.0 + (i % 2) * 11;
    const double base = 322;
    for (int leaf = -2; leaf <= 2; ++leaf) {
      const double a = -kPi / 2 + leaf * 0.38;
      const double len = 26 - std::abs(leaf) * 4 + (i % 3) * 4;
      c.beginPath();
      c.moveTo(x, base);
      c.curveTo(x + std::cos(a) * len * 0.5 - 3, base + std::sin(a) * len * 0.5,
                x + std::cos(a) * len, base + std::sin(a) * len + 2, x + std::cos(a) * len + 1,
                base + std::sin(a) * len);
      c.curveTo(x + std::cos(a) * len * 0.5 + 3, base + std::sin(a) * len * 0.5, x + 2, base, x,
                base);
      c.fill(leaf % 2 == 0 ? fern : lit);
    }
  }
}

// --- The deer ----------------------------------------------------------------------------

// A deer standing with its hooves on the origin, facing -x; `graze` 0..1
// lowers the head to the grass; `leap` 0..1 is a bound's phase.
void drawDeer(Canvas& c, double graze, double leap, bool bounding, double tailFlick) {
  const Color coat = scene::tint(Color::hex(0xb0723e), kTime);
  const Color dark = scene::tint(Color::hex(0x7a4a26), kTime);
  const Color belly = scene::tint(Color::hex(0xf2e6d0), kTime);
  const Color ink = Color::hex(0x1b1d2a);
  c.save();
  c.scale(-1, 1);  // drawn facing +x, shown facing left
  c.ellipse(0, 0, 16, 1.8);
  c.fill(Color::hex(0x0b1020, 0.22));
  const double lift = bounding ? 10 * std::sin(kPi * leap) : 0;
  c.translate(0, -lift);
  auto leg = [&](double x, double a, double len) {
    c.save();
    c.translate(x, -20);
    c.rotate(a);
    art::line(c, 0, 0, 0, len, dark, 2.4);
    c.fillRect(-1.3, len - 1.5, 2.6, 1.8, ink);
    c.restore();
  };
  const double swing = bounding ? std::sin(2 * kPi * leap) : 0;
  leg(-9, -0.5 * swing - (bounding ? 0.4 : 0), 20);
  leg(8, 0.5 * swing + (bounding ? 0.5 : 0), 20);
  // Body, belly, the white rump and its tail.
  c.ellipse(0, -23, 14, 6.5);
  c.fill(coat);
  c.ellipse(1, -19.5, 10, 2.6);
  c.fill(belly);
  c.ellipse(-13, -25, 3.2, 3.6);
  c.fill(belly);
  c.save();
  c.translate(-14, -27);
  c.rotate(-0.3 - tailFlick * 0.6 - (bounding ? 0.9 : 0));
  c.ellipse(-1.5, 0, 2.6, 1.3);
  c.fill(bounding ? belly : dark);
  c.restore();
  leg(-6, 0.4 * swing, 20);
  leg(11, -0.4 * swing + (bounding ? 0.3 : 0), 20);
  // Neck and head, down to the grass while grazing.
  const double a = lerp(-0.9, 0.75, graze);
  c.save();
  c.translate(10, -26);
  c.rotate(a);
  c.roundedRect(-2.5, -3.2, 14, 6.4, 3);
  c.fill(coat);
  c.translate(14, 0);
  c.rotate(-a * 0.6 + 0.2);
  c.ellipse(0, 0, 4.2, 3.2);
  c.fill(coat);
  c.ellipse(4.2, 1.2, 2.8, 1.9);
  c.fill(coat);
  c.circle(6.6, 1.0, 0.9);
  c.fill(ink);
  c.circle(0.8, -0.9, 0.8);
  c.fill(ink);
  art::polygon(c, {{-2.5, -2}, {-5.5, -6}, {-1, -3.2}}, dark);
  // Antlers.
  c.beginPath();
  c.moveTo(-0.5, -2.6);
  c.lineTo(-2.5, -11);
  c.moveTo(-1.6, -6.8);
  c.lineTo(1.8, -9.6);
  c.moveTo(-2.2, -9.2);
  c.lineTo(-5.4, -12.4);
  c.stroke(scene::tint(Color::hex(0xe8d9bd), kTime), 0.9);
  c.restore();
  c.restore();
}

ClipDefPtr deerDef() {
  constexpr int kGraze = 150;
  constexpr int kFleeFirst = kGraze + 1;
  constexpr int kFleeLast = kGraze + 60;
  ClipBuilder b("deer");
  b.frames(kFleeLast).label("graze", 1).label("flee", kFleeFirst);
  // It bolts at the first shot in the woods, the hunter's or the player's
  // (a shot is only possible on the play frame, which clears `reacting`).
  for (int f = 1; f <= kGraze; ++f) {
    b.script(f, [](Clip& deer) {
      const Clip* mission = ev::missionOf(deer);
      if (mission->currentFrame() == mission_frames::kPlay && GameRoot::of(deer).state.reacting) {
        deer.gotoAndPlay("flee");
      }
    });
  }
  b.script(kFleeLast, [](Clip& deer) { deer.stop(); });
  b.art([](Canvas& c, const Clip& self) {
    const int f = self.currentFrame();
    if (f < kFleeFirst) {
      // Grazes, looks up now and then, flicks its tail.
      const double up = motion::progress(f, 60, 72) * (1 - motion::progress(f, 100, 114));
      const double graze = 1 - motion::easeInOut(up);
      const double nibble = 0.04 * std::sin(f * 0.6) * graze;
      const double flick = std::max(0.0, std::sin(f * 0.3)) * (f % 50 < 10 ? 1 : 0);
      drawDeer(c, graze - nibble, 0, false, flick);
      return;
    }
    const int u = f - kFleeFirst;
    c.save();
    c.translate(u * 3.6, 0);
    drawDeer(c, 0.1, std::fmod(u / 14.0, 1.0), u > 2, 0);
    c.restore();
  });
  return b.build();
}

// --- The hunter ----------------------------------------------------------------------------

PersonLook hunterLook() {
  PersonLook look;
  look.topType = TopType::Coat;
  look.top = Color::hex(0x5b6b3a);
  look.shirt = Color::hex(0x8c3a4a);
  look.trousers = Color::hex(0x5b4a3a);
  look.shoes = Color::hex(0x3a2a20);
  look.hairStyle = HairStyle::Hat;
  look.hat = Color::hex(0x4a5a30);
  look.hair = Color::hex(0x6a4426);
  look.skin = Color::hex(0xe0a988);
  look.beard = true;
  look.build = Build::Heavy;
  look.vest = true;
  look.vestColor = Color::hex(0xf26a1b);
  look.item = Item::Rifle;
  return look;
}

ClipDefPtr hunterDef() {
  const PersonLook look = hunterLook();
  PersonSpec spec;
  spec.symbol = "hunter";
  BodyState walk = rigState("idle", look, Pose::Walk, poseLength(Pose::Walk), true, 1, kScale);
  BodyState react = rigState("react", look, Pose::Duck, 90, false, 1, kScale);
  BodyState death = rigState("death", look, Pose::Death, 90, false, 1, kScale);
  BodyState shoot = rigState("shoot", look, Pose::Shoot, 60, false, 1, kScale);
  // He fires at the deer, then sets off after it.
  shoot.events = {{kShootFireFrame + 1, ev::play("deer", "flee")},
                  {kShootResume, ev::play("holder", "keep_walking")}};
  BodyState faster =
      rigState("walk_faster", look, Pose::Run, poseLength(Pose::Run), true, 1, kScale);
  spec.states = {walk, react, death, shoot, faster};
  return buildPersonClip(spec);
}

// The carrier: walks the hunter along the path; its clip events are the rules'.
ClipDefPtr holderDef() {
  ClipBuilder b("holder");
  b.frames(kLeft).label("keep_walking", kKeepWalking);
  b.place("T1", hunterDef(), 1, kLeft);
  for (int f = 1; f <= kLeft; ++f) {
    b.script(f, [f](Clip& holder) { holder.x = carrierX(f); });
  }
  b.script(kStopToShoot, ev::all({ev::stopSelf(), ev::hold("holder.T1", "shoot")}));
  b.script(kKeepWalking, ev::hold("holder.T1", "walk_faster"));
  // He has left the woods: the contract is lost.
  b.script(kLeft, ev::all({ev::stopSelf(), ev::checker(100), ev::fail(FailReason::TargetEscaped)}));
  return b.build();
}

}  // namespace

void drawPhoto(Canvas& c) {
  c.cached("mission4.photo", {0, 0, 156, 110}, [](Canvas& p) {
    p.save();
    p.scale(0.8, 0.8);
    p.translate(-150, -110);
    drawWoods(p);
    p.save();
    p.translate(kDeerX, kDeerY);
    drawDeer(p, 1, 0, false, 0);
    p.restore();
    p.translate(kStandX, kPath);
    p.scale(kScale, kScale);
    drawPerson(p, hunterLook(), Pose::Shoot, 16, 1);
    p.restore();
  });
}

void placeScene(ClipBuilder& b) {
  using mission_frames::kPlay;
  b.place("bg", mission_kit::cachedBackdrop("mission4.bg", drawWoods), 1, mission_frames::kSuccess)
      .place("deer", deerDef(), 1, kPlay, kDeerX, kDeerY)
      .place("holder", holderDef(), 1, kPlay, carrierX(1), kPath)
      .place("underbrush", mission_kit::cachedBackdrop("mission4.front", drawUnderbrush), 1,
             mission_frames::kSuccess);
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  t.markScale = kScale;
  t.regions = {rect(Surface::Air, 0, 0, 480, 35)};
  return t;
}

}  // namespace v2::scene04
