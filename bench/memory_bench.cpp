// Memory over a tour of the whole game at 1920x1080, drawn as the desktop
// draws it (one bitmap cache with its default budget, one output frame): the
// boot and intro frame by frame, every story stretch, the menu and hub
// screens, and every contract's play frames. Reports the bitmap cache's peak
// bytes and the process's peak resident memory; run it on its own, since the
// resident peak counts everything the process ever held.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <string>

#include "app/game.hpp"
#include "flow/story/stretches.hpp"
#include "game/game_root.hpp"
#include "game/scenes.hpp"
#include "missions/catalogue/catalogue.hpp"
#include "missions/mission_builder.hpp"
#include "missions/missions_scene.hpp"
#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "platform/process_memory.hpp"
#include "support/screen_setups.hpp"

namespace {

using v2::screens::GameRun;

// Story frames drawn one in this many; their layers change far more slowly.
constexpr int kStoryStride = 6;
// Play frames drawn of each contract.
constexpr int kPlayFrames = 30;

struct Tour {
  v2::CairoFrame frame{1920, 1080};
  v2::SurfaceCache cache;
  int drawn = 0;

  void draw(GameRun& run) {
    {
      v2::CairoCanvas canvas(frame.context(), cache);
      run.stage.draw(canvas);
    }
    cairo_surface_flush(frame.surface());
    ++drawn;
  }

  void bootAndIntro() {
    GameRun run;
    run.root = &v2::buildGame(run.stage);
    while (run.root->currentFrame() != v2::scenes::kMenuFrame) {
      run.stage.tick();
      draw(run);
    }
  }

  void stories() {
    GameRun run;
    run.root = &v2::buildGame(run.stage);
    for (const auto& s : v2::story::stretchTable()) {
      run.root->gotoAndPlay(s.first);
      for (int f = s.first; f < v2::story::labelFrame(s); f += kStoryStride) {
        run.stage.runTicks(kStoryStride);
        draw(run);
      }
    }
  }

  void screens() {
    for (const auto& screen : v2::screens::allScreens()) {
      GameRun run;
      screen.enter(run);
      for (int i = 0; i < (screen.step ? kPlayFrames : 1); ++i) {
        if (screen.step) screen.step(run);
        draw(run);
      }
    }
  }

  void contracts() {
    for (const auto& m : v2::missionCatalogue()) {
      if (!m.clip) continue;
      GameRun run;
      run.root = &v2::buildGame(run.stage);
      v2::startMissionDirectly(*run.root, m.record.index, 1);
      for (int i = 0; i < 600; ++i) {
        v2::Clip* h = run.root->missionHolder();
        if (h && h->currentFrame() == v2::mission_frames::kPlay) break;
        run.stage.tick();
        if (i % kStoryStride == 0) draw(run);
      }
      for (int i = 0; i < kPlayFrames; ++i) {
        run.stage.tick();
        draw(run);
      }
    }
  }
};

double peakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) * 1024.0;  // reported in KiB
}

void BM_WholeGameMemory(benchmark::State& state) {
  v2::keepProcessMemoryCompact();  // as the game does
  double cachePeak = 0;
  int drawn = 0;
  for (auto _ : state) {
    Tour tour;
    tour.bootAndIntro();
    tour.stories();
    tour.screens();
    tour.contracts();
    cachePeak = std::max(cachePeak, static_cast<double>(tour.cache.peakBytes()));
    drawn = tour.drawn;
  }
  state.counters["peak_cache_bytes"] = cachePeak;
  state.counters["peak_rss_bytes"] = peakResidentBytes();
  state.counters["frames_drawn"] = drawn;
}
BENCHMARK(BM_WholeGameMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
