// The ways a saved game was lost, each tried from outside as a player or a
// hostile user would meet it: the program on a data folder holding a prepared
// save, and the game on a stage over the file store with file operations
// that fail on cue. These tests use only what the game offered before the
// faults were mended, so each one shows its fault on the old code.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver.hpp"
#include "app/game.hpp"
#include "game/game_root.hpp"
#include "game/scenes.hpp"
#include "platform/file_ops.hpp"
#include "platform/file_store.hpp"
#include "platform/headless/headless_system.hpp"
#include "platform/headless/recording_audio.hpp"
#include "platform/random.hpp"
#include "platform/stage.hpp"
#include "state/save_load.hpp"

namespace v2::testing {
namespace {

namespace fs = std::filesystem;

std::string readText(const fs::path& file) {
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

// A folder of this test's own, removed afterwards.
class Folder {
 public:
  explicit Folder(const std::string& name)
      : path_(fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_ / "data");
  }
  ~Folder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }
  fs::path data() const { return path_ / "data"; }
  fs::path save() const { return data() / (std::string(SaveLoad::NAME) + ".json"); }

 private:
  fs::path path_;
};

// A complete save of a game at `step` with `money`, written by the store.
void writeSave(const Folder& folder, double money, double step) {
  PosixFileOps files;
  FileStore store(folder.data().string(), files);
  GameState s;
  s.money = money;
  s.missionsPlayed = step;
  s.missionsPlayedForClubSnake = step;
  s.totalmissioncompleted = step;
  SaveLoad::save(s, store);
  ASSERT_TRUE(fs::exists(folder.save()));
}

// The real file operations, with reads and copies that fail on cue.
// readFile is given in both of its forms (with and without a size limit),
// without `override`, so the one the store calls is the one that fails.
class FaultyFiles : public PosixFileOps {
 public:
  int failReadsFrom = 0;  // reads from this one on (counted from 1) fail; 0: none
  bool failCopies = false;
  int reads = 0;
  std::size_t largestRead = 0;  // bytes handed back by the largest read

  ReadResult readFile(const std::string& path, std::string& contents) {
    return read(path, contents, std::size_t(-1));
  }
  ReadResult readFile(const std::string& path, std::string& contents, std::size_t limit) {
    return read(path, contents, limit);
  }
  bool copy(const std::string& from, const std::string& to) {
    return !failCopies && PosixFileOps::copy(from, to);
  }

 private:
  template <class Ops>
  static ReadResult through(Ops& ops, const std::string& path, std::string& contents,
                            std::size_t limit) {
    if constexpr (requires { ops.Ops::readFile(path, contents, limit); }) {
      return ops.Ops::readFile(path, contents, limit);
    } else {
      return ops.Ops::readFile(path, contents);
    }
  }
  ReadResult read(const std::string& path, std::string& contents, std::size_t limit) {
    ++reads;
    if (failReadsFrom > 0 && reads >= failReadsFrom && fs::exists(path)) {
      contents.clear();
      return ReadResult::failed;
    }
    PosixFileOps& real = *this;
    const ReadResult result = through(real, path, contents, limit);
    largestRead = std::max(largestRead, contents.size());
    return result;
  }
};

// The whole game on a stage over the file store in `folder`.
class GameOnFiles {
 public:
  GameOnFiles(const Folder& folder, FileOps& files)
      : store(folder.data().string(), files),
        random({0.5}),
        stage(Services{&audio, &store, &system, &random}),
        driver(stage) {}

  void boot() {
    root = &buildGame(stage);
    runUntilFrame(scenes::kMenuFrame);
  }
  void runUntilFrame(int frame, int limit = 2000) {
    for (int i = 0; i < limit && root->currentFrame() != frame; ++i) stage.tick();
    ASSERT_EQ(root->currentFrame(), frame);
  }
  // Taps the clip at `path`; false when there is none to tap.
  bool tap(const std::string& path) {
    Point p;
    Clip* c = driver.find(path);
    if (!c || !driver.centreOf(*c, p)) return false;
    driver.tap(p);
    return true;
  }

