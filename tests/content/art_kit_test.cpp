#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/art_kit.hpp"
#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"

namespace v2 {
namespace {

// A canvas that writes down the path commands it is given, with their points.
class PathLog : public Canvas {
 public:
  struct Op {
    std::string name;
    std::vector<Point> pts;  // control points then end point for curves
  };
  std::vector<Op> ops;

  void save() override {}
  void restore() override {}
  void translate(double, double) override {}
  void scale(double, double) override {}
  void rotate(double) override {}
  void beginPath() override { ops.push_back({"begin", {}}); }
  void moveTo(double x, double y) override { ops.push_back({"move", {{x, y}}}); }
  void lineTo(double x, double y) override { ops.push_back({"line", {{x, y}}}); }
  void curveTo(double x1, double y1, double x2, double y2, double x3, double y3) override {
    ops.push_back({"curve", {{x1, y1}, {x2, y2}, {x3, y3}}});
  }
  void arc(double, double, double, double, double) override { ops.push_back({"arc", {}}); }
  void closePath() override { ops.push_back({"close", {}}); }
  void rect(double, double, double, double) override { ops.push_back({"rect", {}}); }
  void fill(const Color&, bool) override { ops.push_back({"fill", {}}); }
  void fill(const Gradient&, bool) override { ops.push_back({"fill", {}}); }
  void stroke(const Color&, double) override { ops.push_back({"stroke", {}}); }
  void clip(bool) override {}
  void beginLayer() override {}
  void endLayer(double) override {}
  void text(const std::string&, double, double, double, Font, const Color&, Align) override {}
  double measureText(const std::string&, double, Font) override { return 0; }
  void cached(const std::string&, const Rect&, const std::function<void(Canvas&)>&) override {}

