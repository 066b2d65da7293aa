#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "missions/catalogue/catalogue.hpp"
#include "missions/scope/scope_art.hpp"
#include "missions/scope/scope_clips.hpp"
#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "support/mission_fixture.hpp"
#include "support/picture_compare.hpp"

namespace v2::testing {
namespace {

namespace L = scope_layout;

const char* const kControls[] = {"firebtn", "reload_btn", "bullets_holder"};

Rect boxOf(const Clip& control) {
  const std::string& n = control.name();
  const Rect& size = n == "firebtn"      ? L::kFireButton
                     : n == "reload_btn" ? L::kReloadButton
                                         : L::kMagazinePanel;
  return {control.x, control.y, size.width, size.height};
}

// Whether a circle reaches into a box.
bool reaches(Point c, double r, const Rect& b) {
  const double dx = std::max({b.x - c.x, 0.0, c.x - b.right()});
  const double dy = std::max({b.y - c.y, 0.0, c.y - b.bottom()});
  return std::hypot(dx, dy) < r;
}

std::vector<int> scopeMissions() {
  std::vector<int> out;
  for (const MissionEntry& m : missionCatalogue()) {
    if (m.controls == Controls::Scope && !m.ownTimeline) out.push_back(m.record.index);
  }
  return out;
}

// Every mission played with the scope, in either hand.
class ControlsAndLens : public MissionFixture, public ::testing::WithParamInterface<int> {};

// Wherever the mission lets the scope travel (its whole drag rectangle), a
// control the glass reaches under is only its translucent outline, and a
// control well clear of the glass is drawn solid.
TEST_P(ControlsAndLens, TheLensIsNeverUnderAnOpaqueControl) {
  startReady(GetParam());
  Clip& scope = *at("aim_holder");
  for (const bool left : {false, true}) {
    SCOPED_TRACE(left ? "left-handed" : "right-handed");
    root->settings.leftHanded = left;
    stage.tick();
    at("reload_btn")->visible = true;  // checked as if the magazine were empty
    int under = 0;
    int clear = 0;
    const Rect travel = root->state.rectangle;
    for (double y = travel.y; y <= travel.bottom(); y += 8) {
      for (double x = travel.x; x <= travel.right(); x += 8) {
        scope.x = x;
        scope.y = y;
        const std::optional<Rect> glass = scopeGlassBox(mission());
        ASSERT_TRUE(glass);
        for (const char* name : kControls) {
          const Rect box = boxOf(*at(name));
          const double veil = controlVeil(mission(), name);
          if (reaches(glass->center(), glass->width / 2, box)) {
            ++under;
            ASSERT_EQ(veil, 1) << name << " over the lens at " << x << "," << y;
          } else if (!reaches(glass->center(), glass->width / 2 + L::kVeilDistance, box)) {
            ++clear;
            ASSERT_EQ(veil, 0) << name << " faded with the lens away at " << x << "," << y;
          }
        }
      }
    }
    EXPECT_GT(under, 0);
    EXPECT_GT(clear, 0);
  }
}

std::string missionName(const ::testing::TestParamInfo<int>& info) {
  return "mission" + std::to_string(info.param);
}

INSTANTIATE_TEST_SUITE_P(ScopeMissions, ControlsAndLens, ::testing::ValuesIn(scopeMissions()),
                         missionName);

// What the player sees: with the glass over a control, the scene inside the
// glass looks nearly as it would without the control; with the glass away,
// the control is drawn solid.
class ControlsOverTheScene : public MissionFixture {
 protected:
  // How much of the part of `area` inside the glass the control `name` changes.
  double coveredShare(const char* name, const Rect& area, int tolerance) {
    constexpr double kScale = 2;
    CairoFrame with(960, 640);
    CairoFrame without(960, 640);
    SurfaceCache cache;
    {
      CairoCanvas canvas(with.context(), cache);
      stage.draw(canvas);
    }
    Clip& control = *at(name);
    control.visible = false;
    {
      CairoCanvas canvas(without.context(), cache);
      stage.draw(canvas);
    }
    control.visible = true;
    return differingShare(with, without, area, kScale, tolerance);
  }
};

TEST_F(ControlsOverTheScene, AControlUnderTheLensLetsTheSceneShowThrough) {
  startReady(6);
  for (const bool left : {false, true}) {
    SCOPED_TRACE(left ? "left-handed" : "right-handed");
    root->settings.leftHanded = left;
    stage.tick();
    const ControlPlacement p = controlPlacement(left);
    Clip& scope = *at("aim_holder");
    // The glass's centre just above the fire button's middle, so the glass
    // covers most of the button.
    scope.x = p.fire.center().x;
    scope.y = p.fire.y;
    const Rect inside{p.fire.x + 8, p.fire.y + 4, p.fire.width - 16, 24};
    // A pixel counts as covered when the control changes it by a quarter.
    constexpr int kCovered = 64;
    EXPECT_LT(coveredShare("firebtn", inside, kCovered), 0.25);
    scope.x = p.magazine.center().x;
    scope.y = p.magazine.y - 10;
    const Rect onMagazine{p.magazine.x + 20, p.magazine.y + 4, p.magazine.width - 40, 30};
    EXPECT_LT(coveredShare("bullets_holder", onMagazine, kCovered), 0.25);
    // Away from the controls the same boxes are covered (the magazine's dark
    // panel over the dark surround by less).
    scope.x = 240;
    scope.y = 60;
    EXPECT_GT(coveredShare("firebtn", inside, kCovered), 0.6);
    EXPECT_GT(coveredShare("bullets_holder", onMagazine, kPictureTolerance), 0.5);
  }
}

// The thrower's hand (mission 10) and the assault rifle (mission 19) are
// the aim the player holds: they come up from the bottom of the stage on the
// fire button's side, in either hand.
class HeldAim : public ControlsOverTheScene, public ::testing::WithParamInterface<int> {};

TEST_P(HeldAim, ComesUpOnTheFireButtonsSide) {
  startReady(GetParam());
  for (const bool left : {false, true}) {
    SCOPED_TRACE(left ? "left-handed" : "right-handed");
    root->settings.leftHanded = left;
    stage.tick();
    at("aim_holder")->x = 240;
    // The bottom edge of the stage, beside the fire button and away from it.
    const Rect leftEdge{60, 304, 150, 16};
    const Rect rightEdge{270, 304, 150, 16};
    // A dark rifle over a dark floor: a small change of colour counts.
    const double leftShare = coveredShare("aim_holder", leftEdge, 12);
    const double rightShare = coveredShare("aim_holder", rightEdge, 12);
    EXPECT_GT(left ? leftShare : rightShare, 0.1);
    EXPECT_LT(left ? rightShare : leftShare, 0.01);
  }
}

INSTANTIATE_TEST_SUITE_P(Missions, HeldAim, ::testing::Values(10, 19), missionName);

}  // namespace
}  // namespace v2::testing
