#include "platform/sdl/sdl_system.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/data_dir.hpp"

// The sanitizers bring their own allocator, which a heap trim does not touch.
#if defined(__SANITIZE_ADDRESS__)
#define V2_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define V2_OWN_ALLOCATOR 1
#endif
#endif

namespace v2 {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "v2-sdl-system-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Waits (for at most five seconds) until every opener has finished and been collected.
bool waitForOpeners(SdlSystem& system) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (system.runningChildren() > 0) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    system.reap();
  }
  return true;
}

// An opener script that writes each argument it gets, NUL-terminated, to `record`.
fs::path writeRecorder(const fs::path& dir, const fs::path& record) {
  const fs::path script = dir / "opener.sh";
  std::ofstream(script) << "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" << record.string() << "'\n";
  chmod(script.c_str(), 0755);
  return script;
}

std::optional<std::vector<std::string>> readRecord(const fs::path& record) {
  std::ifstream in(record, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> args;
  std::string arg;
  while (std::getline(in, arg, '\0')) args.push_back(arg);
  return args;
}

class OpenUrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(dir.path().empty());
    record = dir.path() / "args";
    victim = dir.path() / "victim";
    std::ofstream(victim) << "still here";
  }
  TempDir dir;
  fs::path record;
  fs::path victim;
};

// The URL reaches the opener as one argument, exactly as given: nothing in
// it is read by a shell.
TEST_F(OpenUrlTest, PassesTheUrlAsOneVerbatimArgument) {
  const std::string v = victim.string();
  const std::string pwned = (dir.path() / "pwned").string();
  const std::vector<std::string> urls = {
      "https://example.com/store?item=1&ref=game",
      "https://example.com/a b\tc",
      "https://example.com/; rm -rf " + v,
      "https://example.com/$(touch " + pwned + ")",
      "https://example.com/`touch " + pwned + "`",
      "https://example.com/' \"quoted\" \\ | > " + v + " *",
      "https://example.com/\xc3\xa9t\xc3\xa9\nsecond line",
  };
  SdlSystem system(writeRecorder(dir.path(), record).string());
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    fs::remove(record);
    system.openUrl(url);
    ASSERT_TRUE(waitForOpeners(system));
    const auto args = readRecord(record);
    ASSERT_TRUE(args.has_value()) << "the opener did not run";
    EXPECT_EQ(*args, std::vector<std::string>{url});
  }
  EXPECT_TRUE(fs::exists(victim));
  EXPECT_FALSE(fs::exists(pwned));
  std::ifstream in(victim);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "still here");
}

// Nothing the opener could take for an option, and nothing empty, is passed on.
TEST_F(OpenUrlTest, IgnoresEmptyUrlsAndOptionLikeOnes) {
  SdlSystem system(writeRecorder(dir.path(), record).string());
  for (const char* url : {"", "-", "--help", "-e touch x"}) {
    SCOPED_TRACE(url);
    system.openUrl(url);
    EXPECT_EQ(system.runningChildren(), 0u);
    EXPECT_FALSE(fs::exists(record));
  }
}

// A missing opener, or one that fails, changes nothing for the game: the
// call returns at once and nothing is left behind.
TEST(SdlSystemTest, FailingOrMissingOpenersAreHarmless) {
  TempDir dir;
  const fs::path notExecutable = dir.path() / "not-executable";
  std::ofstream(notExecutable) << "#!/bin/sh\nexit 0\n";
  for (const std::string& opener :
       {std::string("varnley2-no-such-opener"), (dir.path() / "missing").string(),
        notExecutable.string(), std::string("/bin/false"), std::string("")}) {
    SCOPED_TRACE(opener);
    SdlSystem system(opener);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) system.openUrl("https://example.com/");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_TRUE(waitForOpeners(system));
    EXPECT_FALSE(system.quitRequested());
  }
}

// The game goes on while the opener runs, and a finished opener is collected
// by the next call instead of staying a zombie.
TEST(SdlSystemTest, DoesNotWaitForTheOpenerAndCollectsItLater) {
  TempDir dir;
  const fs::path slow = dir.path() / "slow.sh";
  std::ofstream(slow) << "#!/bin/sh\nsleep 0.3\n";
  chmod(slow.c_str(), 0755);
  SdlSystem system(slow.string());
  const auto start = std::chrono::steady_clock::now();
  system.openUrl("https://example.com/");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
  EXPECT_EQ(system.runningChildren(), 1u);
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  system.openUrl("-");  // ignored, but still collects
  EXPECT_EQ(system.runningChildren(), 0u);
}

