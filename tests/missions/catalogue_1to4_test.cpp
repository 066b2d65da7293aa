// The special rules of contracts 1 to 4: the cliff's fire lock, loops and
// late decision, the lifts' ride, and the hunter's walk.
#include <gtest/gtest.h>

#include <string>

#include "support/mission_fixture.hpp"

namespace v2::testing {
namespace {

using mission_frames::kFail;
using mission_frames::kPlay;
using mission_frames::kSuccess;

using Contracts1to4 = MissionFixture;

// --- Mission 1: the guard --------------------------------------------------------------

TEST_F(Contracts1to4, GuardsBloodShowsOnlyAfterTheHit) {
  startReady(1);
  ASSERT_NE(at("b1"), nullptr);
  EXPECT_FALSE(at("b1")->visible);
  shootAt("T1.s.h");
  stage.tick();
  EXPECT_TRUE(at("b1")->visible);
  EXPECT_EQ(labelOf("T1"), "death");
  EXPECT_EQ(decided(), kSuccess);
}

// --- Mission 2: the cliff ---------------------------------------------------------------

TEST_F(Contracts1to4, CliffFireIsRefusedWhileThePlayFrameLockHolds) {
  start(2);
  stage.tick();
  ASSERT_TRUE(root->state.shooting);
  fire();
  stage.tick();
  EXPECT_EQ(root->state.shotsfired, 0);
  EXPECT_FALSE(root->state.reacting);
  EXPECT_EQ(labelOf("aim_holder.aim"), "reload");  // still in its opening reload, not firing
  // The friend's idle body lifts the lock at its frame 224, and fire works.
  ASSERT_TRUE(until([this] { return !root->state.shooting; }));
  EXPECT_EQ(labelOf("T2"), "idle");
  EXPECT_EQ(frameOf("T2.s"), 224);
  shootAt("T1.s.h");
  EXPECT_EQ(root->state.shotsfired, 1);
}

TEST_F(Contracts1to4, CliffDiverTalksTwoRoundsThenThrowsStones) {
  start(2);
  // His idle body's frame 252 loops back to "loop" once, then holds him at
  // "throwing": the counter is reset at 114, before "loop".
  int loops = 0;
  int last = frameOf("T1.s");
  ASSERT_TRUE(until([&] {
    const int now = frameOf("T1.s");
    if (labelOf("T1") == "idle" && now < last) {
      ++loops;
      EXPECT_EQ(last, 251);
      EXPECT_EQ(now, at("T1.s")->frameOf("loop"));
    }
    last = now;
    return labelOf("T1") == "throwing";
  }));
  EXPECT_EQ(loops, 1);
  EXPECT_FALSE(at("T1")->isPlaying());
  // The friend's idle body loops from 318 back to "loop2", which lies after
  // his unlock at 224, so the unlock happens once.
  ASSERT_TRUE(until([this] { return frameOf("T2.s") == 317; }));
  stage.tick();
  EXPECT_EQ(frameOf("T2.s"), at("T2.s")->frameOf("loop2"));
  EXPECT_GT(frameOf("T2.s"), 224);
}

TEST_F(Contracts1to4, CliffHitOnTheDiverIsDecidedAtTheCheckersSecondTest) {
  startReady(2);
  shootAt("T1.s.h");
  const uint64_t shot = stage.ticks();
  EXPECT_EQ(labelOf("T1"), "death");
  EXPECT_EQ(root->state.targetseliminated, 1);
  EXPECT_FALSE(root->state.msuccess);
  // The checker's first test, 143 frames after the shot, finds no flag and
  // starts it over (it moved on one frame in the shot's own tick).
  stage.runTicks(143);
  EXPECT_TRUE(onPlayFrame());
  EXPECT_EQ(frameOf("m_checker"), 3);
  // The death body hides the backpack at 204 and raises success at 267.
  ASSERT_TRUE(until([this] { return frameOf("T1.s") == 203; }));
  EXPECT_TRUE(at("T1.backpack")->visible);
  stage.tick();
  EXPECT_FALSE(at("T1.backpack")->visible);
  ASSERT_TRUE(until([this] { return frameOf("T1.s") == 266; }));
  EXPECT_FALSE(root->state.msuccess);
  stage.tick();
  EXPECT_TRUE(root->state.msuccess);
  // The second test, 143 frames after the first, decides.
  EXPECT_EQ(decided(), kSuccess);
  EXPECT_EQ(stage.ticks() - shot, 2u * 143 - 1);
}

TEST_F(Contracts1to4, CliffHittingTheFriendFails) {
  startReady(2);
  shootAt("T2.s.h");
  // His shot body hands him on to "reactShot"; the diver is held ducking.
  EXPECT_EQ(labelOf("T2"), "reactShot");
  EXPECT_FALSE(at("T2")->isPlaying());
  EXPECT_EQ(labelOf("T1"), "react");
  EXPECT_EQ(root->state.civilianskilled, 1);
  EXPECT_EQ(root->state.targetseliminated, 0);
  EXPECT_EQ(decided(), kFail);
}

// --- Mission 3: the lifts ------------------------------------------------------------------

TEST_F(Contracts1to4, LiftsWithoutAShotTheRideEndsInFailure) {
  start(3);
  ASSERT_TRUE(until([this] { return frameOf("lift_holder") == 810; }));
  EXPECT_TRUE(root->state.mfail);
  EXPECT_FALSE(at("lift_holder")->isPlaying());
  int frame = 0;
  EXPECT_EQ(ticksToDecision(frame), 144);
  EXPECT_EQ(frame, kFail);
}

TEST_F(Contracts1to4, LiftsAHitSucceedsOnlyIfDecidedBeforeTheRideEnds) {
  struct Case {
    int shotAt;  // the carrier's frame when the shot is fired; 0: at once
    int outcome;
  };
  // Decided 143 frames after the shot: at carrier frame 808 a win, at 810 or
  // later the ride's failure comes first.
  const Case cases[] = {{0, kSuccess}, {665, kSuccess}, {667, kFail}, {800, kFail}};
  for (const Case& c : cases) {
    SCOPED_TRACE("shot at carrier frame " + std::to_string(c.shotAt));
    store.stores.clear();
    startReady(3);
    if (c.shotAt > 0) {
      ASSERT_TRUE(until([&] { return frameOf("lift_holder") == c.shotAt - 1; }));
    }
    aim("lift_holder.lift1.T1.s.h");
    const int shotFrame = frameOf("lift_holder");
    fire();
    if (c.shotAt > 0) {
      EXPECT_EQ(shotFrame, c.shotAt);
    }
    EXPECT_EQ(labelOf("lift_holder.lift1.T1"), "death");
    EXPECT_TRUE(at("lift_holder.lift1.b1")->visible);
    EXPECT_TRUE(root->state.msuccess);
    EXPECT_TRUE(at("lift_holder")->isPlaying());  // no scenario stops the ride
    EXPECT_EQ(decided(), c.outcome);
  }
}

// --- Mission 4: the hunter -----------------------------------------------------------------

TEST_F(Contracts1to4, HunterStopsToShootThenHurriesOn) {
  start(4);
  ASSERT_TRUE(until([this] { return frameOf("holder") == 145; }));
  EXPECT_EQ(labelOf("holder.T1"), "shoot");
  EXPECT_FALSE(at("holder")->isPlaying());
  ASSERT_TRUE(until([this] { return frameOf("holder.T1.s") == 32; }));
  EXPECT_EQ(frameOf("holder"), 145);
  stage.tick();
  // His shooting body's frame 33 sends the carrier on from "keep_walking",
  // whose frame 146 holds him at "walk_faster".
  EXPECT_EQ(frameOf("holder"), at("holder")->frameOf("keep_walking"));
  EXPECT_EQ(labelOf("holder.T1"), "walk_faster");
  EXPECT_TRUE(at("holder")->isPlaying());
}

TEST_F(Contracts1to4, HunterWithoutAShotLeavesAndTheContractFails) {
  start(4);
  ASSERT_TRUE(until([this] { return frameOf("holder") == 240; }));
  EXPECT_TRUE(root->state.mfail);
  EXPECT_FALSE(at("holder")->isPlaying());
  // He has walked off the stage.
  const auto zone = at("holder.T1.s.h")->stageBounds();
  ASSERT_TRUE(zone.has_value());
  EXPECT_GE(zone->x, 480);
  int frame = 0;
  EXPECT_EQ(ticksToDecision(frame), 45);
  EXPECT_EQ(frame, kFail);
}

TEST_F(Contracts1to4, HunterShotWhileShootingIsResolvedAndTheCarrierStaysPut) {
  struct Case {
    const char* aimAt;
    int outcome;
    const char* label;
  };
  const Case cases[] = {{"holder.T1.s.h", kSuccess, "death"}, {"nobody_here", kFail, "react"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aimAt);
    store.stores.clear();
    startReady(4);
    root->missionHolder()->addChild("nobody_here", ClipBuilder("mark").shape({0, 0, 2, 2}).build(),
                                    40, 40);
    ASSERT_TRUE(
        until([this] { return labelOf("holder.T1") == "shoot" && frameOf("holder.T1.s") == 8; }));
    shootAt(c.aimAt);
    EXPECT_EQ(labelOf("holder.T1"), c.label);
    // Past the frame where his shooting body would have sent it on, the
    // carrier still stands where it stopped: the escape can no longer happen.
    stage.runTicks(100);
    EXPECT_EQ(frameOf("holder"), 145);
    EXPECT_FALSE(at("holder")->isPlaying());
    EXPECT_EQ(decided(), c.outcome);
    EXPECT_EQ(root->state.targetseliminated, c.outcome == kSuccess ? 1 : 0);
  }
}

TEST_F(Contracts1to4, HuntersZoneExistsInEveryState) {
  start(4);
  Clip* hunter = at("holder.T1");
  for (const char* label : {"idle", "react", "death", "shoot", "walk_faster"}) {
    SCOPED_TRACE(label);
    hunter->gotoAndStop(label);
    Clip* zone = at("holder.T1.s.h");
    ASSERT_NE(zone, nullptr);
    const auto box = zone->stageBounds();
    ASSERT_TRUE(box.has_value());
    EXPECT_FALSE(box->empty());
  }
}

}  // namespace
}  // namespace v2::testing
