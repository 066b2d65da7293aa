/*
 * Turns shared sound buffers into SDL2_mixer chunks and plays them under handles. A play takes a
 * cached or new chunk, finds an idle mixer channel, sets its level, and then records the handle
 * and mix at that channel's index in two parallel vectors. Later calls search those vectors to get
 * from handle to channel. They stay empty unless the device opened, so lookups on a silent object
 * find nothing.
 */
#include "platform/sdl/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/wav.hpp"

namespace v2 {

namespace {

constexpr int kRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kChunkFrames = 1024;

// Expects 0 to 1: a negative result would make Mix_Volume query the level instead of setting it.
// With a maximum of 128, 0.3 gives 38.4, rounded to 38.
int mixerVolume(double volume) {
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::silent() {
  return std::unique_ptr<SdlAudio>(new SdlAudio());
}

std::unique_ptr<SdlAudio> SdlAudio::open() {
  std::unique_ptr<SdlAudio> audio = silent();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SDL_Log("No sound: audio subsystem: %s", SDL_GetError());
    return audio;
  }
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kDeviceChannels, kChunkFrames) != 0) {
    SDL_Log("No sound: mixer: %s", Mix_GetError());
    // The destructor does nothing while open_ is false, so the subsystem is shut down here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return audio;
  }
  const int channels = Mix_AllocateChannels(kMixChannels);
  audio->open_ = true;
  audio->handles_.assign(static_cast<size_t>(std::max(channels, 0)), 0);
  audio->mixes_.assign(audio->handles_.size(), MixChannel::effects);
  Mix_Volume(-1, mixerVolume(audio->volume_));
  const char* driver = SDL_GetCurrentAudioDriver();
  SDL_Log("Sound: %s driver, %d mixing channels", driver ? driver : "unknown", channels);
  return audio;
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  // Playback halts before the chunks are freed, and the samples they point at go only with the
  // cache entries afterwards.
  Mix_HaltChannel(-1);
  for (Cached& cached : cache_) Mix_FreeChunk(cached.chunk);
  cache_.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Matches by buffer identity, not content. Unused entries are dropped only on a miss, before the
// new one is added.
Mix_Chunk* SdlAudio::chunkFor(const Sound& sound) {
  for (const Cached& cached : cache_) {
    if (cached.sound.get() == sound.get()) return cached.chunk;
  }
  releaseUnused();

  int rate = 0;
  int channels = 0;
  Uint16 format = 0;
  // The device may have opened with a format other than the one requested.
  Mix_QuerySpec(&rate, &format, &channels);
  const SoundBuffer& buffer = *sound;
  Mix_Chunk* chunk = nullptr;
  if (rate == buffer.sampleRate && format == AUDIO_S16SYS && channels == buffer.channels) {
    // Already in the device's format: the mixer reads the samples in place,
    // kept alive by the cache entry.
    auto* bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(buffer.samples.data()));
    chunk = Mix_QuickLoad_RAW(bytes, static_cast<Uint32>(buffer.samples.size() * sizeof(int16_t)));
  } else {
    // The device opened in another format: let the mixer convert a copy.
    const std::vector<uint8_t> wav = encodeWav(buffer);
    if (!wav.empty()) {
      SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
      if (rw) chunk = Mix_LoadWAV_RW(rw, 1);
    }
  }
  if (!chunk) {
    SDL_Log("Sound %s not loaded: %s", buffer.name.c_str(), Mix_GetError());
    return nullptr;
  }
  cache_.push_back({sound, chunk});
  return chunk;
}

void SdlAudio::releaseUnused() {
  // A sound nobody else holds any more and that no mixer channel plays can go.
  std::erase_if(cache_, [&](const Cached& cached) {
    if (cached.sound.use_count() > 1) return false;
    for (int ch = 0; ch < static_cast<int>(handles_.size()); ++ch) {
      // Mix_GetChunk still reports the last chunk after a channel finishes, so Mix_Playing is
      // needed too.
      if (Mix_Playing(ch) && Mix_GetChunk(ch) == cached.chunk) return false;
    }
    Mix_FreeChunk(cached.chunk);
    return true;
  });
}

Channel SdlAudio::play(const Sound& sound, int loops) {
  if (!open_ || !sound || sound->samples.empty()) return 0;
  Mix_Chunk* chunk = chunkFor(sound);
  if (!chunk) return 0;
  // Pick the free channel first so it has the volume before it starts.
  const int ch = Mix_GroupAvailable(-1);
  if (ch < 0 || ch >= static_cast<int>(handles_.size())) return 0;
  Mix_Volume(ch, mixerVolume(levelOf(sound->mix)));
  if (Mix_PlayChannel(ch, chunk, loops) != ch) return 0;
  const Channel handle = nextHandle_++;
  // Overwriting the slot retires the old handle: if play 5 ended here and play 9 starts, 5 is no
  // longer found.
  handles_[static_cast<size_t>(ch)] = handle;
  mixes_[static_cast<size_t>(ch)] = sound->mix;
  return handle;
}

int SdlAudio::mixerChannelOf(Channel channel) const {
  // Idle slots hold 0, so searching for 0 would wrongly match one.
  if (channel <= 0) return -1;
  const auto it = std::find(handles_.begin(), handles_.end(), channel);
  return it == handles_.end() ? -1 : static_cast<int>(it - handles_.begin());
}

void SdlAudio::stop(Channel channel) {
  const int ch = mixerChannelOf(channel);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  handles_[static_cast<size_t>(ch)] = 0;
}

void SdlAudio::stopAll() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  std::fill(handles_.begin(), handles_.end(), 0);
}

void SdlAudio::setVolume(double volume) {
  volume_ = clampVolume(volume);
  applyLevels();
}

void SdlAudio::setMixVolume(MixChannel mix, double volume) {
  mixVolumes_[index(mix)] = clampVolume(volume);
  applyLevels();
}

// Levels are recomputed from both stored volumes: 0.5 global and 0.5 for the mix give 0.25, or 32
// of 128.
void SdlAudio::applyLevels() {
  if (!open_) return;
  for (size_t ch = 0; ch < mixes_.size(); ++ch) {
    Mix_Volume(static_cast<int>(ch), mixerVolume(levelOf(mixes_[ch])));
  }
}

double SdlAudio::playLevel(Channel channel) const {
  const int ch = mixerChannelOf(channel);
  if (ch < 0 || Mix_Playing(ch) == 0) return -1;
  // Passing -1 reads the level without changing it; the result carries the mixer's rounding, so
  // 0.3 returns as 0.296875.
  return static_cast<double>(Mix_Volume(ch, -1)) / MIX_MAX_VOLUME;
}

bool SdlAudio::isPlaying(Channel channel) const {
  const int ch = mixerChannelOf(channel);
  // A handle stays recorded after its play ends by itself, so finding it is not enough.
  return ch >= 0 && Mix_Playing(ch) != 0;
}

}  // namespace v2
