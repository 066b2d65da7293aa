/*
 * Paints the widgets that screens share, from helpers for text, icons and shadows up to whole
 * buttons, panels, fields and notices. Controls such as the button and the panel come in pairs: a
 * private paint function does the drawing, and the public draw function hands it to Canvas::cached
 * under a key built from its arguments, so a look already in the cache is not painted again. The
 * text helpers, the icons and the round face paint directly, which leaves caching to their
 * callers. State such as pressed arrives as an argument, and nothing is remembered here between
 * calls.
 */
#include "content/ui_kit.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/art_kit.hpp"

namespace v2 {

namespace {

constexpr double kPi = std::numbers::pi;

// The face shades from top down to base, with lip showing below it. The rim carries its own alpha,
// which paintButton halves while the button is pressed.
struct ButtonColors {
  Color top;
  Color base;
  Color lip;
  Color label;
  Color rim;
};

ButtonColors buttonColors(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::Primary:
      return {palette::accentLight, palette::accent, palette::accentDark, palette::ink,
              Color::hex(0xffb08a, 0.55)};
    case ButtonStyle::Secondary:
      return {Color::hex(0x27557a), Color::hex(0x1a3a5a), Color::hex(0x0c1f33), palette::ink,
              palette::tealBright.withAlpha(0.35)};
    case ButtonStyle::Grey:
      return {Color::hex(0x4d5361), palette::grey, palette::greyDark, palette::inkGrey,
              Color::hex(0xffffff, 0.08)};
    case ButtonStyle::Danger:
      return {Color::hex(0xec4a5c), palette::danger, palette::dangerDark, palette::ink,
              Color::hex(0xff9aa6, 0.45)};
  }
  // Reached only by a value outside the enumerators. A style added to the enum without a case here
  // would also end up with these default colours.
  return {};
}

using art::darker;

// Face, lip and shadow of a raised rounded shape, shared by all buttons. The
// face is h - 4 tall; unpressed it sits at y 0 over a 2-unit lip, pressed it
// sinks to y 2 over a 1-unit lip.
struct Raised {
  double faceY;
  double faceH;
};

Raised raisedGeometry(double h, bool pressed) {
  // The 4 units taken off h leave room for the lip, the shadow and the sinking. At h 24 the face
  // is 20 tall, and the shadow ends at 24 both at rest (3 + 21) and pressed (3.5 + 20.5). The
  // floor keeps a very low button from getting a face of zero or negative height.
  const double faceH = std::max(4.0, h - 4);
  return {pressed ? 2.0 : 0.0, faceH};
}

}  // namespace

void drawSoftShadow(Canvas& c, double x, double y, double w, double h, double r, double spread,
                    double alpha, int steps) {
  // Guards the divisions by steps below: zero or a negative count draws a single layer.
  steps = std::max(1, steps);
  // Runs from the widest layer to the narrowest, so the overlaps build up towards the middle. With
  // spread 8 and 4 steps the layers grow by 8, 6, 4 and 2. Alpha 0.4 gives each 0.1, and where all
  // four overlap they blend to about 0.34, a little under the alpha asked for.
  for (int i = steps; i >= 1; --i) {
    const double grow = spread * i / steps;
    c.roundedRect(x - grow, y - grow, w + 2 * grow, h + 2 * grow, r + grow);
    c.fill(Color::hex(0x000000, alpha / steps));
  }
}

namespace {

// A template so that the Color and Gradient overloads share one body; the fill is only passed on
// to Canvas::fill.
template <typename Fill>
void edgedCard(Canvas& c, double w, double h, double r, const Fill& fill, const Color& edge,
               double edgeWidth) {
  c.beginPath();
  c.roundedRect(0, 0, w, h, r);
  c.fill(fill);
  c.beginPath();
  // The half-unit inset keeps a line of width 1 wholly inside the box, covering 0 to 1. A wider
  // edge reaches past it: width 2 starts at -0.5.
  c.roundedRect(0.5, 0.5, w - 1, h - 1, r);
  c.stroke(edge, edgeWidth);
}

}  // namespace

void drawEdgedCard(Canvas& c, double w, double h, double r, const Color& fill, const Color& edge,
                   double edgeWidth) {
  edgedCard(c, w, h, r, fill, edge, edgeWidth);
}

