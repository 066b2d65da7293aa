#include <gtest/gtest.h>

#include "missions/catalogue/catalogue.hpp"
#include "missions/missions_scene.hpp"
#include "missions/standard_mission_clip.hpp"
#include "support/game_fixture.hpp"

namespace v2::testing {
namespace {

// Plays the catalogue's contracts as a player would: wait for the scope,
// aim at a zone, fire, and watch the checker decide.
class Catalogue : public GameFixture {
 protected:
  void start(int index) {
    boot();
    startMissionDirectly(*root, index, 1);
    // The scope is up and the opening reload has cleared the fire lock.
    for (int i = 0; i < 600 && !ready(); ++i) stage.tick();
    ASSERT_TRUE(ready()) << "mission " << index << " never became ready";
  }
  bool ready() {
    Clip* m = root->missionHolder();
    return m && m->currentFrame() == mission_frames::kPlay && !root->state.shooting;
  }
  void shootAt(const std::string& zone) {
    std::string error;
    ASSERT_TRUE(driver.aim(zone, error)) << error;
    ASSERT_TRUE(driver.fire(error)) << error;
  }
  // Runs until the mission clip leaves its play frame.
  int decided(int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      Clip* m = root->missionHolder();
      if (!m || m->currentFrame() != mission_frames::kPlay) break;
      stage.tick();
    }
    Clip* m = root->missionHolder();
    return m ? m->currentFrame() : 0;
  }
};

struct Contract {
  int index;
  std::string target;
  std::string bystander;  // empty: the mission has none
};

const Contract kContracts[] = {
    {0, "holder.T1.s.h", ""}, {1, "T1.s.h", ""},
    {2, "T1.s.h", "T2.s.h"},  {3, "lift_holder.lift1.T1.s.h", "lift_holder.lift2.T3.s.h"},
    {4, "holder.T1.s.h", ""}, {5, "T1.s.h", "T2.s.h"},
    {6, "T1.s.h", "T4.s.h"},  {7, "T2.s.h", ""},
    {8, "T2.s.h", "T1.s.h"},
};

TEST_F(Catalogue, EveryContractIsWonByHittingItsTarget) {
  for (const auto& c : kContracts) {
    SCOPED_TRACE("mission " + std::to_string(c.index));
    store.stores.clear();
    start(c.index);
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
    start(c.index);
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
    for (int i = 0; i < 600 && !ready(); ++i) stage.tick();
    ASSERT_TRUE(ready());
    shootAt(c.bystander);
    EXPECT_EQ(decided(), mission_frames::kFail);
    EXPECT_EQ(root->state.civilianskilled, 1);
    EXPECT_EQ(root->state.missionsPlayed, c.index);
  }
}

TEST_F(Catalogue, FirstKillIsAwardedAndSavedOnlyTheFirstTime) {
  start(0);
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
