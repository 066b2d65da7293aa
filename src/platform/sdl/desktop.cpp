#include "platform/sdl/desktop.hpp"

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <utility>

#include "platform/audio.hpp"
#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/layer_builds.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "platform/file_ops.hpp"
#include "platform/file_store.hpp"
#include "platform/frame_signature.hpp"
#include "platform/key_shortcut.hpp"
#include "platform/key_value_store.hpp"
#include "platform/random.hpp"
#include "platform/sdl/data_dir.hpp"
#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_system.hpp"
#include "platform/stage.hpp"
#include "platform/stage_fit.hpp"

namespace v2 {

std::vector<KeyBinding> defaultKeyBindings() {
  return {
      {SDLK_SPACE, "firebtn", {EventKind::TouchBegin}},
      {SDLK_r, "reload_btn", {EventKind::TouchBegin}},
      {SDLK_ESCAPE, "open_menu", {EventKind::Press, EventKind::Release, EventKind::Click}},
  };
}

namespace {

// Drawing cost grows with pixels: beyond this the texture is scaled by SDL.
constexpr int kMaxDrawWidth = 1920;
constexpr int kMaxDrawHeight = 1080;
// A slow frame is followed by at most this many ticks; time beyond is dropped.
constexpr int kMaxTicksPerFrame = 4;
// What a frame may spend building cached layers, so that with the rest of
// the frame it stays within a tick; what does not fit waits for the next.
constexpr double kBuildBudgetMs = 12;

// printf into a string (messages only: long ones are cut short).
[[gnu::format(printf, 1, 2)]] std::string format(const char* fmt, ...) {
  char buffer[1024];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(buffer, sizeof buffer, fmt, args);
  va_end(args);
  return buffer;
}

void logLine(const std::string& s) {
  std::fprintf(stderr, "varnley2: %s\n", s.c_str());
}

bool displayNamed() {
#if defined(__EMSCRIPTEN__)
  return true;  // the page is the display
#endif
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

// SDL falls back to drivers without a window when the display cannot be
// opened; those count as no display unless asked for by name.
bool windowlessDriver() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* wanted = std::getenv("SDL_VIDEODRIVER");
  if (!driver || (wanted && *wanted)) return false;
  const std::string name = driver;
  return name == "offscreen" || name == "dummy";
}

std::string displayNames() {
  std::string names;
  for (const char* var : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* v = std::getenv(var);
    if (!v || !*v) continue;
    if (!names.empty()) names += ", ";
    names += format("%s=%s", var, v);
  }
  return names;
}

void reportNoDisplay() {
  logLine(
      "no display found. Run it on a desktop session, or use --headless to play without a "
      "window.");
}

// The drawing size for an output of w by h pixels: the same, or scaled down
// evenly to fit the cap.
SDL_Point drawSizeFor(int w, int h) {
  w = std::max(1, w);
  h = std::max(1, h);
  const double f = std::min(
      {1.0, static_cast<double>(kMaxDrawWidth) / w, static_cast<double>(kMaxDrawHeight) / h});
  return {std::max(1, static_cast<int>(w * f + 0.5)), std::max(1, static_cast<int>(h * f + 0.5))};
}

// SDL_Init and SDL_Quit around everything else.
struct SdlVideo {
  bool ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
  ~SdlVideo() { SDL_Quit(); }
};

struct WindowDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// Real touch fingers as small numbers from 1 up (0 is the mouse), reused
// once lifted.
class FingerIds {
 public:
  int press(SDL_TouchID touch, SDL_FingerID finger) {
    lift(touch, finger);
    int id = 1;
    while (std::any_of(ids_.begin(), ids_.end(), [id](const auto& kv) { return kv.second == id; }))
      ++id;
    ids_[{touch, finger}] = id;
    return id;
  }
  int find(SDL_TouchID touch, SDL_FingerID finger) const {
    const auto it = ids_.find({touch, finger});
    return it == ids_.end() ? -1 : it->second;
  }
  void lift(SDL_TouchID touch, SDL_FingerID finger) { ids_.erase({touch, finger}); }
  // Every finger still down, lifted at once (the window lost its focus).
  std::vector<int> liftAll() {
    std::vector<int> out;
    for (const auto& kv : ids_) out.push_back(kv.second);
    ids_.clear();
    return out;
  }

