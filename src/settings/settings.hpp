#pragma once

#include <string>

#include "platform/stage_fit.hpp"

namespace v2 {

class KeyValueStore;

// The player's settings: kept in a store of their own beside the saved game
// and never in it, so the save's entries stay as they are.
struct Settings {
  double musicVolume = 1.0;    // 0 to 1: music loops and ambiences
  double effectsVolume = 1.0;  // 0 to 1: shots, clicks, whooshes and the rest
  bool leftHanded = false;     // the fire button on the left
  StageFit fit = StageFit::stretch;

  bool operator==(const Settings&) const = default;
};

// The store the settings live in: DIR/settings.json on the desktop; a
// browser build keeps it under the same name in its own KeyValueStore.
inline constexpr const char* kSettingsStore = "settings";

// The same settings with every value in range: volumes held to 0..1 (a
// volume that is not a number gives the default).
Settings inRange(Settings s);

// Reads the settings. No store gives the defaults; so does a store that
// cannot be read, which the store sets aside first (DIR/settings.json.corrupt)
// so the next write does not lose it. A missing entry or one of the wrong
// kind gives that setting's default; values out of range are brought into it.
Settings loadSettings(KeyValueStore& store);
// Writes the settings at once (atomically on the desktop); false when the
// store could not be written, which leaves the previous file in place.
bool saveSettings(KeyValueStore& store, const Settings& settings);

}  // namespace v2
