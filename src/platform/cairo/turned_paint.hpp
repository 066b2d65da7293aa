#pragma once

#include <cairo.h>

namespace v2 {

// Paints `bitmap` (premultiplied ARGB32) over the target of `cr` under
// `toDevice` (bitmap pixels to device pixels), sampled bilinearly with
// transparent pixels beyond its edges: the picture of painting it through
// Cairo with a bilinear filter, at a fraction of the cost under a turn.
// Returns false, painting nothing, where the context is beyond what it
// handles (another operator, a group, a clip that is not whole device
// pixels, a target that is not a plain image): Cairo paints it then.
bool paintTurned(cairo_t* cr, cairo_surface_t* bitmap, const cairo_matrix_t& toDevice);

}  // namespace v2
