/*
 * Keeps drawn Cairo bitmaps in a list ordered by use, with a hash index from key to list position,
 * and frees bitmaps from the back when their bytes pass the budget. A lookup that hits moves its
 * bitmap to the front and store() adds new ones there. The cache owns one reference to each stored
 * surface, so a pointer it returns may dangle once a later call drops that entry. List, index and
 * byte count must change together, which is why single removals go through drop().
 */
#include "platform/cairo/surface_cache.hpp"

#include <algorithm>
#include <cmath>

#include "platform/cairo/bitmap_tiles.hpp"

#if defined(__unix__)
#include <sys/mman.h>
#endif

namespace v2 {

// The literal 4 is the bytes of an ARGB32 pixel: 1920 by 1080 gives 4 * 4 * 1920 * 1080 =
// 33,177,600 bytes. Widening before the multiplication keeps the product out of int, and a side
// below 1 counts as 1.
std::size_t SurfaceCache::budgetForOutput(int width, int height) {
  return static_cast<std::size_t>(kOutputFrames) * 4 *
         static_cast<std::size_t>(std::max(1, width)) *
         static_cast<std::size_t>(std::max(1, height));
}

SurfaceCache::SurfaceCache() : budget_(budgetForOutput(1920, 1080)), budgetFollowsOutput_(true) {}

// budgetFollowsOutput_ keeps its default of false, so useOutput() leaves this budget alone.
SurfaceCache::SurfaceCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

SurfaceCache::~SurfaceCache() {
  clear();
}

int64_t SurfaceCache::quantize(double s) {
  // 1.25 and 1.2500001 both become 1250000 and so match in find().
  return std::llround(s * 1e6);
}

bool SurfaceCache::sameArea(const Rect& a, const Rect& b) {
  // Areas put on whole pixels from a moving view (a pan) come out of
  // arithmetic that leaves a different last bit now and then; a millionth of
  // a unit is far below a pixel.
  constexpr double kSame = 1e-6;
  return std::fabs(a.x - b.x) <= kSame && std::fabs(a.y - b.y) <= kSame &&
         std::fabs(a.width - b.width) <= kSame && std::fabs(a.height - b.height) <= kSame;
}

std::size_t SurfaceCache::bytesOf(cairo_surface_t* surface) {
  return static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) *
         static_cast<std::size_t>(cairo_image_surface_get_height(surface));
}

namespace {

// On every stored bitmap: where painting it copies, blends or does nothing.
const cairo_user_data_key_t kTilesKey{};

// Cairo runs this when the surface is finally destroyed, so the tiles live exactly as long as the
// bitmap they describe.
void forgetTiles(void* p) {
  delete static_cast<BitmapTiles*>(p);
}

#if defined(__unix__)
// Bitmaps from this size up are mapped on their own pages.
constexpr std::size_t kOwnPagesFrom = std::size_t{64} << 10;

// munmap needs the length as well as the address, so both travel with the surface.
struct Pages {
  void* data;
  std::size_t bytes;
};
const cairo_user_data_key_t kPagesKey{};
void unmapPages(void* p) {
  auto* pages = static_cast<Pages*>(p);
  munmap(pages->data, pages->bytes);
  delete pages;
}
#endif

}  // namespace

