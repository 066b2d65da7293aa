/*
 * Draws stage art into an in-memory image and saves it as PNG. A CairoFrame owns an image surface
 * and a context scaled from stage units to its pixels; renderStageToPng() runs a drawing through a
 * canvas on such a frame, then writes the surface out.
 */
#include "platform/cairo/cairo_frame.hpp"

#include <algorithm>

#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/surface_cache.hpp"

namespace v2 {

// The old transform is replaced, so repeated calls do not add up: 960 by 640 pixels gives a scale
// of 2 on both axes.
void setStageTransform(cairo_t* cr, int w, int h) {
  cairo_identity_matrix(cr);
  cairo_scale(cr, w / kCairoStageWidth, h / kCairoStageHeight);
}

void setStageTransform(cairo_t* cr, const Rect& viewport) {
  cairo_identity_matrix(cr);
  // Translating before scaling keeps the viewport's corner in target pixels rather than stage
  // units.
  cairo_translate(cr, viewport.x, viewport.y);
  cairo_scale(cr, viewport.width / kCairoStageWidth, viewport.height / kCairoStageHeight);
}

bool writePng(cairo_surface_t* surface, const std::string& path) {
  if (surface == nullptr || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return false;
  cairo_surface_flush(surface);
  return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

CairoFrame::CairoFrame(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_)),
      cr_(cairo_create(surface_)) {
  clear();
  setStageTransform(cr_, width_, height_);
}

CairoFrame::~CairoFrame() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void CairoFrame::clear(const Color& color) {
  // The save brings the caller's transform and clip back afterwards; with a clip left in force,
  // part of the image would keep its old pixels.
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  cairo_reset_clip(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgb(cr_, color.r, color.g, color.b);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

uint32_t CairoFrame::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  uint32_t v = 0;
  std::copy_n(data + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * 4,
              sizeof v, reinterpret_cast<unsigned char*>(&v));
  // The top byte of an RGB24 pixel is unused, so it is masked off.
  return v & 0xffffffu;
}

bool CairoFrame::writePng(const std::string& path) const {
  return v2::writePng(surface_, path);
}

bool renderStageToPng(const std::function<void(Canvas&)>& draw, int w, int h,
                      const std::string& path) {
  CairoFrame frame(w, h);
  SurfaceCache cache;
  {
    // The inner scope ends the canvas, which restores the context, before the image is written.
    CairoCanvas canvas(frame.context(), cache);
    draw(canvas);
  }
  return frame.writePng(path);
}

}  // namespace v2
