#include "content/mission_ui_art.hpp"
#include "content/art_kit.hpp"
#include "content/art_noise.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "content/menu_art.hpp"
#include "content/motion.hpp"
#include "platform/whole_number.hpp"

namespace v2 {

namespace {

namespace L = mission_ui_layout;
using motion::progress;

constexpr double kPi = std::numbers::pi;
constexpr double kStageW = 480;
constexpr double kStageH = 320;
const Color kBlack = Color::hex(0x000000);
const Color kWhite = Color::hex(0xffffff);

using art::noise24;

std::string twoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// The largest size not above `size` at which tracked text fits in `width`.
double fitTracked(Canvas& c, const std::string& s, double size, Font font, double tracking,
                  double width) {
  const double w = measureTrackedText(c, s, size, font, tracking);
  if (w <= width || w <= 0) return size;
  const double plain = w - tracking * static_cast<double>(s.size() > 0 ? s.size() - 1 : 0);
  return plain > 0 ? size * std::max(0.0, width - (w - plain)) / plain : size;
}

// L-shaped marks at the four corners of a box, like a viewfinder.
void drawCorners(Canvas& c, double x, double y, double w, double h, double len, const Color& color,
                 double width) {
  c.beginPath();
  c.moveTo(x, y + len);
  c.lineTo(x, y);
  c.lineTo(x + len, y);
  c.moveTo(x + w - len, y);
  c.lineTo(x + w, y);
  c.lineTo(x + w, y + len);
  c.moveTo(x + w, y + h - len);
  c.lineTo(x + w, y + h);
  c.lineTo(x + w - len, y + h);
  c.moveTo(x + len, y + h);
  c.lineTo(x, y + h);
  c.lineTo(x, y + h - len);
  c.stroke(color, width);
}

void drawVignette(Canvas& c, double strength) {
  c.beginPath();
  c.rect(0, 0, kStageW, kStageH);
  c.fill(Gradient::radialFrom(240, 160, 140, 340,
                              {{0, kBlack.withAlpha(0)}, {1, kBlack.withAlpha(strength)}}));
}

// The night city of the menu, darkened by an overlay from `top` to `bottom`.
void drawDimCity(Canvas& c, const Color& top, const Color& bottom) {
  drawMenuBackground(c);
  c.beginPath();
  c.rect(0, 0, kStageW, kStageH);
  c.fill(Gradient::linear(0, 0, 0, kStageH, {{0, top}, {1, bottom}}));
}

void drawRetryGlyph(Canvas& c, double cx, double cy, double s, const Color& color) {
  const double r = s * 0.34;
  const double a0 = -kPi * 0.35;
  const double a1 = kPi * 1.35;
  c.beginPath();
  c.arc(cx, cy, r, a0, a1);
  c.stroke(color, s * 0.14);
  // The arrowhead at the start of the arc, pointing along it.
  const double ex = cx + r * std::cos(a0);
  const double ey = cy + r * std::sin(a0);
  const double d = s * 0.22;
  art::polygon(c,
               {{ex + d * 0.9, ey - d * 0.15},
                {ex - d * 0.35, ey - d * 0.85},
                {ex - d * 0.25, ey + d * 0.6}},
               color);
}

void drawExitGlyph(Canvas& c, double cx, double cy, double s, const Color& color) {
  const double d = s * 0.36;
  // A door frame open on the right, with an arrow leaving through it.
  c.beginPath();
  c.moveTo(cx + d * 0.2, cy - d);
  c.lineTo(cx - d, cy - d);
  c.lineTo(cx - d, cy + d);
  c.lineTo(cx + d * 0.2, cy + d);
  c.stroke(color, s * 0.12);
  c.beginPath();
  c.moveTo(cx - d * 0.35, cy);
  c.lineTo(cx + d * 1.1, cy);
  c.moveTo(cx + d * 0.6, cy - d * 0.5);
  c.lineTo(cx + d * 1.1, cy);
  c.lineTo(cx + d * 0.6, cy + d * 0.5);
  c.stroke(color, s * 0.12);
}

// A person seen from afar: head and shoulders over a tapering body.
void drawFigure(Canvas& c, double x, double baseY, double h, const Color& color) {
  const double r = h * 0.13;
  c.circle(x, baseY - h + r, r);
  c.fill(color);
  const double top = baseY - h + 2 * r + h * 0.02;
  c.beginPath();
  c.moveTo(x - h * 0.2, top + h * 0.08);
  c.curveTo(x - h * 0.2, top, x + h * 0.2, top, x + h * 0.2, top + h * 0.08);
  c.lineTo(x + h * 0.14, baseY);
  c.lineTo(x - h * 0.14, baseY);
  c.closePath();
  c.fill(color);
}

// The rubber stamp of the results and fail screens: it slams down from
// `from` over 5 frames.
void drawStamp(Canvas& c, int frame, int from, double cx, double cy, const std::string& word,
               double size, double angle) {
  const double st = progress(frame, from, from + 4);
  if (st <= 0) return;
  const double scale = 1.8 - 0.8 * motion::easeOut(st);
  const double alpha = 0.88 * std::min(1.0, st * 2.5);
  c.save();
  c.translate(cx, cy);
  c.rotate(angle);
  c.scale(scale, scale);
  const double tw = measureTrackedText(c, word, size, Font::CondensedBold, 2);
  const double w = tw + 18;
  const double h = size + 12;
  c.beginLayerIn({-w / 2 - 3, -h / 2 - 3, w + 6, h + 6});
  c.roundedRect(-w / 2, -h / 2, w, h, 3);
  c.stroke(palette::danger, 2.2);
  c.roundedRect(-w / 2 + 3, -h / 2 + 3, w - 6, h - 6, 2);
  c.stroke(palette::danger.withAlpha(0.6), 0.8);
  drawTrackedText(c, word, 0, size * 0.36, size, Font::CondensedBold, palette::danger, 2,
                  Align::Center);
  c.endLayer(alpha);
  c.restore();
}

// Title strip pose: the band's extent on the stage, the text's offset and the fade.
struct StripPose {
  double left;
  double right;
  double textDx;
  double alpha;
};

StripPose stripPose(int f) {
  constexpr int kInEnd = 12;
  constexpr int kOutFrom = 80;
  constexpr int kOutEnd = 92;
  if (f <= kInEnd) {
    const double t = motion::easeOut(progress(f, 1, kInEnd));
    return {0, kStageW * t, -50 * (1 - t), progress(f, 1, 9)};
  }
  if (f < kOutFrom) return {0, kStageW, 0, 1};
  const double u = motion::easeIn(progress(f, kOutFrom, kOutEnd));
  return {kStageW * u, kStageW, 70 * u, 1 - progress(f, kOutFrom + 2, kOutEnd)};
}

// Fail panel pose: it drops in with a small overshoot.
struct Drop {
  double dy;
  double alpha;
};

Drop failDrop(int f) {
  const double t = motion::easeOutBack(progress(f, 2, 12));
  return {(1 - t) * -40, progress(f, 2, 7)};
}

constexpr int kRowStart = 16;  // the first stat row enters here, the next 3 frames later
constexpr int kScoreStart = 30;
constexpr int kPayStart = 38;

int valueStart(int row) {
  if (row < 5) return kRowStart + 3 * row;
  return row == 5 ? kScoreStart : kPayStart;
}

// The frame the results screen rests on: from here on each of its pieces is
// a bitmap of that look.
constexpr int kResultsRest = L::kResultsEntrance + 1;

// Draws `draw` at `alpha`: straight at full opacity, otherwise through a
// layer no larger than `area`, which holds all it draws.
void faded(Canvas& c, double alpha, const Rect& area, const std::function<void(Canvas&)>& draw) {
  if (alpha <= 0) return;
  if (alpha >= 1) {
    c.save();
    draw(c);
    c.restore();
    return;
  }
  c.beginLayerIn(area);
  draw(c);
  c.endLayer(alpha);
}

}  // namespace

bool loadingScreenCovers(int frame) {
  return frame >= 1 && frame <= 25;
}

namespace {

constexpr double kLoadingCx = 240;
constexpr double kLoadingCy = 134;

// What stands still on the loading screen under the scan band and the
// spinning arcs: the dark, the grid, the frame corners, the vignette, the
// fixed rings and their ticks.
void paintLoadingBackdrop(Canvas& c) {
  c.beginPath();
  c.rect(0, 0, kStageW, kStageH);
  c.fill(Gradient::radialFrom(
      240, 136, 10, 330,
      {{0, Color::hex(0x13233f)}, {0.55, palette::navyDeep}, {1, palette::night}}));
  // A tactical grid the scan band sweeps down.
  c.beginPath();
  for (double x = 0; x <= kStageW; x += 24) {
    c.moveTo(x, 0);
    c.lineTo(x, kStageH);
  }
  for (double y = 16; y <= kStageH; y += 24) {
    c.moveTo(0, y);
    c.lineTo(kStageW, y);
  }
  c.stroke(palette::tealBright.withAlpha(0.045), 0.6);
  drawCorners(c, 14, 14, kStageW - 28, kStageH - 28, 18, palette::tealBright.withAlpha(0.35), 1.2);
  drawVignette(c, 0.55);
  constexpr double cx = kLoadingCx;
  constexpr double cy = kLoadingCy;
  c.circle(cx, cy, 46);
  c.stroke(palette::tealBright.withAlpha(0.3), 1.2);
  c.circle(cx, cy, 31);
  c.stroke(palette::tealBright.withAlpha(0.16), 0.8);
  c.beginPath();
  for (int i = 0; i < 36; ++i) {
    const double a = 2 * kPi * i / 36;
    const double r1 = 50;
    const double r2 = i % 9 == 0 ? 58 : 53;
    c.moveTo(cx + std::cos(a) * r1, cy + std::sin(a) * r1);
    c.lineTo(cx + std::cos(a) * r2, cy + std::sin(a) * r2);
  }
  c.stroke(palette::tealBright.withAlpha(0.4), 0.9);
}

// What stands still over the arcs: the crosshair, the caption, the bar's
// track and the line under it.
constexpr Rect kLoadingCaption{130, 90, 220, 162};
void paintLoadingCaption(Canvas& c) {
  constexpr double cx = kLoadingCx;
  constexpr double cy = kLoadingCy;
  c.beginPath();
  for (int k = 0; k < 4; ++k) {
    const double a = k * kPi / 2;
    c.moveTo(cx + std::cos(a) * 10, cy + std::sin(a) * 10);
    c.lineTo(cx + std::cos(a) * 40, cy + std::sin(a) * 40);
  }
  c.stroke(palette::ink.withAlpha(0.75), 1.1);
  c.circle(cx, cy, 2.2);
  c.fill(palette::accent);
  const std::string label = "LOADING CONTRACT";
  constexpr double labelSize = 14;
  constexpr double tracking = 2.2;
  const double lw = measureTrackedText(c, label, labelSize, Font::CondensedBold, tracking);
  drawTrackedText(c, label, cx - lw / 2, 212, labelSize, Font::CondensedBold, palette::ink,
                  tracking);
  c.roundedRect(150, 224, 180, 3, 1.5);
  c.fill(palette::steel.withAlpha(0.6));
  c.text("SECURE LINE  /  DECRYPTING BRIEF", cx, 244, 7.5, Font::Mono, palette::inkMuted,
         Align::Center);
}

}  // namespace

namespace {

// The scan band's top edge at `frame`: it sweeps down and wraps.
double loadingScanY(int frame) {
  return std::fmod(frame * 13.0, 380.0) - 40;
}

// The scan band's box at `frame`.
Rect loadingScanBand(int frame) {
  return {0, loadingScanY(frame), kStageW, 40};
}

// The arcs, the caption, the dots and the bar: what stands over the backdrop
// round the rings.
constexpr Rect kLoadingCentre{130, 84, 220, 168};

void paintLoadingScreen(Canvas& c, int frame) {
  c.cached("mission.loading.backdrop", {0, 0, kStageW, kStageH}, paintLoadingBackdrop);
  // The scan band sweeping down, and the arcs spinning each way.
  const double sy = loadingScanY(frame);
  c.beginPath();
  c.rect(0, sy, kStageW, 40);
  c.fill(Gradient::linear(0, sy, 0, sy + 40,
                          {{0, palette::teal.withAlpha(0)},
                           {0.85, palette::teal.withAlpha(0.07)},
                           {1, palette::tealBright.withAlpha(0.16)}}));
  constexpr double cx = kLoadingCx;
  constexpr double cy = kLoadingCy;
  const double spin = frame * 0.22;
  for (int k = 0; k < 2; ++k) {
    c.beginPath();
    c.arc(cx, cy, 46, spin + k * kPi, spin + k * kPi + 1.0);
    c.stroke(palette::accent, 2.6);
    c.beginPath();
    c.arc(cx, cy, 31, -spin * 1.6 + k * kPi, -spin * 1.6 + k * kPi + 0.7);
    c.stroke(palette::amber.withAlpha(0.85), 1.6);
  }
  c.cached("mission.loading.caption", kLoadingCaption, paintLoadingCaption);
  // The dots that count up after the caption, and the bar filling.
  const std::string label = "LOADING CONTRACT";
  constexpr double labelSize = 14;
  constexpr double tracking = 2.2;
  const double lw = measureTrackedText(c, label, labelSize, Font::CondensedBold, tracking);
  const std::string dots(static_cast<size_t>((frame / 5) % 4), '.');
  drawTrackedText(c, dots, cx + lw / 2 + 2, 212, labelSize, Font::CondensedBold,
                  palette::accentLight, tracking);
  c.roundedRect(150, 224, 180 * progress(frame, 1, 26), 3, 1.5);
  c.fill(palette::accent);
}

// Clips to everything but `r`.
void clipOut(Canvas& c, const Rect& r) {
  c.beginPath();
  c.rect(0, 0, kStageW, kStageH);
  c.rect(r.x, r.y, r.width, r.height);
  c.clip(true);
}

// `r` grown to whole device pixels, so that boxes clipped in and out of the
// same picture meet without a blended seam.
Rect onPixels(const Canvas& c, const Rect& r) {
  const Point s = c.deviceScale();
  const Point o = c.deviceOrigin();
  const double x0 = (std::floor(o.x + r.x * s.x) - o.x) / s.x;
  const double y0 = (std::floor(o.y + r.y * s.y) - o.y) / s.y;
  const double x1 = (std::ceil(o.x + (r.x + r.width) * s.x) - o.x) / s.x;
  const double y1 = (std::ceil(o.y + (r.y + r.height) * s.y) - o.y) / s.y;
  return {x0, y0, x1 - x0, y1 - y0};
}

void clipTo(Canvas& c, const Rect& r) {
  c.beginPath();
  c.rect(r.x, r.y, r.width, r.height);
  c.clip();
}

}  // namespace

void drawLoadingScreen(Canvas& c, int frame) {
  if (frame < 1 || frame > 30) return;
  const double alpha = 1 - progress(frame, 25, 30);
  if (alpha <= 0) return;
  if (alpha >= 1) {
    paintLoadingScreen(c, frame);
    return;
  }
  // Fading, the screen fades as one picture. The opaque backdrop alone is the
  // whole picture outside the scan band and the centre, so there its bitmap is
  // painted faded; only those two boxes are composed in groups of their size,
  // which keeps a stage-sized layer out of the fade's frames.
  const Rect band = onPixels(c, loadingScanBand(frame));
  const Rect centre = onPixels(c, kLoadingCentre);
  c.save();
  clipOut(c, band);
  clipOut(c, centre);
  c.cachedFaded("mission.loading.backdrop", {0, 0, kStageW, kStageH}, alpha, paintLoadingBackdrop);
  c.restore();
  c.save();
  clipTo(c, band);
  c.beginLayerIn(band);
  paintLoadingScreen(c, frame);
  c.endLayer(alpha);
  c.restore();
  c.save();
  clipTo(c, centre);
  clipOut(c, band);
  c.beginLayerIn(centre);
  paintLoadingScreen(c, frame);
  c.endLayer(alpha);
  c.restore();
}

namespace {

// The strip between its entrance and its exit: whole, in place and opaque.
bool stripResting(const StripPose& p) {
  return p.left <= 0 && p.right >= kStageW && p.textDx == 0 && p.alpha >= 1;
}

// Shows `draw` through the strip's opening at its fade: at rest from a bitmap
// (`key`, over `area`), moving drawn through a clip, in a group no larger
// than the opening while it fades.
void showStrip(Canvas& c, const StripPose& p, const std::string& key, const Rect& area,
               const Rect& opening, const std::function<void(Canvas&)>& draw) {
  if (stripResting(p)) {
    c.cached(key, area, draw);
    return;
  }
  c.save();
  c.beginPath();
  c.rect(opening.x, opening.y, opening.width, opening.height);
  c.clip();
  const bool fading = p.alpha < 1;
  if (fading) c.beginLayer();
  draw(c);
  if (fading) c.endLayer(p.alpha);
  c.restore();
}

std::string colourKey(const Color& c) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f,%.3f,%.3f,%.3f", c.r, c.g, c.b, c.a);
  return buf;
}

}  // namespace

