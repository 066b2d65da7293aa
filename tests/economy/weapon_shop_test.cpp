#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/drawing_probe.hpp"
#include "content/loadout_art.hpp"
#include "content/weapon_shop_art.hpp"
#include "economy/weapon_shop.hpp"
#include "game/game_root.hpp"
#include "game/rifle_facts.hpp"
#include "game/screen_kit.hpp"
#include "platform/stage.hpp"
#include "support/district_fixture.hpp"

namespace v2 {
namespace {

constexpr int kShoreShopFrame = 83;
constexpr int kNevilleShopFrame = 4;

// A root holding a stand-in for the district clip of each shop: the shore
// district ("Map" on frame 1, the shop on frame 83) or Central (the view on
// frame 1, the shop on frame 4), every frame stopping, with the map's back
// control `xet` beside it.
class WeaponShopTest : public testing::DistrictFixture {
 protected:
  // Must run before the other helpers: they read shop_ for frame and clip names and look up clips
  // in the district mounted here.
  void build(WeaponShop shop) {
    shop_ = shop;
    const auto stop = [](Clip& c) { c.stop(); };
    const int frames = shop == WeaponShop::Shore ? kShoreShopFrame : kNevilleShopFrame;
    ClipBuilder d(shop == WeaponShop::Shore ? "vuzarure_shore" : "central");
    d.frames(frames);
    for (int f = 1; f <= frames; ++f) d.script(f, stop);
    if (shop == WeaponShop::Shore) d.label("Map", 1);
    placeWeaponShop(d, shop, frames);
    mount(d, true);
  }

  Clip* find(const std::string& path) { return district().path(path); }
  int shopFrame() const { return shop_ == WeaponShop::Shore ? kShoreShopFrame : kNevilleShopFrame; }
  const char* priceName() const { return shop_ == WeaponShop::Shore ? "gun_price" : "price"; }
  std::string money() { return at("money_txt").text; }
  std::string status() { return at("shower.status_txt").text; }

  // Enters the shop afresh from its district view.
  void open() { enter(shopFrame()); }
  void showGun(int n) { tap("gun" + std::to_string(n) + "show"); }
  void buyGun(int n) { tap("shower.gun" + std::to_string(n) + "buy"); }
  // False both when the button is hidden and when the gun has none, as with gun 1, for which
  // find() gives null.
  bool buyShown(int n) {
    Clip* btn = find("shower.gun" + std::to_string(n) + "buy");
    return btn && btn->visible;
  }
  bool markShown(int n) { return at("owned" + std::to_string(n)).visible; }
  void waitMs(int64_t ms) { stage.runTicks(Stage::ticksForMs(ms)); }

