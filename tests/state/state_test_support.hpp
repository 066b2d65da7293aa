#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "state/game_state.hpp"

namespace v2::test {

// A record in which every field differs from its menu value.
inline GameState scrambledState() {
  GameState s;
  int i = 0;
  visitFields(s, [&i](std::string_view name, auto& v) {
    using T = std::decay_t<decltype(v)>;
    ++i;
    if constexpr (std::is_same_v<T, bool>) {
      v = !v;
    } else if constexpr (std::is_same_v<T, double>) {
      v += 1000.25 + i;
    } else if constexpr (std::is_same_v<T, int32_t>) {
      v += 7 + i;
    } else if constexpr (std::is_same_v<T, std::string>) {
      v = "changed " + std::string(name);
    } else {
      v = Rect{v.x + 1, v.y + 2, v.width + 3, v.height + 4};
    }
  });
  return s;
}

// Sets the gun fields of `s` to a consistent loadout with gun `n` equipped.
inline void equipOwnedGun(GameState& s, int n) {
  gunOwn(s, n) = true;
  s.equippedGunID = "gun" + std::to_string(n);
  for (int i = 1; i <= 10; ++i) gunEquipped(s, i) = i == n;
}

}  // namespace v2::test
