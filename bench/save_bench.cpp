// Cost of one save: into the file store on disk (with its fsyncs) and into
// memory, which isolates the cost of building the entries.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/file_ops.hpp"
#include "platform/file_store.hpp"
#include "platform/memory_store.hpp"
#include "state/game_state.hpp"
#include "state/save_load.hpp"

namespace {

// One fixed state shared by the three benchmarks, so the file and memory saves write the same
// values and their times can be compared.
v2::GameState progressedGame() {
  v2::GameState s;
  s.money = 48213;
  s.missionsPlayed = 17;
  s.gun7own = true;
  // The ID and the two equipped flags are set together so that they agree on one gun.
  s.equippedGunID = "gun7";
  s.gun1equipped = false;
  s.gun7equipped = true;
  s.achievement_firstkill = true;
  return s;
}

void BM_SaveToFileStore(benchmark::State& state) {
  // mkdtemp writes the chosen name over the six X's, so this has to be a writable array and not a
  // pointer to a literal.
  char pattern[] = "/tmp/varnley2-save-bench-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) {
    state.SkipWithError("cannot create a temporary directory");
    return;
  }
  const std::string dir = pattern;
  {
    // Declared before the store that uses it, so it is destroyed after it; the block ends both
    // before the directory is removed.
    v2::PosixFileOps ops;
    v2::FileStore store(dir, ops);
    const v2::GameState s = progressedGame();
    for (auto _ : state) v2::SaveLoad::save(s, store);
  }
  // With an error code, a failed removal is ignored instead of throwing.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_SaveToFileStore)->Unit(benchmark::kMicrosecond);

void BM_SaveToMemoryStore(benchmark::State& state) {
  v2::MemoryStore store;
  const v2::GameState s = progressedGame();
  for (auto _ : state) {
    v2::SaveLoad::save(s, store);
    benchmark::DoNotOptimize(store.stores);
  }
}
BENCHMARK(BM_SaveToMemoryStore)->Unit(benchmark::kMicrosecond);

void BM_LoadFromFileStore(benchmark::State& state) {
  char pattern[] = "/tmp/varnley2-load-bench-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) {
    state.SkipWithError("cannot create a temporary directory");
    return;
  }
  const std::string dir = pattern;
  {
    v2::PosixFileOps ops;
    v2::FileStore store(dir, ops);
    // One save before the timing gives the loads something to read.
    v2::SaveLoad::save(progressedGame(), store);
    for (auto _ : state) {
      v2::GameState s;
      benchmark::DoNotOptimize(v2::SaveLoad::load(s, store));
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_LoadFromFileStore)->Unit(benchmark::kMicrosecond);

}  // namespace
