/*
 * Builds the frames that missions are played on and a shortcut into them. Both meet at the
 * dispatch script, which reads `missionsPlayed`, so that must be set before the scene is entered.
 */
#include "missions/missions_scene.hpp"

#include <string>

#include "game/game_root.hpp"
#include "game/interim_cards.hpp"
#include "game/scenes.hpp"
#include "missions/catalogue/catalogue.hpp"
#include "missions/mission_engine.hpp"

namespace v2 {

void addMissionsScene(ClipBuilder& root) {
  using namespace scenes;
  root.script(kMissionsFrame, [](Clip& r) {
    r.stop();
    const int index = static_cast<int>(GameRoot::of(r).state.missionsPlayed);
    // Frame numbers here count within the scene, whose missions start at frame 2: `missionsPlayed`
    // 3 goes to frame 5.
    r.gotoAndStop(index + 2, kMissions);
  });
  for (int index = 0; index <= kMissionFrameLast - kMissionFrameFirst; ++index) {
    const int frame = kMissionFrameFirst + index;
    const MissionEntry* mission = findMission(index);
    // An index without a catalogue entry still fills its frame, so the dispatch has somewhere to
    // land.
    if (!mission) {
      root.place("mission_card",
                 interimCardDef("mission_card", "CONTRACT " + std::to_string(index),
                                "This contract will be played here.",
                                {{"interim_btn", "BACK HOME",
                                  [](GameRoot& g) { g.gotoAndStop(1, kAppartment); }}}),
                 frame, frame);
      root.script(frame, [](Clip& r) { r.stop(); });
      continue;
    }
    root.place("mission_holder", mission->clip, frame, frame);
    root.script(frame, [index](Clip& r) {
      r.stop();
      if (const MissionEntry* m = findMission(index)) {
        mission_engine::enterMissionFrame(GameRoot::of(r), *m);
      }
    });
  }
}

void startMissionDirectly(GameRoot& g, int index, int gun) {
  applyMenuDefaults(g.state);
  g.createSounds();
  g.resetSlots();
  g.state.centralLocked = false;
  g.state.missionsPlayed = index;
  gunOwn(g.state, gun) = true;
  // With gun 3, flag 3 is set and the other nine are cleared; a number outside 1 to 10 leaves none
  // set.
  for (int n = 1; n <= 10; ++n) gunEquipped(g.state, n) = n == gun;
  // `checkGuns` uses this string as the frame to show on the scope and bullet holders.
  g.state.equippedGunID = "gun" + std::to_string(gun);
  g.gotoAndPlay(1, scenes::kMissions);
}

}  // namespace v2
