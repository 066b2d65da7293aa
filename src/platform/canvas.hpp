#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/geometry.hpp"

namespace v2 {

struct Color {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;

  // 0xRRGGBB with a separate alpha.
  static constexpr Color hex(uint32_t rgb, double alpha = 1.0) {
    return {static_cast<double>((rgb >> 16) & 0xff) / 255.0,
            static_cast<double>((rgb >> 8) & 0xff) / 255.0, static_cast<double>(rgb & 0xff) / 255.0,
            alpha};
  }
  constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
  // Mixes towards `o` by t in [0, 1].
  constexpr Color mix(const Color& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
};

struct GradientStop {
  double offset = 0;
  Color color;
};

// A linear gradient from (x0, y0) to (x1, y1), or a radial one between the
// circles (x0, y0, r0) and (x1, y1, r1).
struct Gradient {
  bool radial = false;
  double x0 = 0, y0 = 0, r0 = 0;
  double x1 = 0, y1 = 0, r1 = 0;
  std::vector<GradientStop> stops;

  static Gradient linear(double x0, double y0, double x1, double y1,
                         std::vector<GradientStop> stops);
  static Gradient radialFrom(double cx, double cy, double r0, double r1,
                             std::vector<GradientStop> stops);
};

enum class Font {
  Sans,
  SansBold,
  Condensed,
  CondensedBold,
  Mono,
  MonoBold,
  Serif,
  SerifBold,
};

enum class Align { Left, Center, Right };

// The drawing surface the art draws on, in stage units (480 by 320 for the
// whole stage). Backends implement it; the engine and the game never see the
// pixels behind it. Paths follow the usual model: build a path, then fill,
// stroke or clip with it (each consumes the path).
class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void save() = 0;
  virtual void restore() = 0;
  virtual void translate(double x, double y) = 0;
  virtual void scale(double sx, double sy) = 0;
  virtual void rotate(double radians) = 0;

  virtual void beginPath() = 0;
  virtual void moveTo(double x, double y) = 0;
  virtual void lineTo(double x, double y) = 0;
  virtual void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) = 0;
  // Arc clockwise on screen (y grows downwards) from angle a0 to a1.
  virtual void arc(double cx, double cy, double r, double a0, double a1) = 0;
  virtual void closePath() = 0;
  virtual void rect(double x, double y, double w, double h) = 0;

  // evenOdd selects the even-odd fill rule (holes where paths overlap).
  virtual void fill(const Color& color, bool evenOdd = false) = 0;
  virtual void fill(const Gradient& gradient, bool evenOdd = false) = 0;
  virtual void stroke(const Color& color, double width) = 0;
  // Intersects the clip with the current path until the matching restore().
  virtual void clip(bool evenOdd = false) = 0;

  // Draws everything up to the matching endLayer() at `alpha` (a fade of a group).
  virtual void beginLayer() = 0;
  virtual void endLayer(double alpha) = 0;
  // beginLayer() for a group whose drawing the art keeps inside `area` (in
  // current units): a backend may leave out what falls outside it and make
  // the group only as large as the area, instead of the whole output.
  virtual void beginLayerIn(const Rect& /*area*/) { beginLayer(); }

  // Text at baseline y; x is the left edge, centre or right edge by `align`.
  virtual void text(const std::string& s, double x, double y, double size, Font font,
                    const Color& color, Align align = Align::Left) = 0;
  virtual double measureText(const std::string& s, double size, Font font) = 0;
  // The pen position before each byte of `s` and after its last byte
  // (s.size() + 1 values, the last the whole advance), for text laid out a
  // character at a time. Bytes inside a multi-byte character share the
  // position of its start. Backends may measure it in one pass.
  virtual std::vector<double> textAdvances(const std::string& s, double size, Font font);

  // Draws `draw` into a cached bitmap of `area` (in current units), once per
  // key and device scale, and paints the bitmap; for static layers.
  virtual void cached(const std::string& key, const Rect& area,
                      const std::function<void(Canvas&)>& draw) = 0;
  // cached() painted at `alpha` (0 draws nothing, 1 is cached()): a piece
  // that only fades. The fade is that of the drawing as one group bounded to
  // `area` (beginLayerIn); backends paint the bitmap faded instead of through
  // a layer.
  virtual void cachedFaded(const std::string& key, const Rect& area, double alpha,
                           const std::function<void(Canvas&)>& draw);
  // Like cached(), for a small part that moves rigidly: its bitmap may be
  // painted under any transform (turned, mirrored, on a fraction of a pixel),
  // drawn at the current transform's pixel density and resampled smoothly.
  // A person's head and torso are such parts. Where there are no pixels it is
  // cached().
  virtual void cachedPart(const std::string& key, const Rect& area,
                          const std::function<void(Canvas&)>& draw) {
    cached(key, area, draw);
  }
  // Cached drawings up to the matching restore() get bitmaps `detail` times
  // finer than the current transform, painted smoothly scaled down to it. A
  // camera zoom sets maxZoom / zoom, so every frame of the zoom shares the
  // bitmaps drawn for its closest view instead of drawing new ones. 1 (the
  // default) paints bitmaps pixel for pixel.
  virtual void setCacheDetail(double /*detail*/) {}
  // Pixels of a cached bitmap drawn here per current unit (the device scale
  // times the cache detail); lets the art key its bitmaps by what shows at
  // that size. 1 where there are no pixels.
  virtual double pixelScale() const { return 1; }
  // Device pixels per current unit along x and y, and where the current
  // origin lands in device pixels: lets a moving view put a picture on whole
  // pixels, where a blitted bitmap lands too. Identity where there are no
  // pixels.
  virtual Point deviceScale() const { return {1, 1}; }
  virtual Point deviceOrigin() const { return {0, 0}; }

  // False when nothing drawn inside `area` (in current units) could reach a
  // pixel, because it lies wholly outside the clip: art may then skip
  // drawing it. True where that is not known.
  virtual bool mayShow(const Rect& /*area*/) const { return true; }

  // Helpers built on the primitives above. Each starts a new path holding
  // just its shape.
  void roundedRect(double x, double y, double w, double h, double r);
  void circle(double cx, double cy, double r);
  void ellipse(double cx, double cy, double rx, double ry);
  // The same shapes added to the path being built, each a closed subpath of
  // its own: a hole for an even-odd fill, or one more part of an outline.
  void addRoundedRect(double x, double y, double w, double h, double r);
  void addCircle(double cx, double cy, double r);
  void addEllipse(double cx, double cy, double rx, double ry);
  void fillRect(double x, double y, double w, double h, const Color& color);
  // Splits `s` into lines no wider than `width`; '\n' forces a break.
  // Backends may remember the result.
  virtual std::vector<std::string> wrap(const std::string& s, double width, double size, Font font);
  // Draws wrapped text from baseline y, each line `lineHeight` below the last;
  // returns the baseline after the last line.
  double paragraph(const std::string& s, double x, double y, double width, double size,
                   double lineHeight, Font font, const Color& color, Align align = Align::Left);
};

}  // namespace v2
