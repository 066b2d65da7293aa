/*
 * Draws an in-game computer as vector art: the casing, the start-up animation, a mail client with
 * its inbox, and an opened mail with its contract card. The paint functions do the drawing, and
 * most public draw functions wrap one in a cached bitmap, keyed by every value that changes its
 * look. The start-up screen and the acceptance stamp depend on a frame number instead and are
 * redrawn on each call. Measuring a mail and painting it go through the same line layout, so the
 * two agree. Screen-wide pieces use stage coordinates, while rows, the mail page and the stamp
 * draw from their own origin.
 */
#include "content/computer_art.hpp"
#include "content/art_kit.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <sstream>

#include "content/motion.hpp"
#include "content/ui_kit.hpp"

namespace v2 {

namespace {

namespace L = computer_layout;
constexpr double kPi = std::numbers::pi;

// The mail client's own shades, between the palette's navies.
constexpr Color kChrome = Color::hex(0x16243d);
constexpr Color kChromeDark = Color::hex(0x0f1a2e);
constexpr Color kListBg = Color::hex(0x0b1426);
constexpr Color kPaneBg = Color::hex(0x0e1a30);
// Translucent, so the same rule tints whichever background it crosses: the list, its footer or the
// mail page.
constexpr Color kRule = Color::hex(0x4cc3bd, 0.14);
constexpr Color kSelected = Color::hex(0x15435a);

// Body text of a mail.
constexpr double kBodySize = 8.8;
// Distance between baselines. It feeds both the painted page and the measurement in
// measureMailPage, so a change here also changes which mails fit.
constexpr double kBodyLine = 11.3;
// Added on top of the line step, so baselines on either side of a paragraph break are 11.3 + 3.2 =
// 14.5 apart.
constexpr double kParagraphGap = 3.2;
// The painter and measureMailPage wrap the target text with this size and the width below. Both
// must use the same pair or the reported line count is wrong.
constexpr double kTargetSize = 7.4;
constexpr double kTargetWidth = 186;

// One wrapped line of a mail body, with its baseline measured from the top of the reading pane
// rather than of the stage.
struct BodyLine {
  std::string text;
  double baseline;
};

// Splits the body at newlines and wraps each paragraph to the pane width less the padding on both
// sides. An empty body gives no lines, and a newline at the very end adds no paragraph. Two
// one-line paragraphs land at kBodyTop and kBodyTop + 14.5.
std::vector<BodyLine> layoutBody(Canvas& c, const std::string& body) {
  std::vector<BodyLine> out;
  const double width = L::kPane.width - 2 * L::kPagePad;
  double y = L::kBodyTop;
  std::istringstream in(body);
  std::string para;
  bool first = true;
  while (std::getline(in, para)) {
    // The gap goes before each paragraph but the first, which keeps the first baseline exactly at
    // kBodyTop.
    if (!first) y += kParagraphGap;
    first = false;
    for (const std::string& line : c.wrap(para, width, kBodySize, Font::Sans)) {
      out.push_back({line, y});
      y += kBodyLine;
    }
  }
  return out;
}

// The 32-bit FNV-1a hash. The multiplication is meant to wrap, which is well defined for unsigned
// values. The same name gives the same number on every run, so a sender keeps one avatar colour.
uint32_t hashOf(const std::string& s) {
  uint32_t h = 2166136261u;
  // Reading the bytes as unsigned keeps them in 0..255. A signed char above 127 would turn
  // negative and flip the upper bits too, giving different hashes on different platforms.
  for (unsigned char ch : s) h = (h ^ ch) * 16777619u;
  return h;
}

// A closed envelope outline, w by h at (x, y).
void drawEnvelope(Canvas& c, double x, double y, double w, double h, const Color& color,
                  double line) {
  c.roundedRect(x, y, w, h, std::min(w, h) * 0.12);
  c.stroke(color, line);
  // The flap is a V whose tip lies 58% of the way down. Its ends are inset by the line width so
  // that the stroke stays inside the outline.
  c.beginPath();
  c.moveTo(x + line, y + line);
  c.lineTo(x + w / 2, y + h * 0.58);
  c.lineTo(x + w - line, y + line);
  c.stroke(color, line);
}

// The Brightwater emblem: a drop inside a rounded window pane, `size` across.
void drawEmblem(Canvas& c, double cx, double cy, double size) {
  const double r = size / 2;
  c.roundedRect(cx - r, cy - r, size, size, size * 0.24);
  c.fill(Gradient::linear(cx - r, cy - r, cx + r, cy + r,
                          {{0, palette::tealBright}, {1, palette::teal}}));
  // A faint white sheen over the upper half of the pane, laid down before the drop so that it does
  // not lighten it.
  c.roundedRect(cx - r, cy - r, size, size * 0.5, size * 0.24);
  c.fill(Color::hex(0xffffff, 0.10));
  // The drop: a point at the top, round at the bottom.
  const double dr = size * 0.2;
  // Centre of the drop's round part. The tip is 0.32 of the size above the emblem's centre and the
  // bottom 0.1 + 0.2 = 0.3 below it, so the drop sits nearly centred.
  const double dy = cy + size * 0.1;
  c.beginPath();
  c.moveTo(cx, cy - size * 0.32);
  c.curveTo(cx + dr * 0.4, cy - size * 0.12, cx + dr * 1.25, dy - dr * 0.35, cx + dr, dy);
  // The half circle starts at the right side, where the first curve ended, and finishes at the
  // left, where the second one begins. Changing the radius or centre in one place only would break
  // the outline.
  c.arc(cx, dy, dr, 0, kPi);
  c.curveTo(cx - dr * 1.25, dy - dr * 0.35, cx - dr * 0.4, cy - size * 0.12, cx, cy - size * 0.32);
  c.closePath();
  c.fill(palette::ink);
  c.circle(cx - dr * 0.35, dy + dr * 0.05, dr * 0.28);
  c.fill(palette::teal.withAlpha(0.55));
}

void drawMagnifier(Canvas& c, double cx, double cy, double r, const Color& color) {
  c.circle(cx, cy, r);
  c.stroke(color, 1);
  // The handle starts 0.7 r along both axes, about 0.99 r from the centre, so it grows out of the
  // rim instead of crossing the lens.
  art::line(c, cx + r * 0.7, cy + r * 0.7, cx + r * 1.6, cy + r * 1.6, color, 1.2);
}

// A small toolbar glyph button (decorative: mail cannot be written from here).
void drawToolGlyph(Canvas& c, double x, double y, int glyph) {
  const Color col = palette::inkMuted;
  c.roundedRect(x, y, 20, 14, 3);
  c.fill(Color::hex(0xffffff, 0.04));
  const double cx = x + 10;
  const double cy = y + 7;
  // Opens the path for whichever glyph follows. Glyphs with a second stroked part begin a new path
  // for it, so that the first part is not stroked twice.
  c.beginPath();
  switch (glyph) {
    case 0:  // compose: a pencil
      c.moveTo(cx - 4, cy + 4);
      c.lineTo(cx + 4, cy - 4);
      c.stroke(col, 1.6);
      art::line(c, cx - 5, cy + 5, cx - 3.5, cy + 2.5, col, 1);
      break;
    case 1:  // reply: a bent arrow
      c.moveTo(cx + 4, cy + 4);
      c.curveTo(cx + 4, cy - 1, cx + 1, cy - 2, cx - 4, cy - 2);
      c.stroke(col, 1.1);
      c.beginPath();
      c.moveTo(cx - 1, cy - 5);
      c.lineTo(cx - 4.5, cy - 2);
      c.lineTo(cx - 1, cy + 1);
      c.stroke(col, 1.1);
      break;
    case 2:  // archive: a box
      c.rect(cx - 4.5, cy - 4, 9, 3);
      c.rect(cx - 3.5, cy - 1, 7, 5);
      c.stroke(col, 1);
      break;
    // Any index other than 0 to 2 ends up here; the toolbar passes 0 to 3.
    default:  // delete: a bin
      c.moveTo(cx - 4.5, cy - 3.5);
      c.lineTo(cx + 4.5, cy - 3.5);
      c.stroke(col, 1);
      c.beginPath();
      c.moveTo(cx - 3.2, cy - 3.5);
      c.lineTo(cx - 2.4, cy + 4.5);
      c.lineTo(cx + 2.4, cy + 4.5);
      c.lineTo(cx + 3.2, cy - 3.5);
      c.stroke(col, 1);
      break;
  }
}

// Sizes a rounded label to its text. For Align::Right, x is the pill's right edge; for any other
// alignment it is the left edge. The text is centred in the pill either way, with 0.7 of the size
// as padding on each side. At size 6.5 the pill is about 10.1 high and starts about 7 above the
// baseline.
void drawPill(Canvas& c, double x, double baseline, const std::string& label, double size,
              const Color& fill, const Color& ink, Align align) {
  const double w = measureTrackedText(c, label, size, Font::CondensedBold, 0.5) + size * 1.4;
  const double h = size * 1.55;
  const double left = align == Align::Right ? x - w : x;
  c.roundedRect(left, baseline - size * 1.08, w, h, h / 2);
  c.fill(fill);
  drawTrackedText(c, label, left + w / 2, baseline, size, Font::CondensedBold, ink, 0.5,
                  Align::Center);
}

// Plain digits without grouping: 15000 becomes "$15000".
std::string payText(int pay) {
  return "$" + std::to_string(pay);
}

}  // namespace

// Returns the text unchanged if it fits the width; otherwise shortens it from the end until it
// fits together with three dots. Spaces left at the cut are dropped, so the dots follow a word
// directly. Every step measures the text again, so long input is better cut down first, as
// paintInboxRow does with its preview.
std::string ellipsize(Canvas& c, const std::string& s, double size, Font font, double width) {
  if (c.measureText(s, size, font) <= width) return s;
  std::string cut = s;
  while (!cut.empty()) {
    cut.pop_back();
    while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80) cut.pop_back();
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    if (c.measureText(cut + "...", size, font) <= width) return cut + "...";
  }
  // Reached when not even the dots fit. They are returned all the same, so the result can be wider
  // than the limit.
  return "...";
}

