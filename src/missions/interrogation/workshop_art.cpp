#include "missions/interrogation/workshop_art.hpp"

#include <algorithm>
#include <cmath>

#include "content/art_kit.hpp"
#include "content/person_rig.hpp"
#include "content/story_art.hpp"
#include "content/ui_kit.hpp"
#include "missions/interrogation/interrogation_layout.hpp"

namespace v2::interrogation {

namespace {

namespace L = layout;
using art::darker;
using art::line;
using art::polygon;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTableTop = 236;
constexpr double kFloor = 300;
constexpr double kLampX = 300;

constexpr Color kBlack = Color::hex(0x000000);
constexpr Color kLamp = Color::hex(0xffc56a);
constexpr Color kSteel = Color::hex(0x9aa3ad);
constexpr Color kSteelDark = Color::hex(0x4b525b);
constexpr Color kWood = Color::hex(0x3a2a1e);
constexpr Color kHoodie = Color::hex(0x5a3b2a);
constexpr Color kSkin = Color::hex(0xcf9a74);
constexpr Color kHair = Color::hex(0x1d1a17);
constexpr Color kJeans = Color::hex(0x34465f);
constexpr Color kRope = Color::hex(0xb89a64);
constexpr Color kBlood = Color::hex(0x6e0d12);
constexpr Color kNicoName = Color::hex(0xa6e07a);

double clamp01(double v) {
  return std::clamp(v, 0.0, 1.0);
}

// --- The workshop -------------------------------------------------------------------

void drawWall(Canvas& c) {
  c.fillRect(0, 0, 480, kFloor, Color::hex(0x17110d));
  // Vertical boards, each a shade of its own, with dark seams.
  for (int i = 0; i < 16; ++i) {
    const double x = i * 30;
    const double shade = 0.04 * ((i * 7) % 5);
    c.fillRect(x, 0, 30, kFloor, Color::hex(0x2a1e16).mix(Color::hex(0x3b2b1f), shade * 4));
    c.fillRect(x, 0, 1.4, kFloor, Color::hex(0x0c0806, 0.8));
    // Knots in the wood.
    c.ellipse(x + 10 + (i % 3) * 5, 40 + (i * 37) % 180, 2.4, 1.4);
    c.fill(Color::hex(0x140e0a, 0.7));
  }
  // A cross beam and a high window with moonlight.
  c.fillRect(0, 118, 480, 9, Color::hex(0x21170f));
  c.fillRect(0, 127, 480, 2, Color::hex(0x0a0705, 0.7));
  c.roundedRect(392, 26, 58, 40, 2);
  c.fill(
      Gradient::linear(392, 26, 450, 66, {{0, Color::hex(0x2d4763)}, {1, Color::hex(0x142233)}}));
  c.fillRect(420, 26, 2, 40, Color::hex(0x120c08));
  c.fillRect(392, 45, 58, 2, Color::hex(0x120c08));
  c.beginPath();
  c.moveTo(392, 66);
  c.lineTo(450, 66);
  c.lineTo(410, 236);
  c.lineTo(330, 236);
  c.closePath();
  c.fill(Gradient::linear(420, 66, 380, 236,
                          {{0, Color::hex(0x6f9bc8, 0.10)}, {1, Color::hex(0x6f9bc8, 0)}}));
  // The door at the left, ajar onto the night.
  c.fillRect(0, 128, 30, kFloor - 128, Color::hex(0x0b0d12));
  c.fillRect(2, 132, 24, kFloor - 132, Color::hex(0x18263a, 0.8));
  c.fillRect(26, 128, 8, kFloor - 128, Color::hex(0x1c140e));
}

void drawTools(Canvas& c) {
  // A board of hand tools behind the saw, in shadow.
  c.fillRect(150, 60, 110, 54, Color::hex(0x1d150f));
  const Color tool = Color::hex(0x0f0b08, 0.9);
  // A hand saw.
  polygon(c, {{160, 70}, {196, 70}, {204, 100}, {160, 92}}, tool);
  // Hammer, wrench and chisels.
  c.fillRect(212, 66, 3, 34, tool);
  c.fillRect(206, 64, 15, 6, tool);
  c.fillRect(228, 68, 3, 30, tool);
  c.circle(229.5, 68, 5);
  c.fill(tool);
  for (int i = 0; i < 3; ++i) c.fillRect(240 + i * 6, 70, 2.5, 24 - i * 3, tool);
  // Stacked planks at the right wall.
  for (int i = 0; i < 5; ++i) {
    c.fillRect(438 - i * 2, 150 + i * 17, 42 + i * 2, 14, Color::hex(0x2c2015).mix(kWood, i * 0.1));
    c.fillRect(438 - i * 2, 163 + i * 17, 42 + i * 2, 1.5, Color::hex(0x0c0806));
  }
}

void drawFloor(Canvas& c) {
  c.fillRect(0, kFloor - 40, 480, 60, Color::hex(0x1a130e));
  c.fill(Gradient::linear(0, kFloor - 40, 0, 320,
                          {{0, Color::hex(0x20170f)}, {1, Color::hex(0x0d0906)}}));
  c.beginPath();
  c.rect(0, kFloor - 40, 480, 60);
  c.fill(Gradient::linear(0, kFloor - 40, 0, 320,
                          {{0, Color::hex(0x20170f)}, {1, Color::hex(0x0d0906)}}));
  // Sawdust under the blade.
  c.ellipse(L::kBladeX, kFloor + 4, 90, 9);
  c.fill(Gradient::radialFrom(L::kBladeX, kFloor + 4, 0, 90,
                              {{0, Color::hex(0xc9a46a, 0.35)}, {1, Color::hex(0xc9a46a, 0)}}));
}

void drawTable(Canvas& c) {
  const double left = L::kTableLeft, right = L::kTableRight;
  // Legs, the front face and the steel top with its rail.
  for (double x : {left + 10, left + 150, right - 100, right - 16}) {
    c.fillRect(x, kTableTop + L::kTableFront, 8, kFloor - kTableTop - L::kTableFront,
               Color::hex(0x140f0b));
  }
  c.fillRect(left, kTableTop, right - left, L::kTableFront, Color::hex(0x2b241f));
  c.fillRect(left, kTableTop + L::kTableFront - 3, right - left, 3, Color::hex(0x120e0b));
  c.fillRect(left, kTableTop - 3, right - left, 4, kSteelDark);
  c.fillRect(left, kTableTop - 3, right - left, 1, kSteel.withAlpha(0.6));
  // The motor box under the blade, and its switch.
  c.roundedRect(L::kBladeX - 30, kTableTop + L::kTableFront, 60, 26, 3);
  c.fill(Color::hex(0x3d1f1a));
  c.roundedRect(L::kBladeX + 14, kTableTop + L::kTableFront + 6, 10, 12, 2);
  c.fill(Color::hex(0xa8281f));
  // Lamp light pooling on the top.
  c.ellipse(kLampX + 10, kTableTop, 120, 10);
  c.fill(Gradient::radialFrom(kLampX + 10, kTableTop, 0, 120,
                              {{0, kLamp.withAlpha(0.22)}, {1, kLamp.withAlpha(0)}}));
}

void drawLamp(Canvas& c) {
  line(c, kLampX, 0, kLampX, 38, Color::hex(0x0b0806), 1.2);
  polygon(c, {{kLampX - 16, 50}, {kLampX + 16, 50}, {kLampX + 7, 38}, {kLampX - 7, 38}},
          Color::hex(0x2a3a2f));
  c.ellipse(kLampX, 50, 8, 2.5);
  c.fill(kLamp);
  // The cone of light down to the saw.
  c.beginPath();
  c.moveTo(kLampX - 14, 50);
  c.lineTo(kLampX + 14, 50);
  c.lineTo(kLampX + 140, kTableTop);
  c.lineTo(kLampX - 130, kTableTop);
  c.closePath();
  c.fill(Gradient::linear(kLampX, 50, kLampX, kTableTop,
                          {{0, kLamp.withAlpha(0.20)}, {1, kLamp.withAlpha(0.04)}}));
}

void drawVignette(Canvas& c) {
  c.rect(0, 0, 480, 320);
  c.fill(Gradient::radialFrom(290, 190, 120, 360,
                              {{0, kBlack.withAlpha(0)}, {1, kBlack.withAlpha(0.72)}}));
}

// --- The blade ----------------------------------------------------------------------

constexpr int kTeeth = 24;

void bladeShape(Canvas& c, double r) {
  c.beginPath();
  for (int i = 0; i < kTeeth; ++i) {
    const double a0 = i * 2 * kPi / kTeeth;
    const double a1 = a0 + 2 * kPi / kTeeth * 0.7;
    const double a2 = a0 + 2 * kPi / kTeeth;
    const double inner = r - 6;
    if (i == 0) c.moveTo(inner * std::cos(a0), inner * std::sin(a0));
    c.lineTo(r * std::cos(a1), r * std::sin(a1));
    c.lineTo(inner * std::cos(a2), inner * std::sin(a2));
  }
  c.closePath();
}

void drawBladeDisc(Canvas& c, double r) {
  bladeShape(c, r);
  c.fill(Gradient::linear(
      -r, -r, r, r,
      {{0, Color::hex(0xdfe5ea)}, {0.5, Color::hex(0x8c959f)}, {1, Color::hex(0x5c646d)}}));
  // Tooth tips, the ring ground into the steel and the arbor nut.
  for (int i = 0; i < kTeeth; ++i) {
    const double a = (i + 0.7) * 2 * kPi / kTeeth;
    c.circle((r - 1) * std::cos(a), (r - 1) * std::sin(a), 1.2);
    c.fill(Color::hex(0xf4f7f9));
  }
  c.circle(0, 0, r * 0.62);
  c.stroke(Color::hex(0xffffff, 0.18), 1.2);
  for (int i = 0; i < 4; ++i) {
    const double a = i * kPi / 2 + 0.4;
    c.beginPath();
    c.moveTo(r * 0.3 * std::cos(a), r * 0.3 * std::sin(a));
    c.lineTo(r * 0.55 * std::cos(a + 0.2), r * 0.55 * std::sin(a + 0.2));
    c.stroke(Color::hex(0x30363d, 0.7), 1.4);
  }
  c.circle(0, 0, 8);
  c.fill(Color::hex(0x2b3036));
  c.circle(0, 0, 3);
  c.fill(Color::hex(0x9aa3ad));
}

// --- The prisoner -------------------------------------------------------------------

void drawChairBack(Canvas& c) {
  const Color wood = Color::hex(0x5b4230);
  c.fillRect(-21, -92, 5, 64, wood);
  c.fillRect(16, -92, 5, 64, wood);
  c.fillRect(-22, -94, 44, 7, darker(wood, 0.1));
  c.fillRect(-20, -70, 40, 4, darker(wood, 0.25));
}

void drawSeat(Canvas& c) {
  const Color wood = Color::hex(0x6b4e38);
  polygon(c, {{-24, -30}, {24, -30}, {21, -24}, {-21, -24}}, wood);
  c.fillRect(-21, -24, 42, 3, darker(wood, 0.35));
}

struct Face {
  double browLift;  // brows raised (fear) or lowered (anger), in units
  double browTilt;  // + inner ends down (anger), - inner ends up (fear)
  double eyeOpen;   // 0 shut .. 1 wide
  double mouthOpen;
  double mouthCurve;  // + smile, - frown
  bool shut;          // eyes squeezed shut
};

Face faceOf(int pose) {
  switch (pose) {
    case 1:
      return {-0.5, 1.4, 0.55, 0.0, 0.9, false};  // a sneer
    case 2:
      return {0.8, -0.6, 0.8, 0.8, -0.6, false};  // unease
    case 3:
      return {2.2, -1.6, 1.0, 3.2, -1.0, false};  // terror
    default:
      return {1.6, -1.8, 0.0, 4.6, -1.2, true};  // screaming
  }
}

void drawHead(Canvas& c, int pose) {
  const Face f = faceOf(pose);
  // Neck, head and the hair of a man knocked out an hour ago.
  c.fillRect(-4, -80, 8, 8, darker(kSkin, 0.15));
  c.ellipse(0, -92, 11.5, 13);
  c.fill(kSkin);
  c.beginPath();
  c.moveTo(-11.5, -93);
  c.curveTo(-12, -108, 12, -109, 11.5, -93);
  c.lineTo(9, -99);
  c.lineTo(-9, -99);
  c.closePath();
  c.fill(kHair);
  // A bruise from the knock.
  c.ellipse(-6.5, -97, 2.6, 1.8);
  c.fill(Color::hex(0x6a4a6a, 0.55));
  const Color ink = Color::hex(0x221612);
  // Brows.
  for (int side : {-1, 1}) {
    const double x0 = side * 2.2, x1 = side * 8;
    const double y = -96.5 - f.browLift;
    c.beginPath();
    c.moveTo(x0, y + f.browTilt * 0.8);
    c.lineTo(x1, y - f.browTilt * 0.4);
    c.stroke(ink, 1.4);
  }
  // Eyes: wide whites with small pupils looking toward the blade, or shut.
  for (int side : {-1, 1}) {
    const double ex = side * 4.8, ey = -92.5;
    if (f.shut) {
      c.beginPath();
      c.moveTo(ex - 2.6, ey - 1);
      c.lineTo(ex + 2.6 * side * 0 + 0.0, ey + 0.6);
      c.lineTo(ex + 2.6, ey - 1);
      c.stroke(ink, 1.2);
      continue;
    }
    const double h = 0.8 + 1.8 * f.eyeOpen;
    c.ellipse(ex, ey, 2.6, h);
    c.fill(Color::hex(0xf1ece4));
    c.circle(ex + (pose >= 3 ? 1.1 : 0.4), ey, pose >= 3 ? 0.9 : 1.2);
    c.fill(ink);
  }
  // Mouth.
  if (f.mouthOpen > 0.5) {
    c.ellipse(0, -84.5 + f.mouthOpen * 0.25, 2.8 + f.mouthOpen * 0.35, f.mouthOpen * 0.5 + 0.6);
    c.fill(Color::hex(0x3a1512));
    if (f.mouthOpen > 3) {
      c.fillRect(-2.2, -86.2 + f.mouthOpen * 0.25 - f.mouthOpen * 0.4, 4.4, 1,
                 Color::hex(0xe8e2d6));
    }
  } else {
    c.beginPath();
    c.moveTo(-3.5, -84.5);
    c.curveTo(-1, -84.5 + f.mouthCurve * 1.4, 1.5, -84.5 + f.mouthCurve * 0.2, 4,
              -85.5 - f.mouthCurve);
    c.stroke(ink, 1.2);
  }
  // Sweat as the fear grows.
  if (pose >= 2) {
    const int drops = pose == 2 ? 1 : 3;
    for (int i = 0; i < drops; ++i) {
      const double dx = (i == 0   ? 10.5
                         : i == 1 ? -11
                                  : 8),
                   dy = (i == 0   ? -97
                         : i == 1 ? -90
                                  : -86);
      c.beginPath();
      c.moveTo(dx, dy - 2.6);
      c.curveTo(dx + 1.6, dy, dx + 1.2, dy + 1.6, dx, dy + 1.6);
      c.curveTo(dx - 1.2, dy + 1.6, dx - 1.6, dy, dx, dy - 2.6);
      c.fill(Color::hex(0xbfe3ee, 0.85));
    }
  }
}

void drawTorso(Canvas& c, int pose) {
  // Shoulders pulled back by the rope, arms tied behind the chair.
  const double hunch = pose >= 3 ? 2 : 0;
  c.beginPath();
  c.moveTo(-16, -32);
  c.curveTo(-18, -52, -19, -70 + hunch, -12, -76 + hunch);
  c.lineTo(12, -76 + hunch);
  c.curveTo(19, -70 + hunch, 18, -52, 16, -32);
  c.closePath();
  c.fill(kHoodie);
  // The arms going back round the posts.
  for (int side : {-1, 1}) {
    c.beginPath();
    c.moveTo(side * 15, -72 + hunch);
    c.curveTo(side * 23, -62, side * 23, -50, side * 19, -42);
    c.stroke(darker(kHoodie, 0.25), 6);
  }
  // The hood fold and the zip.
  c.beginPath();
  c.moveTo(-9, -76 + hunch);
  c.curveTo(-5, -71, 5, -71, 9, -76 + hunch);
  c.stroke(darker(kHoodie, 0.35), 2.4);
  line(c, 0, -72, 0, -34, darker(kHoodie, 0.3), 1);
  // Rope round the chest and the posts.
  for (double y : {-60.0, -48.0}) {
    c.beginPath();
    c.moveTo(-22, y);
    c.curveTo(-10, y + 3, 10, y + 3, 22, y);
    c.stroke(kRope, 2.6);
    c.beginPath();
    c.moveTo(-22, y);
    c.curveTo(-10, y + 3, 10, y + 3, 22, y);
    c.stroke(darker(kRope, 0.4), 0.6);
  }
}

// How far the body leans away from the blade (radians; negative: to the left).
double leanOf(int pose) {
  switch (pose) {
    case 1:
      return 0.02;
    case 2:
      return -0.06;
    case 3:
      return -0.14;
    default:
      return -0.22;
  }
}

void drawSeated(Canvas& c, int pose, double extraLean, double dx) {
  drawChairBack(c);
  c.save();
  c.translate(dx, -30);
  c.rotate(leanOf(pose) + extraLean);
  c.translate(0, 30);
  drawTorso(c, pose);
  drawHead(c, pose);
  c.restore();
  drawSeat(c);
}

// After the cut: the half of the chair that stayed, its ropes hanging loose,
// and a dark heap in the shadow of the blade.
void drawAfterCut(Canvas& c) {
  const Color wood = Color::hex(0x5b4230);
  c.fillRect(-21, -92, 5, 64, wood);
  c.fillRect(-22, -94, 24, 7, darker(wood, 0.1));
  polygon(c, {{-24, -30}, {2, -30}, {6, -24}, {-21, -24}}, Color::hex(0x6b4e38));
  for (double y : {-60.0, -48.0}) {
    c.beginPath();
    c.moveTo(-20, y);
    c.curveTo(-14, y + 8, -12, y + 14, -14, y + 22);
    c.stroke(kRope, 2.2);
  }
  c.beginPath();
  c.moveTo(-26, -24);
  c.curveTo(-30, -40, -8, -46, 2, -30);
  c.lineTo(2, -24);
  c.closePath();
  c.fill(Color::hex(0x1a120d));
}

}  // namespace

// --- Public drawings ------------------------------------------------------------------

void drawWorkshop(Canvas& c) {
  c.cached("interrogation_workshop", {0, 0, 480, 320}, [](Canvas& k) {
    drawWall(k);
    drawTools(k);
    drawFloor(k);
    drawLamp(k);
    drawTable(k);
    drawVignette(k);
  });
}

void drawSaw(Canvas& c, int frame, double running) {
  const double r = L::kBladeR;
  c.save();
  c.translate(L::kBladeX, L::kBladeY);
  // Only the part above the table shows, through its slot.
  c.beginPath();
  c.rect(-r - 2, -r - 2, 2 * r + 4, kTableTop - 3 - L::kBladeY + r + 2);
  c.clip();
  // The riving knife behind the blade.
  polygon(c, {{r * 0.2, -r * 0.2}, {r + 8, -r * 0.4}, {r + 10, -12}, {r * 0.4, -6}}, kSteelDark);
  // A third of a tooth of turn a frame when running (three steps repeat
  // with the teeth); still until the motor is past a quarter of its speed.
  const int step = running > 0.25 ? (frame - 1) % 3 : 0;
  c.save();
  c.rotate(step * (2 * kPi / kTeeth) / 3);
  c.cached(layerKey("saw_blade", step), {-r - 1, -r - 1, 2 * r + 2, 2 * r + 2},
           [r](Canvas& k) { drawBladeDisc(k, r); });
  c.restore();
  if (running > 0) {
    // The blur of the teeth and the glint of the lamp along the rim.
    c.circle(0, 0, r - 3);
    c.stroke(Color::hex(0xdfe5ea, 0.35 * running), 5);
    const double a = -2.2 + 0.08 * (frame % 6);
    c.beginPath();
    c.arc(0, 0, r - 2, a, a + 0.5);
    c.stroke(kLamp.withAlpha(0.55 * running), 2);
  }
  c.restore();
}

Rect prisonerBounds() {
  return {-34, -112, 68, 112};
}

void drawPrisonerBody(Canvas& c, int pose, int bodyFrame, int tremble) {
  if (bodyFrame >= 52) {
    if (bodyFrame >= 64) drawAfterCut(c);
    return;
  }
  if (bodyFrame < 51) {
    // He comes to and strains against the rope, less and less.
    const double t = bodyFrame / 51.0;
    const double sway = std::sin(bodyFrame * 0.5) * 0.09 * (1 - t);
    drawSeated(c, pose, sway, 0);
    return;
  }
  // Still: a bitmap per pose, shaking in terror.
  const double shake = pose >= 3 ? ((tremble % 2) ? 0.7 : -0.7) : 0;
  c.save();
  c.translate(shake, 0);
  c.cached(layerKey("prisoner", pose), prisonerBounds(),
           [pose](Canvas& k) { drawSeated(k, pose, 0, 0); });
  c.restore();
}

Rect prisonerLegBounds() {
  return {-34, -34, 68, 40};
}

void drawPrisonerLegs(Canvas& c, int pose) {
  c.cached(layerKey("prisoner_legs", pose), prisonerLegBounds(), [pose](Canvas& k) {
    // The carriage: a steel sled on two rollers.
    k.fillRect(-30, -7, 60, 5, kSteelDark);
    k.fillRect(-30, -7, 60, 1, kSteel.withAlpha(0.7));
    for (int side : {-1, 1}) {
      k.circle(side * 22, -1.5, 2.8);
      k.fill(Color::hex(0x22262b));
    }
    // Chair legs, then his: tied at the ankles, knees pressed together as he
    // is pushed nearer, heels lifting off in the blade.
    const Color wood = Color::hex(0x4a3626);
    k.fillRect(-20, -24, 4, 18, wood);
    k.fillRect(16, -24, 4, 18, wood);
    const double knees = pose >= 3 ? 5 : 9;
    const double lift = pose == 4 ? 3 : 0;
    for (int side : {-1, 1}) {
      k.beginPath();
      k.moveTo(side * 11, -29);
      k.lineTo(side * knees, -26);
      k.lineTo(side * 4.5, -9 - lift);
      k.stroke(kJeans, 7);
      k.ellipse(side * 5.5, -7.5 - lift, 5, 2.6);
      k.fill(Color::hex(0xd9d4c8));
    }
    k.fillRect(-7, -14 - lift, 14, 2.4, kRope);
  });
}

Rect bloodBounds() {
  return {L::kBladeX - L::kBladeR - 40, kTableTop - 90, 90, 100};
}

void drawBlood(Canvas& c, int frame) {
  // Dark flecks flung up and back off the rim where the teeth bite, and a
  // few caught on the steel: small, quick, mostly in shadow.
  const double x0 = L::kBladeX - 44, y0 = kTableTop - 34;
  for (int i = 0; i < 10; ++i) {
    const double a = -2.1 - i * 0.1;
    const double d = 6 + ((frame + i * 3) % 8) * 4.5;
    const double x = x0 + std::cos(a) * d;
    const double y = y0 + std::sin(a) * d + ((frame + i) % 8) * 0.9;
    c.circle(x, y, 1.3 - 0.1 * (i % 3));
    c.fill(kBlood.withAlpha(0.85));
  }
  for (int i = 0; i < 5; ++i) {
    c.circle(x0 + 10 + i * 7, y0 + 8 + (i * 5) % 9, 1.1);
    c.fill(kBlood.withAlpha(0.7));
  }
}

Rect halfBounds() {
  return {20, -30, 70, 32};
}

void drawHalf(Canvas& c) {
  // The half of the chair that fell past the blade, on its side, with a
  // trainer and a torn strip of the hoodie.
  const Color wood = Color::hex(0x5b4230);
  c.save();
  c.translate(52, -4);
  c.rotate(1.3);
  c.fillRect(-4, -40, 5, 40, wood);
  c.fillRect(-4, -42, 22, 6, darker(wood, 0.1));
  c.restore();
  polygon(c, {{30, -2}, {60, -2}, {56, -9}, {34, -8}}, Color::hex(0x6b4e38));
  c.ellipse(72, -4, 7, 3.4);
  c.fill(Color::hex(0xd9d4c8));
  c.beginPath();
  c.moveTo(36, -8);
  c.curveTo(42, -16, 54, -14, 60, -9);
  c.lineTo(56, -4);
  c.closePath();
  c.fill(darker(kHoodie, 0.4));
}

Rect heroBounds() {
  return {-50, 140, 130, 125};
}

void drawHero(Canvas& c, int missionFrame) {
  static const PersonLook look = story_art::castLook("varnley");
  // In through the door, across to the saw's switch, then back by the door.
  double x = L::kHeroX;
  Pose pose = Pose::Idle;
  double t = missionFrame;
  if (missionFrame >= 3 && missionFrame < 30) {
    x = -20 + (L::kHeroX + 20) * (missionFrame - 3) / 27.0;
    pose = Pose::Walk;
  } else if (missionFrame >= 30 && missionFrame < 50) {
    pose = Pose::Work;
    t = missionFrame - 30;
  } else if (missionFrame >= 50 && missionFrame < 99) {
    pose = Pose::Talk;
    t = missionFrame - 50;
  } else if (missionFrame < 3) {
    x = -40;
  }
  const auto draw = [x, pose, t](Canvas& k) {
    k.save();
    k.translate(x, L::kHeroY);
    k.scale(1.65, 1.65);
    drawPerson(k, look, pose, t, 1);
    k.restore();
  };
  // Standing still by the door for the whole interrogation: one bitmap.
  if (missionFrame >= 99) {
    c.cached("interrogation_hero", heroBounds(), draw);
  } else {
    draw(c);
  }
}

void drawBlackout(Canvas& c, int bodyFrame) {
  if (bodyFrame < 52) return;
  // Black at the cut; the picture comes back slowly, and stays dim.
  double a = 1;
  if (bodyFrame >= 64) a = 1 - 0.55 * clamp01((bodyFrame - 64) / 18.0);
  c.fillRect(0, 0, 480, 320, kBlack.withAlpha(a));
}

void drawPushButton(Canvas& c, bool right, bool held, bool beckon, int pulse, double w, double h) {
  c.cached(layerKey("push_button", right, held, w, h), {0, 0, w, h}, [=](Canvas& k) {
    const RoundFace face = drawRoundButtonFace(k, std::min(w, h), held,
                                               right ? Color::hex(0xc8452c) : Color::hex(0x3f5f7a),
                                               right ? Color::hex(0x7d1f12) : Color::hex(0x1d3347),
                                               right ? Color::hex(0x3e0d07) : Color::hex(0x0d1824));
    const double s = right ? 1 : -1;
    const Color ink = palette::ink.withAlpha(1 - face.dim);
    for (int i = 0; i < 2; ++i) {
      const double cx = face.cx + s * (i * 10 - 6);
      polygon(k,
              {{cx - s * 7, face.cy - 16},
               {cx + s * 7, face.cy - 4},
               {cx - s * 7, face.cy + 8},
               {cx - s * 7, face.cy + 1},
               {cx - s * 0.5, face.cy - 4},
               {cx - s * 7, face.cy - 9}},
              ink);
    }
    drawTrackedText(k, right ? "PUSH" : "BACK", face.cx, face.cy + 24, 11, Font::CondensedBold, ink,
                    1.5, Align::Center);
  });
  if (beckon) {
    const double p = (pulse % 24) / 24.0;
    c.circle(w / 2, h / 2, std::min(w, h) / 2 - 2 + 6 * p);
    c.stroke(palette::amber.withAlpha(0.8 * (1 - p)), 3);
  }
}

void drawSpeechPanel(Canvas& c, bool hero, const std::string& text, double w, double h) {
  if (text.empty()) return;
  c.cached(layerKey("speech", hero, text, w, h), {0, 0, w, h}, [=](Canvas& k) {
    drawSoftShadow(k, 0, 1, w, h, 6, 3, 0.5);
    k.roundedRect(0, 0, w, h, 6);
    k.fill(hero ? Color::hex(0x0d1420, 0.9) : Color::hex(0x140f0c, 0.9));
    k.roundedRect(0.5, 0.5, w - 1, h - 1, 6);
    k.stroke((hero ? palette::amber : kNicoName).withAlpha(0.45), 1);
    const Color nameColor = hero ? palette::amber : kNicoName;
    drawTrackedText(k, hero ? "VARNLEY" : "NICO", 10, 13, 9, Font::CondensedBold, nameColor, 1.4);
    // The largest size at which the line takes two rows at most.
    double size = 12.5;
    while (size > 10 && k.wrap(text, w - 20, size, Font::SansBold).size() > 2) size -= 0.5;
    k.paragraph(text, 10, 28, w - 20, size, size + 2, Font::SansBold, palette::ink);
  });
}

void drawAnswerButton(Canvas& c, int index, const std::string& text, double w, double h,
                      bool pressed) {
  c.cached(layerKey("answer", index, text, w, h, pressed), {0, 0, w, h}, [=](Canvas& k) {
    const double sink = pressed ? 1.5 : 0;
    drawSoftShadow(k, 0, 1, w, h, 5, 3, 0.5);
    k.roundedRect(0, sink, w, h - 1, 5);
    k.fill(pressed ? Color::hex(0x1f4d58) : Color::hex(0x0f2a33, 0.94));
    k.roundedRect(0.5, sink + 0.5, w - 1, h - 2, 5);
    k.stroke(palette::tealBright.withAlpha(pressed ? 0.9 : 0.5), 1);
    k.circle(15, h / 2 + sink, 9);
    k.fill(palette::tealBright.withAlpha(0.9));
    k.text(std::to_string(index + 1), 15, h / 2 + sink + 4.5, 12, Font::CondensedBold,
           palette::navyDeep, Align::Center);
    // One line when it fits, else two smaller ones.
    const double room = w - 40;
    if (k.measureText(text, 12, Font::Sans) <= room) {
      k.text(text, 30, h / 2 + sink + 4.2, 12, Font::Sans, palette::ink);
    } else {
      k.paragraph(text, 30, h / 2 + sink - 2.2, room, 10.5, 11.5, Font::Sans, palette::ink);
    }
  });
}

void drawInterrogationPhoto(Canvas& c) {
  // The saw in the lamp light, and the cut ropes on an empty carriage.
  c.fillRect(0, 0, 156, 110, Color::hex(0x150f0b));
  c.beginPath();
  c.moveTo(70, 0);
  c.lineTo(86, 0);
  c.lineTo(140, 82);
  c.lineTo(20, 82);
  c.closePath();
  c.fill(Gradient::linear(78, 0, 78, 82, {{0, kLamp.withAlpha(0.35)}, {1, kLamp.withAlpha(0.05)}}));
  c.save();
  c.translate(96, 86);
  c.beginPath();
  c.rect(-40, -40, 80, 38);
  c.clip();
  drawBladeDisc(c, 36);
  c.restore();
  c.fillRect(0, 84, 156, 8, Color::hex(0x2b241f));
  c.fillRect(0, 82, 156, 3, kSteelDark);
  c.fillRect(0, 92, 156, 18, Color::hex(0x0d0906));
  c.beginPath();
  c.moveTo(30, 82);
  c.curveTo(36, 70, 44, 76, 40, 60);
  c.stroke(kRope, 2);
  c.beginPath();
  c.moveTo(46, 82);
  c.curveTo(52, 74, 50, 68, 56, 64);
  c.stroke(kRope, 2);
}

}  // namespace v2::interrogation
