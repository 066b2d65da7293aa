#include "content/roulette_art.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "content/art_kit.hpp"
#include "content/art_noise.hpp"
#include "content/motion.hpp"
#include "content/person_rig.hpp"
#include "content/ui_kit.hpp"

namespace v2 {

using namespace art;

namespace {

namespace P = palette;
constexpr double kPi = std::numbers::pi;

constexpr double kFloorY = 268;
constexpr double kManScale = 2.0;
constexpr double kLeftX = 150;
constexpr double kRightX = 330;
constexpr double kJudgeX = 240;
constexpr double kJudgeFeetY = 238;
constexpr double kJudgeScale = 1.7;
constexpr Point kTableTop{240, 214};
constexpr double kTableRx = 80;
constexpr double kTableRy = 14;
constexpr Color kFelt = Color::hex(0x1f5a3c);
constexpr Color kWood = Color::hex(0x4a2e1c);
constexpr Color kGun = Color::hex(0x2b2d31);

PersonLook leftMan() {
  PersonLook l;
  l.top = Color::hex(0x2f5fa8);
  l.shirt = Color::hex(0xd8d4ca);
  l.trousers = Color::hex(0x2a2e38);
  l.hair = Color::hex(0x3a2a1e);
  l.skin = Color::hex(0xe1ad8c);
  l.beard = true;
  return l;
}

PersonLook rightMan() {
  PersonLook l;
  l.top = Color::hex(0xa8332f);
  l.topType = TopType::Hoodie;
  l.trousers = Color::hex(0x30302e);
  l.hairStyle = HairStyle::Bald;
  l.skin = Color::hex(0xa8724e);
  l.build = Build::Heavy;
  return l;
}

PersonLook judge() {
  PersonLook l;
  l.top = Color::hex(0x1c1c22);
  l.topType = TopType::SuitJacket;
  l.shirt = Color::hex(0xe8e2d4);
  l.tie = true;
  l.tieColor = Color::hex(0x6a1020);
  l.hairStyle = HairStyle::Hat;
  l.hat = Color::hex(0x141416);
  l.trousers = Color::hex(0x1c1c22);
  l.skin = Color::hex(0xcf9a7a);
  l.height = 1.05;
  return l;
}

void paintRoom(Canvas& c) {
  c.beginPath();
  c.rect(0, 0, 480, 320);
  c.fill(Gradient::linear(0, 0, 0, 320, {{0, Color::hex(0x0c100e)}, {1, Color::hex(0x1a1612)}}));
  // Stained plaster and a dado rail.
  for (int i = 0; i < 14; ++i) {
    const double x = 480 * noise(71, static_cast<uint32_t>(i));
    const double y = 30 + 150 * noise(72, static_cast<uint32_t>(i));
    c.beginPath();
    c.ellipse(x, y, 20 + 30 * noise(73, static_cast<uint32_t>(i)), 10);
    c.fill(Color::hex(0x2a2a20, 0.25));
  }
  c.fillRect(0, 196, 480, 4, Color::hex(0x2c241c));
  c.fillRect(0, 200, 480, 68, Color::hex(0x161310));
  // Shelves of bottles on the left, the chalkboard on the right.
  c.fillRect(30, 92, 80, 4, kWood);
  c.fillRect(30, 132, 80, 4, kWood);
  for (int i = 0; i < 6; ++i) {
    for (const double shelf : {92.0, 132.0}) {
      const double x = 38 + i * 12;
      const double h = 14 + 8 * noise(81, static_cast<uint32_t>(i + static_cast<int>(shelf)));
      const Color glass = Color::hex(i % 3 == 0 ? 0x3f6a3a : i % 3 == 1 ? 0x6a4a22 : 0x40464e, 0.8);
      c.beginPath();
      c.roundedRect(x, shelf - h, 7, h, 2);
      c.fill(glass);
    }
  }
  c.beginPath();
  c.roundedRect(366, 70, 90, 62, 3);
  c.fill(kWood);
  c.fillRect(370, 74, 82, 54, Color::hex(0x20272a));
  c.text("PULLS", 411, 88, 8, Font::CondensedBold, Color::hex(0xd8d8cc, 0.8), Align::Center);
  // The floor.
  c.beginPath();
  c.rect(0, kFloorY - 4, 480, 320 - kFloorY + 4);
  c.fill(
      Gradient::linear(0, kFloorY, 0, 320, {{0, Color::hex(0x2a1f16)}, {1, Color::hex(0x120d09)}}));
  for (int i = 0; i < 10; ++i)
    line(c, 0, kFloorY + i * 6.0, 480, kFloorY + i * 6.0, Color::hex(0x000000, 0.2), 0.6);
  // The one bulb over the table and its pool of light.
  line(c, 240, 0, 240, 58, Color::hex(0x202020), 1.2);
  c.beginPath();
  c.moveTo(232, 64);
  c.lineTo(248, 64);
  c.lineTo(320, 268);
  c.lineTo(160, 268);
  c.closePath();
  c.fill(Gradient::linear(0, 64, 0, 268,
                          {{0, Color::hex(0xffe9b0, 0.18)}, {1, Color::hex(0xffe9b0, 0.04)}}));
  polygon(c, {{228, 64}, {252, 64}, {246, 56}, {234, 56}}, Color::hex(0x3a3d33));
  c.beginPath();
  c.circle(240, 66, 4);
  c.fill(Color::hex(0xfff1c0));
}

void chair(Canvas& c, double x, double facing) {
  const double back = x - facing * 22;
  c.fillRect(back - 2, kFloorY - 90, 5, 90, kWood);
  c.fillRect(x - 24, kFloorY - 30, 48, 5, darker(kWood, 0.1));
  c.fillRect(x + facing * 18 - 2, kFloorY - 27, 4, 27, darker(kWood, 0.2));
}

void paintTable(Canvas& c) {
  polygon(c, {{232, kTableTop.y}, {248, kTableTop.y}, {254, kFloorY}, {226, kFloorY}},
          darker(kWood, 0.3));
  c.beginPath();
  c.ellipse(240, kFloorY, 34, 5);
  c.fill(darker(kWood, 0.4));
  c.beginPath();
  c.ellipse(kTableTop.x, kTableTop.y + 4, kTableRx, kTableRy);
  c.fill(darker(kWood, 0.2));
  c.beginPath();
  c.ellipse(kTableTop.x, kTableTop.y, kTableRx, kTableRy);
  c.fill(kWood);
  c.beginPath();
  c.ellipse(kTableTop.x, kTableTop.y, kTableRx - 6, kTableRy - 3);
  c.fill(Gradient::radialFrom(240, kTableTop.y, 4, kTableRx,
                              {{0, lighter(kFelt, 0.2)}, {1, darker(kFelt, 0.2)}}));
}

// The table never moves: one bitmap over the men's legs.
void table(Canvas& c) {
  c.cached("backroom.table",
           {kTableTop.x - kTableRx - 1, kTableTop.y - kTableRy - 1, 2 * kTableRx + 2,
            kFloorY + 6 - (kTableTop.y - kTableRy - 1)},
           paintTable);
}

// The revolver, its grip at the origin, the barrel along +x.
void revolver(Canvas& c, double angle, double facing) {
  c.save();
  c.scale(facing, 1);
  c.rotate(angle);
  polygon(c, {{-2, -1}, {3, -1}, {1, 9}, {-4, 8}}, Color::hex(0x5a3a22));
  c.fillRect(-1, -5, 8, 5, kGun);
  c.beginPath();
  c.circle(4, -2.5, 3.2);
  c.fill(lighter(kGun, 0.15));
  c.fillRect(6, -5, 12, 2.6, kGun);
  c.restore();
}

// How far a man and his chair have gone over backwards, `fall` frames after
// the shot: down in half a second, a small bounce, then still from
// kFallStill on (radians).
constexpr double kFallStill = 22;

double fallAngle(double fall) {
  const double over = motion::easeIn(motion::clamp01(fall / 14.0));
  const double bounce =
      fall > 14 && fall < kFallStill ? 0.06 * std::sin((fall - 14) / (kFallStill - 14) * kPi) : 0;
  return (over - bounce) * (kPi / 2 - 0.1);
}

// A person who stands still, kept as one bitmap per look (the judge at
// rest, the men in their chairs). With empty hands, seated or standing at
// rest, each of them stays well inside this box: a bitmap a fraction of the
// size of the rig's box for any pose and prop.
constexpr Rect kStillBox{-30, -74, 60, 78};

// The box around `box` turned by `angle` about `pivot`, a unit wider each side.
Rect turnedBox(const Rect& box, Point pivot, double angle) {
  const double co = std::cos(angle);
  const double si = std::sin(angle);
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const Point p : {Point{box.x, box.y}, Point{box.right(), box.y}, Point{box.x, box.bottom()},
                        Point{box.right(), box.bottom()}}) {
    const Point d = p - pivot;
    const Point q{pivot.x + d.x * co - d.y * si, pivot.y + d.x * si + d.y * co};
    x0 = std::min(x0, q.x);
    y0 = std::min(y0, q.y);
    x1 = std::max(x1, q.x);
    y1 = std::max(y1, q.y);
  }
  return {x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2};
}

void stillPerson(Canvas& c, const char* key, const PersonLook& look, Pose pose, double facing) {
  c.cached(layerKey(key, facing), kStillBox,
           [&](Canvas& cc) { drawPerson(cc, look, pose, 0, facing); });
}

// The man at `x` facing `facing`: seated, with his arm up and the revolver
// at his head by `raise`, or going over backwards with his chair after the
// shot and lying still on the floor.
void man(Canvas& c, const char* key, const PersonLook& look, double x, double facing, double raise,
         double fall) {
  c.save();
  c.translate(x, kFloorY);
  c.scale(kManScale, kManScale);
  if (fall >= 0) {
    // Over backwards with the chair, about its back leg.
    const Point pivot{-facing * 11, 0};
    const double angle = -facing * fallAngle(fall);
    const auto fallen = [&](Canvas& cc) {
      cc.translate(pivot.x, pivot.y);
      cc.rotate(angle);
      cc.translate(-pivot.x, -pivot.y);
      drawPerson(cc, look, Pose::Sit, 0, facing);
    };
    if (fall >= kFallStill) {
      // Lying still: one bitmap with the turn inside it.
      c.cached(layerKey(key, "fallen"), turnedBox(kStillBox, pivot, angle), fallen);
    } else {
      fallen(c);
    }
    c.restore();
    return;
  }
  // Seated, he keeps his still picture; only the arm with the revolver moves.
  stillPerson(c, key, look, Pose::Sit, facing);
  if (raise <= 0) {
    c.restore();
    return;
  }
  const Rect zone = personHitZone(look, Pose::Sit, 0, facing);
  const Point shoulder{zone.x + zone.width / 2, zone.y + 15};
  const Point rest{facing * 30, -26};
  const Point head{zone.x + zone.width / 2 + facing * 2, zone.y + 5};
  // The hand beside his head, the barrel against his temple.
  const Point hand = lerp(rest, head + Point{-facing * 9, 2}, motion::smooth(raise));
  line(c, shoulder.x, shoulder.y, hand.x, hand.y + 2, darker(look.top, 0.1), 4);
  c.save();
  c.translate(hand.x, hand.y);
  revolver(c, 0.12 * motion::smooth(raise), facing);
  c.restore();
  c.beginPath();
  c.circle(hand.x, hand.y + 2, 2.2);
  c.fill(look.skin);
  c.restore();
}

}  // namespace

