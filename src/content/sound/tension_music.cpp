#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <future>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include "content/sound/sound_assets.hpp"
#include "content/sound/synth.hpp"
#include "platform/threads.hpp"

namespace v2::sounds {

using namespace synth;

namespace {

// 120 bpm in 4/4: twelve two-second bars, three phrases of four bars.
constexpr double kBeat = 0.5;
constexpr double kBar = 4.0 * kBeat;
constexpr int kBars = 12;
constexpr double kLoopSeconds = kBars * kBar;
constexpr double kPadLevel = 0.055;

// Chords of D minor. The pads add a clashing second or flat ninth for tension.
enum ChordId { kDm, kGm, kBb, kEb, kA, kChordCount };

struct Chord {
  int bass;                  // MIDI note of the ostinato's root
  std::array<int, 4> pad;    // MIDI notes of the string pad
  std::array<int, 4> motif;  // the bell figure, one note a beat
};

constexpr std::array<Chord, kChordCount> kChords = {{
    {38, {57, 62, 64, 65}, {74, 69, 77, 76}},  // Dm add9: A3 D4 E4 F4
    {43, {55, 58, 62, 69}, {74, 70, 79, 77}},  // Gm add9: G3 Bb3 D4 A4
    {34, {58, 62, 65, 69}, {74, 77, 70, 69}},  // Bbmaj7
    {39, {58, 62, 63, 67}, {75, 79, 74, 70}},  // Ebmaj7, the Neapolitan
    {33, {57, 61, 64, 70}, {76, 73, 70, 69}},  // A with flat ninth: A3 C#4 E4 Bb4
}};

constexpr std::array<ChordId, kBars> kProgression = {
    kDm, kDm, kBb, kA,  // phrase 1
    kDm, kGm, kBb, kA,  // phrase 2
    kGm, kDm, kEb, kA,  // phrase 3
};

size_t barFrame(int bar) {
  return framesOf(bar * kBar);
}

// A string pad of one chord: two detuned saws a note, spread across the
// stereo field, swelling in and fading out past the bar into the next chord.
// It is made a block at a time, so a pad never holds more than one block:
// each frame sums the notes in the same order whichever block it falls in.
class Pad {
 public:
  static constexpr double kAttack = 0.6;
  static constexpr double kRelease = 0.9;
  static constexpr size_t kBlock = 4096;

  Pad(const Chord& chord, uint32_t seed) : frames_(framesOf(kBar + kRelease)) {
    Noise noise(seed);
    for (size_t k = 0; k < chord.pad.size(); ++k) {
      const double hz = noteHz(chord.pad[k]);
      voices_[k] = {hz * 1.0035, hz / 1.0035, {noise.uniform()}, {noise.uniform()}};  // +-6 cents
    }
  }
  size_t frames() const { return frames_; }
  // Renders the block starting at `from` into `l` and `r` (kBlock long) and
  // returns its length.
  size_t render(size_t from, double* l, double* r) {
    const size_t n = std::min(kBlock, frames_ - from);
    std::fill(l, l + n, 0.0);
    std::fill(r, r + n, 0.0);
    for (Voice& v : voices_) {
      for (size_t k = 0; k < n; ++k) {
        const double t = secondsOf(from + k);
        const double env = std::min({1.0, t / kAttack, (kBar + kRelease - t) / kRelease});
        const double sa = sawBlep(v.a.value, v.a.advance(v.hzA));
        const double sb = sawBlep(v.b.value, v.b.advance(v.hzB));
        l[k] += env * (0.75 * sa + 0.25 * sb);
        r[k] += env * (0.25 * sa + 0.75 * sb);
      }
    }
    return n;
  }

