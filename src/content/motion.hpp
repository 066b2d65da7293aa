#pragma once

#include <algorithm>

namespace v2::motion {

inline double clamp01(double v) {
  return std::clamp(v, 0.0, 1.0);
}
// Progress of `t` through [from, to] as 0..1, for times between whole frames;
// an empty span is a step at `to`.
inline double span(double t, double from, double to) {
  if (to <= from) return t >= to ? 1.0 : 0.0;
  return clamp01((t - from) / (to - from));
}
// Eases in and out of t clamped to [0, 1] (smoothstep).
inline double smooth(double t) {
  t = clamp01(t);
  return t * t * (3 - 2 * t);
}
// Progress of `frame` through [from, to] as 0..1.
inline double progress(int frame, int from, int to) {
  if (to <= from) return frame >= to ? 1.0 : 0.0;
  return std::clamp(static_cast<double>(frame - from) / (to - from), 0.0, 1.0);
}
inline double easeOut(double t) {
  return 1 - (1 - t) * (1 - t) * (1 - t);
}
inline double easeIn(double t) {
  return t * t * t;
}
inline double easeInOut(double t) {
  return t < 0.5 ? 4 * t * t * t : 1 - (-2 * t + 2) * (-2 * t + 2) * (-2 * t + 2) / 2;
}
// Overshoots a little before settling: for things that pop in.
inline double easeOutBack(double t) {
  const double c1 = 1.70158;
  const double c3 = c1 + 1;
  const double u = t - 1;
  return 1 + c3 * u * u * u + c1 * u * u;
}

// How a card pops up on a timeline of its own: it rests empty on frame 1;
// played from 2 it comes in until `in`, stays until `out` and leaves by
// `last`.
struct PopTiming {
  int in = 12;
  int out = 0;
  int last = 0;
};
// How far the card stands in on frame f: 0 gone, 1 in place (overshooting a
// little as it arrives).
inline double popAmount(const PopTiming& timing, int f) {
  if (f <= 1) return 0;
  if (f < timing.in) return easeOutBack(progress(f, 2, timing.in));
  if (f < timing.out) return 1;
  return 1 - easeIn(progress(f, timing.out, timing.last));
}

}  // namespace v2::motion
