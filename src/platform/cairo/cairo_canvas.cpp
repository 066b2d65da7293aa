#include "platform/cairo/cairo_canvas.hpp"

#include <algorithm>
#include <cmath>

#include "platform/cairo/layer_builds.hpp"

namespace v2 {

namespace {

void setSource(cairo_t* cr, const Color& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

cairo_fill_rule_t rule(bool evenOdd) {
  return evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
}

}  // namespace

CairoCanvas::CairoCanvas(cairo_t* cr, SurfaceCache& cache, FontCache& fonts, Layers layers)
    : cr_(cr), cache_(cache), fonts_(fonts), layers_(layers) {
  // Bitmaps belong to one output size; a canvas over a new one drops them.
  cairo_surface_t* target = cairo_get_target(cr_);
  if (cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE) {
    cache_.useOutput(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
  }
  begin();
}

CairoCanvas::CairoCanvas(Nested, cairo_t* cr, SurfaceCache& cache, FontCache& fonts, Layers layers)
    : cr_(cr), cache_(cache), fonts_(fonts), layers_(layers) {
  begin();
}

void CairoCanvas::begin() {
  cairo_save(cr_);
  // Shapes are rasterised on a grid of 16 samples a pixel: far cheaper than
  // the finest grid, and only a few levels apart along edges. Bitmaps and
  // the output share it, so a cached layer is the picture drawn live.
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_FAST);
  cairo_set_font_options(cr_, FontCache::textOptions());
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr_);
}

CairoCanvas::~CairoCanvas() {
  while (!stack_.empty()) {
    if (stack_.back()) {
      endLayer(1.0);
    } else {
      restore();
    }
  }
  cairo_new_path(cr_);
  cairo_restore(cr_);
}

void CairoCanvas::save() {
  cairo_save(cr_);
  stack_.push_back(false);
  details_.push_back(detail_);
}

void CairoCanvas::restore() {
  if (stack_.empty() || stack_.back()) return;
  stack_.pop_back();
  cairo_restore(cr_);
  detail_ = details_.back();
  details_.pop_back();
}

void CairoCanvas::translate(double x, double y) {
  cairo_translate(cr_, x, y);
}
void CairoCanvas::scale(double sx, double sy) {
  // A zero scale would make the matrix singular and put the context in error.
  if (sx == 0 || sy == 0) sx = sy = 1e-9;
  cairo_scale(cr_, sx, sy);
}
void CairoCanvas::rotate(double radians) {
  cairo_rotate(cr_, radians);
}

void CairoCanvas::beginPath() {
  cairo_new_path(cr_);
}
void CairoCanvas::moveTo(double x, double y) {
  cairo_move_to(cr_, x, y);
}
void CairoCanvas::lineTo(double x, double y) {
  cairo_line_to(cr_, x, y);
}
void CairoCanvas::curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
  cairo_curve_to(cr_, x1, y1, x2, y2, x3, y3);
}
void CairoCanvas::arc(double cx, double cy, double r, double a0, double a1) {
  cairo_arc(cr_, cx, cy, r, a0, a1);
}
void CairoCanvas::closePath() {
  cairo_close_path(cr_);
}
void CairoCanvas::rect(double x, double y, double w, double h) {
  cairo_rectangle(cr_, x, y, w, h);
}

void CairoCanvas::fill(const Color& color, bool evenOdd) {
  setSource(cr_, color);
  cairo_set_fill_rule(cr_, rule(evenOdd));
  cairo_fill(cr_);
}

void CairoCanvas::fill(const Gradient& g, bool evenOdd) {
  cairo_pattern_t* p = g.radial ? cairo_pattern_create_radial(g.x0, g.y0, g.r0, g.x1, g.y1, g.r1)
                                : cairo_pattern_create_linear(g.x0, g.y0, g.x1, g.y1);
  for (const auto& s : g.stops) {
    cairo_pattern_add_color_stop_rgba(p, s.offset, s.color.r, s.color.g, s.color.b, s.color.a);
  }
  cairo_set_source(cr_, p);
  cairo_pattern_destroy(p);
  cairo_set_fill_rule(cr_, rule(evenOdd));
  cairo_fill(cr_);
}

void CairoCanvas::stroke(const Color& color, double width) {
  setSource(cr_, color);
  cairo_set_line_width(cr_, width);
  cairo_stroke(cr_);
}

void CairoCanvas::clip(bool evenOdd) {
  cairo_set_fill_rule(cr_, rule(evenOdd));
  cairo_clip(cr_);
}

void CairoCanvas::beginLayer() {
  cairo_push_group(cr_);
  stack_.push_back(true);
  details_.push_back(detail_);
}

void CairoCanvas::endLayer(double alpha) {
  // Saves opened inside the layer close with it.
  while (!stack_.empty() && !stack_.back()) restore();
  if (stack_.empty()) return;
  stack_.pop_back();
  detail_ = details_.back();
  details_.pop_back();
  cairo_pop_group_to_source(cr_);
  cairo_paint_with_alpha(cr_, std::clamp(alpha, 0.0, 1.0));
  // The group pattern stays the source until the next fill; drop it now.
  cairo_set_source_rgb(cr_, 0, 0, 0);
}