namespace {

// Works from back to front: plastic, recess, then the dark glass. The glass is filled opaquely, so
// anything shown on the screen has to be painted after this.
void paintComputerBezel(Canvas& c, bool powered) {
  const Rect& s = L::kScreen;
  c.beginPath();
  c.rect(0, 0, 480, 320);
  c.fill(Gradient::linear(
      0, 0, 0, 320,
      {{0, Color::hex(0x1b2130)}, {0.6, Color::hex(0x12161f)}, {1, Color::hex(0x0a0c12)}}));
  // A soft highlight along the top edge of the plastic.
  c.fillRect(0, 0, 480, 1.2, Color::hex(0xffffff, 0.06));
  // The recess the glass sits in.
  c.roundedRect(s.x - 2.5, s.y - 2.5, s.width + 5, s.height + 5, 7);
  c.fill(Color::hex(0x020305));
  c.roundedRect(s.x - 2.5, s.y - 2.5, s.width + 5, s.height + 5, 7);
  c.stroke(Color::hex(0xffffff, 0.05), 0.8);
  c.roundedRect(s.x, s.y, s.width, s.height, 5);
  c.fill(Color::hex(0x03050a));
  // Camera at the top, brand and power lamp on the chin.
  c.circle(240, 2.9, 1.3);
  c.fill(Color::hex(0x05070b));
  c.circle(240, 2.9, 0.6);
  c.fill(Color::hex(0x1d3354));
  drawTrackedText(c, "BRIGHTWATER", 240, 313.5, 6.5, Font::CondensedBold, Color::hex(0x3a4559), 2.2,
                  Align::Center);
  const Color lamp = powered ? palette::lampOn : palette::lampOff;
  // Only a lit lamp gets a halo, which fades to fully transparent at its rim so that no edge shows
  // on the plastic.
  if (powered) {
    c.circle(456, 311, 5);
    c.fill(
        Gradient::radialFrom(456, 311, 0, 5, {{0, lamp.withAlpha(0.45)}, {1, lamp.withAlpha(0)}}));
  }
  c.circle(456, 311, 1.6);
  c.fill(lamp);
}

}  // namespace

