// Indoor sets of the story: Varnley's apartment and its door, Calder's
// office, the phone call between them, the sawmill, the chairman's office
// and the train carriage.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/apartment_art.hpp"
#include "content/art_kit.hpp"
#include "content/art_noise.hpp"
#include "content/story_art.hpp"
#include "content/ui_kit.hpp"
#include "flow/story/story_sets.hpp"

namespace v2::story {

namespace {

using scene::TimeOfDay;

constexpr double kPi = 3.14159265358979323846;

using ::v2::art::hash32;
using ::v2::art::noise;

// Darkness over a room at night, lifting towards the lamp at (x, y).
void lampDarkness(Canvas& c, double w, double h, double x, double y, double strength) {
  c.fillRect(0, 0, w, h, Color::hex(0x05070d, 0.22 * strength));
  story_art::drawLightFalloff(c, {0, 0, w, h}, x, y, strength);
}

// --- apartment: room 6B, the same room as the hub's ---------------------------------

constexpr double kAptFloor = 262;

// The hub's main room, from the bitmap the apartment itself caches. Panels on
// this set keep one zoom (they pan), so the bitmap is drawn once per zoom.
void apartment(Canvas& c, const SetFrame& f) {
  namespace A = apartment_layout;
  drawKitchen(c);
  drawKitchenLife(c, f.t);
  // The wall phone: ringing (2), or taken off the hook (0 hides it).
  const double phone = f.number("phone", 1);
  if (phone > 0) {
    c.save();
    c.translate(A::kPhone.x, A::kPhone.y);
    drawPhone(c, phone >= 2 ? 2 + static_cast<int>(f.t) % 90 : 1, phone >= 2);
    c.restore();
  }
  if (f.number("paper", 0) > 0) {
    c.save();
    c.translate(A::kNewspaperOnTable.x, A::kNewspaperOnTable.y);
    drawNewspaperOnTable(c);
    c.restore();
  }
  // Printed mails on the table, each with its photo.
  if (f.number("mails", 0) > 0) {
    for (int k = 0; k < 6; ++k) {
      story_art::drawPaperSheet(c, 214 + k * 9, 238 - (k % 3) * 1.5, 16, 5, -0.1 + 0.05 * k,
                                k % 2 == 0, static_cast<uint32_t>(k));
    }
  }
  // Harlow's cash in a brown envelope.
  if (f.number("money", 0) > 0) {
    c.roundedRect(286, 236, 24, 5, 1);
    c.fill(Color::hex(0xc49a5a));
    c.fillRect(290, 234.5, 14, 2, Color::hex(0x6aa06a));
  }
  // The landlord's note pushed under the front door.
  if (f.number("notice", 0) > 0) {
    c.save();
    c.translate(440, kAptFloor + 6);
    c.scale(1, 0.35);
    c.rotate(0.2);
    c.fillRect(-12, -8, 24, 16, Color::hex(0xf2eee4));
    c.fillRect(-10, -6, 20, 4, palette::danger);
    c.restore();
  }
  // Late at night only the desk and the street light the room.
  const double dark = f.number("dark", 0);
  if (dark > 0) story_art::drawLightFalloff(c, {0, 0, 480, 320}, 110, 180, dark);
}

// --- doorway: Harlow in the open door, the corridor light behind him -----------------

// The room runs on to the right of the door, where Varnley stands.
constexpr double kDoorwayW = 640;

void doorway(Canvas& c, const SetFrame& f) {
  const double fy = 272;
  // The dark room.
  c.fillRect(0, 0, kDoorwayW, fy, Color::hex(0x1b2030));
  c.beginPath();
  for (double x = 8; x < kDoorwayW; x += 14) c.rect(x, 0, 3, fy);
  c.fill(Color::hex(0x161a28));
  c.beginPath();
  c.rect(0, fy, kDoorwayW, 48);
  c.fill(Gradient::linear(0, fy, 0, 320, {{0, Color::hex(0x1d1510)}, {1, Color::hex(0x2c2018)}}));
  // The corridor: a yellow wall, a bulb that flickers.
  const Rect door{196, 92, 88, fy - 92};
  const bool flicker = std::fmod(f.t, 97) < 3;
  const double glow = flicker ? 0.7 : 1;
  c.beginPath();
  c.rect(door.x, door.y, door.width, door.height);
  c.fill(Gradient::linear(
      0, door.y, 0, door.bottom(),
      {{0, Color::hex(0xfff0c0).withAlpha(glow)}, {1, Color::hex(0xc9a064).withAlpha(glow)}}));
  c.fillRect(door.x, fy - 10, door.width, 10, Color::hex(0x8a6a44));
  art::line(c, 240, door.y, 240, door.y + 14, Color::hex(0x3a2a1a), 1);
  c.circle(240, door.y + 18, 4);
  c.fill(Color::hex(0xffffff));
  // The frame and the door leaf swung inwards.
  c.fillRect(door.x - 6, door.y - 6, 6, door.height + 6, Color::hex(0x3a3f4e));
  c.fillRect(door.right(), door.y - 6, 6, door.height + 6, Color::hex(0x3a3f4e));
  c.fillRect(door.x - 6, door.y - 6, door.width + 12, 6, Color::hex(0x3a3f4e));
  art::polygon(c,
               {{door.x, door.y}, {door.x - 34, door.y - 14}, {door.x - 34, fy + 16}, {door.x, fy}},
               Color::hex(0x3a2618));
  c.circle(door.x - 28, 190, 2);
  c.fill(Color::hex(0xc9a45a));
  // The wedge of light on the floor.
  art::polygonPath(
      c, {{door.x, fy}, {door.right(), fy}, {door.right() + 90, 320}, {door.x - 60, 320}});
  c.fill(Gradient::linear(
      0, fy, 0, 320, {{0, Color::hex(0xffe2a0, 0.45 * glow)}, {1, Color::hex(0xffe2a0, 0.08)}}));
  // Light spilling onto the wall around the frame.
  c.beginPath();
  c.rect(90, 40, 300, fy - 40);
  c.fill(Gradient::linear(90, 0, 390, 0,
                          {{0, Color::hex(0xffd08a, 0)},
                           {0.5, Color::hex(0xffd08a, 0.1 * glow)},
                           {1, Color::hex(0xffd08a, 0)}}));
}

// --- police: Calder's office at headquarters ---------------------------------------

constexpr double kPoliceFloor = 276;

void blinds(Canvas& c, const Rect& w, TimeOfDay outside) {
  story_art::drawWindowSky(c, w, 3);
  scene::drawSkyline(c, {w.x, w.y + w.height * 0.3, w.width, w.height * 0.7}, outside, 1, 91);
  c.beginPath();
  for (double y = w.y + 3; y < w.bottom(); y += 6) c.rect(w.x, y, w.width, 3.2);
  c.fill(Color::hex(0xc9c2b0, 0.85));
  c.fillRect(w.x - 3, w.y - 3, w.width + 6, 3, Color::hex(0x6a6458));
  c.fillRect(w.x - 3, w.bottom(), w.width + 6, 3, Color::hex(0x6a6458));
}

void policeOffice(Canvas& c, const SetFrame& f) {
  const double W = 560;
  const double fy = kPoliceFloor;
  c.beginPath();
  c.rect(0, 0, W, fy);
  c.fill(Gradient::linear(0, 0, 0, fy, {{0, Color::hex(0x3c4a48)}, {1, Color::hex(0x566560)}}));
  c.fillRect(0, fy - 70, W, 70, Color::hex(0x41504b));
  c.fillRect(0, fy - 72, W, 2, Color::hex(0x7b8a84));
  c.beginPath();
  c.rect(0, fy, W, 320 - fy);
  c.fill(Gradient::linear(0, fy, 0, 320, {{0, Color::hex(0x3f3a36)}, {1, Color::hex(0x5a524a)}}));
  c.beginPath();
  for (double x = -40; x < W; x += 30) {
    c.moveTo(x, fy);
    c.lineTo(x - 20, 320);
  }
  c.stroke(Color::hex(0x2f2b28, 0.5), 0.6);
  blinds(c, {30, 54, 140, 118}, TimeOfDay::Night);
  // Filing cabinet and a clock.
  c.fillRect(470, fy - 96, 52, 96, Color::hex(0x6e7a80));
  for (int k = 0; k < 3; ++k) {
    c.fillRect(474, fy - 92 + k * 31, 44, 27, Color::hex(0x7d8a90));
    c.fillRect(488, fy - 82 + k * 31, 16, 3, Color::hex(0x3a4046));
  }
  c.circle(496, 60, 13);
  c.fill(Color::hex(0xf2efe6));
  c.circle(496, 60, 13);
  c.stroke(Color::hex(0x2a2a2a), 1.5);
  c.beginPath();
  c.moveTo(496, 60);
  c.lineTo(496 + 8 * std::sin(1.1), 60 - 8 * std::cos(1.1));
  c.moveTo(496, 60);
  c.lineTo(496 + 6 * std::sin(-2.3), 60 - 6 * std::cos(-2.3));
  c.stroke(Color::hex(0x1a1a1a), 1);
  // The board.
  story_art::drawCorkboard(
      c, {226, 48, 214, 144}, static_cast<int>(f.number("photos", 3)),
      f.number("strings", 0) > 0 ? std::clamp((f.progress - 0.2) / 0.6, 0.0, 1.0) : 0,
      f.number("question", 0) > 0);
  // The desk with its green lamp, files and a cold coffee.
  scene::drawTable(c, 120, fy, 150, 1.6, Color::hex(0x5a4030));
  const double top = fy - 40;
  for (int k = 0; k < 4; ++k) {
    c.fillRect(70 + k * 2, top - 4 - k * 3, 40, 3,
               k % 2 ? Color::hex(0xd9c48a) : Color::hex(0xc9a86a));
  }
  c.roundedRect(150, top - 9, 7, 9, 1.5);
  c.fill(Color::hex(0xe8e4da));
  scene::drawLamp(c, 180, top, 1.0, scene::LampKind::Table, true);
  if (f.number("envelope", 0) > 0) {
    c.fillRect(100, top - 3, 36, 3, Color::hex(0xb98a52));
    story_art::drawPaperSheet(c, 132, top - 14, 16, 22, 0.3, true, 3);
  }
  lampDarkness(c, W, 320, 250, 180, 0.8);
}

// --- split_call: Calder on the left, Varnley on the right, one call ------------------

// Calder's side of the call: his office under the desk lamp.
void splitCallCalder(Canvas& c) {
  c.beginPath();
  c.rect(0, 0, 260, 320);
  c.fill(Gradient::linear(0, 0, 0, 280, {{0, Color::hex(0x3c4a48)}, {1, Color::hex(0x566560)}}));
  blinds(c, {26, 50, 110, 100}, TimeOfDay::Night);
  c.fillRect(0, 280, 260, 40, Color::hex(0x4a433c));
  scene::drawTable(c, 150, 282, 120, 1.6, Color::hex(0x5a4030));
  scene::drawLamp(c, 196, 242, 1.0, scene::LampKind::Table, true);
  c.fillRect(120, 238, 40, 4, Color::hex(0xd9c48a));
  lampDarkness(c, 260, 320, 170, 220, 0.7);
}

constexpr Rect kCallWindow{300, 46, 130, 150};

// Varnley's dark room behind the rain: the city through the window.
void splitCallRoom(Canvas& c) {
  const Rect& w = kCallWindow;
  c.fillRect(220, 0, 260, 320, Color::hex(0x141a28));
  story_art::drawWindowSky(c, w, 7);
  scene::drawSkyline(c, {w.x, w.y + 60, w.width, 90}, TimeOfDay::Night, 1, 17);
}

// Over the rain: the glass, the window frame, the floor and the dark.
void splitCallRoomFront(Canvas& c) {
  const Rect& w = kCallWindow;
  scene::drawWindowGlass(c, w, TimeOfDay::Night, 0.25);
  c.fillRect(w.x - 4, w.y - 4, w.width + 8, 4, Color::hex(0x2a3042));
  c.fillRect(w.x - 4, w.bottom(), w.width + 8, 6, Color::hex(0x2a3042));
  c.fillRect(w.x + w.width / 2 - 2, w.y, 4, w.height, Color::hex(0x2a3042));
  c.fillRect(220, 286, 260, 34, Color::hex(0x1d1712));
  story_art::drawLightFalloff(c, {220, 0, 260, 320}, 365, 120, 0.8);
}

void splitCall(Canvas& c, const SetFrame& f) {
  // Calder's side. (Rectangular clips: a slanted one would make every fill
  // behind it go through a mask.)
  c.save();
  c.beginPath();
  c.rect(0, 0, 240, 320);
  c.clip();
  f.still(c, "calder", {0, 0, 260, 320}, splitCallCalder);
  c.restore();
  // Varnley's side: the dark room, rain on the window. Only the tower's
  // light and the drops move; the layers under and over them hold still.
  c.save();
  c.beginPath();
  c.rect(240, 0, 240, 320);
  c.clip();
  f.still(c, "room", {220, 0, 260, 320}, splitCallRoom);
  const Rect& w = kCallWindow;
  story_art::drawMeridianTower(c, {384, 70, 18, 80}, TimeOfDay::Night, f.t, true);
  // Drops running down the glass.
  c.beginPath();
  for (uint32_t i = 0; i < 18; ++i) {
    const double x = w.x + 4 + noise(5, i) * (w.width - 8);
    const double y = w.y + std::fmod(noise(6, i) * w.height + f.t * (0.4 + noise(7, i)), w.height);
    c.moveTo(x, y);
    c.lineTo(x + 0.3, y + 5);
  }
  c.stroke(Color::hex(0xcfe2f5, 0.5), 1);
  f.still(c, "roomFront", {220, 0, 260, 320}, splitCallRoomFront);
  c.restore();
  // The seam between the two sides.
  c.fillRect(237, 0, 6, 320, Color::hex(0x000000));
  c.fillRect(239.4, 0, 1.2, 320, palette::amber.withAlpha(0.7));
}

// --- sawmill: inside the mill at night ------------------------------------------------

constexpr double kMillFloor = 274;

// The mill's walls, floor, logs, bench and crates: all but the blade and
// the swinging bulb.
void sawmillStill(Canvas& c) {
  const double W = 560;
  const double fy = kMillFloor;
  // Plank walls with gaps; moonlight falls through them.
  c.fillRect(0, 0, W, fy, Color::hex(0x2a1d14));
  for (int k = 0; k < 40; ++k) {
    const double x = k * 14.0;
    c.fillRect(x, 0, 13, fy,
               Color::hex(0x35251a).mix(Color::hex(0x2a1d14), noise(3, static_cast<uint32_t>(k))));
  }
  c.beginPath();
  c.rect(0, fy, W, 320 - fy);
  c.fill(Gradient::linear(0, fy, 0, 320, {{0, Color::hex(0x231a13)}, {1, Color::hex(0x3a2c20)}}));
  // Sawdust on the floor.
  c.beginPath();
  for (uint32_t i = 0; i < 60; ++i) {
    c.rect(noise(11, i) * W, fy + 4 + noise(12, i) * 40, 1.5, 0.8);
  }
  c.fill(Color::hex(0xb08a5a, 0.35));
  for (int k = 0; k < 3; ++k) {
    const double x = 90 + k * 170;
    art::polygonPath(c, {{x, 0}, {x + 12, 0}, {x + 110, fy + 40}, {x + 60, fy + 40}});
    c.fill(Gradient::linear(x, 0, x + 80, fy,
                            {{0, Color::hex(0xbcd4ff, 0.16)}, {1, Color::hex(0xbcd4ff, 0.02)}}));
  }
  // Logs stacked on the left.
  for (int r = 0; r < 3; ++r) {
    for (int k = 0; k < 4 - r; ++k) {
      const double cx = 34 + k * 26 + r * 13;
      const double cy = fy - 12 - r * 22;
      c.circle(cx, cy, 12);
      c.fill(Color::hex(0x6e4a2c));
      c.circle(cx, cy, 9);
      c.fill(Color::hex(0xc79a62));
      c.circle(cx, cy, 5);
      c.stroke(Color::hex(0x9a6e40), 0.7);
    }
  }
  // The saw bench and its blade.
  c.fillRect(230, fy - 44, 150, 44, Color::hex(0x4a3a2c));
  c.fillRect(224, fy - 48, 162, 6, Color::hex(0x6a5640));
  // Crates with the mark, ready to ship (clear of the blade).
  for (int k = 0; k < 3; ++k) {
    const double x = 420 + (k % 2) * 56;
    const double y = fy - 40 - (k / 2) * 40;
    c.fillRect(x, y, 52, 40, Color::hex(0x8a6a44));
    c.beginPath();
    c.rect(x + 2, y + 2, 48, 36);
    c.moveTo(x + 2, y + 2);
    c.lineTo(x + 50, y + 38);
    c.stroke(Color::hex(0x5a4228), 1.2);
    story_art::drawMeridianMark(c, x + 26, y + 20, 14, Color::hex(0x2a1d14, 0.8));
  }
}

void sawmill(Canvas& c, const SetFrame& f) {
  const double W = 560;
  const double fy = kMillFloor;
  f.still(c, "mill", sawmillStill);
  const double bx = 305;
  const double by = fy - 48;
  const double spin = f.number("spin", 0) > 0 ? f.t * 0.6 : 0;
  c.save();
  c.beginPath();
  c.rect(bx - 50, by - 50, 100, 50);
  c.clip();
  c.circle(bx, by, 40);
  c.fill(Color::hex(0x9aa3ad));
  c.beginPath();
  for (int k = 0; k < 36; ++k) {
    const double a = spin + k * 2 * kPi / 36;
    c.moveTo(bx + 40 * std::cos(a), by + 40 * std::sin(a));
    c.lineTo(bx + 45 * std::cos(a + 0.06), by + 45 * std::sin(a + 0.06));
    c.lineTo(bx + 40 * std::cos(a + 0.17), by + 40 * std::sin(a + 0.17));
  }
  c.fill(Color::hex(0xc7ced6));
  c.circle(bx, by, 8);
  c.fill(Color::hex(0x4a525c));
  c.restore();
  // The hanging bulb swings a little.
  const double swing = std::sin(f.t * 0.05) * 0.12;
  const double lx = 290 + std::sin(swing) * 70;
  const double ly = 20 + std::cos(swing) * 70;
  art::line(c, 290, 0, lx, ly, Color::hex(0x111111), 1);
  c.circle(lx, ly + 4, 4.5);
  c.fill(Color::hex(0xfff0c0));
  c.circle(lx, ly + 4, 26);
  c.fill(Gradient::radialFrom(lx, ly + 4, 0, 26,
                              {{0, Color::hex(0xffd08a, 0.3)}, {1, Color::hex(0xffd08a, 0)}}));
  story_art::drawLightFalloff(c, {0, 0, W, 320}, lx, ly + 60, 0.9);
  const double chair = f.number("chair", -1);
  if (chair >= 0) scene::drawChair(c, chair, fy, 1.6, 1, Color::hex(0x5a4430));
}

void sawmillFront(Canvas& c, const SetFrame& f) {
  const double chair = f.number("chair", -1);
  if (chair < 0) return;
  // Ropes around the one in the chair.
  const Color rope = Color::hex(0xc9b48a);
  c.beginPath();
  c.moveTo(chair - 8, kMillFloor - 40);
  c.curveTo(chair, kMillFloor - 37, chair + 10, kMillFloor - 37, chair + 16, kMillFloor - 40);
  c.moveTo(chair - 8, kMillFloor - 52);
  c.curveTo(chair, kMillFloor - 49, chair + 10, kMillFloor - 49, chair + 16, kMillFloor - 52);
  c.moveTo(chair + 6, kMillFloor - 6);
  c.lineTo(chair + 26, kMillFloor - 6);
  c.stroke(rope, 2);
}

// --- sand_office: the top floor of the Meridian Tower ---------------------------------

constexpr double kOfficeFloor = 262;

void sandOffice(Canvas& c, const SetFrame& f) {
  const TimeOfDay time = f.time;
  const bool dawn = time != TimeOfDay::Night;
  // The city far below, through the glass wall.
  scene::drawSky(c, {0, 0, 480, kOfficeFloor}, time, f.t, 24);
  scene::drawSkyline(c, {0, 150, 480, 40}, time, 0, 81);
  c.beginPath();
  c.rect(0, 188, 480, kOfficeFloor - 188);
  c.fill(Gradient::linear(0, 188, 0, kOfficeFloor,
                          {{0, dawn ? Color::hex(0x4a4a6a) : Color::hex(0x0c1626)},
                           {1, dawn ? Color::hex(0x2a2a44) : Color::hex(0x060b14)}}));
  c.beginPath();
  for (uint32_t i = 0; i < 260; ++i) {
    const double y = 190 + std::pow(noise(31, i), 0.7) * (kOfficeFloor - 192);
    c.rect(noise(32, i) * 480, y, 1 + (y - 188) * 0.012, 0.9);
  }
  c.fill(Color::hex(0xffc46a, dawn ? 0.35 : 0.8));
  // Mullions.
  for (int k = 0; k <= 6; ++k) c.fillRect(k * 80 - 3, 0, 6, kOfficeFloor, Color::hex(0x141820));
  c.fillRect(0, 0, 480, 16, Color::hex(0x141820));
  scene::drawWindowGlass(c, {0, 16, 480, kOfficeFloor - 16}, time, 0.18);
  const bool broken = f.number("broken", 0) > 0;
  if (broken) {
    // One pane shot through: a hole and cracks.
    const double hx = 362;
    const double hy = 118;
    c.circle(hx, hy, 4);
    c.fill(Color::hex(0x000000, 0.6));
    c.beginPath();
    for (int k = 0; k < 11; ++k) {
      const double a = k * 2 * kPi / 11 + 0.3;
      const double r = 26 + 30 * noise(41, static_cast<uint32_t>(k));
      c.moveTo(hx, hy);
      c.lineTo(hx + std::cos(a) * r * 0.5, hy + std::sin(a) * r * 0.5 + 3);
      c.lineTo(hx + std::cos(a) * r, hy + std::sin(a) * r);
    }
    c.stroke(Color::hex(0xe8f0ff, 0.7), 0.8);
    c.beginPath();
    c.circle(hx, hy, 12);
    c.stroke(Color::hex(0xe8f0ff, 0.5), 0.6);
  }
  // The floor: dark stone with the city's reflection.
  c.beginPath();
  c.rect(0, kOfficeFloor, 480, 320 - kOfficeFloor);
  c.fill(Gradient::linear(0, kOfficeFloor, 0, 320,
                          {{0, Color::hex(0x1e222c)}, {1, Color::hex(0x0e1016)}}));
  c.beginPath();
  for (int k = 0; k <= 6; ++k) c.rect(k * 80 - 20, kOfficeFloor + 2, 40, 30);
  c.fill(Color::hex(0xffc46a, dawn ? 0.03 : 0.05));
  if (broken) {
    c.beginPath();
    for (uint32_t i = 0; i < 24; ++i) {
      const double x = 300 + noise(51, i) * 120;
      const double y = kOfficeFloor + 4 + noise(52, i) * 40;
      c.moveTo(x, y);
      c.lineTo(x + 3, y - 1);
      c.lineTo(x + 1.5, y + 1.5);
      c.closePath();
    }
    c.fill(Color::hex(0xdfe8ff, 0.6));
  }
  // The desk, its chair and lamp.
  const double deskX = 140;
  const double top = kOfficeFloor - 40;
  c.fillRect(deskX - 70, top, 140, 40, Color::hex(0x2a1a14));
  c.fillRect(deskX - 76, top - 4, 152, 6, Color::hex(0x3e2a20));
  c.fillRect(deskX - 76, top - 4, 152, 1, Color::hex(0x6e4a34));
  scene::drawLamp(c, deskX + 52, top - 4, 1.1, scene::LampKind::Table, !dawn);
  if (f.number("files", 0) > 0) {
    // A stack of folders, each with its tab and papers showing at the edge.
    for (int k = 0; k < 5; ++k) {
      const double fx = deskX - 52 + k * 1.8 - (k % 2) * 3;
      const double fy = top - 6 - k * 2.6;
      const Color folder = k % 2 ? Color::hex(0xd9c48a) : Color::hex(0xc9a86a);
      c.fillRect(fx + 1, fy + 0.4, 44, 1.2, Color::hex(0xf2efe6));
      c.fillRect(fx, fy + 1.4, 46, 1.4, folder);
      c.fillRect(fx + 6 + k * 5, fy + 0.6, 8, 1, folder);
      c.fillRect(fx, fy + 2.6, 46, 0.4, folder.mix(Color::hex(0x000000), 0.35));
    }
  }
  if (f.number("cartridge", 0) > 0) {
    // One rifle cartridge, standing upright: brass case with its rim, a
    // copper bullet, a glint.
    const double x = deskX + 14;
    const double y = top - 4;
    c.circle(x, y - 7, 7);
    c.fill(Gradient::radialFrom(x, y - 7, 0, 7,
                                {{0, Color::hex(0xfff0c0, 0.35)}, {1, Color::hex(0xfff0c0, 0)}}));
    c.fillRect(x - 1.7, y - 0.8, 3.4, 0.8, Color::hex(0x9a6a1a));
    art::polygonPath(c, {{x - 1.5, y - 0.8},
                         {x - 1.5, y - 7},
                         {x - 0.9, y - 8.2},
                         {x + 0.9, y - 8.2},
                         {x + 1.5, y - 7},
                         {x + 1.5, y - 0.8}});
    c.fill(Gradient::linear(
        x - 1.5, 0, x + 1.5, 0,
        {{0, Color::hex(0xa0741e)}, {0.4, Color::hex(0xf6d77a)}, {1, Color::hex(0x8a6016)}}));
    c.beginPath();
    c.moveTo(x - 0.9, y - 8.2);
    c.curveTo(x - 0.9, y - 10.5, x - 0.2, y - 11.6, x, y - 11.8);
    c.curveTo(x + 0.2, y - 11.6, x + 0.9, y - 10.5, x + 0.9, y - 8.2);
    c.closePath();
    c.fill(Color::hex(0xc0703e));
    c.fillRect(x - 0.9, y - 6.5, 0.5, 5, Color::hex(0xffffff, 0.5));
  }
}

// --- train_in: inside the night train -------------------------------------------------

void trainInside(Canvas& c, const SetFrame& f) {
  c.fillRect(0, 0, 480, 320, Color::hex(0x2a3444));
  c.fillRect(0, 0, 480, 34, Color::hex(0x1e2632));
  for (int k = 0; k < 3; ++k) {
    c.roundedRect(60 + k * 150, 14, 80, 8, 4);
    c.fill(Color::hex(0xfff3d6, 0.8));
  }
  // Two windows onto the dark country; lights rush past.
  for (int k = 0; k < 2; ++k) {
    const Rect w{46 + k * 220.0, 64, 180, 120};
    c.save();
    c.roundedRect(w.x, w.y, w.width, w.height, 12);
    c.clip();
    c.beginPath();
    c.rect(w.x, w.y, w.width, w.height);
    c.fill(Gradient::linear(0, w.y, 0, w.bottom(),
                            {{0, Color::hex(0x060b18)}, {1, Color::hex(0x132236)}}));
    c.circle(w.x + 140 - k * 220, w.y + 26, 9);
    c.fill(palette::moon);
    c.beginPath();
    c.moveTo(w.x, w.y + 96);
    for (double x = w.x; x <= w.right(); x += 10) {
      c.lineTo(x, w.y + 92 - 6 * std::sin((x + f.t * 3) * 0.05));
    }
    c.lineTo(w.right(), w.bottom());
    c.lineTo(w.x, w.bottom());
    c.closePath();
    c.fill(Color::hex(0x05080e));
    for (uint32_t i = 0; i < 6; ++i) {
      const double span = 700;
      double x = std::fmod(noise(61, i) * span - f.t * 14, span);
      if (x < 0) x += span;
      x += w.x - 200 - k * 220;
      c.fillRect(x, w.y + 84 + noise(62, i) * 20, 26, 1.6, Color::hex(0xffd08a, 0.8));
    }
    c.restore();
    c.roundedRect(w.x, w.y, w.width, w.height, 12);
    c.stroke(Color::hex(0x9aa6b8), 4);
  }
  // Seats and a small table under the window.
  c.fillRect(0, 236, 480, 84, Color::hex(0x1a2029));
  for (int k = 0; k < 2; ++k) {
    const double x = k == 0 ? 120 : 372;
    c.roundedRect(x - 36, 160, 24, 100, 7);
    c.fill(Color::hex(0x2f4f7a));
    c.roundedRect(x - 40, 232, 70, 20, 5);
    c.fill(Color::hex(0x355884));
  }
  c.fillRect(226, 208, 90, 5, Color::hex(0x8a929e));
  c.fillRect(266, 213, 8, 60, Color::hex(0x5a626e));
  if (f.number("laptop", 1) > 0) story_art::drawLaptop(c, 262, 208, 0.9, true);
}

}  // namespace

// The bulb in the corridor flickers now and then; nothing else moves. The
// three dim frames are drawn, so that the panel's wide view keeps one bitmap.
std::optional<std::string> doorwayStill(const SetFrame& f) {
  if (std::fmod(f.t, 97) < 3) return std::nullopt;
  return "lit";
}

// Calder's office holds still but while the board's strings grow.
std::optional<std::string> policeStill(const SetFrame& f) {
  if (f.number("strings", 0) <= 0 || f.progress <= 0.2) return "bare";
  if (f.progress >= 0.8) return "strung";
  return std::nullopt;
}

void addRoomSets(std::map<std::string, StorySet>& sets) {
  sets["apartment"] = {480,       320, {"phone", "paper", "mails", "money", "notice", "dark"},
                       apartment, {},  {}};
  sets["doorway"] = {kDoorwayW, 320, {}, doorway, {}, doorwayStill};
  sets["police"] = {560,          320, {"photos", "strings", "question", "envelope"},
                    policeOffice, {},  policeStill};
  sets["split_call"] = {480, 320, {}, splitCall, {}, {}};
  sets["sawmill"] = {560, 320, {"chair", "spin"}, sawmill, sawmillFront, {}};
  sets["sand_office"] = {480, 320, {"broken", "files", "cartridge"}, sandOffice, {}, {}};
  sets["train_in"] = {480, 320, {"laptop"}, trainInside, {}, {}};
}

}  // namespace v2::story