void drawEdgedCard(Canvas& c, double w, double h, double r, const Gradient& fill, const Color& edge,
                   double edgeWidth) {
  edgedCard(c, w, h, r, fill, edge, edgeWidth);
}

double measureTrackedText(Canvas& c, const std::string& s, double size, Font font,
                          double tracking) {
  // Without this, size() - 1 would wrap round to a huge unsigned number for an empty string.
  if (s.empty()) return 0;
  // The spacing counts only between characters: three letters at tracking 2 add 4, not 6.
  // Alignment in drawTrackedText relies on this, since space after the last letter would push
  // centred text to the left.
  return c.measureText(s, size, font) + tracking * static_cast<double>(s.size() - 1);
}

void drawTrackedText(Canvas& c, const std::string& s, double x, double y, double size, Font font,
                     const Color& color, double tracking, Align align) {
  if (tracking == 0) {
    c.text(s, x, y, size, font, color, align);
    return;
  }
  const double total = measureTrackedText(c, s, size, font, tracking);
  // The characters are drawn one by one from the left, so the alignment is settled here, once,
  // from the full tracked width. A text 60 wide centred on x 100 starts at 70.
  double pen = align == Align::Left ? x : align == Align::Center ? x - total / 2 : x - total;
  // Each character is placed at the advance of the prefix before it, so kerning
  // and fractional advances survive the extra spacing.
  const std::vector<double> advances = c.textAdvances(s, size, font);
  for (std::size_t i = 0; i < s.size();) {
    // Takes in the UTF-8 continuation bytes (10xxxxxx) that follow, so a multi-byte character goes
    // to the canvas whole. Both i and the index into advances are byte offsets.
    std::size_t end = i + 1;
    while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xc0) == 0x80) ++end;
    c.text(s.substr(i, end - i), pen + advances[i] + tracking * static_cast<double>(i), y, size,
           font, color);
    i = end;
  }
}

void drawOutlinedText(Canvas& c, const std::string& s, double x, double y, double size, Font font,
                      const Color& fill, const Color& outline, double width, Align align) {
  constexpr int kDirections = 12;
  // Twelve copies stand 30 degrees apart on a circle of radius `width`. At width 2 neighbouring
  // copies are about 1 unit apart, close enough to read as one line; a much wider outline would
  // start to show the separate copies. The fill has to come last, as the copies also cover the
  // inside of the letters.
  for (int i = 0; i < kDirections; ++i) {
    const double a = 2 * kPi * i / kDirections;
    c.text(s, x + std::cos(a) * width, y + std::sin(a) * width, size, font, outline, align);
  }
  c.text(s, x, y, size, font, fill, align);
}

double fitTextSize(Canvas& c, const std::string& s, double size, Font font, double width) {
  const double w = c.measureText(s, size, font);
  // Text that already fits keeps its size, and a width of zero, as for an empty string, leaves
  // before the division.
  if (w <= width || w <= 0) return size;
  // Takes width as proportional to size: text 120 wide at size 15, in a space of 100, comes out at
  // 12.5.
  return size * width / w;
}