void drawBackroomDoor(Canvas& c) {
  const Rect& b = roulette_layout::kBackroomDoor;
  constexpr Point kLamp{20, -28};
  c.cached("backroom.door", {-2, -40, b.width + 4, b.height + 42}, [&](Canvas& cc) {
    // An opening in the pavement with steps going down, a rail round it and
    // a green lamp on a bent post over the way down.
    polygon(cc, {{8, 6}, {b.width - 8, 6}, {b.width - 2, b.height}, {2, b.height}},
            Color::hex(0x050506));
    for (int i = 0; i < 4; ++i) {
      const double y = 9 + i * 5.0;
      const double inset = 8 - i * 1.5;
      cc.fillRect(inset, y, b.width - 2 * inset, 1.6, Color::hex(0x3a3f44, 0.9 - i * 0.15));
    }
    const Color rail = Color::hex(0x8a9096);
    line(cc, 4, 6, b.width - 4, 6, rail, 1.6);
    line(cc, b.width - 6, 6, b.width - 6, -2, rail, 1.2);
    line(cc, 30, 6, 30, -2, rail, 1.2);
    line(cc, 30, -1, b.width - 6, -1, rail, 1.2);
    line(cc, 6, 6, 6, -34, Color::hex(0x2c3036), 2);
    line(cc, 6, -34, kLamp.x, -34, Color::hex(0x2c3036), 2);
    polygon(cc, {{kLamp.x - 5, -30}, {kLamp.x + 5, -30}, {kLamp.x + 3, -34}, {kLamp.x - 3, -34}},
            Color::hex(0x2c3036));
    cc.beginPath();
    cc.circle(kLamp.x, kLamp.y, 2.4);
    cc.fill(Color::hex(0x7dff9a));
  });
  c.beginPath();
  c.circle(kLamp.x, kLamp.y + 2, 12);
  c.fill(Gradient::radialFrom(kLamp.x, kLamp.y + 2, 1, 12,
                              {{0, Color::hex(0x7dff9a, 0.35)}, {1, Color::hex(0x7dff9a, 0)}}));
}

