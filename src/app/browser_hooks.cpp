// What the page may ask the game in the browser, for its tests: the root's
// scene and frame, and where a named clip stands on the stage, so that taps
// land on real buttons.
#include <emscripten.h>

#include <string>

#include "app/driver.hpp"
#include "app/script_runner.hpp"
#include "game/game_root.hpp"
#include "platform/stage.hpp"
#include "platform/web/browser_loop.hpp"

namespace {

std::string answer;  // the text the last call returned, kept until the next

const char* give(const nlohmann::ordered_json& j) {
  answer = j.dump();
  return answer.c_str();
}

}  // namespace

extern "C" {

// The `frame` report of the headless scripts; null (JSON) without a game.
EMSCRIPTEN_KEEPALIVE const char* varnley_frame() {
  v2::Stage* stage = v2::browserStage();
  const auto* root = stage ? dynamic_cast<const v2::GameRoot*>(stage->root()) : nullptr;
  return give(root ? v2::frameReport(*root) : nlohmann::ordered_json());
}

// The `clip` report of the clip at `path`, with "box": its bounds on the
// 480 by 320 stage ({x, y, width, height}, null without bounds); null (JSON)
// when no clip is there.
EMSCRIPTEN_KEEPALIVE const char* varnley_clip(const char* path) {
  v2::Stage* stage = v2::browserStage();
  if (!stage || !path) return give(nullptr);
  const v2::Driver driver(*stage);
  const v2::Clip* clip = driver.find(path);
  if (!clip) return give(nullptr);
  nlohmann::ordered_json j = v2::clipReport(path, *clip);
  if (const auto box = clip->stageBounds()) {
    j["box"] = {{"x", box->x}, {"y", box->y}, {"width", box->width}, {"height", box->height}};
  } else {
    j["box"] = nullptr;
  }
  return give(j);
}

// How to drag the scope of the contract being played so that its circle
// lands on the clip at `path`: {"grab": {x, y}, "drop": {x, y}} in stage
// points, or {"error": why not}.
EMSCRIPTEN_KEEPALIVE const char* varnley_aim_plan(const char* path) {
  v2::Stage* stage = v2::browserStage();
  if (!stage || !path) return give({{"error", "no game"}});
  const v2::Driver driver(*stage);
  v2::Point grab;
  v2::Point drop;
  std::string error;
  if (!driver.aimPlan(path, grab, drop, error)) return give({{"error", error}});
  return give({{"grab", {{"x", grab.x}, {"y", grab.y}}}, {"drop", {{"x", drop.x}, {"y", drop.y}}}});
}

}  // extern "C"
