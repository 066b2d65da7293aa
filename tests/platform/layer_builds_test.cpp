// Cached layers built a little each frame: never more than the budget allows
// beyond one band, never shown half made, and in the end exactly the picture
// the layer has when built in one go.
#include "platform/cairo/layer_builds.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"

namespace v2 {
namespace {

// A layer of the whole stage with edges, a gradient and text in every band,
// so that a band seam or a band drawn twice would show.
void drawPoster(Canvas& c) {
  c.beginPath();
  c.rect(0, 0, 480, 320);
  c.fill(Gradient::linear(
      0, 0, 480, 320,
      {{0, Color::hex(0x203040)}, {0.5, Color::hex(0xc08040)}, {1, Color::hex(0x402010)}}));
  for (int i = 0; i < 12; ++i) {
    c.circle(20 + i * 38, 15 + i * 26, 14);
    c.fill(Color::hex(0x66ccff, 0.7));
    c.text("layer", 5 + i * 38, 30 + i * 26, 11, Font::Sans, Color::hex(0xffffff));
  }
}

// A frame drawn with the builds: each call of the layer's drawing moves the
// clock on by `drawMs`, so the budget decides how many bands fit.
struct BuildingFrame {
  explicit BuildingFrame(double budgetMs, double drawMs_ = 10, int width = 960, int height = 640)
      : frame(width, height), builds(budgetMs, [this] { return clock; }), drawMs(drawMs_) {}

  // Draws one frame with the poster at the origin; true when it was complete.
  bool draw(bool unlimited = false, const std::string& key = "poster") {
    frame.clear(Color::hex(0x000000));
    builds.beginFrame(unlimited);
    {
      CairoCanvas canvas(frame.context(), cache);
      canvas.setBuilds(&builds);
      canvas.cached(key, {0, 0, 480, 320}, [this](Canvas& c) {
        ++draws;
        clock += drawMs;
        drawPoster(c);
      });
    }
    cairo_surface_flush(frame.surface());
    return builds.complete();
  }

