/*
 * Makes a fresh root for each stage from one timeline definition, built on the first call and then
 * reused.
 */
#include "app/game.hpp"

#include <memory>

#include "app/root_timeline.hpp"
#include "game/game_root.hpp"
#include "platform/stage.hpp"

namespace v2 {

GameRoot& buildGame(Stage& stage) {
  static const ClipDefPtr rootDef = buildRootDef();
  auto root = std::make_shared<GameRoot>(rootDef, &stage);
  stage.setRoot(root);
  return *root;
}

}  // namespace v2
