#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/geometry.hpp"

namespace v2 {

// The player's progress and the state of the screen being played: one flat
// record held by the root clip and read and written by every screen under the
// field's own name. Each member initialiser is the value the main menu sets
// (see applyMenuDefaults); the few fields the menu leaves alone start at
// false or 0. Function slots, sounds and channels live on the root clip.
struct GameState {
  // Save flag: the store held a save at the last entry to the main menu.
  bool gameSaved = false;

  // Story, hub and prompts
  bool cutscene1played = false;
  bool cutscene2played = false;
  bool centralLocked = true;  // the menu frame clears it as its last step
  bool readspam = false;
  bool trophymessageShown = false;
  bool yesVote = false;
  bool noVote = false;
  bool ratingasklater = true;
  bool alreadyAsked = true;
  bool ipaddevice = false;

  // Money
  double money = 120;
  double moneyearned = 0;
  double moneybetting = 0;

  // Progress counters
  double missionsPlayed = 0;
  double missionsPlayedStored = 0;
  double missionsPlayedForClubSnake = 0;
  double missionsPlayedStoredForClubSnake = 0;
  double missionsPlayedMAILNUMBER = 0;

  // Weapons
  bool gun1own = true;
  bool gun2own = false;
  bool gun3own = false;
  bool gun4own = false;
  bool gun5own = false;
  bool gun6own = false;
  bool gun7own = false;
  bool gun8own = false;
  bool gun9own = false;
  bool gun10own = false;
  double gun2price = 5000;
  double gun3price = 7600;
  double gun4price = 8800;
  double gun5price = 10200;
  double gun6price = 13400;
  double gun7price = 16900;
  double gun8price = 21500;
  double gun9price = 28200;
  double gun10price = 35000;
  bool gun1equipped = true;
  bool gun2equipped = false;
  bool gun3equipped = false;
  bool gun4equipped = false;
  bool gun5equipped = false;
  bool gun6equipped = false;
  bool gun7equipped = false;
  bool gun8equipped = false;
  bool gun9equipped = false;
  bool gun10equipped = false;
  std::string equippedGunID = "gun1";
  std::string selectID;

  // Stock exchange
  double company1 = 183;
  double company2 = 112;
  double company3 = 80;
  double company4 = 57;
  double company5 = 34;
  double company1count = 50;
  double company2count = 40;
  double company3count = 70;
  double company4count = 30;
  double company5count = 50;
  double company1sharesown = 0;
  double company2sharesown = 0;
  double company3sharesown = 0;
  double company4sharesown = 0;
  double company5sharesown = 0;

  // Club
  bool club_snake_own = false;
  double club_snake_propertyWorth = 36000;
  double income = 0;
  double upgrade1 = 1;
  double upgrade2 = 1;
  double upgrade3 = 1;
  double collectableEarnings = 0;

  // Betting
  double money_bet = 0;
  double choose_side = 0;  // 1 blue, 2 red, 0 none
  bool bluewin = false;
  bool redwin = false;
  bool ubpasswordknow = false;

  // Medals
  bool achievement_safetyfirst = false;
  bool achievement_firstkill = false;
  bool achievement_vip = false;
  bool achievement_gunnut = false;
  bool achievement_topgun = false;
  bool achievement_silentkiller = false;
  bool achievement_stayfocused = false;
  bool achievement_moneymaker = false;
  bool achievement_luckycharm = false;
  bool achievement_elitehitman = false;
  bool achievement_kingofthemedals = false;

  // Current mission
  std::string missionTitle = "not defined";
  std::string punchline = "not defined";
  bool mfail = false;
  bool msuccess = false;
  bool reacting = false;
  bool shooting = false;
  double targetseliminated = 0;
  double shotsfired = 0;
  double shotshit = 0;
  double civilianskilled = 0;
  double missionfails = 0;
  double score = 0;
  bool scanning = false;     // not set by the menu
  int distanceinterval = 0;  // scan timer id, 0 = no timer; not set by the menu
  // Mission 9's "target has signed" flag. The record calls it `signed`, a C++
  // keyword, hence the underscore; it keeps its plain name everywhere else.
  bool signed_ = false;
  bool instrRUN = false;  // not set by the menu
  bool crouched = false;  // not set by the menu

