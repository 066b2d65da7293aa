#pragma once

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/clip.hpp"

namespace v2 {

class Stage;

// A key that stands in for touching a named control: on key down, the
// topmost visible clip of that name receives each kind of event in order.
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
};

// Opens the window, the audio device and the store, builds the game on a
// stage with desktop services, runs until quit. Returns the exit code: 1 when
// there is no display to open a window on.
int runDesktop(const DesktopOptions& options, const std::function<void(Stage&)>& build);

// Space fires, R reloads, Escape opens the menu.
std::vector<KeyBinding> defaultKeyBindings();

}  // namespace v2
