/*
 * Computes the lifetime hit percentage and formats it for display: 2 hits in 3 shots read "66%".
 */
#include "state/totals_text.hpp"

#include <cmath>

#include "platform/whole_number.hpp"

namespace v2 {

double totalAccuracy(const GameState& s) {
  return 100 * s.totalshotshit / s.totalshotsfired;
}

std::string accuracyText(double accuracy) {
  if (!std::isfinite(accuracy)) return "0%";
  return std::to_string(saturatingWhole(std::trunc(accuracy))) + "%";
}

}  // namespace v2
