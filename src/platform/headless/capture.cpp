/*
 * Renders a stage off screen: the fitted transform is set on the frame's context before the canvas
 * draws there, so stage coordinates land in the right place in the picture.
 */
#include "platform/headless/capture.hpp"

#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "platform/stage.hpp"
#include "platform/stage_fit.hpp"

namespace v2 {

bool captureStage(const Stage& stage, int w, int h, const std::string& path, SurfaceCache& cache) {
  CairoFrame frame(w, h);
  setStageTransform(frame.context(), stageViewport(stage.fit(), frame.width(), frame.height()));
  CairoCanvas canvas(frame.context(), cache);
  stage.draw(canvas);
  return frame.writePng(path);
}

}  // namespace v2
