#pragma once

#include <nlohmann/json.hpp>

#include "state/game_state.hpp"

namespace v2 {

// Every field of the record under its own name, in declaration order. A real
// that is not finite becomes null; the rectangle becomes
// {"x":..,"y":..,"width":..,"height":..}.
nlohmann::ordered_json stateToJson(const GameState& s);

}  // namespace v2
