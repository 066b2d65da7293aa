/*
 * Runs one node of the display tree: its playhead, its children, its listeners and its geometry.
 * Moving the playhead goes through gotoFrame() and enterFrame() to reconcileChildren(), which
 * removes children whose placement has ended and creates the ones now due. Frame scripts are only
 * marked pending here; the Stage runs them, and it also holds the finger and drag state that
 * pressed() and startDrag() use. A parent owns its children through shared pointers, while the
 * link back up is a raw pointer that detach() clears. Once detached, a clip ignores gotos, new
 * children, new listeners and drags.
 */
#include "platform/clip.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/stage.hpp"

namespace v2 {

Clip::Clip(ClipDefPtr def, std::string name, Stage* stage)
    : def_(std::move(def)), name_(std::move(name)), stage_(stage) {
  // The checks read the members, since the arguments have already been moved from.
  if (!def_) throw std::logic_error("clip '" + name_ + "' has no symbol");
  if (!stage_) throw std::logic_error("clip '" + name_ + "' has no stage");
  bornTick_ = stage_->tick_;
  // A script on frame 1 is only marked here, because the clip has no parent or position yet.
  scriptPending_ = def_->scripts.count(1) > 0;
}

Clip::~Clip() = default;

Clip& Clip::root() {
  Clip* c = this;
  while (c->parent_) c = c->parent_;
  return *c;
}

std::string Clip::currentLabel() const {
  std::string best;
  int bestFrame = 0;
  for (const auto& [label, frame] : def_->labels) {
    // With labels at 1 and 30, frame 29 gives the first and frame 30 the second. If two labels
    // share a frame, the strict comparison keeps the one that sorts first in the map.
    if (frame <= frame_ && frame > bestFrame) {
      best = label;
      bestFrame = frame;
    }
  }
  return best;
}

std::string Clip::currentScene() const {
  std::string scene;
  for (const auto& [name, first] : def_->scenes) {
    // The last match wins, so this relies on the scenes being listed in ascending order of first
    // frame.
    if (first <= frame_) scene = name;
  }
  return scene;
}

void Clip::play() {
  if (attached_) playing_ = true;
}

void Clip::stop() {
  if (attached_) playing_ = false;
}

void Clip::gotoAndStop(int frame) {
  gotoFrame(frame, false);
}
void Clip::gotoAndPlay(int frame) {
  gotoFrame(frame, true);
}
void Clip::gotoAndStop(const std::string& label) {
  // The name is resolved first, so an unknown label throws before the play state or the playhead
  // changes.
  gotoFrame(frameOf(label), false);
}
void Clip::gotoAndPlay(const std::string& label) {
  gotoFrame(frameOf(label), true);
}
void Clip::gotoAndStop(int frame, const std::string& scene) {
  // Frames within a scene count from 1, hence the minus one: frame 3 of a scene starting at 20 is
  // 22. A label with the scene's name would be found before the scene.
  gotoFrame(frameOf(scene) + frame - 1, false);
}
void Clip::gotoAndPlay(int frame, const std::string& scene) {
  gotoFrame(frameOf(scene) + frame - 1, true);
}

// The play or stop state changes at once. The playhead moves at once too,
// unless this clip's own frame script is running: then the move waits until
// the script returns, and a later goto in the same script replaces it.
// A move reconciles the children and runs the new frame's script and the
// frame-1 scripts of the children it created before returning.
void Clip::gotoFrame(int frame, bool play) {
  if (!attached_) return;
  frame = std::clamp(frame, 1, def_->frames);
  playing_ = play;
  if (scriptDepth_ > 0) {
    deferredGoto_ = frame;
    return;
  }
  // Going to the current frame changes only the play state: its script does not run again and its
  // children stay as they are.
  if (frame == frame_) return;
  enterFrame(frame);
  stage_->runPendingScripts(*this);
}

void Clip::enterFrame(int frame) {
  // The playhead must move before the children are reconciled, since coverage is judged against
  // frame_.
  frame_ = frame;
  scriptPending_ = def_->scripts.count(frame) > 0;
  reconcileChildren();
}

// A timeline child lives while its placement covers the playhead; a child
// placed anew is a fresh instance at its frame 1. A timeline child that code
// removed stays away until its placement ends.
void Clip::reconcileChildren() {
  auto covers = [this](int index) {
    const Placement& p = def_->placements[static_cast<size_t>(index)];
    return frame_ >= p.first && frame_ <= p.last;
  };
  // Detaching erases from children_, so the loop walks a copy, which also keeps each child alive
  // meanwhile. Children placed by code have index -1 and are passed over.
  const auto snapshot = children_;
  for (const auto& c : snapshot) {
    if (c->placementIndex_ >= 0 && !covers(c->placementIndex_)) c->detach(true);
  }
  if (!attached_) return;
  // Forgets a removal once its placement no longer covers the playhead. For a placement on frames
  // 5 to 10 whose child code removed at 7, a jump to 6 leaves it away, but going to 11 and back to
  // 5 creates a new one.
  removedPlacements_.erase(std::remove_if(removedPlacements_.begin(), removedPlacements_.end(),
                                          [&](int index) { return !covers(index); }),
                           removedPlacements_.end());
  for (size_t i = 0; i < def_->placements.size(); ++i) {
    const Placement& p = def_->placements[i];
    if (frame_ < p.first || frame_ > p.last) continue;
    if (std::find(removedPlacements_.begin(), removedPlacements_.end(), static_cast<int>(i)) !=
        removedPlacements_.end()) {
      continue;
    }
    const bool present = std::any_of(children_.begin(), children_.end(), [&](const auto& c) {
      return c->placementIndex_ == static_cast<int>(i);
    });
    if (!present) insertTimelineChild(makeChild(p, static_cast<int>(i)));
  }
}

std::shared_ptr<Clip> Clip::makeChild(const Placement& p, int placementIndex) {
  auto c = std::make_shared<Clip>(p.def, p.name, stage_);
  c->parent_ = this;
  c->placementIndex_ = placementIndex;
  c->x = p.x;
  c->y = p.y;
  c->visible = p.visible;
  // The new clip builds its own frame-1 children here, so a whole subtree exists before it is
  // inserted into the parent.
  c->reconcileChildren();
  return c;
}

void Clip::insertTimelineChild(std::shared_ptr<Clip> c) {
  // Keeps timeline children in placement order and below those added by code. With indices 0, 3,
  // -1, a child of index 2 goes between 0 and 3, and one of index 5 just before the -1.
  auto pos = std::find_if(children_.begin(), children_.end(), [&](const auto& o) {
    return o->placementIndex_ < 0 || o->placementIndex_ > c->placementIndex_;
  });
  children_.insert(pos, std::move(c));
}

Clip* Clip::addChild(const std::string& name, ClipDefPtr def, double px, double py) {
  if (!attached_) return nullptr;
  auto c = std::make_shared<Clip>(std::move(def), name, stage_);
  c->parent_ = this;
  c->x = px;
  c->y = py;
  c->reconcileChildren();
  children_.push_back(c);
  // The tree owns the child; the caller gets a plain pointer, which must not be kept beyond the
  // child's life.
  return c.get();
}

void Clip::remove() {
  detach();
}

void Clip::detach(bool byTimeline) {
  if (!attached_) return;
  // Recorded while parent_ is still set, so that the parent's next reconcile does not bring the
  // child straight back.
  if (!byTimeline && placementIndex_ >= 0 && parent_) {
    parent_->removedPlacements_.push_back(placementIndex_);
  }
  std::vector<std::weak_ptr<Clip>> subtree;
  collectAll(subtree);
  // The whole subtree is marked, so handles to clips deeper down stop acting too, though they stay
  // linked to their own parents.
  for (auto& w : subtree) {
    if (auto c = w.lock()) c->attached_ = false;
  }
  // Erasing from the siblings may drop the last other owner, so this reference keeps the clip
  // alive until the stage has taken it.
  auto self = shared_from_this();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
    parent_ = nullptr;
  }
  stage_->release(self);
}

