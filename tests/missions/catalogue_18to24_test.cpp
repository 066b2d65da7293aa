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
    {18, "T3.s.h", "T1.s.h"}, {20, "T1.s.h", ""},       {21, "T3.s.h", "T5.s.h"},
    {22, "T2.h", "T1.h"},     {23, "T1.s.h", "T2.s.h"}, {24, "T3.s.h", "T4.s.h"},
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
    {21, "T3.s.h", mission_frames::kSuccess, "T3", "", {"T1", "T2", "T3", "T4", "T5"}, ""},
    {21, "T4.h", mission_frames::kFail, "T4", "", {"T1", "T2", "T3", "T4", "T5"}, ""},
    {21, "T5.s.h", mission_frames::kFail, "T5", "b5", {"T1", "T2", "T3", "T4", "T5"}, ""},
    {21, "", mission_frames::kFail, "", "", {"T1", "T2", "T3", "T4", "T5"}, ""},
    {22, "T1.h", mission_frames::kFail, "T1", "", {"T1", "T2"}, ""},
    {22, "", mission_frames::kFail, "", "", {"T1", "T2"}, ""},
    {23, "T1.s.h", mission_frames::kSuccess, "T1", "", {"T1", "T2"}, ""},
    {23, "T2.s.h", mission_frames::kFail, "T2", "", {"T1", "T2"}, ""},
    {23, "", mission_frames::kFail, "", "", {"T1", "T2"}, ""},
    // The sleeping checker takes part in his own scenario only.
    {24, "T3.s.h", mission_frames::kSuccess, "T3", "", {"T1", "T2", "T3", "T4"}, ""},
    {24, "T1.s.h", mission_frames::kFail, "T1", "", {"T1", "T2", "T3", "T4"}, "T3"},
    {24, "T2.s.h", mission_frames::kFail, "T2", "", {"T1", "T2", "T3", "T4"}, "T3"},
    {24, "T4.s.h", mission_frames::kFail, "T4", "", {"T1", "T2", "T3", "T4"}, "T3"},
    {24, "", mission_frames::kFail, "", "", {"T1", "T2", "T3", "T4"}, "T3"},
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

// Contract 21: the man at the copier starts it on every pass of his own
// timeline, and his colleague lets go of his coffee when he reacts.
using Contract21 = MissionFixture;

TEST_F(Contract21, TheCopierStartsAtFrame93OfEveryPassAndThePassLoopsAt203) {
  startReady(21);
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE("pass " + std::to_string(pass));
    ASSERT_TRUE(until([this] { return frameOf("T4") == 92; }, 400));
    EXPECT_FALSE(at("skrivare")->isPlaying());
    stage.tick();
    EXPECT_EQ(frameOf("skrivare"), 2);
    EXPECT_TRUE(at("skrivare")->isPlaying());
    ASSERT_TRUE(until([this] { return frameOf("T4") == 202; }, 400));
    stage.tick();
    EXPECT_EQ(labelOf("T4"), "loopdidup");
    EXPECT_LT(frameOf("T4"), 93);
    EXPECT_TRUE(at("T4")->isPlaying());
  }
}

TEST_F(Contract21, TheCopierManStopsOnHisReactionAndDeathFrames) {
  struct Case {
    std::string zone;  // empty: where nobody stands
    int frame;
  };
  const Case cases[] = {{"", 215}, {"T4.h", 216}};
  for (const Case& c : cases) {
    SCOPED_TRACE("shot at '" + c.zone + "'");
    startReady(21);
    shootAt(c.zone.empty() ? markAt({4, 4}) : c.zone);
    driver.waitMs(900);
    EXPECT_EQ(frameOf("T4"), c.frame);
    EXPECT_FALSE(at("T4")->isPlaying());
    // His zone stays with him while he is down or cowering.
    EXPECT_NE(at("T4.h"), nullptr);
  }
  // After the scare he stays crouched behind the copier, on his last frame.
  startReady(21);
  shootAt(markAt({4, 4}));
  driver.waitMs(4000);
  EXPECT_EQ(frameOf("T4"), 217);
  EXPECT_FALSE(at("T4")->isPlaying());
}

