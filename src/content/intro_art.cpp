#include "content/intro_art.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "content/art_kit.hpp"
#include "content/menu_art.hpp"
#include "content/motion.hpp"
#include "content/ui_kit.hpp"

namespace v2 {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kStageW = 480;
constexpr double kStageH = 320;

using motion::smooth;
using motion::span;
double easeInOutSine(double t) {
  return 0.5 - 0.5 * std::cos(kPi * t);
}

constexpr double kTargetX = 356;
constexpr double kTargetY = 196;
constexpr double kZoom = 2.4;
// The part of the city ever seen through the scope (its centre's path plus the
// lens radius over the zoom, from x -109 to 387 and y 143 to 251 over the
// sweep, the kick and the lens growing at the shot), cached as one bitmap at
// the zoomed resolution.
constexpr Rect kZoomArea{0, 142, 390, 110};

void drawLensLogo(Canvas& c, double cx, double cy, double r, double f) {
  // Glass: a deep teal lens with a bright rim.
  c.circle(cx, cy, r);
  c.fill(Gradient::radialFrom(
      cx - r * 0.3, cy - r * 0.35, r * 0.05, r * 1.25,
      {{0, Color::hex(0x2c8c92)}, {0.55, Color::hex(0x123a4e)}, {1, Color::hex(0x050c18)}}));
  c.circle(cx, cy, r);
  c.stroke(palette::ink.withAlpha(0.9), r * 0.09);
  c.circle(cx, cy, r * 0.72);
  c.stroke(palette::tealBright.withAlpha(0.35), r * 0.025);
  // Crosshair with a gap in the middle and an accent centre.
  art::crosshairPath(c, cx, cy, r * 0.2, r * 0.86);
  c.stroke(palette::ink.withAlpha(0.85), r * 0.035);
  c.circle(cx, cy, r * 0.06);
  c.fill(palette::accent);
  // A reflection that slides round the glass while the ident is up.
  const double a = -2.6 + f * 0.012;
  c.save();
  c.circle(cx, cy, r * 0.95);
  c.clip();
  c.beginPath();
  c.arc(cx, cy, r * 0.8, a, a + 0.9);
  c.stroke(Color::hex(0xffffff, 0.55), r * 0.07);
  c.beginPath();
  c.arc(cx, cy, r * 0.8, a + 1.1, a + 1.25);
  c.stroke(Color::hex(0xffffff, 0.4), r * 0.07);
  c.restore();
}

// Draws a cached layer under an empty clip, so its bitmap is built without
// showing and the cost falls on a frame that is black anyway.
void warm(Canvas& c, const std::function<void(Canvas&)>& draw) {
  c.save();
  c.beginPath();
  c.rect(0, 0, 0, 0);
  c.clip();
  draw(c);
  c.restore();
}

void drawIdent(Canvas& c, double f) {
  c.fillRect(0, 0, kStageW, kStageH, Color::hex(0x010204));
  const double alpha = smooth(span(f, 3, 22)) * (1 - smooth(span(f, 52, 69)));
  if (alpha <= 0) {
    if (f >= 69) {
      warm(c, drawMenuBackground);
      // The zoomed city is cached under the scope's zoom; warm it at that scale.
      c.save();
      c.scale(kZoom, kZoom);
      warm(c, [](Canvas& cc) { cc.cached(kIntroZoomCacheKey, kZoomArea, drawMenuCity); });
      c.restore();
    }
    return;
  }
  c.beginLayer();
  // A soft glow behind the logo.
  c.circle(240, 118, 90);
  c.fill(Gradient::radialFrom(
      240, 118, 0, 90, {{0, palette::teal.withAlpha(0.22)}, {1, palette::teal.withAlpha(0)}}));
  drawLensLogo(c, 240, 118, 34, f);
  drawTrackedText(c, "NIGHTGLASS", 240, 190, 24, Font::CondensedBold, palette::ink, 6,
                  Align::Center);
  const double sw = measureTrackedText(c, "STUDIO", 10, Font::CondensedBold, 6);
  drawTrackedText(c, "STUDIO", 240, 210, 10, Font::CondensedBold, palette::tealBright, 6,
                  Align::Center);
  c.fillRect(240 - sw / 2 - 40, 206, 30, 1, palette::tealBright.withAlpha(0.5));
  c.fillRect(240 + sw / 2 + 10, 206, 30, 1, palette::tealBright.withAlpha(0.5));
  c.endLayer(alpha);
}

// The scope's view: where it points and how big it is.
struct Scope {
  double x = 0;
  double y = 0;
  double r = 64;
  double alpha = 0;
  bool hit = false;  // the shot has been fired
};

Scope scopeAt(double f) {
  Scope s;
  if (f < 82 || f >= 158) return s;
  s.alpha = smooth(span(f, 82, 92)) * (1 - smooth(span(f, 151, 157)));
  // Sweep in from the left across the skyline, search, then settle on the target.
  const double t = easeInOutSine(span(f, 82, 136));
  s.x = -80 + (kTargetX + 80) * t;
  s.y = 224 + (kTargetY - 224) * t - 14 * std::sin(t * kPi);
  // Breathing sway while settling, then a kick upwards at the shot.
  const double settle = 1 - span(f, 130, 148);
  s.x += std::sin(f * 0.21) * 2.2 * settle;
  s.y += std::cos(f * 0.17) * 1.8 * settle;
  if (f >= kIntroShotFrame) {
    s.hit = true;
    const double k = span(f, kIntroShotFrame, kIntroShotFrame + 6);
    s.y -= 22 * std::sin(k * kPi * 0.5);
    s.r *= 1 + 0.15 * k;
  }
  return s;
}

// The mark: a lit window with a figure in it, where the scope comes to rest.
// Once hit, the figure is gone and the glass is cracked.
void drawTargetWindow(Canvas& c, bool hit) {
  constexpr double w = 7;
  constexpr double h = 9;
  constexpr double x = kTargetX - w / 2;
  constexpr double y = kTargetY - h * 0.45;
  c.fillRect(x - 2, y - 2, w + 4, h + 4, Color::hex(0x0a1628));
  c.circle(kTargetX, kTargetY, 9);
  c.fill(Gradient::radialFrom(
      kTargetX, kTargetY, 2, 9,
      {{0, palette::amber.withAlpha(0.25)}, {1, palette::amber.withAlpha(0)}}));
  c.beginPath();
  c.rect(x, y, w, h);
  c.fill(Gradient::linear(0, y, 0, y + h, {{0, Color::hex(0xffd27a)}, {1, palette::amber}}));
  // Head and shoulders against the light, and the window's cross bar.
  const Color figure = Color::hex(0x1a1410);
  if (hit) {
    c.beginPath();
    const double hx = kTargetX + 0.6;
    const double hy = y + 3.4;
    for (int i = 0; i < 7; ++i) {
      const double a = i * 0.9 + 0.3;
      c.moveTo(hx, hy);
      c.lineTo(hx + std::cos(a) * 3.2, hy + std::sin(a) * 3.2);
    }
    c.stroke(Color::hex(0xffffff, 0.75), 0.25);
    c.circle(hx, hy, 0.45);
    c.fill(figure);
  } else {
    c.circle(kTargetX + 0.6, y + 3.4, 1.25);
    c.fill(figure);
    c.roundedRect(kTargetX - 2.0, y + 4.9, 5.2, 5, 1.6);
    c.fill(figure);
  }
  c.fillRect(x, y + h * 0.3, w, 0.5, Color::hex(0x2a1e12, 0.6));
  c.beginPath();
  c.rect(x, y, w, h);
  c.stroke(Color::hex(0x0a1628), 0.6);
}

void drawScope(Canvas& c, const Scope& s) {
  if (s.alpha <= 0) return;
  // A layer costs a full-stage blend, so only a fading scope gets one.
  const bool fading = s.alpha < 1;
  if (fading) c.beginLayer();
  // Outside the lens the view darkens further.
  c.beginPath();
  c.rect(0, 0, kStageW, kStageH);
  c.circle(s.x, s.y, s.r + 3);
  c.fill(Color::hex(0x000000, 0.45), true);

  // The magnified city, a little brighter than the naked-eye view.
  c.save();
  c.circle(s.x, s.y, s.r);
  c.clip();
  c.save();
  c.translate(s.x, s.y);
  c.scale(kZoom, kZoom);
  c.translate(-s.x, -s.y);
  // Moving the scope only moves the cached bitmap of the magnified city.
  c.cached(kIntroZoomCacheKey, kZoomArea, drawMenuCity);
  drawTargetWindow(c, s.hit);
  c.restore();
  c.restore();
  // The rest stays inside the lens by construction; a path clip would cost a
  // mask per fill.
  c.circle(s.x, s.y, s.r);
  c.fill(Gradient::radialFrom(s.x, s.y, s.r * 0.55, s.r,
                              {{0, Color::hex(0x000000, 0)}, {1, Color::hex(0x000000, 0.75)}}));
  c.circle(s.x - s.r * 0.2, s.y - s.r * 0.25, s.r * 0.6);
  c.fill(Gradient::radialFrom(
      s.x - s.r * 0.2, s.y - s.r * 0.25, 0, s.r * 0.6,
      {{0, palette::tealBright.withAlpha(0.08)}, {1, palette::tealBright.withAlpha(0)}}));
  // Duplex reticle: heavy posts outside, fine wires and mil dots inside.
  const Color wire = Color::hex(0x05080d, 0.9);
  c.beginPath();
  c.moveTo(s.x - s.r, s.y);
  c.lineTo(s.x + s.r, s.y);
  c.moveTo(s.x, s.y - s.r);
  c.lineTo(s.x, s.y + s.r);
  c.stroke(wire, 0.7);
  c.beginPath();
  const double post = s.r * 0.5;
  c.moveTo(s.x - s.r, s.y);
  c.lineTo(s.x - post, s.y);
  c.moveTo(s.x + post, s.y);
  c.lineTo(s.x + s.r, s.y);
  c.moveTo(s.x, s.y + post);
  c.lineTo(s.x, s.y + s.r);
  c.stroke(wire, 3);
  for (int i = 1; i <= 4; ++i) {
    const double d = post * i / 5;
    c.circle(s.x - d, s.y, 0.9);
    c.fill(wire);
    c.circle(s.x + d, s.y, 0.9);
    c.fill(wire);
    c.circle(s.x, s.y + d, 0.9);
    c.fill(wire);
  }
  c.circle(s.x, s.y, 1.3);
  c.fill(palette::accent);
  // The tube.
  c.circle(s.x, s.y, s.r + 2);
  c.stroke(Color::hex(0x020305), 5);
  c.circle(s.x, s.y, s.r + 4.2);
  c.stroke(palette::tealBright.withAlpha(0.2), 0.8);
  if (fading) c.endLayer(s.alpha);
}

}  // namespace

