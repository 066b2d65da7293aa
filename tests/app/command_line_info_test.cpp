/*
 * Tests the command line in two ways: runGame starts the built binary through a shell for its exit
 * status and output, and parseOptions is called directly for combinations of options. The manual
 * page is checked as text against kUsage and kVersion, so a new option in the usage fails here
 * until the manual has it.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.hpp"

namespace v2::testing {
namespace {

struct GameRun {
  // Stays -1 when the pipe cannot be opened or the process does not exit normally. A shell that
  // cannot find the binary reports 127 instead.
  int status = -1;
  std::string out;
};

// Runs the game binary with `args`, keeping its standard output.
GameRun runGame(const std::string& args) {
  GameRun run;
  // The quotes keep a path with spaces in one piece. The arguments are left for the shell to
  // split, so a caller must quote an argument that contains spaces.
  const std::string cmd = std::string("'") + VARNLEY_BINARY + "' " + args + " 2>/dev/null";
  FILE* pipe = popen(cmd.c_str(), "r");
  if (!pipe) return run;
  char buf[4096];
  std::size_t n = 0;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) run.out.append(buf, n);
  // Waits for the process to end, and returns a wait status from which the exit code has to be
  // extracted.
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

TEST(CommandLineInfo, HelpAndVersionPrintAndExitWithoutPlaying) {
  struct Case {
    std::string args;
    int status;
    std::string out;
  };
  const Case cases[] = {
      {"--help", 0, kUsage},
      {"-h", 0, kUsage},
      {"--version", 0, std::string("varnley2 ") + kVersion + "\n"},
      // Help and version win over a window that would otherwise open.
      {"--fullscreen --version", 0, std::string("varnley2 ") + kVersion + "\n"},
      {"--versions", 2, ""},
  };
  for (const Case& c : cases) {
    const GameRun run = runGame(c.args);
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_EQ(run.out, c.out) << c.args;
  }
  EXPECT_TRUE(std::regex_match(std::string(kVersion), std::regex(R"(\d+\.\d+\.\d+)"))) << kVersion;
}

TEST(CommandLineInfo, OptionsThatCannotWorkAreRefused) {
  struct Case {
    std::vector<const char*> args;
    bool accepted;
  };
  const std::string folder = ::testing::TempDir();
  // The last two cases differ only in order: whether a gun has its mission can be judged only
  // after all the arguments are read.
  const Case cases[] = {
      {{"--headless", "--script", folder.c_str()}, false},
      {{"--headless", "--frames", "1", "--gun", "3"}, false},
      {{"--gun", "3"}, false},
      {{"--headless", "--frames", "1", "--mission", "2", "--gun", "3"}, true},
      {{"--headless", "--frames", "1", "--gun", "3", "--mission", "2"}, true},
  };
  for (const Case& c : cases) {
    std::vector<const char*> argv{"varnley2"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    Options options;
    std::string error;
    EXPECT_EQ(parseOptions(static_cast<int>(argv.size()), argv.data(), options, error), c.accepted)
        << c.args[c.args.size() - 1] << ": " << error;
    EXPECT_EQ(error.empty(), c.accepted) << error;
  }
  // The refusal is the usage error of the command line.
  EXPECT_EQ(runGame("--headless --script '" + folder + "'").status, 2);
}

TEST(CommandLineInfo, ManualPageCarriesTheVersionAndEveryOption) {
  std::ifstream in(VARNLEY_MAN_PAGE);
  ASSERT_TRUE(in) << VARNLEY_MAN_PAGE;
  std::stringstream page;
  page << in.rdbuf();
  const std::string man = page.str();
  EXPECT_NE(man.find(std::string("\"varnley2 ") + kVersion + "\""), std::string::npos);

  // Every option the usage names has its entry under OPTIONS, where roff
  // writes a dash as "\-".
  const std::size_t from = man.find(".SH OPTIONS");
  ASSERT_NE(from, std::string::npos);
  // The search starts one past the heading so as not to find it again. If no section follows, the
  // length becomes huge and substr stops at the end of the page.
  const std::string entries = man.substr(from, man.find(".SH", from + 1) - from);
  const std::string usage = kUsage;
  const std::regex option(R"(--?[a-z][a-z-]*)");
  std::set<std::string> options;
  for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option);
       it != std::sregex_iterator(); ++it) {
    options.insert(it->str());
  }
  // Guards the loop below, which would pass without checking anything if the pattern matched no
  // options.
  EXPECT_TRUE(options.count("--version") && options.count("--headless"));
  // A plain search would accept an option that is only part of a longer one. Here "\-h" inside
  // "\-\-help" is rejected for the dash before it, and "\-\-version" inside "\-\-versions" for the
  // letter after it.
  const auto wholeToken = [&entries](const std::string& roff) {
    for (std::size_t at = entries.find(roff); at != std::string::npos;
         at = entries.find(roff, at + 1)) {
      const std::size_t end = at + roff.size();
      const bool startsToken = at == 0 || entries[at - 1] == ' ' || entries[at - 1] == '"';
      const bool endsToken =
          end == entries.size() || !(std::isalpha(static_cast<unsigned char>(entries[end])) ||
                                     entries[end] == '\\' || entries[end] == '-');
      if (startsToken && endsToken) return true;
    }
    return false;
  };
  for (const std::string& opt : options) {
    std::string roff;
    for (char ch : opt) roff += ch == '-' ? std::string("\\-") : std::string(1, ch);
    EXPECT_TRUE(wholeToken(roff)) << opt << " is in the usage but not under OPTIONS in the manual";
  }
}

}  // namespace
}  // namespace v2::testing
