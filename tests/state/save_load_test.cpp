/*
 * Checks what SaveLoad writes to a store and what it makes of the entries when reading them back,
 * using a MemoryStore in place of files. Tests fill the store either by saving a record or by
 * placing entries by hand, then load and compare the record as JSON. The "saved" marker decides
 * whether there is a save at all; after that, entries are taken one by one and the gun loadout is
 * made consistent. The store also records writes, backups and set-aside copies, which shows what
 * loading does to the stored data.
 */
#include "state/save_load.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/memory_store.hpp"
#include "state/save_ranges.hpp"
#include "state/state_json.hpp"
#include "state_test_support.hpp"

namespace v2 {
namespace {

using Json = nlohmann::ordered_json;

// One kind for each type a stored value can hold here: bool, double and string. Every saved number
// is a double, counts included.
enum class Kind { boolean, real, text };

// The saved game's entries, in the order they are written.
const std::vector<std::pair<std::string, Kind>> kEntries = {
    {"saved", Kind::boolean},
    {"cutscene1played", Kind::boolean},
    {"cutscene2played", Kind::boolean},
    {"ratingasklater", Kind::boolean},
    {"yesVote", Kind::boolean},
    {"noVote", Kind::boolean},
    {"alreadyAsked", Kind::boolean},
    {"centralLocked", Kind::boolean},
    {"collectableEarnings", Kind::real},
    {"club_snake_own", Kind::boolean},
    {"money", Kind::real},
    {"moneybetting", Kind::real},
    {"company1", Kind::real},
    {"company2", Kind::real},
    {"company3", Kind::real},
    {"company4", Kind::real},
    {"company5", Kind::real},
    {"company1sharesown", Kind::real},
    {"company2sharesown", Kind::real},
    {"company3sharesown", Kind::real},
    {"company4sharesown", Kind::real},
    {"company5sharesown", Kind::real},
    {"upgrade1", Kind::real},
    {"upgrade2", Kind::real},
    {"upgrade3", Kind::real},
    {"equippedGunID", Kind::text},
    {"gun1equipped", Kind::boolean},
    {"gun2equipped", Kind::boolean},
    {"gun3equipped", Kind::boolean},
    {"gun4equipped", Kind::boolean},
    {"gun5equipped", Kind::boolean},
    {"gun6equipped", Kind::boolean},
    {"gun7equipped", Kind::boolean},
    {"gun8equipped", Kind::boolean},
    {"gun9equipped", Kind::boolean},
    {"gun10equipped", Kind::boolean},
    {"gun1own", Kind::boolean},
    {"gun2own", Kind::boolean},
    {"gun3own", Kind::boolean},
    {"gun4own", Kind::boolean},
    {"gun5own", Kind::boolean},
    {"gun6own", Kind::boolean},
    {"gun7own", Kind::boolean},
    {"gun8own", Kind::boolean},
    {"gun9own", Kind::boolean},
    {"gun10own", Kind::boolean},
    {"missionsPlayed", Kind::real},
    {"missionsPlayedStored", Kind::real},
    {"missionsPlayedForClubSnake", Kind::real},
    {"missionsPlayedStoredForClubSnake", Kind::real},
    {"missionsPlayedMAILNUMBER", Kind::real},
    {"totalshotsfired", Kind::real},
    {"totalshotshit", Kind::real},
    {"totalmissionfails", Kind::real},
    {"totalmissioncompleted", Kind::real},
    {"totalkills", Kind::real},
    {"totalcivilianskilled", Kind::real},
    {"totalscore", Kind::real},
    {"achievement_safetyfirst", Kind::boolean},
    {"achievement_firstkill", Kind::boolean},
    {"achievement_vip", Kind::boolean},
    {"achievement_gunnut", Kind::boolean},
    {"achievement_topgun", Kind::boolean},
    {"achievement_silentkiller", Kind::boolean},
    {"achievement_stayfocused", Kind::boolean},
    {"achievement_moneymaker", Kind::boolean},
    {"achievement_luckycharm", Kind::boolean},
    {"achievement_elitehitman", Kind::boolean},
    {"achievement_kingofthemedals", Kind::boolean},
    {"readspam", Kind::boolean},
};

// True for keys that stand for a field of the record. "saved" is in the list but is only the
// marker, so it is left out.
bool isSavedKey(const std::string& key) {
  for (const auto& [k, kind] : kEntries) {
    if (k == key) return k != "saved";
  }
  return false;
}

// A progressed game with a consistent loadout and every number within its
// range: every field off its menu value.
GameState progressedState() {
  // The order matters: scrambling leaves text in equippedGunID that names no gun and flips the gun
  // flags, so the loadout has to be set last.
  GameState s = test::scrambledState();
  // Loading pulls numbers into their ranges, so a record outside them could not come back
  // unchanged. missionsPlayed, for one, is above 1000 after scrambling and becomes 25, which still
  // differs from its menu value of 0.
  for (const RangedField& f : rangedFields()) bringIntoRange(s.*f.member, f.range);
  test::equipOwnedGun(s, 7);
  return s;
}

// The test framework builds a new fixture for each test, so every test begins with an empty store
// and counters at zero.
class SaveLoadTest : public ::testing::Test {
 protected:
  // Indexing creates the save's data when there is none, so a test that asks whether anything was
  // stored must look before calling this.
  StoreData& saveData() { return store.stores[SaveLoad::NAME]; }
  // A store holding the marker and the given entries only.
  void seed(std::vector<std::pair<std::string, StoreValue>> entries) {
    StoreData& d = saveData();
    // Some tests seed repeatedly in a loop; without clearing, entries of an earlier case would
    // still be there.
    d.clear();
    d.set("saved", true);
    for (auto& [k, v] : entries) d.set(k, std::move(v));
  }

