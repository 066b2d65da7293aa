/*
 * Calls the game's medal checks directly on prepared states and watches three effects: the
 * achievement flag, the frame of the notice clip and the number of writes to the store. A table
 * pairs each medal with its check and with functions that make its condition hold or fail, and the
 * general tests walk that table. Later tests cover limits, single missing items and the order of
 * the final checks. Since state and write count outlive a single call, loops reset the state and
 * compare writes with a baseline.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "medals/achievement_notice.hpp"
#include "support/game_fixture.hpp"

namespace v2::testing {
namespace {

using Check = void (GameRoot::*)();

// The key serves three purposes: it finds the flag in the state, names the notice's frame label
// and, after "achievement_", names the stored value.
struct MedalCase {
  const char* key;
  Check check;
  // Makes the condition hold, or fail; null when the medal has no condition.
  std::function<void(GameState&)> makeTrue;
  // Set together with makeTrue or not at all, because the award test calls makeTrue whenever this
  // one is present. makeTrue then runs on the failing state and must undo it.
  std::function<void(GameState&)> makeFalse;
};

void ownAllGuns(GameState& s) {
  for (int n = 1; n <= 10; ++n) gunOwn(s, n) = true;
}

// Leaves out vip, which the crown does not require, and kingofthemedals itself.
void earnTheNine(GameState& s) {
  for (const char* k : {"firstkill", "safetyfirst", "gunnut", "silentkiller", "stayfocused",
                        "moneymaker", "luckycharm", "elitehitman", "topgun"}) {
    achievement(s, k) = true;
  }
}

std::vector<MedalCase> medalCases() {
  return {
      {"safetyfirst", &GameRoot::safetyfirst, nullptr, nullptr},
      {"firstkill", &GameRoot::firstkill, nullptr, nullptr},
      {"vip", &GameRoot::vip, nullptr, nullptr},
      {"elitehitman", &GameRoot::elitehitman, nullptr, nullptr},
      {"stayfocused", &GameRoot::stayfocused, [](GameState& s) { s.readspam = false; },
       [](GameState& s) { s.readspam = true; }},
      {"gunnut", &GameRoot::gunnut, ownAllGuns,
       [](GameState& s) {
         // The other nine guns are owned, so the refusal can only come from gun 7.
         ownAllGuns(s);
         s.gun7own = false;
       }},
      {"topgun", &GameRoot::topgun, [](GameState& s) { s.gun10own = true; },
       [](GameState& s) {
         // Nine guns without the tenth must not be enough; the true case owns gun 10 and no other.
         ownAllGuns(s);
         s.gun10own = false;
       }},
      {"luckycharm", &GameRoot::luckycharm, [](GameState& s) { s.moneybetting = 10000; },
       [](GameState& s) { s.moneybetting = 9999; }},
      {"moneymaker", &GameRoot::moneymaker, [](GameState& s) { s.money = 100000; },
       [](GameState& s) { s.money = 99999; }},
      {"silentkiller", &GameRoot::silentkiller,
       [](GameState& s) {
         s.totalshotsfired = 14;
         s.totalshotshit = 14;
         s.totalmissionfails = 0;
       },
       [](GameState& s) {
         // One shot more than hits, 15 against 14, with no failed mission, so the miss alone
         // decides.
         s.totalshotsfired = 15;
         s.totalshotshit = 14;
         s.totalmissionfails = 0;
       }},
      {"kingofthemedals", &GameRoot::kingofthemedals, earnTheNine,
       [](GameState& s) {
         // Still nine medals in number, with vip in place of topgun, so a check that merely
         // counted them would wrongly pass.
         earnTheNine(s);
         s.achievement_topgun = false;
         s.achievement_vip = true;
       }},
  };
}

class MedalChecks : public GameFixture {
 protected:
  void SetUp() override {
    boot();
    root->addChild("achievement_mc", achievementNoticeDef());
    stage.tick();
    // Taken last, so writes made while booting and adding the notice are not counted as saves.
    writesBefore = store.writes;
  }
  Clip& notice() { return clip("achievement_mc"); }
  void call(Check check) {
    // The member pointer is applied with .* and so needs the object itself.
    GameRoot& g = *root;
    (g.*check)();
  }
  int saves() const { return store.writes - writesBefore; }

  int writesBefore = 0;
};

TEST_F(MedalChecks, EachCheckAwardsOnceWhenItsConditionHolds) {
  for (const MedalCase& m : medalCases()) {
    SCOPED_TRACE(m.key);
    // Without a clean state, medals and counters from earlier rows could satisfy or block this
    // one.
    root->state = GameState{};
    notice().gotoAndStop(1);
    writesBefore = store.writes;

    // Medals without a condition skip this half, as there is no state in which their check should
    // refuse.
    if (m.makeFalse) {
      m.makeFalse(root->state);
      call(m.check);
      EXPECT_FALSE(achievement(root->state, m.key));
      EXPECT_EQ(notice().currentFrame(), 1);
      EXPECT_EQ(saves(), 0);
      m.makeTrue(root->state);
    }

    call(m.check);
    EXPECT_TRUE(achievement(root->state, m.key));
    EXPECT_EQ(notice().currentFrame(), notice().frameOf(m.key));
    EXPECT_FALSE(notice().isPlaying());
    // Exactly one write per award, counted from the baseline taken at the top of the loop.
    EXPECT_EQ(saves(), 1);
    ASSERT_NE(stored(std::string("achievement_") + m.key), nullptr);
    // The value is read back from the store as a bool, so a number or text under the same name
    // would not do.
    EXPECT_TRUE(std::get<bool>(*stored(std::string("achievement_") + m.key)));

    // Already earned: nothing moves and nothing is saved.
    notice().gotoAndStop(1);
    // The notice was put back to frame 1 first; otherwise a repeated announcement would land on
    // the frame it already showed and go unnoticed.
    call(m.check);
    EXPECT_TRUE(achievement(root->state, m.key));
    EXPECT_EQ(notice().currentFrame(), 1);
    EXPECT_EQ(saves(), 1);
  }
}

TEST_F(MedalChecks, AnEarnedMedalWhoseConditionHoldsStaysQuiet) {
  // A medal loaded from the save is not awarded again.
  for (const MedalCase& m : medalCases()) {
    SCOPED_TRACE(m.key);
    root->state = GameState{};
    if (m.makeTrue) m.makeTrue(root->state);
    achievement(root->state, m.key) = true;
    call(m.check);
    // No reset is needed between rows, as no call here may move the notice or write; the first one
    // that did would show up.
    EXPECT_EQ(notice().currentFrame(), 1);
    EXPECT_EQ(saves(), 0);
  }
}

// Values just under the limit, such as 99999.99, must fail, which rules out rounding up before the
// comparison.
TEST_F(MedalChecks, ThresholdsAreInclusive) {
  struct Case {
    const char* key;
    Check check;
    double value;
    bool earned;
  };
  const Case cases[] = {
      {"moneymaker", &GameRoot::moneymaker, 99999.99, false},
      {"moneymaker", &GameRoot::moneymaker, 100000, true},
      {"moneymaker", &GameRoot::moneymaker, 250000, true},
      {"luckycharm", &GameRoot::luckycharm, 9999.99, false},
      {"luckycharm", &GameRoot::luckycharm, 10000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " at " + std::to_string(c.value));
    root->state = GameState{};
    (std::string(c.key) == "moneymaker" ? root->state.money : root->state.moneybetting) = c.value;
    call(c.check);
    EXPECT_EQ(achievement(root->state, c.key), c.earned);
  }
}

TEST_F(MedalChecks, GunNutNeedsEveryGunIncludingTheFirst) {
  // Each gun is left out in turn with the other nine owned, so a check that skips one of them
  // fails on that number.
  for (int missing = 1; missing <= 10; ++missing) {
    SCOPED_TRACE(missing);
    root->state = GameState{};
    ownAllGuns(root->state);
    gunOwn(root->state, missing) = false;
    root->gunnut();
    EXPECT_FALSE(root->state.achievement_gunnut);
  }
  // Covers all ten refusals at once, since the baseline is not moved inside the loop.
  EXPECT_EQ(saves(), 0);
}

// The rule is hits equal to shots and zero fails. Having fired nothing satisfies it, as 0 equals
// 0, while 20 of 20 with one fail does not.
TEST_F(MedalChecks, SilentKillerNeedsEveryShotToHitAndNoFail) {
  struct Case {
    double fired, hit, fails;
    bool earned;
  };
  const Case cases[] = {
      {20, 20, 0, true}, {0, 0, 0, true}, {20, 19, 0, false}, {20, 20, 1, false}, {5, 4, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.fired << " fired, " << c.hit << " hit, " << c.fails << " fails");
    root->state = GameState{};
    root->state.totalshotsfired = c.fired;
    root->state.totalshotshit = c.hit;
    root->state.totalmissionfails = c.fails;
    root->silentkiller();
    EXPECT_EQ(root->state.achievement_silentkiller, c.earned);
  }
}

TEST_F(MedalChecks, KingNeedsTheNineButNotTheClub) {
  root->state = GameState{};
  earnTheNine(root->state);
  root->kingofthemedals();
  EXPECT_TRUE(root->state.achievement_kingofthemedals);
  EXPECT_FALSE(root->state.achievement_vip);

  for (const char* missing : {"firstkill", "safetyfirst", "gunnut", "silentkiller", "stayfocused",
                              "moneymaker", "luckycharm", "elitehitman", "topgun"}) {
    SCOPED_TRACE(missing);
    root->state = GameState{};
    earnTheNine(root->state);
    // Vip is held here, so each round has nine medals again and still lacks a required one.
    root->state.achievement_vip = true;
    achievement(root->state, missing) = false;
    root->kingofthemedals();
    EXPECT_FALSE(root->state.achievement_kingofthemedals);
  }
}

// The final scoreboard's four checks, run in their order.
void finalChecks(GameRoot& g) {
  g.elitehitman();
  g.stayfocused();
  g.silentkiller();
  // Has to come last: it reads the flags that the three checks before it may just have set.
  g.kingofthemedals();
}

TEST_F(MedalChecks, FinalScoreboardCanCrownTheKingInTheSameMoment) {
  GameState& s = root->state;
  for (const char* k :
       {"firstkill", "safetyfirst", "gunnut", "moneymaker", "luckycharm", "topgun"}) {
    achievement(s, k) = true;
  }
  // Equal shots and hits let silentkiller pass. With the six medals above and the three earned in
  // the run, the nine are complete when the crown is checked.
  s.totalshotsfired = s.totalshotshit = 12;
  finalChecks(*root);
  EXPECT_TRUE(s.achievement_elitehitman);
  EXPECT_TRUE(s.achievement_stayfocused);
  EXPECT_TRUE(s.achievement_silentkiller);
  EXPECT_TRUE(s.achievement_kingofthemedals);
  // One write for each of the four awards; they are not gathered into one.
  EXPECT_EQ(saves(), 4);
  // The notice ends on the last medal earned.
  EXPECT_EQ(notice().currentLabel(), "kingofthemedals");
}

TEST_F(MedalChecks, OneSpamMailCostsFocusAndTheCrown) {
  GameState& s = root->state;
  for (const char* k :
       {"firstkill", "safetyfirst", "gunnut", "moneymaker", "luckycharm", "topgun"}) {
    achievement(s, k) = true;
  }
  // Blocks stayfocused, which leaves eight of the nine and so blocks the crown as well. The two
  // remaining awards make two saves.
  s.readspam = true;
  s.totalshotsfired = s.totalshotshit = 12;
  finalChecks(*root);
  EXPECT_TRUE(s.achievement_elitehitman);
  EXPECT_FALSE(s.achievement_stayfocused);
  EXPECT_TRUE(s.achievement_silentkiller);
  EXPECT_FALSE(s.achievement_kingofthemedals);
  EXPECT_EQ(saves(), 2);
  // The refused crown check leaves the notice on the last award.
  EXPECT_EQ(notice().currentLabel(), "silentkiller");
}

TEST_F(MedalChecks, WithoutTheNoticeTheMedalIsStillAwardedAndSaved) {
  // From here on the clip is gone, so notice() must not be used. The award and its save may not
  // depend on having something to announce them.
  notice().remove();
  stage.tick();
  root->firstkill();
  EXPECT_TRUE(root->state.achievement_firstkill);
  EXPECT_EQ(saves(), 1);
}

}  // namespace
}  // namespace v2::testing
