// The fail screen says what failed the attempt: each way a contract can be
// lost, played through the real mission, ends on its own headline and line.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/game_root.hpp"
#include "missions/interrogation/interrogation_clip.hpp"
#include "missions/lifecycle/fail_screen.hpp"
#include "missions/mission_definition.hpp"
#include "support/mission_fixture.hpp"

namespace v2::testing {
namespace {

class FailReasons : public MissionFixture {
 protected:
  // Runs to the fail screen's first frame, where its texts are filled.
  void untilFailScreen(int limit = 3000) {
    ASSERT_TRUE(until([&] { return at("fail_screen") != nullptr; }, limit))
        << "mission " << root->missionHolder()->def().symbol << " never failed";
  }
  void tapMission(const std::string& path) {
    Point p;
    ASSERT_NE(at(path), nullptr) << path;
    ASSERT_TRUE(driver.centreOf(*at(path), p)) << path;
    driver.tap(p);
  }
  void expectScreenSays(FailReason why) {
    EXPECT_EQ(root->failReason(), why);
    const FailWords& words = failWords(why);
    ASSERT_NE(at("fail_screen.headline_txt"), nullptr);
    EXPECT_EQ(at("fail_screen.headline_txt")->text, words.headline);
    EXPECT_EQ(at("fail_screen.reason_txt")->text, words.reason);
  }
};

struct Case {
  const char* name;
  FailReason expected;
  std::function<void()> play;
};

TEST_F(FailReasons, EachWayToLoseSaysWhatHappened) {
  const Case cases[] = {
      {"a shot at nobody", FailReason::Missed,
       [this] {
         startReady(5);
         shootAt(markAt({20, 20}));
       }},
      {"a bystander hit", FailReason::Bystander,
       [this] {
         startReady(5);
         shootAt("T2.s.h");
       }},
      {"mission 2's friend hit", FailReason::Bystander,
       [this] {
         startReady(2);
         ASSERT_TRUE(until([&] { return !root->state.shooting; }));
         shootAt("T2.s.h");
       }},
      // Left alone, the target rides off, walks off, runs off.
      {"mission 3's ride", FailReason::TargetEscaped, [this] { start(3); }},
      {"mission 4's walk", FailReason::TargetEscaped, [this] { start(4); }},
      {"mission 22's escape", FailReason::TargetEscaped, [this] { start(22); }},
      {"shot before he signed", FailReason::TooSoon,
       [this] {
         startReady(9);
         ASSERT_FALSE(root->state.signed_);
         shootAt("T2.s.h");
       }},
      {"a loud first shot", FailReason::Alarm,
       [this] {
         startReady(19);
         shootAt("T1.s.h");
       }},
      // The quiet one is down, and nobody stops the two gunmen firing back.
      {"the gunmen fire first", FailReason::PlayerShot,
       [this] {
         startReady(19);
         shootAt("T3.s.h");
       }},
      {"the prisoner through the blade", FailReason::PrisonerDied,
       [this] {
         start(interrogation::kIndex);
         Point p;
         ASSERT_TRUE(driver.centreOf(*at("right"), p));
         driver.press(p);
         ASSERT_TRUE(until([&] { return root->state.mfail; }, 600));
         driver.release(p);
       }},
      {"a restart from the menu", FailReason::CalledOff,
       [this] {
         startReady(5);
         tapMission("menu_opener.open_menu");
         stage.runTicks(25);
         tapMission("menu_opener.menu_mc.restart_btn");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.stores.clear();
    c.play();
    untilFailScreen();
    expectScreenSays(c.expected);
  }
}

// A gunman's shot ends the attempt whatever failed it before: a miss that
// leaves the gunmen standing is followed by their fire.
TEST_F(FailReasons, BeingShotOutweighsAnEarlierReason) {
  startReady(19);
  shootAt(markAt({20, 20}));
  ASSERT_TRUE(until([&] { return root->state.mfail; }, 60));
  EXPECT_EQ(root->failReason(), FailReason::Alarm);
  root->failAttempt(FailReason::PlayerShot);
  EXPECT_EQ(root->failReason(), FailReason::PlayerShot);
  root->failAttempt(FailReason::Missed);
  EXPECT_EQ(root->failReason(), FailReason::PlayerShot);
}

// A reason belongs to its attempt: after a retry, the next failure says its
// own, not the one before.
TEST_F(FailReasons, ARetryStartsWithoutAReason) {
  startReady(5);
  shootAt("T2.s.h");
  untilFailScreen();
  expectScreenSays(FailReason::Bystander);
  tapMission("fail_screen.retry_btn");
  ASSERT_TRUE(until([&] { return ready(); }, 600));
  EXPECT_EQ(root->failReason(), FailReason::CalledOff);  // nothing has failed it yet
  shootAt(markAt({20, 20}));
  untilFailScreen();
  expectScreenSays(FailReason::Missed);
}

}  // namespace
}  // namespace v2::testing