  MemoryStore store;
};

TEST_F(SaveLoadTest, SaveWritesTheMarkerAndTheSavedFieldsInOrderAsOneWrite) {
  const GameState s = progressedState();
  SaveLoad::save(s, store);
  EXPECT_EQ(store.writes, 1);
  // Counted before saveData() is called, since that call would itself add the entry being looked
  // for.
  ASSERT_EQ(store.stores.size(), 1u);
  const auto& entries = saveData().entries();
  // Has to stop the test on a mismatch, because the loop uses the same index for both lists.
  ASSERT_EQ(entries.size(), kEntries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto& [key, value] = entries[i];
    EXPECT_EQ(key, kEntries[i].first) << "entry " << i + 1;
    switch (kEntries[i].second) {
      case Kind::boolean:
        EXPECT_TRUE(std::holds_alternative<bool>(value)) << key;
        break;
      case Kind::real:
        EXPECT_TRUE(std::holds_alternative<double>(value)) << key;
        break;
      case Kind::text:
        EXPECT_TRUE(std::holds_alternative<std::string>(value)) << key;
        break;
    }
  }
  EXPECT_EQ(std::get<bool>(*saveData().find("saved")), true);
  EXPECT_EQ(std::get<std::string>(*saveData().find("equippedGunID")), "gun7");
}

TEST_F(SaveLoadTest, LoadGivesBackEverySavedFieldAndNoOther) {
  const GameState saved = progressedState();
  SaveLoad::save(saved, store);

  // Starts from the menu values while every saved field is off them. An entry that load skips
  // therefore shows up as a default, and a field it should not touch shows up as a change.
  GameState loaded;
  ASSERT_TRUE(SaveLoad::load(loaded, store));

  const Json got = stateToJson(loaded);
  const Json want = stateToJson(saved);
  const Json defaults = stateToJson(GameState{});
  for (const auto& [key, value] : got.items()) {
    if (isSavedKey(key)) {
      EXPECT_EQ(value, want[key]) << key << " must come back from the save";
    } else {
      EXPECT_EQ(value, defaults[key]) << key << " is not saved";
    }
  }
  // A sound save is neither set aside nor backed up.
  EXPECT_EQ(store.setAsides, 0);
  EXPECT_TRUE(store.backups.empty());
}

TEST_F(SaveLoadTest, PartialStoreKeepsTheCurrentValues) {
  // With money as the only entry besides the marker, the load still succeeds and every other field
  // stays as it was in the record passed in.
  seed({{"money", 500.0}});
  GameState s;
  ASSERT_TRUE(SaveLoad::load(s, store));
  GameState expected;
  expected.money = 500;
  EXPECT_EQ(stateToJson(s), stateToJson(expected));
}

TEST_F(SaveLoadTest, WrongTypedEntryKeepsTheCurrentValue) {
  // Values are not converted between types: the text "500" does not become an amount, and 1.0 does
  // not become true.
  const std::vector<std::pair<std::string, StoreValue>> cases = {
      {"money", std::string("500")},
      {"money", true},
      {"cutscene1played", 1.0},
      {"cutscene1played", std::string("true")},
      {"equippedGunID", 3.0},
      {"equippedGunID", false},
      {"achievement_vip", std::string("yes")},
      {"readspam", 0.0},
      {"missionsPlayed", std::string("12")},
  };
  for (const auto& [key, value] : cases) {
    seed({{key, value}});
    // A progressed record is used so that keeping the current value can be told from falling back
    // to the menu value. Its loadout is already consistent, so making the gun valid after loading
    // changes nothing either.
    GameState s = progressedState();
    const Json before = stateToJson(s);
    ASSERT_TRUE(SaveLoad::load(s, store)) << key;
    EXPECT_EQ(stateToJson(s), before) << key;
  }
}

TEST_F(SaveLoadTest, NoSaveChangesNothing) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, StoreValue>> entries;
    // Whether the data must be set aside. Entries without a marker that is the boolean true are
    // kept as a copy, while an empty store has nothing to keep.
    bool setAside;
  };
  const std::vector<Case> cases = {
      {"empty store", {}, false},
      {"saved missing", {{"money", 500.0}}, true},
      {"saved false", {{"saved", false}, {"money", 500.0}}, true},
      {"saved as text", {{"saved", std::string("true")}, {"money", 500.0}}, true},
      {"saved as number", {{"saved", 1.0}, {"money", 500.0}}, true},
  };
  for (const Case& c : cases) {
    // load and hasSave must treat a missing marker alike, including the setting aside, so asking
    // whether there is a save can itself change the store.
    for (const bool viaLoad : {true, false}) {
      // Each run needs its own store, as the counters below are expected to start from zero.
      MemoryStore fresh;
      StoreData& d = fresh.stores[SaveLoad::NAME];
      for (const auto& [k, v] : c.entries) d.set(k, v);
      // Copied before the call, because setting the data aside may change what `d` refers to.
      const StoreData original = d;

      GameState s = progressedState();
      const Json before = stateToJson(s);
      const bool found = viaLoad ? SaveLoad::load(s, fresh) : SaveLoad::hasSave(fresh);
      EXPECT_FALSE(found) << c.name;
      EXPECT_EQ(stateToJson(s), before) << c.name;
      EXPECT_EQ(fresh.setAsides, c.setAside ? 1 : 0) << c.name;
      if (c.setAside) {
        EXPECT_EQ(fresh.setAsideCopies[SaveLoad::NAME].entries(), original.entries()) << c.name;
      }
      EXPECT_EQ(fresh.writes, 0) << c.name;
    }
  }
}

TEST_F(SaveLoadTest, HasSaveNeedsTheMarker) {
  EXPECT_FALSE(SaveLoad::hasSave(store));
  // Seeding nothing leaves the marker alone in the store, and that is enough to count as a save.
  seed({});
  EXPECT_TRUE(SaveLoad::hasSave(store));
  EXPECT_EQ(store.setAsides, 0);
}

TEST_F(SaveLoadTest, EquippedGunIsMadeValidAfterLoading) {
  // The stored ID wins if it names a slot the player owns; otherwise gun 1 is equipped and made
  // owned. The equipped flags then follow the ID, whatever was stored: "gun3" with guns 1 and 3
  // owned and flags on 1 and 5 ends with only gun 3 equipped.
  struct Case {
    const char* name;
    std::string stored;
    std::set<int> owned;
    std::set<int> equippedFlags;
    std::string expected;
    bool gun1Owned;  // after loading
  };
  const std::vector<Case> cases = {
      {"unknown slot", "gun11", {1}, {1}, "gun1", true},
      {"empty", "", {1}, {1}, "gun1", true},
      {"leading zero", "gun03", {1, 3}, {3}, "gun1", true},
      {"not owned", "gun3", {1}, {3}, "gun1", true},
      {"not owned and gun 1 lost", "gun3", {}, {3}, "gun1", true},
      {"gun 1 not owned", "gun1", {}, {1}, "gun1", true},
      {"owned with wrong flags", "gun3", {1, 3}, {1, 5}, "gun3", true},
      {"owned with no flag", "gun10", {10}, {}, "gun10", false},
      {"owned and consistent", "gun6", {2, 6}, {6}, "gun6", false},
  };
  for (const Case& c : cases) {
    GameState src;
    src.equippedGunID = c.stored;
    // Sets the flags of all ten guns, so that gun 1, owned and equipped by default, does not slip
    // into cases that leave it out.
    for (int n = 1; n <= 10; ++n) {
      gunOwn(src, n) = c.owned.count(n) > 0;
      gunEquipped(src, n) = c.equippedFlags.count(n) > 0;
    }
    SaveLoad::save(src, store);

    GameState s;
    ASSERT_TRUE(SaveLoad::load(s, store)) << c.name;
    EXPECT_EQ(s.equippedGunID, c.expected) << c.name;
    const int expectedN = gunSlotNumber(c.expected);
    for (int n = 1; n <= 10; ++n) {
      EXPECT_EQ(gunEquipped(s, n), n == expectedN) << c.name << ": gun" << n << "equipped";
      // Only gun 1 can gain ownership from the fallback, so it has its own expected value. In the
      // "gun10" case no fallback happens and gun 1 stays unowned, although the record loaded into
      // started with it owned.
      const bool owned = n == 1 ? c.gun1Owned : c.owned.count(n) > 0;
      EXPECT_EQ(gunOwn(s, n), owned) << c.name << ": gun" << n << "own";
    }
  }
}

