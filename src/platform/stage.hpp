#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/clip.hpp"
#include "platform/geometry.hpp"
#include "platform/stage_fit.hpp"

namespace v2 {

class AudioOut;
class Canvas;
class KeyValueStore;
class Random;
class System;

// The services a backend gives the game. None is owned by the stage.
struct Services {
  AudioOut* audio = nullptr;
  KeyValueStore* store = nullptr;
  System* system = nullptr;
  Random* random = nullptr;
  // Where the player's settings are kept, apart from the saved game (it may
  // be the same object as `store`; none: the defaults, never written).
  KeyValueStore* settingsStore = nullptr;
};

using TimerId = int;

// The frame loop: the display tree, the game clock, timers and input.
// Everything runs on one thread, one tick per displayed frame.
class Stage {
 public:
  static constexpr double kWidth = 480;
  static constexpr double kHeight = 320;
  static constexpr int kFps = 30;

  explicit Stage(Services services = {});
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  Services& services() { return services_; }

  // How the backends present the stage in a window of another shape and map
  // the window's points back onto it.
  StageFit fit() const { return fit_; }
  void setFit(StageFit fit) { fit_ = fit; }

  // Makes a root clip of `def` (or of a Clip subclass made by `make`) and
  // enters its frame 1, running the frame-1 scripts at once.
  Clip& setRoot(ClipDefPtr def);
  Clip& setRoot(std::shared_ptr<Clip> root);
  Clip* root() const { return root_.get(); }

  // One displayed frame: input, timers, advance, frame scripts, per-frame
  // callbacks, release of removed clips.
  void tick();
  void runTicks(int n);
  uint64_t ticks() const { return tick_; }
  // Game milliseconds at the current tick (floor of ticks * 1000 / fps).
  int64_t now() const { return now_; }
  static int64_t msAtTick(uint64_t tick) { return static_cast<int64_t>(tick * 1000 / kFps); }
  // Whole ticks needed for `ms` game milliseconds to pass, rounded up.
  static int ticksForMs(int64_t ms) {
    return ms <= 0 ? 0 : static_cast<int>((ms * kFps + 999) / 1000);
  }

  // Timers on the game clock. Equal due times fire in start order; a 0 ms
  // timer fires after the code that started it, in the same tick's timer step
  // when started from a timer, else at the next timer step.
  TimerId setTimeout(int64_t ms, std::function<void()> fn);
  TimerId setInterval(int64_t ms, std::function<void()> fn);
  // Cancelling an unknown, finished or already cancelled id does nothing.
  void clearTimer(TimerId id);
  bool timerActive(TimerId id) const;

  // Pointer input in stage coordinates, queued for the next tick.
  enum class PointerKind { Down, Move, Up };
  void pointer(PointerKind kind, int finger, double x, double y);
  // A finger that touches and lifts while another one is the primary: it
  // gives only touch-begin, never press, click or drag.
  void secondaryTouch(int finger, double x, double y);
  // Delivers an event straight to `clip` and its listening ancestors, as if
  // the primary finger touched it (keyboard shortcuts use this).
  void deliver(Clip& clip, EventKind kind);
  // The topmost visible clip whose hit shape contains the stage point.
  Clip* hitTarget(Point p) const;
  // Bounding-box intersection of two clips in stage coordinates.
  static bool hitTest(const Clip& a, const Clip& b);

  Clip* dragging() const { return drag_.clip.lock().get(); }
  Clip* pressedClip() const { return pressed_.lock().get(); }
  bool primaryDown() const { return primaryFinger_.has_value(); }
  Point primaryPosition() const { return primaryPos_; }

  // The notice that the application went to the background. Listeners are
  // keyed by name, so attaching one twice adds nothing.
  void onDeactivate(const std::string& name, std::function<void()> fn);
  void deactivate();

  // Draws the whole tree (the canvas is already in stage units).
  void draw(Canvas& canvas) const;
  // A digest of everything draw() would paint, found without painting:
  // when two frames have the same one, the second looks like the first and
  // need not be drawn. Text is measured on `measure`.
  uint64_t frameSignature(Canvas& measure) const;

  // Called by the engine: runs the pending frame scripts of `clip` and its
  // subtree, parent before children.
  void runPendingScripts(Clip& clip);

 private:
  friend class Clip;
  struct Timer {
    TimerId id;
    int64_t due;
    int64_t interval;  // 0: one-shot
    uint64_t order;
    std::function<void()> fn;
  };
  struct Drag {
    std::weak_ptr<Clip> clip;
    Rect bounds;
    Point grabStage;
    Point grabPos;
  };
  struct PointerInput {
    PointerKind kind;
    int finger;
    Point pos;
    bool secondary = false;
  };

  TimerId addTimer(int64_t ms, int64_t interval, std::function<void()> fn);
  void runTimers();
  void dispatchInput();
  void advance();
  void enterFrameCallbacks();
  void runScript(Clip& clip);
  void release(std::shared_ptr<Clip> clip);
  void updateDrag(Point p);
  void deliverChain(const std::vector<std::weak_ptr<Clip>>& chain, EventKind kind, Clip* target,
                    Point p, int finger);
  static std::vector<std::weak_ptr<Clip>> chainOf(Clip* target);
  void drawClip(Canvas& canvas, const Clip& clip) const;

  Services services_;
  StageFit fit_ = StageFit::stretch;
  std::shared_ptr<Clip> root_;
  uint64_t tick_ = 0;
  int64_t now_ = 0;
  std::vector<Timer> timers_;
  TimerId nextTimerId_ = 1;
  uint64_t nextTimerOrder_ = 1;
  std::vector<PointerInput> queue_;
  std::optional<int> primaryFinger_;
  Point primaryPos_;
  std::weak_ptr<Clip> pressed_;  // the target of the primary finger's down
  std::weak_ptr<Clip> over_;     // what the pressed primary finger is over
  Drag drag_;
  std::vector<std::shared_ptr<Clip>> graveyard_;
  std::vector<std::pair<std::string, std::function<void()>>> deactivateListeners_;
};

}  // namespace v2
