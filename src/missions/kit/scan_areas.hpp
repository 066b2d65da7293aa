#pragma once

#include <string>
#include <vector>

#include "missions/mission_record.hpp"
#include "platform/clip_def.hpp"
#include "platform/geometry.hpp"

namespace v2::mission_kit {

// An invisible scan area of the given rect and its distance readout, hidden
// until the scan tick shows it; placed on frames 1 to 100.
void placeScanArea(ClipBuilder& b, int n, Rect area, const std::string& distance);
// The record's scan list for n areas: scan_area/scan, scan_area2/scan2, ...
std::vector<ScanArea> scanAreas(int n);

}  // namespace v2::mission_kit
