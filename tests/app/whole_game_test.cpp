#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/scenes.hpp"

namespace v2::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(VARNLEY_CONTENT_DIR) / ".." / "docs" / "scripts";

// The game binary the scripts play: this build's, or the one VARNLEY_GAME
// names (scripts/test points it at the Release game).
std::string gameBinary() {
  const char* chosen = std::getenv("VARNLEY_GAME");
  return chosen && *chosen ? chosen : VARNLEY_BINARY;
}

std::string readText(const fs::path& file) {
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

struct ScriptRun {
  int status = -1;
  std::vector<std::string> lines;  // standard output, one entry a line
  std::string err;
};

// Plays a script's text with the game binary on an empty data folder of its own.
ScriptRun playFromEmpty(const std::string& script, const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "game.script") << script;
  const std::string cmd = "'" + gameBinary() + "' --headless --seed 1 --script '" +
                          (dir / "game.script").string() + "' --data-dir '" +
                          (dir / "data").string() + "' > '" + (dir / "out").string() + "' 2> '" +
                          (dir / "err").string() + "'";
  ScriptRun run;
  const int raw = std::system(cmd.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream out(dir / "out");
  for (std::string line; std::getline(out, line);) run.lines.push_back(line);
  run.err = readText(dir / "err");
  fs::remove_all(dir);
  return run;
}

// Only the closing timing line may reach the error stream: no script fault,
// no sanitizer report.
void expectOnlyTheTimingLine(const std::string& err) {
  EXPECT_TRUE(std::regex_match(err, std::regex("ticks [0-9]+ cpu [0-9.]+s\n"))) << err;
}

void expectOnTheFinalScoreboard(const std::string& frameLine) {
  const auto frame = nlohmann::json::parse(frameLine);
  EXPECT_GE(frame["frame"].get<int>(), scenes::kFinalScoreboard);
  EXPECT_LE(frame["frame"].get<int>(), scenes::kRootLast);
}

// The whole game, New Game to the final scoreboard, through the real screens:
// the record it ends with must add up to the contracts it was paid for, the
// bet it won, the club's till and the guns and the club it bought.
TEST(WholeGame, ScriptedRunEndsOnTheFinalScoreboardWithTheMoneyItEarnedAndSpent) {
  const auto expected = nlohmann::json::parse(readText(kScripts / "whole_game_expected.json"));
  ASSERT_EQ(expected["seed"], 1);  // the seed playFromEmpty runs with

  // The record as each contract starts, from the loadout's start button.
  const std::string script =
      std::regex_replace(readText(kScripts / "whole_game.script"),
                         std::regex("\ntapclip start_btn\n"), "\ntapclip start_btn\nstate\n");
  const ScriptRun run = playFromEmpty(script, "varnley2-whole-game");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.lines.size(), 2u) << run.err;
  expectOnlyTheTimingLine(run.err);
  expectOnTheFinalScoreboard(run.lines[run.lines.size() - 2]);

  std::map<int, std::string> gunAtContract;
  for (std::size_t i = 0; i + 2 < run.lines.size(); ++i) {
    const auto at = nlohmann::json::parse(run.lines[i]);
    gunAtContract.emplace(at["missionsPlayed"].get<int>(), at["equippedGunID"]);
  }

  const auto state = nlohmann::json::parse(run.lines.back());
  EXPECT_EQ(state["missionsPlayed"], 25);
  // The interrogation counts as a contract completed; the final mission does not.
  EXPECT_EQ(state["totalmissioncompleted"], 25);
  EXPECT_EQ(state["totalmissionfails"], 0);
  EXPECT_EQ(state["cutscene1played"], true);
  EXPECT_EQ(state["cutscene2played"], true);

  double pay = 0, score = 0, shots = 0, kills = 0;
  for (const auto& c : expected["contracts"]) {
    pay += c["pay"].get<double>();
    score += c["score"].get<double>();
    shots += c["shots"].get<double>();
    kills += c["kills"].get<double>();
  }
  // Every gun bought is owned and was on the loadout for a contract.
  double spent = 0;
  for (const auto& [gun, bought] : expected["bought"].items()) {
    spent += bought["price"].get<double>();
    EXPECT_EQ(state[gun + "own"], true) << gun;
    EXPECT_EQ(gunAtContract[bought["firstContract"].get<int>()], gun) << gun;
  }
  double betBalance = 0, betWinnings = 0;
  for (const auto& bet : expected["bets"]) {
    const double stake = bet["stake"].get<double>();
    betBalance += bet["won"].get<bool>() ? stake : -stake;
    if (bet["won"].get<bool>()) betWinnings += stake;
  }
  const auto& club = expected["club"];
  const double till = club["income"].get<double>() * club["nightsCollected"].get<double>();
  spent += club["price"].get<double>();
  EXPECT_EQ(state["club_snake_own"], true);
  EXPECT_EQ(state["collectableEarnings"], 0);

  EXPECT_EQ(state["money"].get<double>(),
            expected["startMoney"].get<double>() + pay + betBalance + till - spent);
  EXPECT_EQ(state["moneybetting"].get<double>(), betWinnings);
  EXPECT_EQ(state["totalscore"].get<double>(), score);
  EXPECT_EQ(state["totalshotsfired"].get<double>(), shots);
  EXPECT_EQ(state["totalshotshit"].get<double>(), shots);
  EXPECT_EQ(state["totalkills"].get<double>(), kills);
  EXPECT_EQ(state["totalcivilianskilled"], 0);

  for (const auto& medal : expected["medalsEarned"])
    EXPECT_EQ(state["achievement_" + medal.get<std::string>()], true) << medal;
  for (const auto& medal : expected["medalsNotEarned"])
    EXPECT_EQ(state["achievement_" + medal.get<std::string>()], false) << medal;
}

// The same game with every story stretch watched whole instead of skipped:
// each skip waits until the stretch has played out to where the skip lands.
TEST(WholeGame, WatchedWithoutSkipsItEndsOnTheFinalScoreboard) {
  const std::string watched =
      std::regex_replace(readText(kScripts / "whole_game.script"),
                         std::regex("\ntapclip skip_btn\n"), "\nwaitgone skip_btn 30000\n");
  ASSERT_EQ(watched.find("\ntapclip skip_btn"), std::string::npos);
  const ScriptRun run = playFromEmpty(watched, "varnley2-whole-game-watched");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 2u) << run.err;
  expectOnlyTheTimingLine(run.err);
  expectOnTheFinalScoreboard(run.lines[0]);
  EXPECT_EQ(nlohmann::json::parse(run.lines[1])["missionsPlayed"], 25);
}

}  // namespace
}  // namespace v2::testing
