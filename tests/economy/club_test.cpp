/*
 * Drives the club by taps and stage ticks, then reads back the game state, the texts on screen and
 * the number of store writes. The fixture mounts a small district with the club on frame 2, and
 * visit() enters that frame. Entering is what credits club nights: the contracts played beyond the
 * stored counter, times the income of that moment, go into collectableEarnings. Tests therefore
 * change missionsPlayedForClubSnake first and visit afterwards. A credit also writes to the store,
 * so tests that count the saves of one tap read store.writes after the visit. The worth formula is
 * checked on its own, without a stage.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/club.hpp"
#include "game/game_root.hpp"
#include "support/district_fixture.hpp"

namespace v2 {
namespace {

namespace F = club_frames;

constexpr int kClubFrame = 2;

// A stand-in for the Central district clip: its view on frame 1, the club on
// frame 2, where, as the city does, an owned club goes on to its frame 2 at
// once and `redDen` shows the level of upgrade 2.
class ClubTest : public testing::DistrictFixture {
 protected:
  // The frame scripts stop the district on both frames, so only enter() moves it. The frame 2
  // script runs on entry and reads the state then, so ownership and levels must be set before a
  // visit to be seen by it.
  ClubTest() {
    ClipBuilder d("central");
    d.frames(kClubFrame).script(1, [](Clip& c) { c.stop(); });
    d.script(kClubFrame, [](Clip& central) {
      central.stop();
      const GameState& s = GameRoot::of(central).state;
      if (s.club_snake_own) {
        if (Clip* info = central.child("club_info")) info->gotoAndPlay(2);
      }
      // A level doubles as a frame number, so upgrade2 at 3 puts the den on frame 3; the cast is
      // needed because levels are stored as double.
      if (Clip* den = central.child("redDen")) den->gotoAndStop(static_cast<int>(s.upgrade2));
    });
    placeClub(d, kClubFrame);
    mount(d, false);
  }

  Clip& club() { return at("club_info"); }
  std::string text(const std::string& path) { return at("club_info." + path).text; }

  void visit() { enter(kClubFrame); }
  void ticks(int n) { stage.runTicks(n); }
  // Buys the club through its two windows.
  void buy() {
    // The ticks between the two taps let the confirmation play to its open frame before yes_btn is
    // tapped. The caller needs at least the club's worth in money, or the first tap is refused and
    // no window opens.
    tap("club_info.buy_club");
    ticks(F::kConfirmOpen);
    tap("club_info.confirm_window.yes_btn");
  }
  // Notices rest on frame 1, so a later frame means one was started. The name must be that of a
  // child of the club, since the lookup is used without a check.
  bool noticePlaying(const std::string& name) { return club().child(name)->currentFrame() > 1; }
  // Owns the club, credited up to the counter, and visits it.
  void visitOwned(double money) {
    // Making the stored counter equal to the played one leaves no nights to credit, so this visit
    // adds nothing to collectableEarnings and a till set beforehand stays as it was.
    state().club_snake_own = true;
    state().missionsPlayedStoredForClubSnake = state().missionsPlayedForClubSnake;
    state().money = money;
    visit();
  }
};

// ---- buying --------------------------------------------------------------------------

TEST_F(ClubTest, TheOfferShowsThePriceAndAFifthOfIt) {
  // A new state has each upgrade at level 1, so the worth is 26000 + 3500 + 5000 + 1500 = 36000
  // and the income a fifth of that, 7200.
  visit();
  EXPECT_EQ(club().currentFrame(), F::kOffer);
  EXPECT_EQ(text("club_snake_worth"), "$36000");
  EXPECT_EQ(text("income_txt"), "$7200");
  EXPECT_FALSE(club().child("confirm_window")->visible);
}

// The lower bound of a purchase: 36000 against a price of 36000 passes and leaves 0. With the test
// for 35999 below, it fixes the comparison as "at least the price".
TEST_F(ClubTest, ExactlyTheWorthBuysTheClub) {
  state().money = 36000;
  state().missionsPlayedForClubSnake = 10;
  visit();
  tap("club_info.buy_club");
  Clip& window = *club().child("confirm_window");
  EXPECT_TRUE(window.visible);
  // Five ticks more than the opening needs, to show that the window holds on its open frame and
  // doesn't run on.
  ticks(F::kConfirmOpen + 5);
  EXPECT_EQ(window.currentFrame(), F::kConfirmOpen);
  EXPECT_FALSE(window.isPlaying());
  tap("club_info.confirm_window.yes_btn");
  EXPECT_EQ(state().money, 0);
  EXPECT_TRUE(state().club_snake_own);
  EXPECT_TRUE(state().achievement_vip);
  EXPECT_EQ(state().missionsPlayedStoredForClubSnake, 10) << "earlier contracts never pay";
  EXPECT_EQ(at("money_txt").text, "$0");
  EXPECT_GE(store.writes, 1);
  EXPECT_EQ(club().currentFrame(), F::kOwned);
  EXPECT_EQ(text("earnings_txt"), "0");
  Clip& bought = *club().child("confirm_window2");
  ticks(30);
  EXPECT_EQ(bought.currentFrame(), F::kBoughtOpen);
  EXPECT_TRUE(bought.visible);
  tap("club_info.confirm_window2.continue_btn");
  ticks(F::kBoughtLast);
  EXPECT_EQ(bought.currentFrame(), 1);
  EXPECT_FALSE(bought.visible) << "at rest it takes no touch";
}

// A refusal comes before the confirmation, so the window stays hidden, and the message is the one
// thing that changes: money, ownership and the store are as before.
TEST_F(ClubTest, ADollarShortIsRefusedWithNoChange) {
  state().money = 35999;
  visit();
  tap("club_info.buy_club");
  EXPECT_EQ(text("message_box"), kInsufficientFunds);
  EXPECT_FALSE(club().child("confirm_window")->visible);
  EXPECT_EQ(state().money, 35999);
  EXPECT_FALSE(state().club_snake_own);
  EXPECT_EQ(store.writes, 0);
}

TEST_F(ClubTest, DecliningHidesTheConfirmationAndBuysNothing) {
  state().money = 50000;
  visit();
  tap("club_info.buy_club");
  ticks(F::kConfirmOpen);
  tap("club_info.confirm_window.no_btn");
  EXPECT_FALSE(club().child("confirm_window")->visible);
  EXPECT_EQ(state().money, 50000);
  EXPECT_FALSE(state().club_snake_own);
  EXPECT_EQ(club().currentFrame(), F::kOffer);
}

// ---- club nights -----------------------------------------------------------------------

TEST_F(ClubTest, OnlyContractsAfterThePurchaseEarn) {
  state().money = 40000;
  state().missionsPlayedForClubSnake = 10;
  visit();
  buy();
  visit();
  EXPECT_EQ(state().collectableEarnings, 0);
  // Taken after the purchase and the visit that credits nothing, so the next credit has to account
  // for exactly one more write.
  const int writes = store.writes;
  // One contract past the stored 10 pays 1 x 7200, and the stored counter moves up to 11. That
  // move is what makes the following visit pay nothing.
  state().missionsPlayedForClubSnake = 11;
  visit();
  EXPECT_EQ(state().collectableEarnings, 7200);
  EXPECT_EQ(text("earnings_txt"), "7200");
  EXPECT_EQ(state().missionsPlayedStoredForClubSnake, 11);
  EXPECT_EQ(store.writes, writes + 1);
  visit();
  EXPECT_EQ(state().collectableEarnings, 7200) << "each night is credited once";
}

TEST_F(ClubTest, NightsAreCreditedAtTheIncomeOfTheVisit) {
  visitOwned(10000);
  // Three nights at the level 1 income give 3 x 7200 = 21600, credited before the upgrades are
  // bought.
  state().missionsPlayedForClubSnake += 3;
  visit();
  EXPECT_EQ(state().collectableEarnings, 21600);
  // Each tap costs 1000 but adds 1500 to the worth: 36000 becomes 39000 and the income 7800. Only
  // the night played after this is paid at the new rate.
  tap("club_info.upgrade3_btn");
  tap("club_info.upgrade3_btn");
  EXPECT_EQ(state().upgrade3, 3);
  EXPECT_EQ(state().money, 8000);
  EXPECT_EQ(state().collectableEarnings, 21600) << "those nights were already credited";
  EXPECT_EQ(text("club_snake_worth"), "$39000");
  EXPECT_EQ(text("income_txt"), "$7800");
  EXPECT_EQ(at("money_txt").text, "$8000");
  state().missionsPlayedForClubSnake += 1;
  visit();
  EXPECT_EQ(state().collectableEarnings, 21600 + 7800);
}

// Price and worth of an upgrade are separate figures, and this covers the worth. Levels 2, 3 and 4
// give 26000 + 7000 + 15000 + 6000 = 54000; level 8, the highest, gives 106000 for all three.
TEST(ClubWorth, IsTheBaseAndEachUpgradesWorthPerLevel) {
  EXPECT_EQ(clubWorth(1, 1, 1), kClubPrice);
  EXPECT_EQ(clubWorth(2, 3, 4), 26000 + 2 * 3500 + 3 * 5000 + 4 * 1500);
  EXPECT_EQ(clubWorth(8, 8, 8), 26000 + 8 * (3500 + 5000 + 1500));
}

// ---- upgrades --------------------------------------------------------------------------

struct UpgradeCase {
  const char* what;
  // Counted from 1: it builds the clip names as it stands, and less one it indexes the array of
  // levels.
  int upgrade;
  double money;
  double level;
  bool bought;
};

class ClubUpgrades : public ClubTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(ClubUpgrades, APriceShortOrTheTopLevelIsRefused) {
  const UpgradeCase& k = GetParam();
  // Pointers into the live state, so the same entry sets the level before the visit and reads the
  // result after the tap.
  double* levels[] = {&state().upgrade1, &state().upgrade2, &state().upgrade3};
  *levels[k.upgrade - 1] = k.level;
  visitOwned(k.money);
  const int writes = store.writes;
  tap("club_info.upgrade" + std::to_string(k.upgrade) + "_btn");
  // One notice serves both refusals, too little money and the top level.
  EXPECT_EQ(noticePlaying("noafford"), !k.bought) << k.what;
  EXPECT_EQ(*levels[k.upgrade - 1], k.bought ? k.level + 1 : k.level) << k.what;
  EXPECT_EQ(state().money, k.bought ? k.money - upgradePrice(k.upgrade) : k.money) << k.what;
  EXPECT_EQ(store.writes, writes + (k.bought ? 1 : 0)) << k.what;
  // Read after the tap, so it is the raised level after a purchase and the old one after a
  // refusal. The level clip must show it without another visit.
  const int shown = static_cast<int>(*levels[k.upgrade - 1]);
  EXPECT_EQ(club().child("upgrade" + std::to_string(k.upgrade) + "_mc")->currentFrame(), shown);
  // Only upgrade 2 is shown in the district as well. Bought at level 3, it must move the den to
  // frame 4 at once, since the entry script doesn't run again.
  if (k.upgrade == 2) {
    EXPECT_EQ(at("redDen").currentFrame(), shown) << k.what;
  }
}

// The pairs a dollar apart fix the price bounds. The level 7 and 8 cases have far more money than
// any price, so a refusal there can only come from the level.
INSTANTIATE_TEST_SUITE_P(
    PriceAndLevel, ClubUpgrades,
    ::testing::Values(UpgradeCase{"upgrade 1 at its price", 1, 2000, 1, true},
                      UpgradeCase{"upgrade 1 a dollar short", 1, 1999, 1, false},
                      UpgradeCase{"upgrade 2 at its price", 2, 3500, 3, true},
                      UpgradeCase{"upgrade 2 a dollar short", 2, 3499, 3, false},
                      UpgradeCase{"upgrade 2 at level 7", 2, 1e6, 7, true},
                      UpgradeCase{"upgrade 2 at level 8", 2, 1e6, 8, false},
                      UpgradeCase{"upgrade 3 at level 8", 3, 1e6, 8, false}));

// ---- collecting --------------------------------------------------------------------------

TEST_F(ClubTest, CollectingPaysTheTillOut) {
  // Set before the visit, which credits nothing here, so the till holds exactly 21600 when it is
  // collected: 4000 + 21600 = 25600, in a single save.
  state().collectableEarnings = 21600;
  visitOwned(4000);
  const int writes = store.writes;
  tap("club_info.collect_btn");
  EXPECT_EQ(state().money, 25600);
  EXPECT_EQ(state().collectableEarnings, 0);
  EXPECT_EQ(text("holder2.holder.m_txt"), "+ $21600");
  EXPECT_TRUE(noticePlaying("holder2"));
  EXPECT_EQ(text("earnings_txt"), "0");
  EXPECT_EQ(at("money_txt").text, "$25600");
  EXPECT_EQ(store.writes, writes + 1);
}

TEST_F(ClubTest, CollectingNothingShowsTheNoticeAndSavesNothing) {
  visitOwned(4000);
  const int writes = store.writes;
  tap("club_info.collect_btn");
  EXPECT_TRUE(noticePlaying("nocollect"));
  EXPECT_FALSE(noticePlaying("holder2"));
  EXPECT_EQ(state().money, 4000);
  EXPECT_EQ(store.writes, writes);
  // Enough ticks for the notice to play through and return to frame 1.
  ticks(F::kNoticeLast);
  EXPECT_FALSE(noticePlaying("nocollect")) << "the notice goes back to rest";
}

TEST_F(ClubTest, ACollectionThatReachesAHundredThousandEarnsTheMoneyMaker) {
  state().collectableEarnings = 7200;
  // Starts at 92800, so the 7200 in the till brings the money to exactly 100000: reaching the mark
  // is enough, passing it isn't needed.
  visitOwned(100000 - 7200);
  tap("club_info.collect_btn");
  EXPECT_TRUE(state().achievement_moneymaker);
}

}  // namespace
}  // namespace v2