void CairoCanvas::setFont(double size, Font font) {
  cairo_set_font_face(cr_, fonts_.face(font));
  cairo_set_font_size(cr_, size);
}

void CairoCanvas::text(const std::string& s, double x, double y, double size, Font font,
                       const Color& color, Align align) {
  if (s.empty() || !(size > 0)) return;
  if (align != Align::Left) {
    const double w = measureText(s, size, font);
    x -= align == Align::Center ? w / 2 : w;
  }
  setFont(size, font);
  setSource(cr_, color);
  cairo_new_path(cr_);
  cairo_move_to(cr_, x, y);
  cairo_show_text(cr_, s.c_str());
  cairo_new_path(cr_);
}

double CairoCanvas::measureText(const std::string& s, double size, Font font) {
  return fonts_.measure(s, size, font);
}

std::vector<double> CairoCanvas::textAdvances(const std::string& s, double size, Font font) {
  return fonts_.advances(s, size, font);
}

std::vector<std::string> CairoCanvas::wrap(const std::string& s, double width, double size,
                                           Font font) {
  const TextKey key{s, font, size, width};
  if (auto lines = fonts_.wrapped(key)) return std::move(*lines);
  std::vector<std::string> lines = Canvas::wrap(s, width, size, font);
  fonts_.rememberWrapped(key, lines);
  return lines;
}

void CairoCanvas::cached(const std::string& key, const Rect& area,
                         const std::function<void(Canvas&)>& draw) {
  if (area.empty()) return;
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  // Only axis-aligned transforms map a bitmap onto whole device pixels; under
  // a rotation the layer is simply drawn directly.
  if (layers_ == Layers::Live || m.xy != 0 || m.yx != 0 || m.xx <= 0 || m.yy <= 0) {
    save();
    draw(*this);
    restore();
    return;
  }
  // The bitmap's own scale: finer than the device's under a cache detail.
  const bool exact = detail_ == 1;
  const double sx = m.xx * detail_;
  const double sy = m.yy * detail_;
  cairo_surface_t* surface = cache_.find(key, sx, sy, area);
  if (surface == nullptr) {
    const int w = std::max(1, static_cast<int>(std::ceil(area.width * sx - 1e-6)));
    const int h = std::max(1, static_cast<int>(std::ceil(area.height * sy - 1e-6)));
    // A layer that would not fit the whole budget is drawn live every time.
    if (!cache_.fits(w, h)) {
      save();
      draw(*this);
      restore();
      return;
    }
    if (builds_) {
      // Built within the frame's budget; still in the making, it is left out.
      // One wholly clipped away (warmed ahead of its screen) changes nothing.
      double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      cairo_clip_extents(cr_, &x0, &y0, &x1, &y1);
      const bool shown = Rect{x0, y0, x1 - x0, y1 - y0}.intersects(area);
      surface = builds_->build(cache_, fonts_, key, sx, sy, area, draw, shown);
      if (surface == nullptr) return;
    } else {
      surface = SurfaceCache::createBitmap(w, h);
      cairo_t* inner = cairo_create(surface);
      cairo_scale(inner, sx, sy);
      cairo_translate(inner, -area.x, -area.y);
      {
        CairoCanvas c(Nested{}, inner, cache_, fonts_, layers_);
        draw(c);
      }
      cairo_destroy(inner);
      cairo_surface_flush(surface);
      surface = cache_.store(key, sx, sy, area, surface);
      if (surface == nullptr) return;
    }
  }
  if (!exact) {
    // Scaled down to the current transform, smoothly.
    const double w = cairo_image_surface_get_width(surface);
    const double h = cairo_image_surface_get_height(surface);
    cairo_save(cr_);
    cairo_translate(cr_, area.x, area.y);
    cairo_scale(cr_, 1 / sx, 1 / sy);
    cairo_set_source_surface(cr_, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_BILINEAR);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, 0, 0, w, h);
    cairo_fill(cr_);
    cairo_restore(cr_);
    return;
  }
  // Paint in device space at a whole pixel so the bitmap is copied, not resampled.
  double dx = area.x;
  double dy = area.y;
  cairo_user_to_device(cr_, &dx, &dy);
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  cairo_set_source_surface(cr_, surface, std::round(dx), std::round(dy));
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
  // An opaque bitmap hides what lies under it: copying it is the same
  // picture as blending it, at about half the cost.
  if (SurfaceCache::opaque(surface)) cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  cairo_new_path(cr_);
  cairo_rectangle(cr_, std::round(dx), std::round(dy), cairo_image_surface_get_width(surface),
                  cairo_image_surface_get_height(surface));
  cairo_fill(cr_);
  cairo_restore(cr_);
}

void CairoCanvas::setCacheDetail(double detail) {
  // Finer only: a coarser bitmap would be blurred by scaling it up.
  detail_ = std::isfinite(detail) ? std::max(1.0, detail) : 1.0;
}

double CairoCanvas::pixelScale() const {
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  return std::sqrt(std::fabs(m.xx * m.yy - m.xy * m.yx)) * detail_;
}

Point CairoCanvas::deviceScale() const {
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  return {std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy)};
}

Point CairoCanvas::deviceOrigin() const {
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  return {m.x0, m.y0};
}

}  // namespace v2
