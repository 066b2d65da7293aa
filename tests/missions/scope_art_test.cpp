// The scope and the mission controls come from bitmaps keyed by what changes
// their look. Each piece is drawn in many states one after the other through
// one cache, so a key that misses a change reuses a stale bitmap; each state
// must then look as it does drawn live from vectors.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/mission_ui_art.hpp"
#include "game/gun_table.hpp"
#include "missions/scope/scope_art.hpp"
#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "support/picture_compare.hpp"

namespace v2 {
namespace {

namespace L = scope_layout;

constexpr int kScale = 2;  // 960 by 640 pixels for the stage
constexpr uint32_t kBackdrop = 0xff00ff;
using testing::kMaxDifferingShare;  // see support/picture_compare.hpp

// Stands in for the scene behind the scope: stripes that any shift or
// wrong tint shows.
void drawBackdrop(Canvas& c) {
  c.fillRect(0, 0, 480, 320, Color::hex(kBackdrop));
  for (int x = 0; x < 480; x += 16) c.fillRect(x, 0, 8, 320, Color::hex(0x30c060));
}

struct Piece {
  std::string name;
  Rect area;  // stage units; the pictures are compared inside it
  std::function<void(Canvas&)> draw;
};

class Picture {
 public:
  Picture() : frame_(480 * kScale, 320 * kScale) {}
  // Draws `p` over the striped backdrop, or over a plain `scene` colour.
  void paint(const Piece& p, SurfaceCache& cache, Layers layers,
             std::optional<Color> scene = std::nullopt) {
    frame_.clear();
    {
      CairoCanvas c(frame_.context(), cache, layers);
      if (scene) {
        c.fillRect(0, 0, 480, 320, *scene);
      } else {
        drawBackdrop(c);
      }
      p.draw(c);
    }
    cairo_surface_flush(frame_.surface());
  }
  // The share of pixels inside `area` that differ from `o` beyond the tolerance.
  double differingShare(const Picture& o, const Rect& area) const {
    return testing::differingShare(frame_, o.frame_, area, kScale);
  }
  int width() const { return frame_.width(); }
  int height() const { return frame_.height(); }
  // The pixel at (x, y) as 0xRRGGBB, read straight from the image.
  uint32_t at(int x, int y) const { return testing::framePixel(frame_, x, y); }

