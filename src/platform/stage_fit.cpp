/*
 * Fits the stage into a window and maps window points back onto it. windowToStage inverts the
 * rectangle that stageViewport returns, so both need the same fit and size.
 */
#include "platform/stage_fit.hpp"

#include <algorithm>
#include <cmath>

namespace v2 {

namespace {
constexpr double kStageWidth = 480;
constexpr double kStageHeight = 320;
}  // namespace

Rect stageViewport(StageFit fit, double w, double h) {
  w = std::max(w, 0.0);
  h = std::max(h, 0.0);
  if (fit == StageFit::stretch || w <= 0 || h <= 0) return {0, 0, w, h};
  const double scale = std::min(w / kStageWidth, h / kStageHeight);
  // At 960 by 600 the scale is 1.875, giving 900 by 600 at x 30; the min stops rounding from
  // exceeding a fractional window.
  const double vw = std::min(w, std::round(kStageWidth * scale));
  const double vh = std::min(h, std::round(kStageHeight * scale));
  return {std::floor((w - vw) / 2), std::floor((h - vh) / 2), vw, vh};
}

StagePoint windowToStage(StageFit fit, double w, double h, Point window) {
  const Rect view = stageViewport(fit, w, h);
  if (view.empty()) return {};
  // Tested before clamping, which would pull bar points onto the stage.
  const bool inside = view.contains(window);
  const double x = (window.x - view.x) * kStageWidth / view.width;
  const double y = (window.y - view.y) * kStageHeight / view.height;
  return {{std::clamp(x, 0.0, kStageWidth), std::clamp(y, 0.0, kStageHeight)}, inside};
}

}  // namespace v2
