#pragma once

#include "game/gun_table.hpp"
#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace v2 {

// Where the scope controls sit and how big they are, in the mission clip's
// units (the stage's 480 by 320).
namespace scope_layout {
// Radius of the scope's glass around its centre, the scope's origin.
inline constexpr double kRadius = 76;
// Radius of the inner reticle ring: what it covers is what a shot hits.
inline constexpr double kHitRadius = 12;
inline constexpr Rect kCircle{-kHitRadius, -kHitRadius, 2 * kHitRadius, 2 * kHitRadius};
// The scope's touch area around its origin: the dark surround covers the whole
// stage, so it reaches past every edge of the stage wherever the origin is held
// (0..480 by 0..320) and a press anywhere on the scene grabs the scope.
inline constexpr Rect kHolderHit{-500, -340, 1000, 680};
inline constexpr Point kStart{240, 160};
// The magazine display, bottom left.
inline constexpr Point kMagazinePos{12, 270};
inline constexpr Rect kMagazinePanel{0, 0, 150, 40};
// The buttons, bottom right: fire in the corner, reload just left of it.
// (Where a right-handed player has them; see controlPlacement.)
inline constexpr Rect kFireButton{404, 244, 64, 64};
inline constexpr Rect kReloadButton{344, 256, 52, 52};
// How far from the lens's edge a control starts to fade to its outline; it
// is an outline whenever the lens reaches under it.
inline constexpr double kVeilDistance = 14;
}  // namespace scope_layout

// Where the mission controls stand, in the mission clip's units: the fire
// button in the bottom corner under the firing thumb, reload just inside it,
// the magazine display in the other bottom corner. The left-handed placement
// is the right-handed one mirrored across the stage's middle, so both hands
// get the same sizes and distances. `between` is the free strip of the
// bottom edge between the magazine display and the reload button.
struct ControlPlacement {
  Rect fire;
  Rect reload;
  Rect magazine;
  Rect between;
};
ControlPlacement controlPlacement(bool leftHanded);

// The state of the scope's view on one frame of a gun's scope animation. At
// rest every field is at its idle value and the reticle centre is exactly
// on the origin.
struct ScopePose {
  double dx = 0;  // offset of the view
  double dy = 0;
  double rot = 0;     // tilt, radians
  double flash = 0;   // muzzle flash, 0..1
  double smoke = 0;   // darkening after the shot, 0..1
  double eject = -1;  // flight of the spent case, 0..1 (-1: none)
  // Reload: -1 outside it, else the progress 0..1 towards ready.
  double reload = -1;
  double dim = 0;      // the eye off the glass, 0..1
  double pullOut = 0;  // old magazine (or bolt) out, 0..1
  double insert = 0;   // new magazine or round going in, 0..1
  double seat = 0;     // the click of it seating, 0..1 peak
  double rack = 0;     // bolt or charging handle, 0..1
  double ready = 0;    // glint once ready again, 0..1
  bool atRest() const {
    return dx == 0 && dy == 0 && rot == 0 && flash == 0 && smoke == 0 && reload < 0 && eject < 0 &&
           ready == 0;
  }
};

ScopePose scopePose(const GunData& gun, int frame);

// The layers of the scope, each in the scope's local units around its origin:
// the glass (tint and reticle), the gun's overlay above it and the lens on
// top (vignette, flash, reload, the dark surround covering the rest of the
// stage, the tube). `tick` picks the grain and the lamps' blink. Each layer
// comes from cached bitmaps where its look repeats: a level scope at rest is
// one bitmap drawn by the lens, while the glass and the overlay draw nothing.
void drawScopeGlass(Canvas& c, const GunData& gun, const ScopePose& pose);
void drawScopeOverlay(Canvas& c, const GunData& gun, const ScopePose& pose, int tick);
void drawScopeLens(Canvas& c, const GunData& gun, const ScopePose& pose, int tick);

// What the magazine display shows.
struct MagazineView {
  int loaded = 0;
  double spent = 0;     // the last round just fired, 1 fading to 0
  double empty = 0;     // the empty flash, 0..1
  bool warn = false;    // empty and waiting for a reload: the warning blinks
  double loading = -1;  // a reload filling the magazine, 0..1 (-1: none)
};
// The magazine display at its origin (scope_layout::kMagazinePanel), from a
// bitmap of the panel and one of its rounds and texts.
// `veil` (0 to 1) fades it to a translucent outline, while the lens is under it.
void drawMagazine(Canvas& c, const GunData& gun, const MagazineView& view, int tick,
                  double veil = 0);

// The round buttons at their origins (their layout boxes), each look a
// bitmap. `ready`: fire would be accepted now (grey otherwise).
// `veil` as for the magazine display.
void drawFireButton(Canvas& c, bool pressed, bool ready, double veil = 0);
void drawReloadButton(Canvas& c, bool pressed, int tick, double veil = 0);

}  // namespace v2
