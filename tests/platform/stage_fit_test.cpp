/*
 * Checks how a 480 by 320 stage is laid into a window of another shape, either stretched to fill
 * it or kept in proportion between bars. The arithmetic is tested on its own first: window points
 * are mapped to stage points, and the picture's rectangle is compared with known values. The last
 * test sets the fit on a real stage, captures it to a PNG and reads pixels back, so the drawn
 * picture must agree with the same bar positions.
 */
#include <gtest/gtest.h>

#include "platform/stage_fit.hpp"

#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

#include "platform/cairo/surface_cache.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"
#include "platform/headless/capture.hpp"
#include "platform/stage.hpp"

namespace v2 {
namespace {

// A window point and the stage point it must reach (or a bar: nowhere).
struct MapCase {
  const char* what;
  double w, h;  // the window
  StageFit fit;
  // Counted from the window's top left, so the last column of 1920 is 1919; stretched, it maps to
  // 1919 / 4 = 479.75, just short of the stage's 480.
  Point window;
  bool onStage;
  Point stage;  // when on the stage
};

constexpr StageFit kStretch = StageFit::stretch;
constexpr StageFit kBars = StageFit::proportional;

// 16:9 at 1920x1080 in proportion: the stage is 1620 wide, bars of 150 at
// each side. 4:3 at 1024x768: 683 high, bars of 42 above and 43 below.
const MapCase kCases[] = {
    {"16:9 stretched, top left", 1920, 1080, kStretch, {0, 0}, true, {0, 0}},
    {"16:9 stretched, centre", 1920, 1080, kStretch, {960, 540}, true, {240, 160}},
    {"16:9 stretched, bottom right", 1920, 1080, kStretch, {1919, 1079}, true, {479.75, 319.7}},
    {"16:9 bars, top left of the picture", 1920, 1080, kBars, {150, 0}, true, {0, 0}},
    {"16:9 bars, centre", 1920, 1080, kBars, {960, 540}, true, {240, 160}},
    {"16:9 bars, bottom right of the picture",
     1920,
     1080,
     kBars,
     {1769, 1079},
     true,
     {479.7, 319.7}},
    {"16:9 bars, top right of the picture", 1920, 1080, kBars, {1769, 0}, true, {479.7, 0}},
    {"16:9 bars, left bar", 1920, 1080, kBars, {149, 540}, false, {}},
    {"16:9 bars, right bar", 1920, 1080, kBars, {1770, 540}, false, {}},
    {"16:9 bars, window corner", 1920, 1080, kBars, {0, 0}, false, {}},
    {"4:3 stretched, centre", 1024, 768, kStretch, {512, 384}, true, {240, 160}},
    {"4:3 stretched, bottom left", 1024, 768, kStretch, {0, 767}, true, {0, 319.6}},
    {"4:3 bars, top left of the picture", 1024, 768, kBars, {0, 42}, true, {0, 0}},
    {"4:3 bars, centre", 1024, 768, kBars, {512, 384}, true, {240, 160}},
    {"4:3 bars, bottom right of the picture", 1024, 768, kBars, {1023, 724}, true, {479.5, 319.5}},
    {"4:3 bars, top bar", 1024, 768, kBars, {512, 41}, false, {}},
    {"4:3 bars, bottom bar", 1024, 768, kBars, {512, 725}, false, {}},
    {"3:2 bars, no bars at all", 960, 640, kBars, {0, 0}, true, {0, 0}},
};

TEST(StageFit, WindowPointsReachTheStagePointUnderThem) {
  for (const MapCase& c : kCases) {
    const StagePoint p = windowToStage(c.fit, c.w, c.h, c.window);
    EXPECT_EQ(p.onStage, c.onStage) << c.what;
    // Rows for a bar leave the stage point empty, so there is nothing to compare.
    if (!c.onStage) continue;
    // The tolerance is in stage units: half a unit is one pixel in the 960 wide window and two in
    // the stretched 1920 one.
    EXPECT_NEAR(p.point.x, c.stage.x, 0.5) << c.what;
    EXPECT_NEAR(p.point.y, c.stage.y, 0.5) << c.what;
  }
}

TEST(StageFit, ProportionalPictureKeepsTheStageShapeCentredOnWholePixels) {
  struct Case {
    double w, h;
    Rect view;
  };
  // The smaller of the two scales decides: for 2560x1080 that is 1080 / 320 = 3.375, so the width
  // is 480 * 3.375 = 1620 and each bar (2560 - 1620) / 2 = 470. An empty window must give an empty
  // rectangle; a NaN from dividing by zero would fail the exact comparisons.
  const Case cases[] = {
      {1920, 1080, {150, 0, 1620, 1080}}, {1024, 768, {0, 42, 1024, 683}},
      {2560, 1080, {470, 0, 1620, 1080}},  // 21:9
      {960, 640, {0, 0, 960, 640}},       {0, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const Rect v = stageViewport(StageFit::proportional, c.w, c.h);
    EXPECT_EQ(v.x, c.view.x) << c.w << "x" << c.h;
    EXPECT_EQ(v.y, c.view.y) << c.w << "x" << c.h;
    EXPECT_EQ(v.width, c.view.width) << c.w << "x" << c.h;
    EXPECT_EQ(v.height, c.view.height) << c.w << "x" << c.h;
    const Rect s = stageViewport(StageFit::stretch, c.w, c.h);
    EXPECT_EQ(s.width, c.w);
    EXPECT_EQ(s.height, c.h);
  }
}

TEST(StageFit, PointsOffTheStageAreHeldToItsEdge) {
  // A finger that went down on the stage and slides onto a bar keeps
  // dragging along the stage's edge.
  const StagePoint p = windowToStage(StageFit::proportional, 1920, 1080, {10, -40});
  EXPECT_FALSE(p.onStage);
  EXPECT_EQ(p.point.x, 0);
  EXPECT_EQ(p.point.y, 0);
  // At two pixels a unit this would be (1000, 350); each axis is clamped by itself to 480 and 320.
  const StagePoint q = windowToStage(StageFit::stretch, 960, 640, {2000, 700});
  EXPECT_FALSE(q.onStage);
  EXPECT_EQ(q.point.x, 480);
  EXPECT_EQ(q.point.y, 320);
}

// The headless picture is presented as a window would be: a white stage in
// a 16:9 picture gets black bars at its sides when kept in proportion.
TEST(StageFit, HeadlessPicturesArePresentedAsTheFitSays) {
  Stage stage;
  stage.setRoot(
      ClipBuilder("white")
          .art([](Canvas& c, const Clip&) { c.fillRect(0, 0, 480, 320, Color::hex(0xffffff)); })
          .build());
  struct Case {
    StageFit fit;
    int x;
    uint32_t rgb;
  };
  // In proportion the picture fills columns 150 to 1769, so 149 is the last column of the left
  // bar, while 152 and 1767 lie two columns inside the picture.
  const Case cases[] = {
      {StageFit::stretch, 5, 0xffffff},        {StageFit::stretch, 1915, 0xffffff},
      {StageFit::proportional, 5, 0},          {StageFit::proportional, 149, 0},
      {StageFit::proportional, 152, 0xffffff}, {StageFit::proportional, 1767, 0xffffff},
      {StageFit::proportional, 1771, 0},       {StageFit::proportional, 1915, 0},
  };
  // The process id keeps test processes running side by side from overwriting each other's
  // picture.
  const std::string path =
      ::testing::TempDir() + "varnley2_fit_" + std::to_string(::getpid()) + ".png";
  SurfaceCache cache;
  for (const StageFit fit : {StageFit::stretch, StageFit::proportional}) {
    stage.setFit(fit);
    ASSERT_TRUE(captureStage(stage, 1920, 1080, path, cache));
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    const unsigned char* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    for (const Case& c : cases) {
      if (c.fit != fit) continue;
      uint32_t v = 0;
      // Row 540 is the middle of the picture, at four bytes a pixel. The top byte is masked off
      // below because it holds alpha or nothing, not colour.
      std::memcpy(&v, data + 540 * stride + c.x * 4, sizeof v);
      EXPECT_EQ(v & 0xffffffu, c.rgb) << "x " << c.x;
    }
    cairo_surface_destroy(png);
  }
  std::remove(path.c_str());
}

}  // namespace
}  // namespace v2
