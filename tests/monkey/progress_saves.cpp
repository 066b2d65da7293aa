/*
 * Fills a GameState by formulas on the step alone, so equal steps give equal records. The monkey
 * saves these records to start a seed's play, and writes some out as files.
 */
#include "monkey/progress_saves.hpp"

#include <algorithm>
#include <string>

namespace v2::monkey {

GameState progressRecord(int step) {
  GameState s;
  const double n = step;
  s.missionsPlayed = n;
  s.missionsPlayedStored = n;
  s.missionsPlayedForClubSnake = n;
  // One contract's club takings are still to collect.
  s.missionsPlayedStoredForClubSnake = std::max(0.0, n - 1);
  s.missionsPlayedMAILNUMBER = 4 * n;
  // The apartment starts each story scene once its step is reached.
  s.cutscene1played = step > 3;
  s.cutscene2played = step > 13;
  s.readspam = step > 0;
  s.centralLocked = step == 0;
  s.money = 250000 + 1000 * n;
  s.moneyearned = 5000 * n;
  s.moneybetting = 200 * n;

  // One more gun every three steps, between 1 and 10: step 0 gives 1, step 8 gives 3, step 25
  // gives 9. The highest owned is the one equipped.
  const int guns = std::clamp(1 + step / 3, 1, 10);
  for (int g = 1; g <= 10; ++g) gunOwn(s, g) = g <= guns;
  s.equippedGunID = "gun" + std::to_string(guns);
  for (int g = 1; g <= 10; ++g) gunEquipped(s, g) = g == guns;

  for (int c = 1; c <= 5; ++c) {
    companySharesOwn(s, c) = step > 0 ? 5 * c : 0;
    company(s, c) = company(s, c) + 3 * n;
  }
  s.club_snake_own = step >= 8;
  if (s.club_snake_own) {
    s.upgrade1 = 2;
    // Grows by one every eight steps: 2 at step 8, 3 at step 17, 4 at step 25.
    s.upgrade2 = 1 + step / 8;
    s.income = 1500;
    s.collectableEarnings = 900;
  }

  s.totalmissioncompleted = n;
  s.totalmissionfails = step / 2;
  s.totalshotsfired = 4 * n;
  s.totalshotshit = 3 * n;
  s.totalkills = 2 * n;
  s.totalscore = 1200 * n;
  s.achievement_firstkill = step > 0;
  s.achievement_safetyfirst = step > 3;
  return s;
}

}  // namespace v2::monkey
