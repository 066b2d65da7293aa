// Where shots land: the surfaces of the scenes, the marks a miss and a hit
// leave there with their sounds, and that none of it touches the rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "missions/final/final_mission.hpp"
#include "missions/kit/shot_impacts.hpp"
#include "missions/kit/shot_marks.hpp"
#include "missions/kit/surfaces.hpp"
#include "missions/mission_builder.hpp"
#include "state/state_json.hpp"
#include "support/mission_fixture.hpp"

namespace v2::testing {
namespace {

using mission_kit::Impact;
using mission_kit::Surface;

TEST(SurfaceTableTest, RegionsAreTestedFrontFirstAndHoldTheirLeftAndTopEdges) {
  mission_kit::SurfaceTable table;
  table.fallback = Surface::Dust;
  table.regions = {
      mission_kit::rect(Surface::Glass, 10, 10, 20, 10),
      mission_kit::rect(Surface::Metal, 0, 0, 100, 50),
      mission_kit::polygon(Surface::Water, {{200, 0}, {300, 100}, {100, 100}}),
      mission_kit::rect(Surface::Air, 0, 200, 50, 50).during(5, 9),
  };
  struct Case {
    Point p;
    int frame;
    Surface expected;
  };
  const Case cases[] = {
      {{15, 15}, 0, Surface::Glass},   // the front region wins where two overlap
      {{10, 10}, 0, Surface::Glass},   // its top-left corner is inside
      {{30, 15}, 0, Surface::Metal},   // its right edge is not: the next region
      {{15, 20}, 0, Surface::Metal},   // nor its bottom edge
      {{100, 25}, 0, Surface::Dust},   // past the last region: the fallback
      {{200, 50}, 0, Surface::Water},  // inside the triangle
      {{130, 40}, 0, Surface::Dust},   // beside it, inside its bounding box
      {{20, 220}, 5, Surface::Air},    // a region of frames 5 to 9, on them
      {{20, 220}, 9, Surface::Air},    //
      {{20, 220}, 10, Surface::Dust},  // and off them
      {{20, 220}, 4, Surface::Dust},   //
  };
  for (const Case& c : cases) {
    EXPECT_EQ(table.at(c.p, c.frame), c.expected)
        << "(" << c.p.x << ", " << c.p.y << ") on frame " << c.frame;
  }
}

TEST(SurfaceTableTest, ScenesDeclareWhatTheirShotsMeet) {
  struct Case {
    int mission;
    Point p;
    int frame;
    Surface expected;
  };
  const int office = final_frames::kStage3 + 2;
  const int docks = final_frames::kStage2 + 2;
  const Case cases[] = {
      {2, {400, 220}, 0, Surface::Water},        // the sea below the cliff
      {2, {100, 200}, 0, Surface::Dust},         // the cliff's rock
      {2, {200, 40}, 0, Surface::Air},           // the sky
      {13, {180, 150}, 0, Surface::Glass},       // the shop window
      {13, {20, 300}, 0, Surface::Dust},         // the pavement
      {14, {240, 212}, 0, Surface::Metal},       // the tanker
      {14, {60, 110}, 0, Surface::Water},        // the sea behind the road
      {9, {100, 150}, 0, Surface::Metal},        // the cold store's steel walls
      {9, {100, 300}, 0, Surface::Dust},         // its concrete floor
      {-1, {200, 150}, office, Surface::Glass},  // the office's glass wall
      {-1, {200, 150}, docks, Surface::Air},     // the same point over the docks
      {-1, {100, 200}, docks, Surface::Water},   // the basin
  };
  for (const Case& c : cases) {
    const MissionDefinition& m = c.mission < 0 ? finalMission() : *findMission(c.mission);
    EXPECT_EQ(m.surfaces.at(c.p, c.frame), c.expected)
        << "mission " << c.mission << " at (" << c.p.x << ", " << c.p.y << ")";
  }
}

// What a shot leaves where it lands, played through the whole game.
class ShotMarks : public MissionFixture {
 protected:
  Clip& holder() { return *mission().child(mission_kit::kShotMarks); }
  std::vector<Clip*> marks() {
    std::vector<Clip*> out;
    for (const auto& c : holder().children()) out.push_back(c.get());
    return out;
  }
  Point circleCentre() { return mission_engine::circle(mission())->stageBounds()->center(); }
};

struct MissCase {
  int mission;
  Point at;
  const char* mark;
  const char* sound;
  const char* echo;
};

class AMiss : public ShotMarks, public ::testing::WithParamInterface<MissCase> {};

TEST_P(AMiss, LeavesOneMarkOfTheSurfaceAtTheCircleWithItsSound) {
  const MissCase& c = GetParam();
  startReady(c.mission);
  aim(markAt(c.at));
  const Point aimed = circleCentre();
  ASSERT_TRUE(marks().empty());
  fire();
  const std::vector<Clip*> left = marks();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]->name(), c.mark);
  EXPECT_NEAR(left[0]->x, aimed.x, 1e-9);
  EXPECT_NEAR(left[0]->y, aimed.y, 1e-9);
  EXPECT_EQ(audio.playCount(c.sound), 1);
  EXPECT_EQ(audio.playCount(c.echo), 1);
  EXPECT_EQ(audio.playCount("bulletHit"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, AMiss,
    ::testing::Values(MissCase{2, {400, 220}, "mark_water", "waterSplash", "echoSea"},
                      MissCase{13, {180, 150}, "mark_glass", "glassBreak", "echoStreet"},
                      MissCase{14, {240, 212}, "mark_metal", "ricochetMetal", "echoStreet"},
                      MissCase{1, {140, 228}, "mark_dust", "ricochetDust", "echoStreet"},
                      MissCase{4, {240, 20}, "mark_air", "bulletWhizz", "echoForest"}),
    [](const auto& row) { return std::string(row.param.mark + 5); });

TEST_F(ShotMarks, AHitLeavesItsImpactOnThePersonNotOnTheSceneBehind) {
  startReady(13);  // the owner stands behind the shop window
  aim("T3.s.h");
  fire();
  const std::vector<Clip*> left = marks();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]->name(), "mark_hit");
  const Rect zone = *at("T3.s.h")->stageBounds();
  EXPECT_TRUE(zone.contains({left[0]->x, left[0]->y}) ||
              (left[0]->x == zone.right() || left[0]->y == zone.bottom()));
  EXPECT_EQ(audio.playCount("bulletHit"), 1);
  EXPECT_EQ(audio.playCount("glassBreak"), 0);
}

