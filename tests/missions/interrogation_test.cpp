// The interrogation at the saw: the pushes along the carriage, the fear
// stages they start, the choice points and the interrogation's own results.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "missions/interrogation/dialogue_clip.hpp"
#include "missions/interrogation/dialogue_lines.hpp"
#include "missions/interrogation/interrogation_clip.hpp"
#include "support/mission_fixture.hpp"

namespace v2::testing {
namespace {

namespace in = interrogation;

class Interrogation : public MissionFixture {
 protected:
  void SetUp() override { start(in::kIndex); }

  double x() { return at("T1")->x; }
  int pose() { return frameOf("T1"); }
  bool flag(const char* name) { return mission().var(name) != 0; }
  bool bloodShown() { return at("blood")->visible; }
  Clip& inter() { return *at("inter"); }

  // Stands the prisoner (and his legs) at `to` without running any step.
  void standAt(double to) {
    at("T1")->x = to;
    at("T1leg")->x = to;
  }
  void press(const char* button) {
    Point p;
    ASSERT_TRUE(driver.centreOf(*at(button), p));
    driver.press(p);
  }
  void release(const char* button) {
    Point p;
    ASSERT_TRUE(driver.centreOf(*at(button), p));
    driver.release(p);
  }
  // Holds `button` until the prisoner reaches `to` (the step runs once a tick).
  void holdUntil(const char* button, double to) {
    press(button);
    const bool right = std::string(button) == "right";
    ASSERT_TRUE(until([&] { return right ? x() >= to : x() <= to; }, 1000)) << "x " << x();
    release(button);
  }
  void answer(int n) { tapClip("inter.a" + std::to_string(n)); }
  void untilDialogueStopsAt(int frame) {
    ASSERT_TRUE(
        until([&] { return inter().currentFrame() == frame && !inter().isPlaying(); }, 1500))
        << "dialogue at " << inter().currentFrame();
  }

