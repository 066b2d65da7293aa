#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.hpp"

namespace v2 {

// Every sound of the game, made once at start-up.
struct SoundLibrary {
  Sound cityMapSound, ak47, airyWhoosh, squeakyWhoosh, hightension, click, rifleShot, reloadClick;

  // The sound whose asset name is `name`, or null for an unknown name.
  Sound byName(std::string_view name) const;
  // Every sound, in the order of the fields.
  std::vector<Sound> all() const;
};

// Asset names of the library, in the order of its fields.
inline constexpr std::array<std::string_view, 8> kSoundNames = {
    "cityMapSound", "ak47",  "airyWhoosh", "squeakyWhoosh",
    "hightension",  "click", "rifleShot",  "reloadClick"};

// Synthesises the whole library. Deterministic: every call gives the same samples.
SoundLibrary synthesiseSounds();

// Writes every asset as `dir`/<name>.wav, creating `dir` if needed. Returns
// false (after trying every file) when a directory or file could not be written.
bool renderSoundsToDir(const std::string& dir);

}  // namespace v2
