// The eleven medal checks of GameRoot. Each awards its medal at most once:
// when the medal is not yet earned and its condition holds it sets the flag,
// sends the award notice to the medal's frame and saves the record.

#include "game/game_root.hpp"

namespace v2 {

namespace {

void award(GameRoot& g, bool& earned, bool condition, const char* key) {
  if (earned || !condition) return;
  earned = true;
  if (Clip* notice = g.child("achievement_mc")) notice->gotoAndStop(key);
  g.save();
}

bool ownsEveryGun(const GameState& s) {
  for (int n = 1; n <= 10; ++n) {
    if (!gunOwn(s, n)) return false;
  }
  return true;
}

}  // namespace

void GameRoot::safetyfirst() {
  award(*this, state.achievement_safetyfirst, true, "safetyfirst");
}

void GameRoot::firstkill() {
  award(*this, state.achievement_firstkill, true, "firstkill");
}

void GameRoot::stayfocused() {
  award(*this, state.achievement_stayfocused, !state.readspam, "stayfocused");
}

void GameRoot::vip() {
  award(*this, state.achievement_vip, true, "vip");
}

void GameRoot::gunnut() {
  award(*this, state.achievement_gunnut, ownsEveryGun(state), "gunnut");
}

void GameRoot::topgun() {
  award(*this, state.achievement_topgun, state.gun10own, "topgun");
}

void GameRoot::luckycharm() {
  award(*this, state.achievement_luckycharm, state.moneybetting >= 10000, "luckycharm");
}

void GameRoot::moneymaker() {
  award(*this, state.achievement_moneymaker, state.money >= 100000, "moneymaker");
}

void GameRoot::elitehitman() {
  award(*this, state.achievement_elitehitman, true, "elitehitman");
}

void GameRoot::silentkiller() {
  const bool flawless =
      state.totalshotshit == state.totalshotsfired && state.totalmissionfails == 0;
  award(*this, state.achievement_silentkiller, flawless, "silentkiller");
}

void GameRoot::kingofthemedals() {
  // Every medal but the club's.
  const GameState& s = state;
  const bool nine = s.achievement_firstkill && s.achievement_safetyfirst && s.achievement_gunnut &&
                    s.achievement_silentkiller && s.achievement_stayfocused &&
                    s.achievement_moneymaker && s.achievement_luckycharm &&
                    s.achievement_elitehitman && s.achievement_topgun;
  award(*this, state.achievement_kingofthemedals, nine, "kingofthemedals");
}

}  // namespace v2
