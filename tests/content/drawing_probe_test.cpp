/*
 * Checks a canvas that reduces drawing to a bounding box and a fingerprint instead of pixels. Two
 * helpers run a callback on a fresh probe and read back one result, so no state passes between
 * cases. Bounds are compared with rectangles worked out by hand, and fingerprints with a base
 * value while one property of a line changes at a time.
 */
#include "content/drawing_probe.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace v2 {
namespace {

Rect probed(const std::function<void(Canvas&)>& draw) {
  DrawingProbe p;
  draw(p);
  return p.bounds();
}

// Both sides of a comparison use the same quantum, so a difference can come only from the drawing.
uint64_t fingerprint(const std::function<void(Canvas&)>& draw, double quantum = 0.001) {
  DrawingProbe p(quantum);
  draw(p);
  return p.fingerprint();
}

struct BoundsCase {
  const char* name;
  std::function<void(Canvas&)> draw;
  Rect expected;
};

TEST(DrawingProbe, BoundsHoldTheInkThroughTransformsAndClips) {
  const std::vector<BoundsCase> cases = {
      {"filled rect", [](Canvas& c) { c.fillRect(10, 20, 30, 40, Color{}); }, {10, 20, 30, 40}},
      {"stroke adds half its width",
       [](Canvas& c) {
         c.beginPath();
         c.moveTo(0, 0);
         c.lineTo(10, 0);
         // Half of 4 is added on every side, past the line's ends too: x runs from -2 to 12 and y
         // from -2 to 2.
         c.stroke(Color{}, 4);
       },
       {-2, -2, 14, 4}},
      {"translated and scaled",
       [](Canvas& c) {
         c.translate(100, 50);
         // The scale applies before the translation, so x runs from 100 down to 100 - 2 * 5 = 90
         // and y from 50 to 65. The negative factor flips the rectangle, yet its width must come
         // out positive.
         c.scale(-2, 3);
         c.fillRect(0, 0, 5, 5, Color{});
       },
       {90, 50, 10, 15}},
      {"a quarter turn",
       [](Canvas& c) {
         // Sends (x, y) to (-y, x), so the corner (10, 2) lands on (-2, 10).
         c.rotate(1.5707963267948966);
         c.fillRect(0, 0, 10, 2, Color{});
       },
       {-2, 0, 2, 10}},
      {"restore undoes a transform",
       [](Canvas& c) {
         c.save();
         c.translate(1000, 1000);
         c.restore();
         c.fillRect(0, 0, 1, 1, Color{});
       },
       {0, 0, 1, 1}},
      {"a clip cuts a large fill down",
       [](Canvas& c) {
         c.save();
         c.beginPath();
         c.rect(5, 5, 10, 10);
         c.clip();
         // The fill spans -100 to 200 on both axes, and only its overlap with the clip, 5 to 15,
         // remains.
         c.fillRect(-100, -100, 300, 300, Color{});
         c.restore();
       },
       {5, 5, 10, 10}},
      {"a clip ends with its restore",
       [](Canvas& c) {
         c.save();
         c.beginPath();
         c.rect(0, 0, 1, 1);
         c.clip();
         c.restore();
         c.fillRect(20, 20, 5, 5, Color{});
       },
       {20, 20, 5, 5}},
      {"a path that is only clipped shows nothing",
       [](Canvas& c) {
         c.beginPath();
         c.rect(0, 0, 50, 50);
         c.clip();
       },
       {}},
      {"a nested cached layer covers its area",
       [](Canvas& c) {
         // The callback draws nothing, so the bounds can come only from the area passed in.
         c.cached("k", {3, 4, 5, 6}, [](Canvas&) {});
       },
       {3, 4, 5, 6}},
  };
  for (const auto& k : cases) {
    const Rect r = probed(k.draw);
    EXPECT_NEAR(r.x, k.expected.x, 1e-9) << k.name;
    EXPECT_NEAR(r.y, k.expected.y, 1e-9) << k.name;
    EXPECT_NEAR(r.width, k.expected.width, 1e-9) << k.name;
    EXPECT_NEAR(r.height, k.expected.height, 1e-9) << k.name;
  }
}

TEST(DrawingProbe, CircleBoundsHoldTheWholeDisc) {
  const Rect r = probed([](Canvas& c) {
    c.circle(50, 60, 10);
    c.fill(Color{});
  });
  // The inequalities allow a box looser than the exact disc, but not a tighter one.
  EXPECT_LE(r.x, 40);
  EXPECT_LE(r.y, 50);
  EXPECT_GE(r.right(), 60);
  EXPECT_GE(r.bottom(), 70);
}

TEST(DrawingProbe, FingerprintChangesOnlyWithWhatShows) {
  auto bar = [](double x, const Color& color, double width) {
    // Captures by copy because the returned callback outlives these parameters, including the
    // colour passed by reference.
    return [=](Canvas& c) {
      c.beginPath();
      c.moveTo(x, 0);
      c.lineTo(x, 10);
      c.stroke(color, width);
    };
  };
  const Color red = Color::hex(0xff0000);
  const uint64_t base = fingerprint(bar(5, red, 1), 0.1);
  EXPECT_EQ(fingerprint(bar(5, red, 1), 0.1), base);
  // 5.01 is a tenth of a quantum away from 5, while 5.5 below is five quanta away.
  EXPECT_EQ(fingerprint(bar(5.01, red, 1), 0.1), base) << "a move under the quantum";
  EXPECT_NE(fingerprint(bar(5.5, red, 1), 0.1), base) << "a move over it";
  EXPECT_NE(fingerprint(bar(5, Color::hex(0xff0001), 1), 0.1), base) << "another colour";
  EXPECT_NE(fingerprint(bar(5, red.withAlpha(0.5), 1), 0.1), base) << "another alpha";
  EXPECT_NE(fingerprint(bar(5, red, 2), 0.1), base) << "another width";
  // A fill and a stroke of the same path are different pictures.
  auto filled = [](Canvas& c) {
    c.rect(0, 0, 5, 5);
    c.fill(Color{});
  };
  auto stroked = [](Canvas& c) {
    c.rect(0, 0, 5, 5);
    c.stroke(Color{}, 1);
  };
  EXPECT_NE(fingerprint(filled), fingerprint(stroked));
  // The key has its full 16 characters even when nothing was drawn.
  EXPECT_EQ(DrawingProbe().key().size(), 16u);
}

}  // namespace
}  // namespace v2
