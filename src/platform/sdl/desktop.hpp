#pragma once

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/clip.hpp"

namespace v2 {

class KeyValueStore;
class Stage;
class System;

// A key that stands in for touching a named control: on key down, the
// topmost visible clip of that name receives each kind of event in order,
// unless something covers it (pressShortcut).
struct KeyBinding {
  SDL_Keycode key;
  std::string clipName;
  std::vector<EventKind> kinds;
};

struct DesktopOptions {
  int width = 960;  // window size in window units
  int height = 640;
  bool fullscreen = false;
  // >= 0: run exactly this many ticks as fast as they go (each one drawn),
  // write `screenshot` if set, and exit 0. < 0: play in real time until quit.
  int frames = -1;
  std::string screenshot;  // PNG of the last frame drawn, in frames mode
  std::string dataDir;     // empty: defaultDataDir()
  std::vector<KeyBinding> keys;
  // Cairo draws on the CPU, so the software renderer has only to copy the
  // frame to the window; where it cannot fill the window's pixels (a page at
  // a pixel ratio above 1), the accelerated one scales the frame instead.
  bool softwareRenderer = true;
};

// What a platform gives the game instead of the desktop's own store and
// system (the browser's); those left empty are the desktop's.
struct DeviceServices {
  std::unique_ptr<KeyValueStore> store;
  std::unique_ptr<System> system;
};

// The window, the sound device and the services around one game at a time,
// run a frame at a time: the desktop's loop and the browser's main loop both
// step it.
class DesktopSession {
 public:
  // Opens the window, the audio device and the store; null, with the reason
  // logged, when there is no display or no renderer.
  static std::unique_ptr<DesktopSession> open(const DesktopOptions& options,
                                              DeviceServices device = {});
  ~DesktopSession();
  DesktopSession(const DesktopSession&) = delete;
  DesktopSession& operator=(const DesktopSession&) = delete;

  // A fresh game on a new stage, made by `build`; any previous one is dropped.
  void startGame(const std::function<void(Stage&)>& build);
  // Silences and drops the game: what quitting leaves behind.
  void endGame();
  bool hasGame() const;
  // The stage of the game being played; null without one.
  Stage* stage() const;
  System& system();

  // One pass of the loop: the events waiting, the ticks due by now (a few
  // at most) and the frame when it changed. False once the game asked to
  // quit, or when the frame could not be drawn (then failed() is true).
  bool step();
  bool failed() const;
  // Whether the last step drew a frame.
  bool drewFrame() const;
  // Milliseconds until the next tick is due (0 when it is due already).
  double msUntilNextTick() const;
  // Frames mode (DesktopOptions::frames >= 0): runs them all and reports;
  // returns the exit code.
  int runFrames();

 private:
  struct Parts;
  explicit DesktopSession(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> parts_;
};

// Opens the window, the audio device and the store, builds the game on a
// stage with desktop services, runs until quit. Returns the exit code: 1 when
// there is no display to open a window on.
int runDesktop(const DesktopOptions& options, const std::function<void(Stage&)>& build);

// Space fires, R reloads, Escape opens the menu.
std::vector<KeyBinding> defaultKeyBindings();

}  // namespace v2
