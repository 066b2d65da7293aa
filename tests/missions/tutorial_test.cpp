/*
 * Plays the tutorial through the whole game, one stage tick at a time, and judges it by the frames
 * its clips reach, the fields of root->state and what the store holds. The usual path is start(),
 * until() a step's frame, ready() to get a loaded gun, then shootAt() a target and more ticks
 * until its reaction shows. Some tests jump straight to a step instead, or leave through skip_btn
 * and follow the ending to the apartment. The order matters: a shot is taken only once
 * state.shooting has cleared.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "missions/tutorial/tutorial_clip.hpp"
#include "support/mission_fixture.hpp"

namespace v2::testing {
namespace {

// The practice range as a player meets it at the end of the opening story.
class Tutorial : public MissionFixture {
 protected:
  void start() {
    // A failed ASSERT in a helper like this leaves only the helper; the calling test runs on.
    boot();
    root->gotoAndStop(scenes::kTutorialFrame);
    ASSERT_NE(range(), nullptr);
  }
  Clip* range() { return root->missionHolder(); }
  int frame() {
    Clip* m = range();
    // Without a mission clip this gives 0, so a wait that outlives the clip ends in a failed
    // comparison and not in a null dereference.
    return m ? m->currentFrame() : 0;
  }
  int targetFrame(const std::string& name) { return clip("mission_holder." + name).currentFrame(); }
  // Runs until the tutorial clip stands on `f`.
  void until(int f, int limit = 900) {
    // The frame is checked before each tick, so nothing runs if the clip is already there. The
    // match is exact: a frame that is passed within one tick would be missed and the limit used
    // up.
    for (int i = 0; i < limit && frame() != f; ++i) stage.tick();
    ASSERT_EQ(frame(), f);
  }
  // Reloads if the gun waits for it, then runs until it may fire.
  void ready(int limit = 300) {
    // This wait has two exits: the gun is free, or it is empty and the reload button has come up.
    // Gun 2 holds one round, and its button shows 26 ticks after the shot, well within the 60.
    for (int i = 0; i < 60 && root->state.shooting && !clip("reload_btn").visible; ++i) {
      stage.tick();
    }
    if (clip("reload_btn").visible) tapClip("reload_btn");
    for (int i = 0; i < limit && root->state.shooting; ++i) stage.tick();
    ASSERT_FALSE(root->state.shooting);
  }
  // A spot of the range where no target stands, inside or outside the far roof.
  void markSpot(const std::string& name, double x, double y) {
    ASSERT_NE(range()->addChild(name, ClipBuilder("spot").shape({0, 0, 2, 2}).build(), x, y),
              nullptr);
  }
  // The clip keeps the timer's id as a numeric variable, so it can be read only while the mission
  // clip exists.
  int scanTimer() { return static_cast<int>(range()->var(tutorial::kScanTimerField)); }
  void untilApartment(int limit = 600) {
    for (int i = 0; i < limit && root->currentScene() != scenes::kAppartment; ++i) stage.tick();
    ASSERT_EQ(root->currentScene(), scenes::kAppartment);
  }
  bool storedTrue(const std::string& key) {
    // A missing key, a value of another type and a stored false all count as not true.
    const StoreValue* v = stored(key);
    return v && std::holds_alternative<bool>(*v) && std::get<bool>(*v);
  }
};

TEST_F(Tutorial, TheMissionFrameSetsARecordThatPaysNothing) {
  boot();
  // These values are set to differ from what the frame should leave, so each reset can be seen.
  root->state.moneyearned = 500;
  root->state.shotsfired = 7;
  root->state.instrRUN = true;
  root->gotoAndStop(scenes::kTutorialFrame);
  EXPECT_FALSE(root->isPlaying());
  EXPECT_EQ(root->state.moneyearned, 0);
  EXPECT_EQ(root->state.missionTitle, "TUTORIAL");
  EXPECT_EQ(root->state.punchline, ".");
  EXPECT_EQ(root->state.shotsfired, 0);
  EXPECT_FALSE(root->state.instrRUN);
  until(tutorial::kTitle);
  EXPECT_EQ(clip("mission_holder.mission_title.txt").text, "TUTORIAL");
}

TEST_F(Tutorial, ThreeStepsByAimingAndFiringEndInTheApartmentWithTheMedal) {
  start();
  const double money = root->state.money;
  until(tutorial::kStep1);
  EXPECT_EQ(clip("mission_holder.aim_holder").currentLabel(), "gun2");
  EXPECT_EQ(clip("mission_holder.bullets_holder").currentLabel(), "gun2");
  ready();
  // Step 1: the dummy reacts at once and sends the range on at its frame 95.
  shootAt("T1.h");
  EXPECT_GE(targetFrame("T1"), 2);
  // The loop ends on frame 95 or later; the equality after it shows that 95 itself was reached.
  for (int i = 0; i < 200 && targetFrame("T1") < 95; ++i) stage.tick();
  EXPECT_EQ(targetFrame("T1"), 95);
  // A lower bound, because the range may already have moved on from the continue frame when it is
  // looked at.
  EXPECT_GE(frame(), tutorial::kContinue1);
  until(tutorial::kStep2);
  EXPECT_TRUE(stage.timerActive(scanTimer()));
  EXPECT_EQ(clip("mission_holder.aim_holder").currentLabel(), "gun2");

  // Step 2: the bottle goes 800 ms after the shot.
  ready();
  shootAt("T2.h");
  // The two checks bracket the delay: with N ticks for 800 ms, the bottle is still at N - 2 and
  // has reacted by N + 1, counted from the return of shootAt().
  stage.runTicks(Stage::ticksForMs(tutorial::kT2DelayMs) - 2);
  EXPECT_EQ(targetFrame("T2"), 1);
  stage.runTicks(3);
  EXPECT_GE(targetFrame("T2"), 2);
  for (int i = 0; i < 200 && targetFrame("T2") < 50; ++i) stage.tick();
  EXPECT_EQ(targetFrame("T2"), 50);
  EXPECT_GE(frame(), tutorial::kContinue2);
  until(tutorial::kStep3);

  // Step 3: the plate, then the ending.
  ready();
  shootAt("T3.h");
  until(tutorial::kContinue3 + 1);
  EXPECT_FALSE(stage.timerActive(scanTimer()));
  EXPECT_FALSE(root->state.achievement_safetyfirst);
  untilApartment();
  EXPECT_TRUE(root->state.achievement_safetyfirst);
  EXPECT_TRUE(storedTrue("achievement_safetyfirst"));
  EXPECT_EQ(root->state.missionsPlayed, 0);
  EXPECT_EQ(root->state.money, money);
  // One shot for each step; the practice counts its shots but neither the mission nor any money.
  EXPECT_EQ(root->state.shotsfired, 3);
}

TEST_F(Tutorial, AShotThatMissesEveryTargetChangesNothing) {
  start();
  until(tutorial::kStep1);
  ready();
  markSpot("nothing_here", 60, 60);
  markSpot("far_roof_bare", 420, 120);  // on the far roof, away from the targets
  shootAt("nothing_here");
  // The wait gives a delayed reaction, such as the bottle's, time to show before the frames are
  // compared.
  stage.runTicks(120);
  EXPECT_EQ(frame(), tutorial::kStep1);
  EXPECT_EQ(targetFrame("T1"), 1);
  EXPECT_EQ(root->state.shotsfired, 1);
  // The dummy still takes the next shot.
  ready();
  shootAt("T1.h");
  until(tutorial::kStep2);
  ready();
  shootAt("far_roof_bare");
  stage.runTicks(120);
  EXPECT_EQ(frame(), tutorial::kStep2);
  EXPECT_EQ(targetFrame("T2"), 1);
  // Two misses and the hit on the dummy: a miss counts as a shot too.
  EXPECT_EQ(root->state.shotsfired, 3);
}

TEST_F(Tutorial, GunSwitchTriesEveryGunAndStopsAtBothEnds) {
  start();
  range()->gotoAndStop(tutorial::kStep2);
  Clip& scope = clip("mission_holder.aim_holder");
  Clip& magazine = clip("mission_holder.bullets_holder");
  ASSERT_EQ(scope.currentLabel(), "gun2");
  struct Case {
    const char* button;
    int presses;
    const char* shown;
    bool pastTheEnd;  // the press finds the gun already at the end
  };
  // The rows run in order, each from the gun the last one left: 2 to 3, seven up to 10, held at
  // 10, nine down to 1, held at 1, then up to 2. Moving a row changes what the later ones expect.
  const Case cases[] = {{"btn1", 1, "gun3", false}, {"btn1", 7, "gun10", false},
                        {"btn1", 1, "gun10", true}, {"btn2", 9, "gun1", false},
                        {"btn2", 1, "gun1", true},  {"btn1", 1, "gun2", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " x" + std::to_string(c.presses));
    // Kept for its address alone. A switch may replace the aim clip, so this pointer must not be
    // dereferenced after the presses.
    const Clip* aimBefore = scope.child("aim");
    for (int i = 0; i < c.presses; ++i) tapClip(c.button);
    EXPECT_EQ(scope.currentLabel(), c.shown);
    EXPECT_EQ(magazine.currentLabel(), c.shown);
    // The label only tells which frame is shown; the symbol tells that the child placed there
    // belongs to the same gun.
    EXPECT_EQ(scope.child("aim")->def().symbol, std::string("aim_") + c.shown);
    EXPECT_EQ(magazine.child("bullets")->def().symbol, std::string("bullets_") + c.shown);
    // A press past an end keeps the gun shown, not a fresh one.
    if (c.pastTheEnd) {
      EXPECT_EQ(scope.child("aim"), aimBefore);
    }
  }
  // A switched gun is loaded and fires, whatever the player owns.
  tapClip("btn1");
  tapClip("btn1");  // gun 4: not owned
  EXPECT_FALSE(root->state.gun4own);
  ready();
  shootAt("T2.h");
  EXPECT_EQ(root->state.shotsfired, 1);
}

TEST_F(Tutorial, TheReadoutPlaysPerVisitAndTheInstructionAdjustsOnce) {
  start();
  range()->gotoAndStop(tutorial::kStep2);
  markSpot("off_the_roof", 60, 250);
  aim("T2.h");
  stage.runTicks(Stage::ticksForMs(1000) + 1);
  Clip& readout = clip("mission_holder.scan");
  EXPECT_TRUE(readout.visible);
  EXPECT_GE(readout.currentFrame(), 2);
  EXPECT_TRUE(root->state.scanning);
  EXPECT_TRUE(root->state.instrRUN);
  EXPECT_GE(clip("mission_holder.instr2").currentFrame(), 105);
  stage.runTicks(90);
  // From 105 or later, 90 more ticks would pass 177 at a frame a tick, so standing on 177 shows
  // that the instruction has stopped there.
  EXPECT_EQ(clip("mission_holder.instr2").currentFrame(), 177);

  aim("off_the_roof");
  stage.runTicks(Stage::ticksForMs(1000) + 1);
  EXPECT_FALSE(clip("mission_holder.scan").visible);
  EXPECT_FALSE(root->state.scanning);
  // Back on the far roof the readout plays again; the instruction stays done.
  aim("T2.h");
  stage.runTicks(Stage::ticksForMs(1000) + 1);
  EXPECT_TRUE(clip("mission_holder.scan").visible);
  // A low frame tells a fresh run of the readout from one resumed where the first visit left it.
  EXPECT_LT(clip("mission_holder.scan").currentFrame(), 46);
  EXPECT_EQ(clip("mission_holder.instr2").currentFrame(), 177);

  // Step 3 clears instrRUN: its own instruction adjusts on the next visit.
  range()->gotoAndStop(tutorial::kStep3);
  EXPECT_FALSE(root->state.instrRUN);
  // The aim still rests on the far roof from the last visit, so it has to leave before T3.h can
  // count as a new one.
  aim("off_the_roof");
  stage.runTicks(Stage::ticksForMs(1000) + 1);
  aim("T3.h");
  stage.runTicks(Stage::ticksForMs(1000) + 1);
  EXPECT_TRUE(root->state.instrRUN);
  EXPECT_GE(clip("mission_holder.instr2").currentFrame(), 170);
}

TEST_F(Tutorial, SkipCancelsTheScanTimerAndEndsInTheApartmentFromAnyStep) {
  for (int from : {tutorial::kLoading, tutorial::kStep1, tutorial::kStep2, tutorial::kStep3}) {
    SCOPED_TRACE("skip at frame " + std::to_string(from));
    // The passes share one fixture. Without clearing the store and the flag, the medal of an
    // earlier pass would satisfy the checks at the end of the next.
    store.stores.clear();
    start();
    root->state.achievement_safetyfirst = false;
    // The loading case stays where start() leaves it; step 1 is played up to, while steps 2 and 3
    // are jumped to. The comparisons below rely on the step constants rising in that order.
    if (from == tutorial::kStep1) until(from);
    // Step 3 is reached through step 2, which starts the scan timer.
    if (from >= tutorial::kStep2) range()->gotoAndStop(tutorial::kStep2);
    if (from == tutorial::kStep3) range()->gotoAndStop(tutorial::kStep3);
    if (from == tutorial::kStep2) {
      aim("T2.h");
      stage.runTicks(Stage::ticksForMs(1000) + 1);
      ASSERT_TRUE(clip("mission_holder.scan").visible);
    }
    // The id is copied before the skip, so the same timer can be checked afterwards whatever
    // becomes of the clip's variable.
    const int timer = scanTimer();
    EXPECT_EQ(stage.timerActive(timer), from >= tutorial::kStep2);
    tapClip("skip_btn");
    EXPECT_FALSE(stage.timerActive(timer));
    EXPECT_GE(frame(), tutorial::kSkipTo);
    untilApartment();
    EXPECT_TRUE(root->state.achievement_safetyfirst);
    EXPECT_TRUE(storedTrue("achievement_safetyfirst"));
    EXPECT_EQ(root->state.missionsPlayed, 0);
  }
}

TEST_F(Tutorial, AHitStillPlayingWhenThePlayerSkipsDoesNotSendTheRangeBack) {
  start();
  until(tutorial::kStep1);
  ready();
  shootAt("T1.h");
  // Ten ticks leave the dummy short of its frame 95, where it sends the range on. That moment
  // would then fall after the skip, and the loop checks the range on each tick around it.
  stage.runTicks(10);
  tapClip("skip_btn");
  for (int i = 0; i < 200 && root->currentScene() != scenes::kAppartment; ++i) {
    ASSERT_GE(frame(), tutorial::kSkipTo);
    stage.tick();
  }
  EXPECT_EQ(root->currentScene(), scenes::kAppartment);
}

TEST_F(Tutorial, TheMedalIsAwardedAtFrame152AndSavedOnlyTheFirstTime) {
  start();
  until(tutorial::kStep1);
  tapClip("skip_btn");
  // Stopping one frame short leaves a single tick between the two checks, which pins both the
  // award and its one write to the medal frame.
  until(tutorial::kMedal - 1);
  EXPECT_FALSE(root->state.achievement_safetyfirst);
  int writes = store.writes;
  stage.tick();
  EXPECT_EQ(frame(), tutorial::kMedal);
  EXPECT_TRUE(root->state.achievement_safetyfirst);
  EXPECT_EQ(store.writes, writes + 1);
  EXPECT_TRUE(storedTrue("achievement_safetyfirst"));
  untilApartment();

  // A second pass calls the check again and saves nothing.
  root->gotoAndStop(scenes::kTutorialFrame);
  until(tutorial::kStep1);
  tapClip("skip_btn");
  until(tutorial::kMedal - 1);
  // The count is taken afresh just before the medal frame, so writes made on the way here don't
  // matter. The flag is still set from the first pass.
  writes = store.writes;
  stage.tick();
  EXPECT_EQ(frame(), tutorial::kMedal);
  EXPECT_EQ(store.writes, writes);
  untilApartment();
}

}  // namespace
}  // namespace v2::testing