void drawTitleStripBand(Canvas& c, int frame, const std::string& kicker, const std::string& tag,
                        const Color& bar, const Color& rule) {
  const StripPose p = stripPose(frame);
  if (p.alpha <= 0 || p.right - p.left <= 0) return;
  const Rect& b = L::kStripBand;
  const double dx = p.textDx;
  const Rect area{0, b.y - 2, b.width, b.height + 4};
  showStrip(c, p,
            "mission.strip." + kicker + "." + tag + "." + colourKey(bar) + "." + colourKey(rule),
            area, {p.left, area.y, p.right - p.left, area.height}, [&](Canvas& cc) {
              cc.beginPath();
              cc.rect(0, b.y, b.width, b.height);
              cc.fill(Gradient::linear(0, 0, b.width, 0,
                                       {{0, palette::night.withAlpha(0.92)},
                                        {0.55, palette::navyDeep.withAlpha(0.86)},
                                        {1, palette::navy.withAlpha(0.55)}}));
              cc.fillRect(0, b.y, b.width, 1, rule.withAlpha(0.45));
              cc.fillRect(0, b.y + b.height - 1, b.width, 1, rule.withAlpha(0.3));
              cc.fillRect(28, b.y + 12, 5, b.height - 24, bar);
              drawTrackedText(cc, kicker, 44 + dx, b.y + 19, 9, Font::CondensedBold, rule, 2.4);
              drawTrackedText(cc, tag, 452 + dx, b.y + 19, 8, Font::Mono, palette::inkMuted, 1,
                              Align::Right);
            });
}

