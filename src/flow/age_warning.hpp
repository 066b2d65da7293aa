#pragma once

#include "platform/clip_def.hpp"

namespace v2 {

// The 17+ notice `warning` that plays when the main menu is entered; its
// frame 40 brings the menu buttons in again.
ClipDefPtr ageWarningDef();

// True while `warning` is playing towards its frame 40: the menu buttons wait
// for the slide-in it starts there instead of showing underneath it.
bool ageWarningHoldsButtons(const Clip& warning);

}  // namespace v2