TEST_F(ShotMarks, MarksFadeAndGoAndTheNewestPushOutTheOldest) {
  startReady(1);
  Clip& h = holder();
  for (int i = 0; i < mission_kit::kMostMarks + 3; ++i) {
    mission_kit::leaveMark(h, i % 2 ? Impact::Glass : Impact::Dust, {10.0 * i, 100}, 1);
  }
  std::vector<Clip*> kept = marks();
  ASSERT_EQ(static_cast<int>(kept.size()), mission_kit::kMostMarks);
  EXPECT_DOUBLE_EQ(kept.front()->x, 30);  // the three oldest are gone
  // Each lives its frames and removes itself; the longest is glass.
  for (int i = 0; i < mission_kit::markFrames(Impact::Dust) + 1; ++i) stage.tick();
  for (Clip* c : marks()) EXPECT_EQ(c->name(), "mark_glass");
  for (int i = 0; i < mission_kit::markFrames(Impact::Glass); ++i) stage.tick();
  EXPECT_TRUE(marks().empty());
}

TEST_F(ShotMarks, AShotInTheFinalMissionLeavesTheMarkOfTheStageShown) {
  boot();
  root->state.missionsPlayed = 25;
  root->gotoAndPlay(scenes::kFinalMissionFrame);
  ASSERT_TRUE(until(
      [&] { return root->missionHolder() && mission().currentFrame() == final_frames::kStage1; },
      200));
  ASSERT_NE(mission().child(mission_kit::kShotMarks), nullptr);
  const std::optional<mission_kit::ShotLanding> landing =
      mission_kit::landingOf(mission(), mission_kit::shotSceneOf(finalMission()));
  ASSERT_TRUE(landing);
  EXPECT_EQ(landing->impact, mission_kit::impactOn(finalMission().surfaces.at(
                                 landing->at, mission().currentFrame())));
}

// One contract played on a game of its own.
struct ContractRun : MissionFixture {
  void TestBody() override {}
  // The record it ends with, shot at its target (or where nobody stands),
  // with or without what the shots show.
  std::string play(int index, bool hit, bool withMarks) {
    startReady(index);
    if (!withMarks) root->shotImpact = [] {};
    const Contract& c = kContracts[index];
    aim(hit ? c.target : markAt(c.nowhere));
    fire();
    EXPECT_EQ(holderHasMarks(), withMarks);
    decided();
    for (int i = 0; i < 30; ++i) stage.tick();
    return stateToJson(root->state).dump();
  }
  bool holderHasMarks() {
    Clip* h = mission().child(mission_kit::kShotMarks);
    return h && !h->children().empty();
  }
};

// The record a contract ends with, played the same way with and without
// what the shots show: the marks and their sounds change nothing.
class MarksChangeNothing : public ::testing::TestWithParam<std::pair<int, bool>> {};

TEST_P(MarksChangeNothing, TheRecordIsTheSame) {
  const auto [index, hit] = GetParam();
  ContractRun with, without;
  const std::string marked = with.play(index, hit, true);
  const std::string unmarked = without.play(index, hit, false);
  EXPECT_EQ(marked, unmarked);
  EXPECT_NE(marked.find("\"missionsPlayed\""), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Contracts, MarksChangeNothing,
                         ::testing::Values(std::pair{0, true}, std::pair{0, false},
                                           std::pair{2, false}, std::pair{5, true},
                                           std::pair{6, false}),
                         [](const auto& row) {
                           return "Mission" + std::to_string(row.param.first) +
                                  (row.param.second ? "Hit" : "Miss");
                         });

}  // namespace
}  // namespace v2::testing
