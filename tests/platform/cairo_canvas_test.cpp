#include "platform/cairo/cairo_canvas.hpp"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/font_cache.hpp"
#include "platform/cairo/surface_cache.hpp"

namespace v2 {
namespace {

constexpr uint32_t kRed = 0xff0000;
constexpr Color kRedColor = Color::hex(kRed);

int channel(uint32_t rgb, int shift) {
  return static_cast<int>((rgb >> shift) & 0xff);
}

// A frame with its own cache and canvas, at w by h pixels for the 480x320 stage.
struct Stage {
  Stage(int w, int h) : frame(w, h), canvas(frame.context(), cache) {}
  CairoFrame frame;
  SurfaceCache cache;
  CairoCanvas canvas;
};

TEST(CairoCanvas, FilledRectCoversExactlyItsPixelsAtTwiceTheStage) {
  Stage s(960, 640);
  s.canvas.fillRect(10, 10, 20, 10, kRedColor);
  // Stage (10,10)-(30,20) is pixels (20,20)-(60,40).
  EXPECT_EQ(s.frame.pixel(20, 20), kRed);
  EXPECT_EQ(s.frame.pixel(59, 39), kRed);
  EXPECT_EQ(s.frame.pixel(40, 30), kRed);
  EXPECT_EQ(s.frame.pixel(19, 20), 0u);
  EXPECT_EQ(s.frame.pixel(60, 20), 0u);
  EXPECT_EQ(s.frame.pixel(20, 19), 0u);
  EXPECT_EQ(s.frame.pixel(20, 40), 0u);
}

TEST(CairoCanvas, EachAxisIsStretchedOnItsOwn) {
  Stage s(960, 320);  // twice as wide, same height
  s.canvas.fillRect(10, 10, 20, 10, kRedColor);
  EXPECT_EQ(s.frame.pixel(20, 10), kRed);
  EXPECT_EQ(s.frame.pixel(59, 19), kRed);
  EXPECT_EQ(s.frame.pixel(59, 20), 0u);
  EXPECT_EQ(s.frame.pixel(60, 10), 0u);
}

TEST(CairoCanvas, FillRuleDecidesWhetherAnInnerPathCutsAHole) {
  struct Case {
    bool evenOdd;
    uint32_t centre;
  };
  for (const Case& k : {Case{true, 0u}, Case{false, kRed}}) {
    Stage s(480, 320);
    s.canvas.beginPath();
    s.canvas.rect(0, 0, 100, 100);
    s.canvas.rect(25, 25, 50, 50);
    s.canvas.fill(kRedColor, k.evenOdd);
    EXPECT_EQ(s.frame.pixel(50, 50), k.centre) << "evenOdd=" << k.evenOdd;
    EXPECT_EQ(s.frame.pixel(10, 10), kRed) << "evenOdd=" << k.evenOdd;
  }
}

// A shape added to the path cuts a hole in what the path already holds
// under the even-odd rule; the same shape through its plain helper starts
// the path afresh, so what was there before is not filled.
TEST(CairoCanvas, AddedShapesJoinThePathAndPlainOnesStartANewOne) {
  struct Case {
    const char* name;
    std::function<void(Canvas&)> add;
    std::function<void(Canvas&)> alone;
  };
  const Case cases[] = {
      {"circle", [](Canvas& c) { c.addCircle(50, 50, 20); },
       [](Canvas& c) { c.circle(50, 50, 20); }},
      {"ellipse", [](Canvas& c) { c.addEllipse(50, 50, 30, 15); },
       [](Canvas& c) { c.ellipse(50, 50, 30, 15); }},
      {"rounded rect", [](Canvas& c) { c.addRoundedRect(30, 30, 40, 40, 8); },
       [](Canvas& c) { c.roundedRect(30, 30, 40, 40, 8); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Stage added(480, 320);
    added.canvas.beginPath();
    added.canvas.rect(0, 0, 100, 100);
    k.add(added.canvas);
    added.canvas.fill(kRedColor, true);
    EXPECT_EQ(added.frame.pixel(50, 50), 0u);
    EXPECT_EQ(added.frame.pixel(10, 10), kRed);

    Stage alone(480, 320);
    alone.canvas.beginPath();
    alone.canvas.rect(0, 0, 100, 100);
    k.alone(alone.canvas);
    alone.canvas.fill(kRedColor, true);
    EXPECT_EQ(alone.frame.pixel(50, 50), kRed);
    EXPECT_EQ(alone.frame.pixel(10, 10), 0u);
  }
}

TEST(CairoCanvas, FillAndStrokeConsumeThePath) {
  Stage s(480, 320);
  s.canvas.beginPath();
  s.canvas.rect(0, 0, 10, 10);
  s.canvas.fill(kRedColor);
  s.canvas.rect(20, 0, 10, 10);
  s.canvas.fill(Color::hex(0x00ff00));
  EXPECT_EQ(s.frame.pixel(5, 5), kRed);  // not repainted green by the second fill
  EXPECT_EQ(s.frame.pixel(25, 5), 0x00ff00u);
}

TEST(CairoCanvas, TextMetricsGrowWithLengthAndIgnoreTheDeviceScale) {
  Stage small(480, 320);
  Stage stretched(1920, 1080);
  for (Font font : {Font::Sans, Font::SansBold, Font::Condensed, Font::CondensedBold, Font::Mono,
                    Font::Serif}) {
    const double one = small.canvas.measureText("MARKSMAN", 14, font);
    EXPECT_GT(one, 0);
    EXPECT_GT(small.canvas.measureText("MARKSMAN MARKSMAN", 14, font), one);
    EXPECT_DOUBLE_EQ(stretched.canvas.measureText("MARKSMAN", 14, font), one);
    // A user scale changes nothing either: sizes are in current units.
    stretched.canvas.save();
    stretched.canvas.scale(3, 3);
    EXPECT_DOUBLE_EQ(stretched.canvas.measureText("MARKSMAN", 14, font), one);
    stretched.canvas.restore();
  }
  EXPECT_EQ(small.canvas.measureText("", 14, Font::Sans), 0);
}

TEST(CairoCanvas, AlignedTextLandsOnTheRightSideOfItsAnchor) {
  struct Case {
    Align align;
    bool inkLeftOfAnchor;
    bool inkRightOfAnchor;
  };
  for (const Case& k : {Case{Align::Left, false, true}, Case{Align::Center, true, true},
                        Case{Align::Right, true, false}}) {
    Stage s(480, 320);
    s.canvas.text("HHHH", 240, 100, 20, Font::SansBold, Color::hex(0xffffff), k.align);
    bool left = false;
    bool right = false;
    for (int y = 80; y < 100; ++y) {
      for (int x = 150; x < 238; ++x) left = left || s.frame.pixel(x, y) != 0;
      for (int x = 242; x < 330; ++x) right = right || s.frame.pixel(x, y) != 0;
    }
    EXPECT_EQ(left, k.inkLeftOfAnchor) << static_cast<int>(k.align);
    EXPECT_EQ(right, k.inkRightOfAnchor) << static_cast<int>(k.align);
  }
}

TEST(CairoCanvas, CachedDrawsOncePerKeyAndScaleAndPaintsInPlace) {
  SurfaceCache cache;
  int draws = 0;
  auto layer = [&draws](Canvas& c) {
    ++draws;
    c.fillRect(10, 10, 20, 20, kRedColor);
  };
  auto frameAt = [&](int w, int h, const std::string& key) {
    CairoFrame frame(w, h);
    {
      CairoCanvas c(frame.context(), cache);
      c.translate(100, 50);
      c.cached(key, Rect{0, 0, 40, 40}, layer);
    }
    return frame.pixel((110 + 10) * w / 480, (60 + 10) * h / 320);
  };
  for (int i = 0; i < 4; ++i) EXPECT_EQ(frameAt(960, 640, "bg"), kRed);
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(frameAt(1920, 1080, "bg"), kRed);  // a resized window needs a new bitmap
  EXPECT_EQ(draws, 2);
  EXPECT_EQ(frameAt(1920, 1080, "bg"), kRed);
  EXPECT_EQ(draws, 2);
  // Back at the old size: the resize dropped the old bitmap with the rest.
  EXPECT_EQ(frameAt(960, 640, "bg"), kRed);
  EXPECT_EQ(draws, 3);
  frameAt(960, 640, "other");
  EXPECT_EQ(draws, 4);
}

TEST(CairoCanvas, CachedBitmapMatchesDirectDrawing) {
  auto scene = [](Canvas& c) {
    c.circle(60, 40, 30);
    c.fill(Gradient::linear(0, 10, 0, 70, {{0, Color::hex(0xff4a22)}, {1, Color::hex(0x12203a)}}));
    c.text("V2", 40, 50, 24, Font::SansBold, Color::hex(0xffffff));
  };
  Stage direct(960, 640);
  scene(direct.canvas);
  Stage cached(960, 640);
  cached.canvas.cached("scene", Rect{0, 0, 120, 80}, scene);
  int differing = 0;
  for (int y = 0; y < 160; ++y) {
    for (int x = 0; x < 240; ++x) {
      const uint32_t a = direct.frame.pixel(x, y);
      const uint32_t b = cached.frame.pixel(x, y);
      for (int shift : {0, 8, 16}) {
        if (std::abs(channel(a, shift) - channel(b, shift)) > 2) {
          ++differing;
          break;
        }
      }
    }
  }
  EXPECT_EQ(differing, 0);
}

// Counts the pixels of two frames that differ by more than 2 on a channel.
int differingPixels(const CairoFrame& a, const CairoFrame& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const uint32_t pa = a.pixel(x, y);
      const uint32_t pb = b.pixel(x, y);
      for (int shift : {0, 8, 16}) {
        if (std::abs(channel(pa, shift) - channel(pb, shift)) > 2) {
          ++differing;
          break;
        }
      }
    }
  }
  return differing;
}

// A large layer is drawn in bands, on several threads when it holds shapes
// alone: every band must join its neighbours without a seam, whatever the
// drawing holds, and a drawing of shapes alone runs only once.
TEST(CairoCanvas, LargeLayersLookAsDrawnWholeWhateverTheyHold) {
  auto shapes = [](Canvas& c) {
    c.beginPath();
    c.rect(0, 0, 480, 320);
    c.fill(Gradient::linear(0, 0, 0, 320, {{0, Color::hex(0x0b1830)}, {1, Color::hex(0xd08040)}}));
    // Strokes and curves across every band, a clip, a faded group, a turn.
    for (int i = 0; i < 12; ++i) {
      c.beginPath();
      c.moveTo(10 + 38 * i, 0);
      c.curveTo(60 + 30 * i, 120, 20 + 35 * i, 200, 40 * i, 320);
      c.stroke(Color::hex(0xf0e0a0, 0.8), 1.5 + 0.3 * i);
    }
    c.save();
    c.circle(240, 160, 120);
    c.clip();
    c.beginLayer();
    c.translate(240, 160);
    c.rotate(0.4);
    c.fillRect(-200, -8, 400, 16, Color::hex(0x40c0ff));
    c.endLayer(0.6);
    c.restore();
  };
  struct Case {
    const char* name;
    std::function<void(Canvas&)> extra;
    bool drawnOnce;
  };
  const Case cases[] = {
      {"shapes alone", [](Canvas&) {}, true},
      {"with text",
       [](Canvas& c) { c.text("SEAMLESS", 120, 170, 48, Font::SansBold, Color::hex(0xffffff)); },
       false},
      {"with a layer of its own",
       [](Canvas& c) {
         c.cached("inner", Rect{100, 100, 80, 80},
                  [](Canvas& cc) { cc.fillRect(100, 100, 80, 80, kRedColor); });
       },
       false},
  };
  for (const Case& k : cases) {
    int draws = 0;
    auto scene = [&](Canvas& c) {
      ++draws;
      shapes(c);
      k.extra(c);
    };
    Stage direct(1920, 1080);
    scene(direct.canvas);
    draws = 0;
    Stage cached(1920, 1080);
    cached.canvas.cached("large", Rect{0, 0, 480, 320}, scene);
    EXPECT_EQ(differingPixels(direct.frame, cached.frame), 0) << k.name;
    if (k.drawnOnce) {
      EXPECT_EQ(draws, 1) << k.name;
    }
  }
}

// An opaque bitmap is copied instead of blended: what lies beyond it, or
// beyond the clip it is painted under, must stay; a bitmap with transparent
// parts must still be blended.
TEST(CairoCanvas, OpaqueBitmapsAreCopiedOnlyWhereTheyPaint) {
  struct Case {
    const char* name;
    bool roundClip;
    bool opaque;
    std::pair<int, int> outside;  // a pixel the bitmap must leave red
  };
  const Case cases[] = {
      {"opaque under a round clip", true, true, {210, 130}},
      {"with transparent corners", false, false, {202, 122}},
  };
  for (const Case& k : cases) {
    Stage s(960, 640);
    s.canvas.fillRect(0, 0, 480, 320, kRedColor);
    if (k.roundClip) {
      s.canvas.circle(150, 100, 40);
      s.canvas.clip();
    }
    s.canvas.cached(k.name, Rect{100, 60, 100, 80}, [&](Canvas& c) {
      if (k.opaque) {
        c.fillRect(100, 60, 100, 80, Color::hex(0x0000ff));
      } else {
        c.circle(150, 100, 38);
        c.fill(Color::hex(0x0000ff));
      }
    });
    EXPECT_EQ(s.frame.pixel(300, 200), 0x0000ffu) << k.name;
    EXPECT_EQ(s.frame.pixel(k.outside.first, k.outside.second), kRed) << k.name;
  }
}

TEST(CairoCanvas, CacheDetailKeepsOneBitmapThroughAZoom) {
  auto scene = [](Canvas& c) {
    c.fillRect(0, 0, 480, 320, Color::hex(0x203040));
    c.circle(240, 160, 60);
    c.fill(Color::hex(0xffcc40));
  };
  SurfaceCache cache;
  int draws = 0;
  constexpr double kMaxZoom = 1.5;
  for (double zoom : {1.0, 1.1, 1.25, 1.4, 1.5}) {
    auto camera = [zoom](Canvas& c) {
      c.translate(240, 160);
      c.scale(zoom, zoom);
      c.translate(-240, -160);
    };
    Stage direct(960, 640);
    camera(direct.canvas);
    scene(direct.canvas);
    CairoFrame zoomed(960, 640);
    CairoCanvas c(zoomed.context(), cache);
    camera(c);
    c.setCacheDetail(kMaxZoom / zoom);
    c.cached("zoomed", Rect{0, 0, 480, 320}, [&](Canvas& cc) {
      ++draws;
      scene(cc);
    });
    // The disc's edge is where a scaled bitmap could differ; its middle and
    // the background must not.
    for (auto [x, y] : {std::pair{480, 320}, std::pair{100, 100}, std::pair{880, 600}}) {
      const uint32_t a = direct.frame.pixel(x, y);
      const uint32_t b = zoomed.pixel(x, y);
      for (int shift : {0, 8, 16}) {
        EXPECT_LE(std::abs(channel(a, shift) - channel(b, shift)), 2) << zoom;
      }
    }
  }
  EXPECT_EQ(draws, 1);
}

// A zoom that holds still is blitted from a bitmap of the output's pixels;
// each frame must still be the picture of its own zoom, as scaled from the
// layer's bitmap afresh, and not the held one once the zoom has moved on.
TEST(CairoCanvas, AZoomHeldStillLooksAsScaledAfreshAndMovesOnWithTheZoom) {
  // Fine stripes: a picture held half a pixel off shows at every edge.
  auto scene = [](Canvas& c) {
    c.fillRect(0, 0, 480, 320, Color::hex(0x203040));
    c.beginPath();
    for (int i = 0; i < 120; ++i) c.rect(i * 4.0, 0, 1.5, 320);
    c.fill(Color::hex(0xffcc40));
  };
  constexpr double kMaxZoom = 1.5;
  auto drawAt = [&](CairoFrame& frame, SurfaceCache& cache, double zoom) {
    CairoCanvas c(frame.context(), cache);
    c.translate(240, 160);
    c.scale(zoom, zoom);
    c.translate(-240, -160);
    c.setCacheDetail(kMaxZoom / zoom);
    c.cached("zoomed", Rect{0, 0, 480, 320}, scene);
  };
  auto largestDifference = [](const CairoFrame& a, const CairoFrame& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); y += 3) {
      for (int x = 0; x < a.width(); ++x) {
        for (int shift : {0, 8, 16}) {
          worst = std::max(worst,
                           std::abs(channel(a.pixel(x, y), shift) - channel(b.pixel(x, y), shift)));
        }
      }
    }
    return worst;
  };
  struct Step {
    double zoom;
    int tolerance;  // largest channel difference from the picture scaled afresh
    const char* what;
  };
  // 1e-5 of zoom moves the stripes at the frame's edge by well under a
  // quarter of a pixel at 960 pixels wide; 0.01 by about five pixels.
  const Step steps[] = {
      {1.2, 0, "first seen: scaled"},
      {1.2, 0, "held: made once from the same scaling"},
      {1.2, 0, "held: blitted"},
      {1.2 + 1e-5, 80, "moved a little: the held picture, a fraction of a pixel off"},
      {1.21, 0, "moved on: scaled afresh"},
      {1.2, 0, "back: scaled afresh"},
  };
  SurfaceCache cache;
  CairoFrame frame(960, 640);
  for (const Step& step : steps) {
    drawAt(frame, cache, step.zoom);
    SurfaceCache fresh;
    CairoFrame expected(960, 640);
    drawAt(expected, fresh, step.zoom);
    EXPECT_LE(largestDifference(frame, expected), step.tolerance) << step.what;
  }
}

