/*
 * Plays boxing bets from the stake to the settlement. A test opens the bet screen with some money
 * and a fixed list of random numbers, taps a stake and a side on the panel, and starts the fight.
 * The first number picks one of two fights and the second decides the winner, so the order of the
 * list matters. The fight is then ticked until the district moves on to the results, where the
 * texts, the money and the saved values are checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/bet_fixture.hpp"
#include "economy/bet_panel.hpp"
#include "economy/boxing_venue.hpp"
#include "game/game_root.hpp"
#include "game/screen_kit.hpp"
#include "platform/clip.hpp"

namespace v2 {
namespace {

// The venue on the stand-in district of the betting tests.
class BoxingTest : public BettingFixture {
 protected:
  // Without draws the list is empty, which is enough for tests that never get a fight started.
  void open(double money, std::vector<double> draws = {}) {
    openGame(placeBoxingVenue, money, std::move(draws));
  }
  Clip& fights() { return at("fights_holder"); }
  // Ticks until the district leaves the bet screen; returns the frame the
  // fight entered on the tick that ended it (one past the last one seen, as
  // a playing clip moves one frame a tick).
  int runFight() {
    int last = 0;
    // The limit of 2000 ticks ends the loop if the fight never finishes; the longest ending tested
    // here is at frame 758.
    for (int i = 0; i < 2000 && district().currentFrame() == kBet; ++i) {
      // The fight is looked up anew on each round, since it need not exist at every tick, and its
      // frame is noted before the tick that may leave the bet screen.
      if (Clip* f = district().path("fights_holder.fight")) last = f->currentFrame();
      stage.tick();
    }
    return last + 1;
  }
};

// ---- the stake ----------------------------------------------------------------

struct StakeCase {
  const char* what;
  double money;
  const char* button;
  int presses;
  // The stake expected after all the presses, including those that were refused.
  double stake;
};

class StakeRule : public BoxingTest, public ::testing::WithParamInterface<StakeCase> {};

// A press counts only if the new stake stays strictly below the money. With 120 the eleventh ten
// makes 110, and the twelfth would make 120 and is refused. With 1001 one thousand fits, while
// with exactly 1000 it does not.
TEST_P(StakeRule, GrowsOnlyWhileItStaysBelowTheMoney) {
  const StakeCase& k = GetParam();
  open(k.money);
  for (int i = 0; i < k.presses; ++i) tapPanel(k.button);
  EXPECT_EQ(state().money_bet, k.stake);
  EXPECT_EQ(panel("moneybet_txt"), kit::wholeText(k.stake));
  EXPECT_EQ(text("moneybet_txt"), kit::wholeText(k.stake)) << "the screen's stake follows";
}

INSTANTIATE_TEST_SUITE_P(
    Presses, StakeRule,
    ::testing::Values(StakeCase{"120_eleven_tens", 120, "bet1", 11, 110},
                      StakeCase{"120_twelfth_ten_refused", 120, "bet1", 12, 110},
                      StakeCase{"100_stops_at_90", 100, "bet1", 10, 90},
                      StakeCase{"100_one_hundred_refused", 100, "bet3", 1, 0},
                      StakeCase{"1000_exactly_refused", 1000, "bet4", 1, 0},
                      StakeCase{"1001_takes_a_thousand", 1001, "bet4", 2, 1000},
                      StakeCase{"500_fifties", 500, "bet2", 10, 450}),
    [](const auto& p) { return std::string(p.param.what); });

// Tens stop at 90, because 100 would equal the money held. The minimum stake of 100 is therefore
// out of reach, and the start is refused even with a side chosen.
TEST_F(BoxingTest, WithAHundredDollarsTheStartOnlyEverAsksForTheMinimum) {
  open(100);
  for (int i = 0; i < 20; ++i) tapPanel("bet1");
  tapPanel("blue_btn");
  tapPanel("start_btn");
  EXPECT_EQ(panel("message_txt"), kMinimumStakeMessage);
  EXPECT_EQ(fights().currentFrame(), fights_frames::kEmpty);
}

// ---- the start ------------------------------------------------------------------

TEST_F(BoxingTest, TheStartTestsTheStakeFirstThenTheSide) {
  open(2000);
  tapPanel("start_btn");
  EXPECT_EQ(panel("message_txt"), "You must bet a minimum of $100 to start!    >");
  EXPECT_EQ(panel("message2_txt"), "") << "only the stake is asked for first";
  // One press of this button adds a hundred, which just meets the minimum, so the next start gets
  // as far as asking for a side.
  tapPanel("bet3");
  tapPanel("start_btn");
  EXPECT_EQ(panel("message2_txt"), "You must choose a side!    >");
  EXPECT_EQ(fights().currentFrame(), fights_frames::kEmpty) << "nothing starts";
  EXPECT_TRUE(at("exit").visible);
  EXPECT_EQ(at(bet_panel::kHolder).currentFrame(), 1);
}

TEST_F(BoxingTest, AnAcceptedStartHidesTheExitEmptiesTheMessagesAndSendsThePanelAway) {
  open(2000, {0.7, 0.7});
  // This early start is refused and leaves a message standing, so that the accepted start further
  // down has something to clear.
  tapPanel("start_btn");
  bet(5, "red_btn");
  tapPanel("blue_btn");  // the pick can change until the start
  EXPECT_EQ(state().choose_side, 1);
  EXPECT_TRUE(at("betmc_holder.betmc.blue_arrow").visible);
  EXPECT_FALSE(at("betmc_holder.betmc.red_arrow").visible);
  tapPanel("start_btn");
  EXPECT_FALSE(at("exit").visible);
  EXPECT_EQ(panel("message_txt"), "");
  EXPECT_EQ(state().money, 2000) << "the stake is only settled at the end";
  // Being on or past the first frame of the way out shows that the panel has begun to leave.
  EXPECT_GE(at(bet_panel::kHolder).currentFrame(), bet_panel::kOutFirst);
  // The panel no longer answers while it leaves.
  const double stake = state().money_bet;
  tapPanel("bet3");
  EXPECT_EQ(state().money_bet, stake);
}

struct FightChoice {
  // A number from 0 up to 1, as the random source gives it; the rule for the fight works on a
  // hundred times this.
  double draw;
  int fight;
  int holderFrame;
};

class FightGenerator : public BoxingTest, public ::testing::WithParamInterface<FightChoice> {};

// 0.495 becomes 49.5 and picks fight 2, while 0.5 becomes 50 and picks fight 1. The rule is tested
// first on its own and then through the start button.
TEST_P(FightGenerator, FiftyOrMorePicksFightOne) {
  const FightChoice& k = GetParam();
  EXPECT_EQ(fightOf(k.draw * 100), k.fight);
  open(2000, {k.draw});
  bet(1, "blue_btn");
  tapPanel("start_btn");
  // The start leaves its draw in a variable of the panel clip, scaled to a hundred, so the number
  // used can be checked as well as the fight it led to.
  EXPECT_DOUBLE_EQ(at("betmc_holder.betmc").var(kFightDrawVar), k.draw * 100);
  EXPECT_EQ(fights().currentFrame(), k.holderFrame);
}

INSTANTIATE_TEST_SUITE_P(Draws, FightGenerator,
                         ::testing::Values(FightChoice{0.495, 2, fights_frames::kFight2},
                                           FightChoice{0.5, 1, fights_frames::kFight1},
                                           FightChoice{0.0, 2, fights_frames::kFight2},
                                           FightChoice{0.999, 1, fights_frames::kFight1}));

// ---- the fight and the settlement ----------------------------------------------------

struct Bout {
  const char* what;
  double fightDraw;
  double decisionDraw;
  // The frame the fight enters on the tick that ends it, one past the last frame seen, as the run
  // counts it.
  int endFrame;
  bool blueWins;
};

class Fight : public BoxingTest, public ::testing::WithParamInterface<Bout> {};

// The decision goes to blue from 0.5 on, so 0.4999 still makes red the winner. Each fight has its
// own end frame for each winner, so the frame reached also shows which ending was played.
TEST_P(Fight, EndsAtItsFrameWithTheWinnerOfTheDecision) {
  const Bout& k = GetParam();
  open(2000, {k.fightDraw, k.decisionDraw});
  bet(5, "blue_btn");
  tapPanel("start_btn");
  EXPECT_EQ(runFight(), k.endFrame);
  EXPECT_EQ(district().currentFrame(), kResults);
  EXPECT_EQ(state().bluewin, k.blueWins);
  // Exactly one of the two flags may be set, so red's is expected to be the opposite of blue's.
  EXPECT_EQ(state().redwin, !k.blueWins);
  EXPECT_GE(audio.playCount("punch"), 5) << "punches land with a sound";
  EXPECT_GE(audio.playCount("bell"), 2) << "a bell opens and ends the fight";
  // The crowd must not be among the sounds still playing once the results are shown.
  for (const std::string& s : audio.playingSounds()) EXPECT_NE(s, "crowd") << "the crowd stops";
}

INSTANTIATE_TEST_SUITE_P(Endings, Fight,
                         ::testing::Values(Bout{"fight1_red", 0.5, 0.4999, 560, false},
                                           Bout{"fight1_blue", 0.5, 0.5, 695, true},
                                           Bout{"fight2_red", 0.2, 0.1, 576, false},
                                           Bout{"fight2_blue", 0.2, 0.9, 758, true}),
                         [](const auto& p) { return std::string(p.param.what); });

// The boxers stand where they stood at the decision on the first frame of
// either ending: the jump to "end2" must not make them skip across the ring.
TEST(FightMoments, BothEndingsCarryOnFromTheDecision) {
  for (const int n : {1, 2}) {
    const FightTiming& t = fightTiming(n);
    const FightMoment at = fightMoment(n, t.decision);
    // One ending simply runs on from the frame after the decision; the other starts at blue's
    // first frame, further along. Both are compared with the decision itself.
    for (const int first : {t.decision + 1, t.blueFirst}) {
      const FightMoment next = fightMoment(n, first);
      // The boxers may move on a little within one frame, so up to three units are allowed; a skip
      // across the ring would be far more.
      EXPECT_NEAR(next.blue.x, at.blue.x, 3) << "fight " << n << " frame " << first;
      EXPECT_NEAR(next.red.x, at.red.x, 3) << "fight " << n << " frame " << first;
    }
  }
}

struct Settlement {
  const char* what;
  const char* side;
  double decisionDraw;
  double money;
  // The winnings from betting expected afterwards. They start at 300 and grow by the 500 won, but
  // a lost bet does not lower them.
  double moneybetting;
  const char* headline;
  // The green part of the headline's colour, 255 for a win and 0 for a loss; red is expected to be
  // the rest of 255.
  int green;
  const char* line;
};

class Settles : public BoxingTest, public ::testing::WithParamInterface<Settlement> {};

TEST_P(Settles, AFiveHundredBet) {
  const Settlement& k = GetParam();
  // The 0.7 picks fight 1 for every case, so only the second number and the side chosen make the
  // difference.
  open(2000, {0.7, k.decisionDraw});
  // Set after the screen is open and before the fight, so the settlement has an earlier sum to add
  // to.
  state().moneybetting = 300;
  bet(5, k.side);
  tapPanel("start_btn");
  runFight();
  EXPECT_EQ(text("wonlost_txt"), k.headline);
  const Clip& headline = at("wonlost_txt");
  EXPECT_EQ(headline.var("red"), 255 - k.green);
  EXPECT_EQ(headline.var("green"), k.green);
  EXPECT_EQ(headline.var("blue"), 0);
  EXPECT_EQ(text("stats_txt"), k.line);
  EXPECT_EQ(text("moneybet_txt"), "$500");
  EXPECT_EQ(state().money, k.money);
  EXPECT_EQ(state().moneybetting, k.moneybetting);
  EXPECT_EQ(text("money_txt"), kit::wholeText(k.money)) << "the money shown follows";
  ASSERT_TRUE(stored("money"));
  // Looks in the store and not in the running state, which would hold the new sum even if nothing
  // had been saved.
  EXPECT_EQ(*stored("money"), StoreValue(k.money)) << "the settlement saves";
  EXPECT_TRUE(at("exit").visible);
}

// The line under a win ends in an exclamation mark for red but not for blue, so each side needs
// its own expected text.
INSTANTIATE_TEST_SUITE_P(
    Bets, Settles,
    ::testing::Values(
        Settlement{"blue_won", "blue_btn", 0.9, 2500, 800, "you WON!", 255, "CONGRATULATIONS"},
        Settlement{"blue_lost", "blue_btn", 0.1, 1500, 300, "you LOST...!", 0,
                   "Better luck next time..."},
        Settlement{"red_won", "red_btn", 0.1, 2500, 800, "you WON!", 255, "CONGRATULATIONS!"},
        Settlement{"red_lost", "red_btn", 0.9, 1500, 300, "you LOST...!", 0,
                   "Better luck next time..."}),
    [](const auto& p) { return std::string(p.param.what); });

struct CharmCase {
  double before;
  bool awarded;
};

class LuckyCharm : public BoxingTest, public ::testing::WithParamInterface<CharmCase> {};

// The 500 won is counted before the check: 9500 becomes exactly 10000 and earns the award, while
// 9499 stops at 9999.
TEST_P(LuckyCharm, AwardedWhenWinningsReachTenThousand) {
  const CharmCase& k = GetParam();
  open(2000, {0.7, 0.9});
  state().moneybetting = k.before;
  bet(5, "blue_btn");
  tapPanel("start_btn");
  runFight();
  EXPECT_EQ(state().moneybetting, k.before + 500);
  EXPECT_EQ(state().achievement_luckycharm, k.awarded);
}

INSTANTIATE_TEST_SUITE_P(Winnings, LuckyCharm,
                         ::testing::Values(CharmCase{9500, true}, CharmCase{9499, false}));

// The decision of 0.1 goes to red, so the bet on blue loses 500. The 100100 left is still enough
// for the award, which shows that the check does not depend on winning.
TEST_F(BoxingTest, MoneymakerIsCheckedAfterALostBetToo) {
  open(100600, {0.7, 0.1});
  bet(5, "blue_btn");
  tapPanel("start_btn");
  runFight();
  EXPECT_EQ(state().money, 100100);
  EXPECT_TRUE(state().achievement_moneymaker);
}

// The stake is not taken from the money when it is placed, so leaving before the start needs no
// refund and no save.
TEST_F(BoxingTest, LeavingTheBetScreenAbandonsTheBetWithoutCost) {
  open(2000);
  bet(5, "blue_btn");
  tap("exit");
  EXPECT_EQ(district().currentFrame(), 1);
  EXPECT_EQ(state().money, 2000);
  EXPECT_FALSE(stored("money")) << "nothing is saved";
}

TEST_F(BoxingTest, TheSettlementsExitGoesBackToTheDistrictView) {
  open(2000, {0.7, 0.9});
  bet(5, "blue_btn");
  tapPanel("start_btn");
  runFight();
  tap("exit");
  EXPECT_EQ(district().currentFrame(), 1);
  // The district view stops on its frame; if it played on, it would run into the way to the bet
  // screen again.
  EXPECT_FALSE(district().isPlaying());
}

TEST_F(BoxingTest, TheBetScreenStopsEverySoundAndStartsAFreshBet) {
  open(2000);
  EXPECT_FALSE(audio.calls().empty());
  // The stop must be the last call made, since a sound started after it would play on over the bet
  // screen.
  EXPECT_EQ(audio.calls().back().kind, AudioCall::Kind::StopAll);
  EXPECT_EQ(state().money_bet, 0);
  EXPECT_EQ(state().choose_side, 0);
  EXPECT_EQ(text("money_txt"), "2000");
  EXPECT_FALSE(at("betmc_holder.betmc.blue_arrow").visible);
  EXPECT_FALSE(at("betmc_holder.betmc.red_arrow").visible);
}

}  // namespace
}  // namespace v2
