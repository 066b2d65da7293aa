#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/motion.hpp"

namespace v2 {
namespace {

TEST(MotionSpan, RampsFromZeroToOneAcrossItsTimesAndHoldsOutside) {
  struct Case {
    std::string what;
    double t, from, to, want;
  };
  const std::vector<Case> cases{
      {"before", 2, 3, 7, 0},
      {"at the start", 3, 3, 7, 0},
      {"between frames", 4.5, 3, 7, 0.375},
      {"at the end", 7, 3, 7, 1},
      {"after", 9, 3, 7, 1},
      // Two keys at the same time: a clean step, never a division by zero.
      {"empty, before", 4.9, 5, 5, 0},
      {"empty, at", 5, 5, 5, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_DOUBLE_EQ(motion::span(k.t, k.from, k.to), k.want);
  }
}

TEST(MotionSmooth, EasesSymmetricallyAndClampsItsInput) {
  EXPECT_DOUBLE_EQ(motion::smooth(0.5), 0.5);
  EXPECT_NEAR(motion::smooth(0.25) + motion::smooth(0.75), 1.0, 1e-12);
  EXPECT_LT(motion::smooth(0.1), 0.1);  // starts slower than a straight ramp
  EXPECT_DOUBLE_EQ(motion::smooth(-2), 0);
  EXPECT_DOUBLE_EQ(motion::smooth(3), 1);
}

}  // namespace
}  // namespace v2