TEST_F(Contract21, TheColleaguesSecondFrameHidesHisCup) {
  struct Case {
    std::string zone;
    int frame;
    bool cupShown;
  };
  const Case cases[] = {{"", 2, false}, {"T2.s.h", 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("shot at '" + c.zone + "'");
    startReady(21);
    ASSERT_NE(at("T2.s.b"), nullptr);
    EXPECT_TRUE(at("T2.s.b")->visible);
    shootAt(c.zone.empty() ? markAt({4, 4}) : c.zone);
    driver.waitMs(900);
    EXPECT_EQ(frameOf("T2"), c.frame);
    EXPECT_FALSE(at("T2")->isPlaying());
    ASSERT_NE(at("T2.s.b"), nullptr);
    EXPECT_EQ(at("T2.s.b")->visible, c.cupShown);
  }
}

// Contract 22: the man with the brown case idles through eight passes, then
// shoots the buyer and takes his case; only a shot in the passes wins it.
class Contract22 : public MissionFixture {
 protected:
  bool sellerShooting() { return labelOf("T2") == "shoot"; }
};

TEST_F(Contract22, AShotInAnIdlePassWinsAndTheBuyerTakesTheBrownCaseAtHisFrame320) {
  startReady(22);
  ASSERT_EQ(labelOf("T2"), "idle");
  shootAt("T2.h");
  driver.waitMs(900);
  EXPECT_EQ(labelOf("T2"), "death");
  EXPECT_EQ(labelOf("T1"), "takeBriefcase");
  ASSERT_TRUE(until([this] { return frameOf("T1") == 319; }, 200));
  EXPECT_TRUE(at("T2.briefcase")->visible);
  stage.tick();
  EXPECT_FALSE(at("T2.briefcase")->visible);
  EXPECT_TRUE(at("T1.briefcase")->visible);
  ASSERT_TRUE(until([this] { return frameOf("T1") == 378; }, 200));
  stage.runTicks(3);
  EXPECT_EQ(frameOf("T1"), 378);
  EXPECT_EQ(decided(), mission_frames::kSuccess);
  EXPECT_EQ(root->state.targetseliminated, 1);
}

TEST_F(Contract22, AShotAfterTheShootingBeganResolvesNothingAndTheContractFailsAfter117) {
  startReady(22);
  ASSERT_TRUE(until([this] { return sellerShooting(); }, 600));
  EXPECT_EQ(frameOf("T2"), 48);
  EXPECT_TRUE(root->state.reacting);
  shootAt("T2.h");
  driver.waitMs(900);
  EXPECT_EQ(labelOf("T2"), "shoot");
  EXPECT_EQ(labelOf("T1"), "shot");
  EXPECT_EQ(root->state.targetseliminated, 0);
  EXPECT_EQ(root->state.shotshit, 0);
  ASSERT_TRUE(until([this] { return frameOf("T2") == 117; }, 200));
  EXPECT_TRUE(root->state.mfail);
  EXPECT_FALSE(at("T1.briefcase")->visible);
  int frame = 0;
  EXPECT_EQ(ticksToDecision(frame), 143);
  EXPECT_EQ(frame, mission_frames::kFail);
}

TEST_F(Contract22, LeftAloneTheSellerIdlesEightPassesThenShootsTheBuyer) {
  startReady(22);
  // A pass ends on entering frame 47, which sends him on to frame 3 at once.
  ASSERT_TRUE(until([this] { return frameOf("T2") == 46; }, 100));
  const double pass = at("T2")->var("passes");
  stage.tick();
  EXPECT_EQ(frameOf("T2"), 3);
  EXPECT_EQ(at("T2")->var("passes"), pass + 1);
  ASSERT_TRUE(until([this] { return sellerShooting(); }, 600));
  EXPECT_EQ(at("T2")->var("passes"), 7);
  ASSERT_TRUE(until([this] { return frameOf("T2") == 65; }, 100));
  EXPECT_EQ(labelOf("T1"), "shot");
  EXPECT_EQ(labelOf("T2"), "shoot");
  EXPECT_EQ(decided(), mission_frames::kFail);
  EXPECT_EQ(root->state.targetseliminated, 0);
  EXPECT_EQ(root->state.missionsPlayed, 22);
}

TEST_F(Contract22, ARetryStartsTheMeetingOver) {
  startReady(22);
  ASSERT_TRUE(until([this] { return sellerShooting(); }, 600));
  ASSERT_EQ(decided(), mission_frames::kFail);
  tapClip("retry_btn");
  ASSERT_TRUE(until([this] { return ready(); }, 600));
  EXPECT_EQ(labelOf("T2"), "idle");
  EXPECT_FALSE(root->state.reacting);
  EXPECT_TRUE(at("T1.briefcase")->visible);
  shootAt("T2.h");
  EXPECT_EQ(decided(), mission_frames::kSuccess);
}

}  // namespace
}  // namespace v2::testing
