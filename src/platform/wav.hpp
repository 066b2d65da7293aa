#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio.hpp"

namespace v2 {

// The buffer as a 16-bit PCM RIFF/WAVE file: a 44-byte header (RIFF, fmt and
// data chunks) followed by the samples, little-endian. Empty when the buffer's
// format cannot be written (no channels, no rate, or a partial last frame).
std::vector<uint8_t> encodeWav(const SoundBuffer& buffer);

// Writes encodeWav(buffer) to `path`; false when it could not be written in full.
bool writeWav(const std::string& path, const SoundBuffer& buffer);

}  // namespace v2
