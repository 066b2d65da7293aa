/*
 * Builds both shops from one set of pieces and handles browsing and buying in them. The shop
 * frame's opening steps write the money, reset the display and marks, and wire the thumbnails. A
 * thumbnail click sends the display to that gun's frame, whose script decides whether the buy
 * button shows; pressing it changes GameState and then the clips that mirror it. Guns keep one
 * number from 1 to 10 across both shops, and frame labels, clip names, listener names and table
 * positions all derive from it, so these must stay in step.
 */
#include "economy/weapon_shop.hpp"

#include <string>

#include "content/weapon_shop_art.hpp"
#include "game/game_root.hpp"
#include "game/rifle_facts.hpp"
#include "game/screen_kit.hpp"
#include "platform/clip.hpp"

namespace v2 {

namespace {

namespace L = weapon_shop_layout;

// Guns 1 to 5 and 6 to 10 are split at this count. firstGunOf, shopOfGun and the listener names
// hard-code the same boundary, so changing it means changing them too.
constexpr int kShopGuns = 5;

// The artwork's status line of a gun that can be bought, and of gun 1.
constexpr const char* kInStock = "In stock";
constexpr const char* kOnShow = "Not for sale";

struct ShopNames {
  ShopLook look;
  const char* priceText;  // the display's price text
};

ShopNames namesOf(WeaponShop shop) {
  return shop == WeaponShop::Shore ? ShopNames{ShopLook::Shore, "gun_price"}
                                   : ShopNames{ShopLook::Showroom, "price"};
}

// Lets buy, which is given only a gun number, find which shop's money format to use.
WeaponShop shopOfGun(int n) {
  return n <= 5 ? WeaponShop::Shore : WeaponShop::Neville;
}

std::string slotLabel(int n) {
  return "gun" + std::to_string(n);
}

// The listener names of a gun's thumbnail and buy button.
std::string showHandler(int n) {
  // Gun 3 gives "show32" and gun 7 gives "show7". Wiring, removal and the thumbnail's pressed look
  // all go by this name, so a listener wired under another name would not be found again.
  return n <= 5 ? "show" + std::to_string(n) + "2" : "show" + std::to_string(n);
}
std::string buyHandler(int n) {
  // Gun 3 gives "gun3buy_handler2", gun 7 "gun7buy_handler".
  return slotLabel(n) + (n <= 5 ? "buy_handler2" : "buy_handler");
}

// Money as each shop writes it: a bare number on the shore, "$" and the
// number at Neville's.
std::string shopMoney(WeaponShop shop, double money) {
  return shop == WeaponShop::Shore ? kit::wholeText(money) : kit::moneyText(money);
}

// ---- handlers by gun --------------------------------------------------------

void showOnDisplay(Clip& district, int n) {
  Clip* shower = district.child("shower");
  if (!shower) return;
  // The label selects the frame whose script is showGun; the opening steps left the display
  // hidden, so it must also be made visible.
  shower->gotoAndStop(slotLabel(n));
  shower->visible = true;
}

// Completes a sale from the display clip. State changes first, then the button, money text and
// owned mark are brought into line with it; a clip that is not found is skipped without undoing
// the sale.
void buy(Clip& shower, int n) {
  GameRoot& root = GameRoot::of(shower);
  GameState& s = root.state;
  const double price = gunPrice(s, n);
  // The button only shows when the gun could be bought; a second press that
  // slipped through before it hid must not pay twice or run the money below 0.
  if (gunOwn(s, n) || s.money < price) return;
  // Money equal to the price is enough: 500 against a price of 500 passes the check above and
  // leaves 0.
  s.money -= price;
  gunOwn(s, n) = true;
  if (Clip* btn = shower.child(slotLabel(n) + "buy")) btn->visible = false;
  if (Clip* money = kit::findNear(shower, "money_txt"))
    money->text = shopMoney(shopOfGun(n), s.money);
  if (Clip* mark = kit::findNear(shower, "owned" + std::to_string(n))) mark->visible = true;
  // The medal check comes after ownership is set, so the gun just bought is already in the state.
  root.gunnut();
  // The top-gun check runs on the root so that leaving the shop keeps it.
  if (n == 10) kit::after(root, kTopGunDelayMs, [](Clip& r) { GameRoot::of(r).topgun(); });
}

using Action = void (*)(Clip&);
// Indexed by gun number minus one, so the order must follow the guns: entry 5 is show6 for gun 6.
constexpr Action kShowActions[] = {show12, show22, show32, show42, show52,
                                   show6,  show7,  show8,  show9,  show10};
// Gun 1 has no buy handler. Its empty entry keeps the index at gun number minus one, and showGun
// returns before reaching it.
constexpr Action kBuyActions[] = {
    nullptr,         gun2buy_handler2, gun3buy_handler2, gun4buy_handler2, gun5buy_handler2,
    gun6buy_handler, gun7buy_handler,  gun8buy_handler,  gun9buy_handler,  gun10buy_handler};

// ---- showing a gun ----------------------------------------------------------

void showGun(Clip& shower, WeaponShop shop, int n) {
  // The display has five frames, one per gun, so it must stop here to stay on the chosen gun.
  shower.stop();
  const GameState& s = GameRoot::of(shower).state;
  // Gun 1 has neither a buy button nor a price written. Its status line changes only once it is
  // owned; until then the field keeps its placeholder.
  if (n == 1) {
    if (s.gun1own) kit::setText(shower, "status_txt", kUnableToBuy);
    return;
  }
  const bool canBuy = !gunOwn(s, n) && s.money >= gunPrice(s, n);
  // The button belongs to this frame alone, so it is wired here, even when it is about to be
  // hidden.
  Clip* btn =
      kit::wire(shower, slotLabel(n) + "buy", EventKind::Press, buyHandler(n), kBuyActions[n - 1]);
  if (btn) btn->visible = canBuy;
  // Covers both an owned gun and one the player cannot afford. When the gun can be bought the
  // status text is left alone.
  if (!canBuy) kit::setText(shower, "status_txt", kUnableToBuy);
  // Both shops get the bare number here, unlike the money text, which shopMoney formats by shop.
  kit::setText(shower, namesOf(shop).priceText, kit::wholeText(gunPrice(s, n)));
  if (shop == WeaponShop::Neville) {
    if (Clip* glint = shower.child("shimmer")) glint->gotoAndPlay(2);
  }
}

// ---- the pieces ---------------------------------------------------------------

ClipDefPtr fieldDef(const std::string& symbol, Rect box,
                    std::function<void(Canvas&, const std::string&)> draw) {
  // The text is read from the clip at drawing time, so setting it is enough to change what shows.
  // Only the box's size is used; its position is left to whoever places the field.
  return ClipBuilder(symbol)
      .art([draw = std::move(draw)](Canvas& c, const Clip& self) { draw(c, self.text); })
      .shape({0, 0, box.width, box.height})
      .build();
}

ClipDefPtr buttonDef(const std::string& symbol, Rect box, std::function<void(Canvas&, bool)> draw) {
  return ClipBuilder(symbol)
      .art([draw = std::move(draw)](Canvas& c, const Clip& self) { draw(c, self.pressed()); })
      .hit({0, 0, box.width, box.height})
      .build();
}

// Rests on frame 1. Played from frame 2 it runs once to its last frame, which puts it back to
// rest; starting it at 1 would stop it at once.
ClipDefPtr shimmerDef() {
  ClipBuilder b("shimmer");
  b.frames(kShimmerFrames)
      .script(1, [](Clip& c) { c.stop(); })
      .script(kShimmerFrames, [](Clip& c) { c.gotoAndStop(1); })
      .art([](Canvas& c, const Clip& self) { drawShimmer(c, self.currentFrame()); })
      .shape({0, 0, L::kPicture.width, L::kPicture.height});
  return b.build();
}

// Frame f shows gun first + f - 1, so Neville's frame 3 is gun 8. The art recomputes that number
// from the current frame, and the label and script use the same sum.
ClipDefPtr displayDef(WeaponShop shop) {
  const ShopNames names = namesOf(shop);
  const ShopLook look = names.look;
  const int first = firstGunOf(shop);
  ClipBuilder b("shower");
  b.frames(kShopGuns);
  b.art([look, first](Canvas& c, const Clip& self) {
    drawShopDisplay(c, look, rifleCard(first + self.currentFrame() - 1));
  });
  b.shape({0, 0, L::kDisplay.width, L::kDisplay.height});
  for (int f = 1; f <= kShopGuns; ++f) {
    const int n = first + f - 1;
    b.label(slotLabel(n), f);
    b.script(f, [shop, n](Clip& shower) { showGun(shower, shop, n); });
    // Each frame has pieces of its own, so a line written for one gun never
    // shows on another.
    const std::string placeholder = n == 1 ? kOnShow : kInStock;
    b.place("status_txt",
            fieldDef("status_txt", L::kStatus,
                     [look, placeholder](Canvas& c, const std::string& t) {
                       drawShopStatus(c, look, t, placeholder);
                     }),
            f, f, L::kStatus.x, L::kStatus.y);
    // The name differs by shop and comes from namesOf, as it does in showGun, which looks the
    // field up by it.
    b.place(names.priceText,
            fieldDef(names.priceText, L::kPrice,
                     [look](Canvas& c, const std::string& t) { drawShopPrice(c, look, t); }),
            f, f, L::kPrice.x, L::kPrice.y);
    if (n != 1) {
      b.place(slotLabel(n) + "buy",
              buttonDef(slotLabel(n) + "buy", L::kBuy,
                        [look](Canvas& c, bool pressed) { drawShopBuyButton(c, look, pressed); }),
              f, f, L::kBuy.x, L::kBuy.y);
    }
    if (shop == WeaponShop::Neville) {
      b.place("shimmer", shimmerDef(), f, f, L::kPicture.x, L::kPicture.y);
    }
  }
  return b.build();
}

ClipDefPtr thumbnailDef(ShopLook look, int n) {
  // Slot 0 supplies the size for every thumbnail; the slot's own position is applied when it is
  // placed.
  const Rect box = L::thumb(0);
  return ClipBuilder(slotLabel(n) + "show")
      .art([look, n](Canvas& c, const Clip& self) {
        // Pressed only while a release would still show the gun.
        const bool live = self.hasListener(EventKind::Click, showHandler(n));
        drawShopThumbnail(c, look, n, self.pressed() && live);
      })
      .hit({0, 0, box.width, box.height})
      .build();
}

// ---- opening --------------------------------------------------------------------

void listenOnThumbnails(Clip& district, WeaponShop shop) {
  const int first = firstGunOf(shop);
  for (int n = first; n < first + kShopGuns; ++n) {
    kit::wire(district, slotLabel(n) + "show", EventKind::Click, showHandler(n),
              kShowActions[n - 1]);
  }
}

// Undoes listenOnThumbnails by the same listener names. A thumbnail still held down then stops
// drawing as pressed, since its art asks for that listener.
void stopListeningOnThumbnails(Clip& district, WeaponShop shop) {
  const int first = firstGunOf(shop);
  for (int n = first; n < first + kShopGuns; ++n) {
    if (Clip* t = district.child(slotLabel(n) + "show")) t->off(EventKind::Click, showHandler(n));
  }
}

// Must run before showOwnedMarks, which only turns marks on and would leave one from an earlier
// state showing.
void hideDisplayAndMarks(Clip& district, WeaponShop shop) {
  if (Clip* shower = district.child("shower")) shower->visible = false;
  const int first = firstGunOf(shop);
  for (int n = first; n < first + kShopGuns; ++n) {
    if (Clip* mark = district.child("owned" + std::to_string(n))) mark->visible = false;
  }
}

void showOwnedMarks(Clip& district, WeaponShop shop) {
  const GameState& s = GameRoot::of(district).state;
  const int first = firstGunOf(shop);
  for (int n = first; n < first + kShopGuns; ++n) {
    if (!gunOwn(s, n)) continue;
    if (Clip* mark = district.child("owned" + std::to_string(n))) mark->visible = true;
  }
}

void openShoreShop(Clip& district) {
  kit::wire(district, "exit", EventKind::Press, "goMap32", goMap32);
  district.stop();
  kit::setText(district, "money_txt",
               shopMoney(WeaponShop::Shore, GameRoot::of(district).state.money));
  hideDisplayAndMarks(district, WeaponShop::Shore);
  listenOnThumbnails(district, WeaponShop::Shore);
  showOwnedMarks(district, WeaponShop::Shore);
}

void openNevillesShop(Clip& district) {
  GameRoot& root = GameRoot::of(district);
  if (Clip* back = kit::findNear(district, "xet")) back->visible = false;
  district.stop();
  // There may be no audio object, so it is checked before stopping the sounds.
  if (root.audio()) root.audio()->stopAll();
  kit::setText(district, "money_txt", shopMoney(WeaponShop::Neville, root.state.money));
  hideDisplayAndMarks(district, WeaponShop::Neville);
  listenOnThumbnails(district, WeaponShop::Neville);
  kit::wire(district, "exit", EventKind::Press, "backtoCentralfromNeville",
            backtoCentralfromNeville);
  showOwnedMarks(district, WeaponShop::Neville);
}

}  // namespace

int firstGunOf(WeaponShop shop) {
  return shop == WeaponShop::Shore ? 1 : 6;
}

void placeWeaponShop(ClipBuilder& district, WeaponShop shop, int frame) {
  const ShopLook look = namesOf(shop).look;
  const int first = firstGunOf(shop);
  // The view ties the pieces below to the one district frame given.
  kit::View view(district, frame);
  view.place("shop_bg", ClipBuilder("shop_bg")
                            .art([look](Canvas& c, const Clip&) { drawShopInterior(c, look); })
                            .build());
  for (int i = 0; i < kShopGuns; ++i) {
    const int n = first + i;
    view.place(slotLabel(n) + "show", thumbnailDef(look, n), L::thumb(i));
  }
  for (int i = 0; i < kShopGuns; ++i) {
    const int n = first + i;
    view.place("owned" + std::to_string(n),
               ClipBuilder("owned" + std::to_string(n))
                   .art([look](Canvas& c, const Clip&) { drawOwnedMark(c, look); })
                   .build(),
               L::ownedMark(i));
  }
  view.place("shower", displayDef(shop), L::kDisplay);
  view.place("money_txt",
             fieldDef("money_txt", L::kMoney,
                      [look](Canvas& c, const std::string& t) { drawShopMoney(c, look, t); }),
             L::kMoney);
  view.place("exit",
             buttonDef("exit", L::kExit,
                       [look](Canvas& c, bool pressed) { drawShopExit(c, look, pressed); }),
             L::kExit);
  // The shops share their pieces but not their opening steps: Neville's also hides a clip and
  // stops the sound, and the exits lead to different handlers.
  view.setUp(shop == WeaponShop::Shore ? openShoreShop : openNevillesShop);
}

// ---- handlers -----------------------------------------------------------------------

void show12(Clip& d) {
  // The trailing 2 is part of the name, not of the gun number: show12 is gun 1. These wrappers fix
  // the number because the table holds plain function pointers that take only a clip.
  showOnDisplay(d, 1);
}
void show22(Clip& d) {
  showOnDisplay(d, 2);
}
void show32(Clip& d) {
  showOnDisplay(d, 3);
}
void show42(Clip& d) {
  showOnDisplay(d, 4);
}
void show52(Clip& d) {
  showOnDisplay(d, 5);
}
void show6(Clip& d) {
  showOnDisplay(d, 6);
}
void show7(Clip& d) {
  showOnDisplay(d, 7);
}
void show8(Clip& d) {
  showOnDisplay(d, 8);
}
void show9(Clip& d) {
  showOnDisplay(d, 9);
}
void show10(Clip& d) {
  showOnDisplay(d, 10);
}

// The clip passed in is the display the button sits on, not the district, so buy searches outward
// from it for the money text and marks.
void gun2buy_handler2(Clip& s) {
  buy(s, 2);
}
void gun3buy_handler2(Clip& s) {
  buy(s, 3);
}
void gun4buy_handler2(Clip& s) {
  buy(s, 4);
}
void gun5buy_handler2(Clip& s) {
  buy(s, 5);
}
void gun6buy_handler(Clip& s) {
  buy(s, 6);
}
void gun7buy_handler(Clip& s) {
  buy(s, 7);
}
void gun8buy_handler(Clip& s) {
  buy(s, 8);
}
void gun9buy_handler(Clip& s) {
  buy(s, 9);
}
void gun10buy_handler(Clip& s) {
  buy(s, 10);
}

void goMap32(Clip& district) {
  // Listeners come off before the jump, while the district is still on the shop's frame with its
  // thumbnails.
  stopListeningOnThumbnails(district, WeaponShop::Shore);
  district.gotoAndStop("Map");
}

void backtoCentralfromNeville(Clip& district) {
  GameRoot::of(district).save();
  stopListeningOnThumbnails(district, WeaponShop::Neville);
  district.gotoAndStop(1);
}

}  // namespace v2
