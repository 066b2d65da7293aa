#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/file_ops.hpp"
#include "platform/file_store.hpp"
#include "state/game_state.hpp"
#include "state/save_load.hpp"
#include "state/state_json.hpp"
#include "state_test_support.hpp"

namespace v2::testing {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& file) {
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

nlohmann::ordered_json asJson(const StoreValue& v) {
  return std::visit([](const auto& x) { return nlohmann::ordered_json(x); }, v);
}

// A game at step 11 with money to spend, some guns, totals and medals.
GameState stepElevenWithMoney() {
  GameState s;
  s.cutscene1played = true;
  s.readspam = true;
  s.noVote = true;
  s.alreadyAsked = true;
  s.centralLocked = false;
  s.money = 90000;
  s.moneybetting = 1500;
  s.missionsPlayed = 11;
  s.missionsPlayedStored = 8;
  s.missionsPlayedForClubSnake = 11;
  s.missionsPlayedMAILNUMBER = 11;
  for (int n = 2; n <= 5; ++n) gunOwn(s, n) = true;
  test::equipOwnedGun(s, 4);
  s.totalshotsfired = 14;
  s.totalshotshit = 12;
  s.totalmissionfails = 3;
  s.totalmissioncompleted = 11;
  s.totalkills = 13;
  s.totalcivilianskilled = 1;
  s.totalscore = 151234.5;
  s.achievement_firstkill = true;
  s.achievement_safetyfirst = true;
  s.achievement_stayfocused = true;
  return s;
}

// Shares of the third firm after the market's three steps, the club with a
// level of its first upgrade, gun 6 at Neville's, and home by the map.
constexpr const char* kSpendingScript = R"(wait 240
tapclip continue_btnPress
wait 30
tapclip n2
wait 5
tapclip n5
wait 10
tapclip map.central
wait 10
tapclip black_market
wait 10
tapclip company3_btn
wait 5
tapclip btn3
wait 3
tapclip buy_btn
wait 5
tapclip exit_btn
wait 5
tapclip club_snake
wait 10
tapclip buy_club
waitfor yes_btn 100
tapclip yes_btn
waitfor continue_btn 100
tapclip continue_btn
wait 30
tapclip upgrade1_btn
wait 12
tapclip exit_btn2
wait 5
tapclip nevilles_weapons
wait 10
tapclip gun6show
waitfor gun6buy 30
tapclip gun6buy
wait 10
tapclip exit
wait 5
tapclip xet
wait 10
tapclip back_btn
wait 10
state
)";

// A save written by the game as it is played, through the real screens,
// reloads entry for entry: every one of its entries comes back as the game
// held it, nothing needs repairing, and saving the reloaded record writes the
// same file again.
TEST(RealSave, APlayedSaveWithSharesTheClubAndGunsReloadsEntryForEntry) {
  const fs::path dir =
      fs::temp_directory_path() / ("varnley2-real-save-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  PosixFileOps files;
  {
    FileStore start((dir / "data").string(), files);
    ASSERT_TRUE(SaveLoad::save(stepElevenWithMoney(), start));
  }
  std::ofstream(dir / "spend.script") << kSpendingScript;
  const std::string cmd = std::string("'") + VARNLEY_BINARY + "' --headless --script '" +
                          (dir / "spend.script").string() + "' --data-dir '" +
                          (dir / "data").string() + "' > '" + (dir / "out").string() + "' 2> '" +
                          (dir / "err").string() + "'";
  const int raw = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << readText(dir / "err");
  const auto played = nlohmann::ordered_json::parse(readText(dir / "out"));

  // The play reached every screen it meant to.
  EXPECT_EQ(played["company3sharesown"], 100);
  EXPECT_EQ(played["missionsPlayedStored"], 11);
  EXPECT_EQ(played["club_snake_own"], true);
  EXPECT_EQ(played["upgrade1"], 2);
  EXPECT_EQ(played["gun6own"], true);
  EXPECT_LT(played["money"].get<double>(), 90000 - 36000 - 13400);

  const fs::path file = dir / "data" / (std::string(SaveLoad::NAME) + ".json");
  const std::string written = readText(file);
  FileStore store((dir / "data").string(), files);
  const StoreData entries = store.read(SaveLoad::NAME);
  ASSERT_EQ(entries.entries().size(), 70u);
  EXPECT_EQ(entries.entries().front().first, "saved");
  for (const auto& [key, value] : entries.entries()) {
    if (key == "saved") continue;
    EXPECT_EQ(asJson(value), played[key]) << key << " as saved";
  }

  GameState reloaded;
  reloaded.money = -1;  // a value the save must overwrite
  ASSERT_TRUE(SaveLoad::load(reloaded, store));
  const auto back = stateToJson(reloaded);
  for (const auto& [key, value] : entries.entries()) {
    if (key == "saved") continue;
    EXPECT_EQ(back[key], asJson(value)) << key << " after the reload";
  }
  EXPECT_FALSE(fs::exists(file.string() + ".bak")) << "a sound save needed no repair";
  EXPECT_FALSE(fs::exists(file.string() + ".corrupt"));
  EXPECT_EQ(readText(file), written) << "loading leaves the file as it was";

  ASSERT_TRUE(SaveLoad::save(reloaded, store));
  EXPECT_EQ(readText(file), written) << "the reloaded record saves as the same file";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace v2::testing
