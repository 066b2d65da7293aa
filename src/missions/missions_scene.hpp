#pragma once

namespace v2 {

class ClipBuilder;
class GameRoot;

// The "Missions" scene: the dispatch on `missionsPlayed` and one mission
// frame per mission index, holding its mission clip as `mission_holder`.
void addMissionsScene(ClipBuilder& root);

// Starts mission `index` at once from a fresh record with gun `gun` owned and
// equipped, through the real dispatch (for play and testing).
void startMissionDirectly(GameRoot& g, int index, int gun);

}  // namespace v2
