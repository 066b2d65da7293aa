/*
 * Builds the practice mission as one timeline clip that halts at its step frames and is pushed on
 * from elsewhere: the loading clip starts it, a target's finished hit sends it to the next
 * continue label, and the skip button jumps past the steps. rangeMission gathers the rules, the
 * scene and the timeline, and buildMission turns them into the entry that tutorialClipDef and
 * enterTutorialFrame share. The chosen gun is the current frame of the scope holder, the scan
 * timer's id is a field of the clip, and instrRUN in the game state is set once an instruction
 * reaches its adjust part.
 */
#include "missions/tutorial/tutorial_clip.hpp"

#include <string>

#include "content/tutorial_art.hpp"
#include "content/ui_clips.hpp"
#include "game/game_root.hpp"
#include "game/gun_table.hpp"
#include "game/scenes.hpp"
#include "missions/kit/backdrops.hpp"
#include "missions/lifecycle/distance_readout.hpp"
#include "missions/lifecycle/mission_lifecycle.hpp"
#include "missions/mission_builder.hpp"
#include "missions/mission_engine.hpp"
#include "missions/scope/scope_art.hpp"
#include "missions/scope/scope_clips.hpp"
#include "missions/tutorial/tutorial_instructions.hpp"
#include "missions/tutorial/tutorial_targets.hpp"
#include "platform/clip.hpp"
#include "platform/stage.hpp"

