/*
 * Follows a drawing's commands without painting them. Each command mixes its opcode and rounded
 * arguments into one running hash, while a matrix, a clip box and two further boxes follow the
 * geometry. Points pass through the current matrix into the path's box, and painting cuts that box
 * to the clip and merges it into the ink's box. Hash and ink build up from construction with no
 * reset, so a probe serves one drawing and is read once that drawing is done.
 */
#include "content/drawing_probe.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace v2 {

namespace {

constexpr uint64_t kFnvOffset = 1469598103934665603ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;
// Stands in for infinity. An empty box starts inverted, minimum at +kHuge and maximum at -kHuge,
// so the first point taken in sets both sides.
constexpr double kHuge = 1e300;

// Mixed ahead of the arguments, so translate(1, 2) and scale(1, 2) hash differently.
enum Op : uint64_t {
  kSave = 1,
  kRestore,
  kTranslate,
  kScale,
  kRotate,
  kBeginPath,
  kMoveTo,
  kLineTo,
  kCurveTo,
  kArc,
  kClosePath,
  kRect,
  kFill,
  kFillGradient,
  kStroke,
  kClip,
  kBeginLayer,
  kEndLayer,
  kText,
  kCached,
};

}  // namespace

// mixNumber divides by the quantum, so zero or a negative one falls back to 0.001.
DrawingProbe::DrawingProbe(double quantum)
    : quantum_(quantum > 0 ? quantum : 0.001),
      hash_(kFnvOffset),
      clip_{-kHuge, -kHuge, kHuge, kHuge},
      px0_(kHuge),
      py0_(kHuge),
      px1_(-kHuge),
      py1_(-kHuge),
      x0_(kHuge),
      y0_(kHuge),
      x1_(-kHuge),
      y1_(-kHuge) {}

// A box still inverted means no ink was recorded.
Rect DrawingProbe::bounds() const {
  if (x1_ < x0_ || y1_ < y0_) return {};
  return {x0_, y0_, x1_ - x0_, y1_ - y0_};
}

// Zero padding gives 16 digits for any hash; the 17th char holds the terminator.
std::string DrawingProbe::key() const {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(hash_));
  return buf;
}

// Takes the low byte first by shifting, so the hash doesn't depend on the machine's byte order.
void DrawingProbe::mix(uint64_t v) {
  for (int i = 0; i < 8; ++i) {
    hash_ ^= (v >> (8 * i)) & 0xff;
    hash_ *= kFnvPrime;
  }
}

// With a quantum of 0.001, 1.2336 and 1.2344 both mix as 1234.
void DrawingProbe::mixNumber(double v) {
  // Rounding makes nearly equal drawings (a loop come round, a breath that
  // moves less than a pixel) share a key.
  mix(static_cast<uint64_t>(std::llround(v / quantum_)));
}

// Keeps its own step: under a quantum of 1, alphas 0.3 and 0.4 would both round to 0.
void DrawingProbe::mixRatio(double v) {
  mix(static_cast<uint64_t>(std::llround(v * 1000)));
}

void DrawingProbe::mixColor(const Color& c) {
  mixRatio(c.r);
  mixRatio(c.g);
  mixRatio(c.b);
  mixRatio(c.a);
}

// The matrix applies as the point is added, so later transforms leave it where it is.
void DrawingProbe::pathPoint(double x, double y) {
  const Point p = m_.apply({x, y});
  px0_ = std::min(px0_, p.x);
  py0_ = std::min(py0_, p.y);
  px1_ = std::max(px1_, p.x);
  py1_ = std::max(py1_, p.y);
}

