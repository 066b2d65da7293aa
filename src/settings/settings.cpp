/*
 * Converts Settings to and from the entries of a key-value store. Loading starts from the defaults
 * and replaces a value only when its entry exists with the expected type. Both directions end in
 * the same range check, so values outside the limits are neither stored nor handed out.
 */
#include "settings/settings.hpp"

#include <cmath>
#include <variant>

#include "platform/key_value_store.hpp"

namespace v2 {

namespace {

// Entry names and texts of the store.
constexpr const char* kMusic = "musicVolume";
constexpr const char* kEffects = "effectsVolume";
constexpr const char* kFireButton = "fireButton";
constexpr const char* kStageFit = "stageFit";
constexpr const char* kLeft = "left";
constexpr const char* kRight = "right";
constexpr const char* kStretch = "stretch";
constexpr const char* kProportional = "proportional";

// NaN must be tested first: it fails both comparisons and would come through unchanged. Otherwise
// 1.4 becomes 1 and -0.2 becomes 0.
double volumeIn(double v, double fallback) {
  if (std::isnan(v)) return fallback;
  return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// Null means either no entry or one of another type. The pointer refers into `data`, which must
// outlive it.
const double* numberAt(const StoreData& data, const char* key) {
  const StoreValue* v = data.find(key);
  return v ? std::get_if<double>(v) : nullptr;
}

const std::string* textAt(const StoreData& data, const char* key) {
  const StoreValue* v = data.find(key);
  return v ? std::get_if<std::string>(v) : nullptr;
}

}  // namespace

Settings inRange(Settings s) {
  const Settings defaults;
  s.musicVolume = volumeIn(s.musicVolume, defaults.musicVolume);
  s.effectsVolume = volumeIn(s.effectsVolume, defaults.effectsVolume);
  // A cast can give the enum a value that names no enumerator; such a value becomes the default.
  if (s.fit != StageFit::stretch && s.fit != StageFit::proportional) s.fit = defaults.fit;
  return s;
}

Settings loadSettings(KeyValueStore& store) {
  const StoreData data = store.read(kSettingsStore);
  Settings s;
  if (const double* v = numberAt(data, kMusic)) s.musicVolume = *v;
  if (const double* v = numberAt(data, kEffects)) s.effectsVolume = *v;
  if (const std::string* hand = textAt(data, kFireButton)) {
    // Other texts, "right" included, leave the default of false.
    if (*hand == kLeft) s.leftHanded = true;
  }
  if (const std::string* fit = textAt(data, kStageFit)) {
    if (*fit == kProportional) s.fit = StageFit::proportional;
  }
  return inRange(s);
}

bool saveSettings(KeyValueStore& store, const Settings& settings) {
  const Settings s = inRange(settings);
  StoreData data;
  data.set(kMusic, s.musicVolume);
  data.set(kEffects, s.effectsVolume);
  data.set(kFireButton, std::string(s.leftHanded ? kLeft : kRight));
  data.set(kStageFit, std::string(s.fit == StageFit::proportional ? kProportional : kStretch));
  return store.write(kSettingsStore, data);
}

}  // namespace v2
