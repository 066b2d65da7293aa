#pragma once

// Included first in every file of the browser build: its standard library
// predates std::bit_cast, which the compiler's builtin provides.
#include <version>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
