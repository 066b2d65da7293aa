/*
 * Describes in words what is wrong with a game record, either as the state in memory or as the
 * text of a save. Both checks gather their findings into one string, and an empty string means
 * that none was found.
 */
#include "fuzz/record_checks.hpp"

#include <cmath>
#include <sstream>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace v2::checks {

namespace {

// The finite test is needed because infinity equals its own floor.
bool whole(double v) {
  return std::isfinite(v) && v == std::floor(v);
}

}  // namespace

std::string recordFaults(const GameState& s) {
  std::ostringstream out;
  visitFields(s, [&](std::string_view name, const auto& v) {
    using T = std::decay_t<decltype(v)>;
    if constexpr (std::is_same_v<T, double>) {
      // The scoreboards leave 0 / 0 in totalaccuracy before the first shot;
      // it is never saved.
      if (!std::isfinite(v) && name != "totalaccuracy") out << name << " is " << v << "; ";
    } else if constexpr (std::is_same_v<T, Rect>) {
      if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.width) ||
          !std::isfinite(v.height)) {
        out << name << " is not finite; ";
      }
    }
  });
  // Zero means that the ID names no gun slot. The loop then requires every equipped gun to be
  // owned and to sit in that slot, and the count requires exactly one: with slot 3 named and only
  // gun 5 equipped, the mismatch is reported.
  const int slot = gunSlotNumber(s.equippedGunID);
  if (slot == 0) out << "equippedGunID is '" << s.equippedGunID << "'; ";
  int equipped = 0;
  for (int n = 1; n <= 10; ++n) {
    if (!gunEquipped(s, n)) continue;
    ++equipped;
    if (!gunOwn(s, n)) out << "gun" << n << " is equipped but not owned; ";
    if (n != slot)
      out << "gun" << n << " is equipped but equippedGunID is " << s.equippedGunID << "; ";
  }
  if (equipped != 1) out << equipped << " guns are equipped; ";
  if (!whole(s.missionsPlayed) || s.missionsPlayed < 0 || s.missionsPlayed > 25) {
    out << "missionsPlayed is " << s.missionsPlayed << "; ";
  }
  // Written as a negation so that a money value that is not a number is reported too, as it fails
  // every comparison.
  if (!(s.money >= 0)) out << "money is " << s.money << "; ";
  return out.str();
}

std::string storedFaults(const std::string& fileText) {
  // With exceptions off, malformed text comes back as a discarded value.
  const auto json = nlohmann::json::parse(fileText, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded() || !json.is_object()) return "the save is not one object";
  std::ostringstream out;
  const auto marker = json.find("saved");
  if (marker == json.end() || !marker->is_boolean() || !marker->get<bool>()) {
    out << "the marker is not set; ";
  }
  for (const auto& [key, value] : json.items()) {
    // The JSON library writes infinity and not-a-number as null, so a null here stands for such a
    // number.
    if (value.is_null()) {
      out << "saved " << key << " was not a finite number; ";
    } else if (value.is_number() && !std::isfinite(value.get<double>())) {
      out << "saved " << key << " is " << value.get<double>() << "; ";
    } else if (!value.is_boolean() && !value.is_number() && !value.is_string()) {
      out << "saved " << key << " is " << value.type_name() << "; ";
    }
  }
  return out.str();
}

}  // namespace v2::checks
