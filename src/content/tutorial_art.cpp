/*
 * Paints a rooftop practice range at sunrise, with its targets, instruction panels and touch
 * controls, onto a Canvas. The scenery is layered from the sky through the city to the two roofs
 * and the sandbags; the parts that move over it are worked out from the time t. A target's look
 * follows from its frame number alone: up to 1 it is untouched, and from 2 on the number counts
 * through the hit. No animation state is kept here, so a frame can be drawn by itself or repeated.
 * The controls split into a paint function and a draw function that caches its result by key.
 */
#include "content/tutorial_art.hpp"
#include "content/art_kit.hpp"
#include "content/art_noise.hpp"
#include "content/mission_ui_art.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "content/motion.hpp"
#include "content/scene_kit.hpp"
#include "content/ui_kit.hpp"

namespace v2 {

namespace {

namespace L = tutorial_layout;
using motion::easeIn;
using motion::easeOut;
using motion::easeOutBack;
using motion::progress;
using scene::TimeOfDay;

constexpr double kPi = 3.14159265358979323846;
constexpr TimeOfDay kDawn = TimeOfDay::Dusk;  // the warm low light suits the sunrise too

using art::noise24;

using art::darker;
using art::lighter;
using art::line;
using art::polygon;

// Colours of the dawn.
const Color kSkyTop = Color::hex(0x1c2a5a);
const Color kSkyHigh = Color::hex(0x46478a);
const Color kSkyMid = Color::hex(0xb06690);
const Color kSkyLow = Color::hex(0xff9a6a);
const Color kHorizon = Color::hex(0xffd49a);
const Color kSunCore = Color::hex(0xfff4d8);
const Color kGlow = Color::hex(0xffc07a);
const Color kRim = Color::hex(0xffb07a);
const Color kBurlap = Color::hex(0xc9a66b);
const Color kBurlapDark = Color::hex(0x8f6d3e);
const Color kStraw = Color::hex(0xf0cf6a);
const Color kWood = Color::hex(0x8a5a34);
const Color kRope = Color::hex(0xe3cf9a);
const Color kSand = Color::hex(0xb89868);
const Color kSteel = Color::hex(0x59606b);
const Color kPlatePaint = Color::hex(0xff6a2a);

// The glow in the sky, the light on the cloud streaks and the spill over the city all take this
// point as their centre, so moving it moves them together.
constexpr Point kSun{178, 128};

// --- Sky -------------------------------------------------------------------------------

// A long thin cloud lit from below by the low sun.
void drawStreak(Canvas& c, double x, double y, double w, double h, double lit) {
  c.ellipse(x, y, w / 2, h / 2);
  c.fill(Color::hex(0x6a4a7e, 0.55));
  c.ellipse(x + w * 0.04, y + h * 0.22, w * 0.46, h * 0.32);
  // The lit underside sits a little lower than the dark body, and lit from 0 to 1 raises its
  // opacity from 0.35 to 0.75.
  c.fill(kRim.mix(kHorizon, 0.3).withAlpha(0.35 + 0.4 * lit));
}

// A small cloud made of a flat base, two raised lobes and a lit underside, centred on (x, y). The
// height follows the width, so a puff 50 wide is 14 high. Alpha scales each layer's own opacity,
// and where the translucent layers overlap the cloud comes out denser.
void drawPuff(Canvas& c, double x, double y, double w, double alpha) {
  const double h = w * 0.28;
  c.beginPath();
  c.ellipse(x, y, w / 2, h / 2);
  c.fill(Color::hex(0x7a5684, 0.5 * alpha));
  c.ellipse(x - w * 0.18, y - h * 0.35, w * 0.22, h * 0.5);
  c.fill(Color::hex(0x8a5f8e, 0.5 * alpha));
  c.ellipse(x + w * 0.12, y - h * 0.45, w * 0.26, h * 0.6);
  c.fill(Color::hex(0x8a5f8e, 0.5 * alpha));
  c.ellipse(x + w * 0.05, y + h * 0.25, w * 0.42, h * 0.22);
  c.fill(kRim.withAlpha(0.45 * alpha));
}

// A dockside crane of the port, standing on `groundY`.
void drawCrane(Canvas& c, double x, double groundY, const Color& body) {
  const double top = groundY - 88;
  c.fillRect(x - 5, top + 20, 3, 68, body);
  c.fillRect(x + 5, top + 20, 3, 68, body);
  c.beginPath();
  // The crossed braces run between the middles of the two legs, x - 3.5 and x + 6.5, each pair 10
  // units high. They go into one path, so a single stroke draws the lattice.
  for (double y = top + 24; y < groundY; y += 10) {
    c.moveTo(x - 3.5, y);
    c.lineTo(x + 6.5, y + 10);
    c.moveTo(x + 6.5, y);
    c.lineTo(x - 3.5, y + 10);
  }
  c.stroke(body, 0.6);
  c.fillRect(x - 30, top + 16, 96, 4, body);  // the jib
  c.fillRect(x - 30, top + 20, 14, 6, body);  // counterweight
  polygon(c, {{x - 4, top + 16}, {x + 1.5, top}, {x + 7, top + 16}}, body);
  line(c, x + 1.5, top, x + 60, top + 16, body, 0.6);
  line(c, x + 1.5, top, x - 26, top + 16, body, 0.6);
  line(c, x + 44, top + 20, x + 44, top + 48, body, 0.5);  // the hook's cable
  c.fillRect(x + 41.5, top + 48, 5, 4, body);
}

}  // namespace

// The layers cover one another in this order: gradient, stars, glow, sun, clouds. The star and
// cloud positions come from fixed seeds and tables and no time is passed in, so the picture comes
// out the same on each call and can serve as a still background.
void drawRangeSky(Canvas& c) {
  c.beginPath();
  c.rect(0, 0, 480, 320);
  c.fill(Gradient::linear(
      0, 0, 0, 200,
      {{0, kSkyTop}, {0.36, kSkyHigh}, {0.66, kSkyMid}, {0.86, kSkyLow}, {1, kHorizon}}));
  // The last stars fade out at the top.
  c.beginPath();
  for (uint32_t i = 0; i < 40; ++i) {
    const double x = noise24(71, i) * 480;
    // Squaring the noise crowds the stars towards the top: a value of 0.5 lands at y 17.5 instead
    // of 35. The moveTo before each arc keeps the separate stars of this one path from being
    // joined by lines.
    const double y = std::pow(noise24(72, i), 2.0) * 70;
    const double r = 0.35 + 0.4 * noise24(73, i);
    c.moveTo(x + r, y);
    c.arc(x, y, r, 0, 2 * kPi);
    c.closePath();
  }
  c.fill(Color::hex(0xf2ecff, 0.45));
  // The sun's glow fills the lower sky.
  c.beginPath();
  c.rect(0, 0, 480, 320);
  c.fill(Gradient::radialFrom(
      kSun.x, kSun.y, 8, 190,
      {{0, kGlow.withAlpha(0.7)}, {0.35, kGlow.withAlpha(0.28)}, {1, kGlow.withAlpha(0)}}));
  c.circle(kSun.x, kSun.y, 26);
  c.fill(kSunCore.withAlpha(0.18));
  c.circle(kSun.x, kSun.y, 17);
  c.fill(kSunCore.withAlpha(0.35));
  c.circle(kSun.x, kSun.y, 13);
  c.fill(Gradient::radialFrom(kSun.x, kSun.y - 3, 2, 13,
                              {{0, Color::hex(0xffffff)}, {1, kSunCore.mix(kGlow, 0.35)}}));
  // Long streaks of cloud, lit from below.
  const double streaks[][4] = {{90, 62, 150, 7},    {250, 44, 190, 6},  {420, 78, 130, 6},
                               {170, 96, 120, 5},   {370, 112, 160, 5}, {40, 120, 90, 4},
                               {300, 128, 110, 3.5}};
  for (const auto& s : streaks) {
    // The nearer a streak lies to the sun, the brighter its underside. The one at x 250 is 72 away
    // and gets 0.76, the one at 420 is 242 away and gets about 0.19.
    const double lit = std::clamp(1 - std::abs(s[0] - kSun.x) / 300, 0.0, 1.0);
    drawStreak(c, s[0], s[1], s[2], s[3], lit);
  }
}

void drawSkyMotion(Canvas& c, double t) {
  // Small clouds drift slowly to the right, wrapping around.
  for (uint32_t i = 0; i < 4; ++i) {
    const double w = 36 + 30 * noise24(81, i);
    const double speed = 0.02 + 0.025 * noise24(82, i);
    // The path is 560 long and shifted by 40, so x runs from -40 to 520. With noise up to 1 the
    // widest puff is 66 and reaches 33 to each side, so it is off the stage when it jumps back.
    // The shift must stay at least half the widest puff. A negative t can push the sum below zero,
    // where fmod keeps the sign and the cloud stays out of view on the left.
    const double x = std::fmod(noise24(83, i) * 560 + t * speed, 560.0) - 40;
    const double y = 26 + 70 * noise24(84, i);
    drawPuff(c, x, y, w, 0.8);
  }
  scene::drawBirds(c, {0, 40, 480, 70}, t * 0.6, 4, 9, kDawn);
}

// --- The city and the two roofs --------------------------------------------------------

namespace {

// The far roof: a deck strip, its parapet and its brick face.
constexpr double kFarX0 = 226;
constexpr double kFarX1 = 462;
constexpr double kFarDeck = 150;
// The same height as the parapet's top edge: the parapet is painted after the things on the roof
// and meets them at their feet. Change the two values together.
constexpr double kFarGround = 166;  // where things on the far roof stand
constexpr double kFarParapet = 166;
// Our roof: its parapet at the edge and the deck we lie on.
constexpr double kOurParapet = 232;
// The 14 units between the two values are the height of our parapet, so the deck has to stay the
// larger one.
constexpr double kOurDeck = 246;

// A wooden crate centred on x with its foot on groundY. The one on the far roof is 14 high on 166,
// so its top lies at 152, and that is the surface a bottle there has to stand on.
void drawCrate(Canvas& c, double x, double groundY, double w, double h) {
  const Color wood = scene::tint(Color::hex(0xb07a46), kDawn);
  c.fillRect(x - w / 2, groundY - h, w, h, wood);
  c.beginPath();
  // Seams at the thirds of the height. Stopping half a unit short of the ground keeps rounding in
  // the repeated addition from adding a third seam at the very foot.
  for (double y = groundY - h + h / 3; y < groundY - 0.5; y += h / 3) c.rect(x - w / 2, y, w, 0.5);
  c.fill(darker(wood, 0.3));
  line(c, x - w / 2 + 1, groundY - 1, x + w / 2 - 1, groundY - h + 1, darker(wood, 0.25), 0.9);
  c.fillRect(x - w / 2, groundY - h, w, 1, lighter(wood, 0.25));
  c.fillRect(x + w / 2 - 1.2, groundY - h, 1.2, h, kRim.withAlpha(0.5));
}

// A low pile of sandbags from x0 to x1 on groundY, `rows` high.
void drawSandbags(Canvas& c, double x0, double x1, double groundY, int rows, double bagW,
                  uint32_t seed) {
  const double bagH = bagW * 0.42;
  for (int row = 0; row < rows; ++row) {
    // Each row rises by 78 percent of a bag's height, so it sinks into the row below. Bags 18 wide
    // are 7.56 high and step up by about 5.9. Painting from the bottom row upwards lets the upper
    // bags cover the tops of the lower ones.
    const double y = groundY - bagH * 0.78 * (row + 1);
    const double inset = row * bagW * 0.35;
    const double offset = (row % 2) * bagW * 0.5;
    // Odd rows shift by half a bag, like bricks, and higher rows are inset to narrow the pile.
    // Bags step by 92 percent of their width, so neighbours overlap slightly. The test is on the
    // bag's middle, so the last bag of a row may stick out past the limit by up to half its width.
    for (double x = x0 + inset + offset; x + bagW * 0.5 < x1 - inset; x += bagW * 0.92) {
      // The shade is keyed to the bag's place, which gives a bag the same colour on every redraw.
      // The sum has to be non-negative, since converting a negative double to an unsigned integer
      // is undefined, so a pile must not start left of the stage.
      const uint32_t k = static_cast<uint32_t>(x * 7 + row * 131);
      const Color base = scene::tint(kSand.mix(Color::hex(0x9c7e52), noise24(seed, k)), kDawn);
      const double cx = x + bagW * 0.5;
      const double cy = y + bagH * 0.5;
      c.ellipse(cx, cy + 1.2, bagW * 0.52, bagH * 0.5);
      c.fill(Color::hex(0x000000, 0.18));
      c.roundedRect(x, y, bagW, bagH, bagH * 0.45);
      c.fill(Gradient::linear(0, y, 0, y + bagH,
                              {{0, lighter(base, 0.18)}, {0.6, base}, {1, darker(base, 0.25)}}));
      // Tied ends and a seam.
      line(c, x + bagW * 0.1, y + bagH * 0.25, x + bagW * 0.1, y + bagH * 0.75, darker(base, 0.3),
           0.6);
      line(c, x + bagW * 0.9, y + bagH * 0.25, x + bagW * 0.9, y + bagH * 0.75, darker(base, 0.3),
           0.6);
      line(c, x + bagW * 0.2, y + bagH * 0.5, x + bagW * 0.8, y + bagH * 0.5,
           darker(base, 0.12).withAlpha(0.6), 0.4);
      c.fillRect(x + bagW * 0.6, y + 0.6, bagW * 0.3, 0.7, kRim.withAlpha(0.45));
    }
  }
}

// Painted from back to front: the deck, what stands on it, the brick face, the windows and last
// the parapet. The targets themselves are left out, because drawBottle and drawPlate animate them;
// only the crate and the stand of the plate belong to the still picture.
void drawFarRoof(Canvas& c) {
  // Deck strip and what stands on it (behind the parapet).
  const Color deck = scene::tint(Color::hex(0x8f8a86), kDawn);
  c.beginPath();
  c.rect(kFarX0, kFarDeck, kFarX1 - kFarX0, kFarGround - kFarDeck + 2);
  c.fill(Gradient::linear(0, kFarDeck, 0, kFarGround, {{0, darker(deck, 0.2)}, {1, deck}}));
  c.fillRect(kFarX0, kFarDeck, kFarX1 - kFarX0, 1, darker(deck, 0.35));
  // A stair hut with a door at the left end.
  const Color hut = scene::tint(Color::hex(0xa4765e), kDawn);
  c.fillRect(232, 120, 30, kFarGround - 120, hut);
  c.fillRect(232, 118, 32, 3, darker(hut, 0.3));
  c.fillRect(240, 136, 11, kFarGround - 136, darker(hut, 0.35));
  c.fillRect(262, 120, 2, kFarGround - 120, kRim.withAlpha(0.55));
  c.fillRect(236, 126, 6, 4, Color::hex(0xffc56a, 0.85));  // a lamp left on over the door
  scene::drawAcUnit(c, 276, kFarGround, 0.5, 0, kDawn);
  // The backstop of the range: a plywood sheet with a faded target.
  const Color ply = scene::tint(Color::hex(0xd6b27c), kDawn);
  polygon(c, {{318, kFarGround}, {322, 128}, {358, 128}, {362, kFarGround}}, ply);
  c.circle(340, 146, 11);
  c.stroke(Color::hex(0xc0392b, 0.45), 2);
  c.circle(340, 146, 5);
  c.stroke(Color::hex(0xc0392b, 0.45), 2);
  c.fillRect(358, 128, 1.5, kFarGround - 128, kRim.withAlpha(0.6));
  // The crate the bottles stand on.
  drawCrate(c, L::kBottle.x, kFarGround, 20, 14);
  // A spent bottle already lying there.
  c.save();
  c.translate(L::kBottle.x + 16, kFarGround - 2);
  // Turned about its foot by 1.45 radians, about 83 degrees, so the bottle drawn upwards from the
  // origin ends up lying to the right.
  c.rotate(1.45);
  c.roundedRect(-2.2, -9, 4.4, 9, 1.2);
  c.fill(Color::hex(0x5b3a1a, 0.85));
  c.restore();
  // The stand of the steel plate.
  c.fillRect(L::kPlate.x - 9, kFarGround - 3, 18, 3, darker(kSteel, 0.2));
  c.fillRect(L::kPlate.x - 1, kFarGround - 7, 2, 5, kSteel);
  scene::drawWaterTank(c, 424, kFarGround, 0.56, kDawn);
  scene::drawAntenna(c, 452, kFarGround, 40, 0);
  // The parapet in front, then the brick face going down.
  const Color brick = scene::tint(Color::hex(0x9a5a46), kDawn);
  c.beginPath();
  // The face starts 6 units below the parapet's top and therefore ends at 238, 6 units past the
  // top of our own parapet. That overlap is covered by drawOurRoof and keeps a gap from showing
  // between the roofs.
  c.rect(kFarX0, kFarParapet + 6, kFarX1 - kFarX0, kOurParapet - kFarParapet);
  c.fill(Gradient::linear(0, kFarParapet, 0, kOurParapet, {{0, brick}, {1, darker(brick, 0.35)}}));
  c.beginPath();
  for (double y = kFarParapet + 12; y < kOurParapet; y += 5)
    c.rect(kFarX0, y, kFarX1 - kFarX0, 0.5);
  c.fill(darker(brick, 0.25));
  // A row of windows, a few still lit.
  for (int i = 0; i < 8; ++i) {
    // The windows start at 240 and step by 29, so the eighth spans 443 to 458 and still fits
    // before the roof's right edge at 462.
    const double x = kFarX0 + 14 + i * 29;
    const bool lit = i == 2 || i == 5;
    c.fillRect(x, 190, 15, 22, darker(brick, 0.5));
    c.beginPath();
    c.rect(x + 1.5, 191.5, 12, 19);
    c.fill(lit ? Gradient::linear(0, 191, 0, 210,
                                  {{0, Color::hex(0xffd27a)}, {1, Color::hex(0xe0903e)}})
               : Gradient::linear(0, 191, 0, 210,
                                  {{0, Color::hex(0x6a6a96)}, {1, Color::hex(0x3a3656)}}));
    c.fillRect(x + 7, 191.5, 1, 19, darker(brick, 0.4));
    c.fillRect(x - 1, 212, 17, 2, scene::tint(Color::hex(0xd8cfc2), kDawn));
  }
  scene::drawParapet(c, kFarX0, kFarX1, kFarParapet, 7, kDawn);
  c.fillRect(kFarX1 - 2, kFarParapet, 2, kOurParapet - kFarParapet, kRim.withAlpha(0.5));
}

// Runs from the deck surface up to the things standing on it, so gravel and paint end up beneath
// the table and the stand. It also covers the lower end of the far roof's brick face, which has to
// be painted before it.
void drawOurRoof(Canvas& c) {
  // The deck in perspective, towards a point on the horizon.
  const Color deck = scene::tint(Color::hex(0x8c8a84), kDawn);
  c.beginPath();
  c.rect(0, kOurDeck, 480, 320 - kOurDeck);
  c.fill(Gradient::linear(0, kOurDeck, 0, 320, {{0, darker(deck, 0.18)}, {1, deck}}));
  // Gravel.
  c.beginPath();
  for (uint32_t i = 0; i < 420; ++i) {
    const double y = kOurDeck + 2 + noise24(91, i) * (320 - kOurDeck);
    const double x = noise24(92, i) * 480;
    // Stones grow towards the viewer to give depth: the radius is about 0.31 at the far edge, 0.55
    // at y 286 and 0.76 at the bottom of the stage.
    const double r = 0.3 + 0.5 * (y - kOurDeck) / 80;
    c.moveTo(x + r, y);
    c.arc(x, y, r, 0, 2 * kPi);
    c.closePath();
  }
  c.fill(darker(deck, 0.3).withAlpha(0.5));
  // Painted lane lines and a hazard band at the edge.
  const Point v{240, 150};
  c.beginPath();
  for (double x : {60.0, 200.0, 300.0, 430.0}) {
    // Finds where the line from v to the near end (x, 320) crosses the far edge of the painted
    // area at y 250. For x 60 that is 240 - 180 * 100 / 170, about 134; for x 430 it is about 352.
    // Lines made this way all aim at the same vanishing point.
    const double x0 = v.x + (x - v.x) * (kOurDeck + 4 - v.y) / (320 - v.y);
    c.moveTo(x0, kOurDeck + 4);
    c.lineTo(x, 320);
    // The strip is 1 unit wide at the far end and about 5 at the near end. This term spreads the
    // outer lines a little further: the line at 430 is about 6.6 wide, the one at 60 about 3.5.
    const double dx = (x - x0) * 0.02;
    c.lineTo(x + 5 + dx, 320);
    c.lineTo(x0 + 1, kOurDeck + 4);
    c.closePath();
  }
  c.fill(Color::hex(0xf2ead6, 0.5));
  c.save();
  c.beginPath();
  c.rect(0, kOurDeck, 480, 5);
  // The stripes start left of the stage and the last one runs past its right edge, so the clip
  // trims them to the band. The restore after the fill lifts it again, or the rest of the roof
  // would be cut off.
  c.clip();
  c.fillRect(0, kOurDeck, 480, 5, Color::hex(0xe8b23a, 0.85));
  c.beginPath();
  for (double x = -10; x < 490; x += 14) {
    c.moveTo(x, kOurDeck + 5);
    c.lineTo(x + 7, kOurDeck);
    c.lineTo(x + 12, kOurDeck);
    c.lineTo(x + 5, kOurDeck + 5);
    c.closePath();
  }
  c.fill(Color::hex(0x2a2424, 0.85));
  c.restore();
  // Lane numbers.
  c.text("1", 128, 300, 14, Font::CondensedBold, Color::hex(0xf2ead6, 0.45), Align::Center);
  c.text("2", 252, 300, 14, Font::CondensedBold, Color::hex(0xf2ead6, 0.45), Align::Center);
  // Our parapet, low, along the edge of the roof.
  scene::drawParapet(c, -2, 482, kOurParapet, kOurDeck - kOurParapet, kDawn);
  // A table at the right with the spotting scope and an ammunition box.
  const Color wood = scene::tint(Color::hex(0x6e4a30), kDawn);
  c.fillRect(372, 256, 64, 4, wood);
  c.fillRect(376, 260, 3, 18, darker(wood, 0.3));
  c.fillRect(429, 260, 3, 18, darker(wood, 0.3));
  c.ellipse(404, 279, 36, 3);
  c.fill(Color::hex(0x000000, 0.2));
  c.fillRect(380, 244, 22, 12, scene::tint(Color::hex(0x4f6b3a), kDawn));  // ammunition box
  c.fillRect(380, 244, 22, 2, scene::tint(Color::hex(0x6f8b52), kDawn));
  c.text("7.62", 391, 253, 4.5, Font::MonoBold, Color::hex(0xf2e6b0, 0.8), Align::Center);
  // The spotting scope on its little tripod.
  line(c, 418, 256, 414, 246, kSteel, 1);
  line(c, 418, 256, 422, 246, kSteel, 1);
  c.save();
  c.translate(418, 244);
  c.rotate(-0.12);
  c.roundedRect(-9, -3, 18, 6, 2);
  c.fill(Color::hex(0x2b3440));
  c.fillRect(7, -3.5, 4, 7, Color::hex(0x1c222a));
  c.restore();
  // The ear defenders hung on the table's edge.
  c.circle(444, 262, 4);
  c.fill(scene::tint(Color::hex(0xd94a2a), kDawn));
  c.circle(444, 262, 1.8);
  c.fill(Color::hex(0x2a1a14));
  // The stand of the dummy: two planks crossed on the deck.
  const Color plank = scene::tint(kWood, kDawn);
  c.fillRect(L::kDummy.x - 22, L::kDummy.y - 3, 44, 4, plank);
  c.fillRect(L::kDummy.x - 22, L::kDummy.y - 3, 44, 1, lighter(plank, 0.2));
  // The pole of the wind flag.
  c.fillRect(461, 176, 2.4, kOurDeck + 14 - 176, scene::tint(Color::hex(0xc8ccd2), kDawn));
  c.circle(462.2, 175, 2);
  c.fill(scene::tint(Color::hex(0xe6e8ea), kDawn));
}

}  // namespace

// Depth comes from the order. Each haze is laid over what is already there, so the farther
// skylines and the cranes look paler than the nearest blocks. The sun's spill is painted before
// the roofs and therefore tints only the city behind them.
void drawRangeCity(Canvas& c) {
  // Far to near: the skyline, the harbour cranes in the haze, the nearer blocks.
  scene::drawSkyline(c, {0, 92, 480, 96}, kDawn, 0, 21);
  scene::drawHaze(c, {0, 120, 480, 70}, kDawn, 0.45);
  // The peak of this crane is where drawRangeLife blinks the beacon: x is 36 + 1.5 and y is 190 -
  // 88, which gives (37.5, 102). Moving the crane leaves the light hanging unless those numbers
  // follow.
  drawCrane(c, 36, 190, scene::tint(Color::hex(0x6e5a86), kDawn));
  drawCrane(c, 120, 192, scene::tint(Color::hex(0x66527e), kDawn));
  scene::drawSkyline(c, {0, 128, 480, 70}, kDawn, 1, 34);
  scene::drawHaze(c, {0, 150, 480, 50}, kDawn, 0.35);
  scene::drawSkyline(c, {0, 160, 480, 80}, kDawn, 2, 47);
  // The sun's light spills over the nearest edges.
  c.beginPath();
  c.rect(0, 100, 480, 140);
  c.fill(Gradient::radialFrom(kSun.x, kSun.y, 10, 160,
                              {{0, kGlow.withAlpha(0.35)}, {1, kGlow.withAlpha(0)}}));
  drawFarRoof(c);
  drawOurRoof(c);
}

// Kept apart from the city so that targets can be painted between the two. The upper row around
// the stand rises about 6 units above the dummy's foot line and hides its foot when painted after
// it.
void drawRangeForeground(Canvas& c) {
  // Sandbags around the dummy's stand, and our own rest at the bottom.
  drawSandbags(c, L::kDummy.x - 36, L::kDummy.x + 36, L::kDummy.y + 6, 2, 18, 5);
  // The ground line lies at 326, below the stage, so the lower row is cut by the bottom edge and
  // the upper one starts at about y 306.
  drawSandbags(c, 150, 346, 326, 2, 30, 11);
}

void drawRangeLife(Canvas& c, double t) {
  // The crane's beacon blinks.
  const bool on = std::fmod(t, 50.0) < 22;
  // The light is on for the first 22 of each 50 frames of t. When it is off, a small dim halo and
  // a dark core remain, so the lamp itself stays visible.
  c.circle(37.5, 102, on ? 3.4 : 1.6);
  c.fill(Color::hex(0xff4a2a, on ? 0.35 : 0.15));
  c.circle(37.5, 102, 1.1);
  c.fill(on ? Color::hex(0xff6a4a) : Color::hex(0x7a2a22));
  // Steam from the vent of the far roof's unit.
  for (int i = 0; i < 5; ++i) {
    // Five puffs share a cycle of 70 steps and are set 14 apart, so they stay evenly spread. At
    // 0.6 steps a frame a puff lives about 117 frames. Its opacity reaches zero exactly as its age
    // wraps, which hides the jump back to the vent.
    const double age = std::fmod(t * 0.6 + i * 14, 70.0) / 70.0;
    const double x = 276 + 10 * age + 3 * std::sin(age * 6 + i);
    const double y = 150 - 30 * age;
    c.circle(x, y, 2.5 + 5 * age);
    c.fill(Color::hex(0xffe6d6, 0.22 * (1 - age)));
  }
  // The wind flag: a red and white sock streaming to the left.
  const double x0 = 461;
  const double y0 = 178;
  const double len = 34;
  c.beginPath();
  const int n = 10;
  for (int i = 0; i <= n; ++i) {
    const double u = static_cast<double>(i) / n;
    // The factor u, 0 at the pole and 1 at the tip, holds the cloth still where it is fastened and
    // lets it swing up to 2.2 units at the end. Subtracting u * 5 from the phase makes the wave
    // travel towards the tip. The upper edge is traced outwards here and the lower edge back; the
    // formulas for wave and half are repeated in both passes and in the white bands, and a change
    // to one has to reach them all or the bands leave the sock.
    const double wave = std::sin(t * 0.25 - u * 5) * 2.2 * u;
    const double half = 5.5 * (1 - 0.45 * u);
    const double x = x0 - len * u;
    const double y = y0 + 5.5 + wave + u * 3;
    if (i == 0) {
      c.moveTo(x, y - half);
    } else {
      c.lineTo(x, y - half);
    }
  }
  for (int i = n; i >= 0; --i) {
    const double u = static_cast<double>(i) / n;
    const double wave = std::sin(t * 0.25 - u * 5) * 2.2 * u;
    const double half = 5.5 * (1 - 0.45 * u);
    c.lineTo(x0 - len * u, y0 + 5.5 + wave + u * 3 + half);
  }
  c.closePath();
  c.fill(scene::tint(Color::hex(0xe8452a), kDawn));
  for (int band = 1; band <= 3; band += 2) {
    // Bands 1 and 3 cover 0.2 to 0.4 and 0.6 to 0.8 of the length, which leaves red at the pole,
    // in the middle and at the tip.
    const double u0 = band / 5.0;
    const double u1 = (band + 1) / 5.0;
    c.beginPath();
    for (int k = 0; k <= 4; ++k) {
      const double u = u0 + (u1 - u0) * k / 4;
      const double wave = std::sin(t * 0.25 - u * 5) * 2.2 * u;
      const double half = 5.5 * (1 - 0.45 * u);
      const double x = x0 - len * u;
      if (k == 0) {
        c.moveTo(x, y0 + 5.5 + wave + u * 3 - half);
      } else {
        c.lineTo(x, y0 + 5.5 + wave + u * 3 - half);
      }
    }
    for (int k = 4; k >= 0; --k) {
      const double u = u0 + (u1 - u0) * k / 4;
      const double wave = std::sin(t * 0.25 - u * 5) * 2.2 * u;
      const double half = 5.5 * (1 - 0.45 * u);
      c.lineTo(x0 - len * u, y0 + 5.5 + wave + u * 3 + half);
    }
    c.closePath();
    c.fill(scene::tint(Color::hex(0xf4f0ea), kDawn));
  }
}

// --- Targets ---------------------------------------------------------------------------

namespace {

// The dummy's tilt about its foot on a frame of its hit: it jolts back on
// its spring, wobbles, then topples over to the right and bounces once.
double dummyTilt(int f) {
  if (f < 2) return 0;
  if (f < 44) {
    // A damped swing: negative angles lean left, and the amplitude shrinks by a factor of e every
    // 11 frames, to about 0.01 by frame 44. The slow lean added to it reaches 0.03 there, which is
    // the angle the fall starts from, so the two phases join without a visible jump.
    const double u = f - 2;
    return -0.5 * std::exp(-u / 11) * std::sin(u * 0.42 + 0.35) + 0.03 * (u / 42);
  }
  if (f < 60) return 0.03 + (1.52 - 0.03) * easeIn(progress(f, 44, 60));
  // The bounce lifts the dummy to 1.42 at frame 64 and has it back at 1.52 by frame 68, where it
  // then rests.
  if (f < 68) return 1.52 - 0.1 * std::sin(kPi * progress(f, 60, 68));
  return 1.52;
}

void drawStrawBits(Canvas& c, int f, double cx, double cy) {
  if (f < 2 || f > 60) return;
  const double age = f - 2;
  for (uint32_t i = 0; i < 16; ++i) {
    // With y pointing down, a negative angle sends a straw upwards. The fan covers 0.1 to 0.9 of a
    // half turn, and about half the straws are turned a further 0.15 of one so that the burst is
    // uneven.
    const double a = -kPi * (0.1 + 0.8 * noise24(31, i)) + (noise24(32, i) < 0.5 ? 0 : kPi * 0.15);
    const double speed = 1.2 + 1.8 * noise24(33, i);
    const double x = cx + std::cos(a) * speed * age * 0.9;
    // Straight flight plus a fall that grows with the square of the age: at age 30 gravity has
    // added 31.5 units. The place depends on the frame and the index only, so no particles need to
    // be stored.
    const double y = cy + std::sin(a) * speed * age * 0.9 + 0.035 * age * age;
    const double alpha = 1 - progress(f, 30, 60);
    c.save();
    c.translate(x, y);
    c.rotate(age * 0.3 + i);
    c.fillRect(-2.2, -0.35, 4.4, 0.7, kStraw.withAlpha(alpha));
    c.restore();
  }
}

}  // namespace

// Drawn with the foot of the post at the origin. While frame is at most 1 the dummy sways gently
// with t; after that t has no effect and dummyTilt sets the pose from the frame.
void drawDummy(Canvas& c, int frame, double t) {
  const double tilt = frame <= 1 ? 0.02 * std::sin(t * 0.07) : dummyTilt(frame);
  const Color burlap = scene::tint(kBurlap, kDawn);
  const Color burlapDark = scene::tint(kBurlapDark, kDawn);
  const Color wood = scene::tint(kWood, kDawn);
  // Its shadow on the deck stretches as it falls.
  const double fall = std::clamp(tilt / 1.52, 0.0, 1.0);
  c.ellipse(8 + 40 * fall, 1, 14 + 30 * fall, 2.6);
  c.fill(Color::hex(0x000000, 0.22));
  c.save();
  // Everything up to the matching restore turns about the foot as one piece. Parts of the dummy
  // belong inside this block, things that stay with the ground outside it.
  c.rotate(tilt);
  // The post and its spring.
  c.fillRect(-2, -86, 4, 86, wood);
  c.fillRect(-2, -86, 1.2, 86, lighter(wood, 0.2));
  c.beginPath();
  for (int i = 0; i < 5; ++i) c.ellipse(0, -4 - i * 2.4, 4, 1.1);
  c.stroke(kSteel, 0.9);
  // The crossbar arms, straw poking from the sleeves.
  c.fillRect(-26, -63, 52, 4, wood);
  for (double s : {-1.0, 1.0}) {
    // The sleeve is 13 wide, so its left edge is -27 on one side and 14 on the other; both then
    // end 27 from the post, where the straw begins.
    c.roundedRect(s < 0 ? -27 : 14, -65, 13, 8, 3);
    c.fill(burlapDark);
    for (int k = 0; k < 4; ++k) {
      line(c, s * 27, -61 + k * 1.4 - 2, s * (30 + k % 2 * 2), -63 + k * 2, kStraw, 0.7);
    }
  }
  // The sack body, tied at the waist.
  c.beginPath();
  c.moveTo(-14, -66);
  c.curveTo(-17, -50, -16, -34, -12, -24);
  c.lineTo(12, -24);
  c.curveTo(16, -34, 17, -50, 14, -66);
  c.curveTo(6, -70, -6, -70, -14, -66);
  c.closePath();
  c.fill(Gradient::linear(-16, 0, 16, 0, {{0, burlapDark}, {0.3, burlap}, {1, burlapDark}}));
  c.beginPath();
  for (double y = -64; y < -26; y += 3) {
    c.moveTo(-13, y);
    c.lineTo(13, y + 0.5);
  }
  c.stroke(burlapDark.withAlpha(0.35), 0.4);
  c.fillRect(-12.5, -30, 25, 2.4, scene::tint(kRope, kDawn));
  c.fillRect(-10, -24, 20, 3, burlapDark);
  for (int k = 0; k < 6; ++k) line(c, -9 + k * 3.6, -22, -10 + k * 3.8, -18, kStraw, 0.8);
  // The painted rings on its chest.
  const double rx = 0;
  const double ry = -47;
  c.circle(rx, ry, 9);
  c.fill(Color::hex(0xf4efe4));
  c.circle(rx, ry, 6.5);
  c.fill(Color::hex(0xd23a2a));
  c.circle(rx, ry, 4);
  c.fill(Color::hex(0xf4efe4));
  c.circle(rx, ry, 1.8);
  c.fill(Color::hex(0xd23a2a));
  // The head: a stuffed sack tied with rope, stitched eyes and a grin.
  polygon(c, {{-3, -68}, {3, -68}, {2.5, -72}, {-2.5, -72}}, scene::tint(kRope, kDawn));
  c.ellipse(0, -80, 9.5, 9);
  c.fill(Gradient::radialFrom(-3, -83, 1, 11, {{0, lighter(burlap, 0.15)}, {1, burlapDark}}));
  c.beginPath();
  c.moveTo(-6, -87);
  c.lineTo(-3, -84);
  c.moveTo(-3, -87);
  c.lineTo(-6, -84);
  c.moveTo(3, -87);
  c.lineTo(6, -84);
  c.moveTo(6, -87);
  c.lineTo(3, -84);
  c.stroke(Color::hex(0x3a2616), 0.9);
  c.beginPath();
  c.moveTo(-4.5, -77);
  c.curveTo(-2, -74.5, 2, -74.5, 4.5, -77);
  c.stroke(Color::hex(0x3a2616), 0.8);
  for (int k = -2; k <= 2; ++k)
    line(c, k * 1.8, -76.6 + std::abs(k) * 0.2, k * 1.8, -75, Color::hex(0x3a2616), 0.4);
  for (int k = 0; k < 5; ++k) line(c, -3 + k * 1.5, -88.5, -4 + k * 2, -92, kStraw, 0.7);
  // Where the shot went in.
  if (frame >= 2) {
    // The hole is drawn in the dummy's turned coordinates and so stays on the chest as it falls.
    // The flash over it grows from radius 4 towards 12 while it fades, and is gone by frame 8.
    c.circle(1.5, -48.5, 1.6);
    c.fill(Color::hex(0x1a120c));
    if (frame < 8) {
      const double k = 1 - progress(frame, 2, 8);
      c.circle(1.5, -48.5, 4 + 8 * (1 - k));
      c.fill(Color::hex(0xfff2c0, 0.7 * k));
    }
  }
  c.restore();
  // Straw bursts out of the back and flutters down (in range coordinates).
  drawStrawBits(c, frame, 2, -48);
  // Dust where it lands.
  if (frame >= 58 && frame < 90) {
    const double u = progress(frame, 58, 90);
    for (int k = 0; k < 5; ++k) {
      c.circle(40 + k * 12 - 6, -3 - 6 * u - k % 2 * 2, 4 + 7 * u);
      c.fill(Color::hex(0xd8c8b0, 0.35 * (1 - u)));
    }
  }
}

// The practice bottle's shadow, filled, and its body's outline left as the
// current path for the caller's glass: 17 units tall, standing on the origin.
void traceRangeBottle(Canvas& c) {
  c.ellipse(0, 0, 5, 1);
  c.fill(Color::hex(0x000000, 0.25));
  c.beginPath();
  c.moveTo(-3.6, 0);
  c.lineTo(-3.6, -9);
  c.curveTo(-3.6, -11.5, -1.4, -12, -1.3, -13.5);
  c.lineTo(-1.3, -16.5);
  c.lineTo(1.3, -16.5);
  c.lineTo(1.3, -13.5);
  c.curveTo(1.4, -12, 3.6, -11.5, 3.6, -9);
  c.lineTo(3.6, 0);
  c.closePath();
}

// Draws with the bottle's foot at the origin. Up to frame 1 the whole bottle is shown, grown to
// the size that rise gives; from frame 2 on rise is ignored and the pieces are placed by the
// frame.
void drawBottle(Canvas& c, int frame, double rise) {
  const Color glass = Color::hex(0x2f8a4a);
  if (frame <= 1) {
    const double s = easeOutBack(std::clamp(rise, 0.0, 1.0));
    if (s <= 0) return;
    c.save();
    // Scaling about the foot makes the bottle grow up out of the surface it stands on. The shadow
    // inside traceRangeBottle is scaled along with it.
    c.scale(s, s);
    traceRangeBottle(c);
    c.fill(Gradient::linear(
        -3.6, 0, 3.6, 0,
        {{0, darker(glass, 0.3)}, {0.35, lighter(glass, 0.2)}, {1, darker(glass, 0.45)}}));
    c.fillRect(-1.5, -17.3, 3, 1.2, Color::hex(0xd8b04a));  // the cap
    c.fillRect(-3.6, -7.5, 7.2, 4, Color::hex(0xf2e6c8));   // the label
    c.fillRect(-3.6, -6.3, 7.2, 1.2, Color::hex(0xc0392b));
    c.fillRect(-2.6, -10, 0.9, 9, Color::hex(0xffffff, 0.5));  // glint
    c.fillRect(2.2, -9, 0.9, 8, kRim.withAlpha(0.7));          // the sun on its edge
    c.restore();
    if (rise < 1) {
      // Half a sine over the rise: the twinkle is invisible at both ends and brightest at 0.5. It
      // is painted after the restore, so it keeps its full size while the bottle is still small.
      const double a = std::sin(kPi * std::clamp(rise, 0.0, 1.0));
      polygon(c,
              {{0, -25},
               {0.8, -21},
               {4.5, -20.2},
               {0.8, -19.4},
               {0, -15.5},
               {-0.8, -19.4},
               {-4.5, -20.2},
               {-0.8, -21}},
              Color::hex(0xffffff, 0.9 * a));
    }
    return;
  }
  // The hit: a flash, shards flying and falling, a spray of drops, and the
  // jagged foot left on the crate.
  const double age = frame - 2;
  // This stump is painted with full opacity on every frame of the hit, so it remains after the
  // shards have faded out by frame 48.
  polygon(c,
          {{-3.6, 0},
           {-3.6, -3.5},
           {-2, -5},
           {-0.8, -3.2},
           {0.6, -5.6},
           {2, -3.4},
           {3.6, -4.6},
           {3.6, 0}},
          darker(glass, 0.15));
  if (frame < 7) {
    const double k = 1 - progress(frame, 2, 7);
    c.circle(0, -9, 4 + 9 * (1 - k));
    c.fill(Color::hex(0xfff6d0, 0.85 * k));
  }
  const double fade = 1 - progress(frame, 32, 48);
  for (uint32_t i = 0; i < 18; ++i) {
    const double a = -kPi * noise24(41, i);
    const double speed = 0.5 + 1.1 * noise24(42, i);
    const double x = std::cos(a) * speed * age * 1.1;
    // A throw with gravity, starting at the middle of the bottle. A shard sent straight up at
    // speed 1 climbs from -9 to about -15 at age 11 and is back at -9 at age 22. The next line
    // gives each shard its own floor, between 1.5 and 15.5 below the bottle's foot, so they do not
    // line up.
    double y = -9 + std::sin(a) * speed * age * 1.1 + 0.05 * age * age;
    y = std::min(y, 1.5 + 14 * noise24(44, i));  // they come to rest on the roof
    const double size = 0.8 + 1.6 * noise24(43, i);
    c.save();
    c.translate(x, y);
    c.rotate(age * (0.2 + noise24(45, i)) + i);
    polygon(c, {{-size, 0}, {0, -size * 0.7}, {size * 0.8, size * 0.5}},
            (i % 3 == 0 ? lighter(glass, 0.4) : glass).withAlpha(fade));
    c.restore();
  }
  if (frame < 24) {
    const double drops = 1 - progress(frame, 6, 24);
    for (uint32_t i = 0; i < 10; ++i) {
      const double a = -kPi * (0.2 + 0.6 * noise24(46, i));
      const double speed = 0.4 + 0.7 * noise24(47, i);
      c.circle(std::cos(a) * speed * age, -9 + std::sin(a) * speed * age + 0.05 * age * age, 0.7);
      c.fill(Color::hex(0xe6b45a, 0.8 * drops));
    }
  }
}

// Up to frame 1 the angle goes from a quarter turn at rise 0 to upright at rise 1. From frame 2 on
// rise is ignored: the plate drops to -1.45 by frame 14, rebounds to -1.29 at frame 18 and settles
// again by frame 22.
void drawPlate(Canvas& c, int frame, double rise) {
  // Rising: the plate swings up from lying flat. Hit: it rings and falls back.
  double angle = 0;
  if (frame <= 1) {
    angle = -kPi / 2 * (1 - easeOutBack(std::clamp(rise, 0.0, 1.0)));
  } else {
    const double u = progress(frame, 2, 14);
    angle = -1.45 * easeIn(u);
    if (frame >= 14) angle = -1.45 + 0.16 * std::sin(kPi * progress(frame, 14, 22));
  }
  const Color paint = scene::tint(kPlatePaint, kDawn);
  c.save();
  c.translate(0, -6);
  // The hinge turns the plate towards the viewer's right as it falls back.
  c.scale(1, std::cos(angle));
  c.fillRect(-1.2, -5, 2.4, 5, kSteel);
  // A head-and-shoulders plate.
  c.beginPath();
  c.moveTo(-8, 0);
  c.lineTo(-8, -6);
  c.curveTo(-8, -9, -5, -10, -3.5, -11);
  c.curveTo(-6, -13, -6, -19, 0, -19.5);
  c.curveTo(6, -19, 6, -13, 3.5, -11);
  c.curveTo(5, -10, 8, -9, 8, -6);
  c.lineTo(8, 0);
  c.closePath();
  c.fill(Gradient::linear(-8, 0, 8, 0,
                          {{0, darker(paint, 0.2)}, {0.4, paint}, {1, darker(paint, 0.35)}}));
  c.circle(0, -6, 2.6);
  c.fill(Color::hex(0xf4efe4));
  c.fillRect(5.8, -17, 1.1, 16, kHorizon.withAlpha(0.7));
  if (frame >= 2) {
    // The mark is painted inside the squashed coordinates and flattens with the plate.
    c.circle(-0.5, -7.5, 1.3);
    c.fill(Color::hex(0xc8c8c8));
    c.circle(-0.5, -7.5, 0.7);
    c.fill(Color::hex(0x3a3a3a));
  }
  c.restore();
  if (frame >= 2 && frame < 12) {
    const double age = frame - 2;
    // Sparks off the steel and the ring of the hit.
    for (uint32_t i = 0; i < 10; ++i) {
      const double a = -kPi * (0.05 + 0.9 * noise24(51, i));
      const double r0 = 1 + age * (1.2 + 1.4 * noise24(52, i));
      const double x = -0.5 + std::cos(a) * r0;
      // The sparks start from (-0.5, -13.5), the place of the bullet mark on the upright plate:
      // hinge at -6 plus -7.5. They are drawn after the restore and so keep their shape while the
      // plate falls. If the mark moves, this centre and that of the rings must follow.
      const double y = -13.5 + std::sin(a) * r0 + 0.04 * age * age;
      line(c, x, y, x - std::cos(a) * 2, y - std::sin(a) * 2, Color::hex(0xffe08a, 1 - age / 10),
           0.8);
    }
    for (int k = 0; k < 2; ++k) {
      // Two arcs over the upper side of the hit, 5 units apart, widen by 2.4 a frame. They reach
      // zero opacity at age 10, the frame on which this block stops.
      const double r = 8 + age * 2.4 + k * 5;
      c.beginPath();
      c.arc(-0.5, -13.5, r, -kPi * 0.85, -kPi * 0.15);
      c.stroke(Color::hex(0xffffff, 0.5 * (1 - age / 10)), 0.8);
    }
  }
}

// --- Loading ---------------------------------------------------------------------

void drawRangeLoading(Canvas& c, int frame) {
  // Outside frames 1 to 30 nothing is drawn. The screen is opaque up to frame 24 and then fades,
  // showing whatever was painted beneath it, so the range should already be there by then. The
  // layer fades background, reticle and text as one picture.
  if (frame < 1 || frame > 30) return;
  const double a = 1 - progress(frame, 24, 30);
  c.beginLayer();
  c.beginPath();
  c.rect(0, 0, 480, 320);
  c.fill(Gradient::linear(0, 0, 0, 320,
                          {{0, palette::night}, {0.7, kSkyTop}, {1, Color::hex(0x5a3c6e)}}));
  // A reticle turning as the range is set up.
  const double spin = frame * 0.18;
  c.circle(240, 132, 34);
  c.stroke(palette::amber.withAlpha(0.25), 1);
  c.beginPath();
  c.arc(240, 132, 34, spin, spin + 1.4);
  c.stroke(palette::amber, 2.4);
  c.beginPath();
  // The second arc is half a turn ahead of the first, so the pair stays balanced as it turns by
  // 0.18 radians a frame.
  c.arc(240, 132, 34, spin + kPi, spin + kPi + 1.4);
  c.stroke(palette::amber, 2.4);
  line(c, 240, 108, 240, 124, palette::ink, 1);
  line(c, 240, 140, 240, 156, palette::ink, 1);
  line(c, 216, 132, 232, 132, palette::ink, 1);
  line(c, 248, 132, 264, 132, palette::ink, 1);
  c.circle(240, 132, 1.8);
  c.fill(palette::accent);
  drawTrackedText(c, "TRAINING RANGE", 240, 198, 15, Font::CondensedBold, palette::ink, 2.4,
                  Align::Center);
  c.roundedRect(150, 210, 180, 3, 1.5);
  c.fill(palette::ink.withAlpha(0.15));
  // The bar is full at frame 24, just as the fade begins, so it isn't seen leaving half filled. It
  // follows the frame number and measures no real work.
  c.roundedRect(150, 210, 180 * progress(frame, 1, 24), 3, 1.5);
  c.fill(palette::amber);
  drawTrackedText(c, "ROOFTOP  /  PORT VANCE  /  06:12", 240, 228, 7, Font::Mono, palette::inkDim,
                  1, Align::Center);
  c.endLayer(a);
}

// --- Title strip and caption -------------------------------------------------------

// The practice range's title strip is the contracts' strip in amber.
void drawRangeTitleStrip(Canvas& c, int frame) {
  drawTitleStripBand(c, frame, "PRACTICE RANGE", "ROOF  06:12", palette::amber, palette::amber);
}

void drawRangeTitleText(Canvas& c, const std::string& title, int frame) {
  drawTitleStripText(c, title, frame);
}

void drawOpeningCaption(Canvas& c, int frame, int frames) {
  // The smaller of the two ramps wins. With 120 frames the caption is fully visible from 10 to 112
  // and gone at 120. With fewer than about 18 frames the ramps overlap and it doesn't reach full
  // opacity.
  const double a = std::min(progress(frame, 1, 10), 1 - progress(frame, frames - 8, frames));
  if (a <= 0) return;
  c.beginLayer();
  const double w = 264;
  const double h = 44;
  const double x = 12;
  // The box settles downwards, from 256 to 264, during the first 12 frames.
  const double y = 264 - 8 * (1 - easeOut(progress(frame, 1, 12)));
  c.roundedRect(x, y, w, h, 6);
  c.fill(palette::night.withAlpha(0.72));
  c.fillRect(x, y + 6, 3, h - 12, palette::amber);
  c.text("H.", x + 12, y + 15, 8, Font::MonoBold, palette::amber);
  c.paragraph("\"Warm up on the roof before the first job. The range is yours until seven.\"",
              x + 12, y + 27, w - 22, 8.5, 11, Font::Sans, palette::ink);
  c.endLayer(a);
}

// --- Instruction panels ------------------------------------------------------------

namespace {

// Paints the panel at its own origin in any stage of its entrance: in slides and fades it, typed
// is the share of the body shown, and flash brightens the frame and lays a glow over the card.
// Zero or less for in draws nothing.
void paintInstruction(Canvas& c, const InstructionPage& page, double in, double typed, double flash,
                      int pages, int current) {
  if (in <= 0) return;
  const double w = L::kInstruction.width;
  const double h = L::kInstruction.height;
  const double e = easeOutBack(std::clamp(in, 0.0, 1.0));
  c.beginLayer();
  c.save();
  // The panel comes in from 60 units to the left and is in place once e is 1.
  c.translate(-(1 - e) * 60, 0);
  c.roundedRect(1, 3, w - 2, h - 2, 8);
  c.fill(Color::hex(0x000000, 0.35));
  c.roundedRect(0, 0, w, h - 3, 8);
  c.fill(Gradient::linear(
      0, 0, 0, h, {{0, Color::hex(0x1a2c4a, 0.94)}, {1, palette::navyDeep.withAlpha(0.94)}}));
  c.save();
  c.roundedRect(0, 0, w, h - 3, 8);
  // The clip holds the amber strip and the flash within the rounded corners. It ends before the
  // outline is stroked, because half of that line's width would otherwise risk being trimmed.
  c.clip();
  c.fillRect(0, 0, 4, h, palette::amber);
  if (flash > 0) {
    c.beginPath();
    c.rect(0, 0, w, h);
    c.fill(Gradient::linear(
        0, 0, w, 0,
        {{0, palette::amber.withAlpha(0.35 * flash)}, {1, palette::amber.withAlpha(0)}}));
  }
  c.restore();
  c.roundedRect(0.5, 0.5, w - 1, h - 4, 8);
  c.stroke(palette::amber.withAlpha(0.3 + 0.5 * flash), 1);
  drawTrackedText(c, page.kicker, 14, 14, 7, Font::MonoBold, palette::amber, 1.2);
  const double kickerW = measureTrackedText(c, page.kicker, 7, Font::MonoBold, 1.2);
  // The title begins 8 units after the kicker, and its size is fitted to what is left, so that it
  // ends at least 18 units before the right edge. A longer kicker therefore leaves less room for
  // the title.
  const double titleSize = fitTextSize(c, page.title, 12, Font::CondensedBold, w - kickerW - 40);
  drawTrackedText(c, page.title, 22 + kickerW, 14.5, titleSize, Font::CondensedBold, palette::ink,
                  0.8);
  // The body types itself line by line, so no line moves as it fills.
  constexpr double kSize = 9;
  constexpr double kLead = 12;
  const auto lines = c.wrap(page.body, w - 28, kSize, Font::Sans);
  size_t total = 0;
  for (const auto& l : lines) total += l.size();
  // Rounds to the nearest whole count. The count is in bytes over all the wrapped lines, so the
  // typing takes one byte for one letter.
  size_t left = static_cast<size_t>(
      std::floor(std::clamp(typed, 0.0, 1.0) * static_cast<double>(total) + 0.5));
  double y = 30;
  for (const auto& l : lines) {
    if (left == 0) break;
    // The lines use up the count in turn: with lines of 40 and 30 and typed at 0.8, the count is
    // 56, so the first is shown whole and 16 letters of the second follow.
    const size_t n = std::min(left, l.size());
    c.text(l.substr(0, n), 14, y, kSize, Font::Sans, palette::ink);
    left -= n;
    y += kLead;
  }
  if (pages > 1) {
    for (int i = 0; i < pages; ++i) {
      // The dots are placed from the right: with three pages they sit at w - 30, w - 22 and w -
      // 14, so the last one keeps its place whatever the number of pages.
      c.circle(w - 14 - (pages - 1 - i) * 8, 11, 2);
      c.fill(i == current ? palette::amber : palette::inkMuted.withAlpha(0.6));
    }
  }
  c.restore();
  // The opacity is full at half of the entrance, so the panel is solid while it finishes sliding.
  c.endLayer(std::min(1.0, in * 2));
}

}  // namespace

namespace {

void paintReloadHint(Canvas& c) {
  const double cx = 370;
  const double y = 214;
  c.roundedRect(cx - 44, y, 88, 22, 6);
  c.fill(palette::amber.withAlpha(0.95));
  polygon(c, {{cx - 6, y + 21}, {cx + 6, y + 21}, {cx, y + 28}}, palette::amber.withAlpha(0.95));
  c.text("TOUCH RELOAD", cx, y + 14.5, 8.5, Font::CondensedBold, palette::night, Align::Center);
}

}  // namespace

void drawStepDone(Canvas& c, int frame, const std::string& title, const std::string& text) {
  const double in = easeOutBack(progress(frame, 1, 8));
  // Fades in by frame 4, holds until 15 and is gone at kStepDoneFrames, which has to be above 15
  // for the fade to run. On frame 1 the value is still zero and the function returns without
  // drawing.
  const double a = std::min(progress(frame, 1, 4), 1 - progress(frame, 15, kStepDoneFrames));
  if (a <= 0) return;
  c.beginLayer();
  c.save();
  c.translate(240, 112);
  // The card grows from 0.7 to full size by frame 8, about the point the translation put at the
  // origin.
  c.scale(0.7 + 0.3 * in, 0.7 + 0.3 * in);
  c.roundedRect(-92, -24, 184, 44, 8);
  c.fill(palette::night.withAlpha(0.82));
  c.roundedRect(-92, -24, 184, 44, 8);
  c.stroke(palette::lampOn.withAlpha(0.9), 1.4);
  drawTrackedText(c, title, 0, -3, 15, Font::CondensedBold, palette::lampOn, 1.6, Align::Center);
  c.text(text, 0, 12, 8.5, Font::Sans, palette::ink, Align::Center);
  c.restore();
  c.endLayer(a);
}

void drawHitFloat(Canvas& c, double age, double scale) {
  if (age < 0 || age > 40) return;
  // Full after 3 frames, fading from 26 to 40. The ramp takes whole frames, so a fractional age is
  // cut down for the fade, while the climb below uses it as it is.
  const double a = std::min(1.0, age / 3) * (1 - progress(static_cast<int>(age), 26, 40));
  c.beginLayer();
  c.save();
  // The climb is multiplied by scale, because it comes before the scaling: at age 40 the word has
  // risen 24 units at scale 1 and 48 at scale 2.
  c.translate(0, -age * 0.6 * scale);
  c.scale(scale, scale);
  drawOutlinedText(c, "HIT", 0, 0, 10, Font::CondensedBold, palette::lampOn, palette::night, 1.2,
                   Align::Center);
  c.restore();
  c.endLayer(a);
}

// One frame counter runs the whole sequence: the stage dims from 1 to 14, the panel arrives from 4
// to 18, five skills are ticked off between 16 and 50, the closing line comes in from 56 to 66,
// and the stage goes black from 86 to 101. The stages are tied only by these numbers, so
// lengthening one means shifting those after it.
void drawTrainingComplete(Canvas& c, int frame) {
  const double dim = progress(frame, 1, 14);
  c.beginPath();
  c.rect(0, 0, 480, 320);
  c.fill(Color::hex(0x050812, 0.78 * dim));
  const double in = easeOutBack(progress(frame, 4, 18));
  if (in > 0) {
    c.beginLayer();
    c.save();
    c.translate(240, 186 + (1 - in) * 30);
    const double w = 280;
    const double h = 170;
    // Moves the origin from the panel's centre to its top left corner, so the rows below are
    // placed within the panel. At rest it spans y 101 to 271.
    c.translate(-w / 2, -h / 2);
    drawPanel(c, w, h, "TRAINING COMPLETE");
    static const char* kSkills[] = {"Drag the scope onto the target", "Fire, then reload",
                                    "Read the range", "Switch rifles", "Make the last shot count"};
    for (int i = 0; i < 5; ++i) {
      // Each row starts 7 frames after the one above and takes 6 to appear. The fifth starts at 44
      // and is done at 50, before the closing line begins at 56. A sixth skill would need the
      // loop's limit and the later frames changed.
      const int from = 16 + i * 7;
      const double t = progress(frame, from, from + 6);
      if (t <= 0) continue;
      const double y = 60 + i * 18;
      c.beginLayer();
      c.circle(26, y - 3.5, 6);
      c.fill(palette::lampOn.withAlpha(0.18));
      c.beginPath();
      c.moveTo(22.5, y - 3.5);
      c.lineTo(25.5, y - 0.5);
      c.lineTo(30.5, y - 7.5);
      c.stroke(palette::lampOn, 1.6);
      c.text(kSkills[i], 40, y, 10, Font::Sans, palette::ink);
      c.endLayer(t);
    }
    const double last = progress(frame, 56, 66);
    if (last > 0) {
      c.beginLayer();
      c.text("The first contract is waiting in the inbox.", w / 2, h - 14, 8.5, Font::Sans,
             palette::amber, Align::Center);
      c.endLayer(last);
    }
    c.restore();
    c.endLayer(std::min(1.0, progress(frame, 4, 10)));
  }
  // The screen goes dark before the apartment.
  const double black = progress(frame, 86, 101);
  // Comes last and outside the panel's layer, so it covers the panel as well as the dimmed stage.
  if (black > 0) {
    c.beginPath();
    c.rect(0, 0, 480, 320);
    c.fill(Color::hex(0x000000, black));
  }
}

// --- Controls ----------------------------------------------------------------------

namespace {

void paintSkipButton(Canvas& c, bool pressed) {
  const double w = L::kSkipButton.width;
  const double h = L::kSkipButton.height;
  // A pressed button moves its face, label and arrow down by one unit while the shadow stays put,
  // which makes it look pushed in.
  const double dy = pressed ? 1 : 0;
  c.roundedRect(0, 1.5, w, h - 1, h / 2);
  c.fill(Color::hex(0x000000, 0.35));
  c.roundedRect(0, dy, w, h - 1.5, h / 2);
  c.fill(palette::night.withAlpha(pressed ? 0.85 : 0.6));
  c.roundedRect(0.6, dy + 0.6, w - 1.2, h - 2.7, h / 2);
  c.stroke(palette::ink.withAlpha(pressed ? 0.4 : 0.55), 1);
  drawTrackedText(c, "SKIP TRAINING", w / 2 - 5, h / 2 + 3 + dy, 8, Font::CondensedBold,
                  pressed ? palette::inkDim : palette::ink, 1, Align::Center);
  const double ax = w - 13;
  c.beginPath();
  c.moveTo(ax, h / 2 - 4 + dy);
  c.lineTo(ax + 4, h / 2 + dy);
  c.lineTo(ax, h / 2 + 4 + dy);
  c.stroke(palette::amber, 1.6);
}

}  // namespace

namespace {

void paintGunArrow(Canvas& c, bool next, bool pressed, bool enabled) {
  // Both arrows take their size from kNextGun's width and treat the box as square, so the button
  // for the previous rifle needs the same size.
  const double s = L::kNextGun.width;
  const double r = s / 2 - 1;
  const double cy = s / 2 + (pressed ? 1 : 0);
  c.circle(s / 2, s / 2 + 1.5, r);
  c.fill(Color::hex(0x000000, 0.35));
  c.circle(s / 2, cy, r);
  c.fill(palette::night.withAlpha(pressed ? 0.85 : 0.65));
  c.circle(s / 2, cy, r - 0.6);
  c.stroke((enabled ? palette::amber : palette::inkMuted).withAlpha(pressed ? 0.9 : 0.6), 1.2);
  // The sign mirrors the chevron: its tip lies 3 units right of the middle for next and 3 units
  // left for the other direction.
  const double d = next ? 1 : -1;
  c.beginPath();
  c.moveTo(s / 2 - 3 * d, cy - 6);
  c.lineTo(s / 2 + 3 * d, cy);
  c.lineTo(s / 2 - 3 * d, cy + 6);
  c.stroke(enabled ? palette::ink : palette::inkMuted, 2.2);
}

}  // namespace

namespace {

void paintGunLabel(Canvas& c, int slot, const std::string& name) {
  const double w = L::kGunLabel.width;
  const double h = L::kGunLabel.height;
  c.roundedRect(2, 3, w - 4, h - 6, 5);
  c.fill(palette::night.withAlpha(0.62));
  c.text("RIFLE " + std::to_string(slot) + " / 10", w / 2, 14, 9, Font::CondensedBold,
         palette::amber, Align::Center);
  // The name's size is fitted to the label less 5 units on either side, so a long name is set
  // smaller instead of running over the edge.
  const double size = fitTextSize(c, name, 6.5, Font::Sans, w - 10);
  c.text(name, w / 2, 23.5, size, Font::Sans, palette::inkDim, Align::Center);
}

}  // namespace

// The controls and a settled instruction panel are painted once per look
// and blitted after.

void drawInstruction(Canvas& c, const InstructionPage& page, double in, double typed, double flash,
                     int pages, int current) {
  // While the panel slides, types or flashes it differs from frame to frame, and a cached bitmap
  // for each step would hardly be used again. Only the settled look, with in and typed at 1 and no
  // flash, goes to the cache.
  if (in < 1 || typed < 1 || flash > 0) {
    paintInstruction(c, page, in, typed, flash, pages, current);
    return;
  }
  const double w = L::kInstruction.width;
  const double h = L::kInstruction.height;
  // The key has to name everything that changes the settled look, here the three texts and the
  // page dots; a new input to paintInstruction that is missing from it would show an old bitmap.
  // The box has a margin of one unit for soft edges.
  c.cached(layerKey("tutorial.instruction", page.kicker, page.title, page.body, pages, current),
           {-1, -1, w + 2, h + 2},
           [&](Canvas& cc) { paintInstruction(cc, page, 1, 1, 0, pages, current); });
}

void drawReloadHint(Canvas& c, double t) {
  // Above the reload button, bobbing towards it as one bitmap.
  const double bob = 2 * std::sin(t * 0.25);
  c.save();
  c.translate(0, bob);
  // The translation stays outside the cached painting, so one bitmap serves every position. The
  // bubble with its pointer spans x 326 to 414 and y 214 to 242, and the box leaves one unit
  // around it; a larger bubble needs a larger box.
  c.cached("tutorial.reload_hint", {325, 213, 90, 30}, paintReloadHint);
  c.restore();
}

void drawGunLabel(Canvas& c, int slot, const std::string& name) {
  c.cached(layerKey("tutorial.gun_label", slot, name),
           {0, 0, L::kGunLabel.width, L::kGunLabel.height},
           [&](Canvas& cc) { paintGunLabel(cc, slot, name); });
}

void drawSkipButton(Canvas& c, bool pressed) {
  c.cached(layerKey("tutorial.skip", pressed),
           {-1, -1, L::kSkipButton.width + 2, L::kSkipButton.height + 2},
           [pressed](Canvas& cc) { paintSkipButton(cc, pressed); });
}

void drawGunArrow(Canvas& c, bool next, bool pressed, bool enabled) {
  const double s = L::kNextGun.width;
  // The box is one unit taller than it is wide to give the shadow room, which reaches half a unit
  // below the button's square. Next, pressed and enabled together make up to eight separate
  // bitmaps.
  c.cached(layerKey("tutorial.gun_arrow", next, pressed, enabled), {-1, -1, s + 2, s + 3},
           [=](Canvas& cc) { paintGunArrow(cc, next, pressed, enabled); });
}

}  // namespace v2