namespace {

void paintButton(Canvas& c, double w, double h, const std::string& label, ButtonStyle style,
                 bool pressed) {
  const ButtonColors col = buttonColors(style);
  const Raised g = raisedGeometry(h, pressed);
  // Low buttons get smaller corners: a face 12 tall has radius 4, and from 18 up the radius stays
  // at 6.
  const double r = std::min(6.0, g.faceH / 3);
  // The same amount as in drawRoundButtonFace, so that square and round buttons darken alike when
  // pressed.
  const double dim = pressed ? 0.22 : 0.0;

  // Shadow and lip below the face.
  c.roundedRect(0.5, pressed ? 3.5 : 3.0, w - 1, g.faceH + (pressed ? 0.5 : 1.0), r);
  c.fill(Color::hex(0x000000, pressed ? 0.25 : 0.4));
  c.roundedRect(0, g.faceY + (pressed ? 1.0 : 2.0), w, g.faceH, r);
  c.fill(darker(col.lip, dim));

  // Face with a top-lit gradient.
  c.roundedRect(0, g.faceY, w, g.faceH, r);
  c.fill(Gradient::linear(0, g.faceY, 0, g.faceY + g.faceH,
                          {{0, darker(col.top, dim)}, {1, darker(col.base, dim)}}));
  // Gloss on the upper half and a bright rim along the top edge.
  c.save();
  c.roundedRect(0, g.faceY, w, g.faceH, r);
  // Confines the gloss and the rim to the face. The restore below must come before the label, or
  // the label would be clipped too.
  c.clip();
  c.fillRect(0, g.faceY, w, g.faceH * 0.48, Color::hex(0xffffff, pressed ? 0.03 : 0.07));
  // This outline starts 1 unit below the face's top and ends 5 below its bottom, so the clip hides
  // its lower edge and the light stays along the top.
  c.roundedRect(0, g.faceY + 1, w, g.faceH + 4, r);
  c.stroke(col.rim.withAlpha(col.rim.a * (pressed ? 0.5 : 1.0)), 1.2);
  c.restore();

  if (label.empty()) return;
  // Half the face height, at most 15, then shrunk to leave 7 units free on each side. A button 24
  // high starts from size 10.
  const double size =
      fitTextSize(c, label, std::min(15.0, g.faceH * 0.5), Font::CondensedBold, w - 14);
  // A baseline 0.36 of the size below the middle centres capitals by eye; the text fields use the
  // same factor. Starting from faceY makes the label sink with the face.
  const double baseline = g.faceY + g.faceH / 2 + size * 0.36;
  // The disabled look goes without the dark copy under its label, which leaves the text flat.
  if (style != ButtonStyle::Grey) {
    c.text(label, w / 2, baseline + 1, size, Font::CondensedBold, Color::hex(0x000000, 0.35),
           Align::Center);
  }
  c.text(label, w / 2, baseline, size, Font::CondensedBold, col.label, Align::Center);
}

}  // namespace

namespace {

constexpr double kPanelCorner = 9;
// The shadow lies inside the box: the body stops this far above the bottom.
constexpr double kPanelShadow = 4;

void paintPanel(Canvas& c, double w, double h, const std::string& title) {
  constexpr double r = kPanelCorner;
  const double bodyH = h - kPanelShadow;
  // This shadow ends exactly at h (3 + bodyH + 1), so the panel stays inside its box. The second
  // one is narrower and stops 2 units higher, which darkens the part nearest the body.
  c.roundedRect(1, 3, w - 2, bodyH + 1, r);
  c.fill(Color::hex(0x000000, 0.35));
  c.roundedRect(2, 2, w - 4, bodyH, r);
  c.fill(Color::hex(0x000000, 0.25));

  c.roundedRect(0, 0, w, bodyH, r);
  c.fill(Gradient::linear(
      0, 0, 0, bodyH, {{0, Color::hex(0x1a2c4a)}, {0.5, palette::navy}, {1, palette::navyDeep}}));
  // A faint teal glow from the top-left corner gives the surface some depth.
  c.save();
  c.roundedRect(0, 0, w, bodyH, r);
  c.clip();
  c.roundedRect(0, 0, w, bodyH, r);
  c.fill(
      Gradient::radialFrom(w * 0.2, 0, 0, std::max(w, h),
                           {{0, palette::teal.withAlpha(0.16)}, {1, palette::teal.withAlpha(0)}}));
  c.restore();
  // Two lines of width 1 lie side by side, the teal one over 0 to 1 and the white one over 1 to 2.
  // Their radii shrink by the same insets, which keeps the corners concentric.
  c.roundedRect(0.5, 0.5, w - 1, bodyH - 1, r - 0.5);
  c.stroke(palette::tealBright.withAlpha(0.28), 1);
  c.roundedRect(1.5, 1.5, w - 3, bodyH - 3, r - 1.5);
  c.stroke(Color::hex(0xffffff, 0.04), 1);

  if (title.empty()) return;
  // Header: an accent tab, the title in condensed capitals and a rule under it.
  c.roundedRect(12, 13, 4, 18, 1.5);
  c.fill(palette::accent);
  // The fit measures the text without its tracking. Of the 70 units held back, 23 are the left
  // margin, and the other 47 have to hold the right margin and 1.2 for each gap between letters.
  const double size = fitTextSize(c, title, 17, Font::CondensedBold, w - 70);
  drawTrackedText(c, title, 23, 28.5, size, Font::CondensedBold, palette::ink, 1.2);
  art::line(c, 12, kPanelHeaderHeight - 1.5, w - 12, kPanelHeaderHeight - 1.5,
            palette::tealBright.withAlpha(0.16), 1);
}

}  // namespace

