#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "support/mission_fixture.hpp"

namespace v2::testing {
namespace {

// Contracts 5 to 8 played through the whole game: the scope is dragged by
// the driver, the fire button touched, and the real timers run.
class Contracts5to8 : public MissionFixture {
 protected:
  std::string readoutName(int n) { return n == 1 ? "scan" : "scan" + std::to_string(n); }
  std::string areaName(int n) { return n == 1 ? "scan_area" : "scan_area" + std::to_string(n); }
};

struct Scene {
  int index;
  int areas;
  std::vector<std::string> persons;
};

// Every scene with scan areas from contract 5 on: later contracts join here.
const Scene kScenes[] = {
    {5, 2, {"T1", "T2"}},
    {6, 4, {"T1", "T2", "T3", "T4"}},
    {7, 2, {"T1", "T2"}},
    {8, 4, {"T1", "T2", "T3", "T4"}},
    {9, 4, {"T1", "T2", "T3", "T4"}},
    {11, 5, {"T1", "T2", "T3", "T4", "T5"}},
    {12, 3, {"T1", "T2", "T3"}},
    {13, 3, {"T1", "T2", "T3"}},
};

void PrintTo(const Scene& s, std::ostream* os) {
  *os << "mission " << s.index;
}

// A spot that lies outside every scan area of these scenes.
constexpr Point kEmptySky{20, 20};

// Each case on a stage of its own: a mission left running keeps its scan
// timer, which must not outlive the game it belongs to.
class SceneOf : public Contracts5to8, public ::testing::WithParamInterface<Scene> {};

std::string sceneName(const ::testing::TestParamInfo<Scene>& info) {
  return "Mission" + std::to_string(info.param.index);
}

INSTANTIATE_TEST_SUITE_P(Contracts5to8, SceneOf, ::testing::ValuesIn(kScenes), sceneName);

TEST_P(SceneOf, EachScanAreaShowsOnlyItsOwnReadoutOnTheNextScanTick) {
  const Scene& s = GetParam();
  startReady(s.index);
  const std::string away = markAt(kEmptySky);
  for (int n = 1; n <= s.areas; ++n) {
    SCOPED_TRACE("area " + std::to_string(n));
    aim(away);
    driver.waitMs(1000);
    for (int k = 1; k <= s.areas; ++k) EXPECT_FALSE(mission().child(readoutName(k))->visible);
    EXPECT_FALSE(root->state.scanning);

    aim(areaName(n));
    driver.waitMs(1000);
    EXPECT_TRUE(root->state.scanning);
    for (int k = 1; k <= s.areas; ++k) {
      EXPECT_EQ(mission().child(readoutName(k))->visible, k == n) << "readout " << k;
    }
    EXPECT_GE(mission().child(readoutName(n))->currentFrame(), 2);
  }
  aim(away);
  driver.waitMs(1000);
  EXPECT_FALSE(root->state.scanning);
  for (int k = 1; k <= s.areas; ++k) EXPECT_FALSE(mission().child(readoutName(k))->visible);
}

TEST_P(SceneOf, PersonsStandUnderScanAreasAndReadoutsStayOnStage) {
  const Scene& s = GetParam();
  const Rect stageRect{0, 0, Stage::kWidth, Stage::kHeight};
  startReady(s.index);
  // The scope comes up over no area: the first readout the player sees is
  // the one of the place he has aimed at.
  Clip* circle = mission_engine::circle(mission());
  ASSERT_NE(circle, nullptr);
  for (int n = 1; n <= s.areas; ++n) {
    EXPECT_FALSE(Stage::hitTest(*circle, *mission().child(areaName(n)))) << "area " << n;
  }
  for (int n = 1; n <= s.areas; ++n) {
    const auto b = mission().child(readoutName(n))->stageBounds();
    ASSERT_TRUE(b.has_value());
    EXPECT_GE(b->x, stageRect.x);
    EXPECT_GE(b->y, stageRect.y);
    EXPECT_LE(b->right(), stageRect.right()) << "readout " << n;
    EXPECT_LE(b->bottom(), stageRect.bottom()) << "readout " << n;
  }
  // The persons move (pacing, dancing, digging): look at them over a while.
  for (int step = 0; step < 12; ++step) {
    for (const auto& person : s.persons) {
      Clip* zone = mission().path(person + ".s.h");
      ASSERT_NE(zone, nullptr) << person;
      const auto z = zone->stageBounds();
      ASSERT_TRUE(z.has_value()) << person;
      EXPECT_TRUE(stageRect.contains(z->center())) << person;
      bool under = false;
      for (int n = 1; n <= s.areas; ++n) {
        under = under || Stage::hitTest(*mission().child(areaName(n)), *zone);
      }
      EXPECT_TRUE(under) << person << " at tick " << step * 25;
    }
    stage.runTicks(25);
  }
}

class Painter : public Contracts5to8, public ::testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Contracts5to8, Painter, ::testing::Values("T1", "T2"));

TEST_P(Painter, EitherPainterIsTheContractTarget) {
  const std::string hit = GetParam();
  const std::string other = hit == "T1" ? "T2" : "T1";
  startReady(7);
  aim(hit + ".s.h");
  ASSERT_FALSE(covered(other + ".s.h"));
  fire();
  driver.waitMs(900);
  EXPECT_EQ(labelOf(hit), "death");
  EXPECT_EQ(labelOf(other), "react");
  EXPECT_EQ(decided(), mission_frames::kSuccess);
  EXPECT_EQ(root->state.targetseliminated, 1);
  EXPECT_EQ(root->state.civilianskilled, 0);
  EXPECT_EQ(root->state.shotshit, 1);
}

TEST_F(Contracts5to8, ACircleOverBothDiggersKillsTheBystanderFirst) {
  startReady(8);
  // Halfway between the target's back and the bystander behind him.
  const auto target = mission().path("T2.s.h")->stageBounds();
  const auto bystander = mission().path("T1.s.h")->stageBounds();
  ASSERT_TRUE(target && bystander);
  const bool bystanderOnRight = bystander->x > target->x;
  const double x = bystanderOnRight ? (target->right() + bystander->x) / 2
                                    : (bystander->right() + target->x) / 2;
  const double y =
      (std::max(target->y, bystander->y) + std::min(target->bottom(), bystander->bottom())) / 2;
  aim(markAt({x, y}));
  ASSERT_TRUE(covered("T1.s.h"));
  ASSERT_TRUE(covered("T2.s.h"));
  fire();
  driver.waitMs(900);
  EXPECT_EQ(labelOf("T1"), "death");
  EXPECT_EQ(labelOf("T2"), "react");
  EXPECT_EQ(decided(), mission_frames::kFail);
  EXPECT_EQ(root->state.civilianskilled, 1);
  EXPECT_EQ(root->state.targetseliminated, 0);
}

TEST_F(Contracts5to8, TheTargetCanBeTakenAloneWhileHeDigs) {
  startReady(8);
  // Through a whole dig the circle centred on the target stays off the
  // bystander behind him.
  for (int i = 0; i < 60; ++i) {
    aim("T2.s.h");
    ASSERT_TRUE(covered("T2.s.h")) << "tick " << i;
    ASSERT_FALSE(covered("T1.s.h")) << "tick " << i;
  }
}

struct Delay {
  int index;
  int delayMs;
  std::string target;
};

void PrintTo(const Delay& d, std::ostream* os) {
  *os << "mission " << d.index << ", " << d.delayMs << " ms";
}

class ScenarioDelay : public Contracts5to8, public ::testing::WithParamInterface<Delay> {};

std::string delayName(const ::testing::TestParamInfo<Delay>& info) {
  return "Mission" + std::to_string(info.param.index);
}

INSTANTIATE_TEST_SUITE_P(Contracts5to8, ScenarioDelay,
                         ::testing::Values(Delay{5, 800, "T1"}, Delay{6, 800, "T1"},
                                           Delay{7, 850, "T1"}, Delay{8, 800, "T2"}),
                         delayName);

TEST_P(ScenarioDelay, ReactionsStartWhenTheDelayHasPassed) {
  const Delay& d = GetParam();
  const Scene* scene = nullptr;
  for (const Scene& s : kScenes) {
    if (s.index == d.index) scene = &s;
  }
  ASSERT_NE(scene, nullptr);
  startReady(d.index);
  aim(d.target + ".s.h");
  fire();
  const int64_t due = stage.now() + d.delayMs;
  while (Stage::msAtTick(stage.ticks() + 1) < due) stage.tick();
  for (const auto& p : scene->persons) EXPECT_EQ(labelOf(p), "idle") << p;
  stage.tick();
  for (const auto& p : scene->persons) {
    EXPECT_EQ(labelOf(p), p == d.target ? "death" : "react") << p;
  }
}

}  // namespace
}  // namespace v2::testing
