#include <algorithm>
#include <cmath>

#include "content/sound/sound_assets.hpp"
#include "content/sound/synth.hpp"

namespace v2::sounds {

using namespace synth;

SoundBuffer click() {
  // A short woody tick: two damped tones and a breath of noise, rounded off
  // by a low-pass so it stays soft.
  const double seconds = 0.05;
  const size_t n = framesOf(seconds);
  Stereo out(n);
  Noise noise(0xc11c4u);
  OnePole tickFilter(3000.0);
  OnePole soften(6000.0);
  Phase high, low;
  double* l = out.left();
  double* r = out.right();
  for (size_t i = 0; i < n; ++i) {
    const double t = secondsOf(i);
    high.advance(1850.0);
    low.advance(920.0);
    const double tone = 0.6 * sineCycles(high.value) * std::exp(-t / 0.005) +
                        0.5 * sineCycles(low.value) * std::exp(-t / 0.010);
    const double tick = 0.35 * tickFilter.hp(noise.white()) * std::exp(-t / 0.0015);
    const double v = soften.lp(tone + tick) * std::min(1.0, t / 0.0005);
    l[i] = v;
    r[i] = v;
  }
  out.fadeEdges(0, framesOf(0.008));
  return finish("click", out);
}

}  // namespace v2::sounds
