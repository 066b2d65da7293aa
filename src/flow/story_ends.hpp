#pragma once

namespace v2 {

class ClipBuilder;

// The end frames of the story stretches: their flags, saves and where the
// root goes next. The final mission's frame, which closes "FinalCutscene1",
// is the final mission's own (missions/final/final_mission.hpp).
void addStoryEnds(ClipBuilder& root);

}  // namespace v2
