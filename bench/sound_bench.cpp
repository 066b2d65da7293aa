// What the sounds cost: the bytes the finished table holds for the whole run,
// the heap that making them needs at its height (the working signals of the
// long loops are doubles for every frame), and how long they take to make,
// all at once in the background as the game does, and the long loops alone.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "content/sound/sound_assets.hpp"
#include "content/sound/sound_library.hpp"

namespace {

// Bytes on the heap now and at their height since the last reset, counted by
// this program's operator new and delete.
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};

void* counted(std::size_t size) {
  void* p = std::malloc(size == 0 ? 1 : size);
  if (!p) throw std::bad_alloc();
  const std::size_t now = liveBytes += malloc_usable_size(p);
  std::size_t peak = peakBytes.load();
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
  }
  return p;
}

void uncounted(void* p) {
  if (!p) return;
  liveBytes -= malloc_usable_size(p);
  std::free(p);
}

// Runs `make` and returns the height the heap reached over what it held before.
template <typename Make>
double heapRiseOf(Make&& make) {
  const std::size_t before = liveBytes.load();
  peakBytes = before;
  make();
  return static_cast<double>(peakBytes.load() - before);
}

std::size_t tableBytes(const v2::SoundLibrary& library) {
  std::size_t bytes = 0;
  for (const v2::Sound& sound : library.all()) bytes += sound->samples.size() * sizeof(int16_t);
  return bytes;
}

// The whole library as the game makes it: in the background on its threads.
void BM_SoundTable(benchmark::State& state) {
  std::size_t bytes = 0;
  double rise = 0;
  for (auto _ : state) {
    rise = std::max(rise, heapRiseOf([&] {
                      v2::SoundSynthesis synthesis;
                      bytes = tableBytes(synthesis.library());
                    }));
  }
  state.counters["table_bytes"] = static_cast<double>(bytes);
  state.counters["peak_heap_bytes"] = rise;
}
BENCHMARK(BM_SoundTable)->Unit(benchmark::kMillisecond)->Iterations(3);

// One long loop made on its own: what it holds at its height against what it keeps.
void longLoop(benchmark::State& state, v2::SoundBuffer (*make)()) {
  std::size_t bytes = 0;
  double rise = 0;
  for (auto _ : state) {
    rise = std::max(rise, heapRiseOf([&] {
                      const v2::SoundBuffer sound = make();
                      bytes = sound.samples.size() * sizeof(int16_t);
                    }));
  }
  state.counters["sound_bytes"] = static_cast<double>(bytes);
  state.counters["peak_heap_bytes"] = rise;
}
BENCHMARK_CAPTURE(longLoop, cityMapSound, v2::sounds::cityMapSound)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(longLoop, hightension, v2::sounds::hightension)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(longLoop, crowd, v2::sounds::crowd)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

void* operator new(std::size_t size) {
  return counted(size);
}
void* operator new[](std::size_t size) {
  return counted(size);
}
void operator delete(void* p) noexcept {
  uncounted(p);
}
void operator delete[](void* p) noexcept {
  uncounted(p);
}
void operator delete(void* p, std::size_t) noexcept {
  uncounted(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  uncounted(p);
}
