#pragma once

// Small building blocks for the sounds made at start-up: noise, oscillators,
// IIR filters, envelopes and the final level stage. Everything is cheap per
// sample and deterministic: noise comes from fixed seeds, nothing reads a clock.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio.hpp"

namespace v2::synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

inline size_t framesOf(double seconds) {
  return seconds <= 0.0 ? 0 : static_cast<size_t>(std::lround(seconds * kRate));
}
inline double secondsOf(size_t frame) {
  return static_cast<double>(frame) / kRate;
}

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
inline double noteHz(double midi) {
  return 440.0 * std::exp2((midi - 69.0) / 12.0);
}

// Decibels to a linear factor.
inline double dbToGain(double db) {
  return std::pow(10.0, db / 20.0);
}

// xorshift32: fast, good enough for audio noise, identical on every platform.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed == 0 ? 0x9e3779b9u : seed) {}
  uint32_t nextBits() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // White noise in [-1, 1).
  double white() { return static_cast<int32_t>(nextBits()) * (1.0 / 2147483648.0); }
  // Uniform in [0, 1).
  double uniform() { return (nextBits() >> 8) * (1.0 / 16777216.0); }
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

 private:
  uint32_t state_;
};

constexpr int kSineTableSize = 4096;
// One cycle of a sine plus a guard point, filled at start-up.
extern const std::array<double, kSineTableSize + 1> kSineTable;

// Sine of a phase given in cycles, from a table with linear interpolation.
inline double sineCycles(double phase) {
  auto whole = static_cast<int64_t>(phase);
  if (phase < static_cast<double>(whole)) --whole;
  const double p = (phase - static_cast<double>(whole)) * kSineTableSize;
  const int i = static_cast<int>(p);
  const double f = p - i;
  return kSineTable[i] + (kSineTable[i + 1] - kSineTable[i]) * f;
}

// Exponential decay from 1 with time constant `tau` seconds, one step a sample.
class Decay {
 public:
  explicit Decay(double tau) : step_(std::exp(-1.0 / (tau * kRate))) {}
  double next() {
    const double v = value_;
    value_ = v > 1e-12 ? v * step_ : 0.0;
    return v;
  }

 private:
  double value_ = 1.0;
  double step_;
};

// Sawtooth in [-1, 1] at `phase` (cycles, [0, 1)) with a polyBLEP correction
// that takes the worst aliasing off the jump; `inc` is the phase step per sample.
inline double sawBlep(double phase, double inc) {
  double v = 2.0 * phase - 1.0;
  if (phase < inc) {
    const double t = phase / inc;
    v -= t + t - t * t - 1.0;
  } else if (phase > 1.0 - inc) {
    const double t = (phase - 1.0) / inc;
    v -= t * t + t + t + 1.0;
  }
  return v;
}

// Phase accumulator in cycles.
struct Phase {
  double value = 0.0;
  double advance(double hz) {
    const double inc = hz * (1.0 / kRate);
    value += inc;
    if (value >= 1.0) value -= static_cast<double>(static_cast<int64_t>(value));
    return inc;
  }
};

// One-pole low-pass; `hp` gives the complementary high-pass of the same state.
class OnePole {
 public:
  OnePole() = default;
  explicit OnePole(double hz) { setCutoff(hz); }
  void setCutoff(double hz) { a_ = 1.0 - std::exp(-kTwoPi * hz / kRate); }
  double lp(double x) { return z_ += a_ * (x - z_); }
  double hp(double x) { return x - lp(x); }

 private:
  double a_ = 1.0;
  double z_ = 0.0;
};

// State-variable filter (trapezoidal, stable under fast sweeps). One call gives
// low, band and high outputs of the same input.
class Svf {
 public:
  struct Out {
    double low, band, high;
  };
  Svf() = default;
  Svf(double hz, double q) { set(hz, q); }
  void set(double hz, double q);
  Out process(double x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
  }
  double low(double x) { return process(x).low; }
  double band(double x) { return process(x).band; }
  double high(double x) { return process(x).high; }

 private:
  double k_ = 1.0, a1_ = 1.0, a2_ = 0.0, a3_ = 0.0;
  double ic1_ = 0.0, ic2_ = 0.0;
};

// Constant-power pan gains for pan in [-1 (left), 1 (right)].
struct PanGains {
  double left, right;
};
PanGains panGains(double pan);

// Smooth bump over [0, 1]: 0 at both ends, 1 at `peak`.
double bump(double t, double peak);

// A stereo signal of doubles being built up.
class Stereo {
 public:
  explicit Stereo(size_t frames) : l_(frames, 0.0), r_(frames, 0.0) {}
  size_t frames() const { return l_.size(); }
  double* left() { return l_.data(); }
  double* right() { return r_.data(); }
  const std::vector<double>& leftData() const { return l_; }
  const std::vector<double>& rightData() const { return r_; }
  void add(size_t frame, double left, double right) {
    if (frame < l_.size()) {
      l_[frame] += left;
      r_[frame] += right;
    }
  }
  // Adds on a loop: frames past the end wrap to the start, so tails of events
  // near the end continue at the beginning of the next pass.
  void addWrapped(size_t frame, double left, double right) {
    size_t i = frame;
    if (i >= l_.size()) i = i - l_.size() < l_.size() ? i - l_.size() : i % l_.size();
    l_[i] += left;
    r_[i] += right;
  }
  // Mixes `other` in at `offset`, scaled; `mixWrapped` wraps past the end.
  void mix(const Stereo& other, size_t offset, double gain);
  void mixWrapped(const Stereo& other, size_t offset, double gain);
  // Mixes `frames` frames of a signal held as two channels in at `offset`, wrapped.
  void mixWrapped(const double* left, const double* right, size_t frames, size_t offset,
                  double gain);
  // Folds the part past `loopFrames` back onto the start with an equal-power
  // crossfade and cuts the signal to `loopFrames`. The result loops without a
  // jump at the seam: its last frame is followed by what followed it in the
  // unfolded signal.
  void foldLoop(size_t loopFrames);
  // Fades the first and last `frames` linearly in and out.
  void fadeEdges(size_t inFrames, size_t outFrames);
  double peak() const;

 private:
  std::vector<double> l_, r_;
};

// The level stage of every asset: scales to a peak of 1, adds `driveDb` of
// gain, rounds off everything over the knee softly (no hard clipping), then
// scales so the loudest sample sits at `peakDb` and converts to interleaved
// 16-bit PCM.
SoundBuffer finish(const std::string& name, const Stereo& signal, double driveDb = 0.0,
                   double peakDb = -1.5);

}  // namespace v2::synth
