#pragma once

#include <array>
#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/audio.hpp"

namespace v2 {

// Every sound of the game, made once at start-up.
struct SoundLibrary {
  Sound cityMapSound, ak47, airyWhoosh, squeakyWhoosh, hightension, click, rifleShot, reloadClick,
      stoneThrow, stoneLand, assaultBurst;
  Sound crowd, punch, bell, revolverShot, dryFire;
  Sound sawBlade, sawCut;
  Sound echoStreet, echoForest, echoSea, echoHall;
  Sound ricochetDust, ricochetMetal, glassBreak, waterSplash, bulletWhizz, bulletHit;

  // The sound whose asset name is `name`, or null for an unknown name.
  Sound byName(std::string_view name) const;
  // Every sound, in the order of the fields.
  std::vector<Sound> all() const;
};

// Asset names of the library, in the order of its fields.
inline constexpr std::array<std::string_view, 28> kSoundNames = {
    "cityMapSound", "ak47",        "airyWhoosh",   "squeakyWhoosh", "hightension",  "click",
    "rifleShot",    "reloadClick", "stoneThrow",   "stoneLand",     "assaultBurst", "crowd",
    "punch",        "bell",        "revolverShot", "dryFire",       "sawBlade",     "sawCut",
    "echoStreet",   "echoForest",  "echoSea",      "echoHall",      "ricochetDust", "ricochetMetal",
    "glassBreak",   "waterSplash", "bulletWhizz",  "bulletHit"};

// Synthesises the whole library. Deterministic: every call gives the same samples.
SoundLibrary synthesiseSounds();

// The library made in the background from the moment this is constructed, so
// the game starts without waiting for it. A small fixed set of threads (see
// synthesisThreads()) takes the sounds in the order of the fields, so that on
// a phone they leave cores to the drawing; the long loops are made one at a
// time, so making them never holds more than the longest one's working
// signal. The samples are those of synthesiseSounds(): each sound is made by
// a pure function, whichever thread makes it. library() waits for whatever is
// still being made: a sound is only ever seen whole.
class SoundSynthesis {
 public:
  explicit SoundSynthesis(unsigned threads = synthesisThreads());
  // Waits for the threads still running.
  ~SoundSynthesis();
  SoundSynthesis(const SoundSynthesis&) = delete;
  SoundSynthesis& operator=(const SoundSynthesis&) = delete;

  // How many threads make the sounds: half the cores, at least one, at most two.
  static unsigned synthesisThreads();

  // True once every sound is made; never waits.
  bool ready() const;
  // Every sound: waits for all of them.
  const SoundLibrary& library();
  // One sound of the library: waits for that one only.
  Sound sound(Sound SoundLibrary::*field) const;

 private:
  // Makes sounds until none is left to take.
  void work();

  std::array<std::promise<Sound>, kSoundNames.size()> made_;
  std::array<std::shared_future<Sound>, kSoundNames.size()> parts_;
  std::atomic<std::size_t> next_{0};
  // Makers still at work: the last one to finish gives the memory their
  // working signals used back to the system (a maker that finishes while
  // another is still being started may give it back twice, which is harmless).
  std::atomic<std::size_t> working_{0};
  // Held while a long loop is made, so only one is made at a time.
  std::mutex longParts_;
  std::vector<std::thread> workers_;
  std::once_flag collect_;
  SoundLibrary library_;
};

// The library of this run of the application, started by the first call.
// The program calls it first thing, so the sounds are made while it starts up.
SoundSynthesis& sharedSoundSynthesis();

// One sound of a library still being made: it stands for the sound at once,
// and gives the sound itself (waiting for it if need be) when it is read,
// which is when it is played.
class PendingSound {
 public:
  PendingSound() = default;
  PendingSound(SoundSynthesis& from, Sound SoundLibrary::*field) : from_(&from), field_(field) {}
  // Null when it stands for nothing.
  operator Sound() const { return from_ ? from_->sound(field_) : nullptr; }

 private:
  SoundSynthesis* from_ = nullptr;
  Sound SoundLibrary::*field_ = nullptr;
};

// Writes every asset as `dir`/<name>.wav, creating `dir` if needed. Returns
// false (after trying every file) when a directory or file could not be written.
bool renderSoundsToDir(const std::string& dir);

}  // namespace v2