  // Lifetime totals
  double totalshotsfired = 0;
  double totalshotshit = 0;
  double totalmissionfails = 0;
  double totalmissioncompleted = 0;
  double totalkills = 0;
  double totalcivilianskilled = 0;
  double totalscore = 0;
  double totalaccuracy = 0;

  // Scope, sound settings and housekeeping
  Rect rectangle{0, 0, 480, 320};
  bool MuteIn = false;
  int32_t gcCount = 0;  // not set by the menu
};

// Calls `visit(name, field)` for every field of `s`, in declaration order.
// `State` is GameState or const GameState. Field types: bool, double,
// int32_t (also the timer id), std::string, Rect.
template <class State, class Visitor>
void visitFields(State& s, Visitor&& visit);

// Sets every field that the main menu sets to its menu value (centralLocked
// true). Keeps gameSaved, scanning, instrRUN, crouched, gcCount and
// distanceinterval.
void applyMenuDefaults(GameState& s);

// The new-game reset, in its fixed order; keeps everything it does not name
// (medals, readspam, the rating answers, ...). The caller saves afterwards.
void applyNewGameReset(GameState& s);

// Gun slot fields by number: n 1..10 for own and equipped, 2..10 for price.
// Company fields by number: n 1..5. Medal flags by key ("firstkill", ...).
// Anything else throws std::out_of_range.
bool& gunOwn(GameState& s, int n);
bool gunOwn(const GameState& s, int n);
bool& gunEquipped(GameState& s, int n);
bool gunEquipped(const GameState& s, int n);
double& gunPrice(GameState& s, int n);
double gunPrice(const GameState& s, int n);
double& company(GameState& s, int n);
double company(const GameState& s, int n);
double& companyCount(GameState& s, int n);
double companyCount(const GameState& s, int n);
double& companySharesOwn(GameState& s, int n);
double companySharesOwn(const GameState& s, int n);
bool& achievement(GameState& s, std::string_view key);
bool achievement(const GameState& s, std::string_view key);

// The eleven medal keys, in the order the save store lists them.
inline constexpr std::string_view kMedalKeys[] = {
    "safetyfirst", "firstkill",  "vip",        "gunnut",      "topgun",         "silentkiller",
    "stayfocused", "moneymaker", "luckycharm", "elitehitman", "kingofthemedals"};

// The gun slot number of "gun1" .. "gun10", or 0 for any other text.
int gunSlotNumber(std::string_view id);

template <class State, class Visitor>
void visitFields(State& s, Visitor&& visit) {
#define V2_FIELD(f) visit(std::string_view{#f}, s.f)
  V2_FIELD(gameSaved);
  V2_FIELD(cutscene1played);
  V2_FIELD(cutscene2played);
  V2_FIELD(centralLocked);
  V2_FIELD(readspam);
  V2_FIELD(trophymessageShown);
  V2_FIELD(yesVote);
  V2_FIELD(noVote);
  V2_FIELD(ratingasklater);
  V2_FIELD(alreadyAsked);
  V2_FIELD(ipaddevice);
  V2_FIELD(money);
  V2_FIELD(moneyearned);
  V2_FIELD(moneybetting);
  V2_FIELD(missionsPlayed);
  V2_FIELD(missionsPlayedStored);
  V2_FIELD(missionsPlayedForClubSnake);
  V2_FIELD(missionsPlayedStoredForClubSnake);
  V2_FIELD(missionsPlayedMAILNUMBER);
  V2_FIELD(gun1own);
  V2_FIELD(gun2own);
  V2_FIELD(gun3own);
  V2_FIELD(gun4own);
  V2_FIELD(gun5own);
  V2_FIELD(gun6own);
  V2_FIELD(gun7own);
  V2_FIELD(gun8own);
  V2_FIELD(gun9own);
  V2_FIELD(gun10own);
  V2_FIELD(gun2price);
  V2_FIELD(gun3price);
  V2_FIELD(gun4price);
  V2_FIELD(gun5price);
  V2_FIELD(gun6price);
  V2_FIELD(gun7price);
  V2_FIELD(gun8price);
  V2_FIELD(gun9price);
  V2_FIELD(gun10price);
  V2_FIELD(gun1equipped);
  V2_FIELD(gun2equipped);
  V2_FIELD(gun3equipped);
  V2_FIELD(gun4equipped);
  V2_FIELD(gun5equipped);
  V2_FIELD(gun6equipped);
  V2_FIELD(gun7equipped);
  V2_FIELD(gun8equipped);
  V2_FIELD(gun9equipped);
  V2_FIELD(gun10equipped);
  V2_FIELD(equippedGunID);
  V2_FIELD(selectID);
  V2_FIELD(company1);
  V2_FIELD(company2);
  V2_FIELD(company3);
  V2_FIELD(company4);
  V2_FIELD(company5);
  V2_FIELD(company1count);
  V2_FIELD(company2count);
  V2_FIELD(company3count);
  V2_FIELD(company4count);
  V2_FIELD(company5count);
  V2_FIELD(company1sharesown);
  V2_FIELD(company2sharesown);
  V2_FIELD(company3sharesown);
  V2_FIELD(company4sharesown);
  V2_FIELD(company5sharesown);
  V2_FIELD(club_snake_own);
  V2_FIELD(club_snake_propertyWorth);
  V2_FIELD(income);
  V2_FIELD(upgrade1);
  V2_FIELD(upgrade2);
  V2_FIELD(upgrade3);
  V2_FIELD(collectableEarnings);
  V2_FIELD(money_bet);
  V2_FIELD(choose_side);
  V2_FIELD(bluewin);
  V2_FIELD(redwin);
  V2_FIELD(ubpasswordknow);
  V2_FIELD(achievement_safetyfirst);
  V2_FIELD(achievement_firstkill);
  V2_FIELD(achievement_vip);
  V2_FIELD(achievement_gunnut);
  V2_FIELD(achievement_topgun);
  V2_FIELD(achievement_silentkiller);
  V2_FIELD(achievement_stayfocused);
  V2_FIELD(achievement_moneymaker);
  V2_FIELD(achievement_luckycharm);
  V2_FIELD(achievement_elitehitman);
  V2_FIELD(achievement_kingofthemedals);
  V2_FIELD(missionTitle);
  V2_FIELD(punchline);
  V2_FIELD(mfail);
  V2_FIELD(msuccess);
  V2_FIELD(reacting);
  V2_FIELD(shooting);
  V2_FIELD(targetseliminated);
  V2_FIELD(shotsfired);
  V2_FIELD(shotshit);
  V2_FIELD(civilianskilled);
  V2_FIELD(missionfails);
  V2_FIELD(score);
  V2_FIELD(scanning);
  V2_FIELD(distanceinterval);
  visit(std::string_view{"signed"}, s.signed_);
  V2_FIELD(instrRUN);
  V2_FIELD(crouched);
  V2_FIELD(totalshotsfired);
  V2_FIELD(totalshotshit);
  V2_FIELD(totalmissionfails);
  V2_FIELD(totalmissioncompleted);
  V2_FIELD(totalkills);
  V2_FIELD(totalcivilianskilled);
  V2_FIELD(totalscore);
  V2_FIELD(totalaccuracy);
  V2_FIELD(rectangle);
  V2_FIELD(MuteIn);
  V2_FIELD(gcCount);
#undef V2_FIELD
}

}  // namespace v2