 private:
  struct Voice {
    double hzA = 0, hzB = 0;
    Phase a, b;
  };
  size_t frames_;
  std::array<Voice, std::tuple_size_v<decltype(Chord::pad)>> voices_;
};

// Mixes every pad into the loop at the bars of its chord. The pads are the
// slow part and depend on nothing but their chord and seed, so each is made
// on a thread of its own and mixed in block by block as it is made. A frame
// hears at most two pads (one's release under the next one's swell) and a
// sum of two does not depend on their order, so the loop is the same
// whichever pad comes first.
void addPads(Stereo& loop) {
  std::mutex mixing;
  auto make = [&loop, &mixing](int chord) {
    Pad pad(kChords[chord], 0x9a0d1u + static_cast<uint32_t>(chord));
    std::vector<double> l(Pad::kBlock), r(Pad::kBlock);
    for (size_t from = 0; from < pad.frames(); from += Pad::kBlock) {
      const size_t n = pad.render(from, l.data(), r.data());
      const std::lock_guard<std::mutex> hold(mixing);
      for (int bar = 0; bar < kBars; ++bar) {
        if (kProgression[bar] == chord)
          loop.mixWrapped(l.data(), r.data(), n, barFrame(bar) + from, kPadLevel);
      }
    }
  };
  std::array<std::future<void>, kChordCount> pads;
  for (int chord = 0; chord < kChordCount; ++chord) {
    pads[chord] =
        std::async(kCanStartThreads ? std::launch::async : std::launch::deferred, make, chord);
  }
  for (auto& pad : pads) pad.get();
}

// The pads run through one low-pass whose cutoff breathes once a phrase, and
// a tremolo in sixteenths. The filter is warmed up on the end of the loop so
// the seam sees the state it would have in a continuous run.
void shapePads(Stereo& pads) {
  const size_t n = pads.frames();
  Svf lpL, lpR;
  double* l = pads.left();
  double* r = pads.right();
  auto cutoff = [](double t) { return 950.0 + 550.0 * sineCycles(t / (4.0 * kBar) - 0.25); };
  const size_t warm = framesOf(0.25);
  for (size_t k = 0; k < warm; ++k) {
    const size_t i = n - warm + k;
    if (k % 64 == 0) {
      lpL.set(cutoff(secondsOf(i)), 0.9);
      lpR.set(cutoff(secondsOf(i)), 0.9);
    }
    lpL.low(l[i]);
    lpR.low(r[i]);
  }
  double tremolo = 1.0;
  for (size_t i = 0; i < n; ++i) {
    const double t = secondsOf(i);
    if (i % 64 == 0) {
      lpL.set(cutoff(t), 0.9);
      lpR.set(cutoff(t), 0.9);
    }
    // Tremolo in sixteenths, a slow sine: one value per block is smooth enough.
    if (i % 64 == 0) tremolo = 0.88 + 0.12 * sineCycles(t * 4.0 / kBeat);
    l[i] = lpL.low(l[i]) * tremolo;
    r[i] = lpR.low(r[i]) * tremolo;
  }
}

// The loop repeats the same few notes and hits many times; each distinct one
// is rendered once here and mixed in wherever it plays.

// One eighth of the bass ostinato: a saw plucked through a closing low-pass.
// It sounds the same on both sides, so one channel is kept of it.
std::vector<double> renderBassNote(int midi, double velocity) {
  const double length = 0.23;
  const size_t n = framesOf(length);
  std::vector<double> out(n, 0.0);
  Phase osc;
  Svf filter;
  Decay decay(0.16);
  const double hz = noteHz(midi);
  for (size_t i = 0; i < n; ++i) {
    const double t = secondsOf(i);
    if (i % 32 == 0) filter.set(160.0 + 1500.0 * velocity * std::exp(-t / 0.05), 1.4);
    const double inc = osc.advance(hz);
    const double raw = sawBlep(osc.value, inc) + 0.6 * sineCycles(osc.value);
    const double env = std::min({1.0, t / 0.003, (length - t) / 0.02}) * decay.next();
    const double v = 0.5 * velocity * env * filter.low(raw);
    out[i] += v;
  }
  return out;
}

// A heartbeat thump: a falling sine with a soft attack click.
Stereo renderKick() {
  const size_t n = framesOf(0.35);
  Stereo out(n);
  Noise noise(0x4b1c4u);
  Phase phase;
  OnePole clickFilter(1500.0);
  Decay sweep(0.025), decay(0.15), tickDecay(0.0015);
  for (size_t i = 0; i < n; ++i) {
    const double t = secondsOf(i);
    phase.advance(48.0 + 95.0 * sweep.next());
    const double body = sineCycles(phase.value) * decay.next();
    const double tick = 0.3 * clickFilter.hp(noise.white()) * tickDecay.next();
    const double x = 1.6 * (body + tick);
    // Soft saturation (a rational tanh) for a few harmonics a phone speaker can play.
    const double v = x * (27.0 + x * x) / (27.0 + 9.0 * x * x) * std::min(1.0, t / 0.001);
    out.add(i, v, v);
  }
  return out;
}

// The clock: a tick and a tock on alternate eighths.
Stereo renderTick(bool tock) {
  const size_t n = framesOf(0.04);
  Stereo out(n);
  Noise noise(tock ? 0x70c4u : 0x71c4u);
  Phase phase;
  OnePole edge(4000.0);
  const double hz = tock ? 1950.0 : 2600.0;
  const double level = tock ? 0.09 : 0.13;
  Decay ring(0.006), tick(0.003);
  for (size_t i = 0; i < n; ++i) {
    phase.advance(hz);
    const double v = level * (sineCycles(phase.value) * ring.next() +
                              0.6 * edge.hp(noise.white()) * tick.next());
    out.add(i, 0.8 * v, v);
  }
  return out;
}

// A closed hi-hat on the off sixteenths.
Stereo renderHat() {
  const size_t n = framesOf(0.06);
  Stereo out(n);
  Noise noise(0x4a7u);
  OnePole hp1(6500.0), hp2(6500.0);
  Decay decay(0.014);
  for (size_t i = 0; i < n; ++i) {
    const double v = hp2.hp(hp1.hp(noise.white())) * decay.next();
    out.add(i, v, 0.6 * v);
  }
  return out;
}

// A bell-like pluck for the motif, with a dotted-eighth echo on the other
// side. Its tone is kept in one channel and spread over the two sides a
// block at a time as it is mixed in: the sides would be that tone scaled.
class Pluck {
 public:
  static constexpr size_t kBlock = 4096;

