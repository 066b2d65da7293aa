#include "flow/story_scenes.hpp"

#include "app/game_root.hpp"
#include "flow/interim_cards.hpp"
#include "flow/scenes.hpp"
#include "flow/story_ends.hpp"

namespace v2 {

void addStoryScenes(ClipBuilder& root) {
  using namespace scenes;
  auto playFrom = [](int frame) { return [frame](GameRoot& g) { g.gotoAndPlay(frame); }; };
  placeInterimCard(root, "story_card", kStoryPart1, kTutorialFrame - 1, "THE STORY BEGINS",
                   "The opening story will be told here.",
                   {{"interim_btn", "CONTINUE", [](GameRoot& g) { g.gotoAndStop(kTutorialFrame); }}},
                   true);
  placeInterimCard(root, "cutscene1_card", kCutscene1First, kCutscene1End - 1, "CUTSCENE 1",
                   "The first chapter's story will be told here.",
                   {{"interim_btn", "CONTINUE", playFrom(kCutscene1End)}});
  placeInterimCard(root, "cutscene2_card", kCutscene2First, kCutscene2End - 1, "CUTSCENE 2",
                   "The second chapter's story will be told here.",
                   {{"interim_btn", "CONTINUE", playFrom(kCutscene2End)}});
  placeInterimCard(root, "cutscene3_card", kCutscene3First, kCutscene3End - 1, "CUTSCENE 3",
                   "The third chapter's story will be told here.",
                   {{"interim_btn", "CONTINUE", playFrom(kCutscene3End)}});
  placeInterimCard(root, "final1_card", kFinal1First, kFinalMissionFrame, "THE FINALE",
                   "The final sequence will be played here.",
                   {{"interim_btn", "CONTINUE", playFrom(kFinal2First)}});
  placeInterimCard(root, "final2_card", kFinal2First, kFinalScoreboard - 1, "EPILOGUE",
                   "The end of the story will be told here.",
                   {{"interim_btn", "CONTINUE", playFrom(kFinalScoreboard)}});
  root.place("scoreboard_card",
             interimCardDef("scoreboard_card", "FINAL SCOREBOARD",
                            "The final scoreboard will be shown here.",
                            {{"main_menu_btn", "MAIN MENU", [](GameRoot& g) { g.goMainMenu(); }}}),
             kFinalScoreboard, kRootLast);
  root.script(kRootLast, [](Clip& r) { r.stop(); });
  addStoryEnds(root);
}

}  // namespace v2
