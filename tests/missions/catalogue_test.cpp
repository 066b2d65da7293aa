#include <gtest/gtest.h>

#include "missions/catalogue/catalogue.hpp"
#include "support/mission_fixture.hpp"

namespace v2::testing {
namespace {

// Plays the catalogue's contracts as a player would: wait for the scope,
// aim at a zone, fire, and watch the checker decide.
using Catalogue = MissionFixture;

TEST_F(Catalogue, EveryContractIsWonByHittingItsTarget) {
  for (const auto& c : kContracts) {
    SCOPED_TRACE("mission " + std::to_string(c.index));
    store.stores.clear();
    startReady(c.index);
    if (c.waitFor) {
      ASSERT_TRUE(until([&] { return root->state.*c.waitFor; }, 2000));
    }
    shootAt(c.target);
    EXPECT_EQ(decided(), mission_frames::kSuccess);
    stage.runTicks(60);
    EXPECT_EQ(root->state.missionsPlayed, c.index + 1);
    EXPECT_EQ(root->state.money, 120 + findMission(c.index)->record.pay);
    EXPECT_EQ(root->state.targetseliminated, 1);
    ASSERT_NE(stored("missionsPlayed"), nullptr);
    EXPECT_EQ(std::get<double>(*stored("missionsPlayed")), c.index + 1);
  }
}

TEST_F(Catalogue, EveryContractIsLostByAMissOrABystander) {
  for (const auto& c : kContracts) {
    SCOPED_TRACE("mission " + std::to_string(c.index));
    startReady(c.index);
    // A corner of the scene where nobody stands.
    std::string error;
    Clip* m = root->missionHolder();
    Clip* corner =
        m->addChild("nobody_here", ClipBuilder("mark").shape({0, 0, 2, 2}).build(), 4, 4);
    ASSERT_NE(corner, nullptr);
    shootAt("nobody_here");
    EXPECT_EQ(decided(), mission_frames::kFail);
    EXPECT_EQ(root->state.missionfails, 1);
    if (c.bystander.empty()) continue;
    tapClip("retry_btn");
    ASSERT_TRUE(until([this] { return ready(); }, 600));
    shootAt(c.bystander);
    EXPECT_EQ(decided(), mission_frames::kFail);
    EXPECT_EQ(root->state.civilianskilled, 1);
    EXPECT_EQ(root->state.missionsPlayed, c.index);
  }
}

TEST_F(Catalogue, FirstKillIsAwardedAndSavedOnlyTheFirstTime) {
  startReady(0);
  shootAt("holder.T1.s.h");
  stage.runTicks(10);
  EXPECT_TRUE(root->state.achievement_firstkill);
  const int writes = store.writes;
  // A second win of the same contract calls the check again without saving.
  root->firstkill();
  EXPECT_EQ(store.writes, writes);
}

}  // namespace
}  // namespace v2::testing
