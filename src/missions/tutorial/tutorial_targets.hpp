#pragma once

#include "platform/clip_def.hpp"

namespace v2::tutorial {

// The practice targets. Each rests on frame 1, where it has its hit zone `h`;
// played from frame 2 it runs its hit to its last frame, stops there and
// makes the tutorial clip play from its "continue" label, unless the
// tutorial has left the target's step meanwhile (a skip).
ClipDefPtr dummyTargetDef();   // T1: 95 frames, then "continue1"
ClipDefPtr bottleTargetDef();  // T2: 50 frames, then "continue2"
ClipDefPtr plateTargetDef();   // T3: 26 frames, then "continue3"

}  // namespace v2::tutorial