void drawBackroomWalk(Canvas& c, double t) {
  const double down = motion::easeInOut(motion::clamp01(t / 0.7));
  const double reveal = motion::smooth(motion::span(t, 0.6, 1.0));
  c.cached(layerKey("backroom.walk", static_cast<int>(down * 30)), {0, 0, 480, 320},
           [down](Canvas& cc) {
             cc.fillRect(0, 0, 480, 320, Color::hex(0x070807));
             cc.save();
             cc.translate(240, 170 - down * 40);
             const double zoom = 1 + down * 0.7;
             cc.scale(zoom, zoom);
             // Steps down between brick walls to a curtain with light behind.
             polygon(cc, {{-240, -170}, {-50, -60}, {-50, 70}, {-240, 170}}, Color::hex(0x1e1a16));
             polygon(cc, {{240, -170}, {50, -60}, {50, 70}, {240, 170}}, Color::hex(0x191512));
             for (int i = 0; i < 9; ++i) {
               const double s = 1 - i / 9.0;
               const double y = 70 + 100 * s * s;
               line(cc, -50 - 190 * s * s, y, 50 + 190 * s * s, y, Color::hex(0x2e2822), 1.5);
             }
             cc.fillRect(-34, -50, 68, 120, Color::hex(0xd9c27a, 0.5));
             for (int i = 0; i < 7; ++i) {
               cc.fillRect(-34 + i * 10, -50, 6, 120, Color::hex(0x3c1518, 0.95));
             }
             cc.beginPath();
             cc.circle(0, -62, 3);
             cc.fill(Color::hex(0x7dff9a));
             cc.restore();
           });
  if (reveal > 0) {
    c.beginLayer();
    drawTable(c, {});
    c.endLayer(reveal);
  }
}

