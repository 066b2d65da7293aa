#include "missions/scope/scope_art.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "content/art_kit.hpp"
#include "content/motion.hpp"
#include "content/ui_kit.hpp"

namespace v2 {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double R = scope_layout::kRadius;
constexpr double H = scope_layout::kHitRadius;
// The tilt the gun is held at through the middle of a reload, and how far
// the glass darkens then, the eye off it.
constexpr double kReloadTilt = 0.07;
constexpr double kReloadDim = 0.62;

const Color kWire = Color::hex(0x05080d, 0.92);
const Color kSurround = Color::hex(0x020408);
const Color kBrass = Color::hex(0xd9a441);
const Color kBrassLight = Color::hex(0xf6d68a);
const Color kBrassDark = Color::hex(0x8a5a1c);
const Color kCopper = Color::hex(0xb8643a);

using motion::clamp01;
using motion::span;

// 0 at the ends of [a, b], 1 in its middle.
double bump(double t, double a, double b) {
  if (t <= a || t >= b) return 0;
  return std::sin(kPi * (t - a) / (b - a));
}

using art::line;

void dot(Canvas& c, double x, double y, double r, const Color& col) {
  c.circle(x, y, r);
  c.fill(col);
}

void ring(Canvas& c, double r, const Color& col, double w) {
  c.circle(0, 0, r);
  c.stroke(col, w);
}

// A soft glow of `col` around (x, y) out to `r`.
void glow(Canvas& c, double x, double y, double r, const Color& col) {
  c.circle(x, y, r);
  c.fill(Gradient::radialFrom(x, y, 0, r, {{0, col}, {1, col.withAlpha(0)}}));
}

// A ring of `n` arcs with gaps, starting at angle a0.
void segmentedRing(Canvas& c, double r, int n, double gap, double a0, const Color& col, double w) {
  const double step = 2 * kPi / n;
  for (int i = 0; i < n; ++i) {
    const double a = a0 + i * step;
    c.beginPath();
    c.arc(0, 0, r, a + gap / 2, a + step - gap / 2);
    c.stroke(col, w);
  }
}

// Whatever is drawn inside the glass is drawn without a clip: the ring and
// the surround drawn over it cover everything outside the glass. A uniform
// fill of the glass is therefore a fill of its square, far cheaper than a
// disc.
void fillGlass(Canvas& c, const Color& col) {
  c.fillRect(-R - 1, -R - 1, 2 * R + 2, 2 * R + 2, col);
}

// A heavy post from radius `from` to `to` along the unit direction (ux, uy),
// tapered a little towards the centre.
void post(Canvas& c, double ux, double uy, double from, double to, double wIn, double wOut,
          const Color& col) {
  const double nx = -uy;
  const double ny = ux;
  c.beginPath();
  c.moveTo(ux * from + nx * wIn / 2, uy * from + ny * wIn / 2);
  c.lineTo(ux * to + nx * wOut / 2, uy * to + ny * wOut / 2);
  c.lineTo(ux * to - nx * wOut / 2, uy * to - ny * wOut / 2);
  c.lineTo(ux * from - nx * wIn / 2, uy * from - ny * wIn / 2);
  c.closePath();
  c.fill(col);
}

void crossWires(Canvas& c, double from, double to, const Color& col, double w, bool top = true) {
  c.beginPath();
  c.moveTo(-to, 0);
  c.lineTo(-from, 0);
  c.moveTo(from, 0);
  c.lineTo(to, 0);
  if (top) {
    c.moveTo(0, -to);
    c.lineTo(0, -from);
  }
  c.moveTo(0, from);
  c.lineTo(0, to);
  c.stroke(col, w);
}

void fourPosts(Canvas& c, double from, double wIn, double wOut, const Color& col, bool top = true) {
  post(c, -1, 0, from, R + 2, wIn, wOut, col);
  post(c, 1, 0, from, R + 2, wIn, wOut, col);
  post(c, 0, 1, from, R + 2, wIn, wOut, col);
  if (top) post(c, 0, -1, from, R + 2, wIn, wOut, col);
}

// ---------------------------------------------------------------- reticles

const Color kEtchLight = Color::hex(0xffffff, 0.2);

// The hit ring of a black reticle: a fine dark line on a faint light one, so
// it reads over dark and bright scenes alike.
void etchedRing(Canvas& c) {
  ring(c, H, kEtchLight, 1.5);
  ring(c, H, kWire.withAlpha(0.75), 0.55);
}

// The hit ring of an illuminated reticle, on a dark edge that keeps it
// visible against bright sky.
void litRing(Canvas& c, const Color& col, double w) {
  ring(c, H, kWire.withAlpha(0.45), w + 1.3);
  ring(c, H, col, w);
}

void drawReticle(Canvas& c, const GunData& g) {
  const Color glowCol = g.glow;
  switch (g.reticle) {
    case Reticle::Duplex: {
      fourPosts(c, R * 0.42, 2.6, 3.6, kWire);
      crossWires(c, 0, R * 0.45, kWire, 0.75);
      etchedRing(c);
      break;
    }
    case Reticle::TargetDot: {
      fourPosts(c, R * 0.72, 1.8, 3.0, kWire);
      crossWires(c, 2.2, R * 0.75, kWire, 0.45);
      dot(c, 0, 0, 1.25, kWire);
      ring(c, H, kEtchLight, 1.5);
      segmentedRing(c, H, 16, 0.18, 0, kWire.withAlpha(0.8), 0.6);
      break;
    }
    case Reticle::GermanPost: {
      // The bottom post comes to a point just under the aiming point.
      c.beginPath();
      c.moveTo(0, 0.6);
      c.lineTo(3.6, R * 0.34);
      c.lineTo(4.2, R + 2);
      c.lineTo(-4.2, R + 2);
      c.lineTo(-3.6, R * 0.34);
      c.closePath();
      c.fill(kWire);
      post(c, -1, 0, R * 0.34, R + 2, 5.2, 6.4, kWire);
      post(c, 1, 0, R * 0.34, R + 2, 5.2, 6.4, kWire);
      line(c, -R * 0.36, 0, R * 0.36, 0, kWire, 0.6);
      etchedRing(c);
      break;
    }
    case Reticle::MilDot: {
      fourPosts(c, R * 0.8, 2.2, 3.2, kWire);
      crossWires(c, 0, R * 0.82, kWire, 0.6);
      constexpr double mil = 14;
      for (int i = 1; i <= 4; ++i) {
        const double d = mil * i;
        dot(c, -d, 0, 1.5, kWire);
        dot(c, d, 0, 1.5, kWire);
        dot(c, 0, -d, 1.5, kWire);
        dot(c, 0, d, 1.5, kWire);
      }
      etchedRing(c);
      break;
    }
    case Reticle::CircleDot: {
      crossWires(c, H + 8, R * 0.6, kWire, 0.6);
      fourPosts(c, R * 0.6, 2.2, 3.4, kWire);
      glow(c, 0, 0, H + 5, glowCol.withAlpha(0.22));
      litRing(c, glowCol, 1.5);
      ring(c, H, Color::hex(0xffffff, 0.35), 0.4);
      dot(c, 0, 0, 1.7, glowCol);
      dot(c, 0, 0, 0.6, Color::hex(0xffd7d0));
      break;
    }
    case Reticle::Chevron: {
      crossWires(c, H + 6, R * 0.7, kWire, 0.6, false);
      post(c, -1, 0, R * 0.7, R + 2, 2.4, 3.4, kWire);
      post(c, 1, 0, R * 0.7, R + 2, 2.4, 3.4, kWire);
      post(c, 0, 1, R * 0.78, R + 2, 2.4, 3.4, kWire);
      // Drop marks under the chevron, narrowing with range.
      const double marks[] = {18, 27, 36, 45, 54};
      for (int i = 0; i < 5; ++i) {
        const double w = 9 - i * 1.4;
        line(c, -w, marks[i], w, marks[i], kWire, 0.8);
      }
      line(c, 0, H + 1, 0, 58, kWire, 0.55);
      etchedRing(c);
      // The chevron: its tip is the aiming point.
      glow(c, 0, 4, 10, glowCol.withAlpha(0.25));
      c.beginPath();
      c.moveTo(0, 0);
      c.lineTo(6.5, 8);
      c.lineTo(4.6, 8);
      c.lineTo(0, 2.6);
      c.lineTo(-4.6, 8);
      c.lineTo(-6.5, 8);
      c.closePath();
      c.fill(glowCol);
      break;
    }
    case Reticle::Ranging: {
      fourPosts(c, R * 0.7, 2.4, 3.4, kWire);
      crossWires(c, 3, R * 0.72, kWire, 0.5);
      constexpr double step = 6;
      for (int i = 1; i * step < R * 0.7; ++i) {
        const double d = i * step;
        const double len = i % 2 == 0 ? 3.2 : 1.8;
        line(c, -d, -len / 2, -d, len / 2, kWire, 0.55);
        line(c, d, -len / 2, d, len / 2, kWire, 0.55);
        line(c, -len / 2, d, len / 2, d, kWire, 0.55);
        if (d > H + 2) line(c, -len / 2, -d, len / 2, -d, kWire, 0.55);
      }
      etchedRing(c);
      ring(c, H - 1.6, g.glow.withAlpha(0.9), 0.7);
      dot(c, 0, 0, 0.8, kWire);
      break;
    }
    case Reticle::BdcTree: {
      fourPosts(c, R * 0.78, 2.2, 3.2, kWire);
      crossWires(c, 0, R * 0.8, kWire, 0.5);
      for (int row = 1; row <= 5; ++row) {
        const double y = row * 9.0;
        const int n = row + 1;
        for (int k = -n; k <= n; ++k) {
          if (k == 0) continue;
          dot(c, k * 5.0, y, 0.85, kWire);
        }
      }
      glow(c, 0, 0, H + 3, glowCol.withAlpha(0.12));
      litRing(c, glowCol.withAlpha(0.95), 0.9);
      dot(c, 0, 0, 1.0, glowCol);
      break;
    }
    case Reticle::NightRing: {
      fourPosts(c, R * 0.5, 3.0, 4.2, kWire);
      crossWires(c, H + 4, R * 0.52, kWire, 0.8);
      glow(c, 0, 0, H + 6, glowCol.withAlpha(0.3));
      segmentedRing(c, H, 4, 0.5, kPi / 4, kWire.withAlpha(0.45), 2.8);
      segmentedRing(c, H, 4, 0.5, kPi / 4, glowCol, 1.6);
      line(c, -4, 0, 4, 0, glowCol, 0.8);
      line(c, 0, -4, 0, 4, glowCol, 0.8);
      break;
    }
    case Reticle::Digital: {
      crossWires(c, 24, R * 0.9, kWire.withAlpha(0.75), 0.5);
      for (int i = 1; i <= 5; ++i) {
        const double d = 24 + i * 9;
        line(c, d, -1.6, d, 1.6, kWire, 0.5);
        line(c, -d, -1.6, -d, 1.6, kWire, 0.5);
        line(c, -1.6, d, 1.6, d, kWire, 0.5);
      }
      glow(c, 0, 0, H + 5, glowCol.withAlpha(0.18));
      segmentedRing(c, H, 8, 0.22, kPi / 8, kWire.withAlpha(0.45), 2.5);
      segmentedRing(c, H, 8, 0.22, kPi / 8, glowCol, 1.3);
      line(c, -4.5, 0, -1.2, 0, glowCol, 0.9);
      line(c, 1.2, 0, 4.5, 0, glowCol, 0.9);
      line(c, 0, -4.5, 0, -1.2, glowCol, 0.9);
      line(c, 0, 1.2, 0, 4.5, glowCol, 0.9);
      dot(c, 0, 0, 0.55, glowCol);
      // Corner brackets of the target box.
      const double b = 22;
      const double l = 6;
      c.beginPath();
      for (int sx = -1; sx <= 1; sx += 2) {
        for (int sy = -1; sy <= 1; sy += 2) {
          c.moveTo(sx * b, sy * (b - l));
          c.lineTo(sx * b, sy * b);
          c.lineTo(sx * (b - l), sy * b);
        }
      }
      c.stroke(glowCol.withAlpha(0.85), 0.8);
      break;
    }
  }
}

// ---------------------------------------------------------------- overlays

void smallText(Canvas& c, const std::string& s, double x, double y, double size, const Color& col,
               Align a = Align::Center, Font f = Font::CondensedBold) {
  c.text(s, x, y, size, f, col, a);
}

// Text of the illuminated displays, on a dark halo so it reads on any scene.
void hudText(Canvas& c, const std::string& s, double x, double y, double size, const Color& col,
             Align a = Align::Center, Font f = Font::MonoBold) {
  drawOutlinedText(c, s, x, y, size, f, col, Color::hex(0x000000, 0.35), 0.45, a);
}

// The coated glass of some sights tints towards the rim. The wash is round
// about the centre, so a tilted scope shows it unchanged.
void drawOverlayWash(Canvas& c, const GunData& g) {
  const Color lit = g.glow;
  if (g.slot == 6) {
    c.circle(0, 0, R);
    c.fill(
        Gradient::radialFrom(0, 0, R * 0.7, R, {{0, lit.withAlpha(0)}, {1, lit.withAlpha(0.12)}}));
  } else if (g.slot == 8) {
    c.circle(0, 0, R);
    c.fill(
        Gradient::radialFrom(0, 0, R * 0.55, R, {{0, lit.withAlpha(0)}, {1, lit.withAlpha(0.10)}}));
  }
}

bool hasOverlayWash(const GunData& g) {
  return g.slot == 6 || g.slot == 8;
}

// The lamps that blink on some sights, drawn apart from the rest of the
// overlay (over the ring, by the lens) so that a blink does not redraw the glass.
bool hasOverlayLamp(const GunData& g) {
  return g.slot == 9 || g.slot == 10;
}
bool overlayLampOn(const GunData& g, int tick) {
  return g.slot == 9 ? tick % 30 < 20 : tick % 30 < 15;
}
// The box around the lamp, in the scope's units.
Rect overlayLampArea(const GunData& g) {
  return g.slot == 9 ? Rect{-R * 0.5 - 3, -R * 0.55 - 5, 14, 9}
                     : Rect{-R * 0.48 - 2, R * 0.55 - 2, 4, 4};
}
void drawOverlayLamp(Canvas& c, const GunData& g, bool on);

// The night glass cycles through a few frames of grain, one a tick.
constexpr int kGrainVariants = 4;
int grainOf(const GunData& g, int tick) {
  return g.slot == 9 ? tick % kGrainVariants : 0;
}

// Everything of a gun's overlay but the wash and the lamp; `grain` picks the
// night glass's grain.
void drawOverlayMarks(Canvas& c, const GunData& g, int grain) {
  const Color ink = kWire.withAlpha(0.8);
  const Color lit = g.glow;
  switch (g.slot) {
    case 2: {
      // Windage numbers along the right wire.
      for (int i = 1; i <= 3; ++i) {
        const double x = 14.0 * i;
        line(c, x, -1.8, x, 1.8, kWire, 0.45);
        smallText(c, std::to_string(i * 2), x, -4, 4.2, ink);
      }
      break;
    }
    case 3: {
      // An elevation scale engraved along the left edge of the glass.
      for (int i = -6; i <= 6; ++i) {
        const double a = kPi + i * 0.07;
        const double r0 = R - (i % 3 == 0 ? 9 : 5);
        line(c, std::cos(a) * r0, std::sin(a) * r0, std::cos(a) * (R - 1), std::sin(a) * (R - 1),
             ink, 0.5);
      }
      smallText(c, "ELEV", -R + 17, -22, 4.2, ink, Align::Left);
      smallText(c, "0.0", -R + 17, 26, 4.2, ink, Align::Left);
      break;
    }
    case 4: {
      // Mil numbers and a ranging bracket in the lower left.
      smallText(c, "2", 28, -4, 4, ink);
      smallText(c, "4", 56, -4, 4, ink);
      smallText(c, "2", -4, 30, 4, ink, Align::Right);
      smallText(c, "4", -4, 58, 4, ink, Align::Right);
      c.beginPath();
      c.moveTo(-46, 22);
      c.lineTo(-46, 48);
      c.lineTo(-20, 48);
      c.stroke(kWire, 0.6);
      for (int i = 1; i <= 4; ++i) {
        line(c, -46, 48 - i * 5.2, -43.5, 48 - i * 5.2, kWire, 0.5);
        line(c, -46 + i * 5.2, 48, -46 + i * 5.2, 45.5, kWire, 0.5);
      }
      break;
    }
    case 5: {
      // Illumination level: five bars, four lit.
      for (int i = 0; i < 5; ++i) {
        const double x = 30 + i * 4.2;
        const double h = 2.5 + i * 1.1;
        c.beginPath();
        c.rect(x, 52 - h, 2.6, h);
        c.fill(i < 4 ? lit.withAlpha(0.85) : kWire.withAlpha(0.4));
      }
      hudText(c, "ILLUM", 38, 58, 3.8, lit.withAlpha(0.9), Align::Center, Font::CondensedBold);
      break;
    }
    case 6: {
      // Ranges of the drop marks, in hundreds of metres.
      const double marks[] = {18, 27, 36, 45, 54};
      for (int i = 0; i < 5; ++i) {
        smallText(c, std::to_string(i + 3), 12 - i * 1.4, marks[i] + 1.6, 4.4, ink, Align::Left);
      }
      break;
    }
    case 7: {
      // A ranging scale for a standing figure, upper left.
      for (int i = 0; i < 4; ++i) {
        const double x = -50 + i * 9;
        const double h = 18 - i * 4;
        line(c, x, -20, x, -20 - h, kWire, 0.7);
        line(c, x - 1.6, -20 - h, x + 1.6, -20 - h, kWire, 0.6);
        smallText(c, std::to_string(i + 2), x, -14.5, 4, ink);
      }
      line(c, -52, -20, -21, -20, kWire, 0.6);
      // A heading tape across the top of the glass.
      for (int i = -4; i <= 4; ++i) {
        const double x = i * 8.0;
        line(c, x, -R + 8, x, -R + (i % 2 == 0 ? 13 : 11), lit.withAlpha(0.7), 0.6);
      }
      hudText(c, "328", 0, -R + 20, 4.4, lit.withAlpha(0.95));
      break;
    }
    case 8: {
      // Hold-over ranges beside the tree, wind marks on the right.
      for (int row = 1; row <= 5; ++row) {
        smallText(c, std::to_string(row + 2), -(row + 1) * 5.0 - 4, row * 9.0 + 1.5, 4, ink,
                  Align::Right);
      }
      smallText(c, "5", 10, 6, 3.6, ink);
      smallText(c, "10", 20, 6, 3.6, ink);
      break;
    }
    case 9: {
      // Night glass: scan lines, moving grain and the IR lamp.
      c.beginPath();
      for (double y = -R; y < R; y += 3) c.rect(-R, y, 2 * R, 1);
      c.fill(Color::hex(0x001a04, 0.16));
      unsigned s = static_cast<unsigned>(grain) * 2654435761u + 12345u;
      for (int i = 0; i < 70; ++i) {
        s = s * 1664525u + 1013904223u;
        const double a = (s >> 8) % 6283 / 1000.0;
        s = s * 1664525u + 1013904223u;
        const double r = std::sqrt(((s >> 8) % 1000) / 1000.0) * R;
        c.circle(std::cos(a) * r, std::sin(a) * r, 0.45);
        c.fill(Color::hex(0xb6ffc0, 0.22));
      }
      break;
    }
    case 10: {
      // The sight's display: range, angle, wind and battery.
      const Color hud = Color::hex(0x9ff6ff, 0.9);
      hudText(c, "RNG 0418 M", 0, -R + 18, 5, hud);
      hudText(c, "ANG +02", -R + 16, 4, 4, hud, Align::Left);
      hudText(c, "WND 3R", R - 16, 4, 4, hud, Align::Right);
      hudText(c, "20X", 0, R - 14, 4.4, hud);
      // Battery.
      c.beginPath();
      c.rect(R * 0.42, R * 0.55, 9, 4.5);
      c.stroke(hud, 0.6);
      c.fillRect(R * 0.42 + 9, R * 0.55 + 1.3, 1, 2, hud);
      c.fillRect(R * 0.42 + 1, R * 0.55 + 1, 5.5, 2.5, hud);
      hudText(c, "REC", -R * 0.48 + 3, R * 0.55 + 1.6, 4, hud, Align::Left);
      break;
    }
    default:
      break;
  }
}

void drawOverlayLamp(Canvas& c, const GunData& g, bool on) {
  const Color lit = g.glow;
  if (g.slot == 9) {
    // The IR lamp.
    dot(c, -R * 0.5, -R * 0.55, 1.6, lit.withAlpha(on ? 0.9 : 0.35));
    hudText(c, "IR", -R * 0.5 + 4, -R * 0.55 + 1.6, 4.4, lit, Align::Left);
  } else if (g.slot == 10 && on) {
    // A recording lamp blinking in the corner.
    dot(c, -R * 0.48, R * 0.55, 1.3, lit);
  }
}

// ---------------------------------------------------------------- reload props

// A cartridge standing upright, its base on (0, 0), w wide.
void cartridge(Canvas& c, double w, double h, bool live) {
  if (!live) {
    c.roundedRect(-w / 2, -h, w, h, w * 0.3);
    c.stroke(palette::inkMuted.withAlpha(0.7), 0.8);
    return;
  }
  const double neck = h * 0.62;
  c.beginPath();
  c.moveTo(-w / 2, 0);
  c.lineTo(-w / 2, -neck);
  c.lineTo(-w * 0.3, -neck - h * 0.08);
  c.lineTo(w * 0.3, -neck - h * 0.08);
  c.lineTo(w / 2, -neck);
  c.lineTo(w / 2, 0);
  c.closePath();
  c.fill(Gradient::linear(-w / 2, 0, w / 2, 0,
                          {{0, kBrassDark}, {0.35, kBrassLight}, {0.6, kBrass}, {1, kBrassDark}}));
  // Bullet.
  c.beginPath();
  c.moveTo(-w * 0.3, -neck - h * 0.08);
  c.curveTo(-w * 0.3, -h * 0.9, -w * 0.12, -h, 0, -h);
  c.curveTo(w * 0.12, -h, w * 0.3, -h * 0.9, w * 0.3, -neck - h * 0.08);
  c.closePath();
  c.fill(Gradient::linear(-w * 0.3, 0, w * 0.3, 0,
                          {{0, Color::hex(0x6e3418)}, {0.4, Color::hex(0xe39a6b)}, {1, kCopper}}));
  c.fillRect(-w / 2, -h * 0.1, w, h * 0.05, kBrassDark.withAlpha(0.7));
}

// A cartridge lying on its side, its base at (0, 0), the bullet towards -x.
void roundLying(Canvas& c, double len, double w) {
  c.save();
  c.rotate(-kPi / 2);
  cartridge(c, w, len, true);
  c.restore();
}

// A box magazine hanging from (0, 0), its top rounds showing at the lips.
void boxMagazine(Canvas& c, double w, double h) {
  const Color edge = Color::hex(0x6a7b92, 0.8);
  c.beginPath();
  c.moveTo(-w / 2, 0);
  c.lineTo(w / 2, 0);
  c.curveTo(w / 2 + 2, h * 0.4, w / 2 + 5, h * 0.7, w / 2 + 7, h);
  c.lineTo(-w / 2 + 7, h);
  c.curveTo(-w / 2 + 5, h * 0.7, -w / 2 + 2, h * 0.4, -w / 2, 0);
  c.closePath();
  c.fill(Gradient::linear(-w / 2, 0, w / 2 + 7, 0,
                          {{0, Color::hex(0x10141b)},
                           {0.3, Color::hex(0x3b4758)},
                           {0.55, Color::hex(0x252e3b)},
                           {1, Color::hex(0x0b0e13)}}));
  // Ribs and the witness holes with brass behind them.
  for (int i = 0; i < 4; ++i) {
    const double y = 10 + i * 10.0;
    const double x = w / 2 - 5 + y / h * 5;
    dot(c, x, y, 1.8, Color::hex(0x07090c));
    dot(c, x, y, 1.1, kBrass.withAlpha(0.85));
  }
  line(c, -w / 2 + 5, 6, -w / 2 + 9, h - 6, Color::hex(0x07090c, 0.8), 1.4);
  // Base plate.
  c.roundedRect(-w / 2 + 4, h - 3, w + 6, 8, 2);
  c.fill(
      Gradient::linear(0, h - 3, 0, h + 5, {{0, Color::hex(0x2e3846)}, {1, Color::hex(0x0d1015)}}));
  c.roundedRect(-w / 2 + 4, h - 3, w + 6, 8, 2);
  c.stroke(edge, 0.6);
  // Two staggered rounds in the lips, bullets forward.
  c.save();
  c.translate(w * 0.55, -1.5);
  roundLying(c, w * 1.05, 6.5);
  c.restore();
  c.save();
  c.translate(w * 0.45, -6.5);
  roundLying(c, w * 1.05, 6.5);
  c.restore();
}

// The receiver band across the lower glass: an ejection port in the middle,
// steel on both sides. `front` draws the parts that cover the chamber and
// the rear; otherwise the dark inside of the port.
constexpr double kPortL = -34;
constexpr double kPortR = 30;
constexpr double kRecTop = 24;
constexpr double kRecBottom = 46;

void receiver(Canvas& c, bool front) {
  const Gradient steel = Gradient::linear(
      0, kRecTop, 0, kRecBottom,
      {{0, Color::hex(0x4a5668)}, {0.25, Color::hex(0x2a3340)}, {1, Color::hex(0x0f131a)}});
  if (!front) {
    c.beginPath();
    c.rect(kPortL, kRecTop + 3, kPortR - kPortL, kRecBottom - kRecTop - 6);
    c.fill(Color::hex(0x05070a));
    return;
  }
  c.beginPath();
  c.rect(-R - 4, kRecTop, kPortL + R + 4, kRecBottom - kRecTop);
  c.rect(kPortR, kRecTop, R + 4 - kPortR, kRecBottom - kRecTop);
  c.fill(steel);
  line(c, -R, kRecTop + 0.5, kPortL, kRecTop + 0.5, Color::hex(0x8394aa, 0.6), 0.8);
  line(c, kPortR, kRecTop + 0.5, R, kRecTop + 0.5, Color::hex(0x8394aa, 0.6), 0.8);
  // The port's rails above and below.
  c.fillRect(kPortL, kRecTop, kPortR - kPortL, 3, Color::hex(0x1d2430));
  c.fillRect(kPortL, kRecBottom - 3, kPortR - kPortL, 3, Color::hex(0x1d2430));
}

// The band of the glass the reload's props reach into, in the glass's
// frame: below the charging handle's top (kRecTop - 10) and the receiver's
// corners turned by the reload's tilt.
constexpr Rect kPropsBand{-R - 1, kRecTop - 12, 2 * R + 2, R + 1 - (kRecTop - 12)};

// The receiver, `c` tilted by the pose. At the hold tilt of a reload each side
// of it is one bitmap, the same for every gun.
void drawReceiver(Canvas& c, const ScopePose& p, bool front) {
  if (p.rot != kReloadTilt) {
    receiver(c, front);
    return;
  }
  c.restore();  // the pose's tilt: the bitmap carries it
  const Rect area = front ? Rect{-R - 9, 16, 2 * R + 18, 38} : Rect{-40, 22, 72, 26};
  c.cached(front ? "scope.receiver.front" : "scope.receiver.back", area, [front](Canvas& cc) {
    cc.rotate(kReloadTilt);
    receiver(cc, front);
  });
  c.save();
  c.rotate(p.rot);
}

void drawReloadProps(Canvas& c, const GunData& g, const ScopePose& p) {
  // The props fade with the eye coming back to the glass.
  const double fade = clamp01(p.dim / kReloadDim * 1.3);
  if (fade <= 0) return;
  // At full strength there is no group to fade.
  const bool layered = fade < 1;
  if (layered) c.beginLayer();
  c.save();
  c.rotate(p.rot);
  drawReceiver(c, p, false);
  if (g.singleShot()) {
    // Bolt up and back, a round dropped into the port, bolt forward and down.
    const double lift = p.rack > 0 ? 1 - span(p.rack, 0.7, 1) : span(p.pullOut, 0, 0.4);
    const double back = p.rack > 0 ? 1 - motion::easeInOut(span(p.rack, 0, 0.7))
                                   : motion::easeInOut(span(p.pullOut, 0.4, 1));
    const double face = kPortL + 40 * back;
    if (p.insert > 0) {
      const double mid = (kRecTop + kRecBottom) / 2;
      const double y = mid + (R + 10 - mid) * (1 - motion::easeOut(p.insert));
      c.save();
      c.translate(p.rack > 0 ? face : kPortL + 40, y);
      roundLying(c, 38, 10);
      c.restore();
    }
    // Bolt body seen through the port.
    c.save();
    c.beginPath();
    c.rect(kPortL, kRecTop + 3, kPortR - kPortL, kRecBottom - kRecTop - 6);
    c.clip();
    c.roundedRect(face, kRecTop + 4, 56, kRecBottom - kRecTop - 8, 4);
    c.fill(Gradient::linear(
        0, kRecTop + 4, 0, kRecBottom - 4,
        {{0, Color::hex(0xaab6c6)}, {0.4, Color::hex(0x687688)}, {1, Color::hex(0x2a323e)}}));
    c.fillRect(face + 2, kRecTop + 6, 1.4, kRecBottom - kRecTop - 12, Color::hex(0x1a2029, 0.8));
    c.restore();
    drawReceiver(c, p, true);
    // The handle turns up and rides back with the bolt.
    const double px = face + 48;
    const double py = kRecBottom - 4;
    const double a = (kPi / 2 - 0.25) * (1 - lift) - 0.35 * lift;
    const double kx = px + std::cos(a) * 20;
    const double ky = py + std::sin(a) * 20;
    line(c, px, py, kx, ky, Color::hex(0x222a35), 4);
    c.circle(kx, ky, 5.5);
    c.fill(Gradient::radialFrom(kx - 1.8, ky - 1.8, 0.5, 6.5,
                                {{0, Color::hex(0x7d8ca2)}, {1, Color::hex(0x121820)}}));
  } else {
    // The empty magazine drops, the full one rises into the well and seats;
    // then the charging handle is pulled and let go.
    const double well = kRecBottom - 2;
    const double wx = -6;
    if (p.pullOut > 0 && p.pullOut < 1) {
      c.save();
      c.translate(wx, well + 90 * motion::easeIn(p.pullOut));
      c.rotate(0.2 * p.pullOut);
      boxMagazine(c, 26, 60);
      c.restore();
    }
    if (p.insert > 0) {
      const double e = motion::easeOut(p.insert);
      c.save();
      c.translate(wx + 12 * (1 - e), well + 4 + 96 * (1 - e));
      c.rotate(-0.22 * (1 - e));
      boxMagazine(c, 26, 60);
      c.restore();
    }
    drawReceiver(c, p, true);
    const double pull = bump(p.rack, 0, 1);
    const double hx = kPortR + 14 + 22 * pull;
    c.roundedRect(hx - 3, kRecTop - 7, 6, 9, 1.5);
    c.fill(Color::hex(0x2a3340));
    c.roundedRect(hx - 7, kRecTop - 10, 14, 5, 2);
    c.fill(Gradient::linear(0, kRecTop - 10, 0, kRecTop - 5,
                            {{0, Color::hex(0x7d8ca2)}, {1, Color::hex(0x1a2029)}}));
  }
  if (p.seat > 0) glow(c, -4, kRecBottom, 30, Color::hex(0xfff3d0, 0.35 * p.seat));
  c.restore();
  if (layered) c.endLayer(fade);
}

// The spent case tumbling away to the upper right, outside the glass.
void drawEjectedCase(Canvas& c, double t) {
  const double x = R * 0.55 + 70 * t;
  const double y = -R * 0.1 - 60 * t + 90 * t * t;
  c.save();
  c.translate(x, y);
  c.rotate(t * 9);
  c.beginPath();
  c.roundedRect(-1.8, -6, 3.6, 12, 1);
  c.fill(Gradient::linear(-1.8, 0, 1.8, 0, {{0, kBrassDark}, {0.5, kBrassLight}, {1, kBrass}}));
  c.restore();
}

std::string powerText(double m) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%gx", m);
  return buf;
}

}  // namespace

