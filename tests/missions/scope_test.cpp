#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/game_root.hpp"
#include "game/gun_table.hpp"
#include "missions/scope/scope_art.hpp"
#include "missions/scope/scope_clips.hpp"
#include "platform/clip.hpp"
#include "platform/headless/recording_audio.hpp"
#include "platform/stage.hpp"

namespace v2 {
namespace {

constexpr int kPrimary = 0;
constexpr int kSecond = 1;

// A root holding a mission-like clip: frame 1 is empty; frame 2, the play
// frame, places the scope controls and its script wires them, shows the
// equipped gun and starts the scope's reload cycle, as a mission's play frame does.
class ScopeTest : public ::testing::Test {
 protected:
  ScopeTest() : stage(Services{&audio, nullptr, nullptr, nullptr}) {
    const auto stop = [](Clip& c) { c.stop(); };
    ClipBuilder m("test_mission");
    m.frames(2).script(1, stop).script(2, [](Clip& mission) {
      mission.stop();
      GameRoot& root = GameRoot::of(mission);
      Clip* scope = mission.child("aim_holder");
      scope->on(EventKind::Press, "mouseDownHandler", rootHandler(&GameRoot::mouseDownHandler));
      scope->on(EventKind::Release, "mouseUpHandler", rootHandler(&GameRoot::mouseUpHandler));
      mission.child("firebtn")->on(EventKind::TouchBegin, "btnFire",
                                   rootHandler(&GameRoot::btnFire));
      mission.child("reload_btn")
          ->on(EventKind::TouchBegin, "reload", rootHandler(&GameRoot::reload));
      root.checkGuns();
      scope->child("aim")->gotoAndPlay("reload");
    });
    addScopeControls(m, 2);
    ClipBuilder r("test_root");
    r.script(1, stop).place("mission_holder", m.build(), 1, 1);
    auto root = std::make_shared<GameRoot>(r.build(), &stage);
    stage.setRoot(root);
    g = root.get();
    // The resolver runs after the scope has counted the shot and refuses fire.
    g->shot = [this] {
      ++resolverCalls;
      EXPECT_EQ(g->state.shotsfired, resolverCalls);
      EXPECT_TRUE(g->state.shooting);
    };
  }

  Clip& mission() { return *g->missionHolder(); }
  Clip& named(const std::string& path) {
    Clip* c = mission().path(path);
    if (!c) throw std::runtime_error("no clip " + path);
    return *c;
  }

  void startMission(const std::string& gun) {
    g->state.equippedGunID = gun;
    g->state.shooting = true;  // as a scripted moment of an earlier mission may leave it
    mission().gotoAndStop(2);
  }

  Point centreOf(const std::string& path) { return named(path).stageBounds()->center(); }
  // A second finger touches a control and lifts; then one tick.
  void touch(const std::string& path) {
    const Point p = centreOf(path);
    stage.secondaryTouch(kSecond, p.x, p.y);
    stage.tick();
  }
  void primary(Stage::PointerKind kind, double x, double y) {
    stage.pointer(kind, kPrimary, x, y);
    stage.tick();
  }

  // Touches fire once a tick until a shot is accepted; returns how many
  // touches that took (the accepted one included), or -1 after `limit`.
  // Every refused touch must leave the count and the resolver alone.
  int fireUntilAccepted(int limit) {
    for (int n = 1; n <= limit; ++n) {
      const double before = g->state.shotsfired;
      const int calls = resolverCalls;
      touch("firebtn");
      if (g->state.shotsfired != before) {
        EXPECT_EQ(g->state.shotsfired, before + 1);
        EXPECT_EQ(resolverCalls, calls + 1);
        return n;
      }
      EXPECT_EQ(resolverCalls, calls) << "a refused touch reached the resolver";
    }
    return -1;
  }

