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
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    return lib;
  }();
  return library;
}

const cairo_user_data_key_t kFtFaceKey{};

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

cairo_font_face_t* openFile(const std::string& path) {
  FT_Library lib = freeType();
  if (lib == nullptr || path.empty()) return nullptr;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
  FT_Face ft = nullptr;
  if (FT_New_Face(lib, path.c_str(), 0, &ft) != 0 || ft == nullptr) return nullptr;
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, 0);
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
  for (cairo_font_face_t* face : faces_) {
    if (face != nullptr) cairo_font_face_destroy(face);
  }
}

cairo_font_face_t* FontCache::face(Font font) {
  const auto i = static_cast<std::size_t>(font);
  std::lock_guard lock(mutex_);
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
  face(font);
  std::lock_guard lock(mutex_);
  return fromFile_[static_cast<std::size_t>(font)];
}

FontCache& FontCache::shared() {
  static FontCache* cache = new FontCache();
  return *cache;
}

}  // namespace v2
