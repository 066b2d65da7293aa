#pragma once

#include <string>
#include <vector>

#include "platform/clip_def.hpp"

namespace v2 {

// The credits panel `credits_mc` of the main menu with its scroller `a`.
ClipDefPtr creditsDef();

// The credit lines, read from the game's content folder ("# " starts a heading).
const std::vector<std::string>& creditLines();

}  // namespace v2
