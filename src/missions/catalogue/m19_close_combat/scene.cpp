#include "missions/catalogue/m19_close_combat/scene.hpp"

#include <cmath>
#include <numbers>

#include "content/art_kit.hpp"
#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "content/ui_clips.hpp"
#include "missions/assault/gunner.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/kit/photos.hpp"
#include "missions/mission_definition.hpp"
#include "missions/mission_events.hpp"
#include "platform/clip.hpp"

namespace v2::scene19 {

namespace {

constexpr double kFloor = 266;
constexpr double kScale = 1.5;
// The gunman by the crates, the third man at the table, the gunman by the door.
constexpr double kT1X = 112;
constexpr double kT3X = 236;
constexpr double kT2X = 392;
// Kneeling behind the crates lowers the gunman by this much.
constexpr double kKneel = 24;
constexpr double kTableX = 268;

const assault::GunnerTiming kGunner1{55, 68, 80, "loopy", 12, {}};
const assault::GunnerTiming kGunner2{101, 111, 125, "loopdoop", 12, {}};

PersonLook gunmanLook(uint32_t seed) {
  PersonLook look = casualLook(seed);
  look.topType = TopType::Coat;
  look.top = Color::hex(0x2b2f36);
  look.trousers = Color::hex(0x1e2026);
  look.hairStyle = HairStyle::Cap;
  look.hat = Color::hex(0x15171b);
  look.item = Item::Rifle;
  look.build = Build::Heavy;
  return look;
}

PersonLook bossLook() {
  PersonLook look = casualLook(57);
  look.topType = TopType::SuitJacket;
  look.top = Color::hex(0x5a4a3c);
  look.shirt = Color::hex(0xe8e0d0);
  look.tie = true;
  look.tieColor = Color::hex(0x7a1e1e);
  look.hairStyle = HairStyle::Bald;
  look.beard = true;
  return look;
}

// A body drawn `dy` lower than the rig stands (kneeling behind cover), cut
// off at the floor.
void sinkInto(Canvas& c, double dy) {
  c.beginPath();
  c.rect(-200, -300, 400, 300);
  c.clip();
  c.translate(0, dy);
}

BodyState lowered(BodyState body, double dy) {
  if (body.drawBody) {
    auto draw = body.drawBody;
    body.drawBody = [draw, dy](Canvas& c, const Clip& self) {
      c.save();
      sinkInto(c, dy);
      draw(c, self);
      c.restore();
    };
  }
  if (body.draw) {
    auto draw = body.draw;
    body.draw = [draw, dy](Canvas& c, int frame) {
      c.save();
      sinkInto(c, dy);
      draw(c, frame);
      c.restore();
    };
  }
  if (body.zone) {
    auto zone = body.zone;
    body.zone = [zone, dy](int frame) -> std::optional<Rect> {
      auto z = zone(frame);
      if (z) z->y += dy;
      return z;
    };
  }
  return body;
}

// The crate the first gunman stands behind, in front of him.
constexpr double kCoverBottom = kFloor + 4;
constexpr double kCoverHeight = 46;
constexpr double kCoverTop = kCoverBottom - kCoverHeight;

// A body standing behind cover that hides all of it below `top` (in the
// body's own units, up from its feet): drawn above that line only, so what
// the cover hides costs nothing.
BodyState above(BodyState body, double top) {
  const auto clipAbove = [top](Canvas& c) {
    c.beginPath();
    c.rect(-200, -300, 400, 300 + top);
    c.clip();
  };
  if (body.drawBody) {
    auto draw = body.drawBody;
    body.drawBody = [draw, clipAbove](Canvas& c, const Clip& self) {
      c.save();
      clipAbove(c);
      draw(c, self);
      c.restore();
    };
  }
  if (body.draw) {
    auto draw = body.draw;
    body.draw = [draw, clipAbove](Canvas& c, int frame) {
      c.save();
      clipAbove(c);
      draw(c, frame);
      c.restore();
    };
  }
  return body;
}

// A body that is down carries no zone: a further hit on it counts nothing.
BodyState down(BodyState body) {
  body.zone = nullptr;
  return body;
}

// Gunman 1: standing guard by the crates; alerted, he drops behind them
// (his crouched pose) and counts down to the shot.
ClipDefPtr gunner1Def() {
  const PersonLook look = gunmanLook(41);
  PersonSpec spec;
  spec.symbol = "m19_gunner1";
  spec.states = {
      // Standing guard, he is hidden from the crates' top down.
      above(rigState("idle", look, Pose::Idle, poseLength(Pose::Idle), true, 1, kScale),
            kCoverTop - kFloor),
      down(rigState("death", look, Pose::Death, 60, false, 1, kScale)),
      lowered(assault::gunnerBody("react", look, kGunner1, 1, kScale), kKneel),
      down(lowered(rigState("death2", look, Pose::Death, 60, false, 1, kScale), kKneel * 0.4))};
  spec.events = {{3, ev::setFlag(&GameState::crouched, true)}};
  return buildPersonClip(spec);
}

ClipDefPtr gunner2Def() {
  const PersonLook look = gunmanLook(77);
  PersonSpec spec;
  spec.symbol = "m19_gunner2";
  spec.states = {rigState("idle", look, Pose::Talk, poseLength(Pose::Talk), true, -1, kScale),
                 assault::gunnerBody("react", look, kGunner2, -1, kScale),
                 down(rigState("death", look, Pose::Death, 60, false, -1, kScale))};
  return buildPersonClip(spec);
}

ClipDefPtr thirdManDef() {
  const PersonLook look = bossLook();
  PersonSpec spec;
  spec.symbol = "m19_third_man";
  spec.states = {rigState("idle", look, Pose::Sit, poseLength(Pose::Sit), true, 1, kScale),
                 rigState("react", look, Pose::Flinch, 90, false, 1, kScale),
                 down(rigState("death", look, Pose::Death, 60, false, 1, kScale))};
  return buildPersonClip(spec);
}

void drawCrate(Canvas& c, double x, double bottom, double w, double h, uint32_t seed) {
  const Color wood = Color::hex(seed % 2 ? 0x7a5a36 : 0x6a4c2e);
  c.beginPath();
  c.rect(x, bottom - h, w, h);
  c.fill(Gradient::linear(x, 0, x + w, 0, {{0, wood}, {1, wood.mix(Color::hex(0x000000), 0.35)}}));
  c.beginPath();
  c.rect(x + 1.5, bottom - h + 1.5, w - 3, h - 3);
  c.moveTo(x + 2, bottom - h + 2);
  c.lineTo(x + w - 2, bottom - 2);
  c.moveTo(x + w - 2, bottom - h + 2);
  c.lineTo(x + 2, bottom - 2);
  c.stroke(Color::hex(0x2a1c10, 0.7), 1.4);
  if (w > 40) {
    c.text("MERIDIAN", x + w / 2, bottom - h / 2 + 3, 7, Font::CondensedBold,
           Color::hex(0x1a120a, 0.55), Align::Center);
  }
}

void drawBackdrop(Canvas& c) {
  // Corrugated back wall under a single lamp.
  c.beginPath();
  c.rect(0, 0, 480, kFloor);
  c.fill(Gradient::linear(0, 0, 0, kFloor, {{0, Color::hex(0x1b2230)}, {1, Color::hex(0x3a4250)}}));
  c.beginPath();
  for (double x = 0; x < 480; x += 9) c.rect(x, 0, 3, kFloor);
  c.fill(Color::hex(0x000000, 0.16));
  // Roof trusses.
  c.beginPath();
  for (double x = -40; x < 520; x += 120) {
    c.moveTo(x, 30);
    c.lineTo(x + 60, 6);
    c.lineTo(x + 120, 30);
  }
  c.moveTo(0, 30);
  c.lineTo(480, 30);
  c.stroke(Color::hex(0x0d1016), 3);
  // The loading door, its shutter half up on the night yard.
  c.beginPath();
  c.rect(330, 120, 130, kFloor - 120);
  c.fill(
      Gradient::linear(0, 120, 0, kFloor, {{0, Color::hex(0x0a1226)}, {1, Color::hex(0x1c2438)}}));
  c.fillRect(330, 120, 130, 70, Color::hex(0x59606a));
  c.beginPath();
  for (double y = 124; y < 190; y += 6) c.rect(330, y, 130, 1.2);
  c.fill(Color::hex(0x2a2e34));
  c.fillRect(326, 116, 4, kFloor - 116, Color::hex(0xb59a2a));
  c.fillRect(460, 116, 4, kFloor - 116, Color::hex(0xb59a2a));
  // Yard lights beyond the door.
  c.circle(372, 214, 2);
  c.fill(Color::hex(0xffd27a));
  c.circle(430, 208, 1.6);
  c.fill(Color::hex(0xffd27a, 0.8));
  // Floor: stained concrete.
  c.beginPath();
  c.rect(0, kFloor, 480, 320 - kFloor);
  c.fill(
      Gradient::linear(0, kFloor, 0, 320, {{0, Color::hex(0x4a4a48)}, {1, Color::hex(0x2a2a2a)}}));
  c.ellipse(180, 292, 60, 6);
  c.fill(Color::hex(0x000000, 0.2));
  // Crates stacked against the wall behind the first gunman.
  drawCrate(c, 8, kFloor, 70, 60, 1);
  drawCrate(c, 78, kFloor, 58, 52, 2);
  drawCrate(c, 20, kFloor - 60, 56, 46, 3);
  drawCrate(c, 186, kFloor, 34, 30, 4);
  // The table with the takings and the chair under the third man.
  scene::drawChair(c, kT3X, kFloor, kScale, 1, Color::hex(0x3a2a1e));
  scene::drawTable(c, kTableX, kFloor, 60, kScale, Color::hex(0x5a3c26));
  const double top = kFloor - 21 * kScale;
  for (int i = 0; i < 4; ++i) {
    c.fillRect(kTableX - 16 + i * 8, top - 3 - (i % 2) * 2, 7, 3 + (i % 2) * 2,
               Color::hex(0x6f9a5a));
  }
  c.fillRect(kTableX + 12, top - 10, 10, 10, Color::hex(0x2a2a2a));  // the cash box
}

// The lamp hangs on a cord of this length from the roof over the table.
constexpr double kCord = 70;
constexpr double kLampTop = 30;

// The shade and the bulb, hanging straight down.
void drawLampAtRest(Canvas& c) {
  const Point bulb{kTableX, kLampTop + kCord};
  art::polygon(c,
               {{bulb.x - 14, bulb.y},
                {bulb.x + 14, bulb.y},
                {bulb.x + 6, bulb.y - 8},
                {bulb.x - 6, bulb.y - 8}},
               Color::hex(0x2e3a30));
  c.circle(bulb.x, bulb.y + 1, 3);
  c.fill(Color::hex(0xfff2c8));
}

// The lamp's light, from under the shade down past the floor.
void drawLampLight(Canvas& c) {
  const Point bulb{kTableX, kLampTop + kCord};
  art::polygon(c,
               {{bulb.x - 13, bulb.y},
                {bulb.x + 13, bulb.y},
                {bulb.x + 120, kFloor + 30},
                {bulb.x - 120, kFloor + 30}},
               Color::hex(0xffe2a0, 0.1));
}

// The lamp over the table swings a little, and its light with it. The swing
// is a few units, so the shade and the bulb are one small bitmap shifted with
// the bulb. The light is one translucent shape over much of the stage: filled
// live it costs a fraction of blending a bitmap of its box, most of which is
// empty.
ClipDefPtr lampDef() {
  return ClipBuilder("m19_lamp")
      .frames(120)
      .art([](Canvas& c, const Clip& self) {
        const double a = 0.05 * std::sin(self.currentFrame() * 2 * std::numbers::pi / 120);
        const Point bulb{kTableX + std::sin(a) * kCord, kLampTop + std::cos(a) * kCord};
        c.beginPath();
        c.moveTo(kTableX, kLampTop);
        c.lineTo(bulb.x, bulb.y - 6);
        c.stroke(Color::hex(0x101010), 1.2);
        c.save();
        c.translate(bulb.x - kTableX, bulb.y - kLampTop - kCord);
        drawLampLight(c);
        c.cached("mission19.lamp", {kTableX - 16, kLampTop + kCord - 10, 32, 16}, drawLampAtRest);
        c.restore();
      })
      .build();
}

// The crates the first gunman kneels behind, in front of him.
ClipDefPtr coverDef() {
  constexpr Rect kCrate{kT1X - 32, kCoverTop - 2, 66, kCoverHeight + 4};
  return mission_kit::cachedLayer("mission19.cover", kCrate, [](Canvas& c) {
    drawCrate(c, kT1X - 30, kCoverBottom, 62, kCoverHeight, 5);
  });
}

}  // namespace

void placeScene(ClipBuilder& b) {
  const int last = mission_frames::kPlay;
  b.place("bg", mission_kit::cachedBackdrop("mission19.bg", drawBackdrop), 1,
          mission_frames::kSuccess);
  b.place("T3", thirdManDef(), 1, last, kT3X, kFloor);
  b.place("T2", gunner2Def(), 1, last, kT2X, kFloor);
  b.place("T1", gunner1Def(), 1, last, kT1X, kFloor);
  b.place("cover", coverDef(), 1, last);
  b.place("lamp", lampDef(), 1, last);
  assault::placePlayerHitMarks(b, 1, last);
}

void drawPhoto(Canvas& c) {
  mission_kit::drawScenePhoto(c, "mission19.photo", 1.4, {kT3X + 10, kFloor - 50}, [](Canvas& cc) {
    drawBackdrop(cc);
    cc.translate(kT3X, kFloor);
    cc.scale(kScale, kScale);
    drawPerson(cc, bossLook(), Pose::Sit, 40);
  });
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  t.fallback = Surface::Metal;
  t.regions = {rect(Surface::Dust, 5, 170, 140, 100), rect(Surface::Dust, 185, 236, 34, 30),
               rect(Surface::Dust, 0, kFloor, 480, 320 - kFloor)};
  return t;
}

}  // namespace v2::scene19
