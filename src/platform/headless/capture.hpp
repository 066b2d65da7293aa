#pragma once

#include <string>

namespace v2 {

class Stage;
class SurfaceCache;

// Draws the stage as it stands in a picture of w by h pixels, presented as
// the stage's fit says (stretched, or in proportion between black bars), and
// writes it as a PNG file. Returns false when the file cannot be written.
bool captureStage(const Stage& stage, int w, int h, const std::string& path, SurfaceCache& cache);

}  // namespace v2