namespace {

void paintTextField(Canvas& c, double w, double h, const std::string& text, double size,
                    Align align) {
  const double r = std::min(5.0, h / 3);
  c.roundedRect(0, 0, w, h, r);
  c.fill(Color::hex(0x060b16, 0.85));
  c.save();
  c.roundedRect(0, 0, w, h, r);
  c.clip();
  // An inner shadow along the top edge makes it read as a recess.
  c.beginPath();
  // The fade is over after 8 units, or at h / 2 in fields lower than 16, so it has reached zero by
  // the rectangle's lower edge and leaves no seam.
  c.rect(0, 0, w, h / 2);
  c.fill(Gradient::linear(0, 0, 0, std::min(8.0, h / 2),
                          {{0, Color::hex(0x000000, 0.45)}, {1, Color::hex(0x000000, 0)}}));
  const double pad = 8;
  // Long text shrinks rather than being cut: it has to fit between the two pads, whichever way it
  // is aligned.
  const double fitted = fitTextSize(c, text, size, Font::Sans, w - 2 * pad);
  const double x = align == Align::Left ? pad : align == Align::Center ? w / 2 : w - pad;
  c.text(text, x, h / 2 + fitted * 0.36, fitted, Font::Sans, palette::ink, align);
  c.restore();
  c.roundedRect(0.5, 0.5, w - 1, h - 1, r);
  c.stroke(palette::tealBright.withAlpha(0.22), 1);
}

}  // namespace

namespace {

void paintNotice(Canvas& c, double w, double h, const std::string& title, const std::string& body) {
  constexpr double r = 6;
  const double bodyH = h - 3;
  c.roundedRect(1, 3, w - 2, bodyH, r);
  c.fill(Color::hex(0x000000, 0.35));
  c.roundedRect(0, 0, w, bodyH, r);
  c.fill(Gradient::linear(0, 0, 0, bodyH, {{0, palette::navyLight}, {1, palette::navy}}));
  c.save();
  c.roundedRect(0, 0, w, bodyH, r);
  // Makes the accent strip follow the card's rounded left corners instead of sticking out of them.
  c.clip();
  c.fillRect(0, 0, 4, bodyH, palette::accent);
  c.restore();
  c.roundedRect(0.5, 0.5, w - 1, bodyH - 1, r);
  c.stroke(palette::tealBright.withAlpha(0.22), 1);

  // The first line sits at 18 whether it is title or body: a title moves the body down to 33, and
  // without one the body takes its place.
  double y = 18;
  if (!title.empty()) {
    const double size = fitTextSize(c, title, 13, Font::CondensedBold, w - 26);
    drawTrackedText(c, title, 14, y, size, Font::CondensedBold, palette::accentLight, 0.8);
    y += 15;
  }
  c.save();
  // The body wraps to the width but has no limit in height, so text that runs too long is cut off
  // 3 units above the card's bottom edge.
  c.rect(4, 0, w - 4, bodyH - 3);
  c.clip();
  c.paragraph(body, 14, y, w - 26, 10.5, 13.5, Font::Sans, palette::inkDim);
  c.restore();
}

}  // namespace