 private:
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> ids_;
};

// CPU time of this thread in milliseconds: what drawing and presenting cost,
// whatever else the machine is doing (background sound synthesis included).
double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Frame statistics of a frames-mode run: per tick, the CPU time of deciding,
// drawing and presenting its frame, and whether it was drawn at all.
struct FrameStats {
  double cpuTotal = 0;
  double cpuWorst = 0;
  int worstTick = 0;
  double wallTotal = 0;
  double drawnCpuTotal = 0;
  double skippedCpuTotal = 0;
  double paintTotal = 0;  // wall time of drawn frames: into the texture, then to the window
  double presentTotal = 0;
  int count = 0;
  int skipped = 0;
  int held = 0;  // drawn with layers still in the making, so not shown
  void add(double cpuMs, double wallMs, bool drawn, bool shown, double paintMs, double presentMs) {
    ++count;
    if (drawn && !shown) ++held;
    cpuTotal += cpuMs;
    wallTotal += wallMs;
    if (cpuMs > cpuWorst) {
      cpuWorst = cpuMs;
      worstTick = count;
    }
    if (drawn) {
      drawnCpuTotal += cpuMs;
      paintTotal += paintMs;
      presentTotal += presentMs;
    } else {
      ++skipped;
      skippedCpuTotal += cpuMs;
    }
  }
};

class DesktopLoop {
 public:
  // `windowPixels`: the frame may go into the window's own pixels; otherwise
  // `renderer` gives the renderer at once.
  DesktopLoop(const DesktopOptions& options, SDL_Window* window, bool windowPixels,
              std::function<SDL_Renderer*()> renderer, Stage& stage, System& system,
              SdlSystem* reaper, uint64_t start)
      : start_(start),
        options_(options),
        window_(window),
        makeRenderer_(std::move(renderer)),
        stage_(stage),
        system_(system),
        reaper_(reaper),
        frequency_(static_cast<double>(SDL_GetPerformanceFrequency())),
        base_(SDL_GetPerformanceCounter()),
        measureSurface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1)),
        measureCr_(cairo_create(measureSurface_)),
        builds_(kBuildBudgetMs, [this] { return msSince(0); }) {
    if (!windowPixels) renderer_ = makeRenderer_();
  }
  ~DesktopLoop() {
    cairo_destroy(measureCr_);
    cairo_surface_destroy(measureSurface_);
  }
  DesktopLoop(const DesktopLoop&) = delete;
  DesktopLoop& operator=(const DesktopLoop&) = delete;

  // One pass of the real-time loop: the events, the ticks due by now and the
  // frame when anything changed. False once quitting or when drawing failed.
  bool step() {
    drewLast_ = false;
    if (quitting()) return false;
    if (pollEvents()) {
      dirty_ = true;
      gate_.lose();
    }
    if (quitting()) return false;
    const uint64_t now = SDL_GetPerformanceCounter();
    int ran = 0;
    while (ran < kMaxTicksPerFrame && now >= dueTime(base_, ticksSinceBase_ + 1) && !quitting()) {
      stage_.tick();
      ++ticksSinceBase_;
      ++ran;
    }
    if (now >= dueTime(base_, ticksSinceBase_ + 1)) {
      // Too far behind: drop the backlog rather than fast-forward the game.
      base_ = now;
      ticksSinceBase_ = 0;
    }
    if (quitting()) return false;
    if (ran > 0 || dirty_) {
      if (!showFrame(nullptr)) {
        failed_ = true;
        return false;
      }
      dirty_ = false;
    }
    if (reaper_) reaper_->reap();
    return true;
  }

  double msUntilNextTick() const {
    const uint64_t now = SDL_GetPerformanceCounter();
    const uint64_t due = dueTime(base_, ticksSinceBase_ + 1);
    return now < due ? static_cast<double>(due - now) * 1000.0 / frequency_ : 0.0;
  }
  bool failed() const { return failed_; }
  bool drewLast() const { return drewLast_; }

