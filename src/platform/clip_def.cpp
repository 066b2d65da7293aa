/*
 * Assembles the shared description of a symbol step by step and resolves its label and scene names
 * to frames. Each builder call writes straight into one ClipDef and returns the builder for
 * chaining. Labels, scripts and placements stretch the timeline to reach their frames, and
 * placements keep the order of the calls as their depth.
 */
#include "platform/clip_def.hpp"

#include <stdexcept>

namespace v2 {

int ClipDef::frameOfLabel(const std::string& label) const {
  // Labels take precedence over scenes of the same name.
  const auto it = labels.find(label);
  if (it != labels.end()) return it->second;
  for (const auto& [name, first] : scenes) {
    if (name == label) return first;
  }
  throw std::logic_error("clip '" + symbol + "' has no label '" + label + "'");
}

ClipBuilder::ClipBuilder(std::string symbol) : def_(std::make_shared<ClipDef>()) {
  def_->symbol = std::move(symbol);
}

ClipBuilder& ClipBuilder::frames(int n) {
  // Sets the length outright, with a minimum of 1, so a smaller count given after label(),
  // script() or place() shortens what they had stretched.
  def_->frames = n < 1 ? 1 : n;
  return *this;
}

ClipBuilder& ClipBuilder::label(const std::string& name, int frame) {
  def_->labels[name] = frame;
  if (frame > def_->frames) def_->frames = frame;
  return *this;
}

ClipBuilder& ClipBuilder::scene(const std::string& name, int firstFrame) {
  // The timeline is not stretched here, and scenes must be added in ascending order for
  // Clip::currentScene() to work.
  def_->scenes.emplace_back(name, firstFrame);
  return *this;
}

ClipBuilder& ClipBuilder::script(int frame, FrameScript fn) {
  if (frame > def_->frames) def_->frames = frame;
  auto& slot = def_->scripts[frame];
  if (!slot) {
    slot = std::move(fn);
  } else {
    // The earlier script moves into a wrapper that calls it first; a third script wraps that pair
    // in turn.
    slot = [first = std::move(slot), second = std::move(fn)](Clip& c) {
      first(c);
      second(c);
    };
  }
  return *this;
}

ClipBuilder& ClipBuilder::place(const std::string& name, ClipDefPtr def, int first, int last,
                                double x, double y, bool visible) {
  if (!def) throw std::logic_error("placement '" + name + "' has no symbol");
  if (last > def_->frames) def_->frames = last;
  def_->placements.push_back({name, std::move(def), first, last, x, y, visible});
  return *this;
}

ClipBuilder& ClipBuilder::art(ArtFn fn) {
  def_->art = std::move(fn);
  return *this;
}

ClipBuilder& ClipBuilder::hit(Rect r) {
  def_->hit = r;
  return *this;
}

ClipBuilder& ClipBuilder::noKeyFocus() {
  def_->keyFocus = false;
  return *this;
}

ClipBuilder& ClipBuilder::keyFocusWhen(std::function<bool(const Clip&)> fn) {
  def_->keyFocusWhen = std::move(fn);
  return *this;
}

ClipBuilder& ClipBuilder::shape(Rect r) {
  def_->shape = r;
  return *this;
}

ClipBuilder& ClipBuilder::shape(std::function<std::optional<Rect>(const Clip&)> fn) {
  def_->dynamicShape = std::move(fn);
  return *this;
}

ClipBuilder& ClipBuilder::covers(std::function<bool(const Clip&)> fn) {
  def_->covers = std::move(fn);
  return *this;
}

ClipBuilder& ClipBuilder::warmsCovered() {
  def_->warmsCovered = true;
  return *this;
}

ClipBuilder& ClipBuilder::holdsNotices(std::function<bool(const Clip&)> fn) {
  def_->holdsNotices = std::move(fn);
  return *this;
}

ClipBuilder& ClipBuilder::viewport(std::function<std::optional<Rect>(const Clip&)> fn) {
  def_->viewport = std::move(fn);
  // Only placements made before this call are counted: after two place() calls the value is 2, and
  // a third child added later draws outside the window.
  def_->viewportPlacements = static_cast<int>(def_->placements.size());
  return *this;
}

ClipDefPtr ClipBuilder::build() {
  // Hands out the builder's own object, not a copy, so later calls on the same builder still
  // change it.
  return def_;
}

}  // namespace v2
