#include "platform/cairo/cairo_canvas.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include <system_error>
#include <thread>
#include <vector>

#include "platform/cairo/bitmap_tiles.hpp"
#include "platform/cairo/layer_builds.hpp"
#include "platform/cairo/turned_paint.hpp"
#include "platform/threads.hpp"

namespace v2 {

namespace {

// The box on the device that `area` in current units covers, corners first
// to last (x0, y0, x1, y1), under any transform.
std::array<double, 4> deviceBox(cairo_t* cr, const Rect& area) {
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (Point p : {Point{area.x, area.y}, Point{area.right(), area.y}, Point{area.x, area.bottom()},
                  Point{area.right(), area.bottom()}}) {
    cairo_user_to_device(cr, &p.x, &p.y);
    x0 = std::min(x0, p.x);
    y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1, y1};
}

void setSource(cairo_t* cr, const Color& c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

cairo_fill_rule_t rule(bool evenOdd) {
  return evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING;
}

// A drawing taken down as the calls it makes, to be played again on other
// canvases: the bands of a large bitmap, on several threads at once. It keeps
// the transform, so a drawing that asks for its scale takes the path it would
// take on its bitmap, and measures text on the shared font cache. Text drawn
// and cached layers of its own are not taken down: a drawing with them is
// drawn as it is, on the calling thread.
class Recording : public Canvas {
 public:
  Recording(FontCache& fonts, double sx, double sy, const Rect& area) : fonts_(fonts) {
    cairo_matrix_init_scale(&m_, sx, sy);
    cairo_matrix_translate(&m_, -area.x, -area.y);
  }
  // Whether every call was taken down.
  bool complete() const { return complete_; }
  void playOn(Canvas& c) const {
    for (const auto& call : calls_) call(c);
  }

  void save() override {
    stack_.push_back(m_);
    add([](Canvas& c) { c.save(); });
  }
  void restore() override {
    if (!stack_.empty()) {
      m_ = stack_.back();
      stack_.pop_back();
    }
    add([](Canvas& c) { c.restore(); });
  }
  void translate(double x, double y) override {
    cairo_matrix_translate(&m_, x, y);
    add([=](Canvas& c) { c.translate(x, y); });
  }
  void scale(double sx, double sy) override {
    cairo_matrix_scale(&m_, sx, sy);
    add([=](Canvas& c) { c.scale(sx, sy); });
  }
  void rotate(double radians) override {
    cairo_matrix_rotate(&m_, radians);
    add([=](Canvas& c) { c.rotate(radians); });
  }
  void beginPath() override {
    add([](Canvas& c) { c.beginPath(); });
  }
  void moveTo(double x, double y) override {
    add([=](Canvas& c) { c.moveTo(x, y); });
  }
  void lineTo(double x, double y) override {
    add([=](Canvas& c) { c.lineTo(x, y); });
  }
  void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) override {
    add([=](Canvas& c) { c.curveTo(x1, y1, x2, y2, x3, y3); });
  }
  void arc(double cx, double cy, double r, double a0, double a1) override {
    add([=](Canvas& c) { c.arc(cx, cy, r, a0, a1); });
  }
  void closePath() override {
    add([](Canvas& c) { c.closePath(); });
  }
  void rect(double x, double y, double w, double h) override {
    add([=](Canvas& c) { c.rect(x, y, w, h); });
  }
  void fill(const Color& color, bool evenOdd) override {
    add([=](Canvas& c) { c.fill(color, evenOdd); });
  }
  void fill(const Gradient& gradient, bool evenOdd) override {
    add([=](Canvas& c) { c.fill(gradient, evenOdd); });
  }
  void stroke(const Color& color, double width) override {
    add([=](Canvas& c) { c.stroke(color, width); });
  }
  void clip(bool evenOdd) override {
    add([=](Canvas& c) { c.clip(evenOdd); });
  }
  void beginLayer() override {
    stack_.push_back(m_);
    add([](Canvas& c) { c.beginLayer(); });
  }
  void beginLayerIn(const Rect& area) override {
    stack_.push_back(m_);
    add([=](Canvas& c) { c.beginLayerIn(area); });
  }
  void endLayer(double alpha) override {
    if (!stack_.empty()) {
      m_ = stack_.back();
      stack_.pop_back();
    }
    add([=](Canvas& c) { c.endLayer(alpha); });
  }
  void text(const std::string&, double, double, double, Font, const Color&, Align) override {
    complete_ = false;
  }
  double measureText(const std::string& s, double size, Font font) override {
    return fonts_.measure(s, size, font);
  }
  std::vector<double> textAdvances(const std::string& s, double size, Font font) override {
    return fonts_.advances(s, size, font);
  }
  void cached(const std::string&, const Rect&, const std::function<void(Canvas&)>&) override {
    complete_ = false;
  }
  void setCacheDetail(double) override { complete_ = false; }
  double pixelScale() const override { return std::sqrt(std::fabs(m_.xx * m_.yy - m_.xy * m_.yx)); }
  Point deviceScale() const override {
    return {std::hypot(m_.xx, m_.yx), std::hypot(m_.xy, m_.yy)};
  }
  Point deviceOrigin() const override { return {m_.x0, m_.y0}; }

 private:
  void add(std::function<void(Canvas&)> call) {
    if (complete_) calls_.push_back(std::move(call));
  }

  FontCache& fonts_;
  cairo_matrix_t m_;
  std::vector<cairo_matrix_t> stack_;
  std::vector<std::function<void(Canvas&)>> calls_;
  bool complete_ = true;
};

// Plays `recording` into `surface` (the bitmap of `area` at sx, sy) in bands
// of rows, one a thread. The rasteriser treats the rows next to a clip's edge
// a little differently, so each band is drawn on a bitmap of its own reaching
// a few rows beyond it, and only its own rows are copied: the bands join
// exactly as the drawing done in one go.
void playInBands(cairo_surface_t* surface, double sx, double sy, const Rect& area,
                 const Recording& recording, int threads) {
  constexpr int kSeamRows = 4;
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  cairo_surface_flush(surface);
  const auto band = [&](int from, int to) {
    const int top = std::max(0, from - kSeamRows);
    const int bottom = std::min(h, to + kSeamRows);
    cairo_surface_t* own = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, bottom - top);
    cairo_t* inner = cairo_create(own);
    cairo_translate(inner, 0, -top);
    cairo_scale(inner, sx, sy);
    cairo_translate(inner, -area.x, -area.y);
    {
      SurfaceCache unused(0);
      CairoCanvas c(inner, unused);
      recording.playOn(c);
    }
    cairo_destroy(inner);
    cairo_surface_flush(own);
    const unsigned char* src = cairo_image_surface_get_data(own);
    const int ownStride = cairo_image_surface_get_stride(own);
    for (int y = from; y < to; ++y) {
      std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride,
                  src + static_cast<std::ptrdiff_t>(y - top) * ownStride,
                  static_cast<std::size_t>(w) * 4);
    }
    cairo_surface_destroy(own);
  };
  std::vector<std::thread> helpers;
  const int rowsEach = (h + threads - 1) / threads;
  for (int i = 1; i < threads && i * rowsEach < h; ++i) {
    const int from = i * rowsEach;
    const int to = std::min(h, (i + 1) * rowsEach);
    try {
      helpers.emplace_back(band, from, to);
    } catch (const std::system_error&) {
      band(from, to);  // no thread to be had: this one draws the band
    }
  }
  band(0, std::min(h, rowsEach));
  for (auto& t : helpers) t.join();
  cairo_surface_mark_dirty(surface);
}

// Where a bitmap scaled through a zoom lands on the device: its pixels per
// unit and the device point of its area's origin.
struct ZoomPlace {
  double sx = 0, sy = 0;
  double ox = 0, oy = 0;
};

// Whether the picture placed by `a` lies within a quarter of a pixel of the
// one placed by `b` everywhere inside the device box [x0, x1) by [y0, y1):
// closer than that, a held picture cannot be told from the exact one.
bool withinAQuarterPixel(const ZoomPlace& a, const ZoomPlace& b, double x0, double y0, double x1,
                         double y1) {
  constexpr double kQuarter = 0.25;
  const auto off = [](double v, double oa, double sa, double ob, double sb) {
    return std::fabs(ob + (v - oa) * (sb / sa) - v);
  };
  return a.sx > 0 && a.sy > 0 && off(x0, a.ox, a.sx, b.ox, b.sx) <= kQuarter &&
         off(x1, a.ox, a.sx, b.ox, b.sx) <= kQuarter &&
         off(y0, a.oy, a.sy, b.oy, b.sy) <= kQuarter && off(y1, a.oy, a.sy, b.oy, b.sy) <= kQuarter;
}

// Kept on a zoomed layer's bitmap: where it was painted last.
const cairo_user_data_key_t kLastPlaceKey{};

// Kept on a held zoom's bitmap: the layer it was scaled from (its area and
// bitmap scale), where that layer landed, and the device box it covers.
struct HeldZoom {
  Rect area;
  double sx = 0, sy = 0;
  ZoomPlace place;
  int x = 0, y = 0, w = 0, h = 0;
};
const cairo_user_data_key_t kHeldZoomKey{};

template <typename T>
T* userData(cairo_surface_t* s, const cairo_user_data_key_t* key) {
  return static_cast<T*>(cairo_surface_get_user_data(s, key));
}

// The surface's `T`, made on first use; null when it cannot be attached.
template <typename T>
T* ensureUserData(cairo_surface_t* s, const cairo_user_data_key_t* key) {
  if (T* t = userData<T>(s, key)) return t;
  auto* t = new T{};
  if (cairo_surface_set_user_data(s, key, t, [](void* p) { delete static_cast<T*>(p); }) !=
      CAIRO_STATUS_SUCCESS) {
    delete t;
    return nullptr;
  }
  return t;
}

}  // namespace

CairoCanvas::CairoCanvas(cairo_t* cr, SurfaceCache& cache, FontCache& fonts, Layers layers)
    : cr_(cr), cache_(cache), fonts_(fonts), layers_(layers) {
  // Bitmaps belong to one output size; a canvas over a new one drops them.
  cairo_surface_t* target = cairo_get_target(cr_);
  if (cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE) {
    cache_.useOutput(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
  }
  cache_.beginFrame();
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
    if (stack_.back() != Level::Save) {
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
  stack_.push_back(Level::Save);
  details_.push_back(detail_);
}

void CairoCanvas::restore() {
  if (stack_.empty() || stack_.back() != Level::Save) return;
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

void CairoCanvas::roomForLayer() {
  // The layer's pixels are held until it is painted: bitmaps no frame needs
  // make way for them (its pages are only touched once drawn on).
  cairo_surface_t* group = cairo_get_group_target(cr_);
  if (cairo_surface_get_type(group) == CAIRO_SURFACE_TYPE_IMAGE) {
    cache_.makeRoomBeside(cairo_image_surface_get_width(group),
                          cairo_image_surface_get_height(group));
  }
}

void CairoCanvas::beginLayer() {
  cairo_push_group(cr_);
  roomForLayer();
  stack_.push_back(Level::Layer);
  details_.push_back(detail_);
}

void CairoCanvas::beginLayerIn(const Rect& area) {
  // A group is as large as the clip: clipped to the area's box on whole
  // device pixels, a card's fade costs the card's pixels, not the output's,
  // and nothing inside the area is cut.
  const auto [x0, y0, x1, y1] = deviceBox(cr_, area);
  if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) {
    beginLayer();
    return;
  }
  cairo_save(cr_);
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  cairo_identity_matrix(cr_);
  cairo_new_path(cr_);
  cairo_rectangle(cr_, std::floor(x0), std::floor(y0), std::ceil(x1) - std::floor(x0),
                  std::ceil(y1) - std::floor(y0));
  cairo_clip(cr_);
  cairo_set_matrix(cr_, &m);
  cairo_push_group(cr_);
  roomForLayer();
  stack_.push_back(Level::BoundedLayer);
  details_.push_back(detail_);
}

void CairoCanvas::endLayer(double alpha) {
  // Saves opened inside the layer close with it.
  while (!stack_.empty() && stack_.back() == Level::Save) restore();
  if (stack_.empty()) return;
  const bool bounded = stack_.back() == Level::BoundedLayer;
  stack_.pop_back();
  detail_ = details_.back();
  details_.pop_back();
  cairo_pop_group_to_source(cr_);
  cairo_paint_with_alpha(cr_, std::clamp(alpha, 0.0, 1.0));
  // The group pattern stays the source until the next fill; drop it now.
  cairo_set_source_rgb(cr_, 0, 0, 0);
  if (bounded) cairo_restore(cr_);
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
  if (detail_ == 1 || !showOnZoomGrid(s, x, y, size, font)) {
    cairo_move_to(cr_, x, y);
    cairo_show_text(cr_, s.c_str());
  }
  cairo_new_path(cr_);
}

bool CairoCanvas::showOnZoomGrid(const std::string& s, double x, double y, double size, Font font) {
  // Cairo keeps a font and its glyph images for every transform text is drawn
  // under and frees them only long after; text through a camera's zoom would
  // leave a new set each frame (about 200 KB a frame of a paragraph at
  // 1920x1080). Here the glyphs are drawn under the nearest transform of a
  // grid of scales 2^(1/48) apart, each at its own place: a glyph is at most
  // 0.75 % off its size, the line is where it would be, and a whole zoom uses a
  // few sets of glyphs.
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  const double det = m.xx * m.yy - m.xy * m.yx;
  if (!(std::fabs(det) > 1e-12) || !std::isfinite(det)) return false;
  const double scale = std::sqrt(std::fabs(det));
  constexpr double kSteps = 48;
  const double q = std::exp2(std::round(std::log2(scale) * kSteps) / kSteps);
  // The transform's shape (its turn and its aspect) on a fixed grid too, so
  // that equal shapes give equal transforms to the last bit.
  const auto shape = [&](double v) { return std::round(v / scale * 0x1p20) * 0x1p-20 * q; };
  const cairo_matrix_t grid{shape(m.xx), shape(m.yx), shape(m.xy), shape(m.yy), m.x0, m.y0};
  const double gridDet = grid.xx * grid.yy - grid.xy * grid.yx;
  if (!(std::fabs(gridDet) > 1e-12)) return false;

  cairo_scaled_font_t* sf = cairo_get_scaled_font(cr_);
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  if (cairo_scaled_font_text_to_glyphs(sf, 0, 0, s.data(), static_cast<int>(s.size()), &glyphs,
                                       &count, nullptr, nullptr, nullptr) != CAIRO_STATUS_SUCCESS) {
    return false;
  }
  // One glyph a character: each goes where the layout puts that character.
  const std::vector<double> pen = fonts_.advances(s, size, font);
  std::vector<double> at;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xc0) != 0x80) at.push_back(pen[i]);
  }
  if (static_cast<std::size_t>(count) != at.size()) {
    cairo_glyph_free(glyphs);
    return false;
  }
  for (int i = 0; i < count; ++i) {
    double gx = x + at[static_cast<std::size_t>(i)];
    double gy = y;
    cairo_user_to_device(cr_, &gx, &gy);
    glyphs[i].x = gx;
    glyphs[i].y = gy;
  }
  cairo_save(cr_);
  cairo_set_matrix(cr_, &grid);
  for (int i = 0; i < count; ++i) cairo_device_to_user(cr_, &glyphs[i].x, &glyphs[i].y);
  cairo_set_font_face(cr_, fonts_.face(font));
  cairo_set_font_size(cr_, size);
  cairo_show_glyphs(cr_, glyphs, count);
  cairo_restore(cr_);
  cairo_glyph_free(glyphs);
  return true;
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
  paintCached(key, area, 1, draw);
}

void CairoCanvas::cachedFaded(const std::string& key, const Rect& area, double alpha,
                              const std::function<void(Canvas&)>& draw) {
  if (!(alpha > 0)) return;
  paintCached(key, area, std::min(alpha, 1.0), draw);
}

void CairoCanvas::paintCached(const std::string& key, const Rect& area, double alpha,
                              const std::function<void(Canvas&)>& draw) {
  if (area.empty()) return;
  const bool faded = alpha < 1;
  // Drawn from vectors: faded, as one group bounded to the area.
  const auto live = [&] {
    if (!faded) {
      save();
      draw(*this);
      restore();
      return;
    }
    beginLayerIn(area);
    draw(*this);
    endLayer(alpha);
  };
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  // Only axis-aligned transforms map a bitmap onto whole device pixels; under
  // a rotation the layer is simply drawn directly.
  if (layers_ == Layers::Live || m.xy != 0 || m.yx != 0 || m.xx <= 0 || m.yy <= 0) {
    live();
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
      live();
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
      cache_.makeRoomFor(w, h);
      surface = SurfaceCache::createBitmap(w, h);
      drawBitmap(surface, sx, sy, area, draw);
      surface = cache_.store(key, sx, sy, area, surface);
      if (surface == nullptr) return;
    }
  }
  // A faded bitmap is blended at the fade through a mask of one value: the
  // picture of the group faded, without making the group.
  if (!exact) {
    if (paintHeldZoom(surface, key, area, sx, sy)) return;
    // Scaled down to the current transform, smoothly.
    const double w = cairo_image_surface_get_width(surface);
    const double h = cairo_image_surface_get_height(surface);
    cairo_save(cr_);
    cairo_translate(cr_, area.x, area.y);
    cairo_scale(cr_, 1 / sx, 1 / sy);
    cairo_set_source_surface(cr_, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_BILINEAR);
    cairo_new_path(cr_);
    if (faded) {
      cairo_rectangle(cr_, 0, 0, w, h);
      cairo_clip(cr_);
      cairo_paint_with_alpha(cr_, alpha);
    } else {
      if (SurfaceCache::opaque(surface)) cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
      // A bitmap that covers all the clip leaves is painted without an edge:
      // the compositor then resamples it without a mask.
      double cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
      cairo_clip_extents(cr_, &cx0, &cy0, &cx1, &cy1);
      if (cx0 >= 0 && cy0 >= 0 && cx1 <= w && cy1 <= h) {
        cairo_paint(cr_);
      } else {
        cairo_rectangle(cr_, 0, 0, w, h);
        cairo_fill(cr_);
      }
    }
    cairo_restore(cr_);
    return;
  }
  // Paint in device space at a whole pixel so the bitmap is copied, not resampled.
  double dx = area.x;
  double dy = area.y;
  cairo_user_to_device(cr_, &dx, &dy);
  cairo_save(cr_);
  cairo_identity_matrix(cr_);
  const double ox = std::round(dx);
  const double oy = std::round(dy);
  cairo_set_source_surface(cr_, surface, ox, oy);
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
  const BitmapTiles* tiles = SurfaceCache::tiles(surface);
  if (faded) {
    cairo_new_path(cr_);
    cairo_rectangle(cr_, ox, oy, cairo_image_surface_get_width(surface),
                    cairo_image_surface_get_height(surface));
    cairo_clip(cr_);
    cairo_paint_with_alpha(cr_, alpha);
  } else if (tiles == nullptr) {
    cairo_new_path(cr_);
    cairo_rectangle(cr_, ox, oy, cairo_image_surface_get_width(surface),
                    cairo_image_surface_get_height(surface));
    cairo_fill(cr_);
  } else {
    // Opaque pixels hide what lies under them: copying them is the same
    // picture as blending them, at a fraction of the cost; clear ones would
    // change nothing and are left out.
    const auto paintBoxes = [&](const std::vector<PixelBox>& boxes, cairo_operator_t op) {
      if (boxes.empty()) return;
      cairo_set_operator(cr_, op);
      cairo_new_path(cr_);
      for (const PixelBox& b : boxes) cairo_rectangle(cr_, ox + b.x, oy + b.y, b.width, b.height);
      cairo_fill(cr_);
    };
    paintBoxes(tiles->copy, CAIRO_OPERATOR_SOURCE);
    paintBoxes(tiles->blend, CAIRO_OPERATOR_OVER);
  }
  cairo_restore(cr_);
}

