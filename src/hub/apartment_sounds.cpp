#include "hub/apartment_sounds.hpp"

#include <cmath>

#include "content/sound/synth.hpp"

namespace v2 {

namespace {

using namespace synth;

// Two small bells struck by a clapper twenty times a second: each strike
// excites both bells, which ring on with a short decay, so the ring has the
// rattle of a mechanical phone rather than a pure tone.
SoundBuffer synthesiseRing() {
  const double cycle = 3.0;
  const double ringing = 1.2;
  const size_t n = framesOf(cycle);
  Stereo out(n);
  double* l = out.left();
  double* r = out.right();
  Phase bellA, bellB, bellA2, bellB2;
  OnePole soften(7000.0);
  double envelope = 0;
  const double strikeEvery = 1.0 / 20.0;
  double lastStrike = -1;
  for (size_t i = 0; i < n; ++i) {
    const double t = secondsOf(i);
    if (t < ringing) {
      const double strike = std::floor(t / strikeEvery) * strikeEvery;
      if (strike != lastStrike) {
        lastStrike = strike;
        envelope = 1.0;
      }
    }
    envelope *= std::exp(-1.0 / (0.035 * kRate));
    bellA.advance(1180.0);
    bellB.advance(1420.0);
    bellA2.advance(1180.0 * 2.76);
    bellB2.advance(1420.0 * 2.76);
    // The clapper alternates between the bells.
    const bool onA = static_cast<int>(std::floor(t / strikeEvery)) % 2 == 0;
    const double a = onA ? 1.0 : 0.55;
    const double b = onA ? 0.55 : 1.0;
    const double tone = a * (sineCycles(bellA.value) + 0.25 * sineCycles(bellA2.value)) +
                        b * (sineCycles(bellB.value) + 0.25 * sineCycles(bellB2.value));
    const double v = soften.lp(tone * envelope * 0.5);
    l[i] = v;
    r[i] = v * 0.92;
  }
  out.fadeEdges(framesOf(0.002), framesOf(0.05));
  return finish("phoneRing", out, 0.0, -4.0);
}

}  // namespace

const Sound& phoneRingSound() {
  static const Sound ring = std::make_shared<const SoundBuffer>(synthesiseRing());
  return ring;
}

}  // namespace v2
