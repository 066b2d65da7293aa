/*
 * Finds the folder of the text data and reads files from it, whole or line by line. Both readers
 * go through contentDir on each call, which looks at the environment every time but searches
 * beside the binary only once.
 */
#include "content/text_content.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace v2 {

std::string contentDirBeside(const std::string& exe, const std::string& fallback) {
  namespace fs = std::filesystem;
  if (exe.empty()) return fallback;
  // The first step up drops the binary's name, the second its folder: /opt/game/bin/play gives
  // /opt/game/share/varnley2.
  const fs::path installed = fs::path(exe).parent_path().parent_path() / "share" / "varnley2";
  // The credits are always there; a stray empty folder must not win over the build tree.
  std::error_code ec;
  if (fs::is_regular_file(installed / "credits.txt", ec)) return installed.string();
  return fallback;
}

std::string contentDir() {
  if (const char* env = std::getenv("VARNLEY_CONTENT"); env && *env) return env;
  // Found once: the binary does not move while it runs.
  static const std::string found = [] {
    std::error_code ec;
    const std::string exe = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    // A link that can't be read passes as an empty path, which selects the fallback.
    return contentDirBeside(ec ? std::string() : exe, VARNLEY_CONTENT_DIR);
  }();
  return found;
}

std::string loadText(const std::string& name) {
  const std::string path = contentDir() + "/" + name;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("missing game content file: " + path);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::vector<std::string> loadTextLines(const std::string& name) {
  std::istringstream in(loadText(name));
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // Binary reading keeps carriage returns, so they are cut here; blank lines stay in the list.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace v2
