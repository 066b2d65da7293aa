/*
 * Drives the script runner in two ways: in process, with script text fed to it on the fixture's
 * stage, and as the built program, started through the shell on a temporary data folder. The
 * in-process tests compare exit status, printed JSON, error text and tick counts. Runs within one
 * test share the stage, the root and the cache, so a later script goes on from where the earlier
 * one left the game.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/script_runner.hpp"
#include "flow/story/stretches.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "support/game_fixture.hpp"

namespace v2::testing {
namespace {

namespace fs = std::filesystem;

class HeadlessScript : public GameFixture {
 protected:
  // Both streams are emptied first, so afterwards they hold the text of this script alone. `root`
  // must already point at a built game, since it is dereferenced here. The name passed with the
  // input is what error messages put before the line number.
  int run(const std::string& script) {
    out.str("");
    err.str("");
    ScriptRunner runner(stage, *root, out, err, cache, 96, 64);
    std::istringstream in(script);
    return runner.run(in, "test.script");
  }
  std::ostringstream out;
  std::ostringstream err;
  SurfaceCache cache;
};

TEST_F(HeadlessScript, ReportsTheFaultyLineAndStops) {
  struct Case {
    std::string script;
    std::string message;
  };
  const Case cases[] = {
      {"wait 1\njump 3\nstate\n", "test.script:2: unknown command 'jump'"},
      {"wait x\n", "test.script:1: expected a whole number of ticks"},
      {"wait\n", "test.script:1: 'wait' takes 1 argument"},
      {"tap 10\n", "test.script:1: 'tap' takes 2 arguments"},
      {"tap 10 y\n", "test.script:1: expected stage coordinates"},
      {"\n# a comment\ntapclip nothing_here\n", "test.script:3: no clip at 'nothing_here'"},
      {"tapclip newgame_btn.missing\n", "test.script:1: no clip at 'newgame_btn.missing'"},
      {"clip newgame_btn.missing\n", "test.script:1: no clip at 'newgame_btn.missing'"},
      {"clip\n", "test.script:1: 'clip' takes 1 argument"},
  };
  boot();
  for (const auto& c : cases) {
    EXPECT_EQ(run(c.script), 2) << c.script;
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    // `state` prints a JSON object, so a brace in the output would mean the runner carried on
    // after the faulty line.
    EXPECT_EQ(out.str().find("{"), std::string::npos) << "ran past the fault: " << c.script;
  }
}

TEST_F(HeadlessScript, PrintsFrameAndStateAsOneLineEach) {
  boot();
  ASSERT_EQ(run("frame\nstate\n"), 0);
  std::istringstream lines(out.str());
  std::string frameLine, stateLine;
  std::getline(lines, frameLine);
  std::getline(lines, stateLine);
  const auto frame = nlohmann::json::parse(frameLine);
  EXPECT_EQ(frame["scene"], "Menu");
  EXPECT_EQ(frame["frame"], scenes::kMenuFrame);
  const auto state = nlohmann::json::parse(stateLine);
  EXPECT_EQ(state["money"], 120);
  EXPECT_EQ(state["equippedGunID"], "gun1");
  // 0 / 0 accuracy is not a number and prints as null.
  root->state.totalaccuracy = 0.0 / 0.0;
  // The new run empties the output first, so the whole text is one JSON object and needs no
  // splitting into lines.
  ASSERT_EQ(run("state\n"), 0);
  EXPECT_TRUE(nlohmann::json::parse(out.str())["totalaccuracy"].is_null());
}

// `clip` follows one clip: its origin on the stage, playhead, label and
// whether it shows, without running a tick.
TEST_F(HeadlessScript, ClipPrintsOneClipAsOneLine) {
  boot();
  Clip& button = clip("newgame_btn");
  button.x += 7;  // a position of its own, so parent and child offsets both count
  // Maps the clip's own origin through its parents, so the printed x and y must be stage
  // coordinates and not the clip's offset in its parent.
  const Point origin = button.localToStage({0, 0});
  const uint64_t ticks = stage.ticks();
  ASSERT_EQ(run("clip newgame_btn\n"), 0) << err.str();
  EXPECT_EQ(stage.ticks(), ticks);
  const auto j = nlohmann::json::parse(out.str());
  EXPECT_EQ(j["path"], "newgame_btn");
  EXPECT_DOUBLE_EQ(j["x"].get<double>(), origin.x);
  EXPECT_DOUBLE_EQ(j["y"].get<double>(), origin.y);
  EXPECT_EQ(j["frame"], button.currentFrame());
  EXPECT_EQ(j["label"], button.currentLabel());
  EXPECT_EQ(j["visible"], true);

  // Hidden through an ancestor counts as not shown; the label follows a goto.
  button.parent()->visible = false;
  button.gotoAndStop(button.totalFrames());
  ASSERT_EQ(run("clip newgame_btn\n"), 0) << err.str();
  // The ordered form keeps the keys as they were printed; plain json would sort them and hide a
  // change of order from the loop below.
  const auto k = nlohmann::ordered_json::parse(out.str());
  EXPECT_EQ(k["visible"], false);
  EXPECT_EQ(k["frame"], button.totalFrames());
  EXPECT_EQ(k["label"], button.currentLabel());
  const std::string keys[] = {"path", "x", "y", "frame", "label", "visible"};
  int i = 0;
  for (const auto& [key, value] : k.items()) EXPECT_EQ(key, keys[i++]);
}

TEST_F(HeadlessScript, BootSceneHasNoName) {
  // Builds the game without boot(), which would run on to the menu. The playhead starts at frame
  // 1, so ten ticks bring it to 11.
  root = &buildGame(stage);
  ASSERT_EQ(run("wait 10\nframe\n"), 0);
  EXPECT_EQ(out.str(), "{\"scene\":\"\",\"frame\":11}\n");
}

TEST_F(HeadlessScript, WaitmsRoundsUpToWholeTicks) {
  boot();
  const auto before = stage.ticks();
  // At 30 ticks a second 1 ms is a fraction of a tick and rounds up to 1, 100 ms is exactly 3 and
  // must not become 4, and 0 ms runs none.
  ASSERT_EQ(run("waitms 1\nwaitms 100\nwaitms 0\n"), 0);
  EXPECT_EQ(stage.ticks() - before, 1u + 3u);
}

// waitfor and waitgone run ticks until a clip shows or is gone, and fail
// with the line once their limit has passed.
TEST_F(HeadlessScript, WaitforAndWaitgoneRunUntilTheClipShowsOrIsGone) {
  struct Case {
    std::string line;
    int status;
    uint64_t ticks;       // ticks run
    std::string message;  // on failure
  };
  // A condition that already holds costs no tick, a limit that runs out has used exactly that
  // many, and a malformed limit fails before the first.
  const Case cases[] = {
      {"waitfor newgame_btn 5", 0, 0, ""},
      {"waitgone nothing_here 5", 0, 0, ""},
      {"waitgone newgame_btn 5", 2, 5, "'newgame_btn' still shows within 5 ticks"},
      {"waitfor nothing_here 4", 2, 4, "'nothing_here' did not show within 4 ticks"},
      {"waitgone newgame_btn x", 2, 0, "expected a whole number of ticks"},
  };
  boot();
  for (const auto& c : cases) {
    const uint64_t before = stage.ticks();
    EXPECT_EQ(run(c.line + "\n"), c.status) << c.line;
    EXPECT_EQ(stage.ticks() - before, c.ticks) << c.line;
    if (!c.message.empty()) {
      EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    }
  }

  // A story watched whole: its skip button goes as the stretch reaches the
  // label a skip would have jumped to.
  tapClip("newgame_btn");
  const auto& opening = story::stretchTable().front();
  // waitfor has to come first: waitgone is satisfied at once by a clip that is not there yet.
  ASSERT_EQ(run("waitfor skip_btn 400\nwaitgone skip_btn 3000\n"), 0) << err.str();
  EXPECT_EQ(root->currentFrame(), story::labelFrame(opening));
}

TEST_F(HeadlessScript, QuittingEndsTheScript) {
  boot();
  root->exitNative();
  // Quitting is a normal end: the status is 0, yet the `state` line is not run.
  ASSERT_EQ(run("state\n"), 0);
  EXPECT_EQ(out.str(), "");
}

// The real program on a real data folder: a new game, then a later run that continues it.
TEST(HeadlessProgram, NewGameThenContinue) {
  const fs::path dir = fs::temp_directory_path() / ("varnley2-e2e-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Each call is a new process with its own script and output file but the same data folder, so
  // the second run can know of the first only through the save. Only standard output is captured
  // and returned.
  auto runScript = [&](const std::string& name, const std::string& script) {
    const fs::path file = dir / (name + ".script");
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the shell starts the program.
    std::ofstream(file) << script;
    const std::string cmd = std::string("'") + VARNLEY_BINARY + "' --headless --script '" +
                            file.string() + "' --data-dir '" + (dir / "data").string() + "' > '" +
                            (dir / (name + ".out")).string() + "'";
    const int status = std::system(cmd.c_str());
    std::ifstream in(dir / (name + ".out"));
    std::stringstream text;
    text << in.rdbuf();
    return std::make_pair(WEXITSTATUS(status), text.str());
  };

  auto [code1, out1] = runScript("first", "wait 240\ntapclip newgame_btn\nwait 400\n");
  ASSERT_EQ(code1, 0) << out1;
  std::ifstream saved(dir / "data" / "Varnley2.json");
  ASSERT_TRUE(saved.good());
  // Parsed in file order, because the first and last keys are checked as well as the count.
  const auto save = nlohmann::ordered_json::parse(saved);
  ASSERT_EQ(save.size(), 70u);
  EXPECT_EQ(save.begin().key(), "saved");
  std::string lastKey;
  for (const auto& [key, value] : save.items()) lastKey = key;
  EXPECT_EQ(lastKey, "readspam");
  EXPECT_EQ(save["money"], 120);
  EXPECT_EQ(save["equippedGunID"], "gun1");

  auto [code2, out2] = runScript("second", "wait 240\ntapclip continue_btnPress\nframe\n");
  ASSERT_EQ(code2, 0);
  EXPECT_EQ(out2, "{\"scene\":\"Appartment\",\"frame\":3575}\n");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace v2::testing
