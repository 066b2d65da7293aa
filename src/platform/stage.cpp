#include "platform/stage.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

#include "platform/canvas.hpp"
#include "platform/frame_signature.hpp"

namespace v2 {

Stage::Stage(Services services) : services_(services) {}

Stage::~Stage() {
  timers_.clear();
  graveyard_.clear();
  root_.reset();
}

Clip& Stage::setRoot(ClipDefPtr def) {
  return setRoot(std::make_shared<Clip>(std::move(def), "root", this));
}

Clip& Stage::setRoot(std::shared_ptr<Clip> root) {
  // A new root is a new game: nothing the old one scheduled may run.
  timers_.clear();
  if (root_) root_->detach();
  root_ = std::move(root);
  root_->reconcileChildren();
  runPendingScripts(*root_);
  graveyard_.clear();
  return *root_;
}

void Stage::runTicks(int n) {
  for (int i = 0; i < n; ++i) tick();
}

// One displayed frame. The order of the steps is what makes every sequence of
// frames deterministic:
//  1. queued input is dispatched, event by event (each finds its target,
//     then is delivered along the target's ancestors; a clip removed
//     meanwhile is skipped);
//  2. due timers fire by due time, then start order;
//  3. every clip that existed before this tick and is playing moves one frame
//     (wrapping past its last frame to frame 1, which counts as an entry);
//     entering a frame removes and creates its children at once;
//  4. frame scripts of the frames entered run, parent before children, each
//     once per entry;
//  5. per-frame (EnterFrame) listeners run;
//  6. removed clips are released (and a shown focus ring whose control went
//     away moves to the nearest one left).
void Stage::tick() {
  ++tick_;
  now_ = msAtTick(tick_);
  if (!root_) return;
  dispatchInput();
  runTimers();
  advance();
  runPendingScripts(*root_);
  enterFrameCallbacks();
  for (auto& c : graveyard_) {
    std::vector<std::weak_ptr<Clip>> subtree;
    c->collectAll(subtree);
    for (auto& w : subtree) {
      if (auto d = w.lock()) d->parent_ = nullptr;
    }
  }
  graveyard_.clear();
  keepFocus();
}

void Stage::release(std::shared_ptr<Clip> clip) {
  if (drag_.clip.expired() || !drag_.clip.lock()->attached()) drag_ = {};
  graveyard_.push_back(std::move(clip));
}

void Stage::advance() {
  std::vector<std::weak_ptr<Clip>> all;
  root_->collectAll(all);
  for (auto& w : all) {
    auto c = w.lock();
    // A clip moves on only after it has stood on its first frame through a
    // script pass, and never in the tick it was made in.
    if (!c || !c->attached_ || !c->playing_ || c->bornTick_ == tick_ || !c->initialised_) continue;
    if (c->def_->frames <= 1) continue;
    c->enterFrame(c->frame_ >= c->def_->frames ? 1 : c->frame_ + 1);
  }
}

void Stage::runPendingScripts(Clip& clip) {
  if (!clip.attached_) return;
  auto keep = clip.shared_from_this();
  clip.initialised_ = true;
  if (clip.scriptPending_) runScript(clip);
  if (!clip.attached_) return;
  const auto kids = clip.children_;
  for (const auto& k : kids) {
    if (k->attached_ && k->parent_ == &clip) runPendingScripts(*k);
  }
}

void Stage::runScript(Clip& clip) {
  clip.scriptPending_ = false;
  const auto it = clip.def_->scripts.find(clip.frame_);
  if (it == clip.def_->scripts.end()) return;
  struct Depth {
    Clip& c;
    explicit Depth(Clip& cl) : c(cl) { ++c.scriptDepth_; }
    ~Depth() { --c.scriptDepth_; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
  };
  {
    Depth depth(clip);
    it->second(clip);
  }
  if (clip.scriptDepth_ == 0 && clip.deferredGoto_) {
    const int frame = *clip.deferredGoto_;
    clip.deferredGoto_.reset();
    if (clip.attached_ && frame != clip.frame_) {
      clip.enterFrame(frame);
      runPendingScripts(clip);
    }
  }
}

void Stage::enterFrameCallbacks() {
  std::vector<std::weak_ptr<Clip>> all;
  root_->collectAll(all);
  for (auto& w : all) {
    auto c = w.lock();
    if (!c || !c->attached_ || !c->listens(EventKind::EnterFrame)) continue;
    const auto listeners = c->listeners_;
    for (const auto& l : listeners) {
      if (l.kind != EventKind::EnterFrame || !c->attached_) continue;
      if (!c->hasListener(EventKind::EnterFrame, l.handler)) continue;
      if (l.addedTick == tick_) continue;  // first runs on the tick after it was attached
      Event e{EventKind::EnterFrame, c.get(), c.get(), {}, 0};
      l.fn(e);
    }
  }
}

// ---- timers ----

TimerId Stage::addTimer(int64_t ms, int64_t interval, std::function<void()> fn) {
  const TimerId id = nextTimerId_++;
  timers_.push_back(
      {id, now_ + std::max<int64_t>(ms, 0), interval, nextTimerOrder_++, std::move(fn)});
  return id;
}

TimerId Stage::setTimeout(int64_t ms, std::function<void()> fn) {
  return addTimer(ms, 0, std::move(fn));
}

TimerId Stage::setInterval(int64_t ms, std::function<void()> fn) {
  return addTimer(ms, std::max<int64_t>(ms, 1), std::move(fn));
}

void Stage::clearTimer(TimerId id) {
  timers_.erase(
      std::remove_if(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; }),
      timers_.end());
}

bool Stage::timerActive(TimerId id) const {
  return std::any_of(timers_.begin(), timers_.end(), [id](const Timer& t) { return t.id == id; });
}

void Stage::runTimers() {
  for (;;) {
    auto next = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
      if (it->due > now_) continue;
      if (next == timers_.end() || it->due < next->due ||
          (it->due == next->due && it->order < next->order)) {
        next = it;
      }
    }
    if (next == timers_.end()) return;
    std::function<void()> fn = next->fn;
    if (next->interval > 0) {
      next->due += next->interval;
    } else {
      timers_.erase(next);
    }
    fn();
  }
}

