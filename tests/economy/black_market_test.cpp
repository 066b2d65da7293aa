/*
 * Checks a share market whose prices move with the missions played, and the board on which its
 * shares are traded. A test sets the mission counters and queues random numbers, opens the market,
 * then compares the saved state with the texts and arrows on the screen. The numbers are used five
 * to a step, one for each company in order, so a test must queue them before it opens the market.
 * The board tests build on the same fixture: they set the money and holdings, open one company and
 * press its buttons.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "economy/black_market.hpp"
#include "support/district_fixture.hpp"

namespace v2 {
namespace {

constexpr int kMarketFrame = 2;

// A stand-in for the Central district clip (its view on frame 1, the market
// on frame 2, every frame stopping) on a root with fixed random draws.
class BlackMarketTest : public testing::DistrictFixture {
 protected:
  BlackMarketTest() {
    const auto stop = [](Clip& c) { c.stop(); };
    ClipBuilder d("central");
    d.frames(kMarketFrame).script(1, stop).script(kMarketFrame, stop);
    placeBlackMarket(d, kMarketFrame);
    mount(d, true);
  }

  // Enters the market afresh from the district view.
  void open() { enter(kMarketFrame); }
  // Uniform numbers for the draws of the next steps, five a step.
  void draws(const std::vector<double>& rs) {
    // The numbers join a queue, so those for several steps can be given in one call, in the order
    // the steps use them.
    for (double r : rs) random.push(r);
  }
  // What company k's line shows: "+10", "-30", or "" with no arrow.
  std::string shownMove(int k) {
    // The arrow that is visible decides which text counts. The text of the other direction must be
    // empty, or an old move would stay on the screen beside the new one.
    const std::string v = "v" + std::to_string(k) + ".";
    const bool up = at(v + "plus").visible;
    const bool down = at(v + "minus").visible;
    EXPECT_FALSE(up && down) << "company " << k << " shows both arrows";
    if (up) {
      EXPECT_EQ(text(v + "minus_txt"), "");
    }
    if (down) {
      EXPECT_EQ(text(v + "plus_txt"), "");
    }
    return up ? text(v + "plus_txt") : down ? text(v + "minus_txt") : "";
  }
  std::vector<std::string> shownMoves() {
    std::vector<std::string> out;
    for (int k = 1; k <= kMarketCompanies; ++k) out.push_back(shownMove(k));
    return out;
  }
  // Reads the prices from the saved state and not from the screen, so a test can tell a wrong
  // price from a wrong display.
  std::vector<double> prices() {
    std::vector<double> out;
    for (int k = 1; k <= kMarketCompanies; ++k) out.push_back(company(state(), k));
    return out;
  }
};

// ---- the draws and their buckets -------------------------------------------------

struct BucketCase {
  double draw;
  // Empty when the draw lies beyond the last bucket and the price stays as it is.
  std::optional<int> move;
};

class PriceBuckets : public ::testing::TestWithParam<BucketCase> {};

// The bounds are exclusive: 9.99 still gives -30, while 10 already belongs to the next bucket and
// gives -25. From 100 on there is no bucket left.
TEST_P(PriceBuckets, TheFirstBoundTheDrawFallsBelowGivesTheMove) {
  EXPECT_EQ(priceMove(GetParam().draw), GetParam().move) << "draw " << GetParam().draw;
}

INSTANTIATE_TEST_SUITE_P(Bounds, PriceBuckets,
                         ::testing::Values(BucketCase{-10, -30}, BucketCase{9.99, -30},
                                           BucketCase{10, -25}, BucketCase{49.99, -10},
                                           BucketCase{50, 10}, BucketCase{89.99, 25},
                                           BucketCase{99.99, 30}, BucketCase{100, std::nullopt},
                                           BucketCase{104, std::nullopt}));

// Companies 1, 3 and 4 draw whole numbers with an offset: for company 3, 0.9999 becomes 99 and
// then 104, not 104.99. Companies 2 and 5 keep the fraction. In these cases only companies 3 and 4
// get past 100, where no move is made.
TEST(CompanyDraws, EachCompanyHasItsOwnRange) {
  struct Case {
    int company;
    double r;
    double draw;
  };
  const Case cases[] = {
      {1, 0.0, -10},    {1, 0.9999, 89}, {2, 0.4567, 45.67}, {3, 0.0, 5},
      {3, 0.9999, 104}, {4, 0.0, 15},    {4, 0.9999, 114},   {5, 0.9999, 99.99},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(companyDraw(c.company, c.r), c.draw, 1e-9)
        << "company " << c.company << " r " << c.r;
  }
}

// ---- opening the market ------------------------------------------------------------

TEST_F(BlackMarketTest, AfterARestartTheStartDrawsShowTheirMoves) {
  open();
  EXPECT_EQ(shownMoves(), (std::vector<std::string>{"+10", "-10", "+20", "-15", "+10"}));
  EXPECT_EQ(prices(), (std::vector<double>{183, 112, 80, 57, 34}));
  EXPECT_EQ(text("v1.value_txt"), "183");
  EXPECT_EQ(store.writes, 0) << "no mission since the last opening: nothing to save";
}

TEST_F(BlackMarketTest, MissionsSinceTheLastOpeningMakeThatManyStepsAndOneSave) {
  // Eleven played less eight stored makes three steps, which use the fifteen numbers below.
  state().missionsPlayed = 11;
  state().missionsPlayedStored = 8;
  // Company 2 goes +30, then -30, then -10: the line shows the third move.
  draws({0.5, 0.95, 0.5, 0.5, 0.5,  //
         0.5, 0.05, 0.5, 0.5, 0.5,  //
         0.5, 0.45, 0.5, 0.5, 0.5});
  open();
  // The draws of company 2 are 95, 5 and 45, so its price goes from 112 to 142, back to 112 and
  // then to 102.
  EXPECT_EQ(company(state(), 2), 112 + 30 - 30 - 10);
  EXPECT_EQ(shownMove(2), "-10");
  EXPECT_EQ(text("v2.value_txt"), "102");
  // Company 1 draws 40 three times: -10 each step.
  EXPECT_EQ(company(state(), 1), 183 - 30);
  // The stored count catches up with the missions played, which keeps the next opening from making
  // the same steps again.
  EXPECT_EQ(state().missionsPlayedStored, 11);
  EXPECT_EQ(store.writes, 1);
  // The count kept for a company is its last draw, here 0.45 times 100.
  EXPECT_EQ(companyCount(state(), 2), 45);
}

TEST_F(BlackMarketTest, OpeningTwiceMovesNothingTheSecondTime) {
  state().missionsPlayed = 9;
  state().missionsPlayedStored = 8;
  draws({0.05, 0.25, 0.65, 0.95, 0.35});
  open();
  const std::vector<double> first = prices();
  const std::vector<std::string> moves = shownMoves();
  // Fresh numbers lie ready, so a step made by mistake would have something to draw and would show
  // as a changed price.
  draws({0.9, 0.9, 0.9, 0.9, 0.9});
  open();
  EXPECT_EQ(prices(), first);
  EXPECT_EQ(shownMoves(), moves);
  EXPECT_EQ(store.writes, 1);
}

// With a draw of 5 the price falls by 30: 12 would end at -18 and is held at 10, 40 lands on 10
// exactly, and 41 ends at 11, untouched by the floor. With a draw of 45 it falls by 10, so 10
// stays at 10.
TEST_F(BlackMarketTest, ThePriceFloorIsTenDollars) {
  struct Case {
    double price;
    double r;  // company 2's draw is r x 100
    double after;
  };
  const Case cases[] = {{12, 0.05, 10}, {10, 0.45, 10}, {40, 0.05, 10}, {41, 0.05, 11}};
  for (const Case& c : cases) {
    state().company2 = c.price;
    // One mission more than stored gives exactly one step for each case, however many cases ran
    // before it.
    state().missionsPlayed = state().missionsPlayedStored + 1;
    draws({0.5, c.r, 0.5, 0.5, 0.5});
    open();
    EXPECT_EQ(state().company2, c.after) << "from " << c.price;
  }
}

TEST_F(BlackMarketTest, ADrawOfAHundredOrMoreMovesNothingAndKeepsTheArrows) {
  state().missionsPlayed = 2;
  // Company 3 falls by 20 on the first step, then draws 104; company 4
  // draws 114 on both steps and keeps what the display of its stored draw
  // (30: -15, with the floor) showed.
  draws({0.5, 0.5, 0.2, 0.9999, 0.5,  //
         0.5, 0.5, 0.9999, 0.9999, 0.5});
  state().company3 = 80;
  state().company4 = 5;
  open();
  // On the first step 0.2 becomes a draw of 25, which takes 20 off 80. The draw of 104 that
  // follows leaves both the price and the arrow alone.
  EXPECT_EQ(state().company3, 60);
  EXPECT_EQ(shownMove(3), "-20");
  EXPECT_EQ(state().company4, 10);
  EXPECT_EQ(shownMove(4), "-15");
  EXPECT_EQ(companyCount(state(), 4), 114);
}

// ---- the board ---------------------------------------------------------------------

class BoardTest : public BlackMarketTest {
 protected:
  void openCompany(int k, double money) {
    state().money = money;
    open();
    tap("company" + std::to_string(k) + "_btn");
    // A failed assertion here ends only this helper; the test that called it still runs on.
    ASSERT_EQ(at("company_board").currentLabel(), "company" + std::to_string(k));
  }
  std::string board(const std::string& field) { return text("company_board." + field); }
  void press(const std::string& control) { tap("company_board." + control); }
};

// Ten shares cost 1830, more than the 1000 held. The first press therefore buys nothing and lowers
// the selection to the 5 shares the money covers; the second press buys them for 915 and leaves
// 85.
TEST_F(BoardTest, ABuyBeyondTheMoneyOffersWhatTheMoneyPaysFor) {
  openCompany(1, 1000);  // 183 a share
  press("btn2");
  EXPECT_EQ(board("companysharesselectedWorth_txt"), "$1830");
  press("buy_btn");
  EXPECT_EQ(board("message_txt"), "You can't afford that!");
  EXPECT_EQ(board("companysharesselected_txt"), "5");
  EXPECT_EQ(state().money, 1000);
  EXPECT_EQ(state().company1sharesown, 0);
  press("buy_btn");
  EXPECT_EQ(board("message_txt"), "5 shares bought!");
  EXPECT_EQ(state().money, 85);
  EXPECT_EQ(state().company1sharesown, 5);
  EXPECT_EQ(board("companysharesown_txt"), "5");
  EXPECT_EQ(board("companysharesownWorth_txt"), "WORTH: $915");
  EXPECT_EQ(board("companysharesselected_txt"), "0");
  EXPECT_EQ(text("money_txt"), "$85");
  EXPECT_EQ(store.writes, 0) << "trades are saved when the market is left";
}

// Ten are selected but seven are held, so the first press only corrects the selection. The second
// sells all seven at 80 each, which makes 560.
TEST_F(BoardTest, ASaleOfMoreThanIsHeldOffersAllThatIsHeld) {
  state().company3sharesown = 7;
  openCompany(3, 0);  // 80 a share
  press("btn2");
  press("sell_btn");
  EXPECT_EQ(board("message_txt"), "You don't own that!");
  EXPECT_EQ(board("companysharesselected_txt"), "7");
  EXPECT_EQ(state().company3sharesown, 7);
  press("sell_btn");
  EXPECT_EQ(board("message_txt"), "7 shares sold!");
  EXPECT_EQ(state().company3sharesown, 0);
  EXPECT_EQ(state().money, 560);
  EXPECT_EQ(text("money_txt"), "$560");
}

// The first four buttons add 1, 10, 100 and 1000, which makes 1111 even without money, since the
// selection is not checked until a trade.
TEST_F(BoardTest, TheSelectionButtonsAddResetAndTakeAllHeld) {
  state().company5sharesown = 42;
  openCompany(5, 0);
  for (const char* b : {"btn1", "btn2", "btn3", "btn4"}) press(b);
  EXPECT_EQ(board("companysharesselected_txt"), "1111");
  press("btn5");
  EXPECT_EQ(board("companysharesselected_txt"), "0");
  press("btn6");
  EXPECT_EQ(board("companysharesselected_txt"), "42");
  EXPECT_EQ(board("shareworth_txt"), "$34");
}

// An empty selection passes the checks of both buy and sell, so it is reported as a trade of 0
// shares and not refused.
TEST_F(BoardTest, TradingNothingSucceedsAndChangesNothing) {
  openCompany(2, 500);
  press("buy_btn");
  EXPECT_EQ(board("message_txt"), "0 shares bought!");
  press("sell_btn");
  EXPECT_EQ(board("message_txt"), "0 shares sold!");
  EXPECT_EQ(state().money, 500);
  EXPECT_EQ(state().company2sharesown, 0);
}

// A hundred shares at 183 bring 18300. Starting from 81699 the sale ends at 99999 and earns
// nothing; from 81700 it ends at exactly 100000, which is enough.
TEST_F(BoardTest, ASaleThatReachesAHundredThousandEarnsTheMoneyMaker) {
  state().company1sharesown = 100;
  openCompany(1, 100000 - 18300 - 1);
  press("btn6");
  press("sell_btn");
  EXPECT_FALSE(state().achievement_moneymaker) << "one dollar short";
  // The first sale emptied the holding, so the shares are given back before the second try.
  state().company1sharesown = 100;
  openCompany(1, 100000 - 18300);
  press("btn6");
  press("sell_btn");
  EXPECT_TRUE(state().achievement_moneymaker);
}

}  // namespace
}  // namespace v2
