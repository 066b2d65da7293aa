/*
 * Builds the simple shapes that drawings are put together from: pools of light, straight lines,
 * polygons, crosshair ticks and smooth closed curves. The functions with Path in their name only
 * leave a path on the canvas for the caller to use, while glow, line and polygon paint at once.
 * The initializer_list overloads wrap their list in a span and pass it on, so the geometry is
 * written once.
 */
#include "content/art_kit.hpp"

namespace v2::art {

void glow(Canvas& c, double cx, double cy, double r, const Color& color, double alpha) {
  c.circle(cx, cy, r);
  c.fill(Gradient::radialFrom(cx, cy, 0, r,
                              {{0, color.withAlpha(alpha)},
                               {0.5, color.withAlpha(alpha * 0.35)},
                               {1, color.withAlpha(0)}}));
}

void line(Canvas& c, double x0, double y0, double x1, double y1, const Color& color, double width) {
  c.beginPath();
  c.moveTo(x0, y0);
  c.lineTo(x1, y1);
  c.stroke(color, width);
}

void polygonPath(Canvas& c, std::span<const Point> pts) {
  // Starting the path before the empty check drops the old one, so a fill after an empty list
  // can't repaint the previous shape.
  c.beginPath();
  if (pts.empty()) return;
  c.moveTo(pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) c.lineTo(pts[i].x, pts[i].y);
  c.closePath();
}

void polygonPath(Canvas& c, std::initializer_list<Point> pts) {
  polygonPath(c, std::span<const Point>(pts.begin(), pts.size()));
}

void polygon(Canvas& c, std::span<const Point> pts, const Color& color) {
  polygonPath(c, pts);
  c.fill(color);
}

void polygon(Canvas& c, std::initializer_list<Point> pts, const Color& color) {
  polygon(c, std::span<const Point>(pts.begin(), pts.size()), color);
}

void crosshairPath(Canvas& c, double cx, double cy, double in, double out) {
  c.beginPath();
  c.moveTo(cx - out, cy);
  c.lineTo(cx - in, cy);
  c.moveTo(cx + in, cy);
  c.lineTo(cx + out, cy);
  c.moveTo(cx, cy - out);
  c.lineTo(cx, cy - in);
  c.moveTo(cx, cy + in);
  c.lineTo(cx, cy + out);
}

void smoothClosed(Canvas& c, std::span<const Point> pts) {
  const size_t n = pts.size();
  // The indexes below are taken modulo n, so an empty list has to leave here.
  if (n == 0) return;
  c.moveTo(pts[0].x, pts[0].y);
  // Each segment p1 -> p2 leaves p1 along the chord p0 -> p2 and reaches p2
  // along the chord p1 -> p3, a sixth of their lengths, so the curve turns
  // smoothly through every point and closes without a corner.
  for (size_t i = 0; i < n; ++i) {
    // Adding n before taking 1 away keeps the unsigned index from wrapping below zero: with four
    // points, i = 0 reads points 3, 0, 1 and 2.
    const Point p0 = pts[(i + n - 1) % n];
    const Point p1 = pts[i];
    const Point p2 = pts[(i + 1) % n];
    const Point p3 = pts[(i + 2) % n];
    c.curveTo(p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
              p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
  c.closePath();
}

void smoothClosed(Canvas& c, std::initializer_list<Point> pts) {
  smoothClosed(c, std::span<const Point>(pts.begin(), pts.size()));
}

void smoothPath(Canvas& c, std::span<const Point> pts) {
  c.beginPath();
  smoothClosed(c, pts);
}

void smoothPath(Canvas& c, std::initializer_list<Point> pts) {
  smoothPath(c, std::span<const Point>(pts.begin(), pts.size()));
}

}  // namespace v2::art
