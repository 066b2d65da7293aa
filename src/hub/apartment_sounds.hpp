#pragma once

#include "platform/audio.hpp"

namespace v2 {

// The apartment's own sound: the old wall phone's bell, one ring cycle of
// 3 s (1.2 s of ringing, then silence) that loops. Made once per run.
const Sound& phoneRingSound();

}  // namespace v2