// ---------------------------------------------------------------- motion

ScopePose scopePose(const GunData& g, int frame) {
  ScopePose p;
  if (frame >= 2 && frame < g.fireLast) {
    const double t = frame - 2;
    const double len = g.fireLast - 2;
    const double kickScale = g.kick;
    // The kick: up at once, then a damped settle.
    const double settle = std::min(12.0, len * 0.45);
    double k = 0;
    if (t <= 1) {
      k = 0.55 + 0.45 * t;
    } else if (t - 1 < settle) {
      const double u = (t - 1) / settle;
      k = (1 - u) * (1 - u) * std::cos(u * kPi * 1.6);
    }
    if (k != 0) {
      const double u = std::max(0.0, (t - 1) / settle);
      p.dy = -kickScale * k;
      p.dx = kickScale * 0.22 * std::sin(t * 1.3 + 0.4) * (1 - std::min(u, 1.0));
      p.rot = -0.03 * k * kickScale / 14;
    }
    p.flash = t <= 1 ? 1 : t < 4 ? 1 - (t - 1) / 3 : 0;
    p.smoke = bump(t, 0, 9) * 0.5;
    if (g.boltAction) {
      const double t0 = len * 0.42;
      const double t1 = len * 0.9;
      if (t > t0 && t < t1) {
        const double q = (t - t0) / (t1 - t0);
        const double env = std::sin(kPi * q);
        p.dx += 7 * env;
        p.dy += 5 * env;
        p.rot += 0.05 * std::sin(2 * kPi * q);
        if (q > 0.3) p.eject = (q - 0.3) / 0.7;
      }
    } else {
      const double span = std::min(8.0, len - 2);
      if (t >= 1 && t < 1 + span) p.eject = (t - 1) / span;
    }
    return p;
  }
  const int ready = g.readyFrame();
  if (frame >= g.reloadStart && frame < ready) {
    const double q = static_cast<double>(frame - g.reloadStart) / (ready - g.reloadStart);
    p.reload = q;
    const double dipIn = motion::easeOut(span(q, 0, 0.14));
    const double rise = motion::easeInOut(span(q, 0.82, 1));
    const double env = dipIn * (1 - rise);
    p.pullOut = span(q, 0.06, 0.24);
    p.insert = span(q, 0.24, 0.46);
    p.seat = bump(q, 0.44, 0.54);
    p.rack = span(q, 0.56, 0.78);
    p.dim = kReloadDim * env;
    p.dy = 30 * env + 3 * p.seat + 4 * bump(p.rack, 0, 1) * env;
    p.dx = -6 * env + 6 * bump(p.rack, 0, 1) * env;
    p.rot = kReloadTilt * env;
    if (g.singleShot() && p.pullOut > 0.4 && p.pullOut < 1) p.eject = (p.pullOut - 0.4) / 0.6;
    return p;
  }
  if (g.singleShot() && frame >= g.refill && frame <= g.scopeFrames) {
    p.ready = 1 - static_cast<double>(frame - g.refill) / (g.scopeFrames - g.refill + 1);
  }
  return p;
}

