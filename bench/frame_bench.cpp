// One drawn frame of each screen the player sees most, at the phone-sized and
// the full-HD output: with the cached layers warm, with every layer drawn live
// from vectors, and the first frame of each screen with its caches cold.
//
// Names read Frame/<screen>/<width>x<height>/<cached|live> and
// FirstFrame/<screen>/<width>x<height> (every cache built in that frame),
// FirstFrames/<screen>/<width>x<height>/spread (built within the desktop's
// frame budget: the slowest frame until the screen is whole),
// UnchangedFrame/<screen> (a frame found to look like the last one, not
// drawn) and ColdStartToFirstMenuFrame/<width>x<height>. Compare the medians of
// --benchmark_repetitions=5. Screens with a step (the scope moving, a fire
// cycle) advance one game frame before each drawn frame, outside the timing.
// Counters, the same on every line so that csv and json reports hold one
// table (zero where one does not apply): cache_bytes is what the bitmap cache
// holds after the run; evictions is the bitmaps a frame pushed out of the
// budget (anything above zero on a warm screen means its layers do not fit
// the budget); frames is how many frames a spread first frame took.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "app/game.hpp"
#include "app/root_timeline.hpp"
#include "content/sound/sound_library.hpp"
#include "game/game_root.hpp"
#include "game/scenes.hpp"
#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/font_cache.hpp"
#include "platform/cairo/layer_builds.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "support/screen_setups.hpp"

namespace {

using v2::screens::GameRun;
using v2::screens::Screen;

struct Size {
  int width;
  int height;
  std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};
constexpr Size kSizes[] = {{960, 640}, {1920, 1080}};
// What the desktop lets a frame spend on building cached layers.
constexpr double kBuildBudgetMs = 12;

// Game frames drawn before timing, so that every layer a moving screen shows
// has been seen once (the scope's round trip is 90 frames).
constexpr int kWarmFrames = 100;

struct Counters {
  std::size_t cacheBytes = 0;
  double evictionsPerFrame = 0;
  int frames = 0;
};

void report(benchmark::State& state, const Counters& c) {
  state.counters["cache_bytes"] = static_cast<double>(c.cacheBytes);
  state.counters["evictions"] = c.evictionsPerFrame;
  state.counters["frames"] = c.frames;
}

void drawFrame(GameRun& run, v2::CairoFrame& frame, v2::SurfaceCache& cache, v2::Layers layers) {
  {
    v2::CairoCanvas canvas(frame.context(), cache, layers);
    run.stage.draw(canvas);
  }
  cairo_surface_flush(frame.surface());
}

void step(benchmark::State& state, const Screen& screen, GameRun& run) {
  if (!screen.step) return;
  state.PauseTiming();
  screen.step(run);
  state.ResumeTiming();
}

void warmFrame(benchmark::State& state, const Screen& screen, Size size, v2::Layers layers) {
  GameRun run;
  screen.enter(run);
  v2::CairoFrame frame(size.width, size.height);
  v2::SurfaceCache cache;
  for (int i = 0; i < (screen.step ? kWarmFrames : 1); ++i) {
    if (screen.step) screen.step(run);
    drawFrame(run, frame, cache, layers);
  }
  const std::size_t evictedBefore = cache.evictions();
  for (auto _ : state) {
    step(state, screen, run);
    drawFrame(run, frame, cache, layers);
  }
  const double evicted = static_cast<double>(cache.evictions() - evictedBefore);
  report(state, {.cacheBytes = cache.bytes(),
                 .evictionsPerFrame = evicted / static_cast<double>(state.iterations())});
}

// The first frame of a screen: every bitmap it caches and every text it
// measures is made in that frame.
void firstFrame(benchmark::State& state, const Screen& screen, Size size) {
  GameRun run;
  screen.enter(run);
  v2::CairoFrame frame(size.width, size.height);
  std::size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto cache = std::make_unique<v2::SurfaceCache>();
    v2::FontCache::shared().forgetText();
    state.ResumeTiming();
    drawFrame(run, frame, *cache, v2::Layers::Cached);
    state.PauseTiming();
    bytes = cache->bytes();
    cache.reset();
    state.ResumeTiming();
  }
  report(state, {.cacheBytes = bytes});
}

