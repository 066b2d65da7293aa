/*
 * Gathers the clips a mission refers to into one list and tests that list against a mission clip.
 * The first half works from the mission's data alone; the second needs a clip tree and compares
 * labels and frames with each clip's definition.
 */
#include "missions/mission_paths.hpp"

#include "platform/clip.hpp"

namespace v2 {

namespace {

void addEffects(std::vector<NamedClip>& out, const EffectList& effects) {
  for (const Effect& e : effects) {
    // Counts, flags and other effects without a path name no clip, so there is nothing to check.
    if (e.path.empty()) continue;
    switch (e.kind) {
      case Effect::Kind::Play:
      case Effect::Kind::Hold:
        out.push_back({e.path, e.label, 0});
        break;
      case Effect::Kind::PlayFrom:
        out.push_back({e.path, {}, e.frame});
        break;
      // Showing, hiding and the like need only the clip itself, so a label or frame set on such an
      // effect is not passed on.
      default:
        out.push_back({e.path, {}, 0});
        break;
    }
  }
}

}  // namespace

std::vector<NamedClip> namedClips(const MissionEntry& mission) {
  const MissionRecord& r = mission.record;
  std::vector<NamedClip> out;
  if (mission.controls != Controls::None) out.push_back({mission.circlePath, {}, 0});
  for (const Zone& z : r.zones) out.push_back({z.path, {}, 0});
  for (const auto& [n, effects] : r.scenarios) addEffects(out, effects);
  addEffects(out, r.playFrameExtras);
  for (const ScanArea& a : r.scanAreas) {
    out.push_back({a.area, {}, 0});
    out.push_back({a.readout, {}, 0});
    if (!a.cue.empty()) out.push_back({a.cue, a.cueLabel, 0});
  }
  out.insert(out.end(), mission.eventPaths.begin(), mission.eventPaths.end());
  out.insert(out.end(), mission.ownNames.begin(), mission.ownNames.end());
  return out;
}

std::vector<std::string> unresolvedNames(const Clip& missionClip,
                                         const std::vector<NamedClip>& names) {
  std::vector<std::string> out;
  for (const NamedClip& n : names) {
    const Clip* clip = missionClip.path(n.path);
    const std::string quoted = "\"" + n.path + "\"";
    // Each entry gives at most one message, since label and frame can be tested only once the clip
    // is found.
    if (!clip) {
      out.push_back(quoted);
    } else if (!n.label.empty() && !clip->def().labels.count(n.label)) {
      // Frames count from 1, so a clip of 10 frames accepts 10 and reports 11; 0 means no frame
      // was named and passes.
      out.push_back(quoted + " has no label \"" + n.label + "\"");
    } else if (n.frame > clip->def().frames) {
      out.push_back(quoted + " has no frame " + std::to_string(n.frame));
    }
  }
  return out;
}

}  // namespace v2
