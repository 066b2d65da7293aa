#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include <cairo.h>

#include "platform/geometry.hpp"

namespace v2 {

struct BitmapTiles;

// Bitmaps of static layers, one per key, device scale and area, kept across
// frames within a budget of pixel bytes. When a new bitmap would go over the
// budget, the least recently used ones are dropped first. A layer seen at a
// new scale gets a new bitmap; each key keeps its most recently used
// kScalesPerKey bitmaps and drops older ones. Bitmaps belong to one output
// size: a new output size (a resized window) drops them all.
class SurfaceCache {
 public:
  static constexpr int kScalesPerKey = 2;
  // Unless set in bytes, the budget is this many full frames of the output:
  // every layer is drawn at the output's resolution, so what a screen needs
  // grows with the output's pixels. The busiest screens (the loadout, mission
  // 6 in a fire cycle) hold about three.
  static constexpr int kOutputFrames = 4;
  static std::size_t budgetForOutput(int width, int height);

  // A budget that follows the output (1920x1080 until an output is known).
  SurfaceCache();
  // A fixed budget in bytes.
  explicit SurfaceCache(std::size_t budgetBytes);
  ~SurfaceCache();
  SurfaceCache(const SurfaceCache&) = delete;
  SurfaceCache& operator=(const SurfaceCache&) = delete;

  // The bitmap stored for (key, sx, sy) over `area`, or null. A hit makes it
  // the most recently used.
  cairo_surface_t* find(const std::string& key, double sx, double sy, const Rect& area);
  // A bitmap stored for `key` at any scale and area (the newest where there
  // are several), or null; for keys that hold one bitmap at a time. A hit
  // makes it the most recently used.
  cairo_surface_t* findAny(const std::string& key);
  // Stores `surface` (the cache takes the reference) as the most recently
  // used, drops what the budget no longer holds, and returns it. A surface
  // larger than the whole budget is not kept: it is released at once and
  // null is returned.
  cairo_surface_t* store(const std::string& key, double sx, double sy, const Rect& area,
                         cairo_surface_t* surface);
  // Whether every pixel of a stored bitmap is opaque (found when it was
  // stored): it can be copied over what lies under it instead of blended.
  static bool opaque(cairo_surface_t* surface);
  // Where a stored bitmap is opaque, clear or neither (sorted when it was
  // stored), or null for a bitmap the cache does not hold.
  static const BitmapTiles* tiles(cairo_surface_t* surface);
  // Whether a bitmap of w by h pixels can be kept at all.
  bool fits(int w, int h) const;
  // Drops the least recently used bitmaps until one of w by h pixels fits in
  // what the budget leaves, before that bitmap is made: the process then
  // never holds the budget and the new bitmap at once.
  void makeRoomFor(int w, int h);
  // Drops bitmaps neither this frame nor the last one used, least recently
  // used first, until one of w by h pixels fits in what the budget leaves:
  // for a bitmap the frame makes and frees again (a layer being composed),
  // so that the process holds the budget and it at once only when the
  // screen itself needs that much. What the screen uses is kept: it would
  // have to be made again on the next frame.
  void makeRoomBeside(int w, int h);

  // Starts a frame of the output: what it finds or stores counts as used by
  // it (see frameBytes()).
  void beginFrame() { ++frame_; }
  // Bytes of the bitmaps the current frame has found or stored: what a screen
  // needs the budget to hold so that it never makes a bitmap twice.
  std::size_t frameBytes() const;

  // Tells the cache the size of the output it draws for; a size different
  // from the last one drops every bitmap (and sets a budget that follows the
  // output).
  void useOutput(int width, int height);

  std::size_t size() const { return entries_.size(); }
  // Bytes of pixel memory held now, and the most ever held at once.
  std::size_t bytes() const { return bytes_; }
  std::size_t peakBytes() const { return peak_; }
  std::size_t budget() const { return budget_; }
  // Bitmaps dropped so far to stay within the budget; a count that grows
  // every frame means a screen needs more than the budget holds.
  std::size_t evictions() const { return evictions_; }
  // Fixes the budget in bytes; a smaller one drops the least recently used
  // bitmaps at once.
  void setBudget(std::size_t budgetBytes);
  // Drops every bitmap of `key`.
  void erase(const std::string& key);
  void clear();

  // Bytes of pixel memory of an image surface.
  static std::size_t bytesOf(cairo_surface_t* surface);
  // A cleared ARGB bitmap for a layer. Large ones get pages of their own, so
  // that dropping them gives the memory back to the system at once instead
  // of leaving holes in the heap that keep the process large.
  static cairo_surface_t* createBitmap(int width, int height);

 private:
  struct Entry {
    std::string key;
    int64_t sx = 0;  // scale in millionths, so nearly equal scales share a bitmap
    int64_t sy = 0;
    Rect area;
    cairo_surface_t* surface = nullptr;
    std::size_t bytes = 0;
    uint64_t usedIn = 0;  // the last frame that found or stored it
  };
  using List = std::list<Entry>;
  static int64_t quantize(double s);
  // Whether two areas are one, to the rounding of the arithmetic that made them.
  static bool sameArea(const Rect& a, const Rect& b);
  void drop(List::iterator it);
  void trimTo(std::size_t budget, const Entry* keep);

  std::size_t budget_;
  bool budgetFollowsOutput_ = false;
  std::size_t bytes_ = 0;
  std::size_t peak_ = 0;
  std::size_t evictions_ = 0;
  int outputWidth_ = 0;
  int outputHeight_ = 0;
  uint64_t frame_ = 0;

  List entries_;  // most recently used first
  // Each key's entries, for lookups that do not walk the whole list.
  std::unordered_multimap<std::string, List::iterator> byKey_;
};

}  // namespace v2
