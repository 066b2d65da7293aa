#pragma once

#include <string>

#include "missions/mission_record.hpp"

namespace v2 {

// A scenario followed by one more effect: an impact mark shown, a carrier stopped.
inline EffectList withShow(EffectList effects, const std::string& mark) {
  effects.push_back(fx::show(mark));
  return effects;
}
inline EffectList withStop(EffectList effects, const std::string& carrier) {
  effects.push_back(fx::stop(carrier));
  return effects;
}

}  // namespace v2
