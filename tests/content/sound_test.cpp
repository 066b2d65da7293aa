#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "content/sound/sound_library.hpp"
#include "content/sound/synth.hpp"

namespace v2 {
namespace {

constexpr double kFullScale = 32768.0;
constexpr int kRate = 44100;

// A path of its own for this process, so parallel runs do not collide.
std::filesystem::path scratch(const std::string& what) {
  return std::filesystem::temp_directory_path() /
         ("varnley2_sound_test_" + what + "_" + std::to_string(getpid()));
}

// The library is made once for every test here: making it is the slow part.
const SoundLibrary& library() {
  static const SoundLibrary lib = synthesiseSounds();
  return lib;
}

// RMS of both channels over frames [first, first + count), wrapping past the
// end when `wrap` is set; in full-scale units.
double rms(const SoundBuffer& b, size_t first, size_t count, bool wrap) {
  const size_t frames = b.samples.size() / 2;
  double sum = 0.0;
  for (size_t k = 0; k < count; ++k) {
    size_t i = first + k;
    if (i >= frames) {
      if (!wrap) break;
      i %= frames;
    }
    const double l = b.samples[2 * i] / kFullScale;
    const double r = b.samples[2 * i + 1] / kFullScale;
    sum += l * l + r * r;
  }
  return std::sqrt(sum / (2.0 * static_cast<double>(count)));
}

double peak(const SoundBuffer& b) {
  int p = 0;
  for (int16_t s : b.samples) p = std::max(p, std::abs(static_cast<int>(s)));
  return p / kFullScale;
}

// Zero crossings per second of the left channel over the loud part (frames
// louder than a tenth of the peak), a rough measure of brightness.
double zeroCrossingRate(const SoundBuffer& b) {
  const int threshold = static_cast<int>(0.1 * peak(b) * kFullScale);
  const size_t frames = b.samples.size() / 2;
  size_t first = frames, last = 0;
  for (size_t i = 0; i < frames; ++i) {
    if (std::abs(static_cast<int>(b.samples[2 * i])) > threshold) {
      first = std::min(first, i);
      last = i;
    }
  }
  int crossings = 0;
  for (size_t i = first + 1; i <= last; ++i) {
    if ((b.samples[2 * i] < 0) != (b.samples[2 * (i - 1)] < 0)) ++crossings;
  }
  return crossings * static_cast<double>(kRate) / static_cast<double>(last - first + 1);
}

struct AssetCase {
  const char* name;
  double minSeconds, maxSeconds;
  bool loop;
  // One-shots must sound in every window up to here (seconds); loops everywhere.
  double soundsUntil;
  // The peak the sound is made to, in dBFS: what is heard under the shot it
  // comes with (its echo, where the bullet lands) sits lower.
  double peakDb = -1.5;
};

const AssetCase kAssets[] = {
    {"cityMapSound", 23.0, 25.0, true, 0.0},
    {"ak47", 0.4, 0.6, false, 0.35},
    {"airyWhoosh", 0.6, 1.0, false, 0.85},
    {"squeakyWhoosh", 0.6, 1.0, false, 0.65},
    {"hightension", 20.0, 30.0, true, 0.0},
    {"click", 0.04, 0.06, false, 0.03},
    {"rifleShot", 0.7, 0.9, false, 0.65},
    {"reloadClick", 0.35, 0.45, false, 0.37},
    {"stoneThrow", 0.35, 0.45, false, 0.3},
    {"stoneLand", 0.4, 0.5, false, 0.2},
    {"assaultBurst", 0.6, 0.7, false, 0.45},
    {"crowd", 5.5, 6.5, true, 0.0},
    {"punch", 0.25, 0.35, false, 0.08},
    {"bell", 1.6, 2.0, false, 1.0},
    {"revolverShot", 0.5, 0.7, false, 0.35},
    {"dryFire", 0.2, 0.3, false, 0.02},
    {"sawBlade", 1.9, 2.1, true, 0.0},
    {"sawCut", 1.5, 1.7, false, 1.2},
    {"echoStreet", 1.4, 1.6, false, 1.0, -9.0},
    {"echoForest", 1.6, 1.8, false, 1.1, -9.0},
    {"echoSea", 1.2, 1.4, false, 0.5, -9.0},
    {"echoHall", 0.9, 1.1, false, 0.5, -9.0},
    {"ricochetDust", 0.6, 0.8, false, 0.4, -7.0},
    {"ricochetMetal", 0.8, 0.9, false, 0.5, -7.0},
    {"glassBreak", 0.8, 1.0, false, 0.5, -7.0},
    {"waterSplash", 0.6, 0.8, false, 0.4, -7.0},
    {"bulletWhizz", 0.4, 0.5, false, 0.3, -10.0},
    {"bulletHit", 0.3, 0.4, false, 0.1, -7.0},
};

class AssetTest : public ::testing::TestWithParam<AssetCase> {};

TEST_P(AssetTest, FormatLengthAndLevel) {
  const AssetCase& c = GetParam();
  const Sound sound = library().byName(c.name);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->name, c.name);
  EXPECT_EQ(sound->sampleRate, 44100);
  EXPECT_EQ(sound->channels, 2);
  ASSERT_EQ(sound->samples.size() % 2, 0u);
  EXPECT_GE(sound->seconds(), c.minSeconds);
  EXPECT_LE(sound->seconds(), c.maxSeconds);
  // Normalised to about -1.5 dBFS (0.84), never near clipping; a sound made
  // quieter is held to the same band around its own peak.
  const double below = std::pow(10.0, (c.peakDb + 1.5) / 20.0);
  EXPECT_LT(peak(*sound), 0.95 * below);
  EXPECT_GT(peak(*sound), 0.75 * below);
}

TEST_P(AssetTest, NeverSilentWhereItShouldSound) {
  const AssetCase& c = GetParam();
  const Sound sound = library().byName(c.name);
  ASSERT_TRUE(sound);
  const size_t frames = sound->samples.size() / 2;
  const double floor = std::pow(10.0, -50.0 / 20.0);
  // Loops: every 100 ms window, the ones across the seam included. One-shots:
  // the windows up to the end of their sounding part.
  const size_t until = c.loop ? frames : static_cast<size_t>(c.soundsUntil * kRate);
  const size_t window = std::min<size_t>(kRate / 10, until);
  const size_t last = c.loop ? frames - 1 : until - window;
  for (size_t start = 0; start <= last; start += window / 2) {
    ASSERT_GT(rms(*sound, start, window, c.loop), floor)
        << "silent window at " << static_cast<double>(start) / kRate << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(Sounds, AssetTest, ::testing::ValuesIn(kAssets),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(SoundLibraryTest, OneShotsStartAndEndQuietly) {
  // A jump at either end would click when the sound starts or is over.
  for (const AssetCase& c : kAssets) {
    if (c.loop) continue;  // loops are checked at their seam
    SCOPED_TRACE(c.name);
    const std::vector<int16_t>& s = library().byName(c.name)->samples;
    for (size_t ch = 0; ch < 2; ++ch) {
      EXPECT_LT(std::abs(s[ch]), 0.02 * kFullScale);
      EXPECT_LT(std::abs(s[s.size() - 2 + ch]), 0.01 * kFullScale);
    }
  }
}

TEST(SoundLibraryTest, EveryNameFindsItsSound) {
  const std::vector<Sound> all = library().all();
  ASSERT_EQ(all.size(), kSoundNames.size());
  for (size_t i = 0; i < all.size(); ++i) {
    ASSERT_TRUE(all[i]);
    EXPECT_EQ(all[i]->name, kSoundNames[i]);
    EXPECT_EQ(library().byName(kSoundNames[i]), all[i]);
  }
  EXPECT_EQ(library().byName("menuMusic"), nullptr);
  EXPECT_EQ(library().byName(""), nullptr);
}

TEST(SoundLibraryTest, TheTableCoversEverySound) {
  // A sound left out of the table escapes every check on its format and level.
  for (std::string_view name : kSoundNames) {
    EXPECT_TRUE(std::any_of(std::begin(kAssets), std::end(kAssets),
                            [&](const AssetCase& c) { return name == c.name; }))
        << name << " has no entry";
  }
}

TEST(SoundLibraryTest, MoodLoopsPlayOnTheMusicChannelAndEverythingElseOnEffects) {
  const std::set<std::string_view> music = {"cityMapSound", "hightension", "crowd"};
  SoundSynthesis background(1);
  for (std::string_view name : kSoundNames) {
    SCOPED_TRACE(std::string(name));
    const MixChannel expected = music.count(name) ? MixChannel::music : MixChannel::effects;
    EXPECT_EQ(library().byName(name)->mix, expected);
    EXPECT_EQ(background.library().byName(name)->mix, expected);
  }
}

TEST(SoundLibraryTest, SynthesisIsDeterministic) {
  const SoundLibrary again = synthesiseSounds();
  for (std::string_view name : kSoundNames) {
    SCOPED_TRACE(std::string(name));
    EXPECT_TRUE(again.byName(name)->samples == library().byName(name)->samples);
  }
}

// FNV-1a of the samples as 16-bit little-endian PCM, as a WAV file holds them.
uint64_t fingerprint(const SoundBuffer& b) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (int16_t s : b.samples) {
    const auto v = static_cast<unsigned>(static_cast<uint16_t>(s));
    for (const unsigned byte : {v & 0xffu, (v >> 8u) & 0xffu}) {
      h ^= byte;
      h *= 0x100000001b3ull;
    }
  }
  return h;
}

// The samples the player hears, pinned: how a sound is made may change (to
// make it faster or hold less while it is made), what it sounds like may not
// change by accident. A sound changed on purpose gets its new value here.
TEST(SoundLibraryTest, EverySoundKeepsItsSamples) {
  struct Pinned {
    std::string_view name;
    uint64_t fingerprint;
  };
  constexpr Pinned kPinned[] = {
      {"cityMapSound", 0x13a22b561658f32aull}, {"ak47", 0x139fdbb488c548cfull},
      {"airyWhoosh", 0x198a53b080205e60ull},   {"squeakyWhoosh", 0xe23c15239f781e1dull},
      {"hightension", 0x835236c7118933afull},  {"click", 0x0cf4c95f67c11d5dull},
      {"rifleShot", 0x117f1a08ecef72ddull},    {"reloadClick", 0x86e2f953f28b4b58ull},
      {"stoneThrow", 0x2f10a237b9c9db1cull},   {"stoneLand", 0xd90b0d980d0fa243ull},
      {"assaultBurst", 0xb3e6de1edc88c329ull}, {"crowd", 0x9eba83dacf1c5cd4ull},
      {"punch", 0xeacc94a3333f6461ull},        {"bell", 0x385bb557db39fcddull},
      {"revolverShot", 0xc19b417bfe3d6634ull}, {"dryFire", 0x8bf5bec18fd5342aull},
      {"sawBlade", 0xc63f6db412cc7fc0ull},     {"sawCut", 0xae2479fed79fec25ull},
      {"echoStreet", 0x12620633ce9e14a6ull},   {"echoForest", 0xacda482b4fbcd680ull},
      {"echoSea", 0x0d81dc1ef4bd8997ull},      {"echoHall", 0x954fe3ba03ddea11ull},
      {"ricochetDust", 0xf9a403df60306ad1ull}, {"ricochetMetal", 0xcab1da399d5bd51cull},
      {"glassBreak", 0xdc2055baec39b22dull},   {"waterSplash", 0x6cb323556670d4cfull},
      {"bulletWhizz", 0x75b996f586ca9c28ull},  {"bulletHit", 0xb112faa51aa31d4dull},
  };
  for (const Pinned& pinned : kPinned) {
    ASSERT_TRUE(library().byName(pinned.name)) << pinned.name;
    EXPECT_EQ(fingerprint(*library().byName(pinned.name)), pinned.fingerprint) << pinned.name;
  }
}

// Made on threads, the sounds are the same samples as made one after the
// other, each in its field, and a pending sound read at once is already whole.
TEST(SoundSynthesisTest, MakesInTheBackgroundWhatTheSynthesisMakes) {
  SoundSynthesis background;
  const PendingSound first(background, &SoundLibrary::hightension);
  const Sound music = first;  // read before anything had the time to finish
  ASSERT_TRUE(music);
  EXPECT_TRUE(music->samples == library().hightension->samples);
  const SoundLibrary& made = background.library();
  EXPECT_TRUE(background.ready());
  EXPECT_EQ(made.hightension, music) << "the pending sound and the library disagree";
  for (std::string_view name : kSoundNames) {
    SCOPED_TRACE(std::string(name));
    ASSERT_TRUE(made.byName(name));
    EXPECT_TRUE(made.byName(name)->samples == library().byName(name)->samples);
  }
  EXPECT_EQ(Sound(PendingSound()), nullptr);
}

// However many threads share the work, every sound comes out the same.
TEST(SoundSynthesisTest, AnyNumberOfThreadsMakesTheSameSamples) {
  const unsigned threads = SoundSynthesis::synthesisThreads();
  EXPECT_GE(threads, 1u);
  EXPECT_LE(threads, 2u);
  for (unsigned count : {0u, 1u, 3u, 64u}) {
    SCOPED_TRACE(count);
    SoundSynthesis background(count);
    const Sound last = PendingSound(background, &SoundLibrary::sawCut);
    ASSERT_TRUE(last);
    EXPECT_TRUE(last->samples == library().sawCut->samples);
    const SoundLibrary& made = background.library();
    for (std::string_view name : kSoundNames) {
      ASSERT_TRUE(made.byName(name)) << name;
      EXPECT_TRUE(made.byName(name)->samples == library().byName(name)->samples) << name;
    }
  }
}

TEST(SoundLibraryTest, WhooshesSoundDifferent) {
  // The squeaky one carries a high chirp, the airy one is broad low noise.
  const double airy = zeroCrossingRate(*library().airyWhoosh);
  const double squeaky = zeroCrossingRate(*library().squeakyWhoosh);
  EXPECT_GT(squeaky, 1.4 * airy) << "airy " << airy << "/s, squeaky " << squeaky << "/s";
}

// The share of a sound's energy above `hz`, through a two-pole high-pass.
double shareAbove(const SoundBuffer& b, double hz) {
  synth::Svf high(hz, 0.7071);
  double all = 0.0, above = 0.0;
  for (size_t i = 0; i < b.samples.size(); i += 2) {
    const double x = b.samples[i] / kFullScale;
    const double h = high.high(x);
    all += x * x;
    above += h * h;
  }
  return above / all;
}

TEST(SoundLibraryTest, TheRifleShotCracksAndDoesNotOnlyThump) {
  // The supersonic crack and the blast carry a good part of the energy above
  // 3 kHz; a shot that is all low boom falls to a few percent.
  EXPECT_GT(shareAbove(*library().rifleShot, 3000.0), 0.15);
}

TEST(SoundLibraryTest, TheCityVariesOverItsLoop) {
  // The loop's thirds hold different traffic: correlated thirds would mean
  // one stretch played three times.
  const std::vector<int16_t>& s = library().cityMapSound->samples;
  const size_t third = s.size() / 6 * 2;
  double ab = 0.0, aa = 0.0, bb = 0.0;
  for (size_t i = 0; i < third; i += 2) {
    const double a = s[i], b = s[i + third];
    ab += a * b;
    aa += a * a;
    bb += b * b;
  }
  EXPECT_LT(ab / std::sqrt(aa * bb), 0.5);
}

TEST(SoundLibraryTest, LoopsJoinWithoutAJump) {
  struct LoopCase {
    Sound sound;
    bool steadyLevel;  // the music may well open its bar louder than it closed the last
  };
  for (const auto& [sound, steadyLevel] :
       {LoopCase{library().cityMapSound, true}, LoopCase{library().hightension, false}}) {
    SCOPED_TRACE(sound->name);
    const std::vector<int16_t>& s = sound->samples;
    const size_t frames = s.size() / 2;
    for (size_t ch = 0; ch < 2; ++ch) {
      // The step from the last frame to the first must look like any other
      // step between neighbouring frames of the same sound.
      double sumSq = 0.0;
      for (size_t i = 1; i < frames; ++i) {
        const double d = s[2 * i + ch] - s[2 * (i - 1) + ch];
        sumSq += d * d;
      }
      const double typicalStep = std::sqrt(sumSq / static_cast<double>(frames - 1));
      const double seamStep = std::abs(s[ch] - s[2 * (frames - 1) + ch]);
      EXPECT_LE(seamStep, 3.0 * typicalStep);
    }
    if (!steadyLevel) continue;
    // No step in loudness either: the last and first 50 ms are alike.
    const size_t w = kRate / 20;
    const double before = rms(*sound, frames - w, w, false);
    const double after = rms(*sound, 0, w, false);
    EXPECT_LT(std::abs(20.0 * std::log10(after / before)), 6.0);
  }
}

TEST(SoundLibraryTest, RendersEveryAssetAsWav) {
  const auto dir = scratch("render") / "nested";
  std::filesystem::remove_all(dir.parent_path());
  ASSERT_TRUE(renderSoundsToDir(dir.string()));
  for (std::string_view name : kSoundNames) {
    const auto file = dir / (std::string(name) + ".wav");
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_EQ(std::filesystem::file_size(file), 44 + 2 * library().byName(name)->samples.size());
  }
  std::filesystem::remove_all(dir.parent_path());
}

TEST(SoundLibraryTest, RenderReportsAnUnwritableDirectory) {
  const auto file = scratch("file");
  std::ofstream(file) << "not a directory";
  EXPECT_FALSE(renderSoundsToDir((file / "sub").string()));
  std::filesystem::remove(file);
}

// The building blocks the assets rely on.

TEST(SynthTest, FoldedLoopContinuesAcrossTheSeam) {
  // A ramp folded onto itself: the seam must carry on from the last frame.
  const size_t loop = 1000, overlap = 200;
  synth::Stereo s(loop + overlap);
  for (size_t i = 0; i < s.frames(); ++i) s.add(i, 0.001 * i, -0.001 * i);
  s.foldLoop(loop);
  ASSERT_EQ(s.frames(), loop);
  EXPECT_NEAR(s.left()[0], 0.001 * loop, 1e-9);  // what followed frame loop - 1
  EXPECT_NEAR(s.right()[0], -0.001 * loop, 1e-9);
  EXPECT_NEAR(s.left()[loop - 1], 0.001 * (loop - 1), 1e-9);
  EXPECT_NEAR(s.left()[overlap], 0.001 * overlap, 1e-9);  // past the fold: untouched
}

TEST(SynthTest, FinishLimitsSoftlyToTheTargetPeak) {
  // One spike far over the rest: the result peaks at -1.5 dBFS, the quiet
  // samples keep their shape (no hard clipping, nothing zeroed).
  synth::Stereo s(100);
  for (size_t i = 0; i < 100; ++i) s.add(i, 0.01 * std::sin(0.3 * static_cast<double>(i)), 0.0);
  s.add(50, 2.0, -2.0);
  const SoundBuffer out = synth::finish("t", s, 6.0);
  EXPECT_EQ(out.name, "t");
  EXPECT_NEAR(peak(out), std::pow(10.0, -1.5 / 20.0), 1e-4);
  EXPECT_NEAR(out.samples[2 * 50], -out.samples[2 * 50 + 1], 1);
  EXPECT_NE(out.samples[2 * 10], 0);
  EXPECT_EQ(out.samples[2 * 10 + 1], 0);

  const SoundBuffer silent = synth::finish("s", synth::Stereo(10));
  EXPECT_EQ(silent.samples, std::vector<int16_t>(20, 0));
}

TEST(SynthTest, SineTableMatchesTheSine) {
  for (double phase : {-1.75, -0.25, 0.0, 0.1, 0.25, 0.5, 0.999, 3.3}) {
    EXPECT_NEAR(synth::sineCycles(phase), std::sin(synth::kTwoPi * phase), 1e-6) << phase;
  }
}

}  // namespace
}  // namespace v2
