#include <cmath>

#include "content/sound/sound_assets.hpp"
#include "content/sound/synth.hpp"

namespace v2::sounds {

using namespace synth;

SoundBuffer airyWhoosh() {
  // Breathy noise through two band-passes whose band rises and falls with the
  // loudness, swept from left to right as the thing flies past.
  const double seconds = 0.9;
  const size_t n = framesOf(seconds);
  Stereo out(n);
  Noise noise(0xa1e7u);
  Svf bandL1, bandL2, bandR1, bandR2;
  Svf bodyL(350.0, 0.7), bodyR(350.0, 0.7);
  double* l = out.left();
  double* r = out.right();
  for (size_t i = 0; i < n; ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(n);
    const double env = bump(u, 0.55);
    if (i % 32 == 0) {
      const double hz = 200.0 * std::pow(1100.0 / 200.0, env);
      bandL1.set(hz, 0.7);
      bandL2.set(hz, 0.7);
      bandR1.set(hz * 1.12, 0.7);
      bandR2.set(hz * 1.12, 0.7);
    }
    const double shared = noise.white();
    const double nl = 0.7 * shared + 0.3 * noise.white();
    const double nr = 0.7 * shared + 0.3 * noise.white();
    const PanGains pan = panGains(-0.7 + 1.4 * u);
    const double vl = env * (bandL2.band(bandL1.band(nl)) + 0.5 * bodyL.low(nl));
    const double vr = env * (bandR2.band(bandR1.band(nr)) + 0.5 * bodyR.low(nr));
    l[i] = vl * pan.left;
    r[i] = vr * pan.right;
  }
  return finish("airyWhoosh", out);
}

SoundBuffer squeakyWhoosh() {
  // A narrower, brighter noise sweep under a pitched chirp that shoots up
  // and falls back, with a fast wobble that makes it squeak.
  const double seconds = 0.7;
  const size_t n = framesOf(seconds);
  Stereo out(n);
  Noise noise(0x5e4eau);
  Svf band;
  Svf chirpTone(6000.0, 0.7);
  Phase chirp;
  double* l = out.left();
  double* r = out.right();
  for (size_t i = 0; i < n; ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(n);
    const double t = secondsOf(i);
    const double env = bump(u, 0.4);
    if (i % 32 == 0) band.set(1000.0 * std::pow(3800.0 / 1000.0, env), 2.5);
    // Up from 1200 Hz to 4000 Hz by 40 % of the way, then down to 1800 Hz.
    const double glide = u < 0.4 ? 1200.0 * std::pow(4000.0 / 1200.0, u / 0.4)
                                 : 4000.0 * std::pow(1800.0 / 4000.0, (u - 0.4) / 0.6);
    const double wobble = 1.0 + 0.025 * sineCycles(t * 28.0);
    const double inc = chirp.advance(glide * wobble);
    const double tone =
        chirpTone.low(0.7 * sineCycles(chirp.value) + 0.3 * sawBlep(chirp.value, inc));
    const double v = env * (0.55 * tone + 0.45 * band.band(noise.white()) * 1.4);
    const PanGains pan = panGains(0.5 - 1.0 * u);
    l[i] = v * pan.left;
    r[i] = v * pan.right;
  }
  return finish("squeakyWhoosh", out);
}

}  // namespace v2::sounds