// The first frames of a screen as the desktop draws them: missing layers are
// built within the frame budget (large ones in bands), and the screen shows
// once every layer is whole. The time is that of the slowest of those frames;
// `frames` counts them.
void spreadFirstFrames(benchmark::State& state, const Screen& screen, Size size) {
  GameRun run;
  screen.enter(run);
  v2::CairoFrame frame(size.width, size.height);
  const auto now = [] {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  };
  int frames = 0;
  for (auto _ : state) {
    v2::SurfaceCache cache;
    v2::LayerBuilds builds(kBuildBudgetMs, now);
    double slowest = 0;
    frames = 0;
    bool complete = false;
    while (!complete) {
      const double start = now();
      builds.beginFrame();
      {
        v2::CairoCanvas canvas(frame.context(), cache);
        canvas.setBuilds(&builds);
        run.stage.draw(canvas);
      }
      cairo_surface_flush(frame.surface());
      slowest = std::max(slowest, now() - start);
      complete = builds.complete();
      ++frames;
    }
    state.SetIterationTime(slowest / 1000.0);
  }
  report(state, {.frames = frames});
}

// A frame that looks like the last one: what deciding that costs (the frame
// digest, all the drawing calls folded without painting). It does not depend
// on the output size.
void unchangedFrame(benchmark::State& state, const Screen& screen) {
  GameRun run;
  screen.enter(run);
  v2::CairoFrame frame(1920, 1080);
  v2::SurfaceCache cache;
  drawFrame(run, frame, cache, v2::Layers::Cached);
  v2::CairoFrame measureFrame(1, 1);
  v2::SurfaceCache measureCache;
  v2::CairoCanvas measure(measureFrame.context(), measureCache);
  for (auto _ : state) benchmark::DoNotOptimize(run.stage.frameSignature(measure));
  report(state, {});
}

// From nothing to the first drawn menu frame, as the program starts: the
// sounds set going in the background, the root timeline built, the game
// ticked up to the menu and its first frame drawn with every cache cold. The
// sounds are waited for outside the timing, before the next start.
void coldStart(benchmark::State& state, Size size) {
  for (auto _ : state) {
    auto sounds = std::make_unique<v2::SoundSynthesis>();
    benchmark::DoNotOptimize(v2::buildRootDef());
    GameRun run;
    run.root = &v2::buildGame(run.stage);
    run.runUntil([&] { return run.root->currentFrame() == v2::scenes::kMenuFrame; }, "the menu");
    v2::CairoFrame frame(size.width, size.height);
    v2::SurfaceCache cache;
    drawFrame(run, frame, cache, v2::Layers::Cached);
    state.PauseTiming();
    sounds.reset();
    state.ResumeTiming();
  }
  report(state, {});
}

// Registers every screen at every size; a new screen in the shared setups
// shows up here by itself.
const bool kRegistered = [] {
  for (const Screen& screen : v2::screens::allScreens()) {
    for (const Size size : kSizes) {
      const std::string at = screen.name + "/" + size.name();
      const Screen* s = &screen;
      benchmark::RegisterBenchmark(("Frame/" + at + "/cached").c_str(), [s, size](
                                                                            benchmark::State& st) {
        warmFrame(st, *s, size, v2::Layers::Cached);
      })->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("Frame/" + at + "/live").c_str(), [s,
                                                                       size](benchmark::State& st) {
        warmFrame(st, *s, size, v2::Layers::Live);
      })->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("FirstFrame/" + at).c_str(), [s, size](benchmark::State& st) {
        firstFrame(st, *s, size);
      })->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(
          ("FirstFrames/" + at + "/spread").c_str(),
          [s, size](benchmark::State& st) { spreadFirstFrames(st, *s, size); })
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
    }
    const Screen* s = &screen;
    benchmark::RegisterBenchmark(("UnchangedFrame/" + screen.name).c_str(),
                                 [s](benchmark::State& st) { unchangedFrame(st, *s); })
        ->Unit(benchmark::kMicrosecond);
  }
  for (const Size size : kSizes) {
    benchmark::RegisterBenchmark(("ColdStartToFirstMenuFrame/" + size.name()).c_str(),
                                 [size](benchmark::State& st) { coldStart(st, size); })
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