void drawIntro(Canvas& c, int frame) {
  const double f = std::clamp(frame, kIntroFirstFrame, kIntroLastFrame);
  if (f <= kIntroIdentEnd) {
    drawIdent(c, f);
    return;
  }
  // Title reveal. The city comes up from black to a deep night, stays dark
  // while the scope searches, and brightens to the menu's look after the shot.
  drawMenuBackground(c);
  // Seen with the naked eye the mark is just one more lit window.
  if (f < kIntroShotFrame + 16) drawTargetWindow(c, f >= kIntroShotFrame);
  const double fromBlack = 1 - smooth(span(f, 70, 90));
  const double night = 0.62 * (1 - smooth(span(f, 170, 226)));
  const double dark = fromBlack + (1 - fromBlack) * night;
  if (dark > 0) c.fillRect(0, 0, kStageW, kStageH, Color::hex(0x010306, dark));

  drawScope(c, scopeAt(f));

  // The title slams in just after the shot, with a short shake.
  constexpr double kSlam = kIntroShotFrame + 2;
  if (f >= kSlam) {
    const double t = span(f, kSlam, kSlam + 10);
    constexpr double kSlamScale = 1.4;
    const double scale = kSlamScale - (kSlamScale - 1) * motion::easeOut(t);
    const double shake = 3.0 * (1 - span(f, kSlam + 2, kSlam + 16)) * span(f, kSlam + 1, kSlam + 2);
    const Point centre = menu_layout::kTitle.center();
    const double alpha = smooth(span(f, kSlam, kSlam + 3));
    if (alpha < 1) c.beginLayer();
    c.save();
    c.translate(centre.x + std::sin(f * 2.7) * shake, centre.y + std::cos(f * 3.1) * shake);
    c.scale(scale, scale);
    c.translate(-centre.x, -centre.y);
    // While the letters shrink into place, every frame shares one bitmap of
    // them drawn at the largest size; at rest they are the menu's own.
    if (scale > 1) c.setCacheDetail(kSlamScale / scale);
    drawMenuTitle(c, frame - 140);
    c.restore();
    if (alpha < 1) c.endLayer(alpha);
    // An impact ring thrown off by the landing letters.
    const double ring = span(f, kSlam + 6, kSlam + 20);
    if (ring > 0 && ring < 1) {
      c.circle(centre.x, centre.y, 60 + 160 * motion::easeOut(ring));
      c.stroke(palette::accent.withAlpha(0.35 * (1 - ring)), 2.5 * (1 - ring) + 0.5);
    }
  }

  // The shot: a warm flash over everything, fading quickly.
  if (f >= kIntroShotFrame && f < kIntroShotFrame + 8) {
    const double k = (f - kIntroShotFrame) / 8;
    c.fillRect(0, 0, kStageW, kStageH, Color::hex(0xfff1dc, 0.95 * std::pow(1 - k, 3)));
  }
}

}  // namespace v2
