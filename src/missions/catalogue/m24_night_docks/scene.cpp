/*
 * Draws the night pier of mission 24 and builds its four people. The still parts are painted once
 * through a cached backdrop, while the hanging load and the people are clips that redraw from
 * their frame number. placeScene puts them together in depth order, and the position constants tie
 * each man to his scan area. The sleeping checker sits between two layers of his booth, the back
 * in the backdrop and the front in a clip of its own, and drawPhoto repeats that layering.
 */
#include "missions/catalogue/m24_night_docks/scene.hpp"

#include <cmath>
#include <numbers>
#include <optional>

#include "content/art_kit.hpp"
#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "content/ui_clips.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/kit/photos.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"
#include "platform/clip.hpp"

namespace v2::scene24 {

namespace {

using scene::TimeOfDay;

constexpr double kPi = std::numbers::pi;
constexpr TimeOfDay kTime = TimeOfDay::Night;
// Night colouring for painted things. Light sources such as the bridge windows and the warning
// light take Color::hex directly, so the tint doesn't dull them.
const scene::Tint tinted{kTime};

// The y of the pier's edge, with y growing downwards. The sea, the pier, the crane legs and the
// water's surface region are all measured from it.
constexpr double kQuay = 238;
// Shared by the booth's back and front, the sleeper, his scan area and the photo, so that they
// move as one. The booth's rectangles in surfaces() are plain numbers and must be moved by hand.
constexpr double kBoothX = 62;
constexpr double kBoothY = 292;
constexpr double kBoothScale = 1.1;
constexpr double kWaverX = 168;  // T1
constexpr double kWaverY = 298;
constexpr double kSealsX = 300;  // T2
constexpr double kSealsY = 286;
constexpr double kLasherX = 392;  // T4
constexpr double kLasherY = 294;

// A steel box of the kind the ship carries, `w` long, its doors to the right.
void drawContainer(Canvas& c, double x, double y, double w, double h, uint32_t rgb) {
  const Color body = tinted(rgb);
  c.fillRect(x, y, w, h, body);
  c.beginPath();
  // The ribs gather in one path and are shaded by a single fill. A box 38 wide gets 11 of them,
  // from x + 3 to x + 35.
  for (double cx = x + 3; cx < x + w - 1; cx += 3.2) c.rect(cx, y + 1, 1, h - 2);
  c.fill(Color::hex(0x000000, 0.22));
  c.fillRect(x, y, w, 1.2, body.mix(Color::hex(0xffffff), 0.2));
  c.fillRect(x + w - 2, y, 2, h, body.mix(Color::hex(0x000000), 0.4));
}

// --- The backdrop -------------------------------------------------------------------

void drawShip(Canvas& c) {
  // Hull alongside the pier, the containers stacked five high on her deck and
  // the bridge at her stern.
  art::polygon(c, {{150, 128}, {480, 128}, {480, 232}, {170, 232}}, tinted(0x2a2e3a));
  c.fillRect(150, 128, 330, 4, tinted(0xc03a2a));
  c.fillRect(170, 222, 310, 10, tinted(0x8a2a22));
  c.text("NORTH STAR", 230, 190, 12, Font::SansBold, tinted(0xe8e4da), Align::Left);
  const uint32_t colours[] = {0xb03a2a, 0x2a5a8a, 0x3a7a3a, 0xc08a2a, 0x6a6a6a, 0x8a3a6a};
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 6; ++col) {
      // The remainder by 6 gives two alternating colours in a row: row 0 uses entries 0 and 3, row
      // 1 uses 1 and 4. The top row skips odd columns, which leaves gaps in the skyline of the
      // stack.
      const uint32_t seed = static_cast<uint32_t>(row * 7 + col * 3);
      if (row == 4 && col % 2 == 1) continue;
      // Boxes are 38 by 11.5 on a grid of 40 by 12, so a thin gap shows between them. The lowest
      // row ends at 127.5, just above the deck at 128, and the last column at 408, short of the
      // bridge.
      drawContainer(c, 170 + col * 40, 116 - row * 12, 38, 11.5, colours[seed % 6]);
    }
  }
  c.fillRect(420, 40, 56, 88, tinted(0xe8e4dc));
  c.beginPath();
  for (double y = 50; y < 120; y += 16) c.rect(424, y, 48, 6);
  c.fill(Color::hex(0xffd890, 0.85));
  c.fillRect(440, 24, 6, 16, tinted(0x8a8a8a));
}

