#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/geometry.hpp"

namespace v2 {

class Canvas;
class Clip;
struct ClipDef;

using ClipDefPtr = std::shared_ptr<const ClipDef>;
// A frame script: runs each time its frame is entered, with the clip it belongs to.
using FrameScript = std::function<void(Clip&)>;
// The art of a clip: draws its own shapes in its local coordinates.
using ArtFn = std::function<void(Canvas&, const Clip&)>;

// One child placed by a timeline on the frames first..last (inclusive).
struct Placement {
  std::string name;
  ClipDefPtr def;
  int first = 1;
  int last = 1;
  double x = 0;
  double y = 0;
  bool visible = true;
};

// A symbol: everything its instances share.
struct ClipDef {
  std::string symbol;  // names the symbol in messages and ancestor lookups
  int frames = 1;
  std::map<std::string, int> labels;
  // Root only: scene names with their first frames, in timeline order.
  std::vector<std::pair<std::string, int>> scenes;
  std::map<int, FrameScript> scripts;
  std::vector<Placement> placements;  // in depth order, bottom first
  ArtFn art;
  // Where pointer input hits the clip, in local coordinates; without it the
  // clip's own art is transparent to input.
  std::optional<Rect> hit;
  // The extent of the clip's own art for bounds queries; defaults to `hit`.
  std::optional<Rect> shape;
  // An extent that changes with the clip's state (a hit zone that follows a
  // moving body); when set it takes the place of `shape`.
  std::function<std::optional<Rect>(const Clip&)> dynamicShape;
  // A window onto the children of the first `viewportPlacements` placements
  // (a scene seen through an opening in what covers it): while it gives a
  // rectangle, in local units, those children draw only inside it.
  std::function<std::optional<Rect>(const Clip&)> viewport;
  int viewportPlacements = 0;
  // True while the clip, standing unmoved at its parent's origin, hides the
  // whole stage with what it draws (an opaque screen over everything): what
  // its parent draws before it (its art and earlier children) is then not
  // drawn at all, nor folded into the frame's digest.
  std::function<bool(const Clip&)> covers;
  // What the clip covers is still drawn, under an empty clip: nothing
  // reaches the pixels, but its cached layers are built within the frame
  // budget, so the frame that uncovers them (a loading screen leaving its
  // scene) finds them ready instead of building them all at once.
  bool warmsCovered = false;
  // True while the clip shows what the player is reading and must see whole
  // (a screen's title, its results): passing notices wait until it has gone
  // rather than cover it.
  std::function<bool(const Clip&)> holdsNotices;
  // False for a control the arrow keys pass over: a playing field taken by
  // a drag (the scope, the rock), not a button.
  bool keyFocus = true;
  // When set, the arrow keys reach the clip only while it answers true: a
  // control that some of its own states grey out or do not draw yet (the
  // same test its art makes).
  std::function<bool(const Clip&)> keyFocusWhen;

  int frameOfLabel(const std::string& label) const;  // throws on an unknown label
  std::optional<Rect> ownShape(const Clip& clip) const {
    if (dynamicShape) return dynamicShape(clip);
    return shape ? shape : hit;
  }
};

// Builds a ClipDef in code:
//   auto def = ClipBuilder("menu_button").frames(45).label("out", 30)
//                  .script(23, [](Clip& c) { c.stop(); }).art(drawFn).hit({0, 0, 150, 34}).build();
class ClipBuilder {
 public:
  explicit ClipBuilder(std::string symbol);
  ClipBuilder& frames(int n);
  ClipBuilder& label(const std::string& name, int frame);
  ClipBuilder& scene(const std::string& name, int firstFrame);
  // Adds a script; a second script on the same frame runs after the first.
  ClipBuilder& script(int frame, FrameScript fn);
  ClipBuilder& place(const std::string& name, ClipDefPtr def, int first, int last, double x = 0,
                     double y = 0, bool visible = true);
  ClipBuilder& art(ArtFn fn);
  ClipBuilder& hit(Rect r);
  // The arrow keys never focus clips of this symbol.
  ClipBuilder& noKeyFocus();
  // The arrow keys focus a clip of this symbol only while `fn` holds.
  ClipBuilder& keyFocusWhen(std::function<bool(const Clip&)> fn);
  ClipBuilder& shape(Rect r);
  ClipBuilder& shape(std::function<std::optional<Rect>(const Clip&)> fn);
  // The children of the placements made so far are seen only through `fn`'s rectangle.
  ClipBuilder& viewport(std::function<std::optional<Rect>(const Clip&)> fn);
  // The clip hides the whole stage beneath it while `fn` holds.
  ClipBuilder& covers(std::function<bool(const Clip&)> fn);
  // What the clip covers keeps its layers warm for when it is uncovered.
  ClipBuilder& warmsCovered();
  // Notices wait while the clip shows and `fn` holds.
  ClipBuilder& holdsNotices(std::function<bool(const Clip&)> fn);
  ClipDefPtr build();
  ClipDef& def() { return *def_; }

 private:
  std::shared_ptr<ClipDef> def_;
};

}  // namespace v2
