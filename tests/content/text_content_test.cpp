/*
 * Checks that content is taken from PREFIX/share/varnley2 only once that folder holds some, and
 * from the caller's fallback otherwise, first in a made-up install tree, then for the running test
 * binary itself.
 */
#include "content/text_content.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace v2::testing {
namespace {

namespace fs = std::filesystem;

// An install prefix in a temporary folder: PREFIX/bin/varnley2 and whatever
// the case puts under PREFIX/share.
class ContentBesideBinary : public ::testing::Test {
 protected:
  // Process ids get reused, so a tree left behind by a killed run is cleared before the new one is
  // built.
  void SetUp() override {
    prefix = fs::temp_directory_path() / ("v2_prefix_" + std::to_string(::getpid()));
    fs::remove_all(prefix);
    fs::create_directories(prefix / "bin");
    std::ofstream(prefix / "bin" / "varnley2") << "";
  }
  void TearDown() override { fs::remove_all(prefix); }
  std::string exe() const { return (prefix / "bin" / "varnley2").string(); }
  fs::path prefix;
};

// The checks share one growing tree, so their order matters: each fallback case must run before
// the next step adds to it.
TEST_F(ContentBesideBinary, InstalledContentWinsOnlyWhenItIsReallyThere) {
  const fs::path share = prefix / "share" / "varnley2";
  EXPECT_EQ(contentDirBeside(exe(), "/built"), "/built") << "no share folder";
  fs::create_directories(share);
  EXPECT_EQ(contentDirBeside(exe(), "/built"), "/built") << "an empty share folder";
  std::ofstream(share / "credits.txt") << "Credits\n";
  // Compared as paths, so a doubled separator in the returned string makes no difference.
  EXPECT_EQ(fs::path(contentDirBeside(exe(), "/built")), share);
  EXPECT_EQ(contentDirBeside("", "/built"), "/built") << "the binary's path unknown";
}

TEST(ContentDir, TheRunningBuildFindsTheGameContent) {
  EXPECT_TRUE(fs::is_regular_file(fs::path(contentDir()) / "credits.txt")) << contentDir();
}

}  // namespace
}  // namespace v2::testing