// ---------------------------------------------------------------- layers
//
// The scope is composed from bitmaps. A level pose with nothing happening
// inside the glass is the whole scope in one bitmap per gun (and grain),
// drawn by the lens; the glass and overlay layers then draw nothing. During a
// shot or a reload, whatever is round about the centre of the glass (the
// vignette, the tube, the surround, the flash's glow, the coated glass's wash)
// is shifted by the pose but never tilted, so one bitmap serves every frame;
// what tilts (reticle, overlay and tube marks, reload props) is drawn, as a
// bitmap for each of those frames would cost more memory than it saves.

namespace {

// The glass's box, with a little room for its antialiased edge.
constexpr Rect kGlassArea{-R - 1, -R - 1, 2 * R + 2, 2 * R + 2};
// The box of the ring bitmap: the glass, the tube, the eyepiece's glow and
// the surround around them. The surround beyond it is plain rectangles.
constexpr double kRingHalf = R + 30;
constexpr Rect kRingArea{-kRingHalf, -kRingHalf, 2 * kRingHalf, 2 * kRingHalf};
// The rectangles reach this far into the ring's box, where its bitmap is
// surround too, so no seam shows between them.
constexpr double kRingOverlap = 2;
// The surround reaches past the stage wherever the scope is held.
constexpr Rect kSurroundReach{-1400, -1000, 2800, 2000};

bool plain(const ScopePose& p) {
  return p.rot == 0 && p.smoke == 0 && p.flash == 0 && p.dim == 0 && p.reload < 0;
}

// The middle of a reload: the gun held at one tilt, the eye off the glass
// (its dimming then at its full, fixed strength), for many frames. The glass
// with its tint, reticle, overlay and dimming is then one bitmap, drawn by
// the lens, and so are the ring, the reload's track and the tube's marks.
bool heldReload(const ScopePose& p) {
  return p.reload >= 0 && p.rot == kReloadTilt;
}

std::string gunKey(const char* layer, const GunData& g) {
  return std::string("scope.") + layer + "." + g.label();
}

void drawTint(Canvas& c, const GunData& g) {
  fillGlass(c, g.tint);
}

void drawOverlay(Canvas& c, const GunData& g, int grain) {
  drawOverlayWash(c, g);
  drawOverlayMarks(c, g, grain);
}

void drawLamp(Canvas& c, const GunData& g, int tick) {
  if (!hasOverlayLamp(g)) return;
  const bool on = overlayLampOn(g, tick);
  c.cached(gunKey(on ? "lamp.on" : "lamp.off", g), overlayLampArea(g),
           [&g, on](Canvas& cc) { drawOverlayLamp(cc, g, on); });
}

// The glass's rim and its reflections, then the surround inside the ring's
// box, the eyepiece and the tube.
void drawRing(Canvas& c) {
  // Vignette towards the rim, with a cool fringe.
  c.circle(0, 0, R);
  c.fill(Gradient::radialFrom(0, 0, R * 0.6, R,
                              {{0, Color::hex(0x000000, 0)},
                               {0.7, Color::hex(0x000000, 0.22)},
                               {1, Color::hex(0x000000, 0.82)}}));
  ring(c, R - 1.6, palette::tealBright.withAlpha(0.10), 1.2);
  // A crescent of light from the room along the upper left of the glass.
  c.beginPath();
  c.addCircle(0, 0, R - 2);
  c.addCircle(R * 0.09, R * 0.12, R - 3);
  c.fill(Gradient::linear(-R * 0.7, -R * 0.7, 0, 0,
                          {{0, Color::hex(0xffffff, 0.16)}, {1, Color::hex(0xffffff, 0)}}),
         true);
  c.ellipse(-R * 0.36, -R * 0.42, R * 0.16, R * 0.07);
  c.fill(Gradient::radialFrom(-R * 0.36, -R * 0.42, 0, R * 0.16,
                              {{0, Color::hex(0xffffff, 0.07)}, {1, Color::hex(0xffffff, 0)}}));

  c.beginPath();
  c.rect(kRingArea.x, kRingArea.y, kRingArea.width, kRingArea.height);
  c.addCircle(0, 0, R);
  c.fill(kSurround, true);
  // The eyepiece rubber just outside the tube catches a little light.
  c.beginPath();
  c.addCircle(0, 0, R + 26);
  c.addCircle(0, 0, R);
  c.fill(Gradient::radialFrom(
             0, 0, R + 4, R + 26,
             {{0, palette::navyLight.withAlpha(0.3)}, {1, palette::navyLight.withAlpha(0)}}),
         true);
  // The tube: dark anodised metal lit from above.
  c.beginPath();
  c.addCircle(0, 0, R + 6.5);
  c.addCircle(0, 0, R);
  c.fill(Gradient::linear(
             0, -R - 6, 0, R + 6,
             {{0, Color::hex(0x2c3646)}, {0.45, Color::hex(0x10151d)}, {1, Color::hex(0x07090d)}}),
         true);
  ring(c, R + 0.5, palette::steel.withAlpha(0.9), 0.9);
  ring(c, R + 6.2, palette::tealBright.withAlpha(0.14), 0.7);
}

// The marks and the power engraved on the tube: they tilt with the gun.
void drawTubeMarks(Canvas& c, const GunData& g) {
  for (int i = 0; i < 12; ++i) {
    const double a = i * kPi / 6;
    const double r0 = R + 1.8;
    const double r1 = R + (i % 3 == 0 ? 5.0 : 3.4);
    line(c, std::cos(a) * r0, std::sin(a) * r0, std::cos(a) * r1, std::sin(a) * r1,
         palette::inkMuted.withAlpha(0.55), 0.5);
  }
  smallText(c, powerText(g.magnification), 0, R + 14.5, 6, palette::inkDim.withAlpha(0.75),
            Align::Center, Font::CondensedBold);
}

// The surround beyond the ring's box: four rectangles in one fill.
void drawSurroundBeyondRing(Canvas& c) {
  const Rect& s = kSurroundReach;
  const double in = kRingHalf - kRingOverlap;
  c.beginPath();
  c.rect(s.x, s.y, s.width, -s.y - in);
  c.rect(s.x, in, s.width, s.bottom() - in);
  c.rect(s.x, -kRingHalf - 1, -s.x - in, 2 * kRingHalf + 2);
  c.rect(in, -kRingHalf - 1, s.right() - in, 2 * kRingHalf + 2);
  c.fill(kSurround);
}

// The eye off the glass during a reload darkens it.
Color reloadDim(double dim) {
  return Color::hex(0x03060b, dim);
}

// The reload's props inside the glass.
void drawReloadInside(Canvas& c, const GunData& g, const ScopePose& pose) {
  if (pose.reload < 0) return;
  // The props show through the glass only, and only its lower part: the
  // clip to that band spares the drawing of what the surround hides and
  // keeps their fading group small.
  c.save();
  c.beginPath();
  c.rect(kPropsBand.x, kPropsBand.y, kPropsBand.width, kPropsBand.height);
  c.clip();
  drawReloadProps(c, g, pose);
  c.restore();
}

// What happens inside the glass: darkening, flash and the reload.
void drawLensInside(Canvas& c, const GunData& g, const ScopePose& pose) {
  if (pose.smoke > 0) fillGlass(c, Color::hex(0x1a140e, 0.45 * pose.smoke));
  if (pose.flash > 0) {
    // The glow's colours all fade with the flash, so one bitmap of the full
    // flash, faded, serves every step of it.
    const double f = pose.flash;
    c.cachedFaded("scope.flash", kGlassArea, f, [](Canvas& cc) {
      cc.circle(0, 0, R);
      cc.fill(Gradient::radialFrom(0, R * 0.15, 0, R * 1.05,
                                   {{0, Color::hex(0xfff6d8, 0.95)},
                                    {0.35, Color::hex(0xffb547, 0.6)},
                                    {1, Color::hex(0xff4a22, 0.25)}}));
    });
    // Spikes of the muzzle blast.
    c.save();
    c.rotate(pose.rot);
    c.beginPath();
    for (int i = 0; i < 6; ++i) {
      const double a = i * kPi / 3 + 0.3;
      const double len = R * (0.55 + 0.25 * (i % 2)) * f;
      c.moveTo(std::cos(a + 0.08) * 4, std::sin(a + 0.08) * 4 + R * 0.15);
      c.lineTo(std::cos(a) * len, std::sin(a) * len + R * 0.15);
      c.lineTo(std::cos(a - 0.08) * 4, std::sin(a - 0.08) * 4 + R * 0.15);
    }
    c.fill(Color::hex(0xfffbe8, 0.7 * f));
    c.restore();
  }
  if (pose.dim > 0) fillGlass(c, reloadDim(pose.dim));
  drawReloadInside(c, g, pose);
}

// Above the tube: the spent case, the reload's progress and the ready glint.
void drawLensTop(Canvas& c, const ScopePose& pose, int tick) {
  const bool tilted = pose.rot != 0;
  if (tilted) {
    c.save();
    c.rotate(pose.rot);
  }
  if (pose.eject >= 0 && pose.eject < 1) drawEjectedCase(c, pose.eject);
  if (pose.reload >= 0) {
    c.beginPath();
    c.arc(0, 0, R + 9, -kPi / 2, -kPi / 2 + 2 * kPi * pose.reload);
    c.stroke(palette::amber, 2.2);
  }
  if (pose.reload >= 0) {
    const bool on = tick % 16 < 11;
    drawTrackedText(c, "RELOADING", 0, R + 26, 7, Font::CondensedBold,
                    palette::amber.withAlpha(on ? 0.95 : 0.55), 1.4, Align::Center);
  }
  if (pose.ready > 0) {
    ring(c, R + 9, palette::lampOn.withAlpha(0.8 * pose.ready), 2.2);
    drawTrackedText(c, "READY", 0, R + 26, 7, Font::CondensedBold,
                    palette::lampOn.withAlpha(pose.ready), 1.4, Align::Center);
  }
  if (tilted) c.restore();
}

}  // namespace

