#pragma once

#include "platform/clip_def.hpp"

namespace v2 {

// The fail screen `fail_screen` of the mission clip's "fail" frame, placed at
// the stage origin; it covers the stage and takes its input. With `withHome`
// (every mission but the final one) it has `retry_btn` and `goHome_btn` and
// its frame 1 calls AddStandardFail; without, it has `retry_btn` only and its
// frame 1 wires retry, counts the failure and stops all sounds.
ClipDefPtr failScreenDef(bool withHome);

}  // namespace v2
