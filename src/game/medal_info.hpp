#pragma once

#include <array>
#include <string_view>

namespace v2 {

// What the art and the cabinet need to know of a medal.
struct MedalInfo {
  std::string_view key;          // the check's name and the notice's frame label
  std::string_view name;         // shown under its picture and on the award notice
  std::string_view description;  // one line: what earns it
  std::string_view cover;        // the cabinet cover over its slot ("ac1" .. "ac11")
};

inline constexpr int kMedalCount = 11;

// The eleven medals in the cabinet's slot order (cover ac1 first).
const std::array<MedalInfo, kMedalCount>& medalInfo();
// The entry of `key`, or null for any other text.
const MedalInfo* findMedal(std::string_view key);

}  // namespace v2