namespace {

// A very faint slanted highlight, 150 wide at the top of the glass and 40 at the bottom. The clip
// keeps it inside the rounded corners, and the restore stops that clip from affecting later
// drawing.
void paintScreenGlare(Canvas& c) {
  const Rect& s = L::kScreen;
  c.save();
  c.roundedRect(s.x, s.y, s.width, s.height, 5);
  c.clip();
  art::polygonPath(c, {{s.x, s.y}, {s.x + 150, s.y}, {s.x + 40, s.bottom()}, {s.x, s.bottom()}});
  c.fill(Gradient::linear(s.x, s.y, s.x + 120, s.y + 120,
                          {{0, Color::hex(0xffffff, 0.03)}, {1, Color::hex(0xffffff, 0)}}));
  c.restore();
}

}  // namespace

// Draws one frame of the start-up from the frame number alone, without stored state, so frames can
// be drawn in any order. The stages overlap: the panel opens over frames 1 to 7, the flash fades
// until 9, the logo rises over 6 to 12, and the progress bar runs from 11 to 24.
void drawBootScreen(Canvas& c, int frame) {
  const Rect& s = L::kScreen;
  const double cx = s.x + s.width / 2;
  const double cy = s.y + s.height / 2;
  c.save();
  c.roundedRect(s.x, s.y, s.width, s.height, 5);
  c.clip();
  c.fillRect(s.x, s.y, s.width, s.height, Color::hex(0x020409));

  // The panel wakes: a bright line across the middle that opens to the full
  // glass, a flash that fades, and the glow of the boot screen behind it.
  const double line = motion::easeOut(motion::progress(frame, 1, 3));
  const double open = motion::easeOut(motion::progress(frame, 3, 7));
  // The minimum of 1.4 keeps the line visible while it is still widening and the opening has not
  // begun.
  const double h = std::max(1.4, s.height * open);
  // This second save limits the band's clip to the glow and the flash. After its restore, the logo
  // and the progress bar are cut only by the glass itself.
  c.save();
  c.beginPath();
  c.rect(cx - s.width * line / 2, cy - h / 2, s.width * line, h);
  c.clip();
  c.beginPath();
  c.rect(s.x, s.y, s.width, s.height);
  c.fill(Gradient::radialFrom(
      cx, cy - 20, 10, 300,
      {{0, Color::hex(0x173052)}, {0.55, palette::navyDeep}, {1, palette::night}}));
  if (frame < 9) {
    // Full strength before frame 3, then fading to nothing by frame 9. The overlay is at most 60%
    // opaque, so the glow shows through even at the peak.
    const double flash = frame < 3 ? 1.0 : 1 - motion::progress(frame, 3, 9);
    c.fillRect(s.x, s.y, s.width, s.height, palette::windowCool.withAlpha(0.6 * flash));
  }
  c.restore();

  // The logo rises into place.
  if (frame >= 6) {
    const double t = motion::easeOut(motion::progress(frame, 6, 12));
    const double dy = (1 - t) * 10;
    // The logo is drawn opaque into a layer and faded as a whole by endLayer. Fading each part on
    // its own would let the overlapping shapes of the emblem show through one another.
    c.beginLayer();
    drawEmblem(c, cx, 118 + dy, 38);
    // The two words have different colours and so are drawn separately. Both widths plus a gap of
    // 8 are needed first to centre them as one line.
    const double w1 = measureTrackedText(c, "BRIGHTWATER", 22, Font::CondensedBold, 2.5);
    const double w2 = measureTrackedText(c, "OS", 22, Font::CondensedBold, 2.5);
    const double left = cx - (w1 + 8 + w2) / 2;
    drawTrackedText(c, "BRIGHTWATER", left, 170 + dy, 22, Font::CondensedBold, palette::ink, 2.5);
    drawTrackedText(c, "OS", left + w1 + 8, 170 + dy, 22, Font::CondensedBold, palette::accent,
                    2.5);
    drawTrackedText(c, "FACILITY SERVICES EDITION", cx, 184 + dy, 6.5, Font::Sans,
                    palette::inkMuted, 2, Align::Center);
    c.endLayer(t);
  }

  // Progress bar and the steps of the start-up.
  if (frame >= 10) {
    const double a = motion::progress(frame, 10, 12);
    const double t = motion::easeInOut(motion::progress(frame, 11, 24));
    const double bw = 170;
    const double bx = cx - bw / 2;
    const double by = 208;
    c.beginLayer();
    c.roundedRect(bx, by, bw, 5, 2.5);
    c.fill(Color::hex(0xffffff, 0.08));
    if (t > 0) {
      // Never narrower than 5, the diameter of its round ends. With a bar of 170 this minimum
      // applies while t is below about 0.03.
      c.roundedRect(bx, by, std::max(5.0, bw * t), 5, 2.5);
      c.fill(Gradient::linear(bx, 0, bx + bw, 0, {{0, palette::teal}, {1, palette::tealBright}}));
    }
    // The messages switch at fixed frames and do not read the bar's position, so a change in
    // timing has to be made in both places.
    const char* status = frame < 14   ? "Starting up..."
                         : frame < 18 ? "Mounting /home/varnley"
                         : frame < 22 ? "Checking mail..."
                                      : "Ready.";
    c.text(status, cx, by + 19, 7, Font::Sans, palette::inkDim, Align::Center);
    c.endLayer(a);
  }
  c.text("Property of Brightwater Facility Services. Unauthorised use is discouraged.", cx,
         s.bottom() - 8, 5.5, Font::Sans, palette::inkMuted.withAlpha(frame >= 8 ? 0.8 : 0),
         Align::Center);

  // The last frame dims towards the desktop.
  if (frame >= 24) c.fillRect(s.x, s.y, s.width, s.height, Color::hex(0x000000, 0.25));
  c.restore();
}