// ---- input ----

void Stage::pointer(PointerKind kind, int finger, double px, double py) {
  queue_.push_back({kind, finger, {px, py}, false, std::nullopt});
}

void Stage::secondaryTouch(int finger, double px, double py) {
  queue_.push_back({PointerKind::Down, finger, {px, py}, true, std::nullopt});
  queue_.push_back({PointerKind::Up, finger, {px, py}, true, std::nullopt});
}

void Stage::keyDown(Key key) {
  queue_.push_back({PointerKind::Down, kKeyFinger, {}, false, key});
}

void Stage::keyUp(Key key) {
  queue_.push_back({PointerKind::Up, kKeyFinger, {}, false, key});
}

Stage::Finger* Stage::finger(int id) {
  for (auto& f : fingers_) {
    if (f.id == id) return &f;
  }
  return nullptr;
}

const Stage::Finger* Stage::finger(int id) const {
  for (const auto& f : fingers_) {
    if (f.id == id) return &f;
  }
  return nullptr;
}

bool Stage::fingerDown(int id) const {
  return finger(id) != nullptr;
}

Point Stage::fingerPosition(int id) const {
  const auto it = fingerPos_.find(id);
  return it == fingerPos_.end() ? Point{} : it->second;
}

Point Stage::primaryPosition() const {
  return fingers_.empty() ? fingerPosition(0) : fingerPosition(fingers_.front().id);
}

Clip* Stage::pressedClip() const {
  return fingers_.empty() ? nullptr : fingers_.front().pressed.lock().get();
}

std::vector<std::weak_ptr<Clip>> Stage::chainOf(Clip* target) {
  std::vector<std::weak_ptr<Clip>> chain;
  for (Clip* c = target; c; c = c->parent_) chain.push_back(c->weak_from_this());
  return chain;
}

void Stage::deliverChain(const std::vector<std::weak_ptr<Clip>>& chain, EventKind kind,
                         Clip* target, Point p, int finger) {
  // An event whose target was removed before its turn is dropped whole.
  if (chain.empty()) return;
  if (auto first = chain.front().lock(); !first || !first->attached_) return;
  for (const auto& w : chain) {
    auto c = w.lock();
    if (!c || !c->attached_ || !c->listens(kind)) continue;
    const auto listeners = c->listeners_;
    for (const auto& l : listeners) {
      if (l.kind != kind || !c->attached_ || !c->hasListener(kind, l.handler)) continue;
      Event e{kind, target, c.get(), p, finger};
      l.fn(e);
    }
  }
}

