/*
 * Turns the command line into one kind of run: print the help or the version, write the sounds to
 * a folder, play headless, or play in a window or browser page. The windowed runs get a callback
 * that builds the game once they have a stage to pass it. The exit code is 2 for a bad command
 * line, 1 when the sounds cannot be written or an exception ends the run, and otherwise what the
 * chosen run returns.
 */
#include <exception>
#include <iostream>

#include "app/game.hpp"
#include "app/headless_app.hpp"
#include "app/options.hpp"
#include "content/sound/sound_library.hpp"
#include "game/game_root.hpp"
#include "missions/missions_scene.hpp"
#include "platform/process_memory.hpp"
#include "platform/sdl/desktop.hpp"
#if defined(__EMSCRIPTEN__)
#include "platform/web/browser_loop.hpp"
#endif

int main(int argc, char** argv) {
  v2::keepProcessMemoryCompact();
  v2::Options options;
  std::string error;
  if (!v2::parseOptions(argc, argv, options, error)) {
    std::cerr << "varnley2: " << error << "\n" << v2::kUsage;
    return 2;
  }
  // Help is tested first, so it wins when --version is given too.
  if (options.help) {
    std::cout << v2::kUsage;
    return 0;
  }
  if (options.version) {
    std::cout << "varnley2 " << v2::kVersion << "\n";
    return 0;
  }
  // An exception thrown by a run below ends as one message and exit code 1 instead of terminating
  // the process.
  try {
    if (!options.renderSounds.empty()) {
      if (v2::renderSoundsToDir(options.renderSounds)) return 0;
      std::cerr << "varnley2: cannot write the sounds into '" << options.renderSounds << "'\n";
      return 1;
    }
    // The sounds are made in the background while the game starts.
    v2::sharedSoundSynthesis();
    if (options.headless) return v2::runHeadless(options, std::cout, std::cerr);
    v2::DesktopOptions desktop;
    desktop.width = options.width;
    desktop.height = options.height;
    desktop.fullscreen = options.fullscreen;
    desktop.frames = options.frames;
    desktop.screenshot = options.screenshot;
    desktop.dataDir = options.dataDir;
    desktop.keys = v2::defaultKeyBindings();
#if defined(__EMSCRIPTEN__)
    // The page keeps stepping the game after main returns: nothing here may
    // be captured by reference.
    return v2::runInBrowser(desktop, [options](v2::Stage& stage) {
      v2::GameRoot& root = v2::buildGame(stage);
      if (options.mission >= 0) v2::startMissionDirectly(root, options.mission, options.gun);
    });
#endif
    return v2::runDesktop(desktop, [&options](v2::Stage& stage) {
      v2::GameRoot& root = v2::buildGame(stage);
      if (options.mission >= 0) v2::startMissionDirectly(root, options.mission, options.gun);
    });
  } catch (const std::exception& e) {
    std::cerr << "varnley2: " << e.what() << "\n";
    return 1;
  }
}
