#include "app/driver.hpp"

#include "platform/stage.hpp"

namespace v2 {

namespace {
constexpr int kPrimaryFinger = 0;
constexpr int kOtherFinger = 1;
}  // namespace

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

void Driver::tap(Point p) {
  stage_.pointer(Stage::PointerKind::Down, kPrimaryFinger, p.x, p.y);
  stage_.pointer(Stage::PointerKind::Up, kPrimaryFinger, p.x, p.y);
  stage_.tick();
}

void Driver::press(Point p) {
  stage_.pointer(Stage::PointerKind::Down, kPrimaryFinger, p.x, p.y);
  stage_.tick();
}

void Driver::move(Point p) {
  stage_.pointer(Stage::PointerKind::Move, kPrimaryFinger, p.x, p.y);
  stage_.tick();
}

void Driver::release(Point p) {
  stage_.pointer(Stage::PointerKind::Up, kPrimaryFinger, p.x, p.y);
  stage_.tick();
}

void Driver::touch(Point p) {
  stage_.secondaryTouch(kOtherFinger, p.x, p.y);
  stage_.tick();
}

void Driver::ticks(int n) { stage_.runTicks(n); }

void Driver::waitMs(long long ms) { stage_.runTicks(Stage::ticksForMs(ms)); }

}  // namespace v2
