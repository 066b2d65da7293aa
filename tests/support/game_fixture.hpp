#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/driver.hpp"
#include "app/game.hpp"
#include "game/game_root.hpp"
#include "game/scenes.hpp"
#include "platform/headless/headless_system.hpp"
#include "platform/headless/recording_audio.hpp"
#include "platform/memory_store.hpp"
#include "platform/random.hpp"
#include "platform/stage.hpp"
#include "state/save_load.hpp"

namespace v2::testing {

// The whole game on headless services with an in-memory store.
class GameFixture : public ::testing::Test {
 protected:
  GameFixture() : random({0.5}), stage(Services{&audio, &store, &system, &random}), driver(stage) {}

  // Builds the game and plays the boot scene into the menu frame.
  void boot() {
    root = &buildGame(stage);
    runUntilFrame(scenes::kMenuFrame);
  }

  // Saves a record whose fields differ from the defaults where it matters.
  void seedSave(double money = 4321, double missionsPlayed = 2) {
    GameState s;
    s.money = money;
    s.missionsPlayed = missionsPlayed;
    SaveLoad::save(s, store);
  }

  void runUntilFrame(int frame, int limit = 2000) {
    for (int i = 0; i < limit && root->currentFrame() != frame; ++i) stage.tick();
    ASSERT_EQ(root->currentFrame(), frame);
  }

  Clip& clip(const std::string& path) {
    Clip* c = driver.find(path);
    if (!c) throw std::runtime_error("no clip " + path);
    return *c;
  }

  void tapClip(const std::string& path) {
    Point p;
    Clip& c = clip(path);
    ASSERT_TRUE(driver.centreOf(c, p)) << path;
    driver.tap(p);
  }

  const StoreValue* stored(const std::string& key) {
    const auto it = store.stores.find(SaveLoad::NAME);
    return it == store.stores.end() ? nullptr : it->second.find(key);
  }

  MemoryStore store;
  RecordingAudio audio;
  HeadlessSystem system;
  FixedRandom random;
  Stage stage;
  Driver driver;
  GameRoot* root = nullptr;
};

}  // namespace v2::testing