void drawTitleStrip(Canvas& c, int frame, int fileNumber) {
  drawTitleStripBand(c, frame, "NEW CONTRACT", "FILE " + twoDigits(fileNumber), palette::accent,
                     palette::tealBright);
}

void drawTitleStripText(Canvas& c, const std::string& title, int frame) {
  const StripPose p = stripPose(frame);
  if (p.alpha <= 0 || p.right - p.left <= 0 || title.empty()) return;
  const Rect& box = L::kStripTitle;
  const double dx = p.textDx;
  const Rect opening{p.left - box.x, -box.height, p.right - p.left, box.height * 3};
  showStrip(c, p, "mission.strip.title." + title, {-4, -box.height, box.width + 8, box.height * 3},
            opening, [&](Canvas& cc) {
              const double size = fitTracked(cc, title, 26, Font::CondensedBold, 1.2, box.width);
              const double base = box.height - 6;
              drawTrackedText(cc, title, dx + 1, base + 1.5, size, Font::CondensedBold,
                              kBlack.withAlpha(0.55), 1.2);
              drawTrackedText(cc, title, dx, base, size, Font::CondensedBold, palette::ink, 1.2);
            });
}

namespace {

void paintFailBackdrop(Canvas& c) {
  drawDimCity(c, Color::hex(0x230409, 0.9), Color::hex(0x070208, 0.95));
  // Faint hazard stripes across the stage.
  c.save();
  c.beginPath();
  c.rect(0, 0, kStageW, kStageH);
  c.clip();
  c.beginPath();
  for (double x = -320; x < kStageW + 40; x += 22) {
    c.moveTo(x, kStageH);
    c.lineTo(x + 320, 0);
  }
  c.stroke(palette::danger.withAlpha(0.035), 7);
  c.restore();
  drawVignette(c, 0.65);
}

// Frames from which the fail panel and its texts have stopped moving.
constexpr int kFailSettled = 12;

// The fail panel at its own origin, with the count of failed attempts.
void paintFailPanel(Canvas& c, int frame, int failedAttempts) {
  const Rect& p = L::kFailPanel;
  const double w = p.width;
  const double h = p.height;
  drawPanel(c, w, h, "");
  c.save();
  c.roundedRect(0, 0, w, h - 4, 9);
  c.clip();
  c.fillRect(0, 0, w, 4, palette::danger);
  c.beginPath();
  c.rect(0, 4, w, 60);
  c.fill(Gradient::linear(
      0, 4, 0, 64, {{0, palette::danger.withAlpha(0.16)}, {1, palette::danger.withAlpha(0)}}));
  c.restore();

  // A reticle struck through: the shot that did not land.
  constexpr double ix = 36;
  constexpr double iy = 36;
  c.circle(ix, iy, 13);
  c.stroke(palette::danger, 2);
  art::crosshairPath(c, ix, iy, 7, 18);
  c.stroke(palette::danger.withAlpha(0.8), 1.3);
  art::line(c, ix - 10, iy + 10, ix + 10, iy - 10, palette::ink, 2.2);

  // The verdict above the headline field.
  drawTrackedText(c, "CONTRACT FAILED", 60, 23, 8, Font::CondensedBold, palette::danger, 1.8);
  c.fillRect(12, 60, w - 24, 1, palette::tealBright.withAlpha(0.14));

  // The count of failed attempts in a recess.
  c.roundedRect(24, 112, w - 48, 28, 5);
  c.fill(Color::hex(0x060b16, 0.85));
  c.roundedRect(24.5, 112.5, w - 49, 27, 5);
  c.stroke(palette::danger.withAlpha(0.3), 1);
  drawTrackedText(c, "FAILED ATTEMPTS", 36, 130, 9.5, Font::CondensedBold, palette::inkMuted, 1.6);
  c.text(std::to_string(failedAttempts), w - 36, 131, 14, Font::MonoBold, palette::amber,
         Align::Right);

  drawStamp(c, frame, 8, w - 40, 30, "VOID", 14, 0.22);
}

}  // namespace

bool failScreenCovers(int frame) {
  return progress(frame, 1, 6) >= 1;
}

void drawFailBackdrop(Canvas& c, int frame) {
  const double a = progress(frame, 1, 6);
  if (a <= 0) return;
  // Faded in, it is one bitmap of the stage.
  if (a >= 1) {
    c.cached("mission.fail.backdrop", {0, 0, kStageW, kStageH}, paintFailBackdrop);
    return;
  }
  c.beginLayer();
  paintFailBackdrop(c);
  c.endLayer(a);
}

void drawFailPanel(Canvas& c, int frame, int failedAttempts) {
  const Drop d = failDrop(frame);
  if (d.alpha <= 0) return;
  const Rect& p = L::kFailPanel;
  c.save();
  if (frame >= kFailSettled) {
    // At rest the panel is one bitmap by its count.
    c.translate(p.x, p.y);
    c.cached(layerKey("mission.fail.panel", failedAttempts), {-2, -2, p.width + 4, p.height + 4},
             [&](Canvas& cc) { paintFailPanel(cc, kFailSettled, failedAttempts); });
  } else {
    // It drops from 40 units above, overshooting a little.
    c.translate(p.x, p.y);
    faded(c, d.alpha, {-4, -48, p.width + 24, p.height + 60}, [&](Canvas& cc) {
      cc.translate(0, d.dy);
      paintFailPanel(cc, frame, failedAttempts);
    });
  }
  c.restore();
}

