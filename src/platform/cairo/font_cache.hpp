#pragma once

#include <array>
#include <functional>
#include <mutex>
#include <string>

#include <cairo.h>

#include "platform/canvas.hpp"

namespace v2 {

// Maps a font to the TTF file that holds it.
using FontPathResolver = std::function<std::string(Font)>;

// The DejaVu file for `font`; the condensed faces fall back to the regular
// sans files when the optional condensed package is not installed.
std::string defaultFontPath(Font font);

// Cairo font faces opened from TTF files through FreeType, each opened once on
// first use. A file that cannot be opened falls back to Cairo's built-in
// "sans" (or "serif", "monospace") face, so a missing font never stops the game.
class FontCache {
 public:
  explicit FontCache(FontPathResolver resolver = defaultFontPath);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Never null; owned by the cache.
  cairo_font_face_t* face(Font font);
  // True when `font` was opened from its file, false when it fell back.
  bool openedFromFile(Font font);

  // The process-wide cache the game uses (opened lazily, never destroyed).
  static FontCache& shared();

 private:
  static constexpr std::size_t kFontCount = static_cast<std::size_t>(Font::SerifBold) + 1;

  FontPathResolver resolver_;
  std::mutex mutex_;
  std::array<cairo_font_face_t*, kFontCount> faces_{};
  std::array<bool, kFontCount> fromFile_{};
};

}  // namespace v2