// Text through a camera's zoom is drawn on a grid of scales (so a zoom does
// not leave glyphs of every frame behind) with each character where the
// layout puts it: it must look like the text drawn under the exact scale.
TEST(CairoCanvas, TextThroughAZoomLooksAsDrawnAtItsExactScale) {
  constexpr double kMaxZoom = 1.45;
  const std::string lines[] = {"All three had once worked for Meridian Holdings.",
                               "Caf\u00e9 \u2014 3 \u20ac, 14:05"};
  for (double zoom : {1.013, 1.137, 1.29, 1.4449}) {
    auto draw = [&](CairoCanvas& c, double detail) {
      c.translate(240, 160);
      c.scale(zoom, zoom);
      c.translate(-240, -160);
      c.setCacheDetail(detail);
      c.text(lines[0], 30, 120, 14, Font::Sans, Color::hex(0xffffff));
      c.text(lines[1], 240, 170, 11, Font::SerifBold, Color::hex(0xffffff), Align::Center);
    };
    Stage exact(1920, 1080);
    draw(exact.canvas, 1);
    Stage zoomed(1920, 1080);
    draw(zoomed.canvas, kMaxZoom / zoom);
    int ink = 0;
    int off = 0;
    for (int y = 0; y < 1080; ++y) {
      for (int x = 0; x < 1920; ++x) {
        const int a = channel(exact.frame.pixel(x, y), 8);
        const int b = channel(zoomed.frame.pixel(x, y), 8);
        if (a > 0 || b > 0) ++ink;
        if (std::abs(a - b) > 64) ++off;
      }
    }
    ASSERT_GT(ink, 2000) << zoom;

    // A glyph is at most 0.75 % off its size: only its edges may differ, and
    // a line laid out on the wrong font would drift by pixels.
    EXPECT_LT(off, ink / 50) << "zoom " << zoom << ": " << off << " of " << ink;
  }
}