void Stage::deliver(Clip& clip, EventKind kind) {
  if (!clip.attached_) return;
  const auto b = clip.stageBounds();
  const Point p = b ? b->center() : clip.localToStage({0, 0});
  deliverChain(chainOf(&clip), kind, &clip, p, 0);
}

namespace {
Clip* hitIn(Clip& c, Point p, double ox, double oy, double sx, double sy) {
  if (!c.visible || !c.attached()) return nullptr;
  const double cx = ox + c.x * sx;
  const double cy = oy + c.y * sy;
  const double csx = sx * c.scaleX;
  const double csy = sy * c.scaleY;
  const auto& kids = c.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (Clip* r = hitIn(**it, p, cx, cy, csx, csy)) return r;
  }
  if (c.def().hit && csx != 0 && csy != 0) {
    const Point local{(p.x - cx) / csx, (p.y - cy) / csy};
    if (c.def().hit->contains(local)) return &c;
  }
  return nullptr;
}
}  // namespace

Clip* Stage::hitTarget(Point p) const {
  if (!root_) return nullptr;
  return hitIn(*root_, p, 0, 0, 1, 1);
}

bool Stage::hitTest(const Clip& a, const Clip& b) {
  const auto ra = a.stageBounds();
  const auto rb = b.stageBounds();
  return ra && rb && ra->intersects(*rb);
}

void Stage::updateDrag(Point p) {
  auto c = drag_.clip.lock();
  if (!c || !c->attached_) {
    drag_ = {};
    return;
  }
  double sx = 1;
  double sy = 1;
  for (const Clip* a = c->parent_; a; a = a->parent_) {
    sx *= a->scaleX;
    sy *= a->scaleY;
  }
  const double nx = drag_.grabPos.x + (p.x - drag_.grabStage.x) / (sx == 0 ? 1 : sx);
  const double ny = drag_.grabPos.y + (p.y - drag_.grabStage.y) / (sy == 0 ? 1 : sy);
  c->x = std::clamp(nx, drag_.bounds.x, drag_.bounds.right());
  c->y = std::clamp(ny, drag_.bounds.y, drag_.bounds.bottom());
}

void Stage::dispatchInput() {
  if (queue_.empty()) return;
  std::vector<PointerInput> events;
  events.swap(queue_);
  // Each event finds its target when its turn comes, so that a press, a
  // move and a release within one tick behave as they would one by one.
  for (const PointerInput& e : events) {
    if (e.key) {
      dispatchKey(e);
    } else {
      dispatchPointer(e);
    }
  }
}

