#pragma once

#include "platform/clip_def.hpp"

namespace v2 {

// The checker `m_checker` (invisible, 145 frames), placed on mission frames
// 1 to 100. It rests on frame 1; played from some frame, it decides at frame
// 145: `mfail` fails the mission, else `msuccess` succeeds it, else (standard
// variant) it plays again from frame 2 and decides 143 frames later.
ClipDefPtr checkerDef();

// The final mission's checker: on success its mission clip plays from the
// label "success" followed by the clip's number field `successNumber`, which
// then grows by 1. It never loops: after frame 145 it wraps to frame 1 and
// rests there.
ClipDefPtr stagedCheckerDef();

}  // namespace v2
