#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/bet_panel.hpp"
#include "game/game_root.hpp"
#include "platform/clip.hpp"
#include "platform/headless/recording_audio.hpp"
#include "platform/memory_store.hpp"
#include "platform/random.hpp"
#include "platform/stage.hpp"
#include "state/save_load.hpp"

namespace v2 {

// A stand-in for the shore district holding one betting game: "Map" on
// frame 1, the way in from 2, the bet screen on 5 and the settlement on 6,
// the frames of the way in playing and the others stopping, as the city has
// them. The random source plays back the draws given.
class BettingFixture : public ::testing::Test {
 protected:
  static constexpr int kWalk = 2;
  static constexpr int kBet = 5;
  static constexpr int kResults = 6;

  BettingFixture() : stage(Services{&audio, &store, nullptr, &random}) {}

  // Builds the game `place` puts on the district with the money held and the
  // draws to come, and stands on the bet screen with the panel shown.
  void openGame(void (*place)(ClipBuilder&, const BettingFrames&), double money,
                std::vector<double> draws) {
    random = FixedRandom(std::move(draws));
    ClipBuilder d("district");
    d.frames(kResults);
    d.label("Map", 1);
    d.script(1, [](Clip& c) { c.stop(); });
    place(d, {"district", kWalk, kBet, kResults});
    ClipBuilder r("test_root");
    r.script(1, [](Clip& c) { c.stop(); }).place("district", d.build(), 1, 1);
    auto root = std::make_shared<GameRoot>(r.build(), &stage);
    stage.setRoot(root);
    g = root.get();
    stage.tick();
    g->state.money = money;
    district().gotoAndPlay(kWalk);
    for (int i = 0; i < 10 && district().currentFrame() != kBet; ++i) stage.tick();
    stage.tick();
  }

  GameState& state() { return g->state; }
  Clip& district() { return *g->child("district"); }
  Clip& at(const std::string& path) {
    Clip* c = district().path(path);
    if (!c) throw std::runtime_error("no clip " + path);
    return *c;
  }
  std::string text(const std::string& path) { return at(path).text; }
  std::string panel(const std::string& child) {
    return text(std::string(bet_panel::kHolder) + "." + bet_panel::kPanel + "." + child);
  }
  void tap(const std::string& path) {
    const Point p = at(path).stageBounds()->center();
    stage.pointer(Stage::PointerKind::Down, 0, p.x, p.y);
    stage.pointer(Stage::PointerKind::Up, 0, p.x, p.y);
    stage.tick();
  }
  void tapPanel(const std::string& child) {
    tap(std::string(bet_panel::kHolder) + "." + bet_panel::kPanel + "." + child);
  }
  // A stake of `hundreds` hundred dollars on `side` ("blue_btn", "red_btn").
  void bet(int hundreds, const char* side) {
    for (int i = 0; i < hundreds; ++i) tapPanel("bet3");
    tapPanel(side);
  }
  const StoreValue* stored(const std::string& key) {
    const auto it = store.stores.find(SaveLoad::NAME);
    return it == store.stores.end() ? nullptr : it->second.find(key);
  }

  RecordingAudio audio;
  MemoryStore store;
  FixedRandom random{{}};
  Stage stage;
  GameRoot* g = nullptr;
};

}  // namespace v2