  FileStore store;
  RecordingAudio audio;
  HeadlessSystem system;
  FixedRandom random;
  Stage stage;
  Driver driver;
  GameRoot* root = nullptr;
};

struct ProgramRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the game program with `args` (already quoted) in `cwd`; `env` goes
// before it, for example "env -u HOME".
ProgramRun runProgram(const Folder& folder, const std::string& args, const std::string& env = "",
                      const fs::path& cwd = {}) {
  const fs::path out = folder.path() / "out";
  const fs::path err = folder.path() / "err";
  std::string cmd = env + " '" + std::string(VARNLEY_BINARY) + "' " + args + " > '" + out.string() +
                    "' 2> '" + err.string() + "'";
  if (!cwd.empty()) cmd = "cd '" + cwd.string() + "' && " + cmd;
  const int raw = std::system(cmd.c_str());
  ProgramRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = readText(out);
  run.err = readText(err);
  return run;
}

std::string script(const Folder& folder, const std::string& name, const std::string& text) {
  const fs::path file = folder.path() / name;
  std::ofstream(file) << text;
  return file.string();
}

// Continue from the menu, a moment in the apartment, then the record.
constexpr const char* kContinueScript = "wait 240\ntapclip continue_btnPress\nwait 30\nstate\n";

// 1. The menu read the store twice, once to offer Continue and once to load;
// when the second read failed, Continue gave a blank record and the next save
// wrote it over the player's game.
TEST(SaveFaults, ContinueLoadsTheSaveTheMenuSawEvenWhenLaterReadsFail) {
  Folder folder("varnley2-fault-reread");
  writeSave(folder, 4321, 7);
  FaultyFiles files;
  files.failReadsFrom = 2;
  GameOnFiles game(folder, files);
  game.boot();
  ASSERT_TRUE(game.tap("continue_btnPress"));
  game.stage.runTicks(30);
  EXPECT_EQ(game.root->state.money, 4321);
  EXPECT_EQ(game.root->state.missionsPlayed, 7);
  game.root->save();
  const auto after = nlohmann::json::parse(readText(folder.save()));
  EXPECT_EQ(after["money"], 4321) << "the save was written over";
  EXPECT_EQ(after["missionsPlayed"], 7);
}

// 2. A save that could not be read at all, and could not be copied aside,
// looked like no save: New Game then wrote over it with no copy kept.
TEST(SaveFaults, AnUnreadableSaveIsNamedOnTheMenuAndNewGameDoesNotWriteOverIt) {
  Folder folder("varnley2-fault-unreadable");
  writeSave(folder, 4321, 9);
  const std::string saved = readText(folder.save());
  FaultyFiles files;
  files.failReadsFrom = 1;
  files.failCopies = true;
  GameOnFiles game(folder, files);
  game.boot();
  const Clip* notice = game.driver.find("saveNotice");
  EXPECT_TRUE(notice && notice->shownOnStage()) << "the menu says nothing of the save";
  ASSERT_TRUE(game.tap("newgame_btn"));
  game.stage.runTicks(200);
  EXPECT_EQ(readText(folder.save()), saved) << "New Game wrote over the unreadable save";
}

// 3. Loading read the whole file, twice, and looked each entry up in a list:
// a 1.5 MB file of 100 000 extra keys stalled the start for a minute. A file
// over 1 MB is no save: the store reads no more of it and keeps it aside.
TEST(SaveFaults, AnOversizedFileIsNoSaveAndIsKeptAsideUnread) {
  Folder folder("varnley2-fault-oversized");
  std::string text = "{\"saved\":true,\"money\":5000";
  for (int i = 0; text.size() < 1'500'000; ++i) text += ",\"k" + std::to_string(i) + "\":1";
  text += "}";
  std::ofstream(folder.save()) << text;
  FaultyFiles files;
  FileStore store(folder.data().string(), files);
  GameState s;
  EXPECT_FALSE(SaveLoad::load(s, store));
  EXPECT_EQ(s.money, GameState{}.money);
  EXPECT_LE(files.largestRead, std::size_t{1} << 20) << "the whole file was read";
  EXPECT_TRUE(readText(folder.save().string() + ".corrupt") == text) << "not kept aside";
}

// 4. Numbers were loaded without their ranges: a step of -1 left a black
// screen, 26 or 1e9 an inbox with no contract, negative money stayed, and a
// number stored as text kept the default and the next save wrote step 0 over
// the player's progress with no copy kept.
TEST(SaveFaults, NumbersOutsideTheirRangesLoadRepairedAndTheFileIsKept) {
  struct Case {
    const char* entry;
    nlohmann::json stored;
    double loaded;
  };
  const Case cases[] = {
      {"missionsPlayed", -1, 0},    {"missionsPlayed", 26, 25}, {"missionsPlayed", 1e9, 25},
      {"missionsPlayed", 12.4, 12}, {"missionsPlayed", "3", 0}, {"money", -500, 0},
      {"company3", 2, 10},          {"upgrade2", 11, 8},        {"totalkills", -4, 0},
  };
  for (const Case& c : cases) {
    Folder folder("varnley2-fault-range");
    writeSave(folder, 900, 4);
    auto save = nlohmann::ordered_json::parse(readText(folder.save()));
    save[c.entry] = c.stored;
    const std::string prepared = save.dump();
    std::ofstream(folder.save()) << prepared;

    const ProgramRun run =
        runProgram(folder, "--headless --script '" + script(folder, "go", kContinueScript) +
                               "' --data-dir '" + folder.data().string() + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto state = nlohmann::json::parse(run.out);
    EXPECT_EQ(state[c.entry].get<double>(), c.loaded) << c.entry << " " << c.stored;
    EXPECT_EQ(readText(folder.save().string() + ".bak"), prepared)
        << c.entry << " " << c.stored << ": the file as it was is not kept";
  }
}

// 5. Huge totals from a save reached undefined behaviour: the scoreboard's
// accuracy converted 1e302 to a whole number and read as a wrapped negative.
TEST(SaveFaults, HugeTotalsReadAsTheLargestNumberOnTheScoreboard) {
  Folder folder("varnley2-fault-huge");
  std::ofstream(folder.save()) << R"({"saved":true,"totalshotshit":1e300,"totalshotsfired":1})";
  PosixFileOps files;
  GameOnFiles game(folder, files);
  game.boot();
  ASSERT_TRUE(game.tap("continue_btnPress"));
  for (int i = 0; i < 300 && !game.driver.find("scoreboard_btn12"); ++i) game.stage.tick();
  game.stage.runTicks(30);
  ASSERT_TRUE(game.tap("scoreboard_btn12"));
  game.stage.runTicks(5);
  const Clip* accuracy = game.driver.find("totalaccuracy_txt");
  ASSERT_NE(accuracy, nullptr);
  EXPECT_EQ(accuracy->text, "9223372036854775807%");
}

// 6. A crash during a save left its temporary file behind for good: the
// store's stale temporaries go at the start, and nothing else does.
TEST(SaveFaults, StaleTemporariesOfTheStoreGoAtTheStartAndNothingElse) {
  Folder folder("varnley2-fault-temporaries");
  writeSave(folder, 4321, 3);
  const std::string saved = readText(folder.save());
  const std::vector<std::string> stale = {"Varnley2.json.tmp-a1B2c3", "Varnley2.json.tmp-XXXXXX"};
  const std::vector<std::string> kept = {"Varnley2.json.corrupt", "notes.json.txt",
                                         "Varnley2.json.tmp-", "photo.tmp-abcdef.png"};
  for (const auto& name : stale) std::ofstream(folder.data() / name) << "{\"saved\":tr";
  for (const auto& name : kept) std::ofstream(folder.data() / name) << "mine";

  const ProgramRun run =
      runProgram(folder, "--headless --frames 5 --data-dir '" + folder.data().string() + "'");
  ASSERT_EQ(run.status, 0) << run.err;
  for (const auto& name : stale) EXPECT_FALSE(fs::exists(folder.data() / name)) << name;
  for (const auto& name : kept) EXPECT_EQ(readText(folder.data() / name), "mine") << name;
  EXPECT_EQ(readText(folder.save()), saved);
}

// 7. The command line accepted what could not work: a folder as the script
// ran nothing and exited 0, and --gun without --mission was ignored.
TEST(SaveFaults, TheCommandLineRefusesAFolderAsScriptAndAGunWithoutAMission) {
  Folder folder("varnley2-fault-command-line");
  struct Case {
    std::string args;
    int status;
  };
  const Case cases[] = {
      {"--headless --script '" + folder.path().string() + "'", 2},
      {"--headless --frames 5 --gun 3", 2},
      {"--headless --frames 5 --gun 3 --mission 2", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(runProgram(folder, c.args + " --data-dir '" + folder.data().string() + "'").status,
              c.status)
        << c.args;
  }
}

// 7, continued: a player with no home folder at all (no HOME and no entry in
// the user list, as in some containers) saves in .varnley2 in the current
// folder and is told so. Played as a user id the system does not know.
TEST(SaveFaults, WithNoHomeFolderTheGameSavesInTheCurrentFolderAndSaysSo) {
  if (::geteuid() != 0 || std::system("command -v setpriv > /dev/null") != 0) {
    GTEST_SKIP() << "needs root and setpriv to play as an unknown user";
  }
  Folder folder("varnley2-fault-no-home");
  const fs::path cwd = folder.path() / "here";
  fs::create_directories(cwd);
  fs::permissions(cwd, fs::perms::all);
  const std::string newGame = script(folder, "new", "wait 240\ntapclip newgame_btn\nwait 400\n");
  const ProgramRun run = runProgram(
      folder, "--headless --script '" + newGame + "'",
      "setpriv --reuid=54321 --regid=54321 --clear-groups env -u HOME -u XDG_DATA_HOME", cwd);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(fs::exists(cwd / ".varnley2" / "Varnley2.json")) << run.err;
  EXPECT_NE(run.err.find(".varnley2"), std::string::npos) << "the player is not told where";
}

}  // namespace
}  // namespace v2::testing
