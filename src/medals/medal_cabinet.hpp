#pragma once

#include "platform/clip_def.hpp"

namespace v2 {

class Clip;

// The medal cabinet, in two variants that differ only in the first-medal hint.
//
// Frame 1 (closed) stops and shows the trophy button `achievements_btn` at
// the clip's origin; a press opens the cabinet (`ac_handler`). Frame 2 (open)
// stops and shows the cabinet as a modal panel over the whole stage,
// wherever the clip itself sits (unscaled): a backdrop that takes all input,
// eleven slots with their medals and names, a cover `ac1` .. `ac11` over each
// slot and the close button `exit_achiev` (a press closes it,
// `acex_handler`). On opening, every cover is shown and then the covers of
// the earned medals are hidden.
//
// With the hint, opening first shows the hint clip `trophyMessageone` (it
// rests on an empty frame 1; played from frame 2 it shows its bubble and goes
// back to frame 1) when `missionsPlayed` is 1 and `trophymessageShown` is
// false, and sets `trophymessageShown`.
ClipDefPtr medalCabinetDef(bool withFirstMedalHint);

// The cabinet's two handlers: open (go to frame 2 and stop) and close (go to
// frame 1 and stop).
void ac_handler(Clip& cabinet);
void acex_handler(Clip& cabinet);

// Frames of the hint clip: shown fully from kHintShown, leaving from
// kHintLeave, back on its empty frame 1 after kHintLast.
namespace cabinet_hint {
inline constexpr int kHintShown = 10;
inline constexpr int kHintLeave = 100;
inline constexpr int kHintLast = 110;
}  // namespace cabinet_hint

}  // namespace v2