  // Ticks as fast as they go, showing each frame, then writes the screenshot
  // and reports what the frames cost.
  int runFrames() {
    FrameStats stats;
    std::string shotError;
    const int frames = options_.frames;
    for (int i = 0; i < std::max(1, frames) && !quitting(); ++i) {
      if (pollEvents()) gate_.lose();
      if (quitting()) break;
      if (frames > 0) stage_.tick();
      const bool last = i == std::max(1, frames) - 1;
      const uint64_t start = SDL_GetPerformanceCounter();
      const double cpuStart = threadCpuMs();
      if (!showFrame(last && !options_.screenshot.empty() ? &shotError : nullptr)) return 1;
      // Writing the screenshot is not part of showing the frame.
      stats.add(threadCpuMs() - cpuStart - shotCpuMs_, msSince(start), drewLast_,
                builds_.complete(), paintMs_, presentMs_);
      if (reaper_) reaper_->reap();
    }
    if (stats.count > 0) {
      const int drawn = stats.count - stats.skipped;
      logLine(format(
          "%d ticks at %dx%d: drawing and presenting took %.2f ms of CPU a tick on average "
          "(%.2f ms wall), slowest %.2f ms (tick %d); %d frames unchanged and not drawn "
          "(%.0f %%, %.3f ms each), %d held while their layers were built; a drawn frame "
          "%.2f ms of CPU (drawing %.2f ms, presenting %.2f ms wall); the first frame was on "
          "the screen %.0f ms after the start",
          stats.count, drawSize_.x, drawSize_.y, stats.cpuTotal / stats.count,
          stats.wallTotal / stats.count, stats.cpuWorst, stats.worstTick, stats.skipped,
          100.0 * stats.skipped / stats.count,
          stats.skipped > 0 ? stats.skippedCpuTotal / stats.skipped : 0.0, stats.held,
          drawn > 0 ? stats.drawnCpuTotal / drawn : 0.0, drawn > 0 ? stats.paintTotal / drawn : 0.0,
          drawn > 0 ? stats.presentTotal / drawn : 0.0, firstShownMs_));
    }
    if (!options_.screenshot.empty()) {
      if (!shotError.empty()) {
        logLine(shotError);
        return 1;
      }
      if (stats.count < std::max(1, frames)) {
        logLine("quit before the last frame; no screenshot written");
        return 1;
      }
    }
    return 0;
  }

 private:
  bool quitting() const {
    const System* s = stage_.services().system;
    return s ? s->quitRequested() : system_.quitRequested();
  }
  // The path the game itself quits by.
  void requestQuit() {
    if (System* s = stage_.services().system) s->quit();
    system_.quit();
  }

  uint64_t dueTime(uint64_t base, uint64_t tick) const {
    return base + static_cast<uint64_t>(static_cast<double>(tick) * frequency_ / Stage::kFps);
  }
  double msSince(uint64_t start) const {
    return static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 / frequency_;
  }

  void pressKey(SDL_Keycode key) {
    for (const KeyBinding& b : options_.keys) {
      if (b.key == key) pressShortcut(stage_, b.clipName, b.kinds);
    }
  }