void Stage::dispatchPointer(const PointerInput& e) {
  struct Dispatching {
    Stage& s;
    Dispatching(Stage& st, int finger) : s(st) {
      s.dispatching_ = true;
      s.dispatchingFinger_ = finger;
    }
    ~Dispatching() { s.dispatching_ = false; }
    Dispatching(const Dispatching&) = delete;
    Dispatching& operator=(const Dispatching&) = delete;
  } dispatching(*this, e.finger);

  const auto chain = chainOf(hitTarget(e.pos));
  Clip* target = chain.empty() ? nullptr : chain.front().lock().get();
  const std::weak_ptr<Clip> top = chain.empty() ? std::weak_ptr<Clip>() : chain.front();
  switch (e.kind) {
    case PointerKind::Down: {
      // A touch hides the keyboard's focus ring.
      if (e.finger != kKeyFinger) focusShown_ = false;
      // A finger that is already down (or a secondary touch) only touches.
      const bool full = !e.secondary && !finger(e.finger);
      if (full) {
        fingerPos_[e.finger] = e.pos;
        fingers_.push_back({e.finger, top, top});
        // A drag no finger holds is taken up by the finger that lands (the
        // Enter key is no finger that could move it).
        if (auto d = drag_.clip.lock(); d && !drag_.finger && e.finger != kKeyFinger) {
          drag_.finger = e.finger;
          drag_.grabStage = e.pos;
          drag_.grabPos = {d->x, d->y};
        }
        deliverChain(chain, EventKind::Press, target, e.pos, e.finger);
      }
      deliverChain(chain, EventKind::TouchBegin, target, e.pos, e.finger);
      break;
    }
    case PointerKind::Move: {
      Finger* f = finger(e.finger);
      if (!f) break;
      fingerPos_[e.finger] = e.pos;
      if (drag_.finger == e.finger) updateDrag(e.pos);
      auto old = f->over.lock();
      if (old.get() != target) {
        // Those over which the finger was and is no longer hear that it left.
        std::vector<std::weak_ptr<Clip>> left;
        for (auto& w : chainOf(old.get())) {
          const bool still = std::any_of(chain.begin(), chain.end(),
                                         [&](const auto& o) { return o.lock() == w.lock(); });
          if (!still) left.push_back(w);
        }
        f->over = top;
        deliverChain(left, EventKind::PointerLeave, old.get(), e.pos, e.finger);
      }
      break;
    }
    case PointerKind::Up: {
      if (e.secondary) break;
      const auto it = std::find_if(fingers_.begin(), fingers_.end(),
                                   [&](const Finger& f) { return f.id == e.finger; });
      if (it == fingers_.end()) break;
      fingerPos_[e.finger] = e.pos;
      if (drag_.finger == e.finger) {
        updateDrag(e.pos);
        // The drag stays; it waits for the next finger to go down.
        drag_.finger.reset();
      }
      auto down = it->pressed.lock();
      fingers_.erase(it);
      deliverChain(chain, EventKind::Release, target, e.pos, e.finger);
      // A click goes to the deepest clip that both the press and the
      // release were over, and on up through its ancestors.
      std::vector<std::weak_ptr<Clip>> common;
      if (down) {
        const auto downChain = chainOf(down.get());
        for (const auto& w : chain) {
          const auto c = w.lock();
          const bool shared = std::any_of(downChain.begin(), downChain.end(),
                                          [&](const auto& o) { return o.lock() == c; });
          if (c && shared) common.push_back(w);
        }
      }
      deliverChain(common, EventKind::Click, common.empty() ? nullptr : common.front().lock().get(),
                   e.pos, e.finger);
      // A handler that started a drag for this lifting finger leaves it waiting.
      if (drag_.finger == e.finger) drag_.finger.reset();
      break;
    }
  }
}

// ---- keyboard focus ----

