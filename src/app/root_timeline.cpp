#include "app/root_timeline.hpp"

#include "city/city_map.hpp"
#include "economy/black_market.hpp"
#include "economy/boxing_venue.hpp"
#include "economy/club.hpp"
#include "economy/loadout.hpp"
#include "economy/roulette_table.hpp"
#include "economy/weapon_shop.hpp"
#include "flow/boot_scene.hpp"
#include "flow/main_menu.hpp"
#include "flow/settings_panel.hpp"
#include "flow/story_scenes.hpp"
#include "game/scenes.hpp"
#include "hub/apartment_clip.hpp"
#include "hub/apartment_scene.hpp"
#include "medals/achievement_notice.hpp"
#include "medals/medal_cabinet.hpp"
#include "missions/final/final_mission.hpp"
#include "missions/missions_scene.hpp"
#include "missions/tutorial/tutorial_scene.hpp"

namespace v2 {

namespace {

// The city shows the weapon shops, the black market, the club and the
// betting games, made by the economy.
CityParts cityParts() {
  CityParts parts;
  parts.shoreShop = [](ClipBuilder& shore, int frame) {
    placeWeaponShop(shore, WeaponShop::Shore, frame);
  };
  parts.nevilleShop = [](ClipBuilder& central, int frame) {
    placeWeaponShop(central, WeaponShop::Neville, frame);
  };
  parts.blackMarket = placeBlackMarket;
  parts.boxingVenue = [](ClipBuilder& shore, int walk, int bet, int results) {
    placeBoxingVenue(shore, {kShoreSymbol, walk, bet, results});
  };
  parts.club = placeClub;
  parts.rouletteTable = [](ClipBuilder& shore, int walk, int bet, int results) {
    placeRouletteTable(shore, {kShoreSymbol, walk, bet, results});
  };
  return parts;
}

// The apartment shows the loadout, the medal cabinet and the city map; they
// are made here, where the subsystems meet, so the hub needs none of them.
ApartmentParts apartmentParts() {
  ApartmentParts parts;
  parts.medalCabinet = medalCabinetDef(true);
  parts.weaponStrip = weaponStripHolderDef();
  parts.weaponInfo = selectInfoDef();
  parts.starterWarning = starterRifleWarningDef();
  parts.onWeaponSelect = applyStarterRifleRule;
  parts.cityMap = cityMapDef(cityParts());
  return parts;
}

}  // namespace

ClipDefPtr buildRootDef() {
  using namespace scenes;
  ClipBuilder root("GameRoot");
  root.frames(kRootLast)
      .scene(kMenu, kMenuFrame)
      .scene(kAppartment, kAppartmentFrame)
      .scene(kMissions, kMissionsFrame)
      .scene(kCutscene1, kCutscene1First)
      .scene(kCutscene2, kCutscene2First)
      .scene(kCutscene3, kCutscene3First)
      .scene(kFinalCutscene1, kFinal1First)
      .scene(kFinalCutscene2, kFinal2First);
  addBootScene(root);
  addMainMenu(root, medalCabinetDef(false));
  addStoryScenes(root);
  addTutorialScene(root);
  addApartmentScene(root, apartmentParts());
  addMissionsScene(root);
  addFinalMissionFrame(root);
  // The award notice lies above every scene.
  root.place("achievement_mc", achievementNoticeDef(), 1, kRootLast);
  // The settings panel opens over anything, the award notice included.
  root.place("settings_mc", settingsPanelDef(), 1, kRootLast);
  return root.build();
}

}  // namespace v2
