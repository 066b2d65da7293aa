#include "platform/cairo/turned_paint.hpp"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

namespace v2 {
namespace {

// A part as the person rig caches one: an outlined disc with a stripe and a
// translucent wash, transparent around it.
cairo_surface_t* makePart() {
  cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 61, 83);
  cairo_t* cr = cairo_create(part);
  cairo_arc(cr, 30, 40, 26, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.85, 0.55, 0.35);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_rectangle(cr, 8, 60, 45, 20);
  cairo_set_source_rgba(cr, 0.2, 0.4, 0.9, 0.5);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(part);
  return part;
}

// A target with something under the part, so blending shows.
cairo_surface_t* makeTarget(cairo_format_t format) {
  cairo_surface_t* target = cairo_image_surface_create(format, 200, 160);
  cairo_t* cr = cairo_create(target);
  cairo_pattern_t* ramp = cairo_pattern_create_linear(0, 0, 200, 0);
  cairo_pattern_add_color_stop_rgba(ramp, 0, 0.1, 0.6, 0.2, 1);
  cairo_pattern_add_color_stop_rgba(ramp, 1, 0.9, 0.9, 0.1,
                                    format == CAIRO_FORMAT_ARGB32 ? 0.4 : 1);
  cairo_set_source(cr, ramp);
  cairo_paint(cr);
  cairo_pattern_destroy(ramp);
  cairo_destroy(cr);
  return target;
}

// The largest difference on any channel between two surfaces of one size.
int largestDifference(cairo_surface_t* a, cairo_surface_t* b) {
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  const int w = cairo_image_surface_get_width(a);
  const int h = cairo_image_surface_get_height(a);
  const bool opaque = cairo_image_surface_get_format(a) == CAIRO_FORMAT_RGB24;
  int worst = 0;
  for (int y = 0; y < h; ++y) {
    const auto* ra = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(a) +
                                                       y * cairo_image_surface_get_stride(a));
    const auto* rb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(b) +
                                                       y * cairo_image_surface_get_stride(b));
    for (int x = 0; x < w; ++x) {
      for (int shift = 0; shift < (opaque ? 24 : 32); shift += 8) {
        const int va = static_cast<int>((ra[x] >> shift) & 0xff);
        const int vb = static_cast<int>((rb[x] >> shift) & 0xff);
        worst = std::max(worst, std::abs(va - vb));
      }
    }
  }
  return worst;
}

struct Case {
  std::string name;
  double angle;
  double scale;
  double mirror;  // -1 flips the part across its vertical axis
  double x, y;    // where the part's corner lands, in device pixels
  cairo_format_t format;
  bool clipped;  // under a clip of whole pixels that cuts through the part
};

// Painting a part through the fast painter gives the picture Cairo gives,
// under turns, mirrors, scales, clips and over either kind of target, and
// leaves what lies beyond the part and its clip untouched.
TEST(TurnedPaint, LooksAsCairoPaintsIt) {
  const Case cases[] = {
      {"level", 0, 1, 1, 50.25, 30.75, CAIRO_FORMAT_RGB24, false},
      {"turned", 0.3, 0.93, 1, 70.4, 20.1, CAIRO_FORMAT_RGB24, false},
      {"turned far", -2.2, 1.1, 1, 120.6, 130.2, CAIRO_FORMAT_RGB24, false},
      {"mirrored", 0.05, 0.97, -1, 130.5, 40.5, CAIRO_FORMAT_RGB24, false},
      {"over an alpha target", 0.4, 0.8, 1, 60.3, 35.9, CAIRO_FORMAT_ARGB32, false},
      {"half off the target", 0.2, 1, 1, -25.5, 110.25, CAIRO_FORMAT_RGB24, false},
      {"clipped", 0.1, 1, 1, 40.5, 20.5, CAIRO_FORMAT_RGB24, true},
      {"clipped by edges beyond the target", 0.3, 1.2, 1, 150.5, 100.5, CAIRO_FORMAT_RGB24, true},
  };
  cairo_surface_t* part = makePart();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cairo_matrix_t toDevice;
    cairo_matrix_init_translate(&toDevice, c.x, c.y);
    cairo_matrix_rotate(&toDevice, c.angle);
    cairo_matrix_scale(&toDevice, c.scale * c.mirror, c.scale);
    cairo_surface_t* ours = makeTarget(c.format);
    cairo_surface_t* theirs = makeTarget(c.format);
    for (cairo_surface_t* target : {ours, theirs}) {
      cairo_t* cr = cairo_create(target);
      if (c.clipped) {
        // Whole pixels on the target; off it, the edges may fall anywhere.
        if (c.x > 100) {
          cairo_rectangle(cr, 120, 90, 300.5, 200.25);
        } else {
          cairo_rectangle(cr, 60, 40, 50, 45);
        }
        cairo_clip(cr);
      }
      if (target == ours) {
        EXPECT_TRUE(paintTurned(cr, part, toDevice));
      } else {
        cairo_set_matrix(cr, &toDevice);
        cairo_set_source_surface(cr, part, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
        cairo_paint(cr);
      }
      cairo_destroy(cr);
    }
    // The filters round their weights alike; a level or two apart at most.
    EXPECT_LE(largestDifference(ours, theirs), 2);
    cairo_surface_destroy(ours);
    cairo_surface_destroy(theirs);
  }
  cairo_surface_destroy(part);
}

// Where it cannot give Cairo's picture it paints nothing and says so.
TEST(TurnedPaint, LeavesToCairoWhatItDoesNotHandle) {
  cairo_surface_t* part = makePart();
  cairo_matrix_t toDevice;
  cairo_matrix_init_translate(&toDevice, 40, 30);
  cairo_matrix_rotate(&toDevice, 0.2);
  const struct {
    std::string name;
    std::function<void(cairo_t*)> setUp;
  } cases[] = {
      {"a clip off the pixel grid",
       [](cairo_t* cr) {
         cairo_rectangle(cr, 10.5, 10, 100, 100);
         cairo_clip(cr);
       }},
      {"a turned clip",
       [](cairo_t* cr) {
         cairo_rotate(cr, 0.3);
         cairo_rectangle(cr, 10, 10, 100, 100);
         cairo_clip(cr);
         cairo_identity_matrix(cr);
       }},
      {"another operator", [](cairo_t* cr) { cairo_set_operator(cr, CAIRO_OPERATOR_ADD); }},
      {"inside a group", [](cairo_t* cr) { cairo_push_group(cr); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cairo_surface_t* target = makeTarget(CAIRO_FORMAT_RGB24);
    cairo_surface_t* untouched = makeTarget(CAIRO_FORMAT_RGB24);
    cairo_t* cr = cairo_create(target);
    c.setUp(cr);
    EXPECT_FALSE(paintTurned(cr, part, toDevice));
    cairo_destroy(cr);
    EXPECT_EQ(largestDifference(target, untouched), 0);
    cairo_surface_destroy(target);
    cairo_surface_destroy(untouched);
  }
  cairo_surface_destroy(part);
}

}  // namespace
}  // namespace v2