namespace {

// A text of the fail panel in its w by h box: it drops and fades in with the
// panel, and once the panel rests it is a bitmap by its text.
void drawFailText(Canvas& c, int frame, const std::string& key, const Rect& box,
                  const std::function<void(Canvas&)>& draw) {
  const Drop d = failDrop(frame);
  if (d.alpha <= 0) return;
  if (frame >= kFailSettled) {
    c.cached(key, {-1, -1, box.width + 2, box.height + 2}, draw);
    return;
  }
  faded(c, d.alpha, {-2, -46, box.width + 4, box.height + 56}, [&](Canvas& cc) {
    cc.translate(0, d.dy);
    draw(cc);
  });
}

}  // namespace

void drawFailHeadline(Canvas& c, int frame, const std::string& headline) {
  if (headline.empty()) return;
  const Rect& box = L::kFailHeadline;
  drawFailText(c, frame, "mission.fail.headline." + headline, box, [&](Canvas& cc) {
    constexpr double kTracking = 1.4;
    const double size = fitTracked(cc, headline, 20, Font::CondensedBold, kTracking, box.width);
    drawTrackedText(cc, headline, 0, box.height - 5, size, Font::CondensedBold, palette::ink,
                    kTracking);
  });
}

void drawFailReason(Canvas& c, int frame, const std::string& reason) {
  if (reason.empty()) return;
  const Rect& box = L::kFailReason;
  drawFailText(c, frame, "mission.fail.reason." + reason, box, [&](Canvas& cc) {
    // The line wraps, and a long one gets smaller, until it stands in the box
    // (capitals of its first line to descenders of its last).
    auto lines = [&](double size) {
      return static_cast<double>(cc.wrap(reason, box.width, size, Font::Sans).size());
    };
    auto height = [&](double size) { return size + (lines(size) - 1) * (size + 3.5); };
    double size = 11.5;
    while (size > 8 && height(size) > box.height - 2) size -= 0.5;
    const double top = (box.height - height(size)) / 2;
    cc.paragraph(reason, 0, top + size * 0.76, box.width, size, size + 3.5, Font::Sans,
                 palette::inkDim, Align::Center);
  });
}

void drawGlyphButton(Canvas& c, double w, double h, const std::string& label, Glyph glyph,
                     ButtonStyle style, bool pressed) {
  drawButton(c, w, h, "", style, pressed);
  const double faceY = pressed ? 2 : 0;
  const double faceH = std::max(4.0, h - 4);
  const double cy = faceY + faceH / 2;
  const bool hasGlyph = glyph != Glyph::None;
  const double gs = std::min(18.0, faceH * 0.62);
  const double gap = hasGlyph ? gs + 6 : 0;
  const double size =
      fitTextSize(c, label, std::min(15.0, faceH * 0.5), Font::CondensedBold, w - 18 - gap);
  const double tw = measureTrackedText(c, label, size, Font::CondensedBold, 1.2);
  const double x0 = (w - tw - gap) / 2;
  const Color ink = style == ButtonStyle::Grey ? palette::inkGrey : palette::ink;
  const Color col = pressed ? ink.mix(kBlack, 0.15) : ink;
  if (hasGlyph) {
    const double gx = x0 + gs / 2;
    switch (glyph) {
      case Glyph::Retry:
        drawRetryGlyph(c, gx, cy, gs, col);
        break;
      case Glyph::Home:
        drawIcon(c, Icon::Home, gx, cy, gs * 0.95, col);
        break;
      case Glyph::Exit:
        drawExitGlyph(c, gx, cy, gs, col);
        break;
      case Glyph::None:
        break;
    }
  }
  const double base = cy + size * 0.36;
  drawTrackedText(c, label, x0 + gap, base + 1, size, Font::CondensedBold, kBlack.withAlpha(0.35),
                  1.2);
  drawTrackedText(c, label, x0 + gap, base, size, Font::CondensedBold, col, 1.2);
}

void drawFailButton(Canvas& c, int frame, double w, double h, bool retry, bool pressed) {
  const Drop d = failDrop(frame);
  const double a = progress(frame, 6, 12);
  if (a <= 0) return;
  const auto paint = [&](Canvas& cc) {
    drawGlyphButton(cc, w, h, retry ? "RETRY" : "HOME", retry ? Glyph::Retry : Glyph::Home,
                    retry ? ButtonStyle::Primary : ButtonStyle::Secondary, pressed);
  };
  // At rest a button is a bitmap by its look.
  if (frame >= kFailSettled) {
    c.cached(layerKey("mission.fail.button", w, h, retry, pressed), {-2, -2, w + 4, h + 6}, paint);
    return;
  }
  faded(c, a, {-3, -46, w + 6, h + 58}, [&](Canvas& cc) {
    cc.translate(0, d.dy);
    paint(cc);
  });
}

namespace {

// What stands still behind the results: the dim city, the grid, the vignette.
void paintResultsBackdrop(Canvas& c) {
  drawDimCity(c, Color::hex(0x06101f, 0.9), Color::hex(0x02040a, 0.95));
  c.beginPath();
  for (double x = 12; x <= kStageW; x += 24) {
    c.moveTo(x, 48);
    c.lineTo(x, kStageH);
  }
  for (double y = 60; y <= kStageH; y += 24) {
    c.moveTo(0, y);
    c.lineTo(kStageW, y);
  }
  c.stroke(palette::tealBright.withAlpha(0.03), 0.6);
  drawVignette(c, 0.5);
}

// The header at `frame`: the verdict sliding in, and the state of the
// payment on the right.
void paintResultsHeader(Canvas& c, int frame) {
  const double ht = motion::easeOut(progress(frame, 1, 10));
  const double hdx = (1 - ht) * -40;
  c.roundedRect(22 + hdx, 15, 4, 21, 1.5);
  c.fill(palette::accent);
  drawTrackedText(c, "CONTRACT COMPLETE", 33 + hdx, 33, 20, Font::CondensedBold, palette::ink, 1.8);
  const bool paid = frame >= kPayStart + 10;
  const Color lamp = paid ? palette::lampOn : palette::amber;
  const std::string status = paid ? "PAYMENT RELEASED" : "VERIFYING KILL";
  const double sw = measureTrackedText(c, status, 9, Font::CondensedBold, 1.6);
  const bool blinkOff = !paid && (frame / 4) % 2 == 1;
  if (paid) {
    c.circle(460 - sw - 10, 29.5, 7);
    c.fill(Gradient::radialFrom(460 - sw - 10, 29.5, 0, 7,
                                {{0, lamp.withAlpha(0.45)}, {1, lamp.withAlpha(0)}}));
  }
  c.circle(460 - sw - 10, 29.5, 3.2);
  c.fill(blinkOff ? palette::lampOff : lamp);
  drawTrackedText(c, status, 460, 33, 9, Font::CondensedBold, paid ? palette::ink : palette::inkDim,
                  1.6, Align::Right);
  c.fillRect(22, 44, 438, 1, palette::tealBright.withAlpha(0.16));
}

// Where the header draws, however far it has slid.
constexpr Rect kResultsHeader{-20, 10, 488, 40};

const char* const kStatLabels[] = {"SHOTS FIRED", "SHOTS HIT", "CIVILIANS KILLED",
                                   "FAILED ATTEMPTS", "ACCURACY"};

// The stats panel at its origin, its labels lit as far as `frame` has come.
void paintStatsPanel(Canvas& c, int frame, int rows) {
  const Rect& s = L::kStatsPanel;
  drawPanel(c, s.width, s.height, "");
  for (int i = 0; i < rows; ++i) {
    const double y = L::kStatsRowTop + i * L::kStatsRowHeight;
    const double ra = progress(frame, valueStart(i) - 2, valueStart(i) + 3);
    if (i % 2 == 0) {
      c.roundedRect(8, y, s.width - 16, L::kStatsRowHeight, 4);
      c.fill(Color::hex(0xffffff, 0.025));
    }
    c.circle(17, y + 11, 2);
    c.fill(palette::tealBright.withAlpha(0.55 * ra + 0.1));
    drawTrackedText(c, kStatLabels[i], 26, y + 15, 10, Font::CondensedBold,
                    palette::inkDim.withAlpha(0.35 + 0.65 * ra), 1.3);
  }
  c.fillRect(12, L::kScoreRowTop - 3, s.width - 24, 1, palette::tealBright.withAlpha(0.18));
  const double sa = progress(frame, kScoreStart - 2, kScoreStart + 3);
  c.roundedRect(14, L::kScoreRowTop + 7, 4, 16, 1.5);
  c.fill(palette::accent.withAlpha(0.3 + 0.7 * sa));
  drawTrackedText(c, "SCORE", 24, L::kScoreRowTop + 20, 13, Font::CondensedBold,
                  palette::accentLight.withAlpha(0.35 + 0.65 * sa), 1.8);
}

// The pay band at its origin; the pay lands with a warm flash behind the digits.
void paintPayBand(Canvas& c, int frame) {
  const Rect& p = L::kPayBand;
  c.roundedRect(0, 2, p.width, p.height, 7);
  c.fill(kBlack.withAlpha(0.4));
  c.roundedRect(0, 0, p.width, p.height, 7);
  c.fill(Gradient::linear(0, 0, 0, p.height,
                          {{0, Color::hex(0x1b1408, 0.95)}, {1, Color::hex(0x0b0a0a, 0.95)}}));
  const double flash = 1 - progress(frame, kPayStart + 10, kPayStart + 16);
  if (frame >= kPayStart + 10 && flash > 0) {
    c.save();
    c.roundedRect(0, 0, p.width, p.height, 7);
    c.clip();
    c.circle(p.width - 60, p.height / 2, 70);
    c.fill(Gradient::radialFrom(
        p.width - 60, p.height / 2, 0, 70,
        {{0, palette::amber.withAlpha(0.35 * flash)}, {1, palette::amber.withAlpha(0)}}));
    c.restore();
  }
  c.roundedRect(0.5, 0.5, p.width - 1, p.height - 1, 7);
  c.stroke(palette::amber.withAlpha(0.45), 1);
  drawTrackedText(c, "PAY", 14, 21, 14, Font::CondensedBold, palette::amber, 2.4);
  c.text("CREDITED", 14, 33, 7, Font::Mono, palette::amberDim);
}

}  // namespace

