/*
 * Builds the final mission as one clip whose timeline holds the three fights, the cards between
 * them and the closing shot. Each stage frame stops the clip and wires the rifle; hits run the
 * record's effects, which count opponents and set msuccess at three, and the staged checker then
 * moves the clip on. From there the rifle is disarmed and the clip plays by itself to the next
 * stage or the ending. Stages, surfaces and timeline share frame constants, so their ranges must
 * change together.
 */
#include "missions/final/final_mission.hpp"

#include <string>

#include "game/game_root.hpp"
#include "game/scenes.hpp"
#include "missions/assault/assault_rifle.hpp"
#include "missions/final/final_stages.hpp"
#include "missions/kit/shot_impacts.hpp"
#include "missions/lifecycle/fail_screen.hpp"
#include "missions/lifecycle/loading_clip.hpp"
#include "missions/lifecycle/mission_lifecycle.hpp"
#include "missions/lifecycle/mission_menu.hpp"
#include "missions/mission_engine.hpp"
#include "platform/clip.hpp"

namespace v2 {

namespace {

using namespace final_frames;

constexpr const char* kFireHandler = "btnFireAssault2";

// Holds opponent `who` at "death" and counts him; the stage is won once the
// count reaches three.
EffectList opponentDown(const std::string& who) {
  return {fx::hold(who, "death"), fx::countTarget(), fx::countHit(),
          fx::custom([](GameRoot& g, Clip&) {
            // The check comes after countTarget because it reads the count that effect has just
            // raised; placed ahead of it, the third hit would not win the stage.
            if (g.state.targetseliminated == 3) g.state.msuccess = true;
          })};
}

MissionRecord finalRecord() {
  MissionRecord r;
  r.index = -1;
  r.form = ResolverForm::Independent;
  r.zones = {{"T1.s.h", 1}, {"T2.s.h", 2}, {"T3.s.h", 3}};
  r.elseScenario = 4;
  r.delayMs = 0;
  r.scenarios[1] = opponentDown("T1");
  r.scenarios[2] = opponentDown("T2");
  r.scenarios[3] = opponentDown("T3");
  // A shot that meets no opponent lands here, so a miss does not fail the mission.
  r.scenarios[4] = {};
  return r;
}

// A stage's setup: the rifle wired, a fresh fight's flags.
void beginStage(Clip& m) {
  // Without the stop the clip would run straight on into the success frame, which directly follows
  // its stage: 2 to 3, 23 to 24, 44 to 45.
  m.stop();
  assault::wireRifle(GameRoot::of(m), kFireHandler);
}

// Between fights the rifle is lowered: no drag, no fire.
void endStage(Clip& m) {
  assault::disarm(GameRoot::of(m));
}

// The fades are placed for a single frame each (2, 23 and 44), which is enough: the parent is
// stopped there while the child plays its own 12 frames.
void addTimeline(ClipBuilder& b) {
  b.frames(kFail)
      .label("success0", kSuccess0)
      .label("success1", kSuccess1)
      .label("success2", kSuccess2)
      .label("cont", kCont)
      .label("fail", kFail);
  // Above the controls: the loading screen, the cards between fights, the
  // end of the fight, the closing shot, the fail screen.
  b.place("loading", loadingClipDef(), kLoading, kLoading)
      .place("menu_opener", missionMenuDef(), kStage1, kFightLast)
      .place("stage_fade", final_mission::stageFadeInDef(), kStage1, kSuccess0 - 1)
      .place("stage_card", final_mission::stageCardDef("THE DOCKS", kStage2 - kSuccess0), kSuccess0,
             kStage2 - 1)
      .place("stage_fade", final_mission::stageFadeInDef(), kStage2, kSuccess1 - 1)
      .place("stage_card", final_mission::stageCardDef("THE TOP FLOOR", kStage3 - kSuccess1),
             kSuccess1, kStage3 - 1)
      .place("stage_fade", final_mission::stageFadeInDef(), kStage3, kSuccess2 - 1)
      .place("fight_end", final_mission::fightEndDef(kHalt - kSuccess2 + 1), kSuccess2, kHalt)
      .place("closing_shot", final_mission::closingShotDef(kClosingLast - kCont + 1), kCont,
             kClosingLast)
      .place("fail_screen", failScreenDef(false), kFail, kFail);

  b.script(kLoading, [](Clip& m) {
    m.stop();
    GameRoot& g = GameRoot::of(m);
    // Comes before playSound, or the new music would be silenced with the old sounds.
    lifecycle::stopAllSounds(g);
    g.hightension_channel = g.playSound(g.hightension_music, -1);
  });
  b.script(kStage1, [](Clip& m) {
    beginStage(m);
    m.vars["successNumber"] = 0;
  });
  b.script(kSuccess0, endStage);
  b.script(kStage2, beginStage);
  b.script(kSuccess1, endStage);
  b.script(kStage3, [](Clip& m) {
    beginStage(m);
    // The guard at the door went down on the way in: two are left.
    if (Clip* guard = m.child("T3")) {
      guard->gotoAndStop("death");
      // He is already lying there when the fight comes up.
      if (Clip* body = guard->child("s")) body->gotoAndStop(body->def().frames);
    }
    // One opponent is already counted, so hits on T1 and T2 reach three and the usual test wins
    // the fight. Set after beginStage, so nothing done there can replace it.
    GameRoot::of(m).state.targetseliminated = 1;
  });
  b.script(kSuccess2, endStage);
  b.script(kQuiet, [](Clip& m) { lifecycle::stopAllSounds(GameRoot::of(m)); });
  b.script(kToClosing, [](Clip& m) { m.gotoAndPlay("cont"); });
  b.script(kHalt, [](Clip& m) {
    lifecycle::stopAllSounds(GameRoot::of(m));
    m.stop();
  });
  b.script(kClosingLast, [](Clip& m) { GameRoot::of(m).gotoAndPlay(1, scenes::kFinalCutscene2); });
  b.script(kFail, [](Clip& m) { m.stop(); });
}

void addStages(ClipBuilder& b) {
  using final_mission::Stage;
  // The extra frames keep the roof in place while the card darkens over it: the 20-frame card is
  // fully black on its own frame 9, timeline frame 11, and the roof lasts until 12.
  final_mission::placeStage(b, Stage::Roof, kStage1, kSuccess0 + 9);
  final_mission::placeStage(b, Stage::Docks, kStage2, kSuccess1 + 9);
  final_mission::placeStage(b, Stage::Office, kStage3, kFightLast);
}

// What the shots of each stage meet: the roof's water tank under the night
// sky; the ship and the basin off the quay; the office's glass wall.
mission_kit::SurfaceTable stageSurfaces() {
  using mission_kit::rect;
  using mission_kit::Surface;
  mission_kit::SurfaceTable t;
  const int roof = kStage1, roofLast = kSuccess0 + 9;
  const int docks = kStage2, docksLast = kSuccess1 + 9;
  const int office = kStage3, officeLast = kFightLast;
  // These rects repeat positions drawn in the backdrops, so moved art needs its rect moved too:
  // the tank stands on y 264, the water ends at the quay's edge at 226, and the dust area is the
  // office doorway. The ship overlaps the water and the doorway overlaps the glass; each is listed
  // ahead of the larger area.
  t.regions = {rect(Surface::Metal, 385, 200, 50, 64).during(roof, roofLast),
               rect(Surface::Air, 0, 0, 480, 120).during(roof, roofLast),
               rect(Surface::Metal, 250, 170, 220, 44).during(docks, docksLast),
               rect(Surface::Water, 0, 170, 480, 56).during(docks, docksLast),
               rect(Surface::Air, 0, 0, 480, 170).during(docks, docksLast),
               rect(Surface::Dust, 14, 150, 50, 130).during(office, officeLast),
               rect(Surface::Glass, 0, 0, 480, 230).during(office, officeLast)};
  return t;
}

MissionDefinition definition() {
  MissionDefinition mission;
  mission.record = finalRecord();
  mission.scene = addStages;
  mission.controls = Controls::AssaultRifle;
  mission.circlePath = assault::kCircle;
  mission.checker = CheckerKind::Staged;
  mission.ownTimeline = addTimeline;
  mission.playFirst = kStage1;
  mission.playLast = kFightLast;
  mission.symbol = "final_mission";
  mission.surfaces = stageSurfaces();
  mission.place = Place::Street;
  return mission;
}

}  // namespace

const MissionEntry& finalMission() {
  // Built once, on the first call, so the clip placed on the root and the record its frame script
  // installs come from the same entry.
  static const MissionEntry entry = buildMission(definition());
  return entry;
}

void addFinalMissionFrame(ClipBuilder& root) {
  const int frame = scenes::kFinalMissionFrame;
  root.place("mission_holder", finalMission().clip, frame, frame);
  root.script(frame, [](Clip& r) {
    r.stop();
    GameRoot& g = GameRoot::of(r);
    g.resetStatsMission();
    const MissionEntry& m = finalMission();
    mission_engine::installSlots(g, m.record, m.circlePath);
    mission_kit::installShotImpacts(g, m);
  });
}

}  // namespace v2
