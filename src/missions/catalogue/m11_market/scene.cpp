/*
 * Draws a street market with five persons among two stalls, and offers it as a scene, a results
 * photo and a table of surfaces. Whatever stands still is painted once into a cached backdrop or a
 * cached counter; smoke, bunting, radio notes and television flicker are redrawn from the clip's
 * frame. Each person is a clip with the states idle, react and death, and the two sellers are
 * placed before their counters so that these hide their legs. The position constants are shared by
 * the art, the persons, the scan areas and the surfaces, which must stay in step.
 */
#include "missions/catalogue/m11_market/scene.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "content/art_kit.hpp"
#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "content/ui_clips.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/kit/moving_body.hpp"
#include "missions/kit/person_clip.hpp"
#include "missions/kit/photos.hpp"
#include "missions/kit/scan_areas.hpp"
#include "missions/mission_definition.hpp"
#include "platform/clip.hpp"

namespace v2::scene11 {

namespace {

using scene::TimeOfDay;

constexpr TimeOfDay kTime = TimeOfDay::Day;
// Paints go through this tint and looks through tintLook, both with kTime, so persons and scenery
// share one light.
const scene::Tint tinted{kTime};

// Also the line where the walls end and the dirt begins, both in the backdrop and in the surface
// table.
constexpr double kStreetY = 244;  // where the shacks stand on the dirt street

// The two stalls: counters with their tops at kCounterTop.
constexpr double kCounterTop = 224;
// Each pair sets the width of a stall's awning, its counter, its cached area and its Dust region
// together.
constexpr double kFruitX0 = 66, kFruitX1 = 150;
constexpr double kRadioX0 = 296, kRadioX1 = 398;

// The persons, left to right.
constexpr double kT5X = 104, kT5Y = 246;  // fruit seller, behind his counter
// A larger y means nearer to the viewer. These three stand in front of the counters, whose fronts
// end at y 248.
constexpr double kT1X = 166, kT1Y = 272;  // haggling at the fruit stall
constexpr double kT2X = 226, kT2Y = 282;  // passing by on the phone
constexpr double kT3X = 306, kT3Y = 270;  // at the radio stall
// At 248 his feet are level with the counter's lower edge, so the counter hides his legs.
constexpr double kT4X = 336, kT4Y = 248;  // the radio seller, behind his counter

// --- The backdrop -------------------------------------------------------------------

// The gasworks over the roofs: two gasholder frames and a chimney.
void drawGasworks(Canvas& c) {
  const Color steel = tinted(0x8a8478);
  // Each entry holds the centre x, the top and the radius. The holders span 230 to 370 and 358 to
  // 462, so the second, drawn later, overlaps the first a little.
  for (const auto& g : {std::array<double, 3>{300, 62, 70}, std::array<double, 3>{410, 84, 52}}) {
    const double cx = g[0], top = g[1], r = g[2];
    c.beginPath();
    c.rect(cx - r, top + 8, 2 * r, 150 - top);
    // Mixing in a pale blue grey makes the gasworks look far away; the haze laid on later adds to
    // it.
    c.fill(tinted(0xa89a86).mix(Color::hex(0xc8d4dc), 0.35));
    c.ellipse(cx, top + 8, r, 6);
    c.fill(tinted(0xb8ab96).mix(Color::hex(0xc8d4dc), 0.3));
    // The guide frame: columns and rings of girders.
    c.beginPath();
    // Seven columns evenly spread over the frame, which is 4 units wider than the holder on each
    // side. For the first holder they stand from x 226 to 374; the -1 centres each 2-unit column
    // on its mark.
    for (int i = 0; i <= 6; ++i) c.rect(cx - r - 4 + (2 * r + 8) * i / 6.0 - 1, top - 6, 2, 160);
    for (int i = 0; i < 4; ++i) c.rect(cx - r - 4, top - 6 + i * 30, 2 * r + 8, 1.6);
    c.fill(steel.mix(Color::hex(0xc8d4dc), 0.3));
  }
  // The middle is at x 220 and the top at y 30. drawSmoke starts its puffs at 220, 26, so both
  // have to move together.
  c.fillRect(214, 30, 12, 120, tinted(0x9a5a44).mix(Color::hex(0xc8d4dc), 0.3));
  c.fillRect(212, 30, 16, 4, tinted(0x7a4434).mix(Color::hex(0xc8d4dc), 0.3));
}

// A wall of corrugated tin: ribs every few units, rust streaks, a patch.
void drawTin(Canvas& c, const Rect& r, uint32_t rgb, uint32_t seed) {
  c.fillRect(r.x, r.y, r.width, r.height, tinted(rgb));
  c.beginPath();
  for (double x = r.x + 2; x < r.right(); x += 3.2) c.rect(x, r.y, 0.9, r.height);
  c.fill(Color::hex(0x000000, 0.14));
  c.beginPath();
  for (int i = 0; i < 3; ++i) {
    // The remainder keeps the streaks within the wall, and the lower limit of 1 keeps the divisor
    // positive on a very narrow one. The second shack, 62 wide with seed 1, gets offsets 13, 36
    // and 3.
    const double x = r.x + std::fmod(seed * 13.0 + i * 23.0, std::max(1.0, r.width - 6));
    c.rect(x, r.y + 2, 2.4, r.height * (0.3 + 0.2 * i));
  }
  c.fill(Color::hex(0x8a3a1a, 0.25));
  // Walls with an even seed get the patch, which in the row of shacks means every other one.
  if (seed % 2 == 0) {
    c.fillRect(r.x + r.width * 0.3, r.y + r.height * 0.4, r.width * 0.3, r.height * 0.25,
               tinted(0x6a8aa0));
  }
}

// The row of shacks along the back of the street, roofs tilted.
void drawShacks(Canvas& c) {
  // Nine edges for eight shacks, since the loop reads xs[i + 1]; a new shack needs one more edge
  // and one more wall colour.
  const double xs[] = {0, 56, 118, 176, 240, 292, 354, 420, 480};
  const uint32_t walls[] = {0xa89a7a, 0x7a9aa0, 0xb07a5a, 0x9aa08a,
                            0xc0a070, 0x8a8aa0, 0xa0826a, 0x7aa08a};
  for (int i = 0; i < 8; ++i) {
    const double x0 = xs[i], x1 = xs[i + 1];
    // Gives uneven roof heights without random numbers: the first five tops are 150, 162, 174, 156
    // and 168.
    const double top = 150 + (i * 37 % 5) * 6;
    drawTin(c, {x0, top, x1 - x0, kStreetY - top}, walls[i], static_cast<uint32_t>(i));
    // The roof hangs over by 4 units on the left and 3 on the right, and rises 6 from left to
    // right. Each shack is drawn over its left neighbour's overhang.
    art::polygon(c, {{x0 - 4, top + 2}, {x1 + 3, top - 4}, {x1 + 3, top + 1}, {x0 - 4, top + 6}},
                 tinted(i % 2 ? 0x7a6a5a : 0x9a8a7a));
    // A doorway with a curtain, or a small window.
    if (i % 3 == 1) {
      // Doorways fall to shacks 1, 4 and 7. The curtain covers the upper 20 of the opening's 34
      // units and leaves a dark gap below.
      c.fillRect(x0 + 14, kStreetY - 34, 16, 34, tinted(0x2a2420));
      c.fillRect(x0 + 14, kStreetY - 34, 16, 20, tinted(i == 1 ? 0xc04a5a : 0x4a7ac0));
    } else {
      c.fillRect(x0 + 10, top + 16, 14, 10, tinted(0x3a3430));
      c.fillRect(x0 + 10, top + 16, 14, 1.5, tinted(0xd8d0c0));
    }
  }
  // Tangled wires on crooked poles.
  const Color wood = tinted(0x6a5a48);
  c.fillRect(40, 96, 3, kStreetY - 96, wood);
  c.fillRect(452, 100, 3, kStreetY - 100, wood);
  c.beginPath();
  for (int i = 0; i < 4; ++i) {
    // The ends lie on the two poles, and the lower control points make the wires sag between them.
    c.moveTo(41, 100 + i * 4);
    c.curveTo(160, 130 + i * 6, 330, 126 + i * 5, 453, 104 + i * 3);
  }
  c.stroke(Color::hex(0x2a2420, 0.8), 0.5);
}

void drawStreet(Canvas& c) {
  c.beginPath();
  c.rect(0, kStreetY, 480, 320 - kStreetY);
  c.fill(Gradient::linear(0, kStreetY, 0, 320, {{0, tinted(0xa08a6a)}, {1, tinted(0x7a664c)}}));
  // Ruts, stones and a puddle mirroring the sky.
  c.beginPath();
  for (int i = 0; i < 40; ++i) {
    // Scatters the stones by remainders, the same way each time: stone 5 lands at x 5, y 305. The
    // y stays between 250 and 320, so none lies above the street.
    const double x = std::fmod(i * 97.0, 480.0);
    const double y = kStreetY + 6 + std::fmod(i * 53.0, 70.0);
    c.ellipse(x, y, 1.6 + (i % 3), 0.8);
  }
  c.fill(tinted(0x5a4a38));
  // The Water region in surfaces() is laid over this puddle; moving one means moving the other.
  c.ellipse(270, 304, 34, 4.5);
  c.fill(Color::hex(0x9ec4dc, 0.7));
  c.ellipse(262, 303, 12, 1.4);
  c.fill(Color::hex(0xffffff, 0.35));
}

// An awning of striped cloth on two poles, slanting towards the street.
void drawAwning(Canvas& c, double x0, double x1, double top, uint32_t a, uint32_t b) {
  const Color pole = tinted(0x6a5a48);
  c.fillRect(x0 + 2, top, 2.4, kStreetY + 2 - top, pole);
  c.fillRect(x1 - 4, top, 2.4, kStreetY + 2 - top, pole);
  const int n = 8;
  for (int i = 0; i < n; ++i) {
    // The cloth is 6 units wider than the stall at each end. Over the fruit stall that makes 96
    // units from x 60, so each of the 8 stripes is 12 wide.
    const double u0 = x0 - 6 + (x1 - x0 + 12) * i / n;
    const double u1 = x0 - 6 + (x1 - x0 + 12) * (i + 1) / n;
    art::polygon(c, {{u0, top - 8}, {u1, top - 8}, {u1, top + 10}, {u0, top + 10}},
                 tinted(i % 2 ? a : b));
  }
  // A scalloped hem.
  c.beginPath();
  for (int i = 0; i < n; ++i) {
    const double u = x0 - 6 + (x1 - x0 + 12) * (i + 0.5) / n;
    // Half a stripe wide in radius and centred under its stripe, so the scallops meet without gaps
    // along the lower edge.
    c.ellipse(u, top + 10, (x1 - x0 + 12) / n / 2, 3);
  }
  c.fill(tinted(a));
  c.fillRect(x0 - 6, top - 9, x1 - x0 + 12, 1.6, Color::hex(0xffffff, 0.3));
}

// Painted from far to near. The haze goes on after the gasworks and before the shacks, so it veils
// the distance only. The awnings are part of this bitmap and thus lie behind every person.
void drawBackdrop(Canvas& c) {
  scene::drawSky(c, {0, 0, 480, kStreetY}, kTime, 0, 11);
  scene::drawSkyline(c, {0, 100, 480, 60}, kTime, 0, 111);
  drawGasworks(c);
  scene::drawHaze(c, {0, 90, 480, 70}, kTime, 0.35);
  drawShacks(c);
  drawStreet(c);
  drawAwning(c, kFruitX0, kFruitX1, 168, 0x2a8a4a, 0xf0e8d0);
  drawAwning(c, kRadioX0, kRadioX1, 164, 0xc83a2a, 0xf0d880);
  // A hand-painted sign over the radio stall.
  c.roundedRect(316, 146, 64, 13, 2);
  c.fill(tinted(0x2a4a7a));
  c.text("RADIO FIX", 348, 155.6, 8, Font::CondensedBold, Color::hex(0xf8f0c0), Align::Center);
  // Crates and sacks on the street.
  for (const auto& k : {std::array<double, 2>{20, 280}, {428, 286}}) {
    c.fillRect(k[0], k[1] - 18, 26, 18, tinted(0xb08a5a));
    c.fillRect(k[0], k[1] - 10, 26, 1.4, tinted(0x7a5a3a));
  }
  c.ellipse(448, 268, 12, 10);
  c.fill(tinted(0xd8c8a0));
}

// --- The counters, each cached on its own ------------------------------------------

void drawFruitCounter(Canvas& c) {
  const double w = kFruitX1 - kFruitX0;
  c.fillRect(kFruitX0, kCounterTop, w, kStreetY - kCounterTop + 4, tinted(0x8a6a48));
  c.beginPath();
  for (double x = kFruitX0; x < kFruitX1; x += 10) c.rect(x, kCounterTop, 1, 24);
  c.fill(Color::hex(0x000000, 0.2));
  // Baskets of fruit heaped on the boards.
  const uint32_t fruit[] = {0xe8702a, 0xd83a2a, 0xf0d040, 0x6ab04a};
  for (int k = 0; k < 4; ++k) {
    // Baskets start at x 72, 92, 112 and 132 and are 18 wide, so the last ends exactly at the
    // counter's right edge, 150.
    const double bx = kFruitX0 + 6 + k * 20;
    c.roundedRect(bx, kCounterTop - 6, 18, 7, 2);
    c.fill(tinted(0xc09a5a));
    c.beginPath();
    // Six pieces in two rows of three: i % 3 picks the column, and the whole-number division i / 3
    // picks the row, the upper one 3.4 higher.
    for (int i = 0; i < 6; ++i)
      c.circle(bx + 3 + (i % 3) * 6, kCounterTop - 7 - (i / 3) * 3.4, 2.6);
    c.fill(tinted(fruit[k]));
  }
  c.fillRect(kFruitX0 + 20, kCounterTop + 6, 30, 10, tinted(0xf0e8d0));
  c.text("3 FOR 1", kFruitX0 + 35, kCounterTop + 13.6, 6, Font::CondensedBold, tinted(0xc03a2a),
         Align::Center);
}

// Used for the counter clip and again in the photo, so it paints in stage coordinates in both.
void drawRadioCounter(Canvas& c) {
  const double w = kRadioX1 - kRadioX0;
  c.fillRect(kRadioX0, kCounterTop, w, kStreetY - kCounterTop + 4, tinted(0x5a6a7a));
  c.fillRect(kRadioX0, kCounterTop, w, 2, tinted(0x8a9aaa));
  // Radios of every age, and two old television sets stacked at the end.
  const uint32_t cases[] = {0xc8a070, 0x3a3a40, 0xa83a2a, 0xe8e0d0};
  for (int k = 0; k < 4; ++k) {
    // The first radio's speaker comes out at x 304, where drawRadioLife lets its notes start.
    const double rx = kRadioX0 + 4 + k * 14;
    const double h = 8 + (k % 2) * 3;
    c.roundedRect(rx, kCounterTop - h, 12, h, 1.5);
    c.fill(tinted(cases[k]));
    c.circle(rx + 4, kCounterTop - h / 2, 2.4);
    c.fill(tinted(0x2a2420));
    c.fillRect(rx + 7.5, kCounterTop - h + 2, 3, 1.6, tinted(0xf0d040));
    // The first and third radios get an aerial, leaning right over the gap to the next one.
    if (k % 2 == 0)
      art::line(c, rx + 10, kCounterTop - h, rx + 16, kCounterTop - h - 12, tinted(0x9a9aa0), 0.5);
  }
  for (int k = 0; k < 2; ++k) {
    // The screens sit 3 units inside these cases. drawRadioLife works out the same spots by itself
    // as kRadioX1 - 27 and kCounterTop - 15, so both places must change together.
    const double tx = kRadioX1 - 30;
    const double ty = kCounterTop - 18 - k * 17;
    c.roundedRect(tx, ty, 26, 17, 2);
    c.fill(tinted(k ? 0x6a4a3a : 0x4a4a50));
    c.roundedRect(tx + 3, ty + 3, 16, 11, 2);
    c.fill(tinted(0x2a3a3a));
  }
  c.fillRect(kRadioX0 + 8, kCounterTop + 6, 44, 10, tinted(0xf0e8d0));
  c.text("FIXED WHILE U WAIT", kRadioX0 + 30, kCounterTop + 13.4, 5, Font::CondensedBold,
         tinted(0x2a4a7a), Align::Center);
}

// Wraps one counter's drawing in a clip. The two clips share a symbol name, so it is the key that
// keeps their bitmaps apart.
ClipDefPtr counterDef(const std::string& key, double x0, double x1, void (*draw)(Canvas&)) {
  // Covers y 184 to 250. The goods must fit under its top: the upper television begins at 189, and
  // the counter's foot at 248 is inside as well.
  const Rect area{x0 - 2, kCounterTop - 40, x1 - x0 + 4, kStreetY - kCounterTop + 46};
  return makeArtDef("counter", [key, area, draw](Canvas& c, const Clip&) {
    c.cached(key, area, [draw](Canvas& cc) { draw(cc); });
  });
}

// --- What moves --------------------------------------------------------------------

constexpr int kPropFrames = 240;

void drawBunting(Canvas& c, double t) {
  const double x0 = 0, y0 = 132, x1 = 480, y1 = 126;
  const int n = 30;
  const uint32_t colours[] = {0xe83a3a, 0xf0d040, 0x3a8ae8, 0x4ab04a, 0xf0f0f0};
  for (int i = 0; i < n; ++i) {
    const double f = (i + 0.5) / n;
    const double x = x0 + (x1 - x0) * f;
    // A straight line between the two ends plus a parabola that is 0 at both and 14 in the middle,
    // where the flags hang from y 143.
    const double y = y0 + (y1 - y0) * f + 14 * 4 * f * (1 - f);
    // Each flag runs 0.7 ahead of its left neighbour, so the flutter travels along the string.
    // Only the tip moves; the upper corners stay on the string.
    const double sway = 2.2 * std::sin(t * 0.12 + i * 0.7);
    art::polygon(c, {{x - 3.4, y}, {x + 3.4, y}, {x + sway, y + 8}}, tinted(colours[i % 5]));
  }
  c.beginPath();
  // Traces the same curve as the flags, so a change to the sag has to be made in both loops. It
  // comes after them to cover their upper edges.
  for (int i = 0; i <= 24; ++i) {
    const double f = i / 24.0;
    const double x = x0 + (x1 - x0) * f;
    const double y = y0 + (y1 - y0) * f + 14 * 4 * f * (1 - f);
    if (i == 0) {
      c.moveTo(x, y);
    } else {
      c.lineTo(x, y);
    }
  }
  c.stroke(Color::hex(0x2a2420, 0.7), 0.5);
}

// Smoke from the gasworks' chimney and from a cooking pot between the shacks.
void drawSmoke(Canvas& c, double t) {
  for (int i = 0; i < 6; ++i) {
    // Six puffs 40 frames apart fill a cycle of 240, which is kPropFrames, so the clip repeats
    // without a jump. Each puff grows and fades as it drifts to the right.
    const double age = std::fmod(t + i * 40.0, 240.0) / 240.0;
    c.circle(220 + age * 60, 26 - age * 20, 5 + age * 16);
    c.fill(Color::hex(0xd8d8d8, 0.45 * (1 - age)));
  }
  for (int i = 0; i < 4; ++i) {
    // Four puffs 30 frames apart make a cycle of 120, which fits twice into the clip.
    const double age = std::fmod(t + i * 30.0, 120.0) / 120.0;
    const double x = 262 + std::sin(age * 6 + i) * 3 + age * 6;
    c.circle(x, 232 - age * 46, 2 + age * 6);
    c.fill(Color::hex(0xf0f0f0, 0.35 * (1 - age)));
  }
}

// The radio on show plays: notes rise from its speaker; the TVs flicker.
void drawRadioLife(Canvas& c, double t) {
  for (int i = 0; i < 3; ++i) {
    // The three notes are a third of the 78-frame cycle apart, and each fades out before it starts
    // again at the radio.
    const double age = std::fmod(t + i * 26.0, 78.0) / 78.0;
    const double x = kRadioX0 + 8 + age * 8 + std::sin(age * 9) * 2;
    const double y = kCounterTop - 14 - age * 26;
    c.circle(x, y, 1.2);
    c.fill(Color::hex(0x2a2420, 0.8 * (1 - age)));
    art::line(c, x + 1.1, y, x + 1.1, y - 4, Color::hex(0x2a2420, 0.8 * (1 - age)), 0.4);
  }
  for (int k = 0; k < 2; ++k) {
    const double tx = kRadioX1 - 27;
    const double ty = kCounterTop - 15 - k * 17;
    // Dividing by 3 before the cast holds each pattern for three frames, and k gives the sets
    // different ones. At t 20 the seeds are 42 and 55. The time must not be negative, since it is
    // cast to an unsigned number.
    const uint32_t seed = static_cast<uint32_t>(t / 3) * 7 + static_cast<uint32_t>(k) * 13;
    c.fillRect(tx, ty, 16, 11, Color::hex(k ? 0x7ab0c0 : 0xd0d8d8, 0.7));
    c.beginPath();
    for (int i = 0; i < 8; ++i) {
      // The remainders keep the dashes on the screen: at most 13 + 2 across its 16 units and 9 +
      // 0.8 down its 11.
      c.rect(tx + ((seed + i * 5) % 14), ty + ((seed / 3 + i * 7) % 10), 2, 0.8);
    }
    c.fill(Color::hex(0x2a3a3a, 0.5));
  }
}

ClipDefPtr propsDef() {
  return ClipBuilder("market_props")
      .frames(kPropFrames)
      .art([](Canvas& c, const Clip& self) {
        // Frames count from 1, so this makes the time start at 0.
        const double t = self.currentFrame() - 1;
        drawSmoke(c, t);
        drawBunting(c, t);
        scene::drawBirds(c, {0, 20, 480, 60}, t, 3, 112, kTime);
      })
      .build();
}

// Separate from the other props because it has to lie over the radio counter, while those stay
// behind the persons.
ClipDefPtr radioLifeDef() {
  return ClipBuilder("radio_life")
      .frames(kPropFrames)
      .art([](Canvas& c, const Clip& self) { drawRadioLife(c, self.currentFrame() - 1); })
      .build();
}

// --- The persons ------------------------------------------------------------------------

PersonLook sellerLook() {
  PersonLook l;
  l.skin = Color::hex(0x9a6848);
  l.hairStyle = HairStyle::Cap;
  // The mission's punchline speaks of a red cap, so this colour is part of how the target is
  // recognised.
  l.hat = Color::hex(0xd82a2a);
  l.topType = TopType::Shirt;
  l.top = Color::hex(0xe8d8a0);
  l.trousers = Color::hex(0x4a4a5a);
  l.beard = true;
  return scene::tintLook(l, kTime);
}

PersonLook hagglerLook() {
  PersonLook l;
  l.skin = Color::hex(0xc8906a);
  l.hair = Color::hex(0x2a1a14);
  l.hairStyle = HairStyle::Long;
  l.topType = TopType::Dress;
  l.top = Color::hex(0x8a3a9a);
  l.backItem = Item::Bucket;
  l.itemColor = Color::hex(0x3a8ac0);
  return scene::tintLook(l, kTime);
}

PersonLook passerLook() {
  PersonLook l;
  l.skin = Color::hex(0xe0b090);
  l.hairStyle = HairStyle::Short;
  l.hair = Color::hex(0x4a3020);
  l.topType = TopType::Hoodie;
  l.top = Color::hex(0x3a8a7a);
  l.trousers = Color::hex(0x3a4a6a);
  l.item = Item::Phone;
  l.build = Build::Slim;
  return scene::tintLook(l, kTime);
}

PersonLook customerLook() {
  PersonLook l;
  l.skin = Color::hex(0x7a4a30);
  l.hairStyle = HairStyle::Hat;
  l.hat = Color::hex(0x5a4a30);
  l.topType = TopType::Coat;
  l.top = Color::hex(0x6a6a4a);
  l.trousers = Color::hex(0x3a3a3a);
  l.build = Build::Heavy;
  return scene::tintLook(l, kTime);
}

PersonLook fruitLook() {
  PersonLook l;
  l.skin = Color::hex(0xb07850);
  l.hair = Color::hex(0x1a1a1a);
  l.hairStyle = HairStyle::Ponytail;
  l.topType = TopType::Shirt;
  l.top = Color::hex(0xf0a030);
  l.vest = true;
  l.vestColor = Color::hex(0x2a6a3a);
  return scene::tintLook(l, kTime);
}

// The radio seller sells: talking, then waving a radio's praises, over and over.
constexpr int kPitchFrames = 240;
// Frames 121 to 180 wave, the rest of the 240 talk. Drawing and hit zone both ask here, so they
// cannot disagree about the pose.
Pose pitchPose(int frame) {
  return frame > 120 && frame <= 180 ? Pose::Wave : Pose::Talk;
}

// The idle state is put together by hand because it switches between two poses, whereas rigState
// takes a single one.
ClipDefPtr sellerDef() {
  const PersonLook look = sellerLook();
  BodyState idle;
  idle.label = "idle";
  idle.frames = kPitchFrames;
  idle.loop = true;
  // The look is copied into the lambda, as the state goes on being drawn after this function has
  // returned.
  idle.draw = [look](Canvas& c, int frame) { drawPerson(c, look, pitchPose(frame), frame, -1); };
  // Has to use the same look, pose, frame and facing as the drawing above, or shots would be
  // tested against a body other than the one seen.
  idle.zone = [look](int frame) -> std::optional<Rect> {
    return personHitZone(look, pitchPose(frame), frame, -1);
  };
  PersonSpec spec;
  spec.symbol = "radio_seller";
  // The facing of -1 is repeated in every state; a different sign in one would turn him round when
  // it starts.
  spec.states = {idle, rigState("react", look, Pose::Duck, 90, false, -1),
                 rigState("death", look, Pose::Death, 60, false, -1)};
  return buildPersonClip(spec);
}

// Startled, she runs off to the right, out of the market.
ClipDefPtr hagglerDef() {
  const PersonLook look = hagglerLook();
  PersonSpec spec;
  spec.symbol = "haggler";
  // The idle lasts exactly one cycle of its pose, so that it can loop cleanly.
  spec.states = {rigState("idle", look, Pose::Talk, poseLength(Pose::Talk), true, -1),
                 mission_kit::movingState("react", look, 90, false, 1,
                                          [](int frame) {
                                            mission_kit::BodyFrame f;
                                            f.pose = Pose::Flee;
                                            f.t = frame - 1;
                                            // She stays put for the first 8 frames, then covers
                                            // 2.6 units per frame: 26 at frame 18. Without the
                                            // lower limit of 0 she would begin 18.2 units to the
                                            // left and slide in.
                                            f.x = std::max(0, frame - 8) * 2.6;
                                            f.visible = f.x < 300;
                                            return f;
                                          }),
                 rigState("death", look, Pose::Death, 60, false, -1)};
  return buildPersonClip(spec);
}

// Builds a person who stays in one place, with one pose for each state. A reaction whose pose
// loops runs for one cycle and repeats; one that does not plays once over 90 frames.
ClipDefPtr simpleDef(const std::string& symbol, const PersonLook& look, Pose idle, Pose react,
                     double facing) {
  PersonSpec spec;
  spec.symbol = symbol;
  spec.states = {rigState("idle", look, idle, poseLength(idle), true, facing),
                 rigState("react", look, react, poseLoops(react) ? poseLength(react) : 90,
                          poseLoops(react), facing),
                 rigState("death", look, Pose::Death, 60, false, facing)};
  return buildPersonClip(spec);
}

}  // namespace

// Order is depth: backdrop, props, each seller followed by the counter, then the three persons on
// the street. The names T1 to T5 are those used by the mission's zones and scenarios, with T4 as
// the target.
void placeScene(ClipBuilder& b) {
  using mission_frames::kPlay;
  b.place("bg", mission_kit::cachedBackdrop("mission11.bg", drawBackdrop), 1,
          mission_frames::kSuccess);
  b.place("props", propsDef(), 1, kPlay);
  b.place("T5", simpleDef("fruit_seller", fruitLook(), Pose::Idle, Pose::Flinch, 1), 1, kPlay, kT5X,
          kT5Y);
  b.place("fruit_counter", counterDef("mission11.fruit", kFruitX0, kFruitX1, drawFruitCounter), 1,
          kPlay);
  b.place("T4", sellerDef(), 1, kPlay, kT4X, kT4Y);
  b.place("radio_counter", counterDef("mission11.radios", kRadioX0, kRadioX1, drawRadioCounter), 1,
          kPlay);
  // Must follow the radio counter, since it paints the flicker onto the television screens drawn
  // there.
  b.place("radio_life", radioLifeDef(), 1, kPlay);
  b.place("T1", hagglerDef(), 1, kPlay, kT1X, kT1Y);
  b.place("T3", simpleDef("customer", customerLook(), Pose::Talk, Pose::Panic, 1), 1, kPlay, kT3X,
          kT3Y);
  // Placed after the others because his feet, at y 282, are the nearest to the viewer.
  b.place("T2", simpleDef("passer_by", passerLook(), Pose::Idle, Pose::Duck, 1), 1, kPlay, kT2X,
          kT2Y);
  // One area over each person, each reaching above the head so that its
  // readout, drawn from the area's top centre, leaves the face in view.
  mission_kit::placeScanArea(b, 1, {kT1X - 20, 182, 38, 92}, "164 m");
  // Each area ends 2 units below its person's feet, here at 284 for feet at 282. Side by side the
  // five leave gaps, the narrowest being 318 to 324 between T3 and T4, so a point lies in one area
  // at most.
  mission_kit::placeScanArea(b, 2, {kT2X - 22, 184, 42, 100}, "158 m");
  mission_kit::placeScanArea(b, 3, {kT3X - 18, 190, 30, 82}, "171 m");
  mission_kit::placeScanArea(b, 4, {kT4X - 12, 174, 36, 76}, "176 m");
  mission_kit::placeScanArea(b, 5, {kT5X - 18, 176, 40, 72}, "182 m");
}

// Repeats the scene's layering for the radio stall: seller, counter, its notes and flicker, then
// the customer in front. The smoke, the bunting and the other persons are left out.
void drawPhoto(Canvas& c) {
  mission_kit::drawScenePhoto(c, "mission11.photo", 1.5, {kT4X - 8, kT4Y - 36}, [](Canvas& cc) {
    drawBackdrop(cc);
    mission_kit::drawPersonAt(cc, {kT4X, kT4Y}, sellerLook(), Pose::Wave, 140, -1);
    drawRadioCounter(cc);
    // A fixed time freezes the notes and the flicker, so the picture is the same each time it is
    // drawn.
    drawRadioLife(cc, 20);
    mission_kit::drawPersonAt(cc, {kT3X, kT3Y}, customerLook(), Pose::Talk, 30);
  });
}

mission_kit::SurfaceTable surfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  // The list goes from the specific to the broad, and the regions overlap: the puddle lies within
  // the street, the counters within the band of tin walls, and the gasworks reach 10 units into
  // the air. A new detail belongs above the region that surrounds it.
  t.regions = {
      rect(Surface::Water, 236, 300, 64, 12),
      rect(Surface::Dust, kFruitX0, kCounterTop, kFruitX1 - kFruitX0, kStreetY - kCounterTop),
      rect(Surface::Dust, kRadioX0, kCounterTop, kRadioX1 - kRadioX0, kStreetY - kCounterTop),
      rect(Surface::Dust, 0, kStreetY, 480, 320 - kStreetY),
      rect(Surface::Metal, 0, 100, 480, kStreetY - 100),
      rect(Surface::Metal, 220, 50, 200, 50),
      rect(Surface::Air, 0, 0, 480, 60)};
  return t;
}

}  // namespace v2::scene11