void Clip::collectAll(std::vector<std::weak_ptr<Clip>>& out) {
  out.push_back(weak_from_this());
  for (const auto& c : children_) c->collectAll(out);
}

Clip* Clip::child(const std::string& name) const {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    if ((*it)->name_ == name) return it->get();
  }
  return nullptr;
}

Clip* Clip::path(const std::string& dotted) const {
  const Clip* c = this;
  size_t start = 0;
  // A missing step yields null and ends the walk. The loop runs at least once, so an empty string
  // looks for a child with an empty name and does not return this clip.
  while (c && start <= dotted.size()) {
    const size_t dot = dotted.find('.', start);
    const std::string part =
        dotted.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    c = c->child(part);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return const_cast<Clip*>(c);
}

Clip* Clip::findDeep(const std::string& name, bool visibleOnly) const {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    const Clip& c = **it;
    if (visibleOnly && !c.visible) continue;
    // Descendants are tried before the child itself, so a deeper match wins over its own ancestor.
    // With visibleOnly, a hidden child rules out everything beneath it.
    if (Clip* found = c.findDeep(name, visibleOnly)) return found;
    if (c.name_ == name) return it->get();
  }
  return nullptr;
}

const Clip* Clip::ancestor(const std::string& symbol) const {
  for (const Clip* c = this; c; c = c->parent_) {
    if (c->def_->symbol == symbol) return c;
  }
  return nullptr;
}

Clip* Clip::ancestor(const std::string& symbol) {
  // The cast to const picks the other overload; without it this would call itself forever.
  return const_cast<Clip*>(static_cast<const Clip*>(this)->ancestor(symbol));
}