  // Handles the events waiting; true when the window needs drawing again.
  bool pollEvents() {
    bool dirty = false;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          requestQuit();
          break;
        case SDL_WINDOWEVENT:
          switch (e.window.event) {
            // The game leaves when it goes to the background, as on a phone.
            // SDL also hides and shows the window by itself when it remakes it
            // for a GL renderer, so only a window still hidden counts.
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN:
              if (inBackground()) requestQuit();
              break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
              // A button, finger or key held while the window lost focus is
              // never released.
              if (mouseHeld_) {
                mouseHeld_ = false;
                stage_.pointer(Stage::PointerKind::Up, 0, lastMouse_.x, lastMouse_.y);
              }
              for (int id : fingers_.liftAll()) {
                const Point at = stage_.fingerPosition(id);
                stage_.pointer(Stage::PointerKind::Up, id, at.x, at.y);
              }
              if (enterHeld_) {
                enterHeld_ = false;
                stage_.keyUp(Stage::Key::Enter);
              }
              break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_EXPOSED:
              dirty = true;
              break;
            default:
              break;
          }
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
          // A press on the bars around the stage goes nowhere.
          mouseHeld_ = mapMouse(Stage::PointerKind::Down, e.button.x, e.button.y);
          break;
        case SDL_MOUSEMOTION:
          if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) break;
          mapMouse(Stage::PointerKind::Move, e.motion.x, e.motion.y);
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
              !mouseHeld_)
            break;
          mouseHeld_ = false;
          mapMouse(Stage::PointerKind::Up, e.button.x, e.button.y);
          break;
        case SDL_FINGERDOWN: {
          const int id = fingers_.press(e.tfinger.touchId, e.tfinger.fingerId);
          if (!touch(Stage::PointerKind::Down, id, e.tfinger)) {
            fingers_.lift(e.tfinger.touchId, e.tfinger.fingerId);
          }
          break;
        }
        case SDL_FINGERMOTION: {
          const int id = fingers_.find(e.tfinger.touchId, e.tfinger.fingerId);
          if (id > 0) touch(Stage::PointerKind::Move, id, e.tfinger);
          break;
        }
        case SDL_FINGERUP: {
          const int id = fingers_.find(e.tfinger.touchId, e.tfinger.fingerId);
          if (id > 0) touch(Stage::PointerKind::Up, id, e.tfinger);
          fingers_.lift(e.tfinger.touchId, e.tfinger.fingerId);
          break;
        }
        case SDL_KEYDOWN:
          keyDown(e.key);
          break;
        case SDL_KEYUP:
          if ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
              enterHeld_) {
            enterHeld_ = false;
            stage_.keyUp(Stage::Key::Enter);
          }
          break;
        default:
          break;
      }
    }
    return dirty;
  }

  // F11 toggles full screen; the arrows move the focus ring (held, they
  // repeat); Enter goes down and up on the focused button as a finger
  // would; the other keys stand in for their controls.
  void keyDown(const SDL_KeyboardEvent& k) {
    const SDL_Keycode key = k.keysym.sym;
    switch (key) {
      case SDLK_LEFT:
        stage_.keyDown(Stage::Key::Left);
        return;
      case SDLK_RIGHT:
        stage_.keyDown(Stage::Key::Right);
        return;
      case SDLK_UP:
        stage_.keyDown(Stage::Key::Up);
        return;
      case SDLK_DOWN:
        stage_.keyDown(Stage::Key::Down);
        return;
      default:
        break;
    }
    if (k.repeat != 0) return;
    if (key == SDLK_F11) {
      const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
      if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        logLine(format("cannot toggle full screen: %s", SDL_GetError()));
      }
      return;
    }
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
      if (!enterHeld_) {
        enterHeld_ = true;
        stage_.keyDown(Stage::Key::Enter);
      }
      return;
    }
    pressKey(key);
  }

  bool inBackground() const {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    return (flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0 ||
           (flags & SDL_WINDOW_SHOWN) == 0;
  }

  // Window units to stage units, as the stage is presented (see
  // windowToStage). A press on the bars is dropped: false; a finger already
  // down that moves or lifts there is held to the stage's edge.
  bool toStage(Stage::PointerKind kind, int finger, Point window, int w, int h) {
    if (w <= 0 || h <= 0) return false;
    const StagePoint p = windowToStage(stage_.fit(), w, h, window);
    if (kind == Stage::PointerKind::Down && !p.onStage) return false;
    if (finger == 0) lastMouse_ = p.point;
    stage_.pointer(kind, finger, p.point.x, p.point.y);
    return true;
  }

  bool mapMouse(Stage::PointerKind kind, int wx, int wy) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return toStage(kind, 0, {static_cast<double>(wx), static_cast<double>(wy)}, w, h);
  }

  // Touch positions come normalised to the window.
  bool touch(Stage::PointerKind kind, int finger, const SDL_TouchFingerEvent& t) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const double x = std::clamp(static_cast<double>(t.x), 0.0, 1.0) * w;
    const double y = std::clamp(static_cast<double>(t.y), 0.0, 1.0) * h;
    return toStage(kind, finger, {x, y}, w, h);
  }

  // The window's pixels are drawn into directly while the stage's place in
  // the window is no larger than the drawing cap and the window's surface
  // holds pixels as Cairo draws them: the frame is then neither copied nor
  // scaled by a renderer, only sent to the display. Otherwise (or once the
  // window grew past the cap) a renderer scales a texture into the window.
  SDL_Surface* windowSurface() {
    if (renderer_) return nullptr;
    SDL_Surface* s = SDL_GetWindowSurface(window_);
    if (s && s->format->format == SDL_PIXELFORMAT_RGB888) return s;
    if (s) {
      logLine(format("the window holds %s pixels: drawing through a renderer",
                     SDL_GetPixelFormatName(s->format->format)));
    }
    return nullptr;
  }

  // A renderer from now on; false when none can be made.
  bool useRenderer() {
    if (renderer_) return true;
    renderer_ = makeRenderer_();
    windowDirect_ = false;
    gate_.lose();
    return renderer_ != nullptr;
  }

  // Finds the stage's place in the window and makes what the frame is drawn
  // into match its pixel size (capped). False on failure.
  bool fitOutput() {
    int ow = 0;
    int oh = 0;
    SDL_Surface* direct = windowSurface();
    if (direct) {
      ow = direct->w;
      oh = direct->h;
    } else if (!renderer_ && !useRenderer()) {
      return false;
    } else if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) {
      SDL_GetWindowSize(window_, &ow, &oh);
    }
    const Rect view = stageViewport(stage_.fit(), ow, oh);
    const SDL_Rect place{static_cast<int>(view.x), static_cast<int>(view.y),
                         static_cast<int>(view.width), static_cast<int>(view.height)};
    if (place.x != viewport_.x || place.y != viewport_.y || place.w != viewport_.w ||
        place.h != viewport_.h) {
      viewport_ = place;
      barsDrawn_ = false;
      gate_.lose();  // the bars come or go: the whole window is drawn again
    }
    const SDL_Point size = drawSizeFor(place.w, place.h);
    if (direct) {
      const bool fits = size.x == place.w && size.y == place.h && place.x >= 0 && place.y >= 0 &&
                        place.x + place.w <= direct->w && place.y + place.h <= direct->h;
      if (!fits) return useRenderer() && fitOutput();
      if (!windowDirect_ || size.x != drawSize_.x || size.y != drawSize_.y) {
        windowDirect_ = true;
        newDrawSize(size);
      }
      return true;
    }
    if (texture_ && size.x == drawSize_.x && size.y == drawSize_.y) return true;
    texture_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     size.x, size.y));
    if (!texture_) {
      logLine(format("cannot create the drawing texture: %s", SDL_GetError()));
      return false;
    }
    newDrawSize(size);
    return true;
  }

  void newDrawSize(SDL_Point size) {
    drawSize_ = size;
    // Cached layers were drawn for the old scale, and the new output holds nothing yet.
    cache_.clear();
    builds_.clear();
    gate_.lose();
  }

  // Shows the stage's frame: when it would look like the one on screen, the
  // window keeps that one and nothing is drawn or presented; otherwise the
  // frame is drawn and presented. With `shotError` the frame is always drawn
  // and read back into the screenshot (an error message lands there).
  bool showFrame(std::string* shotError) {
    if (!fitOutput()) return false;
    uint64_t signature = 0;
    {
      CairoCanvas measure(measureCr_, measureCache_);
      signature = stage_.frameSignature(measure);
    }
    drewLast_ = shotError || gate_.needsDrawing(signature);
    if (!drewLast_) return true;
    if (!drawFrame(shotError)) return false;
    gate_.drawn(signature, builds_.complete());
    return true;
  }

  // Draws the stage into `pixels` (drawSize_, RGB888 rows `pitch` bytes apart).
  void paintStage(void* pixels, int pitch, bool shot) {
    // Cairo's RGB24 is SDL's RGB888: 32 bits a pixel, the top byte unused.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        static_cast<unsigned char*>(pixels), CAIRO_FORMAT_RGB24, drawSize_.x, drawSize_.y, pitch);
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
      cairo_t* cr = cairo_create(surface);
      // The pixels hold anything (an older frame): start from black.
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_paint(cr);
      setStageTransform(cr, drawSize_.x, drawSize_.y);
      builds_.beginFrame(shot);
      {
        CairoCanvas canvas(cr, cache_);
        canvas.setBuilds(&builds_);
        stage_.draw(canvas);
      }
      cairo_destroy(cr);
      cairo_surface_flush(surface);
    }
    cairo_surface_destroy(surface);
  }

  // Draws the stage and presents it; with `shotError`, reads the frame back
  // into the screenshot first (an error message lands there).
  bool drawFrame(std::string* shotError) {
    return windowDirect_ ? drawIntoWindow(shotError) : drawThroughRenderer(shotError);
  }

  // Into the window's own pixels, then only the stage's place in the window
  // (the whole window when the bars around it changed) goes to the display.
  bool drawIntoWindow(std::string* shotError) {
    const uint64_t paintStart = SDL_GetPerformanceCounter();
    SDL_Surface* ws = SDL_GetWindowSurface(window_);
    if (!ws || (SDL_MUSTLOCK(ws) && SDL_LockSurface(ws) != 0)) {
      logLine(format("cannot reach the window's pixels: %s", SDL_GetError()));
      return false;
    }
    const bool bars = !barsDrawn_;
    if (bars) SDL_FillRect(ws, nullptr, SDL_MapRGB(ws->format, 0, 0, 0));
    unsigned char* at = static_cast<unsigned char*>(ws->pixels) +
                        static_cast<std::ptrdiff_t>(viewport_.y) * ws->pitch + viewport_.x * 4;
    paintStage(at, ws->pitch, shotError != nullptr);
    if (SDL_MUSTLOCK(ws)) SDL_UnlockSurface(ws);
    paintMs_ = msSince(paintStart);
    presentMs_ = 0;
    if (!builds_.complete()) return true;  // not shown: layers are missing

    if (shotError) {
      const double shotStart = threadCpuMs();
      *shotError = writeScreenshot(ws);
      shotCpuMs_ = threadCpuMs() - shotStart;
    }
    const uint64_t presentStart = SDL_GetPerformanceCounter();
    const int sent = bars ? SDL_UpdateWindowSurface(window_)
                          : SDL_UpdateWindowSurfaceRects(window_, &viewport_, 1);
    if (sent != 0) {
      logLine(format("cannot show the frame: %s", SDL_GetError()));
      return false;
    }
    barsDrawn_ = true;
    presentMs_ = msSince(presentStart);
    if (firstShownMs_ < 0) firstShownMs_ = msSince(start_);
    return true;
  }

  // Into the streaming texture, which the renderer copies (and scales) into
  // the window.
  bool drawThroughRenderer(std::string* shotError) {
    const uint64_t paintStart = SDL_GetPerformanceCounter();
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) != 0) {
      logLine(format("cannot lock the drawing texture: %s", SDL_GetError()));
      return false;
    }
    paintStage(pixels, pitch, shotError != nullptr);
    SDL_UnlockTexture(texture_.get());
    paintMs_ = msSince(paintStart);
    presentMs_ = 0;
    if (!builds_.complete()) return true;  // not shown: layers are missing

    const uint64_t presentStart = SDL_GetPerformanceCounter();
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_.get(), nullptr, &viewport_);
    if (shotError) {
      const double shotStart = threadCpuMs();
      *shotError = writeScreenshot(nullptr);
      shotCpuMs_ = threadCpuMs() - shotStart;
    }
    SDL_RenderPresent(renderer_);
    presentMs_ = msSince(presentStart);
    if (firstShownMs_ < 0) firstShownMs_ = msSince(start_);
    return true;
  }

  // Reads back what was drawn: from the window's pixels (`window`), or from
  // the renderer before presenting, when it is still there.
  std::string writeScreenshot(SDL_Surface* window) {
    int w = 0;
    int h = 0;
    if (window) {
      w = window->w;
      h = window->h;
    } else if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
      return format("cannot read the window size: %s", SDL_GetError());
    }
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    std::string error;
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    if (window) {
      for (int y = 0; y < h; ++y) {
        std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride,
                    static_cast<const unsigned char*>(window->pixels) +
                        static_cast<std::ptrdiff_t>(y) * window->pitch,
                    static_cast<std::size_t>(w) * 4);
      }
    } else if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, data, stride) !=
               0) {
      error = format("cannot read the frame back: %s", SDL_GetError());
    }
    if (error.empty()) {
      cairo_surface_mark_dirty(image);
      const std::filesystem::path path(options_.screenshot);
      std::error_code ec;
      if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
      if (!writePng(image, options_.screenshot)) {
        error = format("cannot write the screenshot %s", options_.screenshot.c_str());
      }
    }
    cairo_surface_destroy(image);
    return error;
  }

  const uint64_t start_;  // when the desktop began opening
  double firstShownMs_ = -1;
  const DesktopOptions& options_;
  SDL_Window* window_;
  std::function<SDL_Renderer*()> makeRenderer_;  // the session's renderer, made on first use
  SDL_Renderer* renderer_ = nullptr;             // null while the window is drawn into directly
  bool windowDirect_ = false;                    // the frame goes into the window's own pixels
  bool barsDrawn_ = false;                       // the bars around the stage are on the display
  Stage& stage_;
  System& system_;
  SdlSystem* reaper_;  // the desktop's system, whose openers are collected each frame
  const double frequency_;
  uint64_t base_;  // the real-time loop: when tick ticksSinceBase_ was due
  uint64_t ticksSinceBase_ = 0;
  bool dirty_ = true;
  bool failed_ = false;
  TexturePtr texture_;
  SDL_Point drawSize_{0, 0};
  SDL_Rect viewport_{0, 0, 0, 0};  // where the stage lands in the window, in pixels
  SurfaceCache cache_;
  FingerIds fingers_;
  bool mouseHeld_ = false;
  bool enterHeld_ = false;
  Point lastMouse_;
  double paintMs_ = 0;  // the last frame's drawing and presenting times
  double presentMs_ = 0;
  double shotCpuMs_ = 0;  // what writing the screenshot took
  // Text is measured for the frame digest on a canvas of its own, with a
  // cache of its own: a canvas tells its cache the size of its output.
  cairo_surface_t* measureSurface_;
  cairo_t* measureCr_;
  SurfaceCache measureCache_;
  LayerBuilds builds_;
  FrameGate gate_;
  bool drewLast_ = false;
};

