/*
 * Gives numbered and keyed access to the separately named fields of GameState, and resets groups
 * of them. Tables of member pointers map a gun number, company number or medal key to its field,
 * and the accessors apply the chosen pointer to the state they are given. The two resets work in
 * opposite ways: applyMenuDefaults replaces everything except a short list, while
 * applyNewGameReset changes only what it lists. The tables are constant, so no state is shared
 * between calls.
 */
#include "state/game_state.hpp"

#include <array>
#include <stdexcept>
#include <utility>

namespace v2 {

namespace {

using B = bool GameState::*;
using D = double GameState::*;

// Position decides the meaning here: entry i belongs to gun i + 1, so reordering the entries would
// silently redirect the accessors.
constexpr std::array<B, 10> kGunOwn = {
    &GameState::gun1own, &GameState::gun2own, &GameState::gun3own, &GameState::gun4own,
    &GameState::gun5own, &GameState::gun6own, &GameState::gun7own, &GameState::gun8own,
    &GameState::gun9own, &GameState::gun10own};
constexpr std::array<B, 10> kGunEquipped = {&GameState::gun1equipped, &GameState::gun2equipped,
                                            &GameState::gun3equipped, &GameState::gun4equipped,
                                            &GameState::gun5equipped, &GameState::gun6equipped,
                                            &GameState::gun7equipped, &GameState::gun8equipped,
                                            &GameState::gun9equipped, &GameState::gun10equipped};
// Gun 1 has no price: index 0 is gun 2.
constexpr std::array<D, 9> kGunPrice = {
    &GameState::gun2price, &GameState::gun3price, &GameState::gun4price,
    &GameState::gun5price, &GameState::gun6price, &GameState::gun7price,
    &GameState::gun8price, &GameState::gun9price, &GameState::gun10price};
constexpr std::array<D, 5> kCompany = {&GameState::company1, &GameState::company2,
                                       &GameState::company3, &GameState::company4,
                                       &GameState::company5};
constexpr std::array<D, 5> kCompanyCount = {&GameState::company1count, &GameState::company2count,
                                            &GameState::company3count, &GameState::company4count,
                                            &GameState::company5count};
constexpr std::array<D, 5> kCompanySharesOwn = {
    &GameState::company1sharesown, &GameState::company2sharesown, &GameState::company3sharesown,
    &GameState::company4sharesown, &GameState::company5sharesown};
// Same order as kMedalKeys.
constexpr std::array<B, 11> kAchievement = {&GameState::achievement_safetyfirst,
                                            &GameState::achievement_firstkill,
                                            &GameState::achievement_vip,
                                            &GameState::achievement_gunnut,
                                            &GameState::achievement_topgun,
                                            &GameState::achievement_silentkiller,
                                            &GameState::achievement_stayfocused,
                                            &GameState::achievement_moneymaker,
                                            &GameState::achievement_luckycharm,
                                            &GameState::achievement_elitehitman,
                                            &GameState::achievement_kingofthemedals};
// Catches a medal added to one list but not the other. It compares lengths only, so the order
// still has to be kept by hand.
static_assert(std::size(kMedalKeys) == kAchievement.size());

// Member of `table` for the number `n`, where the table starts at number `first`.
template <class M, std::size_t N>
M member(const std::array<M, N>& table, int n, int first, const char* what) {
  // With first = 2 and nine entries, 2 to 10 pass and map to indexes 0 to 8, while 1 and 11 throw.
  // Casting N to int keeps the comparison signed, so a negative n is rejected as well.
  if (n < first || n >= first + static_cast<int>(N)) throw std::out_of_range(what);
  return table[static_cast<std::size_t>(n - first)];
}

// The index found in kMedalKeys is used directly in kAchievement, which is why the two orders must
// agree. An unknown key throws, so callers never receive a null member pointer to apply.
B medalMember(std::string_view key) {
  for (std::size_t i = 0; i < kAchievement.size(); ++i) {
    if (kMedalKeys[i] == key) return kAchievement[i];
  }
  throw std::out_of_range("unknown medal key");
}

}  // namespace

void applyMenuDefaults(GameState& s) {
  // Starting from a fresh object means a field added to GameState is reset here by default; one
  // that must survive has to be copied across below.
  GameState d;
  d.gameSaved = s.gameSaved;
  d.scanning = s.scanning;
  d.instrRUN = s.instrRUN;
  d.crouched = s.crouched;
  d.gcCount = s.gcCount;
  d.distanceinterval = s.distanceinterval;
  // The old values are overwritten here, so every field to be kept must be copied before this
  // line.
  s = std::move(d);
}

// Fields not assigned here keep their values, among them the achievements, the gun prices and the
// company counts. A new field that should restart with the game needs its own line. Running
// applyMenuDefaults afterwards would replace these values, such as the 120 of money, with the
// defaults of GameState.
void applyNewGameReset(GameState& s) {
  s.cutscene1played = false;
  s.cutscene2played = false;
  s.alreadyAsked = true;
  s.centralLocked = true;
  s.collectableEarnings = 0;
  s.club_snake_own = false;
  s.money = 120;
  s.moneybetting = 0;
  s.company1 = 183;
  s.company2 = 112;
  s.company3 = 80;
  s.company4 = 57;
  s.company5 = 34;
  for (int n = 1; n <= 5; ++n) companySharesOwn(s, n) = 0;
  s.upgrade1 = 1;
  s.upgrade2 = 1;
  s.upgrade3 = 1;
  // The equipped gun is recorded twice, as this id and as the flags set below, so both must name
  // gun 1.
  s.equippedGunID = "gun1";
  // The comparison gives true for gun 1 and false for 2 to 10, which also clears flags left from
  // the previous game.
  for (int n = 1; n <= 10; ++n) gunEquipped(s, n) = n == 1;
  for (int n = 1; n <= 10; ++n) gunOwn(s, n) = n == 1;
  s.missionsPlayed = 0;
  s.missionsPlayedStored = 0;
  s.missionsPlayedForClubSnake = 0;
  s.missionsPlayedStoredForClubSnake = 0;
  s.missionsPlayedMAILNUMBER = 0;
  s.totalshotsfired = 0;
  s.totalshotshit = 0;
  s.totalmissionfails = 0;
  s.totalmissioncompleted = 0;
  s.totalkills = 0;
  s.totalcivilianskilled = 0;
  s.totalscore = 0;
}

// The reference points into `s`, so assigning through it changes the state and it must not outlive
// that object. The const overload returns the value instead. A number outside 1 to 10 throws
// before any field is touched.
bool& gunOwn(GameState& s, int n) {
  return s.*member(kGunOwn, n, 1, "gun number");
}
bool gunOwn(const GameState& s, int n) {
  return s.*member(kGunOwn, n, 1, "gun number");
}
bool& gunEquipped(GameState& s, int n) {
  return s.*member(kGunEquipped, n, 1, "gun number");
}
bool gunEquipped(const GameState& s, int n) {
  return s.*member(kGunEquipped, n, 1, "gun number");
}
// Numbering starts at 2, so a loop over all guns must skip gun 1 here or it will throw.
double& gunPrice(GameState& s, int n) {
  return s.*member(kGunPrice, n, 2, "gun price number");
}
double gunPrice(const GameState& s, int n) {
  return s.*member(kGunPrice, n, 2, "gun price number");
}
double& company(GameState& s, int n) {
  return s.*member(kCompany, n, 1, "company number");
}
double company(const GameState& s, int n) {
  return s.*member(kCompany, n, 1, "company number");
}
double& companyCount(GameState& s, int n) {
  return s.*member(kCompanyCount, n, 1, "company number");
}
double companyCount(const GameState& s, int n) {
  return s.*member(kCompanyCount, n, 1, "company number");
}
double& companySharesOwn(GameState& s, int n) {
  return s.*member(kCompanySharesOwn, n, 1, "company number");
}
double companySharesOwn(const GameState& s, int n) {
  return s.*member(kCompanySharesOwn, n, 1, "company number");
}
// Looks the key up by a linear search on each call and throws for an unknown key, even when only
// reading.
bool& achievement(GameState& s, std::string_view key) {
  return s.*medalMember(key);
}
bool achievement(const GameState& s, std::string_view key) {
  return s.*medalMember(key);
}

// Returns 0 for anything but "gun1" to "gun10". Because 0 is outside the range gunOwn and
// gunEquipped accept, callers have to test for it before passing the result on.
int gunSlotNumber(std::string_view id) {
  if (id.size() < 4 || id.size() > 5 || id.substr(0, 3) != "gun") return 0;
  const std::string_view digits = id.substr(3);
  if (digits == "10") return 10;
  // The length test rejects padded or larger numbers: "gun01" and "gun11" both give 0, while
  // "gun7" gives '7' - '0' = 7.
  if (digits.size() == 1 && digits[0] >= '1' && digits[0] <= '9') return digits[0] - '0';
  return 0;
}

}  // namespace v2
