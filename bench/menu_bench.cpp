// Costs of the main menu: one tick, one drawn frame at two window sizes, and
// a cold start up to the first drawn menu frame.
#include <benchmark/benchmark.h>

#include "app/game.hpp"
#include "game/game_root.hpp"
#include "content/sound/sound_library.hpp"
#include "app/root_timeline.hpp"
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

void BM_ColdStartToFirstMenuFrame(benchmark::State& state) {
  for (auto _ : state) {
    // What the first start pays once: the sounds and the root timeline.
    benchmark::DoNotOptimize(v2::synthesiseSounds());
    benchmark::DoNotOptimize(v2::buildRootDef());
    Headless h;
    h.root = &v2::buildGame(h.stage);
    while (h.root->currentFrame() != v2::scenes::kMenuFrame) h.stage.tick();
    v2::CairoFrame frame(960, 640);
    v2::SurfaceCache cache;
    v2::CairoCanvas canvas(frame.context(), cache);
    h.stage.draw(canvas);
    cairo_surface_flush(frame.surface());
  }
}
BENCHMARK(BM_ColdStartToFirstMenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace
