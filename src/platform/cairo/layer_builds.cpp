/*
 * Spreads the drawing of cached layers over several frames. beginFrame() decides from how the last
 * frame ended how much the next may draw; build() then draws bands into a layer's pending bitmap
 * for as long as mayBuild() allows, and hands the bitmap to the cache once its last row is done. A
 * pending layer that no build() call asked for during a frame loses its bitmap at the next
 * beginFrame().
 */
#include "platform/cairo/layer_builds.hpp"

#include <algorithm>
#include <cmath>

#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/surface_cache.hpp"

namespace v2 {

LayerBuilds::LayerBuilds(double budgetMs, Clock clock)
    : budgetMs_(budgetMs), clock_(std::move(clock)) {}

LayerBuilds::~LayerBuilds() {
  clear();
}

void LayerBuilds::clear() {
  for (Pending& p : pending_) cairo_surface_destroy(p.surface);
  pending_.clear();
}

void LayerBuilds::beginFrame(bool unlimited) {
  const double now = clock_();
  if (complete_ && held_ > 0) calm_ = kCalmFrames;
  // frameStart_ still holds the start of the frame just ended, the first incomplete one, so this
  // has to run before it is set to now.
  if (!complete_ && held_ == 0) holdStart_ = frameStart_;
  held_ = complete_ ? 0 : held_ + 1;
  if (calm_ > 0) --calm_;
  std::erase_if(pending_, [](Pending& p) {
    if (!p.wanted) cairo_surface_destroy(p.surface);
    return !p.wanted;
  });
  for (Pending& p : pending_) p.wanted = false;
  const bool heldLongEnough =
      held_ >= kMaxHeldFrames || (held_ > 0 && now - holdStart_ >= kMaxHoldMs);
  unlimited_ = unlimited || heldLongEnough || calm_ > 0;
  frameStart_ = now;
  builtThisFrame_ = false;
  complete_ = true;
}

uint64_t LayerBuilds::identity(const std::string& key, double sx, double sy, const Rect& area) {
  // Used only to recognise layers built before; a collision merely makes a new layer finish in one
  // pass.
  uint64_t h = std::hash<std::string>{}(key);
  for (double d : {sx, sy, area.x, area.y, area.width, area.height}) {
    h = (h ^ std::hash<double>{}(d)) * 0x9e3779b97f4a7c15ull;
  }
  return h;
}

bool LayerBuilds::mayBuild(bool shown) const {
  const bool withinBudget = clock_() - frameStart_ < budgetMs_;
  // For a shown layer, the frame's first band is allowed even when the budget is already spent, so
  // work always moves on.
  return shown ? unlimited_ || !builtThisFrame_ || withinBudget : withinBudget;
}

cairo_surface_t* LayerBuilds::build(SurfaceCache& cache, FontCache& fonts, const std::string& key,
                                    double sx, double sy, const Rect& area,
                                    const std::function<void(Canvas&)>& draw, bool shown) {
  auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) {
    return p.key == key && p.sx == sx && p.sy == sy && p.area.x == area.x && p.area.y == area.y &&
           p.area.width == area.width && p.area.height == area.height;
  });
  const uint64_t id = identity(key, sx, sy, area);
  const bool again = shown && built_.contains(id);
  if (it == pending_.end()) {
    if (!again && !mayBuild(shown)) {
      if (shown) complete_ = false;
      return nullptr;
    }
    // The small subtraction absorbs rounding noise: 100.0000001 pixels gives 100 columns, not 101.
    const int w = std::max(1, static_cast<int>(std::ceil(area.width * sx - 1e-6)));
    const int h = std::max(1, static_cast<int>(std::ceil(area.height * sy - 1e-6)));
    cache.makeRoomFor(w, h);
    pending_.push_back({key, sx, sy, area, SurfaceCache::createBitmap(w, h)});
    it = pending_.end() - 1;
  }
  it->wanted = true;
  const int w = cairo_image_surface_get_width(it->surface);
  const int h = cairo_image_surface_get_height(it->surface);
  // A layer needed again is made in one pass, like any layer without builds.
  const int band = again ? h : std::max(16, kBandPixels / w);
  while (it->rowsDone < h && (again || mayBuild(shown))) {
    const int rows = std::min(band, h - it->rowsDone);
    cairo_t* inner = cairo_create(it->surface);
    // Whole rows of device pixels: inside the band every pixel comes out as
    // it would from the drawing done in one go.
    cairo_rectangle(inner, 0, it->rowsDone, w, rows);
    cairo_clip(inner);
    cairo_scale(inner, sx, sy);
    cairo_translate(inner, -area.x, -area.y);
    {
      CairoCanvas c(CairoCanvas::Nested{}, inner, cache, fonts, Layers::Cached);
      draw(c);
    }
    cairo_destroy(inner);
    it->rowsDone += rows;
    builtThisFrame_ = true;
  }
  if (it->rowsDone < h) {
    if (shown) complete_ = false;
    return nullptr;
  }
  built_.insert(id);
  cairo_surface_t* surface = it->surface;
  // Erasing the entry does not destroy its surface, and keeps clear() and beginFrame() from
  // destroying it once the cache has it.
  pending_.erase(it);
  cairo_surface_flush(surface);
  return cache.store(key, sx, sy, area, surface);
}

}  // namespace v2
