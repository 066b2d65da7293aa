// Writes the game's desktop icon for the hicolor theme: ID.svg and one
// ID_N.png for every size N given, all drawn by the game's own art.
//   varnley2_icons OUT_DIR ID N...
#include <cairo-svg.h>
#include <cairo.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>

#include "content/app_icon_art.hpp"
#include "platform/cairo/cairo_canvas.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"

namespace {

constexpr double kArtBox = 100;

// Draws the icon on `surface` at `size` pixels (or points) square.
bool drawOn(cairo_surface_t* surface, int size) {
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, size / kArtBox, size / kArtBox);
  {
    v2::SurfaceCache cache;
    v2::CairoCanvas canvas(cr, cache);
    v2::drawAppIcon(canvas, size);
  }
  const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: varnley2_icons OUT_DIR ID SIZE...\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::string id = argv[2];
  std::filesystem::create_directories(out);

  const std::string svgPath = (out / (id + ".svg")).string();
  cairo_surface_t* svg = cairo_svg_surface_create(svgPath.c_str(), 256, 256);
  bool ok = drawOn(svg, 256);
  cairo_surface_finish(svg);
  ok = ok && cairo_surface_status(svg) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(svg);
  if (!ok) {
    std::cerr << "varnley2_icons: cannot write " << svgPath << "\n";
    return 1;
  }

  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    int size = 0;
    const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), size);
    if (ec != std::errc() || end != arg.data() + arg.size() || size < 1 || size > 4096) {
      std::cerr << "varnley2_icons: not a size: '" << arg << "'\n";
      return 2;
    }
    cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    const std::string path = (out / (id + "_" + arg + ".png")).string();
    ok = drawOn(png, size) && v2::writePng(png, path);
    cairo_surface_destroy(png);
    if (!ok) {
      std::cerr << "varnley2_icons: cannot write " << path << "\n";
      return 1;
    }
  }
  return 0;
}
