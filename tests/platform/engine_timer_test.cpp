// Timers on the game clock: order, zero delays, cancelling, repeating periods, and
// where the timer step sits in a tick. Timers log "<name>@<now>".

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "timeline_fixture.hpp"

namespace v2::test {
namespace {

class Timers : public Timeline {
 protected:
  void SetUp() override { start(ClipBuilder("root").build()); }
  std::function<void()> fires(const std::string& name) {
    return [this, name] { note(name + "@" + std::to_string(stage.now())); };
  }
};

struct OrderCase {
  std::string name;
  std::vector<std::pair<std::string, int64_t>> timers;  // started at 0 ms, in this order
  int ticks;
  Log expected;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
  *os << c.name;
}

class TimerOrder : public Timers, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(TimerOrder, FiresByDueTimeThenStartOrder) {
  for (const auto& [name, ms] : GetParam().timers) stage.setTimeout(ms, fires(name));
  run(GetParam().ticks);
  EXPECT_EQ(entries(), GetParam().expected);
}

// Ticks land at 33, 66, 100, 133 ... ms.
INSTANTIATE_TEST_SUITE_P(
    Engine, TimerOrder,
    ::testing::ValuesIn(std::vector<OrderCase>{
        {"EarlierDueFirstWithinOneTick", {{"a", 60}, {"b", 40}}, 2, {"b@66", "a@66"}},
        {"EqualDelaysInStartOrder", {{"a", 40}, {"b", 40}, {"c", 40}}, 2, {"a@66", "b@66", "c@66"}},
        {"DueTimeThenStartOrder",
         {{"a", 60}, {"b", 40}, {"c", 60}, {"d", 40}},
         2,
         {"b@66", "d@66", "a@66", "c@66"}},
        {"SpreadOverTicks",
         {{"late", 100}, {"early", 40}, {"zero", 0}},
         3,
         {"zero@33", "early@66", "late@100"}},
        {"ZeroDelayAtTheFirstTick", {{"a", 0}}, 1, {"a@33"}},
        {"DueExactlyOnATick", {{"a", 33}}, 1, {"a@33"}},
        {"JustPastATickWaitsForTheNext", {{"a", 34}}, 2, {"a@66"}},
        {"NotBeforeItsDelay", {{"a", 1000}}, 29, {}},
        {"AtTheTickThatReachesItsDelay", {{"a", 1000}}, 30, {"a@1000"}},
        {"OneShotFiresOnce", {{"a", 40}}, 10, {"a@66"}},
    }),
    caseName<OrderCase>);

struct IntervalCase {
  std::string name;
  int startTick;  // ticks run before the interval starts
  int64_t period;
  int ticks;  // ticks run after it starts
  Log expected;
};

void PrintTo(const IntervalCase& c, std::ostream* os) {
  *os << c.name;
}

class TimerInterval : public Timers, public ::testing::WithParamInterface<IntervalCase> {};

// A repeating timer fires at each tick whose clock has crossed the next multiple of
// its period after its start; ticks that fall between do not shift the period.
TEST_P(TimerInterval, FiresOnItsPeriod) {
  const auto& p = GetParam();
  run(p.startTick);
  const TimerId id = stage.setInterval(p.period, fires("i"));
  run(p.ticks);
  EXPECT_EQ(entries(), p.expected);
  EXPECT_TRUE(stage.timerActive(id));
}

INSTANTIATE_TEST_SUITE_P(
    Engine, TimerInterval,
    ::testing::ValuesIn(std::vector<IntervalCase>{
        {"EverySecond", 0, 1000, 95, {"i@1000", "i@2000", "i@3000"}},
        {"StartedLater", 10, 1000, 65, {"i@1333", "i@2333"}},
        {"PeriodNotAMultipleOfTheTick", 0, 50, 6, {"i@66", "i@100", "i@166", "i@200"}},
    }),
    caseName<IntervalCase>);

TEST_F(Timers, CancelBeforeDueAndCancelTwice) {
  const TimerId a = stage.setTimeout(40, fires("a"));
  const TimerId b = stage.setTimeout(40, fires("b"));
  EXPECT_TRUE(stage.timerActive(b));
  stage.clearTimer(b);
  stage.clearTimer(b);
  stage.clearTimer(9999);
  EXPECT_FALSE(stage.timerActive(b));
  EXPECT_TRUE(stage.timerActive(a));
  run(3);
  EXPECT_EQ(entries(), Log{"a@66"});
  EXPECT_FALSE(stage.timerActive(a));
  stage.clearTimer(a);  // finished: harmless
}

TEST_F(Timers, IntervalCancelledInsideItsOwnCallbackFiresOnce) {
  TimerId self = 0;
  self = stage.setInterval(100, [&] {
    note("i@" + std::to_string(stage.now()));
    stage.clearTimer(self);
  });
  run(20);
  EXPECT_EQ(entries(), Log{"i@100"});
  EXPECT_FALSE(stage.timerActive(self));
}

TEST_F(Timers, OneShotCancellingItselfIsHarmless) {
  TimerId self = 0;
  self = stage.setTimeout(0, [&] {
    note("once");
    stage.clearTimer(self);
    stage.clearTimer(self);
  });
  run(3);
  EXPECT_EQ(entries(), Log{"once"});
}

TEST_F(Timers, CallbackCancelsAnotherDueInTheSameStep) {
  TimerId b = 0;
  stage.setTimeout(40, [&] {
    note("a");
    stage.clearTimer(b);
  });
  b = stage.setTimeout(40, fires("b"));
  stage.setTimeout(40, fires("c"));
  run(3);
  EXPECT_EQ(entries(), (Log{"a", "c@66"}));
}

TEST_F(Timers, IntervalCancelledBetweenTicksStops) {
  const TimerId id = stage.setInterval(100, fires("i"));
  run(3);
  stage.clearTimer(id);
  run(10);
  EXPECT_EQ(entries(), Log{"i@100"});
}

// A 0 ms timer started by a timer runs in the same timer step, after the timers
// already due; a longer one waits for its time. Frame scripts come after the step.
TEST_F(Timers, ZeroMsTimerStartedByATimerRunsInTheSameStep) {
  start(loud("root", 3).build());
  take();
  stage.setTimeout(0, [this] {
    note("a@" + std::to_string(stage.now()));
    stage.setTimeout(0, fires("b"));
    stage.setTimeout(10, fires("later"));
  });
  stage.setTimeout(0, fires("c"));
  run(2);
  EXPECT_EQ(log, (Log{"#1", "a@33", "c@33", "b@33", "root:2", "#2", "later@66", "root:3"}));
}

TEST_F(Timers, ZeroMsTimerFromAFrameScriptRunsAtTheNextTimerStep) {
  start(loud("root", 3).script(2, [this](Clip&) { stage.setTimeout(0, fires("t")); }).build());
  run(2);
  EXPECT_EQ(log, (Log{"root:1", "#1", "root:2", "#2", "t@66", "root:3"}));
}

// One tick: input, then timers (a 0 ms timer started by the handler after it), then
// the advance and frame scripts, then the per-frame callbacks.
TEST_F(Timers, TickPhasesRunInOrder) {
  auto btn = ClipBuilder("btn").hit({0, 0, 10, 10}).build();
  start(loud("root", 2).place("btn", btn, 1, 2).build());
  take();
  stage.setTimeout(0, fires("due"));
  root().on(EventKind::EnterFrame, "each", [this](const Event&) { note("each"); });
  root().child("btn")->on(EventKind::Press, "press", [this](const Event&) {
    note("press begins");
    stage.setTimeout(0, fires("from press"));
    note("press ends");
  });
  stage.pointer(Stage::PointerKind::Down, 0, 5, 5);
  run(1);
  EXPECT_EQ(log,
            (Log{"#1", "press begins", "press ends", "due@33", "from press@33", "root:2", "each"}));
}

TEST_F(Timers, NoTimerRunsOutsideATick) {
  stage.setTimeout(0, fires("a"));
  EXPECT_EQ(stage.now(), 0);
  EXPECT_EQ(log, Log{});
  run(1);
  EXPECT_EQ(entries(), Log{"a@33"});
}

}  // namespace
}  // namespace v2::test
