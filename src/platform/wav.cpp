/*
 * Builds a complete WAV image in memory, then writes it out in one go. encodeWav checks the format
 * first and signals refusal with an empty vector. writeWav tests for that before opening the path,
 * so a refused buffer never truncates an existing file.
 */
#include "platform/wav.hpp"

#include <fstream>
#include <limits>

namespace v2 {

namespace {

// Shifts rather than a memory copy keep the low byte first on any host.
void put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xff));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}

// The array of five is four characters and the terminator, which is not written.
void putTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
  out.insert(out.end(), tag, tag + 4);
}

}  // namespace

std::vector<uint8_t> encodeWav(const SoundBuffer& buffer) {
  if (buffer.channels < 1 || buffer.channels > 0xffff || buffer.sampleRate < 1) return {};
  const auto channels = static_cast<uint32_t>(buffer.channels);
  const auto rate = static_cast<uint32_t>(buffer.sampleRate);
  if (buffer.samples.size() % channels != 0) return {};
  constexpr uint32_t kHeaderRest = 36;  // header bytes after the RIFF size field, up to the data
  // The RIFF size field holds 36 plus the data bytes, so the data must leave that much room in 32
  // bits.
  if (buffer.samples.size() * 2 > std::numeric_limits<uint32_t>::max() - kHeaderRest) return {};
  const auto dataBytes = static_cast<uint32_t>(buffer.samples.size() * 2);

  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // One stereo frame has 4 data bytes, so this field holds 40.
  put32(out, kHeaderRest + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);  // fmt chunk size
  put16(out, 1);   // PCM
  put16(out, channels);
  put32(out, rate);
  put32(out, rate * channels * 2);  // bytes per second
  put16(out, channels * 2);         // bytes per frame
  put16(out, 16);                   // bits per sample
  putTag(out, "data");
  put32(out, dataBytes);
  for (int16_t s : buffer.samples) put16(out, static_cast<uint16_t>(s));
  return out;
}

bool writeWav(const std::string& path, const SoundBuffer& buffer) {
  const std::vector<uint8_t> bytes = encodeWav(buffer);
  if (bytes.empty()) return false;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the stream, so a late write error still shows in the returned state.
  file.close();
  return static_cast<bool>(file);
}

}  // namespace v2
