// Every text field a screen draws stays inside its box, at the phone's size
// and at full HD: each text the field's art writes is measured by the canvas
// that draws it and compared with the field's own rectangle.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "content/mission_ui_art.hpp"
#include "missions/catalogue/catalogue.hpp"
#include "missions/lifecycle/fail_screen.hpp"
#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/font_cache.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "platform/clip.hpp"
#include "support/screen_setups.hpp"

namespace v2::testing {
namespace {

// Share of the font size above the baseline that capitals and accents reach,
// and below it that descenders reach (the game's faces are all of one family).
constexpr double kAscent = 0.76;
constexpr double kDescent = 0.24;
// How far the estimate of a text's ink may pass a box edge: about a pixel at
// 960x640, where the ascent and descent above are a little generous.
constexpr double kSlack = 1.0;

struct Placed {
  std::string text;
  Rect box;  // in the field's own units
};

// Draws like the Cairo canvas it is, and notes where each text lands in the
// units the art started in. Text fields only translate and scale.
class TextRecorder : public CairoCanvas {
 public:
  using CairoCanvas::CairoCanvas;

  void save() override {
    stack_.push_back(m_);
    CairoCanvas::save();
  }
  void restore() override {
    if (!stack_.empty()) {
      m_ = stack_.back();
      stack_.pop_back();
    }
    CairoCanvas::restore();
  }
  void translate(double x, double y) override {
    m_.x += m_.sx * x;
    m_.y += m_.sy * y;
    CairoCanvas::translate(x, y);
  }
  void scale(double sx, double sy) override {
    m_.sx *= sx;
    m_.sy *= sy;
    CairoCanvas::scale(sx, sy);
  }
  void text(const std::string& s, double x, double y, double size, Font font, const Color& color,
            Align align) override {
    if (!s.empty() && size > 0) {
      const double w = measureText(s, size, font);
      const double left = align == Align::Left ? x : align == Align::Center ? x - w / 2 : x - w;
      placed.push_back({s,
                        {m_.x + m_.sx * left, m_.y + m_.sy * (y - kAscent * size), m_.sx * w,
                         m_.sy * (kAscent + kDescent) * size}});
    }
    CairoCanvas::text(s, x, y, size, font, color, align);
  }

  std::vector<Placed> placed;

