/*
 * Plays the city map by tapping clips, and checks its locks, its ways in and out, what reaches the
 * store and when the city sound plays. Each test writes a record to the store, continues it from
 * the menu and walks through the apartment to the map. From there two nested timelines matter, the
 * map's own and that of the district shown, and the frame each is on tells which screen is open.
 * Purchases change the record in memory first, and only some ways out write it to the store.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "city/city_map.hpp"
#include "hub/apartment_clip.hpp"
#include "support/game_fixture.hpp"

namespace v2::testing {
namespace {

namespace MF = map_frames;
namespace SF = shore_frames;
namespace CF = central_frames;

constexpr const char* kCitySound = "cityMapSound";

// The whole game brought to the city map from a save with `missions`
// contracts done.
class CityFixture : public GameFixture {
 public:
  // The record must be in the store before boot(), so that the menu can offer Continue. Each
  // apartment room is awaited before the next tap, because the way to the city leads through the
  // kitchen and the hall in turn.
  void openMap(double missions, double money = 60000) {
    GameState saved;
    saved.money = money;
    saved.missionsPlayed = missions;
    saved.noVote = true;  // the rating prompt stays away
    SaveLoad::save(saved, store);
    boot();
    tapClip("continue_btnPress");
    runUntilApartmentAt(apartment_frames::kKitchen);
    tapClip("appartment.n2");
    runUntilApartmentAt(apartment_frames::kHall);
    tapClip("appartment.n5");
    runUntilApartmentAt(apartment_frames::kCity);
    ASSERT_EQ(map().currentFrame(), MF::kOverview);
  }

  // The condition is tested before each tick, so no tick runs when the apartment is already there.
  // ASSERT macros return from the enclosing function, so a failure ends this helper and not the
  // test that called it.
  void runUntilApartmentAt(int frame) {
    for (int i = 0; i < 400 && !apartmentAt(frame); ++i) stage.tick();
    ASSERT_TRUE(apartmentAt(frame)) << "apartment never stopped at frame " << frame;
  }

  // The frame alone is not enough, as a playing timeline may just be passing through it. Before
  // the apartment exists this is false, and the wait simply goes on.
  bool apartmentAt(int frame) {
    Clip* a = root->child(kApartmentSymbol);
    return a && a->currentFrame() == frame && !a->isPlaying();
  }

  // These three look the clip up by its path on each call, so no reference is held here while the
  // map changes frames.
  Clip& map() { return clip("appartment.map"); }
  Clip& shore() { return clip("appartment.map.shore_district"); }
  Clip& central() { return clip("appartment.map.central_district"); }

  // Taps and lets the tick that delivers it run.
  void tap(const std::string& path) {
    tapClip(path);
    stage.tick();
  }

  // Works only from the map overview, where the district entrances are. The district must come to
  // its map frame as well, since the shore's entrances are tapped from there.
  void enterShore() {
    tap("appartment.map.vuzarure_shore");
    ASSERT_EQ(map().currentFrame(), MF::kShore);
    ASSERT_EQ(shore().currentFrame(), SF::kMap);
  }

  void enterCentral() {
    tap("appartment.map.central");
    ASSERT_EQ(map().currentFrame(), MF::kCentral);
    ASSERT_EQ(central().currentFrame(), CF::kView);
  }

  // Ticks until `c` stops (the end of a walk or a sequence).
  void untilStopped(Clip& c) {
    // Gives up after 400 ticks without reporting anything, so a test that depends on the resting
    // frame checks it itself.
    for (int i = 0; i < 400 && c.isPlaying(); ++i) stage.tick();
  }

  // A purchase as the shops make it: paid for and owned, not yet saved.
  void buyGun2() {
    // Touches the record in memory alone, which lets the WaysOut cases tell a way out that saves
    // from one that does not.
    root->state.money -= root->state.gun2price;
    root->state.gun2own = true;
  }

  // A missing key and a value of another type both read as false, the same as a stored false.
  bool storedBool(const std::string& key) {
    const StoreValue* v = stored(key);
    return v && std::holds_alternative<bool>(*v) && std::get<bool>(*v);
  }

  // -1 stands for a missing key or a value that is no number; the sums compared with it here are
  // all positive.
  double storedNumber(const std::string& key) {
    const StoreValue* v = stored(key);
    return v && std::holds_alternative<double>(*v) ? std::get<double>(*v) : -1;
  }

  bool xetShown() { return clip("appartment.map.xet").visible; }
};

// ---- the locks -----------------------------------------------------------------

struct CentralLockCase {
  double missions;
  bool locked;
};

class CentralLock : public CityFixture, public ::testing::WithParamInterface<CentralLockCase> {};

TEST_P(CentralLock, OpensAtEightContracts) {
  const CentralLockCase c = GetParam();
  openMap(c.missions);
  EXPECT_EQ(root->state.centralLocked, c.locked);
  EXPECT_EQ(clip("appartment.map.lock_central").visible, c.locked);
  tap("appartment.map.central");
  if (c.locked) {
    EXPECT_EQ(map().currentFrame(), MF::kOverview);
    // The message rests on frame 1, so a later frame shows that the tap set it playing.
    EXPECT_GT(clip("appartment.map.map_message").currentFrame(), 1) << "the closed message plays";
  } else {
    EXPECT_EQ(map().currentFrame(), MF::kCentral);
  }
}

// 7 and 8 are the two sides of the threshold; 0 and 24 check that the lock holds from the start
// and stays open later.
INSTANTIATE_TEST_SUITE_P(Missions, CentralLock,
                         ::testing::Values(CentralLockCase{0, true}, CentralLockCase{7, true},
                                           CentralLockCase{8, false}, CentralLockCase{24, false}));

TEST_F(CityFixture, CentralLockFollowsTheMissionsEachTimeTheOverviewShows) {
  openMap(8);
  enterCentral();
  // A loaded save with fewer contracts closes Central again on the next showing.
  root->state.missionsPlayed = 7;
  // The count was lowered inside Central; going back to the overview is what has the lock worked
  // out again, from 7.
  tap("appartment.map.xet");
  ASSERT_EQ(map().currentFrame(), MF::kOverview);
  EXPECT_TRUE(root->state.centralLocked);
  EXPECT_TRUE(clip("appartment.map.lock_central").visible);
  tap("appartment.map.central");
  EXPECT_EQ(map().currentFrame(), MF::kOverview);
}

struct BoxingLockCase {
  double missions;
  bool open;
};

class BoxingLock : public CityFixture, public ::testing::WithParamInterface<BoxingLockCase> {};

TEST_P(BoxingLock, OpensAtSixContracts) {
  const BoxingLockCase c = GetParam();
  openMap(c.missions);
  enterShore();
  EXPECT_EQ(root->state.ubpasswordknow, c.open);
  tap("ub");
  if (c.open) {
    // The tap starts a walk into the venue and the shore may already have moved on, so any frame
    // from the first one counts.
    EXPECT_GE(shore().currentFrame(), SF::kBoxing);
    EXPECT_FALSE(xetShown()) << "the venue hides the way back to the map";
  } else {
    EXPECT_EQ(shore().currentFrame(), SF::kMap);
    EXPECT_GT(clip("appartment.map.shore_district.noUb").currentFrame(), 1);
  }
}

// 5 and 6 are the two sides of this threshold, which is lower than the 8 that Central needs.
INSTANTIATE_TEST_SUITE_P(Missions, BoxingLock,
                         ::testing::Values(BoxingLockCase{0, false}, BoxingLockCase{5, false},
                                           BoxingLockCase{6, true}, BoxingLockCase{8, true}));

TEST_F(CityFixture, BoxingLockFollowsTheMissionsEachTimeTheDistrictShows) {
  openMap(6);
  enterShore();
  root->state.missionsPlayed = 5;
  // The harbor sequence ends back on the district view, which looks again.
  tap("harbor");
  // Waits for the frame itself to come round. Had the harbor tap done nothing, the loop would end
  // at once, and the check of the flag below would fail because it still said open.
  for (int i = 0; i < 400 && shore().currentFrame() != SF::kMap; ++i) stage.tick();
  ASSERT_EQ(shore().currentFrame(), SF::kMap);
  EXPECT_FALSE(root->state.ubpasswordknow);
  tap("ub");
  EXPECT_EQ(shore().currentFrame(), SF::kMap);
}

TEST_F(CityFixture, EastSleazeAndRoyalPlainsNeverOpen) {
  // 24 contracts are well past the 6 and 8 that open the other places, so a lock that depended on
  // the count would show it here.
  openMap(24);
  for (const char* lock : {"appartment.map.lock_east_sleeze", "appartment.map.lock_royal_plains"}) {
    EXPECT_TRUE(clip(lock).visible) << lock;
    tap(lock);
    EXPECT_EQ(map().currentFrame(), MF::kOverview) << lock;
    EXPECT_TRUE(apartmentAt(apartment_frames::kCity)) << lock;
    // Unlike Central's lock, these do not even start the closed message: it stays on its resting
    // frame.
    EXPECT_EQ(clip("appartment.map.map_message").currentFrame(), 1) << lock;
  }
}

// ---- navigation ------------------------------------------------------------------

TEST_F(CityFixture, ShoreEntrancesAndTheirWaysBack) {
  openMap(8);
  enterShore();
  EXPECT_TRUE(xetShown());
  tap("weapons");
  EXPECT_FALSE(xetShown()) << "the walk in hides the way back to the map";
  untilStopped(shore());
  EXPECT_EQ(shore().currentFrame(), SF::kShop);
  tap("appartment.map.shore_district.exit");
  EXPECT_EQ(shore().currentFrame(), SF::kMap);
  EXPECT_TRUE(xetShown());
  // The entrances answer again after coming back.
  tap("harbor");
  // The sequence is still under way after one tick, so the frame lies between its first and its
  // end. xet is then tapped in the middle of it, which shows that leaving need not wait.
  EXPECT_GE(shore().currentFrame(), SF::kHarborFirst);
  EXPECT_LT(shore().currentFrame(), SF::kSequenceEnd);
  tap("appartment.map.xet");
  EXPECT_EQ(map().currentFrame(), MF::kOverview);
}

struct CentralScreenCase {
  // `entrance` and `exit` are clip names inside the district, which the test joins to the
  // district's path; `frame` is where the district rests while that screen is open.
  const char* entrance;
  int frame;
  const char* exit;
};

class CentralScreens : public CityFixture,
                       public ::testing::WithParamInterface<CentralScreenCase> {};

TEST_P(CentralScreens, EachEntranceLeadsInAndItsExitBack) {
  const CentralScreenCase c = GetParam();
  // A sum other than the default shows that the money text comes from the loaded record; it is
  // printed without a thousands separator.
  openMap(8, 4321);
  enterCentral();
  tap(std::string("appartment.map.central_district.") + c.entrance);
  // Checked right after the tap, with no untilStopped: these screens open by a jump, where the
  // shore's shop has a walk.
  EXPECT_EQ(central().currentFrame(), c.frame);
  EXPECT_FALSE(central().isPlaying());
  EXPECT_FALSE(xetShown());
  EXPECT_EQ(clip("appartment.map.central_district.money_txt").text, "$4321");
  tap(std::string("appartment.map.central_district.") + c.exit);
  EXPECT_EQ(central().currentFrame(), CF::kView);
  EXPECT_TRUE(xetShown());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, CentralScreens,
    ::testing::Values(CentralScreenCase{"black_market", CF::kBlackMarket, "exit_btn"},
                      CentralScreenCase{"club_snake", CF::kClub, "exit_btn2"},
                      CentralScreenCase{"nevilles_weapons", CF::kNeville, "exit"}));

TEST_F(CityFixture, TheClubShowsOwnershipAndTheUpgradeLevel) {
  openMap(8);
  root->state.club_snake_own = true;
  // The frame of redDen is the level itself, so level 3 must rest on frame 3.
  root->state.upgrade2 = 3;
  enterCentral();
  tap("appartment.map.central_district.club_snake");
  EXPECT_GT(clip("appartment.map.central_district.club_info").currentFrame(), 1);
  EXPECT_EQ(clip("appartment.map.central_district.redDen").currentFrame(), 3);
  EXPECT_FALSE(clip("appartment.map.central_district.redDen").isPlaying());
}

TEST_F(CityFixture, AClubLevelOutsideTheRangeShowsTheNearestOne) {
  openMap(8);
  // Set in memory after loading, because loading brings the number into range itself and the limit
  // of the display would go untried. 40 has to show as 8, the highest level.
  root->state.upgrade2 = 40;
  enterCentral();
  tap("appartment.map.central_district.club_snake");
  EXPECT_EQ(clip("appartment.map.central_district.redDen").currentFrame(), 8);
}

// ---- saving ------------------------------------------------------------------------

struct WayOutCase {
  const char* name;
  // Starts on the shore's district view with gun2 bought but not stored. It calls the fixture's
  // helpers from outside the class, so those must stay public in CityFixture.
  std::function<void(CityFixture&)> leave;
  bool saves;
};

class WaysOut : public CityFixture, public ::testing::WithParamInterface<WayOutCase> {};

TEST_P(WaysOut, SaveOrNotAsTheirTableSays) {
  const WayOutCase& c = GetParam();
  openMap(8);
  enterShore();
  buyGun2();
  c.leave(*this);
  // Whatever the store holds is what a quit and a restart would find.
  EXPECT_EQ(storedBool("gun2own"), c.saves) << c.name;
}

// The ways that save are the map's back button, the shore's home and the exits of Central's three
// screens. The Central cases leave the shore by xet first; the first row shows that xet does not
// save, so the save they find comes from the exit being tried.
const WayOutCase kWaysOut[] = {
    {"xet", [](CityFixture& f) { f.tap("appartment.map.xet"); }, false},
    {"xet then the map's back",
     [](CityFixture& f) {
       f.tap("appartment.map.xet");
       f.tap("appartment.map.back_btn");
     },
     true},
    {"shore home", [](CityFixture& f) { f.tap("home"); }, true},
    {"the shore shop's exit",
     [](CityFixture& f) {
       f.tap("weapons");
       f.untilStopped(f.shore());
       f.tap("appartment.map.shore_district.exit");
     },
     false},
    {"the black market's exit",
     [](CityFixture& f) {
       f.tap("appartment.map.xet");
       f.enterCentral();
       f.tap("black_market");
       f.tap("exit_btn");
     },
     true},
    {"the club's exit",
     [](CityFixture& f) {
       f.tap("appartment.map.xet");
       f.enterCentral();
       f.tap("club_snake");
       f.tap("exit_btn2");
     },
     true},
    {"Neville's exit",
     [](CityFixture& f) {
       f.tap("appartment.map.xet");
       f.enterCentral();
       f.tap("nevilles_weapons");
       f.tap("appartment.map.central_district.exit");
     },
     true},
    {"entering and leaving Central's view",
     [](CityFixture& f) {
       // Both entering Central's view and leaving it by xet are covered: if either saved, gun2
       // would be in the store.
       f.tap("appartment.map.xet");
       f.enterCentral();
       f.tap("appartment.map.xet");
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Ways, WaysOut, ::testing::ValuesIn(kWaysOut));

TEST_F(CityFixture, HomeAndBackLeadToTheHall) {
  openMap(8);
  tap("appartment.map.back_btn");
  EXPECT_TRUE(apartmentAt(apartment_frames::kHall));
  tap("appartment.n5");
  runUntilApartmentAt(apartment_frames::kCity);
  enterShore();
  tap("home");
  EXPECT_TRUE(apartmentAt(apartment_frames::kHall)) << "home skips the map overview";
}

TEST_F(CityFixture, PurchasesInBothShopsReachTheStoreByTheWaysThatSave) {
  openMap(8, 60000);
  enterShore();
  tap("weapons");
  untilStopped(shore());
  // Order matters: each gun is shown before it is bought, and `home` comes last because the shop's
  // own exit does not save.
  for (const char* path : {"gun2show", "gun2buy", "gun5show", "gun5buy", "exit", "home"}) {
    tap(path);
  }
  ASSERT_TRUE(apartmentAt(apartment_frames::kHall));
  EXPECT_TRUE(storedBool("gun2own"));
  EXPECT_TRUE(storedBool("gun5own"));
  // 15200 is what gun2 and gun5 cost together, so 44800 is left.
  EXPECT_EQ(storedNumber("money"), 60000 - 15200);

  tap("appartment.n5");
  runUntilApartmentAt(apartment_frames::kCity);
  enterCentral();
  for (const char* path : {"nevilles_weapons", "gun10show", "gun10buy", "exit"}) tap(path);
  EXPECT_EQ(central().currentFrame(), CF::kView);
  EXPECT_TRUE(storedBool("gun10own"));
  // Here the shop's exit has already saved: 44800 less 35000 for gun10 leaves 9800.
  EXPECT_EQ(storedNumber("money"), 60000 - 15200 - 35000);
  // No further way out is taken, so the achievement has to reach the store while the game just
  // runs.
  stage.runTicks(60);  // two seconds
  EXPECT_TRUE(storedBool("achievement_topgun"));
}

// ---- sound -------------------------------------------------------------------------

// What the city sound is doing after each step: how many plays of it were
// started so far and whether any sound still plays.
struct SoundStep {
  const char* what;
  std::function<void(CityFixture&)> act;
  int cityPlays;
  bool playing;
};

class CitySound : public CityFixture {
 protected:
  void run(const std::vector<SoundStep>& steps) {
    // Forgets the calls made on the way to the map, so that `cityPlays` counts from the first
    // step. The steps build on each other, and the count is a running total.
    audio.clearCalls();
    for (const SoundStep& s : steps) {
      s.act(*this);
      EXPECT_EQ(audio.playCount(kCitySound), s.cityPlays) << s.what;
      // Looks at the channels of all sounds, so false means complete silence and not merely that
      // the city sound has ended.
      EXPECT_EQ(!audio.playingChannels().empty(), s.playing) << s.what;
    }
  }
};

// The count goes up each time the district view shows: 1 on entering, 2 after the shop, 3 on the
// second visit. xet and home stop the sound and start none.
TEST_F(CitySound, StartsAndStopsOnTheShore) {
  openMap(8);
  run({
      {"entering the shore", [](CityFixture& f) { f.enterShore(); }, 1, true},
      {"the walk into the shop",
       [](CityFixture& f) {
         f.tap("weapons");
         f.untilStopped(f.shore());
       },
       1, true},
      {"back from the shop", [](CityFixture& f) { f.tap("appartment.map.shore_district.exit"); }, 2,
       true},
      {"xet", [](CityFixture& f) { f.tap("appartment.map.xet"); }, 2, false},
      {"the shore again", [](CityFixture& f) { f.enterShore(); }, 3, true},
      {"home", [](CityFixture& f) { f.tap("home"); }, 3, false},
  });
}

TEST_F(CitySound, TheBoxingVenuesBetScreenStopsIt) {
  // 8 contracts are enough for the venue to be open; below 6 the tap on `ub` would not lead in.
  openMap(8);
  run({
      {"entering the shore", [](CityFixture& f) { f.enterShore(); }, 1, true},
      {"the way into the venue", [](CityFixture& f) { f.tap("ub"); }, 1, true},
      {"the bet screen",
       [](CityFixture& f) {
         f.untilStopped(f.shore());
         // A failure here leaves only this lambda; the sound checks for the step still run.
         ASSERT_EQ(f.shore().currentFrame(), SF::kBet);
       },
       1, false},
  });
}

TEST_F(CitySound, CentralStopsItInTheMarketAndNevillesButNotInTheClub) {
  openMap(8);
  run({
      {"Central's view", [](CityFixture& f) { f.enterCentral(); }, 1, true},
      {"the club", [](CityFixture& f) { f.tap("club_snake"); }, 1, true},
      {"back from the club", [](CityFixture& f) { f.tap("exit_btn2"); }, 2, true},
      {"the black market", [](CityFixture& f) { f.tap("black_market"); }, 2, false},
      {"back from the market", [](CityFixture& f) { f.tap("exit_btn"); }, 3, true},
      {"Neville's", [](CityFixture& f) { f.tap("nevilles_weapons"); }, 3, false},
      {"the map's back",
       [](CityFixture& f) {
         // This exit shows Central's view again and starts the fourth play; the two taps after it
         // end in silence, hence 4 and false for the whole step.
         f.tap("appartment.map.central_district.exit");
         f.tap("appartment.map.xet");
         f.tap("appartment.map.back_btn");
       },
       4, false},
  });
}

TEST_F(CitySound, CentralsViewRestartsItAlone) {
  openMap(8);
  enterCentral();
  tap("club_snake");
  // Cleared inside the club, so the first calls recorded are those made by its exit.
  audio.clearCalls();
  tap("exit_btn2");
  // Back in the view: every sound stops, then one new play whose channel is kept.
  ASSERT_GE(audio.calls().size(), 2u);
  // The stop has to come before the play, or it would silence the new sound too.
  EXPECT_EQ(audio.calls()[0].kind, AudioCall::Kind::StopAll);
  EXPECT_EQ(audio.calls()[1].kind, AudioCall::Kind::Play);
  EXPECT_EQ(audio.calls()[1].sound, kCitySound);
  EXPECT_EQ(audio.calls()[1].loops, 0) << "a single play, not looped";
  // Exactly one channel sounds, and it is the one the root holds.
  EXPECT_EQ(audio.playingChannels(), std::vector<Channel>{root->myChannel});
}

}  // namespace
}  // namespace v2::testing
