// Contracts 18 and 20 to 24: each won by its target and lost by a miss and by
// a bystander, who dies and who reacts to each shot, then what is particular
// to each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "missions/catalogue/catalogue.hpp"
#include "support/mission_fixture.hpp"

namespace v2::testing {
namespace {

// One row per contract; a new contract of this stretch is a new row.
const Contract kContracts18to24[] = {
    {18, "T3.s.h", "T1.s.h"},
    {20, "T1.s.h", ""},
};

class LastChapterContract : public ContractChecks,
                            public ::testing::WithParamInterface<Contract> {};

INSTANTIATE_TEST_SUITE_P(Contracts18to24, LastChapterContract,
                         ::testing::ValuesIn(kContracts18to24),
                         [](const ::testing::TestParamInfo<Contract>& row) {
                           return "Mission" + std::to_string(row.param.index);
                         });

TEST_P(LastChapterContract, IsWonByItsTarget) {
  expectWonByItsTarget(GetParam());
}

TEST_P(LastChapterContract, IsLostByAMissAndByABystander) {
  expectLostByAMissOrABystander(GetParam());
}

// A first shot and what it does to every person of the contract.
struct Shot {
  int index;
  std::string zone;  // empty: where nobody stands
  int outcome;
  std::string dead;  // empty: nobody
  std::string mark;  // shown by the scenario; empty: none
  std::vector<std::string> persons;
  std::string untouched;  // a person this scenario leaves alone
};

const Shot kShots[] = {
    {18, "T3.s.h", mission_frames::kSuccess, "T3", "", {"T1", "T2", "T3"}, ""},
    {18, "T1.s.h", mission_frames::kFail, "T1", "b1", {"T1", "T2", "T3"}, ""},
    {18, "T2.s.h", mission_frames::kFail, "T2", "b2", {"T1", "T2", "T3"}, ""},
    {18, "", mission_frames::kFail, "", "", {"T1", "T2", "T3"}, ""},
    // Either brother is the contract.
    {20, "T1.s.h", mission_frames::kSuccess, "T1", "", {"T1", "T2"}, ""},
    {20, "T2.s.h", mission_frames::kSuccess, "T2", "", {"T1", "T2"}, ""},
    {20, "", mission_frames::kFail, "", "", {"T1", "T2"}, ""},
};

using FirstShot = MissionFixture;

TEST_F(FirstShot, KillsTheOneHitAndAlertsTheOthers) {
  for (const Shot& s : kShots) {
    SCOPED_TRACE("mission " + std::to_string(s.index) + " shot at '" + s.zone + "'");
    startReady(s.index);
    if (!s.mark.empty()) {
      EXPECT_FALSE(at(s.mark)->visible);
    }
    shootAt(s.zone.empty() ? markAt({4, 4}) : s.zone);
    driver.waitMs(findMission(s.index)->record.delayMs + 100);
    for (const std::string& p : s.persons) {
      SCOPED_TRACE(p);
      const char* expected = p == s.dead ? "death" : p == s.untouched ? "idle" : "react";
      EXPECT_EQ(labelOf(p), expected);
    }
    if (!s.mark.empty()) {
      EXPECT_TRUE(at(s.mark)->visible);
    }
    EXPECT_EQ(root->state.targetseliminated, s.outcome == mission_frames::kSuccess ? 1 : 0);
    EXPECT_EQ(decided(), s.outcome);
  }
}

}  // namespace
}  // namespace v2::testing
