/*
 * Opens fonts, measures text on them and remembers the results. A measurement is looked up in the
 * text memory first, then made on a scaled font, which is built on a face opened from its file or,
 * failing that, on one of Cairo's toy faces. One mutex guards the fonts and the remembered text:
 * the public methods that touch them take it, and the helpers ending in Locked expect it to be
 * held already. A scaled font found in an error state after use is dropped, so the next request
 * makes a new one.
 */
#include "platform/cairo/font_cache.hpp"

#include <filesystem>

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace v2 {

namespace {

constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

// One FreeType library for the whole process. It is never released: Cairo may
// keep font faces (and with them their FT_Face) alive in its own caches after
// every FontCache is gone.
FT_Library freeType() {
  // The static initialiser runs once even when several threads get here together. A failed start
  // is kept as null, and openFile() then returns null for every font.
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    return lib;
  }();
  return library;
}

// Cairo tells user data apart by the address of the key, so its contents do not matter.
const cairo_user_data_key_t kFtFaceKey{};

// Cairo calls this when it destroys the font face, so the FT_Face lives as long as the face that
// reads from it.
void releaseFtFace(void* face) {
  FT_Done_Face(static_cast<FT_Face>(face));
}

bool isBold(Font font) {
  return font == Font::SansBold || font == Font::CondensedBold || font == Font::MonoBold ||
         font == Font::SerifBold;
}

const char* toyFamily(Font font) {
  switch (font) {
    case Font::Mono:
    case Font::MonoBold:
      return "monospace";
    case Font::Serif:
    case Font::SerifBold:
      return "serif";
    default:
      return "sans";
  }
}

// Returns null on any failure, which faceLocked() turns into a toy face. On success the caller
// owns one reference to the face.
cairo_font_face_t* openFile(const std::string& path) {
  FT_Library lib = freeType();
  if (lib == nullptr || path.empty()) return nullptr;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  FT_Face ft = nullptr;
  if (FT_New_Face(lib, path.c_str(), 0, &ft) != 0 || ft == nullptr) return nullptr;
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, 0);
  // Until the user data is attached, nothing closes the FT_Face for us, so a failure has to
  // release both by hand, the Cairo face first because it refers to the other.
  if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS ||
      cairo_font_face_set_user_data(face, &kFtFaceKey, ft, releaseFtFace) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(face);
    FT_Done_Face(ft);
    return nullptr;
  }
  return face;
}

}  // namespace

std::string defaultFontPath(Font font) {
  const std::string dir = kFontDir;
  // Only the wanted file is checked for; the fallback path is returned unchecked, and a missing
  // file is then handled in openFile().
  auto orFallback = [&dir](const char* wanted, const char* fallback) {
    std::error_code ec;
    const std::string path = dir + wanted;
    return std::filesystem::is_regular_file(path, ec) ? path : dir + fallback;
  };
  switch (font) {
    case Font::Sans:
      return dir + "DejaVuSans.ttf";
    case Font::SansBold:
      return dir + "DejaVuSans-Bold.ttf";
    case Font::Condensed:
      return orFallback("DejaVuSansCondensed.ttf", "DejaVuSans.ttf");
    case Font::CondensedBold:
      return orFallback("DejaVuSansCondensed-Bold.ttf", "DejaVuSans-Bold.ttf");
    case Font::Mono:
      return dir + "DejaVuSansMono.ttf";
    case Font::MonoBold:
      return dir + "DejaVuSansMono-Bold.ttf";
    case Font::Serif:
      return dir + "DejaVuSerif.ttf";
    case Font::SerifBold:
      return dir + "DejaVuSerif-Bold.ttf";
  }
  return dir + "DejaVuSans.ttf";
}

FontCache::FontCache(FontPathResolver resolver) : resolver_(std::move(resolver)) {}

FontCache::~FontCache() {
  closeFonts();
}

