#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <cairo.h>

#include "platform/canvas.hpp"

namespace v2 {

// The stage the art is drawn for; the window stretches it on each axis.
inline constexpr double kCairoStageWidth = 480;
inline constexpr double kCairoStageHeight = 320;

// Resets `cr` to the stage transform for a target of w by h pixels: one stage
// unit is w/480 pixels across and h/320 pixels down.
void setStageTransform(cairo_t* cr, int w, int h);
// The same for a stage shown in the `viewport` rectangle of the target's pixels.
void setStageTransform(cairo_t* cr, const Rect& viewport);

// Writes `surface` as a PNG file; false on any failure.
bool writePng(cairo_surface_t* surface, const std::string& path);

// An RGB24 image of W by H pixels with a context set to the stage transform,
// cleared to black. Used by the headless backend, previews and tests.
class CairoFrame {
 public:
  CairoFrame(int width, int height);
  ~CairoFrame();
  CairoFrame(const CairoFrame&) = delete;
  CairoFrame& operator=(const CairoFrame&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  cairo_surface_t* surface() const { return surface_; }
  cairo_t* context() const { return cr_; }

  // Fills the whole image with `color` (alpha ignored).
  void clear(const Color& color = Color{});
  // The pixel at (x, y) as 0xRRGGBB; 0 outside the image.
  uint32_t pixel(int x, int y) const;
  bool writePng(const std::string& path) const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Draws one stage picture at w by h pixels and writes it to `path`.
bool renderStageToPng(const std::function<void(Canvas&)>& draw, int w, int h,
                      const std::string& path);

}  // namespace v2
