// The stone thrown by hand in contract 10: one throw per attempt, judged
// where the rock lay when the throw button was touched.
#include <gtest/gtest.h>

#include <string>

#include "missions/rock/rock_art.hpp"
#include "missions/rock/rock_controls.hpp"
#include "support/mission_fixture.hpp"

namespace v2::testing {
namespace {

constexpr int kRockToss = 10;

class RockToss : public MissionFixture {
 protected:
  Clip& rock() { return *at("aim_holder"); }
  // The stage point of the centre of the rock's circle.
  Point circleCentre() { return at("aim_holder.circle")->stageBounds()->center(); }
  Point centreOf(const std::string& path) { return at(path)->stageBounds()->center(); }
  // A press on the rock at its circle, held.
  void pickUp() { driver.press(circleCentre()); }
};

TEST_F(RockToss, TheRockDragsWithinItsRectangleOnly) {
  startReady(kRockToss);
  ASSERT_TRUE(rock::isRock(rock()));
  struct Case {
    Point to;  // where the finger goes, from the rock's start
    Point expected;
  };
  const Rect& r = rock::kRectangleRock;
  const Case cases[] = {
      {{-400, -400}, {r.x, r.y}},
      {{400, 400}, {r.right(), r.bottom()}},
      {{20, -10}, {rock::kRockStart.x + 20, rock::kRockStart.y - 10}},
  };
  for (const Case& c : cases) {
    rock().x = rock::kRockStart.x;
    rock().y = rock::kRockStart.y;
    const Point grip = circleCentre();
    driver.press(grip);
    driver.move({grip.x + c.to.x, grip.y + c.to.y});
    driver.release({grip.x + c.to.x, grip.y + c.to.y});
    EXPECT_DOUBLE_EQ(rock().x, c.expected.x);
    EXPECT_DOUBLE_EQ(rock().y, c.expected.y);
  }
}

TEST_F(RockToss, AThrowWhileDraggingIsJudgedWhereTheRockLayAndEndsTheDrag) {
  startReady(kRockToss);
  // Carried onto the singer with the finger still down, and thrown.
  pickUp();
  const Point from = circleCentre();
  const Point singer = centreOf("T1.s.h");
  driver.move(singer);
  ASSERT_TRUE(covered("T1.s.h"));
  ASSERT_NE(stage.dragging(), nullptr);
  const Point thrownFrom{rock().x, rock().y};
  fire();
  EXPECT_EQ(stage.dragging(), nullptr);
  // The finger goes on to the drummer, and presses again: the rock stays.
  driver.move(centreOf("T2.s.h"));
  driver.release(centreOf("T2.s.h"));
  driver.press(circleCentre());
  driver.move(from);
  driver.release(from);
  EXPECT_DOUBLE_EQ(rock().x, thrownFrom.x);
  EXPECT_DOUBLE_EQ(rock().y, thrownFrom.y);
  EXPECT_FALSE(rock().hasListener(EventKind::Press, "mouseDownHandlerRock"));
  EXPECT_EQ(decided(), mission_frames::kSuccess);
  EXPECT_EQ(root->state.targetseliminated, 1);
  EXPECT_EQ(root->state.civilianskilled, 0);
}

TEST_F(RockToss, TheStoneLandsBelowWhereItStruckAndTheJudgementStandsOnTheStrike) {
  startReady(kRockToss);
  // Struck at the drummer's chest: the stone comes to rest at his feet, off
  // his hit zone, and he is still the one hit.
  aim("T2.s.h");
  const Point lay{rock().x, rock().y};
  fire();
  EXPECT_EQ(root->state.shotsfired, 1);
  EXPECT_GE(frameOf("aim_holder"), 2);
  EXPECT_EQ(frameOf("stone_ground"), 1);
  ASSERT_TRUE(until([&] { return frameOf("aim_holder") == rock_art::kLands; }, 40));
  EXPECT_FALSE(rock().visible);
  EXPECT_FALSE(rock().isPlaying());
  Clip& stone = *at("stone_ground");
  EXPECT_DOUBLE_EQ(stone.x, lay.x);
  EXPECT_DOUBLE_EQ(stone.y, lay.y);
  EXPECT_EQ(stone.currentFrame(), 2);
  EXPECT_TRUE(stone.isPlaying());
  EXPECT_EQ(audio.playCount("stoneThrow"), 1);
  EXPECT_EQ(audio.playCount("stoneLand"), 1);
  driver.waitMs(900);
  EXPECT_EQ(labelOf("T2"), "death");
  EXPECT_EQ(labelOf("T1"), "react");
  EXPECT_EQ(decided(), mission_frames::kFail);
  EXPECT_EQ(root->state.civilianskilled, 1);
}

TEST_F(RockToss, ASecondPressThrowsNothing) {
  startReady(kRockToss);
  aim(markAt({20, 290}));
  fire();
  driver.ticks(3);
  const int frame = frameOf("aim_holder");
  fire();
  EXPECT_EQ(frameOf("aim_holder"), frame + 1);
  EXPECT_EQ(root->state.shotsfired, 1);
  EXPECT_TRUE(root->state.shooting);
  // Nor can a script carry the thrown stone onto the singer.
  std::string error;
  EXPECT_FALSE(driver.aim("T1.s.h", error));
  EXPECT_EQ(error, "the stone has been thrown");
  // The first throw missed; the second press did not restart the checker,
  // which would put the decision 143 frames after it.
  int decidedAt = 0;
  EXPECT_LT(ticksToDecision(decidedAt), 142);
  EXPECT_EQ(decidedAt, mission_frames::kFail);
}

TEST_F(RockToss, ThePlayFrameLiftsTheLockAndARetryGivesANewStone) {
  // Whatever the screens before left in the lock, the stone can be thrown.
  boot();
  root->state.shooting = true;
  startMissionDirectly(*root, kRockToss, 1);
  ASSERT_TRUE(until([this] { return onPlayFrame(); }, 600));
  EXPECT_FALSE(root->state.shooting);
  aim("T2.s.h");
  fire();
  ASSERT_EQ(decided(), mission_frames::kFail);
  tapClip("retry_btn");
  ASSERT_TRUE(until([this] { return ready(); }, 600));
  EXPECT_TRUE(rock().visible);
  EXPECT_EQ(frameOf("aim_holder"), 1);
  EXPECT_EQ(frameOf("stone_ground"), 1);
  EXPECT_DOUBLE_EQ(rock().x, rock::kRockStart.x);
  shootAt("T1.s.h");
  EXPECT_EQ(decided(), mission_frames::kSuccess);
  EXPECT_EQ(root->state.shotsfired, 2);
}

}  // namespace
}  // namespace v2::testing
