/*
 * Runs a store that keeps named entries as JSON files against real files in a temporary directory,
 * both directly and through the game's save code. Where a fault is wanted, a recording wrapper
 * sits between the store and the POSIX operations, logs the write steps and makes a chosen one
 * fail. The tests then compare the names and bytes left on disk, often with a second, fault-free
 * store on the same directory to supply the earlier file or read the result. Each test gets an
 * empty directory, but rounds of a loop inside a test share it, so they write their own starting
 * file first.
 */
#include "platform/file_store.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/file_ops.hpp"
#include "state/save_load.hpp"
#include "state/saved_game.hpp"

namespace v2 {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Only the steps of a write are recorded and can fail by name; removing, copying, listing and
// reading are left out, so a cleanup by removal does not show up in the recorded order.
enum class Step { createDirectories, openTemp, write, fsync, close, rename, fsyncDir };

const char* stepName(Step s) {
  switch (s) {
    case Step::createDirectories:
      return "createDirectories";
    case Step::openTemp:
      return "openTemp";
    case Step::write:
      return "write";
    case Step::fsync:
      return "fsync";
    case Step::close:
      return "close";
    case Step::rename:
      return "rename";
    case Step::fsyncDir:
      return "fsyncDir";
  }
  // Reached only by a value outside the enumerators, since the switch returns for each of them.
  return "?";
}

// Real file operations that record the steps of a write and can make one of
// them fail the way the system would: a failing write leaves part of the
// bytes behind, a failing fsync or close has still happened.
class FailingOps : public FileOps {
 public:
  // Empty means that no step fails. A set step fails each time it is called, not just the first
  // time.
  std::optional<Step> failAt;
  // In call order, with the failing step included. Nothing here clears it, so each check of the
  // order needs a fresh object.
  std::vector<Step> steps;

  // Reads so far, and what the n-th one (from 1) reports instead of reading.
  int reads = 0;
  // The count runs over all paths read through this object, so {2, failed} hits the second read
  // whichever file it asks for. Reads without an entry go to the disk.
  std::map<int, ReadResult> failReads;
  bool failCopy = false;

  ReadResult readFile(const std::string& path, std::string& contents, std::size_t limit) override {
    ++reads;
    // The counter has already gone up, so the first read looks for key 1. The buffer is emptied so
    // that text left from an earlier read cannot pass for the file's contents.
    if (const auto fault = failReads.find(reads); fault != failReads.end()) {
      contents.clear();
      return fault->second;
    }
    return real_.readFile(path, contents, limit);
  }
  bool createDirectories(const std::string& dir) override {
    // An injected failure here returns before the disk is touched, unlike a failing fsync, close
    // or fsyncDir, which do the real work first.
    if (fails(Step::createDirectories)) return false;
    return real_.createDirectories(dir);
  }
  std::optional<int> openTemp(const std::string& prefix, std::string& path) override {
    if (fails(Step::openTemp)) return std::nullopt;
    return real_.openTemp(prefix, path);
  }
  bool write(int handle, std::string_view bytes) override {
    if (fails(Step::write)) {
      // Half of the bytes really arrive, rounded down: of 7 bytes the temporary file gets 3. A
      // store that went on after the false return would put a cut-off file in place.
      real_.write(handle, bytes.substr(0, bytes.size() / 2));
      return false;
    }
    return real_.write(handle, bytes);
  }
  // The real call runs first, and the step is recorded only if that call succeeded.
  bool fsync(int handle) override { return real_.fsync(handle) && !fails(Step::fsync); }
  // The descriptor is closed even when a failure is injected, so the failing case leaks no handle.
  bool close(int handle) override { return real_.close(handle) && !fails(Step::close); }
  bool rename(const std::string& from, const std::string& to) override {
    // Nothing has moved when this reports failure: the old file still has its name and the
    // temporary one is still there to be cleaned up.
    if (fails(Step::rename)) return false;
    return real_.rename(from, to);
  }
  bool fsyncDir(const std::string& dir) override {
    // By the time a store syncs the directory the rename is done, so a failure here is reported
    // with the new file already in place.
    return real_.fsyncDir(dir) && !fails(Step::fsyncDir);
  }
  bool remove(const std::string& path) override { return real_.remove(path); }
  bool copy(const std::string& from, const std::string& to) override {
    // With the fault set, the real copy is never started, so the target stays as it was, whether
    // absent or old.
    return !failCopy && real_.copy(from, to);
  }
  std::vector<std::string> list(const std::string& dir) override { return real_.list(dir); }