uint64_t timeSeed() {
  std::random_device device;
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  return (static_cast<uint64_t>(device()) << 32) ^ static_cast<uint64_t>(now);
}

}  // namespace

struct DesktopSession::Parts {
  DesktopOptions options;
  uint64_t start = 0;  // when the desktop began opening
  // Declared first so that SDL_Quit comes after everything else is gone.
  std::unique_ptr<SdlVideo> video;
  WindowPtr window;
  RendererPtr renderer_;
  bool windowPixels = false;  // frames go into the window's own pixels
  // The renderer, made on first use (logged; null, logged, when none can be).
  SDL_Renderer* renderer() {
    if (renderer_) return renderer_.get();
    const Uint32 first =
        options.softwareRenderer ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    renderer_.reset(SDL_CreateRenderer(window.get(), -1, first));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window.get(), -1, 0));
    if (!renderer_) {
      logLine(format("cannot create a renderer: %s", SDL_GetError()));
      return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    int pw = 0;
    int ph = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
    const char* driver = SDL_GetCurrentVideoDriver();
    logLine(format("video driver %s, renderer %s, window %dx%d pixels", driver ? driver : "?",
                   info.name ? info.name : "?", pw, ph));
    return renderer_.get();
  }
  std::unique_ptr<SdlAudio> audio;
  PosixFileOps fileOps;  // the desktop's store reads and writes through these
  std::unique_ptr<KeyValueStore> store;
  std::unique_ptr<System> system;
  SdlSystem* desktopSystem = nullptr;  // `system` when it is the desktop's own
  std::unique_ptr<SeededRandom> random;
  Services services;
  // After the services, so the game is gone before they are.
  std::unique_ptr<Stage> stage;
  std::unique_ptr<DesktopLoop> loop;
};

