#include <cmath>

#include "content/sound/sound_assets.hpp"
#include "content/sound/synth.hpp"

namespace v2::sounds {

using namespace synth;

SoundBuffer sawBlade() {
  // A running circular saw: the motor's low hum with its harmonics, the
  // blade's whine (its teeth passing at about 2.4 kHz, wobbling a little) and
  // the hiss of air off the teeth, made a little longer than the loop and
  // folded onto itself so it repeats without a seam.
  const double loop = 2.0;
  const size_t loopFrames = framesOf(loop);
  const size_t n = loopFrames + framesOf(0.25);
  Stereo out(n);
  Noise noise(0x5a3b1eu);
  Svf hissL(3800.0, 1.4), hissR(4200.0, 1.4);
  Svf rumble(140.0, 0.9);
  Phase motor, whine, whine2, wobble;
  double* l = out.left();
  double* r = out.right();
  for (size_t i = 0; i < n; ++i) {
    const double t = secondsOf(i);
    wobble.advance(3.0);
    const double w = sineCycles(wobble.value);
    const double motorInc = motor.advance(118.0);
    const double hum = 0.42 * sineCycles(motor.value) + 0.22 * sineCycles(2 * motor.value) +
                       0.14 * sawBlep(motor.value, motorInc) + 0.08 * sineCycles(3 * motor.value);
    whine.advance(2400.0 + 18.0 * w);
    whine2.advance(3610.0 + 25.0 * w);
    const double tone =
        (0.13 + 0.03 * w) * sineCycles(whine.value) + 0.06 * sineCycles(whine2.value);
    const double shared = noise.white();
    const double air = 0.18 * (1.0 + 0.25 * std::sin(kTwoPi * 7.0 * t));
    const double low = 0.25 * rumble.band(shared);
    l[i] = hum + tone + low + air * hissL.band(0.7 * shared + 0.3 * noise.white());
    r[i] = hum + tone * 0.9 + low + air * hissR.band(0.7 * shared + 0.3 * noise.white());
  }
  out.foldLoop(loopFrames);
  return finish("sawBlade", out, 2.0);
}

SoundBuffer sawCut() {
  // The blade biting: the whine drops as it bogs down under load with a
  // harsh grinding band of noise, a heavy thud as something falls, then the
  // motor winding down to silence.
  const double seconds = 1.6;
  const size_t n = framesOf(seconds);
  Stereo out(n);
  Noise noise(0xc07u);
  Svf grind(1800.0, 2.0), thudBody(90.0, 1.2);
  OnePole dull(900.0);
  Phase whine, thud, motor;
  double* l = out.left();
  double* r = out.right();
  for (size_t i = 0; i < n; ++i) {
    const double t = secondsOf(i);
    const double w = noise.white();
    // The load: rises fast, holds, then lets go at 0.45 s.
    const double load = std::min(1.0, t / 0.05) * (t < 0.45 ? 1.0 : std::exp(-(t - 0.45) / 0.08));
    if (i % 32 == 0) grind.set(1500.0 + 900.0 * std::sin(kTwoPi * 13.0 * t), 2.0);
    const double bite = load * (0.9 * grind.band(w) + 0.35 * dull.lp(w)) *
                        (0.75 + 0.25 * std::sin(kTwoPi * 37.0 * t));
    whine.advance(2400.0 - 900.0 * load - 700.0 * std::min(1.0, t / seconds));
    const double fade = std::exp(-t / 0.6);
    const double tone = 0.16 * fade * sineCycles(whine.value);
    motor.advance(118.0 * (1.0 - 0.5 * std::min(1.0, t / seconds)));
    const double hum = 0.3 * fade * sineCycles(motor.value);
    double fall = 0.0;
    if (t >= 0.5) {
      const double u = t - 0.5;
      thud.advance(55.0 + 50.0 * std::exp(-u / 0.04));
      fall = (0.9 * sineCycles(thud.value) + 0.6 * thudBody.band(w)) * std::exp(-u / 0.12);
    }
    const double mono = std::tanh(1.4 * (bite + tone + hum + fall));
    l[i] = mono;
    r[i] = mono * 0.92 + 0.08 * bite;
  }
  out.fadeEdges(framesOf(0.002), framesOf(0.2));
  return finish("sawCut", out);
}

}  // namespace v2::sounds
