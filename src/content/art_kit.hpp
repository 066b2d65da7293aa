#pragma once

#include <initializer_list>
#include <span>

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

// Point arithmetic for drawing code: offsets, differences and scaled vectors.
namespace v2 {

constexpr Point operator+(Point a, Point b) {
  return {a.x + b.x, a.y + b.y};
}
constexpr Point operator-(Point a, Point b) {
  return {a.x - b.x, a.y - b.y};
}
constexpr Point operator*(Point a, double s) {
  return {a.x * s, a.y * s};
}

}  // namespace v2

// The small drawing helpers every piece of art uses: the same shapes and
// colour steps in every scene, screen and person.
namespace v2::art {

constexpr double lerp(double a, double b, double t) {
  return a + (b - a) * t;
}
constexpr Point lerp(Point a, Point b, double t) {
  return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}

// A colour moved towards black or white by t in [0, 1], keeping its alpha.
constexpr Color darker(const Color& c, double t) {
  return c.mix(Color::hex(0x000000, c.a), t);
}
constexpr Color lighter(const Color& c, double t) {
  return c.mix(Color::hex(0xffffff, c.a), t);
}

// A stroked straight line.
void line(Canvas& c, double x0, double y0, double x1, double y1, const Color& color, double width);

// A soft round pool of light filled at (cx, cy): `alpha` of `color` at the
// centre, a third of that halfway out, nothing at radius r.
void glow(Canvas& c, double cx, double cy, double r, const Color& color, double alpha);

// A new path of straight edges through the points, closed back to the first;
// the caller fills, strokes or clips it.
void polygonPath(Canvas& c, std::span<const Point> pts);
void polygonPath(Canvas& c, std::initializer_list<Point> pts);
// The same path, filled.
void polygon(Canvas& c, std::span<const Point> pts, const Color& color);
void polygon(Canvas& c, std::initializer_list<Point> pts, const Color& color);

// A new path of the four ticks of a crosshair around (cx, cy), each from
// `in` to `out` away from the centre, leaving the middle open; stroke it.
void crosshairPath(Canvas& c, double cx, double cy, double in, double out);

// Adds a smooth closed curve through every point to the current path (a
// Catmull-Rom spline as cubic Bezier segments), so that several shapes can
// share one fill.
void smoothClosed(Canvas& c, std::span<const Point> pts);
void smoothClosed(Canvas& c, std::initializer_list<Point> pts);
// The same curve as a new path of its own, like polygonPath.
void smoothPath(Canvas& c, std::span<const Point> pts);
void smoothPath(Canvas& c, std::initializer_list<Point> pts);

}  // namespace v2::art
