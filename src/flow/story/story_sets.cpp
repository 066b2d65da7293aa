#include "flow/story/story_sets.hpp"

#include <cmath>
#include <exception>

namespace v2::story {

std::string SetFrame::param(const std::string& key, const std::string& fallback) const {
  if (!params) return fallback;
  const auto it = params->find(key);
  return it == params->end() ? fallback : it->second;
}

double SetFrame::number(const std::string& key, double fallback) const {
  const std::string s = param(key);
  if (s.empty()) return fallback;
  try {
    std::size_t used = 0;
    const double v = std::stod(s, &used);
    return used == s.size() && std::isfinite(v) ? v : fallback;
  } catch (const std::exception&) {
    return fallback;
  }
}

const std::map<std::string, StorySet>& storySets() {
  static const std::map<std::string, StorySet> sets = [] {
    std::map<std::string, StorySet> all;
    addCitySets(all);
    addRoomSets(all);
    addCloseUpSets(all);
    return all;
  }();
  return sets;
}

}  // namespace v2::story
