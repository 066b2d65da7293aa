// Memory over a tour of the whole game at 1920x1080, drawn as the desktop
// draws it (one bitmap cache with its default budget, one output frame): the
// boot and intro frame by frame, every story stretch, the menu and hub
// screens, and every contract's play frames. Reports the bitmap cache's peak
// bytes, the most bitmap bytes one frame drew from (what the cache's budget
// must hold for no screen to make a bitmap twice) and the peak resident
// memory of the process that made the tour.
//
// A player's process starts once: it sets up its allocator, starts making
// the sounds, and then holds one game at a time. The tour is made in a
// process of its own, forked before anything else is done, so its peak is
// that of such a process and not of the benchmark's, which may have run
// other lines before.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/game.hpp"
#include "content/sound/sound_library.hpp"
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
  std::size_t frameBytesPeak = 0;

  void draw(GameRun& run) {
    {
      v2::CairoCanvas canvas(frame.context(), cache);
      run.stage.draw(canvas);
    }
    cairo_surface_flush(frame.surface());
    frameBytesPeak = std::max(frameBytesPeak, cache.frameBytes());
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

// What the tour in its own process found, sent back through a pipe.
struct TourFigures {
  double cachePeak = 0;
  double frameCachePeak = 0;
  int drawn = 0;
};

// Makes the tour in a child process as the game starts one, and returns its
// figures with the child's peak resident bytes; false if the child failed.
bool tourInOwnProcess(TourFigures& figures, double& peakResident) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return false;
  const pid_t child = fork();
  if (child < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return false;
  }
  if (child == 0) {
    close(pipeEnds[0]);
    v2::keepProcessMemoryCompact();  // as the game does first thing
    v2::sharedSoundSynthesis();      // and the sounds it makes meanwhile
    Tour tour;
    tour.bootAndIntro();
    tour.stories();
    tour.screens();
    tour.contracts();
    v2::sharedSoundSynthesis().library();  // every sound made, as in a long game
    const TourFigures out{static_cast<double>(tour.cache.peakBytes()),
                          static_cast<double>(tour.frameBytesPeak), tour.drawn};
    const bool sent = write(pipeEnds[1], &out, sizeof out) == static_cast<ssize_t>(sizeof out);
    _exit(sent ? 0 : 1);
  }
  close(pipeEnds[1]);
  TourFigures in;
  const bool read_ = read(pipeEnds[0], &in, sizeof in) == static_cast<ssize_t>(sizeof in);
  close(pipeEnds[0]);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return false;
  if (!read_ || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  figures = in;
  peakResident = static_cast<double>(usage.ru_maxrss) * 1024.0;  // reported in KiB
  return true;
}

void BM_WholeGameMemory(benchmark::State& state) {
  TourFigures figures;
  double peakResident = 0;
  for (auto _ : state) {
    if (!tourInOwnProcess(figures, peakResident)) {
      state.SkipWithError("the tour's process failed");
      return;
    }
  }
  state.counters["peak_cache_bytes"] = figures.cachePeak;
  state.counters["peak_frame_cache_bytes"] = figures.frameCachePeak;
  state.counters["peak_rss_bytes"] = peakResident;
  state.counters["frames_drawn"] = figures.drawn;
}
BENCHMARK(BM_WholeGameMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
