#pragma once

#include <functional>
#include <optional>
#include <string>

#include "content/person_rig.hpp"
#include "missions/kit/person_clip.hpp"
#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

// Bodies that move while they animate: a stagger, a fall, a turn on the spot.
namespace v2::mission_kit {

// How the rig draws a body on one frame of its timeline.
struct BodyFrame {
  Pose pose = Pose::Idle;
  double t = 0;  // the pose's own time, in frames
  double x = 0;  // the feet's offset from the person's origin (person units)
  double y = 0;
  double angle = 0;     // turn about the feet, radians, clockwise
  double facing = 1;    // +1 right, -1 left; values between squeeze a turn on the spot
  bool visible = true;  // false: nothing drawn and no hit zone
};

using BodyScript = std::function<BodyFrame(int frame)>;
// Drawn over the person in the same coordinates (splashes, props, birds).
using BodyExtra = std::function<void(Canvas&, int frame)>;

// A body state whose rig pose, place and turn come from `script` frame by
// frame; the hit zone is the rig's head-and-torso box carried along.
BodyState movingState(std::string label, const PersonLook& look, int frames, bool loop,
                      double scale, BodyScript script, BodyExtra extra = {});

// The same box as the state's hit zone on `frame`, for art that follows a body.
std::optional<Rect> movingZone(const PersonLook& look, double scale, const BodyFrame& f);

}  // namespace v2::mission_kit
