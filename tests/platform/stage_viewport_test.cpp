// A clip's viewport: the children of the placements made before it draw only
// inside its rectangle; later placements, children placed by code and clips
// without a viewport draw everywhere.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "platform/clip.hpp"
#include "platform/clip_def.hpp"
#include "platform/stage.hpp"

namespace v2 {
namespace {

constexpr uint32_t kRed = 0xff0000;
constexpr uint32_t kBlue = 0x0000ff;
constexpr uint32_t kNone = 0x000000;

// A full-stage fill of one colour.
ClipDefPtr fill(const std::string& symbol, uint32_t rgb) {
  return ClipBuilder(symbol)
      .art([rgb](Canvas& c, const Clip&) { c.fillRect(0, 0, 480, 320, Color::hex(rgb)); })
      .build();
}

// A 20 by 20 square of one colour at the clip's origin.
ClipDefPtr square(const std::string& symbol, uint32_t rgb) {
  return ClipBuilder(symbol)
      .art([rgb](Canvas& c, const Clip&) { c.fillRect(0, 0, 20, 20, Color::hex(rgb)); })
      .build();
}

struct Probe {
  double x, y;  // stage point
  uint32_t expected;
};

struct ViewportCase {
  std::string name;
  std::optional<Rect> view;
  // The blue square comes from a later placement (true) or is placed below
  // the viewport's placements by code (false); either way it is not clipped.
  bool squareByTimeline;
  std::vector<Probe> probes;
};

class Viewport : public ::testing::TestWithParam<ViewportCase> {};

TEST_P(Viewport, ClipsOnlyTheChildrenPlacedBeforeIt) {
  const ViewportCase& tc = GetParam();
  const std::optional<Rect> view = tc.view;
  ClipBuilder b("holder");
  b.place("scene", fill("scene", kRed), 1, 1);
  b.viewport([view](const Clip&) { return view; });
  if (tc.squareByTimeline) b.place("cover", square("cover", kBlue), 1, 1, 400, 20);
  Stage stage;
  Clip& root = stage.setRoot(b.build());
  if (!tc.squareByTimeline) root.addChild("cover", square("cover", kBlue), 400, 20);

  CairoFrame frame(480, 320);
  SurfaceCache cache;
  {
    CairoCanvas canvas(frame.context(), cache);
    stage.draw(canvas);
  }
  for (const Probe& p : tc.probes) {
    EXPECT_EQ(frame.pixel(static_cast<int>(p.x), static_cast<int>(p.y)), p.expected)
        << "at " << p.x << ", " << p.y;
  }
}

const Rect kWindow{100, 60, 80, 50};

INSTANTIATE_TEST_SUITE_P(
    Stage, Viewport,
    ::testing::Values(ViewportCase{"InsideOnly",
                                   kWindow,
                                   true,
                                   {{101, 61, kRed},
                                    {178, 108, kRed},
                                    {99, 80, kNone},
                                    {181, 80, kNone},
                                    {140, 59, kNone},
                                    {140, 111, kNone},
                                    {410, 30, kBlue}}},
                      ViewportCase{
                          "NoRectangleClipsNothing",
                          std::nullopt,
                          true,
                          {{5, 5, kRed}, {475, 315, kRed}, {140, 80, kRed}, {410, 30, kBlue}}},
                      ViewportCase{"ChildrenPlacedByCodeAreNotClipped",
                                   kWindow,
                                   false,
                                   {{140, 80, kRed}, {5, 5, kNone}, {410, 30, kBlue}}},
                      // Edges between pixels grow to the pixels around them,
                      // whole: a clip on the pixel grid, no partial edge.
                      ViewportCase{"FractionalEdgesGrowToWholePixels",
                                   Rect{100.4, 60.6, 79.2, 49.1},
                                   true,
                                   {{100, 61, kRed},
                                    {179, 80, kRed},
                                    {140, 60, kRed},
                                    {140, 109, kRed},
                                    {99, 80, kNone},
                                    {180, 80, kNone},
                                    {140, 59, kNone},
                                    {140, 110, kNone}}},
                      ViewportCase{"EmptyRectangleHidesTheScene",
                                   Rect{100, 60, 0, 0},
                                   true,
                                   {{100, 60, kNone}, {140, 80, kNone}, {410, 30, kBlue}}}),
    [](const ::testing::TestParamInfo<ViewportCase>& param) { return param.param.name; });

}  // namespace
}  // namespace v2
