#pragma once

namespace v2 {

class ClipBuilder;

// Root frames 1 to 226: the intro animation, after which the root runs on
// into the main menu.
void addBootScene(ClipBuilder& root);

}  // namespace v2