void drawScopeGlass(Canvas& c, const GunData& g, const ScopePose& pose) {
  if (plain(pose) || heldReload(pose)) return;  // part of the lens's bitmap
  c.save();
  c.translate(pose.dx, pose.dy);
  // Moments of a shot: the reticle is cheap enough to draw, and a bitmap
  // for each of their frames would cost more than it saves.
  drawTint(c, g);
  if (pose.rot != 0) c.rotate(pose.rot);
  drawReticle(c, g);
  c.restore();
}

void drawScopeOverlay(Canvas& c, const GunData& g, const ScopePose& pose, int tick) {
  if (plain(pose) || heldReload(pose)) return;  // part of the lens's bitmap
  const int grain = grainOf(g, tick);
  c.save();
  c.translate(pose.dx, pose.dy);
  // The wash is round and costly: a bitmap; the marks are drawn.
  if (hasOverlayWash(g)) {
    c.cached(gunKey("wash", g), kGlassArea, [&g](Canvas& cc) { drawOverlayWash(cc, g); });
  }
  if (pose.rot != 0) c.rotate(pose.rot);
  drawOverlayMarks(c, g, grain);
  c.restore();
}

void drawScopeLens(Canvas& c, const GunData& g, const ScopePose& pose, int tick) {
  c.save();
  c.translate(pose.dx, pose.dy);
  if (plain(pose)) {
    const int grain = grainOf(g, tick);
    c.cached(gunKey("view", g) + ".grain" + std::to_string(grain), kRingArea,
             [&g, grain](Canvas& cc) {
               drawTint(cc, g);
               drawReticle(cc, g);
               drawOverlay(cc, g, grain);
               drawRing(cc);
               drawTubeMarks(cc, g);
             });
    drawLamp(c, g, tick);
  } else if (heldReload(pose)) {
    const int grain = grainOf(g, tick);
    c.cached(gunKey("view.reload", g) + ".grain" + std::to_string(grain), kGlassArea,
             [&g, grain](Canvas& cc) {
               drawTint(cc, g);
               cc.save();
               cc.rotate(kReloadTilt);
               drawReticle(cc, g);
               cc.restore();
               // The overlay of the guns that have one: its wash is round, its marks tilt.
               if (g.slot >= 2) {
                 drawOverlayWash(cc, g);
                 cc.save();
                 cc.rotate(kReloadTilt);
                 drawOverlayMarks(cc, g, grain);
                 cc.restore();
               }
               fillGlass(cc, reloadDim(kReloadDim));
             });
    drawReloadInside(c, g, pose);
    c.cached(gunKey("ring.reload.held", g), kRingArea, [&g](Canvas& cc) {
      drawRing(cc);
      ring(cc, R + 9, palette::amber.withAlpha(0.16), 2.2);
      cc.rotate(kReloadTilt);
      drawTubeMarks(cc, g);
    });
    if (hasOverlayLamp(g)) {
      c.save();
      c.rotate(pose.rot);
      drawOverlayLamp(c, g, overlayLampOn(g, tick));
      c.restore();
    }
  } else {
    drawLensInside(c, g, pose);
    // A reload's track around the tube is round too: it comes with the ring.
    const bool reloading = pose.reload >= 0;
    c.cached(reloading ? "scope.ring.reload" : "scope.ring", kRingArea, [reloading](Canvas& cc) {
      drawRing(cc);
      if (reloading) ring(cc, R + 9, palette::amber.withAlpha(0.16), 2.2);
    });
    c.save();
    if (pose.rot != 0) c.rotate(pose.rot);
    drawTubeMarks(c, g);
    // The lamps sit over the ring here as they do over the scope's bitmap at rest.
    if (hasOverlayLamp(g)) drawOverlayLamp(c, g, overlayLampOn(g, tick));
    c.restore();
  }
  drawSurroundBeyondRing(c);
  drawLensTop(c, pose, tick);
  c.restore();
}

