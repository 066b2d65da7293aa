/*
 * Walks the source tree that lies beside the content folder and collects each quoted include that
 * names a folder outside the including folder's allowance. The allowance table is built once, on
 * first use, and looked up by the first folder of a file's path. Faults are gathered over the
 * whole walk and reported together, so one run lists them all.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace v2 {
namespace {

namespace fs = std::filesystem;

// Which folders of src/ each folder may include from: every layer uses only
// those below it, and the subsystems reach each other only through the game
// root or the root timeline (which the program assembles in app/).
const std::map<std::string, std::set<std::string>>& allowedIncludes() {
  static const std::set<std::string> below{"platform", "content", "state", "settings", "game"};
  static const std::map<std::string, std::set<std::string>> table = [] {
    std::map<std::string, std::set<std::string>> t{
        {"platform", {"platform"}},
        {"content", {"platform", "content"}},
        {"state", {"platform", "content", "state"}},
        {"settings", {"platform", "settings"}},
        {"game", below},
    };
    // A subsystem gets the shared folders plus itself: "hub" may include "game/..." and "hub/...",
    // but "city/..." is a fault.
    for (const char* subsystem : {"flow", "missions", "hub", "city", "economy", "medals"}) {
      std::set<std::string> s = below;
      s.insert(subsystem);
      t[subsystem] = s;
    }
    return t;
  }();
  return table;
}

TEST(Layers, EachFolderIncludesOnlyWhatLiesBelowIt) {
  const fs::path src = fs::path(VARNLEY_CONTENT_DIR).parent_path() / "src";
  ASSERT_TRUE(fs::is_directory(src)) << src;
  // Captures the first folder of a quoted path: "game/screen_kit.hpp" gives "game". Angle brackets
  // and paths without a slash do not match.
  const std::regex include(R"(^\s*#\s*include\s*"([^/"]+)/)");
  std::vector<std::string> faults;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const fs::path rel = entry.path().lexically_relative(src);
    const std::string folder = rel.begin()->string();
    // A path of one component is a file directly in src, which belongs to no layer.
    if (folder == "app" || rel.begin() == std::prev(rel.end())) continue;  // the program
    const auto allowed = allowedIncludes().find(folder);
    if (allowed == allowedIncludes().end()) {
      faults.push_back(rel.string() + ": folder " + folder + " has no place among the layers");
      continue;
    }
    ++files;
    std::ifstream in(entry.path());
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      std::smatch m;
      if (std::regex_search(line, m, include) && !allowed->second.count(m[1].str())) {
        faults.push_back(rel.string() + ":" + std::to_string(n) + ": " + line);
      }
    }
  }
  // Without this, a walk that found no files would pass with no faults.
  EXPECT_GT(files, 0);
  EXPECT_TRUE(faults.empty()) << [&] {
    std::string all;
    for (const auto& f : faults) all += "\n  " + f;
    return "includes across the layers:" + all;
  }();
}

}  // namespace
}  // namespace v2