bool resultsScreenCovers(int frame) {
  return progress(frame, 1, 6) >= 1;
}

namespace {

// The backdrop and the header as they come in.
void drawResultsBackdrop(Canvas& c, int frame) {
  const double a = progress(frame, 1, 6);
  if (a <= 0) return;
  const Rect stage{0, 0, kStageW, kStageH};
  // The still part is one opaque bitmap of the stage, faded in over the scene.
  faded(c, a, stage,
        [&](Canvas& cc) { cc.cached("mission.results.backdrop", stage, paintResultsBackdrop); });
  // The header slides in live, then is a bitmap by the lamp's look.
  const double ha = progress(frame, 1, 8) * a;
  if (frame < 10) {
    faded(c, ha, kResultsHeader, [&](Canvas& cc) { paintResultsHeader(cc, frame); });
    return;
  }
  const bool paid = frame >= kPayStart + 10;
  const int look = paid ? 2 : (frame / 4) % 2;
  c.cached(layerKey("mission.results.header", look), {16, 10, 452, 40},
           [&](Canvas& cc) { paintResultsHeader(cc, paid ? kResultsRest : 10 + 4 * look); });
}

// The stats panel and the pay band as they come in.
void drawResultsPanels(Canvas& c, int frame, int rows) {
  const Rect& s = L::kStatsPanel;
  const double pa = progress(frame, 8, 16);
  if (pa > 0) {
    // It slides in from 30 units to the right.
    c.save();
    c.translate(s.x, s.y);
    faded(c, pa, {-3, -3, s.width + 36, s.height + 6}, [&](Canvas& cc) {
      cc.translate((1 - motion::easeOut(pa)) * 30, 0);
      paintStatsPanel(cc, frame, rows);
    });
    c.restore();
  }
  const Rect& p = L::kPayBand;
  c.save();
  c.translate(p.x, p.y);
  faded(c, progress(frame, kPayStart - 4, kPayStart + 2), {-2, -2, p.width + 4, p.height + 6},
        [&](Canvas& cc) { paintPayBand(cc, frame); });
  c.restore();
}

}  // namespace

void drawResultsBoard(Canvas& c, int frame, int rows) {
  if (frame < kResultsRest) {
    drawResultsBackdrop(c, frame);
    drawResultsPanels(c, frame, rows);
    return;
  }
  // At rest all of it is one opaque bitmap of the stage.
  c.cached(layerKey("mission.results.board", rows), {0, 0, kStageW, kStageH}, [rows](Canvas& cc) {
    paintResultsBackdrop(cc);
    paintResultsHeader(cc, kResultsRest);
    cc.save();
    cc.translate(L::kStatsPanel.x, L::kStatsPanel.y);
    paintStatsPanel(cc, kResultsRest, rows);
    cc.restore();
    cc.save();
    cc.translate(L::kPayBand.x, L::kPayBand.y);
    paintPayBand(cc, kResultsRest);
    cc.restore();
  });
}

std::string countUpText(const std::string& finalText, double t) {
  if (t >= 1) return finalText;
  size_t i = 0;
  const bool negative = !finalText.empty() && finalText[0] == '-';
  if (negative) i = 1;
  const size_t digits = i;
  while (i < finalText.size() && std::isdigit(static_cast<unsigned char>(finalText[i]))) ++i;
  if (i == digits) return finalText;
  const double value = std::stod(finalText.substr(0, i));
  const long long shown = saturatingWhole(std::round(value * std::max(0.0, t)));
  return std::to_string(shown) + finalText.substr(i);
}

void drawResultsValue(Canvas& c, int frame, int row, const std::string& text, double w, double h) {
  const int start = valueStart(row);
  const double t = progress(frame, start, start + 6);
  if (t <= 0) return;
  const double count = motion::easeOut(progress(frame, start, start + (row == 6 ? 10 : 12)));
  const std::string shown = countUpText(text, count);
  double size = 12.5;
  Font font = Font::MonoBold;
  Color color = palette::ink;
  if (row == 4) color = palette::tealBright;
  if (row == 5) {
    size = 17;
    color = palette::accentLight;
  }
  if (row == 6) {
    size = 28;
    font = Font::CondensedBold;
    color = palette::amber;
  }
  size = fitTextSize(c, shown, size, font, w);
  const double base = h / 2 + size * 0.36;
  const auto paint = [&](Canvas& cc, double dx) {
    if (row == 6) {
      cc.text(shown, w + dx + 1, base + 2, size, font, kBlack.withAlpha(0.6), Align::Right);
    }
    cc.text(shown, w + dx, base, size, font, color, Align::Right);
  };
  const Rect area{-2, -2, w + 4, h + 4};
  // Counted up and in place, a value is a bitmap by its text.
  if (frame >= kResultsRest) {
    c.cached(layerKey("mission.results.value", row, w, h, text), area,
             [&](Canvas& cc) { paint(cc, 0); });
    return;
  }
  // It comes in from 16 units to the right.
  const double dx = (1 - motion::easeOut(t)) * 16;
  faded(c, t, {area.x, area.y, area.width + 16, area.height}, [&](Canvas& cc) { paint(cc, dx); });
}