 private:
  bool fails(Step s) {
    // Recorded before the comparison, so a step that is about to fail is in the list as well.
    steps.push_back(s);
    // An empty optional equals no step, which is what makes a default object fault-free.
    return failAt == s;
  }
  PosixFileOps real_;
};

class FileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique name over the six X in place, so this has to be a writable array
    // and not a pointer to a literal.
    char pattern[] = "/tmp/varnley2-file-store-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr) << std::strerror(errno);
    root = pattern;
  }
  void TearDown() override {
    // The error code overload reports a failed cleanup here instead of throwing out of the
    // teardown.
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  // A file that cannot be opened gives an empty string, just as an empty file does. Whether a file
  // exists has to be asked with filesIn or fs::exists.
  static std::string slurp(const fs::path& p) {
    std::string text;
    if (std::FILE* f = std::fopen(p.c_str(), "rb")) {
      char buffer[4096];
      std::size_t n;
      while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
      std::fclose(f);
    }
    return text;
  }
  static void spit(const fs::path& p, const std::string& text) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the caller goes on. An existing file is replaced.
    std::ofstream(p, std::ios::binary) << text;
  }
  // Looks at one level only and lists subdirectories too. The set makes comparisons independent of
  // the order in which the system returns names. The directory must exist, or the iterator throws.
  static std::set<std::string> filesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
  }

  fs::path root;
  PosixFileOps posix;
};

// Ten entries picked to be hard to keep: a fraction needing all its digits, the smallest and
// largest doubles, a signed zero, an empty string and text that JSON must escape. The keys are not
// in alphabetical order, so a store that sorted them would be noticed.
StoreData sample() {
  StoreData d;
  d.set("saved", true);
  d.set("money", 120.0);
  d.set("third", 1.0 / 3.0);
  d.set("tiny", std::numeric_limits<double>::denorm_min());
  d.set("huge", std::numeric_limits<double>::max());
  d.set("negativeZero", -0.0);
  d.set("off", false);
  d.set("title", std::string("Quote \" back\\slash\nnew line, caf\xc3\xa9"));
  d.set("empty", std::string());
  d.set("alpha", 0.1);
  return d;
}

// Compares position by position, so order counts. A failed ASSERT leaves only this helper; the
// calling test carries on with the failure recorded.
void expectSameEntries(const StoreData& got, const StoreData& want) {
  // Must hold before the loop, which indexes both lists by the length of the first.
  ASSERT_EQ(got.entries().size(), want.entries().size());
  for (std::size_t i = 0; i < got.entries().size(); ++i) {
    const auto& [gk, gv] = got.entries()[i];
    const auto& [wk, wv] = want.entries()[i];
    EXPECT_EQ(gk, wk) << "entry " << i;
    // The types have to match before the values are read, because std::get throws when the variant
    // holds another type.
    ASSERT_EQ(gv.index(), wv.index()) << wk;
    if (const double* d = std::get_if<double>(&wv)) {
      // Bit for bit, so that -0.0 and the last digit count.
      const double g = std::get<double>(gv);
      EXPECT_EQ(std::memcmp(&g, d, sizeof g), 0) << wk << ": " << g << " vs " << *d;
    } else {
      EXPECT_EQ(gv, wv) << wk;
    }
  }
}

