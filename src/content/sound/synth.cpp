/*
 * Shared synthesis steps for building sounds: a sine table, filter tuning, pan and envelope
 * curves, and mixing into a stereo buffer. Samples accumulate there as doubles with no limit on
 * level, so overlapping events simply add up. Level is settled last, in finish, which needs the
 * peak of the whole signal before it can scale, limit and convert it.
 */
#include "content/sound/synth.hpp"

#include <algorithm>
#include <array>

namespace v2::synth {

namespace {

// Knee of the soft limiter, as a fraction of the peak.
constexpr double kKnee = 0.75;

// The curve leaves the knee with slope 1, so there is no kink, and bends towards 1: an input of
// 1.0 gives about 0.94.
double softLimit(double x) {
  const double a = std::fabs(x);
  if (a <= kKnee) return x;
  const double y = kKnee + (1.0 - kKnee) * std::tanh((a - kKnee) / (1.0 - kKnee));
  return x < 0.0 ? -y : y;
}

}  // namespace

const std::array<double, kSineTableSize + 1> kSineTable = [] {
  std::array<double, kSineTableSize + 1> table{};
  for (int i = 0; i <= kSineTableSize; ++i) table[i] = std::sin(kTwoPi * i / kSineTableSize);
  return table;
}();

// Only the coefficients change; the filter state carries on, so a sound can retune mid-signal. The
// clamp keeps tan below its pole at half the sample rate.
void Svf::set(double hz, double q) {
  hz = std::clamp(hz, 10.0, 0.45 * kRate);
  const double g = std::tan(kPi * hz / kRate);
  k_ = 1.0 / std::max(q, 0.05);
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

// Centre gives p = 0.125 and about 0.707 on both sides; the squares of the gains sum to 1.
PanGains panGains(double pan) {
  const double p = (std::clamp(pan, -1.0, 1.0) + 1.0) * 0.125;  // quarter cycle across
  return {sineCycles(p + 0.25), sineCycles(p)};
}

double bump(double t, double peak) {
  if (t <= 0.0 || t >= 1.0) return 0.0;
  const double x = t < peak ? t / peak : (1.0 - t) / (1.0 - peak);
  return x * x * (3.0 - 2.0 * x);
}

void Stereo::mix(const Stereo& other, size_t offset, double gain) {
  for (size_t i = 0; i < other.frames() && offset + i < frames(); ++i) {
    l_[offset + i] += gain * other.l_[i];
    r_[offset + i] += gain * other.r_[i];
  }
}

void Stereo::mixWrapped(const Stereo& other, size_t offset, double gain) {
  mixWrapped(other.l_.data(), other.r_.data(), other.frames(), offset, gain);
}

// The offset is reduced once and then stepped, so a signal longer than the loop laps it and adds
// to itself.
void Stereo::mixWrapped(const double* left, const double* right, size_t count, size_t offset,
                        double gain) {
  const size_t n = frames();
  if (n == 0) return;
  size_t j = offset % n;
  for (size_t i = 0; i < count; ++i) {
    l_[j] += gain * left[i];
    r_[j] += gain * right[i];
    if (++j == n) j = 0;
  }
}

// With 10 frames folded to 8, frame 0 becomes old frame 8, and frame 1 blends old frames 1 and 9
// at 0.707 each.
void Stereo::foldLoop(size_t loopFrames) {
  if (loopFrames == 0 || loopFrames >= frames()) return;
  const size_t overlap = std::min(frames() - loopFrames, loopFrames);
  for (size_t i = 0; i < overlap; ++i) {
    const double a = static_cast<double>(i) / static_cast<double>(overlap) * 0.25;
    const double in = sineCycles(a);          // 0 -> 1
    const double out = sineCycles(a + 0.25);  // 1 -> 0
    l_[i] = l_[i] * in + l_[loopFrames + i] * out;
    r_[i] = r_[i] * in + r_[loopFrames + i] * out;
  }
  l_.resize(loopFrames);
  r_.resize(loopFrames);
}

void Stereo::fadeEdges(size_t inFrames, size_t outFrames) {
  const size_t n = frames();
  for (size_t i = 0; i < inFrames && i < n; ++i) {
    const double g = static_cast<double>(i) / static_cast<double>(inFrames);
    l_[i] *= g;
    r_[i] *= g;
  }
  // A length of zero skips its loop, and with it the division.
  for (size_t i = 0; i < outFrames && i < n; ++i) {
    const double g = static_cast<double>(i) / static_cast<double>(outFrames);
    l_[n - 1 - i] *= g;
    r_[n - 1 - i] *= g;
  }
}

double Stereo::peak() const {
  double p = 0.0;
  for (size_t i = 0; i < frames(); ++i) p = std::max({p, std::fabs(l_[i]), std::fabs(r_[i])});
  return p;
}

SoundBuffer finish(const std::string& name, const Stereo& signal, double driveDb, double peakDb) {
  SoundBuffer out;
  out.name = name;
  out.sampleRate = kRate;
  out.channels = 2;
  const size_t n = signal.frames();
  out.samples.assign(2 * n, 0);
  const double peak = signal.peak();
  // Silence returns zeroed samples of full length, as there is no peak to divide by.
  if (peak <= 0.0) return out;

  const double pre = dbToGain(driveDb) / peak;
  // The limiter is monotonic, so the loudest input sample stays the loudest.
  const double limitedPeak = softLimit(dbToGain(driveDb));
  const double post = dbToGain(peakDb) / limitedPeak * 32767.0;
  const double* channels[2] = {signal.leftData().data(), signal.rightData().data()};
  for (size_t i = 0; i < n; ++i) {
    for (int c = 0; c < 2; ++c) {
      const double y = softLimit(channels[c][i] * pre) * post;
      // The cast truncates towards zero, so half a step is added away from zero to round to
      // nearest.
      out.samples[2 * i + c] = static_cast<int16_t>(y < 0.0 ? y - 0.5 : y + 0.5);
    }
  }
  return out;
}

}  // namespace v2::synth
