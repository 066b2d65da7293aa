#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/canvas.hpp"

namespace v2 {

// What a piece of text was measured for: the string, font, size and, for
// wrapping, the width (0 otherwise).
struct TextKey {
  std::string text;
  Font font = Font::Sans;
  double size = 0;
  double width = 0;

  bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
  std::size_t operator()(const TextKey& k) const noexcept {
    std::size_t h = std::hash<std::string>{}(k.text);
    auto mixIn = [&h](uint64_t v) {
      h ^= std::hash<uint64_t>{}(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    };
    mixIn(static_cast<uint64_t>(k.font));
    // Adding zero turns -0 into 0, which compares equal and must hash equal.
    mixIn(std::bit_cast<uint64_t>(k.size + 0.0));
    mixIn(std::bit_cast<uint64_t>(k.width + 0.0));
    return h;
  }
};

// A bounded memory of results by text key. It keeps two generations: when
// the current one is full it becomes the old one and the oldest is forgotten;
// a result found in the old generation moves back into the current one. So
// what a screen uses every frame stays, and at most twice `capacity` results
// are held.
template <typename Value>
class Remembered {
 public:
  explicit Remembered(std::size_t capacity) : capacity_(capacity) {}

  const Value* find(const TextKey& key) {
    if (auto it = now_.find(key); it != now_.end()) return &it->second;
    auto old = before_.find(key);
    if (old == before_.end()) return nullptr;
    Value v = std::move(old->second);
    before_.erase(old);
    return &put(key, std::move(v));
  }

  const Value& put(const TextKey& key, Value v) {
    if (now_.size() >= capacity_) {
      before_ = std::move(now_);
      now_.clear();
    }
    return now_.insert_or_assign(key, std::move(v)).first->second;
  }

  std::size_t size() const { return now_.size() + before_.size(); }
  void clear() {
    now_.clear();
    before_.clear();
  }

 private:
  std::size_t capacity_;
  std::unordered_map<TextKey, Value, TextKeyHash> now_;
  std::unordered_map<TextKey, Value, TextKeyHash> before_;
};

// Text measurements the canvas has made, kept across frames: most text on a
// screen is the same from one frame to the next.
struct TextMemory {
  static constexpr std::size_t kMeasures = 8192;
  static constexpr std::size_t kWraps = 1024;
  static constexpr std::size_t kAdvances = 1024;

  Remembered<double> widths{kMeasures};
  Remembered<std::vector<std::string>> wraps{kWraps};
  Remembered<std::vector<double>> advances{kAdvances};

  void clear() {
    widths.clear();
    wraps.clear();
    advances.clear();
  }
};

}  // namespace v2
