#include <algorithm>
#include <cmath>

#include "content/sound/sound_assets.hpp"
#include "content/sound/synth.hpp"

namespace v2::sounds {

using namespace synth;

namespace {

// Where a bullet lands is far from the gun: these sounds sit well under the
// shot's own level.
constexpr double kImpactPeakDb = -7.0;

// The whine of a bullet glancing off: a tone sliding down from `fromHz` to
// `toHz` with a breathy edge, swelling and dying, panned across as it flies.
void addWhine(Stereo& out, double at, double seconds, double fromHz, double toHz, double level,
              double panFrom, double panTo, uint32_t seed) {
  Noise noise(seed);
  Svf air;
  Phase tone;
  const size_t start = framesOf(at);
  const size_t n = framesOf(seconds);
  for (size_t i = 0; i < n; ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(n);
    const double hz = fromHz * std::pow(toHz / fromHz, u);
    if (i % 32 == 0) air.set(hz, 6.0);
    tone.advance(hz * (1.0 + 0.012 * sineCycles(u * 9.0)));
    const double env = level * std::pow(bump(u, 0.12), 1.4);
    const double v = env * (0.7 * sineCycles(tone.value) + 1.4 * air.band(noise.white()));
    const PanGains p = panGains(panFrom + (panTo - panFrom) * u);
    out.add(start + i, v * p.left, v * p.right);
  }
}

// A knock of a bullet into something solid: a short low thud with a band of
// noise round `bandHz`.
void addKnock(Stereo& out, double level, double thudHz, double bandHz, double decay,
              uint32_t seed) {
  Noise noise(seed);
  Svf band(bandHz, 1.2);
  Phase thud;
  const size_t n = std::min(out.frames(), framesOf(decay * 8));
  for (size_t i = 0; i < n; ++i) {
    const double t = secondsOf(i);
    thud.advance(thudHz * (1.0 + 0.8 * std::exp(-t / 0.006)));
    const double v = level * std::min(1.0, t / 0.0003) *
                     (0.8 * sineCycles(thud.value) * std::exp(-t / (decay * 1.6)) +
                      band.band(noise.white()) * 1.6 * std::exp(-t / decay));
    out.add(i, v, v * 0.92);
  }
}

// Grains falling after an impact (gravel, splinters, shards): short ticks
// filtered round `hz`, thinning out over `seconds`.
void addGrains(Stereo& out, double at, double seconds, double hz, double density, double level,
               uint32_t seed) {
  Noise noise(seed);
  Svf ring(hz, 3.0);
  const size_t start = framesOf(at);
  const size_t n = std::min(framesOf(seconds), out.frames() - std::min(out.frames(), start));
  double tick = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(n);
    if (noise.uniform() < density * (1.0 - u) * (1.0 - u)) tick = noise.range(0.4, 1.0);
    tick *= 0.985;
    const double v = level * ring.band(tick * noise.white());
    out.add(start + i, v * (0.8 + 0.2 * u), v * (1.0 - 0.2 * u));
  }
}

}  // namespace

SoundBuffer ricochetDust() {
  // A knock into stone, a spray of grit and a short whine as a fragment
  // skips away.
  Stereo out(framesOf(0.7));
  addKnock(out, 1.0, 110.0, 1300.0, 0.018, 0xd057u);
  addGrains(out, 0.01, 0.35, 3600.0, 0.02, 1.4, 0xd058u);
  addWhine(out, 0.02, 0.42, 2600.0, 1100.0, 0.30, -0.1, 0.7, 0xd059u);
  out.fadeEdges(0, framesOf(0.05));
  return finish("ricochetDust", out, 0.0, kImpactPeakDb);
}

SoundBuffer ricochetMetal() {
  // A bright clang that rings on, and the long whine of a bullet glancing off.
  const size_t n = framesOf(0.85);
  Stereo out(n);
  {
    Noise noise(0x3e7a1u);
    OnePole click(4000.0);
    const double partials[5] = {1870.0, 3120.0, 4410.0, 6230.0, 8150.0};
    const double gains[5] = {0.5, 0.42, 0.3, 0.22, 0.14};
    const double decays[5] = {0.22, 0.15, 0.09, 0.06, 0.04};
    Phase phases[5];
    for (size_t i = 0; i < n; ++i) {
      const double t = secondsOf(i);
      double ring = 0.0;
      for (int p = 0; p < 5; ++p) {
        phases[p].advance(partials[p]);
        ring += gains[p] * sineCycles(phases[p].value) * std::exp(-t / decays[p]);
      }
      const double hit = click.hp(noise.white()) * 1.5 * std::exp(-t / 0.002);
      const double v = (ring + hit) * std::min(1.0, t / 0.0002);
      out.add(i, v * 0.9, v);
    }
  }
  addWhine(out, 0.015, 0.6, 3400.0, 1300.0, 0.45, 0.1, -0.8, 0x3e7a2u);
  out.fadeEdges(0, framesOf(0.08));
  return finish("ricochetMetal", out, 0.0, kImpactPeakDb);
}