namespace {

// Paints everything on the glass that does not depend on the mails: menu bar, toolbar, empty inbox
// column, footer and idle reading pane. The clock, the inbox header and the rows are separate
// pieces meant to go on top.
void paintMailDesktop(Canvas& c) {
  const Rect& s = L::kScreen;
  c.save();
  c.roundedRect(s.x, s.y, s.width, s.height, 5);
  c.clip();

  // Menu bar of the system.
  const Rect& mb = L::kMenuBar;
  c.fillRect(mb.x, mb.y, mb.width, mb.height, Color::hex(0x05080f));
  drawEmblem(c, mb.x + 10, mb.y + 7, 8.5);
  c.text("Brightwater OS", mb.x + 18, mb.y + 10, 7, Font::SansBold, palette::ink);
  // Each menu item starts where the measured width of the previous one ends, plus a gap, so labels
  // can change without fixed positions to adjust.
  double mx = mb.x + 18 + c.measureText("Brightwater OS", 7, Font::SansBold) + 14;
  for (const char* item : {"Mail", "File", "Edit", "View", "Window"}) {
    c.text(item, mx, mb.y + 10, 7, Font::Sans, palette::inkDim);
    mx += c.measureText(item, 7, Font::Sans) + 11;
  }

  // Toolbar of the mail client.
  const Rect& tb = L::kToolbar;
  c.beginPath();
  c.rect(tb.x, tb.y, tb.width, tb.height);
  c.fill(Gradient::linear(0, tb.y, 0, tb.bottom(), {{0, kChrome}, {1, kChromeDark}}));
  c.fillRect(tb.x, tb.y, tb.width, 0.8, Color::hex(0xffffff, 0.06));
  drawEnvelope(c, tb.x + 8, tb.y + 6, 14, 10, palette::tealBright, 1.2);
  c.text("Brightwater Mail", tb.x + 28, tb.y + 14.5, 8.5, Font::SansBold, palette::ink);
  // Buttons 20 wide at a step of 26 leave gaps of 6.
  for (int i = 0; i < 4; ++i) drawToolGlyph(c, L::kPane.x + 14 + i * 26, tb.y + 4, i);
  const Rect search{tb.right() - 116, tb.y + 4, 108, 14};
  c.roundedRect(search.x, search.y, search.width, search.height, 7);
  c.fill(Color::hex(0x060b16, 0.8));
  c.roundedRect(search.x, search.y, search.width, search.height, 7);
  c.stroke(Color::hex(0xffffff, 0.06), 0.8);
  drawMagnifier(c, search.x + 10, search.y + 6.5, 2.8, palette::inkMuted);
  c.text("Search mail", search.x + 19, search.y + 9.8, 7, Font::Sans, palette::inkMuted);
  c.fillRect(tb.x, tb.bottom() - 0.8, tb.width, 0.8, Color::hex(0x000000, 0.5));

  // The inbox column and its footer: the other folders and the storage.
  const Rect& li = L::kList;
  c.fillRect(li.x, li.y, li.width, li.height, kListBg);
  c.fillRect(li.right() - 0.8, li.y, 0.8, li.height, kRule);
  const Rect& ft = L::kListFooter;
  c.fillRect(ft.x, ft.y, ft.width, ft.height, Color::hex(0x070d1a));
  c.fillRect(ft.x, ft.y, ft.width, 0.8, kRule);
  double fx = ft.x + 10;
  for (const char* folder : {"Sent", "Archive", "Trash"}) {
    c.roundedRect(fx, ft.y + 8, 7, 5.5, 1);
    c.fill(palette::inkMuted.withAlpha(0.7));
    c.fillRect(fx, ft.y + 7, 3.5, 1.5, palette::inkMuted.withAlpha(0.7));
    c.text(folder, fx + 10, ft.y + 13.2, 6.8, Font::Sans, palette::inkDim);
    fx += 10 + c.measureText(folder, 6.8, Font::Sans) + 12;
  }
  c.text("Storage", ft.x + 10, ft.y + 27, 6, Font::Sans, palette::inkMuted);
  // The bar starts 40 in, after its caption, and is 70 narrower than the footer, which leaves 30
  // on the right for the percentage.
  const double barX = ft.x + 40;
  const double barW = ft.width - 70;
  c.roundedRect(barX, ft.y + 23, barW, 4, 2);
  c.fill(Color::hex(0xffffff, 0.08));
  // The fill is a fixed share and has to match the "62%" written beside it.
  c.roundedRect(barX, ft.y + 23, barW * 0.62, 4, 2);
  c.fill(palette::teal);
  c.text("62%", ft.right() - 8, ft.y + 27, 6, Font::Sans, palette::inkMuted, Align::Right);
  c.circle(ft.x + 11.5, ft.bottom() - 7.8, 1.6);
  c.fill(palette::lampOn);
  c.text("Connected  -  encrypted", ft.x + 17, ft.bottom() - 5.6, 5.8, Font::Sans,
         palette::inkMuted);

  // The reading pane, idle.
  const Rect& p = L::kPane;
  // The idle pane is part of the desktop picture. paintMailWindow later fills the same area
  // opaquely, which hides this text once a mail is open.
  c.fillRect(p.x, p.y, p.width, p.height, kPaneBg);
  const double pcx = p.x + p.width / 2;
  c.circle(pcx, p.y + 104, 34);
  c.fill(Color::hex(0xffffff, 0.025));
  drawEnvelope(c, pcx - 22, p.y + 89, 44, 30, palette::inkMuted.withAlpha(0.6), 2);
  c.text("No mail selected", pcx, p.y + 160, 10, Font::SansBold, palette::inkDim, Align::Center);
  c.text("Tap a mail in the inbox to read it.", pcx, p.y + 175, 7.5, Font::Sans, palette::inkMuted,
         Align::Center);
  c.text("Signed in as varnley@pvmail.pv", pcx, p.bottom() - 12, 6.5, Font::Sans,
         palette::inkMuted.withAlpha(0.7), Align::Center);
  c.restore();
}

}  // namespace