// Art skips what lies wholly outside the clip (persons behind the scope's
// surround); anything that may reach a pixel must still be drawn.
TEST(CairoCanvas, MayShowOnlyWhatCouldReachAPixelInsideTheClip) {
  struct Case {
    const char* name;
    double turn;  // radians, about the stage's corner
    Rect area;
    bool shows;
  };
  // The clip: the stage's middle, 200..280 by 120..200 units.
  const std::vector<Case> cases = {
      {"wholly left of the clip", 0, {100, 140, 50, 20}, false},
      {"wholly below it", 0, {200, 260, 80, 40}, false},
      {"a sliver over its edge", 0, {150, 140, 50.2, 20}, true},
      {"inside it", 0, {230, 150, 10, 10}, true},
      {"larger than it", 0, {0, 0, 480, 320}, true},
      {"turned into it", 0.5, {280, 20, 15, 10}, true},
      {"turned but still beside it", 0.5, {0, 150, 20, 20}, false},
  };
  for (const Case& k : cases) {
    Stage s(960, 640);
    s.canvas.beginPath();
    s.canvas.rect(200, 120, 80, 80);
    s.canvas.clip();
    s.canvas.rotate(k.turn);
    EXPECT_EQ(s.canvas.mayShow(k.area), k.shows) << k.name;
  }
  Stage unclipped(960, 640);
  EXPECT_TRUE(unclipped.canvas.mayShow({470, 310, 30, 30})) << "partly on the frame";
  EXPECT_FALSE(unclipped.canvas.mayShow({-100, -100, 10, 10})) << "off the frame";
  EXPECT_FALSE(unclipped.canvas.mayShow({}));
}

