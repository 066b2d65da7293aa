#pragma once

#include <vector>

#include "missions/mission_definition.hpp"
#include "missions/mission_events.hpp"
#include "platform/clip_def.hpp"

namespace v2 {

// A mission as built: its definition, its mission clip and the paths that
// the clip events of its scene name (for the path check).
struct MissionEntry : MissionDefinition {
  ClipDefPtr clip;
  std::vector<NamedClip> eventPaths;
};

// Builds the mission clip of a definition. On the standard timeline: frame 1
// holds the loading clip, frame 2 shows the title (and starts the city
// ambience), the scene stands on frames 1 to 100 under the checker and the
// controls, frame 100 is the play frame (the standard setup, the scan timer
// when there are scan areas, the play-frame extras), and "fail" and
// "success" hold the fail and the results screens. A timeline of the
// mission's own replaces everything but the scene, the checker and the
// controls.
ClipDefPtr buildMissionClip(const MissionDefinition& mission);

// The definition with its clip built and the paths its clip events name.
MissionEntry buildMission(MissionDefinition mission);

}  // namespace v2
