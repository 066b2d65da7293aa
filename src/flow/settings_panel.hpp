#pragma once

#include "platform/clip_def.hpp"

namespace v2 {

// The settings panel `settings_mc`, placed on the root over every scene and
// opened by GameRoot::openSettings (the main menu's gear, the in-mission
// menu's gear). Frame 1 rests empty; played from frame 2 the panel grows in
// and stops open at frame 9, where its controls are wired; "close" (frame
// 10) takes it away and back to frame 1. While it shows, its dim layer takes
// every touch. Its controls:
//   music_slider, effects_slider   drag (or touch) to set a volume; it sounds
//                                  at once and is written when let go; Enter
//                                  steps it down a quarter (silence: back to full)
//   hand_toggle                    tap LEFT or RIGHT: the side of the fire button
//   fit_toggle                     tap STRETCH or BARS: how the stage fills the screen
//                                  (Enter flips a toggle)
//   close_btn
namespace settings_panel {
inline constexpr int kRest = 1;
inline constexpr int kOpen = 9;
inline constexpr int kClose = 10;
}  // namespace settings_panel

ClipDefPtr settingsPanelDef();

// The gear button that opens the panel, `size` across.
ClipDefPtr settingsButtonDef(const char* symbol, double size);

}  // namespace v2
