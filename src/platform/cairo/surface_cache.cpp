#include "platform/cairo/surface_cache.hpp"

#include <cmath>

namespace v2 {

SurfaceCache::~SurfaceCache() {
  clear();
}

int64_t SurfaceCache::quantize(double s) {
  return std::llround(s * 1e6);
}

cairo_surface_t* SurfaceCache::find(const std::string& key, double sx, double sy,
                                    const Rect& area) {
  const int64_t qx = quantize(sx);
  const int64_t qy = quantize(sy);
  for (auto it = entries_.begin(); it != entries_.end(); ++it) {
    if (it->key == key && it->sx == qx && it->sy == qy && it->area.x == area.x &&
        it->area.y == area.y && it->area.width == area.width && it->area.height == area.height) {
      entries_.splice(entries_.begin(), entries_, it);
      return entries_.front().surface;
    }
  }
  return nullptr;
}

cairo_surface_t* SurfaceCache::store(const std::string& key, double sx, double sy, const Rect& area,
                                     cairo_surface_t* surface) {
  entries_.push_front({key, quantize(sx), quantize(sy), area, surface});
  int seen = 0;
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->key == key && ++seen > kScalesPerKey) {
      cairo_surface_destroy(it->surface);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
  return surface;
}

std::size_t SurfaceCache::bytes() const {
  std::size_t total = 0;
  for (const auto& e : entries_) {
    total += static_cast<std::size_t>(cairo_image_surface_get_stride(e.surface)) *
             static_cast<std::size_t>(cairo_image_surface_get_height(e.surface));
  }
  return total;
}

void SurfaceCache::erase(const std::string& key) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->key == key) {
      cairo_surface_destroy(it->surface);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void SurfaceCache::clear() {
  for (auto& e : entries_) cairo_surface_destroy(e.surface);
  entries_.clear();
}

}  // namespace v2
