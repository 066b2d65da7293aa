#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>

#include <cairo.h>

#include "platform/geometry.hpp"

namespace v2 {

// Bitmaps of static layers, one per key and device scale, kept across frames.
// A layer seen at a new scale (the window was resized) gets a new bitmap; each
// key keeps its most recently used kScalesPerKey bitmaps and drops older ones.
class SurfaceCache {
 public:
  static constexpr int kScalesPerKey = 2;

  SurfaceCache() = default;
  ~SurfaceCache();
  SurfaceCache(const SurfaceCache&) = delete;
  SurfaceCache& operator=(const SurfaceCache&) = delete;

  // The bitmap stored for (key, sx, sy) over `area`, or null.
  cairo_surface_t* find(const std::string& key, double sx, double sy, const Rect& area);
  // Stores `surface` (the cache takes the reference) and returns it.
  cairo_surface_t* store(const std::string& key, double sx, double sy, const Rect& area,
                         cairo_surface_t* surface);

  std::size_t size() const { return entries_.size(); }
  // Bytes of pixel memory held.
  std::size_t bytes() const;
  // Drops every bitmap of `key`.
  void erase(const std::string& key);
  void clear();

 private:
  struct Entry {
    std::string key;
    int64_t sx = 0;  // scale in millionths, so nearly equal scales share a bitmap
    int64_t sy = 0;
    Rect area;
    cairo_surface_t* surface = nullptr;
  };
  static int64_t quantize(double s);

  std::list<Entry> entries_;  // most recently used first
};

}  // namespace v2
