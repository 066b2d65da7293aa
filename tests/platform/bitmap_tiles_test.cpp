#include "platform/cairo/bitmap_tiles.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"

namespace v2 {
namespace {

constexpr int T = BitmapTiles::kTile;

// An ARGB bitmap with premultiplied pixels set by hand.
struct Bitmap {
  Bitmap(int w, int h) : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {}
  ~Bitmap() { cairo_surface_destroy(surface); }
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;
  void set(int x0, int y0, int w, int h, uint32_t argb) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = y0; y < y0 + h; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
      for (int x = x0; x < x0 + w; ++x) row[x] = argb;
    }
    cairo_surface_mark_dirty(surface);
  }
  cairo_surface_t* surface;
};

// Which of copy (1), blend (2) or neither (0) covers each pixel; -1 where
// boxes overlap.
std::vector<int> coverage(const BitmapTiles& t, int w, int h) {
  std::vector<int> at(static_cast<std::size_t>(w * h), 0);
  for (const auto* list : {&t.copy, &t.blend}) {
    const int mark = list == &t.copy ? 1 : 2;
    for (const PixelBox& b : *list) {
      for (int y = b.y; y < b.y + b.height; ++y) {
        for (int x = b.x; x < b.x + b.width; ++x) {
          int& v = at[static_cast<std::size_t>(y * w + x)];
          v = v == 0 ? mark : -1;
        }
      }
    }
  }
  return at;
}

TEST(BitmapTiles, SortsEachTileByWhatItsPixelsAre) {
  // Six tiles across, five down, the last column and row cut short.
  constexpr int kW = 5 * T + 10;
  constexpr int kH = 4 * T + 7;
  static_assert(static_cast<long>(kW) * kH >= BitmapTiles::kSortFromPixels);
  struct Case {
    const char* name;
    int x, y, w, h;
    uint32_t argb;
    int expect;  // at the middle of the patch: 0 left out, 1 copied, 2 blended
  };
  const Case cases[] = {
      {"an opaque tile is copied", 0, 0, T, T, 0xff204080, 1},
      {"a half-clear tile is blended", T + T / 2, 0, T / 2, T, 0xff204080, 2},
      {"a translucent tile is blended", 2 * T, 0, T, T, 0x80102040, 2},
      {"colour with no alpha still adds, so it is blended", 0, T, T, T, 0x00102040, 2},
      {"an opaque short tile at the edge is copied", 5 * T, 4 * T, 10, 7, 0xff00ff00, 1},
      {"a clear tile is left out", T, T, T, T, 0x00000000, 0},
  };
  Bitmap bitmap(kW, kH);
  for (const Case& k : cases) bitmap.set(k.x, k.y, k.w, k.h, k.argb);
  const BitmapTiles tiles = BitmapTiles::of(bitmap.surface);
  const std::vector<int> at = coverage(tiles, kW, kH);
  for (const Case& k : cases) {
    const int x = k.x + k.w / 2;
    const int y = k.y + k.h / 2;
    EXPECT_EQ(at[static_cast<std::size_t>(y * kW + x)], k.expect) << k.name;
  }
  for (int v : at) ASSERT_NE(v, -1) << "boxes overlap";
  EXPECT_FALSE(tiles.opaque());
}

TEST(BitmapTiles, RunsOfOneKindShareABox) {
  // An opaque body with a translucent rim one pixel wide, like a panel: the
  // body's tiles make one box, not one per tile.
  constexpr int kW = 8 * T;
  constexpr int kH = 6 * T;
  Bitmap bitmap(kW, kH);
  bitmap.set(0, 0, kW, kH, 0x80000000);
  bitmap.set(1, 1, kW - 2, kH - 2, 0xff336699);
  const BitmapTiles tiles = BitmapTiles::of(bitmap.surface);
  ASSERT_EQ(tiles.copy.size(), 1u);
  EXPECT_EQ(tiles.copy[0].x, T);
  EXPECT_EQ(tiles.copy[0].y, T);
  EXPECT_EQ(tiles.copy[0].width, kW - 2 * T);
  EXPECT_EQ(tiles.copy[0].height, kH - 2 * T);
  // The rim: a row of tiles above and below, a column each side between.
  EXPECT_EQ(tiles.blend.size(), 4u);
}