// ---------------------------------------------------------------- magazine

namespace {

// The size of the rounds shown in the magazine display.
struct RoundLook {
  double w;
  double h;
  double gap;
};
RoundLook roundLook(const GunData& g) {
  return g.singleShot() ? RoundLook{9, 22, 0} : RoundLook{6.5, 19, 4.5};
}
double roundX(const GunData& g, int i) {
  const RoundLook r = roundLook(g);
  return 12 + i * (r.w + r.gap);
}

// What the text under the count says.
enum class MagazineState { Rounds, Empty, Reload, ReloadDim, Loading };

MagazineState magazineState(const MagazineView& v, bool blinkOn) {
  if (v.loading >= 0) return MagazineState::Loading;
  if (v.warn) return blinkOn ? MagazineState::Reload : MagazineState::ReloadDim;
  return v.loaded == 0 ? MagazineState::Empty : MagazineState::Rounds;
}

// The panel and its edge, lit red while the warning blinks on.
void drawMagazineBase(Canvas& c, bool edgeLit) {
  const Rect& box = scope_layout::kMagazinePanel;
  drawSoftShadow(c, 0, 0, box.width, box.height, 7, 4, 0.4);
  c.roundedRect(0, 0, box.width, box.height, 7);
  c.fill(Gradient::linear(
      0, 0, 0, box.height,
      {{0, palette::navy.withAlpha(0.88)}, {1, palette::navyDeep.withAlpha(0.92)}}));
  const Color edge = edgeLit ? palette::danger : palette::tealBright.withAlpha(0.35);
  c.roundedRect(0.5, 0.5, box.width - 1, box.height - 1, 6.5);
  c.stroke(edge, edgeLit ? 1.4 : 0.8);
}

// The gun's name, its rounds (`ghosts` of the empty ones filling in during a
// reload), the count and the state.
void drawMagazineContent(Canvas& c, const GunData& g, int loaded, int ghosts, MagazineState state) {
  const Rect& box = scope_layout::kMagazinePanel;
  std::string name = g.name;
  for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  const double nameSize = fitTextSize(c, name, 6.2, Font::CondensedBold, 92);
  drawTrackedText(c, name, 8, 10.5, nameSize, Font::CondensedBold, palette::inkDim, 0.5);

  // Rounds: brass when loaded, outlines when spent.
  const int cap = g.rounds;
  const RoundLook r = roundLook(g);
  for (int i = 0; i < cap; ++i) {
    const bool live = i < loaded;
    c.save();
    c.translate(roundX(g, i), 35);
    if (!live && i < loaded + ghosts) {
      c.beginLayer();
      cartridge(c, r.w, r.h, true);
      c.endLayer(0.35);
    } else {
      cartridge(c, r.w, r.h, live);
    }
    c.restore();
  }

  const double tx = box.width - 10;
  const std::string count = std::to_string(loaded) + "/" + std::to_string(cap);
  c.text(count, tx, 26, 14, Font::MonoBold, loaded > 0 ? palette::ink : palette::danger,
         Align::Right);
  switch (state) {
    case MagazineState::Loading:
      drawTrackedText(c, "LOADING", tx, 35, 5.5, Font::CondensedBold, palette::amber, 0.8,
                      Align::Right);
      break;
    case MagazineState::Reload:
    case MagazineState::ReloadDim:
      drawTrackedText(c, "RELOAD", tx, 35, 5.5, Font::CondensedBold,
                      palette::danger.withAlpha(state == MagazineState::Reload ? 1 : 0.45), 0.8,
                      Align::Right);
      break;
    case MagazineState::Empty:
      drawTrackedText(c, "EMPTY", tx, 35, 5.5, Font::CondensedBold, palette::danger, 0.8,
                      Align::Right);
      break;
    case MagazineState::Rounds:
      drawTrackedText(c, "ROUNDS", tx, 35, 5.5, Font::CondensedBold, palette::inkMuted, 0.8,
                      Align::Right);
      break;
  }
}

// The round just fired flies up out of its slot and fades.
void drawSpentRound(Canvas& c, const GunData& g, int slot, double spent) {
  const RoundLook r = roundLook(g);
  c.save();
  c.translate(roundX(g, slot), 35 - 10 * (1 - spent));
  // The fade's group is kept to the round.
  c.beginPath();
  c.rect(-r.w / 2 - 1, -r.h - 1, r.w + 2, r.h + 2);
  c.clip();
  c.beginLayer();
  cartridge(c, r.w, r.h, true);
  c.endLayer(spent * 0.8);
  c.restore();
}

}  // namespace

