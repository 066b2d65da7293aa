#pragma once

#include "platform/clip_def.hpp"

namespace v2 {

class Clip;

// The title strip `mission_title` of a mission's opening, placed at the
// stage origin on mission frames 2 to 99: a band that wipes in, holds and
// leaves on its own 98-frame timeline, with the text field `txt`.
ClipDefPtr titleStripDef();

// The title frame's work: `mission_title.txt` of the mission clip shows
// the root's `missionTitle`.
void showMissionTitle(Clip& missionClip);

}  // namespace v2
