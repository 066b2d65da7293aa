// Mission 0: a window cleaner on his platform high up a glass tower.
#include <cmath>

#include "content/art_kit.hpp"
#include "content/person_rig.hpp"
#include "content/ui_kit.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/mission_definition.hpp"
#include "missions/mission_events.hpp"
#include "platform/clip.hpp"

namespace v2::scene00 {

namespace {

// Paints the tower as a cached still and hangs a moving carrier, holder, in front of it, with the
// cleaner T1 nested inside so that he travels with the platform. Holder rests on its first frame
// until frame 33 of the cleaner's react state sends it to frame 2, from where scripts lower it
// frame by frame. The surfaces table is laid out in stage units and does not follow the platform.
constexpr double kTowerX = 150;
constexpr double kTowerW = 210;
constexpr double kPlatformX = 228;  // the carrier's origin: the platform's middle
constexpr double kPlatformY = 150;
constexpr int kDescentFrames = 110;

void drawTower(Canvas& c) {
  c.beginPath();
  c.rect(0, 0, 480, 320);
  c.fill(Gradient::linear(
      0, 0, 0, 320,
      {{0, Color::hex(0x5fa8d8)}, {0.7, Color::hex(0xa9d6ee)}, {1, Color::hex(0xd8ecf4)}}));
  // Far towers.
  const double far[][3] = {{0, 120, 70}, {60, 60, 55}, {390, 90, 60}, {430, 40, 50}};
  for (const auto& t : far) {
    c.fillRect(t[0], t[1], t[2], 320 - t[1], Color::hex(0x7fa6c2));
    for (double y = t[1] + 8; y < 320; y += 12) {
      for (double x = t[0] + 6; x < t[0] + t[2] - 6; x += 10) {
        c.fillRect(x, y, 5, 6, Color::hex(0x9cc0d8));
      }
    }
  }
  // The glass tower the cleaner works on.
  c.fillRect(kTowerX - 6, 0, kTowerW + 12, 320, Color::hex(0x2d4a63));
  for (double y = 0; y < 320; y += 28) {
    // Six cells of 35 fill the width of 210. Each pane is 31 by 24 in a cell of 35 by 28, so the
    // dark base shows through as the frames.
    for (double x = kTowerX; x < kTowerX + kTowerW; x += 35) {
      c.beginPath();
      c.rect(x + 2, y + 2, 31, 24);
      c.fill(Gradient::linear(
          x, y, x + 31, y + 24,
          {{0, Color::hex(0x8cc9e8)}, {0.5, Color::hex(0x5d9cc4)}, {1, Color::hex(0x3b6f93)}}));
      art::polygon(c, {{x + 8, y + 2}, {x + 16, y + 2}, {x + 6, y + 26}, {x + 2, y + 26}},
                   Color::hex(0xffffff, 0.18));
    }
  }
  // The roof crane that holds the cables.
  c.fillRect(kTowerX - 10, 0, kTowerW + 20, 6, Color::hex(0x1f3347));
}

void drawPlatform(Canvas& c) {
  // Cables up to the roof.
  c.beginPath();
  c.moveTo(-38, -52);
  // The cables move with the platform, so they start far up: at its lowest point, 324.4, they
  // still reach -75.6, above the stage's top.
  c.lineTo(-38, -400);
  c.moveTo(38, -52);
  c.lineTo(38, -400);
  c.stroke(Color::hex(0x222a33), 1.2);
  // The gondola: rails and the deck.
  c.fillRect(-44, 0, 88, 7, Color::hex(0x6d7a86));
  c.fillRect(-44, -22, 88, 3, Color::hex(0xb7c2cc));
  for (double x = -44; x <= 44; x += 22) c.fillRect(x - 1, -22, 2, 22, Color::hex(0xb7c2cc));
  c.fillRect(-44, -52, 4, 52, Color::hex(0x8e9ba6));
  c.fillRect(40, -52, 4, 52, Color::hex(0x8e9ba6));
  c.fillRect(-44, -54, 88, 3, Color::hex(0x8e9ba6));
  c.fillRect(-30, -6, 22, 6, Color::hex(0x3c7fc0));  // a bucket on the deck
}

PersonLook cleanerLook() {
  PersonLook look;
  look.topType = TopType::Overalls;
  look.top = Color::hex(0x2f6db5);
  look.hairStyle = HairStyle::Cap;
  look.hat = Color::hex(0xe2a12b);
  look.vest = true;
  look.item = Item::Squeegee;
  return look;
}

ClipDefPtr cleanerDef() {
  const PersonLook look = cleanerLook();
  PersonSpec spec;
  spec.symbol = "cleaner";
  BodyState idle = rigState("idle", look, Pose::Work, 90, true, -1);
  // The state has to last beyond frame 33, where it releases the platform; 53 frames leave 20 more
  // for the panic.
  BodyState react = rigState("react", look, Pose::Panic, 53, false, -1);
  // The platform moves on as the cleaner panics.
  react.events.push_back({33, ev::playFrom("holder", 2)});
  BodyState death = rigState("death", look, Pose::Death, 60, false, -1);
  spec.states = {idle, react, death};
  return buildPersonClip(spec);
}

// The platform: rests while the cleaner works, then moves down the facade.
ClipDefPtr platformDef() {
  ClipBuilder b("holder");
  b.frames(kDescentFrames)
      .script(1,
              [](Clip& c) {
                c.stop();
                c.y = kPlatformY;
              })
      .art([](Canvas& c, const Clip&) { drawPlatform(c); })
      .place("T1", cleanerDef(), 1, kDescentFrames, 6, 0);
  for (int f = 2; f <= kDescentFrames; ++f) {
    // Frame 2 gives 151.6 and frame 110 gives 324.4, so the deck ends just below the 320 high
    // picture. Working y out from f keeps a frame's position the same however it is reached.
    b.script(f, [f](Clip& c) { c.y = kPlatformY + (f - 1) * 1.6; });
  }
  b.script(kDescentFrames, [](Clip& c) { c.stop(); });
  return b.build();
}

}  // namespace

void placeScene(ClipBuilder& b) {
  b.place("bg", mission_kit::cachedBackdrop("mission0.bg", drawTower), 1, mission_frames::kSuccess)
      .place("holder", platformDef(), 1, mission_frames::kPlay, kPlatformX, kPlatformY);
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  // The sky boxes end above the far roofs: on the left the highest roof is at 60 and the box stops
  // at 55, on the right they are at 40 and 30.
  t.regions = {rect(Surface::Glass, kTowerX, 0, kTowerW, 320),
               rect(Surface::Air, 0, 0, kTowerX, 55),
               rect(Surface::Air, kTowerX + kTowerW, 0, 120, 30)};
  return t;
}

}  // namespace v2::scene00
