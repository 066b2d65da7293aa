/*
 * Runs the mission as a tug along one axis: holding a button registers a step on the mission clip,
 * and each frame that step moves the prisoner by one unit and acts on the zone he is now in. The
 * zones set his pose, show the blood and send the dialogue clip to its fear stages; the dialogue
 * answers by setting flags on the mission clip, which the steps read in turn. Passing the last
 * position decides the attempt, and those flags tell success from failure. The play frame has to
 * reset them and wire the buttons before any push.
 */
#include "missions/interrogation/interrogation_clip.hpp"

#include <algorithm>
#include <string>

#include "game/game_root.hpp"
#include "missions/interrogation/dialogue_clip.hpp"
#include "missions/interrogation/interrogation_layout.hpp"
#include "missions/interrogation/workshop_art.hpp"
#include "missions/lifecycle/fail_screen.hpp"
#include "missions/lifecycle/loading_clip.hpp"
#include "missions/lifecycle/mission_lifecycle.hpp"
#include "missions/lifecycle/mission_menu.hpp"
#include "missions/lifecycle/results_screen.hpp"
#include "missions/lifecycle/title_strip.hpp"
#include "platform/clip.hpp"
#include "platform/stage.hpp"

namespace v2::interrogation {

namespace {

using namespace mission_frames;
namespace L = layout;

bool flag(const Clip& m, const char* name) {
  return m.var(name) != 0;
}
void setFlag(Clip& m, const char* name, bool value) {
  m.vars[name] = value ? 1 : 0;
}

// Both prisoner clips take the same pose.
void pose(Clip& m, int frame) {
  // Body and legs are separate clips, so pose and position have to be set on both or the two come
  // apart.
  for (const char* name : {"T1", "T1leg"}) {
    if (Clip* c = m.child(name)) c->gotoAndStop(frame);
  }
}
void step(Clip& m, double dx) {
  for (const char* name : {"T1", "T1leg"}) {
    if (Clip* c = m.child(name)) c->x += dx;
  }
}
void showBlood(Clip& m, bool shown) {
  if (Clip* blood = m.child("blood")) blood->visible = shown;
}
void button(Clip& m, const char* name, int frame) {
  if (Clip* b = m.child(name)) b->gotoAndStop(frame);
}
void dialogueFrom(Clip& m, const char* label) {
  if (Clip* inter = m.child("inter")) inter->gotoAndPlay(label);
}

// The button's handlers act on the mission clip that holds the button.
Handler onMission(void (*fn)(Clip&)) {
  return [fn](const Event& e) {
    if (e.current && e.current->parent()) fn(*e.current->parent());
  };
}
// The steps listen on the mission clip itself, so the event's current clip is already the mission
// and no parent is looked up.
Handler stepOf(void (*fn)(Clip&)) {
  return [fn](const Event& e) {
    if (e.current) fn(*e.current);
  };
}

void wireButton(Clip& m, const char* name, void (*down)(Clip&), void (*up)(Clip&),
                const std::string& downName, const std::string& upName) {
  Clip* b = m.child(name);
  if (!b) return;
  b->on(EventKind::Press, downName, onMission(down));
  b->on(EventKind::Release, upName, onMission(up));
  // Sliding off the button counts as letting go; without this the step would keep running after
  // the pointer has left.
  b->on(EventKind::PointerLeave, upName, onMission(up));
}

// The prisoner has passed through the blade: the attempt is decided.
void throughTheBlade(Clip& m) {
  GameRoot& g = GameRoot::of(m);
  // This comes first so that the attempt is decided once: with the step still registered, the next
  // frame would move him from 331 to 332 and count the target again.
  removeAllListeners(m);
  // The handlers that would let the buttons up are gone by now, so their frames are reset here.
  button(m, "left", 1);
  button(m, "right", 1);
  if (Clip* body = m.path("T1.s")) body->gotoAndPlay("split");
  if (Clip* leg = m.child("T1leg")) leg->visible = false;
  showBlood(m, false);
  if (flag(m, "interDone")) {
    g.state.msuccess = true;
    g.state.targetseliminated += 1;
  } else {
    g.failAttempt(FailReason::PrisonerDied);
  }
  if (Clip* checker = m.child("m_checker")) checker->gotoAndPlay(50);
}

// Frame 100: the attempt starts from the top.
void playFrame(Clip& m) {
  m.stop();
  setFlag(m, "dead", false);
  setFlag(m, "interrogation2done", false);
  // True means that the second stage is closed; the dialogue opens it at frame 834. Starting with
  // false would let an early push past 250 skip straight to "scared2".
  setFlag(m, "interrogation3", true);
  setFlag(m, "interDone", false);
  GameState& s = GameRoot::of(m).state;
  s.mfail = false;
  s.msuccess = false;
  s.reacting = false;
  s.targetseliminated = 0;
  s.civilianskilled = 0;
  s.shotsfired = 0;
  s.shotshit = 0;
  s.score = 0;
  wireButton(m, "right", right_handler, right_handlerUp, "right_handler", "right_handlerUp");
  wireButton(m, "left", left_handler, left_handlerUp, "left_handler", "left_handlerUp");
}

// A button with an up and a held frame.
ClipDefPtr pushButtonDef(const char* symbol, bool right, const Rect& box) {
  return ClipBuilder(symbol)
      .frames(2)
      .script(1, [](Clip& c) { c.stop(); })
      .script(2, [](Clip& c) { c.stop(); })
      .art([right, box](Canvas& c, const Clip& self) {
        // The right button beckons while the dialogue waits for a push.
        bool beckon = false;
        int pulse = 0;
        if (right && self.parent()) {
          if (const Clip* inter = self.parent()->child("inter")) {
            const int f = inter->currentFrame();
            // The dialogue also stands still at a choice point, but there it waits for a click, so
            // being stopped is not enough and the frame has to be 406 or 834.
            beckon = !inter->isPlaying() && inter->visible && (f == kWaitFirst || f == kWaitSecond);
          }
          // The ring pulses with the game clock, once every 0.8 s.
          if (self.stage()) pulse = static_cast<int>(self.stage()->ticks() % 24);
        }
        drawPushButton(c, right, self.currentFrame() == 2, beckon, pulse, box.width, box.height);
      })
      .hit({0, 0, box.width, box.height})
      .build();
}

ClipDefPtr artClip(const std::string& symbol, int frames, ArtFn art, std::optional<Rect> shape) {
  ClipBuilder b(symbol);
  b.frames(frames).art(std::move(art));
  if (shape) b.shape(*shape);
  return b.build();
}

// The body of the prisoner: a short struggle when he comes to, then still
// until "split", the cut through the blade.
ClipDefPtr bodyDef() {
  // The rest frame's stop lies just before "split", so the cut is reached by the jump in
  // throughTheBlade and not by playing on.
  ClipBuilder b("prisoner_body");
  b.frames(kSplitLast)
      .label("split", kSplitFrame)
      .script(kRestFrame, [](Clip& c) { c.stop(); })
      .script(kSplitFrame,
              [](Clip& c) {
                GameRoot& g = GameRoot::of(c);
                g.playSound(g.soundLibrary().sawCut);
              })
      .script(kHalfFrame,
              [](Clip& c) {
                Clip* prisoner = c.parent();
                Clip* m = prisoner ? prisoner->parent() : nullptr;
                Clip* half = m ? m->child("half") : nullptr;
                // `half` waits off stage at x -200. It is moved on the frame where drawBlackout is
                // still fully black (1 - 0.55 * 0 = 1), so the move itself isn't seen.
                if (half) half->x = prisoner->x;
              })
      .script(kSplitLast, [](Clip& c) { c.stop(); })
      .art([](Canvas& c, const Clip& self) {
        const Clip* prisoner = self.parent();
        const int pose = prisoner ? prisoner->currentFrame() : 1;
        // He shakes in time with the blade's turn.
        const Clip* m = prisoner ? prisoner->parent() : nullptr;
        // The saw's frame serves as a counter: in poses 3 and 4 drawPrisonerBody shifts him by 0.7
        // one way on odd frames and the other way on even ones.
        const Clip* saw = m ? m->child("sawklinga") : nullptr;
        drawPrisonerBody(c, pose, self.currentFrame(), saw ? saw->currentFrame() : 0);
      })
      .shape(prisonerBounds());
  return b.build();
}

ClipDefPtr prisonerDef() {
  ClipBuilder b("prisoner");
  // The body is placed over all four poses, so `T1.s` can be found in whichever one he is. The
  // stops keep the poses from advancing on their own.
  b.frames(4).place("s", bodyDef(), 1, 4);
  for (int f = 1; f <= 4; ++f) b.script(f, [](Clip& c) { c.stop(); });
  return b.build();
}

ClipDefPtr legDef() {
  ClipBuilder b("prisoner_leg");
  b.frames(4)
      .art([](Canvas& c, const Clip& self) { drawPrisonerLegs(c, self.currentFrame()); })
      .shape(prisonerLegBounds());
  for (int f = 1; f <= 4; ++f) b.script(f, [](Clip& c) { c.stop(); });
  return b.build();
}

// The frame of the prisoner's body animation, 0 while there is none.
int bodyFrameOf(const Clip& m) {
  // With 0 drawBlackout draws nothing, as it starts at body frame 52.
  const Clip* body = m.path("T1.s");
  return body ? body->currentFrame() : 0;
}

void addTimeline(ClipBuilder& b) {
  b.frames(kFrames).label("fail", kFail).label("success", kSuccess);
  // The scene, bottom first, under the checker placed by the builder.
  ClipDef& def = b.def();
  // This has to be a copy, since the list is cleared next. It is appended again after the scene,
  // which puts the checker above the scene but below the title, menu and end screens placed later.
  const auto scene = def.placements;  // the checker, placed by the builder
  def.placements.clear();
  b.place("workshop",
          artClip(
              "workshop", 1, [](Canvas& c, const Clip&) { drawWorkshop(c); }, Rect{0, 0, 480, 320}),
          kLoading, kPlay);
  b.place("hero",
          artClip(
              "hero", 1,
              [](Canvas& c, const Clip& self) {
                const Clip* m = self.parent();
                drawHero(c, m ? m->currentFrame() : kPlay);
              },
              heroBounds()),
          kLoading, kPlay);
  b.place("T1", prisonerDef(), kLoading, kPlay, kStartX, kCarriageY);
  b.place("T1leg", legDef(), kLoading, kPlay, kStartX, kCarriageY);
  b.place(
      "sawklinga",
      artClip(
          "sawklinga", 6,
          [](Canvas& c, const Clip& self) {
            const Clip* m = self.parent();
            // Frame 55 gives (55 - 40) / 30 = 0.5, and from frame 70 on it is 1. drawSaw turns the
            // teeth only above 0.25, so they start to move at frame 48.
            const int missionFrame = m ? m->currentFrame() : kPlay;
            // The blade spins up over the second after the switch.
            const double running = std::clamp((missionFrame - kSawStarts) / 30.0, 0.0, 1.0);
            drawSaw(c, self.currentFrame(), running);
          },
          Rect{L::kBladeX - L::kBladeR, L::kBladeY - L::kBladeR, 2 * L::kBladeR, 2 * L::kBladeR}),
      kLoading, kPlay);
  b.place("blood",
          artClip(
              "blood", 8, [](Canvas& c, const Clip& self) { drawBlood(c, self.currentFrame()); },
              bloodBounds()),
          kLoading, kPlay, 0, 0, false);
  b.place("half",
          artClip(
              "half", 1, [](Canvas& c, const Clip&) { drawHalf(c); }, halfBounds()),
          kLoading, kPlay, -200, kCarriageY);
  // Dialogue and push buttons stand on the play frame alone, so the intro can't be pushed or
  // answered.
  b.place("inter", dialogueClipDef(), kPlay, kPlay);
  b.place("left", pushButtonDef("left", false, L::kLeftButton), kPlay, kPlay, L::kLeftButton.x,
          L::kLeftButton.y);
  b.place("right", pushButtonDef("right", true, L::kRightButton), kPlay, kPlay, L::kRightButton.x,
          L::kRightButton.y);
  b.place("cut",
          artClip(
              "cut", 1,
              [](Canvas& c, const Clip& self) {
                if (self.parent()) drawBlackout(c, bodyFrameOf(*self.parent()));
              },
              std::nullopt),
          kLoading, kPlay);
  for (const Placement& p : scene) def.placements.push_back(p);
  b.place("mission_title", titleStripDef(), kTitle, kPlay - 1)
      .place("menu_opener", missionMenuDef(), kTitle, kPlay)
      .place("loading", loadingClipDef(), kLoading, kLoading)
      .place("fail_screen", failScreenDef(true), kFail, kFail)
      .place("foto_anim_holder", interrogationResultsDef(drawInterrogationPhoto), kSuccess,
             kSuccess);

  b.script(kLoading, [](Clip& m) { m.stop(); });
  b.script(kTitle, showMissionTitle);
  b.script(kSawStarts, [](Clip& m) {
    GameRoot& g = GameRoot::of(m);
    g.myChannel = g.playSound(g.soundLibrary().sawBlade, -1);
  });
  b.script(kPlay, playFrame);
  b.script(kFail, [](Clip& m) { m.stop(); });
  b.script(kSuccess, [](Clip& m) {
    m.stop();
    // playFrame set the score to 0 at the start of the attempt, so a replay doesn't add up the
    // bonuses of earlier ones.
    GameRoot::of(m).state.score += 2000;
  });
}

MissionRecord record17() {
  MissionRecord r;
  r.index = kIndex;
  r.title = "INTERROGATION BY HEART";
  r.pay = 0;
  r.punchline = "I came for answers. I hope his heart gives out before mine.";
  return r;
}

}  // namespace

// The press moves nothing itself; it registers the step, which then runs once a frame until the
// same name is taken off.
void right_handler(Clip& m) {
  button(m, "right", 2);
  m.on(EventKind::EnterFrame, "movingRight", stepOf(movingRight));
}

void right_handlerUp(Clip& m) {
  button(m, "right", 1);
  m.off(EventKind::EnterFrame, "movingRight");
}

void left_handler(Clip& m) {
  button(m, "left", 2);
  m.on(EventKind::EnterFrame, "movingLeft", stepOf(movingLeft));
}

void left_handlerUp(Clip& m) {
  button(m, "left", 1);
  m.off(EventKind::EnterFrame, "movingLeft");
}

// Moves first, then tests the new x from the blade backwards, so the deepest zone wins. From the
// start at 96, 25 steps give 121 and pose 2; 171 brings pose 3 and the first fear stage, 251 the
// second stage if it is open, 261 the blade and 331 the decision. The bounds are strict: at
// exactly 260 he is still short of the blade.
void movingRight(Clip& m) {
  step(m, 1);
  const Clip* prisoner = m.child("T1");
  if (!prisoner) return;
  const double x = prisoner->x;
  const bool dead = flag(m, "dead");
  if (x > kBlade) {
    if (!dead) {
      pose(m, 4);
      showBlood(m, true);
      setFlag(m, "dead", true);
      if (Clip* inter = m.child("inter")) {
        inter->stop();
        inter->visible = false;
      }
    } else {
      // movingLeft may have hidden the blood since he died, so a push back into the blade shows it
      // again.
      showBlood(m, true);
    }
    if (x > kThrough) throughTheBlade(m);
  } else if (x > kSecondZone) {
    // With whole steps only the positions 251 to 260 can start this stage; one step further is the
    // blade.
    if (!flag(m, "interrogation3")) dialogueFrom(m, "scared2");
  } else if (x > kFearZone) {
    if (!dead) {
      pose(m, 3);
      // Until the dialogue sets this flag at frame 492, each step in this zone sends it back to
      // 407, wherever it stood. The scene therefore plays on only when the pushing stops or he
      // leaves the zone.
      if (!flag(m, "interrogation2done")) dialogueFrom(m, "scared1");
    }
  } else if (x > kUneasy) {
    if (!dead) pose(m, 2);
  }
}

// The way back eases the pose to 2 below 170 and to 1 below 120, unless he is dead, and never
// touches the dialogue. At the left end the step is taken and undone: from 80 to 79 and back to
// 80.
void movingLeft(Clip& m) {
  step(m, -1);
  const Clip* prisoner = m.child("T1");
  if (!prisoner) return;
  const double x = prisoner->x;
  const bool dead = flag(m, "dead");
  if (x < kLeftmost) {
    step(m, 1);
  } else if (x < kUneasy) {
    if (!dead) pose(m, 1);
  } else if (x < kFearZone) {
    if (!dead) pose(m, 2);
  } else if (x < kBloodLine) {
    // Blood appears above 260 but goes below 270, so the direction matters: pushed in to 261 he
    // bleeds, and one step back to 260 hides it.
    showBlood(m, false);
  }
}

// Handlers are taken off by name, and the names are put together here: "right" gives
// "right_handler" and "right_handlerUp". They have to match the ones playFrame passes to
// wireButton, or a button would stay live after the decision. The steps go too, as a button may
// still be held.
void removeAllListeners(Clip& m) {
  for (const char* name : {"right", "left"}) {
    Clip* b = m.child(name);
    if (!b) continue;
    const std::string down = std::string(name) + "_handler";
    const std::string up = down + "Up";
    b->off(EventKind::Press, down);
    b->off(EventKind::Release, up);
    b->off(EventKind::PointerLeave, up);
  }
  m.off(EventKind::EnterFrame, "movingRight");
  m.off(EventKind::EnterFrame, "movingLeft");
}

MissionDefinition interrogationMission() {
  MissionDefinition mission;
  mission.record = record17();
  mission.controls = Controls::None;
  mission.ownTimeline = addTimeline;
  // Each entry is a child's path with a label or a frame, repeating what the timeline and handlers
  // above use: 4 is the last pose, 2 a held button, 50 the checker frame that throughTheBlade
  // starts. A child or label renamed there has to be renamed here as well.
  mission.ownNames = {
      {"T1", {}, 4},           {"T1leg", {}, 4}, {"T1.s", "split", 0}, {"T1.s", {}, kSplitLast},
      {"blood", {}, 0},        {"half", {}, 0},  {"sawklinga", {}, 0}, {"inter", "scared1", 0},
      {"inter", "scared2", 0}, {"left", {}, 2},  {"right", {}, 2},     {"m_checker", {}, 50},
  };
  return mission;
}

}  // namespace v2::interrogation
