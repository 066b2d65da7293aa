#include <gtest/gtest.h>

#include "support/game_fixture.hpp"

namespace v2::testing {
namespace {

using Found = KeyValueStore::Found;

// The menu reads the store once and keeps what it read; a save it could not
// read is never written over until a new game is confirmed.
class MenuSaveGuard : public GameFixture {
 protected:
  double storedMoney() {
    const StoreValue* v = stored("money");
    return v ? std::get<double>(*v) : -1;
  }
  void confirmNewGame() {
    tapClip("newgame_btn");
    stage.runTicks(12);
    tapClip("yes_btn");
    runUntilFrame(scenes::kNewGameReset);
  }
};

TEST_F(MenuSaveGuard, ContinueLoadsWhatTheMenuReadEvenIfTheStoreFailsLater) {
  seedSave(4321, 2);
  // Any read after the first fails.
  for (int n = 2; n < 10; ++n) store.failReads[n] = Found::unreadable;
  boot();
  EXPECT_EQ(store.reads, 1);
  EXPECT_TRUE(root->state.gameSaved);
  EXPECT_FALSE(clip("saveNotice").visible);
  tapClip("continue_btnPress");
  EXPECT_EQ(root->currentScene(), scenes::kAppartment);
  EXPECT_EQ(root->state.money, 4321);
  EXPECT_EQ(root->state.missionsPlayed, 2);
  root->save();
  EXPECT_EQ(storedMoney(), 4321);
  EXPECT_EQ(std::get<double>(*stored("missionsPlayed")), 2);
}

TEST_F(MenuSaveGuard, UnreadableSaveIsShownAndNeverWrittenOverUntilANewGameIsConfirmed) {
  seedSave(4321, 9);
  store.failReads[1] = Found::unreadable;
  boot();
  EXPECT_FALSE(root->state.gameSaved);
  EXPECT_TRUE(clip("continueGray_btn").visible);
  ASSERT_TRUE(clip("saveNotice").visible);
  EXPECT_EQ(clip("saveNotice").text, "memory/Varnley2");
  const int writes = store.writes;
  root->save();  // any save from the menu or the credits is held
  EXPECT_EQ(store.writes, writes);

  // New Game asks first, and "NO" keeps the save.
  tapClip("newgame_btn");
  stage.runTicks(12);
  ASSERT_TRUE(clip("no_btn").listens(EventKind::Press));
  tapClip("no_btn");
  stage.runTicks(12);
  root->save();
  EXPECT_EQ(store.writes, writes);
  EXPECT_EQ(storedMoney(), 4321);

  confirmNewGame();
  EXPECT_EQ(storedMoney(), 120);
  EXPECT_EQ(std::get<double>(*stored("missionsPlayed")), 0);
}

TEST_F(MenuSaveGuard, UnusableSaveIsCopiedAsideBeforeAnythingIsWritten) {
  struct Case {
    const char* name;
    Found found;     // what the menu's read finds
    bool copyFails;  // the copy aside fails
    bool held;       // saves are held and the notice shows
  };
  const Case cases[] = {
      {"not parsed", Found::notParsed, false, false},
      {"not parsed, copy fails", Found::notParsed, true, true},
      {"read error, copy fails", Found::unreadable, true, true},
  };
  for (const Case& c : cases) {
    MemoryStore fresh;
    fresh.stores[SaveLoad::NAME].set("money", 77.0);
    fresh.failReads[1] = c.found;
    fresh.failSetAside = c.copyFails;
    SavedGame saved;
    const SavedGame::Found found = saved.readAtMenuEntry(fresh);
    EXPECT_EQ(found == SavedGame::Found::unreadable, c.held) << c.name;
    EXPECT_EQ(saved.held(), c.held) << c.name;
    if (c.found == Found::notParsed) {
      EXPECT_EQ(fresh.setAsides, 1) << c.name;
    }
    EXPECT_EQ(saved.save(GameState{}, fresh), !c.held) << c.name;
    EXPECT_EQ(fresh.writes, c.held ? 0 : 1) << c.name;
    saved.allowOverwrite();
    EXPECT_TRUE(saved.save(GameState{}, fresh)) << c.name;
  }
}

}  // namespace
}  // namespace v2::testing
