/*
 * Renders each medal and the cover through Cairo onto a frame filled with one backdrop colour,
 * then reads the pixels back. draw() does this for the piece it is given and returns the painted
 * pixels in and out of the box plus a hash, which the tests compare with limits and with each
 * other.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "content/medal_art.hpp"
#include "game/medal_info.hpp"
#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"

namespace v2 {
namespace {

constexpr uint32_t kBackdrop = 0xff00ff;
constexpr int kScale = 2;
constexpr Rect kBox{10, 10, 100, 100};

struct Drawn {
  int inside = 0;
  int outside = 0;
  uint64_t hash = 1469598103934665603ull;
};

// Draws a piece at kBox's corner and looks at every pixel.
Drawn draw(const std::function<void(Canvas&)>& piece) {
  CairoFrame frame(480 * kScale, 320 * kScale);
  SurfaceCache cache;
  frame.clear(Color::hex(kBackdrop));
  {
    CairoCanvas c(frame.context(), cache);
    c.save();
    c.translate(kBox.x, kBox.y);
    piece(c);
    c.restore();
  }
  Drawn d;
  for (int y = 0; y < frame.height(); ++y) {
    for (int x = 0; x < frame.width(); ++x) {
      const uint32_t px = frame.pixel(x, y);
      // A pixel still in the backdrop colour counts as unpainted, so art in exactly that colour
      // would go unseen.
      if (px == kBackdrop) continue;
      // Pixel centres go back to the box's units: column 19 gives 9.75, left of the box, and
      // column 20 gives 10.25, within it.
      const Point p{(x + 0.5) / kScale, (y + 0.5) / kScale};
      if (kBox.contains(p)) {
        ++d.inside;
        d.hash =
            (d.hash ^ (static_cast<uint64_t>(px) << 20 ^ static_cast<uint64_t>(x * 7919 + y))) *
            1099511628211ull;
      } else {
        ++d.outside;
      }
    }
  }
  return d;
}

TEST(MedalArt, EveryMedalIsItsOwnPictureInsideItsBox) {
  const int boxPixels = static_cast<int>(kBox.width * kBox.height) * kScale * kScale;
  std::set<uint64_t> pictures;
  for (const MedalInfo& m : medalInfo()) {
    SCOPED_TRACE(std::string(m.key));
    const Drawn d = draw([&](Canvas& c) { drawMedal(c, m.key, kBox.width); });
    EXPECT_EQ(d.outside, 0);
    EXPECT_GT(d.inside, boxPixels / 3);
    pictures.insert(d.hash);
  }
  // Equal hashes collapse in the set, so two medals with the same picture leave it short.
  EXPECT_EQ(pictures.size(), medalInfo().size());
}

TEST(MedalArt, UnknownKeyDrawsNothingAndTheCoverFitsItsBox) {
  EXPECT_EQ(draw([](Canvas& c) { drawMedal(c, "medal", kBox.width); }).inside, 0);
  const Drawn cover = draw([](Canvas& c) { drawMedalCover(c, kBox.width); });
  EXPECT_EQ(cover.outside, 0);
  EXPECT_GT(cover.inside, static_cast<int>(kBox.width * kBox.height) * kScale * kScale * 3 / 4);
}

}  // namespace
}  // namespace v2