TEST_F(FileStoreTest, RoundTripKeepsEntriesTypesAndOrder) {
  // Neither level exists yet, so the write has to create both.
  const fs::path dir = root / "nested" / "saves";
  FileStore store(dir.string(), posix);
  const StoreData data = sample();
  ASSERT_TRUE(store.write("Varnley2", data));
  // The exact set also shows that no temporary file stays behind.
  EXPECT_EQ(filesIn(dir), std::set<std::string>{"Varnley2.json"});

  // The file is one JSON object with the keys in write order.
  const Json file = Json::parse(slurp(dir / "Varnley2.json"));
  ASSERT_TRUE(file.is_object());
  // The ordered JSON type keeps the keys as they stand in the file; the library's default object
  // type would sort them and hide the file's order.
  std::vector<std::string> keys;
  for (const auto& [k, v] : file.items()) keys.push_back(k);
  std::vector<std::string> want;
  for (const auto& [k, v] : data.entries()) want.push_back(k);
  EXPECT_EQ(keys, want);

  // A new store object does the reading, so the entries must come from the disk and not from
  // anything the writer remembers.
  expectSameEntries(FileStore(dir.string(), posix).read("Varnley2"), data);
}

TEST_F(FileStoreTest, WriteReplacesTheWholeStore) {
  FileStore store(root.string(), posix);
  ASSERT_TRUE(store.write("s", sample()));
  StoreData second;
  // This key is not in the sample, so a write that merged instead of replacing would leave eleven
  // entries.
  second.set("only", 2.0);
  ASSERT_TRUE(store.write("s", second));
  expectSameEntries(store.read("s"), second);
  EXPECT_EQ(filesIn(root), std::set<std::string>{"s.json"});
}

TEST_F(FileStoreTest, MissingFileReadsEmpty) {
  FileStore store((root / "absent").string(), posix);
  EXPECT_TRUE(store.read("Varnley2").empty());
  // Reading must not create the folder as a side effect.
  EXPECT_FALSE(fs::exists(root / "absent"));
}

// JSON has no notation for NaN or infinity. Of the four entries written, only the finite one comes
// back, so a reader must treat these keys as never set.
TEST_F(FileStoreTest, NonFiniteNumbersAreWrittenAsNullAndReadAsAbsent) {
  FileStore store(root.string(), posix);
  StoreData d;
  d.set("nan", std::numeric_limits<double>::quiet_NaN());
  d.set("inf", std::numeric_limits<double>::infinity());
  d.set("minusInf", -std::numeric_limits<double>::infinity());
  d.set("kept", 5.0);
  ASSERT_TRUE(store.write("s", d));
  const Json file = Json::parse(slurp(root / "s.json"));
  EXPECT_TRUE(file["nan"].is_null());
  EXPECT_TRUE(file["inf"].is_null());
  EXPECT_TRUE(file["minusInf"].is_null());
  StoreData want;
  want.set("kept", 5.0);
  expectSameEntries(store.read("s"), want);
}

TEST_F(FileStoreTest, UnusableFileIsSetAsideAndReadsEmpty) {
  // Covers an empty file, broken and cut-off JSON, valid JSON whose top level is not an object,
  // and bytes that are not UTF-8.
  const std::vector<std::string> contents = {
      "", "{not json", "{\"a\": 1,", "[1, 2]", "42", "\"text\"", "null", "\xff\xfe{}",
  };
  FileStore store(root.string(), posix);
  for (const std::string& text : contents) {
    spit(root / "s.json", text);
    // An older copy is planted so that the check below proves it is overwritten and not kept in
    // favour of the new one.
    spit(root / "s.json.corrupt", "an older copy");
    EXPECT_TRUE(store.read("s").empty()) << text;
    EXPECT_EQ(slurp(root / "s.json.corrupt"), text) << "copy of " << text;
    EXPECT_EQ(slurp(root / "s.json"), text) << "the original stays in place";
  }
}

// An object with some unusable values is not a corrupt file: the null, the array and the nested
// object are dropped one by one, and no copy is set aside. The integer 7 comes back as the double
// 7.0.
TEST_F(FileStoreTest, ValuesOfOtherTypesAreSkipped) {
  spit(root / "s.json",
       R"({"a": null, "b": [1], "c": {"x": 1}, "d": true, "e": 7, "f": "s", "g": -2.5})");
  FileStore store(root.string(), posix);
  StoreData want;
  want.set("d", true);
  want.set("e", 7.0);
  want.set("f", std::string("s"));
  want.set("g", -2.5);
  expectSameEntries(store.read("s"), want);
  EXPECT_FALSE(fs::exists(root / "s.json.corrupt"));
}

