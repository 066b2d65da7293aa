#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/person_rig.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

namespace v2::mission_kit {

// A stretch of a person's own timeline: the frames first..last, drawn and
// zoned by the time since its first frame.
struct Run {
  std::string label;  // the label of its first frame
  int first = 1;
  int last = 1;
  bool stopAtEnd = true;  // false: plays on past its last frame
  // More than 0: the run is drawn by a body `s` of this many frames of its
  // own, placed on the run's frames and stopping on its last, so that a run
  // of one stopped frame still animates (a fall, a flinch); `t` is then the
  // body's frame.
  int bodyFrames = 0;
  std::vector<std::pair<int, FrameScript>> bodyEvents;  // clip events of that body
  std::function<void(Canvas&, int t)> draw;
  std::function<std::optional<Rect>(int t)> zone;  // none: no hit zone on these frames
};

// A person whose states are runs of frames on its own timeline rather than
// bodies on stopped frames, for persons whose clip events count its own
// frames (idle passes that loop back, sequences that stop at given frames).
// It draws itself and carries its zone as its own child `h`.
struct TimelinePersonSpec {
  std::string symbol;
  std::vector<Run> runs;
  // Named parts placed on every frame, so that hiding one lasts through the
  // runs (a briefcase taken away); they read the person's frame to follow it.
  std::vector<std::pair<std::string, ClipDefPtr>> parts;
  std::vector<std::pair<int, FrameScript>> events;  // clip events of the person
};

ClipDefPtr buildTimelinePerson(const TimelinePersonSpec& spec);

// A run drawn by the person rig in `pose`, its time starting at the run's
// first frame, at `scale` and facing +1 right or -1 left.
Run rigRun(std::string label, int first, int last, const PersonLook& look, Pose pose,
           double facing = 1, double scale = 1, bool stopAtEnd = true);
// The same, drawn by a body of `bodyFrames` frames on the one stopped frame
// `frame`.
Run rigBodyRun(std::string label, int frame, int bodyFrames, const PersonLook& look, Pose pose,
               double facing = 1, double scale = 1);

}  // namespace v2::mission_kit
