#pragma once

#include "platform/clip_def.hpp"

namespace v2 {

class GameRoot;

// The menu frame and the menu's children on the root timeline: the buttons
// with their entry and exit animations, the new-game confirmation and the
// exit sequence up to the new-game reset. The root timeline hands in the
// medal cabinet (`achievements_mc`, without the first-medal hint).
void addMainMenu(ClipBuilder& root, ClipDefPtr medalCabinet);

// Starts the entry animations of the four menu buttons (menu frame, age warning).
void startMenuButtonAnimations(GameRoot& g);

}  // namespace v2
