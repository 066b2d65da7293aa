#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/cairo/cairo_frame.hpp"
#include "platform/geometry.hpp"

namespace v2::testing {

// How far a picture drawn from cached bitmaps may stray from the same picture
// drawn live: a bitmap lands on the nearest whole pixel, so edges move by up
// to half a pixel, while a stale bitmap differs over whole shapes or texts.
inline constexpr int kPictureTolerance = 24;  // of 255, in any channel
inline constexpr double kMaxDifferingShare = 0.01;

// The pixel at (x, y) of `frame` as 0xRRGGBB (inside the image).
inline uint32_t framePixel(const CairoFrame& frame, int x, int y) {
  const unsigned char* p =
      cairo_image_surface_get_data(frame.surface()) +
      static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(frame.surface()) +
      static_cast<std::ptrdiff_t>(x) * 4;
  uint32_t v = 0;
  std::copy_n(p, sizeof v, reinterpret_cast<unsigned char*>(&v));
  return v & 0xffffffu;
}

// The share of the pixels inside `area` (stage units at `scale` pixels each)
// whose red, green or blue differs between `a` and `b` by more than `tolerance`.
inline double differingShare(const CairoFrame& a, const CairoFrame& b, const Rect& area,
                             double scale, int tolerance = kPictureTolerance) {
  cairo_surface_flush(a.surface());
  cairo_surface_flush(b.surface());
  const int x0 = std::max(0, static_cast<int>(area.x * scale));
  const int y0 = std::max(0, static_cast<int>(area.y * scale));
  const int x1 = std::min(a.width(), static_cast<int>(std::ceil(area.right() * scale)));
  const int y1 = std::min(a.height(), static_cast<int>(std::ceil(area.bottom() * scale)));
  long differing = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const uint32_t p = framePixel(a, x, y);
      const uint32_t q = framePixel(b, x, y);
      int worst = 0;
      for (int s = 0; s < 24; s += 8) {
        worst = std::max(
            worst, std::abs(static_cast<int>((p >> s) & 0xff) - static_cast<int>((q >> s) & 0xff)));
      }
      if (worst > tolerance) ++differing;
    }
  }
  return static_cast<double>(differing) / std::max(1, (x1 - x0) * (y1 - y0));
}

}  // namespace v2::testing
