/*
 * Joins two rectangles by their outermost edges: {0,0,10,10} and {20,5,10,10} give {0,0,30,15},
 * gap included.
 */
#include "platform/geometry.hpp"

#include <algorithm>

namespace v2 {

Rect Rect::united(const Rect& o) const {
  const double l = std::min(x, o.x);
  const double t = std::min(y, o.y);
  const double r = std::max(right(), o.right());
  const double b = std::max(bottom(), o.bottom());
  return {l, t, r - l, b - t};
}

}  // namespace v2
