#pragma once

#include "platform/clip_def.hpp"

namespace v2 {

// The 17+ notice `warning` that plays when the main menu is entered; its
// frame 40 brings the menu buttons in again.
ClipDefPtr ageWarningDef();

}  // namespace v2