 private:
  CairoFrame frame_;
};

// Draws every piece from the cache in turn, then checks each against its live drawing.
void expectCachedLikeLive(const std::vector<Piece>& pieces) {
  SurfaceCache cache;
  SurfaceCache unused;
  Picture cached;
  Picture live;
  for (const Piece& p : pieces) {
    cached.paint(p, cache, Layers::Cached);
    live.paint(p, unused, Layers::Live);
    EXPECT_LE(cached.differingShare(live, p.area), kMaxDifferingShare) << p.name;
  }
  EXPECT_GT(cache.size(), 0u);
  EXPECT_EQ(unused.bytes(), 0u) << "the live drawing stored bitmaps";
}

// The three scope layers as the aim clip stacks them, the scope's origin at `at`.
void drawScope(Canvas& c, const GunData& g, int frame, int tick, Point at = L::kStart) {
  const ScopePose pose = scopePose(g, frame);
  c.save();
  c.translate(at.x, at.y);
  drawScopeGlass(c, g, pose);
  drawScopeOverlay(c, g, pose, tick);
  drawScopeLens(c, g, pose, tick);
  c.restore();
}

// Frames of every phase of a gun's scope animation: rest, the kick, the
// bolt, the reload and the ready glint.
std::vector<int> sampleFrames(const GunData& g) {
  const int ready = g.readyFrame();
  std::vector<int> f{1,
                     2,
                     3,
                     4,
                     5,
                     8,
                     12,
                     (2 + g.fireLast) / 2,
                     g.fireLast - 1,
                     g.reloadStart,
                     g.reloadStart + 1,
                     g.reloadStart + 3,
                     (g.reloadStart + ready) / 2,
                     ready - 2,
                     ready - 1,
                     ready,
                     g.scopeFrames};
  f.erase(std::remove_if(f.begin(), f.end(), [&](int n) { return n < 1 || n > g.scopeFrames; }),
          f.end());
  return f;
}

class ScopeLayers : public ::testing::TestWithParam<int> {};

TEST_P(ScopeLayers, EveryPoseAndTickLooksAsDrawnLive) {
  const GunData& g = gunData(GetParam());
  const Rect glass{L::kStart.x - L::kRadius - 40, L::kStart.y - L::kRadius - 40,
                   2 * L::kRadius + 80, 2 * L::kRadius + 80};
  // Grain and blinking lamps change with the tick.
  const std::vector<int> ticks =
      g.slot >= 9 ? std::vector<int>{0, 1, 2, 3, 4, 16, 20, 29} : std::vector<int>{0, 11};
  std::vector<Piece> pieces;
  for (int frame : sampleFrames(g)) {
    for (int tick : ticks) {
      pieces.push_back(
          {g.label() + " frame " + std::to_string(frame) + " tick " + std::to_string(tick), glass,
           [&g, frame, tick](Canvas& c) { drawScope(c, g, frame, tick); }});
    }
  }
  expectCachedLikeLive(pieces);
}

TEST_P(ScopeLayers, MagazineLooksAsDrawnLiveInEveryState) {
  const GunData& g = gunData(GetParam());
  const Rect panel{L::kMagazinePos.x - 6, L::kMagazinePos.y - 12, L::kMagazinePanel.width + 12,
                   L::kMagazinePanel.height + 18};
  std::vector<std::pair<std::string, MagazineView>> views;
  for (int loaded = g.rounds; loaded >= 0; --loaded) {
    views.push_back({"loaded " + std::to_string(loaded), MagazineView{loaded, 0, 0, false, -1}});
    views.push_back({"spent " + std::to_string(loaded), MagazineView{loaded, 0.6, 0, false, -1}});
  }
  views.push_back({"spent fading", MagazineView{0, 0.2, 0, false, -1}});
  views.push_back({"empty flash", MagazineView{0, 0, 0.8, false, -1}});
  views.push_back({"empty flash fading", MagazineView{0, 0, 0.3, false, -1}});
  views.push_back({"warning", MagazineView{0, 0, 0, true, -1}});
  views.push_back({"loading start", MagazineView{0, 0, 0, false, 0}});
  views.push_back({"loading half", MagazineView{0, 0, 0, false, 0.5}});
  views.push_back({"loading done", MagazineView{0, 0, 0, false, 1}});
  std::vector<Piece> pieces;
  for (const auto& [name, entryView] : views) {
    const MagazineView view = entryView;  // a lambda may not capture a structured binding
    // The warning blinks: ticks 0 and 15 are its two looks.
    for (int tick : {0, 15}) {
      pieces.push_back({g.label() + " " + name + " tick " + std::to_string(tick), panel,
                        [&g, view, tick](Canvas& c) {
                          c.save();
                          c.translate(L::kMagazinePos.x, L::kMagazinePos.y);
                          drawMagazine(c, g, view, tick);
                          c.restore();
                        }});
    }
    // Faded towards its outline and all the way, under the lens.
    for (double veil : {0.5, 1.0}) {
      pieces.push_back({g.label() + " " + name + " under the lens " + std::to_string(veil), panel,
                        [&g, view, veil](Canvas& c) {
                          c.save();
                          c.translate(L::kMagazinePos.x, L::kMagazinePos.y);
                          drawMagazine(c, g, view, 0, veil);
                          c.restore();
                        }});
    }
  }
  expectCachedLikeLive(pieces);
}

INSTANTIATE_TEST_SUITE_P(Guns, ScopeLayers, ::testing::Range(1, 11),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "gun" + std::to_string(param.param);
                         });

TEST(MissionControls, ButtonsReadoutsAndMenuButtonLookAsDrawnLiveInEveryState) {
  namespace M = mission_ui_layout;
  std::vector<Piece> pieces;
  const auto at = [](const Rect& r, std::function<void(Canvas&)> draw) {
    return [r, draw](Canvas& c) {
      c.save();
      c.translate(r.x, r.y);
      draw(c);
      c.restore();
    };
  };
  const Rect fire{L::kFireButton.x - 4, L::kFireButton.y - 4, L::kFireButton.width + 8,
                  L::kFireButton.height + 8};
  const Rect reload{L::kReloadButton.x - 6, L::kReloadButton.y - 6, L::kReloadButton.width + 12,
                    L::kReloadButton.height + 12};
  for (bool ready : {true, false}) {
    for (bool pressed : {false, true}) {
      pieces.push_back(
          {std::string("fire ") + (ready ? "ready" : "grey") + (pressed ? " pressed" : " up"), fire,
           at(L::kFireButton, [=](Canvas& c) { drawFireButton(c, pressed, ready); })});
      for (double veil : {0.4, 1.0}) {
        pieces.push_back({std::string("fire under the lens ") + std::to_string(veil) +
                              (ready ? " ready" : " grey") + (pressed ? " pressed" : " up"),
                          fire, at(L::kFireButton, [=](Canvas& c) {
                            drawFireButton(c, pressed, ready, veil);
                          })});
      }
    }
  }
  pieces.push_back({"reload under the lens", reload,
                    at(L::kReloadButton, [](Canvas& c) { drawReloadButton(c, false, 5, 1); })});
  for (bool pressed : {false, true}) {
    for (int tick : {0, 5, 17}) {
      pieces.push_back(
          {std::string("reload ") + (pressed ? "pressed" : "up") + " tick " + std::to_string(tick),
           reload, at(L::kReloadButton, [=](Canvas& c) { drawReloadButton(c, pressed, tick); })});
    }
  }
  const Rect readoutAt{300, 40, M::kReadout.width, M::kReadout.height};
  const Rect readout{readoutAt.x - 2, readoutAt.y - 2, readoutAt.width + 4, readoutAt.height + 4};
  // Two distances through every frame of the readout's animation and past it.
  for (const std::string text : {"412 m", "88 m"}) {
    for (int frame = 1; frame <= M::kReadoutFrames + 5; ++frame) {
      pieces.push_back({"readout " + text + " frame " + std::to_string(frame), readout,
                        at(readoutAt, [=](Canvas& c) { drawDistanceReadout(c, frame, text); })});
    }
  }
  // The title strip through its entrance, its rest and its exit, with a
  // second title and the practice range's colours on the same frames.
  const Rect strip{0, M::kStripBand.y - 4, 480, M::kStripBand.height + 8};
  for (const std::string title : {"THE GARDEN PARTY", "A QUIET CEMETERY"}) {
    for (int frame = 1; frame <= M::kStripFrames; frame += 3) {
      pieces.push_back(
          {"strip " + title + " frame " + std::to_string(frame), strip, [title, frame](Canvas& c) {
             drawTitleStrip(c, frame, 6);
             c.save();
             c.translate(M::kStripTitle.x, M::kStripTitle.y);
             drawTitleStripText(c, title, frame);
             c.restore();
           }});
    }
  }
  pieces.push_back({"strip in other colours", strip, [](Canvas& c) {
                      drawTitleStripBand(c, 40, "NEW CONTRACT", "FILE 06", palette::amber,
                                         palette::lampOn);
                    }});
  const Rect menu{M::kOpenMenu.x - 2, M::kOpenMenu.y - 2, M::kOpenMenu.width + 4,
                  M::kOpenMenu.height + 4};
  for (bool pressed : {false, true, false}) {
    pieces.push_back({std::string("menu button ") + (pressed ? "pressed" : "up"), menu,
                      at(M::kOpenMenu, [=](Canvas& c) { drawOpenMenuButton(c, pressed); })});
  }
  expectCachedLikeLive(pieces);
}

// The surround hides the whole stage but the glass wherever the scope is
// held and however it kicks or dips: outside the glass the picture is the
// same over two different scenes.
TEST(ScopeSurround, CoversEverythingButTheGlassAtTheStageCornersAndInEveryPhase) {
  const std::vector<Point> holds{{0, 0}, {480, 0}, {0, 320}, {480, 320}, {37.3, 211.7}};
  SurfaceCache cache;
  for (int slot : {1, 6, 9}) {
    const GunData& g = gunData(slot);
    // Rest, the kick, the bolt or the settle, the reload's dip, its hold and its rise.
    const int ready = g.readyFrame();
    for (int frame :
         {1, 3, (2 + g.fireLast) / 2, g.reloadStart + 1, (g.reloadStart + ready) / 2, ready - 1}) {
      const ScopePose pose = scopePose(g, frame);
      for (const Point at : holds) {
        SCOPED_TRACE(g.label() + " frame " + std::to_string(frame) + " at " + std::to_string(at.x) +
                     ", " + std::to_string(at.y));
        Picture a;
        Picture b;
        const Piece scope{"scope", {}, [&](Canvas& c) { drawScope(c, g, frame, 0, at); }};
        a.paint(scope, cache, Layers::Cached, Color::hex(0xff00ff));
        b.paint(scope, cache, Layers::Cached, Color::hex(0x00ff00));
        const double cx = at.x + pose.dx;
        const double cy = at.y + pose.dy;
        int leaks = 0;
        int seen = 0;
        for (int y = 0; y < a.height(); ++y) {
          for (int x = 0; x < a.width(); ++x) {
            const double d = std::hypot((x + 0.5) / kScale - cx, (y + 0.5) / kScale - cy);
            const bool differs = a.at(x, y) != b.at(x, y);
            if (d > L::kRadius + 1) leaks += differs;
            if (d < L::kRadius * 0.9) seen += differs;
          }
        }
        EXPECT_EQ(leaks, 0);
        EXPECT_GT(seen, 0) << "the glass shows nothing of the scene";
      }
    }
  }
}

}  // namespace
}  // namespace v2
