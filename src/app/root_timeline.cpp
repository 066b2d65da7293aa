#include "app/root_timeline.hpp"

#include "flow/boot_scene.hpp"
#include "flow/main_menu.hpp"
#include "game/scenes.hpp"
#include "flow/story_scenes.hpp"
#include "hub/apartment_scene.hpp"
#include "medals/achievement_notice.hpp"
#include "missions/missions_scene.hpp"
#include "missions/tutorial/tutorial_scene.hpp"

namespace v2 {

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
  addMainMenu(root);
  addStoryScenes(root);
  addTutorialScene(root);
  addApartmentScene(root);
  addMissionsScene(root);
  // The award notice lies above every scene.
  root.place("achievement_mc", achievementNoticeDef(), 1, kRootLast);
  return root.build();
}

}  // namespace v2
