#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <cairo.h>

#include "platform/cairo/text_memory.hpp"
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
//
// It also measures text: unhinted, on scaled fonts kept per font and size,
// independent of any device transform (a layout is the same at every window
// size), and it remembers what it measured and how text was wrapped, since
// a screen shows the same text frame after frame.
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

  // The advance of `s` at `size`.
  double measure(const std::string& s, double size, Font font);
  // The pen position before each byte of `s` and after its last byte
  // (s.size() + 1 values, the last the whole advance), measured in one pass.
  // Bytes inside a multi-byte character share the position of its start.
  std::vector<double> advances(const std::string& s, double size, Font font);
  // Wrapped lines remembered for (text, font, size, width), if any.
  std::optional<std::vector<std::string>> wrapped(const TextKey& key);
  void rememberWrapped(const TextKey& key, std::vector<std::string> lines);
  // Forgets every measurement and wrap (the scaled fonts stay).
  void forgetText();
  // Measurements and wraps held now.
  std::size_t rememberedTexts();
  // Widths measured on a font so far (not found in memory).
  std::size_t measurementsMade();

  // Closes every face and scaled font held (they open again when next used),
  // so that Cairo's own font caches can be emptied at the end of a process;
  // no canvas may be drawing with them then.
  void closeFonts();

  // The options text is measured and drawn with: no hinting, grey antialiasing.
  static const cairo_font_options_t* textOptions();

  // The process-wide cache the game uses (opened lazily, never destroyed).
  static FontCache& shared();

 private:
  static constexpr std::size_t kFontCount = static_cast<std::size_t>(Font::SerifBold) + 1;
  // Sizes come from the art, so few are used; an animated size could make
  // many, so past this many the kept scaled fonts start over.
  static constexpr std::size_t kMaxScaledFonts = 256;

  cairo_font_face_t* faceLocked(Font font);
  // Kept, never null; may be in an error state for an unusable face.
  cairo_scaled_font_t* scaledLocked(Font font, double size);
  void dropScaledLocked(Font font, double size);
  double measureLocked(const std::string& s, double size, Font font);

  FontPathResolver resolver_;
  std::mutex mutex_;
  std::array<cairo_font_face_t*, kFontCount> faces_{};
  std::array<bool, kFontCount> fromFile_{};
  std::map<std::pair<int, double>, cairo_scaled_font_t*> scaled_;
  TextMemory memory_;
  std::size_t measured_ = 0;
};

}  // namespace v2
