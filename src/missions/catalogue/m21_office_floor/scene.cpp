#include "missions/catalogue/m21_office_floor/scene.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/art_kit.hpp"
#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "content/ui_clips.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/kit/marks.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/kit/photos.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/kit/timeline_person.hpp"
#include "missions/mission_definition.hpp"
#include "missions/mission_events.hpp"
#include "platform/clip.hpp"

namespace v2::scene21 {

namespace {

using scene::TimeOfDay;

constexpr TimeOfDay kTime = TimeOfDay::Night;

constexpr double kCeiling = 22;
constexpr double kSill = 222;  // the foot of the glass wall
constexpr double kFloorTop = 232;
constexpr double kFloorY = 290;  // where the persons stand

constexpr double kClerkX = 66;        // T1, typing
constexpr double kChatX = 150;        // T2, with his coffee
constexpr double kAccountantX = 238;  // T3, at his ledgers
constexpr double kCopierManX = 344;   // T4
constexpr double kCopierX = 362;      // the copier's left side
constexpr double kViewerX = 440;      // T5, at the glass
constexpr double kViewerY = 276;
constexpr double kViewerScale = 0.9;

// The man at the copier: he waits, works it, then thumps it when it jams.
constexpr int kLoopFrom = 40;
constexpr int kThumpFrom = 150;
constexpr int kReactFrame = 215;
constexpr int kDeathFrame = 216;
constexpr int kCowerFrame = 217;

// The copier's run: it warms, copies, jams red at the end and rests.
constexpr int kCopierFrames = 84;
constexpr int kJamFrom = 62;

// The office is lit by its own cold tubes, not darkened as the night outside.
PersonLook officeLit(PersonLook l) {
  auto t = [](const Color& c) { return c.mix(Color::hex(0x1a2440, c.a), 0.18); };
  for (Color* c : {&l.skin, &l.hair, &l.hat, &l.top, &l.shirt, &l.trousers, &l.shoes, &l.tieColor,
                   &l.itemColor}) {
    *c = t(*c);
  }
  return l;
}

// --- The backdrop -------------------------------------------------------------------

void drawBackdrop(Canvas& c) {
  // The city at night seen through the glass wall, from thirty floors up.
  scene::drawSky(c, {0, kCeiling, 480, kSill - kCeiling}, kTime, 0, 21);
  scene::drawSkyline(c, {0, 110, 480, kSill - 110}, kTime, 0, 211);
  scene::drawSkyline(c, {0, 150, 480, kSill - 150}, kTime, 1, 212);
  scene::drawSkyline(c, {0, 186, 480, kSill - 186}, kTime, 2, 213);
  // Mullions, a tint on the glass and the reflected tubes.
  c.beginPath();
  for (double x = 0; x <= 480; x += 80) c.rect(x - 2, kCeiling, 4, kSill - kCeiling);
  c.rect(0, 120, 480, 2);
  c.fill(Color::hex(0x2a2e36));
  for (double x = 0; x < 480; x += 80) {
    scene::drawWindowGlass(c, {x + 2, kCeiling, 76, kSill - kCeiling}, kTime, 0.18);
  }
  // Ceiling with its light panels.
  c.fillRect(0, 0, 480, kCeiling, Color::hex(0xb8bcc4));
  for (double x = 30; x < 480; x += 96) {
    c.fillRect(x, 6, 56, 8, Color::hex(0xf4f8ff));
    c.beginPath();
    c.rect(x - 20, kCeiling, 96, 30);
    c.fill(Gradient::linear(0, kCeiling, 0, kCeiling + 30,
                            {{0, Color::hex(0xf4f8ff, 0.18)}, {1, Color::hex(0xf4f8ff, 0)}}));
  }
  // The sill, then the carpet to the front.
  c.fillRect(0, kSill, 480, kFloorTop - kSill, Color::hex(0x8a8e96));
  c.beginPath();
  c.rect(0, kFloorTop, 480, 320 - kFloorTop);
  c.fill(Gradient::linear(0, kFloorTop, 0, 320,
                          {{0, Color::hex(0x4a5468)}, {1, Color::hex(0x6a7488)}}));
  c.beginPath();
  for (double x = 0; x < 480; x += 40) c.rect(x, kFloorTop, 0.6, 320 - kFloorTop);
  c.fill(Color::hex(0x000000, 0.12));
  // A water cooler and a plant by the glass.
  c.fillRect(192, 250, 14, 34, Color::hex(0xe8e8ec));
  c.roundedRect(190, 232, 18, 18, 5);
  c.fill(Color::hex(0x8ac8f0, 0.8));
  c.fillRect(410, 262, 14, 22, Color::hex(0x6a4a3a));
  scene::drawBush(c, 417, 262, 26, 28, 214, TimeOfDay::Day);
  // The chairs the clerk and the accountant sit on.
  scene::drawChair(c, kClerkX, kFloorY, 1, 1, Color::hex(0x2a2a30));
  scene::drawChair(c, kAccountantX, kFloorY, 1, 1, Color::hex(0x2a2a30));
}

// A desk seen from the side with its monitor facing the person left of it.
void drawDesk(Canvas& c, double x, bool ledgers) {
  const double top = kFloorY - 28;
  c.fillRect(x, top, 58, 3, Color::hex(0xc8b89a));
  c.fillRect(x + 2, top + 3, 3, 25, Color::hex(0x6a6e76));
  c.fillRect(x + 30, top + 3, 26, 25, Color::hex(0x8a8e96));
  c.fillRect(x + 32, top + 8, 22, 1, Color::hex(0x000000, 0.3));
  if (ledgers) {
    // Two ledgers open side by side, the lamp bent over them.
    c.fillRect(x + 2, top - 2, 14, 2, Color::hex(0x2a4a7a));
    c.fillRect(x + 17, top - 2, 14, 2, Color::hex(0x7a2a2a));
    c.fillRect(x + 3, top - 2.6, 12, 0.8, Color::hex(0xf4f0e0));
    c.fillRect(x + 18, top - 2.6, 12, 0.8, Color::hex(0xf4f0e0));
    art::line(c, x + 48, top, x + 44, top - 22, Color::hex(0x2a2a30), 1.4);
    art::line(c, x + 44, top - 22, x + 30, top - 26, Color::hex(0x2a2a30), 1.4);
    art::polygon(c,
                 {{x + 26, top - 30}, {x + 34, top - 27}, {x + 31, top - 22}, {x + 24, top - 25}},
                 Color::hex(0x1e6a3a));
    art::polygon(c, {{x + 25, top - 24}, {x + 31, top - 22}, {x + 36, top}, {x + 4, top}},
                 Color::hex(0xffe8a0, 0.3));
  } else {
    // The monitor faces back towards the clerk, its glow on him.
    c.fillRect(x + 20, top - 3, 10, 3, Color::hex(0x2a2a30));
    c.fillRect(x + 22, top - 28, 3, 26, Color::hex(0x1a1a20));
    art::polygon(c, {{x + 22, top - 28}, {x + 2, top - 34}, {x + 2, top - 6}, {x + 22, top - 3}},
                 Color::hex(0x8ac8ff, 0.12));
    c.fillRect(x + 4, top - 1.5, 12, 1.5, Color::hex(0x3a3a40));
  }
}

void drawDesks(Canvas& c) {
  drawDesk(c, kClerkX + 14, false);
  drawDesk(c, kAccountantX + 14, true);
}

ClipDefPtr desksDef() {
  return makeArtDef("desks", [](Canvas& c, const Clip&) {
    c.cached("mission21.desks", {kClerkX, kFloorY - 70, kAccountantX - kClerkX + 80, 72},
             drawDesks);
  });
}

// --- The copier -----------------------------------------------------------------------

void drawCopierBody(Canvas& c) {
  c.roundedRect(0, -38, 40, 38, 2);
  c.fill(Color::hex(0xd8dce2));
  c.fillRect(0, -42, 40, 5, Color::hex(0x9aa0a8));
  c.fillRect(4, -26, 32, 1, Color::hex(0x000000, 0.2));
  c.fillRect(4, -14, 32, 1, Color::hex(0x000000, 0.2));
  c.fillRect(40, -24, 10, 2, Color::hex(0x9aa0a8));  // the out tray
  c.fillRect(4, -36, 10, 5, Color::hex(0x2a3a4a));
}

ClipDefPtr copierDef() {
  return ClipBuilder("copier")
      .frames(kCopierFrames)
      .script(1, [](Clip& c) { c.stop(); })
      .script(kCopierFrames, [](Clip& c) { c.stop(); })
      .art([](Canvas& c, const Clip& self) {
        c.cached("mission21.copier", {-2, -44, 54, 46}, drawCopierBody);
        const int f = self.currentFrame();
        const bool running = f > 1 && f < kJamFrom;
        const bool jammed = f >= kJamFrom && f < kCopierFrames;
        // The scan light sweeping under the lid while it copies.
        if (running) {
          const double x = 2 + std::fmod((f - 2) * 1.8, 36.0);
          c.fillRect(x, -41, 3, 3, Color::hex(0x9affc8, 0.9));
        }
        // Sheets sliding out onto the tray, one every twelve frames.
        const int sheets = std::min(4, std::max(0, (f - 10) / 12));
        for (int i = 0; i < sheets; ++i)
          c.fillRect(40, -25.5 - i * 0.8, 12, 0.8, Color::hex(0xf8f8f0));
        c.circle(9, -33.5, 1.4);
        c.fill(jammed    ? Color::hex(0xff3a2a)
               : running ? Color::hex(0x3aff6a)
                         : Color::hex(0x2a8a4a));
        if (jammed && f % 8 < 4) {
          c.circle(9, -33.5, 4);
          c.fill(Color::hex(0xff3a2a, 0.35));
        }
      })
      .build();
}

// --- The people ------------------------------------------------------------------------

PersonLook clerkLook() {
  PersonLook l;
  l.skin = Color::hex(0xe2b08e);
  l.hair = Color::hex(0x8a5a2a);
  l.hairStyle = HairStyle::Ponytail;
  l.top = Color::hex(0x6a8ac0);
  l.trousers = Color::hex(0x2a2e3a);
  l.build = Build::Slim;
  return officeLit(l);
}

PersonLook chatLook() {
  PersonLook l;
  l.skin = Color::hex(0xb07a52);
  l.hair = Color::hex(0x1a1410);
  l.topType = TopType::Shirt;
  l.top = Color::hex(0xe8e4da);
  l.tie = true;
  l.tieColor = Color::hex(0x2a4a8a);
  l.trousers = Color::hex(0x3a3a44);
  return officeLit(l);
}

PersonLook accountantLook() {
  PersonLook l;
  l.skin = Color::hex(0xe8c0a0);
  l.hairStyle = HairStyle::Bald;
  l.hair = Color::hex(0x8a8a8a);
  l.topType = TopType::SuitJacket;
  l.top = Color::hex(0x5a5a62);
  l.shirt = Color::hex(0xf2f0ea);
  l.tie = true;
  l.tieColor = Color::hex(0x8a1a1a);
  l.trousers = Color::hex(0x3a3a42);
  l.build = Build::Heavy;
  return officeLit(l);
}

PersonLook copierLook() {
  PersonLook l;
  l.skin = Color::hex(0xd8a07a);
  l.hair = Color::hex(0x3a2a1a);
  l.beard = true;
  l.top = Color::hex(0x8a3a3a);
  l.trousers = Color::hex(0x2a2a34);
  l.height = 1.06;
  return officeLit(l);
}

PersonLook viewerLook() {
  PersonLook l;
  l.skin = Color::hex(0xc98f6b);
  l.hair = Color::hex(0x2a1d16);
  l.topType = TopType::SuitJacket;
  l.top = Color::hex(0x2a3a5a);
  l.trousers = Color::hex(0x2a3a5a);
  return officeLit(l);
}

// The paper cup of coffee in the colleague's hand, steaming; on the floor
// once he lies there.
ClipDefPtr cupDef(bool dropped) {
  const PersonLook look = chatLook();
  return ClipBuilder(dropped ? "cup_dropped" : "cup")
      .frames(60)
      .art([look, dropped](Canvas& c, const Clip& self) {
        if (dropped) {
          c.save();
          c.translate(-20, -2);
          c.rotate(1.5);
          c.fillRect(-2, -5, 4, 5, Color::hex(0xf4f0e8));
          c.restore();
          c.ellipse(-16, -0.5, 7, 1.4);
          c.fill(Color::hex(0x4a2a14, 0.7));
          return;
        }
        // The cup follows the hand of the body it belongs to.
        const Clip* body = self.parent();
        const Rect z = personHitZone(look, Pose::Talk, body ? body->currentFrame() - 1 : 0, -1);
        const double x = z.x - 3;
        const double y = z.bottom() - 8;
        c.fillRect(x, y, 4, 5.5, Color::hex(0xf4f0e8));
        c.fillRect(x, y + 1.5, 4, 1.2, Color::hex(0x8a4a2a));
        const double t = self.currentFrame();
        for (int i = 0; i < 2; ++i) {
          const double k = std::fmod(t + i * 30, 60.0) / 60;
          c.circle(x + 2 + std::sin(k * 6 + i) * 1.4, y - 2 - k * 10, 0.8 + k * 1.4);
          c.fill(Color::hex(0xffffff, 0.3 * (1 - k)));
        }
      })
      .build();
}

ClipDefPtr clerkDef() {
  return standardPerson("clerk", clerkLook(), Pose::Sit, Pose::Duck);
}

// The colleague's person clip has three stopped frames; his second, the
// reaction, lets go of the cup at once.
ClipDefPtr chatDef() {
  const PersonLook look = chatLook();
  PersonSpec spec;
  spec.symbol = "colleague";
  spec.states = {rigState("idle", look, Pose::Talk, poseLength(Pose::Talk), true, -1),
                 rigState("react", look, Pose::Flinch, 90, false, -1),
                 rigState("death", look, Pose::Death, 60, false, -1)};
  spec.states[0].parts = {{"b", cupDef(false)}};
  spec.states[1].parts = {{"b", cupDef(false)}};
  spec.states[2].parts = {{"b", cupDef(true)}};
  spec.events = {{2, ev::hide("T2.s.b")}};
  return buildPersonClip(spec);
}

ClipDefPtr accountantDef() {
  const PersonLook look = accountantLook();
  BodyState idle = rigState("idle", look, Pose::Sit, poseLength(Pose::Sit), true);
  const auto sit = idle.draw;
  // He turns a page now and then: a white flick over the ledgers.
  idle.draw = [sit](Canvas& c, int frame) {
    sit(c, frame);
    const int f = frame % 90;
    if (f < 10) {
      const double k = f / 10.0;
      art::polygon(c, {{16, -30}, {16 + 12 * (1 - k), -30 - 6 * std::sin(k * 3.1)}, {16, -31}},
                   Color::hex(0xf4f0e0));
    }
  };
  PersonSpec spec;
  spec.symbol = "accountant";
  spec.states = {idle, rigState("react", look, Pose::Duck, 90, false),
                 rigState("death", look, Pose::Death, 60, false)};
  return buildPersonClip(spec);
}

// The man at the copier lives on his own timeline: the copier starts at
// kCopierStarts on every pass and the pass loops back to "loopdidup".
ClipDefPtr copierManDef() {
  using mission_kit::Run;
  const PersonLook look = copierLook();
  Run wait = mission_kit::rigRun("idle", 1, kLoopFrom - 1, look, Pose::Idle, 1, 1, false);
  Run work =
      mission_kit::rigRun("loopdidup", kLoopFrom, kCopierLoop, look, Pose::Work, 1, 1, false);
  // Once it jams he thumps it, twice as fast.
  work.draw = [look](Canvas& c, int t) {
    const int f = t + kLoopFrom;
    drawPerson(c, look, Pose::Work, f < kThumpFrom ? t : (f - kThumpFrom) * 2.0);
  };
  work.zone = [look](int t) -> std::optional<Rect> {
    const int f = t + kLoopFrom;
    return personHitZone(look, Pose::Work, f < kThumpFrom ? t : (f - kThumpFrom) * 2.0);
  };
  Run react = mission_kit::rigBodyRun("react", kReactFrame, 90, look, Pose::Duck);
  // After the scare he stays crouched behind the copier.
  react.bodyEvents = {{90, ev::hold("T4", "cower")}};
  Run death = mission_kit::rigBodyRun("death", kDeathFrame, 60, look, Pose::Death);
  Run cower = mission_kit::rigRun("cower", kCowerFrame, kCowerFrame, look, Pose::Crouch);
  mission_kit::TimelinePersonSpec spec;
  spec.symbol = "copier_man";
  spec.runs = {wait, work, react, death, cower};
  spec.events = {{kCopierStarts, ev::playFrom("skrivare", 2)},
                 {kCopierLoop, ev::play("T4", "loopdidup")}};
  return mission_kit::buildTimelinePerson(spec);
}

ClipDefPtr viewerDef() {
  // He turns from the view and backs away along the glass.
  const PersonLook look = viewerLook();
  PersonSpec spec;
  spec.symbol = "viewer";
  spec.states = {rigState("idle", look, Pose::Idle, poseLength(Pose::Idle), true, 1, kViewerScale),
                 rigState("react", look, Pose::Flinch, 90, false, -1, kViewerScale),
                 rigState("death", look, Pose::Death, 60, false, 1, kViewerScale)};
  return buildPersonClip(spec);
}

}  // namespace

void placeScene(ClipBuilder& b) {
  b.place("bg", mission_kit::cachedBackdrop("mission21.bg", drawBackdrop), 1,
          mission_frames::kSuccess);
  // The crack the shot leaves in the glass behind the man at the view.
  mission_kit::placeMark(b, {"b5", kViewerX + 8, kViewerY - 50, mission_kit::Mark::Kind::Crack, 14},
                         1, mission_frames::kPlay);
  b.place("T5", viewerDef(), 1, mission_frames::kPlay, kViewerX, kViewerY);
  b.place("skrivare", copierDef(), 1, mission_frames::kPlay, kCopierX, kFloorY);
  b.place("T1", clerkDef(), 1, mission_frames::kPlay, kClerkX, kFloorY);
  b.place("T3", accountantDef(), 1, mission_frames::kPlay, kAccountantX, kFloorY);
  b.place("desks", desksDef(), 1, mission_frames::kPlay);
  b.place("T2", chatDef(), 1, mission_frames::kPlay, kChatX, kFloorY);
  b.place("T4", copierManDef(), 1, mission_frames::kPlay, kCopierManX, kFloorY);
  mission_kit::placeScanArea(b, 1, {kClerkX - 20, 180, 44, 90}, "182 m");
  mission_kit::placeScanArea(b, 2, {kChatX - 22, 170, 44, 96}, "180 m");
  mission_kit::placeScanArea(b, 3, {kAccountantX - 20, 180, 50, 90}, "184 m");
  mission_kit::placeScanArea(b, 4, {kCopierManX - 20, 170, 44, 96}, "186 m");
  mission_kit::placeScanArea(b, 5, {kViewerX - 22, 170, 40, 90}, "190 m");
}

void drawPhoto(Canvas& c) {
  mission_kit::drawScenePhoto(
      c, "mission21.photo", 1.7, {kAccountantX + 18, kFloorY - 36}, [](Canvas& cc) {
        drawBackdrop(cc);
        mission_kit::drawPersonAt(cc, {kAccountantX, kFloorY}, accountantLook(), Pose::Sit, 20);
        drawDesks(cc);
      });
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  t.regions = {rect(Surface::Metal, kCopierX - 2, 246, 46, 46),
               rect(Surface::Glass, 0, kCeiling, 480, kSill - kCeiling)};
  return t;
}

}  // namespace v2::scene21
