/*
 * Turns scripted input into stage events: clips are looked up by dotted path, gestures are sent as
 * pointer, touch or key events, and the stage is then ticked so the game can react. Aiming is
 * split in two: a const planning step works out where to grab the scope and where to drop it, and
 * a second step plays that drag. Failures that a script can meet come back as false with a text in
 * `error`, and no input is sent in that case.
 */
#include "app/driver.hpp"

#include <optional>

#include "game/game_root.hpp"
#include "missions/rock/rock_controls.hpp"
#include "platform/stage.hpp"

namespace v2 {

namespace {
constexpr int kPrimaryFinger = 0;
constexpr int kOtherFinger = 1;
}  // namespace

// For "a.b.c" the part "a" is matched against the root's own name, then searched for below it in
// two passes, and "b.c" is followed from the clip found. Without a dot the whole string is that
// first name. An empty path or a stage without a root gives null.
Clip* Driver::find(const std::string& path) const {
  Clip* root = stage_.root();
  if (!root || path.empty()) return nullptr;
  const size_t dot = path.find('.');
  const std::string first = path.substr(0, dot);
  Clip* start = nullptr;
  if (root->name() == first) {
    start = root;
  } else {
    start = root->findDeep(first, true);
    if (!start) start = root->findDeep(first, false);
  }
  if (!start || dot == std::string::npos) return start;
  return start->path(path.substr(dot + 1));
}

bool Driver::centreOf(const Clip& clip, Point& out) const {
  const auto b = clip.stageBounds();
  if (!b) return false;
  out = b->center();
  return true;
}

// Down and up both arrive before the single tick, whereas press and release tick once each and so
// leave the finger down for at least a frame.
void Driver::tap(Point p, int finger) {
  stage_.pointer(Stage::PointerKind::Down, finger, p.x, p.y);
  stage_.pointer(Stage::PointerKind::Up, finger, p.x, p.y);
  stage_.tick();
}

void Driver::press(Point p, int finger) {
  stage_.pointer(Stage::PointerKind::Down, finger, p.x, p.y);
  stage_.tick();
}

void Driver::move(Point p, int finger) {
  stage_.pointer(Stage::PointerKind::Move, finger, p.x, p.y);
  stage_.tick();
}

void Driver::release(Point p, int finger) {
  stage_.pointer(Stage::PointerKind::Up, finger, p.x, p.y);
  stage_.tick();
}

void Driver::key(Stage::Key key) {
  stage_.keyDown(key);
  stage_.keyUp(key);
  stage_.tick();
}

void Driver::touch(Point p) {
  stage_.secondaryTouch(kOtherFinger, p.x, p.y);
  stage_.tick();
}

// The whole drag is sent before one tick, so no frame runs with the scope half way.
bool Driver::aim(const std::string& path, std::string& error) {
  Point grab;
  Point end;
  if (!aimPlan(path, grab, end, error)) return false;
  stage_.pointer(Stage::PointerKind::Down, kPrimaryFinger, grab.x, grab.y);
  stage_.pointer(Stage::PointerKind::Move, kPrimaryFinger, end.x, end.y);
  stage_.pointer(Stage::PointerKind::Up, kPrimaryFinger, end.x, end.y);
  stage_.tick();
  return true;
}

// Sends no input; `grabAt` and `dropAt` are written only on success, `error` only on failure.
bool Driver::aimPlan(const std::string& path, Point& grabAt, Point& dropAt,
                     std::string& error) const {
  Clip* root = stage_.root();
  Clip* mission = root ? root->child("mission_holder") : nullptr;
  if (!mission) {
    error = "no mission is being played";
    return false;
  }
  // The scope's circle is on its animation `aim`; a rock and the assault
  // rifle carry their own.
  Clip* scope = mission->child("aim_holder");
  Clip* circle = scope ? scope->path("aim.circle") : nullptr;
  if (!circle && scope) circle = scope->child("circle");
  const auto circleBounds = circle ? circle->stageBounds() : std::nullopt;
  if (!scope || !circleBounds || !scope->shownOnStage()) {
    error = "the scope is not ready";
    return false;
  }
  if (rock::isRock(*scope) && !scope->hasListener(EventKind::Press, "mouseDownHandlerRock")) {
    error = "the stone has been thrown";
    return false;
  }
  Clip* target = find(path);
  Point to;
  if (!target || !centreOf(*target, to)) {
    error = "no clip at '" + path + "'";
    return false;
  }
  const Point from = circleBounds->center();
  const Point delta{to.x - from.x, to.y - from.y};
  // Where the scope's origin must go, in its parent's units.
  const Point o = scope->parent()->localToStage({0, 0});
  const Point u = scope->parent()->localToStage({1, 1});
  // Stage units per parent unit, from where the parent's (0,0) and (1,1) land: at 10 and 12 the
  // scale is 2, so a stage distance of 30 moves the scope 15. A zero scale becomes 1 to avoid
  // dividing by zero.
  const double sx = u.x - o.x == 0 ? 1 : u.x - o.x;
  const double sy = u.y - o.y == 0 ? 1 : u.y - o.y;
  const Point dest{scope->x + delta.x / sx, scope->y + delta.y / sy};
  const Rect& bounds =
      rock::isRock(*scope) ? rock::kRectangleRock : GameRoot::of(*root).state.rectangle;
  // Lets a target exactly on the edge pass despite rounding in the division above.
  constexpr double kSlack = 1e-9;
  if (dest.x < bounds.x - kSlack || dest.x > bounds.right() + kSlack ||
      dest.y < bounds.y - kSlack || dest.y > bounds.bottom() + kSlack) {
    error = "the scope cannot reach '" + path + "' within its bounds";
    return false;
  }
  // A point of the stage where a touch lands on the scope itself.
  auto onScope = [&](Point p) {
    // The hit may be a clip nested in the scope, so its ancestors are checked too.
    for (Clip* c = stage_.hitTarget(p); c; c = c->parent()) {
      if (c == scope) return true;
    }
    return false;
  };
  std::optional<Point> grab;
  if (onScope(from)) grab = from;
  const auto sb = scope->stageBounds();
  // If the circle's centre does not hit the scope, a 9 by 9 grid over its bounds, edges included,
  // is tried until a point on the stage does.
  for (int i = 0; !grab && sb && i <= 8; ++i) {
    for (int j = 0; !grab && j <= 8; ++j) {
      const Point p{sb->x + sb->width * i / 8.0, sb->y + sb->height * j / 8.0};
      if (p.x >= 0 && p.y >= 0 && p.x < Stage::kWidth && p.y < Stage::kHeight && onScope(p)) {
        grab = p;
      }
    }
  }
  if (!grab) {
    error = "the scope cannot be touched";
    return false;
  }
  grabAt = *grab;
  // The drop keeps the grab's offset from the circle: with the circle at (200,100), the target at
  // (260,140) and a grab at (180,90), the drop is (240,130).
  dropAt = {grab->x + delta.x, grab->y + delta.y};
  return true;
}

bool Driver::fire(std::string& error) {
  Clip* root = stage_.root();
  Clip* mission = root ? root->child("mission_holder") : nullptr;
  Clip* button = mission ? mission->child("firebtn") : nullptr;
  Point p;
  if (!button || !button->shownOnStage() || !centreOf(*button, p)) {
    error = "no fire button to touch";
    return false;
  }
  // Goes in as the other finger, apart from the primary one that aims.
  touch(p);
  return true;
}

void Driver::ticks(int n) {
  stage_.runTicks(n);
}

void Driver::waitMs(long long ms) {
  stage_.runTicks(Stage::ticksForMs(ms));
}

}  // namespace v2
