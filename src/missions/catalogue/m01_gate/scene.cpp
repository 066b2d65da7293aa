// Mission 1: "CERBERUS THE GUARDIAN". A burly guard keeps the gate of a walled
// estate at dusk, his dog at his feet and a three-headed stone hound on the
// gate pillar.
#include <cmath>
#include <vector>

#include "content/art_kit.hpp"
#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/kit/marks.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/mission_definition.hpp"
#include "missions/mission_events.hpp"
#include "platform/clip.hpp"

namespace v2::scene01 {

namespace {

using scene::TimeOfDay;
// Paints the estate at dusk as one cached backdrop and sets a blood mark, a dog clip and the guard
// T1 in front of it. The dog gets no orders from the guard: scripts on its own frames read his
// current label and move it from sitting to barking to lying. The same drawing functions serve the
// statue on the pillar, the stage and the results photo. The layout constants are shared by the
// stage, the photo and part of the surfaces table, so moving one shifts them together.
constexpr TimeOfDay kTime = TimeOfDay::Dusk;

// Layout in stage units. The guard stands in the middle band of the stage,
// clear of the fire button and the magazine display at the bottom.
constexpr double kWallFoot = 214;  // where the estate wall and the gate stand
constexpr double kRoad = 240;      // the pavement's front edge
constexpr double kPillarL = 172;   // the gate's pillars
constexpr double kPillarR = 274;
constexpr double kPillarW = 18;
constexpr double kPillarTop = 142;
constexpr double kBoothX = 352;
constexpr double kGuardX = 326;  // the guard's feet, in front of the booth
constexpr double kGuardY = 236;
constexpr double kDogX = 292;
constexpr double kDogY = 240;

const scene::Tint tinted{kTime};

using art::smoothPath;

// --- The dogs ------------------------------------------------------------------------

struct DogPaint {
  Color coat;
  Color tan;
  Color dark;
  // More than a paint choice: it also stops the wagging, panting and breathing and leaves out the
  // tongue, the glint in the eye and the collar.
  bool stone = false;
};

DogPaint liveDog() {
  return {tinted(0x2b221e), tinted(0xb8733a), tinted(0x15100e), false};
}
DogPaint stoneDog() {
  return {tinted(0xa9a69c), tinted(0xc9c5b9), tinted(0x6f6c64), true};
}

// One head at the end of the neck, looking +x; `open` 0..1 opens the jaw.
void drawDogHead(Canvas& c, double x, double y, double angle, double open, bool earsDown,
                 bool eyesShut, const DogPaint& p) {
  const Color ink = Color::hex(0x15161b);
  c.save();
  c.translate(x, y);
  c.rotate(angle);
  // Ear behind, skull, muzzle, lower jaw.
  c.beginPath();
  if (earsDown) {
    c.moveTo(-3.5, -2.5);
    c.lineTo(-7.5, 1.5);
    c.lineTo(-2, 0.5);
  } else {
    c.moveTo(-3.2, -3);
    c.lineTo(-2.4, -10.5);
    c.lineTo(0.6, -3.8);
  }
  c.closePath();
  c.fill(p.dark);
  // Turns the opening into an angle in radians: a fully open jaw hangs 0.5, about 29 degrees,
  // below the closed one.
  const double jaw = open * 0.5;
  c.save();
  c.translate(2.2, 1.6);
  c.rotate(jaw);
  c.roundedRect(0, -0.8, 6.6, 2.2, 1);
  c.fill(p.tan);
  c.restore();
  // A slightly open mouth shows no tongue. Above 0.2 it hangs lower and longer as the jaw drops:
  // at 1 its centre is at 4.6 and its half height 2.9.
  if (open > 0.2 && !p.stone) {
    c.ellipse(5.5, 2.4 + open * 2.2, 1.3, 1.9 + open);
    c.fill(Color::hex(0xe0607a));
  }
  // The skull goes over the far ear and the jaw so that it hides where they join; the near ear is
  // painted last, on top of it.
  smoothPath(c, {{-4.5, -1},
                 {-2.5, -4.6},
                 {1.8, -4.4},
                 {4, -2.6},
                 {9.4, -1.4},
                 {9.6, 1.2},
                 {3, 2.2},
                 {-3.2, 3.2}});
  c.fill(p.coat);
  smoothPath(c, {{3, -1.6}, {9.2, -1.2}, {9.4, 1.1}, {3.5, 1.8}});
  c.fill(p.tan);
  c.circle(9.2, -1.0, 1.2);
  c.fill(p.stone ? p.dark : ink);
  if (eyesShut) {
    art::line(c, 0.2, -1.8, 2.2, -1.6, p.dark, 0.5);
  } else {
    c.circle(1.4, -1.9, 0.85);
    c.fill(p.stone ? p.dark : ink);
    if (!p.stone) {
      c.circle(1.65, -2.15, 0.3);
      c.fill(Color::hex(0xffffff, 0.8));
    }
  }
  c.circle(0.6, -3.2, 0.6);
  c.fill(p.tan);
  // The ear in front.
  c.beginPath();
  if (earsDown) {
    c.moveTo(-2.2, -3);
    c.lineTo(-5.6, 2.6);
    c.lineTo(-0.5, 0.2);
  } else {
    c.moveTo(-2, -3.6);
    c.lineTo(-0.4, -10.8);
    c.lineTo(1.6, -4);
  }
  c.closePath();
  c.fill(p.coat);
  c.restore();
}

// Only Sit looks at the head count; Bark and Lie draw one head whatever they are given.
enum class DogPose { Sit, Bark, Lie };

// A dog standing with its feet on the origin, facing +x; t animates tail,
// breath and bark.
void drawDog(Canvas& c, DogPose pose, double t, int heads, const DogPaint& p) {
  const Color collar = tinted(0xc0392b);
  // One wag takes about 14 frames at 0.45 radians a frame, and about 7 while barking.
  const double wag = p.stone ? 0 : std::sin(t * (pose == DogPose::Bark ? 0.9 : 0.45));
  const double pant = p.stone ? 0 : 0.5 + 0.5 * std::sin(t * 0.5);
  c.ellipse(0, 0, 16, 1.8);
  c.fill(Color::hex(0x0b1020, 0.25));
  // The root stays put and the swing grows towards the tip: with a at 1 the tip is 13 above the
  // root, with a at -1 only 3.
  auto tail = [&](double baseX, double baseY, double a) {
    c.beginPath();
    c.moveTo(baseX, baseY);
    c.curveTo(baseX - 5, baseY - 1 + a * 2, baseX - 9, baseY - 4 - a * 4, baseX - 10 - a * 2,
              baseY - 8 - a * 5);
    c.stroke(p.coat, 2.2);
  };
  // Callers end a leg at -0.6, not 0: the paw's centre then lies at -1.2 and, with a half height
  // of 1.2, its sole rests exactly on the ground.
  auto leg = [&](double x0, double y0, double x1, double y1, const Color& col) {
    art::line(c, x0, y0, x1, y1, col, 3.2);
    c.ellipse(x1 + 1.2, y1 - 0.6, 2.2, 1.2);
    c.fill(p.tan);
  };
  switch (pose) {
    case DogPose::Sit: {
      tail(-13, -2, wag);
      c.ellipse(-8, -7.5, 8.5, 7.5);
      c.fill(p.coat);
      smoothPath(c, {{-14, -6}, {-11, -17}, {-2, -26}, {4, -28}, {8, -21}, {7, -8}, {-2, -3}});
      c.fill(p.coat);
      smoothPath(c, {{3, -24}, {7.5, -20}, {6.5, -11}, {3, -13}});
      c.fill(p.tan);
      leg(3, -13, 4, -0.6, p.coat);
      leg(6.5, -13, 7.5, -0.6, p.coat);
      c.ellipse(-4, -1.2, 5, 1.6);
      c.fill(p.coat);
      if (!p.stone) {
        art::line(c, 1.2, -27.4, 7.4, -25.6, collar, 1.6);
      }
      const double breathe = p.stone ? 0 : std::sin(t * 0.2) * 0.3;
      // Exactly 3 picks the fan of necks; other counts fall through to the single head.
      if (heads == 3) {
        // Three necks fan out from the chest: one head howls, one watches,
        // one snarls at the road.
        const Point heads3[] = {{-3, -41}, {5.5, -36}, {12, -27}};
        const double angles[] = {-0.8, -0.1, 0.55};
        // The necks are finished before the heads begin, so that no neck is painted across a
        // neighbour's face.
        for (int i = 0; i < 3; ++i) {
          art::line(c, 2, -22, heads3[i].x - 1, heads3[i].y + 1, p.coat, 6.5);
        }
        for (int i = 0; i < 3; ++i) {
          drawDogHead(c, heads3[i].x, heads3[i].y, angles[i], i == 0 ? 0.5 : 0.25, false, false, p);
        }
      } else {
        // Panting opens the mouth to 0.7 at most, so the tongue slips in and out of view as it
        // crosses the 0.2 limit.
        drawDogHead(c, 4.5, -32.5 + breathe, 0, pant * 0.7, false, false, p);
      }
      break;
    }
    case DogPose::Bark: {
      // The negative half of the wave is cut to 0 and the rest squared, which gives a short snap
      // and then a pause. A cycle lasts about 11 frames; at t = 3 the mouth is almost fully open.
      const double bark = std::pow(std::max(0.0, std::sin(t * 0.55)), 2);
      // The absolute value makes two hops for each bark.
      const double hop = std::fabs(std::sin(t * 0.55)) * 0.8;
      c.save();
      // The shadow was painted before this shift, so it stays on the ground while the dog leaves
      // it.
      c.translate(0, -hop);
      tail(-13, -20, wag);
      leg(-11, -15, -13, -0.6, p.coat);
      leg(-8, -15, -7, -0.6, p.coat);
      smoothPath(c, {{-15, -19}, {-8, -23}, {4, -23}, {9, -19}, {6, -13}, {-6, -13}, {-14, -14}});
      c.fill(p.coat);
      leg(5, -15, 6, -0.6, p.coat);
      leg(8, -15, 10, -0.6, p.coat);
      smoothPath(c, {{4, -25}, {10, -27}, {11, -18}, {7, -16}});
      c.fill(p.coat);
      art::line(c, 5.4, -25.2, 10.4, -23.2, collar, 1.6);
      drawDogHead(c, 10.5, -29, -0.15 - bark * 0.15, bark, false, false, p);
      // The sound strokes appear only near the height of a bark, when the sine is above about
      // 0.63, and fade with it through their alpha.
      if (bark > 0.4) {
        c.beginPath();
        for (int i = 0; i < 3; ++i) {
          const double a = -0.5 + i * 0.45;
          c.moveTo(22 + std::cos(a) * 2, -29 + std::sin(a) * 2);
          c.lineTo(22 + std::cos(a) * 6, -29 + std::sin(a) * 6);
        }
        c.stroke(Color::hex(0xffffff, 0.8 * bark), 0.8);
      }
      c.restore();
      break;
    }
    case DogPose::Lie: {
      // Nothing in this pose uses t, so the lying dog is completely still.
      tail(-14, -2, 0);
      smoothPath(c, {{-17, -3}, {-12, -10}, {2, -11}, {9, -7}, {8, -1}, {-14, -0.5}});
      c.fill(p.coat);
      c.ellipse(-10, -4.5, 6, 4.5);
      c.fill(p.coat);
      c.roundedRect(4, -2.4, 13, 2.4, 1.2);
      c.fill(p.tan);
      drawDogHead(c, 11.5, -5.2, 0.12, 0, true, true, p);
      break;
    }
  }
}

// The guard dog: sits and pants; barks once its master is startled; lies
// down beside him once he falls.
ClipDefPtr dogDef() {
  // These lengths place sitting on frames 1 to 60, barking on 61 to 150 and lying on 151 to 210.
  // The later starts derive from the earlier ends, so a length can change without touching the
  // labels.
  constexpr int kSit = 60;
  constexpr int kBarkFirst = kSit + 1;
  constexpr int kBarkLast = kSit + 90;
  constexpr int kLieFirst = kBarkLast + 1;
  constexpr int kLieLast = kBarkLast + 60;
  ClipBuilder b("guard_dog");
  b.frames(kLieLast).label("sit", 1).label("bark", kBarkFirst).label("lie", kLieFirst);
  // The dog watches its master: the guard's state decides its own.
  auto watch = [](Clip& dog) {
    Clip* guard = ev::missionOf(dog)->child("T1");
    // The guard is looked up anew on each run; without him the dog just carries on with its
    // current loop.
    if (!guard) return;
    const std::string state = guard->currentLabel();
    const std::string own = dog.currentLabel();
    // Death is tested first and from either loop, so a guard who falls without being startled
    // sends the dog straight from sitting to lying.
    if (state == "death" && own != "lie") {
      dog.gotoAndPlay("lie");
    } else if (state == "react" && own == "sit") {
      dog.gotoAndPlay("bark");
    }
  };
  // The lying frames carry no watch, so lying down is final whatever label the guard shows
  // afterwards.
  for (int f = 1; f <= kBarkLast; ++f) b.script(f, watch);
  // Closes the sitting loop. The watch compares states rather than waiting for a change, so if
  // this jump wins on the frame where the guard is startled, frame 1 tests him again.
  b.script(kSit, [](Clip& dog) { dog.gotoAndPlay("sit"); });
  b.script(kBarkLast, [](Clip& dog) { dog.gotoAndPlay("bark"); });
  b.script(kLieLast, [](Clip& dog) { dog.stop(); });
  b.art([=](Canvas& c, const Clip& self) {
    const int f = self.currentFrame();
    c.save();
    c.scale(-1, 1);  // faces the road on the left
    // Tested from the last stretch backwards, so each branch needs only its lower bound;
    // subtracting the first frame starts the pose's clock at 0.
    if (f >= kLieFirst) {
      drawDog(c, DogPose::Lie, f - kLieFirst, 1, liveDog());
    } else if (f >= kBarkFirst) {
      drawDog(c, DogPose::Bark, f - kBarkFirst, 1, liveDog());
    } else {
      drawDog(c, DogPose::Sit, f, 1, liveDog());
    }
    c.restore();
  });
  return b.build();
}

// --- The backdrop --------------------------------------------------------------------

void drawPillar(Canvas& c, double x, bool statue) {
  const Color stone = tinted(0xc9b79a);
  const Color shade = tinted(0x8f7f68);
  c.fillRect(x, kPillarTop, kPillarW, kWallFoot - kPillarTop, stone);
  c.fillRect(x + kPillarW - 5, kPillarTop, 5, kWallFoot - kPillarTop, shade);
  // The joints fall at 154, 166, 178, 190 and 202, stopping before the foot at 214.
  for (double y = kPillarTop + 12; y < kWallFoot; y += 12) {
    c.fillRect(x, y, kPillarW, 0.8, shade.withAlpha(0.6));
  }
  c.fillRect(x - 3, kPillarTop - 6, kPillarW + 6, 6, tinted(0xdccbae));
  c.fillRect(x - 3, kPillarTop - 1, kPillarW + 6, 1, shade);
  if (statue) {
    c.save();
    // The origin moves to the top of the capstone, 6 above the pillar, because the dog is drawn
    // with its feet at 0. The negative x scale then turns it to the left.
    c.translate(x + kPillarW / 2 + 1, kPillarTop - 6);
    c.scale(-0.82, 0.82);
    // A dark rim first, so the grey stone reads against the sky.
    DogPaint rim = stoneDog();
    // With one colour for all parts the copy becomes a plain silhouette, while its stone flag
    // still keeps it motionless.
    rim.coat = rim.tan = rim.dark = tinted(0x4f4c46);
    // Four copies, each shifted 0.7 before the 0.82 scaling, leave a rim of about 0.57 stage units
    // once the grey dog covers their middle.
    for (const Point d : {Point{-0.7, 0}, Point{0.7, 0}, Point{0, -0.7}, Point{0, 0.7}}) {
      c.save();
      c.translate(d.x, d.y);
      drawDog(c, DogPose::Sit, 0, 3, rim);
      c.restore();
    }
    drawDog(c, DogPose::Sit, 0, 3, stoneDog());
    c.restore();
  } else {
    // The ball's centre is at 131 with a radius of 5, so it touches the capstone's top at 136.
    c.circle(x + kPillarW / 2, kPillarTop - 11, 5);
    c.fill(tinted(0xdccbae));
  }
}

void drawMansion(Canvas& c) {
  scene::FacadeStyle style;
  // The style takes plain colours along with the time of day, whereas shapes painted directly here
  // are tinted first.
  style.wall = Color::hex(0xe8d9bd);
  style.trim = Color::hex(0xf7efe0);
  style.cols = 5;
  style.rows = 2;
  style.litShare = 0.6;
  style.time = kTime;
  style.seed = 11;
  // The house spans y 102 to 178. Its foot is where the drive ends, at kWallFoot - 36, so the two
  // must move together.
  const Rect house{26, kWallFoot - 112, 136, 76};
  const Color roof = tinted(0x7a3b2e);
  c.fillRect(house.x + 96, house.y - 40, 10, 24, tinted(0x8a4b3a));
  c.fillRect(house.x + 94, house.y - 42, 14, 3, tinted(0x5a2a20));
  art::polygon(c,
               {{house.x - 8, house.y + 1},
                {house.x + 26, house.y - 26},
                {house.right() - 26, house.y - 26},
                {house.right() + 8, house.y + 1}},
               roof);
  for (double y = house.y - 20; y < house.y; y += 5) {
    c.fillRect(house.x, y, house.width, 0.7,
               scene::tint(Color::hex(0x4a2018), kTime).withAlpha(0.5));
  }
  scene::drawFacade(c, house, style);
  c.fillRect(house.x - 8, house.y - 1, house.width + 16, 3, tinted(0x5a2a20));
  // The porch with its door over the drive.
  c.fillRect(house.x + 56, house.bottom() - 30, 24, 30, tinted(0xf7efe0));
  c.fillRect(house.x + 61, house.bottom() - 24, 14, 24, tinted(0x5a3a2a));
  c.circle(house.x + 72, house.bottom() - 12, 0.8);
  c.fill(tinted(0xf2c230));
}

void drawGateScene(Canvas& c) {
  // Everything from here on is painted from far to near, and each layer hides the feet of the one
  // behind it; a changed order would put hills or lawn over the house.
  scene::drawSky(c, {0, 0, 480, kWallFoot}, kTime, 0, 5);
  // Hills behind the estate.
  c.beginPath();
  c.moveTo(0, kWallFoot - 70);
  c.curveTo(90, kWallFoot - 110, 170, kWallFoot - 88, 250, kWallFoot - 100);
  c.curveTo(330, kWallFoot - 112, 410, kWallFoot - 86, 480, kWallFoot - 98);
  c.lineTo(480, kWallFoot);
  c.lineTo(0, kWallFoot);
  c.closePath();
  c.fill(tinted(0x5d7a52).mix(Color::hex(0x6e4c86), 0.3));
  scene::drawHaze(c, {0, kWallFoot - 110, 480, 50}, kTime, 0.3);
  const double treeX[] = {8, 196, 246, 300, 392, 452};
  for (int i = 0; i < 6; ++i) {
    // The index varies the row: heights run 64, 78, 92 and repeat, the kinds alternate, and each
    // tree has its own seed.
    scene::drawTree(c, treeX[i], kWallFoot - 26, 64 + (i % 3) * 14,
                    i % 2 ? scene::TreeKind::Pine : scene::TreeKind::Deciduous, 0,
                    static_cast<uint32_t>(i + 3), kTime);
  }
  // The lawn and the drive behind the wall.
  c.fillRect(0, kWallFoot - 40, 480, 40, tinted(0x5f8a44));
  c.fillRect(0, kWallFoot - 40, 480, 1.5, tinted(0x7aa85a));
  drawMansion(c);
  c.beginPath();
  c.moveTo(kPillarL + kPillarW + 4, kWallFoot);
  c.lineTo(kPillarR - 4, kWallFoot);
  c.curveTo(180, kWallFoot - 20, 120, kWallFoot - 28, 106, kWallFoot - 36);
  c.lineTo(86, kWallFoot - 36);
  c.curveTo(110, kWallFoot - 26, 150, kWallFoot - 16, kPillarL + kPillarW + 4, kWallFoot);
  c.closePath();
  c.fill(tinted(0xc7b28c));
  for (int i = 0; i < 5; ++i) {
    // The bushes stand at 14, 48, 82, 216 and 250; the extra 100 after the third leaves a gap
    // beside the porch.
    scene::drawBush(c, 14 + i * 34.0 + (i > 2 ? 100 : 0), kWallFoot - 36, 26, 12,
                    static_cast<uint32_t>(20 + i), kTime);
  }
  // The wall: a stone base with iron railings, the gate between the pillars.
  const Color base = tinted(0xbfae92);
  const Color cap = tinted(0xdccbae);
  c.fillRect(0, kWallFoot - 14, kPillarL, 14, base);
  c.fillRect(kPillarR + kPillarW, kWallFoot - 14, 480 - kPillarR - kPillarW, 14, base);
  c.fillRect(0, kWallFoot - 15, kPillarL, 2, cap);
  c.fillRect(kPillarR + kPillarW, kWallFoot - 15, 480, 2, cap);
  for (double x = 6; x < 480; x += 22) {
    // Leaves the joints out across the gate, between 162 and 292, where there is no wall base.
    if (x > kPillarL - 10 && x < kPillarR + kPillarW) continue;
    c.fillRect(x, kWallFoot - 8, 0.8, 8, tinted(0x8f7f68).withAlpha(0.6));
  }
  scene::drawFence(c, 0, kPillarL, kWallFoot - 14, 40, scene::FenceKind::Iron, kTime);
  scene::drawFence(c, kPillarR + kPillarW, 480, kWallFoot - 14, 40, scene::FenceKind::Iron, kTime);
  // The gate fills the 84 units between the pillars, from 190 to 274. The pillars follow it so
  // that they cover the ends of gate and railings.
  scene::drawGate(c, kPillarL + kPillarW, kWallFoot, kPillarR - kPillarL - kPillarW, 62, 0, kTime);
  drawPillar(c, kPillarL, true);
  drawPillar(c, kPillarR, false);
  // A brass name plate on the right pillar.
  c.roundedRect(kPillarR + 3, kPillarTop + 30, kPillarW - 6, 9, 1);
  c.fill(tinted(0xc9a23a));
  // Pavement and road in front.
  scene::drawStreet(c, {0, kWallFoot, 480, 320 - kWallFoot}, kRoad - kWallFoot, kTime);
  scene::drawBarrier(c, kPillarL - 12, 268, 124, 0);
  scene::drawLampPost(c, 412, kRoad - 2, 1, true);
  scene::drawGuardBooth(c, kBoothX, kGuardY - 3, 1, kTime);
  // Back and front of the booth both go into the still picture, so the guard can only appear
  // before it, never inside.
  scene::drawGuardBoothFront(c, kBoothX, kGuardY - 3, 1, kTime);
  // A warning sign on the booth.
  c.roundedRect(kBoothX - 12, kGuardY - 19, 24, 9, 1);
  c.fill(tinted(0xf2c230));
  c.text("BEWARE", kBoothX, kGuardY - 12.6, 5.2, Font::CondensedBold, tinted(0x1b1d2a),
         Align::Center);
}

// --- The guard ------------------------------------------------------------------------

PersonLook guardLook() {
  PersonLook look;
  look.topType = TopType::Uniform;
  look.top = Color::hex(0x2d3f63);
  look.shirt = Color::hex(0xc8d4e6);
  look.trousers = Color::hex(0x1f2638);
  look.hairStyle = HairStyle::Cap;
  look.hat = Color::hex(0x1b2438);
  look.skin = Color::hex(0xc98f6b);
  look.build = Build::Heavy;
  look.height = 1.08;
  look.sunglasses = true;
  look.tie = true;
  look.tieColor = Color::hex(0x121826);
  // The colours above are daylight ones and are tinted together here, so the guard matches the
  // dusk around him.
  return scene::tintLook(look, kTime);
}

ClipDefPtr guardDef() {
  const PersonLook look = guardLook();
  // The dog's watch compares this clip's labels with "react" and "death", so those state names
  // have to stay in step with it.
  return standardPerson("guard", look, Pose::Idle, Pose::Duck, -1, 1, {.react = 90, .death = 90});
}

}  // namespace

void drawPhoto(Canvas& c) {
  c.cached("mission1.photo", {0, 0, 156, 110}, [](Canvas& p) {
    p.save();
    // At 0.78 the 156 by 110 photo shows 200 by 141 stage units from (200, 100). The guard's feet
    // at (326, 236) land near (98, 106), just inside the lower edge.
    p.scale(0.78, 0.78);
    p.translate(-200, -100);
    drawGateScene(p);
    p.save();
    p.translate(kDogX, kDogY);
    p.scale(-1, 1);
    drawDog(p, DogPose::Sit, 0, 1, liveDog());
    p.restore();
    p.save();
    p.translate(kGuardX, kGuardY);
    drawPerson(p, guardLook(), Pose::Idle, 0, -1);
    p.restore();
    p.restore();
  });
}

void placeScene(ClipBuilder& b) {
  using mission_frames::kPlay;
  b.place("bg", mission_kit::cachedBackdrop("mission1.bg", drawGateScene), 1,
          mission_frames::kSuccess);
  // The blood that the shot leaves on the booth's window, behind the guard.
  mission_kit::placeMark(b, {"b1", kGuardX + 9, kGuardY - 50, mission_kit::Mark::Kind::Blood, 11},
                         1, kPlay);
  // The dog is placed before the guard, so he covers it where they overlap. The name T1 below is
  // the one the dog looks up.
  b.place("dog", dogDef(), 1, kPlay, kDogX, kDogY);
  b.place("T1", guardDef(), 1, kPlay, kGuardX, kGuardY);
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  // The gate's box works out as x 190 to 274 and y 150 to 214. The barrier and railings use plain
  // numbers, so they need changing by hand when the layout moves.
  t.regions = {rect(Surface::Glass, kBoothX - 27, 176, 45, 22),
               rect(Surface::Metal, kPillarL + kPillarW, kPillarTop + 8,
                    kPillarR - kPillarL - kPillarW, kWallFoot - kPillarTop - 8),
               rect(Surface::Metal, 150, kRoad - 10, 150, 14),
               rect(Surface::Metal, 0, 176, kPillarL - 2, 28),
               rect(Surface::Metal, 375, 176, 105, 28),
               rect(Surface::Air, 0, 0, 480, 70)};
  return t;
}

}  // namespace v2::scene01
