/*
 * Turns a table of generator functions into shared, immutable sound buffers, either one after
 * another on the calling thread or spread over a few workers. Workers claim table rows through a
 * shared counter and publish each result through a promise, so a caller can wait for one sound,
 * poll for the whole set or collect it into a library. The promises, futures and table share one
 * index, which ties a row to its result. Destruction waits for the workers.
 */
#include "content/sound/sound_library.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "content/sound/sound_assets.hpp"
#include "platform/process_memory.hpp"
#include "platform/threads.hpp"
#include "platform/wav.hpp"

namespace v2 {

// Unset fields are skipped, so a partly filled library can be searched; an unknown name gives
// null.
Sound SoundLibrary::byName(std::string_view name) const {
  for (const Sound& sound : all()) {
    if (sound && sound->name == name) return sound;
  }
  return nullptr;
}

std::vector<Sound> SoundLibrary::all() const {
  return {cityMapSound, ak47,        airyWhoosh,   squeakyWhoosh, hightension,  click,
          rifleShot,    reloadClick, stoneThrow,   stoneLand,     assaultBurst, crowd,
          punch,        bell,        revolverShot, dryFire,       sawBlade,     sawCut,
          echoStreet,   echoForest,  echoSea,      echoHall,      ricochetDust, ricochetMetal,
          glassBreak,   waterSplash, bulletWhizz,  bulletHit};
}

namespace {

// Each field of the library with the function that makes its sound and the
// mixer channel it plays on, in the order of the fields. Loops that set a
// mood (the city, the tension music, the crowd) are music; every sound of a
// thing happening is an effect. A long part holds a working signal of tens
// of megabytes while it is made (doubles for every frame of its loop), so no
// two long parts are made at the same time.
struct Part {
  // Pointer to member, so one loop can fill any field and a lookup can compare fields without
  // using names.
  Sound SoundLibrary::*field;
  SoundBuffer (*make)();
  MixChannel mix;
  bool isLong = false;
};
constexpr MixChannel kMusic = MixChannel::music;
constexpr MixChannel kEffect = MixChannel::effects;
constexpr bool kLong = true;
// The size comes from kSoundNames, so a surplus row fails to compile, but a missing one leaves a
// last entry whose make is null.
constexpr std::array<Part, kSoundNames.size()> kParts = {{
    {&SoundLibrary::cityMapSound, sounds::cityMapSound, kMusic, kLong},
    {&SoundLibrary::ak47, sounds::ak47, kEffect},
    {&SoundLibrary::airyWhoosh, sounds::airyWhoosh, kEffect},
    {&SoundLibrary::squeakyWhoosh, sounds::squeakyWhoosh, kEffect},
    {&SoundLibrary::hightension, sounds::hightension, kMusic, kLong},
    {&SoundLibrary::click, sounds::click, kEffect},
    {&SoundLibrary::rifleShot, sounds::rifleShot, kEffect},
    {&SoundLibrary::reloadClick, sounds::reloadClick, kEffect},
    {&SoundLibrary::stoneThrow, sounds::stoneThrow, kEffect},
    {&SoundLibrary::stoneLand, sounds::stoneLand, kEffect},
    {&SoundLibrary::assaultBurst, sounds::assaultBurst, kEffect},
    {&SoundLibrary::crowd, sounds::crowd, kMusic},
    {&SoundLibrary::punch, sounds::punch, kEffect},
    {&SoundLibrary::bell, sounds::bell, kEffect},
    {&SoundLibrary::revolverShot, sounds::revolverShot, kEffect},
    {&SoundLibrary::dryFire, sounds::dryFire, kEffect},
    {&SoundLibrary::sawBlade, sounds::sawBlade, kEffect},
    {&SoundLibrary::sawCut, sounds::sawCut, kEffect},
    {&SoundLibrary::echoStreet, sounds::echoStreet, kEffect},
    {&SoundLibrary::echoForest, sounds::echoForest, kEffect},
    {&SoundLibrary::echoSea, sounds::echoSea, kEffect},
    {&SoundLibrary::echoHall, sounds::echoHall, kEffect},
    {&SoundLibrary::ricochetDust, sounds::ricochetDust, kEffect},
    {&SoundLibrary::ricochetMetal, sounds::ricochetMetal, kEffect},
    {&SoundLibrary::glassBreak, sounds::glassBreak, kEffect},
    {&SoundLibrary::waterSplash, sounds::waterSplash, kEffect},
    {&SoundLibrary::bulletWhizz, sounds::bulletWhizz, kEffect},
    {&SoundLibrary::bulletHit, sounds::bulletHit, kEffect},
}};

// The channel is set while the buffer is still mutable; afterwards it is shared as const.
Sound share(const Part& part) {
  SoundBuffer buffer = part.make();
  buffer.mix = part.mix;
  return std::make_shared<const SoundBuffer>(std::move(buffer));
}

}  // namespace

SoundLibrary synthesiseSounds() {
  SoundLibrary library;
  for (const Part& part : kParts) library.*part.field = share(part);
  return library;
}

SoundSynthesis::SoundSynthesis(unsigned threads) {
  // Every future exists before any worker starts, so waiting on a part is valid even if nobody has
  // claimed it yet.
  for (std::size_t i = 0; i < kParts.size(); ++i) parts_[i] = made_[i].get_future().share();
  const std::size_t count = std::clamp<std::size_t>(threads, 1, kParts.size());
  if (!kCanStartThreads) {
    ++working_;
    work();
    return;
  }
  workers_.reserve(count);
  try {
    for (std::size_t t = 0; t < count; ++t) {
      // Counted before the thread starts, because a quick worker may reach its own decrement at
      // once.
      ++working_;
      workers_.emplace_back([this] { work(); });
    }
  } catch (const std::system_error&) {
    --working_;  // the thread that did not start
    // No thread to be had: make the sounds here rather than not at all.
    if (workers_.empty()) {
      ++working_;
      work();
    }
  }
}

SoundSynthesis::~SoundSynthesis() {
  // There is no early stop: the join lasts until the remaining parts are made, since workers use
  // this object's members.
  for (std::thread& worker : workers_) worker.join();
}

unsigned SoundSynthesis::synthesisThreads() {
  // Half the hardware threads, kept to one or two: 8 gives 4, cut to 2, while an unknown count of
  // 0 gives 1.
  return std::clamp(std::thread::hardware_concurrency() / 2, 1u, 2u);
}

void SoundSynthesis::work() {
  for (std::size_t i = next_++; i < kParts.size(); i = next_++) {
    try {
      if (kParts[i].isLong) {
        // A worker waiting here already owns its index; others can keep making short parts
        // meanwhile.
        const std::lock_guard<std::mutex> oneAtATime(longParts_);
        made_[i].set_value(share(kParts[i]));
      } else {
        made_[i].set_value(share(kParts[i]));
      }
    } catch (...) {
      // The failure is stored for whoever calls get() on this part, and the loop goes on to the
      // next one.
      made_[i].set_exception(std::current_exception());
    }
  }
  if (--working_ == 0) returnFreedMemory();
}

// Polls without blocking. A part that failed also counts as ready, and its exception surfaces on
// collection.
bool SoundSynthesis::ready() const {
  return std::all_of(parts_.begin(), parts_.end(), [](const std::shared_future<Sound>& part) {
    return part.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
}

const SoundLibrary& SoundSynthesis::library() {
  // Blocks until every part is done. If a get() throws, the once flag stays unset and the next
  // call tries again.
  std::call_once(collect_, [this] {
    for (std::size_t i = 0; i < kParts.size(); ++i) library_.*kParts[i].field = parts_[i].get();
  });
  return library_;
}

// Waits for the requested part alone, so an early sound can be used while others are still being
// made.
Sound SoundSynthesis::sound(Sound SoundLibrary::*field) const {
  for (std::size_t i = 0; i < kParts.size(); ++i) {
    if (kParts[i].field == field) return parts_[i].get();
  }
  return nullptr;
}

SoundSynthesis& sharedSoundSynthesis() {
  static SoundSynthesis synthesis;
  return synthesis;
}

bool renderSoundsToDir(const std::string& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) return false;
  bool ok = true;
  // The temporary library is gone before the loop body runs; the vector's shared pointers keep the
  // buffers alive.
  for (const Sound& sound : synthesiseSounds().all()) {
    const std::filesystem::path file = std::filesystem::path(dir) / (sound->name + ".wav");
    // The write comes before ok in the condition, so one failed file does not stop the rest from
    // being written.
    ok = writeWav(file.string(), *sound) && ok;
  }
  return ok;
}

}  // namespace v2