void drawStockPhoto(Canvas& c, int index) {
  const double w = L::kPhotoWindow.width;
  const double h = L::kPhotoWindow.height;
  const uint32_t seed = static_cast<uint32_t>(index) * 7919U + 13U;
  // Each mission gets its own tint; the picture is drawn in shades of it.
  static const std::array<uint32_t, 8> kTints = {0x5f8f8a, 0x7d8fb0, 0x9a8466, 0x6f9a6c,
                                                 0x9a6f80, 0x6d86a3, 0xa39a6a, 0x8a7aa6};
  // Motifs repeat every 6 missions and tints every 8; the shifted tint keeps
  // missions 0 and 24 apart too.
  const Color tint = Color::hex(kTints[static_cast<size_t>(index + index / 8) % kTints.size()]);
  auto shade = [&tint](double k) { return tint.mix(kBlack, k); };
  const Color light = tint.mix(kWhite, 0.55);

  c.save();
  c.beginPath();
  c.rect(0, 0, w, h);
  c.clip();
  c.beginPath();
  c.rect(0, 0, w, h);
  c.fill(Gradient::linear(0, 0, 0, h, {{0, shade(0.78)}, {1, shade(0.45)}}));

  const int motif = ((index % 6) + 6) % 6;
  const double fx = 40 + noise24(seed, 1) * 76;  // where the subject stands
  double headX = fx;
  double headY = 60;
  // A far skyline for the outdoor motifs.
  auto skyline = [&](double base, double k) {
    c.beginPath();
    c.moveTo(0, h);
    double x = 0;
    uint32_t i = 10;
    while (x < w) {
      const double bw = 10 + noise24(seed, i++) * 18;
      const double bh = 14 + noise24(seed, i++) * 30;
      c.lineTo(x, base - bh);
      c.lineTo(x + bw, base - bh);
      x += bw;
    }
    c.lineTo(w, h);
    c.closePath();
    c.fill(shade(k));
  };
  switch (motif) {
    case 0: {  // A facade: a lit window grid, the subject in one window.
      c.fillRect(10, 6, w - 20, h - 6, shade(0.66));
      const int target = static_cast<int>(noise24(seed, 2) * 5);
      for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
          const double x = 18 + col * 26;
          const double y = 12 + row * 24;
          const bool lit = noise24(seed, static_cast<uint32_t>(20 + row * 5 + col)) > 0.45;
          const bool subject = row == 2 && col == target;
          c.fillRect(x, y, 18, 16, subject ? light : lit ? tint.mix(kWhite, 0.25) : shade(0.85));
          if (subject) {
            drawFigure(c, x + 9, y + 16, 13, shade(0.8));
            headX = x + 9;
            headY = y + 5;
          }
        }
      }
      break;
    }
    case 1: {  // A street: road in perspective, a parked car, the subject.
      skyline(70, 0.62);
      art::polygon(c, {{0, h}, {w * 0.42, 70}, {w * 0.58, 70}, {w, h}}, shade(0.72));
      art::line(c, w / 2, 74, w / 2, h, light.withAlpha(0.35), 1);
      c.roundedRect(w - 66, 84, 46, 16, 4);
      c.fill(shade(0.85));
      c.roundedRect(w - 58, 76, 28, 11, 3);
      c.fill(shade(0.8));
      drawFigure(c, fx * 0.6 + 8, 100, 30, shade(0.9));
      headX = fx * 0.6 + 8;
      headY = 74;
      break;
    }
    case 2: {  // A rooftop: a water tower, the subject at the ledge.
      skyline(80, 0.6);
      c.fillRect(0, 84, w, h - 84, shade(0.82));
      c.fillRect(0, 82, w, 3, shade(0.7));
      const double tx = fx > w / 2 ? 26 : w - 46;
      c.fillRect(tx, 40, 22, 26, shade(0.86));
      art::polygon(c, {{tx - 2, 40}, {tx + 11, 32}, {tx + 24, 40}}, shade(0.86));
      c.beginPath();
      c.moveTo(tx + 3, 66);
      c.lineTo(tx + 1, 84);
      c.moveTo(tx + 19, 66);
      c.lineTo(tx + 21, 84);
      c.stroke(shade(0.86), 2);
      drawFigure(c, fx, 84, 32, shade(0.92));
      headX = fx;
      headY = 56;
      break;
    }
    case 3: {  // A waterfront: a pier, a boat, the subject at the rail.
      skyline(56, 0.6);
      c.fillRect(0, 58, w, h - 58, shade(0.55));
      for (int i = 0; i < 9; ++i) {
        const double y = 64 + i * 5;
        const double x = noise24(seed, static_cast<uint32_t>(40 + i)) * w;
        c.fillRect(x, y, 12 + noise24(seed, static_cast<uint32_t>(50 + i)) * 20, 1,
                   light.withAlpha(0.25));
      }
      c.fillRect(0, 86, w * 0.6, 6, shade(0.85));
      for (int i = 0; i < 5; ++i) c.fillRect(8 + i * 18, 92, 3, 18, shade(0.88));
      art::polygon(c, {{w - 64, 72}, {w - 14, 72}, {w - 22, 82}, {w - 58, 82}}, shade(0.82));
      const double px = std::min(fx, w * 0.5);
      drawFigure(c, px, 86, 28, shade(0.92));
      headX = px;
      headY = 62;
      break;
    }
    case 4: {  // An office: blinds behind, a desk, the subject seated.
      c.fillRect(0, 0, w, h, shade(0.7));
      for (int i = 0; i < 11; ++i) c.fillRect(14, 8 + i * 6, w - 28, 3, light.withAlpha(0.22));
      drawFigure(c, fx, 92, 44, shade(0.9));
      c.fillRect(0, 82, w, 8, shade(0.86));
      c.fillRect(0, 90, w, h - 90, shade(0.8));
      c.roundedRect(fx + 18, 70, 22, 12, 1);
      c.fill(light.withAlpha(0.5));
      headX = fx;
      headY = 54;
      break;
    }
    default: {  // A park at night: trees, a lamp, a bench, the subject.
      skyline(64, 0.65);
      c.fillRect(0, 78, w, h - 78, shade(0.8));
      for (int i = 0; i < 4; ++i) {
        const double x = 12 + i * 42 + noise24(seed, static_cast<uint32_t>(60 + i)) * 10;
        c.circle(x, 56, 14);
        c.fill(shade(0.86));
        c.fillRect(x - 1.5, 60, 3, 20, shade(0.88));
      }
      const double lx = fx > w / 2 ? 30 : w - 30;
      c.circle(lx, 40, 16);
      c.fill(Gradient::radialFrom(lx, 40, 0, 16,
                                  {{0, light.withAlpha(0.6)}, {1, light.withAlpha(0)}}));
      c.fillRect(lx - 1, 40, 2, 42, shade(0.9));
      c.fillRect(fx - 24, 86, 30, 3, shade(0.92));
      drawFigure(c, fx, 96, 30, shade(0.93));
      headX = fx;
      headY = 70;
      break;
    }
  }

  // Film grain.
  for (uint32_t i = 0; i < 70; ++i) {
    c.fillRect(noise24(seed, 100 + i) * w, noise24(seed, 200 + i) * h, 1, 1,
               kWhite.withAlpha(0.05 + 0.08 * noise24(seed, 300 + i)));
  }
  c.beginPath();
  c.rect(0, 0, w, h);
  c.fill(Gradient::radialFrom(w / 2, h / 2, h * 0.35, w * 0.7,
                              {{0, kBlack.withAlpha(0)}, {1, kBlack.withAlpha(0.5)}}));

  // The surveillance overlay: the subject ringed, camera and time stamps.
  c.circle(headX, headY, 10);
  c.stroke(palette::danger, 1.4);
  c.beginPath();
  c.moveTo(headX + 7, headY - 7);
  c.lineTo(headX + 16, headY - 16);
  c.lineTo(headX + 30, headY - 16);
  c.stroke(palette::danger, 1);
  drawCorners(c, 5, 5, w - 10, h - 10, 9, kWhite.withAlpha(0.55), 1);
  c.text("CAM " + twoDigits(index + 1), 10, 15, 6.5, Font::Mono, kWhite.withAlpha(0.75));
  c.circle(w - 14, 12.5, 2.2);
  c.fill(palette::danger);
  const int hh = (index * 7 + 21) % 24;
  const int mm = (index * 23 + 7) % 60;
  const int ss = (index * 41 + 19) % 60;
  c.text(twoDigits(hh) + ":" + twoDigits(mm) + ":" + twoDigits(ss), w - 10, h - 9, 6.5, Font::Mono,
         kWhite.withAlpha(0.75), Align::Right);
  c.restore();
}

