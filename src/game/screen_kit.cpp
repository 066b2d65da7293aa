/*
 * Ties controls to the screens they stand on and lays out views in a ClipBuilder. The wiring
 * functions share one path: find the clip, then register a handler on it. Handlers made by
 * toScreen keep only a symbol name and look the screen up when the event comes. View methods pass
 * placements and scripts straight to the builder and return the view for chaining.
 */
#include "game/screen_kit.hpp"

#include <cmath>
#include <memory>
#include <utility>

#include "game/game_root.hpp"
#include "platform/whole_number.hpp"

namespace v2::kit {

namespace {

Clip* at(Clip& from, const std::string& path) {
  return path.empty() ? &from : from.path(path);
}

Clip* listen(Clip& from, const std::string& path, EventKind kind, const std::string& handler,
             Handler h) {
  Clip* c = at(from, path);
  // A missing clip is no error: the handler is dropped and the caller gets null.
  if (c) c->on(kind, handler, std::move(h));
  return c;
}

}  // namespace

Handler toScreen(std::string screen, ClipAction act) {
  return [screen = std::move(screen), act = std::move(act)](const Event& e) {
    if (Clip* s = e.current->ancestor(screen)) act(*s);
  };
}

Clip* wire(Clip& from, const std::string& path, EventKind kind, const std::string& handler,
           ClipAction act) {
  return listen(from, path, kind, handler, toScreen(from.def().symbol, std::move(act)));
}

Clip* wireTo(Clip& from, const std::string& path, EventKind kind, const std::string& handler,
             const std::string& owner, ClipAction act) {
  return listen(from, path, kind, handler, toScreen(owner, std::move(act)));
}

Clip* wireRoot(Clip& from, const std::string& path, EventKind kind, const std::string& handler,
               void (GameRoot::*fn)()) {
  return listen(from, path, kind, handler, rootHandler(fn));
}

Clip* findNear(Clip& from, const std::string& name) {
  for (Clip* p = &from; p; p = p->parent()) {
    // The nearest level is tried first, so a close clip hides one of the same name higher up.
    if (Clip* c = p->child(name)) return c;
  }
  return nullptr;
}

TimerId after(Clip& clip, int64_t ms, ClipAction act) {
  // The weak pointer lets the clip be released while the timer waits. The attached() test covers a
  // clip that something still holds after its removal from the tree.
  std::weak_ptr<Clip> weak = clip.weak_from_this();
  return clip.stage()->setTimeout(ms, [weak, act = std::move(act)] {
    if (auto c = weak.lock(); c && c->attached()) act(*c);
  });
}

bool setText(Clip& from, const std::string& path, std::string text) {
  Clip* field = at(from, path);
  if (!field) return false;
  field->text = std::move(text);
  return true;
}

std::string wholeText(double v) {
  // Infinities and NaN are caught here because they have no whole value to convert.
  if (!std::isfinite(v)) return "0";
  return std::to_string(saturatingWhole(std::round(v)));
}

std::string moneyText(double money) {
  return "$" + wholeText(money);
}

View::View(ClipBuilder& screen, int frame, const std::string& label)
    : screen_(screen), frame_(frame) {
  if (!label.empty()) screen_.label(label, frame);
}

View& View::place(const std::string& name, ClipDefPtr def, Point at) {
  // The span is the view's own frame alone, so the piece goes when the screen moves to another
  // view.
  return place(name, std::move(def), Frames{frame_, frame_}, at);
}

View& View::place(const std::string& name, ClipDefPtr def, const Rect& box) {
  return place(name, std::move(def), Point{box.x, box.y});
}

View& View::place(const std::string& name, ClipDefPtr def, Frames span, Point at) {
  screen_.place(name, std::move(def), span.first, span.last, at.x, at.y);
  return *this;
}

View& View::place(const std::string& name, ClipDefPtr def, Frames span, const Rect& box) {
  return place(name, std::move(def), span, Point{box.x, box.y});
}

View& View::placeHidden(const std::string& name, ClipDefPtr def, Point at) {
  return placeHidden(name, std::move(def), Frames{frame_, frame_}, at);
}

View& View::placeHidden(const std::string& name, ClipDefPtr def, Frames span, Point at) {
  screen_.place(name, std::move(def), span.first, span.last, at.x, at.y, false);
  return *this;
}

View& View::setUp(FrameScript fn) {
  screen_.script(frame_, std::move(fn));
  return *this;
}

}  // namespace v2::kit