 private:
  struct Affine {
    double x = 0, y = 0, sx = 1, sy = 1;
  };
  Affine m_;
  std::vector<Affine> stack_;
};

bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

std::string describe(const Rect& r) {
  std::ostringstream out;
  out << "(" << r.x << ", " << r.y << ") " << r.width << " by " << r.height;
  return out.str();
}

// Walks the tree as the stage draws it; for every shown clip that holds a
// text and has a box, runs its art on a recorder standing where the stage
// would draw it, and reports each text that leaves the box.
void checkFields(const Clip& clip, CairoFrame& frame, SurfaceCache& cache, FontCache& fonts,
                 const std::string& path, double x, double y, double sx, double sy,
                 std::vector<std::string>& faults) {
  if (!clip.visible || clip.alpha <= 0) return;
  x += sx * clip.x;
  y += sy * clip.y;
  sx *= clip.scaleX;
  sy *= clip.scaleY;
  const std::optional<Rect> box = clip.def().ownShape(clip);
  if (!clip.text.empty() && box && clip.def().art) {
    TextRecorder rec(frame.context(), cache, fonts, Layers::Live);
    rec.CairoCanvas::save();
    rec.CairoCanvas::translate(x, y);
    rec.CairoCanvas::scale(sx, sy);
    clip.def().art(rec, clip);
    rec.CairoCanvas::restore();
    for (const Placed& p : rec.placed) {
      if (!inside(p.box, *box)) {
        faults.push_back(path + ": \"" + p.text + "\" covers " + describe(p.box) + ", its box is " +
                         describe(*box));
      }
    }
  }
  for (const auto& child : clip.children()) {
    checkFields(*child, frame, cache, fonts, path + "." + child->name(), x, y, sx, sy, faults);
  }
}

struct Size {
  int width;
  int height;
};

class TextFit : public ::testing::TestWithParam<std::string> {};

TEST_P(TextFit, EveryTextFieldStaysInsideItsBox) {
  screens::GameRun run;
  ASSERT_NO_THROW(screens::screen(GetParam()).enter(run));
  FontCache fonts;
  for (const Size size : {Size{960, 640}, Size{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    CairoFrame frame(size.width, size.height);
    SurfaceCache cache;
    std::vector<std::string> faults;
    checkFields(*run.stage.root(), frame, cache, fonts, "root", 0, 0, 1, 1, faults);
    for (const std::string& f : faults) ADD_FAILURE() << f;
  }
}

// The results' name card at rest, with the quip of every contract: a long
// one wraps or gets smaller, and never leaves the card's text box.
TEST(TextFit, EveryContractsPunchlineFitsTheResultsCard) {
  FontCache fonts;
  const Rect& box = mission_ui_layout::kNamePunchline;
  for (const Size size : {Size{960, 640}, Size{1920, 1080}}) {
    CairoFrame frame(size.width, size.height);
    SurfaceCache cache;
    for (const MissionEntry& m : missionCatalogue()) {
      const std::string& quip = m.record.punchline;
      if (quip.empty()) continue;
      TextRecorder rec(frame.context(), cache, fonts, Layers::Live);
      drawNameCardPunchline(rec, mission_ui_layout::kResultsEntrance, quip);
      ASSERT_FALSE(rec.placed.empty()) << quip;
      for (const Placed& p : rec.placed) {
        EXPECT_TRUE(inside(p.box, {0, 0, box.width, box.height}))
            << size.width << "x" << size.height << ": \"" << p.text << "\" of \"" << quip
            << "\" covers " << describe(p.box);
      }
    }
  }
}

// The fail screen's headline and line of reason for every way to fail, at
// rest: each stays inside its field's box.
TEST(TextFit, EveryFailReasonFitsTheFailScreen) {
  namespace L = mission_ui_layout;
  const FailReason reasons[] = {
      FailReason::None,          FailReason::Missed,     FailReason::Bystander,
      FailReason::TargetEscaped, FailReason::PlayerShot, FailReason::PrisonerDied,
      FailReason::TooSoon,       FailReason::Alarm,      FailReason::CalledOff};
  FontCache fonts;
  for (const Size size : {Size{960, 640}, Size{1920, 1080}}) {
    CairoFrame frame(size.width, size.height);
    SurfaceCache cache;
    for (const FailReason why : reasons) {
      const FailWords& words = failWords(why);
      for (const int f : {L::kFailFrames}) {
        TextRecorder headline(frame.context(), cache, fonts, Layers::Live);
        drawFailHeadline(headline, f, words.headline);
        TextRecorder reason(frame.context(), cache, fonts, Layers::Live);
        drawFailReason(reason, f, words.reason);
        ASSERT_FALSE(headline.placed.empty()) << words.headline;
        ASSERT_FALSE(reason.placed.empty()) << words.reason;
        const std::pair<TextRecorder*, Rect> fields[] = {{&headline, L::kFailHeadline},
                                                         {&reason, L::kFailReason}};
        for (const auto& [rec, box] : fields) {
          for (const Placed& p : rec->placed) {
            EXPECT_TRUE(inside(p.box, {0, 0, box.width, box.height}))
                << size.width << "x" << size.height << " frame " << f << ": \"" << p.text
                << "\" covers " << describe(p.box);
          }
        }
      }
    }
  }
}

std::vector<std::string> screenNames() {
  std::vector<std::string> names;
  for (const auto& s : screens::allScreens()) names.push_back(s.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(AllScreens, TextFit, ::testing::ValuesIn(screenNames()),
                         [](const auto& param) { return param.param; });

}  // namespace
}  // namespace v2::testing
