// A set that lays a lamp's darkness into a still picture draws what moves
// over it in the colours that darkness gives them: those colours must be the
// ones the darkness drawn over them would make.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "content/story_art.hpp"
#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"

namespace v2 {
namespace {

// Shifts of 16, 8 and 0 pick red, green and blue out of a packed pixel; the mask drops whatever
// lies above the wanted byte.
int channel(uint32_t rgb, int shift) {
  return static_cast<int>((rgb >> shift) & 0xff);
}

// Adding a half before the cast, which cuts towards zero, rounds to the nearest level: 0.5 gives
// 127.5, then 128.
int byte(double v) {
  return static_cast<int>(v * 255 + 0.5);
}

TEST(LightFalloff, ColourSeenThroughItIsTheColourDrawnUnderIt) {
  struct Lamp {
    const char* name;
    Rect area;
    Point light;
    double strength;
  };
  const Lamp lamps[] = {
      {"low in the middle", {0, 0, 480, 320}, {240, 260}, 0.7},
      {"past a corner (held inside the edge)", {0, 0, 480, 320}, {-40, 10}, 1},
      {"over a part of the stage", {220, 0, 260, 320}, {365, 120}, 0.8},
      {"off", {0, 0, 480, 320}, {240, 160}, 0},
  };
  const Color red = Color::hex(0xc0202a);
  const Point samples[] = {{2, 2},    {240, 160}, {477, 318}, {100, 300},
                           {400, 40}, {365, 120}, {230, 250}, {470, 200}};
  for (const Lamp& lamp : lamps) {
    CairoFrame frame(960, 640);
    SurfaceCache cache;
    {
      // The canvas lives only in this inner block, so its drawing is over before a pixel is read.
      CairoCanvas c(frame.context(), cache);
      c.fillRect(0, 0, 480, 320, red);
      story_art::drawLightFalloff(c, lamp.area, lamp.light.x, lamp.light.y, lamp.strength);
    }
    for (const Point p : samples) {
      // The third lamp covers only x from 220 on, so samples such as (2, 2) and (100, 300) are
      // passed over for it.
      if (!lamp.area.contains(p)) continue;
      const Color seen = story_art::throughLightFalloff(red, p, lamp.area, lamp.light.x,
                                                        lamp.light.y, lamp.strength);
      // The frame has two pixels to each stage unit, so the sample (477, 318) is read at pixel
      // (954, 636).
      const uint32_t drawn = frame.pixel(static_cast<int>(p.x * 2), static_cast<int>(p.y * 2));
      // Three levels out of 255 are allowed for rounding between the drawn darkness and the
      // computed colour.
      EXPECT_NEAR(channel(drawn, 16), byte(seen.r), 3) << lamp.name << " at " << p.x << "," << p.y;
      EXPECT_NEAR(channel(drawn, 8), byte(seen.g), 3) << lamp.name << " at " << p.x << "," << p.y;
      EXPECT_NEAR(channel(drawn, 0), byte(seen.b), 3) << lamp.name << " at " << p.x << "," << p.y;
    }
  }
}

}  // namespace
}  // namespace v2
