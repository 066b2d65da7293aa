#pragma once

#include <string>

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace v2 {

// Art of the settings panel, in stage units. Each piece draws at its own
// origin inside its box below; every look is a cached bitmap, and a slider
// moves its fill and knob as bitmaps over its cached track.
namespace settings_layout {
inline constexpr Rect kPanel{100, 37, 280, 246};
// Inside the panel.
inline constexpr Rect kClose{244, 6, 28, 28};
inline constexpr Rect kMusic{100, 52, 130, 28};
inline constexpr Rect kEffects{100, 90, 130, 28};
inline constexpr Rect kHand{100, 132, 162, 30};
inline constexpr Rect kFit{100, 172, 162, 30};
// The knob's radius: the slider's value runs from its centre at the left
// end (0) to its centre at the right end (1).
inline constexpr double kKnobRadius = 10;
// The gear that opens the panel from the main menu, bottom right (the
// community badge's mirror); the in-mission menu has one in its header.
inline constexpr Rect kMenuGear{430, 274, 34, 34};
}  // namespace settings_layout

// The panel with its title, its row labels and the note under the rows.
void drawSettingsPanel(Canvas& c);
// A volume slider of w by h at `value` (0 to 1), the knob lit while held.
void drawVolumeSlider(Canvas& c, double w, double h, double value, bool held);
// The value a slider of width w shows for a point `x` along it.
double sliderValueAt(double w, double x);
// A choice between two labelled halves, `right` chosen or the left one.
void drawChoiceToggle(Canvas& c, double w, double h, const std::string& left,
                      const std::string& right, bool rightChosen, bool pressed);
// The round gear button of diameter `size`.
void drawSettingsButton(Canvas& c, double size, bool pressed);

}  // namespace v2
