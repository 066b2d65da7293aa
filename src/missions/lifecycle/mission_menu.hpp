#pragma once

#include "platform/clip_def.hpp"

namespace v2 {

// The menu opener `menu_opener`, placed at the stage origin on mission frames
// 2 to 100, above the scope and its buttons. Frame 1 rests with the button
// `open_menu` (top right); a click plays it from frame 2 to rest open at frame
// 23 with the in-mission menu, which blocks input to the scene behind it. The
// label "closemenu" (frame 24) closes it and returns to frame 1.
// The menu's buttons: `settings_btn` (opens the settings panel), `mute_btn`
// (frame 1 sound on, 2 muted), `close_menu`,
// `restart_btn`, `appartment_btn`, `exit_btn`, and `yes` and `no` to confirm
// the exit.
ClipDefPtr missionMenuDef();

}  // namespace v2
