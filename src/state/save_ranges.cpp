/*
 * Ties each numeric field to the values it may hold in one constant table, and judges or repairs
 * values against it. Loading a save looks a field up with rangeOf, tests it with withinRange and
 * repairs it with bringIntoRange, while recordFaults checks a whole record and adds the rules for
 * the equipped gun. The table lasts as long as the program, so the span and pointers handed out
 * stay valid.
 */
#include "state/save_ranges.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace v2 {

namespace {

// The largest finite double rather than infinity, so that clamping an infinite value gives one
// that withinRange accepts.
constexpr double kNoLimit = std::numeric_limits<double>::max();

// Money and prices: finite and never below 0.
constexpr NumberRange kMoney{0, kNoLimit, false};
// Counts of things: whole numbers from 0.
constexpr NumberRange kCount{0, kNoLimit, true};
// The progress step and the counters that follow it one step at a time.
constexpr NumberRange kStep{0, 25, true};
// Four mail pages per step.
constexpr NumberRange kMailBase{0, 100, true};
// Both ends are included: a stored 0 becomes 1 and a stored 12 becomes 8.
constexpr NumberRange kUpgradeLevel{1, 8, true};
// A share price never falls below the exchange's floor.
constexpr NumberRange kSharePrice{10, kNoLimit, false};
// A sum of mission scores: a mission can score below 0.
constexpr NumberRange kScore{-kNoLimit, kNoLimit, false};

#define V2_RANGED(f, r)  \
  RangedField {          \
#f, &GameState::f, r \
  }

// A double added to the saved fields needs a row here too: without one, loading takes whatever
// number the store holds, even an infinite one.
const RangedField kRanged[] = {
    V2_RANGED(money, kMoney),
    V2_RANGED(moneybetting, kMoney),
    V2_RANGED(collectableEarnings, kMoney),
    V2_RANGED(club_snake_propertyWorth, kMoney),
    V2_RANGED(income, kMoney),
    V2_RANGED(gun2price, kMoney),
    V2_RANGED(gun3price, kMoney),
    V2_RANGED(gun4price, kMoney),
    V2_RANGED(gun5price, kMoney),
    V2_RANGED(gun6price, kMoney),
    V2_RANGED(gun7price, kMoney),
    V2_RANGED(gun8price, kMoney),
    V2_RANGED(gun9price, kMoney),
    V2_RANGED(gun10price, kMoney),
    V2_RANGED(company1, kSharePrice),
    V2_RANGED(company2, kSharePrice),
    V2_RANGED(company3, kSharePrice),
    V2_RANGED(company4, kSharePrice),
    V2_RANGED(company5, kSharePrice),
    V2_RANGED(company1sharesown, kCount),
    V2_RANGED(company2sharesown, kCount),
    V2_RANGED(company3sharesown, kCount),
    V2_RANGED(company4sharesown, kCount),
    V2_RANGED(company5sharesown, kCount),
    V2_RANGED(upgrade1, kUpgradeLevel),
    V2_RANGED(upgrade2, kUpgradeLevel),
    V2_RANGED(upgrade3, kUpgradeLevel),
    V2_RANGED(missionsPlayed, kStep),
    V2_RANGED(missionsPlayedStored, kStep),
    V2_RANGED(missionsPlayedForClubSnake, kStep),
    V2_RANGED(missionsPlayedStoredForClubSnake, kStep),
    V2_RANGED(missionsPlayedMAILNUMBER, kMailBase),
    V2_RANGED(totalshotsfired, kCount),
    V2_RANGED(totalshotshit, kCount),
    V2_RANGED(totalmissionfails, kCount),
    V2_RANGED(totalmissioncompleted, kCount),
    V2_RANGED(totalkills, kCount),
    V2_RANGED(totalcivilianskilled, kCount),
    V2_RANGED(totalscore, kScore),
};

#undef V2_RANGED

}  // namespace

std::span<const RangedField> rangedFields() {
  return kRanged;
}

const NumberRange* rangeOf(double GameState::*member) {
  for (const RangedField& f : kRanged) {
    // The loop variable must stay a reference: the address returned is that of the table's own
    // entry, which outlives the call.
    if (f.member == member) return &f.range;
  }
  return nullptr;
}

bool withinRange(double v, const NumberRange& r) {
  return std::isfinite(v) && v >= r.lo && v <= r.hi && (!r.whole || std::trunc(v) == v);
}

bool bringIntoRange(double& v, const NumberRange& r) {
  // Clamping would let a NaN through, since every comparison with it is false.
  if (std::isnan(v)) return false;
  double x = std::clamp(v, r.lo, r.hi);
  // Rounding can step past a limit that is not whole, hence the second clamp to the whole numbers
  // inside the range. In 0..25, 30.7 is cut to 25 and stays there, while 12.5 rounds away from
  // zero to 13.
  if (r.whole) x = std::clamp(std::round(x), std::ceil(r.lo), std::floor(r.hi));
  v = x;
  return true;
}

std::vector<std::string> recordFaults(const GameState& s) {
  std::vector<std::string> faults;
  for (const RangedField& f : kRanged) {
    const double v = s.*f.member;
    if (!withinRange(v, f.range)) faults.push_back(std::string(f.name) + " = " + std::to_string(v));
  }
  const int equipped = gunSlotNumber(s.equippedGunID);
  if (equipped == 0) faults.push_back("equippedGunID \"" + s.equippedGunID + "\" is no gun");
  int flags = 0;
  for (int n = 1; n <= 10; ++n) {
    if (!gunEquipped(s, n)) continue;
    ++flags;
    if (!gunOwn(s, n)) faults.push_back("gun" + std::to_string(n) + " equipped but not owned");
    if (n != equipped)
      faults.push_back("gun" + std::to_string(n) + " flagged but not the equipped one");
  }
  // Catches no flag as well as several. One flag on the wrong gun passes this count but has
  // already been reported by the comparison with equippedGunID.
  if (flags != 1) faults.push_back(std::to_string(flags) + " guns equipped");
  return faults;
}

bool recordWithinRanges(const GameState& s) {
  return recordFaults(s).empty();
}

}  // namespace v2
