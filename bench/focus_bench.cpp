// What the keyboard's focus ring costs: a tick with the ring shown (it checks
// that its control can still be tapped, and looks for the nearest other one
// when it cannot, as on a story panel without buttons) against a tick
// without it, and one search of the controls the arrows can reach.
#include <benchmark/benchmark.h>

#include <string>

#include "support/screen_setups.hpp"

namespace {

void enter(v2::screens::GameRun& run, const std::string& name) {
  v2::screens::screen(name).enter(run);
}

void tickOn(benchmark::State& state, const std::string& name, bool ring) {
  v2::screens::GameRun run;
  enter(run, name);
  if (ring) run.driver.key(v2::Stage::Key::Down);
  for (auto _ : state) run.stage.tick();
  state.counters["ring"] = run.stage.focusShown() ? 1 : 0;
}

void focusablesOn(benchmark::State& state, const std::string& name) {
  v2::screens::GameRun run;
  enter(run, name);
  size_t found = 0;
  for (auto _ : state) {
    const auto all = run.stage.focusables();
    found = all.size();
    benchmark::DoNotOptimize(all.data());
  }
  state.counters["controls"] = static_cast<double>(found);
}

}  // namespace

BENCHMARK_CAPTURE(tickOn, menu_plain, std::string("menu"), false);
BENCHMARK_CAPTURE(tickOn, menu_ring, std::string("menu"), true);
BENCHMARK_CAPTURE(tickOn, mission6_plain, std::string("mission6_still"), false);
BENCHMARK_CAPTURE(tickOn, mission6_ring, std::string("mission6_still"), true);
BENCHMARK_CAPTURE(tickOn, story_board_plain, std::string("story_board"), false);
BENCHMARK_CAPTURE(tickOn, story_board_ring, std::string("story_board"), true);
BENCHMARK_CAPTURE(focusablesOn, menu, std::string("menu"));
BENCHMARK_CAPTURE(focusablesOn, mission6, std::string("mission6_still"));
BENCHMARK_CAPTURE(focusablesOn, black_market, std::string("black_market"));