namespace {

// Lays the bar out from the right edge leftwards: the stamp first, then the battery and the
// wireless bars, placed by the stamp's measured width. A longer date therefore pushes the icons
// left instead of running into them.
void paintMenuBarClock(Canvas& c, const std::string& date, const std::string& clock) {
  const Rect& mb = L::kMenuBar;
  const double right = mb.right() - 8;
  const std::string stamp = date + "   " + clock;
  c.text(stamp, right, mb.y + 10, 7, Font::Sans, palette::ink, Align::Right);
  // Wireless bars and a battery left of it.
  const double bx = right - c.measureText(stamp, 7, Font::Sans) - 40;
  c.roundedRect(bx, mb.y + 4, 13, 6, 1.2);
  c.stroke(palette::inkDim, 0.8);
  c.fillRect(bx + 1.5, mb.y + 5.5, 8, 3, palette::lampOn);
  c.fillRect(bx + 13.4, mb.y + 5.8, 1.2, 2.4, palette::inkDim);
  // Four bars of height 2, 3.6, 5.2 and 6.8 on a common bottom line; the last is dimmed to read as
  // less than full signal.
  for (int i = 0; i < 4; ++i) {
    const double h = 2 + i * 1.6;
    c.fillRect(bx - 16 + i * 3, mb.y + 10.5 - h, 2, h,
               i < 3 ? palette::inkDim : palette::inkMuted.withAlpha(0.6));
  }
}

}  // namespace

namespace {

void paintInboxHeader(Canvas& c, int unread) {
  const Rect& li = L::kList;
  drawTrackedText(c, "INBOX", li.x + 10, li.y + 14.5, 9.5, Font::CondensedBold, palette::ink, 1.5);
  // Zero or a negative count both give the muted "ALL READ" pill.
  const std::string count = unread > 0 ? std::to_string(unread) + " NEW" : "ALL READ";
  drawPill(c, li.right() - 8, li.y + 14, count, 6.5,
           unread > 0 ? palette::teal : Color::hex(0xffffff, 0.08),
           unread > 0 ? palette::ink : palette::inkMuted, Align::Right);
  c.fillRect(li.x + 8, L::kRowY - 2.5, li.width - 16, 0.8, kRule);
}

}  // namespace

