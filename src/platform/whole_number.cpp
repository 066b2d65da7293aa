#include "platform/whole_number.hpp"

#include <cmath>
#include <limits>

namespace v2 {

long long saturatingWhole(double v) {
  constexpr long long kMost = std::numeric_limits<long long>::max();
  // 2^63: the first double a long long cannot hold.
  constexpr double kBeyond = 9223372036854775808.0;
  if (std::isnan(v)) return 0;
  if (v >= kBeyond) return kMost;
  if (v <= -kBeyond) return -kMost;
  return static_cast<long long>(v);
}

}  // namespace v2