bool CairoCanvas::paintHeldZoom(cairo_surface_t* surface, const std::string& key, const Rect& area,
                                double sx, double sy) {
  // A zoom that moves slowly or holds still (the ends of a camera's move, a
  // slow ease) lands a layer within a fraction of a pixel of the last frame.
  // Such frames scale the layer once into a bitmap of the output's pixels
  // and blit it until the zoom has moved by a quarter of a pixel. Only a
  // layer that covers all the clip leaves takes this path: the bitmap is then
  // the clip's box, painted the way the scaled layer would be.
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  ZoomPlace now{m.xx, m.yy, area.x, area.y};
  cairo_user_to_device(cr_, &now.ox, &now.oy);
  cairo_identity_matrix(cr_);
  double cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
  cairo_clip_extents(cr_, &cx0, &cy0, &cx1, &cy1);
  cairo_set_matrix(cr_, &m);
  const int x0 = static_cast<int>(std::floor(cx0));
  const int y0 = static_cast<int>(std::floor(cy0));
  const int x1 = static_cast<int>(std::ceil(cx1));
  const int y1 = static_cast<int>(std::ceil(cy1));
  if (x1 <= x0 || y1 <= y0) return false;
  const double right = now.ox + cairo_image_surface_get_width(surface) * now.sx / sx;
  const double bottom = now.oy + cairo_image_surface_get_height(surface) * now.sy / sy;
  constexpr double kEdge = 1e-6;
  if (now.ox > x0 + kEdge || now.oy > y0 + kEdge || right < x1 - kEdge || bottom < y1 - kEdge) {
    return false;
  }
  const auto paint = [&](cairo_surface_t* held, const HeldZoom& h) {
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_set_source_surface(cr_, held, h.x, h.y);
    cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
    if (SurfaceCache::opaque(surface)) cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, x0, y0, x1 - x0, y1 - y0);
    cairo_fill(cr_);
    cairo_restore(cr_);
  };
  const std::string heldKey = "zoom:" + key;
  cairo_surface_t* held = cache_.findAny(heldKey);
  HeldZoom* h = held ? userData<HeldZoom>(held, &kHeldZoomKey) : nullptr;
  const bool sameLayer = h && h->area.x == area.x && h->area.y == area.y &&
                         h->area.width == area.width && h->area.height == area.height &&
                         h->sx == sx && h->sy == sy;
  if (sameLayer && h->x <= x0 && h->y <= y0 && h->x + h->w >= x1 && h->y + h->h >= y1 &&
      withinAQuarterPixel(h->place, now, x0, y0, x1, y1)) {
    paint(held, *h);
    return true;
  }
  // A bitmap of the output's pixels pays only where the next frame lands
  // about here too: the zoom moved by less than a quarter of a pixel since
  // the last frame.
  ZoomPlace* last = ensureUserData<ZoomPlace>(surface, &kLastPlaceKey);
  if (last == nullptr) return false;
  const bool slow = withinAQuarterPixel(*last, now, x0, y0, x1, y1);
  *last = now;
  if (!slow) return false;
  const int w = x1 - x0;
  const int hgt = y1 - y0;
  if (!held || !h || cairo_image_surface_get_width(held) != w ||
      cairo_image_surface_get_height(held) != hgt) {
    cache_.erase(heldKey);
    if (!cache_.fits(w, hgt)) return false;
    cache_.makeRoomFor(w, hgt);
    const Rect box{static_cast<double>(x0), static_cast<double>(y0), static_cast<double>(w),
                   static_cast<double>(hgt)};
    held = cache_.store(heldKey, now.sx, now.sy, box, SurfaceCache::createBitmap(w, hgt));
    if (held == nullptr) return false;
  }
  HeldZoom* info = ensureUserData<HeldZoom>(held, &kHeldZoomKey);
  if (info == nullptr) return false;
  *info = {area, sx, sy, now, x0, y0, w, hgt};
  // The layer scaled as it is painted on the output, on pixels x0, y0 on.
  cairo_t* into = cairo_create(held);
  cairo_translate(into, -x0, -y0);
  cairo_transform(into, &m);
  cairo_translate(into, area.x, area.y);
  cairo_scale(into, 1 / sx, 1 / sy);
  cairo_set_source_surface(into, surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(into), CAIRO_FILTER_BILINEAR);
  cairo_set_operator(into, CAIRO_OPERATOR_SOURCE);
  cairo_paint(into);
  cairo_destroy(into);
  cairo_surface_flush(held);
  paint(held, *info);
  return true;
}

