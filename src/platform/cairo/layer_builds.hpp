#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace v2 {

class FontCache;
class SurfaceCache;

// Building cached bitmaps a little each frame, so that the first frame of a
// screen never stalls on all its layers at once. A frame may spend `budgetMs`
// building; a layer that does not fit is built over the following frames in
// bands of rows, and is painted only once whole. The frame that left a layer
// unpainted is incomplete: the desktop keeps the last complete frame on the
// screen and draws again on the next tick, until every layer is there.
//
// Holding the screen suits the first frames of a screen, not a screen that
// keeps needing layers, so:
//  - each frame builds at least one band, so every layer is finished;
//  - a layer built before (and dropped by the cache since) is built again at
//    once: it is needed again, not new;
//  - after kMaxHeldFrames incomplete frames in a row, or kMaxHoldMs since the
//    first of them began (slow frames), the next one builds all it shows;
//    and once a hold has ended the next kCalmFrames build all they
//    show, so a screen that brings new layers faster than the budget builds
//    them is held for a moment now and then, never frozen or stuttering.
// The art is not asked for anything new: a layer in the making is drawn with
// the drawing its key is given on each frame, clipped to the next band.
class LayerBuilds {
 public:
  // Milliseconds of some steady clock (the desktop's; tests give their own).
  using Clock = std::function<double()>;
  static constexpr int kBandPixels = 256 * 1024;
  static constexpr int kMaxHeldFrames = 8;
  static constexpr double kMaxHoldMs = 120;
  static constexpr int kCalmFrames = 90;

  LayerBuilds(double budgetMs, Clock clock);
  ~LayerBuilds();
  LayerBuilds(const LayerBuilds&) = delete;
  LayerBuilds& operator=(const LayerBuilds&) = delete;

  // Starts a frame: its building time is counted from here, and a layer the
  // last frame did not ask for is given up. An unlimited frame finishes
  // every layer it shows (a screenshot must be whole).
  void beginFrame(bool unlimited = false);
  // False when the frame since beginFrame() left a layer unpainted.
  bool complete() const { return complete_; }
  // Layers in the making.
  std::size_t pending() const { return pending_.size(); }
  // Drops the layers in the making (the output size changed).
  void clear();

  // The bitmap of a layer the cache lacks: builds what this frame allows and
  // returns the bitmap, stored in `cache`, once whole; null while unfinished.
  // A layer not `shown` (wholly clipped away: warmed before its screen shows)
  // is built within the budget only, and leaving it unfinished leaves the
  // frame complete: the picture is the same without it.
  cairo_surface_t* build(SurfaceCache& cache, FontCache& fonts, const std::string& key, double sx,
                         double sy, const Rect& area, const std::function<void(Canvas&)>& draw,
                         bool shown = true);

 private:
  struct Pending {
    std::string key;
    double sx = 0;
    double sy = 0;
    Rect area;
    cairo_surface_t* surface = nullptr;
    int rowsDone = 0;
    bool wanted = true;  // asked for since the last frame began
  };
  bool mayBuild(bool shown) const;
  static uint64_t identity(const std::string& key, double sx, double sy, const Rect& area);

  double budgetMs_;
  Clock clock_;
  double frameStart_ = 0;
  bool builtThisFrame_ = false;
  bool unlimited_ = false;
  int held_ = 0;                        // incomplete frames in a row
  double holdStart_ = 0;                // when the first of them began
  int calm_ = 0;                        // frames still to build all they show after a hold
  std::unordered_set<uint64_t> built_;  // layers built once, by key, scale and area
  bool complete_ = true;
  std::vector<Pending> pending_;
};

}  // namespace v2
