#include <algorithm>
#include <cmath>

#include "content/sound/sound_assets.hpp"
#include "content/sound/synth.hpp"

namespace v2::sounds {

using namespace synth;

namespace {

constexpr double kLoopSeconds = 7.0;
constexpr double kFoldSeconds = 0.6;

// Continuous traffic noise: deep rumble, a mid-band roar of distant traffic
// and a little hiss. Rendered past the loop end so it can be folded.
void addTrafficBed(Stereo& bed) {
  Noise noise(0x5eed0c17u);
  OnePole rumbleL1(110.0), rumbleL2(110.0), rumbleR1(110.0), rumbleR2(110.0);
  Svf roarL(380.0, 0.6), roarR(420.0, 0.6);
  OnePole hissL(3500.0), hissR(3500.0);
  double* l = bed.left();
  double* r = bed.right();
  double swellL = 1.0, swellR = 1.0;
  for (size_t i = 0; i < bed.frames(); ++i) {
    const double shared = noise.white();
    const double nl = 0.6 * shared + 0.4 * noise.white();
    const double nr = 0.6 * shared + 0.4 * noise.white();
    // Slow swells of the traffic, a little different on each side; they move
    // so slowly that one value per block is smooth.
    if (i % 64 == 0) {
      const double t = secondsOf(i);
      swellL = 0.75 + 0.25 * sineCycles(t / kLoopSeconds * 2.0);
      swellR = 0.75 + 0.25 * sineCycles(t / kLoopSeconds * 3.0 + 0.3);
    }
    const double rumbleL = rumbleL2.lp(rumbleL1.lp(nl)) * 4.5;
    const double rumbleR = rumbleR2.lp(rumbleR1.lp(nr)) * 4.5;
    const double roarLv = roarL.band(nl) * 0.9;
    const double roarRv = roarR.band(nr) * 0.9;
    const double hl = hissL.hp(nl) * 0.01;
    const double hr = hissR.hp(nr) * 0.01;
    l[i] += swellL * (rumbleL + roarLv) + hl;
    r[i] += swellR * (rumbleR + roarRv) + hr;
  }
}

// Low engine drones. Their cycles fit the loop exactly, so they are added
// after the fold and repeat without a seam.
void addDrones(Stereo& loop) {
  Phase drone1, drone2, drone3;
  double* l = loop.left();
  double* r = loop.right();
  for (size_t i = 0; i < loop.frames(); ++i) {
    const double t = secondsOf(i);
    drone1.advance(49.0);
    drone2.advance(98.0 + 1.0 / kLoopSeconds);
    drone3.advance(147.0);
    const double drones = 0.06 * sineCycles(drone1.value) + 0.035 * sineCycles(drone2.value) +
                          0.015 * sineCycles(drone3.value);
    const double swell = 0.7 + 0.3 * sineCycles(t / kLoopSeconds);
    l[i] += drones * swell;
    r[i] += drones * swell;
  }
}

struct CarPass {
  double start;      // seconds into the loop
  double duration;   // seconds
  double direction;  // +1 left to right, -1 right to left
  double level;
  double tyreHz;  // centre of the tyre hiss at the moment of passing
  double engineHz;
  uint32_t seed;
};

// One car going by: tyre swish that brightens as it approaches and dulls
// as it leaves (a Doppler-like shift), a low engine note, panned across.
void addCar(Stereo& loop, const CarPass& car) {
  constexpr size_t kBlock = 32;  // control values move once a block, ramped in between
  Noise noise(car.seed);
  Svf tyre;
  OnePole air(5000.0);
  Svf engineFilter(420.0, 0.8);
  Phase engine;
  const size_t start = framesOf(car.start);
  const size_t n = framesOf(car.duration);
  struct Control {
    double env, left, right;
  };
  auto control = [&](size_t i) {
    const double u = static_cast<double>(i) / static_cast<double>(n);
    const PanGains pan = panGains(car.direction * (2.0 * u - 1.0) * 0.85);
    const double env = car.level * std::pow(bump(u, 0.5), 1.6);
    return Control{env, env * pan.left, env * pan.right};
  };
  Control from = control(0);
  for (size_t block = 0; block < n; block += kBlock) {
    const Control to = control(block + kBlock);
    const double u = static_cast<double>(block) / static_cast<double>(n);
    const double approach = std::tanh((0.5 - u) * 7.0);  // +1 coming, -1 going
    tyre.set(car.tyreHz * (1.0 + 0.35 * approach), 0.8);
    const double engineHz = car.engineHz * (1.0 + 0.05 * approach);
    const size_t end = std::min(n, block + kBlock);
    for (size_t i = block; i < end; ++i) {
      const double f = static_cast<double>(i - block) / kBlock;
      const double w = noise.white();
      const double swish = tyre.band(w) + 0.1 * air.hp(w);
      const double inc = engine.advance(engineHz);
      const double sample = swish + engineFilter.low(sawBlep(engine.value, inc)) * 0.35;
      const double gl = from.left + (to.left - from.left) * f;
      const double gr = from.right + (to.right - from.right) * f;
      loop.addWrapped(start + i, sample * gl, sample * gr);
    }
    from = to;
  }
}

struct Honk {
  double start, duration, pan, level, lowHz, highHz;
};

// A distant two-tone car horn with a faint echo off the buildings.
void addHorn(Stereo& loop, const Honk& honk) {
  Phase a, b;
  Svf tone(1600.0, 0.9);
  OnePole distance(2600.0);
  const size_t start = framesOf(honk.start);
  const size_t n = framesOf(honk.duration);
  const size_t echo = framesOf(0.085);
  const PanGains pan = panGains(honk.pan);
  const PanGains echoPan = panGains(-0.6 * honk.pan);
  for (size_t i = 0; i < n; ++i) {
    const double t = secondsOf(i);
    const double env = std::min({1.0, t / 0.012, (honk.duration - t) / 0.04});
    const double ia = a.advance(honk.lowHz);
    const double ib = b.advance(honk.highHz);
    const double raw = sawBlep(a.value, ia) + 0.8 * sawBlep(b.value, ib);
    const double s = distance.lp(tone.low(raw)) * env * honk.level;
    loop.addWrapped(start + i, s * pan.left, s * pan.right);
    loop.addWrapped(start + echo + i, 0.3 * s * echoPan.left, 0.3 * s * echoPan.right);
  }
}

// A far-off siren wailing up and down, fading in and out across the loop.
void addSiren(Stereo& loop) {
  Phase tone;
  OnePole far(1800.0);
  const double start = 0.8;
  const double duration = 5.6;
  const size_t first = framesOf(start);
  const size_t n = framesOf(duration);
  for (size_t i = 0; i < n; ++i) {
    const double t = secondsOf(i);
    const double wail = 0.5 + 0.5 * sineCycles(t / 1.4 - 0.25);
    const double hz = 700.0 + 450.0 * wail;
    tone.advance(hz);
    const double v = sineCycles(tone.value) + 0.3 * sineCycles(2.0 * tone.value);
    const double s = far.lp(v) * 0.02 * bump(t / duration, 0.5);
    const PanGains pan = panGains(-0.5 + 0.3 * t / duration);
    loop.addWrapped(first + i, s * pan.left, s * pan.right);
  }
}

}  // namespace

SoundBuffer cityMapSound() {
  const size_t loopFrames = framesOf(kLoopSeconds);
  Stereo loop(loopFrames + framesOf(kFoldSeconds));
  addTrafficBed(loop);
  loop.foldLoop(loopFrames);
  addDrones(loop);

  const CarPass cars[] = {
      {0.2, 2.6, 1.0, 0.55, 900.0, 92.0, 0xca700001u},
      {1.5, 2.0, -1.0, 0.45, 1100.0, 118.0, 0xca700002u},
      {2.9, 2.9, 1.0, 0.35, 800.0, 75.0, 0xca700003u},
      {4.1, 1.8, -1.0, 0.60, 1250.0, 130.0, 0xca700004u},
      {5.3, 2.4, 1.0, 0.40, 950.0, 101.0, 0xca700005u},
      {6.2, 2.2, -1.0, 0.30, 700.0, 84.0, 0xca700006u},
  };
  for (const CarPass& car : cars) addCar(loop, car);

  const Honk honks[] = {
      {1.30, 0.42, -0.6, 0.10, 415.0, 523.0},
      {3.85, 0.14, 0.5, 0.08, 370.0, 466.0},
      {4.08, 0.36, 0.5, 0.08, 370.0, 466.0},
      {5.90, 0.55, 0.2, 0.06, 440.0, 554.0},
  };
  for (const Honk& honk : honks) addHorn(loop, honk);
  addSiren(loop);
  return finish("cityMapSound", loop);
}

}  // namespace v2::sounds
