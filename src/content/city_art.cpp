#include "content/city_art.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "content/art_kit.hpp"
#include "content/art_noise.hpp"
#include "content/ui_kit.hpp"

namespace v2 {

namespace {

namespace L = city_layout;
using art::noise;

constexpr double kW = 480;
constexpr double kH = 320;
constexpr Rect kStage{0, 0, kW, kH};

// The night palette of the whole city.
constexpr Color kLand = Color::hex(0x151b27);
constexpr Color kBlock = Color::hex(0x222a3a);
constexpr Color kRoof = Color::hex(0x2c3549);
constexpr Color kStreet = Color::hex(0x384257);
constexpr Color kWaterDeep = Color::hex(0x0a1d3c);
constexpr Color kWaterNear = Color::hex(0x15396a);
constexpr Color kAmber = Color::hex(0xf3b45a);
constexpr Color kNeon = Color::hex(0xff4f8b);
constexpr Color kTeal = Color::hex(0x48d6cf);
constexpr Color kInk = Color::hex(0xe8edf6);
constexpr Color kSkyTop = Color::hex(0x050914);
constexpr Color kSkyLow = Color::hex(0x1b2340);

// ---- the map ---------------------------------------------------------------

// The coastline: the bay runs along the left and the bottom.
constexpr Point kCoast[] = {{0, 122},   {16, 134},  {20, 166},  {14, 200},  {20, 236},  {18, 272},
                            {40, 290},  {96, 292},  {150, 290}, {212, 296}, {262, 302}, {330, 300},
                            {400, 306}, {480, 302}, {480, 320}, {0, 320}};

// Blocks of a district: a grid of roofs inside `area`, `cell` apart, each
// roof with a few lit windows; `lit` tints them.
void blocks(Canvas& c, const Rect& area, double cell, const Color& roof, const Color& lit,
            uint32_t seed, double litShare) {
  int i = 0;
  for (double y = area.y; y + cell * 0.6 < area.bottom(); y += cell) {
    for (double x = area.x; x + cell * 0.6 < area.right(); x += cell, ++i) {
      const double w = cell * (0.62 + 0.3 * noise(seed, i * 3));
      const double h = cell * (0.62 + 0.3 * noise(seed, i * 3 + 1));
      const double dx = (cell - w) * noise(seed, i * 3 + 2) * 0.8;
      // A shadow to the lower right gives the roofs height.
      c.fillRect(x + dx + 1.4, y + 1.4, w, h, Color::hex(0x000000, 0.35));
      c.fillRect(x + dx, y, w, h, roof);
      for (int k = 0; k < 3; ++k) {
        if (noise(seed + 7, i * 5 + k) > litShare) continue;
        const double lx = x + dx + 1.5 + (w - 4) * noise(seed + 11, i * 5 + k);
        const double ly = y + 1.5 + (h - 4) * noise(seed + 13, i * 5 + k);
        c.fillRect(lx, ly, 1.6, 1.6, lit);
      }
    }
  }
}

void districtName(Canvas& c, const std::string& name, double x, double y, double size,
                  const Color& color) {
  drawTrackedText(c, name, x + 0.8, y + 0.8, size, Font::CondensedBold, Color::hex(0x000000, 0.7),
                  1.6, Align::Center);
  drawTrackedText(c, name, x, y, size, Font::CondensedBold, color, 1.6, Align::Center);
}

void paintCityMap(Canvas& c) {
  c.fillRect(0, 0, kW, kH, kLand);
  // The bay.
  art::polygonPath(c, kCoast);
  c.fill(Gradient::linear(0, 140, 0, 320, {{0, kWaterNear}, {1, kWaterDeep}}));
  // Moonlight on the water.
  for (int i = 0; i < 36; ++i) {
    const double x = 40 + 420 * noise(3, i);
    const double y = 290 + 26 * noise(4, i);
    art::line(c, x, y, x + 6 + 8 * noise(5, i), y, Color::hex(0x9fb8e8, 0.35), 0.7);
  }
  // Streets: a grid, and the avenues that cross the city lit amber.
  for (double x = 30; x < kW; x += 22) art::line(c, x, 20, x, 300, kStreet.withAlpha(0.55), 0.8);
  for (double y = 24; y < 300; y += 20) art::line(c, 18, y, kW, y, kStreet.withAlpha(0.55), 0.8);
  // Royal Plains: villas on lawns, top left.
  c.roundedRect(22, 22, 180, 112, 10);
  c.fill(Color::hex(0x15281f));
  for (int i = 0; i < 14; ++i) {
    const double x = 30 + 160 * noise(21, i);
    const double y = 30 + 92 * noise(22, i);
    c.circle(x, y, 4 + 3 * noise(23, i));
    c.fill(Color::hex(0x1d3a2a));
    c.fillRect(x - 3, y - 2, 6, 4, kRoof);
    if (noise(24, i) < 0.5) c.fillRect(x - 1, y - 1, 1.5, 1.5, kAmber);
  }
  // East Sleaze: dense, red lit, top right.
  c.roundedRect(298, 22, 172, 78, 8);
  c.fill(Color::hex(0x1d1522));
  blocks(c, {302, 26, 166, 72}, 12, Color::hex(0x2d2130), kNeon.withAlpha(0.85), 31, 0.45);
  // Central: towers, their roofs large and bright.
  c.roundedRect(212, 110, 154, 112, 8);
  c.fill(Color::hex(0x1a2232));
  blocks(c, {216, 114, 148, 106}, 18, Color::hex(0x34405a), kAmber, 41, 0.7);
  // The rest of the city.
  blocks(c, {372, 110, 104, 180}, 16, kBlock, kAmber.withAlpha(0.6), 51, 0.35);
  blocks(c, {212, 228, 156, 62}, 16, kBlock, kAmber.withAlpha(0.6), 61, 0.35);
  blocks(c, {210, 22, 84, 80}, 14, kBlock, kAmber.withAlpha(0.6), 71, 0.3);
  // The shore district: warehouses, the quay and its piers.
  c.roundedRect(26, 166, 180, 120, 8);
  c.fill(Color::hex(0x172029));
  blocks(c, {32, 172, 168, 88}, 20, Color::hex(0x2b3a44), kTeal.withAlpha(0.8), 81, 0.3);
  c.fillRect(30, 264, 176, 10, Color::hex(0x3a4350));  // the quay
  for (int i = 0; i < 5; ++i) {
    const double x = 44 + i * 34;
    c.fillRect(x, 274, 7, 22, Color::hex(0x4a4133));  // a pier
    // A boat moored beside it, seen from above.
    art::polygon(c, {{x + 10, 282}, {x + 20, 280}, {x + 23, 284}, {x + 20, 288}, {x + 10, 286}},
                 Color::hex(0xcfd6e2, 0.8));
  }
  // Crane arms over the quay.
  for (int i = 0; i < 3; ++i) {
    const double x = 60 + i * 52;
    c.fillRect(x - 2, 256, 4, 26, Color::hex(0xd08a2a));
    c.fillRect(x - 8, 262, 16, 3, Color::hex(0xd08a2a));
  }
  // The avenues, lit.
  art::line(c, 18, 150, 480, 150, kAmber.withAlpha(0.35), 2.2);
  art::line(c, 208, 20, 208, 300, kAmber.withAlpha(0.35), 2.2);
  art::line(c, 370, 104, 370, 300, kAmber.withAlpha(0.25), 1.6);
  // Names.
  districtName(c, "ROYAL PLAINS", 112, 128, 9, Color::hex(0xbfd9c4));
  districtName(c, "EAST SLEAZE", 384, 112, 9, Color::hex(0xffb3c9));
  // The city's name on a plate at the top.
  c.roundedRect(170, 8, 140, 28, 6);
  c.fill(Color::hex(0x0b1020, 0.85));
  drawTrackedText(c, "VUZARURE", 240, 27, 14, Font::CondensedBold, kInk, 3.2, Align::Center);
  // A vignette: the edges of the map fade into the night.
  c.rect(0, 0, kW, kH);
  c.fill(Gradient::radialFrom(240, 160, 170, 330,
                              {{0, Color::hex(0x000000, 0)}, {1, Color::hex(0x000000, 0.55)}}));
}

// ---- street views ------------------------------------------------------------

void nightSky(Canvas& c, double bottom, uint32_t seed) {
  c.rect(0, 0, kW, bottom);
  c.fill(Gradient::linear(0, 0, 0, bottom, {{0, kSkyTop}, {1, kSkyLow}}));
  for (int i = 0; i < 40; ++i) {
    c.circle(kW * noise(seed, i), bottom * 0.8 * noise(seed + 1, i),
             0.4 + 0.5 * noise(seed + 2, i));
    c.fill(Color::hex(0xffffff, 0.3 + 0.5 * noise(seed + 3, i)));
  }
}

// A row of far buildings with a few lit windows, standing on `ground`.
void farSkyline(Canvas& c, double x0, double x1, double ground, double tall, uint32_t seed) {
  int i = 0;
  for (double x = x0; x < x1; ++i) {
    const double w = 16 + 22 * noise(seed, i);
    const double h = tall * (0.35 + 0.65 * noise(seed + 1, i));
    c.fillRect(x, ground - h, w + 1, h, Color::hex(0x121a2e));
    for (double wy = ground - h + 4; wy < ground - 3; wy += 6) {
      for (double wx = x + 3; wx < x + w - 3; wx += 5) {
        if (noise(seed + 2, static_cast<uint32_t>(wx * 7 + wy * 131)) < 0.18) {
          c.fillRect(wx, wy, 1.8, 2.4, kAmber.withAlpha(0.55));
        }
      }
    }
    x += w;
  }
}

// A container crane in profile: legs at x, the boom reaching left and right.
void crane(Canvas& c, double x, double ground, double height, const Color& steel) {
  const double top = ground - height;
  art::line(c, x, ground, x + 6, top, steel, 2.4);
  art::line(c, x + 26, ground, x + 20, top, steel, 2.4);
  art::line(c, x + 3, ground - height * 0.5, x + 23, ground - height * 0.5, steel, 1.6);
  c.fillRect(x - 40, top - 4, 120, 5, steel);  // the boom
  art::line(c, x + 13, top - 22, x - 38, top - 2, steel, 1);
  art::line(c, x + 13, top - 22, x + 78, top - 2, steel, 1);
  art::line(c, x + 13, top - 22, x + 13, top - 2, steel, 1.6);
  c.circle(x + 13, top - 23, 1.6);
  c.fill(Color::hex(0xff3b3b));
}

void pavement(Canvas& c, double top) {
  c.fillRect(0, top, kW, 22, Color::hex(0x2a2f3b));
  c.fillRect(0, top, kW, 1.5, Color::hex(0x4a5263));
  c.rect(0, top + 22, kW, kH - top - 22);
  c.fill(
      Gradient::linear(0, top + 22, 0, kH, {{0, Color::hex(0x1a1e27)}, {1, Color::hex(0x0d1016)}}));
  for (double x = 10; x < kW; x += 60) c.fillRect(x, top + 48, 30, 2.2, Color::hex(0xc9c9b0, 0.5));
}

// A street lamp with its pool of light.
void lamp(Canvas& c, double x, double ground) {
  c.rect(x - 40, ground - 4, 80, 50);
  c.fill(Gradient::radialFrom(x, ground + 10, 2, 44,
                              {{0, kAmber.withAlpha(0.28)}, {1, kAmber.withAlpha(0)}}));
  c.fillRect(x - 1.2, ground - 92, 2.4, 92, Color::hex(0x3a3f4a));
  c.fillRect(x - 1.2, ground - 92, 12, 2.4, Color::hex(0x3a3f4a));
  c.circle(x + 10, ground - 88, 3);
  c.fill(Color::hex(0xffe2a6));
}

// A sign board with lettering.
void sign(Canvas& c, const Rect& r, const std::string& text, const Color& board, const Color& ink,
          double size) {
  c.roundedRect(r.x, r.y, r.width, r.height, 2);
  c.fill(board);
  c.text(text, r.x + r.width / 2, r.y + r.height / 2 + size * 0.36, size, Font::CondensedBold, ink,
         Align::Center);
}

void paintShoreView(Canvas& c) {
  constexpr double ground = 240;
  nightSky(c, ground, 101);
  farSkyline(c, 150, 480, 150, 60, 102);
  // The harbor behind its gate: the water's edge, cranes and a ship's hull.
  c.fillRect(0, 182, 160, 58, Color::hex(0x0a1730));
  crane(c, 30, 200, 84, Color::hex(0x8a5a24));
  crane(c, 104, 200, 70, Color::hex(0x7a4f20));
  c.fillRect(0, 196, 160, 44, Color::hex(0x1c2433));
  for (int i = 0; i < 6; ++i) {  // stacked containers
    const Color box = i % 3 == 0   ? Color::hex(0x7b2f2b)
                      : i % 3 == 1 ? Color::hex(0x2d5a7b)
                                   : Color::hex(0x4f6b35);
    c.fillRect(6 + i * 24, 206 - (i % 2) * 12, 22, 12, box);
    c.fillRect(6 + i * 24, 218, 22, 12, box.mix(Color::hex(0x000000), 0.3));
  }
  // The harbor gate: two pillars, the arch with its name, a barrier.
  const Rect g = L::kHarborGate;
  c.fillRect(g.x + 8, g.y + 20, 14, g.height - 20, Color::hex(0x4a505c));
  c.fillRect(g.right() - 22, g.y + 20, 14, g.height - 20, Color::hex(0x4a505c));
  sign(c, {g.x + 4, g.y + 6, g.width - 8, 20}, "HARBOR  PIER 4", Color::hex(0x1f3a5c), kInk, 10);
  for (double y = g.y + 40; y < g.bottom() - 8; y += 10) {
    art::line(c, g.x + 22, y, g.right() - 22, y, Color::hex(0x6c7482, 0.7), 0.8);  // the fence
  }
  for (double x = g.x + 26; x < g.right() - 22; x += 8) {
    art::line(c, x, g.y + 36, x, g.bottom() - 8, Color::hex(0x6c7482, 0.7), 0.8);
  }
  art::line(c, g.x + 22, g.bottom() - 14, g.right() - 22, g.bottom() - 14, Color::hex(0xd23b3b), 4);
  // The gun shop: a brick front, a lit window with rifles, the sign, the door.
  const Rect s = L::kGunShop;
  c.fillRect(s.x - 12, s.y - 28, s.width + 24, s.height + 28, Color::hex(0x4a2a24));
  for (double y = s.y - 24; y < s.bottom(); y += 6) {
    art::line(c, s.x - 12, y, s.right() + 12, y, Color::hex(0x341c18), 0.6);
  }
  sign(c, {s.x + 4, s.y - 20, s.width - 8, 22}, "GUNS & AMMO", Color::hex(0x121212), kAmber, 13);
  const Rect win{s.x + 4, s.y + 14, 44, 58};
  c.fillRect(win.x, win.y, win.width, win.height, Color::hex(0xe0b46a, 0.85));
  for (int i = 0; i < 3; ++i) {  // rifles on the rack
    const double y = win.y + 12 + i * 16;
    art::line(c, win.x + 4, y, win.right() - 4, y - 2, Color::hex(0x2a1a10), 2.6);
    art::line(c, win.x + 4, y, win.x + 12, y + 4, Color::hex(0x2a1a10), 3.4);
  }
  c.rect(win.x, win.y, win.width, win.height);
  c.stroke(Color::hex(0x201310), 2);
  const Rect door{L::kShopDoor.x - 17, s.y + 40, 34, s.height - 40};
  c.fillRect(door.x, door.y, door.width, door.height, Color::hex(0x2b1610));
  c.fillRect(door.x + 5, door.y + 6, door.width - 10, 24, Color::hex(0xe0b46a, 0.6));
  c.circle(door.x + door.width - 6, door.y + 48, 1.6);
  c.fill(kAmber);
  // The boxing venue: a steel door under the pier, a caged bulb, the stairs down.
  const Rect b = L::kBoxingDoor;
  c.fillRect(b.x - 18, b.y - 34, b.width + 60, b.height + 34, Color::hex(0x2b3038));
  for (double x = b.x - 18; x < b.right() + 42; x += 9) {
    art::line(c, x, b.y - 34, x, b.bottom(), Color::hex(0x232830), 1.4);  // corrugated wall
  }
  c.rect(b.x + 20, b.y + 6, 56, 14);
  c.fill(Gradient::radialFrom(b.x + 48, b.y + 2, 1, 40,
                              {{0, Color::hex(0xff4a3a, 0.5)}, {1, Color::hex(0xff4a3a, 0)}}));
  c.circle(b.x + 48, b.y + 2, 3.2);
  c.fill(Color::hex(0xff6a4a));
  c.fillRect(b.x + 22, b.y + 22, 52, b.height - 22, Color::hex(0x14171c));
  c.fillRect(b.x + 26, b.y + 26, 44, b.height - 26, Color::hex(0x3b4048));
  for (int i = 0; i < 4; ++i) {
    c.fillRect(b.x + 26, b.y + 40 + i * 16, 44, 1.2, Color::hex(0x23272e));  // rivets' rows
  }
  c.text("NO.9", b.x + 48, b.y + 58, 10, Font::MonoBold, Color::hex(0xd8d2c0, 0.75), Align::Center);
  pavement(c, ground);
  lamp(c, 160, ground);
  lamp(c, 316, ground);
}

void paintCentralView(Canvas& c) {
  constexpr double ground = 244;
  nightSky(c, ground, 201);
  // Towers behind: Central's glass and light.
  for (int i = 0; i < 9; ++i) {
    const double x = i * 56 - 10 + 12 * noise(202, i);
    const double h = 120 + 90 * noise(203, i);
    c.fillRect(x, ground - h, 44, h, Color::hex(0x161f36));
    for (double y = ground - h + 6; y < ground - 8; y += 8) {
      for (double wx = x + 4; wx < x + 40; wx += 6) {
        if (noise(204, static_cast<uint32_t>(wx * 13 + y * 71)) < 0.3) {
          c.fillRect(wx, y, 3, 3.6, Color::hex(0xa8c8ff, 0.45));
        }
      }
    }
  }
  c.rect(0, ground - 60, kW, 60);
  c.fill(Gradient::linear(0, ground - 60, 0, ground,
                          {{0, Color::hex(0x0b1020, 0)}, {1, Color::hex(0x0b1020, 0.85)}}));
  // The black-market stall: an awning, crates, a hanging bulb.
  const Rect m = L::kMarketStall;
  c.fillRect(m.x + 6, m.y + 30, m.width - 12, m.height - 30, Color::hex(0x241c16));
  for (int i = 0; i < 6; ++i) {
    art::polygon(c,
                 {{m.x + i * m.width / 6, m.y + 10},
                  {m.x + (i + 1) * m.width / 6, m.y + 10},
                  {m.x + (i + 1) * m.width / 6, m.y + 30},
                  {m.x + i * m.width / 6, m.y + 34}},
                 i % 2 ? Color::hex(0x2e6b5a) : Color::hex(0xd9cfb0));
  }
  c.fillRect(m.x + 14, m.y + 70, 40, 30, Color::hex(0x6b4a2a));  // crates
  c.fillRect(m.x + 58, m.y + 80, 30, 20, Color::hex(0x5a3e24));
  c.fillRect(m.x + 20, m.y + 44, 60, 18, Color::hex(0x0e2a1e));  // a ticker screen
  c.text("BUY  SELL", m.x + 50, m.y + 57, 9, Font::MonoBold, Color::hex(0x6cff9a), Align::Center);
  c.circle(m.x + 100, m.y + 44, 3);
  c.fill(Color::hex(0xffe2a6));
  // The club: a black front with a door between velvet ropes.
  const Rect k = L::kClubNeon;
  c.fillRect(k.x, k.y + 10, k.width, k.height - 10, Color::hex(0x0d0a12));
  c.fillRect(k.x + 44, k.y + 70, 36, k.height - 70, Color::hex(0x2a0f1c));
  for (const double x : {k.x + 30, k.x + 94}) {
    c.fillRect(x - 1.5, k.bottom() - 22, 3, 22, Color::hex(0xc8a24a));
  }
  art::line(c, k.x + 30, k.bottom() - 20, k.x + 44, k.bottom() - 16, Color::hex(0x9a1e3a), 2.2);
  art::line(c, k.x + 80, k.bottom() - 16, k.x + 94, k.bottom() - 20, Color::hex(0x9a1e3a), 2.2);
  // Neville's: a dark green shop front with gold letters and a lit window.
  const Rect n = L::kNevilleShop;
  c.fillRect(n.x, n.y, n.width, n.height, Color::hex(0x17302a));
  sign(c, {n.x + 4, n.y + 6, n.width - 8, 22}, "NEVILLE'S WEAPONS", Color::hex(0x0b1a16),
       Color::hex(0xe6c66a), 11);
  c.fillRect(n.x + 8, n.y + 36, 62, 56, Color::hex(0xf2d9a0, 0.8));
  art::line(c, n.x + 14, n.y + 60, n.x + 64, n.y + 56, Color::hex(0x201a10), 2.6);
  art::line(c, n.x + 14, n.y + 76, n.x + 64, n.y + 72, Color::hex(0x201a10), 2.6);
  c.fillRect(n.x + 80, n.y + 40, 36, n.height - 40, Color::hex(0x0e1c18));
  c.fillRect(n.x + 84, n.y + 46, 28, 20, Color::hex(0xf2d9a0, 0.45));
  pavement(c, ground);
  lamp(c, 160, ground);
  lamp(c, 318, ground);
}

// The snake of the club's neon: a sine of a body and the club's name.
void paintClubNeon(Canvas& c, bool lit) {
  const Rect k = L::kClubNeon;
  const Color glow = lit ? kNeon : kNeon.mix(Color::hex(0x2a0f1c), 0.75);
  const auto snakePath = [&c, &k] {
    c.beginPath();
    for (int i = 0; i <= 24; ++i) {
      const double x = k.x + 18 + i * 3.8;
      const double y = k.y + 36 + 7 * std::sin(i * 0.55);
      if (i == 0) {
        c.moveTo(x, y);
      } else {
        c.lineTo(x, y);
      }
    }
  };
  snakePath();
  if (lit) {
    // A wide faint stroke first, then the tube again over it.
    c.stroke(kNeon.withAlpha(0.25), 9);
    snakePath();
  }
  c.stroke(glow, 2.4);
  c.circle(k.x + 18 + 24 * 3.8 + 3, k.y + 36 + 7 * std::sin(24 * 0.55), 3.2);
  c.fill(glow);
  if (lit)
    drawTrackedText(c, "CLUB SNAKE", k.x + k.width / 2 + 0.6, k.y + 64.6, 14, Font::CondensedBold,
                    kNeon.withAlpha(0.35), 2, Align::Center);
  drawTrackedText(c, "CLUB SNAKE", k.x + k.width / 2, k.y + 64, 14, Font::CondensedBold,
                  lit ? Color::hex(0xffd0e0) : glow, 2, Align::Center);
}

// ---- the harbor sequence -------------------------------------------------------

constexpr double kHarborFarW = 520;
constexpr double kHarborNearW = 640;
constexpr double kHarborNearTop = 90;
constexpr double kQuay = 250;

void paintHarborFar(Canvas& c) {
  farSkyline(c, 0, kHarborFarW, 200, 70, 301);
  c.fillRect(0, 196, kHarborFarW, 6, Color::hex(0x0e1526));
}

// One tile of the near layer: cranes, container stacks and the quay.
void paintHarborNear(Canvas& c, int tile) {
  const double x0 = tile * kHarborNearW / 2;
  c.save();
  c.translate(-x0, 0);
  const Color steel[] = {Color::hex(0xb0702a), Color::hex(0x8a5a24), Color::hex(0x9c6428)};
  for (int i = 0; i < 5; ++i) crane(c, 40 + i * 128, kQuay, 110 + 12 * (i % 2), steel[i % 3]);
  for (int i = 0; i < 26; ++i) {
    const double x = 10 + i * 24;
    const int rows = 1 + static_cast<int>(3 * noise(311, i));
    for (int r = 0; r < rows; ++r) {
      const double n = noise(312, i * 4 + r);
      const Color box = n < 0.33   ? Color::hex(0x7b2f2b)
                        : n < 0.66 ? Color::hex(0x2d5a7b)
                                   : Color::hex(0x4f6b35);
      c.fillRect(x, kQuay - 12 * (r + 1), 22, 11, box);
      art::line(c, x + 4, kQuay - 12 * (r + 1) + 2, x + 4, kQuay - 12 * r - 3,
                box.mix(Color::hex(0x000000), 0.4), 0.8);
    }
  }
  c.fillRect(0, kQuay, kHarborNearW, 8, Color::hex(0x3a4350));
  for (double x = 6; x < kHarborNearW; x += 40)
    c.fillRect(x, kQuay + 8, 4, 10, Color::hex(0x2b313c));
  c.restore();
}

// A small boat in profile, rocking on the water.
void boat(Canvas& c, double x, double y, double scale, double roll, const Color& hull) {
  c.save();
  c.translate(x, y);
  c.rotate(roll);
  c.scale(scale, scale);
  art::polygon(c, {{-30, -6}, {30, -6}, {24, 6}, {-24, 6}}, hull);
  c.fillRect(-12, -16, 20, 10, Color::hex(0xd8dde6));
  c.fillRect(-8, -13, 4, 4, kAmber);
  c.fillRect(0, -13, 4, 4, kAmber);
  art::line(c, 16, -6, 16, -28, Color::hex(0xc0c6d0), 1);
  c.circle(16, -29, 1.4);
  c.fill(Color::hex(0x4cff7a));
  c.restore();
}

// A gull: two arcs of a wing beat.
void gull(Canvas& c, double x, double y, double beat) {
  const double lift = 3 * std::sin(beat);
  c.beginPath();
  c.moveTo(x - 7, y - lift);
  c.curveTo(x - 4, y - 4, x - 1, y - 3, x, y);
  c.curveTo(x + 1, y - 3, x + 4, y - 4, x + 7, y - lift);
  c.stroke(Color::hex(0xe6ebf2), 1.3);
}

void paintCityCard(Canvas& c, const std::string& title, const std::string& body) {
  c.fillRect(0, 0, kW, kH, Color::hex(0x070b16, 0.78));
  c.save();
  c.translate(110, 70);
  drawPanel(c, 260, 150, title);
  c.paragraph(body, 130, kPanelHeaderHeight + 34, 220, 12, 16, Font::Sans, Color::hex(0xc8d0de),
              Align::Center);
  c.restore();
}

}  // namespace

void drawCityMap(Canvas& c) {
  c.cached(kCityMapKey, kStage, paintCityMap);
}

void drawCityMapLife(Canvas& c, double t) {
  // Cars along the two avenues, both ways.
  for (int i = 0; i < 6; ++i) {
    const double speed = 0.6 + 0.25 * (i % 3);
    const double along = std::fmod(t * speed + i * 83, 460);
    const bool east = i % 2 == 0;
    const double x = east ? 18 + along : kW - along;
    c.circle(x, east ? 148.8 : 151.2, 1.1);
    c.fill(east ? Color::hex(0xfff1c8) : Color::hex(0xff5a4a));
  }
  for (int i = 0; i < 3; ++i) {
    const double along = std::fmod(t * 0.5 + i * 97, 280);
    c.circle(i % 2 ? 206.8 : 209.2, i % 2 ? 20 + along : 300 - along, 1.1);
    c.fill(i % 2 ? Color::hex(0xfff1c8) : Color::hex(0xff5a4a));
  }
  // The beacon at the end of the long pier.
  const double pulse = 0.5 + 0.5 * std::sin(t * 0.12);
  c.circle(180, 298, 2 + 2.5 * pulse);
  c.fill(Color::hex(0x4cff7a, 0.25 + 0.4 * pulse));
}

void drawLockMark(Canvas& c, double size) {
  c.cached(layerKey("city.lock", size), {0, 0, size, size}, [size](Canvas& cc) {
    const double r = size / 2;
    cc.circle(r, r, r - 1);
    cc.fill(Color::hex(0x0b0f1a, 0.85));
    cc.circle(r, r, r - 2.5);
    cc.stroke(Color::hex(0xd9404a), 2.2);
    // The shackle, then the body.
    cc.beginPath();
    cc.arc(r, r - size * 0.05, size * 0.15, std::numbers::pi, 2 * std::numbers::pi);
    cc.stroke(Color::hex(0xc9ced8), size * 0.06);
    cc.roundedRect(r - size * 0.21, r - size * 0.06, size * 0.42, size * 0.3, size * 0.05);
    cc.fill(Color::hex(0xc9ced8));
    cc.circle(r, r + size * 0.08, size * 0.045);
    cc.fill(Color::hex(0x0b0f1a));
  });
}

void drawEntranceCue(Canvas& c, double w, double h, const std::string& name, bool pressed) {
  c.cached(layerKey("city.cue", w, h, name, pressed), {-2, -2, w + 4, h + 4}, [&](Canvas& cc) {
    cc.roundedRect(1, 1, w - 2, h - 2, 8);
    if (pressed) {
      cc.fill(Color::hex(0xffffff, 0.12));
      cc.roundedRect(1, 1, w - 2, h - 2, 8);
    }
    cc.stroke(Color::hex(0xffffff, pressed ? 0.85 : 0.4), 1.4);
    const double size = 8.5;
    const double tw = measureTrackedText(cc, name, size, Font::CondensedBold, 1.2) + 14;
    cc.roundedRect(w / 2 - tw / 2, h - 18, tw, 14, 7);
    cc.fill(Color::hex(0x0b1020, 0.85));
    drawTrackedText(cc, name, w / 2, h - 8, size, Font::CondensedBold, pressed ? kAmber : kInk, 1.2,
                    Align::Center);
  });
}

void drawShoreView(Canvas& c) {
  c.cached(kShoreViewKey, kStage, paintShoreView);
}

void drawShoreLife(Canvas& c, double t) {
  // Glints on the harbor water behind the gate.
  for (int i = 0; i < 5; ++i) {
    const double phase = std::fmod(t * 0.04 + i * 0.37, 1.0);
    const double x = 10 + 140 * noise(401, i);
    c.fillRect(x + 10 * phase, 190 + 4 * (i % 2), 6, 0.8, Color::hex(0xb8cdf0, 0.5 * (1 - phase)));
  }
  // The shop sign's tube stutters every few seconds.
  const auto beat = static_cast<int64_t>(t) % 120;
  if (beat > 110 && beat % 3 == 0) {
    const Rect s = L::kGunShop;
    c.fillRect(s.x + 4, s.y - 20, s.width - 8, 22, Color::hex(0x000000, 0.5));
  }
}

void drawShopWalk(Canvas& c, double t) {
  const double e = t * t * (3 - 2 * t);
  const double zoom = 1 + 1.6 * e;
  const Point door = L::kShopDoor;
  // The door comes to the middle of the screen as the street closes in.
  const Point at = art::lerp(door, Point{240, 170}, e);
  c.save();
  c.translate(at.x, at.y);
  c.scale(zoom, zoom);
  c.translate(-door.x, -door.y);
  // Drawn from its vectors: a bitmap per step of the zoom would be built
  // once and never shown again.
  paintShoreView(c);
  c.restore();
  // The door opens into the shop's light, which fills the screen.
  const double open = std::clamp((t - 0.55) / 0.45, 0.0, 1.0);
  if (open > 0) {
    // The door (34 by 82 in the view) swings open from its hinge side.
    c.fillRect(at.x - 17 * zoom, at.y - 41 * zoom, 34 * zoom * open, 82 * zoom,
               Color::hex(0xffd89a, 0.85 * open));
    c.fillRect(0, 0, kW, kH, Color::hex(0x2a1a10, open * open));
  }
}

void drawHarbor(Canvas& c, double pan, double t) {
  nightSky(c, kQuay + 10, 321);
  // The far city pans a little, the quay a lot.
  c.save();
  c.translate(-(kHarborFarW - kW) * pan, 0);
  c.cached("city.harbor.far", {0, 120, kHarborFarW, 90}, paintHarborFar);
  c.restore();
  // The water below the quay.
  c.rect(0, kQuay + 8, kW, kH - kQuay - 8);
  c.fill(Gradient::linear(0, kQuay + 8, 0, kH, {{0, kWaterNear}, {1, kWaterDeep}}));
  // The near layer pans the most.
  c.save();
  c.translate(-(kHarborNearW - kW) * pan, 0);
  for (int tile = 0; tile < 2; ++tile) {
    const Rect area{tile * kHarborNearW / 2, kHarborNearTop, kHarborNearW / 2,
                    kQuay + 18 - kHarborNearTop};
    c.cached(layerKey("city.harbor.near", tile), area, [tile](Canvas& cc) {
      cc.save();
      cc.translate(tile * kHarborNearW / 2, 0);
      paintHarborNear(cc, tile);
      cc.restore();
    });
  }
  // The hook of the nearest crane swings on its cable.
  const double swing = 6 * std::sin(t * 0.05);
  art::line(c, 181, kQuay - 132, 181 + swing, kQuay - 60, Color::hex(0x9aa2ae), 0.8);
  c.fillRect(177 + swing, kQuay - 60, 8, 5, Color::hex(0xd8b030));
  c.restore();
  // Boats on the water and their reflections.
  for (int i = 0; i < 3; ++i) {
    const double x = 80 + i * 150 + 20 * std::sin(t * 0.01 + i);
    const double y = kQuay + 40 + i * 8;
    const double roll = 0.04 * std::sin(t * 0.08 + i * 2);
    boat(c, x, y + 1.5 * std::sin(t * 0.08 + i), 0.8 + 0.15 * i, roll,
         i == 1 ? Color::hex(0x8a2a2a) : Color::hex(0x2a3e6a));
    c.fillRect(x - 22, y + 8, 44, 1.2, Color::hex(0xffd89a, 0.2));
  }
  // Gulls drifting over the cranes.
  for (int i = 0; i < 4; ++i) {
    const double x = std::fmod(40 + i * 130 + t * (0.7 + 0.2 * i), kW + 40) - 20;
    const double y = 60 + 18 * i + 6 * std::sin(t * 0.03 + i);
    gull(c, x, y, t * 0.3 + i);
  }
}

void drawCentralView(Canvas& c) {
  c.cached(kCentralViewKey, kStage, paintCentralView);
}

void drawClubNeon(Canvas& c, bool lit) {
  const Rect k = L::kClubNeon;
  c.cached(layerKey("city.neon", lit), {k.x, k.y + 16, k.width, 60},
           [lit](Canvas& cc) { paintClubNeon(cc, lit); });
}

void drawCityCard(Canvas& c, const std::string& title, const std::string& body) {
  c.cached(layerKey("city.card", title, body), kStage,
           [&](Canvas& cc) { paintCityCard(cc, title, body); });
}

void drawCityMoney(Canvas& c, double w, double h, const std::string& text) {
  drawTextField(c, w, h, text, 12, Align::Right);
}

}  // namespace v2
