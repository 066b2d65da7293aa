#include "platform/web/browser_storage.hpp"

#include <emscripten.h>

#include <cstdlib>

namespace {

// 0: found (the text, allocated with malloc, lands in *text), 1: no such
// slot, 2: the storage could not be read.
// clang-format off
EM_JS(int, varnley_slot_get, (const char* key, char** text), {
  try {
    var value = window.localStorage.getItem(UTF8ToString(key));
    if (value === null) return 1;
    var size = lengthBytesUTF8(value) + 1;
    var buffer = _malloc(size);
    if (!buffer) return 2;
    stringToUTF8(value, buffer, size);
    HEAPU32[text >> 2] = buffer;
    return 0;
  } catch (e) {
    return 2;
  }
});
// clang-format on

// 1 when kept; 0 when the storage refused it (full, or switched off).
// clang-format off
EM_JS(int, varnley_slot_set, (const char* key, const char* text), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

}  // namespace

namespace v2 {

TextSlots::Got LocalStorageSlots::get(const std::string& key, std::string& text) {
  text.clear();
  char* found = nullptr;
  const int status = varnley_slot_get(key.c_str(), &found);
  if (status == 1) return Got::missing;
  if (status != 0 || found == nullptr) return Got::failed;
  text = found;
  std::free(found);
  return Got::ok;
}

bool LocalStorageSlots::set(const std::string& key, const std::string& text) {
  return varnley_slot_set(key.c_str(), text.c_str()) == 1;
}

}  // namespace v2
