/*
 * Tests the roulette table from its odds up to its door. The odds and the judge's toss are plain
 * functions of a draw, checked at their bounds. The table tests hand open() a fixed list of draws,
 * the toss first and then one for each pull, so a whole game is decided beforehand; they place a
 * bet, start, and let runGame() tick until the bet screen is left. The door tests boot the full
 * game from a saved record and tap their way to the back room.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/city_map.hpp"
#include "economy/bet_fixture.hpp"
#include "economy/bet_panel.hpp"
#include "economy/roulette_table.hpp"
#include "game/screen_kit.hpp"
#include "support/game_fixture.hpp"

namespace v2 {
namespace {

// ---- the odds --------------------------------------------------------------------

struct Pull {
  // A draw from 0 up to but not including 1, which is why 0.9999 stands for the highest.
  double draw;
  int emptyPulls;
  bool fires;
};

class ChamberOdds : public ::testing::TestWithParam<Pull> {};

// R falls as empty pulls mount up: 100, 83, 66, 50, 33, then 17. After one empty pull, 0.2048 x 83
// = 16.998 fires and 0.2049 x 83 = 17.007 doesn't.
TEST_P(ChamberOdds, FiresWhenTheDrawTimesRIsSeventeenOrLess) {
  const Pull& k = GetParam();
  EXPECT_EQ(pullFires(k.draw, k.emptyPulls), k.fires)
      << "draw " << k.draw << " after " << k.emptyPulls << " empty pulls";
}

// Pairs of draws sit on either side of each bound while R is above 17. From five empty pulls on, R
// is 17 and no draw below 1 can exceed the limit, so the revolver must fire; the case of nine
// shows that R falls no further.
INSTANTIATE_TEST_SUITE_P(Bounds, ChamberOdds,
                         ::testing::Values(Pull{0.17, 0, true}, Pull{0.1701, 0, false},
                                           Pull{0.0, 0, true}, Pull{0.2048, 1, true},
                                           Pull{0.2049, 1, false},                         // R 83
                                           Pull{0.2575, 2, true}, Pull{0.2576, 2, false},  // R 66
                                           Pull{0.34, 3, true}, Pull{0.3401, 3, false},    // R 50
                                           Pull{0.5151, 4, true}, Pull{0.5152, 4, false},  // R 33
                                           Pull{0.9999, 5, true},
                                           Pull{0.9999, 9, true}));  // R 17: the last

// Turn 1 is the left man and 2 the right one. A draw of exactly 0.5 goes to the left, which splits
// the range into equal halves.
TEST(JudgesToss, EvenChanceForEitherSide) {
  EXPECT_EQ(firstTurn(0.5), 1);
  EXPECT_EQ(firstTurn(0.4999), 2);
  EXPECT_EQ(firstTurn(0.0), 2);
  EXPECT_EQ(firstTurn(0.9999), 1);
}

// ---- a game at the table -----------------------------------------------------------

class TableTest : public BettingFixture {
 protected:
  // Draws are used in order, so a list needs the toss and every pull up to the one that fires. The
  // empty default is for a test that doesn't start a game.
  void open(double money, std::vector<double> draws = {}) {
    openGame(placeRouletteTable, money, std::move(draws));
  }
  // Ticks until the district leaves the bet screen; returns the empty pulls
  // and whose turn it was when the revolver fired.
  struct End {
    // Stays at -1, with turn at 0, if no duel clip was ever seen, so such a run can't be taken for
    // a game that fired on its first pull.
    int emptyPulls = -1;
    int turn = 0;
  };
  End runGame() {
    End e;
    // The cap of 2000 ticks keeps a game that never settles from hanging the test; the checks on
    // the result then fail instead.
    for (int i = 0; i < 2000 && district().currentFrame() == kBet; ++i) {
      // Copied before each tick because the duel belongs to the bet screen and may be gone once
      // the district moves on. The last copy is thus from the final tick on that screen, when the
      // turn is still that of the man who fired.
      if (Clip* d = district().path("duel_holder.duel")) {
        e.emptyPulls = static_cast<int>(d->var(kEmptyPullsVar));
        e.turn = static_cast<int>(d->var(kTurnVar));
      }
      stage.tick();
    }
    return e;
  }
};

struct Game {
  // Also used as the test's name by the lambda at the instantiation, so it must be unique and hold
  // only letters, digits and underscores.
  const char* what;
  std::vector<double> draws;  // the judge's toss, then the pulls
  const char* side;
  int emptyPulls;
  int firedBy;
  double money;
  double moneybetting;
  const char* headline;
  const char* line;
};

class TableGame : public TableTest, public ::testing::WithParamInterface<Game> {};

TEST_P(TableGame, PullsInTurnUntilOneFiresAndSettlesOnTheOtherMan) {
  const Game& k = GetParam();
  open(2000, k.draws);
  state().moneybetting = 1000;
  // This bet stakes 500. A win takes the money from 2000 to 2500 and adds 500 to moneybetting; a
  // loss leaves 1500 and doesn't touch moneybetting.
  bet(5, k.side);
  tapPanel("start_btn");
  // The exit is hidden from the start of the game until the results, so a running bet can't be
  // walked away from.
  EXPECT_FALSE(at("exit").visible);
  const End e = runGame();
  EXPECT_EQ(e.emptyPulls, k.emptyPulls);
  EXPECT_EQ(e.turn, k.firedBy);
  EXPECT_EQ(district().currentFrame(), kResults);
  // The man who fires loses. Blue is the left man, turn 1, so blue wins when turn 2 fired, and red
  // the other way round.
  EXPECT_EQ(state().bluewin, k.firedBy == 2) << "the left man wins when the right one fired";
  EXPECT_EQ(state().redwin, k.firedBy == 1);
  EXPECT_EQ(text("wonlost_txt"), k.headline);
  EXPECT_EQ(text("stats_txt"), k.line);
  EXPECT_EQ(text("moneybet_txt"), "$500");
  EXPECT_EQ(state().money, k.money);
  EXPECT_EQ(state().moneybetting, k.moneybetting);
  // An assertion that ends the test here, because the next line dereferences the stored value.
  ASSERT_TRUE(stored("money"));
  EXPECT_EQ(*stored("money"), StoreValue(k.money)) << "the settlement saves";
  // Each empty pull makes one dry click and the game ends on a single shot, so the sounds confirm
  // the count read from the duel.
  EXPECT_EQ(audio.playCount("dryFire"), k.emptyPulls);
  EXPECT_EQ(audio.playCount("revolverShot"), 1);
  EXPECT_TRUE(at("exit").visible);
}

// In the sixth-pull game, 0.2 lets the right man begin. The five draws of 0.9 give 90, 74.7, 59.4,
// 45 and 29.7, all above 17, so all are empty; then 0.99 x 17 = 16.83 fires. Turns alternate, so
// the sixth pull is the left man's and red wins.
INSTANTIATE_TEST_SUITE_P(Games, TableGame,
                         ::testing::Values(Game{"left_begins_and_fires_at_once",
                                                {0.7, 0.1},
                                                "blue_btn",
                                                0,
                                                1,
                                                1500,
                                                1000,
                                                "you LOST...!",
                                                "Better luck next time..."},
                                           Game{"right_fires_on_the_second_pull",
                                                {0.7, 0.9, 0.1},
                                                "blue_btn",
                                                1,
                                                2,
                                                2500,
                                                1500,
                                                "you WON!",
                                                "CONGRATULATIONS"},
                                           Game{"right_begins_left_fires_on_the_sixth",
                                                {0.2, 0.9, 0.9, 0.9, 0.9, 0.9, 0.99},
                                                "red_btn",
                                                5,
                                                1,
                                                2500,
                                                1500,
                                                "you WON!",
                                                "CONGRATULATIONS!"},
                                           Game{"red_survives_the_second_pull",
                                                {0.2, 0.5, 0.05},
                                                "red_btn",
                                                1,
                                                1,
                                                2500,
                                                1500,
                                                "you WON!",
                                                "CONGRATULATIONS!"}),
                         [](const auto& p) { return std::string(p.param.what); });

// The left man begins, 0.9 x 100 is empty and 0.1 x 83 = 8.3 fires on the right man, so blue wins
// 500. That takes moneybetting from 9500 to exactly 10000, which is enough for the achievement.
TEST_F(TableTest, WinningsThatReachTenThousandEarnTheLuckyCharm) {
  open(2000, {0.7, 0.9, 0.1});
  state().moneybetting = 9500;
  bet(5, "blue_btn");
  tapPanel("start_btn");
  runGame();
  EXPECT_EQ(state().moneybetting, 10000);
  EXPECT_TRUE(state().achievement_luckycharm);
}

// The stake is checked before the side: with neither chosen the message is about the stake, and
// once bet3 is chosen it is about the side. Neither refused start sets the duel going.
TEST_F(TableTest, TheStartRulesAreThoseOfThePanel) {
  open(2000, {0.7, 0.1});
  tapPanel("start_btn");
  EXPECT_EQ(panel("message_txt"), kMinimumStakeMessage);
  tapPanel("bet3");
  tapPanel("start_btn");
  EXPECT_EQ(panel("message2_txt"), kChooseSideMessage);
  EXPECT_EQ(at("duel_holder").currentFrame(), 1) << "the judge waits";
}

// A stake and a side are already chosen here, so choosing them alone must not take money for good:
// leaving brings the player back to frame 1 with the full 2000.
TEST_F(TableTest, TheExitBeforeTheStartCostsNothing) {
  open(2000);
  bet(5, "red_btn");
  tap("exit");
  EXPECT_EQ(district().currentFrame(), 1);
  EXPECT_EQ(state().money, 2000);
}

// ---- the way in, in the game -------------------------------------------------------

struct DoorCase {
  // Missions played in the saved record; the cases 5 and 6 lie on either side of the bound, so six
  // are needed.
  double missions;
  bool opens;
};

class BackRoomDoor : public testing::GameFixture, public ::testing::WithParamInterface<DoorCase> {};

TEST_P(BackRoomDoor, OpensWithTheVenue) {
  const DoorCase k = GetParam();
  GameState saved;
  saved.money = 2000;
  saved.missionsPlayed = k.missions;
  saved.noVote = true;
  // Saved before boot(), so that the record is in the store when the continue button is tapped.
  SaveLoad::save(saved, store);
  boot();
  tapClip("continue_btnPress");
  // The ticks after each tap give the next screen time to come up, since the following tap needs
  // its clip to be there.
  for (int i = 0; i < 200; ++i) stage.tick();
  tapClip("appartment.n2");
  for (int i = 0; i < 60; ++i) stage.tick();
  tapClip("appartment.n5");
  for (int i = 0; i < 60; ++i) stage.tick();
  tapClip("appartment.map.vuzarure_shore");
  for (int i = 0; i < 5; ++i) stage.tick();
  tapClip("appartment.map.shore_district.backroom");
  for (int i = 0; i < 60; ++i) stage.tick();
  Clip& shore = clip("appartment.map.shore_district");
  // An open door puts the district on the bet frame and hides the map's own xet clip, leaving the
  // district's exit as the way back. A closed one leaves the district on its view and sets the
  // noUb notice playing, seen by its frame being past 1.
  if (k.opens) {
    EXPECT_EQ(shore.currentFrame(), shore_frames::kTableBet);
    EXPECT_FALSE(clip("appartment.map.xet").visible);
    tapClip("appartment.map.shore_district.exit");
    stage.tick();
    EXPECT_EQ(shore.currentFrame(), shore_frames::kMap) << "the exit goes back to the view";
  } else {
    EXPECT_EQ(shore.currentFrame(), shore_frames::kMap);
    EXPECT_GT(clip("appartment.map.shore_district.noUb").currentFrame(), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Missions, BackRoomDoor,
                         ::testing::Values(DoorCase{5, false}, DoorCase{6, true}));

}  // namespace
}  // namespace v2