void drawIcon(Canvas& c, Icon icon, double cx, double cy, double s, const Color& color) {
  // Line thickness grows with the icon, which keeps the glyphs equally heavy at every size.
  const double lw = s * 0.13;
  switch (icon) {
    case Icon::Close: {
      const double d = s * 0.3;
      c.beginPath();
      c.moveTo(cx - d, cy - d);
      c.lineTo(cx + d, cy + d);
      c.moveTo(cx + d, cy - d);
      c.lineTo(cx - d, cy + d);
      c.stroke(color, lw * 1.2);
      break;
    }
    case Icon::Back: {
      const double d = s * 0.32;
      c.beginPath();
      c.moveTo(cx + d, cy);
      c.lineTo(cx - d, cy);
      c.moveTo(cx - d * 0.1, cy - d * 0.9);
      c.lineTo(cx - d, cy);
      c.lineTo(cx - d * 0.1, cy + d * 0.9);
      c.stroke(color, lw * 1.2);
      break;
    }
    case Icon::Community: {
      // Three people side by side, the nearest one in front: heads and
      // shoulders as fills so the badge reads at thumb size.
      const double u = s / 10;
      auto person = [&](double px, double py, double k) {
        c.circle(px, py - 1.9 * u * k, 1.45 * u * k);
        c.fill(color);
        c.beginPath();
        c.moveTo(px - 2.7 * u * k, py + 2.6 * u * k);
        c.curveTo(px - 2.7 * u * k, py - 0.2 * u * k, px - 1.4 * u * k, py - 0.1 * u * k, px,
                  py - 0.1 * u * k);
        c.curveTo(px + 1.4 * u * k, py - 0.1 * u * k, px + 2.7 * u * k, py - 0.2 * u * k,
                  px + 2.7 * u * k, py + 2.6 * u * k);
        c.closePath();
        c.fill(color);
      };
      // The two outer people are painted first and at 60 percent of the colour's alpha, so the one
      // in the middle, drawn over them and slightly lower, stands out though all share one colour.
      const Color back = color.withAlpha(color.a * 0.6);
      for (double side : {-1.0, 1.0}) {
        const double px = cx + side * 2.7 * u;
        const double py = cy + 0.2 * u;
        c.circle(px, py - 1.5 * u, 1.15 * u);
        c.fill(back);
        c.beginPath();
        c.moveTo(px - 2.1 * u, py + 2.2 * u);
        c.curveTo(px - 2.1 * u, py, px - 1.1 * u, py, px, py);
        c.curveTo(px + 1.1 * u, py, px + 2.1 * u, py, px + 2.1 * u, py + 2.2 * u);
        c.closePath();
        c.fill(back);
      }
      person(cx, cy + 0.9 * u, 1.0);
      break;
    }
    case Icon::Home: {
      const double d = s * 0.42;
      art::polygonPath(c, {{cx, cy - d},
                           {cx + d, cy - d * 0.05},
                           {cx + d * 0.72, cy - d * 0.05},
                           {cx + d * 0.72, cy + d * 0.85},
                           {cx - d * 0.72, cy + d * 0.85},
                           {cx - d * 0.72, cy - d * 0.05},
                           {cx - d, cy - d * 0.05}});
      // The door joins the same path as the house, so the fill cuts it out as it does the hole of
      // the gear. It ends at 0.3 + 0.55 = 0.85 of d, level with the foot of the walls.
      c.rect(cx - d * 0.2, cy + d * 0.3, d * 0.4, d * 0.55);
      c.fill(color, true);
      break;
    }
    case Icon::Menu: {
      const double d = s * 0.3;
      for (int i = -1; i <= 1; ++i) {
        // Taking off lw / 2 centres each bar on its line. At s 20 the middles are 4.2 apart and
        // the bars 2.6 thick, which leaves gaps of 1.6.
        c.roundedRect(cx - d, cy + i * d * 0.7 - lw / 2, 2 * d, lw, lw / 2);
        c.fill(color);
      }
      break;
    }
    case Icon::SoundOn:
    case Icon::Mute: {
      const double d = s * 0.36;
      // The speaker sits left of centre to make room for the waves or the cross. The glyph then
      // spans from 1.15 d left of cx to about 1 d right of it in both states, so switching the
      // sound does not seem to move the icon.
      const double left = cx - d * 1.15;
      art::polygon(c,
                   {{left, cy - d * 0.35},
                    {left + d * 0.45, cy - d * 0.35},
                    {left + d * 1.05, cy - d * 0.9},
                    {left + d * 1.05, cy + d * 0.9},
                    {left + d * 0.45, cy + d * 0.35},
                    {left, cy + d * 0.35}},
                   color);
      const double ox = left + d * 1.35;
      if (icon == Icon::SoundOn) {
        for (int i = 1; i <= 2; ++i) {
          const double rr = d * 0.42 * i;
          c.beginPath();
          c.arc(ox, cy, rr, -kPi / 3.2, kPi / 3.2);
          c.stroke(color, lw * 0.8);
        }
      } else {
        const double m = d * 0.42;
        const double mx = ox + m * 0.9;
        c.beginPath();
        c.moveTo(mx - m, cy - m);
        c.lineTo(mx + m, cy + m);
        c.moveTo(mx + m, cy - m);
        c.lineTo(mx - m, cy + m);
        c.stroke(color, lw * 0.9);
      }
      break;
    }
    case Icon::Play: {
      const double d = s * 0.34;
      art::polygon(c, {{cx - d * 0.7, cy - d}, {cx + d, cy}, {cx - d * 0.7, cy + d}}, color);
      break;
    }
    case Icon::Settings: {
      // A gear: eight square teeth round a ring, the hole cut out.
      const double outer = s * 0.42;
      const double inner = s * 0.31;
      const double hole = s * 0.13;
      constexpr int kTeeth = 8;
      c.beginPath();
      for (int i = 0; i < kTeeth; ++i) {
        const double a = i * 2 * kPi / kTeeth;
        // Each tooth has a sector of 45 degrees, and half is 11.25. The tip reaches 9 degrees to
        // either side and the root about 15.2, so the teeth taper outwards and about 14.6 degrees
        // of valley remain between two roots.
        const double half = kPi / kTeeth * 0.5;  // half a tooth's width
        const double gap = kPi / kTeeth - half;
        const double pts[4][2] = {{inner, a - half - gap * 0.35},
                                  {outer, a - half * 0.8},
                                  {outer, a + half * 0.8},
                                  {inner, a + half + gap * 0.35}};
        for (int k = 0; k < 4; ++k) {
          const double x = cx + std::cos(pts[k][1]) * pts[k][0];
          const double y = cy + std::sin(pts[k][1]) * pts[k][0];
          // Only the very first point starts the path. The others continue it, so the eight teeth
          // form one closed outline that can be filled as a whole.
          if (i == 0 && k == 0) {
            c.moveTo(x, y);
          } else {
            c.lineTo(x, y);
          }
        }
      }
      c.closePath();
      // Moves to the point where the arc begins; otherwise a line would run from the outline to
      // the hole.
      c.moveTo(cx + hole, cy);
      c.arc(cx, cy, hole, 0, 2 * kPi);
      c.closePath();
      c.fill(color, true);
      break;
    }
  }
}

