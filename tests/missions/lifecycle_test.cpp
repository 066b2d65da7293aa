/*
 * Runs miniature missions tick by tick on a headless stage and checks how they load, play, get
 * decided, pay out and are left. Root frames state the mission record and hold a mission clip; its
 * loading clip starts the opening, the play frame resets the attempt, and the checker later reads
 * mfail and msuccess from the shared GameState to pick the next frame. The fixture's helpers
 * follow that order: enterMission, toPlayFrame, then decide or failAttempt. Outcomes are read from
 * clip frames and texts, from GameState, and from the recorded audio calls and the in-memory
 * store.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

#include "app/driver.hpp"
#include "game/game_root.hpp"
#include "missions/lifecycle/checker.hpp"
#include "missions/lifecycle/distance_readout.hpp"
#include "missions/lifecycle/fail_screen.hpp"
#include "missions/lifecycle/loading_clip.hpp"
#include "missions/lifecycle/mission_lifecycle.hpp"
#include "missions/lifecycle/mission_menu.hpp"
#include "missions/lifecycle/results_screen.hpp"
#include "missions/lifecycle/title_strip.hpp"
#include "missions/scope/scope_clips.hpp"
#include "platform/headless/headless_system.hpp"
#include "platform/headless/recording_audio.hpp"
#include "platform/memory_store.hpp"
#include "platform/random.hpp"
#include "platform/stage.hpp"
#include "state/save_load.hpp"

namespace v2 {
namespace {

constexpr int kMissionFrame = 4;  // root frame of the standard test mission
constexpr int kStagedFrame = 5;   // root frame of the staged test mission
constexpr int kPlay = 100;
constexpr int kFail = 101;
constexpr int kSuccess = 102;
constexpr double kPay = 2500;
constexpr int kLoadingTicks = 30;         // frame 1 until the opening starts
// The tick that ends loading already lands on frame 2, so 100 - 2 = 98 more ticks reach the play
// frame.
constexpr int kOpeningTicks = kPlay - 2;  // frame 2 to the play frame
// Counted from a checker that was just sent to frame 2: 2 + 143 = 145, the frame where it decides.
constexpr int kDecisionTicks = 143;       // checker frame 2 to frame 145

// A mission clip laid out like every standard one: the loading clip, the
// checker, the scope and its buttons, the title strip, the menu, a distance
// readout, the fail and the results screens.
ClipDefPtr standardMissionDef() {
  // Of the 102 frames, 1 waits for loading, 2 to 99 are the opening, 100 is play, and 101 and 102
  // are the two outcomes.
  ClipBuilder b("test_mission");
  b.frames(kSuccess).label("fail", kFail).label("success", kSuccess);
  // The last argument places the readout hidden. Readout and checker end with the play frame, so
  // neither is on stage beside the outcome screens.
  b.place("scan", distanceReadoutDef("412 m"), 1, kPlay, 300, 200, false);
  b.place("m_checker", checkerDef(), 1, kPlay);
  addScopeControls(b, kPlay);
  // The spans matter: loading lives on frame 1 only, so a retry that returns there gets a new
  // loading clip and its 30-tick wait, and each outcome screen is created on arrival at its own
  // frame.
  b.place("mission_title", titleStripDef(), 2, kPlay - 1)
      .place("loading", loadingClipDef(), 1, 1)
      .place("menu_opener", missionMenuDef(), 2, kPlay)
      .place("fail_screen", failScreenDef(true), kFail, kFail)
      .place("foto_anim_holder", resultsScreenDef(), kSuccess, kSuccess);
  // Frame 1 stops the mission and the loading clip sets it going again. The title is filled in on
  // frame 2 because the strip is first placed there.
  b.script(1, [](Clip& m) { m.stop(); })
      .script(2, [](Clip& m) { showMissionTitle(m); })
      .script(kPlay,
              [](Clip& m) {
                // This script runs on each arrival, so a retry that comes back through the opening
                // has its flags reset here as well.
                m.stop();
                GameRoot::of(m).addMissionStandards();
              })
      .script(kFail, [](Clip& m) { m.stop(); })
      .script(kSuccess, [](Clip& m) { m.stop(); });
  return b.build();
}

// The final mission's shape: the staged checker, stages "success0" and
// "success1", and the fail screen without a home button.
ClipDefPtr stagedMissionDef() {
  ClipBuilder b("test_staged_mission");
  // There is no loading clip or play frame here, so nothing resets mfail and msuccess between
  // stages; a test has to set them itself.
  b.frames(12).label("fail", 3).label("success0", 5).label("success1", 8);
  // The checker spans all 12 frames so that it survives the jump from one stage to the next and
  // can be started again.
  b.place("m_checker", stagedCheckerDef(), 1, 12).place("fail_screen", failScreenDef(false), 3, 3);
  for (int f : {1, 3, 5, 8}) b.script(f, [](Clip& m) { m.stop(); });
  return b.build();
}

// The root: "Menu", "Appartment" and two mission frames that state the record.
ClipDefPtr rootDef() {
  ClipBuilder b("test_root");
  b.frames(kStagedFrame).scene("Menu", 2).scene("Appartment", 3).scene("Missions", kMissionFrame);
  // Runs when the root enters a mission frame, not when the mission clip itself goes back to frame
  // 1. That is why a retry keeps the statistics which resetStatsMission clears here.
  auto missionFrame = [](Clip& r) {
    r.stop();
    GameRoot& g = GameRoot::of(r);
    g.state.moneyearned = kPay;
    g.state.missionTitle = "THE NIGHT PORTER";
    g.state.punchline = "He saw nothing. Keep it that way.";
    g.resetStatsMission();
  };
  for (int f = 1; f <= 3; ++f) b.script(f, [](Clip& r) { r.stop(); });
  b.script(kMissionFrame, missionFrame).script(kStagedFrame, missionFrame);
  b.place("mission_holder", standardMissionDef(), kMissionFrame, kMissionFrame)
      .place("mission_holder", stagedMissionDef(), kStagedFrame, kStagedFrame);
  return b.build();
}

// Gives each test its own services, stage and root, plus helpers that move a mission to a known
// point. The helpers advance the stage, so their order and number of calls decide which frame a
// test sees.
class Lifecycle : public ::testing::Test {
 protected:
  // The clip definition is built once and shared by the tests, while the root made from it is new
  // for each one. The stage holds the root after the local pointer goes; g only borrows it.
  Lifecycle() : random({0.5}), stage(Services{&audio, &store, &system, &random}), driver(stage) {
    static const ClipDefPtr def = rootDef();
    auto root = std::make_shared<GameRoot>(def, &stage);
    stage.setRoot(root);
    g = root.get();
  }

  void enterMission(int frame = kMissionFrame) { g->gotoAndStop(frame); }
  Clip& mission() { return *g->missionHolder(); }
  // Throws because gtest's ASSERT macros return void and can't be used in a function that returns
  // a reference. The exception fails the test and names the missing path.
  Clip& at(const std::string& path) {
    Clip* c = mission().path(path);
    if (!c) throw std::runtime_error("no clip " + path);
    return *c;
  }
  // Also answers false when the root stands on a frame without a mission, where mission() would
  // dereference null.
  bool has(const std::string& path) { return g->missionHolder() && mission().path(path); }

  // Counts from a mission that has just entered frame 1. A failed ASSERT leaves only this helper,
  // so the calling test carries on after it.
  void toPlayFrame() {
    stage.runTicks(kLoadingTicks + kOpeningTicks);
    ASSERT_EQ(mission().currentFrame(), kPlay);
  }
  // What a shot does to the checker, and the wait for its decision.
  void decide() {
    at("m_checker").gotoAndPlay(2);
    stage.runTicks(kDecisionTicks);
  }
  // Call this on the play frame or later: arriving at the play frame clears mfail, and the checker
  // would then find no flag.
  void failAttempt() {
    g->state.mfail = true;
    decide();
    ASSERT_EQ(mission().currentFrame(), kFail);
  }
  // Puts the timer's id where the mission code looks for it, so a test can tell whether leaving or
  // ending the mission cleared it.
  void startScanTimer() {
    g->state.distanceinterval = stage.setInterval(1000, [this] { ++scans; });
  }
  bool scanTimerRunning() const { return stage.timerActive(g->state.distanceinterval); }

  // Each touch takes one tick; press and release on the same spot.
  void tap(const std::string& path) {
    Point p;
    ASSERT_TRUE(driver.centreOf(at(path), p)) << path;
    driver.tap(p);
  }
  // Leaves the finger down, which shows what reacts to the touch itself; release it before another
  // touch is to follow.
  void pressOnly(const std::string& path) {
    Point p;
    ASSERT_TRUE(driver.centreOf(at(path), p)) << path;
    driver.press(p);
  }
  // Searches the whole recording since the fixture was built, so it tells that a StopAll happened
  // but not when.
  bool stopAllCalled() const {
    for (const auto& c : audio.calls()) {
      if (c.kind == AudioCall::Kind::StopAll) return true;
    }
    return false;
  }
  // Returns -1 for a missing store, a missing key or a value that isn't a number, which keeps
  // "nothing saved" apart from a saved 0.
  double storedNumber(const std::string& key) {
    const auto it = store.stores.find(SaveLoad::NAME);
    if (it == store.stores.end()) return -1;
    const StoreValue* v = it->second.find(key);
    return v && std::holds_alternative<double>(*v) ? std::get<double>(*v) : -1;
  }

  // The four services come before the stage, which is given their addresses: members are built in
  // this order and destroyed in reverse, so the services outlive it.
  MemoryStore store;
  RecordingAudio audio;
  HeadlessSystem system;
  FixedRandom random;
  Stage stage;
  Driver driver;
  GameRoot* g = nullptr;
  int scans = 0;
};

TEST_F(Lifecycle, LoadingClipStartsTheOpeningThirtyFramesAfterFrameOne) {
  enterMission();
  EXPECT_EQ(mission().currentFrame(), 1);
  EXPECT_FALSE(mission().isPlaying());
  ASSERT_TRUE(has("loading"));
  stage.runTicks(kLoadingTicks - 1);
  EXPECT_EQ(mission().currentFrame(), 1);
  // The 30th tick leaves frame 1 and runs the script of frame 2 as well, so the title can be read
  // without another tick.
  stage.tick();
  EXPECT_EQ(mission().currentFrame(), 2);
  EXPECT_TRUE(mission().isPlaying());
  EXPECT_FALSE(has("loading"));
  EXPECT_EQ(at("mission_title.txt").text, "THE NIGHT PORTER");
  stage.runTicks(kOpeningTicks);
  EXPECT_EQ(mission().currentFrame(), kPlay);
  EXPECT_FALSE(mission().isPlaying());
}

TEST_F(Lifecycle, PlayFrameWiresTheControlsAndStartsAFreshAttempt) {
  enterMission();
  // Dirty values from an earlier attempt are set after entering the mission, so only the way to
  // the play frame can clear them.
  g->state.mfail = g->state.msuccess = g->state.reacting = true;
  g->state.targetseliminated = 2;
  toPlayFrame();
  struct Wire {
    const char* clip;
    EventKind kind;
    const char* handler;
  };
  const Wire wires[] = {{"aim_holder", EventKind::Press, "mouseDownHandler"},
                        {"aim_holder", EventKind::Release, "mouseUpHandler"},
                        {"firebtn", EventKind::TouchBegin, "btnFire"},
                        {"reload_btn", EventKind::TouchBegin, "reload"}};
  for (const Wire& w : wires) {
    EXPECT_TRUE(at(w.clip).hasListener(w.kind, w.handler)) << w.clip << " " << w.handler;
  }
  EXPECT_FALSE(g->state.mfail);
  EXPECT_FALSE(g->state.msuccess);
  EXPECT_FALSE(g->state.reacting);
  EXPECT_EQ(g->state.targetseliminated, 0);
  EXPECT_FALSE(at("reload_btn").visible);
  EXPECT_EQ(at("aim_holder.aim").currentLabel(), "reload");

  // The tutorial's setup: the same wiring and resets, the reload button stays.
  at("reload_btn").visible = true;
  g->state.mfail = g->state.reacting = true;
  g->addMissionStandardsTutorial();
  EXPECT_TRUE(at("reload_btn").visible);
  EXPECT_FALSE(g->state.mfail);
  EXPECT_FALSE(g->state.reacting);
  for (const Wire& w : wires) EXPECT_TRUE(at(w.clip).hasListener(w.kind, w.handler));
}

TEST_F(Lifecycle, CheckerDecidesAtItsFrame145) {
  struct Case {
    const char* name;
    bool mfail;
    bool msuccess;
    int frame;
  };
  // A failure outranks a success when both flags are set. The case without flags stays last,
  // because the checks after the loop carry on from the mission it leaves behind.
  const Case cases[] = {{"fail", true, false, kFail},
                        {"success", false, true, kSuccess},
                        {"both flags fail", true, true, kFail},
                        {"no flag plays on", false, false, kPlay}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Going to another root frame first removes the old mission, so each case enters a new one at
    // its frame 1.
    g->gotoAndStop(2);
    enterMission();
    toPlayFrame();
    g->state.mfail = c.mfail;
    g->state.msuccess = c.msuccess;
    at("m_checker").gotoAndPlay(2);
    // 142 ticks bring the checker to frame 144, where nothing is decided yet; one more reaches
    // 145.
    stage.runTicks(kDecisionTicks - 1);
    EXPECT_EQ(mission().currentFrame(), kPlay);
    stage.tick();
    EXPECT_EQ(mission().currentFrame(), c.frame);
  }
  // Without a flag the checker came round to frame 2 and checks again.
  EXPECT_EQ(at("m_checker").currentFrame(), 2);
  EXPECT_TRUE(at("m_checker").isPlaying());
  g->state.msuccess = true;
  // The loop restarts at frame 2, not 1, so the second round takes the same 143 ticks as the
  // first.
  stage.runTicks(kDecisionTicks);
  EXPECT_EQ(mission().currentFrame(), kSuccess);
}

TEST_F(Lifecycle, StagedCheckerPlaysTheNextStageAndRestsOnFrameOne) {
  enterMission(kStagedFrame);
  // Set once for two decisions: the staged checker leaves msuccess standing.
  g->state.msuccess = true;
  decide();
  EXPECT_EQ(mission().currentLabel(), "success0");
  // The stage is picked before the number goes up: the first decision plays "success0" and leaves
  // 1, the second plays "success1" and leaves 2.
  EXPECT_EQ(mission().var("successNumber"), 1);
  // The decision leaves the checker on its last frame; the next tick wraps it to frame 1, where it
  // stops until it is started again.
  stage.tick();
  EXPECT_EQ(at("m_checker").currentFrame(), 1);
  EXPECT_FALSE(at("m_checker").isPlaying());
  decide();
  EXPECT_EQ(mission().currentLabel(), "success1");
  EXPECT_EQ(mission().var("successNumber"), 2);

  // Neither flag: no loop, the checker wraps and rests.
  g->state.msuccess = false;
  decide();
  EXPECT_EQ(mission().currentLabel(), "success1");
  stage.tick();
  EXPECT_EQ(at("m_checker").currentFrame(), 1);
  EXPECT_FALSE(at("m_checker").isPlaying());

  // Both flags fail; the final fail screen has retry only.
  g->state.mfail = g->state.msuccess = true;
  decide();
  EXPECT_EQ(mission().currentLabel(), "fail");
  EXPECT_EQ(g->state.missionfails, 1);
  EXPECT_TRUE(stopAllCalled());
  EXPECT_TRUE(at("fail_screen.retry_btn").hasListener(EventKind::Click, "retry"));
  EXPECT_FALSE(has("fail_screen.goHome_btn"));
  tap("fail_screen.retry_btn");
  EXPECT_EQ(mission().currentFrame(), 1);
}

TEST_F(Lifecycle, FailScreenCountsTheFailureAndRetryKeepsTheMissionStatistics) {
  enterMission();
  toPlayFrame();
  startScanTimer();
  // Uneven values, so that a counter that was reset or swapped with another on the way through the
  // retry would show.
  g->state.shotsfired = 3;
  g->state.shotshit = 1;
  g->state.civilianskilled = 1;
  g->state.score = 40;
  failAttempt();
  EXPECT_EQ(g->state.missionfails, 1);
  EXPECT_FALSE(scanTimerRunning());
  EXPECT_TRUE(stopAllCalled());

  tap("fail_screen.retry_btn");
  EXPECT_EQ(mission().currentFrame(), 1);
  EXPECT_TRUE(has("loading"));
  EXPECT_EQ(g->currentFrame(), kMissionFrame);
  stage.runTicks(kLoadingTicks - 1);
  EXPECT_EQ(mission().currentFrame(), 1);
  stage.tick();
  EXPECT_EQ(mission().currentFrame(), 2);
  stage.runTicks(kOpeningTicks);
  ASSERT_EQ(mission().currentFrame(), kPlay);
  // The flag is reset for the new attempt, while the counters below run on over the whole mission.
  EXPECT_FALSE(g->state.mfail);
  EXPECT_EQ(g->state.shotsfired, 3);
  EXPECT_EQ(g->state.shotshit, 1);
  EXPECT_EQ(g->state.civilianskilled, 1);
  EXPECT_EQ(g->state.score, 40);
  EXPECT_EQ(g->state.missionfails, 1);
  // The second failure adds to the first, since missionfails belongs to the mission and not to the
  // attempt.
  failAttempt();
  EXPECT_EQ(g->state.missionfails, 2);
  EXPECT_EQ(store.writes, 0);
}

TEST_F(Lifecycle, HomeFromTheFailScreenCountsNothing) {
  g->state.missionsPlayed = 4;
  enterMission();
  toPlayFrame();
  failAttempt();
  // A copy, not a reference, taken after the failure was counted, so that the money can be
  // compared across the tap.
  const GameState before = g->state;
  tap("fail_screen.goHome_btn");
  EXPECT_EQ(g->currentScene(), "Appartment");
  EXPECT_FALSE(g->isPlaying());
  EXPECT_EQ(g->state.missionsPlayed, 4);
  EXPECT_EQ(g->state.money, before.money);
  EXPECT_EQ(g->state.totalmissioncompleted, 0);
  EXPECT_EQ(g->state.totalscore, 0);
  EXPECT_EQ(g->state.totalshotsfired, 0);
  EXPECT_EQ(store.writes, 0);
}

TEST_F(Lifecycle, ResultsScreenPaysAndScores) {
  struct Case {
    const char* name;
    int failsBefore;
    double fired;
    double hit;
    double civilians;
    const char* accuracy;
    double score;
  };
  // The score is 8500 plus 51 for each accuracy percent, less 2600 for each failed attempt and
  // 1000 for each civilian. The second case gives 8500 + 51 * 33 - 2 * 2600 = 4983. The rounded
  // percentage is used: one hit in eight is 12.5%, shown and scored as 13.
  const Case cases[] = {
      {"first attempt, one shot, one hit", 0, 1, 1, 0, "100%", 8500 + 51 * 100},
      {"third attempt, three shots, one hit", 2, 3, 1, 0, "33%", 8500 + 51 * 33 - 2 * 2600},
      {"a bystander down in a failed attempt", 1, 2, 2, 1, "100%", 8500 + 5100 - 2600 - 1000},
      {"one hit in eight shots", 0, 8, 1, 0, "13%", 8500 + 51 * 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the totals that the previous case added up. It has to come before enterMission, whose
    // root script writes the pay and the title into the same state.
    g->state = GameState{};
    g->gotoAndStop(2);
    enterMission();
    toPlayFrame();
    // Each round goes through the fail screen and back to the play frame, which also clears mfail;
    // left standing, it would outrank the success set below.
    for (int i = 0; i < c.failsBefore; ++i) {
      failAttempt();
      tap("fail_screen.retry_btn");
      stage.runTicks(kLoadingTicks + kOpeningTicks);
      ASSERT_EQ(mission().currentFrame(), kPlay);
    }
    g->state.shotsfired = c.fired;
    g->state.shotshit = c.hit;
    g->state.civilianskilled = c.civilians;
    g->state.targetseliminated = 1;
    g->state.msuccess = true;
    decide();
    ASSERT_EQ(mission().currentFrame(), kSuccess);
    const GameState& s = g->state;
    EXPECT_EQ(at("foto_anim_holder.shotsfired_txt").text, std::to_string(int(c.fired)));
    EXPECT_EQ(at("foto_anim_holder.shotshit_txt").text, std::to_string(int(c.hit)));
    EXPECT_EQ(at("foto_anim_holder.civilianskilled_txt").text, std::to_string(int(c.civilians)));
    EXPECT_EQ(at("foto_anim_holder.missionfails_txt").text, std::to_string(c.failsBefore));
    EXPECT_EQ(at("foto_anim_holder.accuracy_txt").text, c.accuracy);
    EXPECT_EQ(s.score, c.score);
    EXPECT_EQ(at("foto_anim_holder.score_txt").text, std::to_string(int(c.score)));
    // The pay comes on top of the starting money, and failed attempts take nothing off it.
    EXPECT_EQ(s.money, GameState{}.money + kPay);
    EXPECT_EQ(at("foto_anim_holder.moneyearned_txt").text, "2500");
    EXPECT_EQ(s.totalscore, c.score);
    EXPECT_EQ(s.totalshotsfired, c.fired);
    EXPECT_EQ(s.totalshotshit, c.hit);
    EXPECT_EQ(s.totalkills, c.hit);
    EXPECT_EQ(s.totalmissionfails, c.failsBefore);
    EXPECT_EQ(s.totalcivilianskilled, c.civilians);
    EXPECT_EQ(s.totalmissioncompleted, 1);
    EXPECT_EQ(at("foto_anim_holder.mission_title.title_txt").text, "THE NIGHT PORTER");
    EXPECT_EQ(at("foto_anim_holder.mission_title.punchline_txt").text,
              "He saw nothing. Keep it that way.");
  }
}

TEST_F(Lifecycle, AccuracyRoundsHalvesUp) {
  struct Case {
    double hit;
    double fired;
    double percent;
  };
  // Exact halves go up: 1/8 is 12.5 and gives 13, 3/8 is 37.5 and gives 38, 1/200 is 0.5 and gives
  // 1. No shots at all gives 0 instead of a division by zero.
  const Case cases[] = {{1, 3, 33}, {2, 3, 67},  {1, 8, 13}, {3, 8, 38}, {1, 2, 50}, {1, 1, 100},
                        {0, 4, 0},  {1, 200, 1}, {1, 7, 14}, {5, 6, 83}, {0, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(lifecycle::accuracyPercent(c.hit, c.fired), c.percent) << c.hit << "/" << c.fired;
  }
}

TEST_F(Lifecycle, MissionCountsAsCompletedAndSavesOnlyAtFrame51) {
  g->state.missionsPlayed = 7;
  enterMission();
  toPlayFrame();
  startScanTimer();
  g->state.shotsfired = g->state.shotshit = 1;
  g->state.targetseliminated = 1;
  g->state.msuccess = true;
  decide();
  ASSERT_EQ(mission().currentFrame(), kSuccess);
  Clip& screen = at("foto_anim_holder");
  EXPECT_EQ(at("foto_anim_holder.foto_holder").currentFrame(), 8);
  EXPECT_FALSE(at("foto_anim_holder.foto_holder").isPlaying());
  EXPECT_FALSE(scanTimerRunning());
  EXPECT_TRUE(stopAllCalled());

  // The screen starts at frame 1; 48 ticks and the one spent by the tap bring it to frame 50, one
  // short of the save.
  stage.runTicks(48);
  tap("foto_anim_holder.goHome_btn");  // not wired yet
  EXPECT_EQ(screen.currentFrame(), 50);
  EXPECT_EQ(g->currentFrame(), kMissionFrame);
  EXPECT_EQ(store.writes, 0);
  EXPECT_EQ(g->state.missionsPlayed, 7);

  stage.tick();
  EXPECT_EQ(screen.currentFrame(), 51);
  EXPECT_EQ(store.writes, 1);
  EXPECT_EQ(g->state.missionsPlayed, 8);
  EXPECT_EQ(g->state.missionsPlayedForClubSnake, 1);
  EXPECT_EQ(g->state.missionsPlayedMAILNUMBER, 4);
  // The stored count is already 8, so the mission is counted before the save and not after it.
  EXPECT_EQ(storedNumber("missionsPlayed"), 8);
  EXPECT_EQ(storedNumber("money"), GameState{}.money + kPay);
  // The screen rests on frame 51, so its script doesn't run again and the mission is neither
  // counted nor saved twice.
  stage.runTicks(5);
  EXPECT_EQ(screen.currentFrame(), 51);
  EXPECT_EQ(store.writes, 1);

  tap("foto_anim_holder.goHome_btn");
  EXPECT_EQ(g->currentScene(), "Appartment");
  EXPECT_FALSE(g->isPlaying());
  EXPECT_EQ(store.writes, 1);
}

TEST_F(Lifecycle, MoneymakerMedalSavesThePayAtOnce) {
  // The pay takes the money from 99000 to 101500, which earns the medal. Its save happens on
  // arrival at the results screen, before frame 51 counts the mission, so the stored
  // missionsPlayed is still 0.
  g->state.money = 99000;
  enterMission();
  toPlayFrame();
  g->state.shotsfired = g->state.shotshit = 1;
  g->state.msuccess = true;
  decide();
  ASSERT_EQ(mission().currentFrame(), kSuccess);
  EXPECT_TRUE(g->state.achievement_moneymaker);
  EXPECT_EQ(store.writes, 1);
  EXPECT_EQ(storedNumber("money"), 101500);
  EXPECT_EQ(storedNumber("missionsPlayed"), 0);
}

TEST_F(Lifecycle, DistanceReadoutSetsScanningAndRestsOnItsLastFrame) {
  enterMission();
  toPlayFrame();
  Clip& scan = at("scan");
  EXPECT_EQ(scan.currentFrame(), 1);
  EXPECT_FALSE(scan.isPlaying());
  g->state.scanning = false;
  scan.visible = true;
  // Frame 2 sets the scanning flag within this call, before a tick has passed.
  scan.gotoAndPlay(2);
  EXPECT_TRUE(g->state.scanning);
  // 2 + 44 = 46, the last frame. The five ticks after that would show a wrap to frame 1 if the
  // readout didn't stop there.
  stage.runTicks(44);
  EXPECT_EQ(scan.currentFrame(), 46);
  stage.runTicks(5);
  EXPECT_EQ(scan.currentFrame(), 46);
  EXPECT_FALSE(scan.isPlaying());
}

// The in-mission menu, opened at the play frame.
class MissionMenu : public Lifecycle {
 protected:
  // The 25 ticks are more than the opening needs, so the menu is seen resting on frame 23. A fatal
  // failure in here keeps gtest from running the test body.
  void SetUp() override {
    enterMission();
    toPlayFrame();
    startScanTimer();
    tap("menu_opener.open_menu");
    stage.runTicks(25);
    ASSERT_EQ(at("menu_opener").currentFrame(), 23);
    ASSERT_FALSE(at("menu_opener").isPlaying());
  }
  // Asks the stage what a touch at the clip's centre would really hit, which is another clip when
  // something lies on top.
  Clip* targetAt(const std::string& path) {
    Point p;
    driver.centreOf(at(path), p);
    return stage.hitTarget(p);
  }
  // Counts a clip as within itself and climbs the parents from there, since a hit may land on a
  // nested part. A null target is within nothing.
  static bool within(const Clip* c, const Clip& ancestor) {
    for (; c; c = c->parent()) {
      if (c == &ancestor) return true;
    }
    return false;
  }
};

TEST_F(MissionMenu, BlocksTheSceneAndClosesBackToFrameOne) {
  EXPECT_FALSE(within(targetAt("firebtn"), at("firebtn")));
  EXPECT_FALSE(within(targetAt("aim_holder"), at("aim_holder")));
  EXPECT_FALSE(at("menu_opener.menu_mc.yes").visible);
  EXPECT_FALSE(at("menu_opener.menu_mc.no").visible);
  tap("menu_opener.menu_mc.close_menu");
  EXPECT_EQ(at("menu_opener").currentLabel(), "closemenu");
  stage.runTicks(10);
  EXPECT_EQ(at("menu_opener").currentFrame(), 1);
  EXPECT_FALSE(at("menu_opener").isPlaying());
  // The menu's contents are gone at frame 1, so the controls underneath can be reached again, and
  // reopening builds a new menu that must take its look from the state.
  EXPECT_FALSE(has("menu_opener.menu_mc"));
  EXPECT_TRUE(within(targetAt("firebtn"), at("firebtn")));
  EXPECT_TRUE(scanTimerRunning());
}

TEST_F(MissionMenu, MuteTogglesTheVolumeAndTheButton) {
  tap("menu_opener.menu_mc.mute_btn");
  EXPECT_TRUE(g->state.MuteIn);
  EXPECT_EQ(audio.volume(), 0);
  EXPECT_EQ(at("menu_opener.menu_mc.mute_btn").currentFrame(), 2);
  EXPECT_FALSE(at("menu_opener.menu_mc.mute_btn").isPlaying());

  // Reopened, the menu shows the muted state.
  tap("menu_opener.menu_mc.close_menu");
  stage.runTicks(10);
  tap("menu_opener.open_menu");
  stage.runTicks(25);
  EXPECT_EQ(at("menu_opener.menu_mc.mute_btn").currentFrame(), 2);
  // Unmuting works from a menu that was built while muted, so the toggle follows MuteIn and not
  // what this button did before.
  tap("menu_opener.menu_mc.mute_btn");
  EXPECT_FALSE(g->state.MuteIn);
  EXPECT_EQ(audio.volume(), 1);
  EXPECT_EQ(at("menu_opener.menu_mc.mute_btn").currentFrame(), 1);
}

TEST_F(MissionMenu, RestartCountsAFailedAttempt) {
  tap("menu_opener.menu_mc.restart_btn");
  // The restart goes straight to the fail frame without the checker, and the fail screen does the
  // counting and stops the timer.
  EXPECT_EQ(mission().currentFrame(), kFail);
  EXPECT_EQ(g->state.missionfails, 1);
  EXPECT_TRUE(has("fail_screen.retry_btn"));
  EXPECT_FALSE(scanTimerRunning());
}

TEST_F(MissionMenu, ApartmentLeavesWithoutCountingOrSaving) {
  tap("menu_opener.menu_mc.appartment_btn");
  EXPECT_EQ(g->currentScene(), "Appartment");
  EXPECT_FALSE(scanTimerRunning());
  EXPECT_TRUE(stopAllCalled());
  EXPECT_EQ(g->state.missionfails, 0);
  EXPECT_EQ(g->state.missionsPlayed, 0);
  EXPECT_EQ(store.writes, 0);
}

TEST_F(MissionMenu, ExitNeedsYes) {
  tap("menu_opener.menu_mc.exit_btn");
  EXPECT_TRUE(at("menu_opener.menu_mc.yes").visible);
  EXPECT_TRUE(at("menu_opener.menu_mc.no").visible);
  EXPECT_EQ(g->currentFrame(), kMissionFrame);
  // Yes and no act on touch-down, before the finger lifts.
  pressOnly("menu_opener.menu_mc.no");
  EXPECT_FALSE(at("menu_opener.menu_mc.yes").visible);
  // Lifts the finger away from the buttons so that the next tap begins with a new press; the
  // release must not trigger an exit.
  driver.release({0, 0});
  EXPECT_EQ(g->currentFrame(), kMissionFrame);
  EXPECT_TRUE(scanTimerRunning());

  tap("menu_opener.menu_mc.exit_btn");
  // The touch-down alone leaves the mission, so no release follows.
  pressOnly("menu_opener.menu_mc.yes");
  EXPECT_EQ(g->currentScene(), "Menu");
  EXPECT_FALSE(scanTimerRunning());
  EXPECT_TRUE(stopAllCalled());
  EXPECT_EQ(store.writes, 0);
}

}  // namespace
}  // namespace v2