  Pluck(int midi, double pan)
      : echo_(framesOf(0.75 * kBeat)), direct_(panGains(pan)), echoed_(panGains(-pan)) {
    const double length = 0.6;
    tone_.resize(framesOf(length));
    Phase phase;
    OnePole soften(3500.0);
    const double hz = noteHz(midi);
    Decay decay(0.22);
    for (size_t i = 0; i < tone_.size(); ++i) {
      const double t = secondsOf(i);
      phase.advance(hz);
      const double p = phase.value;
      const double tone = sineCycles(p) + 0.3 * sineCycles(2.0 * p) + 0.12 * sineCycles(3.0 * p);
      const double env = std::min({1.0, t / 0.004, (length - t) / 0.05}) * decay.next();
      tone_[i] = 0.11 * env * soften.lp(tone);
    }
  }
  size_t frames() const { return tone_.size() + echo_; }
  // Both sides of the block starting at `from` into `l` and `r` (kBlock
  // long); returns its length. The echo of an earlier frame comes first in
  // each sum, then the frame's own tone.
  size_t render(size_t from, double* l, double* r) const {
    const size_t n = std::min(kBlock, frames() - from);
    for (size_t k = 0; k < n; ++k) {
      const size_t i = from + k;
      double left = 0.0, right = 0.0;
      if (i >= echo_) {
        const double v = tone_[i - echo_];
        left += 0.35 * v * echoed_.left;
        right += 0.35 * v * echoed_.right;
      }
      if (i < tone_.size()) {
        const double v = tone_[i];
        left += v * direct_.left;
        right += v * direct_.right;
      }
      l[k] = left;
      r[k] = right;
    }
    return n;
  }
  void mixInto(Stereo& loop, size_t at) const {
    std::array<double, kBlock> l, r;
    for (size_t from = 0; from < frames(); from += kBlock) {
      const size_t n = render(from, l.data(), r.data());
      loop.mixWrapped(l.data(), r.data(), n, at + from, 1.0);
    }
  }