  RecordingAudio audio;
  Stage stage;
  GameRoot* g = nullptr;
  int resolverCalls = 0;
};

struct GunCase {
  int gun;
  int rounds;
  int betweenShots;   // touches from one accepted shot to the next (magazine guns)
  int reloadShownIn;  // ticks after the last round's touch until reload_btn shows
  int reloadTicks;    // touches from the reload touch until fire is accepted
};

// Derived by hand from the gun table: a shot's touch enters frame 2 and the
// same tick advances to 3, so the fire cycle frees the gun fireLast - 2
// touches later; the reload frees it readyFrame - reloadStart touches later.
const GunCase kCases[] = {
    {1, 1, 0, 34, 29},  {2, 1, 0, 26, 29},  {3, 1, 0, 24, 29},  {4, 1, 0, 20, 29},
    {5, 1, 0, 16, 29},  {6, 3, 36, 34, 53}, {7, 3, 28, 27, 53}, {8, 4, 24, 19, 53},
    {9, 5, 16, 10, 53}, {10, 5, 10, 0, 29},
};

TEST_F(ScopeTest, EveryGunFiresItsMagazineAndReloadsToItsRhythm) {
  for (const GunCase& k : kCases) {
    SCOPED_TRACE("gun" + std::to_string(k.gun));
    mission().gotoAndStop(1);
    stage.tick();
    g->state.shotsfired = 0;
    resolverCalls = 0;
    audio.clearCalls();
    const std::string label = "gun" + std::to_string(k.gun);
    startMission(label);

    EXPECT_EQ(named("aim_holder").currentLabel(), label);
    EXPECT_EQ(named("bullets_holder").currentLabel(), label);
    if (k.gun >= 2) {
      EXPECT_EQ(named("aim_holder.aim.a").currentLabel(), label);
      EXPECT_FALSE(named("aim_holder.aim.a").isPlaying());
    } else {
      EXPECT_EQ(mission().path("aim_holder.aim.a"), nullptr);
    }

    // The fresh controls leave the gun ready: the first touch is accepted,
    // even during the opening reload cycle. The first round of the second
    // magazine is timed from the reload touch.
    int reloads = 0;
    for (int magazine = 0; magazine < 2; ++magazine) {
      SCOPED_TRACE("magazine " + std::to_string(magazine + 1));
      for (int round = 1; round <= k.rounds; ++round) {
        const int wait = fireUntilAccepted(120);
        if (round == 1) {
          EXPECT_EQ(wait, magazine == 0 ? 1 : k.reloadTicks) << "round " << round;
        } else {
          EXPECT_EQ(wait, k.betweenShots) << "round " << round;
        }
        if (round < k.rounds) {
          EXPECT_FALSE(named("reload_btn").visible);
        }
      }
      // Empty: refused until the reload button shows, and after it.
      int shownIn = 0;
      while (!named("reload_btn").visible && shownIn < 100) {
        EXPECT_EQ(fireUntilAccepted(1), -1);
        ++shownIn;
      }
      EXPECT_EQ(shownIn, k.reloadShownIn);
      EXPECT_EQ(fireUntilAccepted(60), -1) << "an empty gun fired";
      EXPECT_TRUE(named("reload_btn").visible);

      touch("reload_btn");
      ++reloads;
      EXPECT_FALSE(named("reload_btn").visible);
    }
    // After the second reload fire comes back after the same time.
    EXPECT_EQ(fireUntilAccepted(120), k.reloadTicks);
    EXPECT_EQ(g->state.shotsfired, 2 * k.rounds + 1);
    EXPECT_EQ(resolverCalls, 2 * k.rounds + 1);
    EXPECT_EQ(audio.playCount("rifleShot"), 2 * k.rounds + 1);
    EXPECT_EQ(audio.playCount("reloadClick"), reloads);
  }
}

TEST_F(ScopeTest, DragKeepsTheFingerOffsetWithinBoundsUntilReleasedOverTheScope) {
  startMission("gun1");
  Clip& scope = named("aim_holder");
  const auto circleCentre = [&] { return named("aim_holder.aim.circle").stageBounds()->center(); };
  EXPECT_EQ(circleCentre().x, scope.x);
  EXPECT_EQ(circleCentre().y, scope.y);
  const double x0 = scope.x;
  const double y0 = scope.y;

  // A press on the scene far from the glass grabs the scope.
  primary(Stage::PointerKind::Down, 100, 100);
  EXPECT_EQ(stage.dragging(), &scope);
  primary(Stage::PointerKind::Move, 130, 90);
  EXPECT_EQ(scope.x, x0 + 30);
  EXPECT_EQ(scope.y, y0 - 10);
  EXPECT_EQ(circleCentre().x, scope.x);
  EXPECT_EQ(circleCentre().y, scope.y);
  primary(Stage::PointerKind::Move, -900, -700);
  EXPECT_EQ(scope.x, 0);
  EXPECT_EQ(scope.y, 0);
  primary(Stage::PointerKind::Move, 2000, 1500);
  EXPECT_EQ(scope.x, 480);
  EXPECT_EQ(scope.y, 320);
  // Back where the finger went down: no drift from the clamping.
  primary(Stage::PointerKind::Move, 100, 100);
  EXPECT_EQ(scope.x, x0);
  EXPECT_EQ(scope.y, y0);

  // Lifting over the fire button leaves the drag on: the next finger moves it.
  const Point fire = centreOf("firebtn");
  primary(Stage::PointerKind::Up, fire.x, fire.y);
  EXPECT_EQ(stage.dragging(), &scope);
  const double xr = scope.x;
  const double yr = scope.y;
  primary(Stage::PointerKind::Down, fire.x, fire.y);
  primary(Stage::PointerKind::Move, fire.x - 40, fire.y - 30);
  EXPECT_EQ(scope.x, xr - 40);
  EXPECT_EQ(scope.y, yr - 30);

  // Lifting over the scope ends it.
  primary(Stage::PointerKind::Up, fire.x - 40, fire.y - 30);
  EXPECT_EQ(stage.dragging(), nullptr);
  primary(Stage::PointerKind::Down, fire.x, fire.y);
  primary(Stage::PointerKind::Move, fire.x - 80, fire.y - 80);
  EXPECT_EQ(scope.x, xr - 40);
  EXPECT_EQ(scope.y, yr - 30);
}

TEST_F(ScopeTest, SecondFingerFiresWhileThePrimaryDrags) {
  startMission("gun6");
  Clip& scope = named("aim_holder");
  const double x0 = scope.x;
  const double y0 = scope.y;
  primary(Stage::PointerKind::Down, 60, 60);
  primary(Stage::PointerKind::Move, 80, 70);

  touch("firebtn");
  EXPECT_EQ(g->state.shotsfired, 1);
  EXPECT_EQ(resolverCalls, 1);
  EXPECT_EQ(stage.dragging(), &scope);
  EXPECT_EQ(scope.x, x0 + 20);

  primary(Stage::PointerKind::Move, 100, 90);
  EXPECT_EQ(scope.x, x0 + 40);
  EXPECT_EQ(scope.y, y0 + 30);
}

// Both hands get the same controls in mirrored places, and the fire button
// keeps its touch rules in either: touch-begin fires, by any finger, while
// another drags the scope; a press on it never grabs the scope; fire is
// refused while shooting; and it still fires when faded under the lens.
TEST_F(ScopeTest, EitherHandKeepsTheFireButtonsTouchRules) {
  for (const bool left : {false, true}) {
    SCOPED_TRACE(left ? "left-handed" : "right-handed");
    g->settings.leftHanded = left;
    mission().gotoAndStop(1);
    stage.tick();
    g->state.shotsfired = 0;
    resolverCalls = 0;
    startMission("gun6");
    for (int i = 0; i < 70 && g->state.shooting; ++i) stage.tick();
    ASSERT_FALSE(g->state.shooting);

    const ControlPlacement p = controlPlacement(left);
    EXPECT_EQ(named("firebtn").x, p.fire.x);
    EXPECT_EQ(named("firebtn").y, p.fire.y);
    EXPECT_EQ(named("reload_btn").x, p.reload.x);
    EXPECT_EQ(named("bullets_holder").x, p.magazine.x);
    EXPECT_EQ(left, p.fire.x < 240);

    // A second finger fires while the primary drags.
    Clip& scope = named("aim_holder");
    scope.x = 240;
    scope.y = 100;
    primary(Stage::PointerKind::Down, 240, 60);
    primary(Stage::PointerKind::Move, 250, 60);
    touch("firebtn");
    EXPECT_EQ(g->state.shotsfired, 1);
    EXPECT_EQ(stage.dragging(), &scope);
    // Refused while the fire cycle runs.
    touch("firebtn");
    EXPECT_EQ(g->state.shotsfired, 1);
    primary(Stage::PointerKind::Up, 250, 60);
    EXPECT_EQ(stage.dragging(), nullptr);
    for (int i = 0; i < 70 && g->state.shooting; ++i) stage.tick();
    ASSERT_FALSE(g->state.shooting);

    // The primary finger on the fire button, with the lens over it: a shot,
    // and the scope stays where it is.
    scope.x = p.fire.center().x;
    scope.y = p.fire.y - 20;
    stage.tick();
    EXPECT_EQ(controlVeil(mission(), "firebtn"), 1);
    const Point fire = centreOf("firebtn");
    primary(Stage::PointerKind::Down, fire.x, fire.y);
    primary(Stage::PointerKind::Up, fire.x, fire.y);
    EXPECT_EQ(g->state.shotsfired, 2);
    EXPECT_EQ(stage.dragging(), nullptr);
    EXPECT_EQ(scope.x, p.fire.center().x);
    for (int i = 0; i < 70 && g->state.shooting; ++i) stage.tick();

    // Where the other hand has its fire button, a touch only grabs the scope.
    const Rect other = controlPlacement(!left).fire;
    scope.x = 240;
    scope.y = 100;
    primary(Stage::PointerKind::Down, other.center().x, other.center().y);
    EXPECT_EQ(g->state.shotsfired, 2);
    EXPECT_EQ(stage.dragging(), &scope);
    primary(Stage::PointerKind::Up, other.center().x, other.center().y);
  }
}

// Both fingers as full pointers: the second holds the fire button down
// while the first drags; lifting the dragging finger over the scope ends the
// drag and nothing else, and the held fire finger fires no more.
TEST_F(ScopeTest, ASecondFingerHeldOnFireLeavesTheDragToTheFirst) {
  startMission("gun6");
  Clip& scope = named("aim_holder");
  const double x0 = scope.x;
  const double y0 = scope.y;
  const Point fire = centreOf("firebtn");
  auto second = [&](Stage::PointerKind kind, Point p) {
    stage.pointer(kind, kSecond, p.x, p.y);
    stage.tick();
  };
  primary(Stage::PointerKind::Down, 60, 60);
  primary(Stage::PointerKind::Move, 80, 70);
  second(Stage::PointerKind::Down, fire);
  EXPECT_EQ(g->state.shotsfired, 1);
  EXPECT_EQ(stage.dragging(), &scope);
  second(Stage::PointerKind::Move, {fire.x + 3, fire.y - 2});
  EXPECT_EQ(scope.x, x0 + 20);
  EXPECT_EQ(scope.y, y0 + 10);
  primary(Stage::PointerKind::Move, 100, 90);
  EXPECT_EQ(scope.x, x0 + 40);
  EXPECT_EQ(scope.y, y0 + 30);

  primary(Stage::PointerKind::Up, 100, 90);
  EXPECT_EQ(stage.dragging(), nullptr);
  EXPECT_TRUE(stage.fingerDown(kSecond));
  second(Stage::PointerKind::Move, {fire.x - 30, fire.y - 30});
  second(Stage::PointerKind::Up, {fire.x - 30, fire.y - 30});
  EXPECT_EQ(scope.x, x0 + 40);
  EXPECT_EQ(scope.y, y0 + 30);
  EXPECT_EQ(g->state.shotsfired, 1);
  EXPECT_EQ(resolverCalls, 1);
}

TEST_F(ScopeTest, TheSceneIsSeenThroughTheGlassWhereverTheScopeAndItsPoseTakeIt) {
  EXPECT_FALSE(scopeGlassBox(mission()).has_value()) << "no scope before the play frame";
  startMission("gun6");
  Clip& scope = named("aim_holder");
  Clip& aim = named("aim_holder.aim");
  // The reload started by the play frame dips the view below the holder.
  stage.tick();
  const ScopePose pose = scopePose(gunData(6), aim.currentFrame());
  ASSERT_NE(pose.dy, 0);
  scope.x = 37.5;
  scope.y = 290;
  const std::optional<Rect> box = scopeGlassBox(mission());
  ASSERT_TRUE(box.has_value());
  EXPECT_DOUBLE_EQ(box->center().x, 37.5 + pose.dx);
  EXPECT_DOUBLE_EQ(box->center().y, 290 + pose.dy);
  EXPECT_GE(box->width, 2 * scope_layout::kRadius);
  EXPECT_LE(box->width, 2 * scope_layout::kRadius + 4);
  EXPECT_DOUBLE_EQ(box->height, box->width);
  // A hidden or fading scope covers nothing: the whole scene shows.
  scope.alpha = 0.5;
  EXPECT_FALSE(scopeGlassBox(mission()).has_value());
  scope.alpha = 1;
  scope.visible = false;
  EXPECT_FALSE(scopeGlassBox(mission()).has_value());
}

TEST_F(ScopeTest, HandlersWithoutControlsDoNothing) {
  // Frame 1 of the mission clip has no scope, no magazine and no buttons.
  g->btnFire();
  g->reload();
  g->checkGuns();
  g->mouseDownHandler();
  g->mouseUpHandler();
  EXPECT_EQ(g->state.shotsfired, 0);
  EXPECT_EQ(resolverCalls, 0);
  EXPECT_EQ(stage.dragging(), nullptr);
}

TEST(ScopePose, TheReticleRestsOnTheOriginWhenTheCyclesEnd) {
  for (const GunData& gun : kGuns) {
    SCOPED_TRACE(gun.label());
    EXPECT_TRUE(scopePose(gun, 1).atRest());
    // The last frame drawn before each return to frame 1 must not jump.
    const ScopePose beforeReturn = scopePose(gun, gun.fireLast - 1);
    EXPECT_EQ(beforeReturn.dx, 0);
    EXPECT_EQ(beforeReturn.dy, 0);
    EXPECT_EQ(beforeReturn.rot, 0);
    EXPECT_FALSE(scopePose(gun, 3).atRest()) << "no recoil";
  }
}

}  // namespace
}  // namespace v2
