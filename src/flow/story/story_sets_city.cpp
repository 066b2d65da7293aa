// Outdoor sets of the story: the harbour, Varnley's block, the roof, the
// docks, the sawmill by the river, the foot of the Meridian Tower and the
// night train.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/art_kit.hpp"
#include "content/art_noise.hpp"
#include "content/story_art.hpp"
#include "content/ui_kit.hpp"
#include "flow/story/story_sets.hpp"

namespace v2::story {

namespace {

using scene::TimeOfDay;

using ::v2::art::hash32;
using ::v2::art::noise;

// Shimmering streaks of light on water under a light at x.
void drawReflection(Canvas& c, double x, double waterY, double width, double depth,
                    const Color& color, double t, uint32_t seed) {
  c.beginPath();
  for (uint32_t i = 0; i < 14; ++i) {
    const double y = waterY + 3 + depth * i / 14.0;
    const double wobble = std::sin(t * 0.09 + i * 1.7 + seed) * width * 0.15;
    const double w = width * (0.35 + 0.65 * noise(seed, i)) * (1 - 0.4 * i / 14.0);
    c.rect(x - w / 2 + wobble, y, w, 1.2);
  }
  c.fill(color);
}

// --- harbour: the bay at night, the Meridian Tower over the docks -------------

void harbour(Canvas& c, const SetFrame& f) {
  const double W = 720;
  const TimeOfDay time = f.time;
  scene::drawSky(c, {0, 0, W, 320}, time, f.t, 5);
  scene::drawSkyline(c, {0, 120, W, 122}, time, 0, 11);
  story_art::drawMeridianTower(c, {440, 34, 62, 210}, time, f.t, true);
  scene::drawSkyline(c, {0, 170, 420, 72}, time, 1, 12);
  scene::drawSkyline(c, {510, 176, 210, 66}, time, 1, 13);
  scene::drawHaze(c, {0, 190, W, 52}, time, 0.3);
  // The quay with containers and cranes.
  c.fillRect(0, 240, W, 10, Color::hex(0x0a0f18));
  story_art::drawContainers(c, 40, 241, 5, 2, 0.55, time, 3);
  story_art::drawContainers(c, 560, 241, 4, 3, 0.55, time, 4);
  story_art::drawCrane(c, 170, 244, 92, 1, time, f.t);
  story_art::drawCrane(c, 650, 244, 84, -1, time, f.t);
  scene::drawSea(c, {0, 250, W, 70}, time, f.t);
  // The tower and the quay lights in the water.
  drawReflection(c, 471, 250, 46, 60, Color::hex(0xffc46a, 0.35), f.t, 1);
  drawReflection(c, 471, 250, 10, 40, Color::hex(0xff5a40, 0.3), f.t, 2);
  for (int k = 0; k < 6; ++k) {
    const double x = 60 + k * 120;
    c.circle(x, 243, 1.6);
    c.fill(Color::hex(0xffd08a));
    drawReflection(c, x, 250, 14, 34, Color::hex(0xffc46a, 0.2), f.t,
                   10 + static_cast<uint32_t>(k));
  }
  // A small boat crossing the bay with its lamp.
  const double bx = std::fmod(80 + f.t * 0.35, W + 60) - 30;
  art::polygon(c, {{bx - 14, 282}, {bx + 14, 282}, {bx + 10, 288}, {bx - 11, 288}},
               Color::hex(0x0b0f17));
  c.fillRect(bx - 4, 276, 8, 6, Color::hex(0x0b0f17));
  c.circle(bx + 2, 278, 1.2);
  c.fill(palette::amber);
  drawReflection(c, bx + 2, 288, 8, 16, Color::hex(0xffc46a, 0.3), f.t, 40);
}

// --- block: the old apartment block on Harbour Row, one window lit --------------

// The lit window of room 6B, in set units.
constexpr Rect kBlockWindow{233, 128, 30, 36};

void block(Canvas& c, const SetFrame& f) {
  const TimeOfDay time = f.time;
  scene::drawSky(c, {0, 0, 480, 320}, time, f.t, 8);
  scene::drawSkyline(c, {0, 140, 480, 140}, time, 0, 31);
  // The neighbours, darker, on both sides.
  scene::FacadeStyle left;
  left.wall = Color::hex(0x5b4a45);
  left.cols = 3;
  left.rows = 7;
  left.litShare = 0.12;
  left.time = time;
  left.seed = 4;
  scene::drawFacade(c, {-10, 60, 110, 232}, left);
  scene::FacadeStyle right = left;
  right.wall = Color::hex(0x4a5561);
  right.seed = 9;
  right.cols = 4;
  scene::drawFacade(c, {372, 84, 120, 208}, right);
  // Varnley's block.
  scene::FacadeStyle s;
  s.wall = Color::hex(0x8a5a46);
  s.trim = Color::hex(0xcdb89a);
  s.cols = 5;
  s.rows = 7;
  s.litShare = 0.08;
  s.time = time;
  s.seed = 21;
  const Rect facade{110, 40, 260, 252};
  scene::drawFacade(c, facade, s);
  c.fillRect(104, 34, 272, 8, scene::tint(Color::hex(0x6b4a3b), time));
  // Room 6B: lamp light, a figure at a desk.
  const Rect w = kBlockWindow;
  const double lit = f.number("lit", 1);
  if (lit > 0) {
    c.beginPath();
    c.rect(w.x, w.y, w.width, w.height);
    c.fill(Gradient::linear(0, w.y, 0, w.bottom(),
                            {{0, Color::hex(0xffd58f)}, {1, Color::hex(0xe08a3c)}}));
    // The figure bent over the desk: head and shoulders against the lamp.
    const Color shade = Color::hex(0x2a1a10);
    c.ellipse(w.x + 11, w.bottom() - 15, 3.2, 3.6);
    c.fill(shade);
    c.beginPath();
    c.moveTo(w.x + 3, w.bottom());
    c.curveTo(w.x + 4, w.bottom() - 12, w.x + 18, w.bottom() - 12, w.x + 19, w.bottom());
    c.closePath();
    c.fill(shade);
    c.fillRect(w.x + 14, w.bottom() - 12, 16, 12, Color::hex(0x1a1410));
    c.fillRect(w.x + w.width / 2 - 0.6, w.y, 1.2, w.height, Color::hex(0x3b2a20));
    c.fillRect(w.x, w.y + w.height * 0.45, w.width, 1.2, Color::hex(0x3b2a20));
    c.circle(w.x + w.width / 2, w.y + w.height / 2, 24);
    c.fill(Gradient::radialFrom(w.x + w.width / 2, w.y + w.height / 2, 0, 24,
                                {{0, Color::hex(0xffc46a, 0.22)}, {1, Color::hex(0xffc46a, 0)}}));
  }
  // Street, a lamp and a parked car.
  scene::drawStreet(c, {0, 292, 480, 28}, 10, time);
  scene::drawLampPost(c, 86, 302, 1.1, true);
  scene::drawLampPost(c, 420, 302, 1.1, true);
  scene::drawCar(c, 300, 318, 0.55, scene::CarBody::Sedan, Color::hex(0x6a2f2a), 1, 0, time);
  // The corner sign.
  c.fillRect(372, 250, 54, 12, Color::hex(0x1d4a3a));
  c.text("HARBOUR ROW", 399, 259, 6.5, Font::CondensedBold, Color::hex(0xe8eadf), Align::Center);
}

// --- rooftop: the roof of the block, the far ledge and the city ----------------

void rooftop(Canvas& c, const SetFrame& f) {
  const TimeOfDay time = f.time;
  scene::drawSky(c, {0, 0, 480, 320}, time, f.t, 12);
  scene::drawSkyline(c, {0, 110, 480, 100}, time, 0, 41);
  story_art::drawMeridianTower(c, {352, 70, 30, 140}, time, f.t, time != TimeOfDay::Day);
  scene::drawSkyline(c, {0, 150, 480, 62}, time, 1, 42);
  scene::drawHaze(c, {0, 170, 480, 44}, time, 0.3);
  // The neighbouring roof across the gap, with the practice bottles.
  const Color far = scene::tint(Color::hex(0x7c6a5c), time);
  c.fillRect(300, 196, 180, 20, far);
  c.fillRect(300, 194, 180, 3, scene::tint(Color::hex(0xa39080), time));
  if (f.number("bottles", 1) > 0) {
    const Color glass[] = {Color::hex(0x2f7a3a), Color::hex(0x8a5a22), Color::hex(0x3a8a7a)};
    for (int k = 0; k < 3; ++k) {
      const double x = 340 + k * 38;
      const Color g = scene::tint(glass[k], time == TimeOfDay::Night ? TimeOfDay::Dusk : time);
      c.roundedRect(x - 3, 182, 6, 12, 1.5);
      c.fill(g);
      c.fillRect(x - 1.2, 177, 2.4, 6, g);
      c.fillRect(x - 2, 186, 1, 6, Color::hex(0xffffff, 0.35));
    }
  }
  // Our roof.
  scene::drawRoofDeck(c, {0, 212, 480, 80}, time);
  scene::drawWaterTank(c, 70, 236, 1.25, time);
  scene::drawAcUnit(c, 190, 240, 0.9, f.t, time);
  scene::drawAntenna(c, 440, 246, 86, f.t);
  // The stairway hut with its door.
  const Color hut = scene::tint(Color::hex(0x9b8b7a), time);
  c.fillRect(236, 182, 64, 64, hut);
  c.fillRect(232, 178, 72, 6, scene::tint(Color::hex(0x6f6255), time));
  c.fillRect(254, 204, 24, 42, scene::tint(Color::hex(0x4a3b30), time));
  c.circle(273, 226, 1.2);
  c.fill(Color::hex(0xd9c9a0));
  if (time != TimeOfDay::Day) {
    c.circle(266, 196, 3);
    c.fill(Color::hex(0xffd08a));
    c.circle(266, 196, 22);
    c.fill(Gradient::radialFrom(266, 196, 0, 22,
                                {{0, Color::hex(0xffd08a, 0.25)}, {1, Color::hex(0xffd08a, 0)}}));
  }
}

void rooftopFront(Canvas& c, const SetFrame& f) {
  scene::drawParapet(c, 0, 480, 292, 28, f.time);
}

// --- docks: the quay at night, lamps, containers, a crane ----------------------

void docks(Canvas& c, const SetFrame& f) {
  const double W = 900;
  const TimeOfDay time = f.time;
  scene::drawSky(c, {0, 0, W, 320}, time, f.t, 14);
  scene::drawSkyline(c, {0, 100, W, 80}, time, 0, 51);
  story_art::drawMeridianTower(c, {700, 40, 34, 140}, time, f.t, true);
  scene::drawSea(c, {0, 178, W, 40}, time, f.t);
  drawReflection(c, 717, 178, 24, 30, Color::hex(0xffc46a, 0.3), f.t, 5);
  // The quay.
  c.beginPath();
  c.rect(0, 214, W, 106);
  c.fill(Gradient::linear(0, 214, 0, 320,
                          {{0, scene::tint(Color::hex(0x5d5f63), time)},
                           {1, scene::tint(Color::hex(0x3a3c40), time)}}));
  c.fillRect(0, 214, W, 2, scene::tint(Color::hex(0x8a8c90), time));
  story_art::drawCrane(c, 130, 216, 120, -1, time, f.t);
  story_art::drawContainers(c, 190, 262, 4, 3, 1.0, time, 7);
  story_art::drawContainers(c, 560, 262, 5, 2, 1.0, time, 8);
  story_art::drawCrane(c, 820, 216, 110, -1, time, f.t);
  // Lamps with their pools of light on the ground.
  for (int k = 0; k < 5; ++k) {
    const double x = 70 + k * 190;
    c.beginPath();
    c.ellipse(x, 296, 70, 14);
    c.fill(Gradient::radialFrom(x, 296, 0, 70,
                                {{0, Color::hex(0xffd08a, 0.35)}, {1, Color::hex(0xffd08a, 0)}}));
    scene::drawLampPost(c, x, 296, 1.6, true);
  }
  // Bollards along the edge.
  for (int k = 0; k < 9; ++k) {
    const double x = 40 + k * 100;
    c.roundedRect(x - 4, 216, 8, 9, 2);
    c.fill(scene::tint(Color::hex(0x2a2c30), time));
  }
}

// --- sawmill_out: the old sawmill on the river -----------------------------------

void sawmillOutside(Canvas& c, const SetFrame& f) {
  const TimeOfDay time = f.time;
  scene::drawSky(c, {0, 0, 480, 320}, time, f.t, 16);
  scene::drawForest(c, {0, 120, 480, 110}, 6, time);
  // The mill: a long timber shed with a saw-tooth roof and a chimney.
  const Color wood = scene::tint(Color::hex(0x6e5038), time);
  const Color dark = scene::tint(Color::hex(0x3e2c1f), time);
  c.fillRect(110, 150, 260, 102, wood);
  c.beginPath();
  for (double x = 110; x < 370; x += 4) {
    c.moveTo(x, 150);
    c.lineTo(x, 252);
  }
  c.stroke(dark.withAlpha(0.6), 0.6);
  art::polygon(c,
               {{100, 152},
                {176, 110},
                {176, 152},
                {250, 110},
                {250, 152},
                {324, 110},
                {324, 152},
                {380, 124},
                {380, 152}},
               scene::tint(Color::hex(0x4a4f57), time));
  c.fillRect(332, 84, 14, 40, scene::tint(Color::hex(0x5a4438), time));
  // Smoke from the chimney: somebody is inside.
  for (int k = 0; k < 4; ++k) {
    const double age = std::fmod(f.t * 0.5 + k * 25, 100) / 100;
    c.circle(339 + age * 30, 80 - age * 50, 4 + age * 10);
    c.fill(Color::hex(0x9aa6b8, 0.2 * (1 - age)));
  }
  // The big sliding door, ajar, light inside.
  c.fillRect(190, 182, 70, 70, dark);
  c.fillRect(222, 186, 8, 66, Color::hex(0xffc46a, 0.8));
  c.circle(226, 226, 34);
  c.fill(Gradient::radialFrom(226, 226, 0, 34,
                              {{0, Color::hex(0xffd590, 0.35)}, {1, Color::hex(0xffd590, 0)}}));
  // One lit window.
  c.fillRect(296, 178, 22, 16, Color::hex(0xffc46a));
  c.fillRect(306, 178, 1.2, 16, dark);
  // The new sign on the old wood.
  c.fillRect(120, 160, 60, 16, Color::hex(0xe9edf2));
  story_art::drawMeridianMark(c, 130, 168, 10, palette::accentDark);
  c.text("MERIDIAN", 157, 171.5, 7, Font::CondensedBold, Color::hex(0x1b2230), Align::Center);
  // The bank and the river.
  c.fillRect(0, 250, 480, 16, scene::tint(Color::hex(0x3b4a2e), time));
  scene::drawSea(c, {0, 264, 480, 56}, time, f.t);
  drawReflection(c, 307, 264, 20, 40, Color::hex(0xffc46a, 0.3), f.t, 7);
  drawReflection(c, 226, 264, 10, 40, Color::hex(0xffc46a, 0.25), f.t, 8);
  scene::drawTree(c, 60, 254, 110, scene::TreeKind::Pine, f.t, 3, time);
  scene::drawTree(c, 420, 254, 96, scene::TreeKind::Pine, f.t, 4, time);
  scene::drawFence(c, 380, 470, 254, 14, scene::FenceKind::Chain, time);
}

// --- tower_base: the foot of the Meridian Tower at dawn, police everywhere ----------

void policeCar(Canvas& c, double x, double groundY, double facing, double t, double phase) {
  scene::drawCar(c, x, groundY, 0.62, scene::CarBody::Sedan, Color::hex(0xe9edf2), facing, 0,
                 TimeOfDay::Dusk);
  c.fillRect(x - 30, groundY - 26, 60, 4, Color::hex(0x1d2f52));
  // The light bar, red and blue in turn.
  const bool red = std::fmod(t + phase, 16) < 8;
  const double bx = x - 8;
  c.fillRect(bx, groundY - 33, 7, 3.5, red ? Color::hex(0xff3344) : Color::hex(0x4a1018));
  c.fillRect(bx + 9, groundY - 33, 7, 3.5, red ? Color::hex(0x102050) : Color::hex(0x3a7aff));
  c.circle(red ? bx + 3 : bx + 12, groundY - 31, 22);
  c.fill(Gradient::radialFrom(red ? bx + 3 : bx + 12, groundY - 31, 0, 22,
                              {{0, red ? Color::hex(0xff3344, 0.45) : Color::hex(0x3a7aff, 0.45)},
                               {1, Color::hex(0x000000, 0)}}));
}

void towerBase(Canvas& c, const SetFrame& f) {
  const TimeOfDay time = f.time;
  scene::drawSky(c, {0, 0, 480, 320}, time, f.t, 18);
  scene::drawSkyline(c, {0, 120, 480, 130}, time, 1, 61);
  // The tower's base fills the middle of the picture, going up out of it.
  scene::drawGlassTower(c, {150, -40, 180, 290}, time, 77, 30, 22);
  c.fillRect(140, 206, 200, 46, scene::tint(Color::hex(0x2a3442), time));
  c.fillRect(140, 204, 200, 3, scene::tint(Color::hex(0x9aa8b8), time));
  // Glass doors, lit from inside.
  for (int k = 0; k < 4; ++k) {
    c.fillRect(188 + k * 27, 216, 23, 36, Color::hex(0xffe2b0, 0.75));
    c.fillRect(199 + k * 27, 216, 1, 36, Color::hex(0x2a3442));
  }
  story_art::drawMeridianMark(c, 240, 196, 14, Color::hex(0xe8eef6));
  // The plaza.
  c.beginPath();
  c.rect(0, 250, 480, 70);
  c.fill(Gradient::linear(0, 250, 0, 320,
                          {{0, scene::tint(Color::hex(0x8a8d94), time)},
                           {1, scene::tint(Color::hex(0x5d6068), time)}}));
  // Flashing light washes over everything.
  const bool red = std::fmod(f.t, 16) < 8;
  c.fillRect(0, 0, 480, 320, red ? Color::hex(0xff2030, 0.06) : Color::hex(0x2050ff, 0.06));
  // Police tape across the plaza.
  c.beginPath();
  c.moveTo(0, 268);
  c.curveTo(120, 274, 360, 262, 480, 270);
  c.stroke(Color::hex(0xf2c230), 2.2);
  for (int k = 0; k < 12; ++k) {
    const double x = 12 + k * 40;
    c.fillRect(x, 266 + std::sin(k * 1.3) * 2, 8, 2.2, Color::hex(0x1a1a1a));
  }
}

void towerBaseFront(Canvas& c, const SetFrame& f) {
  policeCar(c, 70, 298, 1, f.t, 0);
  policeCar(c, 412, 302, -1, f.t, 5);
}

// --- train_out: the night train crossing the river ----------------------------------

void trainOutside(Canvas& c, const SetFrame& f) {
  const double W = 800;
  const TimeOfDay time = f.time;
  scene::drawSky(c, {0, 0, W, 320}, time, f.t, 20);
  // Low hills, the city far behind on the left.
  scene::drawSkyline(c, {0, 150, 260, 50}, time, 0, 71);
  c.beginPath();
  c.moveTo(0, 200);
  for (double x = 0; x <= W; x += 20)
    c.lineTo(x, 190 - 18 * std::sin(x * 0.008 + 1) - 8 * std::sin(x * 0.03));
  c.lineTo(W, 230);
  c.lineTo(0, 230);
  c.closePath();
  c.fill(Color::hex(0x081220));
  scene::drawSea(c, {0, 226, W, 94}, time, f.t);
  // The bridge: a deck on piers with a truss.
  const Color steel = Color::hex(0x141b26);
  c.fillRect(0, 218, W, 8, steel);
  for (double x = 40; x < W; x += 120) c.fillRect(x, 226, 10, 94, steel);
  c.beginPath();
  for (double x = 0; x < W; x += 40) {
    c.moveTo(x, 218);
    c.lineTo(x + 20, 196);
    c.lineTo(x + 40, 218);
  }
  c.moveTo(0, 196);
  c.lineTo(W, 196);
  c.stroke(steel, 2);
  // The train runs right across the picture.
  const double head = -200 + f.progress * 1100;
  for (int car = 0; car < 5; ++car) {
    const double x = head - car * 96;
    c.roundedRect(x - 92, 196, 90, 22, 3);
    c.fill(Color::hex(0x222a38));
    c.fillRect(x - 92, 212, 90, 2.5, palette::accentDark);
    for (int k = 0; k < 6; ++k) c.fillRect(x - 86 + k * 14, 200, 9, 7, Color::hex(0xffcf7a, 0.9));
    drawReflection(c, x - 47, 228, 60, 50, Color::hex(0xffc46a, 0.18), f.t,
                   80 + static_cast<uint32_t>(car));
  }
  // The engine's nose and headlight beam.
  art::polygon(c, {{head - 2, 196}, {head + 10, 206}, {head + 10, 218}, {head - 2, 218}},
               Color::hex(0x222a38));
  art::polygonPath(c, {{head + 10, 208}, {head + 130, 196}, {head + 130, 222}});
  c.fill(Gradient::linear(head + 10, 0, head + 130, 0,
                          {{0, Color::hex(0xfff2c8, 0.5)}, {1, Color::hex(0xfff2c8, 0)}}));
}

}  // namespace

void addCitySets(std::map<std::string, StorySet>& sets) {
  sets["harbour"] = {720, 320, {}, harbour, {}, {}};
  sets["block"] = {480, 320, {"lit"}, block, {}, {}};
  sets["rooftop"] = {480, 320, {"bottles"}, rooftop, rooftopFront, {}};
  sets["docks"] = {900, 320, {}, docks, {}, {}};
  sets["sawmill_out"] = {480, 320, {}, sawmillOutside, {}, {}};
  sets["tower_base"] = {480, 320, {}, towerBase, towerBaseFront, {}};
  sets["train_out"] = {800, 320, {}, trainOutside, {}, {}};
}

}  // namespace v2::story