void FontCache::closeFonts() {
  std::lock_guard lock(mutex_);
  for (auto& [key, sf] : scaled_) cairo_scaled_font_destroy(sf);
  scaled_.clear();
  // Clearing each slot to null makes faceLocked() open the face again on its next use. Remembered
  // widths and wraps stay.
  for (cairo_font_face_t*& face : faces_) {
    if (face != nullptr) cairo_font_face_destroy(face);
    face = nullptr;
  }
}

cairo_font_face_t* FontCache::face(Font font) {
  std::lock_guard lock(mutex_);
  return faceLocked(font);
}

// Needs mutex_ held. The outcome of the first attempt is kept, toy face included, so a missing
// file is not looked for again until closeFonts() empties the slot.
cairo_font_face_t* FontCache::faceLocked(Font font) {
  const auto i = static_cast<std::size_t>(font);
  if (faces_[i] == nullptr) {
    cairo_font_face_t* opened = resolver_ ? openFile(resolver_(font)) : nullptr;
    fromFile_[i] = opened != nullptr;
    if (opened == nullptr) {
      opened = cairo_toy_font_face_create(
          toyFamily(font), CAIRO_FONT_SLANT_NORMAL,
          isBold(font) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    }
    faces_[i] = opened;
  }
  return faces_[i];
}

bool FontCache::openedFromFile(Font font) {
  // The flag means something only after an attempt to open the font. face() takes and releases the
  // mutex itself, and a std::mutex cannot be locked twice by one thread, so this comes before the
  // lock.
  face(font);
  std::lock_guard lock(mutex_);
  return fromFile_[static_cast<std::size_t>(font)];
}

const cairo_font_options_t* FontCache::textOptions() {
  static const cairo_font_options_t* options = [] {
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    return o;
  }();
  return options;
}

cairo_scaled_font_t* FontCache::scaledLocked(Font font, double size) {
  const std::pair<int, double> key{static_cast<int>(font), size};
  if (auto it = scaled_.find(key); it != scaled_.end()) return it->second;
  if (scaled_.size() >= kMaxScaledFonts) {
    for (auto& [k, sf] : scaled_) cairo_scaled_font_destroy(sf);
    scaled_.clear();
  }
  cairo_matrix_t fontMatrix;
  cairo_matrix_t ctm;
  cairo_matrix_init_scale(&fontMatrix, size, size);
  // An identity device matrix makes advances come out in the units of size, whatever the window's
  // scale.
  cairo_matrix_init_identity(&ctm);
  cairo_scaled_font_t* sf =
      cairo_scaled_font_create(faceLocked(font), &fontMatrix, &ctm, textOptions());
  scaled_.emplace(key, sf);
  return sf;
}

void FontCache::dropScaledLocked(Font font, double size) {
  const auto it = scaled_.find({static_cast<int>(font), size});
  if (it == scaled_.end()) return;
  cairo_scaled_font_destroy(it->second);
  scaled_.erase(it);
}

// Needs mutex_ held. Empty text, unusable sizes and text Cairo rejects all measure 0; the rejected
// text is not remembered, so it is tried again each time.
double FontCache::measureLocked(const std::string& s, double size, Font font) {
  if (s.empty() || !(size > 0)) return 0;  // also refuses a size that is not a number
  // The last field is the wrap width, which plays no part in a plain measurement and stays 0.
  const TextKey key{s, font, size, 0};
  if (const double* w = memory_.widths.find(key)) return *w;
  cairo_scaled_font_t* sf = scaledLocked(font, size);
  cairo_text_extents_t e{};
  ++measured_;
  cairo_scaled_font_text_extents(sf, s.c_str(), &e);
  // Text that is not valid UTF-8 puts a scaled font in a lasting error state;
  // a kept one must not carry it into the next measurement.
  if (cairo_scaled_font_status(sf) != CAIRO_STATUS_SUCCESS) {
    dropScaledLocked(font, size);
    return 0;
  }
  return memory_.widths.put(key, e.x_advance);
}

double FontCache::measure(const std::string& s, double size, Font font) {
  std::lock_guard lock(mutex_);
  return measureLocked(s, size, font);
}

std::vector<double> FontCache::advances(const std::string& s, double size, Font font) {
  std::lock_guard lock(mutex_);
  std::vector<double> out(s.size() + 1, 0.0);
  if (s.empty() || !(size > 0)) return out;
  const TextKey key{s, font, size, 0};
  if (const auto* known = memory_.advances.find(key)) return *known;
  // The glyphs of the whole string, one per character for these faces: their
  // positions are the advances of the prefixes before them.
  cairo_scaled_font_t* sf = scaledLocked(font, size);
  cairo_glyph_t* glyphs = nullptr;
  int count = 0;
  const cairo_status_t status = cairo_scaled_font_text_to_glyphs(
      sf, 0, 0, s.c_str(), static_cast<int>(s.size()), &glyphs, &count, nullptr, nullptr, nullptr);
  std::vector<std::size_t> starts;  // the byte where each character starts
  for (std::size_t i = 0; i < s.size(); ++i) {
    // In UTF-8 the bytes that continue a character have the form 10xxxxxx; any other byte starts
    // one.
    if ((static_cast<unsigned char>(s[i]) & 0xc0) != 0x80) starts.push_back(i);
  }
  const bool oneGlyphEach =
      status == CAIRO_STATUS_SUCCESS && static_cast<std::size_t>(count) == starts.size();
  if (oneGlyphEach) {
    // Each glyph's x goes to every byte of its character. For an "a" followed by a two-byte "é",
    // the starts are 0 and 1, so out[0] is 0, and out[1] and out[2] both hold the advance of "a".
    for (std::size_t k = 0; k < starts.size(); ++k) {
      const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : s.size();
      for (std::size_t b = starts[k]; b < end; ++b) out[b] = glyphs[k].x;
    }
  }
  if (glyphs != nullptr) cairo_glyph_free(glyphs);
  // The font has to go before the fallback below, which would otherwise measure on one that is
  // stuck in its error state.
  if (cairo_scaled_font_status(sf) != CAIRO_STATUS_SUCCESS) dropScaledLocked(font, size);
  if (!oneGlyphEach) {
    // Shaped or broken text: measure each character's prefix instead.
    for (std::size_t k = 0; k < starts.size(); ++k) {
      // The first prefix is empty and measures 0. Every prefix measured here is also remembered as
      // a width of its own.
      const double w = measureLocked(s.substr(0, starts[k]), size, font);
      const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : s.size();
      for (std::size_t b = starts[k]; b < end; ++b) out[b] = w;
    }
  }
  // Glyph positions only say where characters start, so the end of the text needs its own
  // measurement.
  out[s.size()] = measureLocked(s, size, font);
  return memory_.advances.put(key, std::move(out));
}

// Hands out a copy, so the caller can use the lines after the lock is released, even if the memory
// is cleared meanwhile.
std::optional<std::vector<std::string>> FontCache::wrapped(const TextKey& key) {
  std::lock_guard lock(mutex_);
  if (const auto* lines = memory_.wraps.find(key)) return *lines;
  return std::nullopt;
}

void FontCache::rememberWrapped(const TextKey& key, std::vector<std::string> lines) {
  std::lock_guard lock(mutex_);
  memory_.wraps.put(key, std::move(lines));
}

void FontCache::forgetText() {
  std::lock_guard lock(mutex_);
  memory_.clear();
}

std::size_t FontCache::measurementsMade() {
  std::lock_guard lock(mutex_);
  return measured_;
}

std::size_t FontCache::rememberedTexts() {
  std::lock_guard lock(mutex_);
  return memory_.widths.size() + memory_.wraps.size() + memory_.advances.size();
}

FontCache& FontCache::shared() {
  static FontCache* cache = new FontCache();
  return *cache;
}

}  // namespace v2
