// The assault rifle: one shot per touch, a new shot 13 frames after the last
// at the earliest, no magazine, and the fire button's handler by its name.
#include <gtest/gtest.h>

#include <vector>

#include "missions/assault/assault_rifle.hpp"
#include "support/mission_fixture.hpp"

namespace v2::testing {
namespace {

class AssaultRifle : public MissionFixture {};

TEST_F(AssaultRifle, ATouchOnEveryFrameFiresOneShotEveryThirteenFrames) {
  startReady(19);
  // Aimed where nobody stands, so the shots only alert the room.
  aim(markAt({460, 30}));
  std::vector<int> accepted;
  for (int touch = 0; touch < 60; ++touch) {
    const double before = root->state.shotsfired;
    fire();
    if (root->state.shotsfired > before) accepted.push_back(touch);
  }
  EXPECT_EQ(accepted, (std::vector<int>{0, 13, 26, 39, 52}));
  EXPECT_EQ(audio.playCount("assaultBurst"), 5);
  EXPECT_EQ(audio.playCount("rifleShot"), 0);
}

TEST_F(AssaultRifle, HoldingTheButtonDownFiresOnceAndTheRifleHasNoMagazine) {
  startReady(19);
  Clip& fireButton = *at("firebtn");
  EXPECT_TRUE(fireButton.hasListener(EventKind::TouchBegin, "btnFireAssault"));
  EXPECT_FALSE(fireButton.hasListener(EventKind::TouchBegin, "btnFire"));
  EXPECT_FALSE(at("reload_btn")->visible);
  EXPECT_EQ(at("bullets_holder"), nullptr);

  aim(markAt({460, 30}));
  fire();
  EXPECT_EQ(labelOf("aim_holder"), "fire");
  EXPECT_TRUE(root->state.shooting);
  driver.ticks(40);  // the finger stays down: no new touch, no new shot
  EXPECT_EQ(root->state.shotsfired, 1);
  EXPECT_EQ(frameOf("aim_holder"), assault::kRest);
  EXPECT_FALSE(root->state.shooting);
  EXPECT_FALSE(at("reload_btn")->visible);
}

TEST_F(AssaultRifle, TheCircleFollowsTheRifleWhereItIsDragged) {
  startReady(19);
  aim("T3.s.h");
  Clip* circle = mission_engine::circle(mission(), assault::kCircle);
  ASSERT_NE(circle, nullptr);
  EXPECT_TRUE(Stage::hitTest(*circle, *at("T3.s.h")));
  EXPECT_FALSE(Stage::hitTest(*circle, *at("T1.s.h")));
  EXPECT_FALSE(Stage::hitTest(*circle, *at("T2.s.h")));
}

}  // namespace
}  // namespace v2::testing
