/*
 * Paints the settings panel, its volume sliders and its two-way toggles, and turns a point on a
 * slider into a value. Small painters are handed to the canvas's cache under a key, so whatever
 * changes a look must be in that key or stay outside the bitmap, as the knob's position does. The
 * knob's placing and the reading of a point are inverses apart from rounding, and must keep the
 * same span or the knob would part from the pointer. The panel comes without its controls, which
 * are drawn over it by separate calls.
 */
#include "content/settings_art.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/art_kit.hpp"
#include "content/ui_kit.hpp"

namespace v2 {

namespace {

namespace L = settings_layout;

// The row labels sit left of their controls, on the control's middle line.
void rowLabel(Canvas& c, const std::string& label, const Rect& control) {
  drawTrackedText(c, label, 18, control.y + control.height / 2 + 3.5, 9, Font::CondensedBold,
                  palette::inkDim, 1.2);
}

// The labels' column, left of the controls.
constexpr Rect kLabels{12, L::kMusic.y, L::kMusic.x - 12, L::kFit.y + L::kFit.height - L::kMusic.y};
// The note under the rows.
constexpr Rect kNote{12, L::kFit.y + L::kFit.height + 2, L::kPanel.width - 24, 30};

void paintLabels(Canvas& c) {
  rowLabel(c, "MUSIC", L::kMusic);
  rowLabel(c, "EFFECTS", L::kEffects);
  rowLabel(c, "FIRE BUTTON", L::kHand);
  rowLabel(c, "SCREEN", L::kFit);
}

void paintNote(Canvas& c) {
  c.paragraph("BARS keep the picture in shape on a screen of another shape; STRETCH fills it.", 18,
              L::kFit.bottom() + 14, L::kPanel.width - 36, 7.5, 9.5, Font::Sans, palette::inkMuted);
}

// The knob's centre stays one radius inside each end. At w = 130, value 0 gives 10, 0.5 gives 65
// and 1 gives 120; the clamp holds other values at the ends.
double knobX(double w, double value) {
  return L::kKnobRadius + std::clamp(value, 0.0, 1.0) * (w - 2 * L::kKnobRadius);
}

void paintTrack(Canvas& c, double w, double h) {
  const double cy = h / 2;
  c.roundedRect(L::kKnobRadius - 3, cy - 3.5, w - 2 * L::kKnobRadius + 6, 7, 3.5);
  c.fill(palette::night.withAlpha(0.85));
  // Inset by half the stroke's width, so the outline stays within the groove filled above.
  c.roundedRect(L::kKnobRadius - 2.5, cy - 3, w - 2 * L::kKnobRadius + 5, 6, 3);
  c.stroke(palette::tealBright.withAlpha(0.22), 1);
  // Ticks at the quarters.
  for (int i = 0; i <= 4; ++i) {
    const double x = knobX(w, i / 4.0);
    c.fillRect(x - 0.5, cy + 6, 1, 3, palette::inkMuted.withAlpha(0.6));
  }
}

// Painted with its centre at (r, r), so the caller translates by the centre less the radius. The
// shadow reaches down to 11.5 + 9.5 = 21, which the cached box must leave room for.
void paintKnob(Canvas& c, bool held) {
  const double r = L::kKnobRadius;
  c.circle(r, r + 1.5, r - 0.5);
  c.fill(palette::shadow);
  c.circle(r, r, r - 1);
  c.fill(Gradient::linear(0, 0, 0, 2 * r,
                          {{0, held ? palette::accentLight : palette::ink},
                           {1, held ? palette::accentDark : Color::hex(0x9fb0c4)}}));
  c.circle(r, r, r - 1);
  c.stroke(Color::hex(0x000000, 0.5), 1);
  c.circle(r, r, 3);
  c.fill(held ? palette::ink : palette::accent);
}

void paintToggle(Canvas& c, double w, double h, const std::string& left, const std::string& right,
                 bool rightChosen, bool pressed) {
  const double r = 7;
  drawEdgedCard(c, w, h, r, palette::night.withAlpha(0.8), palette::tealBright.withAlpha(0.25), 1);
  const double half = w / 2;
  const double sx = rightChosen ? half : 0;
  c.roundedRect(sx + 2, 2, half - 4, h - 4, r - 2);
  c.fill(Gradient::linear(0, 2, 0, h - 2,
                          {{0, pressed ? palette::accent : palette::accentLight},
                           {1, pressed ? Color::hex(0x8a200a) : palette::accentDark}}));
  for (int side = 0; side < 2; ++side) {
    const std::string& label = side == 0 ? left : right;
    // True for the left label when the left half is chosen and for the right label when the right
    // one is.
    const bool chosen = (side == 1) == rightChosen;
    const double size = fitTextSize(c, label, 10, Font::CondensedBold, half - 14);
    drawTrackedText(c, label, side * half + half / 2, h / 2 + size * 0.36, size,
                    Font::CondensedBold, chosen ? palette::ink : palette::inkMuted, 1,
                    Align::Center);
  }
}

}  // namespace

void drawSettingsPanel(Canvas& c) {
  drawPanel(c, L::kPanel.width, L::kPanel.height, "SETTINGS");
  c.cached("settings.panel.labels", kLabels, paintLabels);
  // The rule parts the sliders from the toggles: y = 132 - 7 = 125, below the effects slider's end
  // at 118.
  art::line(c, 14, L::kHand.y - 7, L::kPanel.width - 14, L::kHand.y - 7,
            palette::tealBright.withAlpha(0.12), 1);
  c.cached("settings.panel.note", kNote, paintNote);
}

double sliderValueAt(double w, double x) {
  const double span = w - 2 * L::kKnobRadius;
  // A control no wider than the knob has no travel; returning here avoids a division by zero.
  if (span <= 0) return 0;
  // Steps of 5 %, so a value reads back as the player saw it.
  const double v = std::clamp((x - L::kKnobRadius) / span, 0.0, 1.0);
  // At w = 130, x = 70 gives 60 / 110 = 0.545, times 20 is 10.9, rounded to 11, so 0.55.
  return std::round(v * 20) / 20;
}

void drawVolumeSlider(Canvas& c, double w, double h, double value, bool held) {
  c.cached(layerKey("settings.track", w, h), {-1, -1, w + 2, h + 2},
           [w, h](Canvas& cc) { paintTrack(cc, w, h); });
  const double kx = knobX(w, value);
  const double cy = h / 2;
  // The filled part of the track: one bitmap of the track filled all the
  // way, shown up to the knob's centre. The knob's opaque disc covers where
  // the part ends, so its end needs no shape of its own.
  c.save();
  c.beginPath();
  // The rectangle starts at -1, so a width of kx + 1 puts its right edge exactly at kx.
  c.rect(-1, -1, kx + 1, h + 2);
  c.clip();
  c.cached(layerKey("settings.fill", w, h),
           {L::kKnobRadius - 4, cy - 4.5, w - 2 * L::kKnobRadius + 8, 9}, [w, cy](Canvas& cc) {
             // The same shape as the groove in paintTrack; change both together or the fill will
             // not cover it.
             cc.roundedRect(L::kKnobRadius - 3, cy - 3.5, w - 2 * L::kKnobRadius + 6, 7, 3.5);
             cc.fill(Gradient::linear(0, cy - 3.5, 0, cy + 3.5,
                                      {{0, palette::tealBright}, {1, palette::teal}}));
           });
  // The clip has to go before the knob is drawn, or the knob's right half would be cut away.
  c.restore();
  c.save();
  // The knob moves in whole units: at w = 130 and value 0.75, kx is 92.5 and the centre lands on
  // 93. The fill still ends under the disc.
  c.translate(std::round(kx - L::kKnobRadius), std::round(cy - L::kKnobRadius));
  c.cached(layerKey("settings.knob", held),
           {-1, -1, 2 * L::kKnobRadius + 2, 2 * L::kKnobRadius + 4},
           [held](Canvas& cc) { paintKnob(cc, held); });
  c.restore();
  // The value as the player reads it, right of the track.
  char text[8];
  // Rounded because a plain cast cuts down: 0.29 * 100 is just under 29 in a double and would read
  // 28.
  std::snprintf(text, sizeof text, "%d%%", static_cast<int>(std::lround(value * 100)));
  c.cached(layerKey("settings.value", text), {w + 2, 0, 40, h}, [text, w, h](Canvas& cc) {
    cc.text(text, w + 38, h / 2 + 4, 10, Font::MonoBold, palette::amber, Align::Right);
  });
}

void drawChoiceToggle(Canvas& c, double w, double h, const std::string& left,
                      const std::string& right, bool rightChosen, bool pressed) {
  // The key holds each input paintToggle reads; a new one must join it, or an old bitmap would be
  // shown. The painter captures by reference, so it has to run before this call returns.
  c.cached(layerKey("settings.toggle", w, h, left, right, rightChosen, pressed),
           {-1, -1, w + 2, h + 2},
           [&](Canvas& cc) { paintToggle(cc, w, h, left, right, rightChosen, pressed); });
}

void drawSettingsButton(Canvas& c, double size, bool pressed) {
  drawIconButton(c, size, Icon::Settings, pressed);
}

}  // namespace v2
