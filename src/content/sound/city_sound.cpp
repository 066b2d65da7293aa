#include <algorithm>
#include <cmath>

#include "content/sound/sound_assets.hpp"
#include "content/sound/synth.hpp"

namespace v2::sounds {

using namespace synth;

namespace {

constexpr double kLoopSeconds = 24.0;
constexpr double kFoldSeconds = 0.6;

// A level that wanders a little round 1, smoothly and without a period: the
// traffic thickening and thinning, not waves coming in.
class Wander {
 public:
  // `seconds`: about how long the level takes to move, at one step a block.
  Wander(uint32_t seed, double depth, double seconds) : noise_(seed), depth_(depth) {
    smooth_.setCutoff(64.0 / (seconds * kTwoPi));
  }
  // One step a block of 64 frames.
  double next() {
    if (--hold_ <= 0) {
      target_ = noise_.range(-1.0, 1.0);
      hold_ = static_cast<int>(noise_.range(120, 400));
    }
    return 1.0 + depth_ * smooth_.lp(target_);
  }

 private:
  Noise noise_;
  OnePole smooth_;
  double depth_;
  double target_ = 0.0;
  int hold_ = 0;
};

// The city's steady noise: a deep rumble of engines, the dull roar of
// traffic streets away and a little hiss. Rendered past its end so it can
// be folded.
void addTrafficBed(Stereo& bed) {
  Noise noise(0x5eed0c17u);
  OnePole rumbleL1(120.0), rumbleL2(120.0), rumbleR1(120.0), rumbleR2(120.0);
  OnePole roarL1(650.0), roarL2(650.0), roarR1(700.0), roarR2(700.0);
  OnePole hissL(3500.0), hissR(3500.0);
  double* l = bed.left();
  double* r = bed.right();
  for (size_t i = 0; i < bed.frames(); ++i) {
    const double shared = noise.white();
    const double nl = 0.6 * shared + 0.4 * noise.white();
    const double nr = 0.6 * shared + 0.4 * noise.white();
    const double rumbleL = rumbleL2.lp(rumbleL1.lp(nl)) * 4.0;
    const double rumbleR = rumbleR2.lp(rumbleR1.lp(nr)) * 4.0;
    const double roarLv = roarL2.lp(roarL1.lp(nl)) * 0.55;
    const double roarRv = roarR2.lp(roarR1.lp(nr)) * 0.55;
    l[i] += rumbleL + roarLv + hissL.hp(nl) * 0.015;
    r[i] += rumbleR + roarRv + hissR.hp(nr) * 0.015;
  }
}

// Each side's level of the folded bed wandering on its own: the traffic
// thickening and thinning. Done in place, so the ambience is built in one
// buffer: a second one of the loop's length would double what making it holds.
void wanderBed(Stereo& bed) {
  Wander wanderL(0x3a11u, 0.12, 0.5);
  Wander wanderR(0x3a12u, 0.12, 0.5);
  double* l = bed.left();
  double* r = bed.right();
  double gl = 1.0, gr = 1.0;
  for (size_t i = 0; i < bed.frames(); ++i) {
    if (i % 64 == 0) {
      gl = wanderL.next();
      gr = wanderR.next();
    }
    l[i] *= gl;
    r[i] *= gr;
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
    const double drones = 0.05 * sineCycles(drone1.value) + 0.03 * sineCycles(drone2.value) +
                          0.012 * sineCycles(drone3.value);
    const double swell = 0.75 + 0.25 * sineCycles(3.0 * t / kLoopSeconds);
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
  double engine = 0.6;  // how much of the engine is heard against the tyres
};

// One car going by: tyre swish that brightens as it approaches and dulls
// as it leaves (a Doppler-like shift), its engine note, panned across.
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
      const double swish = 0.6 * tyre.band(w) + 0.05 * air.hp(w);
      const double inc = engine.advance(engineHz);
      const double sample = swish + engineFilter.low(sawBlep(engine.value, inc)) * car.engine;
      const double gl = from.left + (to.left - from.left) * f;
      const double gr = from.right + (to.right - from.right) * f;
      loop.addWrapped(start + i, sample * gl, sample * gr);
    }
    from = to;
  }
}

