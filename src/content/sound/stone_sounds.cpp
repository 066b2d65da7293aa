#include <cmath>

#include "content/sound/sound_assets.hpp"
#include "content/sound/synth.hpp"

namespace v2::sounds {

using namespace synth;

SoundBuffer stoneThrow() {
  // The arm swinging through: a short breathy swish whose band rises as the
  // hand comes forward and opens out as the stone leaves it, with a grunt
  // of effort under the start.
  const double seconds = 0.4;
  const size_t n = framesOf(seconds);
  Stereo out(n);
  Noise noise(0x570e1u);
  Svf band, body(260.0, 0.8);
  Phase grunt;
  double* l = out.left();
  double* r = out.right();
  for (size_t i = 0; i < n; ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(n);
    const double t = secondsOf(i);
    const double env = bump(u, 0.45);
    if (i % 32 == 0) band.set(500.0 * std::pow(2600.0 / 500.0, env), 1.1);
    const double swish = band.band(noise.white()) + 0.35 * body.low(noise.white());
    grunt.advance(118.0 + 30.0 * u);
    const double voice =
        0.25 * (sineCycles(grunt.value) + 0.4 * sineCycles(2 * grunt.value)) * bump(u, 0.2);
    const double v = env * swish + voice * std::min(1.0, t / 0.01);
    const PanGains pan = panGains(0.3 - 0.5 * u);
    l[i] = v * pan.left;
    r[i] = v * pan.right;
  }
  out.fadeEdges(framesOf(0.004), framesOf(0.03));
  return finish("stoneThrow", out);
}

SoundBuffer stoneLand() {
  // A stone hitting hard ground: a dull knock, the clack of stone on stone,
  // then a short rattle of gravel as it rolls to rest.
  const double seconds = 0.45;
  const size_t n = framesOf(seconds);
  Stereo out(n);
  Noise noise(0x1a4d5u);
  Svf knockTone(180.0, 1.4), clack(2300.0, 3.0), gravel(3400.0, 1.2);
  Phase knock;
  double* l = out.left();
  double* r = out.right();
  for (size_t i = 0; i < n; ++i) {
    const double t = secondsOf(i);
    knock.advance(95.0 * (1.0 + 0.6 * std::exp(-t / 0.01)));
    const double thud = 0.9 * sineCycles(knock.value) * std::exp(-t / 0.045) +
                        0.5 * knockTone.low(noise.white()) * std::exp(-t / 0.03);
    const double hit = 0.6 * clack.band(noise.white()) * std::exp(-t / 0.012);
    // The rattle: grains that fall off as the stone settles.
    double grains = 0.0;
    if (noise.uniform() < 0.04 * std::exp(-t / 0.15)) grains = noise.white();
    const double rattle = 0.5 * gravel.band(grains * 6.0 + 0.1 * noise.white()) *
                          std::min(1.0, t / 0.02) * std::exp(-t / 0.16);
    const double v = (thud + hit + rattle) * std::min(1.0, t / 0.0004);
    l[i] = v * 0.95;
    r[i] = v;
  }
  out.fadeEdges(0, framesOf(0.04));
  return finish("stoneLand", out);
}

}  // namespace v2::sounds
