#pragma once

#include <string>
#include <vector>

#include "missions/mission_builder.hpp"
#include "missions/mission_events.hpp"

namespace v2 {

class Clip;

// Every clip that a mission names by path from its mission clip: its circle
// (when it has controls), its zones, the clips, labels and frames of its
// scenarios and play-frame extras, its scan areas, readouts and cues, and
// those that its clip events and its own code name.
std::vector<NamedClip> namedClips(const MissionEntry& mission);

// The names that do not resolve on `missionClip`: a path that names no clip,
// a label the clip does not have, a frame past its last. Each is described
// as `"T2.s.p"`, `"T3" has no label "takepaper"` and so on.
std::vector<std::string> unresolvedNames(const Clip& missionClip,
                                         const std::vector<NamedClip>& names);

}  // namespace v2