// Under scale(2, 3) a pad of 2 grows the box by 6 on every side. The path's box is emptied
// afterwards, so each painting call needs a new path to add ink.
void DrawingProbe::inkPath(double pad) {
  if (px1_ >= px0_ && py1_ >= py0_) {
    // A pad in current units grows by the transform's larger axis.
    const double k = std::max(std::hypot(m_.a, m_.b), std::hypot(m_.c, m_.d)) * pad;
    const double ix0 = std::max(px0_ - k, clip_.x0);
    const double iy0 = std::max(py0_ - k, clip_.y0);
    const double ix1 = std::min(px1_ + k, clip_.x1);
    const double iy1 = std::min(py1_ + k, clip_.y1);
    if (ix1 > ix0 && iy1 > iy0) {
      x0_ = std::min(x0_, ix0);
      y0_ = std::min(y0_, iy0);
      x1_ = std::max(x1_, ix1);
      y1_ = std::max(y1_, iy1);
    }
  }
  px0_ = py0_ = kHuge;
  px1_ = py1_ = -kHuge;
}

void DrawingProbe::save() {
  mix(kSave);
  stack_.push_back({m_, clip_});
}

void DrawingProbe::restore() {
  mix(kRestore);
  // An unmatched restore still counts in the hash but leaves matrix and clip alone.
  if (stack_.empty()) return;
  m_ = stack_.back().m;
  clip_ = stack_.back().clip;
  stack_.pop_back();
}

void DrawingProbe::translate(double x, double y) {
  mix(kTranslate);
  mixNumber(x);
  mixNumber(y);
  // The offset runs along the current axes: after scale(2, 2), translate(5, 0) adds 10 to e.
  m_.e += m_.a * x + m_.c * y;
  m_.f += m_.b * x + m_.d * y;
}

void DrawingProbe::scale(double sx, double sy) {
  mix(kScale);
  // Scales in art mostly stretch a unit shape (an ellipse from a circle), so
  // they count as lengths.
  mixNumber(sx);
  mixNumber(sy);
  m_.a *= sx;
  m_.b *= sx;
  m_.c *= sy;
  m_.d *= sy;
}

void DrawingProbe::rotate(double radians) {
  mix(kRotate);
  // An angle turns a limb of some ten units: a quantum there moves it a quantum.
  mixNumber(radians * 10);
  const double cs = std::cos(radians);
  const double sn = std::sin(radians);
  // The copy is needed because a and b are overwritten before c and d are worked out from them.
  const Matrix o = m_;
  m_.a = o.a * cs + o.c * sn;
  m_.b = o.b * cs + o.d * sn;
  m_.c = o.c * cs - o.a * sn;
  m_.d = o.d * cs - o.b * sn;
}

void DrawingProbe::beginPath() {
  mix(kBeginPath);
  px0_ = py0_ = kHuge;
  px1_ = py1_ = -kHuge;
}

void DrawingProbe::moveTo(double x, double y) {
  mix(kMoveTo);
  mixNumber(x);
  mixNumber(y);
  pathPoint(x, y);
}

void DrawingProbe::lineTo(double x, double y) {
  mix(kLineTo);
  mixNumber(x);
  mixNumber(y);
  pathPoint(x, y);
}

void DrawingProbe::curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
  mix(kCurveTo);
  for (double v : {x1, y1, x2, y2, x3, y3}) mixNumber(v);
  // The control points' hull holds the curve.
  pathPoint(x1, y1);
  pathPoint(x2, y2);
  pathPoint(x3, y3);
}

void DrawingProbe::arc(double cx, double cy, double r, double a0, double a1) {
  mix(kArc);
  for (double v : {cx, cy, r}) mixNumber(v);
  // Angle times radius is a length along the arc, so it can be rounded by the quantum like other
  // lengths.
  mixNumber(a0 * r);
  mixNumber(a1 * r);
  // The whole circle's square: a little generous for short arcs.
  pathPoint(cx - r, cy - r);
  pathPoint(cx + r, cy - r);
  pathPoint(cx - r, cy + r);
  pathPoint(cx + r, cy + r);
}

void DrawingProbe::closePath() {
  mix(kClosePath);
}

