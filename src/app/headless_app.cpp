#include "app/headless_app.hpp"

#include <ctime>
#include <fstream>
#include <iomanip>
#include <ostream>

#include "app/game.hpp"
#include "app/options.hpp"
#include "app/script_runner.hpp"
#include "game/game_root.hpp"
#include "missions/missions_scene.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "platform/file_ops.hpp"
#include "platform/file_store.hpp"
#include "platform/headless/capture.hpp"
#include "platform/headless/headless_system.hpp"
#include "platform/headless/recording_audio.hpp"
#include "platform/random.hpp"
#include "platform/sdl/data_dir.hpp"
#include "platform/stage.hpp"

namespace v2 {

int runHeadless(const Options& options, std::ostream& out, std::ostream& err) {
  PosixFileOps files;
  bool fellBack = false;
  FileStore store(saveFolder(options.dataDir, fellBack), files);
  store.removeStaleTemporaries();
  if (fellBack) err << "varnley2: no home folder found: saving in '" << store.dir() << "'\n";
  RecordingAudio audio;
  HeadlessSystem system;
  SeededRandom random(options.seed);
  Stage stage(Services{&audio, &store, &system, &random, &store});
  GameRoot& root = buildGame(stage);
  if (options.mission >= 0) startMissionDirectly(root, options.mission, options.gun);
  SurfaceCache cache;
  const std::clock_t cpuStart = std::clock();

  if (!options.script.empty()) {
    std::ifstream script(options.script);
    if (!script) {
      err << "varnley2: cannot read script '" << options.script << "'\n";
      return 2;
    }
    ScriptRunner runner(stage, root, out, err, cache, options.width, options.height);
    if (const int code = runner.run(script, options.script); code != 0) return code;
  }
  for (int i = 0; i < options.frames && !system.quitRequested(); ++i) stage.tick();
  if (!options.script.empty()) {
    // One closing line for timing a script: the ticks run since start and the
    // process CPU time they took (a measurement only; no game logic reads it).
    // It goes to the error stream so that the script's own output stays the
    // same from run to run.
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    err << "ticks " << stage.ticks() << " cpu " << std::fixed << std::setprecision(3) << cpu
        << "s\n"
        << std::flush;
  }
  if (!options.screenshot.empty() &&
      !captureStage(stage, options.width, options.height, options.screenshot, cache)) {
    err << "varnley2: cannot write screenshot '" << options.screenshot << "'\n";
    return 1;
  }
  return 0;
}

}  // namespace v2