  WeaponShop shop_ = WeaponShop::Shore;
};

// ---- the decision when a gun is shown ------------------------------------------

struct Decision {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* what;
  int gun;
  double money;
  // Only true is written to the state; false leaves the starting ownership as it is.
  bool owned;
  bool canBuy;
};

class WeaponShopDecision : public WeaponShopTest, public ::testing::WithParamInterface<Decision> {};

TEST_P(WeaponShopDecision, BuyButtonOrUnableToBuy) {
  const Decision& k = GetParam();
  const WeaponShop shop = k.gun <= 5 ? WeaponShop::Shore : WeaponShop::Neville;
  build(shop);
  state().money = k.money;
  // Money and ownership have to be in place before showGun(), which triggers the decision.
  if (k.owned) gunOwn(state(), k.gun) = true;
  open();
  showGun(k.gun);
  Clip& shower = at("shower");
  EXPECT_TRUE(shower.visible);
  EXPECT_EQ(shower.currentLabel(), "gun" + std::to_string(k.gun));
  EXPECT_FALSE(shower.isPlaying());
  EXPECT_EQ(buyShown(k.gun), k.canBuy);
  EXPECT_EQ(status(), k.canBuy ? "" : kUnableToBuy) << "a gun for sale keeps the drawn line";
  if (k.gun != 1) {
    EXPECT_EQ(at(std::string("shower.") + priceName()).text,
              kit::wholeText(gunPrice(state(), k.gun)));
  } else {
    EXPECT_EQ(find("shower.gun1buy"), nullptr);
    EXPECT_EQ(at("shower.gun_price").text, "") << "gun 1's price is left as drawn";
  }
}

// The limit is inclusive: gun 2 costs 5000, so 5000 brings up the button and 4999 the refusal
// line. Gun 10 turns the same way between 35000 and 34999. The owned cases hold 90000 and are
// refused all the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, WeaponShopDecision,
    ::testing::Values(Decision{"gun2_money_equal_to_price", 2, 5000, false, true},
                      Decision{"gun2_one_dollar_short", 2, 4999, false, false},
                      Decision{"gun3_owned", 3, 90000, true, false},
                      Decision{"gun1_never", 1, 90000, true, false},
                      Decision{"gun5_equal", 5, 10200, false, true},
                      Decision{"gun6_one_dollar_short", 6, 13399, false, false},
                      Decision{"gun10_equal", 10, 35000, false, true},
                      Decision{"gun10_one_dollar_short", 10, 34999, false, false},
                      Decision{"gun9_owned", 9, 90000, true, false}),
    [](const auto& p) { return std::string(p.param.what); });

// ---- the shop, run in each of the two ---------------------------------------------

class EachShop : public WeaponShopTest, public ::testing::WithParamInterface<WeaponShop> {
 protected:
  void SetUp() override { build(GetParam()); }
  int first() const { return firstGunOf(shop_); }
  // The shop's cheapest gun for sale.
  int cheapest() const { return shop_ == WeaponShop::Shore ? 2 : 6; }
  // The two shops format money differently, so expected texts must go through here.
  std::string moneyText(double m) const {
    return shop_ == WeaponShop::Shore ? kit::wholeText(m) : kit::moneyText(m);
  }
};

TEST_P(EachShop, OpensWithTheDisplayHiddenAndTheOwnedMarksOfOwnedGuns) {
  state().money = 1234;
  gunOwn(state(), first() + 2) = true;
  open();
  EXPECT_FALSE(district().isPlaying());
  EXPECT_FALSE(at("shower").visible);
  EXPECT_EQ(money(), moneyText(1234));
  for (int n = first(); n < first() + 5; ++n) {
    // Gun 1 counts as owned though nothing here sets it, because a new state already has it. On
    // the shore guns 1 and 3 are marked, in Neville's shop only gun 8.
    const bool owned = n == first() + 2 || n == 1;
    EXPECT_EQ(markShown(n), owned) << "gun " << n;
  }
}

TEST_P(EachShop, BuyingForAllTheMoneyLeavesZero) {
  const int n = cheapest();
  state().money = gunPrice(state(), n);
  open();
  showGun(n);
  ASSERT_TRUE(buyShown(n));
  buyGun(n);
  EXPECT_EQ(state().money, 0);
  EXPECT_EQ(money(), moneyText(0));
  EXPECT_TRUE(gunOwn(state(), n));
  EXPECT_FALSE(buyShown(n));
  EXPECT_TRUE(markShown(n));
  // A second press where the button was pays nothing more.
  buyGun(n);
  EXPECT_EQ(state().money, 0);
}

TEST_P(EachShop, ABoughtGunReadsUnableToBuyAndStaysMarkedOnReopening) {
  const int n = cheapest() + 1;
  state().money = 100000;
  open();
  showGun(n);
  buyGun(n);
  // The detour by another gun is needed: tapping the gun already on show would not decide again.
  showGun(n - 1);
  showGun(n);
  EXPECT_EQ(status(), kUnableToBuy);
  EXPECT_FALSE(buyShown(n));
  tap("exit");
  open();
  EXPECT_TRUE(markShown(n));
  EXPECT_FALSE(at("shower").visible) << "the display starts hidden again";
  showGun(n);
  EXPECT_EQ(status(), kUnableToBuy);
}

TEST_P(EachShop, APurchaseThatLeavesTooLittleRefusesTheNextGun) {
  const int a = cheapest() + 2;
  const int b = cheapest() + 3;
  // One short of both prices together, so either gun alone is affordable. On the shore these are
  // guns 4 and 5: once gun 4 is paid, 10199 is left against gun 5's 10200.
  state().money = gunPrice(state(), a) + gunPrice(state(), b) - 1;
  open();
  showGun(b);
  EXPECT_TRUE(buyShown(b)) << "affordable before";
  showGun(a);
  buyGun(a);
  showGun(b);
  EXPECT_FALSE(buyShown(b));
  EXPECT_EQ(status(), kUnableToBuy);
}

TEST_P(EachShop, TheDecisionIsTakenWhenTheGunIsShownNotOnEveryTap) {
  const int n = cheapest();
  state().money = gunPrice(state(), n) - 1;
  open();
  showGun(n);
  ASSERT_FALSE(buyShown(n));
  state().money = gunPrice(state(), n);
  showGun(n);
  EXPECT_FALSE(buyShown(n)) << "the gun already on show is not decided again";
  // Showing another gun and coming back forces a new decision, which now sees the full price.
  showGun(n + 1);
  showGun(n);
  EXPECT_TRUE(buyShown(n));
  EXPECT_EQ(status(), "") << "a fresh line for the fresh decision";
}

TEST_P(EachShop, AThumbnailShowsItsGunOnlyOnPressAndReleaseOverIt) {
  open();
  const Rect b = *at("gun" + std::to_string(cheapest()) + "show").stageBounds();
  stage.pointer(Stage::PointerKind::Down, 0, b.center().x, b.center().y);
  stage.tick();
  EXPECT_FALSE(at("shower").visible) << "a press alone shows nothing";
  // Slides 20 units past the edge before lifting, so press and release fall on different places
  // and no click results.
  stage.pointer(Stage::PointerKind::Move, 0, b.center().x, b.y - 20);
  stage.pointer(Stage::PointerKind::Up, 0, b.center().x, b.y - 20);
  stage.tick();
  EXPECT_FALSE(at("shower").visible) << "released away from the thumbnail";
}

TEST_P(EachShop, TheExitStopsTheThumbnailsAndLeavesForTheDistrictView) {
  open();
  Clip& thumb = at("gun" + std::to_string(cheapest()) + "show");
  // The listener is looked up by handler name, which differs by shop: show22 belongs to gun 2,
  // show6 to gun 6.
  const std::string handler = shop_ == WeaponShop::Shore ? "show22" : "show6";
  EXPECT_TRUE(thumb.hasListener(EventKind::Click, handler));
  tap("exit");
  EXPECT_EQ(district().currentFrame(), 1);
  EXPECT_FALSE(district().isPlaying());
}

TEST_P(EachShop, OnlyNevillesExitSaves) {
  const int n = cheapest();
  state().money = gunPrice(state(), n);
  open();
  showGun(n);
  buyGun(n);
  // Asserted before leaving, so a write found later can only come from the exit.
  ASSERT_EQ(store.writes, 0) << "buying itself does not save";
  tap("exit");
  const StoreValue* own = stored("gun" + std::to_string(n) + "own");
  if (shop_ == WeaponShop::Neville) {
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(*own, StoreValue(true));
    // The gun took all the money, and amounts are stored as doubles, hence 0.0.
    EXPECT_EQ(*stored("money"), StoreValue(0.0));
  } else {
    EXPECT_EQ(store.writes, 0);
    EXPECT_EQ(own, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Shops, EachShop, ::testing::Values(WeaponShop::Shore, WeaponShop::Neville),
                         [](const auto& p) {
                           return std::string(p.param == WeaponShop::Shore ? "Shore" : "Neville");
                         });

// ---- Neville's showroom -------------------------------------------------------------

class NevillesShop : public WeaponShopTest {
 protected:
  void SetUp() override { build(WeaponShop::Neville); }
};

TEST_F(NevillesShop, OpeningHidesTheMapsBackControlAndStopsTheSounds) {
  // Drops the calls recorded so far, so the StopAll found below belongs to entering the shop.
  audio.clearCalls();
  open();
  EXPECT_FALSE(g->child("xet")->visible);
  EXPECT_TRUE(std::any_of(audio.calls().begin(), audio.calls().end(),
                          [](const AudioCall& c) { return c.kind == AudioCall::Kind::StopAll; }));
}

TEST_F(NevillesShop, ShowingAGunPlaysTheGlint) {
  // Even with no money the glint has to play: it is tied to showing a gun, not to an offer to buy.
  state().money = 0;
  open();
  showGun(8);
  Clip& glint = at("shower.shimmer");
  EXPECT_TRUE(glint.isPlaying());
  EXPECT_GE(glint.currentFrame(), 2);
  stage.runTicks(kShimmerFrames + 2);
  EXPECT_EQ(glint.currentFrame(), 1) << "the glint comes to rest";
  EXPECT_FALSE(glint.isPlaying());
}

TEST_F(NevillesShop, TheTenthGunEarnsTheCollectorAtOnceAndTopGunLater) {
  for (int n = 1; n <= 9; ++n) gunOwn(state(), n) = true;
  state().money = 35000;
  open();
  showGun(10);
  buyGun(10);
  EXPECT_TRUE(state().achievement_gunnut);
  EXPECT_FALSE(state().achievement_topgun);
  // Tests both sides of the delay: nothing is given 100 ms before it, and the second wait ends 50
  // ms after it.
  waitMs(kTopGunDelayMs - 100);
  EXPECT_FALSE(state().achievement_topgun);
  waitMs(150);
  EXPECT_TRUE(state().achievement_topgun);
}

TEST_F(NevillesShop, TopGunStillComesAfterLeavingTheShop) {
  state().money = 35000;
  open();
  showGun(10);
  buyGun(10);
  EXPECT_FALSE(state().achievement_gunnut) << "guns 2 to 9 are still missing";
  // Leaves while the delay is still running, so the pending award has to outlive the shop frame.
  tap("exit");
  ASSERT_EQ(district().currentFrame(), 1);
  EXPECT_FALSE(state().achievement_topgun);
  waitMs(kTopGunDelayMs + 50);
  EXPECT_TRUE(state().achievement_topgun);
}

TEST_F(NevillesShop, TheCollectorWaitsForTheLastMissingGun) {
  // Leaves out guns 4 and 7, so buying 7 still leaves 4 missing. Gun 10 is owned without being
  // bought here, which must not be enough for top gun.
  for (int n = 1; n <= 10; ++n) gunOwn(state(), n) = n != 4 && n != 7;
  state().money = 100000;
  open();
  showGun(7);
  buyGun(7);
  EXPECT_FALSE(state().achievement_gunnut);
  waitMs(kTopGunDelayMs + 50);
  EXPECT_FALSE(state().achievement_topgun) << "only gun 10's purchase checks top gun";
}

// ---- one source of what is told of a rifle ----------------------------------------------

// Records the texts a drawing writes, cached pieces included.
class TextProbe : public DrawingProbe {
 public:
  // The newline after each call marks where a written run ends, which wrote() needs to match a
  // whole run.
  void text(const std::string& s, double x, double y, double size, Font font, const Color& color,
            Align align) override {
    written += s;
    written += '\n';
    DrawingProbe::text(s, x, y, size, font, color, align);
  }
  // Runs the drawing straight into this probe, so texts inside a cached piece pass through text()
  // too.
  void cached(const std::string&, const Rect&, const std::function<void(Canvas&)>& draw) override {
    draw(*this);
  }
  // Whether `s` was written, whole or a character at a time (tracked text).
  bool wrote(const std::string& s) const {
    // Tracked text arrives one character per call, so "AB" is recorded as A, newline, B, newline.
    // The first search misses that; joined drops the newlines and the second search finds AB.
    std::string joined;
    for (char ch : written) {
      if (ch != '\n') joined += ch;
    }
    return written.find(s + '\n') != std::string::npos || joined.find(s) != std::string::npos;
  }
  std::string written;
};

// The cast to unsigned char is required, since std::toupper is undefined for negative values other
// than EOF.
std::string upper(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

TEST(RifleFacts, ShopsAndTheLoadoutPanelTellTheSameFiguresFromTheGunTable) {
  for (const GunData& gun : kGuns) {
    SCOPED_TRACE(gun.label());
    const GunCard& card = rifleCard(gun.slot);
    const GunRhythm r = gunRhythm(gun);
    EXPECT_EQ(card.name, gun.name);
    EXPECT_EQ(card.rounds, gun.rounds);
    TextProbe shop;
    // Both drawings get the same card, so a figure told by one and not the other points to the
    // drawing code.
    drawShopDisplay(shop, gun.slot <= 5 ? ShopLook::Shore : ShopLook::Showroom, card);
    TextProbe panel;
    drawGunPanel(panel, card);
    // The expected texts are taken from the gun table, not from the card, and the name is looked
    // for in capitals.
    for (const std::string& told : {upper(gun.name), std::to_string(gun.rounds),
                                    formatSeconds(r.fireSeconds), formatSeconds(r.reloadSeconds)}) {
      EXPECT_TRUE(shop.wrote(told)) << "shop: " << told;
      EXPECT_TRUE(panel.wrote(told)) << "panel: " << told;
    }
  }
}

}  // namespace
}  // namespace v2
