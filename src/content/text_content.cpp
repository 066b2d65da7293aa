#include "content/text_content.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace v2 {

std::string contentDir() {
  if (const char* env = std::getenv("VARNLEY_CONTENT"); env && *env) return env;
  return VARNLEY_CONTENT_DIR;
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
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace v2