std::unique_ptr<DesktopSession> DesktopSession::open(const DesktopOptions& options,
                                                     DeviceServices device) {
  auto parts = std::make_unique<Parts>();
  parts->options = options;
  parts->start = SDL_GetPerformanceCounter();
  if (!displayNamed()) {
    reportNoDisplay();
    return nullptr;
  }
  // The window surface is written directly rather than through a hidden GL
  // texture, which costs 8 to 25 ms a frame without a GPU.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Touches and the mouse each arrive once, as themselves.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Minimising means leaving the game, so a fullscreen window must not
  // minimise itself when it merely loses focus.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");

  parts->video = std::make_unique<SdlVideo>();
  if (!parts->video->ok || windowlessDriver()) {
    reportNoDisplay();
    const bool ok = parts->video->ok;
    logLine(format("(%s could not be opened%s%s)", displayNames().c_str(), ok ? "" : ": ",
                   ok ? "" : SDL_GetError()));
    return nullptr;
  }

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  parts->window.reset(SDL_CreateWindow("Varnley 2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       std::max(1, options.width), std::max(1, options.height),
                                       flags));
  if (!parts->window) {
    reportNoDisplay();
    logLine(format("(SDL: %s)", SDL_GetError()));
    return nullptr;
  }
  // Cairo draws on the CPU: where the window's own pixels are laid out as
  // Cairo draws them, the frame is drawn straight into them and nothing
  // copies it again. Otherwise the software renderer copies the frame to the
  // window; SDL_RENDER_DRIVER still picks another.
  const char* driver = SDL_GetCurrentVideoDriver();
  int pw = 0;
  int ph = 0;
  bool direct = false;
#if !defined(__EMSCRIPTEN__)
  const char* wantedRenderer = std::getenv("SDL_RENDER_DRIVER");
  if (options.softwareRenderer && !(wantedRenderer && *wantedRenderer)) {
    SDL_Surface* surface = SDL_GetWindowSurface(parts->window.get());
    direct = surface && surface->format->format == SDL_PIXELFORMAT_RGB888;
    if (surface) {
      pw = surface->w;
      ph = surface->h;
    }
  }
#endif
  parts->windowPixels = direct;
  if (direct) {
    logLine(format("video driver %s, drawing into the window's pixels, window %dx%d pixels",
                   driver ? driver : "?", pw, ph));
  } else if (!parts->renderer()) {
    return nullptr;
  }

  // Silent when there is no sound device: the game plays on without sound.
  parts->audio = SdlAudio::open();
  if (device.system) {
    parts->system = std::move(device.system);
  } else {
    auto own = std::make_unique<SdlSystem>();
    parts->desktopSystem = own.get();
    parts->system = std::move(own);
  }
  if (device.store) {
    parts->store = std::move(device.store);
  } else {
    bool fellBack = false;
    const std::string dataDir = saveFolder(options.dataDir, fellBack);
    if (fellBack) logLine("no home folder found: saving in '" + dataDir + "'");
    auto fileStore = std::make_unique<FileStore>(dataDir, parts->fileOps);
    fileStore->removeStaleTemporaries();
    parts->store = std::move(fileStore);
  }
  parts->random = std::make_unique<SeededRandom>(timeSeed());
  parts->services.audio = parts->audio.get();
  parts->services.store = parts->store.get();
  parts->services.system = parts->system.get();
  parts->services.random = parts->random.get();
  parts->services.settingsStore = parts->store.get();
  return std::unique_ptr<DesktopSession>(new DesktopSession(std::move(parts)));
}

