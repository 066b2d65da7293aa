#include "platform/cairo/turned_paint.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace v2 {

namespace {

// Weights of the bilinear filter: 7 bits a direction, as the compositor
// behind Cairo uses, so both give the same picture.
constexpr int kWeightBits = 7;
constexpr int64_t kWeightMask = (1 << kWeightBits) - 1;

// Fixed point with 16 bits of fraction for the walk along a row.
constexpr int kFrac = 16;
constexpr int64_t kOne = int64_t{1} << kFrac;

const uint32_t* pixelRow(const uint8_t* data, int stride, int y) {
  return reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
}

// A pixel's four channels spread over the 16-bit lanes of a 64-bit word, so
// that weights of up to 8 bits multiply them all at once.
uint64_t spread(uint32_t p) {
  uint64_t v = p;
  v = (v | (v << 16)) & 0x0000ffff0000ffffull;
  v = (v | (v << 8)) & 0x00ff00ff00ff00ffull;
  return v;
}

uint32_t pack(uint64_t v) {
  v &= 0x00ff00ff00ff00ffull;
  v = (v | (v >> 8)) & 0x0000ffff0000ffffull;
  v = (v | (v >> 16)) & 0x00000000ffffffffull;
  return static_cast<uint32_t>(v);
}

constexpr uint64_t kLanes = 0x00ff00ff00ff00ffull;

// The four texels around a sample mixed by the weights of its fraction:
// down the columns first, then across, as the compositor's own filter does.
uint32_t bilinear(uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, uint32_t fx, uint32_t fy) {
  // Weights on 8 bits: the 7-bit fraction shifted up.
  const uint64_t dx = fx << (8 - kWeightBits);
  const uint64_t dy = fy << (8 - kWeightBits);
  const uint64_t left = ((spread(tl) * (256 - dy) + spread(bl) * dy) >> 8) & kLanes;
  const uint64_t right = ((spread(tr) * (256 - dy) + spread(br) * dy) >> 8) & kLanes;
  return pack((left * (256 - dx) + right * dx) >> 8);
}

// Premultiplied `src` over `dst`, every channel at once: dst * (255 - alpha)
// / 255 rounded as the compositor rounds, then the sum saturated.
uint32_t over(uint32_t src, uint32_t dst) {
  const uint64_t inverse = 255 - (src >> 24);
  uint64_t t = spread(dst) * inverse + 0x0080008000800080ull;
  t = ((t + ((t >> 8) & kLanes)) >> 8) & kLanes;
  uint64_t sum = t + spread(src);
  // A lane above 255 saturates.
  const uint64_t high = sum & 0x0100010001000100ull;
  sum |= high - (high >> 8);
  return pack(sum);
}

bool wholePixels(const cairo_rectangle_t& r) {
  return r.x == std::floor(r.x) && r.y == std::floor(r.y) && r.width == std::floor(r.width) &&
         r.height == std::floor(r.height);
}

}  // namespace

