#pragma once

#include <functional>
#include <string>

#include "platform/clip.hpp"
#include "platform/clip_def.hpp"
#include "platform/geometry.hpp"
#include "platform/stage.hpp"

namespace v2 {

class GameRoot;

// The screen kit: how the hub, city and economy screens wire their controls
// to handlers, find the screen a control belongs to, time things, fill their
// text fields and lay out their views. Handler names are the listener keys of
// the engine, so wiring a control twice under one name adds nothing.
namespace kit {

// What a handler does, given the clip it acts on.
using ClipAction = std::function<void(Clip&)>;

// ---- owning screens and wiring --------------------------------------------

// An input handler that runs `act` on the clip of symbol `screen` that the
// listening clip belongs to (itself or its nearest such ancestor). A control
// that is no longer on such a screen does nothing.
Handler toScreen(std::string screen, ClipAction act);

// Wires the `kind` events of the clip at `path` (dotted names below `from`;
// "" is `from` itself) under the handler name `handler`. Each returns the
// clip wired, or null when nothing is at `path` on this frame.
//
// wire: `act` gets the screen `from` is, found again by its symbol when the
// event comes (so a control works wherever the screen's timeline puts it).
Clip* wire(Clip& from, const std::string& path, EventKind kind, const std::string& handler,
           ClipAction act);
// wireTo: `act` gets the nearest clip of symbol `owner` above the control.
Clip* wireTo(Clip& from, const std::string& path, EventKind kind, const std::string& handler,
             const std::string& owner, ClipAction act);
// wireRoot: a handler shared by all screens, on the game root.
Clip* wireRoot(Clip& from, const std::string& path, EventKind kind, const std::string& handler,
               void (GameRoot::*fn)());

// The nearest clip called `name` among the children of `from` and then of
// each of its ancestors: how the pieces of a view reach their siblings in a
// screen they do not know (the loadout's panel and the apartment's start
// button), whatever lies between.
Clip* findNear(Clip& from, const std::string& name);

// ---- timers ----------------------------------------------------------------

// After `ms` of game time runs `act` on `clip`, unless by then the clip has
// been removed from the tree (or released): a timer dies with its clip.
TimerId after(Clip& clip, int64_t ms, ClipAction act);

// ---- text --------------------------------------------------------------------

// Sets the text of the field at `path` below `from`; false when there is none.
bool setText(Clip& from, const std::string& path, std::string text);
// A whole number as the screens show it: rounded to the nearest (halves away
// from zero); a value that is not a finite number reads "0".
std::string wholeText(double v);
// An amount of money: "$" and the whole amount ("$920", "$-40").
std::string moneyText(double money);

// ---- views -------------------------------------------------------------------

// The frames a placement spans, inclusive.
struct Frames {
  int first = 1;
  int last = 1;
};

// One view of a screen clip: the frame it stands on (with its label), what is
// placed there and the script that sets it up when the screen enters it. It
// writes straight into the screen's builder, so placements keep the depth
// order in which they are made, across views.
//
//   kit::View(b, F::kHall, "hall")
//       .place("hall_bg", hallBackground())
//       .place("n4", tvSpot, L::kTvSpot)  // at the rectangle's origin
//       .setUp(hall);
class View {
 public:
  // `label` names the view's frame; "" leaves it unlabelled.
  View(ClipBuilder& screen, int frame, const std::string& label = "");

  int frame() const { return frame_; }

  // Places `name` on the view's frame, at `at` (or at the origin of `box`).
  View& place(const std::string& name, ClipDefPtr def, Point at = {});
  View& place(const std::string& name, ClipDefPtr def, const Rect& box);
  // The same over `span`, which need not include the view's frame (pieces
  // that arrive before the view or stay after it).
  View& place(const std::string& name, ClipDefPtr def, Frames span, Point at = {});
  View& place(const std::string& name, ClipDefPtr def, Frames span, const Rect& box);
  // Placed but hidden until the set-up shows it.
  View& placeHidden(const std::string& name, ClipDefPtr def, Point at = {});
  View& placeHidden(const std::string& name, ClipDefPtr def, Frames span, Point at = {});
  // Runs on each entry to the view's frame, after any set-up given before.
  View& setUp(FrameScript fn);

 private:
  ClipBuilder& screen_;
  int frame_;
};

}  // namespace kit
}  // namespace v2