void DrawingProbe::rect(double x, double y, double w, double h) {
  mix(kRect);
  for (double v : {x, y, w, h}) mixNumber(v);
  // All four corners count: turned by 45 degrees, a square's opposite corners can share one x and
  // hide its width.
  pathPoint(x, y);
  pathPoint(x + w, y);
  pathPoint(x, y + h);
  pathPoint(x + w, y + h);
}

void DrawingProbe::fill(const Color& color, bool evenOdd) {
  mix(kFill);
  mix(evenOdd ? 1 : 0);
  mixColor(color);
  inkPath(0);
}

void DrawingProbe::fill(const Gradient& g, bool evenOdd) {
  mix(kFillGradient);
  mix(evenOdd ? 1 : 0);
  mix(g.radial ? 1 : 0);
  for (double v : {g.x0, g.y0, g.r0, g.x1, g.y1, g.r1}) mixNumber(v);
  for (const auto& s : g.stops) {
    mixRatio(s.offset);
    mixColor(s.color);
  }
  inkPath(0);
}

void DrawingProbe::stroke(const Color& color, double width) {
  mix(kStroke);
  mixColor(color);
  mixNumber(width);
  // Half the stroke's width lies on each side of the path.
  inkPath(width / 2);
}

void DrawingProbe::clip(bool evenOdd) {
  mix(kClip);
  mix(evenOdd ? 1 : 0);
  // The clip narrows to the path's box (a box holds any clip shape).
  clip_.x0 = std::max(clip_.x0, px0_);
  clip_.y0 = std::max(clip_.y0, py0_);
  clip_.x1 = std::min(clip_.x1, px1_);
  clip_.y1 = std::min(clip_.y1, py1_);
  px0_ = py0_ = kHuge;
  px1_ = py1_ = -kHuge;
}

void DrawingProbe::beginLayer() {
  mix(kBeginLayer);
}

void DrawingProbe::endLayer(double alpha) {
  mix(kEndLayer);
  mixRatio(alpha);
}

// "AB" at size 10, left-aligned at (100, 50), measures 20 and gives a box from x 98 to 122 and y
// 39 to 54.
void DrawingProbe::text(const std::string& s, double x, double y, double size, Font font,
                        const Color& color, Align align) {
  mix(kText);
  for (char ch : s) mix(static_cast<unsigned char>(ch));
  for (double v : {x, y, size}) mixNumber(v);
  mix(static_cast<uint64_t>(font));
  mix(static_cast<uint64_t>(align));
  mixColor(color);
  // A box that holds the glyphs of any font: ascenders, descenders and the
  // widest advance the fonts have.
  const double w = measureText(s, size, font);
  const double left = align == Align::Left ? x : align == Align::Center ? x - w / 2 : x - w;
  px0_ = py0_ = kHuge;
  px1_ = py1_ = -kHuge;
  pathPoint(left - size * 0.2, y - size * 1.1);
  pathPoint(left + w + size * 0.2, y + size * 0.4);
  inkPath(0);
}

// Counts one full size per byte, whatever the font. A drawing that places things by measured
// widths is laid out with these while probed.
double DrawingProbe::measureText(const std::string& s, double size, Font) {
  return static_cast<double>(s.size()) * size;
}

// The draw callback is not run: key and area stand for the content, so the key must change
// whenever the content does. The whole area counts as ink.
void DrawingProbe::cached(const std::string& key, const Rect& area,
                          const std::function<void(Canvas&)>&) {
  mix(kCached);
  for (char ch : key) mix(static_cast<unsigned char>(ch));
  for (double v : {area.x, area.y, area.width, area.height}) mixNumber(v);
  px0_ = py0_ = kHuge;
  px1_ = py1_ = -kHuge;
  pathPoint(area.x, area.y);
  pathPoint(area.right(), area.bottom());
  pathPoint(area.x, area.bottom());
  pathPoint(area.right(), area.y);
  inkPath(0);
}

}  // namespace v2