cairo_surface_t* SurfaceCache::createBitmap(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
#if defined(__unix__)
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
  const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
  // The stride is -1 for a width Cairo cannot handle, which makes `bytes` meaningless, hence the
  // first test. A 128 by 128 bitmap takes 512 * 128 = 65536 bytes and just gets its own pages; 127
  // by 128 takes 65024 and does not.
  if (stride > 0 && bytes >= kOwnPagesFrom) {
    // Fresh anonymous pages read as zero: a transparent bitmap.
    void* data = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (data != MAP_FAILED) {
      // Cairo does not own memory passed in this way; the user data attached below is what unmaps
      // it with the last reference.
      cairo_surface_t* s = cairo_image_surface_create_for_data(
          static_cast<unsigned char*>(data), CAIRO_FORMAT_ARGB32, width, height, stride);
      auto* pages = new Pages{data, bytes};
      if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS &&
          cairo_surface_set_user_data(s, &kPagesKey, pages, unmapPages) == CAIRO_STATUS_SUCCESS) {
        return s;
      }
      // No callback is attached on this path, so destroying the surface leaves the pages mapped
      // and they are released by hand, after the surface that points at them. Control then falls
      // through to Cairo's own allocation.
      cairo_surface_destroy(s);
      unmapPages(pages);
    }
  }
#endif
  return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

// Compares with the whole budget, not with what is free now, so a true answer may still need other
// bitmaps to be dropped.
bool SurfaceCache::fits(int w, int h) const {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, std::max(1, w));
  return stride > 0 &&
         static_cast<std::size_t>(stride) * static_cast<std::size_t>(std::max(1, h)) <= budget_;
}

void SurfaceCache::makeRoomFor(int w, int h) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, std::max(1, w));
  if (stride <= 0) return;
  const std::size_t size =
      static_cast<std::size_t>(stride) * static_cast<std::size_t>(std::max(1, h));
  // With a budget of 100 and a size of 30, the rest is trimmed to 70. A size over the budget drops
  // nothing, since store() would refuse that bitmap anyway, and the test keeps the unsigned
  // subtraction from wrapping.
  if (size <= budget_) trimTo(budget_ - size, nullptr);
}

void SurfaceCache::makeRoomBeside(int w, int h) {
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, std::max(1, w));
  if (stride <= 0) return;
  const std::size_t size =
      static_cast<std::size_t>(stride) * static_cast<std::size_t>(std::max(1, h));
  // A bitmap larger than the budget leaves room 0 instead of a wrapped value. In frame 10 the loop
  // may then drop entries last used in frame 8 or before, and it stops at the first one from the
  // back stamped 9 or 10.
  const std::size_t room = size < budget_ ? budget_ - size : 0;
  // Kept: what this frame used and what the last one did, which this one
  // may not have reached yet (a layer opened before its bitmaps are drawn).
  while (bytes_ > room && !entries_.empty() && entries_.back().usedIn + 1 < frame_) {
    drop(std::prev(entries_.end()));
    ++evictions_;
  }
}

cairo_surface_t* SurfaceCache::find(const std::string& key, double sx, double sy,
                                    const Rect& area) {
  const int64_t qx = quantize(sx);
  const int64_t qy = quantize(sy);
  const auto [first, last] = byKey_.equal_range(key);
  for (auto k = first; k != last; ++k) {
    const Entry& e = *k->second;
    if (e.sx == qx && e.sy == qy && sameArea(e.area, area)) {
      // Splicing relinks the node without copying it, so the iterators in byKey_ and the reference
      // `e` stay valid.
      entries_.splice(entries_.begin(), entries_, k->second);
      k->second->usedIn = frame_;
      return e.surface;
    }
  }
  return nullptr;
}

cairo_surface_t* SurfaceCache::findAny(const std::string& key) {
  const auto [first, last] = byKey_.equal_range(key);
  if (first == last) return nullptr;
  // Of several, the entry nearest the front of the list is the newest.
  auto newest = first->second;
  // The index says nothing about age, so a key with several bitmaps needs the walk along the list;
  // a key with one skips it.
  if (std::next(first) != last) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->key == key) {
        newest = it;
        break;
      }
    }
  }
  entries_.splice(entries_.begin(), entries_, newest);
  return newest->surface;
}

const BitmapTiles* SurfaceCache::tiles(cairo_surface_t* surface) {
  if (surface == nullptr) return nullptr;
  return static_cast<const BitmapTiles*>(cairo_surface_get_user_data(surface, &kTilesKey));
}

