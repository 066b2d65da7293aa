#pragma once

#include <string>

#include "platform/clip_def.hpp"

namespace v2::mission_kit {

// An impact mark (blood, bullet hole, crack) of about `size` units, hidden
// until a scenario or a clip event shows it.
struct Mark {
  std::string name;
  double x = 0;
  double y = 0;
  enum class Kind { Blood, BulletHole, Crack } kind = Kind::Blood;
  double size = 8;
};
void placeMark(ClipBuilder& b, const Mark& mark, int first, int last);

}  // namespace v2::mission_kit