bool paintTurned(cairo_t* cr, cairo_surface_t* bitmap, const cairo_matrix_t& toDevice) {
  if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER) return false;
  cairo_surface_t* target = cairo_get_group_target(cr);
  if (target != cairo_get_target(cr) ||
      cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_surface_get_type(bitmap) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(bitmap) != CAIRO_FORMAT_ARGB32) {
    return false;
  }
  const cairo_format_t format = cairo_image_surface_get_format(target);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return false;
  double ox = 0, oy = 0;
  cairo_surface_get_device_offset(target, &ox, &oy);
  if (ox != 0 || oy != 0) return false;
  cairo_matrix_t fromDevice = toDevice;
  if (cairo_matrix_invert(&fromDevice) != CAIRO_STATUS_SUCCESS) return false;

  // The clip as rectangles of whole device pixels.
  cairo_matrix_t user;
  cairo_get_matrix(cr, &user);
  cairo_identity_matrix(cr);
  cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
  cairo_set_matrix(cr, &user);
  const int tw = cairo_image_surface_get_width(target);
  const int th = cairo_image_surface_get_height(target);
  // Only the clip's edges on the target count: one beyond it cuts nothing.
  const auto onTarget = [tw, th](cairo_rectangle_t r) {
    const double x0 = std::clamp(r.x, 0.0, double(tw));
    const double y0 = std::clamp(r.y, 0.0, double(th));
    const double x1 = std::clamp(r.x + r.width, 0.0, double(tw));
    const double y1 = std::clamp(r.y + r.height, 0.0, double(th));
    return cairo_rectangle_t{x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
  };
  bool usable = clip->status == CAIRO_STATUS_SUCCESS;
  for (int i = 0; usable && i < clip->num_rectangles; ++i) {
    clip->rectangles[i] = onTarget(clip->rectangles[i]);
    usable = wholePixels(clip->rectangles[i]);
  }
  if (!usable) {
    cairo_rectangle_list_destroy(clip);
    return false;
  }

  const int bw = cairo_image_surface_get_width(bitmap);
  const int bh = cairo_image_surface_get_height(bitmap);
  cairo_surface_flush(bitmap);
  const uint8_t* src = cairo_image_surface_get_data(bitmap);
  const int srcStride = cairo_image_surface_get_stride(bitmap);
  cairo_surface_flush(target);
  uint8_t* dst = cairo_image_surface_get_data(target);
  const int dstStride = cairo_image_surface_get_stride(target);
  const bool opaqueTarget = format == CAIRO_FORMAT_RGB24;

  // The device box the bitmap can touch: its corners grown by a pixel for
  // the filter's reach.
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (const auto& [cx, cy] : {std::pair{0.0, 0.0}, std::pair{double(bw), 0.0},
                               std::pair{0.0, double(bh)}, std::pair{double(bw), double(bh)}}) {
    double px = cx, py = cy;
    cairo_matrix_transform_point(&toDevice, &px, &py);
    x0 = std::min(x0, px);
    y0 = std::min(y0, py);
    x1 = std::max(x1, px);
    y1 = std::max(y1, py);
  }
  const int bx0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  const int by0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int bx1 = std::min(tw, static_cast<int>(std::ceil(x1)) + 1);
  const int by1 = std::min(th, static_cast<int>(std::ceil(y1)) + 1);

  // One step along a device row, in bitmap pixels.
  const auto fixed = [](double v) { return static_cast<int64_t>(std::llround(v * kOne)); };
  const int64_t stepX = fixed(fromDevice.xx);
  const int64_t stepY = fixed(fromDevice.yx);
  int changedX0 = tw, changedY0 = th, changedX1 = 0, changedY1 = 0;
  for (int i = 0; i < clip->num_rectangles; ++i) {
    const cairo_rectangle_t& r = clip->rectangles[i];
    const int cx0 = std::max(bx0, static_cast<int>(r.x));
    const int cy0 = std::max(by0, static_cast<int>(r.y));
    const int cx1 = std::min(bx1, static_cast<int>(r.x + r.width));
    const int cy1 = std::min(by1, static_cast<int>(r.y + r.height));
    if (cx0 >= cx1 || cy0 >= cy1) continue;
    changedX0 = std::min(changedX0, cx0);
    changedY0 = std::min(changedY0, cy0);
    changedX1 = std::max(changedX1, cx1);
    changedY1 = std::max(changedY1, cy1);
    for (int y = cy0; y < cy1; ++y) {
      // The sample of a pixel is taken at its centre; the filter's texels
      // lie half a texel either side.
      double sx = cx0 + 0.5, sy = y + 0.5;
      cairo_matrix_transform_point(&fromDevice, &sx, &sy);
      int64_t fx = fixed(sx) - kOne / 2;
      int64_t fy = fixed(sy) - kOne / 2;
      auto* row = reinterpret_cast<uint32_t*>(dst + static_cast<std::ptrdiff_t>(y) * dstStride);
      for (int x = cx0; x < cx1; ++x, fx += stepX, fy += stepY) {
        const int64_t ix = fx >> kFrac;
        const int64_t iy = fy >> kFrac;
        if (ix < -1 || iy < -1 || ix >= bw || iy >= bh) continue;
        const int tx = static_cast<int>(ix);
        const int ty = static_cast<int>(iy);
        uint32_t tl = 0, tr = 0, bl = 0, br = 0;
        if (tx >= 0 && ty >= 0 && tx + 1 < bw && ty + 1 < bh) {
          const uint32_t* top = pixelRow(src, srcStride, ty);
          const uint32_t* bottom = pixelRow(src, srcStride, ty + 1);
          tl = top[tx];
          tr = top[tx + 1];
          bl = bottom[tx];
          br = bottom[tx + 1];
        } else {
          // By an edge: what lies beyond it is transparent.
          const bool hasLeft = tx >= 0;
          const bool hasRight = tx + 1 < bw;
          if (ty >= 0) {
            const uint32_t* top = pixelRow(src, srcStride, ty);
            if (hasLeft) tl = top[tx];
            if (hasRight) tr = top[tx + 1];
          }
          if (ty + 1 < bh) {
            const uint32_t* bottom = pixelRow(src, srcStride, ty + 1);
            if (hasLeft) bl = bottom[tx];
            if (hasRight) br = bottom[tx + 1];
          }
        }
        uint32_t s = tl;
        // Flat art is mostly runs of one colour, which the filter keeps as
        // they are.
        if (tr != tl || bl != tl || br != tl) {
          const auto wx = static_cast<uint32_t>((fx >> (kFrac - kWeightBits)) & kWeightMask);
          const auto wy = static_cast<uint32_t>((fy >> (kFrac - kWeightBits)) & kWeightMask);
          s = bilinear(tl, tr, bl, br, wx, wy);
        }
        if (s == 0) continue;
        const uint32_t out = (s >> 24) == 255 ? s : over(s, row[x]);
        row[x] = opaqueTarget ? (out | 0xff000000u) : out;
      }
    }
  }
  cairo_rectangle_list_destroy(clip);
  if (changedX0 < changedX1 && changedY0 < changedY1) {
    cairo_surface_mark_dirty_rectangle(target, changedX0, changedY0, changedX1 - changedX0,
                                       changedY1 - changedY0);
  }
  return true;
}

}  // namespace v2
