#pragma once

#include <string>

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace v2 {

struct GunCard;

// Art of the two weapon shops: a worn harbour-side gun store on the shore and
// Neville's polished showroom in Central. Stage units; each piece draws at its
// own origin and caches itself by look.
enum class ShopLook { Shore, Showroom };

// Where the pieces go, in the district clip's units (= stage units).
namespace weapon_shop_layout {
inline constexpr Rect kExit{10, 8, 78, 30};
inline constexpr Rect kMoney{340, 8, 130, 30};
// The display; the boxes after it are display-local.
inline constexpr Rect kDisplay{84, 46, 312, 180};
inline constexpr Rect kPicture{10, 36, 184, 78};
inline constexpr Rect kPrice{26, 124, 110, 22};
inline constexpr Rect kStatus{10, 150, 182, 22};
inline constexpr Rect kBuy{202, 132, 100, 38};
// The thumbnails along the counter, i = 0..4, and the owned mark on each.
inline constexpr double kThumbW = 84;
inline constexpr double kThumbH = 70;
inline constexpr double kThumbY = 240;
inline constexpr double kOwnedSize = 20;
inline constexpr Rect thumb(int i) {
  return {12 + 92.0 * i, kThumbY, kThumbW, kThumbH};
}
inline constexpr Point ownedMark(int i) {
  return {thumb(i).x + kThumbW - kOwnedSize - 3, kThumbY + 3};
}
}  // namespace weapon_shop_layout

// The whole interior behind the screen (480 by 320), with the shop's rifles
// on display on its wall. Static, cached.
void drawShopInterior(Canvas& c, ShopLook look);
// A thumbnail of rifle `slot` (kThumbW by kThumbH), sunk while pressed.
void drawShopThumbnail(Canvas& c, ShopLook look, int slot, bool pressed);
// The owned mark (kOwnedSize square).
void drawOwnedMark(Canvas& c, ShopLook look);
// The display's card of one gun (kDisplay's size): its name, picture and
// figures; the price, status and buy button go over it.
void drawShopDisplay(Canvas& c, ShopLook look, const GunCard& card);
// A text line of the shop: the money (kMoney's size), the price and the
// status line (their boxes). `text` empty draws `placeholder`, the line as
// the artwork has it before anything writes to it.
void drawShopMoney(Canvas& c, ShopLook look, const std::string& text);
void drawShopPrice(Canvas& c, ShopLook look, const std::string& text);
void drawShopStatus(Canvas& c, ShopLook look, const std::string& text,
                    const std::string& placeholder);
// The buy button (kBuy's size) and the exit (kExit's size), with pressed looks.
void drawShopBuyButton(Canvas& c, ShopLook look, bool pressed);
void drawShopExit(Canvas& c, ShopLook look, bool pressed);
// The showroom's glint over the display's picture on frame `frame` of its
// animation (2..kShimmerFrames); frame 1 draws nothing.
inline constexpr int kShimmerFrames = 24;
void drawShimmer(Canvas& c, int frame);

}  // namespace v2
