#pragma once

#include <vector>

#include <cairo.h>

namespace v2 {

// A box of whole pixels in a bitmap.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Where a cached bitmap has to be painted, sorted by what its pixels are: in
// `copy` every pixel is opaque, so copying it gives what blending would; in
// `blend` some are not; the rest of the bitmap is wholly clear and painting
// it would change nothing. A bitmap of a panel, a strip of text or a crowd at
// the foot of the stage is mostly clear or opaque, and blending is what a blit
// spends its time on.
struct BitmapTiles {
  // The side of a tile in pixels, and the fewest pixels a bitmap has before
  // it is sorted at all (below that one box costs less than several).
  static constexpr int kTile = 32;
  static constexpr long kSortFromPixels = 128L * 128L;

  std::vector<PixelBox> copy;
  std::vector<PixelBox> blend;

  // Every pixel is opaque.
  bool opaque() const { return blend.empty() && !copy.empty(); }
  // Tiles of kTile pixels sorted as clear, opaque or neither, merged into
  // boxes along rows and down columns. A small bitmap is one box, of `copy`
  // when every pixel is opaque and of `blend` otherwise. Only ARGB32 bitmaps
  // are sorted; any other format is one box to blend.
  static BitmapTiles of(cairo_surface_t* surface);
};

}  // namespace v2
