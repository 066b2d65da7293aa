/*
 * Turns a script, which gives a body's pose and place for a frame, into a state that can be drawn
 * and hit. Drawing and hit zone both ask the script anew, so it must answer the same for the same
 * frame or the two drift apart.
 */
#include "missions/kit/moving_body.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace v2::mission_kit {

namespace {

// Zero counts as positive, so a body seen edge-on still has a side to face.
double sign(double v) {
  return v < 0 ? -1 : 1;
}

}  // namespace

std::optional<Rect> movingZone(const PersonLook& look, double scale, const BodyFrame& f) {
  if (!f.visible) return std::nullopt;
  const Rect z = personHitZone(look, f.pose, f.t, sign(f.facing));
  // The floor of 0.15 keeps a turning body from shrinking to no width; drawing uses the same one.
  const double squeeze = std::max(0.15, std::fabs(f.facing));
  // The box's corners squeezed, turned about the feet and moved, then boxed again.
  const double cs = std::cos(f.angle);
  const double sn = std::sin(f.angle);
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const Point q : {Point{z.x, z.y}, Point{z.right(), z.y}, Point{z.x, z.bottom()},
                        Point{z.right(), z.bottom()}}) {
    // Same order as the canvas transforms in movingState: squeeze, turn, move, then scale. Change
    // both together.
    const double qx = q.x * squeeze;
    const Point r{qx * cs - q.y * sn + f.x, qx * sn + q.y * cs + f.y};
    x0 = std::min(x0, r.x);
    y0 = std::min(y0, r.y);
    x1 = std::max(x1, r.x);
    y1 = std::max(y1, r.y);
  }
  return Rect{x0 * scale, y0 * scale, (x1 - x0) * scale, (y1 - y0) * scale};
}

BodyState movingState(std::string label, const PersonLook& look, int frames, bool loop,
                      double scale, BodyScript script, BodyExtra extra) {
  BodyState state;
  state.label = std::move(label);
  state.frames = frames;
  state.loop = loop;
  state.draw = [look, scale, script, extra](Canvas& c, int frame) {
    const BodyFrame f = script(frame);
    c.save();
    c.scale(scale, scale);
    if (f.visible) {
      c.save();
      c.translate(f.x, f.y);
      c.rotate(f.angle);
      c.scale(std::max(0.15, std::fabs(f.facing)), 1);
      drawPerson(c, look, f.pose, f.t, sign(f.facing));
      c.restore();
    }
    // Drawn in scaled scene units, without the body's own move and turn, and even while the body
    // is invisible.
    if (extra) extra(c, frame);
    c.restore();
  };
  state.zone = [look, scale, script](int frame) { return movingZone(look, scale, script(frame)); };
  return state;
}

}  // namespace v2::mission_kit