namespace {

// Paints one inbox row from its own top left corner; the caller moves the canvas to the row's
// place. Anything new shown here must also go into the key in drawInboxRow, or an old picture will
// be reused.
void paintInboxRow(Canvas& c, const MailView& mail, bool unread, bool selected, bool pressed) {
  const double w = L::kRowW;
  const double h = L::kRowH;
  if (selected || pressed) {
    // Pressed takes precedence over selected, so a tap on the row that is already open still gives
    // feedback.
    c.fillRect(0, 0, w - 0.8, h, pressed ? Color::hex(0x1f5a70) : kSelected);
    c.fillRect(0, 0, 2.5, h, mail.offer ? palette::accent : palette::tealBright);
  }
  // This separator lies just below the row's height, ending at h + 1.3, which is why drawInboxRow
  // caches a box 2 taller than the row.
  c.fillRect(8, h + 0.6, w - 16, 0.7, Color::hex(0xffffff, 0.05));

  const double left = 16;
  const double inner = w - left - 8;
  if (unread) {
    c.circle(8.5, 11.5, 2.6);
    c.fill(mail.offer ? palette::accent : palette::tealBright);
  }
  const Font nameFont = unread ? Font::SansBold : Font::Sans;
  const Color textColor = unread || selected ? palette::ink : palette::inkDim;
  const double timeW = c.measureText(mail.time, 6.5, Font::Sans);
  c.text(mail.time, w - 8, 14, 6.5, Font::Sans, palette::inkMuted, Align::Right);
  // The name gives way to the time: it is cut to what remains after the time's measured width and
  // a gap of 6.
  c.text(ellipsize(c, mail.senderName, 8.5, nameFont, inner - timeW - 6), left, 14, 8.5, nameFont,
         textColor);
  c.text(ellipsize(c, mail.subject, 7.8, Font::Sans, inner), left, 26.5, 7.8, Font::Sans,
         textColor);
  if (mail.offer) {
    drawPill(c, left, 39, "CONTRACT  " + payText(mail.pay), 6, palette::accentDark.withAlpha(0.9),
             palette::ink, Align::Left);
  } else {
    // Only the first 120 bytes are considered. The cache key in drawInboxRow takes the same
    // prefix, so the two limits must stay equal; a longer preview here would let mails that differ
    // later on share one picture.
    std::string preview = mail.body.substr(0, std::min<size_t>(mail.body.size(), 120));
    // Line breaks become spaces because the preview is a single line.
    std::replace(preview.begin(), preview.end(), '\n', ' ');
    c.text(ellipsize(c, preview, 6.8, Font::Sans, inner), left, 38.5, 6.8, Font::Sans,
           palette::inkMuted);
  }
}

}  // namespace

namespace {

// The opaque backing of an opened mail, in pane coordinates. It goes under the mail page, which
// paints no background of its own.
void paintMailWindow(Canvas& c) {
  const Rect& p = L::kPane;
  c.fillRect(0, 0, p.width, p.height, kPaneBg);
  c.beginPath();
  c.rect(0, 0, p.width, 60);
  c.fill(Gradient::linear(0, 0, 0, 60,
                          {{0, Color::hex(0x14254a, 0.9)}, {1, Color::hex(0x14254a, 0)}}));
  c.fillRect(0, 0, 1, p.height, Color::hex(0x4cc3bd, 0.22));
}

}  // namespace