void CairoCanvas::cachedPart(const std::string& key, const Rect& area,
                             const std::function<void(Canvas&)>& draw) {
  if (area.empty()) return;
  const auto live = [&] {
    save();
    draw(*this);
    restore();
  };
  if (layers_ == Layers::Live) return live();
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  // The larger of the transform's two scales, which no turn changes, on steps
  // of 2^(1/16) upwards: a part turning or breathing keeps its bitmap, and a
  // bitmap is never coarser than the pixels it lands on.
  const double a = m.xx * m.xx + m.yx * m.yx;
  const double b = m.xy * m.xy + m.yy * m.yy;
  const double c = m.xx * m.xy + m.yx * m.yy;
  const double largest =
      std::sqrt((a + b) / 2 + std::sqrt((a - b) * (a - b) / 4 + c * c)) * detail_;
  if (!std::isfinite(largest) || largest <= 1e-6) return live();
  const double s = std::exp2(std::ceil(std::log2(largest) * 16 - 1e-9) / 16);
  const int w = std::max(1, static_cast<int>(std::ceil(area.width * s - 1e-6)));
  const int h = std::max(1, static_cast<int>(std::ceil(area.height * s - 1e-6)));
  if (static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4 > kLargestPartBytes ||
      !cache_.fits(w, h)) {
    return live();
  }
  cairo_surface_t* surface = cache_.find(key, s, s, area);
  if (surface == nullptr) {
    cache_.makeRoomFor(w, h);
    surface = SurfaceCache::createBitmap(w, h);
    drawBitmap(surface, s, s, area, draw);
    surface = cache_.store(key, s, s, area, surface);
    if (surface == nullptr) return live();
  }
  // Turned and resampled by our own painter where it can; Cairo otherwise.
  cairo_matrix_t toDevice;
  cairo_matrix_t partToUser;
  cairo_matrix_init_scale(&partToUser, 1 / s, 1 / s);
  partToUser.x0 = area.x;
  partToUser.y0 = area.y;
  cairo_matrix_multiply(&toDevice, &partToUser, &m);
  cairo_new_path(cr_);
  if (paintTurned(cr_, surface, toDevice)) return;
  cairo_save(cr_);
  cairo_translate(cr_, area.x, area.y);
  cairo_scale(cr_, 1 / s, 1 / s);
  cairo_set_source_surface(cr_, surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

void CairoCanvas::drawBitmap(cairo_surface_t* surface, double sx, double sy, const Rect& area,
                             const std::function<void(Canvas&)>& draw) {
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  // Plays `drawing` on the rows [from, to) of the bitmap. Inside whole rows of
  // device pixels every pixel comes out as it would from the drawing done in
  // one go.
  const auto rows = [&](int from, int to, const std::function<void(Canvas&)>& drawing) {
    cairo_t* inner = cairo_create(surface);
    cairo_rectangle(inner, 0, from, w, to - from);
    cairo_clip(inner);
    cairo_scale(inner, sx, sy);
    cairo_translate(inner, -area.x, -area.y);
    {
      CairoCanvas c(Nested{}, inner, cache_, fonts_, layers_);
      drawing(c);
    }
    cairo_destroy(inner);
  };
  // A large bitmap of shapes alone (a backdrop) is taken down once and played
  // in bands on several threads at once: the first frame of a screen waits
  // for it far less, and the picture is the same whatever the threads' timing.
  const int threads =
      static_cast<int>(std::min(kBandThreads, std::max(1u, std::thread::hardware_concurrency())));
  if (!kCanStartThreads || threads < 2 || static_cast<long>(w) * h < kBandsFromPixels) {
    rows(0, h, draw);
  } else {
    Recording recording(fonts_, sx, sy, area);
    draw(recording);
    if (!recording.complete()) {
      rows(0, h, draw);
    } else {
      playInBands(surface, sx, sy, area, recording, threads);
    }
  }
  cairo_surface_flush(surface);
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

bool CairoCanvas::mayShow(const Rect& area) const {
  if (area.empty()) return false;
  // The area's box on the device against the clip's box there.
  const auto [x0, y0, x1, y1] = deviceBox(cr_, area);
  cairo_matrix_t m;
  cairo_get_matrix(cr_, &m);
  cairo_identity_matrix(cr_);
  double cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
  cairo_clip_extents(cr_, &cx0, &cy0, &cx1, &cy1);
  cairo_set_matrix(cr_, &m);
  // A pixel more each side for antialiased edges.
  return x1 + 1 > cx0 && x0 - 1 < cx1 && y1 + 1 > cy0 && y0 - 1 < cy1;
}

}  // namespace v2
