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
  // A heavy rifle heard from behind it: the bullet's supersonic crack (a
  // sharp N-shaped wave and a bright hiss), the muzzle blast, the low boom
  // and the first reflection off the ground. The place's echo follows as a
  // sound of its own.
  const double seconds = 0.8;
  const size_t n = framesOf(seconds);
  Noise noise(0x5a1feu);
  OnePole crackHp(2800.0), blastTilt(1800.0), groundDull(3500.0);
  Svf sizzle(7000.0, 0.8), body(520.0, 0.7);
  Phase boom;
  constexpr double kNWave = 0.0009;  // the crack's N wave, in seconds
  std::vector<double> dry(n, 0.0);
  for (size_t i = 0; i < n; ++i) {
    const double t = secondsOf(i);
    const double w = noise.white();
    double crack = 0.0;
    if (t < kNWave) crack = 1.6 * (1.0 - 2.0 * t / kNWave);
    crack += 1.5 * crackHp.hp(w) * std::exp(-t / 0.01) + 1.0 * sizzle.band(w) * std::exp(-t / 0.04);
    // The blast: broad noise tilted a little towards the low end.
    const double blast =
        (0.7 * w + 0.8 * blastTilt.lp(w)) * std::exp(-t / 0.03) * std::min(1.0, t / 0.0006);
    const double thump = 0.9 * body.band(w) * std::exp(-t / 0.06);
    boom.advance(44.0 + 95.0 * std::exp(-t / 0.028));
    const double low =
        0.85 * sineCycles(boom.value) * std::exp(-t / 0.11) * std::min(1.0, t / 0.002);
    // Everything rises over a few samples, so the sound does not start on a jump.
    const double onset = std::min(1.0, t / 0.00012);
    dry[i] = std::tanh(1.6 * onset * (crack + blast + thump + low)) / 1.6;
  }
  Stereo shot(n);
  double* l = shot.left();
  double* r = shot.right();
  const size_t ground = framesOf(0.0045);
  OnePole tailL(900.0), tailR(900.0);
  for (size_t i = 0; i < n; ++i) {
    const double t = secondsOf(i);
    const double bounce = i >= ground ? 0.35 * groundDull.lp(dry[i - ground]) : 0.0;
    const double env = 0.16 * (1.0 - std::exp(-t / 0.01)) * std::exp(-t / 0.16);
    l[i] = dry[i] + bounce + env * tailL.lp(noise.white()) * 4.0;
    r[i] = dry[i] + 0.9 * bounce + env * tailR.lp(noise.white()) * 4.0;
  }
  shot.fadeEdges(0, framesOf(seconds * 0.12));
  return finish("rifleShot", shot, 2.0);
}

namespace {

// The echo of a shot: the place's reflections of a dull copy of the blast,
// and a diffuse wash that rises at once and dies away.
struct EchoShape {
  double seconds;
  uint32_t seed;
  // The wash: its level, brightness, time constant and how it grows.
  double washLevel, washLowpassHz, washDecay, washRise;
  // Slow swell of the wash (a roll through trees); 0 for none.
  double rollHz, rollDepth;
  struct Reflection {
    double leftDelay, rightDelay, level, dullHz;
  };
  std::vector<Reflection> reflections;
  // Dense scattering in the first part (branches, near walls): grains per
  // second and how long they last.
  double scatterPerSecond, scatterSeconds, scatterLevel, scatterHz;
};

// The burst each reflection repeats: a short blast of noise with a low knock.
std::vector<double> reflectedBurst(uint32_t seed) {
  const size_t n = framesOf(0.12);
  std::vector<double> out(n);
  Noise noise(seed);
  Phase knock;
  for (size_t i = 0; i < n; ++i) {
    const double t = secondsOf(i);
    knock.advance(60.0 + 60.0 * std::exp(-t / 0.02));
    out[i] =
        noise.white() * std::exp(-t / 0.018) + 0.6 * sineCycles(knock.value) * std::exp(-t / 0.05);
  }
  return out;
}

SoundBuffer renderEcho(const std::string& name, const EchoShape& e) {
  const size_t n = framesOf(e.seconds);
  Stereo out(n);
  Noise noise(e.seed);
  double* l = out.left();
  double* r = out.right();
  OnePole washL1(e.washLowpassHz), washL2(e.washLowpassHz), washR1(e.washLowpassHz),
      washR2(e.washLowpassHz);
  for (size_t i = 0; i < n; ++i) {
    const double t = secondsOf(i);
    const double roll = e.rollHz > 0 ? 1.0 + e.rollDepth * sineCycles(t * e.rollHz) : 1.0;
    const double env =
        e.washLevel * (1.0 - std::exp(-t / e.washRise)) * std::exp(-t / e.washDecay) * roll;
    l[i] += env * washL2.lp(washL1.lp(noise.white())) * 5.0;
    r[i] += env * washR2.lp(washR1.lp(noise.white())) * 5.0;
  }
  const std::vector<double> burst = reflectedBurst(e.seed ^ 0x5eedu);
  for (const EchoShape::Reflection& ref : e.reflections) {
    OnePole dullL(ref.dullHz), dullR(ref.dullHz);
    const size_t dl = framesOf(ref.leftDelay);
    const size_t dr = framesOf(ref.rightDelay);
    for (size_t i = 0; i < burst.size(); ++i) {
      out.add(dl + i, ref.level * dullL.lp(burst[i]), 0.0);
      out.add(dr + i, 0.0, ref.level * dullR.lp(burst[i]));
    }
  }
  if (e.scatterPerSecond > 0) {
    Svf grainL(e.scatterHz, 1.5), grainR(e.scatterHz, 1.5);
    const size_t until = std::min(n, framesOf(e.scatterSeconds));
    const double chance = e.scatterPerSecond / kRate;
    double gl = 0.0, gr = 0.0;
    for (size_t i = 0; i < until; ++i) {
      const double u = static_cast<double>(i) / static_cast<double>(until);
      const double fade = (1.0 - u) * (1.0 - u);
      if (noise.uniform() < chance) gl = noise.range(0.3, 1.0) * fade;
      if (noise.uniform() < chance) gr = noise.range(0.3, 1.0) * fade;
      gl *= 0.992;
      gr *= 0.992;
      l[i] += e.scatterLevel * grainL.band(gl * noise.white());
      r[i] += e.scatterLevel * grainR.band(gr * noise.white());
    }
  }
  out.fadeEdges(framesOf(0.003), framesOf(e.seconds * 0.2));
  // The echo sits well under the shot it follows.
  return finish(name, out, 0.0, -9.0);
}

}  // namespace

