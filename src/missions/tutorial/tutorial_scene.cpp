#include "missions/tutorial/tutorial_scene.hpp"

#include "app/game_root.hpp"
#include "flow/interim_cards.hpp"
#include "flow/scenes.hpp"

namespace v2 {

void addTutorialScene(ClipBuilder& root) {
  using namespace scenes;
  placeInterimCard(root, "tutorial_card", kTutorialFrame, kTutorialFrame, "TRAINING GROUND",
                   "The practice range will open here.",
                   {{"interim_btn", "TO THE APARTMENT",
                     [](GameRoot& g) { g.gotoAndStop(1, kAppartment); }}});
}

}  // namespace v2
