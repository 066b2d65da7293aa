#pragma once

#include <cstdint>
#include <cstring>

namespace v2 {

// The bits of a double, for digests. (std::bit_cast is missing from some
// standard libraries the game builds with, the browser's among them.)
inline uint64_t doubleBits(double d) {
  uint64_t bits = 0;
  std::memcpy(&bits, &d, sizeof bits);
  return bits;
}

}  // namespace v2
