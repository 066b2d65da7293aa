/*
 * Synthesises the sounds of a fight: a looping crowd, a punch and a double-struck bell. Each is
 * built sample by sample in a stereo buffer from seeded noise, filters and sine phases, then
 * passed to finish under its name. The crowd is rendered longer than its loop and folded back, so
 * everything must be mixed in before the fold. The two one-shots instead get a fade at their end.
 */
#include <algorithm>
#include <cmath>

#include "content/sound/sound_assets.hpp"
#include "content/sound/synth.hpp"

namespace v2::sounds {

using namespace synth;

namespace {

constexpr double kCrowdLoopSeconds = 6.0;
constexpr double kCrowdFoldSeconds = 0.5;

// A crowd in a low cellar: many voices as band-passed noise with a vowel-like
// formant that wanders, slow swells, and shouts that rise out of it.
void addMurmur(Stereo& out) {
  Noise noise(0xc40dd1u);
  Svf vowelL(520.0, 1.4), vowelR(580.0, 1.4);
  Svf chestL(220.0, 0.9), chestR(240.0, 0.9);
  OnePole dullL(2400.0), dullR(2400.0);
  double* l = out.left();
  double* r = out.right();
  for (size_t i = 0; i < out.frames(); ++i) {
    const double t = secondsOf(i);
    // Retuning once every 64 frames spares the filters new settings on each sample. The left
    // formant moves between 360 and 680 Hz, the right between 430 and 730.
    if (i % 64 == 0) {
      vowelL.set(520.0 + 160.0 * sineCycles(t * 0.7), 1.4);
      vowelR.set(580.0 + 150.0 * sineCycles(t * 0.55 + 0.3), 1.4);
    }
    const double shared = noise.white();
    const double nl = 0.5 * shared + 0.5 * noise.white();
    const double nr = 0.5 * shared + 0.5 * noise.white();
    // Two whole swells fit the 6 seconds, so the level matches where the loop restarts; it moves
    // between 0.5 and 1.
    const double swell = 0.75 + 0.25 * sineCycles(t / kCrowdLoopSeconds * 2.0);
    l[i] += swell * dullL.lp(0.9 * vowelL.band(nl) + 0.7 * chestL.band(nl));
    r[i] += swell * dullR.lp(0.9 * vowelR.band(nr) + 0.7 * chestR.band(nr));
  }
}

// One shout out of the crowd: a voiced tone with a few harmonics through a
// formant, rising and falling in pitch.
void addShout(Stereo& out, double at, double seconds, double hz, double level, double pan,
              uint32_t seed) {
  Noise noise(seed);
  Svf formant(900.0, 2.0);
  Phase voice;
  const size_t start = framesOf(at);
  const size_t n = framesOf(seconds);
  const PanGains g = panGains(pan);
  for (size_t i = 0; i < n; ++i) {
    const double u = static_cast<double>(i) / static_cast<double>(n);
    // The pitch bends by up to 18 % where bump reaches 1: 200 Hz becomes 236.
    voice.advance(hz * (1.0 + 0.18 * bump(u, 0.35)));
    const double p = voice.value;
    const double tone = sineCycles(p) + 0.5 * sineCycles(2 * p) + 0.3 * sineCycles(3 * p);
    const double v = level * bump(u, 0.3) * formant.band(tone + 0.3 * noise.white());
    out.add(start + i, v * g.left, v * g.right);
  }
}

}  // namespace

SoundBuffer crowd() {
  const size_t loopFrames = framesOf(kCrowdLoopSeconds);
  Stereo out(loopFrames + framesOf(kCrowdFoldSeconds));
  addMurmur(out);
  Noise pick(0xc40dd2u);
  for (int i = 0; i < 14; ++i) {
    // The latest start is 5.8 s and the longest shout 0.6 s, so all end by 6.4 s, inside the 6.5 s
    // rendered.
    const double at = pick.range(0.0, kCrowdLoopSeconds - 0.2);
    addShout(out, at, pick.range(0.25, 0.6), pick.range(150.0, 300.0), pick.range(0.15, 0.35),
             pick.range(-0.8, 0.8), 0xc40e00u + static_cast<uint32_t>(i));
  }
  // Folding last carries the shouts' tails past 6 s back to the start along with the murmur.
  out.foldLoop(loopFrames);
  return finish("crowd", out, 2.0);
}

SoundBuffer punch() {
  // A glove on a body: a dull low thud, the slap of leather, a grunt of air.
  const double seconds = 0.3;
  const size_t n = framesOf(seconds);
  Stereo out(n);
  Noise noise(0x9c4c1u);
  OnePole slapFilter(1800.0);
  Svf body(140.0, 1.1);
  Phase thud;
  double* l = out.left();
  double* r = out.right();
  for (size_t i = 0; i < n; ++i) {
    const double t = secondsOf(i);
    // The pitch drops from 130 Hz towards 70; after 20 ms it is about 92.
    thud.advance(70.0 + 60.0 * std::exp(-t / 0.02));
    const double low = 0.9 * sineCycles(thud.value) * std::exp(-t / 0.06);
    const double slap = 0.7 * slapFilter.hp(noise.white()) * std::exp(-t / 0.008);
    const double thump = 0.8 * body.band(noise.white()) * std::exp(-t / 0.05);
    // The 0.8 ms ramp keeps the noise from starting at full level with a click.
    const double v = (low + slap + thump) * std::min(1.0, t / 0.0008);
    l[i] = v;
    r[i] = v;
  }
  out.fadeEdges(0, framesOf(0.05));
  return finish("punch", out, 3.0);
}

SoundBuffer bell() {
  // The ring's bell, struck twice: inharmonic partials of a brass dome.
  const double seconds = 1.8;
  const size_t n = framesOf(seconds);
  Stereo out(n);
  constexpr double kPartials[] = {1.0, 2.32, 4.25, 6.63};
  constexpr double kLevels[] = {1.0, 0.6, 0.35, 0.2};
  constexpr double kBase = 620.0;
  for (const double strike : {0.0, 0.35}) {
    const size_t start = framesOf(strike);
    for (int p = 0; p < 4; ++p) {
      // A fresh phase for each partial of each strike, so both strikes begin alike.
      Phase ph;
      const double hz = kBase * kPartials[p];
      // Higher partials die sooner: the time constants are 0.9, 0.5, 0.35 and 0.26 s.
      const double tau = 0.9 / (1.0 + p * 0.8);
      for (size_t i = start; i < n; ++i) {
        const double t = secondsOf(i - start);
        ph.advance(hz);
        const double v =
            0.5 * kLevels[p] * sineCycles(ph.value) * std::exp(-t / tau) * std::min(1.0, t / 0.001);
        // Added, not assigned, since the second strike sounds over the first one's ring.
        out.add(i, v, v);
      }
    }
  }
  // The second strike's lowest partial is still at about a fifth of its level after 1.45 s, so
  // without the fade the sound would break off.
  out.fadeEdges(0, framesOf(0.3));
  return finish("bell", out);
}

}  // namespace v2::sounds
