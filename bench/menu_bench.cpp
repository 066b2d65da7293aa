// Costs of the main menu: one tick and one drawn frame at two window sizes
// (the cold start to its first frame is in the frame benchmark).
#include <benchmark/benchmark.h>

#include "app/game.hpp"
#include "game/game_root.hpp"
#include "game/scenes.hpp"
#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "platform/headless/headless_system.hpp"
#include "platform/headless/recording_audio.hpp"
#include "platform/memory_store.hpp"
#include "platform/random.hpp"
#include "platform/stage.hpp"

namespace {

struct Headless {
  v2::MemoryStore store;
  v2::RecordingAudio audio;
  v2::HeadlessSystem system;
  v2::SeededRandom random{1};
  v2::Stage stage{v2::Services{&audio, &store, &system, &random}};
  v2::GameRoot* root = nullptr;

  void bootToMenu() {
    root = &v2::buildGame(stage);
    while (root->currentFrame() != v2::scenes::kMenuFrame) stage.tick();
    stage.runTicks(60);  // the entry animations and the age warning are over
  }
};

void BM_MenuTick(benchmark::State& state) {
  Headless h;
  h.bootToMenu();
  for (auto _ : state) h.stage.tick();
}
BENCHMARK(BM_MenuTick);

void BM_MenuDraw(benchmark::State& state) {
  Headless h;
  h.bootToMenu();
  v2::CairoFrame frame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  v2::SurfaceCache cache;
  for (auto _ : state) {
    v2::CairoCanvas canvas(frame.context(), cache);
    h.stage.draw(canvas);
    cairo_surface_flush(frame.surface());
  }
}
BENCHMARK(BM_MenuDraw)->Args({960, 640})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace
