/*
 * Checks the menu defaults of GameState, the two resets, the accessors that pick a field by number
 * or key, and the field visitor. Nearly all comparisons go through stateToJson, key by key, so a
 * failure names the field. The reset tests start from scrambledState, where every field is off its
 * menu value, so a field that was reset can be told from one left alone. scrambledState relies on
 * visitFields to reach the fields, and the last test checks that visitor through member offsets
 * instead of JSON.
 */
#include "state/game_state.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/state_json.hpp"
#include "state_test_support.hpp"

namespace v2 {
namespace {

using Json = nlohmann::ordered_json;

// Only the listed keys are checked, so a new default is covered here once it has a row. Whole
// numbers in the table match real fields, since the JSON library compares 120 and 120.0 as equal.
TEST(GameStateDefaults, MenuValues) {
  const Json d = stateToJson(GameState{});
  const std::vector<std::pair<std::string, Json>> expected = {
      {"gameSaved", false},
      {"cutscene1played", false},
      {"centralLocked", true},
      {"readspam", false},
      {"ratingasklater", true},
      {"alreadyAsked", true},
      {"yesVote", false},
      {"money", 120},
      {"moneyearned", 0},
      {"moneybetting", 0},
      {"missionsPlayed", 0},
      {"missionsPlayedMAILNUMBER", 0},
      {"gun1own", true},
      {"gun2own", false},
      {"gun10own", false},
      {"gun1equipped", true},
      {"gun6equipped", false},
      {"gun2price", 5000},
      {"gun3price", 7600},
      {"gun4price", 8800},
      {"gun5price", 10200},
      {"gun6price", 13400},
      {"gun7price", 16900},
      {"gun8price", 21500},
      {"gun9price", 28200},
      {"gun10price", 35000},
      {"equippedGunID", "gun1"},
      {"selectID", ""},
      {"company1", 183},
      {"company2", 112},
      {"company3", 80},
      {"company4", 57},
      {"company5", 34},
      {"company1count", 50},
      {"company2count", 40},
      {"company3count", 70},
      {"company4count", 30},
      {"company5count", 50},
      {"company4sharesown", 0},
      {"club_snake_propertyWorth", 36000},
      {"income", 0},
      {"upgrade1", 1},
      {"upgrade2", 1},
      {"upgrade3", 1},
      {"achievement_kingofthemedals", false},
      {"missionTitle", "not defined"},
      {"punchline", "not defined"},
      {"rectangle", {{"x", 0}, {"y", 0}, {"width", 480}, {"height", 320}}},
      {"MuteIn", false},
      // Fields the menu does not set start false or 0.
      {"scanning", false},
      {"instrRUN", false},
      {"crouched", false},
      {"gcCount", 0},
      {"distanceinterval", 0},
  };
  for (const auto& [key, value] : expected) {
    // `d` is const, and reading a key that a const JSON object lacks is undefined, so a missing
    // key has to end the test before the next line.
    ASSERT_TRUE(d.contains(key)) << key;
    EXPECT_EQ(d[key], value) << key;
  }
}

TEST(GameStateDefaults, ApplyMenuDefaultsResetsAllButTheFieldsTheMenuLeaves) {
  // These keys must come out of applyMenuDefaults with the value they went in with. A field the
  // function starts or stops setting has to leave or join this set.
  const std::set<std::string> leftAlone = {"gameSaved", "scanning", "instrRUN",
                                           "crouched",  "gcCount",  "distanceinterval"};
  GameState s = test::scrambledState();
  const Json before = stateToJson(s);
  applyMenuDefaults(s);
  const Json after = stateToJson(s);
  const Json defaults = stateToJson(GameState{});
  for (const auto& [key, value] : after.items()) {
    if (leftAlone.count(key)) {
      // The value before the call was scrambled, so equality here shows the field was not written.
      // Comparing with the defaults would not tell the two apart.
      EXPECT_EQ(value, before[key]) << key;
    } else {
      EXPECT_EQ(value, defaults[key]) << key;
    }
  }
}

TEST(GameStateNewGame, ResetSetsItsFieldsAndTouchesNothingElse) {
  // The complete list of what a new game resets. The second loop below holds every key outside it
  // to its old value, so a field added to applyNewGameReset needs a row here as well.
  const std::vector<std::pair<std::string, Json>> reset = {
      {"cutscene1played", false},
      {"cutscene2played", false},
      {"alreadyAsked", true},
      {"centralLocked", true},
      {"collectableEarnings", 0},
      {"club_snake_own", false},
      {"money", 120},
      {"moneybetting", 0},
      {"company1", 183},
      {"company2", 112},
      {"company3", 80},
      {"company4", 57},
      {"company5", 34},
      {"company1sharesown", 0},
      {"company2sharesown", 0},
      {"company3sharesown", 0},
      {"company4sharesown", 0},
      {"company5sharesown", 0},
      {"upgrade1", 1},
      {"upgrade2", 1},
      {"upgrade3", 1},
      {"equippedGunID", "gun1"},
      {"gun1equipped", true},
      {"gun2equipped", false},
      {"gun3equipped", false},
      {"gun4equipped", false},
      {"gun5equipped", false},
      {"gun6equipped", false},
      {"gun7equipped", false},
      {"gun8equipped", false},
      {"gun9equipped", false},
      {"gun10equipped", false},
      {"gun1own", true},
      {"gun2own", false},
      {"gun3own", false},
      {"gun4own", false},
      {"gun5own", false},
      {"gun6own", false},
      {"gun7own", false},
      {"gun8own", false},
      {"gun9own", false},
      {"gun10own", false},
      {"missionsPlayed", 0},
      {"missionsPlayedStored", 0},
      {"missionsPlayedForClubSnake", 0},
      {"missionsPlayedStoredForClubSnake", 0},
      {"missionsPlayedMAILNUMBER", 0},
      {"totalshotsfired", 0},
      {"totalshotshit", 0},
      {"totalmissionfails", 0},
      {"totalmissioncompleted", 0},
      {"totalkills", 0},
      {"totalcivilianskilled", 0},
      {"totalscore", 0},
  };
  GameState s = test::scrambledState();
  // A player deep into a game: medals, spam read, rating answered.
  for (std::string_view key : kMedalKeys) achievement(s, key) = true;
  s.readspam = true;
  s.yesVote = true;
  s.noVote = true;
  s.ratingasklater = false;
  // Taken after the assignments above, so that the medals, votes and spam flag set there count
  // among the values to be kept.
  const Json before = stateToJson(s);

  applyNewGameReset(s);
  const Json after = stateToJson(s);

  std::set<std::string> resetKeys;
  for (const auto& [key, value] : reset) {
    resetKeys.insert(key);
    EXPECT_EQ(after[key], value) << key;
  }
  // This direction catches a reset that goes too far: a scrambled field put back to its menu value
  // no longer equals `before`.
  for (const auto& [key, value] : after.items()) {
    if (!resetKeys.count(key)) {
      EXPECT_EQ(value, before[key]) << key << " must be kept";
    }
  }
  // Read from the members themselves, so these kept values are confirmed without going through the
  // JSON.
  EXPECT_TRUE(s.achievement_kingofthemedals);
  EXPECT_TRUE(s.readspam);
  EXPECT_FALSE(s.ratingasklater);
}

// Each numbered accessor reaches exactly the field of that number.
TEST(GameStateAccessors, NumberedFieldsMapToTheirOwnField) {
  // The JSON key is prefix, number and suffix joined, so "gun", 7 and "price" give gun7price.
  // `first` and `last` are both valid numbers, and `poke` must change the field's value, or the
  // comparison below has nothing to see.
  struct Case {
    std::string prefix, suffix;
    int first, last;
    std::function<void(GameState&, int)> poke;
  };
  const std::vector<Case> cases = {
      {"gun", "own", 1, 10, [](GameState& s, int n) { gunOwn(s, n) = !gunOwn(s, n); }},
      {"gun", "equipped", 1, 10,
       [](GameState& s, int n) { gunEquipped(s, n) = !gunEquipped(s, n); }},
      {"gun", "price", 2, 10, [](GameState& s, int n) { gunPrice(s, n) += 1; }},
      {"company", "", 1, 5, [](GameState& s, int n) { company(s, n) += 1; }},
      {"company", "count", 1, 5, [](GameState& s, int n) { companyCount(s, n) += 1; }},
      {"company", "sharesown", 1, 5, [](GameState& s, int n) { companySharesOwn(s, n) += 1; }},
  };
  const Json defaults = stateToJson(GameState{});
  for (const Case& c : cases) {
    for (int n = c.first; n <= c.last; ++n) {
      // A new record for each number keeps earlier pokes out of the comparison.
      GameState s;
      c.poke(s, n);
      const Json j = stateToJson(s);
      const std::string key = c.prefix + std::to_string(n) + c.suffix;
      for (const auto& [k, v] : j.items()) {
        // Compares two truth values, so it fails both when the poked field stayed the same and
        // when another one moved. An accessor that sent gun 10 to gun1own would fail twice.
        EXPECT_EQ(v != defaults[k], k == key) << "poking " << key << " changed " << k;
      }
    }
    GameState s;
    // The numbers just outside the range must throw: 0 and 11 for owned and equipped guns, 1 and
    // 11 for prices, 0 and 6 for companies.
    EXPECT_THROW(c.poke(s, c.first - 1), std::out_of_range) << c.prefix << c.suffix;
    EXPECT_THROW(c.poke(s, c.last + 1), std::out_of_range) << c.prefix << c.suffix;
  }
}

TEST(GameStateAccessors, MedalByKey) {
  const Json defaults = stateToJson(GameState{});
  for (std::string_view key : kMedalKeys) {
    GameState s;
    // Medals start false, so setting one to true is enough to make its key differ from the
    // defaults.
    achievement(s, key) = true;
    const Json j = stateToJson(s);
    const std::string field = "achievement_" + std::string(key);
    for (const auto& [k, v] : j.items()) EXPECT_EQ(v != defaults[k], k == field) << k;
    // The cast makes the call take a const record, which a plain `s` would not do.
    EXPECT_TRUE(achievement(static_cast<const GameState&>(s), key));
  }
  GameState s;
  EXPECT_THROW(achievement(s, "nope"), std::out_of_range);
  // The lookup takes only the part after "achievement_", so the full field name is refused like an
  // unknown key.
  EXPECT_THROW(achievement(s, "achievement_vip"), std::out_of_range);
  EXPECT_THROW(achievement(s, ""), std::out_of_range);
}

TEST(GameStateAccessors, GunSlotNumber) {
  // Only the exact spellings gun1 to gun10 give a number; a capital, a space, a leading zero or a
  // number out of range gives 0. As 0 is no slot, it must not be passed on to gunOwn, which throws
  // for it.
  const std::vector<std::pair<std::string, int>> cases = {
      {"gun1", 1}, {"gun9", 9}, {"gun10", 10}, {"gun11", 0}, {"gun0", 0},   {"gun01", 0},
      {"", 0},     {"gun", 0},  {"Gun3", 0},   {"gun3 ", 0}, {"gun100", 0}, {"gun-1", 0},
  };
  for (const auto& [id, n] : cases) EXPECT_EQ(gunSlotNumber(id), n) << '"' << id << '"';
}

// visitFields must reach every member, in declaration order: each field starts
// after the previous one ends, and no gap is wide enough to hide a member.
TEST(GameStateFields, VisitFieldsCoversTheWholeRecordInOrder) {
  GameState s;
  const auto* base = reinterpret_cast<const unsigned char*>(&s);
  std::size_t end = 0;
  std::set<std::string> names;
  visitFields(s, [&](std::string_view name, auto& field) {
    using T = std::decay_t<decltype(field)>;
    // Distance of the field from the start of the record, in bytes.
    const auto offset =
        static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&field) - base);
    EXPECT_GE(offset, end) << name << " is out of declaration order";
    // Padding before a field is always smaller than its alignment. If one field ends at byte 9 and
    // a double follows at 16, the gap is 7 and passes; had a double at 16 been skipped, the next
    // at 24 would leave a gap of 15 and fail.
    EXPECT_LT(offset - end, alignof(T)) << "a member is missing before " << name;
    end = offset + sizeof(T);
    EXPECT_TRUE(names.insert(std::string(name)).second) << name << " visited twice";
  });
  // The same test for the end of the record, where only padding up to the record's own alignment
  // may follow the last field visited.
  EXPECT_LT(sizeof(GameState) - end, alignof(GameState)) << "a member is missing at the end";
}

}  // namespace
}  // namespace v2
