#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "flow/story/story_panel.hpp"
#include "flow/story/stretches.hpp"
#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"

namespace v2 {
namespace {

// Draws every cached layer straight onto the frame, as if nothing were cached.
class LiveCanvas : public CairoCanvas {
 public:
  using CairoCanvas::CairoCanvas;
  void cached(const std::string&, const Rect&, const std::function<void(Canvas&)>& draw) override {
    save();
    draw(*this);
    restore();
  }
};

// Notes the area of every bitmap the panel asks for, by key.
class RecordingCanvas : public CairoCanvas {
 public:
  RecordingCanvas(cairo_t* cr, SurfaceCache& cache,
                  std::map<std::string, std::set<std::string>>& seen)
      : CairoCanvas(cr, cache), seen_(seen) {}
  void cached(const std::string& key, const Rect& area,
              const std::function<void(Canvas&)>& draw) override {
    std::ostringstream a;
    a << area.x << "," << area.y << "," << area.width << "," << area.height;
    seen_[key].insert(a.str());
    CairoCanvas::cached(key, area, draw);
  }

 private:
  std::map<std::string, std::set<std::string>>& seen_;
};

// The first panel of the story on `set`; with `pan`, the first whose camera
// keeps its zoom.
const story::Panel& panelOn(const std::string& set, bool pan = false) {
  for (const auto& s : story::loadedStretches()) {
    for (const auto& p : s.panels) {
      if (p.set == set && (!pan || p.camera.from.zoom == p.camera.to.zoom)) return p;
    }
  }
  ADD_FAILURE() << "no panel on " << set;
  static const story::Panel none;
  return none;
}

const story::Panel& boardPanel() {
  return panelOn("board");
}

// The share of pixels of a 960x640 frame where some channel differs by more than 24.
double shareApart(const CairoFrame& a, const CairoFrame& b) {
  int apart = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const uint32_t p = a.pixel(x, y);
      const uint32_t q = b.pixel(x, y);
      for (int shift : {0, 8, 16}) {
        if (std::abs(static_cast<int>((p >> shift) & 0xff) -
                     static_cast<int>((q >> shift) & 0xff)) > 24) {
          ++apart;
          break;
        }
      }
    }
  }
  return static_cast<double>(apart) / (a.width() * a.height());
}

// The board zooms in while its strings grow: the frames before and after the
// growth come from one bitmap each, scaled to the zoom of the frame.
TEST(StoryPanelCache, TheZoomingBoardIsBlittedWhereItHoldsStillAndLooksTheSame) {
  const story::Panel& panel = boardPanel();
  ASSERT_GT(panel.frames, 10);
  SurfaceCache cache;
  std::map<std::string, std::set<std::string>> seen;
  for (int frame = 0; frame < panel.frames; frame += 3) {
    CairoFrame cached(960, 640);
    CairoFrame live(960, 640);
    {
      RecordingCanvas c(cached.context(), cache, seen);
      story::drawStoryPanel(c, panel, frame);
    }
    {
      SurfaceCache unused;
      LiveCanvas c(live.context(), unused);
      story::drawStoryPanel(c, panel, frame);
    }
    EXPECT_LT(shareApart(cached, live), 0.01) << "frame " << frame;
  }
  // The board before its strings grow, the cork under them while they grow,
  // and the board after: each one bitmap however far the camera has zoomed.
  int stills = 0;
  for (const auto& [key, areas] : seen) {
    if (key.rfind("story:board", 0) != 0) continue;
    ++stills;
    EXPECT_EQ(areas.size(), 1u) << key;
  }
  EXPECT_EQ(stills, 3);
}

// A pan lands the set and its bitmaps on whole pixels: blitted, a frame is
// the frame drawn, to the rounding of the blend; a bitmap half a pixel off
// would move every edge of these detailed sets.
TEST(StoryPanelCache, PannedSetsBlittedAreTheSetsDrawn) {
  for (const std::string set : {"mail_pile", "apartment"}) {
    const story::Panel& panel = panelOn(set, true);
    SurfaceCache cache;
    for (int frame = panel.frames / 4; frame < panel.frames; frame += panel.frames / 4) {
      CairoFrame cached(960, 640);
      CairoFrame live(960, 640);
      {
        CairoCanvas c(cached.context(), cache);
        story::drawStoryPanel(c, panel, frame);
      }
      {
        SurfaceCache unused;
        LiveCanvas c(live.context(), unused);
        story::drawStoryPanel(c, panel, frame);
      }
      EXPECT_LT(shareApart(cached, live), 0.002) << set << " frame " << frame;
    }
    EXPECT_GT(cache.size(), 0u) << set << " is blitted";
  }
}

}  // namespace
}  // namespace v2
