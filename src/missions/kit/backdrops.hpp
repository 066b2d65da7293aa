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

// A plain scene for a mission whose own is still to come: a simple backdrop,
// the persons at `paths` (carriers made for dotted paths) standing in a row,
// and `scanAreas` scan areas over them. A path found in `own` stands with
// that person clip instead of a standard one.
void placePlaceholderScene(ClipBuilder& b, const std::vector<std::string>& paths, int scanAreas,
                           const std::map<std::string, ClipDefPtr>& own = {});

}  // namespace v2::mission_kit
