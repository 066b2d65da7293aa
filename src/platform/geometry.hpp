#pragma once

namespace v2 {

struct Point {
  double x = 0;
  double y = 0;
};

// Axis-aligned rectangle. Contains points on its left and top edges but not on
// its right and bottom edges, so that neighbouring rectangles never share a point.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
  // Two rectangles intersect when they share area; rectangles that only touch
  // along an edge or at a corner do not.
  bool intersects(const Rect& o) const {
    return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }
  Rect united(const Rect& o) const;
  Point center() const { return {x + width / 2, y + height / 2}; }
};

}  // namespace v2
