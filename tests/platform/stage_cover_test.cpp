// A clip that covers the stage: while it says so, and stands visible, opaque
// and unmoved, what its parent draws before it is neither drawn nor folded
// into the frame's digest; what comes after it still is.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "platform/clip.hpp"
#include "platform/clip_def.hpp"
#include "platform/stage.hpp"

namespace v2 {
namespace {

constexpr uint32_t kParent = 0xff0000;
constexpr uint32_t kScene = 0x00ff00;
constexpr uint32_t kScreen = 0x0000ff;
constexpr uint32_t kAbove = 0xffff00;

ClipDefPtr square(const std::string& symbol, uint32_t rgb, double x, double y) {
  return ClipBuilder(symbol)
      .art([rgb, x, y](Canvas& c, const Clip&) { c.fillRect(x, y, 20, 20, Color::hex(rgb)); })
      .build();
}

// A parent with art of its own, a scene under a screen that may cover the
// stage, and a badge above the screen. The screen only paints a square, so a
// pixel elsewhere shows whether what lies under it was drawn.
struct CoverFixture {
  explicit CoverFixture(const std::function<void(Clip&)>& setUpScreen = {}) {
    ClipBuilder b("holder");
    b.art([](Canvas& c, const Clip&) { c.fillRect(0, 0, 480, 320, Color::hex(kParent)); });
    b.place("scene",
            ClipBuilder("scene")
                .art([](Canvas& c, const Clip& self) {
                  c.fillRect(100, 100, 100, 100, Color::hex(kScene));
                  c.text(self.text, 100, 220, 12, Font::Sans, Color::hex(kScene));
                })
                .build(),
            1, 1);
    b.place(
        "screen",
        ClipBuilder("screen")
            .art([](Canvas& c, const Clip&) { c.fillRect(400, 20, 20, 20, Color::hex(kScreen)); })
            .covers([this](const Clip&) { return covering; })
            .build(),
        1, 1);
    b.place("above", square("above", kAbove, 20, 280), 1, 1);
    root = &stage.setRoot(b.build());
    if (setUpScreen) setUpScreen(*root->child("screen"));
  }

  uint32_t draw(double x, double y) {
    CairoFrame frame(480, 320);
    SurfaceCache cache;
    {
      CairoCanvas canvas(frame.context(), cache);
      stage.draw(canvas);
    }
    return frame.pixel(static_cast<int>(x), static_cast<int>(y));
  }

  uint64_t signature() { return stage.frameSignature(measure); }

  bool covering = true;
  Stage stage;
  Clip* root = nullptr;
  CairoFrame measureFrame{1, 1};
  SurfaceCache measureCache;
  CairoCanvas measure{measureFrame.context(), measureCache};
};

TEST(StageCover, HidesWhatItsParentDrawsBeforeIt) {
  CoverFixture f;
  EXPECT_EQ(f.draw(150, 150), 0u) << "the scene under the screen";
  EXPECT_EQ(f.draw(5, 5), 0u) << "the parent's own art";
  EXPECT_EQ(f.draw(410, 30), kScreen);
  EXPECT_EQ(f.draw(30, 290), kAbove) << "what lies over the screen";
}

TEST(StageCover, UnderAnyDoubtEverythingIsDrawn) {
  struct Case {
    std::string name;
    std::function<void(Clip&)> setUp;
    bool covering;
  };
  const Case cases[] = {
      {"not covering now", nullptr, false},
      {"fading", [](Clip& s) { s.alpha = 0.5; }, true},
      {"hidden", [](Clip& s) { s.visible = false; }, true},
      {"moved", [](Clip& s) { s.x = 4; }, true},
      {"scaled", [](Clip& s) { s.scaleX = 0.5; }, true},
  };
  for (const Case& k : cases) {
    CoverFixture f(k.setUp);
    f.covering = k.covering;
    EXPECT_EQ(f.draw(150, 150), kScene) << k.name;
    EXPECT_EQ(f.draw(5, 5), kParent) << k.name;
    EXPECT_EQ(f.draw(30, 290), kAbove) << k.name;
  }
}

TEST(StageCover, WhatIsCoveredDoesNotChangeTheFrame) {
  CoverFixture f;
  Clip& scene = *f.root->child("scene");
  Clip& above = *f.root->child("above");
  const uint64_t covered = f.signature();
  scene.text = "moved on";
  scene.x = 30;
  EXPECT_EQ(f.signature(), covered) << "a covered change draws nothing new";
  above.x = 5;
  EXPECT_NE(f.signature(), covered) << "what lies over the screen still counts";
  f.covering = false;
  const uint64_t open = f.signature();
  scene.text = "moved again";
  EXPECT_NE(f.signature(), open) << "uncovered, the scene counts again";
}

// A loading screen warms the scene it covers: the scene's cached layer is
// built under the cover without a pixel of it showing, and the frame that
// uncovers it finds the layer made instead of building it then.
TEST(StageCover, ACoverThatWarmsBuildsTheLayersItHides) {
  for (const bool warms : {false, true}) {
    ClipBuilder b("holder");
    b.place("scene",
            ClipBuilder("scene")
                .art([](Canvas& c, const Clip&) {
                  c.cached("scene.block", {100, 100, 100, 100},
                           [](Canvas& d) { d.fillRect(100, 100, 100, 100, Color::hex(kScene)); });
                })
                .build(),
            1, 1);
    ClipBuilder screen("screen");
    screen.art([](Canvas& c, const Clip&) { c.fillRect(400, 20, 20, 20, Color::hex(kScreen)); })
        .covers([](const Clip&) { return true; });
    if (warms) screen.warmsCovered();
    b.place("screen", screen.build(), 1, 1);
    Stage stage;
    stage.setRoot(b.build());
    CairoFrame frame(480, 320);
    SurfaceCache cache;
    {
      CairoCanvas canvas(frame.context(), cache);
      stage.draw(canvas);
    }
    EXPECT_EQ(frame.pixel(150, 150), 0u) << "warms " << warms << ": covered, nothing shows";
    EXPECT_EQ(cache.bytes() > 0, warms) << "warms " << warms << ": the scene's layer is made";
  }
}

}  // namespace
}  // namespace v2