namespace v2::tutorial {

namespace {

namespace L = tutorial_layout;
namespace S = scope_layout;

// The clip leaves on its last frame, so this is also the length of the timeline.
constexpr int kLast = kLeave;
constexpr int kSkipButtonLast = kStep3;  // the skip is offered until the last step ends

// Counts time on the stage, not in the clip, so art drawn from it keeps moving while the range is
// stopped at a step. The clip must be on a stage.
double ticksOf(const Clip& c) {
  return static_cast<double>(c.stage()->ticks());
}

// Can be null, so the click handlers test the result before they use it.
Clip* tutorialClip(const GameRoot& g) {
  return g.missionHolder();
}

// The range's own scan timer, on the mission engine's scan tick.
void startScanTimer(Clip& range) {
  GameRoot& g = GameRoot::of(range);
  // The old timer goes first, so entering the step again leaves one timer running instead of two;
  // the field then holds the id that cancelScanTimer needs.
  g.stageRef().clearTimer(static_cast<TimerId>(range.var(kScanTimerField)));
  range.vars[kScanTimerField] = mission_engine::startScanInterval(g);
}

void cancelScanTimer(Clip& range) {
  GameRoot::of(range).stageRef().clearTimer(static_cast<TimerId>(range.var(kScanTimerField)));
}

// Sets both holders to the same label, because the scope and the magazine display must agree on
// the gun. A holder that is not on the stage is skipped.
void showGun(Clip& range, const std::string& label) {
  for (const char* holder : {"aim_holder", "bullets_holder"}) {
    if (Clip* h = range.child(holder)) h->gotoAndStop(label);
  }
}

// Moves the scope and the magazine display one gun slot on (+1) or back (-1),
// never past either end.
void stepGun(GameRoot& g, int delta) {
  Clip* range = tutorialClip(g);
  if (!range) return;
  for (const char* holder : {"aim_holder", "bullets_holder"}) {
    Clip* h = range->child(holder);
    if (!h) continue;
    // A step that would leave the range 1..totalFrames is dropped, not wrapped: from frame 1, a
    // delta of -1 gives 0 and the holder stays where it is.
    const int to = h->currentFrame() + delta;
    if (to >= 1 && to <= h->totalFrames()) h->gotoAndStop(to);
  }
}

// Turns a function on the root into an event handler. The function is a template argument, so the
// lambda captures nothing; an event without a current clip is ignored.
template <void (*Fn)(GameRoot&)>
Handler handler() {
  return [](const Event& e) {
    if (e.current) Fn(GameRoot::of(*e.current));
  };
}

// --- The pieces of the range ---------------------------------------------------------

ClipDefPtr livingArt(const std::string& symbol, void (*draw)(Canvas&, double)) {
  return makeArtDef(symbol, [draw](Canvas& c, const Clip& self) { draw(c, ticksOf(self)); });
}

// The text is a child clip with a frame count of its own, so it reads the strip's frame from its
// parent to stay in step with the strip's animation. Without a parent it is drawn as on the last
// title frame. Its words are filled in later, by the range's kTitle script.
ClipDefPtr titleStripDef() {
  auto txt = ClipBuilder("tutorial_title_txt")
                 .art([](Canvas& c, const Clip& self) {
                   const Clip* strip = self.parent();
                   drawRangeTitleText(c, self.text, strip ? strip->currentFrame() : kTitleFrames);
                 })
                 .shape({0, 0, kTitleBox.width, kTitleBox.height})
                 .build();
  return ClipBuilder("tutorial_title_strip")
      .frames(kTitleFrames)
      .script(kTitleFrames, [](Clip& c) { c.stop(); })
      .art([](Canvas& c, const Clip& self) { drawRangeTitleStrip(c, self.currentFrame()); })
      .place("txt", txt, 1, kTitleFrames, kTitleBox.x, kTitleBox.y)
      .build();
}

// Art that plays through once and then holds its last frame, since the script there stops the
// clip; without that stop it would loop for as long as it is placed.
ClipDefPtr timedArt(const std::string& symbol, int frames,
                    std::function<void(Canvas&, int frame)> draw) {
  return ClipBuilder(symbol)
      .frames(frames)
      .script(frames, [](Clip& c) { c.stop(); })
      .art([draw](Canvas& c, const Clip& self) { draw(c, self.currentFrame()); })
      .build();
}

ClipDefPtr skipButtonDef() {
  return makeButtonDef("skip_btn", L::kSkipButton.width, L::kSkipButton.height,
                       [](Canvas& c, bool pressed) { drawSkipButton(c, pressed); });
}

// The slot the scope now shows.
int shownGun(const Clip& control) {
  const Clip* range = control.parent();
  const Clip* holder = range ? range->child("aim_holder") : nullptr;
  return holder ? holder->currentFrame() : 2;
}

// The gun picker keeps to the middle of the free strip between the magazine
// display and the reload button, which the player's hand mirrors.
void keepPickerBetweenControls(Clip& piece) {
  // The position depends on the instance name given in addRangeTimeline; a name other than these
  // two gets the place of the next arrow.
  const double homeX = piece.name() == "btn2"        ? L::kPrevGun.x
                       : piece.name() == "gun_label" ? L::kGunLabel.x
                                                     : L::kNextGun.x;
  auto follow = [homeX](Clip& c) {
    const bool left = GameRoot::of(c).settings.leftHanded;
    // The shift is the distance between the centre of the free strip for the current hand and that
    // for the right hand. Right-handed, the two centres cancel and the piece sits at homeX.
    c.x = homeX + controlPlacement(left).between.center().x -
          controlPlacement(false).between.center().x;
  };
  // Placed once at once, so the piece is right from its first frame, then again on each frame, so
  // that a change of hand during a step moves it too.
  follow(piece);
  piece.on(EventKind::EnterFrame, "keepPickerBetweenControls",
           [follow](const Event& e) { follow(*e.current); });
}

// Both arrows share one definition and the hit size of the next arrow. The last argument to the
// drawing tells whether there is a gun left in that direction: false for next at slot 10 and for
// previous at slot 1.
ClipDefPtr gunArrowDef(const std::string& symbol, bool next) {
  return ClipBuilder(symbol)
      .script(1, keepPickerBetweenControls)
      .art([next](Canvas& c, const Clip& self) {
        const int gun = shownGun(self);
        drawGunArrow(c, next, self.pressed(), next ? gun < 10 : gun > 1);
      })
      .hit({0, 0, L::kNextGun.width, L::kNextGun.height})
      .build();
}

ClipDefPtr gunLabelDef() {
  return ClipBuilder("gun_label")
      .script(1, keepPickerBetweenControls)
      .art([](Canvas& c, const Clip& self) {
        const int gun = shownGun(self);
        drawGunLabel(c, gun, gunData(gun).name);
      })
      .build();
}

// The hint follows the scope's own reload button: it looks the button up by name at every drawing
// and draws nothing while the button is hidden or absent.
ClipDefPtr reloadHintDef() {
  return makeArtDef("reload_hint", [](Canvas& c, const Clip& self) {
    const Clip* range = self.parent();
    const Clip* reload = range ? range->child("reload_btn") : nullptr;
    if (reload && reload->visible) drawReloadHint(c, ticksOf(self));
  });
}

// The loading clip: 30 frames over the dark, then the range plays from its
// title frame; it rests on an empty frame 32.
ClipDefPtr loadingDef() {
  return ClipBuilder("tutorial_loading")
      .frames(32)
      .script(31,
              [](Clip& c) {
                // The range is stopped on its first frame, so this jump is what sets it going. The
                // loading clip is placed on that frame alone and goes away with it.
                if (Clip* range = c.parent()) range->gotoAndPlay(kTitle);
              })
      .script(32, [](Clip& c) { c.stop(); })
      .art([](Canvas& c, const Clip& self) { drawRangeLoading(c, self.currentFrame()); })
      .build();
}

// The rules of the range: three targets in step order, each played from its
// frame 2 when shot, and one scan area whose readout also starts the step's
// instruction on its "adjust" part.
MissionRecord rangeRecord() {
  // A hit travels through these tables by number: zone T2.h selects scenario 2, which waits 800 ms
  // and then plays T2 from frame 2. The numbers in zones, scenarioDelayMs and scenarios must
  // therefore agree.
  MissionRecord r;
  r.index = -1;
  r.title = "TUTORIAL";
  r.pay = 0;
  r.punchline = ".";
  r.form = ResolverForm::Practice;
  r.zones = {{"T1.h", 1}, {"T2.h", 2}, {"T3.h", 3}};
  r.delayMs = kT2DelayMs;
  r.scenarioDelayMs = {{1, kT1DelayMs}, {2, kT2DelayMs}, {3, kT3DelayMs}};
  r.scenarios[1] = {fx::playFrom("T1", 2)};
  r.scenarios[2] = {fx::playFrom("T2", 2)};
  r.scenarios[3] = {fx::playFrom("T3", 2)};
  // One entry serves steps 2 and 3, because both of their panels are placed under the name instr2
  // and both have an adjust label.
  r.scanAreas = {{"scan_area", "scan", "instr2", "adjust"}};
  r.cueUntilInstructed = true;
  return r;
}

// A target first appears on the frame of its own step, so the bottle cannot be hit during step 1.
// Targets stay until just before the last frame, so a hit one remains in view while the later
// steps and the outro play.
void placeRange(ClipBuilder& b) {
  // The range, far to near, with the targets between the roofs and the sandbags.
  b.place("sky", mission_kit::cachedBackdrop("tutorial.sky", drawRangeSky), 1, kLast)
      .place("sky_motion", livingArt("tutorial_sky_motion", drawSkyMotion), 1, kLast)
      .place("city", mission_kit::cachedBackdrop("tutorial.city", drawRangeCity), 1, kLast)
      .place("scan_area", ClipBuilder("scan_area").shape(L::kScanArea).build(), 1, kStep3, 0, 0,
             false)
      .place("T1", dummyTargetDef(), 1, kLast - 1, L::kDummy.x, L::kDummy.y)
      .place("T2", bottleTargetDef(), kStep2, kLast - 1, L::kBottle.x, L::kBottle.y)
      .place("T3", plateTargetDef(), kStep3, kLast - 1, L::kPlate.x, L::kPlate.y)
      .place("foreground", mission_kit::cachedBackdrop("tutorial.fg", drawRangeForeground), 1,
             kLast)
      .place("life", livingArt("tutorial_life", drawRangeLife), 1, kLast);
}

// The steps, the panels above the scope and the frame scripts.
void addRangeTimeline(ClipBuilder& b) {
  // The range stops at 1, 100, 121 and 142. Hits restart it at 101, 122 and 143, each label one
  // frame after a stop: after the first hit it plays 101 to 121 with the step-done panel showing,
  // then halts for step 2. A label placed on the stop frame itself would halt the range again.
  b.frames(kLast)
      .label("continue1", kContinue1)
      .label("continue2", kContinue2)
      .label("continue3", kContinue3)
      .label("skiptut", kSkipTo);
  // Above the scope: the readout, the instructions and the controls.
  b.place("scan", distanceReadoutDef(L::kFarRange), 1, kStep3, L::kReadoutPos.x, L::kReadoutPos.y,
          false)
      .place("instr1", stepOneInstructionDef(), kStep1, kStep2 - 1, L::kInstruction.x,
             L::kInstruction.y)
      .place("instr2", stepTwoInstructionDef(), kStep2, kStep3 - 1, L::kInstruction.x,
             L::kInstruction.y)
      .place("instr2", stepThreeInstructionDef(), kStep3, kStep3, L::kInstruction.x,
             L::kInstruction.y)
      .place("reload_hint", reloadHintDef(), kStep1, kStep3)
      .place("step_done",
             timedArt("step1_done", kStepDoneFrames,
                      [](Canvas& c, int f) {
                        drawStepDone(c, f, "STEP 1 CLEARED", "Next: a bottle on the far roof.");
                      }),
             kContinue1, kStep2 - 1)
      .place("step_done",
             timedArt("step2_done", kStepDoneFrames,
                      [](Canvas& c, int f) {
                        drawStepDone(c, f, "STEP 2 CLEARED", "One more target to go.");
                      }),
             kContinue2, kStep3 - 1)
      .place("btn2", gunArrowDef("btn2", false), kStep2, kStep3, L::kPrevGun.x, L::kPrevGun.y)
      .place("gun_label", gunLabelDef(), kStep2, kStep3, L::kGunLabel.x, L::kGunLabel.y)
      .place("btn1", gunArrowDef("btn1", true), kStep2, kStep3, L::kNextGun.x, L::kNextGun.y)
      .place("mission_title", titleStripDef(), kTitle, kStep1 - 1)
      .place(
          "caption",
          timedArt("tutorial_caption", 80, [](Canvas& c, int f) { drawOpeningCaption(c, f, 80); }),
          kStep1 - 80, kStep1 - 1)
      .place("outro", timedArt("training_complete", kCompleteFrames, drawTrainingComplete),
             kContinue3, kLast)
      .place("loading", loadingDef(), kLoading, kLoading)
      .place("skip_btn", skipButtonDef(), kLoading, kSkipButtonLast, L::kSkipButton.x,
             L::kSkipButton.y);

  // The skip button is placed from this frame through the last step, so hooking its click once
  // here covers the whole span.
  b.script(kLoading,
           [](Clip& range) {
             range.stop();
             if (Clip* skip = range.child("skip_btn")) {
               skip->on(EventKind::Click, "skipfunctiontut", handler<skipfunctiontut>());
             }
           })
      .script(kTitle,
              [](Clip& range) {
                // The title strip is first placed on this frame, so its text can't be set any
                // earlier.
                if (Clip* txt = range.path("mission_title.txt")) {
                  txt->text = GameRoot::of(range).state.missionTitle;
                }
              })
      .script(kTitle + 1,
              [](Clip& range) {
                // The city wakes up below the roof.
                GameRoot& g = GameRoot::of(range);
                // Loops without end. The stopAllSounds call at kMedal ends it, also after a skip,
                // since the skip lands before that frame.
                g.myChannel = g.playSound(g.city_sound, -1);
              })
      .script(kStep1,
              [](Clip& range) {
                range.stop();
                GameRoot::of(range).addMissionStandardsTutorial();
                showGun(range, "gun2");
              })
      .script(kStep2,
              [](Clip& range) {
                range.stop();
                GameRoot::of(range).addMissionStandardsTutorial();
                // The timer starts here and runs on through step 3, until kContinue3 or a skip
                // cancels it.
                startScanTimer(range);
                showGun(range, "gun2");
                // The arrows first exist on this frame and stay through step 3, so their clicks
                // are hooked once. Step 3 calls neither startScanTimer nor showGun: the timer is
                // still running and the player's gun is kept.
                if (Clip* next = range.child("btn1")) {
                  next->on(EventKind::Click, "switchWeapon1", handler<switchWeapon1>());
                }
                if (Clip* prev = range.child("btn2")) {
                  prev->on(EventKind::Click, "switchWeapon2", handler<switchWeapon2>());
                }
              })
      .script(kStep3,
              [](Clip& range) {
                range.stop();
                GameRoot& g = GameRoot::of(range);
                g.addMissionStandardsTutorial();
                // Step 2's adjust part may have left this true. It is cleared so that step 3
                // counts as not yet instructed until its own panel reaches adjust.
                g.state.instrRUN = false;
              })
      .script(kContinue3, [](Clip& range) { cancelScanTimer(range); })
      .script(kMedal,
              [](Clip& range) {
                GameRoot& g = GameRoot::of(range);
                // Sounds are stopped before safetyfirst, so that this call cannot cut off a sound
                // started by it.
                lifecycle::stopAllSounds(g);
                g.safetyfirst();
              })
      .script(kQuiet, [](Clip& range) { lifecycle::stopAllSounds(GameRoot::of(range)); })
      .script(kLeave, [](Clip& range) { GameRoot::of(range).gotoAndPlay(1, scenes::kAppartment); });
}

// The scene and the timeline are handed over as functions for buildMission to run on its own
// builder, which keeps the range's layers apart from its steps.
MissionDefinition rangeMission() {
  MissionDefinition mission;
  mission.record = rangeRecord();
  mission.scene = placeRange;
  mission.controls = Controls::Scope;
  // The scope and its buttons stay from the first step to the last, so the
  // gun tried in step 2 is still shown in step 3.
  mission.playFirst = kStep1;
  mission.playLast = kStep3;
  mission.ownTimeline = addRangeTimeline;
  mission.symbol = "tutorial";
  // The targets are a straw dummy, a bottle and a clay plate over the roofs.
  mission.surfaces.zoneSurfaces = {{"T1.h", mission_kit::Surface::Dust},
                                   {"T2.h", mission_kit::Surface::Glass},
                                   {"T3.h", mission_kit::Surface::Dust}};
  // A band 480 by 60 at the top of the scene, where a shot meets nothing but air.
  mission.surfaces.regions = {mission_kit::rect(mission_kit::Surface::Air, 0, 0, 480, 60)};
  return mission;
}

}  // namespace

const MissionEntry& tutorialMission() {
  // Built on the first call and kept, so the clip on the stage and the rules used on entering the
  // frame come from the same entry.
  static const MissionEntry mission = buildMission(rangeMission());
  return mission;
}

ClipDefPtr tutorialClipDef() {
  return tutorialMission().clip;
}

void enterTutorialFrame(GameRoot& g) {
  // Cleared before the mission is entered, so playing the tutorial again doesn't start with the
  // flag left by the last run.
  g.state.instrRUN = false;
  mission_engine::enterMissionFrame(g, tutorialMission());
}

void skipfunctiontut(GameRoot& g) {
  Clip* range = tutorialClip(g);
  if (!range) return;
  // The jump goes to 144, one past the frame whose script cancels the timer, so it has to be
  // cancelled here.
  cancelScanTimer(*range);
  range->gotoAndPlay("skiptut");
}

void switchWeapon1(GameRoot& g) {
  stepGun(g, +1);
}

void switchWeapon2(GameRoot& g) {
  stepGun(g, -1);
}

}  // namespace v2::tutorial