SoundBuffer echoStreet() {
  // Between buildings: clear slaps off the facades, left and right at their
  // own distances, then a wash that dies slowly between the walls.
  return renderEcho("echoStreet", {.seconds = 1.5,
                                   .seed = 0xec057u,
                                   .washLevel = 0.30,
                                   .washLowpassHz = 1400.0,
                                   .washDecay = 0.32,
                                   .washRise = 0.03,
                                   .rollHz = 0,
                                   .rollDepth = 0,
                                   .reflections = {{0.095, 0.128, 1.0, 2600.0},
                                                   {0.205, 0.262, 0.7, 1900.0},
                                                   {0.37, 0.45, 0.45, 1400.0},
                                                   {0.62, 0.71, 0.25, 1000.0}},
                                   .scatterPerSecond = 0,
                                   .scatterSeconds = 0,
                                   .scatterLevel = 0,
                                   .scatterHz = 0});
}

SoundBuffer echoForest() {
  // Among trees: no clear slap, a dense rustle of small reflections and a
  // low roll that rumbles on through the wood.
  return renderEcho("echoForest",
                    {.seconds = 1.7,
                     .seed = 0xec0f0u,
                     .washLevel = 0.45,
                     .washLowpassHz = 650.0,
                     .washDecay = 0.5,
                     .washRise = 0.08,
                     .rollHz = 2.2,
                     .rollDepth = 0.35,
                     .reflections = {{0.34, 0.41, 0.35, 700.0}, {0.78, 0.9, 0.2, 500.0}},
                     .scatterPerSecond = 900,
                     .scatterSeconds = 0.45,
                     .scatterLevel = 1.2,
                     .scatterHz = 1800.0});
}

SoundBuffer echoSea() {
  // Over open water: almost nothing comes back, a short low rumble and one
  // faint, dull return off the far shore.
  return renderEcho("echoSea", {.seconds = 1.3,
                                .seed = 0xec05eu,
                                .washLevel = 0.22,
                                .washLowpassHz = 450.0,
                                .washDecay = 0.16,
                                .washRise = 0.015,
                                .rollHz = 0,
                                .rollDepth = 0,
                                .reflections = {{0.82, 0.86, 0.3, 500.0}},
                                .scatterPerSecond = 0,
                                .scatterSeconds = 0,
                                .scatterLevel = 0,
                                .scatterHz = 0});
}

SoundBuffer echoHall() {
  // Inside a hall: quick, dense reflections off near walls and a bright,
  // short reverberation.
  return renderEcho("echoHall", {.seconds = 1.0,
                                 .seed = 0xec0a1u,
                                 .washLevel = 0.5,
                                 .washLowpassHz = 2600.0,
                                 .washDecay = 0.22,
                                 .washRise = 0.008,
                                 .rollHz = 0,
                                 .rollDepth = 0,
                                 .reflections = {{0.018, 0.025, 0.9, 3200.0},
                                                 {0.041, 0.052, 0.7, 2800.0},
                                                 {0.07, 0.083, 0.5, 2400.0},
                                                 {0.11, 0.125, 0.3, 2000.0}},
                                 .scatterPerSecond = 0,
                                 .scatterSeconds = 0,
                                 .scatterLevel = 0,
                                 .scatterHz = 0});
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
