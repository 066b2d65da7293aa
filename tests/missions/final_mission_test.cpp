// The final mission: three fights with the assault rifle, each judged by the
// staged checker once per run of it, the closing shot into the second final
// cutscene, and a retry that starts the whole fight again.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/scenes.hpp"
#include "missions/assault/gunner.hpp"
#include "missions/final/final_mission.hpp"
#include "support/mission_fixture.hpp"

namespace v2::testing {
namespace {

using namespace final_frames;

class FinalMission : public MissionFixture {
 protected:
  // Enters the final mission's root frame, as the first final cutscene ends
  // on it, and runs to the first fight.
  void enter() {
    boot();
    root->state.missionsPlayed = 25;
    root->state.shotsfired = 7;  // left from the contracts: cleared here
    root->gotoAndPlay(scenes::kFinalMissionFrame);
    ASSERT_TRUE(until([this] { return onStage(kStage1); }, 200));
  }
  bool onStage(int frame) {
    Clip* m = root->missionHolder();
    return m && m->currentFrame() == frame;
  }
  double successNumber() { return mission().var("successNumber"); }
  // Fires at `who` once the rifle is ready again.
  void shootReady(const std::string& who) {
    ASSERT_TRUE(until([this] { return !root->state.shooting; }, 20));
    shootAt(who + ".s.h");
  }
  // Ticks until the mission clip leaves `frame`; the ticks taken, or -1.
  int ticksOn(int frame, int limit = 400) {
    for (int i = 0; i < limit; ++i) {
      if (!onStage(frame)) return i;
      stage.tick();
    }
    return -1;
  }
  void winStage(int frame, bool withThird = true) {
    if (withThird) shootReady("T3");
    shootReady("T1");
    shootReady("T2");
    ASSERT_GE(ticksOn(frame), 0);
  }
};

TEST_F(FinalMission, TheMissionFrameClearsTheStatisticsAndSetsNoRecord) {
  enter();
  EXPECT_EQ(root->currentFrame(), scenes::kFinalMissionFrame);
  EXPECT_FALSE(root->isPlaying());
  EXPECT_EQ(root->state.shotsfired, 0);
  EXPECT_EQ(root->state.moneyearned, 0);
  EXPECT_EQ(successNumber(), 0);
  EXPECT_TRUE(at("firebtn")->hasListener(EventKind::TouchBegin, "btnFireAssault2"));
  EXPECT_FALSE(at("reload_btn")->visible);
  EXPECT_EQ(audio.playCount("hightension"), 1);
}

TEST_F(FinalMission, ThreeQuickKillsAreJudgedAtTheTestAfterTheFirstShot) {
  enter();
  aim("T3.s.h");
  const uint64_t before = stage.ticks();  // the next tick takes the touch
  fire();
  shootReady("T1");
  shootReady("T2");
  EXPECT_EQ(root->state.targetseliminated, 3);
  EXPECT_TRUE(root->state.msuccess);
  // Further shots while the checker runs do not restart it.
  ASSERT_GE(ticksOn(kStage1), 0);
  EXPECT_EQ(stage.ticks() - before, 144u);
  EXPECT_EQ(mission().currentFrame(), kSuccess0);
  EXPECT_EQ(successNumber(), 1);
  // No loop: it comes to rest on its frame 1.
  driver.ticks(1);
  EXPECT_EQ(frameOf("m_checker"), 1);
  EXPECT_FALSE(at("m_checker")->isPlaying());
}

TEST_F(FinalMission, ALastKillAfterAFailedTestIsJudgedFromItsOwnShot) {
  enter();
  shootReady("T1");
  shootReady("T3");
  // The test finds one man standing; the checker comes to rest on frame 1.
  ASSERT_TRUE(
      until([this] { return frameOf("m_checker") == 1 && !at("m_checker")->isPlaying(); }, 200));
  EXPECT_TRUE(onStage(kStage1));
  EXPECT_EQ(successNumber(), 0);
  ASSERT_TRUE(until([this] { return !root->state.shooting; }, 20));
  aim("T2.s.h");
  const uint64_t before = stage.ticks();
  fire();
  ASSERT_GE(ticksOn(kStage1), 0);
  EXPECT_EQ(stage.ticks() - before, 144u);
  EXPECT_EQ(successNumber(), 1);
}

TEST_F(FinalMission, ACircleOverTwoOpponentsKillsBoth) {
  enter();
  at("T3")->x = at("T1")->x + 8;
  at("T3")->y = at("T1")->y;
  aim("T1.s.h");
  ASSERT_TRUE(covered("T3.s.h"));
  fire();
  EXPECT_EQ(labelOf("T1"), "death");
  EXPECT_EQ(labelOf("T3"), "death");
  EXPECT_EQ(labelOf("T2"), "react");
  EXPECT_EQ(root->state.targetseliminated, 2);
  // A man who is down has no zone left: a second hit counts nothing.
  driver.ticks(13);
  fire();
  EXPECT_EQ(root->state.targetseliminated, 2);
  EXPECT_EQ(root->state.shotshit, 2);
}

TEST_F(FinalMission, TheThreeFightsLeadToTheClosingShotAndTheSecondCutscene) {
  enter();
  winStage(kStage1);
  ASSERT_TRUE(until([this] { return onStage(kStage2); }, 40));
  // Fresh opponents, alive.
  EXPECT_EQ(labelOf("T3"), "idle");
  EXPECT_EQ(at("T1.s")->var(assault::kPasses), 0);
  EXPECT_EQ(root->state.targetseliminated, 0);
  winStage(kStage2);
  ASSERT_TRUE(until([this] { return onStage(kStage3); }, 40));
  // The guard at the door is down: the count starts at 1 and two kills win.
  EXPECT_EQ(labelOf("T3"), "death");
  EXPECT_EQ(root->state.targetseliminated, 1);
  EXPECT_EQ(at("T3.s.h"), nullptr);
  winStage(kStage3, false);
  EXPECT_EQ(root->state.targetseliminated, 3);
  EXPECT_EQ(successNumber(), 3);
  ASSERT_TRUE(until([this] { return root->currentScene() == scenes::kFinalCutscene2; }, 200));
  EXPECT_EQ(root->state.missionsPlayed, 25);
  EXPECT_EQ(root->state.shotsfired, 8);
  EXPECT_EQ(root->state.missionfails, 0);
}

TEST_F(FinalMission, TheGunmenFireTheirBurstsOnTheirFramesIntoTheirChannels) {
  enter();
  ASSERT_TRUE(until([this] { return frameOf("T1.s") == 50; }, 100));
  EXPECT_EQ(audio.playCount("ak47"), 5);
  EXPECT_EQ(audio.playCount("airyWhoosh"), 1);
  EXPECT_EQ(audio.playCount("squeakyWhoosh"), 1);
  ASSERT_TRUE(until([this] { return frameOf("T2.s") == 90; }, 100));
  // Gunman 2's shots at 53, 65, 77 and 89, gunman 1's on his second pass.
  EXPECT_GE(audio.playCount("ak47"), 9);
  EXPECT_EQ(audio.soundOf(root->myAK47Channel), "ak47");
  EXPECT_EQ(audio.soundOf(root->squeakyWhooshChannel), "squeakyWhoosh");
  EXPECT_EQ(audio.soundOf(root->airyWhooshChannel), "airyWhoosh");
  // Nothing stopped them: several bursts still sound together.
  int playing = 0;
  for (const std::string& s : audio.playingSounds()) playing += s == "ak47";
  EXPECT_GE(playing, 2);
}

TEST_F(FinalMission, ARetryStartsAgainFromTheFirstFight) {
  enter();
  winStage(kStage1);
  ASSERT_TRUE(until([this] { return onStage(kStage2); }, 40));
  // Nobody shoots back in the second fight: a gunman fires.
  ASSERT_TRUE(until([this] { return root->state.mfail; }, 400));
  ASSERT_TRUE(until([this] { return onStage(kFail); }, 200));
  EXPECT_EQ(at("fail_screen.goHome_btn"), nullptr);
  EXPECT_EQ(root->state.missionfails, 1);
  tapClip("fail_screen.retry_btn");
  ASSERT_TRUE(until([this] { return onStage(kStage1); }, 100));
  EXPECT_EQ(successNumber(), 0);
  EXPECT_EQ(audio.playCount("hightension"), 2);
  for (const char* who : {"T1", "T2"}) EXPECT_EQ(labelOf(who), "react") << who;
  EXPECT_EQ(labelOf("T3"), "idle");
  EXPECT_FALSE(root->state.mfail);
  EXPECT_FALSE(at("b1")->visible);
  // The statistics of the failed run stay.
  EXPECT_EQ(root->state.shotsfired, 3);
  EXPECT_EQ(root->state.missionfails, 1);
  winStage(kStage1);
  EXPECT_EQ(successNumber(), 1);
}

// The end of the game from a saved game at step 25: the final sequence runs
// into the final mission and out of it to the final scoreboard, and since the
// final mission is not counted, continuing plays the final sequence again.
TEST_F(FinalMission, AFinishedGameEndsOnTheScoreboardAndContinuesIntoTheFinaleAgain) {
  seedSave(5000, 25);
  boot();
  // The record of a whole game, as loaded from its save.
  GameState& s = root->state;
  s.totalshotsfired = 180;
  s.totalshotshit = 150;
  s.totalmissioncompleted = 25;
  s.totalkills = 40;
  s.totalscore = 600000;
  tapClip("continue_btnPress");
  stage.runTicks(2);
  ASSERT_EQ(root->currentScene(), scenes::kFinalCutscene1);
  tapClip("skip_btn");
  ASSERT_TRUE(until([this] { return onStage(kStage1); }, 300));
  winStage(kStage1);
  ASSERT_TRUE(until([this] { return onStage(kStage2); }, 40));
  winStage(kStage2);
  ASSERT_TRUE(until([this] { return onStage(kStage3); }, 40));
  winStage(kStage3, false);
  ASSERT_TRUE(until([this] { return root->currentScene() == scenes::kFinalCutscene2; }, 200));
  tapClip("skip_btn");
  ASSERT_TRUE(until([this] { return root->currentFrame() == scenes::kFinalScoreboard; }, 300));
  driver.waitMs(1000);
  EXPECT_EQ(root->currentFrame(), scenes::kRootLast);
  // The final mission adds nothing to the lifetime totals.
  EXPECT_EQ(clip("totalshotsfired_txt").text, "180");
  EXPECT_EQ(clip("totalaccuracy_txt").text, "83%");
  // The medals the record earns are saved with it, and the step stays 25.
  ASSERT_NE(stored("achievement_elitehitman"), nullptr);
  EXPECT_TRUE(std::get<bool>(*stored("achievement_elitehitman")));
  EXPECT_EQ(std::get<double>(*stored("totalkills")), 40);
  EXPECT_EQ(std::get<double>(*stored("missionsPlayed")), 25);
  EXPECT_EQ(root->state.missionsPlayed, 25);

  root->goMainMenu();
  stage.runTicks(2);
  tapClip("continue_btnPress");
  stage.runTicks(2);
  EXPECT_EQ(root->currentScene(), scenes::kFinalCutscene1);
}

}  // namespace
}  // namespace v2::testing
