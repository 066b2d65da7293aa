#pragma once

namespace v2 {

class GameRoot;
class Stage;

// Builds the game on a stage whose services are set: the root timeline with
// every scene, entered at its frame 1 (the boot scene).
GameRoot& buildGame(Stage& stage);

}  // namespace v2