bool SurfaceCache::opaque(cairo_surface_t* surface) {
  const BitmapTiles* t = tiles(surface);
  return t != nullptr && t->opaque();
}

cairo_surface_t* SurfaceCache::store(const std::string& key, double sx, double sy, const Rect& area,
                                     cairo_surface_t* surface) {
  const std::size_t size = bytesOf(surface);
  // The reference is used up here too: after a null return the caller must not release the surface
  // again.
  if (size > budget_) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  auto* sorted = new BitmapTiles(BitmapTiles::of(surface));
  // When attaching fails, Cairo has not taken the tiles, so they are freed here. The bitmap is
  // stored all the same; tiles() gives null for it and opaque() gives false.
  if (cairo_surface_set_user_data(surface, &kTilesKey, sorted, forgetTiles) !=
      CAIRO_STATUS_SUCCESS) {
    delete sorted;
  }
  entries_.push_front({key, quantize(sx), quantize(sy), area, surface, size, frame_});
  byKey_.emplace(key, entries_.begin());
  bytes_ += size;
  // Older scales of the same key go first: the newest kScalesPerKey stay.
  int seen = 0;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Taken before drop(), which invalidates `it`. With two bitmaps allowed, storing a third for a
    // key drops the one found third from the front; this is not counted as an eviction.
    const auto next = std::next(it);
    if (it->key == key && ++seen > kScalesPerKey) drop(it);
    it = next;
  }
  // The new bitmap passed the size test above, so the budget is met at the latest when it alone is
  // left.
  trimTo(budget_, &entries_.front());
  peak_ = std::max(peak_, bytes_);
  return surface;
}

std::size_t SurfaceCache::frameBytes() const {
  // What the frame used is at the front: a find or a store moves a bitmap there.
  std::size_t bytes = 0;
  for (auto it = entries_.begin(); it != entries_.end() && it->usedIn == frame_; ++it) {
    bytes += it->bytes;
  }
  return bytes;
}

void SurfaceCache::drop(List::iterator it) {
  const auto [first, last] = byKey_.equal_range(it->key);
  for (auto k = first; k != last; ++k) {
    // A key can have several entries, so the index entry is matched by list position, not by key
    // alone.
    if (k->second == it) {
      byKey_.erase(k);
      break;
    }
  }
  bytes_ -= it->bytes;
  cairo_surface_destroy(it->surface);
  entries_.erase(it);
}

void SurfaceCache::trimTo(std::size_t budget, const Entry* keep) {
  while (bytes_ > budget && !entries_.empty()) {
    auto last = std::prev(entries_.end());
    // `keep` may be null, and then the list can be emptied.
    if (&*last == keep) break;
    drop(last);
    ++evictions_;
  }
}

void SurfaceCache::useOutput(int width, int height) {
  if (width == outputWidth_ && height == outputHeight_) return;
  // Has to come before the new size is recorded only in effect, not in order; what matters is that
  // an unchanged size returned above, so calling this repeatedly keeps the bitmaps.
  clear();
  outputWidth_ = width;
  outputHeight_ = height;
  if (budgetFollowsOutput_) budget_ = budgetForOutput(width, height);
}

void SurfaceCache::setBudget(std::size_t budgetBytes) {
  budget_ = budgetBytes;
  // From here on useOutput() still clears on a new size but no longer changes the budget.
  budgetFollowsOutput_ = false;
  trimTo(budget_, nullptr);
}

void SurfaceCache::erase(const std::string& key) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    const auto next = std::next(it);
    if (it->key == key) drop(it);
    it = next;
  }
}

// Releases the surfaces directly, as the whole index goes too. The peak and the eviction count
// carry on across a clear.
void SurfaceCache::clear() {
  for (auto& e : entries_) cairo_surface_destroy(e.surface);
  entries_.clear();
  byKey_.clear();
  bytes_ = 0;
}

}  // namespace v2
