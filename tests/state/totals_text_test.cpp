/*
 * Checks how doubles become whole-number text at the extremes: huge finite values clamp, while
 * infinity and NaN give 0. One test brings its huge total in through a loaded save.
 */
#include "state/totals_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/memory_store.hpp"
#include "platform/whole_number.hpp"
#include "state/save_load.hpp"

namespace v2 {
namespace {

TEST(TotalsTextTest, AccuracyTextSaturatesAtTheEdgesOfItsType) {
  struct Case {
    double accuracy;
    const char* text;
  };
  // Fractions drop toward zero, so -0.5 reads 0% with no minus sign. The limits are symmetric:
  // even -2^63, which a signed 64-bit integer could hold, reads as -(2^63 - 1).
  const std::vector<Case> cases = {
      {42.9, "42%"},
      {-0.5, "0%"},
      {1e302, "9223372036854775807%"},
      {-1e302, "-9223372036854775807%"},
      {9223372036854775808.0, "9223372036854775807%"},
      {-9223372036854775808.0, "-9223372036854775807%"},
      {std::numeric_limits<double>::infinity(), "0%"},
  };
  for (const Case& c : cases) EXPECT_EQ(accuracyText(c.accuracy), c.text) << c.accuracy;
}

TEST(TotalsTextTest, AHugeTotalFromASaveReadsAsTheLargestNumber) {
  MemoryStore store;
  StoreData& d = store.stores[SaveLoad::NAME];
  d.set("saved", true);
  d.set("totalshotshit", 1e300);
  d.set("totalshotsfired", 1.0);
  GameState s;
  ASSERT_TRUE(SaveLoad::load(s, store));
  EXPECT_EQ(accuracyText(totalAccuracy(s)), "9223372036854775807%");
}

TEST(TotalsTextTest, SaturatingWholeKeepsEveryValueItCanHold) {
  EXPECT_EQ(saturatingWhole(0), 0);
  EXPECT_EQ(saturatingWhole(-42), -42);
  // 2^53 + 1 has no double of its own; the literal rounds to 2^53 before the call.
  EXPECT_EQ(saturatingWhole(9007199254740993.0), 9007199254740992LL);
  // 2^63 - 1024 is the largest double below 2^63, so it must pass unclamped.
  EXPECT_EQ(saturatingWhole(9223372036854774784.0), 9223372036854774784LL);
  EXPECT_EQ(saturatingWhole(-9223372036854774784.0), -9223372036854774784LL);
  EXPECT_EQ(saturatingWhole(std::nan("")), 0);
}

}  // namespace
}  // namespace v2
