#pragma once

#include "platform/clip_def.hpp"

namespace v2::tutorial {

// The instruction panels, drawn above the scope.
// Step 1 (`instr1`): types its text in and waits on its last frame.
ClipDefPtr stepOneInstructionDef();
// Step 2 (`instr2`): plays and waits at frame 104; its "adjust" part starts
// at frame 105, which sets `instrRUN`, and stops at frame 177.
ClipDefPtr stepTwoInstructionDef();
// Step 3 (`instr2`): plays and waits at frame 169; its "adjust" part starts
// at frame 170, which sets `instrRUN`, and stops at frame 541.
ClipDefPtr stepThreeInstructionDef();

}  // namespace v2::tutorial
