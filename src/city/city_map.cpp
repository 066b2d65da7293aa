/*
 * Builds the city map clip: an overview with the district entrances and locks, and one frame for
 * each of the two districts. Showing the overview works out whether Central is closed and stores
 * that in the game state, where centralGO reads it when the entrance is pressed. A button shared
 * by both district frames leads back to the overview, and the overview's own button saves and
 * returns to the apartment's hall.
 */
#include "city/city_map.hpp"

#include "city/city_districts.hpp"
#include "city/city_pieces.hpp"
#include "content/city_art.hpp"
#include "game/game_root.hpp"
#include "game/screen_kit.hpp"

namespace v2 {

namespace {

namespace F = map_frames;
namespace L = city_layout;

// Frame 1, each time it is shown: the locks follow the missions played now,
// so a new game or an older save closes Central again.
void overview(Clip& map) {
  // Holds the playhead on the overview; otherwise it would run on into the district frames.
  map.stop();
  GameState& s = GameRoot::of(map).state;
  s.centralLocked = city::centralClosed(s.missionsPlayed);
  kit::wire(map, "back_btn", EventKind::Press, "goBackToAp", city::goBackToAp);
  kit::wire(map, "vuzarure_shore", EventKind::Press, "vuzarure_shoreGO", city::vuzarure_shoreGO);
  kit::wire(map, "central", EventKind::Press, "centralGO", city::centralGO);
  // Only Central's lock follows the state; the other two stay as they were placed.
  if (Clip* lock = map.child("lock_central")) lock->visible = s.centralLocked;
}

ClipDefPtr mapBackgroundDef() {
  return city::pictureDef("map_bg", [](Canvas& c, const Clip& self) {
    drawCityMap(c);
    // The tick count is the animation's clock, so the moving parts advance with the game and not
    // with real time.
    drawCityMapLife(c, static_cast<double>(self.stage()->ticks()));
  });
}

}  // namespace

ClipDefPtr cityMapDef(const CityParts& parts) {
  using kit::Frames;
  using kit::View;
  ClipBuilder b(kMapSymbol);
  b.frames(F::kCentral);
  View(b, F::kOverview)
      .place("map_bg", mapBackgroundDef())
      .place("vuzarure_shore", city::entranceDef("vuzarure_shore", L::kShoreArea, "VUZARURE SHORE"),
             L::kShoreArea)
      .place("central", city::entranceDef("central", L::kCentralArea, "CENTRAL"), L::kCentralArea)
      .place("lock_central", city::lockDef("lock_central"), L::kLockCentral)
      .place("lock_east_sleeze", city::lockDef("lock_east_sleeze"), L::kLockEast)
      .place("lock_royal_plains", city::lockDef("lock_royal_plains"), L::kLockRoyal)
      .place("back_btn", city::cityButtonDef("back_btn", L::kBackButton, "HOME"), L::kBackButton)
      .place("map_message",
             city::messageDef("map_message", "CENTRAL IS CLOSED",
                              "Nobody knows your name downtown yet. Finish eight contracts."))
      .setUp(overview);
  View(b, F::kShore, "vuzarure_shore")
      .place("shore_district", city::shoreDistrictDef(parts))
      .setUp([](Clip& map) { map.stop(); });
  View(b, F::kCentral, "central")
      .place("central_district", city::centralDistrictDef(parts))
      .setUp([](Clip& map) { map.stop(); });
  // Over both districts; each district view shows it, their inner screens hide it.
  b.place("xet", city::cityButtonDef("xet", L::kXet, "CITY MAP"), F::kShore, F::kCentral, L::kXet.x,
          L::kXet.y);
  // The button spans both district frames, and either can be entered straight from the overview,
  // so each frame wires it.
  b.script(F::kShore, [](Clip& map) {
    kit::wire(map, "xet", EventKind::Press, "gobacktomap", city::gobacktomap);
  });
  b.script(F::kCentral, [](Clip& map) {
    kit::wire(map, "xet", EventKind::Press, "gobacktomap", city::gobacktomap);
  });
  return b.build();
}

namespace city {

bool centralClosed(double missionsPlayed) {
  // Written as a negated comparison so that NaN, which compares false with everything, leaves
  // Central closed. boxingOpen gives the same cautious answer with a plain comparison.
  return !(missionsPlayed >= kCentralOpensAt);
}

bool boxingOpen(double missionsPlayed) {
  return missionsPlayed >= kBoxingOpensAt;
}

void showHall(Clip& any) {
  // Does nothing when the map is shown outside an apartment, since no ancestor then has the host
  // symbol.
  if (Clip* host = any.ancestor(kHostSymbol)) host->gotoAndPlay(kHostHall);
}

void vuzarure_shoreGO(Clip& map) {
  map.gotoAndPlay("vuzarure_shore");
}

void centralGO(Clip& map) {
  // Relies on overview having set the flag for the current save. While closed, a press plays the
  // message clip from its frame 2 and the map stays where it is.
  if (!GameRoot::of(map).state.centralLocked) {
    map.gotoAndPlay("central");
  } else if (Clip* message = map.child("map_message")) {
    message->gotoAndPlay(2);
  }
}

void goBackToAp(Clip& map) {
  GameRoot::of(map).save();
  stopAllSounds(map);
  showHall(map);
}

void gobacktomap(Clip& map) {
  stopAllSounds(map);
  // Landing on the overview frame runs its setup again, so the lock is worked out anew after
  // missions played in between.
  map.gotoAndStop(F::kOverview);
}

}  // namespace city
}  // namespace v2