namespace {

// The magazine display as it shows when solid.
void drawMagazineSolid(Canvas& c, const GunData& g, const MagazineView& v, int tick) {
  const bool blinkOn = v.warn && tick % 20 < 12;
  const Rect& box = scope_layout::kMagazinePanel;
  // The panel with its soft shadow around it.
  const Rect area{box.x - 5, box.y - 5, box.width + 10, box.height + 10};
  c.cached(blinkOn ? "scope.magazine.warn" : "scope.magazine.calm", area,
           [blinkOn](Canvas& cc) { drawMagazineBase(cc, blinkOn); });
  // The flashes and the flying round change every frame; they are drawn over
  // the bitmaps, which change only with the count, the ghosts and the state.
  if (v.empty > 0) {
    c.roundedRect(0, 0, box.width, box.height, 7);
    c.fill(palette::danger.withAlpha(0.35 * v.empty));
  }
  int ghosts = 0;
  if (v.loading >= 0) {
    const int filled = static_cast<int>(std::ceil(v.loading * g.rounds - 1e-9));
    ghosts = std::clamp(filled - v.loaded, 0, g.rounds - v.loaded);
  }
  const MagazineState state = magazineState(v, blinkOn);
  c.cached("scope.magazine." + g.label() + "." + std::to_string(v.loaded) + "." +
               std::to_string(ghosts) + "." + std::to_string(static_cast<int>(state)),
           area, [&g, v, ghosts, state](Canvas& cc) {
             drawMagazineContent(cc, g, v.loaded, ghosts, state);
           });
  if (v.spent > 0 && v.loaded < g.rounds) drawSpentRound(c, g, v.loaded, v.spent);
}

// The outline a control fades to while the lens is under it: its edge and
// what it says, thin and light, so the scene shows through.
constexpr double kOutlineAlpha = 0.55;

void paintMagazineOutline(Canvas& c, const std::string& count, bool empty) {
  const Rect& box = scope_layout::kMagazinePanel;
  c.roundedRect(0.75, 0.75, box.width - 1.5, box.height - 1.5, 7);
  c.stroke(palette::ink.withAlpha(0.8), 1.2);
  c.text(count, box.width - 10, 26, 14, Font::MonoBold,
         empty ? palette::danger : palette::ink.withAlpha(0.9), Align::Right);
}

}  // namespace

