#include "missions/catalogue/m07_scaffold/scene.hpp"
#include "content/art_kit.hpp"

#include <cmath>
#include <optional>

#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/kit/photos.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"
#include "platform/clip.hpp"

namespace v2::scene07 {

namespace {

using scene::TimeOfDay;

constexpr TimeOfDay kTime = TimeOfDay::Day;

// The blind side wall, and the scaffold standing on the pavement before it.
constexpr Rect kWall{72, 34, 336, 230};
constexpr Rect kScaffold{84, 100, 312, 164};
constexpr int kLevels = 2;
constexpr double kGroundY = 264;

constexpr Color kOldPaint = Color::hex(0xd8ccb0);
constexpr Color kNewPaint = Color::hex(0xc7362c);

// Board tops of the two working levels.
double boardY(int level) {
  return scene::scaffoldLevel(kScaffold, kLevels, level);
}

// Where the painters stand: T1 on the upper board, T2 on the lower one, both
// rolling the fresh coat on at their right, so the edge of the red runs just
// ahead of each roller.
constexpr double kUpperX = 238;
constexpr double kLowerX = 150;
constexpr double kRollerReach = 27;

// --- The backdrop -------------------------------------------------------------------

void drawNeighbours(Canvas& c) {
  scene::FacadeStyle left;
  left.wall = Color::hex(0x9ab0c0);
  left.trim = Color::hex(0xe8eef2);
  left.cols = 2;
  left.rows = 6;
  left.litShare = 0.1;
  left.seed = 71;
  scene::drawFacade(c, {-20, 64, 92, kGroundY - 64}, left);
  scene::FacadeStyle right;
  right.wall = Color::hex(0xc08a6a);
  right.trim = Color::hex(0xf2e6d6);
  right.cols = 2;
  right.rows = 7;
  right.litShare = 0.1;
  right.seed = 72;
  scene::drawFacade(c, {408, 20, 96, kGroundY - 20}, right);
}

// The wall in two bands, each painted up to where its painter has got.
void drawWall(Canvas& c) {
  const double split = boardY(1);
  const Rect upper{kWall.x, kWall.y, kWall.width, split - kWall.y};
  const Rect lower{kWall.x, split, kWall.width, kWall.bottom() - split};
  const double upperDone = (kUpperX + kRollerReach - kWall.x) / kWall.width;
  const double lowerDone = (kLowerX + kRollerReach - kWall.x) / kWall.width;
  scene::drawPaintedWall(c, upper, kOldPaint, kNewPaint, upperDone, 0);
  scene::drawPaintedWall(c, lower, kOldPaint.mix(Color::hex(0x000000), 0.04), kNewPaint, lowerDone,
                         40);
  // The roof line: a coping with its shadow, and a gutter pipe down the corner.
  c.fillRect(kWall.x - 4, kWall.y - 6, kWall.width + 8, 7, Color::hex(0x8a7a6a));
  c.fillRect(kWall.x - 4, kWall.y + 1, kWall.width + 8, 2, Color::hex(0x000000, 0.2));
  c.fillRect(kWall.right() - 9, kWall.y, 4, kWall.height, Color::hex(0x7a848e));
  c.fillRect(kWall.right() - 9, kWall.y, 1.2, kWall.height, Color::hex(0xffffff, 0.3));
  // An old painted sign, half gone under the red already.
  c.save();
  c.beginPath();
  c.rect(kLowerX + kRollerReach + 3, 0, 480, 320);
  c.clip();
  c.text("HARDWARE", 240, 208, 22, Font::CondensedBold, Color::hex(0x6a5a4a, 0.35), Align::Center);
  c.restore();
}

void drawStreetAndVan(Canvas& c) {
  scene::drawStreet(c, {0, kGroundY, 480, 320 - kGroundY}, 16, kTime);
  scene::drawCar(c, 368, 318, 0.52, scene::CarBody::Van, Color::hex(0xf2f0ea), -1, 0, kTime);
  // The firm's stripe and name on the van.
  c.fillRect(335, 297, 66, 3, kNewPaint);
  c.text("PAINTERS", 368, 294, 6, Font::SansBold, kNewPaint, Align::Center);
  // Traffic cones and paint tins on the pavement.
  for (double x : {70.0, 418.0}) {
    art::polygon(c,
                 {{x - 4, kGroundY + 10},
                  {x + 4, kGroundY + 10},
                  {x + 1, kGroundY - 2},
                  {x - 1, kGroundY - 2}},
                 Color::hex(0xff6a22));
    c.fillRect(x - 2.6, kGroundY + 3, 5.2, 1.6, Color::hex(0xffffff));
    c.fillRect(x - 6, kGroundY + 10, 12, 1.6, Color::hex(0xff6a22));
  }
}

// A tin of paint on a board at (x, y).
void drawTin(Canvas& c, double x, double y, const Color& paint) {
  c.fillRect(x - 4, y - 7, 8, 7, Color::hex(0xb8c0c8));
  c.fillRect(x - 4, y - 7, 8, 1.4, paint);
  c.fillRect(x - 4, y - 5, 1.2, 5, Color::hex(0xffffff, 0.35));
  c.fillRect(x - 1.5, y - 4.5, 4, 3, paint);
}

void drawScaffoldDetails(Canvas& c) {
  scene::drawScaffold(c, kScaffold, kLevels, kTime);
  drawTin(c, kUpperX - 30, boardY(1), kNewPaint);
  drawTin(c, kUpperX + 64, boardY(1), Color::hex(0xf2f0ea));
  drawTin(c, kLowerX - 34, boardY(0), kNewPaint);
  // A roller tray and a small radio on the lower board.
  art::polygon(c,
               {{kLowerX + 56, boardY(0)},
                {kLowerX + 74, boardY(0)},
                {kLowerX + 70, boardY(0) - 3},
                {kLowerX + 58, boardY(0) - 3}},
               kNewPaint);
  c.roundedRect(kLowerX + 100, boardY(0) - 9, 14, 9, 1.5);
  c.fill(Color::hex(0x3a4a5a));
  c.circle(kLowerX + 104, boardY(0) - 4.5, 2.6);
  c.fill(Color::hex(0x1a1e24));
  c.fillRect(kLowerX + 108, boardY(0) - 7, 4, 2, Color::hex(0x9fe8a8));
  c.fillRect(kLowerX + 112, boardY(0) - 18, 0.8, 9, Color::hex(0x7a848e));
  // A ladder up to the lower board at the right end.
  const double lx = kScaffold.right() - 22;
  c.beginPath();
  c.rect(lx, boardY(0) - 24, 1.8, kGroundY - boardY(0) + 24);
  c.rect(lx + 12, boardY(0) - 24, 1.8, kGroundY - boardY(0) + 24);
  for (double y = boardY(0) - 18; y < kGroundY; y += 9) c.rect(lx, y, 13.8, 1.4);
  c.fill(Color::hex(0xc9a36b));
}

void drawBackdrop(Canvas& c) {
  scene::drawSky(c, {0, 0, 480, kGroundY}, kTime, 0, 7);
  scene::drawSkyline(c, {0, 120, 480, kGroundY - 120}, kTime, 0, 73);
  drawNeighbours(c);
  drawWall(c);
  drawScaffoldDetails(c);
  drawStreetAndVan(c);
}

// --- Animated props and the front of the scaffold ----------------------------------

constexpr int kPropFrames = 300;

void drawProps(Canvas& c, int frame) {
  const double t = frame - 1;
  scene::drawBirds(c, {0, 6, 480, 50}, t, 4, 74, kTime);
  // A pigeon walking up and down the top of the wall.
  const double px = kWall.x + 30 + 40 * (1 - std::cos(t * 0.021));
  const double bob = std::fabs(std::sin(t * 0.3)) * 0.8;
  c.ellipse(px, kWall.y - 9 - bob, 4, 2.6);
  c.fill(Color::hex(0x8a94a6));
  c.circle(px + 3.4, kWall.y - 12 - bob, 1.7);
  c.fill(Color::hex(0x6a7486));
  c.fillRect(px + 4.6, kWall.y - 12.4 - bob, 1.4, 0.8, Color::hex(0xe0a040));
}

ClipDefPtr propsDef() {
  return ClipBuilder("street_props")
      .frames(kPropFrames)
      .art([](Canvas& c, const Clip& self) { drawProps(c, self.currentFrame()); })
      .build();
}

// The rails and toe boards at the front of each level, in front of the painters.
void drawFrontRails(Canvas& c) {
  const Color pipe = Color::hex(0x9aa3ad);
  for (int level = 0; level < kLevels; ++level) {
    const double y = boardY(level);
    c.fillRect(kScaffold.x - 3, y - 4.5, kScaffold.width + 6, 4.5, Color::hex(0xb07a3a));
    c.fillRect(kScaffold.x - 3, y - 4.5, kScaffold.width + 6, 1, Color::hex(0xd8a860));
    c.fillRect(kScaffold.x - 2, y - 24, kScaffold.width + 4, 1.8, pipe);
    c.fillRect(kScaffold.x - 2, y - 24, kScaffold.width + 4, 0.6, Color::hex(0xffffff, 0.5));
  }
}

ClipDefPtr frontDef() {
  return ClipBuilder("scaffold_front")
      .art([](Canvas& c, const Clip&) { drawFrontRails(c); })
      .build();
}

// --- The painters -------------------------------------------------------------------

PersonLook painterLook(bool upper) {
  PersonLook l;
  l.topType = TopType::Overalls;
  l.top = Color::hex(0xf2f0ea);
  l.trousers = Color::hex(0xf2f0ea);
  l.item = Item::PaintRoller;
  l.itemColor = kNewPaint;
  if (upper) {
    l.skin = Color::hex(0xe0a988);
    l.hairStyle = HairStyle::Cap;
    l.hat = Color::hex(0xc7362c);
    l.shirt = Color::hex(0x3e7cb1);
    l.build = Build::Heavy;
    l.beard = true;
  } else {
    l.skin = Color::hex(0x8a5a3c);
    l.hairStyle = HairStyle::Short;
    l.hair = Color::hex(0x1a1a1e);
    l.shirt = Color::hex(0xe0a23a);
    l.build = Build::Slim;
    l.height = 1.05;
  }
  return l;
}

// Red specks on the white overalls, drawn over the painter in his own units.
void drawSpecks(Canvas& c, const Rect& zone, uint32_t seed) {
  c.beginPath();
  for (uint32_t i = 0; i < 7; ++i) {
    const uint32_t h = (seed * 2654435761u) ^ (i * 40503u);
    const double fx = static_cast<double>(h % 97) / 97.0;
    const double fy = static_cast<double>((h / 97) % 89) / 89.0;
    const double x = zone.x + 3 + fx * (zone.width - 6);
    const double y = zone.y + 20 + fy * (zone.height - 18);
    c.moveTo(x + 0.7, y);
    c.arc(x, y, 0.5 + 0.4 * (i % 2), 0, 6.3);
    c.closePath();
  }
  c.fill(kNewPaint.withAlpha(0.85));
}

ClipDefPtr painterDef(const std::string& symbol, bool upper, int phase) {
  const PersonLook look = painterLook(upper);
  const int cycle = poseLength(Pose::Work);
  BodyState work;
  work.label = "idle";
  work.frames = cycle;
  work.loop = true;
  // The two rollers go up and down out of step.
  work.draw = [look, cycle, phase, upper](Canvas& c, int frame) {
    const double t = (frame - 1 + phase) % cycle;
    drawPerson(c, look, Pose::Work, t);
    drawSpecks(c, personHitZone(look, Pose::Work, t), upper ? 3 : 5);
  };
  work.zone = [look, cycle, phase](int frame) -> std::optional<Rect> {
    return personHitZone(look, Pose::Work, (frame - 1 + phase) % cycle);
  };
  PersonSpec spec;
  spec.symbol = symbol;
  spec.states = {work, rigState("react", look, Pose::Duck, 90, false),
                 rigState("death", look, Pose::Death, 60, false)};
  return buildPersonClip(spec);
}

}  // namespace

void placeScene(ClipBuilder& b) {
  b.place("bg", mission_kit::cachedBackdrop("mission7.bg", drawBackdrop), 1,
          mission_frames::kSuccess);
  b.place("props", propsDef(), 1, mission_frames::kPlay);
  b.place("T1", painterDef("painter_upper", true, 0), 1, mission_frames::kPlay, kUpperX, boardY(1));
  b.place("T2", painterDef("painter_lower", false, 27), 1, mission_frames::kPlay, kLowerX,
          boardY(0));
  b.place("front", frontDef(), 1, mission_frames::kPlay);
  // The upper board's area reaches the top of the stage, the lower one's the
  // upper board, so each readout sits above its painter's head.
  mission_kit::placeScanArea(b, 1, {kUpperX - 40, 2, 90, boardY(1) + 4}, "318 m");
  mission_kit::placeScanArea(b, 2, {kLowerX - 44, boardY(1) - 22, 88, boardY(0) - boardY(1) + 24},
                             "312 m");
}

void drawPhoto(Canvas& c) {
  // Both painters, from the upper one's cap to the lower one's board.
  mission_kit::drawScenePhoto(
      c, "mission7.photo", 0.74,
      {(kLowerX + kUpperX + kRollerReach) / 2, (boardY(0) + boardY(1)) / 2 - 32}, [](Canvas& cc) {
        drawBackdrop(cc);
        for (bool upper : {true, false}) {
          mission_kit::drawPersonAt(cc, {upper ? kUpperX : kLowerX, boardY(upper ? 1 : 0)},
                                    painterLook(upper), Pose::Work, upper ? 10 : 40);
        }
        drawFrontRails(cc);
      });
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  t.regions = {rect(Surface::Metal, 318, 278, 92, 36), rect(Surface::Air, 0, 0, 480, kWall.y - 4)};
  return t;
}

}  // namespace v2::scene07