  CairoFrame frame;
  SurfaceCache cache;
  double clock = 0;
  LayerBuilds builds;
  double drawMs;
  int draws = 0;
};

std::vector<unsigned char> pixels(const CairoFrame& f) {
  const unsigned char* data = cairo_image_surface_get_data(f.surface());
  return {data, data + static_cast<std::size_t>(cairo_image_surface_get_stride(f.surface())) *
                           static_cast<std::size_t>(f.height())};
}

// 960 pixels a row: the bands of a 640-row layer.
constexpr int kBands =
    (640 + LayerBuilds::kBandPixels / 960 - 1) / (LayerBuilds::kBandPixels / 960);

TEST(LayerBuilds, ALayerOverTheBudgetIsBuiltABandAFrameAndShownOnlyWhole) {
  BuildingFrame b(5);  // one band takes 10 ms: one band a frame
  for (int frame = 1; frame < kBands; ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_FALSE(b.draw());
    EXPECT_EQ(b.draws, frame);
    EXPECT_EQ(b.frame.pixel(480, 320), 0u) << "a layer in the making was painted";
    EXPECT_EQ(b.cache.size(), 0u);
  }
  EXPECT_TRUE(b.draw());
  EXPECT_EQ(b.draws, kBands);
  EXPECT_EQ(b.builds.pending(), 0u);
  EXPECT_EQ(b.cache.size(), 1u);
  // Built, it is painted from the cache without drawing again.
  EXPECT_TRUE(b.draw());
  EXPECT_EQ(b.draws, kBands);
}

TEST(LayerBuilds, TheBandsMakeThePictureOfTheLayerBuiltInOneGo) {
  BuildingFrame banded(5);
  while (!banded.draw()) {
  }
  CairoFrame whole(960, 640);
  SurfaceCache cache;
  whole.clear(Color::hex(0x000000));
  {
    CairoCanvas canvas(whole.context(), cache);
    canvas.cached("poster", {0, 0, 480, 320}, drawPoster);
  }
  cairo_surface_flush(whole.surface());
  EXPECT_TRUE(pixels(banded.frame) == pixels(whole));
}

TEST(LayerBuilds, WhatTheBudgetAllowsIsBuiltInTheSameFrame) {
  struct Case {
    const char* what;
    double budgetMs;
    bool unlimited;
    int draws;  // drawing calls in the first frame
    bool complete;
  };
  const Case cases[] = {
      {"a budget for every band", 10.0 * kBands, false, kBands, true},
      {"a budget for two bands", 15, false, 2, false},
      {"a budget spent before the first band still builds one", 0, false, 1, false},
      {"an unlimited frame builds it all", 0, true, kBands, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    BuildingFrame b(k.budgetMs);
    EXPECT_EQ(b.draw(k.unlimited), k.complete);
    EXPECT_EQ(b.draws, k.draws);
  }
}

TEST(LayerBuilds, ALayerWarmedUnderAnEmptyClipNeverHoldsTheFrame) {
  // Warmed on the frames before its screen: built within the budget, a band
  // or so a frame, while every frame stays complete; then shown at once.
  BuildingFrame b(15);
  int frames = 0;
  while (b.cache.size() == 0) {
    ASSERT_LT(++frames, 10 * kBands) << "the warmed layer was never finished";
    b.builds.beginFrame();
    {
      CairoCanvas canvas(b.frame.context(), b.cache);
      canvas.setBuilds(&b.builds);
      canvas.save();
      canvas.beginPath();
      canvas.rect(0, 0, 0, 0);
      canvas.clip();
      canvas.cached("poster", {0, 0, 480, 320}, [&b](Canvas& c) {
        ++b.draws;
        b.clock += b.drawMs;
        drawPoster(c);
      });
      canvas.restore();
    }
    EXPECT_TRUE(b.builds.complete()) << "frame " << frames;
  }
  EXPECT_GT(frames, 1) << "the whole layer was built in one frame";
  const int draws = b.draws;
  EXPECT_TRUE(b.draw());
  EXPECT_EQ(b.draws, draws) << "the warmed layer was built again when shown";
}

TEST(LayerBuilds, ASecondLayerWaitsWhenTheFirstSpentTheBudget) {
  BuildingFrame b(5);  // each small layer takes 6 ms: the first spends the budget
  b.builds.beginFrame();
  {
    CairoCanvas canvas(b.frame.context(), b.cache);
    canvas.setBuilds(&b.builds);
    for (const char* key : {"a", "b"}) {
      canvas.cached(key, {0, 0, 40, 40}, [&b](Canvas& c) {
        b.clock += 6;
        c.fillRect(0, 0, 40, 40, Color::hex(0xff0000));
      });
    }
  }
  EXPECT_FALSE(b.builds.complete());
  EXPECT_EQ(b.cache.size(), 1u);
  EXPECT_EQ(b.builds.pending(), 0u) << "the second layer was started over the budget";
}

TEST(LayerBuilds, NewLayersEveryFrameHoldTheScreenOnlyForAMoment) {
  // Each frame shows a new large layer (a look never seen before), and the
  // budget is spent at once: one hold, then the frames build all they show.
  BuildingFrame b(0);
  int held = 0;
  int heldInARow = 0;
  for (int frame = 0; frame < LayerBuilds::kCalmFrames; ++frame) {
    if (b.draw(false, "look" + std::to_string(frame))) {
      heldInARow = 0;
    } else {
      ++held;
      ++heldInARow;
    }
    ASSERT_LE(heldInARow, LayerBuilds::kMaxHeldFrames) << "frame " << frame;
    // Only the layers of this frame and the last may still be in the making.
    EXPECT_LE(b.builds.pending(), 2u) << "layers no longer shown are still being made";
  }
  EXPECT_LE(held, LayerBuilds::kMaxHeldFrames) << "the screen stuttered";
}

TEST(LayerBuilds, SlowFramesHoldTheScreenForLessTime) {
  // Frames of 50 ms of their own (a heavy live drawing) over a layer of eight
  // bands: the hold ends once it has lasted kMaxHoldMs, not kMaxHeldFrames.
  BuildingFrame b(5, 10, 1920, 1080);
  int held = 0;
  for (int frame = 0; frame < LayerBuilds::kMaxHeldFrames; ++frame) {
    b.clock += 50;
    if (b.draw(false, "tall")) break;
    ++held;
  }
  EXPECT_GE(held, 1);
  EXPECT_LE(held, static_cast<int>(LayerBuilds::kMaxHoldMs / 50) + 1);
}

TEST(LayerBuilds, ALayerTheCacheDroppedIsBuiltAgainAtOnce) {
  // Two layers that do not fit the cache together take turns: each is needed
  // again, not new, and is made in one pass instead of holding the screen.
  BuildingFrame b(5);
  b.cache.setBudget(SurfaceCache::bytesOf(b.frame.surface()) * 3 / 2);
  while (!b.draw(false, "a")) {
  }
  while (!b.draw(false, "b")) {
  }
  // Past the calm that follows a hold, when a new layer would be spread again.
  for (int i = 0; i < LayerBuilds::kCalmFrames; ++i) b.draw(false, "b");
  for (const char* key : {"a", "b", "a"}) {
    SCOPED_TRACE(key);
    const int before = b.draws;
    EXPECT_TRUE(b.draw(false, key));
    EXPECT_EQ(b.draws, before + 1);
  }
}

}  // namespace
}  // namespace v2