namespace {

// Paints the header, the body and, for an offer, the contract card, all measured from the pane's
// top left corner.
void paintMailPage(Canvas& c, const MailView& mail) {
  const Rect& p = L::kPane;
  const double pad = L::kPagePad;
  const double right = p.width - pad;
  const double width = right - pad;

  // Subject, sender and the arrival.
  const double subjectSize = fitTextSize(c, mail.subject, 11.5, Font::SansBold, width);
  c.text(ellipsize(c, mail.subject, std::max(9.5, subjectSize), Font::SansBold, width), pad, 20,
         std::max(9.5, subjectSize), Font::SansBold, palette::ink);
  static constexpr Color kAvatars[] = {palette::teal,   palette::accentDark, palette::amberDim,
                                       palette::social, palette::steel,      Color::hex(0x2f7d55)};
  // The divisor must equal the number of colours above: larger would read past the array, smaller
  // would leave colours unused.
  const Color avatar = kAvatars[hashOf(mail.senderName) % 6];
  c.circle(pad + 9, 38, 9);
  c.fill(avatar);
  const std::string initial = mail.senderName.empty() ? "?" : mail.senderName.substr(0, 1);
  c.text(initial, pad + 9, 41.3, 9.5, Font::SansBold, palette::ink, Align::Center);
  const std::string when = mail.date + ", " + mail.time;
  const double whenW = c.measureText(when, 7, Font::Sans);
  c.text(when, right, 35, 7, Font::Sans, palette::inkDim, Align::Right);
  // The 30 is the 24 of indent beside the avatar plus 6 of space before the arrival time.
  c.text(ellipsize(c, mail.senderName, 8.8, Font::SansBold, width - whenW - 30), pad + 24, 35, 8.8,
         Font::SansBold, palette::ink);
  if (!mail.senderAddress.empty()) {
    c.text("<" + mail.senderAddress + ">", pad + 24, 46, 6.8, Font::Sans, palette::inkMuted);
  }
  c.text("to me", right, 46, 6.8, Font::Sans, palette::inkMuted, Align::Right);
  c.fillRect(pad, 54, width, 0.8, kRule);

  for (const BodyLine& l : layoutBody(c, mail.body)) {
    // An empty line draws nothing, but its baseline was already counted in the layout, so the
    // space it takes remains.
    if (!l.text.empty()) c.text(l.text, pad, l.baseline, kBodySize, Font::Sans, palette::ink);
  }
  // An ordinary mail ends here; its contract, target and pay are not painted.
  if (!mail.offer) return;

  // The contract card: what, who and how much.
  const Rect& k = L::kContractCard;
  drawSoftShadow(c, k.x, k.y + 1, k.width, k.height, 5, 2, 0.35, 3);
  c.roundedRect(k.x, k.y, k.width, k.height, 5);
  c.fill(Gradient::linear(0, k.y, 0, k.bottom(),
                          {{0, Color::hex(0x1c2c4a)}, {1, Color::hex(0x121f38)}}));
  c.roundedRect(k.x + 0.5, k.y + 0.5, k.width - 1, k.height - 1, 4.5);
  c.stroke(palette::accent.withAlpha(0.35), 0.8);
  // The accent strip has square corners. Clipping to the card's shape makes it follow the rounded
  // edge.
  c.save();
  c.roundedRect(k.x, k.y, k.width, k.height, 5);
  c.clip();
  c.fillRect(k.x, k.y, 3, k.height, palette::accent);
  c.restore();
  const double tx = k.x + 11;
  drawTrackedText(c, "CONTRACT", tx, k.y + 11, 6, Font::CondensedBold, palette::accentLight, 1.6);
  c.text(ellipsize(c, mail.contract, 11.5, Font::CondensedBold, kTargetWidth), tx, k.y + 25, 11.5,
         Font::CondensedBold, palette::ink);
  double ty = k.y + 36;
  // Baselines run from 36 below the card's top in steps of 9: 36, 45, 54. The number of lines is
  // not limited here; measureMailPage reports it from the same wrap.
  for (const std::string& line : c.wrap(mail.target, kTargetWidth, kTargetSize, Font::Sans)) {
    c.text(line, tx, ty, kTargetSize, Font::Sans, palette::inkDim);
    ty += 9;
  }
  // The fee, on a strip of its own.
  const double fx = k.right() - 76;
  c.fillRect(fx, k.y + 8, 0.8, k.height - 16, Color::hex(0xffffff, 0.08));
  const double fcx = (fx + k.right()) / 2;
  drawTrackedText(c, "FEE", fcx, k.y + 17, 6, Font::CondensedBold, palette::inkMuted, 1.6,
                  Align::Center);
  const std::string fee = payText(mail.pay);
  // The fee column is 76 wide, so a limit of 64 leaves 6 free on either side of the largest
  // amount.
  const double feeSize = fitTextSize(c, fee, 18, Font::CondensedBold, 64);
  c.text(fee, fcx, k.y + 38, feeSize, Font::CondensedBold, palette::amber, Align::Center);
}

}  // namespace

// Draws the stamp coming down on the contract card and then the fade to the next screen, for a
// canvas whose origin is the pane's corner. The stamp lands over frames 24 to 29, a flash follows
// until 31, and the darkening starts at 32.
void drawAcceptStamp(Canvas& c, int frame) {
  const Rect& k = L::kContractCard;
  const double cx = k.x + 100;
  const double cy = k.y + k.height / 2;
  const double t = motion::easeIn(motion::progress(frame, 24, 29));
  // The stamp shrinks as it lands: 0.85 * 2.2 = 1.87 times its size at the start, 0.85 when it
  // touches the card.
  const double s = 0.85 * (2.2 - 1.2 * t);
  c.save();
  // Moving to the centre first makes the rotation and scaling turn around the stamp's middle, so
  // its shapes can be laid out around 0, 0.
  c.translate(cx, cy);
  c.rotate(-0.17);
  c.scale(s, s);
  c.beginLayer();
  const double w = 150;
  const double h = 42;
  c.roundedRect(-w / 2, -h / 2, w, h, 6);
  c.fill(palette::night.withAlpha(0.55));
  c.roundedRect(-w / 2, -h / 2, w, h, 6);
  c.stroke(palette::accent, 2.6);
  c.roundedRect(-w / 2 + 4, -h / 2 + 4, w - 8, h - 8, 4);
  c.stroke(palette::accent.withAlpha(0.7), 0.9);
  drawTrackedText(c, "ACCEPTED", 0, 6, 21, Font::CondensedBold, palette::accentLight, 3,
                  Align::Center);
  drawTrackedText(c, "BRIGHTWATER F.S.", 0, 15.5, 5.5, Font::CondensedBold,
                  palette::accent.withAlpha(0.9), 1.5, Align::Center);
  // The whole stamp fades in as one layer and stops at 95%, leaving a trace of the card visible.
  // At frame 24 it is still fully transparent.
  c.endLayer(std::clamp(t * 0.95, 0.0, 0.95));
  c.restore();
  // The impact flash, then the screen fades towards the gun locker.
  if (frame >= 29 && frame <= 31) {
    // The flash weakens over three frames, with an opacity of 0.08, then about 0.053, then about
    // 0.027.
    c.fillRect(0, 0, L::kPane.width, L::kPane.height,
               Color::hex(0xffffff, 0.08 * (32 - frame) / 3.0));
  }
  if (frame >= 32) {
    const double f = motion::easeInOut(motion::progress(frame, 32, 40));
    // The pane's offset is subtracted to get back to the stage's corner, so that the darkness
    // covers the whole 480 by 320 and not just the pane. The caption below is placed the same way.
    c.fillRect(-L::kPane.x, -L::kPane.y, 480, 320, palette::night.withAlpha(0.94 * f));
    const double a = motion::progress(frame, 40, 43);
    c.text("Opening the gun locker...", 240 - L::kPane.x, 164 - L::kPane.y, 9, Font::Sans,
           palette::inkDim.withAlpha(a), Align::Center);
  }
}