TEST(SdlSystemTest, QuitIsRequestedOnceAsked) {
  SdlSystem system("/bin/true");
  EXPECT_FALSE(system.quitRequested());
  system.collectMemory();
  system.openUrl("https://example.com/");
  EXPECT_FALSE(system.quitRequested());
  system.quit();
  EXPECT_TRUE(system.quitRequested());
  system.quit();
  EXPECT_TRUE(system.quitRequested());
  EXPECT_TRUE(waitForOpeners(system));
}

#ifndef V2_OWN_ALLOCATOR
char* volatile escape = nullptr;

long residentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0;
  long resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Freed heap memory below a block still in use is only handed back by a
// trim: collectMemory must do it.
TEST(SdlSystemTest, CollectMemoryHandsFreedHeapBack) {
  constexpr int kBlocks = 16000;
  constexpr size_t kBlock = 4000;  // below the size glibc serves by mmap
  std::vector<char*> blocks;
  blocks.reserve(kBlocks);
  for (int i = 0; i < kBlocks; ++i) {
    // Volatile writes, so that every page is really touched.
    auto* block = static_cast<volatile char*>(std::malloc(kBlock));
    for (size_t k = 0; k < kBlock; k += 256) block[k] = static_cast<char>(i);
    blocks.push_back(const_cast<char*>(block));
  }
  // A block above the freed ones keeps the heap from shrinking by itself. It
  // escapes through a volatile so the compiler cannot drop the allocation.
  char* top = static_cast<char*>(std::malloc(kBlock));
  escape = top;
  for (char* b : blocks) std::free(b);
  const long before = residentKiB();
  SdlSystem system;
  system.collectMemory();
  const long after = residentKiB();
  std::free(top);
  // About 62 MiB were freed; most of it must be gone from the resident set.
  EXPECT_GT(before - after, 32 * 1024) << "before " << before << " KiB, after " << after << " KiB";
}
#endif

// The data folder follows the XDG rule; SDL's own answer is used only where
// it agrees, and no organisation folder appears above the game's.
class DataDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* var : {"XDG_DATA_HOME", "HOME"}) {
      const char* v = std::getenv(var);
      saved.push_back(v ? std::optional<std::string>(v) : std::nullopt);
    }
  }
  void TearDown() override {
    const char* vars[] = {"XDG_DATA_HOME", "HOME"};
    for (size_t i = 0; i < saved.size(); ++i) {
      if (saved[i]) {
        setenv(vars[i], saved[i]->c_str(), 1);
      } else {
        unsetenv(vars[i]);
      }
    }
  }
  static void set(const char* var, const std::optional<std::string>& value) {
    if (value) {
      setenv(var, value->c_str(), 1);
    } else {
      unsetenv(var);
    }
  }
  std::vector<std::optional<std::string>> saved;
  TempDir dir;
};

TEST_F(DataDirTest, FollowsXdgDataHomeThenHome) {
  const std::string root = dir.path().string();
  struct Case {
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::string expected;
  };
  const Case cases[] = {
      {root + "/data", root + "/home", root + "/data/varnley2"},
      {root + "/data/", root + "/home", root + "/data/varnley2"},
      {std::nullopt, root + "/home", root + "/home/.local/share/varnley2"},
      {std::string(""), root + "/home/", root + "/home/.local/share/varnley2"},
      {std::string("relative/data"), root + "/home", root + "/home/.local/share/varnley2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    set("XDG_DATA_HOME", c.xdg);
    set("HOME", c.home);
    EXPECT_EQ(defaultDataDir(), c.expected);
  }
  // Nothing was made next to the game's folders.
  for (const fs::path& parent : {dir.path() / "data", dir.path() / "home/.local/share"}) {
    if (!fs::exists(parent)) continue;
    for (const auto& entry : fs::directory_iterator(parent)) {
      EXPECT_EQ(entry.path().filename(), "varnley2") << entry.path();
    }
  }
}

}  // namespace
}  // namespace v2
