// Text on a screen that stands still is measured once, not every frame.
#include <gtest/gtest.h>

#include <string>

#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/font_cache.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "support/screen_setups.hpp"

namespace v2::testing {
namespace {

class ScreenText : public ::testing::TestWithParam<std::string> {};

TEST_P(ScreenText, ASecondFrameMeasuresNoTextAgain) {
  screens::GameRun run;
  ASSERT_NO_THROW(screens::screen(GetParam()).enter(run));
  FontCache fonts;
  CairoFrame frame(960, 640);
  SurfaceCache cache;
  // Drawn live, every text of every layer is laid out again each frame.
  auto draw = [&] {
    CairoCanvas canvas(frame.context(), cache, fonts, Layers::Live);
    run.stage.draw(canvas);
  };
  draw();
  const std::size_t first = fonts.measurementsMade();
  EXPECT_GT(first, 0u) << "the screen shows no text";
  draw();
  EXPECT_EQ(fonts.measurementsMade(), first);
}

INSTANTIATE_TEST_SUITE_P(TextHeavyScreens, ScreenText,
                         ::testing::Values("mail", "loadout", "story_board", "menu"),
                         [](const auto& param) { return param.param; });

}  // namespace
}  // namespace v2::testing
