#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "flow/story/story_panel.hpp"
#include "flow/story/stretches.hpp"
#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"

namespace v2 {
namespace {

std::vector<const story::Panel*> panelsOn(const std::string& set) {
  std::vector<const story::Panel*> out;
  for (const auto& s : story::loadedStretches()) {
    for (const auto& p : s.panels) {
      if (p.set == set) out.push_back(&p);
    }
  }
  return out;
}

// What the lens shows on a frame of a scope panel at 960x640: the share of
// pixels within most of its radius that are not black, and their mean level.
struct Lens {
  double lit = 0;
  double level = 0;
};

Lens lensAt(const story::Panel& panel, int frame) {
  CairoFrame out(960, 640);
  SurfaceCache cache;
  {
    CairoCanvas c(out.context(), cache);
    story::drawStoryPanel(c, panel, frame);
  }
  int n = 0, lit = 0;
  double level = 0;
  for (int y = 0; y < 640; y += 4) {
    for (int x = 0; x < 960; x += 4) {
      // The lens: 132 stage units round the stage's centre, less its dark rim.
      const double dx = (x - 480) / 2.0, dy = (y - 320) / 2.0;
      if (dx * dx + dy * dy > 100.0 * 100.0) continue;
      const uint32_t p = out.pixel(x, y);
      const int sum = static_cast<int>(((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff));
      ++n;
      if (sum > 30) ++lit;
      level += sum / 3.0;
    }
  }
  return {static_cast<double>(lit) / n, level / n};
}

int cueFrame(const story::Panel& panel, const std::string& sound) {
  for (const auto& c : panel.cues) {
    if (c.kind == story::Cue::Kind::Sound && c.sound == sound) return c.frame;
  }
  return -1;
}

// Every scope panel of the story shows its view through the lens, not a
// black disc, from its fade-in to its fade-out.
TEST(StorySets, TheScopeShowsItsViewInsideTheLens) {
  const auto scopes = panelsOn("scope");
  ASSERT_FALSE(scopes.empty());
  for (const auto* p : scopes) {
    for (int frame : {story::kFadeFrames, p->frames / 2, p->frames - story::kFadeFrames - 1}) {
      EXPECT_GT(lensAt(*p, frame).lit, 0.9)
          << p->params.at("view") << " frame " << frame << " of " << p->frames;
    }
  }
}

// Where a scope panel takes its shot, the picture flashes on the frame the
// rifle's sound plays, not a frame before or after it.
TEST(StorySets, TheScopesShotIsSeenWithItsSound) {
  int shots = 0;
  for (const auto* p : panelsOn("scope")) {
    if (!p->params.count("shot")) continue;
    ++shots;
    const int at = cueFrame(*p, "rifleShot");
    ASSERT_GT(at, 1) << "a scope that shoots plays the rifle's sound";
    const double before = lensAt(*p, at - 1).level;
    EXPECT_GT(lensAt(*p, at).level, before + 20);
    EXPECT_LT(std::abs(lensAt(*p, at - 2).level - before), 10);
  }
  EXPECT_GT(shots, 0) << "the opening's scope breaks a bottle";
}

}  // namespace
}  // namespace v2