void drawTable(Canvas& c, const TableMoment& m) {
  c.cached("backroom.room", {0, 0, 480, 320}, [](Canvas& cc) { paintRoom(cc); });
  // The tally of empty pulls on the board.
  for (int i = 0; i < m.emptyPulls; ++i) {
    const double x = 382 + i * 11;
    line(c, x, 98, x + 3, 118, Color::hex(0xe8e8dc, 0.85), 1.4);
  }
  if (m.emptyPulls > 0) {
    static const char* kOdds[] = {"1 IN 6", "1 IN 5", "1 IN 4", "1 IN 3", "1 IN 2", "LAST"};
    c.text(kOdds[std::min(m.emptyPulls, 5)], 411, 126, 7, Font::CondensedBold,
           Color::hex(0xe8e8dc, 0.7), Align::Center);
  }

  // The judge behind the table, facing the man whose turn it is.
  const double judgeFacing = m.turn == 2 ? 1 : m.turn == 1 ? -1 : 1;
  c.save();
  c.translate(kJudgeX, kJudgeFeetY);
  c.scale(kJudgeScale, kJudgeScale);
  if (m.judgeTalk > 0) {
    drawPerson(c, judge(), Pose::Talk, m.judgeTalk * 30, judgeFacing);
  } else {
    stillPerson(c, "backroom.judge", judge(), Pose::Idle, judgeFacing);
  }
  c.restore();
  if (m.coin > 0) {
    const double h = std::sin(m.coin * kPi) * 70;
    const double spin = std::abs(std::cos(m.coin * kPi * 7));
    c.beginPath();
    c.ellipse(kJudgeX + 14, 150 - h, 4, 4 * spin + 0.6);
    c.fill(Color::hex(0xe0c060));
  }

  const bool leftFell = m.fall >= 0 && m.turn == 1;
  const bool rightFell = m.fall >= 0 && m.turn == 2;
  for (const bool left : {true, false}) {
    const double x = left ? kLeftX : kRightX;
    const double facing = left ? 1 : -1;
    c.save();
    if (left ? leftFell : rightFell) {
      // The chair goes over with him, about its back leg.
      const double px = x - facing * 22;
      c.translate(px, kFloorY);
      c.rotate(-facing * fallAngle(m.fall));
      c.translate(-px, -kFloorY);
    }
    chair(c, x, facing);
    c.restore();
  }
  const double leftRaise = m.turn == 1 ? m.raise : 0;
  const double rightRaise = m.turn == 2 ? m.raise : 0;
  man(c, "backroom.left", leftMan(), kLeftX, 1, leftRaise, leftFell ? m.fall : -1);
  man(c, "backroom.right", rightMan(), kRightX, -1, rightRaise, rightFell ? m.fall : -1);
  table(c);
  // The revolver lies in the middle of the felt while nobody holds it.
  if (m.raise <= 0 && m.fall < 0) {
    c.save();
    c.translate(234, kTableTop.y + 1);
    c.scale(1.6, 0.7);
    revolver(c, 0, m.turn == 2 ? -1 : 1);
    c.restore();
  } else if (m.fall >= 0) {
    c.save();
    c.translate(m.turn == 1 ? 110 : 370, kFloorY + 6);
    c.scale(1.6, 0.7);
    revolver(c, 0.2, 1);
    c.restore();
  }
  if (m.flash > 0) {
    c.fillRect(0, 0, 480, 320, Color::hex(0xfff8e8, 0.85 * m.flash));
  }
}

void drawTableSettlementBackdrop(Canvas& c) {
  c.cached("backroom.settlement", {0, 0, 480, 320}, [](Canvas& cc) {
    paintRoom(cc);
    paintTable(cc);
    cc.fillRect(0, 0, 480, 320, Color::hex(0x040605, 0.65));
  });
}

}  // namespace v2
