// Contract 19, close combat: the first shot must take the third man alone;
// then both gunmen must fall before either of them fires back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "missions/assault/gunner.hpp"
#include "support/mission_fixture.hpp"

namespace v2::testing {
namespace {

constexpr int kGunner1Firing = 55;

class Contract19 : public MissionFixture {
 protected:
  // Ticks until gunman 1's countdown body stands on `frame` of its pass `pass`.
  void untilGunner1(int pass, int frame) {
    ASSERT_TRUE(until([&] {
      Clip* body = at("T1.s");
      return labelOf("T1") == "react" && body && body->var(assault::kPasses) == pass &&
             body->currentFrame() == frame;
    })) << "pass "
        << pass << " frame " << frame;
  }
  bool playerHit() {
    for (const char* mark : {"b1", "b2", "b3"}) {
      Clip* m = at(mark);
      EXPECT_NE(m, nullptr) << mark << " is not on the play frame";
      if (m && m->visible) return true;
    }
    return false;
  }
};

TEST_F(Contract19, TheFirstShotDecidesTheApproach) {
  struct Case {
    const char* name;
    std::vector<std::string> covered;  // whose zones the circle covers
    bool fails;
    std::string t1, t2, t3;  // the persons' labels after the shot
    int eliminated;
  };
  const Case cases[] = {
      {"the third man alone", {"T3"}, false, "react", "react", "death", 1},
      {"gunman 1", {"T1"}, true, "death", "react", "react", 1},
      {"gunman 2", {"T2"}, true, "react", "death", "react", 1},
      // Scenario 1 runs first and finds nobody alerted yet.
      {"gunman 1 with the third man", {"T1", "T3"}, true, "death", "react", "death", 2},
      {"a miss", {}, true, "react", "react", "react", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    startReady(19);
    if (c.covered.size() == 2) {
      // The third man steps up beside gunman 1, under one circle.
      at("T3")->x = at("T1")->x + 10;
      at("T3")->y = at("T1")->y;
    }
    aim(c.covered.empty() ? markAt({460, 30}) : c.covered.front() + ".s.h");
    for (const std::string& who : c.covered) ASSERT_TRUE(covered(who + ".s.h")) << who;
    fire();
    driver.ticks(1);
    EXPECT_EQ(root->state.mfail, c.fails);
    EXPECT_TRUE(root->state.reacting);
    EXPECT_EQ(labelOf("T1"), c.t1);
    EXPECT_EQ(labelOf("T2"), c.t2);
    EXPECT_EQ(labelOf("T3"), c.t3);
    EXPECT_EQ(root->state.targetseliminated, c.eliminated);
    if (c.fails) {
      EXPECT_EQ(decided(), mission_frames::kFail);
    }
  }
}

TEST_F(Contract19, AfterTheThirdManMissesChangeNothingAndThreeKillsWin) {
  startReady(19);
  EXPECT_FALSE(root->state.crouched);
  shootAt("T3.s.h");
  driver.ticks(13);
  shootAt(markAt({460, 30}));
  driver.ticks(13);
  EXPECT_FALSE(root->state.mfail);
  EXPECT_EQ(labelOf("T1"), "react");
  // Alerted, gunman 1 has dropped behind his crates.
  EXPECT_TRUE(root->state.crouched);
  shootAt("T1.s.h");
  driver.ticks(13);
  EXPECT_EQ(labelOf("T1"), "death2");
  // A man who is down has no zone left: nothing more to count on him.
  EXPECT_EQ(at("T1.s.h"), nullptr);
  shootAt("T2.s.h");
  driver.ticks(1);
  EXPECT_EQ(root->state.targetseliminated, 3);
  EXPECT_TRUE(root->state.msuccess);
  EXPECT_EQ(root->state.shotsfired, 4);
  EXPECT_EQ(root->state.shotshit, 3);
  EXPECT_FALSE(playerHit());
  EXPECT_EQ(decided(), mission_frames::kSuccess);
}

TEST_F(Contract19, AGunmanKilledOnHisSecondPassBeforeHisFiringFrameNeverFires) {
  startReady(19);
  shootAt("T3.s.h");
  untilGunner1(1, kGunner1Firing - 8);
  shootAt("T1.s.h");
  driver.ticks(13);
  shootAt("T2.s.h");
  driver.ticks(1);
  EXPECT_EQ(labelOf("T1"), "death2");
  EXPECT_FALSE(playerHit());
  EXPECT_FALSE(root->state.mfail);
  EXPECT_EQ(decided(), mission_frames::kSuccess);
}

TEST_F(Contract19, AGunmanWhoFiresTakesTheRifleAndFailsTheContract) {
  startReady(19);
  shootAt("T3.s.h");
  driver.ticks(13);
  shootAt("T2.s.h");  // so that only gunman 1 is left to fire
  // His first pass through the firing frame does nothing.
  untilGunner1(0, kGunner1Firing + 1);
  EXPECT_FALSE(playerHit());
  untilGunner1(1, kGunner1Firing);
  EXPECT_TRUE(at("b1")->visible);
  EXPECT_TRUE(at("b2")->visible);
  EXPECT_TRUE(at("b2")->isPlaying());
  EXPECT_TRUE(at("b3")->visible);
  EXPECT_TRUE(root->state.mfail);
  EXPECT_FALSE(at("aim_holder")->hasListener(EventKind::Press, "mouseDownHandler"));
  EXPECT_FALSE(at("aim_holder")->hasListener(EventKind::Release, "mouseUpHandler"));
  EXPECT_FALSE(at("firebtn")->hasListener(EventKind::TouchBegin, "btnFireAssault"));
  EXPECT_EQ(frameOf("m_checker"), 30);
  const double shots = root->state.shotsfired;
  fire();
  EXPECT_EQ(root->state.shotsfired, shots);
  int frame = 0;
  // Checker frames 30 to 145, less the touch just made.
  EXPECT_EQ(ticksToDecision(frame), 114);
  EXPECT_EQ(frame, mission_frames::kFail);
}

TEST_F(Contract19, ARetryKeepsTheCrouchSoGunmanOneFallsFromIt) {
  startReady(19);
  shootAt("T3.s.h");
  ASSERT_EQ(decided(), mission_frames::kFail);  // a gunman fires in the end
  EXPECT_TRUE(root->state.crouched);
  tapClip("fail_screen.retry_btn");
  ASSERT_TRUE(until([this] { return ready(); }, 600));
  EXPECT_EQ(labelOf("T1"), "idle");
  EXPECT_FALSE(playerHit());
  shootAt("T1.s.h");
  driver.ticks(1);
  EXPECT_EQ(labelOf("T1"), "death2");
  EXPECT_EQ(decided(), mission_frames::kFail);
}

}  // namespace
}  // namespace v2::testing
