/*
 * Builds gradients and the compound canvas operations out of simpler ones: shapes from moves, arcs
 * and transforms, and text layout from measureText(). The shape methods named with "add" extend
 * the current path, while their counterparts begin a new path first and then call them.
 * paragraph() draws the lines that wrap() returns.
 */
#include "platform/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace v2 {

Gradient Gradient::linear(double x0, double y0, double x1, double y1,
                          std::vector<GradientStop> stops) {
  Gradient g;
  g.x0 = x0;
  g.y0 = y0;
  g.x1 = x1;
  g.y1 = y1;
  g.stops = std::move(stops);
  return g;
}

Gradient Gradient::radialFrom(double cx, double cy, double r0, double r1,
                              std::vector<GradientStop> stops) {
  Gradient g;
  g.radial = true;
  // Both ends share one centre and differ only in radius.
  g.x0 = g.x1 = cx;
  g.y0 = g.y1 = cy;
  g.r0 = r0;
  g.r1 = r1;
  g.stops = std::move(stops);
  return g;
}

void Canvas::roundedRect(double x, double y, double w, double h, double r) {
  beginPath();
  addRoundedRect(x, y, w, h, r);
}

void Canvas::circle(double cx, double cy, double r) {
  beginPath();
  addCircle(cx, cy, r);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) {
  if (rx <= 0 || ry <= 0) return;
  beginPath();
  addEllipse(cx, cy, rx, ry);
}

// Each shape starts its subpath with a move to its first point, so that it
// is not joined to what the path held before.
void Canvas::addRoundedRect(double x, double y, double w, double h, double r) {
  constexpr double pi = std::numbers::pi;
  // The radius is held to half the shorter side so that corners cannot overlap: 100 by 20 with r =
  // 30 gets r = 10. A negative radius or side ends up as 0 and takes the plain rectangle.
  r = std::max(0.0, std::min(r, std::min(w, h) / 2));
  if (r <= 0) {
    rect(x, y, w, h);
    return;
  }
  moveTo(x + w - r, y);
  arc(x + w - r, y + r, r, -pi / 2, 0);
  arc(x + w - r, y + h - r, r, 0, pi / 2);
  arc(x + r, y + h - r, r, pi / 2, pi);
  arc(x + r, y + r, r, pi, 3 * pi / 2);
  closePath();
}

void Canvas::addCircle(double cx, double cy, double r) {
  // This is the point at angle 0, where the arc starts, so no stray line leads into the circle.
  moveTo(cx + r, cy);
  arc(cx, cy, r, 0, 2 * std::numbers::pi);
  closePath();
}

void Canvas::addEllipse(double cx, double cy, double rx, double ry) {
  // A zero radius would give a scale that cannot be inverted.
  if (rx <= 0 || ry <= 0) return;
  save();
  translate(cx, cy);
  scale(rx, ry);
  // The scale supplies the radii: with rx = 30 and ry = 10 the unit circle starts at (cx + 30,
  // cy).
  addCircle(0, 0, 1);
  restore();
}

void Canvas::fillRect(double x, double y, double w, double h, const Color& color) {
  beginPath();
  rect(x, y, w, h);
  fill(color);
}

void Canvas::cachedFaded(const std::string& key, const Rect& area, double alpha,
                         const std::function<void(Canvas&)>& draw) {
  // Written as a negation so that a NaN alpha also draws nothing.
  if (!(alpha > 0)) return;
  if (alpha >= 1) {
    cached(key, area, draw);
    return;
  }
  // Alpha goes only to endLayer(), not into the key or the drawing, so one key serves every step
  // of a fade.
  beginLayerIn(area);
  cached(key, area, draw);
  endLayer(alpha);
}

std::vector<std::string> Canvas::wrap(const std::string& s, double width, double size, Font font) {
  std::vector<std::string> lines;
  std::istringstream paragraphs(s);
  std::string para;
  while (std::getline(paragraphs, para)) {
    std::istringstream words(para);
    std::string word;
    std::string line;
    while (words >> word) {
      const std::string candidate = line.empty() ? word : line + " " + word;
      // A line's first word is accepted unmeasured, so a word wider than `width` stands alone and
      // overflows instead of producing an empty line.
      if (!line.empty() && measureText(candidate, size, font) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
    }
    // A blank paragraph gives an empty line, so "a\n\nb" gives three lines; an empty string gives
    // none.
    lines.push_back(line);
  }
  return lines;
}

std::vector<double> Canvas::textAdvances(const std::string& s, double size, Font font) {
  std::vector<double> out(s.size() + 1, 0.0);
  double at = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // UTF-8 continuation bytes repeat the offset of their character's start. For "é" after "a",
    // entries 1 and 2 both hold the width of "a". Measuring whole prefixes keeps spacing between
    // characters in the result.
    if ((static_cast<unsigned char>(s[i]) & 0xc0) != 0x80)
      at = measureText(s.substr(0, i), size, font);
    out[i] = at;
  }
  out[s.size()] = measureText(s, size, font);
  return out;
}

double Canvas::paragraph(const std::string& s, double x, double y, double width, double size,
                         double lineHeight, Font font, const Color& color, Align align) {
  // The anchor for x = 10 and width = 100 is 10, 60 or 110 by alignment.
  const double ax = align == Align::Left ? x : align == Align::Center ? x + width / 2 : x + width;
  for (const auto& line : wrap(s, width, size, font)) {
    if (!line.empty()) text(line, ax, y, size, font, color, align);
    // Empty lines take up height too, so the returned y is where a following line would go.
    y += lineHeight;
  }
  return y;
}

}  // namespace v2