void drawCraneLegs(Canvas& c) {
  const Color steel = tinted(0xe0b020);
  for (double x : {104.0, 190.0}) {
    c.fillRect(x - 3, 20, 6, kQuay + 30 - 20, steel);
  }
  c.beginPath();
  // Five crossed braces, starting at y 40, 80, 120, 160 and 200; the last ends at 240, about level
  // with the pier's edge.
  for (double y = 40; y < kQuay; y += 40) {
    c.moveTo(104, y);
    c.lineTo(190, y + 40);
    c.moveTo(190, y);
    c.lineTo(104, y + 40);
  }
  c.stroke(steel.mix(Color::hex(0x000000), 0.3), 1.4);
  c.fillRect(60, 18, 420, 8, steel);
  c.fillRect(120, 8, 40, 12, tinted(0x8a8a86));
}

void drawBackdrop(Canvas& c) {
  // Painted from back to front. The sky runs down to 200 and the sea starts at 196, so no seam
  // opens between them.
  scene::drawSky(c, {0, 0, 480, 200}, kTime, 0, 24);
  scene::drawSkyline(c, {0, 120, 200, 80}, kTime, 0, 241);
  scene::drawSea(c, {0, 196, 480, kQuay - 196}, kTime, 0);
  drawShip(c);
  drawCraneLegs(c);
  // The pier: concrete, the yellow edge, rails for the crane, a bollard.
  c.beginPath();
  c.rect(0, kQuay, 480, 320 - kQuay);
  c.fill(Gradient::linear(0, kQuay, 0, 320, {{0, tinted(0x6a6660)}, {1, tinted(0x8a847a)}}));
  c.fillRect(0, kQuay, 480, 3, Color::hex(0xc8a020));
  c.beginPath();
  c.rect(0, 256, 480, 1.4);
  c.rect(0, 304, 480, 1.4);
  c.fill(tinted(0xa0a0a0));
  // Two boxes already ashore, the nearer one being lashed.
  drawContainer(c, 412, 252, 68, 40, 0x2a5a8a);
  drawContainer(c, 330, 226, 50, 30, 0x3a7a3a);
  scene::drawLampPost(c, 250, 262, 1.2, true);
  scene::drawGuardBooth(c, kBoothX, kBoothY, kBoothScale, kTime);
}

// --- Moving props ---------------------------------------------------------------------

constexpr int kLiftFrames = 360;

// A container comes down on the crane's cables, swinging a little, waits, and
// goes back up for the next.
ClipDefPtr craneLoadDef() {
  return ClipBuilder("crane_load")
      .frames(kLiftFrames)
      .art([](Canvas& c, const Clip& self) {
        const double t = self.currentFrame() - 1;
        // A cosine eases the load between its two ends: y is 60 at frame 1 and 170 at frame 181,
        // then it climbs again and meets the start of the loop without a jump in height.
        const double k = 0.5 - 0.5 * std::cos(t / kLiftFrames * 2 * kPi);
        const double y = 60 + k * 110;
        // The sway shrinks from 3 units at the top to 1.5 at the bottom. It is added to the box
        // and to the lower cable ends alike, which keeps them joined while the upper ends stay
        // fixed.
        const double swing = std::sin(t * 0.05) * 3 * (1 - k * 0.5);
        const double x = 262;
        c.fillRect(x - 10, 20, 20, 8, tinted(0x5a5a58));
        art::line(c, x - 6, 28, x - 16 + swing, y, tinted(0x9a9a98), 0.8);
        art::line(c, x + 6, 28, x + 16 + swing, y, tinted(0x9a9a98), 0.8);
        drawContainer(c, x - 24 + swing, y, 48, 18, 0xc08a2a);
        // The crane's warning light.
        const bool on = std::fmod(t, 30.0) < 15;
        // Lit for 15 frames and dim for 15. Twelve such blinks fill the 360 frames, so the rhythm
        // carries over the loop.
        c.circle(140, 6, on ? 5 : 2);
        c.fill(Color::hex(0xff5a3a, on ? 0.5 : 0.2));
      })
      .build();
}