TEST_F(FileStoreTest, SetAsideWithoutAFileDoesNothing) {
  FileStore store(root.string(), posix);
  store.setAside("s");
  EXPECT_TRUE(filesIn(root).empty());
}

// The data is synced and the handle closed before the rename, so the final name never refers to
// bytes still on their way. The directory sync comes last because it makes the rename itself
// durable. Comparing whole lists also rules out repeated steps.
TEST_F(FileStoreTest, WriteStepsRunInTheAtomicOrder) {
  FailingOps ops;
  FileStore store(root.string(), ops);
  ASSERT_TRUE(store.write("s", sample()));
  const std::vector<Step> want = {
      Step::createDirectories, Step::openTemp, Step::write, Step::fsync, Step::close, Step::rename,
      Step::fsyncDir};
  EXPECT_EQ(ops.steps, want);
}

TEST_F(FileStoreTest, FailingStepLeavesTheOldFileAndNoTemporary) {
  const fs::path file = root / "s.json";
  for (Step step : {Step::createDirectories, Step::openTemp, Step::write, Step::fsync, Step::close,
                    Step::rename, Step::fsyncDir}) {
    FileStore good(root.string(), posix);
    StoreData old;
    old.set("saved", true);
    old.set("money", 42.0);
    // Written anew in each round through the fault-free store, so every step starts from the same
    // old file whatever the round before left.
    ASSERT_TRUE(good.write("s", old));
    const std::string oldBytes = slurp(file);

    FailingOps ops;
    ops.failAt = step;
    FileStore store(root.string(), ops);
    StoreData next = sample();
    EXPECT_FALSE(store.write("s", next)) << stepName(step);
    EXPECT_EQ(filesIn(root), std::set<std::string>{"s.json"}) << stepName(step);
    // A false return does not always mean that the old file is still there: after a failed
    // directory sync the new contents are in place, only not confirmed as durable.
    if (step == Step::fsyncDir) {
      // The rename has happened: the file is the complete new one.
      EXPECT_EQ(slurp(file), FileStore::encode(next)) << stepName(step);
    } else {
      EXPECT_EQ(slurp(file), oldBytes) << stepName(step);
    }
  }
}

TEST_F(FileStoreTest, FailedFirstWriteLeavesNoFile) {
  FailingOps ops;
  // Fails after all bytes are in the temporary file, with no earlier save to fall back on, so an
  // empty directory proves the cleanup.
  ops.failAt = Step::fsync;
  FileStore store(root.string(), ops);
  EXPECT_FALSE(store.write("s", sample()));
  EXPECT_TRUE(filesIn(root).empty());
  EXPECT_TRUE(store.read("s").empty());
}

TEST_F(FileStoreTest, SavedGameSurvivesAFailedSave) {
  GameState s;
  s.money = 9000;
  s.missionTitle = "unsaved";
  s.achievement_vip = true;
  FileStore store(root.string(), posix);
  SaveLoad::save(s, store);

  FailingOps ops;
  ops.failAt = Step::rename;
  FileStore failing(root.string(), ops);
  GameState later = s;
  // The amounts tell the saves apart: 9000 comes from the good one, 1 would mean that the failed
  // one got through.
  later.money = 1;
  SaveLoad::save(later, failing);

  GameState loaded;
  ASSERT_TRUE(SaveLoad::load(loaded, store));
  EXPECT_EQ(loaded.money, 9000);
  EXPECT_TRUE(loaded.achievement_vip);
  // The title is not among the things a load brings back, so the text set before saving is gone.
  EXPECT_EQ(loaded.missionTitle, "not defined");
}

