#pragma once

#include <string>

#include "platform/geometry.hpp"
#include "platform/stage.hpp"

namespace v2 {

class Clip;

// Plays the game by hand on a stage: finds clips by path, touches the screen
// and steps the clock. The headless scripts and the tests both use it.
class Driver {
 public:
  explicit Driver(Stage& stage) : stage_(stage) {}

  // A dotted path of instance names: the first name is searched anywhere in
  // the tree (the topmost visible match first, then any match), the rest step
  // down from it, e.g. "newgame_btn" or "mission_holder.firebtn".
  Clip* find(const std::string& path) const;
  // The centre of the clip's bounds on the stage; false without bounds.
  bool centreOf(const Clip& clip, Point& out) const;

  // Each touch is queued and delivered by one tick that it runs. `finger`
  // tells the fingers apart: 0 (the mouse) unless given, so two fingers can
  // be held at once.
  void tap(Point p, int finger = 0);      // down and up
  void press(Point p, int finger = 0);    // down
  void move(Point p, int finger = 0);     // moves while down
  void release(Point p, int finger = 0);  // up
  void touch(Point p);                    // another finger touches and lifts (touch-begin only)
  // A key (the arrows and Enter): down and up, one tick.
  void key(Stage::Key key);

  // Drags the scope (or the rock) of the mission being played (a press on it,
  // a move and a release, in one tick) so that the centre of its circle lands
  // on the centre of the clip at `path`. False, with `error` set, when it
  // cannot (out of its drag bounds, or no longer to be picked up).
  bool aim(const std::string& path, std::string& error);
  // Where that drag would press the scope and where it would let go, in
  // stage points, without touching anything; false as for aim.
  bool aimPlan(const std::string& path, Point& grab, Point& drop, std::string& error) const;
  // Another finger touches the mission's fire button (one tick).
  bool fire(std::string& error);

  void ticks(int n);
  // Runs the ticks that `ms` game milliseconds need, rounded up.
  void waitMs(long long ms);

  Stage& stage() { return stage_; }

 private:
  Stage& stage_;
};

}  // namespace v2
