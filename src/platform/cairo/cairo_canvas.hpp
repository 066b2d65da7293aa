#pragma once

#include <cairo.h>

#include "platform/cairo/font_cache.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "platform/canvas.hpp"

namespace v2 {

class LayerBuilds;

// How a canvas paints the layers the art marks as cached: from their bitmaps,
// or drawn live from vectors every time (to measure what the bitmaps save and
// to check that they look the same).
enum class Layers { Cached, Live };

// Canvas over a Cairo context. The context is not owned and already carries
// the device transform (stage units to pixels). The canvas saves the context
// on construction and restores it on destruction, so its own state (and any
// save or layer left open by the art) never leaks into the caller's context.
//
// Lines are drawn with round joins and round caps, and shapes antialiased on a
// grid of 16 samples a pixel. Text is measured by the
// font cache (unhinted, independent of the device transform, so a layout is
// the same at every window size), which also remembers measurements and wraps.
class CairoCanvas : public Canvas {
 public:
  CairoCanvas(cairo_t* cr, SurfaceCache& cache, FontCache& fonts = FontCache::shared(),
              Layers layers = Layers::Cached);
  CairoCanvas(cairo_t* cr, SurfaceCache& cache, Layers layers)
      : CairoCanvas(cr, cache, FontCache::shared(), layers) {}
  ~CairoCanvas() override;
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;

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
  void beginLayerIn(const Rect& area) override;
  void endLayer(double alpha) override;

  void text(const std::string& s, double x, double y, double size, Font font, const Color& color,
            Align align = Align::Left) override;
  double measureText(const std::string& s, double size, Font font) override;
  std::vector<double> textAdvances(const std::string& s, double size, Font font) override;
  std::vector<std::string> wrap(const std::string& s, double width, double size,
                                Font font) override;

  void cached(const std::string& key, const Rect& area,
              const std::function<void(Canvas&)>& draw) override;
  void cachedFaded(const std::string& key, const Rect& area, double alpha,
                   const std::function<void(Canvas&)>& draw) override;
  void cachedPart(const std::string& key, const Rect& area,
                  const std::function<void(Canvas&)>& draw) override;
  void setCacheDetail(double detail) override;
  double pixelScale() const override;
  Point deviceScale() const override;
  Point deviceOrigin() const override;
  bool mayShow(const Rect& area) const override;

  cairo_t* context() const { return cr_; }
  // Builds missing layers within the frame's budget instead of all at once
  // (null: at once). Layers still in the making are left out of the frame.
  void setBuilds(LayerBuilds* builds) { builds_ = builds; }

 private:
  friend class LayerBuilds;  // draws the bands of a layer on a nested canvas
  // A canvas over a cached layer's own bitmap, which is not the output.
  struct Nested {};
  CairoCanvas(Nested, cairo_t* cr, SurfaceCache& cache, FontCache& fonts, Layers layers);
  void begin();
  // cached() and cachedFaded(): the bitmap of `key`, made when missing, painted
  // at `alpha` (below 1: as the drawing faded as one group bounded to `area`).
  void paintCached(const std::string& key, const Rect& area, double alpha,
                   const std::function<void(Canvas&)>& draw);
  // Makes room in the cache for the layer just opened.
  void roomForLayer();
  // Draws a cached layer's drawing into its bitmap (of `area` at sx, sy).
  void drawBitmap(cairo_surface_t* surface, double sx, double sy, const Rect& area,
                  const std::function<void(Canvas&)>& draw);
  // Bitmaps of at least this many pixels are drawn on up to kBandThreads
  // threads, a band of rows each.
  static constexpr long kBandsFromPixels = 512 * 1024;
  static constexpr unsigned kBandThreads = 4;
  // A part whose bitmap would be larger than this is drawn live: a figure
  // shown large (a story close-up) would fill the cache with its parts.
  static constexpr std::size_t kLargestPartBytes = 256 * 1024;
  // Paints a layer's bitmap scaled through a zoom from a bitmap of the
  // output's pixels while the zoom holds about still; false when it does not
  // apply and the bitmap is to be scaled onto the output as it is.
  bool paintHeldZoom(cairo_surface_t* surface, const std::string& key, const Rect& area, double sx,
                     double sy);
  void setFont(double size, Font font);
  // Draws `s` as text() does, for text under a cache detail (a camera's
  // zoom); false when it cannot, and nothing was drawn.
  bool showOnZoomGrid(const std::string& s, double x, double y, double size, Font font);

  cairo_t* cr_;
  SurfaceCache& cache_;
  FontCache& fonts_;
  Layers layers_;
  LayerBuilds* builds_ = nullptr;
  // Open save() and beginLayer() calls, innermost last, so unbalanced calls
  // are ignored instead of corrupting the context.
  enum class Level : unsigned char { Save, Layer, BoundedLayer };
  std::vector<Level> stack_;
  // The cache detail in force, and the one each open save or layer restores.
  double detail_ = 1;
  std::vector<double> details_;
};

}  // namespace v2