TEST(BitmapTiles, ASmallBitmapIsOneBox) {
  struct Case {
    const char* name;
    uint32_t argb;
    bool copied;
  };
  const Case cases[] = {{"opaque", 0xff102030, true}, {"translucent", 0x40102030, false}};
  for (const Case& k : cases) {
    Bitmap bitmap(40, 40);
    bitmap.set(0, 0, 40, 40, k.argb);
    const BitmapTiles tiles = BitmapTiles::of(bitmap.surface);
    EXPECT_EQ(tiles.copy.size() + tiles.blend.size(), 1u) << k.name;
    EXPECT_EQ(tiles.opaque(), k.copied) << k.name;
  }
}

// A layer painted tile by tile is the same picture, pixel for pixel, as the
// same bitmap blended in one go: over a pattern, at an odd place, under a
// round clip and inside a faded group.
TEST(BitmapTiles, PaintingByTilesChangesNoPixel) {
  struct Case {
    const char* name;
    bool roundClip;
    bool group;
  };
  const Case cases[] = {
      {"plain", false, false}, {"under a round clip", true, false}, {"in a group", false, true}};
  const auto background = [](Canvas& c) {
    for (int i = 0; i < 24; ++i) c.fillRect(i * 20, 0, 10, 320, Color::hex(0x30c050));
  };
  const Rect area{33.3, 21.7, 300, 220};
  const auto layer = [&](Canvas& c) {
    // A clear margin, a translucent shadow, an opaque body and text on it.
    c.roundedRect(area.x + 20, area.y + 24, 250, 180, 12);
    c.fill(Color::hex(0x000000, 0.4));
    c.roundedRect(area.x + 16, area.y + 16, 250, 180, 12);
    c.fill(Color::hex(0x203a60));
    c.text("STAKE 500", area.x + 40, area.y + 60, 18, Font::SansBold, Color::hex(0xffd060));
  };
  for (const Case& k : cases) {
    SurfaceCache cache;
    CairoFrame tiled(1920, 1080);
    CairoFrame whole(1920, 1080);
    const auto setUp = [&](CairoCanvas& c) {
      background(c);
      if (k.roundClip) {
        c.circle(200, 130, 90);
        c.clip();
      }
      if (k.group) c.beginLayer();
    };
    {
      CairoCanvas c(tiled.context(), cache);
      setUp(c);
      c.cached("layer", area, layer);
      if (k.group) c.endLayer(0.6);
    }
    cairo_surface_t* bitmap = cache.find("layer", 4, 3.375, area);
    ASSERT_NE(bitmap, nullptr) << k.name;
    const BitmapTiles* tiles = SurfaceCache::tiles(bitmap);
    ASSERT_NE(tiles, nullptr) << k.name;
    EXPECT_FALSE(tiles->copy.empty()) << k.name;
    {
      CairoCanvas c(whole.context(), cache);
      setUp(c);
      double x = area.x;
      double y = area.y;
      cairo_t* cr = whole.context();
      cairo_user_to_device(cr, &x, &y);
      cairo_save(cr);
      cairo_identity_matrix(cr);
      cairo_set_source_surface(cr, bitmap, std::round(x), std::round(y));
      cairo_paint(cr);
      cairo_restore(cr);
      if (k.group) c.endLayer(0.6);
    }
    int differing = 0;
    for (int y = 0; y < 1080; ++y) {
      for (int x = 0; x < 1920; ++x) differing += tiled.pixel(x, y) != whole.pixel(x, y);
    }
    EXPECT_EQ(differing, 0) << k.name;
  }
}

}  // namespace
}  // namespace v2
