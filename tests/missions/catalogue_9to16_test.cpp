// Contracts 9 to 16: each won by its target and lost by a miss and by a
// bystander, then what is particular to each: the signature of contract 9,
// the crowd of contract 11, the cracked shop window of contract 13.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "missions/catalogue/m15_garage/scene.hpp"
#include "support/mission_fixture.hpp"

namespace v2::testing {
namespace {

// One row per contract; a new contract of this stretch is a new row.
const Contract kContracts9to16[] = {
    {9, "T2.s.h", "T1.s.h", &GameState::signed_},
    // The rock reaches only the lower part of the scene.
    {10, "T1.s.h", "T2.s.h", nullptr, {20, 290}},
    {11, "T4.s.h", "T5.s.h"},
    {12, "T3.s.h", "T1.s.h"},
    {13, "T3.s.h", "T2.s.h"},
    {14, "T2.s.h", "T1.s.h"},
    {15, "T1.h", ""},
    {16, "T1.s.h", "T2.s.h"},
};

class EachContract : public ContractChecks, public ::testing::WithParamInterface<Contract> {};

INSTANTIATE_TEST_SUITE_P(Contracts9to16, EachContract, ::testing::ValuesIn(kContracts9to16),
                         [](const ::testing::TestParamInfo<Contract>& row) {
                           return "Mission" + std::to_string(row.param.index);
                         });

TEST_P(EachContract, IsWonByItsTarget) {
  expectWonByItsTarget(GetParam());
}

TEST_P(EachContract, IsLostByAMissAndByABystander) {
  expectLostByAMissOrABystander(GetParam());
}

constexpr int kSigns = 577;  // the frame of the target's idle body that signs
constexpr int kHandsOver = 598;
constexpr int kIdleLast = 672;

class Contract9 : public MissionFixture {
 protected:
  // Runs until the target's idle body stands on `frame`.
  void untilBodyFrame(int frame) {
    ASSERT_TRUE(until([&] { return labelOf("T2") == "idle" && frameOf("T2.s") == frame; }))
        << "body frame " << frame;
  }
};

TEST_F(Contract9, SignedIsReadWhenTheScenarioRunsNotWhenTheShotIsFired) {
  struct Case {
    int fireAt;  // the idle body's frame when the fire button is touched
    int outcome;
  };
  // The scenario runs 800 ms (24 ticks) after the shot.
  const Case cases[] = {
      {kSigns - 40, mission_frames::kFail},
      {kSigns - 10, mission_frames::kSuccess},
      {kSigns + 5, mission_frames::kSuccess},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("fired at body frame " + std::to_string(c.fireAt));
    store.stores.clear();
    startReady(9);
    EXPECT_FALSE(root->state.signed_);
    untilBodyFrame(c.fireAt - 1);
    aim("T2.s.h");
    ASSERT_EQ(frameOf("T2.s"), c.fireAt);
    fire();
    EXPECT_EQ(root->state.signed_, c.fireAt > kSigns);
    driver.waitMs(900);
    // Killed either way, and counted as the contract's target.
    EXPECT_EQ(labelOf("T2"), "death");
    EXPECT_EQ(root->state.targetseliminated, 1);
    EXPECT_EQ(root->state.civilianskilled, 0);
    for (const char* other : {"T1", "T3", "T4"}) EXPECT_EQ(labelOf(other), "react") << other;
    EXPECT_EQ(decided(), c.outcome);
    // A kill before the signature is never added to the lifetime totals.
    if (c.outcome == mission_frames::kFail) {
      EXPECT_EQ(root->state.totalkills, 0);
    }
  }
}

TEST_F(Contract9, ThePaperLeavesTheTargetOnlyOnceHeHasSigned) {
  struct Case {
    int shotAt;
    bool paperShown;
  };
  const Case cases[] = {{kSigns - 60, true}, {kSigns + 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("missed at body frame " + std::to_string(c.shotAt));
    store.stores.clear();
    startReady(9);
    const std::string nowhere = markAt({470, 20});
    untilBodyFrame(c.shotAt);
    shootAt(nowhere);
    driver.waitMs(900);
    EXPECT_EQ(labelOf("T2"), "react");
    ASSERT_NE(at("T2.s.p"), nullptr);
    EXPECT_EQ(at("T2.s.p")->visible, c.paperShown);
    EXPECT_EQ(decided(), mission_frames::kFail);
  }
}

TEST_F(Contract9, TheSignedPaperPassesToTheReceiverAndTheTargetStops) {
  startReady(9);
  untilBodyFrame(kHandsOver - 1);
  EXPECT_EQ(labelOf("T3"), "idle");
  stage.tick();
  EXPECT_EQ(labelOf("T3"), "takepaper");
  EXPECT_FALSE(at("T3")->isPlaying());
  untilBodyFrame(kIdleLast);
  stage.runTicks(5);
  EXPECT_EQ(frameOf("T2.s"), kIdleLast);
}

TEST_F(Contract9, TheReceiversLastFrameHoldsHisMaskAtItsSecondFrame) {
  startReady(9);
  EXPECT_EQ(frameOf("T3.s.maskMC"), 1);
  shootAt("T3.s.h");
  driver.waitMs(900);
  EXPECT_EQ(labelOf("T3"), "death");
  EXPECT_EQ(frameOf("T3"), 4);
  EXPECT_EQ(frameOf("T3.s.maskMC"), 2);
  EXPECT_FALSE(at("T3.s.maskMC")->isPlaying());
  EXPECT_EQ(root->state.civilianskilled, 1);
  EXPECT_EQ(decided(), mission_frames::kFail);
}

TEST_F(Contract9, ARetryStartsOverUnsigned) {
  startReady(9);
  untilBodyFrame(kSigns + 1);
  ASSERT_TRUE(root->state.signed_);
  shootAt(markAt({470, 20}));
  ASSERT_EQ(decided(), mission_frames::kFail);
  tapClip("retry_btn");
  ASSERT_TRUE(until([this] { return onPlayFrame(); }, 600));
  EXPECT_FALSE(root->state.signed_);
  // The persons start over: the target signs again and can then be taken.
  untilBodyFrame(kSigns + 1);
  EXPECT_TRUE(root->state.signed_);
  shootAt("T2.s.h");
  EXPECT_EQ(decided(), mission_frames::kSuccess);
}

// Contract 11: the radio seller T4 is fourth of five in test order, and his
// customer T3 stands close at the counter.
using Contract11 = MissionFixture;

TEST_F(Contract11, ACircleOverTheTargetAndAnEarlierPersonKillsTheBystander) {
  startReady(11);
  const auto customer = at("T3.s.h")->stageBounds();
  const auto seller = at("T4.s.h")->stageBounds();
  ASSERT_TRUE(customer && seller);
  const Point between{(customer->center().x + seller->center().x) / 2,
                      (customer->center().y + seller->center().y) / 2};
  aim(markAt(between));
  ASSERT_TRUE(covered("T3.s.h"));
  ASSERT_TRUE(covered("T4.s.h"));
  fire();
  driver.waitMs(1100);
  EXPECT_EQ(labelOf("T3"), "death");
  for (const char* other : {"T1", "T2", "T4", "T5"}) EXPECT_EQ(labelOf(other), "react") << other;
  EXPECT_EQ(root->state.civilianskilled, 1);
  EXPECT_EQ(root->state.targetseliminated, 0);
  EXPECT_EQ(decided(), mission_frames::kFail);
}

// Contract 13: the shot cracks the shop window in front of whoever it hits,
// and only there.
using Contract13 = MissionFixture;

TEST_F(Contract13, EachHitCracksTheGlassInFrontOfThePersonHitOnly) {
  struct Case {
    const char* person;
    const char* mark;
    int outcome;
  };
  const Case cases[] = {
      {"T1", "b1", mission_frames::kFail},
      {"T2", "b2", mission_frames::kFail},
      {"T3", "b3", mission_frames::kSuccess},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.person);
    store.stores.clear();
    startReady(13);
    for (const char* m : {"b1", "b2", "b3"}) EXPECT_FALSE(at(m)->visible) << m;
    shootAt(std::string(c.person) + ".s.h");
    // The scenario waits 1200 ms: nothing shows before it has run.
    driver.waitMs(1100);
    EXPECT_FALSE(at(c.mark)->visible);
    driver.waitMs(200);
    for (const char* m : {"b1", "b2", "b3"}) {
      EXPECT_EQ(at(m)->visible, std::string(m) == c.mark) << m;
    }
    EXPECT_EQ(labelOf(c.person), "death");
    EXPECT_EQ(decided(), c.outcome);
  }
}

// Contract 14: the wind hint comes with the second readout only, and only
// when that readout starts.
using Contract14 = MissionFixture;

TEST_F(Contract14, TheWindHintStartsWithTheSecondReadoutOnly) {
  struct Case {
    const char* name;
    std::vector<std::string> stops;  // where the scope rests, a scan tick at each
    bool hint;
  };
  const Case cases[] = {
      {"over the first area", {"T1.s.h"}, false},
      {"over the second area", {"T2.s.h"}, true},
      {"from the first area straight into the second", {"T1.s.h", "T2.s.h"}, false},
      {"from the first area, out, then into the second", {"T1.s.h", "", "T2.s.h"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startReady(14);
    const std::string nowhere = markAt({20, 20});
    // Start outside every area, so the readouts start from rest.
    aim(nowhere);
    driver.waitMs(1000);
    ASSERT_FALSE(root->state.scanning);
    for (const std::string& stop : c.stops) {
      aim(stop.empty() ? nowhere : stop);
      driver.waitMs(1000);
    }
    EXPECT_EQ(frameOf("instructions_mc") > 1, c.hint);
    EXPECT_EQ(at("instructions_mc")->isPlaying(), c.hint);
  }
}

// Contract 15: the car is the only zone; its crush kills the mechanic.
class Contract15 : public MissionFixture {
 protected:
  // A point on the mechanic's legs, out from under the car.
  Point onTheLegs() { return {at("T")->x + 30, at("T")->y - 6}; }
};

TEST_F(Contract15, TheCarIdlesOnItsJackInALoop) {
  startReady(15);
  int highest = 0;
  bool wrapped = false;
  int last = frameOf("T1");
  for (int i = 0; i < 120; ++i) {
    stage.tick();
    const int f = frameOf("T1");
    highest = std::max(highest, f);
    wrapped = wrapped || f < last;
    last = f;
  }
  // Frame 52 sends it on from frame 1 as soon as it is entered, so it is
  // never seen standing there, and it never reaches the crush.
  EXPECT_EQ(highest, scene15::kCarIdleLast - 1);
  EXPECT_TRUE(wrapped);
}

TEST_F(Contract15, AShotAtTheMechanicAloneIsTheMiss) {
  startReady(15);
  aim(markAt(onTheLegs()));
  ASSERT_FALSE(covered("T1.h"));
  fire();
  driver.waitMs(900);
  EXPECT_EQ(labelOf("T"), "react");
  EXPECT_LT(frameOf("T1"), scene15::kCrush);
  EXPECT_EQ(root->state.targetseliminated, 0);
  EXPECT_EQ(decided(), mission_frames::kFail);
}

TEST_F(Contract15, TheKillCountsAsTheCrushStartsAndTheMechanicDiesAtItsFrame60) {
  startReady(15);
  shootAt("T1.h");
  ASSERT_TRUE(until([&] { return labelOf("T1") == "crush"; }, 40));
  // Counted at once, while the mechanic is still at work underneath.
  EXPECT_EQ(root->state.targetseliminated, 1);
  EXPECT_EQ(labelOf("T"), "idle");
  ASSERT_TRUE(until([&] { return frameOf("T1") == scene15::kCrushed - 1; }, 40));
  EXPECT_EQ(labelOf("T"), "idle");
  stage.tick();
  EXPECT_EQ(labelOf("T"), "death");
  EXPECT_FALSE(at("T")->isPlaying());
  stage.runTicks(40);
  EXPECT_EQ(frameOf("T1"), scene15::kCarLast);
  EXPECT_FALSE(at("T1")->isPlaying());
  EXPECT_EQ(decided(), mission_frames::kSuccess);
}

}  // namespace
}  // namespace v2::testing
