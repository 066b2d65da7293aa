#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/driver.hpp"
#include "platform/headless/headless_system.hpp"
#include "platform/headless/recording_audio.hpp"
#include "platform/memory_store.hpp"
#include "platform/random.hpp"
#include "platform/stage.hpp"

namespace v2 {
class GameRoot;
}

namespace v2::screens {

// The whole game on headless services with an in-memory store, brought up to
// one screen the way a player reaches it. The frame benchmark and the
// cached-versus-live comparison share these so that both look at the same
// pictures.
class GameRun {
 public:
  GameRun();
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  // Ticks until `done` holds; throws std::runtime_error naming `what` if it
  // never does within `limit` ticks.
  void runUntil(const std::function<bool()>& done, const std::string& what, int limit = 3000);
  // Taps the clip at `path`; throws when there is none.
  void tapClip(const std::string& path);

  MemoryStore store;
  RecordingAudio audio;
  HeadlessSystem system;
  FixedRandom random;
  Stage stage;
  Driver driver;
  GameRoot* root = nullptr;
  int steps = 0;  // frames stepped since the screen was entered
};

// A screen the benchmarks draw. `enter` brings a fresh game to it (and throws
// when it cannot); `step`, when set, advances it by one frame before each
// drawn frame (the scope moving, a fire cycle).
struct Screen {
  std::string name;
  std::function<void(GameRun&)> enter;
  std::function<void(GameRun&)> step;
};

// The menu, mission 6 (still, scope moving, fire cycle, left-handed with the
// lens over the fire button), the settings panel, the later contracts
// with the scope moving, mission 10 still and with its stone thrown, the board panel of cutscene 1,
// the board's zoom playing, the mail pile's pan, the final scope shot and the
// office's deep zoom playing on, the apartment's main room, the loadout, the mail inbox, the city
// map and its two district views, both weapon shops with a gun on show, the boxing venue's bet
// screen, a fight and its settlement, the back room's table with a pull under way, the results
// of a won contract, the fail screen and the final scoreboard.
const std::vector<Screen>& allScreens();
// The screen called `name`; throws std::out_of_range for an unknown name.
const Screen& screen(const std::string& name);

}  // namespace v2::screens