namespace {

void paintIconButton(Canvas& c, double size, Icon icon, bool pressed) {
  const bool community = icon == Icon::Community;
  const Color top = community ? palette::communityLight : Color::hex(0x27557a);
  const Color base = community ? palette::community : Color::hex(0x1a3a5a);
  const Color lip = community ? palette::communityDark : Color::hex(0x0c1f33);
  // The face reports its centre and dimming, so the icon sinks along with it. The icon takes only
  // half the dimming, 0.11 when pressed, and stays readable on the darkened face.
  const RoundFace f = drawRoundButtonFace(c, size, pressed, top, base, lip);
  drawIcon(c, icon, f.cx, f.cy, size * 0.62, darker(palette::ink, f.dim * 0.5));
}

}  // namespace

RoundFace drawRoundButtonFace(Canvas& c, double size, bool pressed, const Color& top,
                              const Color& base, const Color& lip) {
  const double dim = pressed ? 0.22 : 0.0;
  // At size 40 the radius is 18. The face is centred at y 18 at rest and 20 when pressed, and the
  // lip's lowest point is at 38 or 39, still inside the box.
  const double r = (size - 4) / 2;
  const double cx = size / 2;
  const double cy = r + (pressed ? 2.0 : 0.0);

  c.circle(cx, r + 3 + (pressed ? 0.5 : 0.0), r - 0.5);
  c.fill(Color::hex(0x000000, pressed ? 0.25 : 0.4));
  c.circle(cx, cy + (pressed ? 1.0 : 2.0), r);
  c.fill(darker(lip, dim));
  c.circle(cx, cy, r);
  c.fill(Gradient::linear(0, cy - r, 0, cy + r, {{0, darker(top, dim)}, {1, darker(base, dim)}}));
  c.save();
  c.circle(cx, cy, r);
  c.clip();
  // The circle is shifted down by 1 and its line is 1.2 wide, so at the bottom it falls wholly
  // outside the clip. What remains is a bright crescent along the top.
  c.circle(cx, cy + 1, r);
  c.stroke(Color::hex(0xffffff, pressed ? 0.12 : 0.28), 1.2);
  c.restore();
  return {cx, cy, r, dim};
}

// Each control is painted once per look into a bitmap and blitted after; the
// key holds everything its picture depends on. The area reaches one unit past
// the box so anti-aliased edges are never cut.

