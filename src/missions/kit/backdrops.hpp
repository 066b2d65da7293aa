#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

namespace v2::mission_kit {

// A static picture of the whole scene drawn through the bitmap cache.
ClipDefPtr cachedBackdrop(const std::string& key, std::function<void(Canvas&)> draw);

// A still layer in front of the backdrop (a bank, a railing, a counter) cached
// as a bitmap of only `area`, the stage rectangle its drawing covers: a layer
// with holes is blended pixel by pixel, so a whole-stage bitmap of a strip
// costs a full frame of blending for nothing.
ClipDefPtr cachedLayer(const std::string& key, const Rect& area, std::function<void(Canvas&)> draw);

// A plain scene for a mission whose own is still to come: a simple backdrop,
// the persons at `paths` (carriers made for dotted paths) standing in a row,
// and `scanAreas` scan areas over them. A path found in `own` stands with
// that person clip instead of a standard one.
void placePlaceholderScene(ClipBuilder& b, const std::vector<std::string>& paths, int scanAreas,
                           const std::map<std::string, ClipDefPtr>& own = {});

}  // namespace v2::mission_kit