ClipDefPtr boothFrontDef() {
  return makeArtDef("booth_front", [](Canvas& c, const Clip&) {
    c.cached("mission24.booth", {kBoothX - 32, kBoothY - 94, 64, 96}, [](Canvas& cc) {
      scene::drawGuardBoothFront(cc, kBoothX, kBoothY, kBoothScale, kTime);
      cc.text("PIER 9", kBoothX, kBoothY - 86, 5.5, Font::SansBold, Color::hex(0xf4f0e0),
              Align::Center);
    });
  });
}

// --- The people ------------------------------------------------------------------------

PersonLook dockerLook(uint32_t skin, uint32_t overalls, uint32_t hat) {
  PersonLook l;
  l.skin = Color::hex(skin);
  l.hairStyle = HairStyle::Helmet;
  l.hat = Color::hex(hat);
  l.topType = TopType::Overalls;
  l.top = Color::hex(overalls);
  l.trousers = Color::hex(overalls);
  l.shoes = Color::hex(0x2a1a10);
  l.vest = true;
  // Tinting comes last, over the finished look, so callers pass plain daylight colours.
  return scene::tintLook(l, kTime);
}

PersonLook checkerLook() {
  PersonLook l;
  l.skin = Color::hex(0xe0b090);
  l.hairStyle = HairStyle::Cap;
  l.hat = Color::hex(0x2a3a5a);
  l.topType = TopType::Uniform;
  l.top = Color::hex(0x4a5a7a);
  l.trousers = Color::hex(0x2a2a34);
  l.build = Build::Heavy;
  return scene::tintLook(l, kTime);
}

// The lamp wand in the docker's raised hand, glowing orange.
ClipDefPtr waverDef() {
  const PersonLook look = dockerLook(0xc08a62, 0x2a4a7a, 0xf2a516);
  BodyState idle = rigState("idle", look, Pose::Wave, poseLength(Pose::Wave), true);
  // Keeps the rig's own drawing before idle.draw is replaced; the new function calls it first and
  // lays the glow over the body.
  const auto wave = idle.draw;
  idle.draw = [look, wave](Canvas& c, int frame) {
    wave(c, frame);
    // Clip frames count from 1 and pose time from 0, hence the minus one. Anchoring the glow to
    // this zone makes it follow the pose.
    const Rect z = personHitZone(look, Pose::Wave, frame - 1);
    c.circle(z.right() + 2, z.y - 4, 7);
    c.fill(Gradient::radialFrom(z.right() + 2, z.y - 4, 0.5, 7,
                                {{0, Color::hex(0xffa030, 0.7)}, {1, Color::hex(0xffa030, 0)}}));
  };
  PersonSpec spec;
  spec.symbol = "docker_lamp";
  spec.states = {idle, rigState("react", look, Pose::Duck, 90, false),
                 rigState("death", look, Pose::Death, 60, false)};
  return buildPersonClip(spec);
}

ClipDefPtr sealsDef() {
  return standardPerson("docker_seals", dockerLook(0xe0b090, 0x5a5a5a, 0xe8e8e0), Pose::Talk,
                        Pose::Flinch, -1, 0.95);
}

ClipDefPtr lasherDef() {
  return standardPerson("docker_lashing", dockerLook(0x8a5a3a, 0x3a5a3a, 0xf2a516), Pose::Work,
                        Pose::Duck);
}

// Asleep on his stool: slumped over to one side, breathing slowly, the Zs
// rising from under his cap.
void drawSleeper(Canvas& c, int frame) {
  const PersonLook look = checkerLook();
  // Pose time runs at 0.4 of the frame rate, which slows the breathing. checkerDef's zone uses the
  // same factor, so change both together.
  const double t = (frame - 1) * 0.4;
  c.save();
  c.rotate(0.1);
  drawPerson(c, look, Pose::Sit, t);
  c.restore();
  const Rect z = personHitZone(look, Pose::Sit, t);
  for (int i = 0; i < 3; ++i) {
    // The three letters are a third of a cycle apart: at frame 1 k is 0, 1/3 and 2/3. One cycle is
    // 90 frames, the length of the idle state, so the stream has no break where it loops.
    const double k = std::fmod((frame - 1) / 90.0 + i / 3.0, 1.0);
    c.text("z", z.right() + 4 + k * 10, z.y - k * 16, 4 + k * 4, Font::SansBold,
           Color::hex(0xe8e4da, 0.8 * (1 - k)));
  }
}

