#pragma once

#include <cstdint>
#include <string>

namespace v2 {

// The command line of the game.
struct Options {
  bool headless = false;
  bool fullscreen = false;
  int frames = -1;  // -1: not given
  int width = 960;
  int height = 640;
  std::string screenshot;
  std::string script;
  std::string dataDir;  // empty: the platform's preference path
  uint64_t seed = 1;
  int mission = -1;          // start this mission at once (-1: the normal start)
  int gun = 1;               // with this gun owned and equipped
  std::string renderSounds;  // a folder to write every sound to as WAV, then exit
  bool help = false;
  bool version = false;  // print the version and exit
};

// Parses argv; on a bad command line returns false with `error` set.
bool parseOptions(int argc, const char* const* argv, Options& out, std::string& error);

extern const char* const kUsage;
// The game's version, as the build names it.
extern const char* const kVersion;

}  // namespace v2
