// The contracts of the last chapter played as a player would: won by a
// target, lost by a miss and by a bystander, with every person's reaction
// and the marks the bystanders leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "missions/catalogue/catalogue.hpp"
#include "support/mission_fixture.hpp"

namespace v2::testing {
namespace {

struct Row {
  int index;
  std::string target;     // a contract target's zone
  std::string bystander;  // a bystander's zone; empty: none
  std::string mark;       // the mark the bystander's death shows; empty: none
  std::vector<std::string> persons;
  std::string untouched;  // a person no other scenario than its own touches
};

const Row kRows[] = {
    {18, "T3.s.h", "T1.s.h", "b1", {"T1", "T2", "T3"}, ""},
    {18, "T3.s.h", "T2.s.h", "b2", {"T1", "T2", "T3"}, ""},
    {20, "T1.s.h", "", "", {"T1", "T2"}, ""},
    {20, "T2.s.h", "", "", {"T1", "T2"}, ""},
};

std::string personOf(const std::string& zone) {
  return zone.substr(0, zone.find('.'));
}

class LastChapter : public MissionFixture {
 protected:
  // Waits past the scenario's delay, then checks that `dead` died, the
  // untouched person kept its idle and everyone else reacted.
  void expectReactions(const Row& row, const std::string& dead) {
    driver.waitMs(findMission(row.index)->record.delayMs + 100);
    for (const std::string& p : row.persons) {
      SCOPED_TRACE(p);
      if (p == dead) {
        EXPECT_EQ(labelOf(p), "death");
      } else if (p == row.untouched) {
        EXPECT_EQ(labelOf(p), "idle");
      } else {
        EXPECT_EQ(labelOf(p), "react");
      }
    }
  }
};

TEST_F(LastChapter, EachContractIsWonByItsTarget) {
  for (const Row& row : kRows) {
    SCOPED_TRACE("mission " + std::to_string(row.index) + " " + row.target);
    store.stores.clear();
    startReady(row.index);
    shootAt(row.target);
    expectReactions(row, personOf(row.target));
    EXPECT_EQ(decided(), mission_frames::kSuccess);
    stage.runTicks(60);
    EXPECT_EQ(root->state.targetseliminated, 1);
    EXPECT_EQ(root->state.civilianskilled, 0);
    EXPECT_EQ(root->state.missionsPlayed, row.index + 1);
    EXPECT_EQ(root->state.money, 120 + findMission(row.index)->record.pay);
  }
}

TEST_F(LastChapter, EachContractIsLostByAMissAndByABystander) {
  for (const Row& row : kRows) {
    SCOPED_TRACE("mission " + std::to_string(row.index) + " " + row.bystander);
    startReady(row.index);
    shootAt(markAt({4, 4}));
    expectReactions(row, "");
    EXPECT_EQ(decided(), mission_frames::kFail);
    EXPECT_EQ(root->state.missionfails, 1);
    if (row.bystander.empty()) continue;
    tapClip("retry_btn");
    ASSERT_TRUE(until([this] { return ready(); }, 600));
    if (!row.mark.empty()) {
      EXPECT_FALSE(at(row.mark)->visible);
    }
    shootAt(row.bystander);
    expectReactions(row, personOf(row.bystander));
    if (!row.mark.empty()) {
      EXPECT_TRUE(at(row.mark)->visible);
    }
    EXPECT_EQ(decided(), mission_frames::kFail);
    EXPECT_EQ(root->state.civilianskilled, 1);
    EXPECT_EQ(root->state.targetseliminated, 0);
    EXPECT_EQ(root->state.missionsPlayed, row.index);
  }
}

}  // namespace
}  // namespace v2::testing