ClipDefPtr checkerDef() {
  const PersonLook look = checkerLook();
  BodyState idle;
  idle.label = "idle";
  idle.frames = 90;
  idle.draw = drawSleeper;
  idle.zone = [look](int frame) -> std::optional<Rect> {
    return personHitZone(look, Pose::Sit, (frame - 1) * 0.4);
  };
  PersonSpec spec;
  spec.symbol = "checker";
  spec.states = {idle, rigState("react", look, Pose::Flinch, 60, false),
                 rigState("death", look, Pose::Death, 60, false)};
  return buildPersonClip(spec);
}

}  // namespace

void placeScene(ClipBuilder& b) {
  b.place("bg", mission_kit::cachedBackdrop("mission24.bg", drawBackdrop), 1,
          mission_frames::kSuccess);
  b.place("crane_load", craneLoadDef(), 1, mission_frames::kPlay);
  // The sleeper goes in before booth_front, which has to cover him. The other three follow in
  // order of their y, the nearest man last.
  b.place("T3", checkerDef(), 1, mission_frames::kPlay, kBoothX - 2, kBoothY - 4);
  b.place("booth_front", boothFrontDef(), 1, mission_frames::kPlay);
  b.place("T2", sealsDef(), 1, mission_frames::kPlay, kSealsX, kSealsY);
  b.place("T4", lasherDef(), 1, mission_frames::kPlay, kLasherX, kLasherY);
  b.place("T1", waverDef(), 1, mission_frames::kPlay, kWaverX, kWaverY);
  // The x follows the man's constant, but y and the distance text are fixed: this area spans x 146
  // to 196 and y 180 to 290. Numbers 1 to 4 go with T1 to T4.
  mission_kit::placeScanArea(b, 1, {kWaverX - 22, 180, 50, 110}, "226 m");
  mission_kit::placeScanArea(b, 2, {kSealsX - 26, 170, 44, 110}, "231 m");
  mission_kit::placeScanArea(b, 3, {kBoothX - 24, 180, 48, 100}, "219 m");
  mission_kit::placeScanArea(b, 4, {kLasherX - 16, 180, 44, 110}, "234 m");
}

void drawPhoto(Canvas& c) {
  mission_kit::drawScenePhoto(
      c, "mission24.photo", 1.7, {kBoothX + 10, kBoothY - 44}, [](Canvas& cc) {
        drawBackdrop(cc);
        cc.save();
        cc.translate(kBoothX - 2, kBoothY - 4);
        // Frame 30 catches the letters at about 0.32, 0.66 and 0.99 of their rise, so two are
        // visible and the third has all but faded.
        drawSleeper(cc, 30);
        cc.restore();
        scene::drawGuardBoothFront(cc, kBoothX, kBoothY, kBoothScale, kTime);
      });
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  // Rectangles overlap, and nearer things are listed ahead of what lies behind: the point (60,
  // 230) is in the booth's window, then the booth, then the water. Keep that order when adding
  // one. The open pier, for instance (200, 270), is in none and is left to the table's default.
  t.regions = {
      rect(Surface::Glass, 40, 216, 40, 36),          rect(Surface::Metal, 34, 200, 56, 92),
      rect(Surface::Metal, 326, 226, 52, 28),         rect(Surface::Metal, 408, 250, 72, 45),
      rect(Surface::Water, 0, 205, 480, kQuay - 205), rect(Surface::Glass, 418, 40, 58, 90),
      rect(Surface::Metal, 160, 65, 250, 65),         rect(Surface::Metal, 180, 128, 300, 78),
      rect(Surface::Metal, 60, 18, 330, 10),          rect(Surface::Air, 0, 0, 59, 205)};
  return t;
}

}  // namespace v2::scene24
