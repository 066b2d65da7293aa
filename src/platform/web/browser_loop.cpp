#include "platform/web/browser_loop.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "platform/stage.hpp"
#include "platform/web/browser_storage.hpp"
#include "platform/web/browser_system.hpp"
#include "platform/web/web_store.hpp"

namespace {

// clang-format off
EM_JS(int, varnley_page_width, (), { return window.innerWidth | 0; });
// clang-format on
// clang-format off
EM_JS(int, varnley_page_height, (), { return window.innerHeight | 0; });
// clang-format on

}  // namespace

namespace v2 {

namespace {

// What the page's frames cost, measured with the page's clock around the step.
struct StepTimes {
  int steps = 0;
  int drawn = 0;
  double drawnMs = 0;
  double drawnWorstMs = 0;
  double allMs = 0;
};

// Everything the browser's main loop uses: it outlives main, whose stack is
// gone once the loop starts.
struct BrowserLoop {
  DesktopOptions options;
  std::function<void(Stage&)> build;
  LocalStorageSlots slots;
  BrowserSystem* system = nullptr;  // owned by the session
  std::unique_ptr<DesktopSession> session;
  bool hidden = false;
  StepTimes times;
  std::string report;
};

BrowserLoop* loop = nullptr;

void step(void*) {
  BrowserLoop& l = *loop;
  if (l.hidden) return;
  if (!l.session->hasGame()) {
    l.system->clearQuit();
    l.session->startGame(l.build);
  }
  const double start = emscripten_get_now();
  const bool going = l.session->step();
  const double ms = emscripten_get_now() - start;
  ++l.times.steps;
  l.times.allMs += ms;
  if (l.session->drewFrame()) {
    ++l.times.drawn;
    l.times.drawnMs += ms;
    l.times.drawnWorstMs = std::max(l.times.drawnWorstMs, ms);
  }
  if (going) return;
  if (l.session->failed()) {
    std::fprintf(stderr, "varnley2: the frame could not be drawn; the game stops\n");
    emscripten_cancel_main_loop();
    return;
  }
  // The game quit: the page cannot close, so it starts again at the next step.
  l.session->endGame();
}

}  // namespace

Stage* browserStage() {
  return loop && loop->session ? loop->session->stage() : nullptr;
}

int runInBrowser(const DesktopOptions& options, std::function<void(Stage&)> build) {
  loop = new BrowserLoop;  // lives as long as the page
  loop->options = options;
  // The window is the page's canvas, which its stylesheet stretches over the
  // page; SDL follows that box, at the device's pixel ratio.
  loop->options.width = std::max(1, varnley_page_width());
  loop->options.height = std::max(1, varnley_page_height());
  loop->options.fullscreen = false;
  // The page's software frame covers only its CSS pixels, not the device's.
  loop->options.softwareRenderer = false;
  loop->build = std::move(build);
  DeviceServices device;
  device.store = std::make_unique<WebStore>(loop->slots);
  auto system = std::make_unique<BrowserSystem>();
  loop->system = system.get();
  device.system = std::move(system);
  loop->session = DesktopSession::open(loop->options, std::move(device));
  if (!loop->session) return 1;
  loop->session->startGame(loop->build);
  // 0 fps: once a display frame; the step itself decides which ticks are due.
  emscripten_set_main_loop_arg(step, loop, 0, 1);
  return 0;
}

}  // namespace v2

// Called by the page (see page.js).
extern "C" {

// The page was hidden (0) or shown again (1). Hidden, the game quits at once,
// since the browser may never run another frame of it.
EMSCRIPTEN_KEEPALIVE void varnley_page_shown(int shown) {
  if (!v2::loop || !v2::loop->session) return;
  v2::loop->hidden = shown == 0;
  if (v2::loop->hidden) v2::loop->session->endGame();
}

// {"steps", "drawn", "drawnMs", "drawnWorstMs", "stepMs"}: the steps since the
// last reset, those that drew a frame and their average and slowest times,
// and the average of all steps, in milliseconds.
EMSCRIPTEN_KEEPALIVE const char* varnley_step_times() {
  if (!v2::loop) return "{}";
  const v2::StepTimes& t = v2::loop->times;
  char buffer[256];
  std::snprintf(buffer, sizeof buffer,
                "{\"steps\":%d,\"drawn\":%d,\"drawnMs\":%.3f,\"drawnWorstMs\":%.3f,"
                "\"stepMs\":%.3f}",
                t.steps, t.drawn, t.drawn > 0 ? t.drawnMs / t.drawn : 0.0, t.drawnWorstMs,
                t.steps > 0 ? t.allMs / t.steps : 0.0);
  v2::loop->report = buffer;
  return v2::loop->report.c_str();
}

EMSCRIPTEN_KEEPALIVE void varnley_reset_step_times() {
  if (v2::loop) v2::loop->times = {};
}

}  // extern "C"
