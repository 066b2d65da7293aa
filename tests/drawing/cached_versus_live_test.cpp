// Every screen drawn from its cached layers must look like the same screen
// drawn live from vectors: this is what keeps a cache key honest when the
// art behind it changes.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "support/screen_setups.hpp"

namespace v2::testing {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 960;
constexpr int kHeight = 640;
// A cached bitmap is painted at the nearest whole pixel and composited once
// more than the same drawing done live, so antialiased edges may move by up
// to half a pixel and blends may round differently. That stays within 24 of
// 255 on a channel for nearly every pixel and touches edges only; a stale or
// misplaced layer differs by far more, over whole areas.
constexpr int kTolerance = 24;
constexpr double kMaxDifferingShare = 0.01;
// Frames a moving screen is played, drawing each from the cache, before the
// compared frame: stale bitmaps show only once the look has changed.
constexpr int kStepsBefore = 45;

void draw(screens::GameRun& run, CairoFrame& frame, SurfaceCache& cache, Layers layers) {
  frame.clear();
  {
    CairoCanvas canvas(frame.context(), cache, layers);
    run.stage.draw(canvas);
  }
  cairo_surface_flush(frame.surface());
}

const unsigned char* row(const CairoFrame& f, int y) {
  return cairo_image_surface_get_data(f.surface()) +
         static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(f.surface());
}
unsigned char* row(cairo_surface_t* s, int y) {
  return cairo_image_surface_get_data(s) +
         static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s);
}

int channelDifference(const unsigned char* a, const unsigned char* b) {
  int worst = 0;
  for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int{a[c]} - int{b[c]}));
  return worst;
}

// The two pictures next to each other, cached on the left.
void writeSideBySide(const CairoFrame& cached, const CairoFrame& live, const std::string& path) {
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                                    cached.width() + live.width(), cached.height());
  cairo_t* cr = cairo_create(out);
  cairo_set_source_surface(cr, cached.surface(), 0, 0);
  cairo_paint(cr);
  cairo_set_source_surface(cr, live.surface(), cached.width(), 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  writePng(out, path);
  cairo_surface_destroy(out);
}

// Black where the pictures agree, red where they differ beyond the tolerance,
// dim grey for differences within it.
void writeDiff(const CairoFrame& a, const CairoFrame& b, const std::string& path) {
  cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_RGB24, a.width(), a.height());
  cairo_surface_flush(out);
  for (int y = 0; y < a.height(); ++y) {
    const unsigned char* ra = row(a, y);
    const unsigned char* rb = row(b, y);
    unsigned char* ro = row(out, y);
    for (int x = 0; x < a.width(); ++x) {
      const int d = channelDifference(ra + 4 * x, rb + 4 * x);
      unsigned char* p = ro + 4 * x;
      p[0] = p[1] = d > kTolerance ? 0 : static_cast<unsigned char>(std::min(255, d * 4));
      p[2] = d > kTolerance ? 255 : p[0];
      p[3] = 255;
    }
  }
  cairo_surface_mark_dirty(out);
  writePng(out, path);
  cairo_surface_destroy(out);
}

double differingShare(const CairoFrame& a, const CairoFrame& b) {
  long differing = 0;
  for (int y = 0; y < a.height(); ++y) {
    const unsigned char* ra = row(a, y);
    const unsigned char* rb = row(b, y);
    for (int x = 0; x < a.width(); ++x) {
      if (channelDifference(ra + 4 * x, rb + 4 * x) > kTolerance) ++differing;
    }
  }
  return static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}

std::string outputDir() {
  const fs::path dir = fs::path(::testing::TempDir()) / "cached_versus_live";
  fs::create_directories(dir);
  return dir.string();
}

class CachedVersusLive : public ::testing::TestWithParam<std::string> {};

TEST_P(CachedVersusLive, LooksTheSameAsDrawnFromVectors) {
  const screens::Screen& screen = screens::screen(GetParam());
  screens::GameRun run;
  ASSERT_NO_THROW(screen.enter(run));
  CairoFrame cached(kWidth, kHeight);
  CairoFrame live(kWidth, kHeight);
  SurfaceCache cache;
  draw(run, cached, cache, Layers::Cached);
  for (int i = 0; screen.step && i < kStepsBefore; ++i) {
    screen.step(run);
    draw(run, cached, cache, Layers::Cached);
  }
  SurfaceCache unused;
  draw(run, live, unused, Layers::Live);
  EXPECT_EQ(unused.bytes(), 0u) << "the live frame stored bitmaps";

  const std::string base = outputDir() + "/" + screen.name;
  writeSideBySide(cached, live, base + "_cached_live.png");
  const double share = differingShare(cached, live);
  RecordProperty("differing_percent", std::to_string(100 * share));
  if (share > kMaxDifferingShare) {
    cached.writePng(base + "_cached.png");
    live.writePng(base + "_live.png");
    writeDiff(cached, live, base + "_diff.png");
    ADD_FAILURE() << 100 * share << " % of the pixels differ by more than " << kTolerance
                  << "; see " << base << "_cached.png, " << base << "_live.png and " << base
                  << "_diff.png";
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreen, CachedVersusLive,
    ::testing::Values("menu", "settings_panel", "mission6_still", "mission6_moving",
                      "mission6_firing", "mission6_left_handed", "mission10_still",
                      "mission10_throw", "story_board", "story_board_zooming", "story_mail_pile",
                      "story_scope_shot", "story_office_zoom", "apartment", "loadout", "mail",
                      "shop_shore", "shop_neville", "city_map", "city_shore", "city_central",
                      "black_market", "mission19_moving", "venue_bet", "venue_fight",
                      "venue_settlement", "club_offer", "club_owned", "final_roof_moving",
                      "backroom_table", "mission18_moving", "mission20_moving", "mission21_moving",
                      "mission22_moving", "mission23_moving", "mission24_moving",
                      "mission17_pushing", "fail", "results", "final_scoreboard"),
    [](const auto& param) { return param.param; });

}  // namespace
}  // namespace v2::testing
