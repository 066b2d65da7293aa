#pragma once

#include "platform/clip_def.hpp"

namespace v2 {

// The root's whole timeline: every scene at its root frames, with the screens
// placed on them.
ClipDefPtr buildRootDef();

}  // namespace v2