namespace {

Rect pieceArea(double w, double h) {
  return {-1, -1, w + 2, h + 2};
}

}  // namespace

void drawCachedFaded(Canvas& c, const std::string& key, const Rect& area, double alpha,
                     const std::function<void(Canvas&)>& draw) {
  c.cachedFaded(key, area, alpha, draw);
}

void drawButton(Canvas& c, double w, double h, const std::string& label, ButtonStyle style,
                bool pressed) {
  // A primary button of 90 by 24 reading SKIP, not pressed, has the key
  // "ui.button|90|24|4:SKIP|0|F". The style is cast because layerKey takes no enums. Anything new
  // that paintButton comes to depend on must join the key, or a bitmap made for another value
  // could be shown.
  c.cached(layerKey("ui.button", w, h, label, static_cast<int>(style), pressed), pieceArea(w, h),
           [&](Canvas& cc) { paintButton(cc, w, h, label, style, pressed); });
}

void drawPanel(Canvas& c, double w, double h, const std::string& title) {
  c.cached(layerKey("ui.panel", w, h, title), pieceArea(w, h),
           [&](Canvas& cc) { paintPanel(cc, w, h, title); });
}

Rect panelOpaqueArea(double w, double h) {
  // The corners' arcs stay outside a box inset by r (1 - 1/sqrt 2), about
  // 2.6 units; one more keeps the body's antialiased edge out too.
  constexpr double kInset = 4;
  // A panel of 200 by 100 gives {4, 4, 192, 88}, which ends at 92 while the body ends at 96. The
  // result has a positive size only for panels wider than 8 and higher than 12.
  return {kInset, kInset, w - 2 * kInset, h - kPanelShadow - 2 * kInset};
}

void drawTextField(Canvas& c, double w, double h, const std::string& text, double size,
                   Align align) {
  c.cached(layerKey("ui.field", w, h, text, size, static_cast<int>(align)), pieceArea(w, h),
           [&](Canvas& cc) { paintTextField(cc, w, h, text, size, align); });
}

void drawNotice(Canvas& c, double w, double h, const std::string& title, const std::string& body) {
  c.cached(layerKey("ui.notice", w, h, title, body), pieceArea(w, h),
           [&](Canvas& cc) { paintNotice(cc, w, h, title, body); });
}

void drawRisingNotice(Canvas& c, const Rect& box, const std::string& title, const std::string& body,
                      double t, double rise) {
  if (t <= 0) return;
  c.save();
  // Uses t as it comes, so a value above 1 carries the card past its place: with rise 80, t 0.25
  // puts it 60 below and t 1.1 puts it 8 above. Only the opacity is clamped.
  c.translate(box.x, box.y + (1 - t) * rise);
  // The layer fades the finished card as one picture, with its shadow, body and text together. It
  // has to end before the restore that undoes the translation.
  c.beginLayer();
  drawNotice(c, box.width, box.height, title, body);
  c.endLayer(std::clamp(t, 0.0, 1.0));
  c.restore();
}

void drawIconButton(Canvas& c, double size, Icon icon, bool pressed) {
  c.cached(layerKey("ui.icon_button", size, static_cast<int>(icon), pressed), pieceArea(size, size),
           [&](Canvas& cc) { paintIconButton(cc, size, icon, pressed); });
}

void drawFocusRing(Canvas& c, const Rect& around) {
  constexpr double kGap = 3;
  const double w = around.width + 2 * kGap;
  const double h = around.height + 2 * kGap;
  const double r = std::min(8.0, std::min(w, h) / 2);
  c.save();
  c.translate(around.x - kGap, around.y - kGap);
  // The dark line is 3.5 wide and centred 1 unit outside the ring, so it reaches out to 2.75 and
  // fits the margin of 3. The amber line goes on top and covers its inner part, leaving the dark
  // edge on the outside. Position stays out of the key because the translation supplies it, so
  // controls of equal size share one bitmap.
  c.cached(layerKey("ui.focus_ring", w, h), {-3, -3, w + 6, h + 6}, [&](Canvas& cc) {
    cc.roundedRect(-1, -1, w + 2, h + 2, r + 1);
    cc.stroke(Color::hex(0x050a15, 0.7), 3.5);
    cc.roundedRect(0, 0, w, h, r);
    cc.stroke(palette::amber, 2);
  });
  c.restore();
}

}  // namespace v2
