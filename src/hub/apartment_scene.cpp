#include "hub/apartment_scene.hpp"

#include "app/game_root.hpp"
#include "flow/interim_cards.hpp"
#include "flow/scenes.hpp"
#include "medals/medal_cabinet.hpp"

namespace v2 {

void addApartmentScene(ClipBuilder& root) {
  using namespace scenes;
  placeInterimCard(
      root, "apartment_card", kAppartmentFrame, kAppartmentFrame, "APARTMENT",
      "Contracts completed: %d",
      {{"interim_btn", "NEXT CONTRACT", [](GameRoot& g) { g.gotoAndPlay(1, kMissions); }},
       {"menu_btn", "MAIN MENU", [](GameRoot& g) { g.goMainMenu(); }}});
  // The apartment keeps the medal cabinet with its first-medal hint.
  root.place("achievements_mc", medalCabinetDef(true), kAppartmentFrame, kAppartmentFrame, 16, 14);
}

}  // namespace v2
