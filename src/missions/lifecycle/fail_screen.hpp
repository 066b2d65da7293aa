#pragma once

#include "game/fail_reason.hpp"
#include "platform/clip_def.hpp"

namespace v2 {

// The fail screen `fail_screen` of the mission clip's "fail" frame, placed at
// the stage origin; it covers the stage and takes its input. With `withHome`
// (every mission but the final one) it has `retry_btn` and `goHome_btn` and
// its frame 1 calls AddStandardFail; without, it has `retry_btn` only and its
// frame 1 wires retry, counts the failure and stops all sounds.
//
// Frame 1 also fills the text fields `headline_txt` (what went wrong) and
// `reason_txt` (one line of why) from the reason the attempt failed for.
ClipDefPtr failScreenDef(bool withHome);

// What the fail screen says for a reason.
struct FailWords {
  const char* headline;
  const char* reason;
};
const FailWords& failWords(FailReason why);

}  // namespace v2
