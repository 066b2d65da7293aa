#pragma once

#include <string>

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace v2 {

// Art of the city of Vuzarure: the night map seen from above with its four
// districts, the shore district by the harbor, the Central district, the
// walk into the shore gun shop, the harbor sequence, the lock marks and the
// city's buttons and messages. Stage units (480 by 320); each piece draws at
// its own origin. Static pictures cache themselves; what moves is drawn over
// them each frame and stays small.

namespace city_layout {
// Map overview.
inline constexpr Rect kShoreArea{24, 168, 184, 118};     // vuzarure_shore
inline constexpr Rect kCentralArea{214, 112, 150, 108};  // central
inline constexpr Point kLockCentral{266, 142};           // lock_central
inline constexpr Point kLockEast{390, 52};               // lock_east_sleeze
inline constexpr Point kLockRoyal{112, 52};              // lock_royal_plains
inline constexpr double kLockSize = 46;
inline constexpr Rect kBackButton{10, 10, 82, 30};  // back_btn, home
inline constexpr Rect kXet{388, 10, 82, 30};        // xet
inline constexpr Rect kMessage{128, 250, 224, 62};  // map_message, noUb
// Shore district view.
inline constexpr Rect kHarborGate{14, 118, 128, 130};  // harbor
inline constexpr Rect kGunShop{176, 112, 112, 122};    // weapons
inline constexpr Rect kBoxingDoor{330, 128, 96, 112};  // ub
inline constexpr Point kShopDoor{253, 193};  // the shop door's middle: the walk heads there
// Central district view.
inline constexpr Rect kMarketStall{18, 138, 124, 110};   // black_market
inline constexpr Rect kClubNeon{176, 96, 124, 140};      // club_snake
inline constexpr Rect kNevilleShop{334, 120, 126, 122};  // nevilles_weapons
// Plain cards of the screens still to come.
inline constexpr Rect kCardExit{165, 240, 150, 34};
inline constexpr Rect kMoneyText{380, 12, 90, 24};  // money_txt on the Central screens
}  // namespace city_layout

// Cache keys of the static pictures.
inline constexpr const char* kCityMapKey = "city.map";
inline constexpr const char* kShoreViewKey = "city.shore";
inline constexpr const char* kCentralViewKey = "city.central";

// The map overview: the bay, the shore district on the water, Central's
// towers, East Sleaze and Royal Plains, streets and names. Static, cached.
void drawCityMap(Canvas& c);
// What moves on the map: cars' lights along the avenues and the harbor
// beacon; `t` in frames. Small.
void drawCityMapLife(Canvas& c, double t);
// A lock mark of `size` across at its origin (a padlock on a dark disc).
void drawLockMark(Canvas& c, double size);
// An entrance's touch cue over a place of w by h: a soft outline and a name
// chip; brighter while pressed.
void drawEntranceCue(Canvas& c, double w, double h, const std::string& name, bool pressed);

// The shore district view: the harbor gate with cranes behind, the gun shop
// front, the boxing venue's door under the pier. Static, cached.
void drawShoreView(Canvas& c);
// What moves there: the water's glints and the shop sign's flicker; `t` in frames.
void drawShoreLife(Canvas& c, double t);
// The walk into the gun shop: the street closes in on the shop door and the
// door opens into warm light; `t` 0 to 1.
void drawShopWalk(Canvas& c, double t);

// The harbor at night from the quay, panned slowly left to right by `pan`
// (0 to 1): container cranes, stacks, moored boats; `t` in frames moves the
// boats, the gulls and the crane's hook.
void drawHarbor(Canvas& c, double pan, double t);

// The Central district view: the black-market stall, the club's snake neon,
// Neville's shop front, towers behind. Static, cached.
void drawCentralView(Canvas& c);
// The club's neon as it flickers: on or dimmed.
void drawClubNeon(Canvas& c, bool lit);

// A plain card for a screen still to come, over the district.
void drawCityCard(Canvas& c, const std::string& title, const std::string& body);
// The money text of the Central screens (kMoneyText's size).
void drawCityMoney(Canvas& c, double w, double h, const std::string& text);

}  // namespace v2
