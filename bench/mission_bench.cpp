// Costs of a contract at its play frame: one tick, and one drawn frame at
// 1920x1080 with the static layers drawn from their cached bitmaps and
// drawn afresh every frame.
#include <benchmark/benchmark.h>

#include "app/game.hpp"
#include "game/game_root.hpp"
#include "missions/mission_builder.hpp"
#include "missions/missions_scene.hpp"
#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "platform/headless/headless_system.hpp"
#include "platform/headless/recording_audio.hpp"
#include "platform/memory_store.hpp"
#include "platform/random.hpp"
#include "platform/stage.hpp"

namespace {

// The party: the most persons and scan areas of the first contracts.
constexpr int kBusiestMission = 6;

struct MissionRun {
  v2::MemoryStore store;
  v2::RecordingAudio audio;
  v2::HeadlessSystem system;
  v2::SeededRandom random{1};
  v2::Stage stage{v2::Services{&audio, &store, &system, &random}};
  v2::GameRoot* root = nullptr;

  MissionRun() {
    root = &v2::buildGame(stage);
    v2::startMissionDirectly(*root, kBusiestMission, 1);
    for (int i = 0; i < 400; ++i) {
      v2::Clip* m = root->missionHolder();
      if (m && m->currentFrame() == v2::mission_frames::kPlay && !root->state.shooting) break;
      stage.tick();
    }
  }
};

void BM_MissionTick(benchmark::State& state) {
  MissionRun run;
  for (auto _ : state) run.stage.tick();
}
BENCHMARK(BM_MissionTick);

void drawMission(benchmark::State& state, v2::Layers layers) {
  MissionRun run;
  v2::CairoFrame frame(1920, 1080);
  v2::SurfaceCache cache;
  for (auto _ : state) {
    v2::CairoCanvas canvas(frame.context(), cache, layers);
    run.stage.draw(canvas);
    cairo_surface_flush(frame.surface());
  }
}

void BM_MissionDrawCached(benchmark::State& state) {
  drawMission(state, v2::Layers::Cached);
}
void BM_MissionDrawUncached(benchmark::State& state) {
  drawMission(state, v2::Layers::Live);
}
BENCHMARK(BM_MissionDrawCached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MissionDrawUncached)->Unit(benchmark::kMillisecond);

}  // namespace
