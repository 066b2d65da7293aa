/*
 * Parses the command line in one pass over argv, then checks the rules that tie options together.
 * Options that take a value pull the next word through a local helper, and numbers must fill their
 * whole word and lie in range. The first problem stops the parse with a message that main prints
 * above the usage text.
 */
#include "app/options.hpp"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace v2 {

const char* const kUsage =
    "usage: varnley2 [--fullscreen] [--data-dir DIR] [--mission N [--gun K]]\n"
    "       varnley2 --headless [--frames N] [--size WxH] [--screenshot FILE.png]\n"
    "                [--script FILE] [--data-dir DIR] [--seed N] [--mission N [--gun K]]\n"
    "       varnley2 --render-sounds DIR\n"
    "       varnley2 --help | --version\n"
    "  --fullscreen        play full screen\n"
    "  --frames N          run N ticks (30 a second) and exit; with a window, report\n"
    "                      what drawing the frames cost\n"
    "  --size WxH          size of headless screenshots (default 960x640)\n"
    "  --screenshot FILE   write the last frame as PNG at the end of the run\n"
    "  --script FILE       play a headless script (see the README)\n"
    "  --data-dir DIR      where the saved game lives\n"
    "  --seed N            seed of the random draws (headless)\n"
    "  --mission N         start mission N at once (with --gun K, default 1)\n"
    "  --render-sounds DIR write every sound of the game as WAV into DIR\n"
    "  --help, -h          print this help and exit\n"
    "  --version           print the version and exit\n";

const char* const kVersion = VARNLEY_VERSION;

namespace {

// Succeeds only when the whole word is a number that fits T: "12" passes, while "12x" stops short
// of the end and "" or an overflow gives an error code. from_chars also refuses leading spaces and
// a plus sign, and a minus sign for an unsigned T such as the seed.
template <typename T>
bool number(const std::string& s, T& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

}  // namespace

bool parseOptions(int argc, const char* const* argv, Options& out, std::string& error) {
  out = Options{};
  bool gunGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Moves i onto the value, so the loop does not read that word again as an option. The word is
    // taken whatever it looks like: "--script --headless" asks for a script named "--headless".
    auto value = [&](std::string& v) {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--fullscreen") {
      out.fullscreen = true;
    } else if (arg == "--help" || arg == "-h") {
      out.help = true;
    } else if (arg == "--version") {
      out.version = true;
    } else if (arg == "--frames") {
      if (!value(v)) return false;
      // Negative counts are refused, which keeps -1 free to mean that no count was given.
      if (!number(v, out.frames) || out.frames < 0) {
        error = "--frames needs a whole number of ticks, not '" + v + "'";
        return false;
      }
    } else if (arg == "--size") {
      if (!value(v)) return false;
      // Splits at the first 'x': "800x600" gives 800 and 600, while "800x600x2" fails because
      // "600x2" is not a whole number.
      const auto x = v.find('x');
      if (x == std::string::npos || !number(v.substr(0, x), out.width) ||
          !number(v.substr(x + 1), out.height) || out.width < 1 || out.height < 1 ||
          out.width > 8192 || out.height > 8192) {
        error = "--size needs WIDTHxHEIGHT in pixels, not '" + v + "'";
        return false;
      }
    } else if (arg == "--screenshot") {
      if (!value(out.screenshot)) return false;
    } else if (arg == "--script") {
      if (!value(out.script)) return false;
      std::error_code ec;
      // With the error code overload a missing path counts as no folder instead of throwing;
      // runHeadless reports it when it cannot open the script.
      if (std::filesystem::is_directory(out.script, ec)) {
        error = "--script needs a file, not the folder '" + out.script + "'";
        return false;
      }
    } else if (arg == "--data-dir") {
      if (!value(out.dataDir)) return false;
    } else if (arg == "--render-sounds") {
      if (!value(out.renderSounds)) return false;
    } else if (arg == "--mission") {
      if (!value(v)) return false;
      if (!number(v, out.mission) || out.mission < 0 || out.mission > 24) {
        error = "--mission needs a mission index from 0 to 24, not '" + v + "'";
        return false;
      }
    } else if (arg == "--gun") {
      gunGiven = true;
      if (!value(v)) return false;
      if (!number(v, out.gun) || out.gun < 1 || out.gun > 10) {
        error = "--gun needs a gun from 1 to 10, not '" + v + "'";
        return false;
      }
    } else if (arg == "--seed") {
      if (!value(v)) return false;
      if (!number(v, out.seed)) {
        error = "--seed needs a whole number, not '" + v + "'";
        return false;
      }
    } else {
      error = "unknown option '" + arg + "'";
      return false;
    }
  }
  // Checked after the loop so that --gun and --mission may come in either order.
  if (gunGiven && out.mission < 0) {
    error = "--gun needs --mission N: it picks the gun of that mission";
    return false;
  }
  // A script alone is enough: frames then stays -1 and runHeadless adds no ticks after it. With
  // both given, the N ticks run once the script is done.
  if (out.headless && out.frames < 0 && out.script.empty()) {
    error = "--headless needs --frames N or --script FILE";
    return false;
  }
  return true;
}

}  // namespace v2
