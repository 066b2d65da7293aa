#pragma once

#include <span>
#include <string>
#include <vector>

#include "state/game_state.hpp"

namespace v2 {

// The values a numeric entry of the record may hold: finite, within lo..hi,
// and a whole number when `whole` is set.
struct NumberRange {
  double lo;
  double hi;
  bool whole;
};

struct RangedField {
  const char* name;
  double GameState::*member;
  NumberRange range;
};

// Every numeric field that is saved or that the shops and the club keep,
// with its range.
std::span<const RangedField> rangedFields();

// The range of the field `member`, or null for a field without one.
const NumberRange* rangeOf(double GameState::*member);

// Brings `v` to the nearest value within `r` (a whole number rounds to the
// nearest). A value that is not a number has no nearest one: it is left as it
// is and false returned. Returns whether `v` now lies within the range.
bool bringIntoRange(double& v, const NumberRange& r);

bool withinRange(double v, const NumberRange& r);

// What is wrong with the record, one line per fault: a numeric field outside
// its range, or not exactly one owned gun equipped under a valid
// equippedGunID. Empty when the record is sound.
std::vector<std::string> recordFaults(const GameState& s);

// Whether the record is sound (recordFaults is empty).
bool recordWithinRanges(const GameState& s);

}  // namespace v2
