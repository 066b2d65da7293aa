/*
 * Turns a mission definition into the clip that plays it. The builder receives the scene first,
 * then the shot marks, the checker and the controls, and last either the mission's own timeline or
 * the standard one with its screens and frame scripts. That order is also the stacking order.
 * `buildMission` wraps this step and records the paths that the scene's events name while the clip
 * is being built.
 */
#include "missions/mission_builder.hpp"

#include <memory>
#include <stdexcept>
#include <string>

#include "content/mission_ui_art.hpp"
#include "game/game_root.hpp"
#include "missions/assault/assault_rifle.hpp"
#include "missions/kit/shot_marks.hpp"
#include "missions/lifecycle/checker.hpp"
#include "missions/lifecycle/fail_screen.hpp"
#include "missions/lifecycle/loading_clip.hpp"
#include "missions/lifecycle/mission_menu.hpp"
#include "missions/lifecycle/results_screen.hpp"
#include "missions/lifecycle/title_strip.hpp"
#include "missions/mission_engine.hpp"
#include "missions/rock/rock_controls.hpp"
#include "missions/scope/scope_clips.hpp"

namespace v2 {

namespace {

using namespace mission_frames;

std::string symbolOf(const MissionDefinition& mission) {
  return mission.symbol.empty() ? "mission_" + std::to_string(mission.record.index)
                                : mission.symbol;
}

// The checker stands from the loading frame on, earlier than the controls, which wait for
// `playFirst`.
void placeChecker(ClipBuilder& b, const MissionDefinition& mission) {
  const ClipDefPtr checker =
      mission.checker == CheckerKind::Staged ? stagedCheckerDef() : checkerDef();
  b.place("m_checker", checker, kLoading, mission.playLast);
}

void placeControls(ClipBuilder& b, const MissionDefinition& mission) {
  switch (mission.controls) {
    case Controls::Scope:
      addScopeControls(b, mission.playFirst, mission.playLast);
      return;
    case Controls::None:
      return;
    case Controls::Rock:
      rock::addRockControls(b, mission.playFirst, mission.playLast);
      return;
    case Controls::AssaultRifle:
      assault::addRifleControls(b, mission.playFirst, mission.playLast);
      return;
  }
  throw std::logic_error(symbolOf(mission) + ": unknown controls");
}

// The play frame's wiring of the controls: the scope's standard setup, or
// the setup of controls that bring their own.
void wireControls(GameRoot& g, const MissionDefinition& mission) {
  // Only the standard timeline calls this. A mission with a timeline of its own has to wire its
  // controls in its own frame scripts.
  switch (mission.controls) {
    case Controls::Rock:
      rock::setUpRock(g);
      return;
    case Controls::AssaultRifle:
      assault::wireRifle(g, "btnFireAssault");
      return;
    case Controls::Scope:
    case Controls::None:
      g.addMissionStandards();
      return;
  }
}

// Loading, title, intro, play frame, "fail" and "success".
void addStandardTimeline(ClipBuilder& b, const std::shared_ptr<const MissionDefinition>& mission) {
  // The fail and results screens are placed on one frame each, so they appear when the clip is
  // sent to "fail" or "success".
  b.place("mission_title", titleStripDef(), kTitle, kPlay - 1)
      .place("loading", loadingClipDef(), kLoading, kLoading)
      .place("menu_opener", missionMenuDef(), kTitle, kPlay)
      .place("fail_screen", failScreenDef(true), kFail, kFail)
      .place("foto_anim_holder", resultsScreenDef(mission->photo), kSuccess, kSuccess);
  // The clip stops on loading, play, "fail" and "success", so only the frames between title and
  // play run by themselves. Without the stop on the play frame it would run on into the fail
  // screen.
  b.script(kLoading, [](Clip& m) { m.stop(); });
  // The script holds the shared definition, so the record is still there when the frame is
  // entered, long after the build.
  b.script(kTitle, [mission](Clip& m) {
    showMissionTitle(m);
    if (mission->record.cityAmbience) {
      GameRoot& g = GameRoot::of(m);
      g.myChannel = g.playSound(g.city_sound, -1);
    }
  });
  b.script(kPlay, [mission](Clip& m) {
    m.stop();
    GameRoot& g = GameRoot::of(m);
    wireControls(g, *mission);
    // A mission without scan areas gets no timer, since a tick would have nothing to test.
    if (!mission->record.scanAreas.empty()) mission_engine::startScanTimer(g);
    // The controls placed on this frame settle on their first frames before
    // the extras, so that a lock the record sets here is not undone by them.
    m.stage()->runPendingScripts(m);
    mission_engine::apply(g, mission->record.playFrameExtras, &mission->record);
  });
  b.script(kFail, [](Clip& m) { m.stop(); });
  b.script(kSuccess, [](Clip& m) { m.stop(); });
}

}  // namespace

ClipDefPtr buildMissionClip(const MissionDefinition& definition) {
  // The frame scripts outlive this call, so they share a copy of the definition instead of
  // referring to the caller's.
  auto mission = std::make_shared<const MissionDefinition>(definition);
  ClipBuilder b(symbolOf(definition));
  // A mission with its own timeline sets its frames and labels itself, in the call further down.
  if (!definition.ownTimeline) b.frames(kSuccess).label("fail", kFail).label("success", kSuccess);
  if (definition.scene) definition.scene(b);
  // The marks shots leave lie over the scene and under the controls.
  if (definition.controls != Controls::None) {
    b.place(mission_kit::kShotMarks, mission_kit::shotMarksDef(), definition.playFirst,
            definition.playLast);
  }
  placeChecker(b, definition);
  placeControls(b, definition);
  if (definition.ownTimeline) {
    definition.ownTimeline(b);
  } else {
    addStandardTimeline(b, mission);
  }
  return b.build();
}

MissionEntry buildMission(MissionDefinition definition) {
  MissionEntry entry;
  {
    // The log is open only within this block, so it collects just the names that come up while
    // this clip is built.
    const ev::NameLog log(entry.eventPaths);
    entry.clip = buildMissionClip(definition);
  }
  // The definition is moved in after the build has read it. Assigning through the base type fills
  // the rules and leaves `clip` and `eventPaths` as they were set above.
  static_cast<MissionDefinition&>(entry) = std::move(definition);
  return entry;
}

}  // namespace v2
