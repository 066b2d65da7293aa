#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio.hpp"

namespace v2 {

// One call made on a RecordingAudio.
struct AudioCall {
  enum class Kind { Play, Stop, StopAll, Volume, MixVolume };
  Kind kind = Kind::Play;
  std::string sound;    // Play: the sound's name ("" for a null sound)
  Channel channel = 0;  // Play: the channel handed out (0 for a null sound); Stop: the argument
  int loops = 0;        // Play: the loops asked for
  double volume = 1.0;  // the global volume after the call (Volume: the clamped new value)
  // Play: the sound's mixer channel; MixVolume: the channel set.
  MixChannel mix = MixChannel::effects;
  // Play: the level it starts at (global times channel volume); MixVolume:
  // the clamped new volume of the channel.
  double level = 1.0;
};

// The sound device of headless runs and tests: plays nothing, records every
// call and keeps track of which plays are still going. Channels are handed
// out as 1, 2, 3, ... in order of play. A play counts as going until it is
// stopped (by its channel or by stopAll); the end of a sound is not modelled,
// so a sound played once without loops also stays "playing" until stopped.
class RecordingAudio : public AudioOut {
 public:
  Channel play(const Sound& sound, int loops = 0) override;
  void stop(Channel channel) override;
  void stopAll() override;
  // Clamps to [0, 1]; NaN counts as 0.
  void setVolume(double volume) override;
  double volume() const override { return volume_; }
  void setMixVolume(MixChannel mix, double volume) override;
  double mixVolume(MixChannel mix) const override { return mixVolumes_[index(mix)]; }

  const std::vector<AudioCall>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }

  bool isPlaying(Channel channel) const;
  // Channels still going, in order of play.
  std::vector<Channel> playingChannels() const;
  // Names of the sounds still going, in order of play (one entry per play).
  std::vector<std::string> playingSounds() const;
  // Name of the sound of the recorded play on `channel`, or "" when none is recorded.
  std::string soundOf(Channel channel) const;
  // How many plays of the sound named `name` were recorded.
  int playCount(std::string_view name) const;
  // The level the play `channel` sounds at now (global volume times its
  // mixer channel's); -1 when it is not playing.
  double playLevel(Channel channel) const;

 private:
  struct Play {
    Channel channel;
    std::string sound;
    MixChannel mix;
  };
  static size_t index(MixChannel mix) { return mix == MixChannel::music ? 1 : 0; }
  double levelOf(MixChannel mix) const { return volume_ * mixVolumes_[index(mix)]; }
  std::vector<AudioCall> calls_;
  std::vector<Play> playing_;  // in order of play
  Channel nextChannel_ = 1;
  double volume_ = 1.0;
  std::array<double, 2> mixVolumes_{1.0, 1.0};
};

}  // namespace v2
