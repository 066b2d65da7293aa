#include <algorithm>

#include "city/city_districts.hpp"
#include "city/city_pieces.hpp"
#include "content/city_art.hpp"
#include "content/motion.hpp"
#include "content/roulette_art.hpp"
#include "game/game_root.hpp"
#include "game/screen_kit.hpp"

namespace v2::city {

namespace {

namespace F = shore_frames;
namespace L = city_layout;

// "Map", each time it is shown: on entering the district and whenever one of
// its screens comes back to it.
void districtView(Clip& shore) {
  showXet(shore, true);
  // One play each time; a play still running goes on under the new one.
  startCitySound(shore);
  shore.stop();
  kit::wire(shore, "harbor", EventKind::Press, "goHarbor", goHarbor);
  kit::wire(shore, "weapons", EventKind::Press, "goWeapons", goWeapons);
  kit::wire(shore, "home", EventKind::Press, "goBackMap", goBackMap);
  kit::wire(shore, "ub", EventKind::Press, "goUb", goUb);
  kit::wire(shore, "backroom", EventKind::Press, "goBackroom", goBackroom);
  GameState& s = GameRoot::of(shore).state;
  s.ubpasswordknow = boxingOpen(s.missionsPlayed);
}

double frameOf(const Clip& self) {
  const Clip* shore = self.parent();
  return shore ? shore->currentFrame() : 1;
}

}  // namespace

ClipDefPtr shoreDistrictDef(const CityParts& parts) {
  using kit::Frames;
  using kit::View;
  ClipBuilder b(kShoreSymbol);
  b.frames(F::kLast);
  View(b, F::kMap, "Map")
      .place("shore_bg", pictureDef("shore_bg",
                                    [](Canvas& c, const Clip& self) {
                                      drawShoreView(c);
                                      drawShoreLife(c, static_cast<double>(self.stage()->ticks()));
                                    }))
      .place("harbor", entranceDef("harbor", L::kHarborGate, "HARBOR"), L::kHarborGate)
      .place("weapons", entranceDef("weapons", L::kGunShop, "GUN SHOP"), L::kGunShop)
      .place("ub", entranceDef("ub", L::kBoxingDoor, "BOXING"), L::kBoxingDoor)
      .place("backroom_door",
             pictureDef("backroom_door", [](Canvas& c, const Clip&) { drawBackroomDoor(c); }),
             roulette_layout::kBackroomDoor)
      .place("backroom", entranceDef("backroom", roulette_layout::kBackroomDoor, "BACK ROOM"),
             roulette_layout::kBackroomDoor)
      .place("home", cityButtonDef("home", L::kBackButton, "HOME"), L::kBackButton)
      .place("noUb", messageDef("noUb", "THE DOOR STAYS SHUT",
                                "No one gets in without the word. Finish six contracts."))
      .setUp(districtView);

  // The walk into the shop.
  View(b, F::kWalkFirst, "weaponsshop")
      .place("shop_walk",
             pictureDef("shop_walk",
                        [](Canvas& c, const Clip& self) {
                          drawShopWalk(c, motion::progress(static_cast<int>(frameOf(self)),
                                                           F::kWalkFirst, F::kShop - 1));
                        }),
             Frames{F::kWalkFirst, F::kShop - 1})
      .setUp([](Clip& shore) { showXet(shore, false); });
  parts.shoreShop(b, F::kShop);
  // The shop's frame holds whatever the shop script does; it never plays on
  // into the harbor.
  b.script(F::kShop, [](Clip& shore) { shore.stop(); });

  View(b, F::kHarborFirst, "harbor")
      .place("harbor_view",
             pictureDef("harbor_view",
                        [](Canvas& c, const Clip& self) {
                          const int f = static_cast<int>(frameOf(self));
                          const double pan = motion::easeInOut(
                              motion::progress(f, F::kHarborFirst, F::kSequenceEnd - 1));
                          drawHarbor(c, pan, f);
                        }),
             Frames{F::kHarborFirst, F::kSequenceEnd});
  b.script(F::kSequenceEnd, [](Clip& shore) { shore.gotoAndPlay("Map"); });

  // The table in the back room: the way in, the bet screen, the settlement.
  View(b, F::kSecondGameFirst, "backroom").setUp([](Clip& shore) { showXet(shore, false); });
  b.label("backroom_results", F::kSecondGameLast);
  if (parts.rouletteTable)
    parts.rouletteTable(b, F::kSecondGameFirst, F::kTableBet, F::kSecondGameLast);

  // The venue: the way in, the bet screen and the settlement.
  View(b, F::kBoxing, "undergroundboxing").setUp([](Clip& shore) { showXet(shore, false); });
  b.label("results", F::kResults);
  if (parts.boxingVenue) parts.boxingVenue(b, F::kBoxing, F::kBet, F::kResults);
  return b.build();
}

void goWeapons(Clip& shore) {
  shore.gotoAndPlay("weaponsshop");
}

void goUb(Clip& shore) {
  if (GameRoot::of(shore).state.ubpasswordknow) {
    shore.gotoAndPlay("undergroundboxing");
  } else if (Clip* message = shore.child("noUb")) {
    message->gotoAndPlay(2);
  }
}

// The back room opens with the venue, and keeps the same word at the door.
void goBackroom(Clip& shore) {
  if (GameRoot::of(shore).state.ubpasswordknow) {
    shore.gotoAndPlay("backroom");
  } else if (Clip* message = shore.child("noUb")) {
    message->gotoAndPlay(2);
  }
}

void goHarbor(Clip& shore) {
  shore.gotoAndPlay("harbor");
}

void goBackMap(Clip& shore) {
  unwire(shore, "weapons", "goWeapons");
  unwire(shore, "ub", "goUb");
  unwire(shore, "backroom", "goBackroom");
  GameRoot::of(shore).save();
  stopAllSounds(shore);
  showHall(shore);
}

}  // namespace v2::city
