/*
 * Boots the game at its main menu and drives it by taps and ticks, checking clip frames, the game
 * state and what reaches the store. A save has to be seeded before boot(), since the menu goes by
 * it in offering to continue and in asking before a new game. Waits are counted in ticks because
 * the buttons, confirmation, credits and age warning are frame animations that come to rest at set
 * frames.
 */
#include <gtest/gtest.h>

#include "game/web_addresses.hpp"
#include "support/game_fixture.hpp"

namespace v2::testing {
namespace {

using MainMenu = GameFixture;

TEST_F(MainMenu, FirstStartShowsGreyContinueAndStartsWithoutConfirmation) {
  boot();
  EXPECT_FALSE(root->state.gameSaved);
  EXPECT_FALSE(root->state.centralLocked);
  EXPECT_FALSE(clip("continue_btn").visible);
  EXPECT_FALSE(clip("continue_noGray").visible);
  EXPECT_TRUE(clip("continueGray_btn").visible);
  EXPECT_TRUE(clip("continue_grayed").visible);
  EXPECT_EQ(root->state.money, 120);

  tapClip("newgame_btn");
  // Without a save the buttons leave at once from "Menu" frame 3 (the root
  // then moves on one frame in the same tick).
  EXPECT_EQ(root->currentFrame(), scenes::menuFrame(4));
  EXPECT_TRUE(root->isPlaying());
  EXPECT_EQ(clip("continueGray_btn").currentLabel(), "out");
  // Leaving the menu writes nothing yet; the fresh save is there once the root has reached the
  // reset frame.
  EXPECT_EQ(store.writes, 0);
  runUntilFrame(scenes::kNewGameReset);
  ASSERT_NE(stored("saved"), nullptr);
  EXPECT_EQ(std::get<double>(*stored("money")), 120);
}

TEST_F(MainMenu, ExitSequenceSendsButtonsOutAtItsFrames) {
  boot();
  stage.runTicks(45);  // every entry animation has finished
  tapClip("newgame_btn");
  Clip& newgame = clip("newgame_btn");
  Clip& credits = clip("credits_btn");
  // Sent to frame 24 by "Menu" frame 3, then one frame on in the same tick.
  EXPECT_EQ(newgame.currentFrame(), 25);
  EXPECT_EQ(credits.currentFrame(), 25);
  // Over these two root frames credits moves by two, from 25 to 27, but newgame gets from 25 to
  // 30, so it was sent ahead in between. Afterwards both move three frames in three.
  runUntilFrame(scenes::menuFrame(6));
  EXPECT_EQ(newgame.currentFrame(), 30);
  EXPECT_EQ(credits.currentFrame(), 27);
  runUntilFrame(scenes::menuFrame(9));
  EXPECT_EQ(newgame.currentFrame(), 33);
  EXPECT_EQ(credits.currentFrame(), 30);
}

TEST_F(MainMenu, ContinueLoadsTheSaveAndEntersTheApartment) {
  seedSave(4321, 2);
  boot();
  EXPECT_TRUE(root->state.gameSaved);
  EXPECT_TRUE(clip("continue_btn").visible);
  EXPECT_FALSE(clip("continueGray_btn").visible);
  EXPECT_EQ(root->state.money, 4321);
  // The tap goes to a separate press clip, not to the visible continue_btn. Without a save the
  // same clip can be tapped, but the menu stays.
  tapClip("continue_btnPress");
  EXPECT_EQ(root->currentScene(), scenes::kAppartment);
  EXPECT_FALSE(root->isPlaying());
  EXPECT_EQ(root->state.missionsPlayed, 2);
}

TEST_F(MainMenu, GreyContinueWithoutSaveStaysOnTheMenu) {
  boot();
  tapClip("continue_btnPress");
  EXPECT_EQ(root->currentFrame(), scenes::kMenuFrame);
}

TEST_F(MainMenu, NewGameWithSaveAsksFirstAndNoKeepsEverything) {
  seedSave(4321, 3);
  boot();
  // Counted after seeding and boot, so the comparison at the end sees only writes caused by the
  // taps.
  const int writesBefore = store.writes;
  tapClip("newgame_btn");
  Clip& confirm = clip("newGame_confirm");
  EXPECT_EQ(root->currentFrame(), scenes::kMenuFrame);
  stage.runTicks(12);
  EXPECT_EQ(confirm.currentFrame(), 11);
  EXPECT_FALSE(confirm.isPlaying());
  tapClip("no_btn");
  EXPECT_EQ(confirm.currentLabel(), "noStart");
  stage.runTicks(12);
  EXPECT_EQ(confirm.currentFrame(), 1);
  EXPECT_EQ(root->currentFrame(), scenes::kMenuFrame);
  EXPECT_EQ(root->state.money, 4321);
  EXPECT_EQ(store.writes, writesBefore);
}

TEST_F(MainMenu, ConfirmButtonsAreWiredOnlyOnceTheConfirmationStands) {
  seedSave();
  boot();
  tapClip("newgame_btn");
  // Three ticks are too early and twelve in all are enough, which is why other tests run 12 before
  // tapping yes or no.
  stage.runTicks(3);
  EXPECT_FALSE(clip("yes_btn").listens(EventKind::Press));
  stage.runTicks(9);
  EXPECT_TRUE(clip("yes_btn").listens(EventKind::Press));
}

TEST_F(MainMenu, YesResetsAndSavesBeforeTheStory) {
  seedSave(4321, 3);
  GameState withMedal;
  withMedal.money = 4321;
  withMedal.missionsPlayed = 3;
  withMedal.achievement_firstkill = true;
  withMedal.readspam = true;
  // Replaces the seeded save and must come before boot(). Money and missionsPlayed are there to be
  // reset, while the achievement and readspam have to survive.
  SaveLoad::save(withMedal, store);
  boot();
  tapClip("newgame_btn");
  stage.runTicks(12);
  tapClip("yes_btn");
  // A confirmed start leaves from "Menu" frame 2, one frame earlier than the
  // path without a save.
  EXPECT_EQ(root->currentFrame(), scenes::menuFrame(3));
  EXPECT_EQ(clip("continue_btn").currentLabel(), "out");
  runUntilFrame(scenes::kStoryPart1);
  EXPECT_EQ(std::get<double>(*stored("money")), 120);
  EXPECT_EQ(std::get<double>(*stored("missionsPlayed")), 0);
  EXPECT_EQ(std::get<bool>(*stored("achievement_firstkill")), true);
  EXPECT_EQ(std::get<bool>(*stored("readspam")), true);
  EXPECT_TRUE(root->isPlaying());
}

TEST_F(MainMenu, CreditsOpenAndCloseReloadTheSave) {
  seedSave(4321, 3);
  boot();
  stage.runTicks(45);
  root->state.money = 1;           // an unsaved change
  root->state.company1count = 99;  // a field that is never saved
  tapClip("credits_btn");
  Clip& credits = clip("credits_mc");
  stage.runTicks(30);
  EXPECT_EQ(root->currentFrame(), scenes::menuFrame(2));
  EXPECT_EQ(credits.currentFrame(), 25);
  EXPECT_FALSE(credits.isPlaying());

  // The text scrolls up 2 units a frame while open.
  Clip& scroller = clip("credits_mc.a");
  const double y0 = scroller.y;
  stage.runTicks(5);
  EXPECT_DOUBLE_EQ(scroller.y, y0 - 10);

  tapClip("exit_cred");
  EXPECT_EQ(root->currentFrame(), scenes::kMenuFrame);
  EXPECT_EQ(credits.currentFrame(), 1);
  // Closing the credits does not bring back the age warning, whereas goMainMenu() shows it again
  // from frame 1.
  EXPECT_FALSE(clip("warning").visible);
  EXPECT_EQ(root->state.money, 4321);
  // The save holds no value for this field, so 50 shows that the state starts anew before loading;
  // loading over the old state would leave 99.
  EXPECT_EQ(root->state.company1count, 50);
  // Closing stops the scrolling at once.
  EXPECT_FALSE(credits.listens(EventKind::EnterFrame));
}

TEST_F(MainMenu, CreditsTextWrapsAroundFromTheTop) {
  boot();
  stage.runTicks(45);
  tapClip("credits_btn");
  stage.runTicks(30);
  Clip& scroller = clip("credits_mc.a");
  // Plain scrolling would give -1203 after one tick; 158 shows that the wrap happens within that
  // same tick.
  scroller.y = -1201;
  stage.runTicks(1);
  EXPECT_DOUBLE_EQ(scroller.y, 158);
}

TEST_F(MainMenu, WebButtonsOpenTheirPages) {
  boot();
  stage.runTicks(45);
  tapClip("fb_btn");
  tapClip("varnley1_btn");
  ASSERT_EQ(system.urls.size(), 2u);
  EXPECT_EQ(system.urls[0], web::kStudioSocialPage);
  EXPECT_EQ(system.urls[1], web::kPrequelStorePage);
  EXPECT_EQ(root->currentFrame(), scenes::kMenuFrame);
}

TEST_F(MainMenu, AgeWarningRestartsTheButtonAnimationsAtItsFrame40) {
  boot();
  Clip& warning = clip("warning");
  // Brings the warning to frame 39, one short of the frame under test: starting from frame 1 this
  // makes 38 ticks.
  stage.runTicks(38 - warning.currentFrame() + 1);
  Clip& newgame = clip("newgame_btn");
  // Every entry animation has finished by now.
  EXPECT_EQ(newgame.currentFrame(), 23);
  while (warning.currentFrame() != 40) stage.tick();
  EXPECT_FALSE(warning.isPlaying());
  // Each button restarts at a frame of its own, so they come in staggered and not together.
  EXPECT_EQ(newgame.currentFrame(), 5);
  EXPECT_EQ(clip("credits_btn").currentFrame(), 1);
  EXPECT_EQ(clip("continueGray_btn").currentFrame(), 10);
}

TEST_F(MainMenu, GoingToTheBackgroundQuits) {
  boot();
  stage.deactivate();
  EXPECT_TRUE(system.quitRequested());
}

TEST_F(MainMenu, GoMainMenuStopsSoundsAndRerunsTheMenuFrame) {
  seedSave(700, 2);
  boot();
  tapClip("continue_btnPress");
  // An unsaved change: the 700 expected below shows that the save is loaded again and this value
  // is dropped.
  root->state.money = 5;
  root->playSound(root->city_sound, -1);
  root->goMainMenu();
  EXPECT_EQ(root->currentFrame(), scenes::kMenuFrame);
  EXPECT_FALSE(root->isPlaying());
  EXPECT_EQ(root->state.money, 700);
  EXPECT_TRUE(clip("warning").visible);
  EXPECT_EQ(clip("warning").currentFrame(), 1);
}

TEST_F(MainMenu, MemoryReleaseRunsSixFramesThenOnceMore) {
  boot();
  root->startGC();
  stage.runTicks(3);
  root->startGC();  // restarts the count, does not double the calls
  // Taken after the second start, when the first run is only three ticks in. If both runs were
  // alive, the next six ticks would count more than six collections.
  const int before = system.collections;
  stage.runTicks(6);
  EXPECT_EQ(system.collections - before, 6);
  stage.runTicks(2);  // 40 ms later
  EXPECT_EQ(system.collections - before, 7);
  // Ten further ticks show that the late call comes once and does not repeat.
  stage.runTicks(10);
  EXPECT_EQ(system.collections - before, 7);
}

}  // namespace
}  // namespace v2::testing
