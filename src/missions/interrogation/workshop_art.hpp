#pragma once

#include <string>

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

// The interrogation's art: the dim workshop of the sawmill, the saw, the
// prisoner in his four poses, the hero by the door, the push buttons and the
// dialogue panels. Cached: the workshop (one bitmap), the still blade (one
// bitmap per three steps of its turn), the prisoner per pose while he sits
// still, the legs and carriage per pose, the hero once he stands still, the
// buttons per state, the panels and answers per text. Live: the blade's blur and sparks, the
// struggle, the trembling offset, blood, the blackout and the beckoning ring.
namespace v2::interrogation {

// The whole stage.
void drawWorkshop(Canvas& c);
// The saw blade turning at step `frame` (1..6); `running` 0 stands still.
void drawSaw(Canvas& c, int frame, double running);

// The prisoner, his feet on the carriage at the origin: body and chair in
// pose 1 (defiant) to 4 (in the blade); `bodyFrame` is the frame of his body
// animation (the struggle up to 51, then the split).
void drawPrisonerBody(Canvas& c, int pose, int bodyFrame, int tremble);
Rect prisonerBounds();
// His legs and the carriage under the chair.
void drawPrisonerLegs(Canvas& c, int pose);
Rect prisonerLegBounds();

// Blood off the blade (stage coordinates), frame 1..8 of its spray.
void drawBlood(Canvas& c, int frame);
Rect bloodBounds();
// The severed part, lying past the blade (origin at the prisoner's x).
void drawHalf(Canvas& c);
Rect halfBounds();
// The hero at the door: he walks in during the intro and starts the saw.
void drawHero(Canvas& c, int missionFrame);
Rect heroBounds();
// The cut to black of the split, by the body's frame (nothing outside it).
void drawBlackout(Canvas& c, int bodyFrame);

// A push button, w by h: `right` pushes toward the blade. `beckon` rings it
// while the dialogue waits for a push; `pulse` (0..23) paces the ring.
void drawPushButton(Canvas& c, bool right, bool held, bool beckon, int pulse, double w, double h);
// The prisoner's (or, `hero`, the hero's) line in its panel; nothing when empty.
void drawSpeechPanel(Canvas& c, bool hero, const std::string& text, double w, double h);
// Answer `index` (0..2) of a choice point.
void drawAnswerButton(Canvas& c, int index, const std::string& text, double w, double h,
                      bool pressed);

// The results screen's picture (the photo window's size).
void drawInterrogationPhoto(Canvas& c);

}  // namespace v2::interrogation
