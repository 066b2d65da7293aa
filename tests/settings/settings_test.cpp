/*
 * Checks how settings are saved, loaded and forced into range. Most tests use real files: the
 * fixture makes a fresh folder holding a game save, and each test opens a `FileStore` on it,
 * writes or plants `settings.json`, then compares what loads and which files exist. The save lies
 * in the same folder so that tests can prove it stays unchanged. The last two tests need no disk
 * and work on plain values and a memory store.
 */
#include "settings/settings.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "platform/file_ops.hpp"
#include "platform/file_store.hpp"
#include "platform/memory_store.hpp"

namespace v2 {
namespace {

namespace fs = std::filesystem;

// A save folder of its own on disk, with the player's save already in it.
class SettingsFile : public ::testing::Test {
 protected:
  SettingsFile() {
    // `mkdtemp` replaces the X's in place, so this has to be a writable array and not a pointer to
    // a literal.
    char pattern[] = "/tmp/varnley2_settings_XXXXXX";
    if (!::mkdtemp(pattern)) ADD_FAILURE() << std::strerror(errno);
    dir = pattern;
    spit(dir / "Varnley2.json", kSave);
  }
  ~SettingsFile() override {
    // The overload taking an error code does not throw on a file system error, which matters
    // inside a destructor.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // Binary mode keeps the comparison exact to the byte. A file that cannot be opened reads as an
  // empty string.
  static std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Replaces any earlier content. The temporary stream closes at the end of the statement, so the
  // text is in the file before the next call.
  static void spit(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
  }

  // Compared as raw text, so even a rewrite with the same values but other spacing would be
  // noticed.
  static constexpr const char* kSave = "{\n  \"saved\": true,\n  \"money\": 4321\n}\n";
  fs::path dir;
  PosixFileOps ops;
};

TEST_F(SettingsFile, NoFileGivesTheDefaultsAndWritesNothing) {
  FileStore store(dir.string(), ops);
  EXPECT_EQ(loadSettings(store), Settings{});
  EXPECT_FALSE(fs::exists(dir / "settings.json"));
  // A missing file is not a broken one, so no copy is made.
  EXPECT_FALSE(fs::exists(dir / "settings.json.corrupt"));
}

TEST_F(SettingsFile, WrittenSettingsReadBackAndLeaveTheSaveAsItWas) {
  FileStore store(dir.string(), ops);
  Settings s;
  s.musicVolume = 0.35;
  s.effectsVolume = 0.8;
  s.leftHanded = true;
  s.fit = StageFit::proportional;
  ASSERT_TRUE(saveSettings(store, s));
  EXPECT_EQ(loadSettings(store), s);
  EXPECT_EQ(slurp(dir / "Varnley2.json"), kSave);
  // Only the two stores, no temporary file left behind.
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    ++files;
    EXPECT_TRUE(e.path().filename() == "settings.json" || e.path().filename() == "Varnley2.json")
        << e.path();
  }
  // With only two names allowed above, a count of two means both files are there and nothing else
  // is.
  EXPECT_EQ(files, 2);
  const std::string text = slurp(dir / "settings.json");
  // The file holds words rather than the fields' own values: `leftHanded` is stored as "left"
  // under `fireButton`.
  EXPECT_NE(text.find("\"fireButton\": \"left\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"stageFit\": \"proportional\""), std::string::npos) << text;
}

TEST_F(SettingsFile, BrokenFileGivesTheDefaultsAndIsCopiedAside) {
  // An object cut short, an array, an empty file, a bare string and bytes that are not UTF-8. The
  // array and the string are valid JSON but not objects.
  const char* cases[] = {"{\"musicVolume\": 0.2,", "[0.2, 0.3]", "", "\"left\"", "\xff\xfe{"};
  for (const char* broken : cases) {
    spit(dir / "settings.json", broken);
    FileStore store(dir.string(), ops);
    EXPECT_EQ(loadSettings(store), Settings{}) << broken;
    // From the second round on a copy from the round before already exists and must be replaced:
    // after the cut-off object, the copy must read "[0.2, 0.3]".
    EXPECT_EQ(slurp(dir / "settings.json.corrupt"), broken);
    EXPECT_EQ(slurp(dir / "Varnley2.json"), kSave);
    // The next change writes a good file; the copy stays.
    Settings s;
    s.leftHanded = true;
    ASSERT_TRUE(saveSettings(store, s));
    EXPECT_EQ(loadSettings(store), s);
    EXPECT_EQ(slurp(dir / "settings.json.corrupt"), broken);
  }
}

// One stored entry and the setting it must give.
struct EntryCase {
  const char* what;
  const char* json;
  Settings expected;
};

// Fills `Settings` by position, so it depends on the order of its fields. The default arguments
// stand for entries the JSON leaves out.
Settings with(double music, double effects, bool left = false, StageFit fit = StageFit::stretch) {
  return {music, effects, left, fit};
}

TEST_F(SettingsFile, ValuesOutOfRangeOrOfTheWrongKindAreBroughtIntoRange) {
  const EntryCase cases[] = {
      {"too loud", R"({"musicVolume": 1.7, "effectsVolume": 2})", with(1, 1)},
      {"below silence", R"({"musicVolume": -0.2, "effectsVolume": -5})", with(0, 0)},
      {"just in range", R"({"musicVolume": 0, "effectsVolume": 1})", with(0, 1)},
      {"huge", R"({"musicVolume": 1e308, "effectsVolume": -1e308})", with(1, 0)},
      {"a text for a volume", R"({"musicVolume": "loud", "effectsVolume": 0.5})", with(1, 0.5)},
      {"null volume", R"({"musicVolume": null, "effectsVolume": true})", with(1, 1)},
      {"left hand", R"({"fireButton": "left"})", with(1, 1, true)},
      {"unknown hand", R"({"fireButton": "middle"})", with(1, 1, false)},
      {"a hand of the wrong kind", R"({"fireButton": true})", with(1, 1, false)},
      {"bars", R"({"stageFit": "proportional"})", with(1, 1, false, StageFit::proportional)},
      {"unknown fit", R"({"stageFit": "zoom"})", with(1, 1, false, StageFit::stretch)},
      {"a fit of the wrong kind", R"({"stageFit": 1})", with(1, 1, false, StageFit::stretch)},
      {"nested and unknown entries", R"({"x": {"musicVolume": 0}, "musicVolume": 0.25})",
       with(0.25, 1)},
  };
  for (const EntryCase& c : cases) {
    spit(dir / "settings.json", c.json);
    FileStore store(dir.string(), ops);
    EXPECT_EQ(loadSettings(store), c.expected) << c.what;
    // Bad values in a file that parses do not make it broken, so it is not set aside.
    EXPECT_FALSE(fs::exists(dir / "settings.json.corrupt")) << c.what;
  }
}

// NaN compares false with both ends of the range, so limiting alone would not catch it. The other
// volume must come through unchanged.
TEST(SettingsRange, VolumesThatAreNoNumberGiveTheDefault) {
  Settings s;
  s.musicVolume = std::numeric_limits<double>::quiet_NaN();
  s.effectsVolume = 0.4;
  const Settings r = inRange(s);
  EXPECT_EQ(r.musicVolume, 1.0);
  EXPECT_EQ(r.effectsVolume, 0.4);
}

TEST(SettingsStore, UsesItsOwnStoreAndAFailedWriteIsReported) {
  MemoryStore store;
  Settings s;
  s.effectsVolume = 0.5;
  ASSERT_TRUE(saveSettings(store, s));
  EXPECT_EQ(store.stores.count(kSettingsStore), 1u);
  EXPECT_EQ(store.stores.size(), 1u);
  store.failWrites = true;
  s.effectsVolume = 0.1;
  EXPECT_FALSE(saveSettings(store, s));
  // The refused 0.1 must not replace the 0.5 stored before it.
  EXPECT_EQ(loadSettings(store).effectsVolume, 0.5);
}

}  // namespace
}  // namespace v2