TEST_F(FileStoreTest, CorruptSaveIsKeptAsideByLoad) {
  spit(root / "Varnley2.json", "{\"saved\": tru");
  FileStore store(root.string(), posix);
  // Asking whether a save exists reads the file, so this query alone already leaves the copy on
  // disk.
  EXPECT_FALSE(SaveLoad::hasSave(store));
  EXPECT_EQ(slurp(root / "Varnley2.json.corrupt"), "{\"saved\": tru");
}

TEST_F(FileStoreTest, StaleTemporariesOfTheStoreAreRemovedAndNothingElse) {
  FileStore store(root.string(), posix);
  SaveLoad::save(GameState{}, store);
  const std::string save = slurp(root / "Varnley2.json");
  // Near misses of the temporary name: three or seven characters after the dash instead of six, or
  // something following the six.
  const std::set<std::string> kept = {"Varnley2.json",
                                      "Varnley2.json.corrupt",
                                      "Varnley2.json.tmp-abc",
                                      "Varnley2.json.tmp-abcdefg",
                                      "notes.txt",
                                      "Varnley2.json.tmp-AbC123.keep",
                                      "Varnley2.json.bak"};
  for (const std::string& name : kept) {
    // The real save is skipped so that its bytes can be compared after the cleanup.
    if (name != "Varnley2.json") spit(root / name, "x");
  }
  // Both have exactly six characters after the dash, and an underscore counts as one. The second
  // belongs to another store name, so the cleanup works on the whole folder.
  for (const char* name : {"Varnley2.json.tmp-AbC123", "Other.json.tmp-zz9_Yq"}) {
    spit(root / name, "{\"saved\": tr");
  }
  fs::create_directory(root / "sub");
  // A matching name one level down must survive, since the cleanup does not descend into
  // subfolders.
  spit(root / "sub" / "Varnley2.json.tmp-QQQQQQ", "x");

  store.removeStaleTemporaries();
  std::set<std::string> want = kept;
  want.insert("sub");
  EXPECT_EQ(filesIn(root), want);
  EXPECT_TRUE(fs::exists(root / "sub" / "Varnley2.json.tmp-QQQQQQ"));
  EXPECT_EQ(slurp(root / "Varnley2.json"), save);
  // A folder that does not exist yet is no fault.
  FileStore fresh((root / "none").string(), posix);
  fresh.removeStaleTemporaries();
}

// The menu's read of the save with each read fault the system can give: the
// save on disk is never lost, and what was read stays loadable.
TEST_F(FileStoreTest, ReadFaultsNeverLoseTheSave) {
  using R = FileOps::ReadResult;
  struct Case {
    const char* name;
    std::map<int, R> failReads;
    bool failCopy;
    SavedGame::Found found;
  };
  // Reads are counted from the menu's own. If that first one fails, the save counts as unreadable
  // even though later reads would work. If only the second fails, the menu has its data already,
  // and loading must still give 8800.
  const std::vector<Case> cases = {
      {"first read fails", {{1, R::failed}}, false, SavedGame::Found::unreadable},
      {"second read fails", {{2, R::failed}}, false, SavedGame::Found::save},
      {"every read fails",
       {{1, R::failed}, {2, R::failed}, {3, R::failed}},
       false,
       SavedGame::Found::unreadable},
      {"first read fails, copy fails", {{1, R::failed}}, true, SavedGame::Found::unreadable},
  };
  GameState progress;
  progress.money = 8800;
  progress.missionsPlayed = 11;
  for (const Case& c : cases) {
    FileStore plain(root.string(), posix);
    // Puts a good save back through the fault-free store before each case.
    ASSERT_TRUE(SaveLoad::save(progress, plain)) << c.name;
    const std::string save = slurp(root / "Varnley2.json");

    FailingOps ops;
    ops.failReads = c.failReads;
    ops.failCopy = c.failCopy;
    FileStore store(root.string(), ops);
    SavedGame saved;
    EXPECT_EQ(saved.readAtMenuEntry(store), c.found) << c.name;
    GameState s;
    if (c.found == SavedGame::Found::save) {
      ASSERT_TRUE(saved.load(s, store)) << c.name;
      EXPECT_EQ(s.money, 8800) << c.name;
      EXPECT_EQ(s.missionsPlayed, 11) << c.name;
      EXPECT_TRUE(saved.save(s, store)) << c.name;
    } else {
      EXPECT_FALSE(saved.load(s, store)) << c.name;
      // After an unreadable start a save is refused; otherwise this fresh state would replace the
      // player's progress.
      EXPECT_FALSE(saved.save(GameState{}, store)) << c.name;
      EXPECT_EQ(saved.location(), (root / "Varnley2.json").string()) << c.name;
    }
    // Holds for the successful case as well: saving the state just loaded produces the same bytes
    // again.
    EXPECT_EQ(slurp(root / "Varnley2.json"), save) << c.name;
  }
}