namespace {

constexpr EventKind kTapKinds[] = {EventKind::Press, EventKind::Release, EventKind::Click,
                                   EventKind::TouchBegin};

bool listensToTaps(const Clip& c) {
  return std::any_of(std::begin(kTapKinds), std::end(kTapKinds),
                     [&](EventKind k) { return c.listens(k); });
}

bool within(const Clip* c, const Clip& ancestor) {
  for (; c; c = c->parent()) {
    if (c == &ancestor) return true;
  }
  return false;
}

void collectHitArea(const Clip& c, double ox, double oy, double sx, double sy,
                    std::optional<Rect>& out) {
  if (!c.visible) return;
  const double cx = ox + c.x * sx;
  const double cy = oy + c.y * sy;
  const double csx = sx * c.scaleX;
  const double csy = sy * c.scaleY;
  if (c.def().hit && csx != 0 && csy != 0) {
    const Rect& h = *c.def().hit;
    const double x0 = cx + h.x * csx;
    const double x1 = cx + h.right() * csx;
    const double y0 = cy + h.y * csy;
    const double y1 = cy + h.bottom() * csy;
    const Rect r{std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
    out = out ? out->united(r) : r;
  }
  for (const auto& k : c.children()) collectHitArea(*k, cx, cy, csx, csy, out);
}

}  // namespace

std::optional<Rect> Stage::hitArea(const Clip& clip) {
  double ox = 0;
  double oy = 0;
  double sx = 1;
  double sy = 1;
  std::vector<const Clip*> up;
  for (const Clip* a = clip.parent(); a; a = a->parent()) up.push_back(a);
  for (auto it = up.rbegin(); it != up.rend(); ++it) {
    ox += (*it)->x * sx;
    oy += (*it)->y * sy;
    sx *= (*it)->scaleX;
    sy *= (*it)->scaleY;
  }
  std::optional<Rect> out;
  collectHitArea(clip, ox, oy, sx, sy, out);
  return out;
}

std::optional<Point> Stage::tapPoint(const Clip& clip) const {
  if (!clip.attached() || !clip.shownOnStage()) return std::nullopt;
  const auto area = hitArea(clip);
  if (!area || area->empty()) return std::nullopt;
  const Rect stage{0, 0, kWidth, kHeight};
  auto reaches = [&](Point p) { return stage.contains(p) && within(hitTarget(p), clip); };
  // The centre first, then a grid over the area: a button partly under
  // something else is still reached where it shows.
  if (reaches(area->center())) return area->center();
  constexpr int kSteps = 6;
  for (int j = 1; j < kSteps; ++j) {
    for (int i = 1; i < kSteps; ++i) {
      const Point p{area->x + area->width * i / kSteps, area->y + area->height * j / kSteps};
      if (reaches(p)) return p;
    }
  }
  return std::nullopt;
}

bool Stage::takesKeyFocus(const Clip& c) const {
  // What a tap could work now: a shown control that listens, is not greyed
  // (by its flag or by its symbol's own test) and is not covered.
  if (!c.attached() || !c.enabled || !c.def().keyFocus || !listensToTaps(c)) return false;
  if (c.def().keyFocusWhen && !c.def().keyFocusWhen(c)) return false;
  return tapPoint(c).has_value();
}

std::vector<Clip*> Stage::focusables() const {
  std::vector<Clip*> out;
  if (!root_) return out;
  std::vector<std::weak_ptr<Clip>> all;
  root_->collectAll(all);
  for (auto& w : all) {
    auto c = w.lock();
    if (c && takesKeyFocus(*c)) out.push_back(c.get());
  }
  // A listening clip that holds other ones (a panel around its buttons) is
  // reached through them.
  const std::vector<Clip*> found = out;
  out.erase(std::remove_if(out.begin(), out.end(),
                           [&](Clip* c) {
                             return std::any_of(found.begin(), found.end(), [&](Clip* o) {
                               return o != c && within(o->parent(), *c);
                             });
                           }),
            out.end());
  std::stable_sort(out.begin(), out.end(), [](Clip* a, Clip* b) {
    const Point pa = hitArea(*a)->center();
    const Point pb = hitArea(*b)->center();
    if (pa.y != pb.y) return pa.y < pb.y;
    return pa.x < pb.x;
  });
  return out;
}

Clip* Stage::focused() const {
  if (!focusShown_) return nullptr;
  auto c = focus_.lock();
  return c && c->attached() ? c.get() : nullptr;
}

namespace {

// How far `to` lies from `from` in the direction of the key: the gap between
// their facing edges, plus twice the gap beside them (none when they overlap
// across the direction, as a column of buttons does), after the tier of how
// squarely ahead it lies. None when `to` is not ahead at all.
std::optional<double> aheadScore(const Rect& from, const Rect& to, Stage::Key key) {
  const Point a = from.center();
  const Point b = to.center();
  const bool horizontal = key == Stage::Key::Left || key == Stage::Key::Right;
  const double sign = key == Stage::Key::Left || key == Stage::Key::Up ? -1 : 1;
  if (key == Stage::Key::Enter) return std::nullopt;
  const double along = sign * (horizontal ? b.x - a.x : b.y - a.y);
  const double side = std::abs(horizontal ? b.y - a.y : b.x - a.x);
  if (along <= 0.5) return std::nullopt;
  auto gap = [](double lo1, double hi1, double lo2, double hi2) {
    return std::max({0.0, lo2 - hi1, lo1 - hi2});
  };
  const double edgeAlong = horizontal ? gap(from.x, from.right(), to.x, to.right())
                                      : gap(from.y, from.bottom(), to.y, to.bottom());
  const double edgeSide = horizontal ? gap(from.y, from.bottom(), to.y, to.bottom())
                                     : gap(from.x, from.right(), to.x, to.right());
  // Wholly ahead (past the leading edge) and across from it first, then
  // wholly ahead within the cone; a control overlapping along the direction,
  // or far to the side, only when nothing else is.
  const double lead =
      horizontal ? (sign > 0 ? from.right() : from.x) : (sign > 0 ? from.bottom() : from.y);
  const double trail =
      horizontal ? (sign > 0 ? to.x : to.right()) : (sign > 0 ? to.y : to.bottom());
  const bool wholly = sign * (trail - lead) >= 0;
  const bool inCone = edgeSide == 0 || side <= 2 * along;
  const double tier = (wholly ? 0 : 2) + (edgeSide == 0 ? 0 : inCone ? 1 : 2);
  return tier * 1e6 + edgeAlong + 2 * edgeSide + 0.01 * side;
}

}  // namespace

void Stage::moveFocus(Key key) {
  const auto all = focusables();
  auto current = focus_.lock();
  const bool valid = current && std::find(all.begin(), all.end(), current.get()) != all.end();
  if (!focusShown_ || !valid) {
    // The first arrow shows the ring: on the focused clip if it is still
    // there, else on the one nearest to where the ring last was (the first
    // in reading order the first time).
    focusShown_ = true;
    if (!valid) refocus(all);
    return;
  }
  const Rect from = *hitArea(*current);
  Clip* best = nullptr;
  double bestScore = 0;
  for (Clip* c : all) {
    if (c == current.get()) continue;
    const auto score = aheadScore(from, *hitArea(*c), key);
    if (score && (!best || *score < bestScore)) {
      best = c;
      bestScore = *score;
    }
  }
  if (best) {
    focus_ = best->weak_from_this();
    lastFocusAt_ = hitArea(*best)->center();
  }
}

void Stage::refocus(const std::vector<Clip*>& all) {
  Clip* best = all.empty() ? nullptr : all.front();
  if (lastFocusAt_) {
    double bestDistance = 0;
    for (Clip* c : all) {
      const Point p = hitArea(*c)->center();
      const double d = std::hypot(p.x - lastFocusAt_->x, p.y - lastFocusAt_->y);
      if (c == all.front() || d < bestDistance) {
        best = c;
        bestDistance = d;
      }
    }
  }
  focus_ = best ? best->weak_from_this() : std::weak_ptr<Clip>();
  if (best) lastFocusAt_ = hitArea(*best)->center();
}

void Stage::keepFocus() {
  if (!focusShown_) return;
  auto current = focus_.lock();
  if (current && takesKeyFocus(*current)) {
    lastFocusAt_ = hitArea(*current)->center();
    return;
  }
  // The focused control went away (a new screen, a panel over it): the ring
  // goes to the nearest control there is now.
  refocus(focusables());
}

void Stage::dispatchKey(const PointerInput& e) {
  if (*e.key != Key::Enter) {
    if (e.kind == PointerKind::Down) moveFocus(*e.key);
    return;
  }
  if (e.kind == PointerKind::Down) {
    if (keyPressAt_) return;
    Clip* c = focused();
    const auto at = c ? tapPoint(*c) : std::nullopt;
    if (!at) return;
    // A control that answers the finger lifting or leaving (a button held to
    // push) is held for as long as Enter is; any other is tapped at once, so
    // a slow key press still reads as the tap it means.
    const bool holds = c->listens(EventKind::Release) || c->listens(EventKind::PointerLeave);
    dispatchPointer({PointerKind::Down, kKeyFinger, *at, false, std::nullopt});
    if (holds) {
      keyPressAt_ = at;
    } else {
      dispatchPointer({PointerKind::Up, kKeyFinger, *at, false, std::nullopt});
    }
  } else if (keyPressAt_) {
    const Point at = *keyPressAt_;
    keyPressAt_.reset();
    dispatchPointer({PointerKind::Up, kKeyFinger, at, false, std::nullopt});
  }
}

void Stage::drawFocus(Canvas& canvas) const {
  if (!focusArt_) return;
  Clip* c = focused();
  if (!c || !tapPoint(*c)) return;
  if (const auto area = hitArea(*c)) focusArt_(canvas, *area);
}

void Stage::onDeactivate(const std::string& name, std::function<void()> fn) {
  for (const auto& [n, f] : deactivateListeners_) {
    if (n == name) return;
  }
  deactivateListeners_.emplace_back(name, std::move(fn));
}

void Stage::deactivate() {
  const auto listeners = deactivateListeners_;
  for (const auto& [n, f] : listeners) f();
}

// ---- drawing ----

namespace {

// `r` grown to the nearest whole device pixels around it. A viewport only
// spares drawing what its cover hides, so growing it changes no picture,
// and a clip on the pixel grid keeps what is drawn inside it on the
// compositor's fast paths.
Rect onWholePixels(Canvas& canvas, const Rect& r) {
  // Where a unit step lands tells the transform's signed scales; a turn or
  // a shear (never put on a clip) leaves the box as it is.
  const Point o = canvas.deviceOrigin();
  canvas.save();
  canvas.translate(1, 1);
  const Point step = canvas.deviceOrigin();
  canvas.restore();
  const Point s{step.x - o.x, step.y - o.y};
  const Point size = canvas.deviceScale();
  if (s.x == 0 || s.y == 0 || std::abs(s.x) != size.x || std::abs(s.y) != size.y) return r;
  const auto grown = [](double a, double b, double origin, double scale) {
    const double lo = std::floor(std::min(origin + a * scale, origin + b * scale));
    const double hi = std::ceil(std::max(origin + a * scale, origin + b * scale));
    const double u0 = (lo - origin) / scale;
    const double u1 = (hi - origin) / scale;
    return std::pair{std::min(u0, u1), std::abs(u1 - u0)};
  };
  const auto [x, w] = grown(r.x, r.right(), o.x, s.x);
  const auto [y, h] = grown(r.y, r.bottom(), o.y, s.y);
  return {x, y, w, h};
}

}  // namespace

bool Stage::coversStage(const Clip& clip) {
  return clip.def().covers && clip.visible && clip.alpha >= 1 && clip.x == 0 && clip.y == 0 &&
         clip.scaleX == 1 && clip.scaleY == 1 && clip.def().covers(clip);
}

void Stage::drawClip(Canvas& canvas, const Clip& clip) const {
  if (!clip.visible || clip.alpha <= 0) return;
  canvas.save();
  canvas.translate(clip.x, clip.y);
  if (clip.scaleX != 1 || clip.scaleY != 1) canvas.scale(clip.scaleX, clip.scaleY);
  const bool layer = clip.alpha < 1;
  if (layer) canvas.beginLayer();
  // A child that hides the whole stage hides everything drawn before it.
  const auto& children = clip.children();
  std::size_t first = children.size();
  while (first > 0 && !coversStage(*children[first - 1])) --first;
  const bool covered = first > 0;
  if (covered) {
    --first;
    if (children[first]->def().warmsCovered) {
      canvas.save();
      canvas.beginPath();
      canvas.rect(0, 0, 0, 0);
      canvas.clip();
      if (clip.def().art) clip.def().art(canvas, clip);
      for (std::size_t i = 0; i < first; ++i) drawClip(canvas, *children[i]);
      canvas.restore();
    }
  } else if (clip.def().art) {
    clip.def().art(canvas, clip);
  }
  // Children seen through the viewport draw inside its rectangle only, so
  // what lies under the cover around it costs nothing.
  const std::optional<Rect> view =
      clip.def().viewport ? clip.def().viewport(clip) : std::optional<Rect>();
  bool inView = false;
  for (std::size_t i = covered ? first : 0; i < children.size(); ++i) {
    const auto& c = children[i];
    const bool seen =
        view && c->placementIndex_ >= 0 && c->placementIndex_ < clip.def().viewportPlacements;
    if (seen != inView) {
      if (seen) {
        canvas.save();
        canvas.beginPath();
        const Rect box = onWholePixels(canvas, *view);
        canvas.rect(box.x, box.y, box.width, box.height);
        canvas.clip();
      } else {
        canvas.restore();
      }
      inView = seen;
    }
    drawClip(canvas, *c);
  }
  if (inView) canvas.restore();
  if (layer) canvas.endLayer(clip.alpha);
  canvas.restore();
}

void Stage::draw(Canvas& canvas) const {
  if (!root_) return;
  drawClip(canvas, *root_);
  drawFocus(canvas);
}

uint64_t Stage::frameSignature(Canvas& measure) const {
  // The same walk as drawing, so no change that drawing would show can hide:
  // positions, scales, visibility and alpha reach it as the calls they cause.
  SignatureCanvas signature(measure);
  draw(signature);
  return signature.value();
}

}  // namespace v2
