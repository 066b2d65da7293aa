#include "platform/cairo/surface_cache.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"

namespace v2 {
namespace {

// A 10 by 10 ARGB bitmap: 400 bytes.
constexpr int kSide = 10;
constexpr std::size_t kBitmap = 4 * kSide * kSide;

cairo_surface_t* bitmap(int w = kSide, int h = kSide) {
  return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
}

const Rect kArea{0, 0, kSide, kSide};

bool has(SurfaceCache& cache, const std::string& key) {
  return cache.find(key, 1, 1, kArea) != nullptr;
}

// A cache with room for three bitmaps, holding a, b and c (c the newest).
class ThreeBitmaps : public ::testing::Test {
 protected:
  ThreeBitmaps() : cache(3 * kBitmap) {
    for (const char* key : {"a", "b", "c"}) cache.store(key, 1, 1, kArea, bitmap());
  }
  SurfaceCache cache;
};

TEST_F(ThreeBitmaps, DropsTheLeastRecentlyUsedFirst) {
  ASSERT_TRUE(has(cache, "a"));  // a is now the most recently used; b the least
  cache.store("d", 1, 1, kArea, bitmap());
  EXPECT_FALSE(has(cache, "b"));
  cache.store("e", 1, 1, kArea, bitmap());  // then c (a and d were used since)
  EXPECT_FALSE(has(cache, "c"));
  EXPECT_TRUE(has(cache, "a"));
  EXPECT_TRUE(has(cache, "d"));
  EXPECT_TRUE(has(cache, "e"));
}

TEST_F(ThreeBitmaps, AnAreaFoundAgainToTheRoundingOfItsArithmetic) {
  const struct {
    Rect area;
    bool found;
  } cases[] = {
      {{kArea.x + 1e-12, kArea.y - 1e-12, kArea.width + 1e-12, kArea.height}, true},
      {{kArea.x + 1e-3, kArea.y, kArea.width, kArea.height}, false},
      {{kArea.x, kArea.y, kArea.width, kArea.height - 1e-3}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cache.find("a", 1, 1, c.area) != nullptr, c.found)
        << c.area.x << "," << c.area.y << "," << c.area.width << "," << c.area.height;
  }
}

TEST_F(ThreeBitmaps, NeverHoldsMoreThanTheBudget) {
  // Sizes that do not divide the budget evenly, bigger and smaller.
  const struct {
    int w, h;
  } sizes[] = {{10, 10}, {17, 3}, {1, 1}, {20, 10}, {5, 29}, {30, 10}, {2, 2}};
  int n = 0;
  for (const auto& s : sizes) {
    cache.store("k" + std::to_string(n++), 1, 1, kArea, bitmap(s.w, s.h));
    EXPECT_LE(cache.bytes(), cache.budget()) << s.w << "x" << s.h;
    EXPECT_GE(cache.size(), 1u);
  }
  // The newest is always kept, however much it had to push out.
  EXPECT_TRUE(cache.find("k6", 1, 1, kArea));
  cache.setBudget(kBitmap);
  EXPECT_LE(cache.bytes(), kBitmap);
  EXPECT_TRUE(cache.find("k6", 1, 1, kArea)) << "a smaller budget drops the oldest first";
}

TEST_F(ThreeBitmaps, CountsItsBytesThroughEveryChange) {
  const struct {
    const char* what;
    std::function<void(SurfaceCache&)> change;
    std::size_t bytes;
  } steps[] = {
      {"erasing b", [](SurfaceCache& c) { c.erase("b"); }, 2 * kBitmap},
      {"a second scale of a pushes out the oldest, a",
       [](SurfaceCache& c) { c.store("a", 2, 2, kArea, bitmap(kSide, 2 * kSide)); }, 3 * kBitmap},
      {"a third, tiny one pushes out c",
       [](SurfaceCache& c) { c.store("a", 3, 3, kArea, bitmap(1, 1)); }, 2 * kBitmap + 4},
      {"a fourth drops the oldest scale of a",
       [](SurfaceCache& c) { c.store("a", 4, 4, kArea, bitmap(1, 1)); }, 8},
      {"a lookup changes nothing", [](SurfaceCache& c) { c.find("a", 3, 3, kArea); }, 8},
      {"clearing", [](SurfaceCache& c) { c.clear(); }, 0},
  };
  for (const auto& step : steps) {
    step.change(cache);
    EXPECT_EQ(cache.bytes(), step.bytes) << step.what;
  }
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(cache.peakBytes(), 3 * kBitmap) << "the peak outlives the bitmaps";
}

TEST_F(ThreeBitmaps, ABitmapLargerThanTheBudgetIsNotKept) {
  EXPECT_EQ(cache.store("huge", 1, 1, kArea, bitmap(kSide, 4 * kSide)), nullptr);
  EXPECT_FALSE(cache.find("huge", 1, 1, kArea));
  EXPECT_EQ(cache.bytes(), 3 * kBitmap) << "nothing was pushed out for it";
  EXPECT_TRUE(has(cache, "a"));
  EXPECT_TRUE(cache.fits(kSide, 3 * kSide));
  EXPECT_FALSE(cache.fits(kSide, 3 * kSide + 1));
}

// Room for a bitmap that is made and freed within a frame is taken only from
// bitmaps no recent frame used: one the last frame used may still be drawn
// later in this one.
TEST_F(ThreeBitmaps, RoomBesideTheBitmapsIsTakenFromWhatNoRecentFrameUsed) {
  cache.beginFrame();
  ASSERT_TRUE(has(cache, "b"));
  cache.beginFrame();
  ASSERT_TRUE(has(cache, "c"));
  EXPECT_EQ(cache.frameBytes(), kBitmap) << "only c so far in this frame";
  cache.makeRoomBeside(kSide, kSide);
  EXPECT_FALSE(has(cache, "a")) << "used by no frame since";
  EXPECT_EQ(cache.bytes(), 2 * kBitmap);
  cache.makeRoomBeside(kSide, 3 * kSide);
  EXPECT_TRUE(has(cache, "b")) << "the last frame used it";
  EXPECT_TRUE(has(cache, "c"));
  EXPECT_EQ(cache.frameBytes(), 2 * kBitmap);
  cache.beginFrame();
  EXPECT_EQ(cache.frameBytes(), 0u);
}

TEST_F(ThreeBitmaps, ANewOutputSizeDropsEveryBitmap) {
  cache.useOutput(960, 640);  // the first output: there was none before
  EXPECT_EQ(cache.size(), 0u);
  cache.store("a", 1, 1, kArea, bitmap());
  cache.useOutput(960, 640);
  EXPECT_EQ(cache.size(), 1u) << "the same size keeps them";
  cache.useOutput(1920, 1080);
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(cache.bytes(), 0u);
}

TEST(SurfaceCache, ABudgetNotSetInBytesFollowsTheOutput) {
  SurfaceCache following;
  SurfaceCache fixed(kBitmap);
  for (const auto& [w, h] : {std::pair{960, 640}, std::pair{1920, 1080}, std::pair{480, 320}}) {
    following.useOutput(w, h);
    fixed.useOutput(w, h);
    EXPECT_EQ(following.budget(), std::size_t{4} * SurfaceCache::kOutputFrames * w * h) << w;
    EXPECT_EQ(fixed.budget(), kBitmap) << w;
  }
  following.setBudget(kBitmap);
  following.useOutput(1920, 1080);
  EXPECT_EQ(following.budget(), kBitmap) << "a budget set in bytes stays";
}

// The n-th pixel of a bitmap whose rows have no padding.
uint32_t pixelAt(cairo_surface_t* s, int n) {
  uint32_t v = 0;
  std::memcpy(&v, cairo_image_surface_get_data(s) + std::size_t{4} * static_cast<std::size_t>(n),
              sizeof v);
  return v;
}

TEST(SurfaceCache, NewBitmapsOfEverySizeStartTransparentAndTakeDrawing) {
  for (const int side : {1, 10, 200, 1024}) {  // the larger ones get pages of their own
    cairo_surface_t* s = SurfaceCache::createBitmap(side, side);
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << side;
    EXPECT_EQ(cairo_image_surface_get_format(s), CAIRO_FORMAT_ARGB32);
    EXPECT_EQ(SurfaceCache::bytesOf(s), std::size_t{4} * side * side);
    cairo_surface_flush(s);
    const int last = side * side - 1;
    EXPECT_EQ(pixelAt(s, 0), 0u) << side;
    EXPECT_EQ(pixelAt(s, last / 2), 0u) << side;
    EXPECT_EQ(pixelAt(s, last), 0u) << side;
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    EXPECT_EQ(pixelAt(s, last), 0xff0000ffu) << side;
    SurfaceCache cache(std::size_t{8} << 20);
    EXPECT_EQ(cache.store("s", 1, 1, kArea, s), s);  // the cache releases it with the rest
  }
}

// --- Through the canvas -----------------------------------------------------

constexpr uint32_t kBlue = 0x0000ff;

TEST(SurfaceCacheOnACanvas, ALayerTooBigForTheBudgetIsDrawnLiveEveryFrame) {
  // A full-stage layer at 480x320 is 614400 bytes; the budget holds less.
  SurfaceCache cache(600000);
  CairoFrame frame(480, 320);
  int draws = 0;
  for (int i = 0; i < 3; ++i) {
    frame.clear();
    CairoCanvas c(frame.context(), cache);
    c.cached("sky", Rect{0, 0, 480, 320}, [&draws](Canvas& cc) {
      ++draws;
      cc.fillRect(100, 100, 50, 50, Color::hex(kBlue));
    });
  }
  EXPECT_EQ(draws, 3);
  EXPECT_EQ(frame.pixel(120, 120), kBlue);
  EXPECT_EQ(cache.size(), 0u);
}

TEST(SurfaceCacheOnACanvas, ResizingTheOutputDropsTheOldBitmapsButALayerInsideALayerDoesNot) {
  SurfaceCache cache;
  int outer = 0;
  int inner = 0;
  auto draw = [&](int w, int h) {
    CairoFrame frame(w, h);
    CairoCanvas c(frame.context(), cache);
    c.cached("outer", Rect{0, 0, 100, 100}, [&](Canvas& cc) {
      ++outer;
      cc.cached("inner", Rect{0, 0, 50, 50}, [&](Canvas& ic) {
        ++inner;
        ic.fillRect(0, 0, 50, 50, Color::hex(kBlue));
      });
    });
    return frame.pixel(10 * w / 480, 10 * h / 320);
  };
  EXPECT_EQ(draw(960, 640), kBlue);
  EXPECT_EQ(cache.size(), 2u) << "the bitmap of a layer is not a new output";
  EXPECT_EQ(draw(960, 640), kBlue);
  EXPECT_EQ(outer, 1);
  const std::size_t small = cache.bytes();
  EXPECT_EQ(draw(1920, 1080), kBlue);
  EXPECT_EQ(outer, 2);
  EXPECT_EQ(inner, 2);
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_GT(cache.bytes(), small);
}

// A new bitmap is made only once the budget has room for it: the process
// never holds a full budget and the new bitmap at once.
TEST(SurfaceCacheOnACanvas, RoomIsMadeBeforeANewLayerIsDrawn) {
  // Three 40x40 bitmaps at 480x320 (6400 bytes each), then one of twice that.
  SurfaceCache cache(3 * 6400);
  CairoFrame frame(480, 320);
  CairoCanvas c(frame.context(), cache);
  for (const char* key : {"a", "b", "c"}) {
    c.cached(key, Rect{0, 0, 40, 40},
             [](Canvas& cc) { cc.fillRect(0, 0, 40, 40, Color::hex(kBlue)); });
  }
  ASSERT_EQ(cache.bytes(), 3u * 6400);
  std::size_t heldWhileDrawing = 0;
  c.cached("wide", Rect{0, 0, 80, 40}, [&](Canvas& cc) {
    heldWhileDrawing = cache.bytes();
    cc.fillRect(0, 0, 80, 40, Color::hex(kBlue));
  });
  EXPECT_LE(heldWhileDrawing + 2 * 6400, cache.budget());
  EXPECT_LE(cache.peakBytes(), cache.budget());
  EXPECT_EQ(cache.size(), 2u) << "the newest of the old bitmaps stays";
  EXPECT_EQ(frame.pixel(70, 20), kBlue);
}

// A layer composed over the whole output pushes out the bitmaps older screens
// left, and never those its own frames draw inside it.
TEST(SurfaceCacheOnACanvas, ALayerMakesRoomFromBitmapsNoRecentFrameUsed) {
  constexpr std::size_t kOutputBytes = 480 * 320 * 4;
  constexpr std::size_t kSquareBytes = 40 * 40 * 4;
  SurfaceCache cache(kOutputBytes + kSquareBytes);
  CairoFrame frame(480, 320);
  int draws = 0;
  const auto square = [&draws](Canvas& cc) {
    ++draws;
    cc.fillRect(0, 0, 40, 40, Color::hex(kBlue));
  };
  {
    CairoCanvas c(frame.context(), cache);
    c.cached("old screen", Rect{0, 0, 40, 40}, square);
  }
  for (int i = 0; i < 3; ++i) {
    CairoCanvas c(frame.context(), cache);
    c.beginLayer();
    c.cached("a", Rect{0, 0, 40, 40}, square);
    c.cached("b", Rect{40, 0, 40, 40}, square);
    c.endLayer(1);
  }
  EXPECT_EQ(draws, 3) << "each square made once: the layer never pushed out what it draws";
  EXPECT_FALSE(cache.find("old screen", 1, 1, Rect{0, 0, 40, 40}));
  EXPECT_EQ(cache.bytes(), 2 * kSquareBytes);
  EXPECT_EQ(frame.pixel(20, 20), kBlue);
}

TEST(SurfaceCacheOnACanvas, TheLiveModeDrawsEveryLayerAndStoresNothing) {
  SurfaceCache cache;
  CairoFrame frame(480, 320);
  int draws = 0;
  for (int i = 0; i < 2; ++i) {
    CairoCanvas c(frame.context(), cache, Layers::Live);
    c.cached("bg", Rect{0, 0, 40, 40}, [&draws](Canvas& cc) {
      ++draws;
      cc.fillRect(10, 10, 20, 20, Color::hex(kBlue));
    });
  }
  EXPECT_EQ(draws, 2);
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(frame.pixel(15, 15), kBlue);
}

}  // namespace
}  // namespace v2
