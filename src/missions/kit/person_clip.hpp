#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/person_rig.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

namespace v2 {

// One state of a person: the body `s` shown while the person clip stands on
// the state's label (idle, react, death, or a special one).
struct BodyState {
  std::string label;
  int frames = 1;    // length of the body's own timeline
  bool loop = true;  // loops, or stops on its last frame
  std::function<void(Canvas&, int frame)> draw;
  // Instead of `draw`, for a body whose look also hangs on its own fields
  // (a gunner's pass counter).
  std::function<void(Canvas&, const Clip& body)> drawBody;
  // The hit zone `h` in body coordinates on a frame; none: the body has no zone.
  std::function<std::optional<Rect>(int frame)> zone;
  std::map<std::string, int> labels;                // labels of the body's timeline
  std::vector<std::pair<int, FrameScript>> events;  // clip events of the body
  // Named parts of the body on all its frames, drawn over it (a paper in the
  // hand, a mask), for scenarios and clip events to show, hide or play.
  std::vector<std::pair<std::string, ClipDefPtr>> parts;
};

// A person clip: one stopped frame per state, each placing its body as `s`.
struct PersonSpec {
  std::string symbol;
  std::vector<BodyState> states;  // the first is frame 1
  // The zone is the person's own child `h` (following the body shown)
  // instead of the body's `s.h`.
  bool zoneOnPerson = false;
  std::vector<std::pair<int, FrameScript>> events;  // clip events of the person clip
};

ClipDefPtr buildPersonClip(const PersonSpec& spec);

// A state drawn by the person rig: `pose` animated by the body's frame, at
// `scale` (1: about 60 units tall), facing +1 right or -1 left. Its hit zone
// is the rig's head-and-torso box of the pose.
BodyState rigState(std::string label, const PersonLook& look, Pose pose, int frames, bool loop,
                   double facing = 1, double scale = 1);

// A person whose picture holds for many frames or comes back among a few (a
// gunman holding his aim, firing the same few frames of a burst): `pose` at
// time `t`, at `scale`, facing +1 right or -1 left, drawn once into a bitmap
// per distinct picture and blitted after. The key is the drawing's own
// fingerprint, so equal pictures share a bitmap whatever their parameters.
// Not for a loop that changes every frame: that fills the cache.
void drawHeldPerson(Canvas& c, const PersonLook& look, Pose pose, double t, double facing,
                    double scale);

// How long the react and death bodies of a standard person last.
struct StandardLengths {
  int react = 90;  // played once; 0: the react pose loops at its own length
  int death = 60;
};

// A person with the three standard states, drawn by the rig at `scale`:
// "idle" (`idle`, looping at its own length, or 90 frames for a pose that
// does not loop), "react" (`react`) and "death".
ClipDefPtr standardPerson(const std::string& symbol, const PersonLook& look, Pose idle, Pose react,
                          double facing = 1, double scale = 1, StandardLengths lengths = {});

}  // namespace v2
