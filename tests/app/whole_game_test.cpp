#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/scenes.hpp"

namespace v2::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(VARNLEY_CONTENT_DIR) / ".." / "docs" / "scripts";

struct ScriptRun {
  int status = -1;
  std::vector<std::string> lines;  // standard output, one entry a line
  std::string err;
};

// Plays a script with the game binary on an empty data folder of its own.
ScriptRun playFromEmpty(const fs::path& script, const std::string& name) {
  const fs::path dir = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string cmd = std::string("'") + VARNLEY_BINARY + "' --headless --script '" +
                          script.string() + "' --data-dir '" + (dir / "data").string() + "' > '" +
                          (dir / "out").string() + "' 2> '" + (dir / "err").string() + "'";
  ScriptRun run;
  const int raw = std::system(cmd.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream out(dir / "out");
  for (std::string line; std::getline(out, line);) run.lines.push_back(line);
  std::stringstream err;
  err << std::ifstream(dir / "err").rdbuf();
  run.err = err.str();
  fs::remove_all(dir);
  return run;
}

// The whole game, New Game to the final scoreboard, through the real screens:
// the record it ends with must add up to the contracts it was paid for.
TEST(WholeGame, ScriptedRunEndsOnTheFinalScoreboardWithTheContractsPaid) {
  std::ifstream expectedFile(kScripts / "whole_game_expected.json");
  ASSERT_TRUE(expectedFile.good());
  const auto expected = nlohmann::json::parse(expectedFile);

  const ScriptRun run = playFromEmpty(kScripts / "whole_game.script", "varnley2-whole-game");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 2u) << run.err;
  // Only the closing timing line reaches the error stream.
  EXPECT_EQ(run.err.rfind("ticks ", 0), 0u) << run.err;

  const auto frame = nlohmann::json::parse(run.lines[0]);
  EXPECT_GE(frame["frame"].get<int>(), scenes::kFinalScoreboard);
  EXPECT_LE(frame["frame"].get<int>(), scenes::kRootLast);

  const auto state = nlohmann::json::parse(run.lines[1]);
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
  double spent = 0;
  for (const auto& [gun, price] : expected["bought"].items()) {
    spent += price.get<double>();
    EXPECT_EQ(state[gun + "own"], true) << gun;
  }
  EXPECT_EQ(state["money"].get<double>(), expected["startMoney"].get<double>() + pay - spent);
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

}  // namespace
}  // namespace v2::testing
