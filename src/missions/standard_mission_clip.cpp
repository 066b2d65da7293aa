/*
 * Assembles a mission's timeline around the scene its caller supplies: loading, title, play, then
 * a fail or a success frame. The loading, play and end frames stop the playhead, while the title
 * stretch runs through to play, where the mission's rules take effect.
 */
#include "missions/standard_mission_clip.hpp"

#include <memory>

#include "game/game_root.hpp"
#include "missions/lifecycle/checker.hpp"
#include "missions/lifecycle/fail_screen.hpp"
#include "missions/lifecycle/loading_clip.hpp"
#include "missions/lifecycle/mission_menu.hpp"
#include "missions/lifecycle/results_screen.hpp"
#include "missions/lifecycle/title_strip.hpp"
#include "missions/mission_engine.hpp"
#include "missions/scope/scope_clips.hpp"

namespace v2 {

ClipDefPtr buildStandardMissionClip(const MissionRecord& record,
                                    const std::function<void(ClipBuilder&)>& placeScene) {
  using namespace mission_frames;
  // The frame scripts run long after this call returns, so they share a copy of the record instead
  // of referring to the caller's.
  auto rules = std::make_shared<const MissionRecord>(record);
  ClipBuilder b("mission_" + std::to_string(record.index));
  b.frames(kSuccess).label("fail", kFail).label("success", kSuccess);
  // The scene has to be placed before the scope controls, which show what lies beneath them
  // through the glass; the title and menu come later and so stay above.
  placeScene(b);
  b.place("m_checker", checkerDef(), kLoading, kPlay);
  addScopeControls(b, kPlay);
  b.place("mission_title", titleStripDef(), kTitle, kPlay - 1)
      .place("loading", loadingClipDef(), kLoading, kLoading)
      .place("menu_opener", missionMenuDef(), kTitle, kPlay)
      .place("fail_screen", failScreenDef(true), kFail, kFail)
      .place("foto_anim_holder", resultsScreenDef(), kSuccess, kSuccess);
  b.script(kLoading, [](Clip& m) { m.stop(); });
  b.script(kTitle, [rules](Clip& m) {
    showMissionTitle(m);
    if (rules->cityAmbience) {
      GameRoot& g = GameRoot::of(m);
      g.myChannel = g.playSound(g.city_sound, -1);
    }
  });
  b.script(kPlay, [rules](Clip& m) {
    m.stop();
    GameRoot& g = GameRoot::of(m);
    g.addMissionStandards();
    if (!rules->scanAreas.empty()) mission_engine::startScanTimer(g);
    // The controls placed on this frame settle on their first frames before
    // the extras, so that a lock the record sets here is not undone by them.
    m.stage()->runPendingScripts(m);
    mission_engine::apply(g, rules->playFrameExtras);
  });
  // Without this stop a failed mission would play on into the success frame right after it.
  b.script(kFail, [](Clip& m) { m.stop(); });
  b.script(kSuccess, [](Clip& m) { m.stop(); });
  return b.build();
}

}  // namespace v2
