#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/scene_kit.hpp"
#include "platform/canvas.hpp"

// The sets of the story panels: drawn places that the scripts name, with the
// text parameters they take. A set draws in its own units (its world, at
// least 480 by 320), which the panel's camera pans and zooms over.
namespace v2::story {

// What a set is drawn with at one frame of its panel.
struct SetFrame {
  double t = 0;         // frames since the panel began
  double progress = 0;  // 0..1 through the panel
  scene::TimeOfDay time = scene::TimeOfDay::Night;
  const std::map<std::string, std::string>* params = nullptr;

  // Where the panel's camera looks over the whole panel (set units), and a key
  // of the panel's set, time of day and parameters; set by the panel.
  Rect reach;
  std::string lookKey;
  // The camera keeps its zoom over the panel: bitmaps are blitted pixel for
  // pixel (through a zoom they are scaled, and must keep one area).
  bool pan = false;

  // Draws `draw`, a part of the set that never moves (under everything that
  // does), from a bitmap of the camera's reach named by `part`.
  void still(Canvas& c, const std::string& part, const std::function<void(Canvas&)>& draw) const;
  // The same for a part that stays within `area`: its bitmap covers only
  // what the camera sees of the area.
  void still(Canvas& c, const std::string& part, const Rect& area,
             const std::function<void(Canvas&)>& draw) const;

  // A parameter's text, or `fallback` when the panel does not give it.
  std::string param(const std::string& key, const std::string& fallback = "") const;
  // A parameter read as a number (fallback when missing or not a number).
  double number(const std::string& key, double fallback) const;
};

using SetDraw = std::function<void(Canvas&, const SetFrame&)>;

// `r` grown to the nearest whole device pixels of `c`: a bitmap of it lands
// where the drawing would, not up to half a pixel off.
Rect onWholePixels(const Canvas& c, const Rect& r);

// When a set's back layer shows a picture that holds still at a frame: a
// key for what that picture shows beyond the set's name, its time of day and
// its parameters ("" when nothing else); none while it moves.
using SetStill = std::function<std::optional<std::string>(const SetFrame&)>;

struct StorySet {
  double width = 480;
  double height = 320;
  std::vector<std::string> params;
  SetDraw back;   // behind the actors
  SetDraw front;  // over them (may be empty)
  // Set where `back` holds still on some frames: those frames blit it from a
  // bitmap of the panel's view instead of drawing it.
  SetStill still;
};

// Every set by name.
const std::map<std::string, StorySet>& storySets();

// Registration by the set files (each adds its own).
void addCitySets(std::map<std::string, StorySet>& sets);
void addRoomSets(std::map<std::string, StorySet>& sets);
void addCloseUpSets(std::map<std::string, StorySet>& sets);

}  // namespace v2::story
