/*
 * Checks how a mission record turns shots and scans into effects, using a small mission with known
 * geometry. The fixture fills the record with zones, scenarios and scan areas; installSlots ties
 * it to the root, after which shot() and scan() compare the scope's circle with those shapes.
 * Scenarios only append their number to ran, so a test sees which ones ran and in what order.
 * Shots mostly need a tick before their scenario shows, while scans and directly applied effects
 * act at once. GameState's reacting and scanning flags carry over between calls and decide whether
 * the next one starts anything.
 */
#include <gtest/gtest.h>

#include "game/game_root.hpp"
#include "missions/lifecycle/checker.hpp"
#include "missions/lifecycle/distance_readout.hpp"
#include "missions/mission_engine.hpp"
#include "platform/headless/headless_system.hpp"
#include "platform/headless/recording_audio.hpp"
#include "platform/memory_store.hpp"
#include "platform/random.hpp"
#include "platform/stage.hpp"

namespace v2 {
namespace {

// A bare mission clip: a scope circle of 10 by 10 around the scope's origin,
// three persons with zones, scan areas and readouts, and the real checker.
class MissionEngine : public ::testing::Test {
 protected:
  // Each zone is 20 by 40 at y 100, so the three cover x 100 to 120, 115 to 135 and 300 to 320.
  // The shape sits two levels down, which gives the path "T1.s.h" used in the record.
  MissionEngine() : stage(Services{&audio, &store, &system, &random}) {
    auto zoneAt = [](double x, double y) {
      auto h = ClipBuilder("h").shape({0, 0, 20, 40}).build();
      auto body = ClipBuilder("s").place("h", h, 1, 1).build();
      return std::make_pair(ClipBuilder("person")
                                .frames(3)
                                .label("idle", 1)
                                .label("react", 2)
                                .label("death", 3)
                                .script(1, [](Clip& c) { c.stop(); })
                                .script(2, [](Clip& c) { c.stop(); })
                                .script(3, [](Clip& c) { c.stop(); })
                                .place("s", body, 1, 3)
                                .build(),
                            Point{x, y});
    };
    auto circle = ClipBuilder("circle").shape({-5, -5, 10, 10}).build();
    auto aim = ClipBuilder("aim").place("circle", circle, 1, 1).build();
    auto scope = ClipBuilder("aim_holder").place("aim", aim, 1, 1).build();
    ClipBuilder mission("mission");
    // Zones 1 and 2 overlap between x 115 and 120; zone 3 stands apart.
    const double xs[] = {100, 115, 300};
    for (int i = 1; i <= 3; ++i) {
      auto [def, at] = zoneAt(xs[i - 1], 100);
      mission.place("T" + std::to_string(i), def, 1, 1, at.x, at.y);
    }
    // Both areas stand at (0, 200): the first covers x 0 to 100 and the second 50 to 150, so they
    // share 50 to 100. Areas and readouts start hidden.
    mission
        .place("scan_area", ClipBuilder("area").shape({0, 0, 100, 100}).build(), 1, 1, 0, 200,
               false)
        .place("scan_area2", ClipBuilder("area").shape({50, 0, 100, 100}).build(), 1, 1, 0, 200,
               false)
        .place("scan", distanceReadoutDef("100 m"), 1, 1, 0, 200, false)
        .place("scan2", distanceReadoutDef("200 m"), 1, 1, 0, 200, false)
        .place("m_checker", checkerDef(), 1, 1)
        .place("aim_holder", scope, 1, 1, 0, 0);
    auto rootDef = ClipBuilder("root").place("mission_holder", mission.build(), 1, 1).build();
    root = std::make_shared<GameRoot>(rootDef, &stage);
    stage.setRoot(root);
    g = root.get();
    // The order of this list is the order in which zones are tried, which matters where zones 1
    // and 2 overlap.
    record.zones = {{"T1.s.h", 1}, {"T2.s.h", 2}, {"T3.s.h", 3}};
    // Scenario 4 has no zone of its own; it is the one for shots that hit nothing.
    record.elseScenario = 4;
    for (int n = 1; n <= 4; ++n) {
      record.scenarios[n] = {fx::custom([this, n](GameRoot&, Clip&) { ran.push_back(n); })};
    }
    record.scanAreas = {{"scan_area", "scan", "", ""}, {"scan_area2", "scan2", "", ""}};
  }

  // Moves the scope's origin, so the circle covers 5 units to each side of the given point.
  void aimAt(double x, double y) {
    Clip* scope = g->missionHolder()->child("aim_holder");
    scope->x = x;
    scope->y = y;
  }
  Clip& mission() { return *g->missionHolder(); }

