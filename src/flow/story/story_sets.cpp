/*
 * Finds the story sets by name and gives their drawing code two helpers through SetFrame: script
 * parameters with fallbacks, and bitmaps for parts that never move. A still part is clipped to the
 * camera's reach, then cached under lookKey plus its own name.
 */
#include "flow/story/story_sets.hpp"

#include <algorithm>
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
    // The whole text must be a finite number: "12px" stops stod after 2 characters, so it gives
    // the fallback.
    return used == s.size() && std::isfinite(v) ? v : fallback;
  } catch (const std::exception&) {
    return fallback;
  }
}

Rect onWholePixels(const Canvas& c, const Rect& r) {
  const Point o = c.deviceOrigin();
  const Point k = c.deviceScale();
  if (k.x <= 0 || k.y <= 0) return r;
  // At origin 0 and scale 2, edges 10.3 and 20.3 become 10 and 20.5. The 1e-6 stops rounding error
  // adding a pixel to an aligned edge.
  const double x0 = (std::floor(o.x + k.x * r.x + 1e-6) - o.x) / k.x;
  const double y0 = (std::floor(o.y + k.y * r.y + 1e-6) - o.y) / k.y;
  const double x1 = (std::ceil(o.x + k.x * r.right() - 1e-6) - o.x) / k.x;
  const double y1 = (std::ceil(o.y + k.y * r.bottom() - 1e-6) - o.y) / k.y;
  return {x0, y0, x1 - x0, y1 - y0};
}

void SetFrame::still(Canvas& c, const std::string& part,
                     const std::function<void(Canvas&)>& draw) const {
  still(c, part, reach, draw);
}

void SetFrame::still(Canvas& c, const std::string& part, const Rect& area,
                     const std::function<void(Canvas&)>& draw) const {
  const double x0 = std::max(area.x, reach.x);
  const double y0 = std::max(area.y, reach.y);
  const double x1 = std::min(area.right(), reach.right());
  const double y1 = std::min(area.bottom(), reach.bottom());
  // Without lookKey, different panels would share one cache key.
  if (lookKey.empty() || x1 <= x0 || y1 <= y0) {
    draw(c);
    return;
  }
  const Rect shown{x0, y0, x1 - x0, y1 - y0};
  c.cached(lookKey + ":" + part, pan ? onWholePixels(c, shown) : shown, draw);
}

const std::map<std::string, StorySet>& storySets() {
  // Built once, on the first call.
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