// Reports how much room a mail takes without drawing anything, using the painter's own layout and
// wrap settings. An empty body counts as ending at kBodyTop. The target's line count is filled in
// for offers only; other mails keep the default of MailFit.
MailFit measureMailPage(Canvas& c, const MailView& mail) {
  MailFit fit;
  const auto lines = layoutBody(c, mail.body);
  fit.bodyLastBaseline = lines.empty() ? L::kBodyTop : lines.back().baseline;
  fit.bodyLimit = mail.offer ? L::kBodyBottomOffer : L::kBodyBottom;
  if (mail.offer) {
    fit.targetLines =
        static_cast<int>(c.wrap(mail.target, kTargetWidth, kTargetSize, Font::Sans).size());
  }
  return fit;
}

// The static pieces are painted once per look and blitted after.

void drawComputerBezel(Canvas& c, bool powered) {
  // The lamp state is part of the key, so the lit and the dark casing are kept as two separate
  // pictures.
  c.cached(layerKey("computer.bezel", powered), {0, 0, 480, 320},
           [powered](Canvas& cc) { paintComputerBezel(cc, powered); });
}

void drawScreenGlare(Canvas& c) {
  c.cached("computer.glare", {0, 0, 480, 320}, paintScreenGlare);
}

void drawMailDesktop(Canvas& c) {
  c.cached("computer.mail_desktop", {0, 0, 480, 320}, paintMailDesktop);
}

// Combines casing, desktop and glare into one bitmap with the lamp lit. It calls the paint
// functions directly, so the parts are not cached again one by one. The order matters: the
// casing's opaque glass would cover the desktop, and the glare belongs on top.
void drawMailClient(Canvas& c) {
  c.cached("computer.mail_client", {0, 0, 480, 320}, [](Canvas& cc) {
    paintComputerBezel(cc, true);
    paintMailDesktop(cc);
    paintScreenGlare(cc);
  });
}

// The key holds both texts, so a new picture is made whenever the displayed time or date changes.
void drawMenuBarClock(Canvas& c, const std::string& date, const std::string& clock) {
  c.cached(layerKey("computer.clock", date, clock), L::kMenuBar,
           [&](Canvas& cc) { paintMenuBarClock(cc, date, clock); });
}

void drawInboxHeader(Canvas& c, int unread) {
  const Rect& li = L::kList;
  // The box reaches down to the first row, which takes in the rule that paintInboxHeader draws 2.5
  // above it.
  c.cached(layerKey("computer.inbox_header", unread), {li.x, li.y, li.width, L::kRowY - li.y},
           [unread](Canvas& cc) { paintInboxHeader(cc, unread); });
}

// The key lists what the row shows and nothing more: the date, contract and target are left out
// because they do not appear in it. The three state flags are included, so each combination has
// its own picture.
void drawInboxRow(Canvas& c, const MailView& mail, bool unread, bool selected, bool pressed) {
  // The row shows the start of the body only.
  c.cached(layerKey("computer.row", mail.senderName, mail.subject, mail.time, mail.offer, mail.pay,
                    std::string_view(mail.body).substr(0, 120), unread, selected, pressed),
           {0, 0, L::kRowW, L::kRowH + 2},
           [&](Canvas& cc) { paintInboxRow(cc, mail, unread, selected, pressed); });
}

void drawMailWindow(Canvas& c) {
  c.cached("computer.mail_window", {0, 0, L::kPane.width, L::kPane.height}, paintMailWindow);
}

// The key carries every mail field that paintMailPage reads. A field newly shown there has to be
// added here as well, or two different mails could share a picture.
void drawMailPage(Canvas& c, const MailView& mail) {
  c.cached(layerKey("computer.page", mail.senderName, mail.senderAddress, mail.subject, mail.date,
                    mail.time, mail.body, mail.offer, mail.contract, mail.target, mail.pay),
           {0, 0, L::kPane.width, L::kPane.height}, [&](Canvas& cc) { paintMailPage(cc, mail); });
}

}  // namespace v2
