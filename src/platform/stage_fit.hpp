#pragma once

#include "platform/geometry.hpp"

namespace v2 {

// How the 480 by 320 stage fills a window of another shape.
enum class StageFit {
  stretch,       // each axis scaled on its own to fill the window
  proportional,  // scaled by the smaller factor and centred, with black bars
};

// Where the stage lands in a window of w by h units (pixels or window units).
// Proportional bars are split evenly; the picture's edges are on whole units
// so that cached bitmaps land on whole pixels.
Rect stageViewport(StageFit fit, double w, double h);

// A window point on the stage: `point` is the stage point under it, held to
// the stage's edges; `onStage` is false when it lies on a bar (or outside).
struct StagePoint {
  Point point;
  bool onStage = false;
};
StagePoint windowToStage(StageFit fit, double w, double h, Point window);

}  // namespace v2
