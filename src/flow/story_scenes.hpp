#pragma once

namespace v2 {

class ClipBuilder;

// The story stretches of the root timeline: the opening story, the three
// cutscenes, the final sequence and the final scoreboard, with their ends.
void addStoryScenes(ClipBuilder& root);

}  // namespace v2