  std::string names() const {
    std::string s;
    for (const Op& op : ops) s += (s.empty() ? "" : " ") + op.name;
    return s;
  }
};

void expectNear(Point a, Point b) {
  EXPECT_NEAR(a.x, b.x, 1e-9);
  EXPECT_NEAR(a.y, b.y, 1e-9);
}

TEST(ArtKitPolygon, PathVisitsThePointsInOrderAndCloses) {
  struct Case {
    std::string what;
    std::vector<Point> pts;
    std::string ops;
  };
  const std::vector<Case> cases{
      {"triangle", {{0, 0}, {10, 0}, {5, 8}}, "begin move line line close"},
      {"single point", {{3, 4}}, "begin move close"},
      {"no points", {}, "begin"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    PathLog c;
    art::polygonPath(c, k.pts);
    EXPECT_EQ(c.names(), k.ops);
    for (size_t i = 0; i < k.pts.size(); ++i) expectNear(c.ops[i + 1].pts[0], k.pts[i]);
  }
}

TEST(ArtKitPolygon, FilledPolygonStartsItsOwnPath) {
  PathLog c;
  c.moveTo(100, 100);  // a path left over from an earlier shape
  art::polygon(c, {{0, 0}, {10, 0}, {5, 8}}, Color::hex(0xffffff));
  EXPECT_EQ(c.names(), "move begin move line line close fill");
}

// Four ticks on the axes through the centre, each spanning in..out, so the
// middle stays open.
TEST(ArtKitCrosshair, FourTicksOnTheAxesLeaveTheMiddleOpen) {
  PathLog c;
  c.moveTo(0, 0);  // a path left over from an earlier shape
  art::crosshairPath(c, 100, 50, 7, 18);
  ASSERT_EQ(c.names(), "move begin move line move line move line move line");
  for (int tick = 0; tick < 4; ++tick) {
    SCOPED_TRACE(tick);
    const Point a = c.ops[2 + 2 * tick].pts[0] - Point{100, 50};
    const Point b = c.ops[3 + 2 * tick].pts[0] - Point{100, 50};
    EXPECT_TRUE((a.x == 0 && b.x == 0) || (a.y == 0 && b.y == 0)) << "off the axes";
    const double da = std::hypot(a.x, a.y);
    const double db = std::hypot(b.x, b.y);
    EXPECT_DOUBLE_EQ(std::min(da, db), 7);
    EXPECT_DOUBLE_EQ(std::max(da, db), 18);
    EXPECT_GT(a.x * b.x + a.y * b.y, 0) << "a tick crosses the centre";
  }
}

// The smooth curve through a square: passes through every corner, closes on
// the first one, and turns without a corner at each of them.
TEST(ArtKitSmoothClosed, PassesThroughEveryPointWithoutCorners) {
  const std::vector<Point> pts{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  PathLog c;
  art::smoothClosed(c, pts);
  ASSERT_EQ(c.names(), "move curve curve curve curve close");
  expectNear(c.ops[0].pts[0], pts[0]);
  const size_t n = pts.size();
  for (size_t i = 0; i < n; ++i) {
    SCOPED_TRACE(i);
    const auto& seg = c.ops[i + 1].pts;
    expectNear(seg[2], pts[(i + 1) % n]);
    // The handle arriving at a point and the one leaving it mirror each other.
    const Point arrive = seg[1];
    const Point leave = c.ops[(i + 1) % n + 1].pts[0];
    expectNear((arrive + leave) * 0.5, pts[(i + 1) % n]);
  }
  // The handles follow the chord from the previous to the next point, a sixth
  // of its length: leaving (10, 0) towards (10, 10) from (0, 0).
  expectNear(c.ops[2].pts[0], Point{10 + 10.0 / 6, 10.0 / 6});
}

TEST(ArtKitSmoothClosed, AddsToThePathWhileSmoothPathStartsANewOne) {
  PathLog shared;
  shared.beginPath();
  art::smoothClosed(shared, {{0, 0}, {4, 0}, {2, 3}});
  art::smoothClosed(shared, {{10, 0}, {14, 0}, {12, 3}});
  EXPECT_EQ(shared.names(), "begin move curve curve curve close move curve curve curve close");

  PathLog own;
  own.moveTo(1, 1);
  art::smoothPath(own, {{0, 0}, {4, 0}, {2, 3}});
  EXPECT_EQ(own.names(), "move begin move curve curve curve close");

  PathLog none;
  art::smoothClosed(none, std::vector<Point>{});
  EXPECT_EQ(none.names(), "");
}

// Two smooth rings in one path filled even-odd leave a hole: the kit's curve
// really is a subpath of the shape being built.
TEST(ArtKitSmoothClosed, NestedCurvesShareOneEvenOddFill) {
  CairoFrame frame(480, 320);  // one pixel per stage unit
  SurfaceCache cache;
  frame.clear(Color::hex(0x000000));
  CairoCanvas c(frame.context(), cache);
  auto ring = [](double r) {
    std::vector<Point> pts;
    for (int i = 0; i < 8; ++i)
      pts.push_back({50 + r * std::cos(i * std::numbers::pi / 4),
                     50 + r * std::sin(i * std::numbers::pi / 4)});
    return pts;
  };
  c.beginPath();
  art::smoothClosed(c, ring(40));
  art::smoothClosed(c, ring(15));
  c.fill(Color::hex(0xffffff), true);
  EXPECT_EQ(frame.pixel(50, 50), 0x000000u);  // the hole
  EXPECT_EQ(frame.pixel(50, 22), 0xffffffu);  // the ring between the curves
  EXPECT_EQ(frame.pixel(2, 2), 0x000000u);    // outside
}

TEST(ArtKitColour, DarkerAndLighterMoveTowardsBlackAndWhiteKeepingAlpha) {
  const Color c = Color::hex(0x806040, 0.5);
  struct Case {
    std::string what;
    Color got;
    Color want;
  };
  const std::vector<Case> cases{
      {"darker by 0", art::darker(c, 0), c},
      {"darker all the way", art::darker(c, 1), Color::hex(0x000000, 0.5)},
      {"darker by half", art::darker(c, 0.5), Color::hex(0x403020, 0.5)},
      {"lighter all the way", art::lighter(c, 1), Color::hex(0xffffff, 0.5)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_NEAR(k.got.r, k.want.r, 1e-9);
    EXPECT_NEAR(k.got.g, k.want.g, 1e-9);
    EXPECT_NEAR(k.got.b, k.want.b, 1e-9);
    EXPECT_DOUBLE_EQ(k.got.a, 0.5);
  }
}

}  // namespace
}  // namespace v2
