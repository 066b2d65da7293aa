#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace v2 {

// The two channels of the mixer, each with a volume of its own: music loops
// and ambiences are music; shots, clicks, whooshes and every other effect are
// effects.
enum class MixChannel { effects, music };

// A sound asset: interleaved signed 16-bit PCM.
struct SoundBuffer {
  std::string name;
  int sampleRate = 44100;
  int channels = 2;
  std::vector<int16_t> samples;
  // The mixer channel whose volume it plays at (tagged where it is made).
  MixChannel mix = MixChannel::effects;

  double seconds() const {
    return channels > 0 && sampleRate > 0
               ? static_cast<double>(samples.size()) / channels / sampleRate
               : 0.0;
  }
};

using Sound = std::shared_ptr<const SoundBuffer>;

// Handle of one play of a sound. 0 is the idle handle that nothing plays on.
using Channel = int;

// The sound device: every play gets a channel of its own, so plays overlap;
// one call stops them all; one global volume from 0 to 1 applies to all, on
// top of the volume of the mixer channel each sound is tagged with: a play
// sounds at volume() * mixVolume(its channel), also when either changes while
// it plays.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
  // Plays `sound` `loops` extra times after the first (-1: forever). Returns the
  // channel of this play, or 0 when it could not play.
  virtual Channel play(const Sound& sound, int loops = 0) = 0;
  virtual void stop(Channel channel) = 0;
  virtual void stopAll() = 0;
  virtual void setVolume(double volume) = 0;
  virtual double volume() const = 0;
  // The volume of one mixer channel, 0 to 1 (clamped; NaN counts as 0).
  virtual void setMixVolume(MixChannel mix, double volume) = 0;
  virtual double mixVolume(MixChannel mix) const = 0;
};

// A volume brought into 0 to 1; NaN counts as 0.
inline double clampVolume(double volume) {
  return volume > 0.0 ? (volume < 1.0 ? volume : 1.0) : 0.0;
}

}  // namespace v2
