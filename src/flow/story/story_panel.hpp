#pragma once

#include <memory>
#include <string>

#include "flow/story/story_script.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

namespace v2::story {

// Draws frame `frame` (0-based) of a laid-out panel over the whole stage: the
// set through the camera, the actors, rain and flashes, the letterbox, the
// place stamp, the line on screen and the fades.
void drawStoryPanel(Canvas& c, const Panel& panel, int frame);

// The clip of one panel, `panel.frames` frames long; its own playhead drives
// the drawing, its frame scripts start the panel's bed and play its cues.
ClipDefPtr storyPanelDef(std::shared_ptr<const Panel> panel, const std::string& symbol);

}  // namespace v2::story
