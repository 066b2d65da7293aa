#pragma once

#include <cstdint>
#include <functional>
#include <map>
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
  //
  // Every finger is a pointer of its own, told apart by its id (the mouse is
  // finger 0, the keyboard's Enter is kKeyFinger). A finger going down gives
  // press and touch-begin to the clip under it; while it stays down it has
  // its own pressed clip and its own over/out (pointer-leave when it moves
  // off what it is over); going up it gives release to what is under it and
  // click to the deepest clip both its down and its up were over. Fingers do
  // not disturb each other: one can hold a button while another holds a
  // second one or taps a third.
  //
  // One clip at a time is dragged, and it follows only the finger whose
  // press started the drag (or the finger down longest, when code starts it
  // outside a press). Other fingers never move it, so fire and reload work
  // while the scope is dragged. When the dragging finger lifts, the clip
  // stays where it is and nothing else is released; the drag itself lasts
  // until stopped, and the next finger to go down takes it up again from
  // where that finger lands.
  enum class PointerKind { Down, Move, Up };
  static constexpr int kKeyFinger = -1;
  void pointer(PointerKind kind, int finger, double x, double y);
  // A finger that touches and lifts giving only touch-begin, never press,
  // release, click or drag: a tap meant for fire or reload alone.
  void secondaryTouch(int finger, double x, double y);
  // Delivers an event straight to `clip` and its listening ancestors, as if
  // finger 0 touched it (keyboard shortcuts use this).
  void deliver(Clip& clip, EventKind kind);
  // The topmost visible clip whose hit shape contains the stage point.
  Clip* hitTarget(Point p) const;
  // Bounding-box intersection of two clips in stage coordinates.
  static bool hitTest(const Clip& a, const Clip& b);

  Clip* dragging() const { return drag_.clip.lock().get(); }
  // The finger the dragged clip follows (none while the drag waits for one).
  std::optional<int> dragFinger() const {
    return drag_.clip.expired() ? std::nullopt : drag_.finger;
  }
  bool fingerDown(int finger) const;
  // Where the finger last was, down or up (the origin before its first event).
  Point fingerPosition(int finger) const;
  // The primary finger is the one down longest.
  bool primaryDown() const { return !fingers_.empty(); }
  Point primaryPosition() const;
  // What the primary finger went down on.
  Clip* pressedClip() const;

  // Keyboard navigation of the buttons on screen. The arrows move a focus
  // ring over the clips a tap could reach (shown, listening to press,
  // release, click or touch-begin, not covered where they would be touched,
  // and not opted out by their symbol), in the direction pressed; Enter goes
  // down and up on the focused clip as finger kKeyFinger, so it does exactly
  // what a tap there does (held while the key is, on a control that answers
  // release or pointer-leave; tapped at once on any other). The ring shows from the first arrow and
  // hides at the next touch of a finger. Keys are queued with the pointer input.
  enum class Key { Left, Right, Up, Down, Enter };
  void keyDown(Key key);
  void keyUp(Key key);
  // The clip the ring is on while it shows, else null.
  Clip* focused() const;
  bool focusShown() const { return focusShown_; }
  // The clips the arrows can reach now, in reading order (top to bottom,
  // then left to right).
  std::vector<Clip*> focusables() const;
  // The stage rectangle a clip takes input in (its hit shape and those of
  // its shown descendants).
  static std::optional<Rect> hitArea(const Clip& clip);
  // A point where a tap reaches `clip` (it or a descendant is the target):
  // none while it is hidden or covered.
  std::optional<Point> tapPoint(const Clip& clip) const;
  // How the ring is drawn around a stage rectangle (the game's UI art).
  void setFocusArt(std::function<void(Canvas&, const Rect&)> art) { focusArt_ = std::move(art); }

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
    std::optional<int> finger;  // none: waits for the next finger down
  };
  struct PointerInput {
    PointerKind kind;
    int finger;
    Point pos;
    bool secondary = false;
    std::optional<Key> key;  // a key going down (kind Down) or up (kind Up)
  };
  // A finger that is down.
  struct Finger {
    int id;
    std::weak_ptr<Clip> pressed;  // the target of its down
    std::weak_ptr<Clip> over;     // what it is over now
  };

  TimerId addTimer(int64_t ms, int64_t interval, std::function<void()> fn);
  void runTimers();
  void dispatchInput();
  void advance();
  void enterFrameCallbacks();
  void runScript(Clip& clip);
  void release(std::shared_ptr<Clip> clip);
  void updateDrag(Point p);
  void dispatchPointer(const PointerInput& e);
  void dispatchKey(const PointerInput& e);
  Finger* finger(int id);
  const Finger* finger(int id) const;
  void moveFocus(Key key);
  void refocus(const std::vector<Clip*>& candidates);
  // The one rule of what the arrow keys reach.
  bool takesKeyFocus(const Clip& c) const;
  void keepFocus();
  void drawFocus(Canvas& canvas) const;
  void deliverChain(const std::vector<std::weak_ptr<Clip>>& chain, EventKind kind, Clip* target,
                    Point p, int finger);
  static std::vector<std::weak_ptr<Clip>> chainOf(Clip* target);
  void drawClip(Canvas& canvas, const Clip& clip) const;
  // Whether `clip` declares that it hides the whole stage now, standing where
  // that holds (visible, opaque, unmoved).
  static bool coversStage(const Clip& clip);

  Services services_;
  StageFit fit_ = StageFit::stretch;
  std::shared_ptr<Clip> root_;
  uint64_t tick_ = 0;
  int64_t now_ = 0;
  std::vector<Timer> timers_;
  TimerId nextTimerId_ = 1;
  uint64_t nextTimerOrder_ = 1;
  std::vector<PointerInput> queue_;
  std::vector<Finger> fingers_;  // down, the longest down first
  std::map<int, Point> fingerPos_;
  int dispatchingFinger_ = 0;  // the finger of the event being delivered
  bool dispatching_ = false;
  Drag drag_;
  std::weak_ptr<Clip> focus_;
  bool focusShown_ = false;
  std::optional<Point> keyPressAt_;  // where Enter went down
  std::optional<Point> lastFocusAt_;
  std::function<void(Canvas&, const Rect&)> focusArt_;
  std::vector<std::shared_ptr<Clip>> graveyard_;
  std::vector<std::pair<std::string, std::function<void()>>> deactivateListeners_;
};

}  // namespace v2
