/*
 * Tells which surface a point of a scene lies on. A table asks its regions in order, and a region
 * answers by its frame limit first and then by its polygon. `rect` is a four-corner `polygon`, so
 * both shapes share one inside test.
 */
#include "missions/kit/surfaces.hpp"

#include <utility>

namespace v2::mission_kit {

bool SurfaceRegion::contains(Point p, int frame) const {
  // Frame 0, the default of `SurfaceTable::at`, is below a positive `first`, so it misses the
  // regions limited to some frames.
  if (first > 0 && (frame < first || frame > last)) return false;
  // Even-odd crossing test: a point on a left or top edge counts as inside,
  // as for rectangles, so neighbouring regions never share a point.
  bool inside = false;
  const size_t n = outline.size();
  // With an empty outline `j` wraps round, but the loop body never runs and the point counts as
  // outside.
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const Point& a = outline[i];
    const Point& b = outline[j];
    // The two ends differ in y here, so the division below cannot be by zero.
    if ((a.y > p.y) != (b.y > p.y)) {
      const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (p.x >= x) inside = !inside;
    }
  }
  return inside;
}

SurfaceRegion SurfaceRegion::during(int firstFrame, int lastFrame) const {
  SurfaceRegion r = *this;
  r.first = firstFrame;
  r.last = lastFrame;
  return r;
}

SurfaceRegion rect(Surface kind, double x, double y, double width, double height) {
  return polygon(kind, {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
}

SurfaceRegion polygon(Surface kind, std::vector<Point> outline) {
  SurfaceRegion r;
  r.kind = kind;
  r.outline = std::move(outline);
  return r;
}

Surface SurfaceTable::at(Point p, int frame) const {
  for (const SurfaceRegion& r : regions) {
    if (r.contains(p, frame)) return r.kind;
  }
  return fallback;
}

const char* nameOf(Surface kind) {
  switch (kind) {
    case Surface::Dust:
      return "dust";
    case Surface::Metal:
      return "metal";
    case Surface::Glass:
      return "glass";
    case Surface::Water:
      return "water";
    case Surface::Air:
      return "air";
  }
  return "dust";
}

}  // namespace v2::mission_kit
