#pragma once

namespace v2 {

class ClipBuilder;

// The end frames of the story stretches: their flags, saves and where the
// root goes next.
void addStoryEnds(ClipBuilder& root);

}  // namespace v2
