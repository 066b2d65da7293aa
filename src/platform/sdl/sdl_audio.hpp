#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/audio.hpp"

struct Mix_Chunk;

namespace v2 {

// The sound device over SDL2_mixer: 44.1 kHz stereo 16-bit, 32 mixing
// channels. Each play gets a handle of its own (1, 2, 3, ...), mapped to the
// mixer channel it plays on, so a handle of a play that ended does not reach a
// later play that reuses the mixer channel. When no device can be opened the
// object stays silent: plays return 0, the volume is still kept.
// Use one at a time: the mixer underneath is a single global device.
class SdlAudio : public AudioOut {
 public:
  static constexpr int kMixChannels = 32;

  // Opens the audio subsystem and the mixer; never fails, see above.
  static std::unique_ptr<SdlAudio> open();
  // An object that never opens a device.
  static std::unique_ptr<SdlAudio> silent();

  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Plays on a free mixer channel; 0 when silent, for a null or empty sound,
  // or when every mixer channel is busy.
  Channel play(const Sound& sound, int loops = 0) override;
  // Stops the play `channel` if it is still going; other handles do nothing.
  void stop(Channel channel) override;
  void stopAll() override;
  // Clamps to [0, 1] (NaN counts as 0); applies to what plays now and later.
  void setVolume(double volume) override;
  double volume() const override { return volume_; }
  // The same for one mixer channel: each mixer channel plays at the global
  // volume times the volume of the channel its sound is tagged with.
  void setMixVolume(MixChannel mix, double volume) override;
  double mixVolume(MixChannel mix) const override { return mixVolumes_[index(mix)]; }

  bool isOpen() const { return open_; }
  // Whether the play `channel` is still sounding.
  bool isPlaying(Channel channel) const;
  // The level the mixer plays `channel` at, 0 to 1; -1 for a handle that is
  // not playing.
  double playLevel(Channel channel) const;
  // Number of sounds converted for the mixer and kept.
  size_t cachedSounds() const { return cache_.size(); }

 private:
  SdlAudio() = default;
  struct Cached {
    Sound sound;  // keeps the samples alive while the mixer may read them
    Mix_Chunk* chunk;
  };
  Mix_Chunk* chunkFor(const Sound& sound);
  void releaseUnused();
  int mixerChannelOf(Channel channel) const;
  static size_t index(MixChannel mix) { return mix == MixChannel::music ? 1 : 0; }
  double levelOf(MixChannel mix) const { return volume_ * mixVolumes_[index(mix)]; }
  // Gives every mixer channel the level of what it plays.
  void applyLevels();

  bool open_ = false;
  double volume_ = 1.0;
  Channel nextHandle_ = 1;
  std::array<double, 2> mixVolumes_{1.0, 1.0};
  std::vector<Channel> handles_;   // per mixer channel: the handle of its last play
  std::vector<MixChannel> mixes_;  // per mixer channel: the channel of its last play
  std::vector<Cached> cache_;
};

}  // namespace v2
