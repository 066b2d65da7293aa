#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "content/ui_clips.hpp"
#include "game/game_root.hpp"
#include "platform/clip.hpp"
#include "platform/headless/recording_audio.hpp"
#include "platform/memory_store.hpp"
#include "platform/random.hpp"
#include "platform/stage.hpp"
#include "state/save_load.hpp"

namespace v2::testing {

// A root holding one stand-in district clip, `district`, on a stage with
// recorded sound, a save store in memory and fixed random draws (none until
// some are given). With `withXet` the map's back control `xet` stands beside
// the district, as on the city's map.
class DistrictFixture : public ::testing::Test {
 protected:
  DistrictFixture() : stage(Services{&audio, &store, nullptr, &random}) {}

  // Puts the district on a fresh root and runs its first frame.
  void mount(ClipBuilder& d, bool withXet) {
    ClipBuilder r("test_root");
    r.script(1, [](Clip& c) { c.stop(); }).place("district", d.build(), 1, 1);
    if (withXet) r.place("xet", makeButtonDef("xet", 30, 30, [](Canvas&, bool) {}), 1, 1, 440, 0);
    auto root = std::make_shared<GameRoot>(r.build(), &stage);
    stage.setRoot(root);
    g = root.get();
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

  // Enters the district's `frame` afresh from its view on frame 1.
  void enter(int frame) {
    district().gotoAndStop(1);
    district().gotoAndStop(frame);
    stage.tick();
  }
  // A tap at a stage point, then one tick.
  void tapAt(Point p) {
    stage.pointer(Stage::PointerKind::Down, 0, p.x, p.y);
    stage.pointer(Stage::PointerKind::Up, 0, p.x, p.y);
    stage.tick();
  }
  void tap(const std::string& path) { tapAt(at(path).stageBounds()->center()); }
  // A value of the saved game, or null when it was never saved.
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

}  // namespace v2::testing