void drawMagazine(Canvas& c, const GunData& g, const MagazineView& v, int tick, double veil) {
  veil = std::clamp(veil, 0.0, 1.0);
  if (veil < 1) {
    if (veil <= 0) {
      drawMagazineSolid(c, g, v, tick);
    } else {
      const Rect& box = scope_layout::kMagazinePanel;
      c.save();
      c.beginPath();
      c.rect(box.x - 5, box.y - 5, box.width + 10, box.height + 10);
      c.clip();
      c.beginLayer();
      drawMagazineSolid(c, g, v, tick);
      c.endLayer(1 - veil);
      c.restore();
    }
  }
  if (veil > 0) {
    const Rect& box = scope_layout::kMagazinePanel;
    const std::string count = std::to_string(v.loaded) + "/" + std::to_string(g.rounds);
    drawCachedFaded(c, layerKey("scope.magazine.outline", count, v.loaded == 0),
                    {-1, -1, box.width + 2, box.height + 2}, veil * kOutlineAlpha,
                    [&count, &v](Canvas& cc) { paintMagazineOutline(cc, count, v.loaded == 0); });
  }
}

// ---------------------------------------------------------------- buttons

namespace {

void drawFireButtonFace(Canvas& c, bool pressed, bool ready) {
  const Rect& b = scope_layout::kFireButton;
  const double cx = b.width / 2;
  const double cy = b.height / 2 + (pressed ? 2 : 0);
  const double r = b.width / 2 - 3;
  c.circle(b.width / 2, b.height / 2 + 2.5, r + 1);
  c.fill(palette::shadow);
  const Color top = ready ? (pressed ? palette::accent : palette::accentLight) : palette::grey;
  const Color bottom =
      ready ? (pressed ? Color::hex(0x8a200a) : palette::accentDark) : palette::greyDark;
  c.circle(cx, cy, r);
  c.fill(Gradient::linear(0, cy - r, 0, cy + r, {{0, top}, {1, bottom}}));
  c.circle(cx, cy, r);
  c.stroke(Color::hex(0x000000, 0.5), 1.2);
  c.circle(cx, cy, r - 1.6);
  c.stroke(Color::hex(0xffffff, ready ? 0.35 : 0.15), 0.8);
  // Glyph: a crosshair.
  const Color ink = ready ? palette::ink : palette::inkGrey;
  const double gy = cy - 4;
  c.circle(cx, gy, 9);
  c.stroke(ink, 2);
  line(c, cx - 14, gy, cx - 5, gy, ink, 2);
  line(c, cx + 5, gy, cx + 14, gy, ink, 2);
  line(c, cx, gy - 14, cx, gy - 5, ink, 2);
  line(c, cx, gy + 5, cx, gy + 9.5, ink, 2);
  dot(c, cx, gy, 1.6, ink);
  drawTrackedText(c, "FIRE", cx, cy + 17, 7.5, Font::CondensedBold, ink, 1.2, Align::Center);
}

// The reload glyph: two arrows chasing each other round, above the
// button's centre (cx, cy).
void drawReloadGlyph(Canvas& c, double cx, double cy, const Color& ink, double width) {
  const double gy = cy - 3.5;
  const double gr = 8;
  for (int i = 0; i < 2; ++i) {
    const double a0 = i * kPi + 0.35;
    const double a1 = a0 + kPi - 0.7;
    c.beginPath();
    c.arc(cx, gy, gr, a0, a1);
    c.stroke(ink, width);
    const double hx = cx + std::cos(a1) * gr;
    const double hy = gy + std::sin(a1) * gr;
    const double tx = -std::sin(a1);
    const double ty = std::cos(a1);
    c.beginPath();
    c.moveTo(hx + tx * 3.6, hy + ty * 3.6);
    c.lineTo(hx + std::cos(a1) * 3.2, hy + std::sin(a1) * 3.2);
    c.lineTo(hx - std::cos(a1) * 3.2, hy - std::sin(a1) * 3.2);
    c.closePath();
    c.fill(ink);
  }
}

// The face and its outline print the label at the same place and size, so
// that while one fades into the other the player reads one word.
void drawReloadLabel(Canvas& c, double cx, double cy, const Color& ink) {
  drawTrackedText(c, "RELOAD", cx, cy + 14.5, 6, Font::CondensedBold, ink, 0.8, Align::Center);
}

void drawReloadButtonFace(Canvas& c, bool pressed) {
  const Rect& b = scope_layout::kReloadButton;
  const double cx = b.width / 2;
  const double cy = b.height / 2 + (pressed ? 2 : 0);
  const double r = b.width / 2 - 3;
  c.circle(b.width / 2, b.height / 2 + 2.5, r);
  c.fill(palette::shadow);
  c.circle(cx, cy, r);
  c.fill(Gradient::linear(0, cy - r, 0, cy + r,
                          {{0, pressed ? palette::amberDim : Color::hex(0xffc66b)},
                           {1, pressed ? Color::hex(0x7a4d17) : palette::amberDim}}));
  c.circle(cx, cy, r);
  c.stroke(Color::hex(0x000000, 0.5), 1.1);
  const Color ink = Color::hex(0x2a1a06);
  drawReloadGlyph(c, cx, cy, ink, 2.2);
  drawReloadLabel(c, cx, cy, ink);
}

// The buttons' shadows fall a little below them.
constexpr double kButtonMargin = 2;
constexpr double kButtonShadow = 4;

}  // namespace

