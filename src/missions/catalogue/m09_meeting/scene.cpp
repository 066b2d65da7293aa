#include "missions/catalogue/m09_meeting/scene.hpp"

#include <algorithm>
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
#include "missions/mission_events.hpp"
#include "platform/canvas.hpp"
#include "platform/clip.hpp"

namespace v2::scene09 {

namespace {

constexpr double kPi = std::numbers::pi;

// Frames of the target's idle body.
constexpr int kStartsSigning = 520;
constexpr int kSigns = 577;
constexpr int kHandsOver = 598;
constexpr int kIdleLast = 672;

// The cold room: the back wall down to the floor line, the floor below it.
constexpr double kFloorY = 262;
constexpr double kRailY = 34;

// The steel table the four sit round, and where each of them sits.
constexpr double kTableX = 240;
constexpr double kTableW = 150;
constexpr double kTableY = 272;  // the feet of the table's front legs
constexpr double kTableH = 25;
constexpr double kTableTop = kTableY - kTableH;
constexpr double kTableSurface = kTableTop - 3;  // the top of the steel sheet

constexpr double kEndY = 274;   // T1 and T4 at the table's ends
constexpr double kBackY = 262;  // T2 and T3 behind it
constexpr double kT1X = 150;
constexpr double kT2X = 212;
constexpr double kT3X = 270;
constexpr double kT4X = 330;

// Where the paper lies in front of the target, in his body's units.
constexpr double kPaperX = 9;
constexpr double kPaperY = kTableSurface - kBackY;

const Color kPaperWhite = Color::hex(0xf4f1e8);

// The blue-white of a cold store under tube lights.
Color chill(uint32_t rgb) {
  return Color::hex(rgb).mix(Color::hex(0x9cc4e4), 0.18);
}

PersonLook chilled(PersonLook l) {
  for (Color* c : {&l.skin, &l.hair, &l.hat, &l.top, &l.shirt, &l.trousers, &l.shoes, &l.tieColor,
                   &l.itemColor}) {
    *c = c->mix(Color::hex(0x8fb4d8, c->a), 0.12);
  }
  return l;
}

// --- The backdrop -------------------------------------------------------------------

// Insulated panels of the back wall, frost gathered in its upper corners.
void drawWall(Canvas& c) {
  c.beginPath();
  c.rect(0, 0, 480, kFloorY);
  c.fill(Gradient::linear(0, 0, 0, kFloorY, {{0, chill(0x7d93a6)}, {1, chill(0xc4d2dc)}}));
  c.beginPath();
  for (double x = 0; x < 480; x += 38) c.rect(x, 0, 1.2, kFloorY);
  c.fill(Color::hex(0x40566a, 0.35));
  c.beginPath();
  for (double x = 1.2; x < 480; x += 38) c.rect(x, 0, 0.8, kFloorY);
  c.fill(Color::hex(0xffffff, 0.25));
  // The ceiling and the rail that carries the hooks.
  c.fillRect(0, 0, 480, 18, chill(0x4a5866));
  c.fillRect(0, 18, 480, 2, chill(0x2e3a46));
  c.fillRect(0, kRailY, 480, 3, chill(0x5a6a78));
  for (double x = 20; x < 480; x += 60) c.fillRect(x, 20, 1.6, kRailY - 20, chill(0x5a6a78));
  // Frost: soft white drifts along the ceiling and down the corners.
  for (int i = 0; i < 14; ++i) {
    const double x = std::fmod(i * 71.0 + 13, 480.0);
    const double r = 10 + std::fmod(i * 37.0, 16.0);
    c.ellipse(x, 21, r * 1.6, r * 0.5);
    c.fill(Color::hex(0xffffff, 0.22));
  }
  for (const double x : {0.0, 480.0}) {
    c.beginPath();
    c.rect(x == 0 ? 0 : 440, 0, 40, kFloorY);
    c.fill(Gradient::linear(x == 0 ? 0 : 480, 0, x == 0 ? 40 : 440, 0,
                            {{0, Color::hex(0xffffff, 0.28)}, {1, Color::hex(0xffffff, 0)}}));
  }
  // A sign with the firm's name and the room's temperature.
  c.roundedRect(196, 60, 92, 24, 2);
  c.fill(chill(0x1d4f8a));
  c.text("FROSTLINE", 242, 72, 9, Font::CondensedBold, Color::hex(0xe8f2ff), Align::Center);
  c.text("COLD STORE 3", 242, 81, 6, Font::Condensed, Color::hex(0xb8d4f0), Align::Center);
  c.roundedRect(300, 62, 22, 20, 2);
  c.fill(chill(0xe8eef2));
  c.text("-18\xc2\xb0", 311, 75, 7, Font::MonoBold, Color::hex(0xc02828), Align::Center);
}

// Sides of meat hanging frozen from the rail.
void drawCarcass(Canvas& c, double x, double len, uint32_t seed) {
  c.fillRect(x - 0.7, kRailY + 3, 1.4, 8, chill(0x8a949c));
  c.beginPath();
  c.arc(x, kRailY + 12, 2.2, 0, kPi);
  c.stroke(chill(0x8a949c), 1);
  const double top = kRailY + 14;
  const double w = 13 + (seed % 3);
  art::smoothPath(c, {{x - 2, top},
                      {x + w * 0.6, top + len * 0.15},
                      {x + w * 0.8, top + len * 0.55},
                      {x + w * 0.3, top + len},
                      {x - w * 0.4, top + len * 0.8},
                      {x - w * 0.7, top + len * 0.35}});
  c.fill(Gradient::linear(x - w, 0, x + w, 0,
                          {{0, chill(0xc98a86)}, {0.6, chill(0xe8b8b0)}, {1, chill(0xb07472)}}));
  // The spine down one edge, ribs curving off it, frost over it all.
  art::smoothPath(c, {{x - 2, top + 2},
                      {x + w * 0.5, top + len * 0.2},
                      {x + w * 0.62, top + len * 0.55},
                      {x + w * 0.2, top + len * 0.92},
                      {x + w * 0.1, top + len * 0.55}});
  c.fill(chill(0xf4e4dc));
  c.beginPath();
  for (int i = 0; i < 6; ++i) {
    const double y = top + len * (0.22 + 0.1 * i);
    c.moveTo(x + w * 0.45, y);
    c.curveTo(x + w * 0.1, y + 2, x - w * 0.3, y + 1, x - w * 0.5, y + 4);
  }
  c.stroke(chill(0xa86a66), 0.9);
  c.beginPath();
  for (int i = 0; i < 5; ++i) {
    c.circle(x - w * 0.3 + std::fmod(i * 7.3 + seed, w), top + len * (0.15 + 0.17 * i), 1.6);
  }
  c.fill(Color::hex(0xffffff, 0.5));
}

// The heavy door with its strip curtain and the cooling unit over it.
void drawDoor(Canvas& c) {
  const double x0 = 360, x1 = 440, top = 110;
  c.fillRect(x0 - 6, top - 6, x1 - x0 + 12, kFloorY - top + 6, chill(0x8a98a4));
  c.fillRect(x0, top, x1 - x0, kFloorY - top, chill(0x2a3440));
  for (double x = x0 + 2; x < x1; x += 9) {
    c.beginPath();
    c.rect(x, top + 2, 8, kFloorY - top - 2);
    c.fill(Gradient::linear(x, 0, x + 8, 0,
                            {{0, Color::hex(0xd8ecf8, 0.38)}, {1, Color::hex(0xa8c8e0, 0.22)}}));
  }
  c.fillRect(x0 - 6, top - 6, x1 - x0 + 12, 4, chill(0xe0c040));
  // The cooling unit: a grey box with its fan grille.
  c.roundedRect(372, 62, 62, 30, 3);
  c.fill(chill(0xb8c2ca));
  c.circle(403, 77, 11);
  c.fill(chill(0x40505e));
}

// Crates of frozen goods stacked by the wall.
void drawCrates(Canvas& c) {
  const double rows[][3] = {{22, 232, 0}, {62, 232, 1}, {30, 202, 2}, {448, 232, 3}};
  for (const auto& r : rows) {
    const double x = r[0], y = r[1];
    c.fillRect(x, y, 38, 30, chill(r[2] == 2 ? 0x6a8aa8 : 0x9a7a5a));
    c.fillRect(x, y, 38, 3, Color::hex(0xffffff, 0.3));
    c.fillRect(x + 8, y + 11, 22, 8, Color::hex(0xffffff, 0.55));
    c.text("FROZEN", x + 19, y + 17.4, 5, Font::CondensedBold, chill(0x2a3a4a), Align::Center);
  }
  // A pallet under the left stack.
  c.fillRect(18, 262, 86, 4, chill(0x8a6a4a));
}

void drawFloor(Canvas& c) {
  c.beginPath();
  c.rect(0, kFloorY, 480, 320 - kFloorY);
  c.fill(Gradient::linear(0, kFloorY, 0, 320, {{0, chill(0x8a98a2)}, {1, chill(0x5c6a74)}}));
  c.fillRect(0, kFloorY, 480, 1.5, chill(0x4a5662));
  // The yellow line that keeps forklifts off the walkway.
  art::polygon(c, {{0, 300}, {480, 292}, {480, 295}, {0, 303}}, chill(0xd8b830));
  // Frost on the concrete and the drain.
  c.ellipse(240, 300, 40, 4);
  c.fill(Color::hex(0xffffff, 0.12));
  c.ellipse(412, 288, 14, 2.4);
  c.fill(chill(0x3a444c));
}

void drawBackdrop(Canvas& c) {
  drawWall(c);
  drawDoor(c);
  for (int i = 0; i < 4; ++i) drawCarcass(c, 28 + 28 * i, 70 + (i % 2) * 12, i);
  drawCarcass(c, 462, 78, 5);
  drawCrates(c);
  drawFloor(c);
}

// --- The table and the chairs -------------------------------------------------------

// A stainless steel work table; the inner layer `c` is one cached bitmap.
void drawTableArt(Canvas& c) {
  const double hw = kTableW / 2;
  c.ellipse(0, 0, hw + 6, 3);
  c.fill(Color::hex(0x000000, 0.22));
  const Color leg = chill(0x7a8690);
  for (const double x : {-hw + 4, hw - 7}) c.fillRect(x, -kTableH, 3, kTableH, leg);
  // The shelf under the top with a crate on it.
  c.fillRect(-hw + 4, -8, 2 * hw - 8, 2, leg);
  c.fillRect(-hw + 20, -20, 28, 12, chill(0x9a7a5a));
  c.beginPath();
  c.rect(-hw, -kTableH - 3, 2 * hw, 6);
  c.fill(Gradient::linear(0, -kTableH - 3, 0, -kTableH + 3,
                          {{0, chill(0xf0f4f8)}, {0.4, chill(0xb0bcc6)}, {1, chill(0x6a7884)}}));
  c.fillRect(-hw, -kTableH - 3, 2 * hw, 0.8, Color::hex(0xffffff, 0.8));
  // A flask and two mugs steaming nobody drinks.
  c.roundedRect(36, -kTableH - 15, 6, 12, 1.5);
  c.fill(chill(0x2a4a7a));
  c.fillRect(-40, -kTableH - 8, 5, 5, chill(0xe8e4da));
  c.fillRect(52, -kTableH - 8, 5, 5, chill(0xc04a3a));
}

ClipDefPtr cachedLayer(const std::string& key, const Rect& area,
                       std::function<void(Canvas&)> draw) {
  return makeArtDef("c", [key, area, draw](Canvas& c, const Clip&) {
    c.cached(key, area, [&draw](Canvas& cc) { draw(cc); });
  });
}

ClipDefPtr tableDef() {
  const double hw = kTableW / 2;
  return ClipBuilder("meeting_table")
      .place("c",
             cachedLayer("mission9.table", {-hw - 8, -kTableH - 20, 2 * hw + 16, kTableH + 24},
                         drawTableArt),
             1, 1)
      .build();
}

ClipDefPtr chairDef(double facing) {
  const std::string key = facing > 0 ? "mission9.chair.right" : "mission9.chair.left";
  return ClipBuilder("meeting_chair")
      .place("c",
             cachedLayer(
                 key, {-14, -42, 28, 46},
                 [facing](Canvas& c) { scene::drawChair(c, 0, 0, 1, facing, chill(0x5a6470)); }),
             1, 1)
      .build();
}

// --- The persons ------------------------------------------------------------------------

// A puff of breath from the mouth every few seconds: it is cold in here.
void drawBreath(Canvas& c, const Rect& zone, double facing, int frame, int period) {
  const double k = std::fmod(static_cast<double>(frame), period) / 40.0;
  if (k >= 1) return;
  const double mx = facing > 0 ? zone.right() - 1 : zone.x + 1;
  const double my = zone.y + 10;
  for (int i = 0; i < 3; ++i) {
    const double d = k * (5 + i * 3);
    c.circle(mx + facing * d, my - d * 0.35 - i * 0.6, 1.2 + k * (2.2 + i));
    c.fill(Color::hex(0xf4f8ff, 0.42 * (1 - k)));
  }
}

// The breath as a part of its own: it keeps its own time, so it still shows
// once the body under it has stopped (the target after the hand-over).
ClipDefPtr breathDef(const PersonLook& look, double facing, int period) {
  return ClipBuilder("breath")
      .frames(period)
      .art([look, facing, period](Canvas& c, const Clip& self) {
        const Clip* body = self.parent();
        const int bodyFrame = body ? body->currentFrame() : 1;
        drawBreath(c, personHitZone(look, Pose::Sit, bodyFrame - 1, facing), facing,
                   self.currentFrame(), period);
      })
      .build();
}

// A seated state of the rig with its breath showing.
BodyState seated(std::string label, const PersonLook& look, int frames, double facing,
                 int breathPeriod) {
  BodyState s = rigState(std::move(label), look, Pose::Sit, frames, true, facing);
  s.parts.push_back({"breath", breathDef(look, facing, breathPeriod)});
  return s;
}

PersonLook lawyerLook() {
  PersonLook l;
  l.skin = Color::hex(0xe6bfa0);
  l.hair = Color::hex(0x8a8a8a);
  l.topType = TopType::Coat;
  l.top = Color::hex(0x2a2e36);
  l.shirt = Color::hex(0xe8e8e8);
  l.tie = true;
  l.tieColor = Color::hex(0x3a5a8a);
  l.trousers = Color::hex(0x22262e);
  l.build = Build::Slim;
  return chilled(l);
}

PersonLook signerLook() {
  PersonLook l;
  l.skin = Color::hex(0xd9a07a);
  l.hair = Color::hex(0x1e1a18);
  l.hairStyle = HairStyle::Hat;
  l.hat = Color::hex(0x3a3228);
  l.topType = TopType::Coat;
  l.top = Color::hex(0x7a5a3a);
  l.shirt = Color::hex(0xd8d0c0);
  l.trousers = Color::hex(0x3a3430);
  l.build = Build::Heavy;
  l.beard = true;
  return chilled(l);
}

PersonLook receiverLook() {
  PersonLook l;
  l.skin = Color::hex(0xb07a58);
  l.hairStyle = HairStyle::Cap;
  l.hat = Color::hex(0x1a1e24);
  l.topType = TopType::Hoodie;
  l.top = Color::hex(0x3a4a5a);
  l.trousers = Color::hex(0x2a2a30);
  return chilled(l);
}

PersonLook guardLook() {
  PersonLook l;
  l.skin = Color::hex(0xf0c8a8);
  l.hair = Color::hex(0xc8a060);
  l.topType = TopType::SuitJacket;
  l.top = Color::hex(0x1a1a1e);
  l.shirt = Color::hex(0x1a1a1e);
  l.trousers = Color::hex(0x1a1a1e);
  l.sunglasses = true;
  l.build = Build::Heavy;
  return chilled(l);
}

// The contract on the table: it lies in front of the target, is signed line by
// line from frame 520, lifted at 577 and passed across to the receiver by 598.
void drawPaper(Canvas& c, int bodyFrame, bool idle) {
  const double lift =
      idle ? std::clamp((bodyFrame - kSigns) / double(kHandsOver - kSigns), 0.0, 1.0) : 0;
  if (idle && bodyFrame >= kHandsOver) return;  // the receiver has it now
  const double x = kPaperX + lift * (kT3X - kT2X - 22);
  const double y = kPaperY - std::sin(lift * kPi) * 10 - lift * 2;
  c.save();
  c.translate(x, y);
  if (lift > 0) c.rotate(-0.25 * std::sin(lift * kPi));
  // Lying flat on the table it is a thin slanted sheet; lifted it stands up.
  const double h = lift > 0 ? 2 + 8 * std::sin(std::min(1.0, lift * 2) * kPi / 2) : 2.2;
  art::polygon(c, {{0, 0}, {14, 0}, {15.5, -h}, {1.5, -h}}, chill(0xf4f1e8));
  const double signedShare =
      !idle ? 0
            : std::clamp((bodyFrame - kStartsSigning) / double(kSigns - kStartsSigning), 0.0, 1.0);
  if (signedShare > 0 && lift == 0) {
    // The signature, growing stroke by stroke.
    c.beginPath();
    const int n = static_cast<int>(signedShare * 12);
    c.moveTo(4, -0.9);
    for (int i = 1; i <= n; ++i) c.lineTo(4 + i * 0.7, -0.9 - 0.6 * std::sin(i * 1.9));
    c.stroke(Color::hex(0x1a2a6a), 0.35);
    // The pen in his hand, over the line it writes.
    const double px = 4 + n * 0.7;
    art::line(c, px, -1, px + 3, -8, Color::hex(0x20242a), 0.8);
  } else if (lift == 0) {
    c.fillRect(3, -1.2, 8, 0.3, Color::hex(0x6a7a8a, 0.7));
  }
  c.restore();
}

ClipDefPtr paperDef(bool idle) {
  return makeArtDef("paper", [idle](Canvas& c, const Clip& self) {
    const Clip* body = self.parent();
    drawPaper(c, body ? body->currentFrame() : 1, idle);
  });
}

ClipDefPtr targetDef() {
  const PersonLook look = signerLook();
  BodyState idle = seated("idle", look, kIdleLast, 1, 150);
  idle.loop = false;
  idle.events = {{kSigns, ev::setFlag(&GameState::signed_, true)},
                 {kHandsOver, ev::hold("T3", "takepaper")}};
  idle.parts.push_back({"p", paperDef(true)});
  BodyState react = rigState("react", look, Pose::Duck, 90, false);
  BodyState death = rigState("death", look, Pose::Death, 60, false);
  react.parts = {{"p", paperDef(false)}};
  death.parts = {{"p", paperDef(false)}};
  PersonSpec spec;
  spec.symbol = "signer";
  spec.states = {idle, react, death};
  return buildPersonClip(spec);
}

// The pose the receiver's body shows on each of his person clip's frames.
Pose receiverPose(const std::string& label) {
  if (label == "react") return Pose::Flinch;
  if (label == "death") return Pose::Death;
  return Pose::Sit;
}

// A scarf pulled over the receiver's nose against the cold (frame 1); when
// he falls it slips down round his neck (frame 2).
ClipDefPtr maskDef() {
  const PersonLook look = receiverLook();
  return ClipBuilder("maskMC")
      .frames(2)
      .script(1, [](Clip& c) { c.stop(); })
      .art([look](Canvas& c, const Clip& self) {
        const Clip* body = self.parent();
        const Clip* person = body ? body->parent() : nullptr;
        if (!body || !person) return;
        const Rect z =
            personHitZone(look, receiverPose(person->currentLabel()), body->currentFrame() - 1, -1);
        const bool down = self.currentFrame() == 2;
        const double y = z.y + (down ? 15 : 9.5);
        c.roundedRect(z.x - 0.5, y, z.width * 0.62, down ? 3 : 4.6, 1.6);
        c.fill(chill(0xa8322a));
        c.fillRect(z.x + z.width * 0.35, y + (down ? 2 : 3.6), 2, 5, chill(0x8a2a22));
      })
      .build();
}

ClipDefPtr receiverDef() {
  const PersonLook look = receiverLook();
  BodyState take = seated("takepaper", look, 180, -1, 130);
  const auto sit = take.draw;
  // He holds the signed paper up and reads it.
  take.draw = [sit](Canvas& c, int frame) {
    sit(c, frame);
    const double bob = 0.6 * std::sin(frame * 0.08);
    art::polygon(c, {{-20, -30 + bob}, {-11, -31 + bob}, {-10, -41 + bob}, {-19, -40 + bob}},
                 kPaperWhite.mix(Color::hex(0x9cc4e4), 0.15));
    art::line(c, -18, -34 + bob, -12, -34.6 + bob, Color::hex(0x1a2a6a), 0.4);
  };
  PersonSpec spec;
  spec.symbol = "receiver";
  spec.states = {seated("idle", look, 130 * 3, -1, 130), take,
                 rigState("react", look, Pose::Flinch, 90, false, -1),
                 rigState("death", look, Pose::Death, 60, false, -1)};
  for (BodyState& s : spec.states) s.parts.push_back({"maskMC", maskDef()});
  spec.events = {{4, ev::holdAt("T3.s.maskMC", 2)}};
  return buildPersonClip(spec);
}

ClipDefPtr endSitterDef(const std::string& symbol, const PersonLook& look, double facing,
                        int breath, Pose react) {
  PersonSpec spec;
  spec.symbol = symbol;
  spec.states = {seated("idle", look, breath * 3, facing, breath),
                 rigState("react", look, react, 90, false, facing),
                 rigState("death", look, Pose::Death, 60, false, facing)};
  return buildPersonClip(spec);
}

// --- The light and what moves in it ------------------------------------------------

constexpr int kPropFrames = 240;

// The tube lamp over the table flickers now and then; frost glitters in its
// light and the cooling unit's fan turns.
void drawProps(Canvas& c, int frame) {
  const double t = frame - 1;
  const bool dip = std::fmod(t, 240.0) > 180 && std::fmod(t, 7.0) < 2;
  const double on = dip ? 0.45 : 1;
  // The fan.
  c.save();
  c.translate(403, 77);
  c.rotate(t * 0.5);
  for (int i = 0; i < 3; ++i) {
    c.rotate(2 * kPi / 3);
    c.ellipse(0, -5, 2.6, 5);
    c.fill(chill(0x8a98a4));
  }
  c.restore();
  c.circle(403, 77, 1.6);
  c.fill(chill(0x2a3440));
  // The lamp hanging on two wires, and its cone of light on the table.
  art::line(c, kTableX - 30, 20, kTableX - 30, 120, chill(0x3a4450), 0.5);
  art::line(c, kTableX + 30, 20, kTableX + 30, 120, chill(0x3a4450), 0.5);
  c.roundedRect(kTableX - 36, 120, 72, 5, 1.5);
  c.fill(chill(0x6a7884));
  c.fillRect(kTableX - 33, 125, 66, 2, Color::hex(0xf4fbff, on));
  art::polygonPath(c, {{kTableX - 33, 127},
                       {kTableX + 33, 127},
                       {kTableX + kTableW / 2 + 20, kTableTop},
                       {kTableX - kTableW / 2 - 20, kTableTop}});
  c.fill(Gradient::linear(0, 127, 0, kTableTop,
                          {{0, Color::hex(0xeaf6ff, 0.2 * on)}, {1, Color::hex(0xeaf6ff, 0.04)}}));
  // Specks of frost drifting down through the light.
  c.beginPath();
  for (int i = 0; i < 18; ++i) {
    const double x = kTableX - 60 + std::fmod(i * 47.0 + std::sin(t * 0.03 + i) * 6, 120.0);
    const double y = 130 + std::fmod(t * 0.25 + i * 29.0, kTableTop - 130);
    c.rect(x, y, 0.8, 0.8);
  }
  c.fill(Color::hex(0xffffff, 0.6 * on));
}

ClipDefPtr propsDef() {
  return ClipBuilder("cold_props")
      .frames(kPropFrames)
      .art([](Canvas& c, const Clip& self) { drawProps(c, self.currentFrame()); })
      .build();
}

}  // namespace

void placeScene(ClipBuilder& b) {
  using mission_frames::kPlay;
  b.place("bg", mission_kit::cachedBackdrop("mission9.bg", drawBackdrop), 1,
          mission_frames::kSuccess);
  b.place("props", propsDef(), 1, kPlay);
  b.place("chair2", chairDef(1), 1, kPlay, kT2X - 2, kBackY);
  b.place("chair3", chairDef(-1), 1, kPlay, kT3X + 2, kBackY);
  b.place("T2", targetDef(), 1, kPlay, kT2X, kBackY);
  b.place("T3", receiverDef(), 1, kPlay, kT3X, kBackY);
  b.place("chair1", chairDef(1), 1, kPlay, kT1X - 2, kEndY);
  b.place("chair4", chairDef(-1), 1, kPlay, kT4X + 2, kEndY);
  b.place("T1", endSitterDef("lawyer", lawyerLook(), 1, 170, Pose::Duck), 1, kPlay, kT1X, kEndY);
  b.place("T4", endSitterDef("minder", guardLook(), -1, 140, Pose::Flinch), 1, kPlay, kT4X, kEndY);
  b.place("table", tableDef(), 1, kPlay, kTableX, kTableY);
  // One area over each of the four, reaching well above the heads so that
  // the readout drawn from its top centre leaves the faces in view.
  mission_kit::placeScanArea(b, 1, {kT1X - 24, 180, 46, 96}, "212 m");
  mission_kit::placeScanArea(b, 2, {kT2X - 26, 176, 50, 88}, "218 m");
  mission_kit::placeScanArea(b, 3, {kT3X - 24, 176, 50, 88}, "221 m");
  mission_kit::placeScanArea(b, 4, {kT4X - 22, 180, 46, 96}, "226 m");
}

void drawPhoto(Canvas& c) {
  mission_kit::drawScenePhoto(c, "mission9.photo", 1.6, {kT2X + 24, kBackY - 40}, [](Canvas& cc) {
    drawBackdrop(cc);
    cc.save();
    cc.translate(kT2X, kBackY);
    drawPerson(cc, signerLook(), Pose::Sit, 40);
    drawPaper(cc, 560, true);
    cc.restore();
    mission_kit::drawPersonAt(cc, {kT3X, kBackY}, receiverLook(), Pose::Sit, 40, -1);
    cc.translate(kTableX, kTableY);
    drawTableArt(cc);
  });
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  t.fallback = Surface::Metal;
  t.regions = {
      rect(Surface::Metal, kTableX - kTableW / 2, kTableSurface, kTableW, kTableY - kTableSurface),
      rect(Surface::Dust, 0, kFloorY, 480, 320 - kFloorY)};
  return t;
}

}  // namespace v2::scene09
