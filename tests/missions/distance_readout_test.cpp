// A distance readout is seen whole through the scope: for every contract that
// shows readouts and every gun, each readout's drawn box lies inside the
// glass and on the stage, wherever the scope is held while it shows.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/drawing_probe.hpp"
#include "missions/catalogue/catalogue.hpp"
#include "missions/scope/scope_art.hpp"
#include "missions/scope/scope_clips.hpp"
#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/font_cache.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "support/mission_fixture.hpp"

namespace v2::testing {
namespace {

// How far inside the glass's edge the readout's ink keeps: the rim and its
// vignette darken the last few units.
constexpr double kGlassRim = 4;

// The probe's box of the ink, with each text as wide as the game's fonts
// really set it (the probe alone allows the widest advance of any font).
class MeasuredProbe : public DrawingProbe {
 public:
  explicit MeasuredProbe(Canvas& fonts) : fonts_(fonts) {}
  double measureText(const std::string& s, double size, Font font) override {
    return fonts_.measureText(s, size, font);
  }

 private:
  Canvas& fonts_;
};

class ReadoutInLens : public MissionFixture {
 protected:
  static std::string readoutName(size_t k) {
    return k == 0 ? "scan" : "scan" + std::to_string(k + 1);
  }
  static std::string areaName(size_t k) {
    return k == 0 ? "scan_area" : "scan_area" + std::to_string(k + 1);
  }

  // The ink of the readout's art, in stage units.
  Rect drawnBox(const Clip& readout) {
    MeasuredProbe probe(measure_);
    const Point at = readout.localToStage({0, 0});
    probe.translate(at.x, at.y);
    readout.def().art(probe, readout);
    return probe.bounds();
  }

  // Every shown readout lies inside the glass and on the stage.
  void expectShownReadoutsInside(size_t areas, const std::string& where) {
    const std::optional<Rect> glass = scopeGlassBox(mission());
    ASSERT_TRUE(glass.has_value()) << where;
    const Point centre = glass->center();
    const double radius = scope_layout::kRadius - kGlassRim;
    int shown = 0;
    for (size_t k = 0; k < areas; ++k) {
      const Clip* readout = mission().child(readoutName(k));
      ASSERT_NE(readout, nullptr);
      if (!readout->visible) continue;
      ++shown;
      const Rect box = drawnBox(*readout);
      ASSERT_GT(box.width, 0) << readoutName(k) << " draws nothing " << where;
      const Point corners[] = {
          {box.x, box.y}, {box.right(), box.y}, {box.x, box.bottom()}, {box.right(), box.bottom()}};
      for (const Point p : corners) {
        EXPECT_LE(std::hypot(p.x - centre.x, p.y - centre.y), radius)
            << readoutName(k) << " corner (" << p.x << ", " << p.y << ") " << where;
      }
      EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= Stage::kWidth &&
                  box.bottom() <= Stage::kHeight)
          << readoutName(k) << " leaves the stage " << where;
    }
    EXPECT_EQ(shown, 1) << where;
  }

  // Holds the scope's origin at `p` (clamped to its rectangle) for a tick.
  void holdScopeAt(Point p) {
    Clip* holder = mission().child("aim_holder");
    const Rect& r = root->state.rectangle;
    holder->x = std::clamp(p.x, r.x, r.right());
    holder->y = std::clamp(p.y, r.y, r.bottom());
    stage.tick();
  }

 private:
  CairoFrame frame_{960, 640};
  SurfaceCache cache_;
  FontCache fonts_;
  CairoCanvas measure_{frame_.context(), cache_, fonts_, Layers::Live};
};

TEST_F(ReadoutInLens, EveryReadoutOfEveryContractWithEveryGun) {
  const Rect& r = GameState{}.rectangle;
  const std::vector<Point> holds = {{r.x, r.y},
                                    {r.right(), r.y},
                                    {r.x, r.bottom()},
                                    {r.right(), r.bottom()},
                                    {r.x + r.width / 2, r.y + r.height / 2}};
  int checked = 0;
  for (const MissionEntry& m : missionCatalogue()) {
    const size_t areas = m.record.scanAreas.size();
    if (areas == 0 || m.controls != Controls::Scope) continue;
    for (int gun = 1; gun <= 10; ++gun) {
      SCOPED_TRACE("mission " + std::to_string(m.record.index) + ", gun " + std::to_string(gun));
      store.stores.clear();
      boot();
      startMissionDirectly(*root, m.record.index, gun);
      ASSERT_TRUE(until([this] { return ready(); }, 600));
      // The scan ticks are run here, so the readout stays up while the scope
      // is held away from its area.
      stage.clearTimer(root->state.distanceinterval);
      const std::string nowhere = markAt({2, 318});
      for (size_t k = 0; k < areas; ++k) {
        // Off every area, so the next one starts its readout afresh.
        aim(nowhere);
        root->scan();
        ASSERT_FALSE(root->state.scanning);
        aim(areaName(k));
        root->scan();
        ASSERT_TRUE(root->state.scanning) << areaName(k);
        // As it opens, as its digits roll, once it has settled.
        for (const int ticks : {4, 12, 40}) {
          stage.runTicks(ticks);
          expectShownReadoutsInside(areas, "over " + areaName(k));
        }
        for (const Point p : holds) {
          holdScopeAt(p);
          expectShownReadoutsInside(
              areas, "held at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
        }
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace v2::testing
