#pragma once

namespace v2 {

class ClipBuilder;

// Root frame 3574, the end of the opening story: the practice mission.
void addTutorialScene(ClipBuilder& root);

}  // namespace v2