TEST_F(FileStoreTest, UnparsedOrOversizedSaveIsCopiedAsideOrNothingIsWritten) {
  // Valid JSON, but the padding alone is as long as the limit, so the text around it pushes the
  // file over.
  const std::string big =
      "{\"saved\": true, \"pad\": \"" + std::string(FileStore::kMostBytes, 'x') + "\"}";
  for (const std::string& text : {std::string("{\"saved\": tr"), big}) {
    for (const bool failCopy : {false, true}) {
      // Removes the copy from the round before, which could otherwise satisfy the check for this
      // one.
      fs::remove(root / "Varnley2.json.corrupt");
      spit(root / "Varnley2.json", text);
      FailingOps ops;
      ops.failCopy = failCopy;
      FileStore store(root.string(), ops);
      SavedGame saved;
      const auto found = saved.readAtMenuEntry(store);
      // Once the copy is made the slot counts as empty and may be written. Without the copy it
      // stays blocked, because writing would destroy the only version.
      EXPECT_EQ(found, failCopy ? SavedGame::Found::unreadable : SavedGame::Found::none);
      EXPECT_EQ(saved.save(GameState{}, store), !failCopy);
      if (failCopy) {
        EXPECT_EQ(slurp(root / "Varnley2.json"), text) << "nothing written";
      } else {
        EXPECT_EQ(slurp(root / "Varnley2.json.corrupt"), text) << "kept aside first";
      }
    }
  }
}

TEST_F(FileStoreTest, ManyUnknownEntriesLoadInOnePass) {
  // A save padded with fifty thousand entries (under the size bound) the game does not know:
  // read in linear time, the known ones found and the rest ignored.
  std::string text = "{\"saved\": true, \"money\": 640";
  for (int i = 0; i < 50000; ++i) text += ", \"k" + std::to_string(i) + "\": " + std::to_string(i);
  text += ", \"money\": 650}";
  spit(root / "Varnley2.json", text);
  FileStore store(root.string(), posix);
  GameState s;
  ASSERT_TRUE(SaveLoad::load(s, store));
  EXPECT_EQ(s.money, 650) << "a later duplicate wins, as before";
  StoreData data;
  ASSERT_EQ(store.inspect("Varnley2", data), KeyValueStore::Found::ok);
  // 50000 padding keys plus saved and money; the second money changes the value and adds no entry.
  EXPECT_EQ(data.entries().size(), 50002u);
  EXPECT_EQ(data.entries()[1].first, "money") << "the first place of a duplicate is kept";
}

TEST_F(FileStoreTest, RepairedSaveIsBackedUpAsItWasByLoad) {
  const std::string text = "{\"saved\": true, \"missionsPlayed\": -1, \"money\": 700}";
  spit(root / "Varnley2.json", text);
  FileStore store(root.string(), posix);
  GameState s;
  ASSERT_TRUE(SaveLoad::load(s, store));
  EXPECT_EQ(s.missionsPlayed, 0);
  EXPECT_EQ(s.money, 700);
  SaveLoad::save(s, store);
  // Checked after the save has rewritten the file, so the backup must hold the text with -1 in it
  // and not the repaired state.
  EXPECT_EQ(slurp(root / "Varnley2.json.bak"), text);
  EXPECT_NE(slurp(root / "Varnley2.json"), text);
}

}  // namespace
}  // namespace v2
