/*
 * Keeps two records side by side: calls_, a log that grows with every play, stop and volume
 * change, and playing_, the plays not yet stopped. play adds to both, and the stops log themselves
 * and then shrink playing_. Clearing the log leaves playing_ alone, so the two can cover different
 * plays.
 */
#include "platform/headless/recording_audio.hpp"

#include <algorithm>
#include <vector>

namespace v2 {

Channel RecordingAudio::play(const Sound& sound, int loops) {
  AudioCall call{AudioCall::Kind::Play, sound ? sound->name : std::string(), 0, loops, volume_};
  if (sound) {
    // A null sound skips this block: it is logged with channel 0, uses up no channel number and
    // never counts as playing.
    call.channel = nextChannel_++;
    call.mix = sound->mix;
    call.level = levelOf(sound->mix);
    playing_.push_back({call.channel, call.sound, sound->mix});
  }
  calls_.push_back(call);
  return call.channel;
}

void RecordingAudio::stop(Channel channel) {
  calls_.push_back({AudioCall::Kind::Stop, {}, channel, 0, volume_});
  // A channel that is not playing removes nothing, though the call is still logged.
  std::erase_if(playing_, [&](const Play& p) { return p.channel == channel; });
}

void RecordingAudio::stopAll() {
  calls_.push_back({AudioCall::Kind::StopAll, {}, 0, 0, volume_});
  playing_.clear();
}

void RecordingAudio::setVolume(double volume) {
  volume_ = clampVolume(volume);
  calls_.push_back({AudioCall::Kind::Volume, {}, 0, 0, volume_});
}

void RecordingAudio::setMixVolume(MixChannel mix, double volume) {
  // Plays already going are affected too, because playLevel works out the level when asked; the
  // levels logged by earlier plays stay as they were.
  mixVolumes_[index(mix)] = clampVolume(volume);
  AudioCall call{AudioCall::Kind::MixVolume, {}, 0, 0, volume_};
  call.mix = mix;
  call.level = mixVolumes_[index(mix)];
  calls_.push_back(call);
}

double RecordingAudio::playLevel(Channel channel) const {
  for (const Play& play : playing_) {
    // With a global volume of 0.5 and a mixer volume of 0.4 this gives 0.2.
    if (play.channel == channel) return levelOf(play.mix);
  }
  return -1;
}

bool RecordingAudio::isPlaying(Channel channel) const {
  return std::any_of(playing_.begin(), playing_.end(),
                     [&](const Play& p) { return p.channel == channel; });
}

std::vector<Channel> RecordingAudio::playingChannels() const {
  std::vector<Channel> out;
  for (const Play& play : playing_) out.push_back(play.channel);
  return out;
}

std::vector<std::string> RecordingAudio::playingSounds() const {
  std::vector<std::string> out;
  for (const Play& play : playing_) out.push_back(play.sound);
  return out;
}

std::string RecordingAudio::soundOf(Channel channel) const {
  if (channel == 0) return {};
  // Searches the log rather than playing_, so a stopped play is still found, but none from before
  // clearCalls.
  for (const AudioCall& call : calls_) {
    if (call.kind == AudioCall::Kind::Play && call.channel == channel) return call.sound;
  }
  return {};
}

int RecordingAudio::playCount(std::string_view name) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const AudioCall& c) {
    return c.kind == AudioCall::Kind::Play && c.sound == name;
  }));
}

}  // namespace v2