TEST(CairoCanvas, CacheDetailEndsWithItsRestoreAndNeverCoarsens) {
  Stage s(960, 640);
  EXPECT_DOUBLE_EQ(s.canvas.pixelScale(), 2);
  s.canvas.save();
  s.canvas.setCacheDetail(1.5);
  EXPECT_DOUBLE_EQ(s.canvas.pixelScale(), 3);
  s.canvas.setCacheDetail(0.5);
  EXPECT_DOUBLE_EQ(s.canvas.pixelScale(), 2);
  s.canvas.setCacheDetail(2);
  s.canvas.restore();
  EXPECT_DOUBLE_EQ(s.canvas.pixelScale(), 2);
  s.canvas.beginLayer();
  s.canvas.setCacheDetail(2);
  s.canvas.endLayer(1);
  EXPECT_DOUBLE_EQ(s.canvas.pixelScale(), 2);
}

TEST(SurfaceCache, KeepsTheNewestScalesOfAKey) {
  SurfaceCache cache;
  CairoFrame frame(480, 320);
  int draws = 0;
  auto at = [&](int sx) {
    CairoCanvas c(frame.context(), cache);
    c.scale(sx, 1);
    c.cached("bg", Rect{0, 0, 10, 10}, [&draws](Canvas&) { ++draws; });
  };
  at(1);
  at(2);
  at(3);
  EXPECT_EQ(cache.size(), static_cast<std::size_t>(SurfaceCache::kScalesPerKey));
  at(3);
  EXPECT_EQ(draws, 3);
  cache.erase("bg");
  EXPECT_EQ(cache.size(), 0u);
}

