#pragma once

#include <cstdint>

#include "content/person_rig.hpp"
#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

// Reusable pieces of the mission scenes. Every piece draws in stage units
// where it is told; `seed` picks deterministic variations (window patterns,
// cloud shapes) so a scene looks the same every run, and `t` is the time in
// frames (30 per second) for the pieces that move. Sizes of free-standing
// props are given by `scale`: at scale 1 they match a person drawn at scale 1
// (about 60 units tall), and they stand with their base on `groundY`.
namespace v2::scene {

enum class TimeOfDay { Day, Dusk, Night };

// The base colour of a surface as it looks at `time` (day leaves it, dusk
// warms and darkens it, night turns it to deep navy).
Color tint(const Color& base, TimeOfDay time);
// The tint of one scene's time of day, bound once and applied to 0xRRGGBB
// colours: `const scene::Tint tinted{kTime};` then `tinted(0xb39c86)`.
struct Tint {
  TimeOfDay time;
  Color operator()(uint32_t rgb) const { return tint(Color::hex(rgb), time); }
};
// A person's look in the light of `time` (tinted less than the scenery).
PersonLook tintLook(const PersonLook& look, TimeOfDay time);

// --- Sky and distance ----------------------------------------------------------

// Gradient, sun or moon, and clouds drifting with t: drawSkyBehindClouds,
// then drawSkyClouds.
void drawSky(Canvas& c, const Rect& area, TimeOfDay time, double t, uint32_t seed = 1);
// What of the sky stands still (the gradient, the stars, the sun or moon),
// and the clouds drifting over it.
void drawSkyBehindClouds(Canvas& c, const Rect& area, TimeOfDay time, uint32_t seed = 1);
void drawSkyClouds(Canvas& c, const Rect& area, TimeOfDay time, double t, uint32_t seed = 1);
void drawSun(Canvas& c, double cx, double cy, double r, TimeOfDay time);
void drawClouds(Canvas& c, const Rect& area, TimeOfDay time, double t, uint32_t seed,
                int count = 5);
// A layer of city silhouettes standing on area.bottom(), up to area.y;
// layer 0 is the farthest (palest), 2 the nearest.
void drawSkyline(Canvas& c, const Rect& area, TimeOfDay time, int layer, uint32_t seed);
// A band of haze that fades in towards its bottom edge.
void drawHaze(Canvas& c, const Rect& area, TimeOfDay time, double alpha = 0.35);

// --- Buildings -------------------------------------------------------------------

struct FacadeStyle {
  Color wall = Color::hex(0xd9b48f);
  Color trim = Color::hex(0xf1e6d2);
  int cols = 4;
  int rows = 5;
  double litShare = 0.3;  // share of windows with the light on
  bool curtains = true;
  bool sills = true;
  TimeOfDay time = TimeOfDay::Day;
  uint32_t seed = 1;
};
void drawFacade(Canvas& c, const Rect& area, const FacadeStyle& style);
// The glass of window (col, row) of a facade (row 0 at the top), to place a
// person behind it; draw drawWindowGlass over the person afterwards.
Rect facadeWindow(const Rect& area, const FacadeStyle& style, int col, int row);
// A pane of glass over what stands behind it: tint and reflections.
void drawWindowGlass(Canvas& c, const Rect& pane, TimeOfDay time, double alpha = 0.3);

// A skyscraper with a glass curtain wall in panels of panelW by panelH.
void drawGlassTower(Canvas& c, const Rect& area, TimeOfDay time, uint32_t seed, double panelW = 18,
                    double panelH = 14);

// The window cleaner's gondola: the floor of the platform spans
// [x, x + width] at y, hung on two cables from cableTopY. Draw the back, the
// persons on the platform (feet at y), then the front rail and panel.
void drawGondolaBack(Canvas& c, double x, double y, double width, double cableTopY);
void drawGondolaFront(Canvas& c, double x, double y, double width);

// Glass lift cabins running on a tower: the track, then per cabin the back,
// its riders (feet on cabin.bottom() - 3), and the glass front.
void drawLiftTrack(Canvas& c, double x, double top, double bottom, double width);
void drawLiftCabinBack(Canvas& c, const Rect& cabin, TimeOfDay time);
void drawLiftCabinFront(Canvas& c, const Rect& cabin, TimeOfDay time);

// A flat roof: the deck from area.y down to area.bottom(), where the parapet
// stands. Draw the persons on the deck, then the parapet in front of them.
void drawRoofDeck(Canvas& c, const Rect& area, TimeOfDay time);
void drawParapet(Canvas& c, double x0, double x1, double topY, double height, TimeOfDay time);
void drawWaterTank(Canvas& c, double x, double groundY, double scale, TimeOfDay time);
void drawAcUnit(Canvas& c, double x, double groundY, double scale, double t, TimeOfDay time);
void drawAntenna(Canvas& c, double x, double groundY, double height, double t);

// --- Street and park -------------------------------------------------------------

// Pavement (top pavementH units of the area), kerb, road with lane marks.
void drawStreet(Canvas& c, const Rect& area, double pavementH, TimeOfDay time);

enum class CarBody { Sedan, Hatchback, Van, Taxi, Pickup };
// A car centred on x with its wheels on groundY, about 150 units long at
// scale 1, facing +1 right or -1 left; wheelTurn (radians) turns the wheels
// of a moving car. Night or dusk turns its lights on.
void drawCar(Canvas& c, double x, double groundY, double scale, CarBody body, const Color& paint,
             double facing, double wheelTurn, TimeOfDay time);

enum class TreeKind { Deciduous, Pine, Bare };
// A tree `height` units tall whose crown sways a little with t.
void drawTree(Canvas& c, double x, double groundY, double height, TreeKind kind, double t,
              uint32_t seed, TimeOfDay time);
void drawBush(Canvas& c, double x, double groundY, double width, double height, uint32_t seed,
              TimeOfDay time);
// Rows of pines receding into haze, standing on area.bottom().
void drawForest(Canvas& c, const Rect& area, uint32_t seed, TimeOfDay time);
// A lawn filling the area, with tufts that sway with t.
void drawGrass(Canvas& c, const Rect& area, TimeOfDay time, uint32_t seed, double t);
void drawLampPost(Canvas& c, double x, double groundY, double scale, bool lit);
void drawBench(Canvas& c, double x, double groundY, double scale, TimeOfDay time);
// Birds flapping across the area, wrapping around.
void drawBirds(Canvas& c, const Rect& area, double t, int count, uint32_t seed, TimeOfDay time);

// --- Coast -------------------------------------------------------------------------

// Open water with rolling wave rows and glints, animated by t: the still water
// (drawSeaWater, fit for a cached backdrop) under what moves on it
// (drawSeaWaves, drawn live over it).
void drawSea(Canvas& c, const Rect& area, TimeOfDay time, double t);
void drawSeaWater(Canvas& c, const Rect& area, TimeOfDay time);
void drawSeaWaves(Canvas& c, const Rect& area, TimeOfDay time, double t);
// A rock headland: its top (with a grass cap) at area.y, dropping at edgeX to
// area.bottom(); the land lies left of the edge when landLeft.
void drawCliff(Canvas& c, const Rect& area, double edgeX, bool landLeft, TimeOfDay time,
               uint32_t seed);
// Foam breaking at the foot of a cliff, width w centred on x, on the water line y.
void drawSurf(Canvas& c, double x, double y, double w, double t);

// --- Gate ------------------------------------------------------------------------------

// A guard booth about 80 units tall at scale 1, with its window at
// guardBoothWindow() for a guard standing inside (feet on groundY).
void drawGuardBooth(Canvas& c, double x, double groundY, double scale, TimeOfDay time);
void drawGuardBoothFront(Canvas& c, double x, double groundY, double scale, TimeOfDay time);
Rect guardBoothWindow(double x, double groundY, double scale);
// A striped barrier pivoting on its post at x; open 0 lies flat, 1 stands up.
void drawBarrier(Canvas& c, double x, double groundY, double length, double open, double scale = 1);
// A sliding bar gate; open 0..1 slides it to the right.
void drawGate(Canvas& c, double x, double groundY, double width, double height, double open,
              TimeOfDay time);
enum class FenceKind { Picket, Iron, Chain };
void drawFence(Canvas& c, double x0, double x1, double groundY, double height, FenceKind kind,
               TimeOfDay time);

// --- Interiors ---------------------------------------------------------------------

struct RoomStyle {
  Color wall = Color::hex(0xe9dcc4);
  Color wallLow = Color::hex(0xb98f6a);  // the panelling below the dado rail
  Color floor = Color::hex(0x8a5a3c);
  Color trim = Color::hex(0xf5efe2);
  double floorH = 30;  // depth of the floor band at the bottom
  bool window = true;  // a window on the left third of the back wall
  bool door = true;    // a door on the right
  TimeOfDay outside = TimeOfDay::Day;
  uint32_t seed = 1;
};
// Back wall, floor, window, door. Persons stand on floorLine(area, style).
void drawRoom(Canvas& c, const Rect& area, const RoomStyle& style);
double floorLine(const Rect& area, const RoomStyle& style);

void drawTable(Canvas& c, double x, double floorY, double width, double scale,
               const Color& top = Color::hex(0x7a4b2c));
void drawChair(Canvas& c, double x, double floorY, double scale, double facing,
               const Color& color = Color::hex(0x6e4528));
// The seat of chairs and sofas is at kSeatHeight * scale above the floor.
void drawSofa(Canvas& c, double x, double floorY, double width, double scale, const Color& color);
void drawBarCounter(Canvas& c, double x, double floorY, double width, double scale, TimeOfDay time);
enum class LampKind { Floor, Pendant, Table };
void drawLamp(Canvas& c, double x, double y, double scale, LampKind kind, bool on);

void drawBalloon(Canvas& c, double x, double y, double scale, const Color& color, double t);
// A sagging string of bulbs from (x0, y0) to (x1, y1) that twinkle with t.
void drawStringLights(Canvas& c, double x0, double y0, double x1, double y1, double sag, double t);
void drawDjBooth(Canvas& c, double x, double floorY, double scale, double t);
// A few glasses and bottles standing on a surface at y.
void drawDrinks(Canvas& c, double x, double y, double scale, uint32_t seed);

// --- Work sites ------------------------------------------------------------------------

// A scaffold of poles, ledgers and boards over the area, `levels` boards high
// (board tops at scaffoldLevel()).
void drawScaffold(Canvas& c, const Rect& area, int levels, TimeOfDay time);
double scaffoldLevel(const Rect& area, int levels, int level);
// A wall painted from the left up to `painted` (0..1) in `paint`, still wet
// near the edge of the fresh coat.
void drawPaintedWall(Canvas& c, const Rect& wall, const Color& old, const Color& paint,
                     double painted, double t);

// --- Cemetery --------------------------------------------------------------------------

enum class StoneKind { Rounded, Cross, Obelisk, Slab };
void drawGravestone(Canvas& c, double x, double groundY, double scale, StoneKind kind,
                    uint32_t seed, TimeOfDay time);
// A freshly dug grave: an opening `width` wide cut `depth` deep below groundY.
void drawOpenGrave(Canvas& c, double x, double groundY, double width, double depth, TimeOfDay time);
void drawDirtMound(Canvas& c, double x, double groundY, double width, double height,
                   TimeOfDay time);
// A shovel standing in the ground at x, leaning by `angle` radians.
void drawShovelProp(Canvas& c, double x, double groundY, double scale, double angle);

}  // namespace v2::scene