namespace {

// Like the face, the outline sinks with the press, so its glyph and label
// stay on the face's while the two cross-fade.
void paintFireOutline(Canvas& c, bool pressed) {
  const Rect& b = scope_layout::kFireButton;
  const double cx = b.width / 2;
  const double cy = b.height / 2 + (pressed ? 2 : 0);
  const double r = b.width / 2 - 3;
  const Color ink = palette::ink;
  c.circle(cx, cy, r);
  c.stroke(ink, 1.6);
  const double gy = cy - 4;
  c.circle(cx, gy, 9);
  c.stroke(ink, 1.2);
  line(c, cx - 14, gy, cx - 5, gy, ink, 1.2);
  line(c, cx + 5, gy, cx + 14, gy, ink, 1.2);
  line(c, cx, gy - 14, cx, gy - 5, ink, 1.2);
  drawTrackedText(c, "FIRE", cx, cy + 17, 7.5, Font::CondensedBold, ink, 1.2, Align::Center);
}

// The outline keeps the face's glyph and label where the face has them, the
// press included, so nothing is doubled while the two cross-fade.
void paintReloadOutline(Canvas& c, bool pressed) {
  const Rect& b = scope_layout::kReloadButton;
  const double cx = b.width / 2;
  const double cy = b.height / 2 + (pressed ? 2 : 0);
  const double r = b.width / 2 - 3;
  c.circle(cx, cy, r);
  c.stroke(palette::amber, 1.6);
  drawReloadGlyph(c, cx, cy, palette::amber, 1.2);
  drawReloadLabel(c, cx, cy, palette::amber);
}

Rect buttonArea(const Rect& b) {
  return {-kButtonMargin, -kButtonMargin, b.width + 2 * kButtonMargin,
          b.height + kButtonMargin + kButtonShadow};
}

}  // namespace

void drawFireButton(Canvas& c, bool pressed, bool ready, double veil) {
  const Rect& b = scope_layout::kFireButton;
  veil = std::clamp(veil, 0.0, 1.0);
  const std::string state = std::string(ready ? "" : "grey.") + (pressed ? "pressed" : "up");
  drawCachedFaded(c, "scope.fire." + state, buttonArea(b), 1 - veil,
                  [pressed, ready](Canvas& cc) { drawFireButtonFace(cc, pressed, ready); });
  drawCachedFaded(c, pressed ? "scope.fire.outline.pressed" : "scope.fire.outline", buttonArea(b),
                  veil * kOutlineAlpha * (ready ? 1 : 0.6),
                  [pressed](Canvas& cc) { paintFireOutline(cc, pressed); });
}

void drawReloadButton(Canvas& c, bool pressed, int tick, double veil) {
  const Rect& b = scope_layout::kReloadButton;
  veil = std::clamp(veil, 0.0, 1.0);
  const double cx = b.width / 2;
  const double r = b.width / 2 - 3;
  // A pulse calls for the reload: a thin ring, cheap to draw each frame.
  const double pulse = (tick % 24) / 24.0;
  c.circle(cx, b.height / 2, r + 1 + 2.5 * pulse);
  c.stroke(palette::amber.withAlpha(0.7 * (1 - pulse) * (1 - 0.5 * veil)), 1.6);
  drawCachedFaded(c, pressed ? "scope.reload.pressed" : "scope.reload.up", buttonArea(b), 1 - veil,
                  [pressed](Canvas& cc) { drawReloadButtonFace(cc, pressed); });
  drawCachedFaded(c, pressed ? "scope.reload.outline.pressed" : "scope.reload.outline",
                  buttonArea(b), veil * kOutlineAlpha,
                  [pressed](Canvas& cc) { paintReloadOutline(cc, pressed); });
}

ControlPlacement controlPlacement(bool leftHanded) {
  namespace L = scope_layout;
  const Rect magazine{L::kMagazinePos.x, L::kMagazinePos.y, L::kMagazinePanel.width,
                      L::kMagazinePanel.height};
  ControlPlacement p{L::kFireButton,
                     L::kReloadButton,
                     magazine,
                     {magazine.right(), L::kReloadButton.y, L::kReloadButton.x - magazine.right(),
                      320 - L::kReloadButton.y}};
  if (!leftHanded) return p;
  auto mirror = [](Rect r) {
    r.x = 480 - r.x - r.width;
    return r;
  };
  return {mirror(p.fire), mirror(p.reload), mirror(p.magazine), mirror(p.between)};
}

}  // namespace v2
