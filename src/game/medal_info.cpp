/*
 * Holds the fixed table of medals and looks one up by its key.
 */
#include "game/medal_info.hpp"

namespace v2 {

const std::array<MedalInfo, kMedalCount>& medalInfo() {
  // The array's size is kMedalCount, so it has to change together with the rows: a surplus row
  // fails to compile, while a missing one leaves an empty entry at the end.
  static constexpr std::array<MedalInfo, kMedalCount> kMedals{{
      {"safetyfirst", "Safety First", "Finish the training on the range", "ac1"},
      {"firstkill", "First Kill", "Complete your first contract", "ac2"},
      {"stayfocused", "Stay Focused", "Finish the story without opening spam", "ac3"},
      {"vip", "VIP", "Buy the night club", "ac4"},
      {"topgun", "Top Gun", "Own the finest rifle money can buy", "ac5"},
      {"gunnut", "Gun Nut", "Own all ten rifles", "ac6"},
      {"luckycharm", "Lucky Charm", "Win $10000 betting on fights", "ac7"},
      {"moneymaker", "Money Maker", "Hold $100000 at once", "ac8"},
      {"elitehitman", "Elite Hitman", "Finish the final contract", "ac9"},
      {"silentkiller", "Silent Killer", "Never miss a shot, never fail a contract", "ac10"},
      {"kingofthemedals", "King of Medals", "Earn every medal; VIP is optional", "ac11"},
  }};
  return kMedals;
}

const MedalInfo* findMedal(std::string_view key) {
  // Keys are compared by content and case. The pointer returned leads into the static table, so it
  // stays valid for the whole run.
  for (const MedalInfo& m : medalInfo()) {
    if (m.key == key) return &m;
  }
  // An unknown key gives null, which callers must check for.
  return nullptr;
}

}  // namespace v2
