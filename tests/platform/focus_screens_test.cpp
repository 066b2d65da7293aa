// The arrow keys and Enter on the game's own screens: the order the focus
// ring takes over the menu and a shop, the greyed and hidden buttons it
// passes by, and Enter leading exactly where a tap leads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_root.hpp"
#include "state/save_load.hpp"
#include "state/state_json.hpp"
#include "support/screen_setups.hpp"

namespace v2 {
namespace {

using K = Stage::Key;

class FocusOnScreens : public ::testing::Test {
 protected:
  void enter(const std::string& screen) { screens::screen(screen).enter(run); }
  std::string focused() {
    return run.stage.focused() ? run.stage.focused()->name() : std::string("(none)");
  }
  // The names the ring stands on after each key.
  std::vector<std::string> walk(const std::vector<K>& keys) {
    std::vector<std::string> out;
    for (K k : keys) {
      run.driver.key(k);
      out.push_back(focused());
    }
    return out;
  }
  // Everything a tap or a key press could have changed, a second later.
  std::string outcome() {
    run.stage.runTicks(30);
    return stateToJson(run.root->state).dump() + " @" + std::to_string(run.root->currentFrame());
  }

  screens::GameRun run;
};

TEST_F(FocusOnScreens, TheMenuGoesDownItsButtonsAndSkipsTheGreyContinue) {
  enter("menu");
  ASSERT_FALSE(run.root->state.gameSaved);
  EXPECT_EQ(walk({K::Down, K::Down, K::Down, K::Up, K::Up}),
            (std::vector<std::string>{"achievements_btn", "newgame_btn", "credits_btn",
                                      "newgame_btn", "achievements_btn"}));
  // Below the credits is the settings gear; left of it the prequel's button
  // and the community button.
  EXPECT_EQ(walk({K::Down, K::Down, K::Down, K::Left, K::Left, K::Right, K::Right}),
            (std::vector<std::string>{"newgame_btn", "credits_btn", "settings_btn", "varnley1_btn",
                                      "fb_btn", "varnley1_btn", "settings_btn"}));
}

TEST_F(FocusOnScreens, WithASaveTheMenuReachesContinue) {
  GameState saved;
  saved.missionsPlayed = 2;
  SaveLoad::save(saved, run.store);
  enter("menu");
  ASSERT_TRUE(run.root->state.gameSaved);
  EXPECT_EQ(walk({K::Down, K::Down, K::Down}),
            (std::vector<std::string>{"achievements_btn", "continue_btnPress", "newgame_btn"}));
}

// The shop: from the exit down to the rack of guns, along it, and up to the
// buy button above them.
TEST_F(FocusOnScreens, AShopGoesFromTheExitToTheRackAndUpToBuy) {
  enter("shop_shore");
  EXPECT_EQ(
      walk({K::Right, K::Down, K::Right, K::Right, K::Up, K::Up}),
      (std::vector<std::string>{"exit", "gun1show", "gun2show", "gun3show", "gun2buy", "exit"}));
}

// Enter on a button leads where a tap on it leads, on each kind of screen.
struct EnterCase {
  std::string screen;
  std::vector<K> keys;  // they end on `button`
  std::string button;
};

void PrintTo(const EnterCase& c, std::ostream* os) {
  *os << c.screen << "." << c.button;
}

class EnterLikeATap : public FocusOnScreens, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterLikeATap, SameOutcome) {
  const EnterCase& c = GetParam();
  enter(c.screen);
  walk(c.keys);
  ASSERT_EQ(focused(), c.button);
  run.driver.key(K::Enter);
  const std::string keyed = outcome();

  // The same screen again, the same ticks spent, and a tap on the button.
  screens::GameRun tapRun;
  screens::screen(c.screen).enter(tapRun);
  tapRun.stage.runTicks(static_cast<int>(c.keys.size()));
  Point at;
  ASSERT_TRUE(tapRun.driver.centreOf(*tapRun.driver.find(c.button), at));
  tapRun.driver.tap(at);
  tapRun.stage.runTicks(30);
  EXPECT_EQ(keyed, stateToJson(tapRun.root->state).dump() + " @" +
                       std::to_string(tapRun.root->currentFrame()));
}

INSTANTIATE_TEST_SUITE_P(Screens, EnterLikeATap,
                         ::testing::Values(EnterCase{"menu", {K::Down, K::Down}, "newgame_btn"},
                                           EnterCase{"shop_shore", {K::Right, K::Down}, "gun1show"},
                                           EnterCase{"shop_shore",
                                                     {K::Right, K::Down, K::Right, K::Right, K::Up},
                                                     "gun2buy"},
                                           EnterCase{"results", {K::Down}, "goHome_btn"},
                                           EnterCase{"mail", {K::Down, K::Down}, "btn2"}));

// The loadout's guns stop answering a touch held longer than a tap (it
// becomes a scroll of the strip); Enter held as long still picks the gun.
TEST_F(FocusOnScreens, EnterHeldLongOnALoadoutGunStillPicksIt) {
  enter("loadout");
  EXPECT_EQ(walk({K::Down, K::Down, K::Down}), (std::vector<std::string>{"gun1", "gun2", "gun3"}));
  run.stage.keyDown(K::Enter);
  run.stage.runTicks(15);
  run.stage.keyUp(K::Enter);
  run.stage.runTicks(5);
  EXPECT_EQ(run.root->state.selectID, "gun3");
}

// In a contract the hidden reload button is passed by until the empty gun
// shows it; Enter on fire fires as a touch does.
TEST_F(FocusOnScreens, TheReloadButtonIsReachedOnlyOnceItShows) {
  enter("mission6_still");
  EXPECT_EQ(walk({K::Down, K::Down, K::Up}),
            (std::vector<std::string>{"open_menu", "firebtn", "open_menu"}));
  run.driver.key(K::Down);
  ASSERT_EQ(focused(), "firebtn");
  const double shots = run.root->state.shotsfired;
  run.driver.key(K::Enter);
  EXPECT_EQ(run.root->state.shotsfired, shots + 1);
  Clip* reload = run.root->missionHolder()->child("reload_btn");
  ASSERT_NE(reload, nullptr);
  run.runUntil([&] { return reload->visible; }, "the reload button", 200);
  std::vector<std::string> names;
  for (Clip* c : run.stage.focusables()) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"open_menu", "firebtn", "reload_btn"}));
}

}  // namespace
}  // namespace v2