TEST_F(SaveLoadTest, NewGameSaveHoldsTheResetValuesAndTheKeptOnes) {
  GameState s = progressedState();
  for (std::string_view key : kMedalKeys) achievement(s, key) = true;
  s.readspam = true;
  s.yesVote = true;
  s.ratingasklater = false;
  // Must come after the progress is set and before saving, so the save shows both what the reset
  // cleared and what it kept.
  applyNewGameReset(s);
  SaveLoad::save(s, store);

  const StoreData& d = saveData();
  // Asking for the wrong type throws, so each of these lines checks the type of the entry as well
  // as its value.
  EXPECT_EQ(std::get<double>(*d.find("money")), 120);
  EXPECT_EQ(std::get<double>(*d.find("missionsPlayed")), 0);
  EXPECT_EQ(std::get<double>(*d.find("totalscore")), 0);
  EXPECT_EQ(std::get<std::string>(*d.find("equippedGunID")), "gun1");
  EXPECT_EQ(std::get<bool>(*d.find("centralLocked")), true);
  EXPECT_EQ(std::get<bool>(*d.find("achievement_kingofthemedals")), true);
  EXPECT_EQ(std::get<bool>(*d.find("readspam")), true);
  EXPECT_EQ(std::get<bool>(*d.find("yesVote")), true);
  EXPECT_EQ(std::get<bool>(*d.find("ratingasklater")), false);
}

}  // namespace
}  // namespace v2
