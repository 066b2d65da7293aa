/*
 * Sorts a bitmap's pixels into boxes to copy and boxes to blend, leaving out what is wholly clear.
 * Each row of tiles is classified, neighbours of one kind are joined into runs, and a run with the
 * same extent as one in the row above lengthens that run's box. The boxes never overlap, so they
 * can be painted in any order.
 */
#include "platform/cairo/bitmap_tiles.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace v2 {

namespace {

enum class Kind : uint8_t { Clear, Opaque, Mixed };

// The stride is in bytes and can exceed the width of the pixels, so the row is found in bytes
// before the cast.
const uint32_t* rowOf(const unsigned char* data, int stride, int y) {
  return reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
}

bool everyPixelOpaque(const unsigned char* data, int stride, int w, int h) {
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = rowOf(data, stride, y);
    // ANDing the pixels keeps the top byte, the alpha, at ff only if every pixel in the row has
    // it.
    uint32_t all = 0xff000000u;
    for (int x = 0; x < w; ++x) all &= row[x];
    if ((all & 0xff000000u) != 0xff000000u) return false;
  }
  return true;
}

// A run of tiles of one kind in a row of tiles, [from, to) in tiles.
struct Run {
  int from;
  int to;
  Kind kind;
  std::size_t box;  // its box in the output, once placed
};

}  // namespace

BitmapTiles BitmapTiles::of(cairo_surface_t* surface) {
  BitmapTiles out;
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  if (w <= 0 || h <= 0) return out;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32 || data == nullptr) {
    out.blend.push_back({0, 0, w, h});
    return out;
  }
  // A bitmap of 128 by 127 takes this path; 128 by 128 is sorted into tiles.
  if (static_cast<long>(w) * h < kSortFromPixels) {
    (everyPixelOpaque(data, stride, w, h) ? out.copy : out.blend).push_back({0, 0, w, h});
    return out;
  }

  // Rounded up, so a width of 70 gives 3 tiles, the last 6 pixels wide.
  const int cols = (w + kTile - 1) / kTile;
  std::vector<uint32_t> all(static_cast<std::size_t>(cols));
  std::vector<uint32_t> any(static_cast<std::size_t>(cols));
  std::vector<Run> above;
  std::vector<Run> here;
  for (int top = 0; top < h; top += kTile) {
    const int bottom = std::min(h, top + kTile);
    // All ones and all zeros are the neutral starts for AND and OR.
    std::fill(all.begin(), all.end(), 0xffffffffu);
    std::fill(any.begin(), any.end(), 0u);
    for (int y = top; y < bottom; ++y) {
      const uint32_t* row = rowOf(data, stride, y);
      for (int t = 0; t < cols; ++t) {
        const int x1 = std::min(w, (t + 1) * kTile);
        uint32_t a = all[static_cast<std::size_t>(t)];
        uint32_t o = any[static_cast<std::size_t>(t)];
        for (int x = t * kTile; x < x1; ++x) {
          a &= row[x];
          o |= row[x];
        }
        all[static_cast<std::size_t>(t)] = a;
        any[static_cast<std::size_t>(t)] = o;
      }
    }
    // A clear tile is all zeros: premultiplied colour that adds nothing.
    here.clear();
    for (int t = 0; t < cols; ++t) {
      const std::size_t i = static_cast<std::size_t>(t);
      const Kind k = any[i] == 0                             ? Kind::Clear
                     : (all[i] & 0xff000000u) == 0xff000000u ? Kind::Opaque
                                                             : Kind::Mixed;
      if (!here.empty() && here.back().kind == k && here.back().to == t) {
        here.back().to = t + 1;
      } else {
        here.push_back({t, t + 1, k, 0});
      }
    }
    // A run that continues one of the row above grows its box downwards.
    for (Run& r : here) {
      if (r.kind == Kind::Clear) continue;
      std::vector<PixelBox>& boxes = r.kind == Kind::Opaque ? out.copy : out.blend;
      // The kind must match as well as the extent, since the stored index counts within one of the
      // two lists.
      const auto same = std::find_if(above.begin(), above.end(), [&](const Run& a) {
        return a.from == r.from && a.to == r.to && a.kind == r.kind;
      });
      if (same != above.end()) {
        r.box = same->box;
        // Recomputed from the box's top: one starting at 32 becomes 64 high when bottom is 96.
        boxes[r.box].height = bottom - boxes[r.box].y;
      } else {
        // An index is kept, not a pointer, because a later push_back can move the boxes.
        r.box = boxes.size();
        const int x0 = r.from * kTile;
        boxes.push_back({x0, top, std::min(w, r.to * kTile) - x0, bottom - top});
      }
    }
    // This row becomes the one above; the old one is cleared on the next pass.
    std::swap(above, here);
  }
  return out;
}

}  // namespace v2
