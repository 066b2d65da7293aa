#include "platform/sdl/data_dir.hpp"

#include <SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace v2 {

namespace {

constexpr const char* kAppFolder = "varnley2";

std::string withoutTrailingSlashes(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

std::string homeDir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return {};
}

// The XDG base-directory rule, computed here so that SDL's answer can be checked.
std::string expectedDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return withoutTrailingSlashes(xdg) + "/" + kAppFolder;
  const std::string home = homeDir();
  if (home.empty()) return {};
  return withoutTrailingSlashes(home) + "/.local/share/" + kAppFolder;
}

}  // namespace

std::string defaultDataDir() {
  const std::string expected = expectedDataDir();
  if (expected.empty()) return {};
  // SDL reads XDG_DATA_HOME and HOME without the checks above (an empty or
  // relative value, or no HOME), so it is asked only when they are sound.
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  const bool sdlAgrees = (xdg && xdg[0] == '/') || (!xdg && home && home[0] == '/');
  if (!sdlAgrees) return expected;
  // An empty organisation keeps SDL from adding a folder of its own above the game's.
  char* pref = SDL_GetPrefPath("", kAppFolder);
  if (!pref) return expected;
  std::string fromSdl = withoutTrailingSlashes(pref);
  SDL_free(pref);
  return fromSdl == expected ? fromSdl : expected;
}

std::string saveFolder(const std::string& chosen, bool& fellBack) {
  fellBack = false;
  if (!chosen.empty()) return chosen;
  std::string dir = defaultDataDir();
  if (!dir.empty()) return dir;
  fellBack = true;
  return ".varnley2";
}

}  // namespace v2
