#pragma once

#include "platform/clip_def.hpp"

namespace v2 {

class Clip;

// The two weapon shops of the city. The shore shop sells guns 2 to 5 (and
// shows gun 1, which is not for sale); Neville's in Central sells guns 6 to
// 10. Each is placed by the city on one stopping frame of its district clip;
// its controls act on that district clip, whatever the city calls it.
//
// Children placed on the shop's frame (content/weapon_shop_art.hpp gives
// their places): the interior `shop_bg`; the thumbnails `gun1show`..`gun5show`
// or `gun6show`..`gun10show` (click); the owned marks `owned1`..`owned5` or
// `owned6`..`owned10`; the display `shower`; `money_txt`; `exit` (press).
//
// `shower` has five frames, each stopping, labelled "gun1".."gun5" (shore)
// or "gun6".."gun10" (Neville's). On each it holds `status_txt`, the price
// text (`gun_price` in the shore shop, `price` in Neville's), the gun's buy
// button `gunNbuy` (none for gun 1) and, in Neville's, the glint `shimmer`
// (idle on frame 1, played from frame 2 when a gun is shown).
enum class WeaponShop { Shore, Neville };

// Places a weapon shop's screen on frame `frame` of a district clip: its
// thumbnails, owned marks, display, money text, exit and art, with the shop's
// opening steps as that frame's script.
void placeWeaponShop(ClipBuilder& district, WeaponShop shop, int frame);

// The first of the five guns a shop shows (1 or 6).
int firstGunOf(WeaponShop shop);

// The status line of a gun that cannot be bought.
inline constexpr const char* kUnableToBuy = "Unable to buy";
// How long after buying gun 10 the top-gun medal is checked.
inline constexpr int kTopGunDelayMs = 1500;

// Thumbnail clicks, given the district clip: the display goes to the gun's
// label, stops there and shows.
void show12(Clip& district);
void show22(Clip& district);
void show32(Clip& district);
void show42(Clip& district);
void show52(Clip& district);
void show6(Clip& district);
void show7(Clip& district);
void show8(Clip& district);
void show9(Clip& district);
void show10(Clip& district);

// Buy-button presses, given the display: pay, own, mark and check the medals.
void gun2buy_handler2(Clip& shower);
void gun3buy_handler2(Clip& shower);
void gun4buy_handler2(Clip& shower);
void gun5buy_handler2(Clip& shower);
void gun6buy_handler(Clip& shower);
void gun7buy_handler(Clip& shower);
void gun8buy_handler(Clip& shower);
void gun9buy_handler(Clip& shower);
void gun10buy_handler(Clip& shower);

// The exits, given the district clip. The shore shop's goes back to the
// district view ("Map") and saves nothing; Neville's saves and goes back to
// the Central district view (frame 1).
void goMap32(Clip& district);
void backtoCentralfromNeville(Clip& district);

}  // namespace v2
