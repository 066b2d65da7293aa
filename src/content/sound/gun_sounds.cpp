#include <algorithm>
#include <cmath>
#include <vector>

#include "content/sound/sound_assets.hpp"
#include "content/sound/synth.hpp"

namespace v2::sounds {

using namespace synth;

namespace {

// The shape of one gunshot; the two guns differ only in these numbers.
struct ShotShape {
  double seconds;
  uint32_t seed;
  // Crack: bright noise burst.
  double crackLevel, crackHighpassHz, crackDecay;
  // Body: band of noise around the muzzle blast.
  double bodyLevel, bodyHz, bodyQ, bodyDecay;
  // Thump: falling low sine.
  double thumpLevel, thumpHz, thumpSweepHz, thumpSweepDecay, thumpDecay;
  // Tail: dull noise fading out (the report off the surroundings).
  double tailLevel, tailLowpassHz, tailDecay;
  // Echoes off buildings: delays left and right, their level relative to the shot.
  struct Echo {
    double leftDelay, rightDelay, level;
  };
  std::vector<Echo> echoes;
  double saturation;
};

Stereo shotSignal(const ShotShape& s) {
  const size_t n = framesOf(s.seconds);
  Noise noise(s.seed);
  OnePole crackFilter(s.crackHighpassHz);
  Svf bodyFilter(s.bodyHz, s.bodyQ);
  OnePole bodyAir(2800.0);
  Phase thump;

  // The dry shot in mono, saturated a little for grit.
  std::vector<double> dry(n, 0.0);
  for (size_t i = 0; i < n; ++i) {
    const double t = secondsOf(i);
    const double w = noise.white();
    const double attack = std::min(1.0, t / 0.0004);
    const double crack = crackFilter.hp(w) * s.crackLevel * std::exp(-t / s.crackDecay);
    const double body =
        (bodyFilter.band(w) + 0.35 * bodyAir.lp(w)) * s.bodyLevel * std::exp(-t / s.bodyDecay);
    thump.advance(s.thumpHz + s.thumpSweepHz * std::exp(-t / s.thumpSweepDecay));
    const double low = sineCycles(thump.value) * s.thumpLevel * std::exp(-t / s.thumpDecay);
    dry[i] = std::tanh(s.saturation * attack * (crack + body + low)) / s.saturation;
  }

  Stereo shot(n);
  double* l = shot.left();
  double* r = shot.right();
  // Tail: decorrelated noise on each side, rising softly after the blast.
  OnePole tailL(s.tailLowpassHz), tailR(s.tailLowpassHz);
  for (size_t i = 0; i < n; ++i) {
    const double t = secondsOf(i);
    const double env = s.tailLevel * (1.0 - std::exp(-t / 0.012)) * std::exp(-t / s.tailDecay);
    l[i] = dry[i] + env * tailL.lp(noise.white()) * 4.0;
    r[i] = dry[i] + env * tailR.lp(noise.white()) * 4.0;
  }
  // Echoes: the dry shot again, later, duller and on each side at its own delay.
  double dullHz = 2400.0;
  for (const ShotShape::Echo& echo : s.echoes) {
    OnePole dullL(dullHz), dullR(dullHz);
    const size_t dl = framesOf(echo.leftDelay);
    const size_t dr = framesOf(echo.rightDelay);
    for (size_t i = 0; i < n; ++i) {
      if (i >= dl) l[i] += echo.level * dullL.lp(dry[i - dl]);
      if (i >= dr) r[i] += echo.level * dullR.lp(dry[i - dr]);
    }
    dullHz *= 0.65;
  }
  shot.fadeEdges(0, framesOf(s.seconds * 0.12));
  return shot;
}

SoundBuffer renderShot(const std::string& name, const ShotShape& s) {
  return finish(name, shotSignal(s), 3.0);
}

// One metallic click: a tick of noise and a few inharmonic ringing partials.
void addMetalClick(Stereo& out, double at, double level, const double (&partialsHz)[4],
                   double thunkHz, uint32_t seed, double pan) {
  Noise noise(seed);
  OnePole tick(2500.0);
  Phase partials[4];
  Phase thunk;
  const double decays[4] = {0.060, 0.040, 0.025, 0.015};
  const double gains[4] = {0.45, 0.35, 0.25, 0.2};
  const size_t start = framesOf(at);
  const size_t n = out.frames() > start ? out.frames() - start : 0;  // rings to the end
  const PanGains g = panGains(pan);
  for (size_t i = 0; i < n; ++i) {
    const double t = secondsOf(i);
    double ring = 0.0;
    for (int p = 0; p < 4; ++p) {
      partials[p].advance(partialsHz[p]);
      ring += gains[p] * sineCycles(partials[p].value) * std::exp(-t / decays[p]);
    }
    thunk.advance(thunkHz);
    const double low = 0.5 * sineCycles(thunk.value) * std::exp(-t / 0.018);
    const double v = level * (tick.hp(noise.white()) * std::exp(-t / 0.0025) + ring + low) *
                     std::min(1.0, t / 0.0003);
    out.add(start + i, v * g.left, v * g.right);
  }
}

ShotShape ak47Shape(uint32_t seed) {
  return {.seconds = 0.5,
          .seed = seed,
          .crackLevel = 1.0,
          .crackHighpassHz = 1800.0,
          .crackDecay = 0.0035,
          .bodyLevel = 1.6,
          .bodyHz = 950.0,
          .bodyQ = 0.8,
          .bodyDecay = 0.035,
          .thumpLevel = 0.8,
          .thumpHz = 55.0,
          .thumpSweepHz = 80.0,
          .thumpSweepDecay = 0.02,
          .thumpDecay = 0.07,
          .tailLevel = 0.22,
          .tailLowpassHz = 1000.0,
          .tailDecay = 0.12,
          .echoes = {{0.072, 0.094, 0.32}, {0.168, 0.205, 0.16}},
          .saturation = 1.8};
}

}  // namespace

SoundBuffer ak47() {
  return renderShot("ak47", ak47Shape(0xa4701u));
}

SoundBuffer assaultBurst() {
  // Three rounds at about 800 a minute, each a shot of its own grain, the
  // later ones a little quieter as the muzzle climbs off the shoulder.
  constexpr double kGap = 0.075;
  constexpr double kLevels[3] = {1.0, 0.86, 0.74};
  Stereo burst(framesOf(0.5 + 2 * kGap));
  for (int k = 0; k < 3; ++k) {
    const Stereo shot = shotSignal(ak47Shape(0xb0a57u + 17u * static_cast<uint32_t>(k)));
    const size_t at = framesOf(kGap * k);
    for (size_t i = 0; i < shot.frames(); ++i) {
      burst.add(at + i, kLevels[k] * shot.leftData()[i], kLevels[k] * shot.rightData()[i]);
    }
  }
  return finish("assaultBurst", burst, 3.0);
}

SoundBuffer rifleShot() {
  return renderShot("rifleShot",
                    {.seconds = 0.8,
                     .seed = 0x5a1feu,
                     .crackLevel = 1.3,
                     .crackHighpassHz = 3000.0,
                     .crackDecay = 0.002,
                     .bodyLevel = 1.4,
                     .bodyHz = 620.0,
                     .bodyQ = 0.7,
                     .bodyDecay = 0.05,
                     .thumpLevel = 1.3,
                     .thumpHz = 40.0,
                     .thumpSweepHz = 85.0,
                     .thumpSweepDecay = 0.03,
                     .thumpDecay = 0.14,
                     .tailLevel = 0.28,
                     .tailLowpassHz = 700.0,
                     .tailDecay = 0.24,
                     .echoes = {{0.112, 0.141, 0.34}, {0.262, 0.301, 0.2}, {0.432, 0.481, 0.11}},
                     .saturation = 2.2});
}

SoundBuffer reloadClick() {
  const double seconds = 0.4;
  Stereo out(framesOf(seconds));
  // Bolt back: light, high click.
  addMetalClick(out, 0.012, 0.8, {2650.0, 4120.0, 6370.0, 1730.0}, 320.0, 0x7e10a1u, -0.15);
  // The bolt sliding: a short metallic scrape between the clicks.
  {
    Noise noise(0x7e10a2u);
    Svf scrape(2300.0, 1.6);
    const size_t start = framesOf(0.05);
    const size_t n = framesOf(0.17);
    for (size_t i = 0; i < n; ++i) {
      const double u = static_cast<double>(i) / static_cast<double>(n);
      if (i % 32 == 0) scrape.set(2000.0 + 900.0 * u, 1.6);
      const double v = 0.16 * bump(u, 0.3) * scrape.band(noise.white());
      out.add(start + i, v, v);
    }
  }
  // Bolt forward and locked: a heavier click with a low thunk.
  addMetalClick(out, 0.215, 1.0, {1450.0, 2380.0, 3910.0, 5600.0}, 180.0, 0x7e10a3u, 0.1);
  out.fadeEdges(0, framesOf(0.03));
  return finish("reloadClick", out);
}

SoundBuffer revolverShot() {
  // A short-barrelled handgun in a small room: a sharp crack, a lighter body
  // than the rifle's and quick echoes off near walls.
  return renderShot("revolverShot",
                    {.seconds = 0.6,
                     .seed = 0x4e701u,
                     .crackLevel = 1.2,
                     .crackHighpassHz = 2600.0,
                     .crackDecay = 0.0025,
                     .bodyLevel = 1.1,
                     .bodyHz = 820.0,
                     .bodyQ = 0.8,
                     .bodyDecay = 0.035,
                     .thumpLevel = 0.9,
                     .thumpHz = 55.0,
                     .thumpSweepHz = 110.0,
                     .thumpSweepDecay = 0.02,
                     .thumpDecay = 0.09,
                     .tailLevel = 0.22,
                     .tailLowpassHz = 900.0,
                     .tailDecay = 0.14,
                     .echoes = {{0.031, 0.037, 0.3}, {0.072, 0.081, 0.18}, {0.13, 0.149, 0.08}},
                     .saturation = 2.0});
}

SoundBuffer dryFire() {
  // The hammer falling on an empty chamber, then the cylinder turning on.
  const double seconds = 0.25;
  Stereo out(framesOf(seconds));
  addMetalClick(out, 0.01, 1.0, {2100.0, 3350.0, 5200.0, 7100.0}, 240.0, 0xd7f1eu, 0.0);
  addMetalClick(out, 0.12, 0.35, {3100.0, 4700.0, 6900.0, 2500.0}, 400.0, 0xd7f1fu, 0.05);
  out.fadeEdges(0, framesOf(0.03));
  return finish("dryFire", out);
}

}  // namespace v2::sounds