namespace {

// The polaroid at its origin, upright, at `frame` of its entrance (for the
// stamp).
void paintPolaroid(Canvas& c, int frame, int index, const std::function<void(Canvas&)>& picture) {
  const double w = L::kPolaroid.width;
  const double h = L::kPolaroid.height;
  const Rect& win = L::kPhotoWindow;
  drawSoftShadow(c, 0, 3, w, h, 2, 6, 0.55);
  c.roundedRect(0, 0, w, h, 2);
  c.fill(Gradient::linear(0, 0, 0, h, {{0, Color::hex(0xf2ede1)}, {1, Color::hex(0xd9d1bf)}}));
  c.save();
  c.beginPath();
  c.rect(win.x, win.y, win.width, win.height);
  c.clip();
  c.translate(win.x, win.y);
  if (picture) {
    picture(c);
  } else {
    drawStockPhoto(c, index);
  }
  c.restore();
  c.beginPath();
  c.rect(win.x + 0.5, win.y + 0.5, win.width - 1, win.height - 1);
  c.stroke(kBlack.withAlpha(0.35), 1);
  // The caption written on the paper, with a tick in red pen.
  const double cy = win.bottom() + 17;
  c.text("EXHIBIT " + twoDigits(index + 1), 12, cy, 12, Font::CondensedBold, Color::hex(0x2a2e36));
  c.text("CASE CLOSED", w - 30, cy - 1, 7.5, Font::Mono, Color::hex(0x5a5e66), Align::Right);
  c.beginPath();
  c.moveTo(w - 24, cy - 5);
  c.lineTo(w - 20, cy - 1);
  c.lineTo(w - 13, cy - 10);
  c.stroke(palette::danger, 1.8);
  // A strip of tape holds the photo to the file.
  c.save();
  c.translate(w / 2, 0);
  c.rotate(0.06);
  c.beginPath();
  c.rect(-22, -7, 44, 14);
  c.fill(Color::hex(0xf4ead3, 0.55));
  c.restore();
  drawStamp(c, frame, 20, w / 2 + 14, win.y + 91, "ELIMINATED", 12, -0.14);
}

// Frames of the polaroid's entrance: it drops in turning, and the stamp lands.
constexpr int kPolaroidFrom = 4;
constexpr int kPolaroidSettled = 25;
constexpr double kPolaroidRestDegrees = -3;

}  // namespace

void drawPolaroid(Canvas& c, int frame, int index, const std::function<void(Canvas&)>& picture,
                  const std::string& pictureKey) {
  const double t = progress(frame, kPolaroidFrom, 16);
  if (t <= 0) return;
  const double w = L::kPolaroid.width;
  const double h = L::kPolaroid.height;
  const auto turned = [&](Canvas& cc, double dy, double angle, int at) {
    cc.translate(w / 2, h / 2 + dy);
    cc.rotate(angle);
    cc.translate(-w / 2, -h / 2);
    paintPolaroid(cc, at, index, picture);
  };
  // Settled, the turned polaroid is one upright bitmap of the box it turns in.
  if (frame >= kPolaroidSettled) {
    c.cached(layerKey("mission.results.polaroid", pictureKey, index),
             {w / 2 - 100, h / 2 - 90, 200, 186}, [&](Canvas& cc) {
               turned(cc, 0, kPolaroidRestDegrees * kPi / 180, kPolaroidSettled);
             });
    return;
  }
  const double s = motion::easeOutBack(t);
  const double dy = (1 - s) * -90;
  const double angle = (kPolaroidRestDegrees - (1 - motion::easeOut(t)) * 12) * kPi / 180;
  // It drops from 90 units above, turning by up to 15 degrees.
  faded(c, progress(frame, kPolaroidFrom, 8), {-40, -150, w + 80, h + 200},
        [&](Canvas& cc) { turned(cc, dy, angle, frame); });
}

namespace {
struct CardPose {
  double dy;
  double alpha;
};
CardPose cardPose(int frame) {
  const double t = motion::easeOut(progress(frame, 12, 22));
  return {(1 - t) * 30, progress(frame, 12, 18)};
}
}  // namespace

namespace {

// The name card rests from here on.
constexpr int kCardSettled = 22;

// A piece of the name card of `area` (local), at the card's pose: it rises
// 30 units as it fades in, and at rest it is the bitmap `key`.
void drawCardPiece(Canvas& c, int frame, const std::string& key, const Rect& area,
                   const std::function<void(Canvas&)>& draw) {
  const CardPose p = cardPose(frame);
  if (p.alpha <= 0) return;
  if (frame >= kCardSettled) {
    c.cached(key, area, draw);
    return;
  }
  faded(c, p.alpha, {area.x, area.y, area.width, area.height + 30}, [&](Canvas& cc) {
    cc.translate(0, p.dy);
    draw(cc);
  });
}

void paintNameCard(Canvas& c) {
  const double w = L::kNameCard.width;
  const double h = L::kNameCard.height;
  c.roundedRect(1, 3, w - 2, h - 2, 6);
  c.fill(kBlack.withAlpha(0.4));
  c.roundedRect(0, 0, w, h - 3, 6);
  c.fill(Gradient::linear(0, 0, 0, h, {{0, palette::navyLight}, {1, palette::navy}}));
  c.save();
  c.roundedRect(0, 0, w, h - 3, 6);
  c.clip();
  c.fillRect(0, 0, 4, h, palette::accent);
  c.restore();
  c.roundedRect(0.5, 0.5, w - 1, h - 4, 6);
  c.stroke(palette::tealBright.withAlpha(0.22), 1);
  c.fillRect(14, 33, w - 28, 1, palette::tealBright.withAlpha(0.14));
}

}  // namespace

void drawNameCard(Canvas& c, int frame) {
  drawCardPiece(c, frame, "mission.results.namecard",
                {-2, -2, L::kNameCard.width + 4, L::kNameCard.height + 4}, paintNameCard);
}

void drawNameCardTitle(Canvas& c, int frame, const std::string& title) {
  if (title.empty()) return;
  const Rect& box = L::kNameTitle;
  drawCardPiece(c, frame, "mission.results.nametitle." + title,
                {-2, -2, box.width + 4, box.height + 4}, [&](Canvas& cc) {
                  const double size = fitTextSize(cc, title, 15, Font::CondensedBold, box.width);
                  cc.text(title, 0, box.height / 2 + size * 0.36, size, Font::CondensedBold,
                          palette::amber);
                });
}

void drawNameCardPunchline(Canvas& c, int frame, const std::string& punchline) {
  if (punchline.empty()) return;
  const Rect& box = L::kNamePunchline;
  drawCardPiece(c, frame, "mission.results.punchline." + punchline,
                {-2, -2, box.width + 4, box.height + 4}, [&](Canvas& cc) {
                  cc.beginPath();
                  cc.rect(0, -2, box.width, box.height + 4);
                  cc.clip();
                  // The quip wraps, and a longer one gets a smaller size, until
                  // all its lines (capitals of the first to descenders of the
                  // last) stand inside the box.
                  auto height = [&](double size) {
                    const double lines =
                        static_cast<double>(cc.wrap(punchline, box.width, size, Font::Sans).size());
                    return size + (lines - 1) * (size + 2.2);
                  };
                  double size = 9.5;
                  while (size > 6.5 && height(size) > box.height - 1) size -= 0.5;
                  cc.paragraph(punchline, 0, size * 0.8, box.width, size, size + 2.2, Font::Sans,
                               palette::inkDim);
                });
}

