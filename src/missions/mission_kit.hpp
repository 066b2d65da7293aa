#pragma once

#include <string>
#include <vector>

#include "content/person_rig.hpp"
#include "missions/mission_record.hpp"
#include "platform/clip_def.hpp"

namespace v2 {

// Small pieces that the mission scenes share.
namespace mission_kit {

// An impact mark (blood, bullet hole, crack) of w by h, hidden until shown.
struct Mark {
  std::string name;
  double x = 0;
  double y = 0;
  enum class Kind { Blood, BulletHole, Crack } kind = Kind::Blood;
  double size = 8;
};
void placeMark(ClipBuilder& b, const Mark& mark, int first, int last);

// An invisible scan area of the given rect and its distance readout, hidden
// until the scan tick shows it; placed on frames 1 to 100.
void placeScanArea(ClipBuilder& b, int n, Rect area, const std::string& distance);
// The record's scan list for n areas: scan_area/scan, scan_area2/scan2, ...
std::vector<ScanArea> scanAreas(int n);

// A person with the three standard states: "idle" (`idle`, looping),
// "react" (`react`, played once) and "death", drawn by the rig at `scale`.
ClipDefPtr standardPerson(const std::string& symbol, const PersonLook& look, Pose idle, Pose react,
                          double facing = 1, double scale = 1);

// A plain scene for a mission whose own is still to come: a simple backdrop,
// the persons at `paths` (carriers made for dotted paths) standing in a row,
// and `scanAreas` scan areas over them.
void placePlaceholderScene(ClipBuilder& b, const std::vector<std::string>& paths, int scanAreas);

// A static picture of the whole scene drawn through the bitmap cache.
ClipDefPtr cachedBackdrop(const std::string& key, std::function<void(Canvas&)> draw);

}  // namespace mission_kit
}  // namespace v2
