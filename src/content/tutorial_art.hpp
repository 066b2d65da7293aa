#pragma once

#include <string>

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace v2 {

// Art of the practice range on the roof: a dawn over the port city, a range
// across two rooftops, its three practice targets, and the panels that teach
// the scope. Stage units (480 by 320); each piece draws at its own origin.
// `t` is a time in ticks (30 per second) for the pieces that move on their own.

namespace tutorial_layout {
// The targets' origins: the foot of each target, on its ground line.
inline constexpr Point kDummy{150, 262};   // T1, on our own roof
inline constexpr Point kBottle{298, 164};  // T2, on a crate on the far roof
inline constexpr Point kPlate{384, 170};   // T3, by the water tower of the far roof
// Hit zones, relative to each target's origin.
inline constexpr Rect kDummyZone{-17, -78, 34, 56};  // sack head and chest
inline constexpr Rect kBottleZone{-4, -17, 8, 17};
inline constexpr Rect kPlateZone{-8, -24, 16, 19};
// The far roof, where the range-finder reads (stage coordinates).
inline constexpr Rect kScanArea{244, 110, 196, 66};
inline constexpr const char* kFarRange = "186 m";
// Where the range readout, the instruction panel and the controls sit.
inline constexpr Point kReadoutPos{380, 38};
inline constexpr Rect kInstruction{8, 8, 300, 64};
inline constexpr Rect kSkipButton{382, 8, 90, 24};
inline constexpr Rect kPrevGun{172, 280, 30, 30};
inline constexpr Rect kNextGun{306, 280, 30, 30};
inline constexpr Rect kGunLabel{204, 280, 100, 30};
// The frames of each target's hit animation (its last frame sends the range on).
inline constexpr int kDummyFrames = 95;
inline constexpr int kBottleFrames = 50;
inline constexpr int kPlateFrames = 26;
// Ticks a target takes to rise into place when it appears.
inline constexpr int kRiseTicks = 12;
}  // namespace tutorial_layout

// The still layers, each drawn whole over the stage (cache them): the sky
// with the low sun, the city and both roofs, and the sandbags in front.
void drawRangeSky(Canvas& c);
void drawRangeCity(Canvas& c);
void drawRangeForeground(Canvas& c);
// What moves on its own: in the sky (behind the city) clouds drifting and
// gulls; over the city the crane's blinking beacon, steam from a vent and the
// range's wind flag.
void drawSkyMotion(Canvas& c, double t);
void drawRangeLife(Canvas& c, double t);

// The practice bottle's shadow, filled, and its body's outline left as the
// current path; the range and the story's far ledge fill it with their glass.
void traceRangeBottle(Canvas& c);

// The targets at their origins. `frame` is the frame of the target's own
// timeline: 1 stands (rising into place while `rise` goes from 0 to 1),
// 2 onward plays the hit.
void drawDummy(Canvas& c, int frame, double t);
void drawBottle(Canvas& c, int frame, double rise);
void drawPlate(Canvas& c, int frame, double rise);

// The loading screen before the range, frames 1 to 30 (it fades out over
// the last ones, uncovering the scene).
void drawRangeLoading(Canvas& c, int frame);

// The title strip of the opening: the band wipes in, holds and leaves over
// `kTitleFrames` frames; the title itself draws in its own box.
inline constexpr int kTitleFrames = 98;
inline constexpr Rect kTitleBox{44, 148, 392, 30};
void drawRangeTitleStrip(Canvas& c, int frame);
void drawRangeTitleText(Canvas& c, const std::string& title, int frame);
// The caption of the opening, fading in and out over the frames 1 to `frames`.
void drawOpeningCaption(Canvas& c, int frame, int frames);

// One page of an instruction panel.
struct InstructionPage {
  std::string kicker;  // "STEP 1 OF 3"
  std::string title;   // "AIM AND FIRE"
  std::string body;
};
// The panel at its origin (tutorial_layout::kInstruction-sized): `in` slides
// it in (0..1), `typed` reveals the body (0..1 of its characters), `flash`
// lights its edge when a new page arrives, and `pages` dots mark a
// sequence of tips with the one at `current` (0-based) lit.
void drawInstruction(Canvas& c, const InstructionPage& page, double in, double typed, double flash,
                     int pages = 0, int current = 0);

// The callout that points at the reload button while it waits.
void drawReloadHint(Canvas& c, double t);
// A banner over the range after a step is done, over its own 20 frames.
inline constexpr int kStepDoneFrames = 20;
void drawStepDone(Canvas& c, int frame, const std::string& title, const std::string& line);
// "HIT" rising from a target `age` ticks after the hit, at `scale`.
void drawHitFloat(Canvas& c, double age, double scale);
// The closing card over its own `kCompleteFrames` frames: the skills learnt
// tick off one by one, then the screen goes dark.
inline constexpr int kCompleteFrames = 102;
void drawTrainingComplete(Canvas& c, int frame);

// The controls: the skip pill and the gun-switch arrows with the gun shown.
void drawSkipButton(Canvas& c, bool pressed);
void drawGunArrow(Canvas& c, bool next, bool pressed, bool enabled);
void drawGunLabel(Canvas& c, int slot, const std::string& name);

}  // namespace v2
