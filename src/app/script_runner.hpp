#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>

namespace v2 {

class Clip;
class GameRoot;
class Stage;
class SurfaceCache;
class System;

// What the `clip` command prints for the clip at `path`.
nlohmann::ordered_json clipReport(const std::string& path, const Clip& clip);
// What the `frame` command prints: the root's scene and frame.
nlohmann::ordered_json frameReport(const GameRoot& root);

// Runs a headless script line by line (see the README for the commands).
// Returns 0 when the script ends or the game quits, 2 when a line is unknown,
// malformed or names no clip; the message names the line.
class ScriptRunner {
 public:
  ScriptRunner(Stage& stage, GameRoot& root, std::ostream& out, std::ostream& err,
               SurfaceCache& cache, int shotWidth, int shotHeight);
  int run(std::istream& script, const std::string& scriptName);
  // Runs one line; returns false with `error` set when it cannot.
  bool runLine(const std::string& line, std::string& error);

 private:
  Stage& stage_;
  GameRoot& root_;
  std::ostream& out_;
  std::ostream& err_;
  SurfaceCache& cache_;
  int shotWidth_;
  int shotHeight_;
};

}  // namespace v2
