/*
 * Checks the story cutscenes from script text to playing game: parsing and laying out small
 * scripts, then the game's own stretches on the root timeline, then the final scoreboard and its
 * medals. The script tests call the parser and layout directly with a tiny vocabulary. The later
 * tests boot the whole game through the fixture, send the root to a frame, tick the stage or tap
 * clips, and read the outcome from the root, its state and the store. Work that hangs on frames
 * happens as the stage ticks, so these tests must tick before they look.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/script_runner.hpp"
#include "flow/story/final_scoreboard.hpp"
#include "flow/story/story_script.hpp"
#include "flow/story/stretches.hpp"
#include "medals/achievement_notice.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "support/game_fixture.hpp"

namespace v2::testing {
namespace {

using story::Stretch;

// --- Scripts and their timing ---------------------------------------------------

story::Vocabulary smallVocabulary() {
  // Each set gives its width, its height and the parameters a panel on it may use. The room is as
  // large as the 480x320 stage, so at zoom 1 its camera can only stand at 240,160. The wide set
  // leaves an actor room to walk.
  story::Vocabulary v;
  v.sets["room"] = {480, 320, {"note"}};
  v.sets["wide"] = {800, 320, {}};
  v.cast = {"varnley", "calder"};
  v.sounds = {"click", "hightension"};
  return v;
}

Stretch parse(const std::string& body) {
  return story::parseStretch("stretch test\n" + body, "test.story", smallVocabulary());
}

TEST(StoryScript, ReadingTimeIsTwoAndAHalfSecondsAndSixHundredthsACharacter) {
  // Frames run at 30 a second and a part of a frame rounds up: 7 characters give 2.92 s, or 87.6
  // frames, hence 88. The accented word has 4 characters in 5 bytes: 2.74 s is 82.2 frames, hence
  // 83, where counting bytes would give 84.
  const struct {
    std::string text;
    int frames;
  } cases[] = {
      {"", 75},                     // 2.5 s
      {"Harlow?", 88},              // 2.5 + 7 * 0.06 = 2.92 s, rounded up
      {std::string(50, 'x'), 165},  // 2.5 + 3 s
      {"caf\xc3\xa9", 83},          // an accented letter is one character
  };
  for (const auto& c : cases) EXPECT_EQ(story::readingFrames(c.text), c.frames) << c.text;
}

TEST(StoryScript, LayOutFillsTheStretchAndNoLineGetsShorter) {
  Stretch s = parse(
      "panel room\n"
      "  caption | The first panel's caption.\n"
      "  sfx click\n"
      "  say VARNLEY | A spoken line.\n"
      "end\n"
      "panel wide\n"
      "  pause 2\n"
      "  say CALDER (PHONE) | Another one, a little longer than the first.\n"
      "end\n");
  // The natural length is the shortest the stretch can be laid out in. The 37 extra frames do not
  // divide evenly over two panels, so the sum checked below also shows that no frame is lost to
  // rounding.
  const int natural = s.natural();
  story::layOut(s, 1000, natural + 37);
  ASSERT_EQ(s.panels.size(), 2u);
  EXPECT_EQ(s.panels[0].first, 1000);
  EXPECT_EQ(s.panels[1].first, 1000 + s.panels[0].frames);
  EXPECT_EQ(s.panels[0].frames + s.panels[1].frames, natural + 37);
  for (const auto& p : s.panels) {
    EXPECT_GE(p.frames, p.natural);
    // Within a panel the lines must follow one another: each may start on the very frame the last
    // one ended, but not before it, and the last must end inside the panel.
    int previousEnd = 0;
    for (const auto& l : p.lines) {
      EXPECT_GE(l.length, story::readingFrames(l.text)) << l.text;
      EXPECT_GE(l.start, previousEnd) << "lines overlap";
      EXPECT_LE(l.start + l.length, p.frames);
      previousEnd = l.start + l.length;
    }
  }
  // The cue sits where the script had got to: the start of the spoken line.
  ASSERT_EQ(s.panels[0].cues.size(), 1u);
  EXPECT_EQ(s.panels[0].cues[0].frame, s.panels[0].lines[1].start);
  EXPECT_EQ(s.panels[1].lines[0].speaker, "CALDER (PHONE)");
  // Two seconds of pause before the second panel's line.
  EXPECT_GE(s.panels[1].lines[0].start, story::kLeadFrames + 60);
}

TEST(StoryScript, LayOutRefusesAStretchTooShortForItsLines) {
  Stretch s = parse("panel room\n  caption | Some words to read.\nend\n");
  // One frame under the natural length must throw, and exactly the natural length must pass, which
  // fixes the limit to the frame.
  EXPECT_THROW(story::layOut(s, 1, s.natural() - 1), std::runtime_error);
  EXPECT_NO_THROW(story::layOut(s, 1, s.natural()));
}

TEST(StoryScript, MistakesStopTheLoadNamingTheLine) {
  // Each body holds one mistake, and `message` is a part of the error to look for. The first case
  // also pins the file name and line; in the others a leading colon and number pin the line alone,
  // so wording around the fragment may change freely.
  const struct {
    std::string body;
    std::string message;
  } cases[] = {
      {"panel kitchen\nend\n", "test.story:2: unknown set 'kitchen'"},
      {"panel room\n  actor harlow idle 10 10\nend\n", ":3: unknown cast member 'harlow'"},
      {"panel room\n  actor calder dance 10 10\nend\n", "unknown pose 'dance'"},
      {"panel room\n  camera 100 160 1\nend\n", "looks past the edge"},
      {"panel room\n  camera 240 160 0.5\nend\n", "zoom must be at least 1"},
      {"panel room\n  param headline | X\nend\n", "no parameter 'headline'"},
      {"panel room\n  sfx thunder\nend\n", "unknown sound 'thunder'"},
      {"panel room\n  say | No speaker.\nend\n", "needs the speaker"},
      {"panel room\n  caption | Never ended.\n", "no 'end'"},
      {"caption | Outside.\n", "outside a panel"},
      {"panel room\n  wobble\nend\n", ":3: unknown command 'wobble'"},
  };
  for (const auto& c : cases) {
    try {
      parse(c.body);
      // Reached only when the parser threw nothing, so a mistake that slips through fails the test
      // instead of passing unseen.
      ADD_FAILURE() << "accepted: " << c.body;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << e.what() << " (expected " << c.message << ")";
    }
  }
  // This calls the parser directly because parse() would add the very header whose absence is
  // being tested.
  EXPECT_THROW(story::parseStretch("panel room\nend\n", "x", smallVocabulary()),
               std::runtime_error);
}

TEST(StoryScript, ActorsWalkThenChangePose) {
  Stretch s = parse(
      "panel wide\n"
      "  actor varnley walk 100 250 to=300,250 during=0,0.5 then=idle\n"
      "  pause 3\n"
      "end\n");
  story::layOut(s, 1, s.natural());
  const auto& p = s.panels[0];
  const auto& a = p.actors[0];
  // The walk takes the first half of the panel, so a quarter of the way through the panel the
  // actor is halfway from 100 to 300, at 200. The tolerance of 2 allows for `last / 4` being cut
  // to a whole frame.
  const int last = p.frames - 1;
  EXPECT_DOUBLE_EQ(a.position(0, p.frames).x, 100);
  EXPECT_NEAR(a.position(last / 4, p.frames).x, 200, 2);
  EXPECT_DOUBLE_EQ(a.position(last, p.frames).x, 300);
  // poseAt() returns the pose and writes the time within that pose here.
  double t = 0;
  EXPECT_EQ(a.poseAt(last / 4, p.frames, t), Pose::Walk);
  EXPECT_EQ(a.poseAt(last, p.frames, t), Pose::Idle);
  EXPECT_LE(t, last / 2 + 1);  // the idle pose's time starts at the switch
}

// --- The game's own stretches ------------------------------------------------

TEST(StoryContent, EveryStretchFillsItsFramesUpToItsSkipLabel) {
  // The table and the loaded stretches are matched by index, so the sizes must agree before the
  // loop reads both.
  const auto& table = story::stretchTable();
  const auto& stretches = story::loadedStretches();
  ASSERT_EQ(stretches.size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto& s = stretches[i];
    // The label is the frame a skip lands on. It must come after the frame that arms the skip, or
    // the tap would have nothing left to pass over, and may not lie beyond the stretch's end.
    const int label = story::labelFrame(table[i]);
    EXPECT_GT(label, table[i].armed) << s.id;
    EXPECT_LE(label, table[i].end) << s.id;
    // `at` is the frame where the next panel has to start. Adding up the lengths shows that the
    // panels leave no gap and do not overlap, and the last sum must be the label itself.
    int at = table[i].first;
    for (const auto& p : s.panels) {
      EXPECT_EQ(p.first, at) << s.id << " line " << p.sourceLine;
      at += p.frames;
      for (const auto& l : p.lines) EXPECT_GE(l.length, story::readingFrames(l.text)) << l.text;
    }
    EXPECT_EQ(at, label) << s.id;
  }
}

// --- Playing the stretches -----------------------------------------------------

// The fixture's pieces are public here so the table of skips below can use them.
class Story : public GameFixture {
 public:
  using GameFixture::clip;
  using GameFixture::root;
  using GameFixture::stage;
  using GameFixture::stored;
  using GameFixture::tapClip;

  // The game is booted anew for each test, so flags and medals set in one do not reach the next.
  void SetUp() override { boot(); }

  // True only for a stored boolean that is true. A missing key and a value of another type both
  // read as false.
  bool storedBool(const std::string& key) {
    const StoreValue* v = stored(key);
    return v && std::holds_alternative<bool>(*v) && std::get<bool>(*v);
  }

  // Null while no skip is armed. Look it up again after ticks or a tap rather than keeping the
  // pointer, since the button comes and goes with the timeline.
  Clip* skipButton() { return root->child("skip_btn"); }

  // Plays the root from `frame` until it stands on `until` or stops.
  void playUntil(int until, int limit = 4000) {
    // The limit ends the loop if the root halts or goes elsewhere. If the root already stands on
    // `until`, no tick is run. A failed assertion here leaves only this helper, so the calling
    // test still carries on with its next line.
    for (int i = 0; i < limit && root->currentFrame() != until; ++i) stage.tick();
    ASSERT_EQ(root->currentFrame(), until);
  }

  // The panels now on the root, as plain pointers that the root's children still own. Use them
  // before the next tick or tap, which may remove the clips.
  std::vector<Clip*> panels() {
    std::vector<Clip*> out;
    for (const auto& c : root->children()) {
      if (c->name() == "story_panel") out.push_back(c.get());
    }
    return out;
  }
};

// One skippable stretch: the root frame it starts on, the frame its skip button appears, the label
// and click handler the skip must use, and a check of what follows once the skip has landed.
struct SkipCase {
  const char* name;
  int first;
  int armed;
  const char* label;
  const char* handler;
  std::function<void(Story&, GameRoot&)> ends;
};

// Joins the booted game to the table of cases, so every case starts from its own fresh boot.
class StorySkip : public Story, public ::testing::WithParamInterface<SkipCase> {};

// Enters the stretch, waits for the button if it is armed later, taps it and checks the landing
// before any further tick. Only then does the case's own `ends` play on to see what the skip leads
// to.
TEST_P(StorySkip, LandsOnItsLabelAndRunsItsEnd) {
  const SkipCase& c = GetParam();
  root->gotoAndPlay(c.first);
  // Where both frames are the same, the button must be there straight after the jump, without a
  // tick.
  if (c.armed > c.first) {
    EXPECT_EQ(skipButton(), nullptr) << "not armed yet";
    playUntil(c.armed);
  }
  Clip* skip = skipButton();
  ASSERT_NE(skip, nullptr);
  EXPECT_TRUE(skip->visible);
  EXPECT_TRUE(skip->hasListener(EventKind::Click, c.handler));
  EXPECT_FALSE(panels().empty());

  tapClip("skip_btn");
  EXPECT_EQ(root->currentLabel(), c.label);
  EXPECT_EQ(skipButton(), nullptr) << "disarmed once skipped";
  EXPECT_TRUE(panels().empty()) << "the skipped panels are gone";
  EXPECT_TRUE(root->isPlaying());
  c.ends(*this, *root);
}

// Opening1 (257, then 412) and Cutscene1 (3602, then 3621) arm their skip after they start; the
// other five are armed on their first frame. A stretch whose frames move in the game needs its
// numbers changed here too.
const SkipCase kSkips[] = {
    {"Opening1", 257, 412, "skipshit1", "skipFunctionCutscene",
     [](Story& t, GameRoot& g) {
       // Part 2 follows at once, with its own skip.
       t.playUntil(3032);
       EXPECT_TRUE(g.isPlaying());
       ASSERT_NE(t.skipButton(), nullptr);
       EXPECT_TRUE(t.skipButton()->hasListener(EventKind::Click, "skipFunctionCutscene0"));
     }},
    {"Opening2", 3032, 3032, "skipshit0", "skipFunctionCutscene0",
     [](Story& t, GameRoot& g) {
       t.playUntil(3574);  // the tutorial's frame
       EXPECT_EQ(g.currentScene(), scenes::kMenu);
     }},
    {"Cutscene1", 3602, 3621, "skipshit2", "skipFunctionCutscene2",
     [](Story& t, GameRoot& g) {
       // Frame 3575 lies before this stretch's first frame, 3602, so the root can only arrive by
       // jumping back, not by playing on past the label.
       t.playUntil(3575);
       EXPECT_TRUE(g.state.cutscene1played);
       EXPECT_TRUE(t.storedBool("cutscene1played"));
       EXPECT_EQ(g.currentScene(), scenes::kAppartment);
     }},
    {"Cutscene2", 5015, 5015, "skipshit3", "skipFunctionCutscene3",
     [](Story& t, GameRoot& g) {
       t.playUntil(3575);
       EXPECT_TRUE(g.state.cutscene2played);
       EXPECT_TRUE(t.storedBool("cutscene2played"));
       EXPECT_EQ(g.currentScene(), scenes::kAppartment);
     }},
    {"Cutscene3", 8057, 8057, "skipshit4", "skipFunctionCutscene4",
     [](Story& t, GameRoot& g) {
       // Straight into mission 17's frame: "Missions" frame 19.
       t.playUntil(scenes::kMissionsFrame + 18);
       EXPECT_EQ(g.currentScene(), scenes::kMissions);
     }},
    {"Final1", 9786, 9786, "skipshit5", "skipFunctionCutscene5",
     [](Story& t, GameRoot& g) {
       t.playUntil(scenes::kFinalMissionFrame);
       // Arriving is not enough: a root that was still playing would pass through the frame as
       // well, so a few more ticks show that it stays.
       t.stage.runTicks(5);
       EXPECT_EQ(g.currentFrame(), scenes::kFinalMissionFrame) << "held on the final mission";
       // The final mission is played there; its closing shot leads on.
       Clip* mission = g.missionHolder();
       ASSERT_NE(mission, nullptr);
       EXPECT_EQ(mission->def().symbol, "final_mission");
       // Jumps the mission's own clip to its closing part, so that the test need not play the
       // mission to see the root move on.
       mission->gotoAndPlay("cont");
       t.stage.runTicks(40);
       EXPECT_EQ(g.currentScene(), scenes::kFinalCutscene2);
     }},
    {"Final2", 11228, 11228, "skipshitFinal", "skipFunctionCutsceneFinal",
     [](Story& t, GameRoot& g) {
       t.playUntil(scenes::kFinalScoreboard);
       // Nothing has been fired in a fresh game, so the accuracy is 0 / 0 and must still read as a
       // percentage.
       EXPECT_EQ(t.clip("totalaccuracy_txt").text, "0%");
       t.stage.runTicks(40);
       EXPECT_EQ(g.currentFrame(), scenes::kRootLast);
       EXPECT_FALSE(g.isPlaying());
     }},
};

// Each case's name becomes the end of its test's name, so a failure says which stretch broke. The
// names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryStretch, StorySkip, ::testing::ValuesIn(kSkips),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Story, EachPanelIsItsOwnClipOnItsRootFrames) {
  // Index 2 is Cutscene 1, after the two parts of the opening.
  const Stretch& cutscene1 = story::loadedStretches()[2];
  ASSERT_GE(cutscene1.panels.size(), 2u);
  const auto& second = cutscene1.panels[1];
  root->gotoAndPlay(scenes::kCutscene1First);
  // Ten frames into the second panel the first must be gone, so exactly one panel is expected.
  // Frames count from 1, which puts the panel's own playhead on 11.
  playUntil(second.first + 10);
  const auto shown = panels();
  ASSERT_EQ(shown.size(), 1u);
  // Created at its first root frame, its own playhead runs with the root's.
  EXPECT_EQ(shown[0]->currentFrame(), 11);
  EXPECT_EQ(shown[0]->totalFrames(), second.frames);
}

TEST_F(Story, TheStretchsSoundStopsAtTheSkip) {
  root->gotoAndPlay(1, scenes::kCutscene2);
  stage.runTicks(3);
  const auto playing = audio.playingSounds();
  // The sound has to be heard before the skip, or the loop below would pass on silence. That loop
  // names two sounds because others may rightly be playing after the skip.
  EXPECT_NE(std::find(playing.begin(), playing.end(), "cityMapSound"), playing.end());
  tapClip("skip_btn");
  for (const auto& s : audio.playingSounds()) {
    EXPECT_NE(s, "cityMapSound");
    EXPECT_NE(s, "hightension");
  }
}

// The skip is not touched here, so the flag has to be set and stored by the stretch playing to its
// end, the other way out of the cutscene.
TEST_F(Story, WatchedToTheEndCutscene1StillSetsItsFlag) {
  root->gotoAndPlay(1, scenes::kCutscene1);
  playUntil(scenes::kAppartmentFrame, 1500);
  EXPECT_TRUE(root->state.cutscene1played);
  EXPECT_TRUE(storedBool("cutscene1played"));
}

// A save at step 3 that has not seen Cutscene 1: continuing plays it; skipped,
// it is saved as seen and the next arrival shows the apartment.
class StoryFromASave : public Story {
 public:
  // The save has to be in place before the boot, which reads it.
  void SetUp() override {
    seedSave(500, 3);
    boot();
  }
};

TEST_F(StoryFromASave, Cutscene1SkippedIsSavedAndNotShownAgain) {
  ASSERT_EQ(root->state.missionsPlayed, 3);
  ASSERT_FALSE(root->state.cutscene1played);
  tapClip("continue_btnPress");
  stage.runTicks(2);
  ASSERT_EQ(root->currentScene(), scenes::kCutscene1);
  playUntil(scenes::kCutscene1SkipArmed);
  tapClip("skip_btn");
  playUntil(scenes::kAppartmentFrame, 100);
  EXPECT_TRUE(root->state.cutscene1played);
  EXPECT_TRUE(storedBool("cutscene1played"));
  // Staying for 60 more ticks shows that the apartment does not send the player back into the
  // cutscene.
  stage.runTicks(60);
  EXPECT_EQ(root->currentScene(), scenes::kAppartment);
  // And from the menu again, the save goes straight to the apartment.
  root->goMainMenu();
  tapClip("continue_btnPress");
  stage.runTicks(2);
  EXPECT_EQ(root->currentScene(), scenes::kAppartment);
}

// --- The final scoreboard -----------------------------------------------------

TEST_F(Story, FinalScoreboardShowsTheLifetimeTotals) {
  // The percentage is cut, not rounded: 2 of 3 is 66.67 and shows 66%, 5 of 7 is 71.43 and shows
  // 71%. The first case covers no shots at all.
  const struct {
    double fired, hit;
    const char* accuracy;
  } cases[] = {{0, 0, "0%"}, {3, 2, "66%"}, {7, 5, "71%"}, {4, 4, "100%"}};
  for (const auto& c : cases) {
    // Standing one frame earlier makes each case enter the scoreboard afresh, with its totals
    // already set.
    root->gotoAndStop(scenes::kFinalScoreboard - 1);
    GameState& s = root->state;
    s.totalshotsfired = c.fired;
    s.totalshotshit = c.hit;
    s.totalmissionfails = 2;
    s.totalmissioncompleted = 25;
    s.totalkills = 31;
    s.totalcivilianskilled = 1;
    s.totalscore = 123456;
    root->gotoAndPlay(scenes::kFinalScoreboard);
    EXPECT_EQ(clip("totalaccuracy_txt").text, c.accuracy);
    EXPECT_EQ(clip("totalshotsfired_txt").text, std::to_string(static_cast<int>(c.fired)));
    EXPECT_EQ(clip("totalshotshit_txt").text, std::to_string(static_cast<int>(c.hit)));
    EXPECT_EQ(clip("totalmissionfails_txt").text, "2");
    EXPECT_EQ(clip("totalmissioncompleted_txt").text, "25");
    EXPECT_EQ(clip("totalkills_txt").text, "31");
    EXPECT_EQ(clip("totalcivilianskilled_txt").text, "1");
    EXPECT_EQ(clip("totalscore_txt").text, "123456");
  }
  // Not a number is what 0 / 0 yields. The second value shows that even 99.99 may not be raised to
  // 100%.
  EXPECT_EQ(accuracyText(std::nan("")), "0%");
  EXPECT_EQ(accuracyText(99.99), "99%");
}

// Everything for the crown but the four medals the scoreboard checks.
void holdTheOtherMedals(GameState& s) {
  // Forty hits from forty shots, no failed mission and `readspam` off make the record on which the
  // tests below expect the scoreboard's own medals to be awarded.
  s.achievement_firstkill = s.achievement_safetyfirst = s.achievement_gunnut = true;
  s.achievement_moneymaker = s.achievement_luckycharm = s.achievement_topgun = true;
  s.readspam = false;
  s.totalshotsfired = s.totalshotshit = 40;
  s.totalmissionfails = 0;
}

TEST_F(Story, FinalScoreboardChecksItsFourMedals700msLaterInOrder) {
  holdTheOtherMedals(root->state);
  root->gotoAndPlay(scenes::kFinalScoreboard);
  // Stops one tick short of the delay and then takes that last tick, so a check that comes early
  // or late by a single tick fails.
  stage.runTicks(Stage::ticksForMs(700) - 1);
  EXPECT_FALSE(root->state.achievement_elitehitman) << "not before 700 ms";
  stage.runTicks(1);
  EXPECT_TRUE(root->state.achievement_elitehitman);
  EXPECT_TRUE(root->state.achievement_stayfocused);
  EXPECT_TRUE(root->state.achievement_silentkiller);
  // The crown is checked last, so the three just awarded count for it.
  EXPECT_TRUE(root->state.achievement_kingofthemedals);
  EXPECT_TRUE(storedBool("achievement_kingofthemedals"));
}

TEST_F(Story, FinalScoreboardMedalsAreCheckedAfterThePlayerHasLeft) {
  holdTheOtherMedals(root->state);
  root->save();  // the menu loads the save over the record
  root->gotoAndPlay(scenes::kFinalScoreboard);
  // The player leaves after two ticks, long before the delay is over. The full delay is then run
  // from the menu, and the stored values are read, so the awards must also have been saved.
  stage.runTicks(2);
  tapClip("main_menu_btn");
  EXPECT_EQ(root->currentScene(), scenes::kMenu);
  stage.runTicks(Stage::ticksForMs(700));
  EXPECT_TRUE(storedBool("achievement_elitehitman"));
  EXPECT_TRUE(storedBool("achievement_silentkiller"));
  EXPECT_TRUE(storedBool("achievement_kingofthemedals"));
}

// The cards of the medals the scoreboard awards would cover its title: they
// wait until the player has left it, then come in over the menu.
TEST_F(Story, FinalScoreboardsMedalCardsWaitForThePlayerToLeave) {
  holdTheOtherMedals(root->state);
  root->save();
  root->gotoAndPlay(scenes::kFinalScoreboard);
  stage.runTicks(Stage::ticksForMs(700));
  ASSERT_TRUE(root->state.achievement_kingofthemedals);
  const Clip* card = root->path("achievement_mc.a");
  ASSERT_NE(card, nullptr);
  // The card has to stay hidden on every tick of a long stay, not just at the moment of the award.
  for (int i = 0; i < 2 * notice_anim::kGone; ++i) {
    EXPECT_FALSE(card->shownOnStage()) << "tick " << i;
    stage.tick();
  }
  tapClip("main_menu_btn");
  stage.runTicks(notice_anim::kArrived);
  // The path is resolved again after the change of scene instead of trusting the earlier pointer.
  card = root->path("achievement_mc.a");
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->shownOnStage());
  EXPECT_DOUBLE_EQ(card->alpha, 1);
  EXPECT_DOUBLE_EQ(card->y, 0);
}

TEST_F(Story, TheCrownNeedsTheTopGunButNotTheClub) {
  const struct {
    const char* name;
    std::function<void(GameState&)> change;
    bool crowned;
  } cases[] = {
      {"without the club", [](GameState& s) { s.achievement_vip = false; }, true},
      {"without gun 10", [](GameState& s) { s.achievement_topgun = s.gun10own = false; }, false},
  };
  for (const auto& c : cases) {
    // A clean record for each case keeps the medals won in the first from deciding the second. The
    // case's change comes after the helper, so that it can take back what the helper granted.
    root->state = GameState{};
    holdTheOtherMedals(root->state);
    c.change(root->state);
    root->gotoAndStop(scenes::kFinalScoreboard - 1);
    root->gotoAndPlay(scenes::kFinalScoreboard);
    stage.runTicks(Stage::ticksForMs(700));
    EXPECT_EQ(root->state.achievement_kingofthemedals, c.crowned) << c.name;
  }
}

// --- Headless scripts ---------------------------------------------------------

TEST_F(Story, AHeadlessScriptTapsTheSkipButtonOnlyWhileItIsArmed) {
  std::ostringstream out, err;
  SurfaceCache cache;
  ScriptRunner runner(stage, *root, out, err, cache, 480, 320);
  std::string error;
  root->gotoAndPlay(1, scenes::kCutscene1);
  // A tap on a clip that is not there makes the line fail and names the clip in `error`. Once the
  // skip is armed the same line must succeed.
  EXPECT_FALSE(runner.runLine("tapclip skip_btn", error)) << "armed only from 3621";
  EXPECT_NE(error.find("skip_btn"), std::string::npos);
  runUntilFrame(scenes::kCutscene1SkipArmed);
  EXPECT_TRUE(runner.runLine("tapclip skip_btn", error)) << error;
  EXPECT_EQ(root->currentLabel(), "skipshit2");
}

}  // namespace
}  // namespace v2::testing