void drawResultsHome(Canvas& c, int frame, bool pressed) {
  const double t = progress(frame, 42, L::kResultsEntrance);
  if (t <= 0) return;
  const Rect& b = L::kResultsHome;
  const auto paint = [&](Canvas& cc) {
    drawGlyphButton(cc, b.width, b.height, "HOME", Glyph::Home, ButtonStyle::Primary, pressed);
  };
  const Rect area{-2, -2, b.width + 4, b.height + 6};
  if (frame >= kResultsRest) {
    c.cached(layerKey("mission.results.home", pressed), area, paint);
    return;
  }
  // It rises 10 units as it fades in.
  faded(c, t, {area.x, area.y, area.width, area.height + 10}, [&](Canvas& cc) {
    cc.translate(0, (1 - motion::easeOut(t)) * 10);
    paint(cc);
  });
}

namespace {

constexpr int kReadoutSettleFirst = 10;
constexpr int kReadoutSettleStep = 4;

void drawDistanceReadoutFrame(Canvas& c, int frame, const std::string& text) {
  const Rect& box = L::kReadout;
  const double t = motion::easeOut(progress(frame, 2, 7));
  const double cx = box.width / 2;
  const double cy = box.height / 2;
  const double bw = box.width * (0.35 + 0.65 * t);
  const double bh = box.height * (0.35 + 0.65 * t);
  c.roundedRect(cx - bw / 2, cy - bh / 2, bw, bh, 2);
  c.fill(palette::night.withAlpha(0.6 * t));
  drawCorners(c, cx - bw / 2, cy - bh / 2, bw, bh, 4, palette::tealBright, 0.9);
  if (frame < 5) return;

  constexpr int kSettleFirst = kReadoutSettleFirst;
  constexpr int kSettleStep = kReadoutSettleStep;
  constexpr double kLabel = 4.6;
  constexpr double kMargin = 3.5;
  const int settleLast = kSettleFirst + kSettleStep * static_cast<int>(text.size());
  const bool locked = frame >= settleLast;
  c.text("RANGE", kMargin, 7.2, kLabel, Font::MonoBold, palette::tealBright);
  if (locked || (frame / 3) % 2 == 0) {
    c.circle(box.width - 4.6, 5.4, 1.3);
    c.fill(locked ? palette::lampOn : palette::amber);
  }
  c.text(locked ? "LOCK" : "SCAN", box.width - 7.4, 7.2, kLabel * 0.9, Font::Mono,
         locked ? palette::lampOn : palette::amber, Align::Right);

  // Each character rolls until its own settle frame, left to right.
  constexpr double size = 10.5;
  const double advance = c.measureText("0", size, Font::MonoBold);
  double x = kMargin;
  for (size_t k = 0; k < text.size(); ++k) {
    const char ch = text[k];
    const int settle = kSettleFirst + kSettleStep * static_cast<int>(k);
    std::string shown(1, ch);
    Color color = palette::ink;
    if (std::isdigit(static_cast<unsigned char>(ch)) && frame < settle) {
      const int d = (ch - '0' + (settle - frame) * 3 + static_cast<int>(k) * 5) % 10;
      shown = std::string(1, static_cast<char>('0' + d));
      color = palette::tealBright;
    } else if (!std::isdigit(static_cast<unsigned char>(ch)) && frame < kSettleFirst) {
      shown.clear();
    }
    if (!shown.empty() && shown != " ") c.text(shown, x, 16.6, size, Font::MonoBold, color);
    x += advance;
  }
  const double bar = progress(frame, settleLast, settleLast + 6);
  if (bar > 0) c.fillRect(kMargin, 18.6, (box.width - 2 * kMargin) * bar, 1, palette::amber);
}

}  // namespace

void drawDistanceReadout(Canvas& c, int frame, const std::string& text) {
  if (frame < 2) return;
  // Once its bar has filled the readout stays as it is.
  const int settled = kReadoutSettleFirst + kReadoutSettleStep * static_cast<int>(text.size()) + 6;
  // While its digits roll each frame differs and plays once: drawn, not kept.
  if (frame < settled) {
    drawDistanceReadoutFrame(c, frame, text);
    return;
  }
  const Rect& box = L::kReadout;
  c.cached("mission.readout." + text, {box.x - 1, box.y - 1, box.width + 2, box.height + 2},
           [settled, &text](Canvas& cc) { drawDistanceReadoutFrame(cc, settled, text); });
}

namespace {

void drawOpenMenuButtonFace(Canvas& c, bool pressed) {
  const double s = L::kOpenMenu.width;
  const double r = s / 2 - 1;
  const double cy = s / 2 + (pressed ? 1 : 0);
  c.circle(s / 2, s / 2 + 1.5, r);
  c.fill(kBlack.withAlpha(0.35));
  c.circle(s / 2, cy, r);
  c.fill(palette::night.withAlpha(pressed ? 0.8 : 0.55));
  c.circle(s / 2, cy, r - 0.6);
  c.stroke(palette::tealBright.withAlpha(pressed ? 0.7 : 0.45), 1.2);
  const Color bars = pressed ? palette::inkDim : palette::ink;
  c.roundedRect(s / 2 - 5, cy - 6, 3.4, 12, 1);
  c.fill(bars);
  c.roundedRect(s / 2 + 1.6, cy - 6, 3.4, 12, 1);
  c.fill(bars);
}

}  // namespace

void drawOpenMenuButton(Canvas& c, bool pressed) {
  const double s = L::kOpenMenu.width;
  c.cached(pressed ? "mission.menu_button.pressed" : "mission.menu_button.up",
           {-1, -1, s + 2, s + 3}, [pressed](Canvas& cc) { drawOpenMenuButtonFace(cc, pressed); });
}

void drawMenuBackdrop(Canvas& c, double t) {
  if (t <= 0) return;
  c.beginPath();
  c.rect(0, 0, kStageW, kStageH);
  c.fill(Gradient::radialFrom(
      240, 160, 60, 300, {{0, Color::hex(0x02050b, 0.5 * t)}, {1, Color::hex(0x02050b, 0.8 * t)}}));
}

void drawMissionMenuPanel(Canvas& c, bool confirming, const std::string& missionTitle) {
  const double w = L::kMenuPanel.width;
  const double h = L::kMenuPanel.height;
  drawPanel(c, w, h, "MENU");
  c.fillRect(14, 168, w - 28, 1, palette::tealBright.withAlpha(0.14));
  if (!confirming) {
    drawTrackedText(c, "CURRENT CONTRACT", 20, 190, 7.5, Font::CondensedBold, palette::inkMuted,
                    1.6);
    const double size = fitTextSize(c, missionTitle, 14, Font::CondensedBold, w - 40);
    c.text(missionTitle, 20, 209, size, Font::CondensedBold, palette::amber);
    return;
  }
  c.roundedRect(14, 176, w - 28, 46, 6);
  c.fill(palette::danger.withAlpha(0.12));
  c.roundedRect(14.5, 176.5, w - 29, 45, 6);
  c.stroke(palette::danger.withAlpha(0.45), 1);
  const std::string question = "QUIT TO MENU?";
  c.text(question, 24, 196, fitTextSize(c, question, 12.5, Font::CondensedBold, 100),
         Font::CondensedBold, palette::ink);
  c.text("This contract is lost.", 24, 210,
         fitTextSize(c, "This contract is lost.", 8.5, Font::Sans, 100), Font::Sans,
         palette::inkDim);
}

void drawMuteButton(Canvas& c, bool muted, bool pressed) {
  drawIconButton(c, L::kMenuMute.width, muted ? Icon::Mute : Icon::SoundOn, pressed);
}

void drawMenuCloseButton(Canvas& c, bool pressed) {
  drawIconButton(c, L::kMenuClose.width, Icon::Close, pressed);
}

}  // namespace v2
