/*
 * Draws small impact marks around their own origin from circles and lines, and places each as a
 * named clip on a range of frames. All measures are multiples of the mark's size.
 */
#include "missions/kit/marks.hpp"

#include <cmath>

#include "platform/canvas.hpp"
#include "platform/clip.hpp"

namespace v2::mission_kit {

namespace {

void drawMark(Canvas& c, Mark::Kind kind, double size) {
  switch (kind) {
    case Mark::Kind::Blood: {
      const Color red = Color::hex(0x9e1020, 0.9);
      c.circle(0, 0, size * 0.45);
      c.fill(red);
      for (int i = 0; i < 6; ++i) {
        // Steps of 1.047 radians, about 60 degrees, spread six drops over a full turn. At size 8
        // their centres lie 4.4, 5.36 or 6.32 out, just past the main blot's radius of 3.6.
        const double a = i * 1.047 + 0.3;
        const double r = size * (0.55 + 0.12 * (i % 3));
        c.circle(std::cos(a) * r, std::sin(a) * r, size * (0.08 + 0.04 * (i % 2)));
        c.fill(red);
      }
      break;
    }
    case Mark::Kind::BulletHole:
      c.circle(0, 0, size * 0.5);
      c.fill(Color::hex(0x000000, 0.25));
      c.circle(0, 0, size * 0.22);
      c.fill(Color::hex(0x111111));
      break;
    case Mark::Kind::Crack:
      c.beginPath();
      for (int i = 0; i < 7; ++i) {
        // Seven rays 0.9 apart nearly close the circle, 6.3 against 6.28 radians.
        const double a = i * 0.9 + 0.2;
        c.moveTo(0, 0);
        c.lineTo(std::cos(a) * size, std::sin(a) * size);
      }
      c.stroke(Color::hex(0xffffff, 0.8), 0.6);
      c.circle(0, 0, size * 0.15);
      c.fill(Color::hex(0x222222));
      break;
  }
}

}  // namespace

void placeMark(ClipBuilder& b, const Mark& mark, int first, int last) {
  const Mark m = mark;
  b.place(m.name,
          ClipBuilder(m.name)
              .art([m](Canvas& c, const Clip&) { drawMark(c, m.kind, m.size); })
              .shape({-m.size / 2, -m.size / 2, m.size, m.size})
              .build(),
          first, last, m.x, m.y, false);
}

}  // namespace v2::mission_kit
