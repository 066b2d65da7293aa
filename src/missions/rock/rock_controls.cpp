#include "missions/rock/rock_controls.hpp"

#include "content/sound/sound_library.hpp"
#include "game/game_root.hpp"
#include "missions/rock/rock_art.hpp"
#include "missions/scope/scope_art.hpp"
#include "missions/scope/scope_clips.hpp"
#include "platform/clip.hpp"
#include "platform/stage.hpp"

namespace v2::rock {

namespace {

constexpr const char* kSymbol = "rock";
constexpr int kRockFrames = 37;
// The frame of the throw whose swish peaks as the stone leaves the hand.
constexpr int kSwish = 6;
constexpr int kStoneFrames = 30;
// The whole stage, wherever the rock lies within its rectangle.
constexpr Rect kTouchArea{-520, -360, 1040, 720};
constexpr double kCircleRadius = 10;

// Whether the player has the fire button on the left, and throws with the
// left hand beside it.
bool leftHanded(const Clip& rock) {
  const auto* g = dynamic_cast<const GameRoot*>(rock.stage()->root());
  return g && g->settings.leftHanded;
}

// Where the thrower's hand is on the stage: low beside the middle of the
// screen, on the side of the fire button, leaning a little towards where
// the stone will go.
Point handOnStage(const Clip& rock) {
  const double lean = 0.12 * (rock.x - kRockStart.x);
  return {(leftHanded(rock) ? Stage::kWidth - 334 : 334) + lean, 298};
}

Clip* missionChild(const GameRoot& g, const char* name) {
  Clip* m = g.missionHolder();
  return m ? m->child(name) : nullptr;
}

// The rock's frame 31: the stone is on the ground where the rock lay.
void land(Clip& rock) {
  Clip* mission = rock.parent();
  if (Clip* stone = mission ? mission->child("stone_ground") : nullptr) {
    stone->x = rock.x;
    stone->y = rock.y;
    stone->gotoAndPlay(2);
  }
  rock.visible = false;
  rock.stop();
  GameRoot& g = GameRoot::of(rock);
  g.playSound(g.soundLibrary().stoneLand);
}

// The circle is where the stone strikes, above the spot it drops to.
ClipDefPtr circleDef() {
  return ClipBuilder("rock_circle")
      .shape({-kCircleRadius, -kCircleRadius, 2 * kCircleRadius, 2 * kCircleRadius})
      .build();
}

}  // namespace

ClipDefPtr rockDef() {
  static const ClipDefPtr def = [] {
    ClipBuilder b(kSymbol);
    b.frames(kRockFrames).label("fire", 2).hit(kTouchArea).noKeyFocus();
    b.script(1, [](Clip& rock) { rock.stop(); });
    b.script(2, [](Clip& rock) {
      GameState& s = GameRoot::of(rock).state;
      s.shooting = true;
      s.shotsfired += 1;
    });
    b.script(kSwish, [](Clip& rock) {
      GameRoot& g = GameRoot::of(rock);
      g.playSound(g.soundLibrary().stoneThrow);
    });
    b.script(rock_art::kLands, land);
    b.script(kRockFrames, [](Clip& rock) { rock.stop(); });
    b.place("circle", circleDef(), 1, kRockFrames, rock_art::kStrike.x, rock_art::kStrike.y);
    b.art([](Canvas& c, const Clip& self) {
      const Point hand = handOnStage(self);
      rock_art::drawRock(c, {hand.x - self.x, hand.y - self.y}, self.currentFrame(),
                         static_cast<double>(self.stage()->ticks()), rock_art::depthScale(self.y),
                         leftHanded(self));
    });
    return b.build();
  }();
  return def;
}

ClipDefPtr stoneGroundDef() {
  static const ClipDefPtr def =
      ClipBuilder("stone_ground")
          .frames(kStoneFrames)
          .script(1, [](Clip& stone) { stone.stop(); })
          .script(kStoneFrames, [](Clip& stone) { stone.stop(); })
          .art([](Canvas& c, const Clip& self) {
            rock_art::drawStoneGround(c, self.currentFrame(), rock_art::depthScale(self.y));
          })
          .build();
  return def;
}

void addRockControls(ClipBuilder& missionClip, int first, int last) {
  namespace L = scope_layout;
  missionClip.place("stone_ground", stoneGroundDef(), first, last, kRockStart.x, kRockStart.y)
      .place("aim_holder", rockDef(), first, last, kRockStart.x, kRockStart.y)
      .place("firebtn", fireButtonDef(), first, last, L::kFireButton.x, L::kFireButton.y);
}

void setUpRock(GameRoot& g) {
  if (Clip* rock = missionChild(g, "aim_holder")) {
    rock->on(EventKind::Press, "mouseDownHandlerRock",
             [](const Event& e) { mouseDownHandlerRock(GameRoot::of(*e.current)); });
    rock->on(EventKind::Release, "mouseUpHandlerRock",
             [](const Event& e) { mouseUpHandlerRock(GameRoot::of(*e.current)); });
  }
  if (Clip* fire = missionChild(g, "firebtn")) {
    fire->on(EventKind::TouchBegin, "btnFireRock",
             [](const Event& e) { btnFireRock(GameRoot::of(*e.current)); });
  }
  GameState& s = g.state;
  s.mfail = false;
  s.msuccess = false;
  s.reacting = false;
  s.targetseliminated = 0;
  s.shooting = false;
}

bool isRock(const Clip& aimHolder) {
  return aimHolder.def().symbol == kSymbol;
}

void mouseDownHandlerRock(GameRoot& g) {
  Clip* rock = missionChild(g, "aim_holder");
  if (!rock) return;
  rock->stopDrag();
  rock->startDrag(kRectangleRock);
}

void mouseUpHandlerRock(GameRoot& g) {
  if (Clip* rock = missionChild(g, "aim_holder")) rock->stopDrag();
}

void btnFireRock(GameRoot& g) {
  if (g.state.shooting) return;
  Clip* rock = missionChild(g, "aim_holder");
  if (!rock) return;
  rock->gotoAndPlay("fire");
  // Thrown: the stone can no longer be picked up.
  rock->stopDrag();
  rock->off(EventKind::Press, "mouseDownHandlerRock");
  if (g.shot) g.shot();
}

}  // namespace v2::rock
