#include "missions/kit/scan_areas.hpp"

#include "missions/lifecycle/distance_readout.hpp"
#include "missions/mission_definition.hpp"
#include "platform/clip.hpp"

namespace v2::mission_kit {

void placeScanArea(ClipBuilder& b, int n, Rect area, const std::string& distance) {
  const std::string suffix = n == 1 ? "" : std::to_string(n);
  b.place("scan_area" + suffix,
          ClipBuilder("scan_area").shape({0, 0, area.width, area.height}).build(), 1,
          mission_frames::kPlay, area.x, area.y, false);
  b.place("scan" + suffix, distanceReadoutDef(distance), 1, mission_frames::kPlay,
          area.x + area.width / 2, area.y, false);
}

std::vector<ScanArea> scanAreas(int n) {
  std::vector<ScanArea> out;
  for (int i = 1; i <= n; ++i) {
    const std::string suffix = i == 1 ? "" : std::to_string(i);
    out.push_back({"scan_area" + suffix, "scan" + suffix, "", ""});
  }
  return out;
}

}  // namespace v2::mission_kit
