/*
 * Turns the record into a JSON object: visitFields hands each field to one generic lambda, which
 * picks the conversion from the field's type at compile time. The ordered object keeps the
 * visiting order.
 */
#include "state/state_json.hpp"

#include <cmath>
#include <string>
#include <type_traits>

namespace v2 {

namespace {

nlohmann::ordered_json real(double v) {
  if (!std::isfinite(v)) return nullptr;
  return v;
}

}  // namespace

nlohmann::ordered_json stateToJson(const GameState& s) {
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  visitFields(s, [&out](std::string_view name, const auto& value) {
    using T = std::decay_t<decltype(value)>;
    auto& slot = out[std::string(name)];
    if constexpr (std::is_same_v<T, double>) {
      slot = real(value);
    } else if constexpr (std::is_same_v<T, Rect>) {
      slot = nlohmann::ordered_json{{"x", real(value.x)},
                                    {"y", real(value.y)},
                                    {"width", real(value.width)},
                                    {"height", real(value.height)}};
    } else {
      // A field of a new type stops the build here until a conversion is chosen for it.
      static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int32_t> ||
                    std::is_same_v<T, std::string>);
      slot = value;
    }
  });
  return out;
}

}  // namespace v2
