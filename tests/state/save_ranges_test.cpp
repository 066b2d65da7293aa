/*
 * Checks how loading repairs numbers outside their range, when it backs up the stored entries, and
 * how recordFaults reports a bad record. The load tests begin with the entries from soundSave, and
 * those that expect a backup damage a single entry first. That way the backup can be put down to
 * that entry.
 */
#include "state/save_ranges.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/memory_store.hpp"
#include "state/save_load.hpp"
#include "state/state_json.hpp"
#include "state_test_support.hpp"

namespace v2 {
namespace {

// A complete, sound save of a game in progress.
StoreData soundSave() {
  // Everything set here is in range and the loadout is consistent, so loading it calls for no
  // repair. A negative totalscore and a fraction in money are both valid.
  GameState s;
  s.missionsPlayed = 9;
  s.missionsPlayedMAILNUMBER = 36;
  s.money = 4310.5;
  s.upgrade2 = 5;
  s.company3 = 95;
  s.company3sharesown = 12;
  s.totalscore = -1200;
  test::equipOwnedGun(s, 4);
  MemoryStore store;
  SaveLoad::save(s, store);
  return store.stores[SaveLoad::NAME];
}

TEST(SaveRangesTest, OutOfRangeEntriesComeBackAsTheNearestValidValue) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* key;
    StoreValue stored;
    double GameState::*field;
    double expected;  // after loading over the menu defaults
  };
  // Values go to the nearest bound, and counts are also rounded, with halves going up: 2.6
  // missions become 3, and 3.5 for upgrade2 becomes 4. Text in missionsPlayed gives 0 and not the
  // 9 of the sound save, because a wrong type keeps the value of the record loaded into, here the
  // menu default.
  const std::vector<Case> cases = {
      {"missionsPlayed", -1.0, &GameState::missionsPlayed, 0},
      {"missionsPlayed", 26.0, &GameState::missionsPlayed, 25},
      {"missionsPlayed", 1e9, &GameState::missionsPlayed, 25},
      {"missionsPlayed", 2.6, &GameState::missionsPlayed, 3},
      {"missionsPlayed", std::string("3"), &GameState::missionsPlayed, 0},
      {"missionsPlayedMAILNUMBER", 400.0, &GameState::missionsPlayedMAILNUMBER, 100},
      {"upgrade1", 0.0, &GameState::upgrade1, 1},
      {"upgrade3", 9.0, &GameState::upgrade3, 8},
      {"upgrade2", 3.5, &GameState::upgrade2, 4},
      {"money", -50.0, &GameState::money, 0},
      {"money", -inf, &GameState::money, 0},
      {"moneybetting", -1.0, &GameState::moneybetting, 0},
      {"collectableEarnings", -0.5, &GameState::collectableEarnings, 0},
      {"company3", 2.0, &GameState::company3, 10},
      {"company5", -1e300, &GameState::company5, 10},
      {"company2sharesown", 1.4, &GameState::company2sharesown, 1},
      {"company2sharesown", -7.0, &GameState::company2sharesown, 0},
      {"totalkills", -3.0, &GameState::totalkills, 0},
      {"totalshotshit", 0.5, &GameState::totalshotshit, 1},
  };
  for (const Case& c : cases) {
    MemoryStore store;
    StoreData& d = store.stores[SaveLoad::NAME];
    d = soundSave();
    d.set(c.key, c.stored);
    // Copied after the damage and before the load, as the backup must hold the bad value and not
    // the repaired one.
    const StoreData asWritten = d;

    GameState s;
    ASSERT_TRUE(SaveLoad::load(s, store)) << c.key;
    EXPECT_EQ(s.*c.field, c.expected) << c.key;
    EXPECT_TRUE(recordWithinRanges(s)) << c.key;
    // The file as it was is kept before anything overwrites it.
    ASSERT_EQ(store.backups.count(SaveLoad::NAME), 1u) << c.key;
    EXPECT_EQ(store.backups[SaveLoad::NAME].entries(), asWritten.entries()) << c.key;
    // The repair is made in the record only; the stored entries stay as they are until the next
    // save.
    EXPECT_EQ(store.writes, 0) << c.key;
  }
}

TEST(SaveRangesTest, ASoundSaveLoadsAsItIsWithoutABackup) {
  MemoryStore store;
  store.stores[SaveLoad::NAME] = soundSave();
  GameState s;
  ASSERT_TRUE(SaveLoad::load(s, store));
  EXPECT_EQ(s.missionsPlayed, 9);
  EXPECT_EQ(s.money, 4310.5);
  EXPECT_EQ(s.totalscore, -1200);
  EXPECT_EQ(s.equippedGunID, "gun4");
  EXPECT_TRUE(store.backups.empty());
}

TEST(SaveRangesTest, AMissingEntryOrABrokenLoadoutIsBackedUp) {
  for (const char* what : {"missing entry", "loadout"}) {
    MemoryStore store;
    StoreData& d = store.stores[SaveLoad::NAME];
    const StoreData full = soundSave();
    for (const auto& [k, v] : full.entries()) {
      if (std::string(what) == "missing entry" && k == "totalkills") continue;
      // soundSave equips gun 4, so clearing its flag leaves equippedGunID naming a gun that no
      // flag marks as equipped.
      d.set(k, k == "gun4equipped" && std::string(what) == "loadout" ? StoreValue(false) : v);
    }
    GameState s;
    ASSERT_TRUE(SaveLoad::load(s, store)) << what;
    EXPECT_EQ(store.backups.count(SaveLoad::NAME), 1u) << what;
  }
}

TEST(SaveRangesTest, RecordFaultsNameWhatIsWrong) {
  EXPECT_TRUE(recordFaults(GameState{}).empty());
  GameState s;
  s.missionsPlayed = 2.5;
  // NaN is neither below nor above any bound, so comparing with the limits alone would not find
  // it.
  s.money = std::nan("");
  // One below the lowest company price of 10.
  s.company1 = 9;
  // Gun 1 is equipped by default, so this makes two, and gun 3 also disagrees with equippedGunID.
  s.gun3equipped = true;
  const std::vector<std::string> faults = recordFaults(s);
  auto names = [&faults](const std::string& start) {
    for (const std::string& f : faults) {
      // True if the fault begins with `start`; the wording after it is left open.
      if (f.rfind(start, 0) == 0) return true;
    }
    return false;
  };
  EXPECT_TRUE(names("missionsPlayed"));
  EXPECT_TRUE(names("money"));
  EXPECT_TRUE(names("company1"));
  EXPECT_TRUE(names("gun3"));
  EXPECT_TRUE(names("2 guns equipped"));
  EXPECT_FALSE(recordWithinRanges(s));
}

}  // namespace
}  // namespace v2