  // One whole successful attempt from the play frame: both openings'
  // choices, the two fear stages, the confession, the push through.
  void playToConfession() {
    untilDialogueStopsAt(in::kChoiceFrames[0]);
    answer(1);
    untilDialogueStopsAt(in::kChoiceFrames[1]);
    answer(2);
    untilDialogueStopsAt(in::kWaitFirst);
    holdUntil("right", 171);
    untilDialogueStopsAt(in::kChoiceFrames[2]);
    answer(3);
    untilDialogueStopsAt(in::kWaitSecond);
    EXPECT_FALSE(flag("interrogation3"));
    holdUntil("right", 251);
    EXPECT_TRUE(flag("interrogation3"));
    untilDialogueStopsAt(in::kChoiceFrames[3]);
    answer(1);
    untilDialogueStopsAt(in::kChoiceFrames[4]);
    answer(2);
    ASSERT_TRUE(until([&] { return flag("interDone"); }, 400));
  }
  // Holds `right` from wherever he is until the attempt is decided.
  int pushThrough() {
    Point p;
    EXPECT_TRUE(driver.centreOf(*at("right"), p));
    driver.press(p);
    const int frame = decided(1000);
    driver.release(p);  // the button is gone with the play frame
    return frame;
  }
  void retry() {
    tapClip("fail_screen.retry_btn");
    ASSERT_TRUE(until([&] { return onPlayFrame(); }, 600));
  }
};

TEST_F(Interrogation, EachStepActsOnTheNewPositionOfThePrisoner) {
  enum Dir { Right, Left };
  struct Case {
    Dir dir;
    double from;
    bool dead;         // already in the blade before the step
    bool secondStage;  // the dialogue waits for the second fear stage
    double to;         // x after the step
    int pose;          // 0: the pose before the step is kept
    bool blood;
    int dialogue;  // the dialogue's frame after the step (it stood at 300)
  };
  constexpr int kStill = 300;
  const Case cases[] = {
      {Left, 81, false, false, 80, 1, false, kStill},
      {Left, 80, false, false, 80, 0, false, kStill},  // the floor: the step is undone
      {Right, 120, false, false, 121, 2, false, kStill},
      {Right, 119, false, false, 120, 0, false, kStill},
      {Left, 120, false, false, 119, 1, false, kStill},
      {Left, 121, false, false, 120, 2, false, kStill},
      {Right, 170, false, false, 171, 3, false, in::kScared1},
      {Right, 169, false, false, 170, 2, false, kStill},
      {Left, 170, false, false, 169, 2, false, kStill},
      {Right, 250, false, true, 251, 0, false, in::kScared2},
      {Right, 249, false, true, 250, 3, false, kStill},   // the first stage is closed
      {Right, 250, false, false, 251, 0, false, kStill},  // no second stage open
      {Right, 260, false, false, 261, 4, true, -1},       // in the blade: the dialogue ends
      {Right, 259, false, false, 260, 0, false, kStill},
      {Left, 270, true, false, 269, 0, false, -1},
      {Left, 271, true, false, 270, 0, true, -1},
      {Right, 269, true, false, 270, 0, true, -1},
      {Right, 180, true, false, 181, 0, false, -1},  // dead: his pose stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE((c.dir == Right ? "right from " : "left from ") + std::to_string(c.from));
    start(in::kIndex);
    Clip& m = mission();
    at("T1")->gotoAndStop(c.dead ? 4 : 1);
    at("T1leg")->gotoAndStop(c.dead ? 4 : 1);
    if (c.dead) {
      mission().vars["dead"] = 1;
      at("blood")->visible = c.from >= 270;
      inter().stop();
      inter().visible = false;
    } else {
      inter().gotoAndPlay(kStill);
    }
    if (c.secondStage) {
      mission().vars["interrogation2done"] = 1;
      mission().vars["interrogation3"] = 0;
    }
    standAt(c.from);
    const int poseBefore = pose();
    if (c.dir == Right) {
      in::movingRight(m);
    } else {
      in::movingLeft(m);
    }
    EXPECT_EQ(x(), c.to);
    EXPECT_EQ(at("T1leg")->x, c.to);
    EXPECT_EQ(pose(), c.pose ? c.pose : poseBefore);
    EXPECT_EQ(frameOf("T1leg"), pose());
    EXPECT_EQ(bloodShown(), c.blood);
    if (c.dialogue > 0) {
      EXPECT_EQ(inter().currentFrame(), c.dialogue);
    }
    if (c.pose == 4) {
      EXPECT_TRUE(flag("dead"));
      EXPECT_FALSE(inter().visible);
      EXPECT_FALSE(inter().isPlaying());
    }
  }
}

TEST_F(Interrogation, PassingThroughTheBladeDecidesByTheConfession) {
  // The saw has run since the intro.
  EXPECT_EQ(audio.playCount("sawBlade"), 1);
  for (bool confessed : {false, true}) {
    SCOPED_TRACE(confessed ? "confessed" : "silent");
    audio.clearCalls();
    start(in::kIndex);
    mission().vars["interDone"] = confessed ? 1 : 0;
    standAt(330);
    in::right_handler(mission());
    in::movingRight(mission());
    EXPECT_EQ(x(), 331);
    EXPECT_EQ(root->state.msuccess, confessed);
    EXPECT_EQ(root->state.mfail, !confessed);
    EXPECT_EQ(root->state.targetseliminated, confessed ? 1 : 0);
    EXPECT_EQ(labelOf("T1.s"), "split");
    EXPECT_FALSE(at("T1leg")->visible);
    EXPECT_FALSE(bloodShown());
    EXPECT_EQ(frameOf("right"), 1);
    EXPECT_EQ(frameOf("m_checker"), 50);
    // The steps are gone with the buttons' handlers.
    EXPECT_FALSE(mission().hasListener(EventKind::EnterFrame, "movingRight"));
    EXPECT_FALSE(at("right")->hasListener(EventKind::Press, "right_handler"));
    // The severed part lands where he went through, and the checker decides
    // 95 frames after the push.
    int ticks = 0;
    int frame = 0;
    for (; ticks < 200 && onPlayFrame(); ++ticks) {
      stage.tick();
      if (frameOf("T1.s") == in::kHalfFrame) {
        EXPECT_EQ(at("half")->x, 331);
      }
    }
    frame = mission().currentFrame();
    EXPECT_EQ(ticks, 95);
    EXPECT_EQ(audio.playCount("sawCut"), 1);
    EXPECT_EQ(frame, confessed ? mission_frames::kSuccess : mission_frames::kFail);
  }
}

TEST_F(Interrogation, HoldingRightFromTheStartKillsHimBeforeHeTalksAndFails) {
  press("right");
  EXPECT_EQ(frameOf("right"), 2);
  ASSERT_TRUE(until([&] { return x() >= 200; }, 400));
  // In the first fear zone the stage starts again on every frame it is held.
  EXPECT_EQ(labelOf("inter"), "scared1");
  EXPECT_LE(inter().currentFrame(), in::kScared1 + 1);
  EXPECT_FALSE(flag("interrogation2done"));
  EXPECT_EQ(decided(600), mission_frames::kFail);
  EXPECT_FALSE(flag("interDone"));
  EXPECT_EQ(root->state.missionfails, 1);
}

TEST_F(Interrogation, APushIntoTheFearZoneBeforeTheWaitStartsTheFirstStageAtOnce) {
  untilDialogueStopsAt(in::kChoiceFrames[0]);
  holdUntil("right", 171);
  EXPECT_EQ(labelOf("inter"), "scared1");
  // Released, the stage runs on and closes, and the pose holds.
  ASSERT_TRUE(until([&] { return flag("interrogation2done"); }, 200));
  EXPECT_EQ(inter().currentFrame(), in::kNotAfraid);
  EXPECT_EQ(pose(), 3);
  // Pushed back into the zone, the closed stage does not start again.
  holdUntil("left", 165);
  holdUntil("right", 175);
  EXPECT_GT(inter().currentFrame(), in::kNotAfraid);
}

TEST_F(Interrogation, StoppedAtTwoHundredSixtyOneStepIntoTheBladeKills) {
  mission().vars["interrogation2done"] = 1;
  mission().vars["interrogation3"] = 0;
  inter().gotoAndStop(in::kWaitSecond);
  standAt(260);
  holdUntil("right", 261);
  EXPECT_TRUE(flag("dead"));
  EXPECT_EQ(pose(), 4);
  EXPECT_TRUE(bloodShown());
  EXPECT_FALSE(inter().visible);
  EXPECT_EQ(inter().currentFrame(), in::kWaitSecond);
  // Pulled back out of the blade his blood hides; the dead stay dead.
  holdUntil("left", 255);
  EXPECT_FALSE(bloodShown());
  EXPECT_EQ(pose(), 4);
  EXPECT_EQ(pushThrough(), mission_frames::kFail);
}

TEST_F(Interrogation, BothButtonsHeldCancelOut) {
  in::right_handler(mission());
  in::left_handler(mission());
  EXPECT_EQ(frameOf("right"), 2);
  EXPECT_EQ(frameOf("left"), 2);
  for (int i = 0; i < 30; ++i) stage.tick();
  EXPECT_EQ(x(), in::kStartX);
  in::left_handlerUp(mission());
  for (int i = 0; i < 10; ++i) stage.tick();
  EXPECT_EQ(x(), in::kStartX + 10);
  EXPECT_EQ(frameOf("left"), 1);
}

// Two fingers on the stage hold both buttons: the steps cancel out; lifting
// the finger on BACK leaves PUSH held, and the prisoner moves on.
TEST_F(Interrogation, TwoFingersHoldBothButtonsAndLiftOneAtATime) {
  Point right;
  Point left;
  ASSERT_TRUE(driver.centreOf(*at("right"), right));
  ASSERT_TRUE(driver.centreOf(*at("left"), left));
  stage.pointer(Stage::PointerKind::Down, 0, right.x, right.y);
  stage.pointer(Stage::PointerKind::Down, 1, left.x, left.y);
  for (int i = 0; i < 30; ++i) stage.tick();
  EXPECT_EQ(frameOf("right"), 2);
  EXPECT_EQ(frameOf("left"), 2);
  EXPECT_EQ(x(), in::kStartX);
  driver.release(left, 1);
  for (int i = 0; i < 9; ++i) stage.tick();
  EXPECT_EQ(x(), in::kStartX + 10);
  EXPECT_EQ(frameOf("left"), 1);
  EXPECT_EQ(frameOf("right"), 2);
  driver.release(right, 0);
  const double stopped = x();
  for (int i = 0; i < 5; ++i) stage.tick();
  EXPECT_EQ(x(), stopped);
  EXPECT_EQ(frameOf("right"), 1);
}

// From the keyboard: the arrows reach PUSH, and Enter held holds it.
TEST_F(Interrogation, EnterHeldOnPushPushesUntilTheKeyComesUp) {
  for (Stage::Key k : {Stage::Key::Down, Stage::Key::Down}) driver.key(k);
  ASSERT_NE(stage.focused(), nullptr);
  ASSERT_EQ(stage.focused()->name(), "right");
  stage.keyDown(Stage::Key::Enter);
  for (int i = 0; i < 11; ++i) stage.tick();
  EXPECT_EQ(x(), in::kStartX + 10);
  EXPECT_EQ(frameOf("right"), 2);
  stage.keyUp(Stage::Key::Enter);
  for (int i = 0; i < 5; ++i) stage.tick();
  EXPECT_EQ(x(), in::kStartX + 10);
  EXPECT_EQ(frameOf("right"), 1);
}

TEST_F(Interrogation, TheFingerSlidingOffAButtonStopsThePush) {
  press("right");
  for (int i = 0; i < 5; ++i) stage.tick();
  const double held = x();
  EXPECT_GT(held, in::kStartX);
  driver.move({240, 160});
  for (int i = 0; i < 5; ++i) stage.tick();
  EXPECT_EQ(x(), held);
  EXPECT_EQ(frameOf("right"), 1);
}

TEST_F(Interrogation, OnlyTheAnswersOfTheCurrentChoicePointAct) {
  const in::DialogueLines& lines = in::dialogueLines();
  untilDialogueStopsAt(in::kChoiceFrames[0]);
  std::weak_ptr<Clip> first = at("inter.a1")->shared_from_this();
  answer(3);
  EXPECT_EQ(labelOf("inter"), "youcanttouchme");
  EXPECT_EQ(inter().texts["line"], lines.answers[0][2]);
  untilDialogueStopsAt(in::kChoiceFrames[1]);
  EXPECT_EQ(at("inter.bob")->text, lines.replies[2]);
  // The first point's buttons are gone; the new a1 plays on instead of
  // going back to an opening.
  EXPECT_TRUE(first.expired() || !first.lock()->attached());
  answer(1);
  EXPECT_EQ(inter().currentFrame(), in::kChoiceFrames[1] + 1);
  EXPECT_EQ(inter().texts["line"], lines.answers[1][0]);
  EXPECT_EQ(inter().texts["bobLine"], lines.replies[2]);
  EXPECT_EQ(at("inter.tyler")->text, lines.answers[1][0]);
  EXPECT_EQ(at("inter.a1"), nullptr);
}

TEST_F(Interrogation, SuccessAfterTwoFailedAttemptsCountsBothInTheScore) {
  root->state.money = 1234;
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(pushThrough(), mission_frames::kFail);
    retry();
    // Back at the start, the dialogue at its first choice.
    EXPECT_EQ(x(), in::kStartX);
    EXPECT_EQ(pose(), 1);
    EXPECT_EQ(inter().currentFrame(), 1);
    EXPECT_FALSE(flag("dead"));
  }
  EXPECT_EQ(root->state.missionfails, 2);
  playToConfession();
  EXPECT_EQ(pushThrough(), mission_frames::kSuccess);
  ASSERT_TRUE(until([&] { return frameOf("foto_anim_holder") == 51; }, 200));
  const GameState& s = root->state;
  EXPECT_EQ(s.score, 2000 + 8500 - 2 * 2600);
  EXPECT_EQ(s.money, 1234);
  EXPECT_EQ(s.missionsPlayed, 18);
  EXPECT_EQ(s.totalkills, 0);
  EXPECT_EQ(s.totalmissionfails, 2);
  EXPECT_EQ(frameOf("foto_anim_holder.foto_holder"), 1);
  EXPECT_EQ(at("foto_anim_holder.accuracy_txt"), nullptr);
  ASSERT_NE(stored("missionsPlayed"), nullptr);
  tapClip("foto_anim_holder.goHome_btn");
  stage.tick();
  EXPECT_EQ(root->currentScene(), scenes::kAppartment);
}

using InterrogationEntry = MissionFixture;

TEST_F(InterrogationEntry, TheEndOfTheThirdCutsceneStartsItAfresh) {
  boot();
  root->createSounds();
  root->state.missionsPlayed = 17;
  root->state.missionfails = 3;
  root->state.moneyearned = 900;
  root->gotoAndPlay(scenes::kCutscene3End);
  EXPECT_EQ(root->currentScene(), scenes::kMissions);
  EXPECT_EQ(root->currentFrame(), scenes::kMissionFrameFirst + in::kIndex);
  EXPECT_FALSE(root->isPlaying());
  EXPECT_EQ(root->state.missionTitle, "INTERROGATION BY HEART");
  EXPECT_EQ(root->state.moneyearned, 0);
  EXPECT_EQ(root->state.missionfails, 0);
  ASSERT_NE(root->missionHolder(), nullptr);
  EXPECT_EQ(root->missionHolder()->path("T1")->x, in::kStartX);
}

TEST_F(Interrogation, HomeFromTheFailScreenPlaysTheThirdCutsceneAgain) {
  EXPECT_EQ(pushThrough(), mission_frames::kFail);
  tapClip("fail_screen.goHome_btn");
  ASSERT_TRUE(until([&] { return root->currentScene() == scenes::kCutscene3; }, 300));
}

}  // namespace
}  // namespace v2::testing
