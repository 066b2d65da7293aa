/*
 * Plays the apartment through the real game root with scripted taps and ticks: arriving home at a
 * given mission count, moving between its views, and leaving for a cutscene or a mission. The
 * mission count decides much of what is offered, such as the newspaper, the television, notices,
 * hints and the rating prompt. Tests therefore write the record first and then arrive, because
 * arrival reads it. Most of them check the current frame of the apartment clip, which tells the
 * view, along with visible clips, texts, sounds and stored values. The last two tests leave the
 * stage aside and load or parse the newspaper pages directly.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "content/text_content.hpp"
#include "game/web_addresses.hpp"
#include "hub/apartment_clip.hpp"
#include "hub/apartment_newspaper.hpp"
#include "support/game_fixture.hpp"

namespace v2::testing {
namespace {

namespace F = apartment_frames;
using namespace apartment;

// The game at the menu frame; each test sets up the record and arrives.
class Apartment : public GameFixture {
 protected:
  // Hints are remembered per run, outside the record, so they are reset here; otherwise a hint
  // shown in one test would be missing in the next one of the same process.
  void SetUp() override {
    resetApartmentHints();
    boot();
    // Past the first cutscene and the phone call unless a test wants them.
    root->state.cutscene1played = true;
    // Individual tests clear these flags again before they arrive.
    root->state.cutscene2played = true;
    // The rating prompt stays away unless a test asks for it.
    root->state.noVote = true;
  }

  // Null as soon as the root has left the scene, so helpers that tick must ask again instead of
  // holding on to the clip.
  Clip* apartment() { return root->child("appartment"); }

  // Every way home enters the scene's frame 1 like this. From the apartment
  // itself the way leads out through the menu first, keeping the record.
  void arrive(double count) {
    // The record is copied before the detour through the menu and put back before the scene is
    // entered, with the new count in it. Set any later, the count would miss the arrival's choice
    // between a cutscene and the apartment. The assignment fills the same object, so references to
    // `root->state` held by a test stay valid.
    GameState s = root->state;
    s.missionsPlayed = count;
    if (root->currentScene() == scenes::kAppartment) root->gotoAndStop(1, scenes::kMenu);
    root->state = s;
    root->gotoAndStop(1, scenes::kAppartment);
  }

  // Counts the copies of one sound, so a check against 1 also catches a sound started twice.
  int playing(const std::string& sound) {
    const auto names = audio.playingSounds();
    return static_cast<int>(std::count(names.begin(), names.end(), sound));
  }

  // Runs until the apartment clip stops.
  void settle(int limit = 120) {
    // The clip is looked up afresh on each pass because a tick may leave the scene. The limit ends
    // the loop if the clip never stops; the caller then finds the wrong view.
    for (int i = 0; i < limit && apartment() && apartment()->isPlaying(); ++i) stage.tick();
  }

  // A failed ASSERT in here returns from this helper alone, and the calling test runs on.
  void arriveInKitchen(double count) {
    arrive(count);
    settle();
    ASSERT_NE(apartment(), nullptr);
    ASSERT_EQ(apartment()->currentFrame(), F::kKitchen);
  }

  void pressClip(const std::string& path) {
    Point p;
    ASSERT_TRUE(driver.centreOf(clip(path), p)) << path;
    driver.press(p);
    driver.release(p);
  }

  // Gives 0 once the apartment is gone. Frames count from 1, so 0 matches no view.
  int view() { return apartment() ? apartment()->currentFrame() : 0; }
};

TEST_F(Apartment, ArrivalDispatchesTheDueCutscene) {
  struct Case {
    double count;
    bool cutscene1played;
    const char* scene;
  };
  // Count 3 leads to the first cutscene only while that is unplayed, whereas 17 goes to its
  // cutscene whatever that flag says. The counts beside them, 2 and 24, show that the choice is by
  // exact number and not by a threshold.
  const Case cases[] = {
      {3, false, scenes::kCutscene1},      {3, true, scenes::kAppartment},
      {17, true, scenes::kCutscene3},      {17, false, scenes::kCutscene3},
      {25, true, scenes::kFinalCutscene1}, {0, false, scenes::kAppartment},
      {2, false, scenes::kAppartment},     {24, true, scenes::kAppartment},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("count " + std::to_string(static_cast<int>(c.count)));
    // Leaves the previous case's scene first, so that every case is a fresh arrival and `arrive`
    // copies the flag set below.
    root->gotoAndStop(1, scenes::kMenu);
    root->state.cutscene1played = c.cutscene1played;
    arrive(c.count);
    // A cutscene starts at once: no frame of the apartment is ever shown.
    EXPECT_EQ(root->currentScene(), c.scene);
    if (std::string(c.scene) != scenes::kAppartment) {
      EXPECT_EQ(apartment(), nullptr);
      EXPECT_EQ(root->currentFrame(), root->frameOf(c.scene));
      continue;
    }
    ASSERT_NE(apartment(), nullptr);
    // Nothing has ticked since the arrival, so the clip still stands on its first stop with its
    // playhead running; `settle` then carries it to the kitchen.
    EXPECT_EQ(apartment()->currentFrame(), F::kDispatch);
    EXPECT_TRUE(apartment()->isPlaying());
    settle();
    EXPECT_EQ(view(), F::kKitchen);
    // The root holds its frame while the apartment clip plays inside it. A running root would move
    // on out of the scene.
    EXPECT_FALSE(root->isPlaying());
  }
}

TEST_F(Apartment, EntrySequenceShowsMoneyAndStopsInTheMainRoom) {
  root->state.money = 920;
  arrive(1);
  stage.tick();
  // One tick takes the clip from the dispatch frame to the start of the walk-in, and the money
  // must be filled in by then, not only in the main room.
  ASSERT_EQ(view(), F::kEntryFirst);
  EXPECT_EQ(clip("appartment.money_txt").text, "$920");
  settle();
  EXPECT_EQ(view(), F::kKitchen);
  EXPECT_EQ(clip("appartment.money_txt").text, "$920");
  // The walk-in's zoom has settled.
  EXPECT_EQ(apartment()->x, 0);
  EXPECT_EQ(apartment()->scaleX, 1);
}

TEST_F(Apartment, PhoneAtThirteenRingsThenStartsCutscene2) {
  root->state.cutscene2played = false;
  arrive(13);
  // Here `settle` ends at the phone, because the apartment clip stops there and waits for the
  // phone clip to play through.
  settle();
  ASSERT_EQ(view(), F::kPhoneCheck);
  Clip& phone = clip("appartment.phone");
  EXPECT_EQ(phone.currentFrame(), 2);
  EXPECT_TRUE(phone.isPlaying());
  EXPECT_EQ(playing("phoneRing"), 1);
  // Nothing of the main room answers while it rings.
  tapClip("appartment.n1");
  EXPECT_EQ(view(), F::kPhoneCheck);
  // The main room's controls are not even placed yet, so the tap above has nothing to hit.
  EXPECT_EQ(root->child("appartment")->child("n3"), nullptr);
  // Frame 698 of the phone takes the call.
  for (int i = 0; i < 800 && root->currentScene() == scenes::kAppartment; ++i) stage.tick();
  EXPECT_EQ(root->currentScene(), scenes::kCutscene2);
  // Taking the call must also silence the ringing, or it would go on under the cutscene.
  EXPECT_EQ(playing("phoneRing"), 0);
}

TEST_F(Apartment, PhoneStaysQuietOnceTheCallWasTaken) {
  // The fixture has marked the second cutscene as played, and that alone keeps count 13 from
  // ringing.
  arrive(13);
  settle();
  EXPECT_EQ(view(), F::kKitchen);
  EXPECT_EQ(clip("appartment.phone").currentFrame(), 1);
}

TEST_F(Apartment, NoticesPlayInTheMainRoomAtSixAndEight) {
  struct Case {
    double count;
    bool central;
    bool boxing;
  };
  for (const Case& c : {Case{6, false, true}, Case{7, false, false}, Case{8, true, false}}) {
    SCOPED_TRACE(c.count);
    // A value that none of the cases has as its count. It becomes 8 only with the notice at 8, so
    // 3 afterwards proves that the other counts wrote nothing.
    root->state.missionsPlayedStored = 3;
    arriveInKitchen(c.count);
    // Each entry into the main room plays them again.
    for (int entry = 0; entry < 3; ++entry) {
      // The notices rest on frame 1 and start playing from 2. They are read right after the entry,
      // before further ticks move them on.
      EXPECT_EQ(clip("appartment.centralUnlockedMessage").currentFrame() == 2, c.central);
      EXPECT_EQ(clip("appartment.UBUnlockedMessage").currentFrame() == 2, c.boxing);
      EXPECT_EQ(root->state.missionsPlayedStored, c.central ? 8 : 3);
      tapClip("n2");
      ASSERT_EQ(view(), F::kHall);
      tapClip("n3");
      ASSERT_EQ(view(), F::kKitchen);
    }
  }
}

TEST_F(Apartment, NewspaperLiesOnTheTableOnNewspaperDays) {
  for (int count = 0; count <= 24; ++count) {
    if (count == 17) continue;  // the interrogation's cutscene
    SCOPED_TRACE(count);
    // True for 0 and the odd counts up to 15: 7 is a newspaper day, while 8 and 16 are not.
    const bool day = count <= 15 && (count == 0 || count % 2 == 1);
    arriveInKitchen(count);
    EXPECT_EQ(clip("appartment.newspaper_table").visible, day);
    EXPECT_EQ(clip("appartment.n1").visible, day);
    // On other days the hotspot is hidden and must not take the tap, so the view stays on the
    // kitchen.
    tapClip("appartment.n1");
    EXPECT_EQ(view(), day ? F::kNewspaper : F::kKitchen);
    if (day) {
      // Page frames count from 1 and missions from 0: at count 5 the clip shows frame 6.
      EXPECT_EQ(clip("appartment.newspaper2").currentFrame(), count + 1);
    }
  }
  // Asked of the function directly, because an arrival at 17 goes to a cutscene and never shows
  // the table. The odd rule above therefore does not hold for 17 alone.
  EXPECT_TRUE(isNewspaperDay(17));
  EXPECT_FALSE(isNewspaperDay(18));
}

TEST_F(Apartment, TvHotspotIsInTheHallFromThirteen) {
  // One count on each side of the limit; at 12 the hotspot is hidden and a tap leaves the view in
  // the hall.
  for (double count : {12.0, 13.0}) {
    SCOPED_TRACE(count);
    arriveInKitchen(count);
    tapClip("n2");
    ASSERT_EQ(view(), F::kHall);
    EXPECT_EQ(clip("appartment.n4").visible, count >= 13);
    tapClip("appartment.n4");
    EXPECT_EQ(view(), count >= 13 ? F::kTV : F::kHall);
  }
}

TEST_F(Apartment, ControlsLeadToTheirViews) {
  struct Case {
    const char* from;
    const char* control;
    int to;
  };
  const Case cases[] = {
      {"kitchen", "n1", F::kNewspaper},
      {"kitchen", "n2", F::kHall},
      {"kitchen", "n3", F::kComputer},
      {"kitchen", "scoreboard_btn12", F::kScoreboard},
      {"hall", "n3", F::kKitchen},
      {"hall", "n5", F::kCity},
      {"TV", "nTV", F::kHall},
      {"newspaper", "back", F::kKitchen},
      {"newspaper", "newspaper2", F::kZoomIn},
      {"scoreboard", "n7", F::kKitchen},
      {"computer", "exitComp_btn", F::kKitchen},
      {"weapon_select", "back_btn2", F::kKitchen},
      {"city", "map.back_btn", F::kHall},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " " + c.control);
    // Count 1 is a newspaper day, which the kitchen's "n1" case needs.
    arriveInKitchen(1);
    // Jumps straight to the starting view by its label, so each case tests one control and not the
    // route to it.
    if (std::string(c.from) != "kitchen") apartment()->gotoAndPlay(c.from);
    // Navigation answers the press alone.
    Point p;
    ASSERT_TRUE(driver.centreOf(clip("appartment." + std::string(c.control)), p));
    driver.press(p);
    // Read between press and release: a control that waited for the click would still show the old
    // view here.
    EXPECT_EQ(view(), c.to);
    EXPECT_FALSE(apartment()->isPlaying());
    // Lets go of the pointer so that the next case starts with nothing held down.
    driver.release(p);
  }
}

TEST_F(Apartment, ZoomedNewspaperGoesBackOnAClickAndDragsInItsRectangle) {
  arriveInKitchen(5);
  tapClip("n1");
  tapClip("appartment.newspaper2");
  ASSERT_EQ(view(), F::kZoomIn);
  Clip& page = clip("appartment.zoom_view.newspaper2");
  EXPECT_EQ(page.currentFrame(), 6);
  // A press on the page starts a drag that keeps it inside the rectangle,
  // and a release over it drops it.
  driver.press({240, 160});
  // The pointer moves by 460 to the right and 260 up, more than the rectangle allows, so the page
  // must stop at its right and top edges exactly.
  driver.move({700, -100});
  EXPECT_EQ(page.x, kNewspaperDragRect.right());
  EXPECT_EQ(page.y, kNewspaperDragRect.y);
  driver.release({700, -100});
  EXPECT_EQ(stage.dragging(), nullptr);
  // Letting go after a drag is not taken for a way back.
  EXPECT_EQ(view(), F::kZoomIn);
  // Back reacts on the click, not on the press.
  Point back;
  ASSERT_TRUE(driver.centreOf(clip("appartment.back"), back));
  driver.press(back);
  EXPECT_EQ(view(), F::kZoomIn);
  driver.release(back);
  EXPECT_EQ(view(), F::kNewspaper);
}

TEST_F(Apartment, TabletNewspaperHasItsOwnBackAndNoZoom) {
  // Set before the arrival, since the newspaper view picks its controls for the device when it is
  // entered.
  root->state.ipaddevice = true;
  arriveInKitchen(1);
  tapClip("n1");
  ASSERT_EQ(view(), F::kNewspaper);
  EXPECT_FALSE(clip("appartment.back").visible);
  EXPECT_TRUE(clip("appartment.backipad").visible);
  EXPECT_FALSE(clip("appartment.txtzoom").visible);
  // On a tablet the page itself does not react, so the tap that would zoom elsewhere leaves the
  // view as it is.
  tapClip("appartment.newspaper2");
  EXPECT_EQ(view(), F::kNewspaper);
  tapClip("appartment.backipad");
  EXPECT_EQ(view(), F::kKitchen);
}

TEST_F(Apartment, StarterRifleRuleFromCountFive) {
  struct Case {
    double count;
    int gun;
    bool warned;
  };
  // The pairs change one thing at a time: gun1 is accepted at 4 and refused at 5, gun2 is accepted
  // at both. Guns gained in earlier cases stay owned, so at 5 with gun1 the warning comes although
  // gun2 is owned: the equipped gun counts.
  for (const Case& c :
       {Case{4, 1, false}, Case{4, 2, false}, Case{5, 1, true}, Case{5, 2, false}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.count)) + " gun" + std::to_string(c.gun));
    GameState& s = root->state;
    gunOwn(s, c.gun) = true;
    // Keeps the record consistent: one gun equipped, and `equippedGunID` naming the same one.
    for (int n = 1; n <= 10; ++n) gunEquipped(s, n) = n == c.gun;
    s.equippedGunID = "gun" + std::to_string(c.gun);
    arriveInKitchen(c.count);
    // The accepted mail sends the apartment here.
    apartment()->gotoAndPlay("weapon_select");
    ASSERT_EQ(view(), F::kWeaponSelect);
    EXPECT_EQ(clip("appartment.start_btn").visible, !c.warned);
    Clip& warning = clip("appartment.warning");
    // The warning plays on from frame 2, hence a lower bound and not an exact frame.
    EXPECT_EQ(warning.currentFrame() >= 2, c.warned);
  }
}

TEST_F(Apartment, StartLaunchesTheMissionOfTheCount) {
  arriveInKitchen(1);
  apartment()->gotoAndPlay("weapon_select");
  stage.runTicks(30);  // the main room's memory release is over
  // Taken after the main room's own release has finished, so that a higher number below can come
  // only from the launch.
  const int collections = system.collections;
  tapClip("appartment.start_btn");
  EXPECT_EQ(apartment()->currentLabel(), "continuetomission");
  stage.tick();
  EXPECT_GT(system.collections, collections);  // the launch releases memory again
  // The transition's eighteen frames, the first with the tap, then the dispatch.
  int ticks = 0;
  for (; ticks < 40 && root->currentScene() == scenes::kAppartment; ++ticks) stage.tick();
  // Pins the length of the transition after the tap and the separate tick above. A change to its
  // frames shows up here.
  EXPECT_EQ(ticks, 15);
  EXPECT_EQ(root->currentScene(), scenes::kMissions);
  // Mission frames follow the count from the first one: count 1 lands one frame after
  // `kMissionFrameFirst`.
  EXPECT_EQ(root->currentFrame(), scenes::kMissionFrameFirst + 1);
  // Starting a mission does not count it as played.
  EXPECT_EQ(root->state.missionsPlayed, 1);
}

TEST_F(Apartment, RatingPromptShowsOnlyWhenAllFourHold) {
  struct Case {
    bool noVote, yesVote, later, asked;
    bool shown;
  };
  // The first row meets all four conditions, and each further row breaks exactly one, so a
  // condition that was dropped would fail its own row.
  const Case cases[] = {{false, false, true, false, true},
                        {true, false, true, false, false},
                        {false, true, true, false, false},
                        {false, false, false, false, false},
                        {false, false, true, true, false}};
  for (const Case& c : cases) {
    GameState& s = root->state;
    s.noVote = c.noVote;
    s.yesVote = c.yesVote;
    s.ratingasklater = c.later;
    s.alreadyAsked = c.asked;
    arriveInKitchen(4);  // no re-arming at 4
    EXPECT_EQ(clip("appartment.rate").visible, c.shown);
    // Showing the prompt sets the flag, which keeps it from coming back at the next entry. When it
    // is not shown, the flag stays as the case set it.
    EXPECT_EQ(s.alreadyAsked, c.shown || c.asked);
  }
}

TEST_F(Apartment, RatingPromptIsReArmedOnArrivalAtFiveElevenAndEighteen) {
  root->state.noVote = false;
  for (int count : {4, 5, 6, 11, 12, 18, 19}) {
    SCOPED_TRACE(count);
    // The prompt starts each count as already asked, so if it appears, the arrival itself must
    // have re-armed it. Afterwards the flag is true either way: set again by showing, or left
    // alone.
    root->state.alreadyAsked = true;
    arriveInKitchen(count);
    EXPECT_EQ(clip("appartment.rate").visible, count == 5 || count == 11 || count == 18);
    EXPECT_TRUE(root->state.alreadyAsked);
  }
}

TEST_F(Apartment, EachRatingAnswerIsRecordedSavedAndHidesThePrompt) {
  struct Case {
    const char* button;
    const char* field;
    bool opensStore;
  };
  for (const Case& c : {Case{"yes_btn", "yesVote", true}, Case{"no_btn", "noVote", false},
                        Case{"later_btn", "ratingasklater", false}}) {
    SCOPED_TRACE(c.button);
    // Cleared for each button, so an answer found in the store below was saved by this tap and not
    // by an earlier case.
    store.stores.clear();
    system.urls.clear();
    GameState& s = root->state;
    s.yesVote = s.noVote = false;
    // "Later" writes the value this flag already has, so its case can be proved only by what
    // reaches the store.
    s.ratingasklater = true;
    // Count 5 re-arms the prompt, which the previous button had used up.
    arriveInKitchen(5);
    ASSERT_TRUE(clip("appartment.rate").visible);
    tapClip(std::string("appartment.rate.") + c.button);
    EXPECT_FALSE(clip("appartment.rate").visible);
    ASSERT_NE(stored(c.field), nullptr);
    EXPECT_TRUE(std::get<bool>(*stored(c.field)));
    EXPECT_EQ(system.urls, c.opensStore ? std::vector<std::string>{web::kGameStorePage}
                                        : std::vector<std::string>{});
  }
}

TEST_F(Apartment, RatingPromptLaterReturnsOnlyOnTheNextArrival) {
  root->state.noVote = false;
  arriveInKitchen(5);
  ASSERT_TRUE(clip("appartment.rate").visible);
  // "Later" hides the prompt for this stay. Coming back from the hall enters the main room again
  // but is no arrival, so nothing is re-armed.
  tapClip("appartment.rate.later_btn");
  // Out to the city and back through the hall: not again.
  tapClip("n2");
  tapClip("n5");
  ASSERT_EQ(view(), F::kCity);
  tapClip("appartment.map.back_btn");
  ASSERT_EQ(view(), F::kHall);
  tapClip("n3");
  ASSERT_EQ(view(), F::kKitchen);
  EXPECT_FALSE(clip("appartment.rate").visible);
  // The menu and continue: the arrival at 5 asks again.
  root->goMainMenu();
  runUntilFrame(scenes::kMenuFrame);
  tapClip("continue_btnPress");
  settle();
  ASSERT_EQ(view(), F::kKitchen);
  EXPECT_TRUE(clip("appartment.rate").visible);
}

TEST_F(Apartment, ScoreboardCutsAccuracyToAWholeNumber) {
  struct Case {
    double fired, hit;
    const char* accuracy;
  };
  // The share is cut, not rounded: 2 of 3 is 66.67 and reads 66%, 1 of 7 is 14.29 and reads 14%.
  // With no shots fired the division is 0 / 0, and the text must still read 0%.
  for (const Case& c :
       {Case{0, 0, "0%"}, Case{3, 2, "66%"}, Case{7, 1, "14%"}, Case{4, 4, "100%"}}) {
    SCOPED_TRACE(c.accuracy);
    GameState& s = root->state;
    s.totalshotsfired = c.fired;
    s.totalshotshit = c.hit;
    s.totalscore = 25417;
    arriveInKitchen(2);
    tapClip("scoreboard_btn12");
    ASSERT_EQ(view(), F::kScoreboard);
    EXPECT_EQ(clip("appartment.totalaccuracy_txt").text, c.accuracy);
    EXPECT_EQ(clip("appartment.totalshotsfired_txt").text,
              std::to_string(static_cast<int>(c.fired)));
    EXPECT_EQ(clip("appartment.totalscore_txt").text, "25417");
    // The field keeps its NaN before the first shot; just the text hides it. Code that reads the
    // field elsewhere must reckon with that.
    EXPECT_EQ(std::isnan(s.totalaccuracy), c.fired == 0);
  }
}

TEST_F(Apartment, TvPlaysTheAdvertAndBothLinksOpenThePrequel) {
  // At 14 the television's hotspot in the hall is available.
  arriveInKitchen(14);
  tapClip("n2");
  tapClip("n4");
  ASSERT_EQ(view(), F::kTV);
  // The fade clip's link works from its first frame.
  tapClip("appartment.tv_fade.varnleylink");
  EXPECT_EQ(system.urls, std::vector<std::string>{web::kPrequelStorePage});
  Clip& advert = clip("appartment.advert");
  // The advert's own link is placed later in its run, so until then the fade clip's link is the
  // one that works.
  EXPECT_EQ(advert.child("varnleylink2"), nullptr);
  // Runs the advert to its end, where it stops on the last frame and its link can be tapped.
  for (int i = 0; i < 400 && advert.isPlaying(); ++i) stage.tick();
  EXPECT_EQ(advert.currentFrame(), kAdvertFrames);
  tapClip("appartment.advert.varnleylink2");
  EXPECT_EQ(system.urls.size(), 2u);
  // Back to the hall silences the advert.
  EXPECT_EQ(playing("hightension"), 1);
  tapClip("appartment.nTV");
  EXPECT_EQ(view(), F::kHall);
  // Leaving must stop what the advert started; no sound of any kind may be left in the hall.
  EXPECT_TRUE(audio.playingSounds().empty());
}

TEST_F(Apartment, HintsShowOncePerRunAtTheirCounts) {
  struct Case {
    double count;
    const char* hint;
  };
  // Each hint belongs to one count, and the two are remembered separately: showing the first does
  // not use up the second.
  for (const Case& c : {Case{2, "scoreboard_message"}, Case{1, "trophyMessage"}}) {
    SCOPED_TRACE(c.hint);
    const std::string path = std::string("appartment.") + c.hint;
    arriveInKitchen(c.count);
    EXPECT_EQ(clip(path).currentFrame(), 2);
    tapClip("n2");
    tapClip("n3");
    // Going out to the hall and back does not repeat the hint, and below neither does a whole new
    // arrival at the same count.
    EXPECT_EQ(clip(path).currentFrame(), 1);
    arriveInKitchen(c.count);
    EXPECT_EQ(clip(path).currentFrame(), 1);
  }
  arriveInKitchen(3);
  EXPECT_EQ(clip("appartment.scoreboard_message").currentFrame(), 1);
}

// The medal hint asks for a tap on the trophy: once the cabinet opens it has
// been answered and leaves, so it never stands over the open cabinet and the
// cabinet's own first-medal hint.
TEST_F(Apartment, TheMedalHintLeavesWhenTheCabinetOpens) {
  arriveInKitchen(1);
  // Lets the hint play on for a while, so that the cabinet is opened while it is truly on show and
  // not at its first frame.
  stage.runTicks(12);
  Clip& hint = clip("appartment.trophyMessage");
  ASSERT_GT(hint.currentFrame(), 1);
  tapClip("appartment.achievements_mc.achievements_btn");
  ASSERT_EQ(clip("appartment.achievements_mc").currentFrame(), 2);
  EXPECT_GT(clip("appartment.achievements_mc.trophyMessageone").currentFrame(), 1);
  EXPECT_EQ(hint.currentFrame(), 1);
  // The hint must stay at rest: were it merely rewound and left playing, it would be seen again
  // within these ticks.
  stage.runTicks(30);
  EXPECT_EQ(hint.currentFrame(), 1);
  // Closed again, the cabinet's button still opens it.
  tapClip("appartment.achievements_mc.exit_achiev");
  tapClip("appartment.achievements_mc.achievements_btn");
  EXPECT_EQ(clip("appartment.achievements_mc").currentFrame(), 2);
}

TEST(ApartmentNewspaper, EveryPageLoadsWithAHeadlineAndItsArticles) {
  const auto pages = loadNewspaperPages();
  ASSERT_EQ(pages.size(), static_cast<size_t>(kNewspaperPages));
  for (const auto& page : pages) {
    EXPECT_FALSE(page.headline.empty());
    EXPECT_GE(page.articles.size(), 2u);
    EXPECT_LE(page.articles.size(), 3u);
  }
  // Count 1 reports contract 0, the window cleaner.
  EXPECT_NE(pages[1].headline.find("WINDOW CLEANER"), std::string::npos);
}

TEST(ApartmentNewspaper, AMissingOrMalformedPageIsNamed) {
  namespace fs = std::filesystem;
  // The process number keeps test runs that share a temporary folder from deleting each other's
  // pages.
  const fs::path dir =
      fs::temp_directory_path() / ("v2_newspapers_missing_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "newspapers");
  for (int n = 0; n < kNewspaperPages; ++n) {
    // Leaves out a single page from the middle, so the error must name that one and not just the
    // first or the last.
    if (n == 7) continue;
    fs::copy_file(fs::path(contentDir()) / newspaperPageFile(n), dir / newspaperPageFile(n));
  }
  // A copy of the path, taken before the variable changes, so that it can be put back afterwards.
  const std::string old = contentDir();
  setenv("VARNLEY_CONTENT", dir.c_str(), 1);
  try {
    loadNewspaperPages();
    // Records the failure without leaving the test, so the lines that restore the folder still
    // run.
    ADD_FAILURE() << "a missing page loaded";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("page_07.txt"), std::string::npos) << e.what();
  }
  // The environment belongs to the whole process, so later tests would otherwise look for their
  // texts in the folder removed next.
  setenv("VARNLEY_CONTENT", old.c_str(), 1);
  fs::remove_all(dir);

  // Has a headline but one article, where a page needs at least two.
  const char* oneArticle = "HEADLINE: A\n== Only\nText.\n";
  EXPECT_THROW(parseNewspaperPage(oneArticle, "page_03.txt"), std::runtime_error);
  try {
    // Two articles are enough, so the missing headline is the sole cause. The name passed in
    // serves the message, which must tell which page to mend.
    parseNewspaperPage("== One\nx\n== Two\ny\n", "page_04.txt");
    ADD_FAILURE() << "a page without a headline parsed";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("page_04.txt"), std::string::npos);
  }
}

}  // namespace
}  // namespace v2::testing
