#pragma once

namespace v2 {

class ClipBuilder;

// The end frames of the story stretches: their flags, saves and where the
// root goes next. The final mission's frame holds a card until the mission
// is built there.
void addStoryEnds(ClipBuilder& root);

}  // namespace v2