  MemoryStore store;
  RecordingAudio audio;
  HeadlessSystem system;
  FixedRandom random{{0.5}};
  Stage stage;
  std::shared_ptr<GameRoot> root;
  GameRoot* g = nullptr;
  MissionRecord record;
  std::vector<int> ran;
};

TEST_F(MissionEngine, ExclusiveResolverPicksTheFirstZoneInTheRecordsOrder) {
  struct Case {
    const char* name;
    Point aim;
    int expected;
  };
  // At x 118 the circle covers 113 to 123 and overlaps zones 1 and 2, so the order decides. At x
  // 95 it covers 90 to 100 and only touches zone 1's edge, which is no hit.
  const Case cases[] = {
      {"zone 1", {105, 120}, 1},
      {"zone 2", {132, 120}, 2},
      {"zone 3", {310, 120}, 3},
      {"over zones 1 and 2: zone 1 first", {118, 120}, 1},
      {"nothing: the else scenario", {20, 20}, 4},
      {"touching an edge only: a miss", {95, 120}, 4},
  };
  for (const auto& c : cases) {
    ran.clear();
    // The previous case's shot left this set, and the exclusive resolver would then start no new
    // scenario.
    g->state.reacting = false;
    aimAt(c.aim.x, c.aim.y);
    mission_engine::installSlots(*g, record);
    g->shot();
    stage.tick();
    EXPECT_EQ(ran, std::vector<int>{c.expected}) << c.name;
    EXPECT_TRUE(g->state.reacting);
  }
}

TEST_F(MissionEngine, LaterShotsOnlyRestartTheChecker) {
  mission_engine::installSlots(*g, record);
  aimAt(20, 20);  // a miss first
  g->shot();
  // Far enough into the checker's run for a restart to be visible, yet well before it decides at
  // frame 145.
  stage.runTicks(40);
  Clip* checker = mission().child("m_checker");
  ASSERT_GT(checker->currentFrame(), 30);
  aimAt(105, 120);  // then a hit
  g->shot();
  stage.tick();
  // The first shot settled the outcome: the later hit adds no scenario, although it does give the
  // checker its full wait again.
  EXPECT_EQ(ran, std::vector<int>{4});
  EXPECT_EQ(checker->currentFrame(), 3);  // played from 2, one frame on
}

TEST_F(MissionEngine, ScenarioDelayPostponesTheReaction) {
  record.delayMs = 1200;
  mission_engine::installSlots(*g, record);
  aimAt(105, 120);
  g->shot();
  // One tick short of the delay nothing has run, so the tick below pins the reaction to the exact
  // tick.
  stage.runTicks(Stage::ticksForMs(1200) - 1);
  EXPECT_TRUE(ran.empty());
  stage.tick();
  EXPECT_EQ(ran, std::vector<int>{1});
}

TEST_F(MissionEngine, IndependentResolverTestsEachZoneAndTheElseBelongsToTheThird) {
  record.form = ResolverForm::Independent;
  mission_engine::installSlots(*g, record);
  aimAt(105, 120);  // zone 1 only
  g->shot();
  stage.tick();
  // Zone 1 is hit and runs 1; zone 3 is tested on its own, missed, and so runs the else scenario
  // as well.
  EXPECT_EQ(ran, (std::vector<int>{1, 4}));
  ran.clear();
  aimAt(310, 120);  // zone 3
  // There is no reset of reacting before this shot: in this form an earlier shot doesn't block a
  // later one.
  g->shot();
  stage.tick();
  EXPECT_EQ(ran, (std::vector<int>{3}));
  // The checker plays on from where it stands; it is not sent back.
  Clip* checker = mission().child("m_checker");
  const int before = checker->currentFrame();
  g->shot();
  stage.tick();
  EXPECT_EQ(checker->currentFrame(), before + 1);
}

TEST_F(MissionEngine, ScanTickPlaysTheFirstAreasReadoutOncePerVisit) {
  mission_engine::installSlots(*g, record);
  Clip& scan = *mission().child("scan");
  Clip& scan2 = *mission().child("scan2");
  // The circle covers x 85 to 95, inside both areas, so the record's order picks the readout.
  aimAt(90, 250);  // over both areas: the first one wins
  g->scan();
  stage.tick();
  EXPECT_TRUE(scan.visible);
  EXPECT_FALSE(scan2.visible);
  EXPECT_TRUE(g->state.scanning);
  const int frame = scan.currentFrame();
  // The circle now covers 135 to 145, in the second area only, but scanning is still set from the
  // first visit. The first readout just plays on by its one frame.
  aimAt(140, 250);  // straight into the second area: nothing new starts
  g->scan();
  stage.tick();
  EXPECT_FALSE(scan2.visible);
  EXPECT_EQ(scan.currentFrame(), frame + 1);
  // Leaving the areas clears scanning, which is what lets the next visit start a readout.
  aimAt(400, 20);  // over no area: every readout hides
  g->scan();
  EXPECT_FALSE(scan.visible);
  EXPECT_FALSE(g->state.scanning);
  aimAt(140, 250);  // coming back restarts from frame 2
  g->scan();
  EXPECT_TRUE(scan2.visible);
  EXPECT_EQ(scan2.currentFrame(), 2);
}

TEST_F(MissionEngine, EffectsActOnTheNamedClipsAndCounters) {
  // The first name dies and the listed ones react. One call also counts the target and the hit and
  // sets the success flag, with no tick needed.
  const EffectList effects = fx::targetDown("T1", {"T2", "T3"});
  mission_engine::apply(*g, effects);
  EXPECT_EQ(mission().child("T1")->currentLabel(), "death");
  EXPECT_EQ(mission().child("T2")->currentLabel(), "react");
  EXPECT_EQ(g->state.targetseliminated, 1);
  EXPECT_EQ(g->state.shotshit, 1);
  EXPECT_TRUE(g->state.msuccess);
  mission_engine::apply(*g, fx::bystanderDown("T2", {"T1"}));
  EXPECT_EQ(g->state.civilianskilled, 1);
  EXPECT_TRUE(g->state.mfail);
}

TEST_F(MissionEngine, PracticeResolverResolvesEveryShotAfterItsScenariosOwnDelay) {
  record.form = ResolverForm::Practice;
  // With 0 as the else scenario, a miss has nothing to run.
  record.elseScenario = 0;
  record.delayMs = 800;
  // Scenario 1 overrides the record's 800 ms with no delay; scenario 3 has no entry and falls back
  // to the 800.
  record.scenarioDelayMs = {{1, 0}};
  mission_engine::installSlots(*g, record);
  Clip* checker = mission().child("m_checker");
  struct Case {
    const char* name;
    Point aim;
    int ticks;  // to wait for the scenario
    std::vector<int> expected;
  };
  const Case cases[] = {
      {"zone 1, at once", {105, 120}, 1, {1}},
      {"zone 3 after the record's delay", {310, 120}, Stage::ticksForMs(800), {3}},
      {"a miss schedules nothing", {20, 20}, Stage::ticksForMs(800), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ran.clear();
    aimAt(c.aim.x, c.aim.y);
    g->shot();
    stage.runTicks(c.ticks - 1);
    // A scenario must not run early. For the miss, ran stays empty through the whole wait, and the
    // check after the last tick covers it.
    if (!c.expected.empty()) {
      EXPECT_TRUE(ran.empty());
    }
    stage.tick();
    EXPECT_EQ(ran, c.expected);
    // It leaves `reacting` and the checker alone, so the next shot resolves too.
    EXPECT_FALSE(g->state.reacting);
    EXPECT_EQ(checker->currentFrame(), 1);
  }
  // While something else holds `reacting`, nothing is resolved.
  ran.clear();
  g->state.reacting = true;
  aimAt(105, 120);
  g->shot();
  // Two ticks are enough here, since zone 1's scenario would have run after one.
  stage.runTicks(2);
  EXPECT_TRUE(ran.empty());
}

TEST_F(MissionEngine, AScanCueCanWaitForItsInstructionToBeIdle) {
  auto cue = ClipBuilder("cue").frames(20).label("adjust", 10).build();
  mission().addChild("instr", cue, 0, 0);
  record.scanAreas[0].cue = "instr";
  record.scanAreas[0].cueLabel = "adjust";
  struct Case {
    bool untilInstructed;
    bool instructed;
    bool cuePlays;
  };
  // Only the last case holds the cue back: the record asks to wait and the instruction is running.
  // If either is false, the cue plays.
  const Case cases[] = {{false, true, true}, {true, false, true}, {true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.untilInstructed) + std::to_string(c.instructed));
    record.cueUntilInstructed = c.untilInstructed;
    mission_engine::installSlots(*g, record);
    Clip* instr = mission().child("instr");
    // Back to frame 1, so that a cue left on "adjust" by the case before can't pass for a new one.
    instr->gotoAndStop(1);
    g->state.instrRUN = c.instructed;
    g->state.scanning = false;
    aimAt(20, 250);
    g->scan();
    EXPECT_TRUE(mission().child("scan")->visible);
    // No tick has passed since the scan, so a cue that was started stands exactly on its label's
    // frame 10.
    EXPECT_EQ(instr->currentFrame() == 10, c.cuePlays);
    // Leaving the area hides the readout again, so the next case begins a new visit.
    aimAt(400, 20);
    g->scan();
  }
}

TEST_F(MissionEngine, AConditionalEffectReadsItsFlagWhenItRuns) {
  // The list is built once and applied under both values of signed_. If the flag were read while
  // building, both rounds would end the same way. The last effect has no condition and runs in
  // both.
  const EffectList effects = {fx::when(&GameState::signed_, true, fx::succeed()),
                              fx::when(&GameState::signed_, false, fx::fail(FailReason::Missed)),
                              fx::setFlag(&GameState::crouched, true)};
  for (bool signedNow : {false, true}) {
    SCOPED_TRACE(signedNow ? "signed" : "not signed");
    g->state.msuccess = g->state.mfail = g->state.crouched = false;
    g->state.signed_ = signedNow;
    mission_engine::apply(*g, effects);
    EXPECT_EQ(g->state.msuccess, signedNow);
    EXPECT_EQ(g->state.mfail, !signedNow);
    EXPECT_TRUE(g->state.crouched);
  }
}

}  // namespace
}  // namespace v2
