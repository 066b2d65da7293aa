#include <gtest/gtest.h>

#include "platform/stage_fit.hpp"

namespace v2 {
namespace {

// A window point and the stage point it must reach (or a bar: nowhere).
struct MapCase {
  const char* what;
  double w, h;  // the window
  StageFit fit;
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
    if (!c.onStage) continue;
    EXPECT_NEAR(p.point.x, c.stage.x, 0.5) << c.what;
    EXPECT_NEAR(p.point.y, c.stage.y, 0.5) << c.what;
  }
}

TEST(StageFit, ProportionalPictureKeepsTheStageShapeCentredOnWholePixels) {
  struct Case {
    double w, h;
    Rect view;
  };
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
  const StagePoint q = windowToStage(StageFit::stretch, 960, 640, {2000, 700});
  EXPECT_FALSE(q.onStage);
  EXPECT_EQ(q.point.x, 480);
  EXPECT_EQ(q.point.y, 320);
}

}  // namespace
}  // namespace v2