DesktopSession::DesktopSession(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

DesktopSession::~DesktopSession() {
  endGame();
}

void DesktopSession::startGame(const std::function<void(Stage&)>& build) {
  endGame();
  Parts& p = *parts_;
  p.stage = std::make_unique<Stage>(p.services);
  build(*p.stage);
  p.loop = std::make_unique<DesktopLoop>(
      p.options, p.window.get(), p.windowPixels, [&p] { return p.renderer(); }, *p.stage, *p.system,
      p.desktopSystem, p.start);
}

void DesktopSession::endGame() {
  Parts& p = *parts_;
  // Nothing may still be playing from the game's sounds once the game is gone.
  if (p.audio) p.audio->stopAll();
  p.loop.reset();
  p.stage.reset();
}

bool DesktopSession::hasGame() const {
  return parts_->loop != nullptr;
}

Stage* DesktopSession::stage() const {
  return parts_->stage.get();
}

System& DesktopSession::system() {
  return *parts_->system;
}

bool DesktopSession::step() {
  return parts_->loop && parts_->loop->step();
}

bool DesktopSession::failed() const {
  return parts_->loop && parts_->loop->failed();
}

bool DesktopSession::drewFrame() const {
  return parts_->loop && parts_->loop->drewLast();
}

double DesktopSession::msUntilNextTick() const {
  return parts_->loop ? parts_->loop->msUntilNextTick() : 0.0;
}

int DesktopSession::runFrames() {
  return parts_->loop ? parts_->loop->runFrames() : 1;
}

int runDesktop(const DesktopOptions& options, const std::function<void(Stage&)>& build) {
  std::unique_ptr<DesktopSession> session = DesktopSession::open(options);
  if (!session) return 1;
  session->startGame(build);
  if (options.frames >= 0) return session->runFrames();
  while (session->step()) {
    const double ms = session->msUntilNextTick();
    if (ms >= 1.0) SDL_Delay(static_cast<Uint32>(ms));
  }
  return session->failed() ? 1 : 0;
}

}  // namespace v2