 private:
  std::vector<double> tone_;
  size_t echo_;
  PanGains direct_, echoed_;
};

// The riser over the last bar of a phrase: resonant noise and a gliding saw
// climbing two octaves, cut off at the next downbeat.
void addRiser(Stereo& loop, size_t start) {
  const size_t n = framesOf(kBar);
  const size_t cut = framesOf(0.012);
  Noise noise(0x715e4u + static_cast<uint32_t>(start));
  Svf band;
  Svf glideFilter(1800.0, 0.8);
  Phase glide;
  for (size_t i = 0; i < n; ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(n);
    if (i % 32 == 0) band.set(300.0 * std::pow(20.0, u), 3.0);
    const double inc = glide.advance(noteHz(50.0 + 24.0 * u));
    const double tail = i + cut > n ? static_cast<double>(n - i) / static_cast<double>(cut) : 1.0;
    const double env = u * u * tail;
    const double s =
        env * (0.3 * band.band(noise.white()) + 0.08 * glideFilter.low(sawBlep(glide.value, inc)));
    loop.addWrapped(start + i, s * (1.0 - 0.3 * u), s * (0.7 + 0.3 * u));
  }
}

}  // namespace

SoundBuffer hightension() {
  const size_t loopFrames = framesOf(kLoopSeconds);

  // The pads first, shaped on their own; everything else goes on top.
  Stereo loop(loopFrames);
  addPads(loop);
  shapePads(loop);

  // Distinct notes and hits, each rendered on first use, and dropped before
  // the loop is finished.
  {
    std::map<int, std::vector<double>> bassNotes;
    std::map<int, Pluck> plucks;
    const Stereo kick = renderKick();
    const Stereo tick = renderTick(false);
    const Stereo tock = renderTick(true);
    const Stereo hat = renderHat();

    constexpr std::array<int, 8> kOstinato = {0, 0, 12, 0, 0, 0, 7, 0};
    constexpr std::array<int, 8> kOstinatoDominant = {0, 0, 12, 0, 0, 1, 0, 12};
    constexpr std::array<double, 8> kAccents = {1.0, 0.55, 0.8, 0.55, 0.9, 0.55, 0.8, 0.6};
    const size_t eighth = framesOf(kBeat / 2.0);
    const size_t sixteenth = framesOf(kBeat / 4.0);
    for (int bar = 0; bar < kBars; ++bar) {
      const Chord& chord = kChords[kProgression[bar]];
      const size_t at = barFrame(bar);
      const int phrase = bar / 4;
      const auto& pattern = kProgression[bar] == kA ? kOstinatoDominant : kOstinato;
      for (int e = 0; e < 8; ++e) {
        const int midi = chord.bass + pattern[e];
        auto note = bassNotes.find(midi * 8 + e);
        if (note == bassNotes.end()) {
          note = bassNotes.emplace(midi * 8 + e, renderBassNote(midi, kAccents[e])).first;
        }
        const std::vector<double>& v = note->second;
        loop.mixWrapped(v.data(), v.data(), v.size(), at + e * eighth, 1.0);
        loop.mixWrapped(e % 2 == 1 ? tock : tick, at + e * eighth, 1.0);
      }
      // Heartbeat: lub-dub on beats one and three.
      for (int beat : {0, 2}) {
        const size_t lub = at + framesOf(beat * kBeat);
        loop.mixWrapped(kick, lub, 0.75);
        loop.mixWrapped(kick, lub + framesOf(0.2), 0.45);
      }
      if (phrase > 0) {
        for (int s = 1; s < 16; s += 2) loop.mixWrapped(hat, at + s * sixteenth, 0.05);
        for (int b = 0; b < 4; ++b) {
          const int midi = chord.motif[b];
          const bool left = b % 2 == 0;
          auto pluck = plucks.find(midi * 2 + (left ? 0 : 1));
          if (pluck == plucks.end()) {
            pluck = plucks.try_emplace(midi * 2 + (left ? 0 : 1), midi, left ? -0.35 : 0.35).first;
          }
          pluck->second.mixInto(loop, at + framesOf(b * kBeat));
        }
      }
      if (bar % 4 == 3) addRiser(loop, at);
    }
  }
  return finish("hightension", loop, 1.5);
}

}  // namespace v2::sounds
