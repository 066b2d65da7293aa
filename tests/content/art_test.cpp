/*
 * Renders the menu and intro art through real Cairo canvases and judges the pixels that come out.
 * Picture clears a frame to the backdrop colour, runs a draw callback on it, and can then split
 * the changed pixels by a rectangle in stage units. The table of pieces feeds the containment
 * test, which moves the origin to a piece's area before drawing it. The other tests compare whole
 * frames or sample pixels to pin down the title glint, the fade and how the intro treats its frame
 * numbers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/intro_art.hpp"
#include "content/menu_art.hpp"
#include "content/ui_kit.hpp"
#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"

namespace v2 {
namespace {

namespace L = menu_layout;

// A colour no piece of art uses, so any other pixel was drawn by the piece.
constexpr uint32_t kBackdrop = 0xff00ff;
constexpr int kScale = 2;  // 960 by 640 pixels for the stage

struct Picture {
  CairoFrame frame{480 * kScale, 320 * kScale};
  SurfaceCache cache;

  explicit Picture(const std::function<void(Canvas&)>& draw) {
    // Has to come before the drawing, because count takes a pixel that still equals the backdrop
    // as untouched.
    frame.clear(Color::hex(kBackdrop));
    CairoCanvas c(frame.context(), cache);
    draw(c);
  }
  // Counts drawn pixels inside and outside `area` (stage units).
  void count(const Rect& area, int& inside, int& outside) const {
    inside = outside = 0;
    for (int y = 0; y < frame.height(); ++y) {
      for (int x = 0; x < frame.width(); ++x) {
        // The match is exact, so an antialiased edge that tints the backdrop even slightly counts
        // as drawn, and a faint spill past the area is caught.
        if (frame.pixel(x, y) == kBackdrop) continue;
        // Maps the pixel's centre, not its corner, to stage units: column 81 gives (81 + 0.5) / 2
        // = 40.75. Centres fall on quarters, so for an area with whole-unit edges no sample lies
        // on the boundary itself.
        const Point p{(x + 0.5) / kScale, (y + 0.5) / kScale};
        (area.contains(p) ? inside : outside)++;
      }
    }
  }
};

struct Piece {
  std::string name;
  Rect area;  // where the piece is placed on the stage, and the box it must stay in
  std::function<void(Canvas&)> draw;  // draws at the piece's own origin
};

std::vector<Piece> pieces() {
  const Rect button{L::kButtonX, L::kNewGameY, L::kButtonW, L::kButtonH};
  // The slot's origin is the button's shifted by kSlotInset on both axes, so the two areas must be
  // kept in step when the layout moves.
  const Rect slot{L::kButtonX - L::kSlotInset, L::kNewGameY - L::kSlotInset, L::kSlotW, L::kSlotH};
  const Rect confirm = L::kConfirmPanel;
  const Rect credits = L::kCreditsPanel;
  // Mixes lines that start with #, an empty line and a very long one, so the text is tested
  // against the column width as well as the height. The area below is sized from this list, here
  // five line heights.
  const std::vector<std::string> lines{"# DESIGN", "Someone Somebody", "", "# CODE",
                                       "A Rather Long Name For A Credit Line To Fit"};
  return {
      {"menu button", button, [](Canvas& c) { drawMenuButton(c, "NEW GAME", false, false); }},
      {"menu button pressed", button,
       [](Canvas& c) { drawMenuButton(c, "NEW GAME", false, true); }},
      {"menu button grey", button, [](Canvas& c) { drawMenuButton(c, "CONTINUE", true, false); }},
      {"slot active", slot, [](Canvas& c) { drawMenuButtonSlot(c, true); }},
      {"slot grey", slot, [](Canvas& c) { drawMenuButtonSlot(c, false); }},
      {"social", L::kSocial, [](Canvas& c) { drawSocialButton(c, false); }},
      {"social pressed", L::kSocial, [](Canvas& c) { drawSocialButton(c, true); }},
      {"prequel", L::kPrequel, [](Canvas& c) { drawPrequelButton(c, false); }},
      {"prequel pressed", L::kPrequel, [](Canvas& c) { drawPrequelButton(c, true); }},
      {"confirm panel", confirm, [](Canvas& c) { drawConfirmPanel(c); }},
      {"confirm yes",
       {confirm.x + L::kConfirmYes.x, confirm.y + L::kConfirmYes.y, 90, 30},
       [](Canvas& c) { drawButton(c, 90, 30, "YES", ButtonStyle::Danger, false); }},
      {"confirm no pressed",
       {confirm.x + L::kConfirmNo.x, confirm.y + L::kConfirmNo.y, 90, 30},
       [](Canvas& c) { drawButton(c, 90, 30, "NO", ButtonStyle::Secondary, true); }},
      {"credits panel", credits, [](Canvas& c) { drawCreditsPanel(c); }},
      {"credits fades", credits, [](Canvas& c) { drawCreditsWindowFades(c); }},
      {"credits close",
       {credits.x + L::kCreditsClose.x, credits.y + L::kCreditsClose.y, 28, 28},
       [](Canvas& c) { drawIconButton(c, 28, Icon::Close, false); }},
      {"credits text",
       {credits.x + L::kCreditsWindow.x, credits.y + L::kCreditsWindow.y, L::kCreditsColumnWidth,
        L::kCreditsLineHeight * static_cast<double>(lines.size())},
       [lines](Canvas& c) { drawCreditsText(c, lines); }},
      {"text field",
       {40, 40, 120, 24},
       [](Canvas& c) {
         drawTextField(c, 120, 24, "A text far too long for its field", 12, Align::Left);
       }},
      {"notice",
       {40, 80, 200, 60},
       [](Canvas& c) {
         drawNotice(c, 200, 60, "NEW CONTRACT",
                    "A body long enough to wrap over more lines than the card can hold, so it "
                    "has to be cut at the bottom edge of the card instead of spilling out.");
       }},
  };
}

TEST(MenuArt, EachPieceDrawsInsideItsAreaAndNowhereElse) {
  for (const Piece& piece : pieces()) {
    // Capturing the piece by reference is fine because Picture runs the callback inside its
    // constructor and does not keep it.
    Picture pic([&piece](Canvas& c) {
      c.translate(piece.area.x, piece.area.y);
      piece.draw(c);
    });
    int inside = 0;
    int outside = 0;
    pic.count(piece.area, inside, outside);
    // Guards the next check: a piece that drew nothing at all would also have no pixels outside.
    EXPECT_GT(inside, 0) << piece.name;
    EXPECT_EQ(outside, 0) << piece.name;
  }
}

TEST(MenuArt, TitleStaysInItsAreaWithAndWithoutTheGlint) {
  // The letters are cached as a bitmap of exactly the title's area, which would
  // hide any overflow; so nothing may touch a 1-unit margin inside the area either.
  const Rect& a = L::kTitle;
  const Rect inner{a.x + 1, a.y + 1, a.width - 2, a.height - 2};
  // Frame 0 is the resting title, and the glint test shows that frame 40 differs from it; 35 and
  // 45 sample either side of that moment.
  for (int frame : {0, 35, 40, 45}) {
    Picture pic([frame](Canvas& c) { drawMenuTitle(c, frame); });
    int inside = 0;
    int outside = 0;
    pic.count(inner, inside, outside);
    EXPECT_GT(inside, 0) << frame;
    EXPECT_EQ(outside, 0) << frame;
  }
}

TEST(MenuArt, TitleGlintSweepsOncePerCycle) {
  // The Picture is built directly in the caller's variable or temporary, so its frame and cache
  // need not be copied or moved.
  auto title = [](int frame) { return Picture([frame](Canvas& c) { drawMenuTitle(c, frame); }); };
  auto differs = [](const Picture& a, const Picture& b) {
    for (int y = 0; y < a.frame.height(); ++y) {
      for (int x = 0; x < a.frame.width(); ++x) {
        if (a.frame.pixel(x, y) != b.frame.pixel(x, y)) return true;
      }
    }
    return false;
  };
  const Picture rest = title(0);
  // All three checks compare with the resting frame. Frame 10 must equal it, 40 must not, and 130
  // is the same point in a second cycle of 90 frames.
  EXPECT_FALSE(differs(rest, title(10)));
  EXPECT_TRUE(differs(rest, title(40)));
  EXPECT_TRUE(differs(rest, title(90 + 40)));  // the next cycle
}

TEST(MenuArt, FullStagePiecesCoverEveryPixel) {
  const std::vector<std::pair<std::string, std::function<void(Canvas&)>>> screens{
      {"background", [](Canvas& c) { drawMenuBackground(c); }},
      {"interim", [](Canvas& c) { drawInterimCard(c, "APARTMENT", "Coming soon."); }},
      {"intro ident", [](Canvas& c) { drawIntro(c, 30); }},
      {"intro scope", [](Canvas& c) { drawIntro(c, 120); }},
      {"intro end", [](Canvas& c) { drawIntro(c, kIntroLastFrame); }},
  };
  for (const auto& [name, draw] : screens) {
    Picture pic(draw);
    int inside = 0;
    int outside = 0;
    pic.count(Rect{0, 0, 480, 320}, inside, outside);
    // Demands all 614400 pixels, so a single one left at the backdrop fails. The literal sizes go
    // with a kScale of 2 and have to change with it.
    EXPECT_EQ(inside, 960 * 640) << name;
  }
}

TEST(MenuArt, AgeWarningFadesWithItsAlpha) {
  auto centre = [](double alpha) {
    Picture pic([alpha](Canvas& c) { drawAgeWarning(c, alpha); });
    // The middle of the 960 by 640 frame, which is stage point (240, 160).
    return pic.frame.pixel(480, 320);
  };
  EXPECT_EQ(centre(0), kBackdrop);
  EXPECT_NE(centre(0.5), kBackdrop);
  // Half and full alpha must differ, which rules out a warning that merely switches on once alpha
  // is above zero.
  EXPECT_NE(centre(0.5), centre(1));
}

TEST(IntroArt, LastFrameIsTheMenusBackgroundAndTitle) {
  Picture intro([](Canvas& c) { drawIntro(c, kIntroLastFrame); });
  Picture menu([](Canvas& c) {
    drawMenuBackground(c);
    drawMenuTitle(c, 0);
  });
  int differing = 0;
  for (int y = 0; y < intro.frame.height(); ++y) {
    for (int x = 0; x < intro.frame.width(); ++x) {
      // Each mismatch adds 1, so a failure reports how many pixels differ instead of stopping at
      // the first.
      differing += intro.frame.pixel(x, y) != menu.frame.pixel(x, y);
    }
  }
  EXPECT_EQ(differing, 0);
}

TEST(IntroArt, AFrameDependsOnlyOnItsNumber) {
  // Drawn cold, or after the frames before it (with warm caches), frame 140
  // comes out the same.
  CairoFrame cold(480, 320);
  {
    // The inner block ends this cache's life before the warm run, which fills one of its own.
    SurfaceCache cache;
    CairoCanvas c(cold.context(), cache);
    drawIntro(c, 140);
  }
  CairoFrame warm(480, 320);
  SurfaceCache cache;
  // Steps of 4 from 60 land exactly on 140, so the last frame drawn is the one compared; another
  // step or start must still end there. The frame is not cleared between rounds, so anything that
  // frame 140 leaves unpainted would show the frames before it.
  for (int f = 60; f <= 140; f += 4) {
    CairoCanvas c(warm.context(), cache);
    drawIntro(c, f);
  }
  // Samples every third pixel in both directions, and the assertion ends the test at the first
  // mismatch.
  for (int y = 0; y < 320; y += 3) {
    for (int x = 0; x < 480; x += 3) ASSERT_EQ(cold.pixel(x, y), warm.pixel(x, y)) << x << "," << y;
  }
}

TEST(IntroArt, FramesOutsideTheSceneAreClamped) {
  auto pixels = [](int frame) {
    // A fifth of the stage in each direction. Only one pixel is compared, near stage point (242,
    // 102), so this checks the clamping and not the whole picture.
    CairoFrame f(96, 64);
    SurfaceCache cache;
    CairoCanvas c(f.context(), cache);
    drawIntro(c, frame);
    return f.pixel(48, 20);
  };
  EXPECT_EQ(pixels(-5), pixels(kIntroFirstFrame));
  EXPECT_EQ(pixels(10000), pixels(kIntroLastFrame));
}

}  // namespace
}  // namespace v2
