// Close-up sets of the story: the laptop's mail, the rifle case, the view
// from the window, Calder's board, the Courier's front page, the pile of
// mails, the envelope for Calder, the scope and the title cards.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "content/art_kit.hpp"
#include "content/art_noise.hpp"
#include "content/motion.hpp"
#include "content/rifle_art.hpp"
#include "content/story_art.hpp"
#include "content/tutorial_art.hpp"
#include "content/ui_kit.hpp"
#include "flow/story/story_sets.hpp"

namespace v2::story {

namespace {

using scene::TimeOfDay;

using ::v2::art::hash32;
using ::v2::art::noise;

// The first `share` of a text, cut at a whole character.
std::string typed(const std::string& s, double share) {
  const auto n =
      static_cast<std::size_t>(std::clamp(share, 0.0, 1.0) * static_cast<double>(s.size()));
  return s.substr(0, n);
}

// A wooden desk top seen from above.
void deskTop(Canvas& c, double seed) {
  c.fillRect(0, 0, 480, 320, Color::hex(0x4a3222));
  c.beginPath();
  for (uint32_t i = 0; i < 40; ++i) {
    const double y = i * 8.0 + noise(static_cast<uint32_t>(seed), i) * 4;
    c.moveTo(0, y);
    c.curveTo(160, y + 3, 320, y - 3, 480, y + 1);
  }
  c.stroke(Color::hex(0x3a2618, 0.7), 1.2);
}

// --- laptop_mail: the mail on the laptop's screen -----------------------------------

void laptopMail(Canvas& c, const SetFrame& f) {
  // The dark room around the screen.
  c.fillRect(0, 0, 480, 320, Color::hex(0x06080e));
  c.roundedRect(34, 14, 412, 284, 12);
  c.fill(Color::hex(0x1c2028));
  const Rect s{48, 26, 384, 256};
  c.beginPath();
  c.rect(s.x, s.y, s.width, s.height);
  c.fill(Color::hex(0x0f1a2c));
  // Title bar and sidebar.
  c.fillRect(s.x, s.y, s.width, 16, Color::hex(0x08101c));
  for (int k = 0; k < 3; ++k) {
    c.circle(s.x + 9 + k * 9, s.y + 8, 2.6);
    c.fill(k == 0 ? Color::hex(0xff5f57) : k == 1 ? Color::hex(0xffbd2e) : Color::hex(0x28c840));
  }
  c.text("SECURE MAIL", s.x + s.width / 2, s.y + 11, 7.5, Font::CondensedBold, palette::inkDim,
         Align::Center);
  c.fillRect(s.x, s.y + 16, 104, s.height - 16, Color::hex(0x13223a));
  const std::string from = f.param("from", "H.");
  const std::string subject = f.param("subject", "Work");
  const double arrive = f.number("arrive", 0.12);
  const bool arrived = f.progress >= arrive;
  // The inbox: older mails in grey, the new one on top when it has come.
  double y = s.y + 28;
  if (arrived) {
    const double pop = motion::easeOutBack(motion::progress(static_cast<int>(f.progress * 1000),
                                                            static_cast<int>(arrive * 1000),
                                                            static_cast<int>(arrive * 1000) + 60));
    c.save();
    c.translate(s.x + 52, y + 8);
    c.scale(pop, pop);
    c.roundedRect(-50, -10, 100, 22, 2);
    c.fill(Color::hex(0x1f3a5e));
    c.circle(-42, 1, 2.5);
    c.fill(palette::accent);
    c.text(from, -36, -0.5, fitTextSize(c, from, 7.5, Font::SansBold, 82), Font::SansBold,
           palette::ink);
    c.text(subject, -36, 8.5, 6.5, Font::Sans, palette::inkDim);
    c.restore();
    y += 26;
  }
  for (int k = 0; k < 6; ++k) {
    c.fillRect(s.x + 8, y + k * 22, 70 - (k % 3) * 12, 4, Color::hex(0x2e4466));
    c.fillRect(s.x + 8, y + 8 + k * 22, 86 - (k % 2) * 20, 3, Color::hex(0x243754));
  }
  // The open mail.
  const double mx = s.x + 116;
  const double mw = s.width - 128;
  if (arrived) {
    const double open = std::clamp((f.progress - arrive) / 0.06, 0.0, 1.0);
    if (open < 1) c.beginLayer();
    c.text("From:", mx, s.y + 34, 8, Font::SansBold, palette::inkMuted);
    c.text(from, mx + 30, s.y + 34, 8, Font::Sans, palette::ink);
    c.text("Subject:", mx, s.y + 47, 8, Font::SansBold, palette::inkMuted);
    c.text(subject, mx + 40, s.y + 47, 8, Font::Sans, palette::ink);
    c.fillRect(mx, s.y + 54, mw, 0.8, Color::hex(0x2e4466));
    // The body is typed in, as if read line by line.
    const std::string body = f.param("body");
    const double share = std::clamp((f.progress - arrive - 0.05) / 0.35, 0.0, 1.0);
    c.paragraph(typed(body, share), mx, s.y + 72, mw, 11, 15.5, Font::Serif, palette::moon);
    if (open < 1) c.endLayer(open);
  } else {
    c.text("No new mail", mx + mw / 2, s.y + s.height / 2, 9, Font::Sans, palette::inkMuted,
           Align::Center);
  }
  // The notice that pops up over the mail pane, clear of the corner where the
  // skip button sits once the camera closes in.
  if (arrived && f.progress < arrive + 0.25) {
    const double a = std::min(1.0, (arrive + 0.25 - f.progress) / 0.05);
    if (a < 1) c.beginLayer();
    const double bx = mx + mw / 2;
    c.roundedRect(bx - 51, s.y + 22, 102, 24, 4);
    c.fill(palette::accent.withAlpha(0.92));
    c.text("1 NEW MAIL", bx, s.y + 38, 9, Font::CondensedBold, palette::ink, Align::Center);
    if (a < 1) c.endLayer(a);
  }
  // The screen's glow and a reflection.
  c.beginPath();
  c.rect(s.x, s.y, s.width, s.height);
  c.fill(Gradient::linear(s.x, s.y, s.right(), s.bottom(),
                          {{0, Color::hex(0xffffff, 0.08)},
                           {0.5, Color::hex(0xffffff, 0)},
                           {1, Color::hex(0x000000, 0.06)}}));
  c.fillRect(20, 298, 440, 22, Color::hex(0x2b3038));
}

// --- rifle_case: the old rifle put together ----------------------------------------

// The rifle is the first rifle of the game, drawn whole and cut into the parts
// that come out of the case: put together, the parts are the rifle exactly.
constexpr int kCaseRifle = 1;
constexpr double kCaseRifleX = 58;
constexpr double kCaseRifleY = 96;
constexpr double kCaseRifleW = 360;
constexpr double kRifleUnit = kCaseRifleW / 200;  // rifle units (200 by 50) to set units
// The parts in rifle units: the scope with its rings above the receiver, the
// barrel ahead of the receiver (the forend stays with the stock).
constexpr Rect kScopePart{58, 0, 56, 19.6};
constexpr Rect kBarrelPart{110, 19.6, 62, 4.8};
constexpr Rect kMuzzlePart{151, 24.4, 21, 6};
// Where each part lies in the foam, from its place on the rifle (set units).
constexpr Point kScopeSlot{-40, 92};
constexpr Point kBarrelSlot{4, 80};
// The round goes from its box in the lid into the action.
constexpr Point kRoundFrom{312, 44};
constexpr Point kRoundTo{kCaseRifleX + 90 * kRifleUnit, kCaseRifleY + 22 * kRifleUnit};

// Each part's way home, 0 in the foam to 1 in place, ending on its click.
double barrelIn(double p) {
  return motion::easeInOut(std::clamp((p - 0.14) / 0.2, 0.0, 1.0));
}
double scopeIn(double p) {
  return motion::easeInOut(std::clamp((p - 0.42) / 0.22, 0.0, 1.0));
}
double roundIn(double p) {
  return motion::easeInOut(std::clamp((p - 0.72) / 0.17, 0.0, 1.0));
}

void addRect(Canvas& c, const Rect& r) {
  c.rect(r.x, r.y, r.width, r.height);
}

// One part of the rifle, `off` set units from its place: the rifle drawn
// through the part's outline (or, for the stock, through all but the parts).
void rifleCut(Canvas& c, const std::vector<Rect>& cut, bool rest, Point off) {
  c.save();
  c.translate(kCaseRifleX + off.x, kCaseRifleY + off.y);
  c.scale(kRifleUnit, kRifleUnit);
  c.beginPath();
  if (rest) addRect(c, {-10, -10, 220, 70});
  for (const Rect& r : cut) addRect(c, r);
  c.clip(rest);
  drawRifle(c, kCaseRifle, 0, 0, 200);
  c.restore();
}

// A part's cut-out in the foam: its outline grown a little, dark.
void foamSlot(Canvas& c, const Rect& part, Point slot, double grow) {
  c.roundedRect(kCaseRifleX + part.x * kRifleUnit + slot.x - grow,
                kCaseRifleY + part.y * kRifleUnit + slot.y - grow,
                part.width * kRifleUnit + 2 * grow, part.height * kRifleUnit + 2 * grow, 4);
  c.fill(Color::hex(0x24282e));
}

// A .22 round lying at the origin, pointing along +x, `size` long.
void drawRound(Canvas& c, double size) {
  const double k = size / 12;
  c.save();
  c.scale(k, k);
  c.roundedRect(0, -1.6, 8, 3.2, 0.6);
  c.fill(Gradient::linear(
      0, -1.6, 0, 1.6,
      {{0, Color::hex(0xf2d27a)}, {0.5, Color::hex(0xc9a04a)}, {1, Color::hex(0x7a5a22)}}));
  c.beginPath();
  c.moveTo(8, -1.4);
  c.curveTo(10.5, -1.4, 12, -0.6, 12, 0);
  c.curveTo(12, 0.6, 10.5, 1.4, 8, 1.4);
  c.closePath();
  c.fill(Color::hex(0x9a6a4a));
  c.restore();
}

void drawRifleParts(Canvas& c, double p) {
  const double b = barrelIn(p);
  const double s = scopeIn(p);
  const double r = roundIn(p);
  // The stock with the receiver and the forend, already in its place.
  rifleCut(c, {kScopePart, kBarrelPart, kMuzzlePart}, true, {0, 0});
  rifleCut(c, {kBarrelPart, kMuzzlePart}, false,
           {kBarrelSlot.x * (1 - b), kBarrelSlot.y * (1 - b)});
  rifleCut(c, {kScopePart}, false, {kScopeSlot.x * (1 - s), kScopeSlot.y * (1 - s)});
  // The round, lifted from its box and slid into the action, where the bolt
  // closes over it.
  if (r < 1) {
    const Point at = art::lerp(kRoundFrom, kRoundTo, r);
    c.save();
    c.translate(at.x, at.y - std::sin(r * std::numbers::pi) * 30);
    c.rotate(-0.5 * (1 - r));
    drawRound(c, 16);
    c.restore();
  }
}

void rifleCase(Canvas& c, const SetFrame& f) {
  // The bed's blanket under the open case.
  c.fillRect(0, 0, 480, 320, Color::hex(0x2c3e56));
  c.beginPath();
  for (int k = 0; k < 12; ++k) {
    c.moveTo(0, k * 30.0 + 10);
    c.curveTo(160, k * 30.0 + 22, 300, k * 30.0 - 4, 480, k * 30.0 + 14);
  }
  c.stroke(Color::hex(0x233247), 3);
  // The case: hard shell with its latches, grey foam with cut-outs.
  c.roundedRect(40, 70, 400, 230, 10);
  c.fill(Color::hex(0x15171b));
  for (const double x : {110.0, 370.0}) {
    c.roundedRect(x - 12, 294, 24, 10, 2);
    c.fill(Color::hex(0x8a9098));
  }
  c.roundedRect(52, 82, 376, 206, 6);
  c.fill(Color::hex(0x4a4f57));
  c.beginPath();
  for (uint32_t i = 0; i < 300; ++i)
    c.rect(52 + noise(3, i) * 376, 82 + noise(4, i) * 206, 1.4, 1.4);
  c.fill(Color::hex(0x3c4148));
  // The rifle's own bed, and the slots where the barrel and the scope lay.
  c.roundedRect(kCaseRifleX - 4, kCaseRifleY + 14 * kRifleUnit, kCaseRifleW * 0.46, 26 * kRifleUnit,
                8);
  c.fill(Color::hex(0x2e3238));
  foamSlot(c, kBarrelPart, kBarrelSlot, 3);
  foamSlot(c, kMuzzlePart, kBarrelSlot, 3);
  foamSlot(c, {kScopePart.x + 4, 7, kScopePart.width - 6, 11}, kScopeSlot, 3);
  // The lid's inside at the top, with a cleaning cloth and a box of rounds.
  c.roundedRect(40, 20, 400, 48, 8);
  c.fill(Color::hex(0x1c1f24));
  c.fillRect(70, 30, 60, 28, Color::hex(0x8a2f2a));
  c.fillRect(74, 36, 52, 1.2, Color::hex(0x6a2420));
  c.fillRect(284, 30, 62, 28, Color::hex(0xc9a04a));
  c.fillRect(284, 30, 62, 6, Color::hex(0xa37e34));
  c.text(".22 LR", 315, 50, 10, Font::CondensedBold, Color::hex(0x3a2a10), Align::Center);
  drawRifleParts(c, f.progress);
  // The lamp's light from the top left.
  story_art::drawLightFalloff(c, {0, 0, 480, 320}, 170, 120, 0.8);
}

// --- window: the view from Varnley's window across the bay ---------------------------

// The dark window frame and the room's edge around it.
void windowFrame(Canvas& c) {
  const Color frame = Color::hex(0x0a0c12);
  c.fillRect(0, 0, 480, 24, frame);
  c.fillRect(0, 292, 480, 28, frame);
  c.fillRect(0, 0, 30, 320, frame);
  c.fillRect(450, 0, 30, 320, frame);
  c.fillRect(236, 0, 8, 320, frame);
  c.fillRect(0, 150, 480, 6, frame);
  c.fillRect(0, 286, 480, 8, Color::hex(0x1a1d26));
}

void windowView(Canvas& c, const SetFrame& f) {
  const TimeOfDay time = f.time;
  scene::drawSky(c, {0, 0, 480, 320}, time, f.t, 30);
  scene::drawSkyline(c, {0, 150, 480, 80}, time, 0, 101);
  story_art::drawMeridianTower(c, {300, 40, 64, 196}, time, f.t, true);
  scene::drawSkyline(c, {0, 190, 480, 44}, time, 1, 102);
  scene::drawSea(c, {0, 232, 480, 88}, time, f.t);
  c.beginPath();
  for (uint32_t i = 0; i < 14; ++i) {
    const double y = 236 + i * 5.0;
    c.rect(332 - 20 + std::sin(f.t * 0.08 + i) * 6, y, 40 * (1 - i / 16.0), 1.2);
  }
  c.fill(Color::hex(0xffc46a, 0.3));
  scene::drawWindowGlass(c, {0, 0, 480, 320}, time, 0.12);
  windowFrame(c);
}

// --- board: Calder's corkboard, up close --------------------------------------------

void board(Canvas& c, const SetFrame& f) {
  const double from = f.number("strings_from", 0.25);
  const double strings =
      f.number("strings", 1) > 0 ? std::clamp((f.progress - from) / 0.35, 0.0, 1.0) + 1e-3 : 0;
  const Rect cork{30, 24, 420, 272};
  const int photos = static_cast<int>(f.number("photos", 3));
  // Her desk lamp from below.
  const Rect all{0, 0, 480, 320};
  const Point kLamp{240, 260};
  constexpr double kLampStrength = 0.7;
  // While the strings grow, the cork and its photos under them hold still,
  // in the lamp's light; the strings, pins and note over them take the
  // colours that light gives them where they lie, so the picture is the one
  // with the lamp's darkness laid over it all.
  const bool card = strings > 0;
  f.still(c, card ? "cork+card" : "cork", [&](Canvas& cc) {
    cc.fillRect(0, 0, 480, 320, Color::hex(0x2c3634));
    story_art::drawCorkboardPhotos(cc, cork, photos, card);
    story_art::drawLightFalloff(cc, all, kLamp.x, kLamp.y, kLampStrength);
  });
  story_art::drawCorkboardStrings(
      c, cork, photos, strings, f.number("question", 0) > 0, [&](const Color& color, Point at) {
        return story_art::throughLightFalloff(color, at, all, kLamp.x, kLamp.y, kLampStrength);
      });
}

// The board holds still but while its strings grow.
std::optional<std::string> boardStill(const SetFrame& f) {
  if (f.number("strings", 1) <= 0) return "none";
  const double from = f.number("strings_from", 0.25);
  if (f.progress <= from) return "pinned";
  if (f.progress >= from + 0.35) return "strung";
  return std::nullopt;
}

// --- newspaper: the Port Vance Courier ---------------------------------------------

// A colour as the Courier's photos print it: its lightness in the paper's ink,
// a little contrast lost.
Color newsprint(const Color& c) {
  const double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
  const double v = 0.1 + 0.78 * l;
  return {v, v * 0.98, v * 0.94, c.a};
}

PersonLook newsprintLook(PersonLook look) {
  for (Color* c :
       {&look.skin, &look.hair, &look.hat, &look.top, &look.shirt, &look.trousers, &look.shoes,
        &look.tieColor, &look.backpackColor, &look.vestColor, &look.itemColor}) {
    *c = newsprint(*c);
  }
  return look;
}

// A police car side-on, its wheels on y, `w` long, in newsprint greys.
void newsPoliceCar(Canvas& c, double x, double y, double w) {
  const double h = w * 0.3;
  c.roundedRect(x, y - h, w, h * 0.62, 2);
  c.fill(newsprint(Color::hex(0xe8e8e8)));
  art::polygon(c,
               {{x + w * 0.22, y - h * 0.98},
                {x + w * 0.3, y - h * 1.36},
                {x + w * 0.7, y - h * 1.36},
                {x + w * 0.8, y - h * 0.98}},
               newsprint(Color::hex(0x2a2e36)));
  c.fillRect(x + w * 0.46, y - h * 1.5, w * 0.12, h * 0.16, newsprint(Color::hex(0xf0f0f0)));
  c.fillRect(x, y - h * 0.66, w, h * 0.14, newsprint(Color::hex(0x1a2a5a)));
  for (const double k : {0.2, 0.8}) {
    c.circle(x + w * k, y - h * 0.36, h * 0.3);
    c.fill(newsprint(Color::hex(0x111111)));
    c.circle(x + w * k, y - h * 0.36, h * 0.13);
    c.fill(newsprint(Color::hex(0x9a9a9a)));
  }
}

// An officer on guard, small in the photo, feet at (x, y): cap, dark
// uniform, a pale face.
void newsOfficer(Canvas& c, double x, double y) {
  const Color uniform = newsprint(Color::hex(0x1f2a44));
  c.fillRect(x - 3.2, y - 14, 2.6, 14, uniform);
  c.fillRect(x + 0.6, y - 14, 2.6, 14, uniform);
  c.roundedRect(x - 5, y - 27, 10, 15, 2.5);
  c.fill(uniform);
  c.circle(x, y - 30.5, 3.4);
  c.fill(newsprint(Color::hex(0xc99a7a)));
  c.roundedRect(x - 4, y - 35.5, 8, 3.4, 1.2);
  c.fill(uniform);
  c.fillRect(x - 5, y - 32.6, 10, 1, uniform);
  c.fillRect(x + 1.4, y - 24, 2, 2, newsprint(Color::hex(0xe8c85a)));
}

// The striped tape of a police cordon from (x0, y0) to (x1, y1).
void newsTape(Canvas& c, double x0, double y0, double x1, double y1) {
  art::line(c, x0, y0, x1, y1, newsprint(Color::hex(0xf2d024)), 2.4);
  const int n = 9;
  c.beginPath();
  for (int k = 0; k < n; ++k) {
    const double a = (k + 0.3) / n;
    const double b = (k + 0.55) / n;
    c.moveTo(art::lerp(x0, x1, a), art::lerp(y0, y1, a));
    c.lineTo(art::lerp(x0, x1, b), art::lerp(y0, y1, b));
  }
  c.stroke(newsprint(Color::hex(0x111111)), 2.4);
}

// The front page's photo in `r`: the tower sealed at dawn, or Calder at a
// scene; drawn in greys, then printed through a line screen with grain.
void newsPhoto(Canvas& c, const Rect& r, const std::string& kind) {
  c.save();
  c.beginPath();
  c.rect(r.x, r.y, r.width, r.height);
  c.clip();
  const double ground = r.bottom() - 20;
  if (kind == "tower" || kind == "police") {
    // A pale sky, the city's towers, the street.
    c.beginPath();
    c.rect(r.x, r.y, r.width, r.height);
    c.fill(Gradient::linear(
        0, r.y, 0, ground,
        {{0, newsprint(Color::hex(0xd8dce2))}, {1, newsprint(Color::hex(0x9aa2ae))}}));
    c.beginPath();
    for (int k = 0; k < 9; ++k) {
      const double w = 12 + noise(61, static_cast<uint32_t>(k)) * 14;
      const double h = 22 + noise(62, static_cast<uint32_t>(k)) * 30;
      c.rect(r.x - 4 + k * 21, ground - h, w, h);
    }
    c.fill(newsprint(Color::hex(0x6a7484)));
  }
  if (kind == "tower") {
    // The Meridian Tower up close, from the foot: glass in bands, the crown,
    // the spire and the company's mark.
    const double tx = r.x + 62;
    const double tw = 46;
    const double top = r.y + 24;
    c.beginPath();
    c.rect(tx, top, tw, ground - top);
    c.fill(Gradient::linear(tx, 0, tx + tw, 0,
                            {{0, newsprint(Color::hex(0x5a6a80))},
                             {0.5, newsprint(Color::hex(0x8a9ab0))},
                             {1, newsprint(Color::hex(0x3a4658))}}));
    c.beginPath();
    for (double y = top + 4; y < ground; y += 5) c.rect(tx, y, tw, 1);
    for (double x = tx + 7; x < tx + tw; x += 8) c.rect(x, top, 0.8, ground - top);
    c.fill(newsprint(Color::hex(0x2a3240)));
    art::polygon(
        c, {{tx - 1, top + 1}, {tx + 5, top - 9}, {tx + tw - 5, top - 9}, {tx + tw + 1, top + 1}},
        newsprint(Color::hex(0x3a4c63)));
    c.fillRect(tx + tw / 2 - 1, top - 22, 2, 14, newsprint(Color::hex(0x3a4c63)));
    story_art::drawMeridianMark(c, tx + tw / 2, top - 3.5, 9, newsprint(Color::hex(0xe07a4a)));
    // The cordon at its foot: cars, tape and two officers.
    c.fillRect(r.x, ground, r.width, r.bottom() - ground, newsprint(Color::hex(0x5a5e66)));
    newsPoliceCar(c, r.x + 8, ground + 10, 44);
    newsPoliceCar(c, r.x + 118, ground + 12, 48);
    newsTape(c, r.x, ground + 2, r.right(), ground - 2);
    newsOfficer(c, r.x + 64, ground + 16);
    newsOfficer(c, r.x + 104, ground + 16);
  } else if (kind == "police") {
    // Calder at a cordon by the docks, a police car behind her.
    c.fillRect(r.x, ground, r.width, r.bottom() - ground, newsprint(Color::hex(0x5a5e66)));
    c.beginPath();
    for (int k = 0; k < 4; ++k) c.rect(r.x + 96 + k * 18, ground - 60, 14, 60);
    c.fill(newsprint(Color::hex(0x4a5262)));
    newsPoliceCar(c, r.x + 92, ground + 8, 70);
    newsTape(c, r.x, ground - 14, r.right(), ground - 8);
    c.save();
    c.translate(r.x + 56, r.bottom() + 4);
    c.scale(1.5, 1.5);
    drawPerson(c, newsprintLook(story_art::castLook("calder")), Pose::Talk, 12, 1);
    c.restore();
  } else {
    c.fillRect(r.x, r.y, r.width, r.height, newsprint(Color::hex(0x8a8680)));
    c.circle(r.x + 85, r.y + 55, 30);
    c.fill(newsprint(Color::hex(0x3a3834)));
  }
  // Printed: a fine line screen, grain, and the page's ink at the edges.
  c.beginPath();
  for (double y = r.y + 0.5; y < r.bottom(); y += 2) c.rect(r.x, y, r.width, 0.55);
  c.fill(Color::hex(0xeae3d2, 0.18));
  c.beginPath();
  for (uint32_t i = 0; i < 90; ++i) {
    c.rect(r.x + noise(63, i) * r.width, r.y + noise(64, i) * r.height, 0.9, 0.9);
  }
  c.fill(Color::hex(0x1d1b18, 0.25));
  c.restore();
  c.beginPath();
  c.rect(r.x, r.y, r.width, r.height);
  c.stroke(Color::hex(0x1d1b18, 0.8), 0.8);
}

// The page lies this far down the set, under a strip of the table, so that a
// camera close on its masthead still frames it below the letterbox and SKIP.
constexpr double kPageDrop = 20;

void newspaper(Canvas& c, const SetFrame& f) {
  c.fillRect(0, 0, 480, 340, Color::hex(0x1a1410));
  c.save();
  c.translate(0, kPageDrop);
  c.translate(240, 160);
  c.rotate(-0.035);
  c.translate(-240, -160);
  c.fillRect(64, 22, 356, 312, Color::hex(0x000000, 0.4));
  c.fillRect(58, 16, 356, 312, Color::hex(0xeae3d2));
  const Color ink = Color::hex(0x1d1b18);
  c.text("THE PORT VANCE COURIER", 236, 46, 18, Font::SerifBold, ink, Align::Center);
  c.fillRect(70, 52, 332, 1.4, ink);
  c.text(f.param("date", "MORNING EDITION"), 72, 62, 6.5, Font::CondensedBold, ink);
  c.text("50 CENTS", 400, 62, 6.5, Font::CondensedBold, ink, Align::Right);
  c.fillRect(70, 66, 332, 0.8, ink);
  const std::string headline = f.param("headline", "HEADLINE");
  const double hs = fitTextSize(c, headline, 34, Font::CondensedBold, 330);
  c.text(headline, 236, 68 + hs, hs, Font::CondensedBold, ink, Align::Center);
  const double subY = 68 + hs + 16;
  c.paragraph(f.param("sub"), 76, subY, 320, 10.5, 13, Font::Serif, ink, Align::Center);
  // The photo on the left, columns of type on the right.
  const Rect photo{72, subY + 24, 170, 110};
  newsPhoto(c, photo, f.param("photo", "tower"));
  c.text(f.param("caption", ""), photo.x, photo.bottom() + 9, 6.5, Font::Serif, ink);
  c.beginPath();
  for (int col = 0; col < 2; ++col) {
    const double x = 254 + col * 78;
    for (int k = 0; k < 22; ++k) {
      const double y = subY + 26 + k * 6.0;
      if (y > 312) break;
      c.rect(x, y, 70 - (noise(9, static_cast<uint32_t>(col * 40 + k)) < 0.15 ? 30 : 0), 1.8);
    }
  }
  c.fill(Color::hex(0x6a665e));
  c.restore();
  // A soft light over the page.
  story_art::drawLightFalloff(c, {0, 0, 480, 340}, 220, 140 + kPageDrop, 0.7);
}

// --- mail_pile: every job, printed out ---------------------------------------------

void mailPileDesk(Canvas& c) {
  deskTop(c, 7);
  static const char* casts[] = {"cleaner", "guard",    "diver",     "hunter",
                                "painter", "passerby", "passerby2", "cop2"};
  for (int k = 0; k < 8; ++k) {
    const double x = 70 + (k % 4) * 110 + noise(5, static_cast<uint32_t>(k)) * 20;
    const double y = 90 + (k / 4) * 130 + noise(6, static_cast<uint32_t>(k)) * 20;
    const double a = (noise(7, static_cast<uint32_t>(k)) - 0.5) * 0.5;
    story_art::drawPaperSheet(c, x, y, 96, 122, a, false, static_cast<uint32_t>(k));
    c.save();
    c.translate(x, y);
    c.rotate(a);
    story_art::drawPhoto(c, -22, -30, 34, 0, casts[k], Color::hex(0x8fa8c0));
    c.text("H.", 30, 52, 10, Font::SerifBold, Color::hex(0x3a4658), Align::Right);
    c.restore();
  }
  // A mug and the lamp's light.
  c.circle(430, 60, 22);
  c.fill(Color::hex(0xe8e4da));
  c.circle(430, 60, 17);
  c.fill(Color::hex(0x3a2416));
}

void mailPile(Canvas& c, const SetFrame& f) {
  // Only the lamp's light moves.
  f.still(c, "pile", [](Canvas& cc) { mailPileDesk(cc); });
  story_art::drawLightFalloff(c, {0, 0, 480, 320}, 260 + 30 * std::sin(f.t * 0.01), 150, 0.85);
}

// --- envelope: the files for Calder ----------------------------------------------------

void envelope(Canvas& c, const SetFrame& f) {
  deskTop(c, 11);
  // The papers go into the envelope, then it is sealed and addressed.
  const double fill = motion::easeInOut(std::clamp(f.progress / 0.45, 0.0, 1.0));
  for (int k = 0; k < 4; ++k) {
    const double y = 70 - fill * 60 + k * 6;
    story_art::drawPaperSheet(c, 250 + k * 4, y + 40, 150, 110, 0.02 * k, k == 0,
                              static_cast<uint32_t>(k + 20));
  }
  c.fillRect(98, 104, 290, 180, Color::hex(0x000000, 0.3));
  c.fillRect(92, 98, 290, 180, Color::hex(0xc49a5a));
  c.beginPath();
  c.moveTo(92, 98);
  c.lineTo(237, 170);
  c.lineTo(382, 98);
  c.stroke(Color::hex(0x9a7440), 1.4);
  const double write = std::clamp((f.progress - 0.5) / 0.3, 0.0, 1.0);
  const std::string to = f.param("to", "INSPECTOR R. CALDER");
  const std::string where = f.param("where", "PORT VANCE POLICE");
  c.text(typed(to, write * 2), 237, 214, 15, Font::SerifBold, Color::hex(0x1a1a40), Align::Center);
  c.text(typed(where, write * 2 - 1), 237, 236, 12, Font::Serif, Color::hex(0x1a1a40),
         Align::Center);
  c.fillRect(340, 112, 28, 32, Color::hex(0xe9e4d6));
  c.fillRect(343, 115, 22, 26, Color::hex(0x4a7a9a));
  if (f.progress > 0.82) {
    const double stamp = motion::easeOutBack(std::clamp((f.progress - 0.82) / 0.06, 0.0, 1.0));
    c.save();
    c.translate(150, 138);
    c.rotate(-0.2);
    c.scale(stamp, stamp);
    c.roundedRect(-48, -13, 96, 26, 3);
    c.stroke(Color::hex(0xc0202a, 0.85), 2.2);
    c.text("CONFIDENTIAL", 0, 4.5, 12, Font::CondensedBold, Color::hex(0xc0202a, 0.85),
           Align::Center);
    c.restore();
  }
  story_art::drawLightFalloff(c, {0, 0, 480, 320}, 240, 180, 0.75);
}

// --- scope: through the rifle's scope ------------------------------------------------

// Draws a part of a set that holds still (named, within an area) from a
// bitmap of its own where the set can keep one.
using StillPart =
    std::function<void(const std::string&, const Rect&, const std::function<void(Canvas&)>&)>;

// A bottle of the practice row standing on the ledge at the origin, 17 units
// tall (the shape of the practice range's bottles), in `glass`.
void ledgeBottle(Canvas& c, const Color& glass, TimeOfDay time) {
  const Color g = scene::tint(glass, time);
  traceRangeBottle(c);
  c.fill(Gradient::linear(-3.6, 0, 3.6, 0,
                          {{0, g.mix(Color::hex(0x000000), 0.3)},
                           {0.35, g.mix(Color::hex(0xffffff), 0.2)},
                           {1, g.mix(Color::hex(0x000000), 0.45)}}));
  c.fillRect(-1.5, -17.3, 3, 1.2, scene::tint(Color::hex(0xd8b04a), time));
  c.fillRect(-2.6, -10, 0.9, 9, Color::hex(0xffffff, 0.4));
  // The low sun on its right edge.
  c.fillRect(2.2, -9, 0.9, 8, Color::hex(0xffb07a, 0.6));
}

// The far ledge magnified: the dusk sky and the city beyond, the neighbour's
// brick parapet and three bottles on its coping. `broken` is frames since the
// left bottle was hit (below 0: not yet). `still` draws what never moves
// (the city and the parapet) from a bitmap of its own.
void bottlesView(Canvas& c, TimeOfDay time, double t, double broken, const StillPart& still) {
  scene::drawSky(c, {-60, -60, 600, 440}, time, t, 34);
  still("ledge", {-60, 40, 600, 342}, [&](Canvas& cc) {
    scene::drawSkyline(cc, {-60, 40, 600, 130}, time, 0, 111);
    scene::drawSkyline(cc, {-60, 110, 600, 96}, time, 1, 112);
    scene::drawHaze(cc, {-60, 150, 600, 56}, time, 0.45);
    // The parapet: coping stones, then courses of brick going down.
    const Color brick = scene::tint(Color::hex(0x9a5a46), time);
    const Color stone = scene::tint(Color::hex(0xb3a08c), time);
    cc.beginPath();
    cc.rect(-60, 212, 600, 170);
    cc.fill(
        Gradient::linear(0, 212, 0, 380, {{0, brick}, {1, brick.mix(Color::hex(0x000000), 0.45)}}));
    cc.beginPath();
    for (int row = 0; row < 16; ++row) {
      const double y = 222 + row * 11.0;
      cc.rect(-60, y, 600, 1.3);
      for (int k = 0; k < 24; ++k) cc.rect(-60 + k * 28.0 + (row % 2) * 14, y - 9.7, 1.3, 9.7);
    }
    cc.fill(brick.mix(Color::hex(0x000000), 0.3));
    cc.fillRect(-60, 198, 600, 14, stone);
    cc.fillRect(-60, 198, 600, 2.4, stone.mix(Color::hex(0xffffff), 0.25));
    cc.fillRect(-60, 210, 600, 2.5, stone.mix(Color::hex(0x000000), 0.4));
    cc.beginPath();
    for (int k = 0; k < 12; ++k) cc.rect(-48 + k * 52.0, 200, 1.2, 10);
    cc.fill(stone.mix(Color::hex(0x000000), 0.25));
  });
  // The bottles, the size the scope makes them; the left one breaks.
  constexpr double kBottleScale = 4.6;
  const Color glass[] = {Color::hex(0x2f8a4a), Color::hex(0x8a5a22), Color::hex(0x3a8a7a)};
  for (int k = 0; k < 3; ++k) {
    c.save();
    c.translate(180 + k * 62, 204);
    c.scale(kBottleScale, kBottleScale);
    if (k == 0 && broken >= 0) {
      drawBottle(c, 2 + static_cast<int>(broken), 1);
    } else {
      ledgeBottle(c, glass[k], time);
    }
    c.restore();
  }
}

void scopeView(Canvas& c, const SetFrame& f) {
  c.fillRect(0, 0, 480, 320, Color::hex(0x000000));
  const double cx = 240;
  const double cy = 160;
  const double r = 132;
  const std::string view = f.param("view", "bottles");
  const TimeOfDay time = f.time;
  // Where the rifle points: a slow breathing sway that the marksman steadies
  // onto the left bottle for the shot; the recoil throws the view up, and it
  // settles back on the ledge.
  const double shot = f.number("shot", -1);
  Point aim{240 + std::sin(f.t * 0.07) * 3, 160 + std::cos(f.t * 0.05) * 2};
  double broken = -1;
  if (view != "tower" && shot >= 0) {
    // Frames of the panel, from where this frame lies in it.
    const double span = f.progress > 0 ? f.t / f.progress : 0;
    const double shotFrame = shot * span;
    const double steady =
        motion::easeInOut(std::clamp(f.progress / std::max(shot, 1e-3), 0.0, 1.0));
    const Point target{180, 160};
    const double calm = 1 - 0.8 * steady;
    aim = {art::lerp(300 + std::sin(f.t * 0.07) * 5 * calm, target.x, steady),
           art::lerp(150 + std::cos(f.t * 0.05) * 4 * calm, target.y, steady)};
    if (f.t >= shotFrame) {
      broken = f.t - shotFrame;
      const double kick = std::exp(-broken / 6) * std::sin(std::min(broken / 4, std::numbers::pi));
      aim.y -= 26 * kick;
      aim.x += 8 * kick;
      // Then it drifts on towards the middle bottle.
      const double on = motion::easeInOut(std::clamp((broken - 12) / 30, 0.0, 1.0));
      aim.x += 62 * on;
    }
  }
  c.save();
  c.translate(cx - aim.x, cy - aim.y);
  // What the lens sweeps over holds still under the sway: one bitmap, moved
  // with the aim. The view goes on whole pixels, where the bitmap lands, so
  // that what moves over it stays where it stands.
  {
    const Point o = c.deviceOrigin();
    const Point k = c.deviceScale();
    if (k.x > 0 && k.y > 0) {
      c.translate((std::round(o.x) - o.x) / k.x, (std::round(o.y) - o.y) / k.y);
    }
  }
  const StillPart still = [&](const std::string& part, const Rect& area,
                              const std::function<void(Canvas&)>& draw) {
    if (f.lookKey.empty()) return draw(c);
    c.cached(f.lookKey + ":" + part, area, draw);
  };
  if (view == "tower") {
    // The chairman's floor, close: lit glass and a man behind it. The glass
    // fills the lens, so the sky's drifting clouds behind it never show.
    still("tower", {0, 0, 480, 320}, [&](Canvas& cc) {
      scene::drawSky(cc, {0, 0, 480, 320}, time, 0, 33);
      scene::drawGlassTower(cc, {80, 0, 320, 320}, time, 77, 64, 48);
      cc.fillRect(80, 120, 320, 70, Color::hex(0xf0b060));
      for (int k = 0; k <= 5; ++k) cc.fillRect(80 + k * 64 - 2, 120, 4, 70, Color::hex(0x1a2230));
    });
    c.save();
    c.translate(262, 190);
    c.scale(1.1, 1.1);
    story_art::drawSilhouette(c, "sand_shadow", Pose::Idle, f.t, -1, Color::hex(0xffe0a0, 0.6));
    c.restore();
  } else {
    bottlesView(c, time, f.t, broken, still);
  }
  c.restore();
  // The dark surround, drawn over the view with a hole for the lens (cheaper
  // than clipping to the circle).
  c.beginPath();
  c.rect(-10, -10, 500, 340);
  c.moveTo(cx + r, cy);
  c.arc(cx, cy, r, 0, 2 * std::numbers::pi);
  c.closePath();
  c.fill(Color::hex(0x000000), true);
  // Reticle and the dark ring.
  art::crosshairPath(c, cx, cy, 12, r);
  c.stroke(Color::hex(0x000000, 0.9), 1.4);
  c.circle(cx, cy, 2);
  c.fill(palette::accent);
  c.circle(cx, cy, r);
  c.stroke(Color::hex(0x10141a), 10);
  // The lens's dark edge: a few rings growing darker outwards.
  for (int k = 0; k < 5; ++k) {
    c.circle(cx, cy, r - 4 - k * 5);
    c.stroke(Color::hex(0x000000, 0.16 - k * 0.03), 5);
  }
  // The muzzle's flash lights the lens for a moment.
  if (broken >= 0 && broken < 5) {
    c.circle(cx, cy, r);
    c.fill(Color::hex(0xfff2d0, 0.35 * (1 - broken / 5)));
  }
}

// --- title: a chapter card -----------------------------------------------------------

void titleCard(Canvas& c, const SetFrame& f) {
  c.fillRect(0, 0, 480, 320, Color::hex(0x03050a));
  const double in = motion::easeOut(std::clamp(f.progress / 0.25, 0.0, 1.0));
  // A faint reticle that closes in on the title.
  const double r = 150 - 50 * in;
  c.circle(240, 160, r);
  c.stroke(palette::tealBright.withAlpha(0.08 + 0.06 * in), 1.2);
  c.beginPath();
  c.moveTo(240 - r - 40, 160);
  c.lineTo(240 - r + 10, 160);
  c.moveTo(240 + r - 10, 160);
  c.lineTo(240 + r + 40, 160);
  c.stroke(palette::tealBright.withAlpha(0.12), 1);
  if (in < 1) c.beginLayer();
  const std::string kicker = f.param("kicker");
  const std::string title = f.param("title", "");
  const std::string subtitle = f.param("subtitle");
  drawTrackedText(c, kicker, 240, 128, 10, Font::CondensedBold, palette::amber, 4, Align::Center);
  const double size = fitTextSize(c, title, 40, Font::CondensedBold, 400);
  drawTrackedText(c, title, 240, 128 + 18 + size * 0.8, size, Font::CondensedBold, palette::ink, 3,
                  Align::Center);
  const double w = 60 + 60 * in;
  c.fillRect(240 - w / 2, 128 + 30 + size * 0.8, w, 1.6, palette::accent);
  c.paragraph(subtitle, 60, 128 + 52 + size * 0.8, 360, 11, 15, Font::Serif, palette::inkDim,
              Align::Center);
  if (in < 1) c.endLayer(in);
}

}  // namespace

// Pictures of the close-ups that hold still between their moves.
// Once a mail is open its small text fills the screen, and small text scaled
// through a zoom looks softer than text drawn: through a zoom only the empty
// inbox is blitted, in a pan the read mail too.
std::optional<std::string> laptopStill(const SetFrame& f) {
  const double arrive = f.number("arrive", 0.12);
  if (f.progress < arrive) return "waiting";
  // Opened, typed in and the notice gone.
  if (f.pan && f.progress >= arrive + 0.4) return "read";
  return std::nullopt;
}

// The page is small text (see laptopStill): blitted in a pan only.
std::optional<std::string> newspaperStill(const SetFrame& f) {
  if (f.pan) return "";
  return std::nullopt;
}

std::optional<std::string> rifleCaseStill(const SetFrame& f) {
  if (barrelIn(f.progress) <= 0) return "open";
  if (roundIn(f.progress) >= 1) return "assembled";
  return std::nullopt;
}

std::optional<std::string> envelopeStill(const SetFrame& f) {
  if (f.progress >= 0.45 && f.progress <= 0.5) return "filled";
  if (f.progress >= 0.8 && f.progress <= 0.82) return "addressed";
  if (f.progress >= 0.88) return "stamped";
  return std::nullopt;
}

void addCloseUpSets(std::map<std::string, StorySet>& sets) {
  sets["laptop_mail"] = {480,        320, {"from", "subject", "body", "arrive"},
                         laptopMail, {},  laptopStill};
  sets["rifle_case"] = {480, 320, {}, rifleCase, {}, rifleCaseStill};
  sets["window"] = {480, 320, {}, windowView, {}, {}};
  sets["board"] = {480,   320, {"photos", "strings", "strings_from", "question"},
                   board, {},  boardStill};
  sets["newspaper"] = {480,       340, {"date", "headline", "sub", "photo", "caption"},
                       newspaper, {},  newspaperStill};
  sets["mail_pile"] = {480, 320, {}, mailPile, {}, {}};
  sets["envelope"] = {480, 320, {"to", "where"}, envelope, {}, envelopeStill};
  sets["scope"] = {480, 320, {"view", "shot"}, scopeView, {}, {}};
  sets["title"] = {480, 320, {"kicker", "title", "subtitle"}, titleCard, {}, {}};
}

}  // namespace v2::story
