#pragma once

#include <string>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace v2 {

// Art of the main menu and its overlays, in stage units (480 by 320). Each
// piece draws at its own origin and stays inside the box given below.

// Where the pieces go on the stage, and their sizes.
namespace menu_layout {
inline constexpr Rect kTitle{20, 28, 270, 90};
inline constexpr double kButtonX = 310;
inline constexpr double kContinueY = 138;
inline constexpr double kNewGameY = 182;
inline constexpr double kCreditsY = 226;
inline constexpr double kButtonW = 150;
inline constexpr double kButtonH = 34;
// A slot sits at (-4, -4) from its button.
inline constexpr double kSlotInset = 4;
inline constexpr double kSlotW = 158;
inline constexpr double kSlotH = 42;
inline constexpr Rect kSocial{16, 274, 34, 34};
inline constexpr Rect kPrequel{58, 274, 128, 34};
inline constexpr Rect kConfirmPanel{110, 85, 260, 150};
inline constexpr Rect kConfirmYes{30, 100, 90, 30};  // panel-relative
inline constexpr Rect kConfirmNo{140, 100, 90, 30};  // panel-relative
inline constexpr Rect kCreditsPanel{60, 30, 360, 260};
inline constexpr Rect kCreditsWindow{20, 40, 320, 178};  // panel-relative
inline constexpr Rect kCreditsClose{324, 8, 28, 28};     // panel-relative
inline constexpr Rect kCreditsSocial{20, 226, 28, 28};   // panel-relative
inline constexpr double kCreditsLineHeight = 16;
inline constexpr double kCreditsColumnWidth = 320;
}  // namespace menu_layout

// The key under which the menu background caches itself.
inline constexpr const char* kMenuBackgroundKey = "menu.background";

// The night skyline seen from a rooftop, with moon, haze and vignette. Static,
// cached; the intro, the menu and the mission screens share the bitmap.
void drawMenuBackground(Canvas& c);
// The city alone (sky, moon, skyline layers, rooftop) without the vignette;
// drawMenuBackground is this plus the vignette. The intro magnifies it.
void drawMenuCity(Canvas& c);
// "VARNLEY 2" with the subtitle, inside menu_layout::kTitle in stage
// coordinates. `frame` (menu ticks at 30 fps) drives a glint that sweeps the
// letters once every 90 frames, starting at frame 30 of each cycle. The
// letters themselves go through Canvas::cached (key "menu.title"); only the
// glint is drawn each frame.
void drawMenuTitle(Canvas& c, int frame);
// A 150 by 34 menu button, faded to `alpha`.
void drawMenuButton(Canvas& c, const std::string& label, bool grey, bool pressed, double alpha = 1);
// The 158 by 42 engraved track behind a menu button, with its status lamp.
void drawMenuButtonSlot(Canvas& c, bool active);
// The 34 by 34 round community badge (the studio's page).
void drawSocialButton(Canvas& c, bool pressed);
// The 128 by 34 "PLAY VARNLEY 1" badge.
void drawPrequelButton(Canvas& c, bool pressed);
// A full-stage dim layer to put behind a panel so it stands out from the menu.
void drawModalBackdrop(Canvas& c);
// The same around an opaque card at `covered` (current units): the part the
// card hides is left out, which spares blending most of a full-stage bitmap.
void drawModalBackdrop(Canvas& c, const Rect& covered);
// The 260 by 150 "NEW GAME" confirmation panel (its buttons are separate).
void drawConfirmPanel(Canvas& c);
// The 360 by 260 credits panel with the scroller window and "Follow us".
void drawCreditsPanel(Canvas& c);
// Fades at the top and bottom edges of the scroller window, panel-relative;
// draw after the scrolled text so lines dissolve at the edges.
void drawCreditsWindowFades(Canvas& c);
// Credit lines from y 0 down, centred in a 320-wide column, 16 units apart;
// a line starting with "# " is a heading.
void drawCreditsText(Canvas& c, const std::vector<std::string>& lines);
// The full-stage age notice; `alpha` fades all of it.
void drawAgeWarning(Canvas& c, double alpha);
// A full-stage card for a screen still to come, with its title and a subtitle.
void drawInterimCard(Canvas& c, const std::string& title, const std::string& subtitle);

}  // namespace v2
