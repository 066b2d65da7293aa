#pragma once

#include <functional>
#include <optional>
#include <string>

#include "content/person_rig.hpp"
#include "missions/person_clip.hpp"
#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

// Pieces shared by the scenes of contracts 1 to 4: bodies that move while
// they animate (a stagger, a fall, a turn on the spot) and a few small props.
namespace v2::scene_parts {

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

// Small props.
// A gull seen from the side, wings beating with t; `span` is its wingspan.
void drawGull(Canvas& c, double x, double y, double span, double t, double facing = 1);
// Rings of ripples spreading on water from (x, y) over `age` frames.
void drawRipples(Canvas& c, double x, double y, double age, double width);
// A plume of spray thrown up by something falling into water, `age` frames in.
void drawSplash(Canvas& c, double x, double y, double age, double size);

}  // namespace v2::scene_parts
