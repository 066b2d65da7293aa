#pragma once

#include <string>
#include <vector>

#include "game/fail_reason.hpp"
#include "platform/clip_def.hpp"
#include "state/game_state.hpp"

namespace v2 {

class Clip;

// A clip that a clip event names: a dotted path from the mission clip, with
// the label it is sent to or the frame it plays from, if any.
struct NamedClip {
  std::string path;
  std::string label;
  int frame = 0;
};

// Frame scripts for the clip events of mission clips, carriers, persons and
// bodies. Paths are dotted instance paths from the mission clip.
namespace ev {

// While a log lives, the events made on this thread note the clips they
// name in it: the mission builder keeps them for the path check.
class NameLog {
 public:
  explicit NameLog(std::vector<NamedClip>& into);
  ~NameLog();
  NameLog(const NameLog&) = delete;
  NameLog& operator=(const NameLog&) = delete;

 private:
  std::vector<NamedClip>* previous_;
};

// The mission clip that `c` belongs to (the nearest ancestor named
// "mission_holder", or the top of its tree).
Clip* missionOf(Clip& c);

FrameScript setFlag(bool GameState::*field, bool value);
// Fails the attempt for `why` (a target who gets away).
FrameScript fail(FailReason why);
FrameScript play(std::string path, std::string label);
FrameScript hold(std::string path, std::string label);
FrameScript playFrom(std::string path, int frame);
FrameScript holdAt(std::string path, int frame);
FrameScript show(std::string path);
FrameScript hide(std::string path);
FrameScript stopClip(std::string path);
// The checker plays from `frame`; 0 lets it play on from where it stands.
FrameScript checker(int frame);
// The clip running the event stops / plays from a label of its own.
FrameScript stopSelf();
FrameScript selfPlay(std::string label);
// A pass counter kept on the clip that runs the event.
FrameScript resetCounter(std::string key);
// On a pass below `passes` adds one and plays from `loopLabel`; from then on
// runs `branch` instead.
FrameScript loop(std::string key, int passes, std::string loopLabel, FrameScript branch);
// Runs several in order.
FrameScript all(std::vector<FrameScript> scripts);

}  // namespace ev
}  // namespace v2