double Clip::var(const std::string& key, double fallback) const {
  const auto it = vars.find(key);
  return it == vars.end() ? fallback : it->second;
}

bool Clip::shownOnStage() const {
  for (const Clip* c = this; c; c = c->parent_) {
    if (!c->visible) return false;
  }
  return attached_;
}

std::optional<Rect> Clip::localBounds() const {
  std::optional<Rect> r = def_->ownShape(*this);
  for (const auto& c : children_) {
    if (!c->visible) continue;
    const auto cb = c->localBounds();
    if (!cb) continue;
    Rect t{c->x + cb->x * c->scaleX, c->y + cb->y * c->scaleY, cb->width * c->scaleX,
           cb->height * c->scaleY};
    // A negative scale mirrors the child and gives a negative size, which is turned round before
    // uniting. A child at x 100 with scaleX -1 and bounds from 10, 20 wide, gives 90 and -20, then
    // 70 and 20.
    if (t.width < 0) t = {t.x + t.width, t.y, -t.width, t.height};
    if (t.height < 0) t = {t.x, t.y + t.height, t.width, -t.height};
    r = r ? r->united(t) : t;
  }
  return r;
}

std::optional<Rect> Clip::stageBounds() const {
  const auto lb = localBounds();
  if (!lb) return std::nullopt;
  // Two opposite corners are enough because clips only move and scale; min and abs put them in
  // order when an ancestor is mirrored.
  const Point a = localToStage({lb->x, lb->y});
  const Point b = localToStage({lb->right(), lb->bottom()});
  return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Point Clip::localToStage(Point p) const {
  for (const Clip* c = this; c; c = c->parent_) {
    p = {c->x + p.x * c->scaleX, c->y + p.y * c->scaleY};
  }
  return p;
}

Point Clip::stageToLocal(Point p) const {
  std::vector<const Clip*> chain;
  for (const Clip* c = this; c; c = c->parent_) chain.push_back(c);
  // Undoes localToStage() from the outermost clip inwards. With a parent at 100 scaled by 2 and
  // this clip at 10, stage x 130 becomes 15, then 5. A zero scale counts as 1 to avoid dividing by
  // zero.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const Clip* c = *it;
    p = {(p.x - c->x) / (c->scaleX == 0 ? 1 : c->scaleX),
         (p.y - c->y) / (c->scaleY == 0 ? 1 : c->scaleY)};
  }
  return p;
}

bool Clip::pressed() const {
  if (!attached_) return false;
  auto within = [this](const Clip* c) {
    for (; c; c = c->parent_) {
      if (c == this) return true;
    }
    return false;
  };
  // The same finger must satisfy both tests; an expired pointer locks to null and counts as
  // outside.
  return std::any_of(stage_->fingers_.begin(), stage_->fingers_.end(), [&](const auto& f) {
    return within(f.pressed.lock().get()) && within(f.over.lock().get());
  });
}

void Clip::on(EventKind kind, const std::string& handler, Handler fn) {
  // A repeated name keeps the handler already attached and drops the new one; call off() first to
  // replace it.
  if (!attached_ || hasListener(kind, handler)) return;
  listeners_.push_back({kind, handler, std::move(fn), stage_->tick_});
}

void Clip::off(EventKind kind, const std::string& handler) {
  listeners_.erase(
      std::remove_if(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.kind == kind && l.handler == handler; }),
      listeners_.end());
}

bool Clip::hasListener(EventKind kind, const std::string& handler) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.kind == kind && l.handler == handler; });
}

bool Clip::listens(EventKind kind) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.kind == kind; });
}

void Clip::startDrag(const Rect& bounds) {
  if (!attached_) return;
  // Inside a press the drag belongs to that press's finger; from elsewhere
  // to the finger down longest, or to the next finger that goes down.
  std::optional<int> finger;
  if (stage_->dispatching_) {
    finger = stage_->dispatchingFinger_;
  } else if (!stage_->fingers_.empty()) {
    finger = stage_->fingers_.front().id;
  }
  const Point grab = finger ? stage_->fingerPosition(*finger) : stage_->fingerPosition(0);
  stage_->drag_ = {weak_from_this(), bounds, grab, {x, y}, finger};
  // A clip at x 120 with bounds from 0 to 100 jumps to 100 at once. The bounds need a width and
  // height of zero or more, as std::clamp requires.
  x = std::clamp(x, bounds.x, bounds.right());
  y = std::clamp(y, bounds.y, bounds.bottom());
  // The recorded start is replaced by the clamped position, so it matches where the clip now
  // stands.
  stage_->drag_.grabPos = {x, y};
}

void Clip::stopDrag() {
  // Leaves a drag that belongs to another clip alone.
  if (stage_->drag_.clip.lock().get() == this) stage_->drag_ = {};
}

}  // namespace v2
