#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace v2 {

// A canvas that draws nothing: it follows a drawing's commands to learn the
// box its ink covers and a fingerprint of the commands. Two drawings with the
// same fingerprint look the same, so the fingerprint keys a cached bitmap of
// it without the drawing's own parameters (a pose that holds still, or a loop
// that comes round again, shares one bitmap).
class DrawingProbe : public Canvas {
 public:
  // Lengths closer than `quantum` units count as equal in the fingerprint:
  // a fraction of a pixel of the bitmap the fingerprint keys.
  explicit DrawingProbe(double quantum = 0.001);

  // The box the ink covers in the probe's own units (before any transform the
  // drawing applied), strokes' widths included; empty when nothing was drawn.
  Rect bounds() const;
  uint64_t fingerprint() const { return hash_; }
  // The fingerprint as a short text, for cache keys.
  std::string key() const;

  void save() override;
  void restore() override;
  void translate(double x, double y) override;
  void scale(double sx, double sy) override;
  void rotate(double radians) override;

  void beginPath() override;
  void moveTo(double x, double y) override;
  void lineTo(double x, double y) override;
  void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) override;
  void arc(double cx, double cy, double r, double a0, double a1) override;
  void closePath() override;
  void rect(double x, double y, double w, double h) override;

  void fill(const Color& color, bool evenOdd = false) override;
  void fill(const Gradient& gradient, bool evenOdd = false) override;
  void stroke(const Color& color, double width) override;
  void clip(bool evenOdd = false) override;

  void beginLayer() override;
  void endLayer(double alpha) override;

  void text(const std::string& s, double x, double y, double size, Font font, const Color& color,
            Align align = Align::Left) override;
  double measureText(const std::string& s, double size, Font font) override;

  void cached(const std::string& key, const Rect& area,
              const std::function<void(Canvas&)>& draw) override;

 private:
  // x' = a x + c y + e, y' = b x + d y + f
  struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
  };

  void mix(uint64_t v);
  // A length in current units, rounded to the quantum.
  void mixNumber(double v);
  // A number that is not a length (a scale, an alpha), rounded to a thousandth.
  void mixRatio(double v);
  void mixColor(const Color& c);
  // Adds a point of the path (in current units) to the path's box.
  void pathPoint(double x, double y);
  // Adds the path's box, grown by `pad` current units, to the ink.
  void inkPath(double pad);

  struct Box {
    double x0, y0, x1, y1;
  };
  struct State {
    Matrix m;
    Box clip;
  };

  double quantum_;
  uint64_t hash_;
  Matrix m_;
  // Ink outside this box (probe units) is clipped away.
  Box clip_;
  std::vector<State> stack_;
  // The current path's box, in probe units.
  double px0_, py0_, px1_, py1_;
  // The ink's box, in probe units.
  double x0_, y0_, x1_, y1_;
};

}  // namespace v2
