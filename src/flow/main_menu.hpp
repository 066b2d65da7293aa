#pragma once

namespace v2 {

class ClipBuilder;
class GameRoot;

// The menu frame and the menu's children on the root timeline: the buttons
// with their entry and exit animations, the new-game confirmation and the
// exit sequence up to the new-game reset.
void addMainMenu(ClipBuilder& root);

// Starts the entry animations of the four menu buttons (menu frame, age warning).
void startMenuButtonAnimations(GameRoot& g);

}  // namespace v2
