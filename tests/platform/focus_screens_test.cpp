// The arrow keys and Enter on the game's own screens: the order the focus
// ring takes over the menu and a shop, the greyed and hidden buttons it
// passes by, and Enter leading exactly where a tap leads.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/game.hpp"
#include "content/drawing_probe.hpp"
#include "game/game_root.hpp"
#include "game/scenes.hpp"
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

// Whether a clip's own art puts any ink on the stage now.
bool drawsInk(const Clip& c) {
  if (!c.def().art) return false;
  DrawingProbe probe;
  c.def().art(probe, c);
  return !probe.bounds().empty();
}

// While the age warning plays the menu's buttons are not drawn yet; the
// arrows reach each one exactly on the ticks it shows, from the menu's first
// frame until the buttons have come in. The continue button's touch area is
// reached while the button under it shows.
TEST_F(FocusOnScreens, TheMenuButtonsAreReachedOnlyOnceTheAgeWarningLetsThemIn) {
  GameState saved;
  saved.missionsPlayed = 2;
  SaveLoad::save(saved, run.store);
  run.root = &buildGame(run.stage);
  run.runUntil([&] { return run.root->currentFrame() == scenes::kMenuFrame; }, "the menu");
  const std::vector<std::pair<std::string, std::string>> buttons{
      {"newgame_btn", "newgame_btn"},
      {"credits_btn", "credits_btn"},
      {"settings_btn", "settings_btn"},
      {"continue_btnPress", "continue_btn"}};
  int hiddenTicks = 0;
  for (int tick = 0; tick < 90; ++tick) {
    const auto reached = run.stage.focusables();
    for (const auto& [control, look] : buttons) {
      const Clip* c = run.root->child(control);
      ASSERT_NE(c, nullptr) << control;
      const bool isReached = std::find(reached.begin(), reached.end(), c) != reached.end();
      const bool drawn = drawsInk(*run.root->child(look));
      EXPECT_EQ(isReached, drawn) << control << " at tick " << tick;
      hiddenTicks += drawn ? 0 : 1;
    }
    run.stage.tick();
  }
  EXPECT_GT(hiddenTicks, 0);  // the warning did hold them back for a while
  EXPECT_TRUE(drawsInk(*run.root->child("newgame_btn")));
}

// The club's greyed TOP LEVEL still answers a tap with the refusal, but the
// arrows pass it by from the moment the upgrade reaches it.
TEST_F(FocusOnScreens, TheClubsTopLevelButtonIsPassedBy) {
  enter("club_owned");
  auto reached = [&](const std::string& name) {
    for (Clip* c : run.stage.focusables()) {
      if (c->name() == name) return true;
    }
    return false;
  };
  EXPECT_TRUE(reached("upgrade1_btn"));
  EXPECT_TRUE(reached("upgrade3_btn"));
  run.root->state.money = 1e6;
  run.root->state.upgrade3 = 7;
  run.tapClip("club_info.upgrade3_btn");
  run.stage.runTicks(2);
  ASSERT_EQ(run.root->state.upgrade3, 8);
  EXPECT_FALSE(reached("upgrade3_btn"));
  EXPECT_TRUE(reached("upgrade1_btn"));
  EXPECT_TRUE(reached("upgrade2_btn"));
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
