/*
 * Plays a script one line at a time, turning commands into touches, keys and clock ticks through a
 * Driver, or into JSON lines and screenshots. run reads the lines and runLine carries each out,
 * reporting failure through a message that run completes with the script name and line number. A
 * Driver is made anew for each line, so whatever must last between lines, such as a finger held
 * down, lives in the stage. Reports go to the output stream and failures to the error stream.
 */
#include "app/script_runner.hpp"

#include <charconv>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <vector>

#include "app/driver.hpp"
#include "game/game_root.hpp"
#include "platform/headless/capture.hpp"
#include "platform/stage.hpp"
#include "platform/system.hpp"
#include "state/state_json.hpp"

namespace v2 {

namespace {

// Splits on whitespace with no quoting, so a path or file name with a space in it becomes two
// arguments. A carriage return at the end of a line counts as whitespace and drops out.
std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// Takes the whole word or fails: "30" passes, "30t" and a value too large for long long do not.
bool toLong(const std::string& s, long long& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// The stream is tested before peek, because peek itself may set the fail bit at the end of the
// text. "12.5" leaves nothing to peek at and passes; "12.5px" leaves the 'p' and fails.
bool toDouble(const std::string& s, double& out) {
  std::istringstream in(s);
  in >> out;
  return in && in.peek() == std::char_traits<char>::eof();
}

}  // namespace

nlohmann::ordered_json clipReport(const std::string& path, const Clip& clip) {
  // The clip's origin in stage coordinates; "visible" is whether it is
  // shown on the stage (it and every ancestor visible).
  const Point origin = clip.localToStage({0, 0});
  // The ordered type keeps the keys in the order they are set, so the printed text has a fixed
  // layout.
  nlohmann::ordered_json j;
  j["path"] = path;
  j["x"] = origin.x;
  j["y"] = origin.y;
  j["frame"] = clip.currentFrame();
  j["label"] = clip.currentLabel();
  j["visible"] = clip.shownOnStage();
  return j;
}

nlohmann::ordered_json frameReport(const GameRoot& root) {
  nlohmann::ordered_json j;
  j["scene"] = root.currentScene();
  j["frame"] = root.currentFrame();
  return j;
}

ScriptRunner::ScriptRunner(Stage& stage, GameRoot& root, std::ostream& out, std::ostream& err,
                           SurfaceCache& cache, int shotWidth, int shotHeight)
    : stage_(stage),
      root_(root),
      out_(out),
      err_(err),
      cache_(cache),
      shotWidth_(shotWidth),
      shotHeight_(shotHeight) {}

// Quitting is looked at before the next line is read, so the lines after a quit are skipped and
// the result is still 0. Without a system service there is no quit to see and the script runs to
// its end. Blank and comment lines are counted too, which keeps the reported number equal to the
// line in the script.
int ScriptRunner::run(std::istream& script, const std::string& scriptName) {
  std::string line;
  int number = 0;
  const System* system = stage_.services().system;
  while (!(system && system->quitRequested()) && std::getline(script, line)) {
    ++number;
    std::string error;
    if (!runLine(line, error)) {
      err_ << scriptName << ":" << number << ": " << error << ": " << line << "\n";
      return 2;
    }
  }
  return 0;
}

bool ScriptRunner::runLine(const std::string& line, std::string& error) {
  const auto w = words(line);
  // Splitting never yields an empty word, so the first character exists. A '#' counts only at the
  // start of the first word; later in a line it is an ordinary argument.
  if (w.empty() || w[0][0] == '#') return true;
  Driver driver(stage_);
  const std::string& cmd = w[0];
  // The command itself is the first word, so n arguments make n + 1 words.
  auto argCount = [&](size_t n) {
    if (w.size() == n + 1) return true;
    error = "'" + cmd + "' takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
    return false;
  };

  if (cmd == "wait" || cmd == "waitms") {
    long long n = 0;
    if (!argCount(1)) return false;
    if (!toLong(w[1], n) || n < 0) {
      error = "expected a whole number of " + std::string(cmd == "wait" ? "ticks" : "milliseconds");
      return false;
    }
    const System* system = stage_.services().system;
    const long long ticks = cmd == "wait" ? n : Stage::ticksForMs(n);
    // A quit cuts the wait short but the line still succeeds; run then stops before the next one.
    for (long long i = 0; i < ticks && !(system && system->quitRequested()); ++i) stage_.tick();
    return true;
  }
  if (cmd == "waitfor" || cmd == "waitgone") {
    // Runs ticks until the clip at PATH shows on the stage (waitfor), or no
    // longer does (waitgone), as a player waits for a screen or for a story
    // to play out; fails when that has not happened within N ticks.
    const bool untilShown = cmd == "waitfor";
    long long limit = 0;
    if (!argCount(2)) return false;
    if (!toLong(w[2], limit) || limit < 0) {
      error = "expected a whole number of ticks";
      return false;
    }
    const System* system = stage_.services().system;
    // Looks before it ticks, so a limit of 0 checks once without moving the clock, and a limit of
    // 2 goes look, tick, look, tick, look. The clip is searched for again on each pass because a
    // tick may add or remove it. A clip that is not found counts as not shown, so waitgone
    // succeeds at once for a path that matches nothing. A quit before the condition holds makes
    // the line fail.
    for (long long i = 0;; ++i) {
      const Clip* clip = driver.find(w[1]);
      if ((clip && clip->shownOnStage()) == untilShown) return true;
      if (i == limit || (system && system->quitRequested())) break;
      stage_.tick();
    }
    error = "'" + w[1] + (untilShown ? "' did not show" : "' still shows") + " within " + w[2] +
            " ticks";
    return false;
  }
  // A trailing finger number (0, the default, is the mouse) lets a script
  // hold two fingers at once.
  auto fingerArg = [&](size_t n, int& finger) {
    finger = 0;
    if (w.size() == n + 1) return true;
    long long f = 0;
    // The command, its n arguments and the finger make n + 2 words: "tap 100 50 1" has four, with
    // n = 2 and finger 1.
    if (w.size() == n + 2 && toLong(w[n + 1], f) && f >= 0 && f <= 9) {
      finger = static_cast<int>(f);
      return true;
    }
    error = "'" + cmd + "' takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s") +
            " and an optional finger 0 to 9";
    return false;
  };
  if (cmd == "tap" || cmd == "press" || cmd == "move" || cmd == "release" || cmd == "touch") {
    Point p;
    int finger = 0;
    // touch picks its own finger, so it takes no finger number.
    if (cmd == "touch" ? !argCount(2) : !fingerArg(2, finger)) return false;
    if (!toDouble(w[1], p.x) || !toDouble(w[2], p.y)) {
      error = "expected stage coordinates X Y";
      return false;
    }
    if (cmd == "tap") driver.tap(p, finger);
    if (cmd == "press") driver.press(p, finger);
    if (cmd == "move") driver.move(p, finger);
    if (cmd == "release") driver.release(p, finger);
    if (cmd == "touch") driver.touch(p);
    return true;
  }
  if (cmd == "tapclip" || cmd == "touchclip" || cmd == "pressclip" || cmd == "releaseclip") {
    int finger = 0;
    if (cmd == "touchclip" ? !argCount(1) : !fingerArg(1, finger)) return false;
    Clip* clip = driver.find(w[1]);
    if (!clip) {
      error = "no clip at '" + w[1] + "'";
      return false;
    }
    Point p;
    // The centre is worked out afresh for each command: if the clip moves between pressclip and
    // releaseclip, the finger lifts at the new place, not where it went down.
    if (!driver.centreOf(*clip, p)) {
      error = "clip '" + w[1] + "' has no bounds to touch";
      return false;
    }
    if (cmd == "tapclip") driver.tap(p, finger);
    if (cmd == "touchclip") driver.touch(p);
    if (cmd == "pressclip") driver.press(p, finger);
    if (cmd == "releaseclip") driver.release(p, finger);
    return true;
  }
  if (cmd == "key") {
    if (!argCount(1)) return false;
    static const std::pair<const char*, Stage::Key> kKeys[] = {
        {"left", Stage::Key::Left}, {"right", Stage::Key::Right}, {"up", Stage::Key::Up},
        {"down", Stage::Key::Down}, {"enter", Stage::Key::Enter},
    };
    for (const auto& [name, key] : kKeys) {
      if (w[1] == name) {
        driver.key(key);
        return true;
      }
    }
    error = "expected a key: left, right, up, down or enter";
    return false;
  }
  if (cmd == "aim") {
    if (!argCount(1)) return false;
    return driver.aim(w[1], error);
  }
  if (cmd == "fire") {
    if (!argCount(0)) return false;
    return driver.fire(error);
  }
  if (cmd == "shot") {
    if (!argCount(1)) return false;
    if (!captureStage(stage_, shotWidth_, shotHeight_, w[1], cache_)) {
      error = "cannot write '" + w[1] + "'";
      return false;
    }
    return true;
  }
  if (cmd == "state") {
    if (!argCount(0)) return false;
    // dump without an indent keeps the report on one line, and the flush lets a reader of the
    // output see it before the script goes on.
    out_ << stateToJson(root_.state).dump() << "\n" << std::flush;
    return true;
  }
  if (cmd == "clip") {
    if (!argCount(1)) return false;
    const Clip* clip = driver.find(w[1]);
    if (!clip) {
      error = "no clip at '" + w[1] + "'";
      return false;
    }
    out_ << clipReport(w[1], *clip).dump() << "\n" << std::flush;
    return true;
  }
  if (cmd == "frame") {
    if (!argCount(0)) return false;
    out_ << frameReport(root_).dump() << "\n" << std::flush;
    return true;
  }
  error = "unknown command '" + cmd + "'";
  return false;
}

}  // namespace v2
