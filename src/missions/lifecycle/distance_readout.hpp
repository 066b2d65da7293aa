#pragma once

#include <string>

#include "platform/clip_def.hpp"

namespace v2 {

// A distance readout (`scan` .. `scan5`): frame 1 stops and shows nothing;
// frame 2 sets `scanning`; frames 2 to 46 play a range-finder read-out whose
// digits roll to `distanceText` (e.g. "412 m"); frame 46 stops. It draws in
// mission_ui_layout::kReadout from its origin, which follows the scope's
// glass of its mission clip: the readout is always seen whole in the lens.
ClipDefPtr distanceReadoutDef(const std::string& distanceText);

}  // namespace v2
