/*
 * Tests two audio devices, one that only logs its calls and one that plays through SDL_mixer, and
 * the WAV encoder. The sounds are sine waves built in memory, so no asset files are needed. The
 * volume table and the per-channel volume check are shared, which holds both devices to the same
 * rules. The SDL tests choose a driver through the environment before they open the device, and
 * where the dummy device does not open they skip or check the silent behaviour instead.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/recording_audio.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/wav.hpp"

namespace v2 {
namespace {

// Samples are interleaved, so the buffer holds frames times channels: one second in stereo at
// 44100 is 44100 frames and 88200 samples. The mixer channel stays at the buffer's default, which
// the volume checks expect to be effects.
Sound makeSound(const std::string& name, double seconds, int channels = 2, int rate = 44100) {
  auto buffer = std::make_shared<SoundBuffer>();
  buffer->name = name;
  buffer->channels = channels;
  buffer->sampleRate = rate;
  const auto frames = static_cast<size_t>(seconds * rate);
  buffer->samples.resize(frames * static_cast<size_t>(channels));
  for (size_t i = 0; i < buffer->samples.size(); ++i) {
    // An amplitude of 1000 fits int16_t with room to spare, so the cast cannot overflow.
    buffer->samples[i] = static_cast<int16_t>(1000.0 * std::sin(0.05 * static_cast<double>(i)));
  }
  return buffer;
}

// Volumes asked for and what both devices must keep of them.
struct VolumeCase {
  double asked, kept;
};
// Values out of range go to the nearer end, and NaN goes to silence. NaN needs its own row because
// a plain clamp lets it through: both of its comparisons are false.
const VolumeCase kVolumes[] = {{0.5, 0.5},  {1.0, 1.0},
                               {0.0, 0.0},  {2.5, 1.0},
                               {-0.3, 0.0}, {std::numeric_limits<double>::quiet_NaN(), 0.0},
                               {0.25, 0.25}};

// Works on a copy of the buffer and sets its mixer channel before anyone else holds it. Each call
// therefore gives a separate buffer, even under the same name.
Sound makeMusic(const std::string& name, double seconds) {
  auto buffer = std::make_shared<SoundBuffer>(*makeSound(name, seconds));
  buffer->mix = MixChannel::music;
  return buffer;
}

// Both devices play each sound at the global volume times the volume of its
// mixer channel, for plays already going and plays started later.
// `level` reads what the device plays a channel at.
template <typename Device>
void expectVolumesPerChannel(Device& audio) {
  // Thirty seconds, so that neither play ends by itself while the steps run on a device that plays
  // in real time.
  const Sound music = makeMusic("music", 30.0);
  const Sound shot = makeSound("shot", 30.0);
  const Channel m = audio.play(music, -1);
  const Channel e = audio.play(shot);
  // Handle 0 means nothing was started, and the levels read below would then say nothing about the
  // volumes.
  ASSERT_GT(m, 0);
  ASSERT_GT(e, 0);
  struct Step {
    const char* what;
    double global, music, effects;  // what is set
    double heardMusic, heardEffects;
  };
  const Step steps[] = {
      {"all at full", 1, 1, 1, 1, 1},
      {"music down", 1, 0.5, 1, 0.5, 1},
      {"effects down too", 1, 0.5, 0.25, 0.5, 0.25},
      {"muted on top of both", 0, 0.5, 0.25, 0, 0},
      {"unmuted: the channels' volumes come back", 1, 0.5, 0.25, 0.5, 0.25},
      {"music off, effects out of range", 1, 0, 3, 0, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    // Each row sets all three volumes, so its result does not lean on the row before. The level
    // heard is the product after clamping: global 1 times music 0.5 gives 0.5, and effects asked
    // at 3 count as 1.
    audio.setVolume(s.global);
    audio.setMixVolume(MixChannel::music, s.music);
    audio.setMixVolume(MixChannel::effects, s.effects);
    // The mixer keeps 128 steps.
    EXPECT_NEAR(audio.playLevel(m), s.heardMusic, 0.005);
    // Rounding to the nearest of 128 steps is off by at most 1/256, about 0.0039, which stays
    // within the tolerance of 0.005.
    EXPECT_NEAR(audio.playLevel(e), s.heardEffects, 0.005);
    // A play started after the change must begin at the same level as the one already going. It is
    // stopped again so that the rows do not use up the device's channels.
    const Channel later = audio.play(music);
    EXPECT_NEAR(audio.playLevel(later), s.heardMusic, 0.005);
    audio.stop(later);
  }
  // The getters return the kept values of the last row, so the effects volume of 3 reads back as
  // 1.
  EXPECT_EQ(audio.mixVolume(MixChannel::music), 0);
  EXPECT_EQ(audio.mixVolume(MixChannel::effects), 1);
  // An unknown handle gives -1, which tells it apart from a play that is muted at level 0.
  EXPECT_EQ(audio.playLevel(9999), -1);
}

// ---- RecordingAudio

TEST(RecordingAudioTest, PlaysEachSoundAtItsChannelsVolume) {
  RecordingAudio audio;
  expectVolumesPerChannel(audio);
  // The calls say which channel each play was on and at what level it began.
  audio.clearCalls();
  // The last row left the global volume at 1, so the play begins at 1 times 0.4. Setting the
  // volume is logged as a call of its own, which makes two entries after the clear.
  audio.setMixVolume(MixChannel::music, 0.4);
  audio.play(makeMusic("music", 1));
  ASSERT_EQ(audio.calls().size(), 2u);
  EXPECT_EQ(audio.calls()[0].kind, AudioCall::Kind::MixVolume);
  EXPECT_EQ(audio.calls()[0].mix, MixChannel::music);
  EXPECT_EQ(audio.calls()[0].level, 0.4);
  EXPECT_EQ(audio.calls()[1].mix, MixChannel::music);
  EXPECT_EQ(audio.calls()[1].level, 0.4);
}

// Plays are numbered from 1 in the order they start, and each logged call carries the global
// volume in force once it was made.
TEST(RecordingAudioTest, RecordsEveryCallInOrder) {
  RecordingAudio audio;
  const Sound shot = makeSound("ak47", 0.1);
  const Sound city = makeSound("cityMapSound", 0.1);
  EXPECT_EQ(audio.play(shot), 1);
  EXPECT_EQ(audio.play(city, -1), 2);
  audio.setVolume(0.0);
  EXPECT_EQ(audio.play(shot, 2), 3);
  audio.stop(2);
  audio.stopAll();

  using K = AudioCall::Kind;
  const std::vector<AudioCall>& calls = audio.calls();
  // Must stop the test on a mismatch, since the loop below indexes the expected table by the
  // number of calls and would read past its end.
  ASSERT_EQ(calls.size(), 6u);
  // Fields a call has no use for are expected at zero or empty, such as channel 0 for Volume and
  // StopAll. The volume column turns from 1.0 to 0.0 at the setVolume call and stays there.
  const struct {
    K kind;
    const char* sound;
    Channel channel;
    int loops;
    double volume;
  } expected[] = {
      {K::Play, "ak47", 1, 0, 1.0}, {K::Play, "cityMapSound", 2, -1, 1.0},
      {K::Volume, "", 0, 0, 0.0},   {K::Play, "ak47", 3, 2, 0.0},
      {K::Stop, "", 2, 0, 0.0},     {K::StopAll, "", 0, 0, 0.0},
  };
  for (size_t i = 0; i < calls.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(calls[i].kind, expected[i].kind);
    EXPECT_EQ(calls[i].sound, expected[i].sound);
    EXPECT_EQ(calls[i].channel, expected[i].channel);
    EXPECT_EQ(calls[i].loops, expected[i].loops);
    EXPECT_EQ(calls[i].volume, expected[i].volume);
  }
  // Counts plays by name, including the one made while the volume was 0.
  EXPECT_EQ(audio.playCount("ak47"), 2);
  EXPECT_EQ(audio.playCount("click"), 0);
  audio.clearCalls();
  EXPECT_TRUE(audio.calls().empty());
  EXPECT_EQ(audio.play(shot), 4);  // channels keep counting after a clear
}

TEST(RecordingAudioTest, TracksWhatIsStillPlaying) {
  RecordingAudio audio;
  const Channel a = audio.play(makeSound("a", 0.1));
  const Channel b = audio.play(makeSound("b", 0.1));
  const Channel c = audio.play(makeSound("c", 0.1), -1);
  EXPECT_EQ(audio.playingChannels(), (std::vector<Channel>{a, b, c}));

  audio.stop(b);
  audio.stop(b);   // again: nothing more happens
  audio.stop(99);  // never handed out
  audio.stop(0);   // the idle handle
  EXPECT_EQ(audio.playingSounds(), (std::vector<std::string>{"a", "c"}));
  EXPECT_FALSE(audio.isPlaying(b));
  EXPECT_TRUE(audio.isPlaying(a));
  // A stopped handle still answers with the name of its sound, while one never handed out gives an
  // empty string.
  EXPECT_EQ(audio.soundOf(b), "b");
  EXPECT_EQ(audio.soundOf(99), "");

  audio.stopAll();
  EXPECT_TRUE(audio.playingChannels().empty());
  const Channel d = audio.play(makeSound("d", 0.1));
  // Stopping everything does not restart the numbering, so an old handle cannot come to mean a new
  // play.
  EXPECT_GT(d, c);
  EXPECT_EQ(audio.playingSounds(), (std::vector<std::string>{"d"}));
}

// A null sound is logged as a play with an empty name but uses up no handle: the next real play
// still gets 1.
TEST(RecordingAudioTest, NullSoundGetsTheIdleChannel) {
  RecordingAudio audio;
  EXPECT_EQ(audio.play(nullptr), 0);
  ASSERT_EQ(audio.calls().size(), 1u);
  EXPECT_EQ(audio.calls()[0].kind, AudioCall::Kind::Play);
  EXPECT_EQ(audio.calls()[0].sound, "");
  EXPECT_TRUE(audio.playingChannels().empty());
  EXPECT_EQ(audio.play(makeSound("x", 0.1)), 1);
}

TEST(RecordingAudioTest, VolumeIsClamped) {
  RecordingAudio audio;
  EXPECT_EQ(audio.volume(), 1.0);
  for (const VolumeCase& v : kVolumes) {
    audio.setVolume(v.asked);
    EXPECT_EQ(audio.volume(), v.kept) << v.asked;
    // The log holds the clamped volume, not the one asked for.
    EXPECT_EQ(audio.calls().back().volume, v.kept);
  }
}

// ---- WAV

uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  // The last byte is cast before its shift because a uint8_t is promoted to int, where 128 or more
  // shifted by 24 does not fit.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
// The low byte comes first: the sample 0x1234 lies in the file as 0x34, 0x12.
uint16_t le16(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
std::string tag(const std::vector<uint8_t>& b, size_t at) {
  return std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                     b.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

TEST(WavTest, HeaderDescribesTheSamples) {
  struct Case {
    int channels, rate;
    std::vector<int16_t> samples;
  };
  // The extremes and the negative values show a lost sign, and 0x1234 shows swapped bytes. Three
  // samples are whole frames only in mono, and the empty buffer must still produce a full header.
  const Case cases[] = {
      {2, 44100, {0, 1, -1, 32767, -32768, 0x1234}},
      {1, 22050, {5, -5, 7}},
      {2, 44100, {}},
  };
  for (const Case& c : cases) {
    // Packs both values into one number for the trace: stereo at 44100 reads 244100.
    SCOPED_TRACE(c.channels * 100000 + c.rate);
    SoundBuffer buffer{"t", c.rate, c.channels, c.samples};
    const std::vector<uint8_t> wav = encodeWav(buffer);
    const auto dataBytes = static_cast<uint32_t>(2 * c.samples.size());
    ASSERT_EQ(wav.size(), 44u + dataBytes);
    EXPECT_EQ(tag(wav, 0), "RIFF");
    // This size leaves out the 8 bytes up to its own end. Six samples make 12 data bytes, a file
    // of 56 bytes and a value of 48 here.
    EXPECT_EQ(le32(wav, 4), 36u + dataBytes);
    EXPECT_EQ(tag(wav, 8), "WAVE");
    EXPECT_EQ(tag(wav, 12), "fmt ");
    EXPECT_EQ(le32(wav, 16), 16u);
    EXPECT_EQ(le16(wav, 20), 1u);  // PCM
    EXPECT_EQ(le16(wav, 22), c.channels);
    EXPECT_EQ(le32(wav, 24), static_cast<uint32_t>(c.rate));
    // Bytes per second: stereo at 44100 gives 44100 * 2 * 2 = 176400. The next field is the bytes
    // of one frame, 4 in stereo.
    EXPECT_EQ(le32(wav, 28), static_cast<uint32_t>(c.rate * c.channels * 2));
    EXPECT_EQ(le16(wav, 32), c.channels * 2);
    EXPECT_EQ(le16(wav, 34), 16u);
    EXPECT_EQ(tag(wav, 36), "data");
    EXPECT_EQ(le32(wav, 40), dataBytes);
    for (size_t i = 0; i < c.samples.size(); ++i) {
      // le16 gives 0 to 65535, so the cast back to signed is needed to compare: 65535 becomes -1.
      EXPECT_EQ(static_cast<int16_t>(le16(wav, 44 + 2 * i)), c.samples[i]) << i;
    }
  }
}

// Refusal is an empty result, unlike the 44-byte header a valid buffer without samples gets. Three
// samples over two channels would leave half a frame.
TEST(WavTest, RefusesBuffersItCannotDescribe) {
  EXPECT_TRUE(encodeWav({"no channels", 44100, 0, {1, 2}}).empty());
  EXPECT_TRUE(encodeWav({"no rate", 0, 2, {1, 2}}).empty());
  EXPECT_TRUE(encodeWav({"half a frame", 44100, 2, {1, 2, 3}}).empty());
}

TEST(WavTest, WritesTheEncodedBytes) {
  // The process id keeps test runs going on at the same time from writing to one file.
  const auto path = std::filesystem::temp_directory_path() /
                    ("varnley2_wav_test_" + std::to_string(getpid()) + ".wav");
  const SoundBuffer buffer{"t", 44100, 2, {10, -10, 300, -300}};
  ASSERT_TRUE(writeWav(path.string(), buffer));
  std::ifstream file(path, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                   std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, encodeWav(buffer));
  std::filesystem::remove(path);

  // The first write fails because the missing folder is not created on the way, the second because
  // a buffer without channels cannot be encoded.
  EXPECT_FALSE(writeWav((path.parent_path() / "no_such_dir_v2" / "x.wav").string(), buffer));
  EXPECT_FALSE(writeWav(path.string(), {"bad", 44100, 0, {}}));
}

// ---- SdlAudio

// Sets SDL_AUDIODRIVER for one test and puts the old value back afterwards.
class ScopedAudioDriver {
 public:
  explicit ScopedAudioDriver(const char* driver) {
    // Copied into a string at once, because the pointer from getenv may no longer hold after
    // setenv.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
    setenv("SDL_AUDIODRIVER", driver, 1);
  }
  ~ScopedAudioDriver() {
    if (old_) {
      setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
    } else {
      // A variable that was not set before is removed, not left empty, so later tests find the
      // environment as it was.
      unsetenv("SDL_AUDIODRIVER");
    }
  }

 private:
  std::optional<std::string> old_;
};

// Without an output every play here gets handle 0 and the stops have no effect, yet the volume is
// still clamped and kept so that it can be read back.
void expectSilent(SdlAudio& audio) {
  EXPECT_FALSE(audio.isOpen());
  EXPECT_EQ(audio.play(makeSound("a", 1.0)), 0);
  EXPECT_EQ(audio.play(makeSound("b", 1.0), -1), 0);
  audio.stop(1);
  audio.stop(0);
  audio.stopAll();
  EXPECT_FALSE(audio.isPlaying(1));
  for (const VolumeCase& v : kVolumes) {
    audio.setVolume(v.asked);
    EXPECT_EQ(audio.volume(), v.kept) << v.asked;
  }
}

TEST(SdlAudioTest, SilentDeviceDoesNothing) {
  std::unique_ptr<SdlAudio> audio = SdlAudio::silent();
  EXPECT_EQ(audio->volume(), 1.0);
  expectSilent(*audio);
}

TEST(SdlAudioTest, UnknownDriverFallsBackToSilence) {
  // SDL picks its driver when the audio subsystem starts, so with audio already running the
  // unknown name might never be tried.
  if (SDL_WasInit(SDL_INIT_AUDIO)) GTEST_SKIP() << "audio was already opened elsewhere";
  ScopedAudioDriver driver("no_such_audio_driver");
  std::unique_ptr<SdlAudio> audio = SdlAudio::open();
  // A failed open still yields a device object, so the caller has no null to handle.
  ASSERT_TRUE(audio);
  expectSilent(*audio);
}

TEST(SdlAudioTest, DummyDevicePlaysWithHandlesOfItsOwn) {
  // Declared before the device, so the driver is set when SDL starts and is put back only after
  // the device is destroyed.
  ScopedAudioDriver driver("dummy");
  std::unique_ptr<SdlAudio> audio = SdlAudio::open();
  ASSERT_TRUE(audio);
  if (!audio->isOpen()) {
    // No device at all here: the game runs on silently.
    expectSilent(*audio);
    return;
  }
  // Long enough to still be playing when checked.
  const Sound music = makeSound("music", 30.0);
  const Sound shot = makeSound("shot", 30.0);

  const Channel first = audio->play(music, -1);
  const Channel second = audio->play(shot);
  ASSERT_GT(first, 0);
  EXPECT_GT(second, first);
  EXPECT_TRUE(audio->isPlaying(first));
  EXPECT_TRUE(audio->isPlaying(second));
  EXPECT_EQ(audio->cachedSounds(), 2u);

  // A stopped play's handle stays dead even once its mixer channel is reused.
  audio->stop(first);
  EXPECT_FALSE(audio->isPlaying(first));
  const Channel third = audio->play(music);
  ASSERT_GT(third, second);
  EXPECT_EQ(audio->cachedSounds(), 2u);  // the same sound is converted once
  // The second stop goes through the old handle and must not reach the play that started since.
  audio->stop(first);
  EXPECT_TRUE(audio->isPlaying(third));
  audio->stop(0);
  audio->stop(12345);
  EXPECT_TRUE(audio->isPlaying(second));

  audio->stopAll();
  EXPECT_FALSE(audio->isPlaying(second));
  EXPECT_FALSE(audio->isPlaying(third));

  EXPECT_EQ(audio->play(nullptr), 0);
  // A default-built buffer is turned away with the idle handle, just as null is.
  EXPECT_EQ(audio->play(std::make_shared<const SoundBuffer>()), 0);

  // A sound in another format than the device's is converted by the mixer.
  const Channel mono = audio->play(makeSound("mono", 30.0, 1, 22050));
  EXPECT_GT(mono, third);
  EXPECT_TRUE(audio->isPlaying(mono));
}

TEST(SdlAudioTest, DummyDeviceLetsGoOfSoundsNobodyHolds) {
  ScopedAudioDriver driver("dummy");
  std::unique_ptr<SdlAudio> audio = SdlAudio::open();
  if (!audio->isOpen()) GTEST_SKIP() << "no dummy audio device";
  const Sound kept = makeSound("kept", 30.0);
  audio->play(kept);
  // Lives outside the block so the play can still be asked about after the test has let go of its
  // sound.
  Channel playing = 0;
  {
    const Sound dropped = makeSound("dropped", 30.0);
    audio->stop(audio->play(dropped));
    playing = audio->play(makeSound("still playing", 30.0));
  }
  // Kept, dropped and still playing: letting go of a sound does not remove it from the cache by
  // itself.
  EXPECT_EQ(audio->cachedSounds(), 3u);
  // Converting the next sound drops the one that is neither held nor playing.
  audio->play(makeSound("next", 30.0));
  // One goes and one comes, so the count stays at 3: kept, still playing and next.
  EXPECT_EQ(audio->cachedSounds(), 3u);
  EXPECT_TRUE(audio->isPlaying(playing));
  audio->stopAll();
  audio->play(kept);
  EXPECT_EQ(audio->cachedSounds(), 3u);  // a cached sound is played without converting
  // After stopAll, neither "still playing" nor "next" is held or playing, so this conversion drops
  // both: 3 - 2 + 1 = 2.
  audio->play(makeSound("last", 1.0));
  EXPECT_EQ(audio->cachedSounds(), 2u);  // kept, last
}

TEST(SdlAudioTest, DummyDeviceRunsOutOfChannelsGracefully) {
  ScopedAudioDriver driver("dummy");
  std::unique_ptr<SdlAudio> audio = SdlAudio::open();
  if (!audio->isOpen()) GTEST_SKIP() << "no dummy audio device";
  const Sound sound = makeSound("long", 30.0);
  std::vector<Channel> handles;
  for (int i = 0; i < SdlAudio::kMixChannels; ++i) handles.push_back(audio->play(sound));
  for (Channel h : handles) EXPECT_GT(h, 0);
  EXPECT_EQ(audio->play(sound), 0);  // every mixer channel busy
  // Freeing one busy channel is enough for the next play to succeed, and its handle is still above
  // all those given before. The index needs kMixChannels to be at least 6.
  audio->stop(handles[5]);
  EXPECT_GT(audio->play(sound), handles.back());
}

TEST(SdlAudioTest, DummyDeviceVolumeIsClampedAndApplied) {
  ScopedAudioDriver driver("dummy");
  std::unique_ptr<SdlAudio> audio = SdlAudio::open();
  if (!audio->isOpen()) GTEST_SKIP() << "no dummy audio device";
  const Sound sound = makeSound("s", 30.0);
  for (const VolumeCase& v : kVolumes) {
    SCOPED_TRACE(v.asked);
    audio->setVolume(v.asked);
    EXPECT_EQ(audio->volume(), v.kept);
    // A volume of -1 only queries, and channel -1 asks for the average over all channels. At 0.5
    // that is 64 of 128.
    EXPECT_EQ(Mix_Volume(-1, -1), static_cast<int>(std::lround(v.kept * MIX_MAX_VOLUME)));
  }
  // A play started later gets the volume too.
  audio->setVolume(0.25);
  ASSERT_GT(audio->play(sound), 0);
  int playing = 0;
  for (int ch = 0; ch < SdlAudio::kMixChannels; ++ch) {
    // The handle from play is not a mixer channel number, so the loop looks for the one channel
    // that is playing. Its volume is 0.25 * 128 = 32.
    if (!Mix_Playing(ch)) continue;
    ++playing;
    EXPECT_EQ(Mix_Volume(ch, -1), 32);
  }
  EXPECT_EQ(playing, 1);
}

TEST(SdlAudioTest, DummyDevicePlaysEachSoundAtItsChannelsVolume) {
  ScopedAudioDriver driver("dummy");
  std::unique_ptr<SdlAudio> audio = SdlAudio::open();
  if (!audio->isOpen()) GTEST_SKIP() << "no dummy audio device";
  expectVolumesPerChannel(*audio);
}

}  // namespace
}  // namespace v2
