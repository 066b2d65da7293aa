#include "flow/story_scenes.hpp"

#include "flow/story/final_scoreboard.hpp"
#include "flow/story/stretches.hpp"
#include "flow/story_ends.hpp"
#include "platform/clip_def.hpp"

namespace v2 {

void addStoryScenes(ClipBuilder& root) {
  // The opening story, the cutscenes and the final sequence, each told in
  // panels with its skip button and label.
  story::placeStretches(root);
  addStoryEnds(root);
  addFinalScoreboard(root);
}

}  // namespace v2