// A lorry or a bus pulling away a street off: a deep engine climbing
// through two gears, and the hiss of its air brakes as it stops again.
void addLorry(Stereo& loop, double at, double pan, uint32_t seed) {
  Noise noise(seed);
  Phase engine;
  Svf body(260.0, 0.9);
  OnePole far(900.0);
  const size_t start = framesOf(at);
  const double seconds = 5.5;
  const size_t n = framesOf(seconds);
  const PanGains p = panGains(pan);
  for (size_t i = 0; i < n; ++i) {
    const double t = secondsOf(i);
    // Revs climb in each gear and drop at the change.
    const double gear = t < 2.2 ? t / 2.2 : (t - 2.2) / 2.6;
    const double hz = 38.0 + 26.0 * std::min(1.0, gear) + (t < 2.2 ? 0.0 : 4.0);
    const double inc = engine.advance(hz);
    const double env = 0.2 * std::min(1.0, t / 0.4) * std::min(1.0, (seconds - t) / 1.2);
    const double v = env * far.lp(body.low(sawBlep(engine.value, inc)) + 0.25 * noise.white());
    loop.addWrapped(start + i, v * p.left, v * p.right);
  }
  // The air brakes: a sharp hiss, then a sigh.
  OnePole hiss(2500.0);
  const size_t brake = start + framesOf(seconds + 0.6);
  for (size_t i = 0; i < framesOf(0.7); ++i) {
    const double t = secondsOf(i);
    const double env = 0.045 * std::min(1.0, t / 0.01) * std::exp(-t / 0.22);
    const double v = env * hiss.hp(noise.white());
    loop.addWrapped(brake + i, v * p.left, v * p.right);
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

// A siren a few streets away: it wails up and down as the car comes nearer,
// passes behind the blocks and goes, its pitch falling a little as it leaves.
void addSiren(Stereo& loop, double start, double duration) {
  constexpr size_t kBlock = 32;  // pitch, level and pan move once a block
  Phase tone;
  OnePole far(2000.0);
  const size_t first = framesOf(start);
  const size_t n = framesOf(duration);
  for (size_t block = 0; block < n; block += kBlock) {
    const double t = secondsOf(block);
    const double u = t / duration;
    const double wail = 0.5 + 0.5 * sineCycles(t / 1.6 - 0.25);
    const double doppler = 1.0 + 0.03 * std::tanh((0.55 - u) * 6.0);
    const double hz = (680.0 + 460.0 * wail) * doppler;
    const double level = 0.06 * std::pow(bump(u, 0.55), 1.3);
    const PanGains pan = panGains(-0.7 + 1.2 * u);
    const size_t end = std::min(n, block + kBlock);
    for (size_t i = block; i < end; ++i) {
      tone.advance(hz);
      const double v = sineCycles(tone.value) + 0.35 * sineCycles(2.0 * tone.value) +
                       0.12 * sineCycles(3.0 * tone.value);
      const double s = far.lp(v) * level;
      loop.addWrapped(first + i, s * pan.left, s * pan.right);
    }
  }
}

// People talking far off, across the street: syllables of a voice (a buzz
// at its pitch through two formants moving from vowel to vowel), dulled by
// the distance. `pitchHz` sets the voice; the phrase lasts `seconds`.
void addVoice(Stereo& loop, double at, double seconds, double pitchHz, double level, double pan,
              uint32_t seed) {
  constexpr size_t kBlock = 32;
  Noise noise(seed);
  Phase glottis;
  Svf f1, f2;
  OnePole far(1800.0);
  const size_t start = framesOf(at);
  const size_t n = framesOf(seconds);
  const PanGains p = panGains(pan);
  // The syllable now: its length, its pitch and formant targets.
  size_t syllableEnd = 0, syllableStart = 0;
  double hz = pitchHz, f1Hz = 500.0, f2Hz = 1500.0, loud = 1.0;
  double f1From = f1Hz, f2From = f2Hz, hzFrom = hz;
  for (size_t block = 0; block < n; block += kBlock) {
    if (block >= syllableEnd) {
      syllableStart = block;
      // A short pause now and then between words.
      const bool pause = noise.uniform() < 0.18;
      syllableEnd = block + framesOf(pause ? noise.range(0.12, 0.35) : noise.range(0.11, 0.24));
      hzFrom = hz;
      f1From = f1Hz;
      f2From = f2Hz;
      hz = pitchHz * noise.range(0.85, 1.25);
      f1Hz = noise.range(300.0, 800.0);
      f2Hz = noise.range(900.0, 2300.0);
      loud = pause ? 0.0 : noise.range(0.5, 1.0);
    }
    const double u = static_cast<double>(block - syllableStart) /
                     static_cast<double>(std::max<size_t>(1, syllableEnd - syllableStart));
    const double glide = std::min(1.0, u * 3.0);
    f1.set(f1From + (f1Hz - f1From) * glide, 6.0);
    f2.set(f2From + (f2Hz - f2From) * glide, 8.0);
    const double pitch = hzFrom + (hz - hzFrom) * glide;
    const double env = loud * std::sin(kPi * std::min(1.0, u)) *
                       std::min(1.0, static_cast<double>(block) / framesOf(0.05)) *
                       std::min(1.0, static_cast<double>(n - block) / framesOf(0.1));
    if (loud == 0.0) continue;  // a pause: nothing to hear
    const size_t end = std::min(n, block + kBlock);
    for (size_t i = block; i < end; ++i) {
      const double inc = glottis.advance(pitch);
      const double src = sawBlep(glottis.value, inc) + 0.15 * noise.white();
      const double v = level * env * far.lp(f1.band(src) + 0.6 * f2.band(src));
      loop.addWrapped(start + i, v * p.left, v * p.right);
    }
  }
}

}  // namespace

SoundBuffer cityMapSound() {
  const size_t loopFrames = framesOf(kLoopSeconds);
  // The bed is rendered past the loop's end, folded onto its start, and
  // then becomes the loop everything else is added to.
  Stereo loop(loopFrames + framesOf(kFoldSeconds));
  addTrafficBed(loop);
  loop.foldLoop(loopFrames);
  wanderBed(loop);
  addDrones(loop);

  const CarPass cars[] = {
      {0.2, 2.6, 1.0, 0.5, 900.0, 92.0, 0xca700001u},
      {1.9, 2.0, -1.0, 0.42, 1100.0, 118.0, 0xca700002u},
      {3.4, 2.9, 1.0, 0.32, 800.0, 75.0, 0xca700003u},
      {5.0, 1.8, -1.0, 0.55, 1250.0, 130.0, 0xca700004u},
      {6.6, 2.4, 1.0, 0.38, 950.0, 101.0, 0xca700005u},
      {8.1, 1.2, -1.0, 0.3, 1700.0, 190.0, 0xca700007u, 0.7},  // a motorbike
      {9.2, 2.2, -1.0, 0.3, 700.0, 84.0, 0xca700006u},
      {11.8, 2.5, 1.0, 0.45, 1000.0, 96.0, 0xca700008u},
      {13.1, 2.1, -1.0, 0.36, 850.0, 110.0, 0xca700009u},
      {15.6, 3.0, 1.0, 0.28, 750.0, 70.0, 0xca70000au},
      {17.2, 1.9, -1.0, 0.5, 1200.0, 124.0, 0xca70000bu},
      {19.0, 2.3, 1.0, 0.4, 900.0, 88.0, 0xca70000cu},
      {20.6, 2.7, -1.0, 0.34, 980.0, 104.0, 0xca70000du},
      {22.4, 2.2, 1.0, 0.44, 1100.0, 115.0, 0xca70000eu},
  };
  for (const CarPass& car : cars) addCar(loop, car);
  addLorry(loop, 12.5, 0.4, 0x10a1u);

  const Honk honks[] = {
      {1.30, 0.42, -0.6, 0.14, 415.0, 523.0}, {4.85, 0.14, 0.5, 0.11, 370.0, 466.0},
      {5.08, 0.36, 0.5, 0.11, 370.0, 466.0},  {10.4, 0.55, 0.2, 0.08, 440.0, 554.0},
      {14.3, 0.12, -0.3, 0.1, 392.0, 494.0},  {14.5, 0.12, -0.3, 0.1, 392.0, 494.0},
      {14.7, 0.6, -0.3, 0.1, 392.0, 494.0},   {21.2, 0.3, 0.7, 0.08, 349.0, 440.0},
  };
  for (const Honk& honk : honks) addHorn(loop, honk);
  addSiren(loop, 15.0, 8.0);

  // Voices across the street: a couple talking, a man on his phone, and
  // someone calling out.
  addVoice(loop, 2.4, 2.6, 120.0, 0.08, -0.45, 0x70ce1u);
  addVoice(loop, 5.3, 1.9, 215.0, 0.07, -0.35, 0x70ce2u);
  addVoice(loop, 7.6, 2.2, 118.0, 0.08, -0.45, 0x70ce3u);
  addVoice(loop, 12.0, 3.4, 105.0, 0.065, 0.55, 0x70ce4u);
  addVoice(loop, 18.3, 0.7, 260.0, 0.11, 0.2, 0x70ce5u);
  addVoice(loop, 20.1, 2.8, 200.0, 0.065, -0.6, 0x70ce6u);
  return finish("cityMapSound", loop);
}

}  // namespace v2::sounds
