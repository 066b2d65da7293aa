/*
 * Assembles the root clip: its length, the scene names with the frames they start on, and then the
 * content of each stretch. The add functions all write to the one builder, which is turned into
 * the finished definition at the end.
 */
#include "flow/root_timeline.hpp"

#include "flow/boot_scene.hpp"
#include "flow/interim_cards.hpp"
#include "flow/main_menu.hpp"
#include "flow/scenes.hpp"
#include "flow/story_ends.hpp"
#include "medals/achievement_notice.hpp"
#include "medals/medal_cabinet.hpp"
#include "missions/missions_scene.hpp"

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
  addInterimCards(root);
  addMissionsScene(root);
  addStoryEnds(root);
  // The apartment keeps the medal cabinet with its first-medal hint.
  root.place("achievements_mc", medalCabinetDef(true), kAppartmentFrame, kAppartmentFrame, 16, 14);
  // The award notice lies above every scene.
  root.place("achievement_mc", achievementNoticeDef(), 1, kRootLast);
  return root.build();
}

}  // namespace v2
