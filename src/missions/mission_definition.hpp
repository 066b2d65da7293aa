#pragma once

#include <functional>
#include <string>
#include <vector>

#include "missions/kit/surfaces.hpp"
#include "missions/mission_events.hpp"
#include "missions/mission_record.hpp"
#include "platform/clip_def.hpp"

namespace v2 {

class Canvas;

// Frames of the standard mission clip timeline.
namespace mission_frames {
constexpr int kLoading = 1;
constexpr int kTitle = 2;
constexpr int kPlay = 100;
constexpr int kFail = 101;
constexpr int kSuccess = 102;
}  // namespace mission_frames

// What the player plays a mission with, placed on the play frames.
enum class Controls {
  Scope,         // the scope, the magazine, the fire and reload buttons
  Rock,          // a stone thrown by hand, once (missions/rock/rock_controls.hpp)
  AssaultRifle,  // the assault rifle, its fire button and the hidden reload button
  None,          // nothing: a mission played through its own clips
};

// How the checker `m_checker` decides.
enum class CheckerKind {
  Single,  // decides at its frame 145 and keeps deciding until a flag is raised
  Staged,  // decides once per run, each success moving the clip on a stage
};

// Where a mission is played, for the echo of a shot: between buildings, among
// trees, over open water or inside a hall.
enum class Place { Street, Forest, Sea, Hall };

// The circle that a shot is tested with, on the standard scope.
inline constexpr const char* kScopeCircle = "aim_holder.aim.circle";

// One mission, whole: one builder makes its mission clip from this.
struct MissionDefinition {
  // The rules: title, pay, resolver, scenarios, scan areas, play-frame extras.
  MissionRecord record;
  // The scene: art and placements only (persons, carriers, marks, scan areas
  // and readouts, props), placed on the frames up to the play frame.
  std::function<void(ClipBuilder&)> scene;
  // The picture in the results screen's photo window, drawn from its origin;
  // empty: a stock surveillance picture.
  std::function<void(Canvas&)> photo;
  Controls controls = Controls::Scope;
  // The clip that shots and scan ticks test, as a path from the mission clip.
  std::string circlePath = kScopeCircle;
  CheckerKind checker = CheckerKind::Single;
  // What the scene's shots meet (the marks and ricochets they leave) and the
  // place their echo comes back from. Nothing a shot decides depends on them.
  mission_kit::SurfaceTable surfaces;
  Place place = Place::Street;

  // A timeline of the mission's own instead of the standard one (loading,
  // title, intro, play frame, "fail", "success"): it sets the frames and
  // labels, places what stands above the controls and adds the frame scripts.
  // The checker then stands on frames 1 to `playLast` and the controls on
  // `playFirst` to `playLast`.
  std::function<void(ClipBuilder&)> ownTimeline;
  int playFirst = mission_frames::kPlay;
  int playLast = mission_frames::kPlay;
  // The symbol of the mission clip; empty: "mission_N".
  std::string symbol;
  // The clips that a mission played through its own clips names in its code
  // (path, label or frame), for the check that every name resolves.
  std::vector<NamedClip> ownNames;
};

}  // namespace v2
