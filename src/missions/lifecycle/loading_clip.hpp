#pragma once

#include "platform/clip_def.hpp"

namespace v2 {

// The loading clip on frame 1 of a mission clip: it plays its frames 1 to 30
// (a spinning reticle over the dark), on frame 31 makes its parent play from
// frame 2, and stops on frame 32, which draws nothing.
ClipDefPtr loadingClipDef();

}  // namespace v2