TEST(CairoCanvas, LayerFadesTheGroupAsAWhole) {
  Stage s(480, 320);
  s.canvas.beginLayer();
  // Two overlapping opaque rects: faded as a group the overlap is no brighter.
  s.canvas.fillRect(0, 0, 60, 40, Color::hex(0xffffff));
  s.canvas.fillRect(30, 0, 60, 40, Color::hex(0xffffff));
  s.canvas.endLayer(0.5);
  for (int x : {10, 45, 80}) {
    const uint32_t p = s.frame.pixel(x, 20);
    EXPECT_NEAR(channel(p, 16), 128, 2) << x;
    EXPECT_NEAR(channel(p, 0), 128, 2) << x;
  }
  EXPECT_EQ(s.frame.pixel(100, 20), 0u);
}

// A layer bounded to an area is the plain layer's picture on every pixel its
// area touches, and leaves out only what lies beyond those pixels.
TEST(CairoCanvas, BoundedLayerIsThePlainLayerInsideItsPixels) {
  struct Case {
    std::string name;
    double turn;
    Rect area;
  };
  const Case cases[] = {
      {"on whole pixels", 0, {20, 20, 40, 30}},
      {"on fractions of pixels", 0, {20.3, 19.8, 40.1, 30.45}},
      {"turned", 0.4, {150, 40, 60, 30}},
  };
  // Overlapping shapes reaching well beyond the area on every side.
  const auto draw = [](Canvas& c) {
    c.fillRect(0, 0, 120, 90, Color::hex(0x40c0ff));
    c.circle(60, 50, 30);
    c.fill(Color::hex(0xff8020, 0.8));
  };
  for (const Case& k : cases) {
    Stage plain(960, 640);
    Stage bounded(960, 640);
    for (Stage* s : {&plain, &bounded}) {
      s->canvas.save();
      s->canvas.translate(10, 10);
      s->canvas.rotate(k.turn);
      if (s == &plain) {
        s->canvas.beginLayer();
      } else {
        s->canvas.beginLayerIn(k.area);
      }
      draw(s->canvas);
      s->canvas.endLayer(0.6);
      s->canvas.restore();
      // The bound ends with its layer.
      s->canvas.fillRect(470, 310, 10, 10, kRedColor);
    }
    // The area's box on the device, grown to whole pixels.
    const cairo_matrix_t m{2 * std::cos(k.turn),
                           2 * std::sin(k.turn),
                           -2 * std::sin(k.turn),
                           2 * std::cos(k.turn),
                           20,
                           20};
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (auto [x, y] :
         {std::pair{k.area.x, k.area.y}, std::pair{k.area.right(), k.area.y},
          std::pair{k.area.x, k.area.bottom()}, std::pair{k.area.right(), k.area.bottom()}}) {
      cairo_matrix_transform_point(&m, &x, &y);
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
    int inside = 0;
    int differ = 0;
    int leftOut = 0;
    for (int y = 0; y < 400; ++y) {
      for (int x = 0; x < 600; ++x) {
        const bool in =
            x >= std::floor(x0) && x < std::ceil(x1) && y >= std::floor(y0) && y < std::ceil(y1);
        const uint32_t b = bounded.frame.pixel(x, y);
        if (in) {
          ++inside;
          if (b != plain.frame.pixel(x, y)) ++differ;
        } else if (b != 0) {
          ++leftOut;
        }
      }
    }
    EXPECT_GT(inside, 0) << k.name;
    EXPECT_EQ(differ, 0) << k.name;
    EXPECT_EQ(leftOut, 0) << k.name;
    EXPECT_EQ(bounded.frame.pixel(950, 630), kRed) << k.name;
  }
}

// A faded bitmap is blended at the fade instead of through a layer: it must
// look like the bitmap painted into a group bounded to its area and faded as
// a whole (Canvas's own cachedFaded), whether the bitmap is opaque (otherwise
// copied), the area cuts pixels, or the bitmap is drawn finer under a zoom.
TEST(CairoCanvas, CachedFadedLooksAsItsBitmapFadedAsAGroup) {
  struct Case {
    const char* name;
    Rect area;
    double detail;
    bool opaque;
  };
  const Case cases[] = {
      {"opaque", {100, 60, 100, 80}, 1, true},
      {"overlapping shapes", {100, 60, 100, 80}, 1, false},
      {"area off whole pixels", {100.3, 60.6, 99.5, 79.2}, 1, false},
      {"finer under a zoom", {100, 60, 100, 80}, 1.5, false},
  };
  for (const Case& k : cases) {
    const auto piece = [&k](Canvas& c) {
      if (k.opaque) {
        c.fillRect(90, 50, 120, 100, Color::hex(0x0000ff));
        return;
      }
      // Overlapping shapes: faded as a group their overlap is no brighter;
      // reaching past the area, the cut shows.
      c.fillRect(90, 70, 80, 50, Color::hex(0xffffff));
      c.circle(170, 100, 35);
      c.fill(Color::hex(0x40ff80));
    };
    SurfaceCache cache;
    const auto draw = [&](CairoFrame& frame, bool throughLayer) {
      CairoCanvas c(frame.context(), cache);
      c.fillRect(0, 0, 480, 320, kRedColor);
      c.setCacheDetail(k.detail);
      // Twice: the bitmap made, then from the cache.
      for (int i = 0; i < 2; ++i) {
        if (throughLayer) {
          c.Canvas::cachedFaded(k.name, k.area, 0.4, piece);
        } else {
          c.cachedFaded(k.name, k.area, 0.4, piece);
        }
      }
    };
    CairoFrame blended(960, 640);
    draw(blended, false);
    CairoFrame layered(960, 640);
    draw(layered, true);
    // Where the area cuts pixels, the bitmap (on the nearest whole pixel)
    // may reach a column or row past the group's box: there alone they may
    // differ.
    const Rect px{k.area.x * 2, k.area.y * 2, k.area.width * 2, k.area.height * 2};
    int inside = 0;
    for (int y = 0; y < blended.height(); ++y) {
      for (int x = 0; x < blended.width(); ++x) {
        const bool edge = std::abs(x + 0.5 - px.x) < 1 || std::abs(x + 0.5 - px.right()) < 1 ||
                          std::abs(y + 0.5 - px.y) < 1 || std::abs(y + 0.5 - px.bottom()) < 1;
        if (edge) continue;
        const uint32_t a = blended.pixel(x, y);
        const uint32_t b = layered.pixel(x, y);
        for (int shift : {0, 8, 16}) {
          if (std::abs(channel(a, shift) - channel(b, shift)) > 2) {
            ++inside;
            break;
          }
        }
      }
    }
    EXPECT_EQ(inside, 0) << k.name;
    // The red ground shows through the fade, twice over.
    const int red = channel(blended.pixel(300, 200), 16);
    EXPECT_GT(red, 60) << k.name;
    EXPECT_LT(red, 200) << k.name;
  }
}

TEST(CairoCanvas, UnbalancedCallsLeaveTheContextUsable) {
  Stage s(480, 320);
  s.canvas.restore();
  s.canvas.endLayer(0.5);
  s.canvas.save();
  s.canvas.beginLayer();
  s.canvas.save();
  s.canvas.endLayer(1.0);  // closes the save opened inside the layer
  s.canvas.restore();
  s.canvas.fillRect(0, 0, 10, 10, kRedColor);
  EXPECT_EQ(cairo_status(s.frame.context()), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(s.frame.pixel(5, 5), kRed);
}

TEST(CairoCanvas, CanvasLeavesTheCallersContextAsItFoundIt) {
  CairoFrame frame(960, 640);
  SurfaceCache cache;
  cairo_matrix_t before;
  cairo_get_matrix(frame.context(), &before);
  {
    CairoCanvas c(frame.context(), cache);
    c.save();
    c.translate(50, 50);
    c.beginLayer();
    c.scale(3, 3);
    c.fillRect(0, 0, 5, 5, kRedColor);  // left open on purpose
  }
  cairo_matrix_t after;
  cairo_get_matrix(frame.context(), &after);
  EXPECT_EQ(after.xx, before.xx);
  EXPECT_EQ(after.x0, before.x0);
  EXPECT_EQ(frame.pixel(105, 105), kRed);  // the open layer was painted
}

TEST(FontCache, MissingFontFilesFallBackWithoutCrashing) {
  FontCache fonts([](Font) { return std::string("/nonexistent/NoSuchFont.ttf"); });
  EXPECT_FALSE(fonts.openedFromFile(Font::CondensedBold));
  EXPECT_NE(fonts.face(Font::CondensedBold), nullptr);
  CairoFrame frame(480, 320);
  SurfaceCache cache;
  CairoCanvas c(frame.context(), cache, fonts);
  EXPECT_GT(c.measureText("VARNLEY", 20, Font::CondensedBold), 0);
  c.text("VARNLEY", 10, 40, 20, Font::CondensedBold, Color::hex(0xffffff));
  bool ink = false;
  for (int y = 20; y < 42 && !ink; ++y) {
    for (int x = 10; x < 120 && !ink; ++x) ink = frame.pixel(x, y) != 0;
  }
  EXPECT_TRUE(ink);
}

TEST(FontCache, EmptyResolverFallsBackToo) {
  FontCache fonts(FontPathResolver{});
  EXPECT_FALSE(fonts.openedFromFile(Font::Serif));
  EXPECT_NE(fonts.face(Font::Serif), nullptr);
}

TEST(FontCache, DefaultPathsOpenTheDejaVuFiles) {
  if (!std::filesystem::exists(defaultFontPath(Font::Sans))) GTEST_SKIP() << "no DejaVu fonts";
  FontCache fonts;
  EXPECT_TRUE(fonts.openedFromFile(Font::Sans));
  EXPECT_TRUE(fonts.openedFromFile(Font::CondensedBold));  // or its regular fallback
  EXPECT_EQ(fonts.face(Font::Sans), fonts.face(Font::Sans));
}

TEST(CairoFrame, WritesPngFilesAndReportsFailure) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("varnley2_cairo_frame_test_" + std::to_string(::getpid()) + ".png"))
                               .string();
  std::filesystem::remove(path);
  EXPECT_TRUE(
      renderStageToPng([](Canvas& c) { c.fillRect(0, 0, 480, 320, kRedColor); }, 96, 64, path));
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 96);
  EXPECT_EQ(cairo_image_surface_get_height(png), 64);
  cairo_surface_destroy(png);
  std::filesystem::remove(path);

  CairoFrame frame(16, 16);
  EXPECT_FALSE(frame.writePng("/nonexistent-dir/x.png"));
  EXPECT_FALSE(writePng(nullptr, path));
}

}  // namespace
}  // namespace v2