SoundBuffer glassBreak() {
  // The pane cracking, then shards tinkling down, fewer and fewer.
  const size_t n = framesOf(0.9);
  Stereo out(n);
  Noise noise(0x61a55u);
  {
    OnePole crack(3000.0);
    Svf body(1800.0, 0.9);
    for (size_t i = 0; i < framesOf(0.08); ++i) {
      const double t = secondsOf(i);
      const double w = noise.white();
      const double v =
          (1.3 * crack.hp(w) * std::exp(-t / 0.004) + 0.5 * body.band(w) * std::exp(-t / 0.02)) *
          std::min(1.0, t / 0.0002);
      out.add(i, v, v * 0.95);
    }
  }
  // Shards: short high pings of their own pitch, at random times, each
  // ringing briefly where it lands.
  for (int k = 0; k < 26; ++k) {
    const double u = noise.uniform();
    const double at = 0.01 + 0.62 * u * u;
    const double hz = noise.range(2800.0, 8500.0);
    const double level = 0.35 * noise.range(0.4, 1.0) * (1.0 - 0.6 * u);
    const double decay = noise.range(0.012, 0.04);
    const PanGains p = panGains(noise.range(-0.5, 0.5));
    Phase tone, over;
    const size_t start = framesOf(at);
    const size_t len = std::min(framesOf(decay * 6), n - std::min(n, start));
    for (size_t i = 0; i < len; ++i) {
      const double t = secondsOf(i);
      tone.advance(hz);
      over.advance(hz * 1.51);
      const double v = level * std::exp(-t / decay) *
                       (sineCycles(tone.value) + 0.4 * sineCycles(over.value)) *
                       std::min(1.0, t / 0.0004);
      out.add(start + i, v * p.left, v * p.right);
    }
  }
  addGrains(out, 0.05, 0.5, 5200.0, 0.01, 0.8, 0x61a56u);
  out.fadeEdges(0, framesOf(0.06));
  return finish("glassBreak", out, 0.0, kImpactPeakDb);
}

SoundBuffer waterSplash() {
  // A plop as the bullet punches in, the spray falling back, a few bubbles.
  const size_t n = framesOf(0.7);
  Stereo out(n);
  Noise noise(0x5b1a5u);
  Svf spray(2600.0, 0.7);
  OnePole dull(900.0);
  Phase plop;
  for (size_t i = 0; i < n; ++i) {
    const double t = secondsOf(i);
    plop.advance(380.0 + 900.0 * (1.0 - std::exp(-t / 0.02)));
    const double bubble = 0.7 * sineCycles(plop.value) * std::exp(-t / 0.03);
    const double w = noise.white();
    const double fall = std::min(1.0, t / 0.012) * std::exp(-t / 0.16);
    const double v =
        (bubble + 1.3 * spray.band(w) * fall + 0.6 * dull.lp(w) * fall) * std::min(1.0, t / 0.0005);
    out.add(i, v, v * 0.9);
  }
  // Bubbles rising after: little chirps upward.
  for (int k = 0; k < 5; ++k) {
    const double at = 0.12 + 0.09 * k + noise.range(0.0, 0.05);
    const double hz = noise.range(700.0, 1500.0);
    Phase b;
    const size_t start = framesOf(at);
    for (size_t i = 0; i < framesOf(0.05) && start + i < n; ++i) {
      const double t = secondsOf(i);
      b.advance(hz * (1.0 + 6.0 * t));
      const double v = 0.18 * (1.0 - 0.15 * k) * sineCycles(b.value) * std::sin(kPi * t / 0.05);
      out.add(start + i, v * 0.8, v);
    }
  }
  out.fadeEdges(0, framesOf(0.06));
  return finish("waterSplash", out, 0.0, kImpactPeakDb);
}

SoundBuffer bulletWhizz() {
  // A bullet going on into the open: a quick hiss falling in pitch, fading away.
  Stereo out(framesOf(0.45));
  addWhine(out, 0.0, 0.42, 4200.0, 1500.0, 0.5, 0.2, 0.9, 0x2f1221u);
  out.fadeEdges(framesOf(0.002), framesOf(0.05));
  return finish("bulletWhizz", out, 0.0, -10.0);
}

SoundBuffer bulletHit() {
  // The dull slap of a bullet into a body: a low thud and a wet smack.
  Stereo out(framesOf(0.35));
  addKnock(out, 1.0, 85.0, 650.0, 0.03, 0xb1700u);
  {
    Noise noise(0xb1701u);
    Svf smack(2200.0, 0.8);
    for (size_t i = 0; i < framesOf(0.05); ++i) {
      const double t = secondsOf(i);
      const double v = 0.5 * smack.band(noise.white()) * std::exp(-t / 0.008);
      out.add(i, v, v);
    }
  }
  out.fadeEdges(0, framesOf(0.05));
  return finish("bulletHit", out, 0.0, kImpactPeakDb);
}

}  // namespace v2::sounds
