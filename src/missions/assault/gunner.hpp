#pragma once

#include <string>
#include <vector>

#include "content/person_rig.hpp"
#include "missions/kit/person_clip.hpp"
#include "platform/clip_def.hpp"

namespace v2 {

class GameRoot;

namespace assault {

// A sound a gunner's body plays on one of its frames, each play kept in the
// root's channel field of that sound; earlier plays go on, so bursts overlap.
enum class GunnerSound { Ak47, AiryWhoosh, SqueakyWhoosh };
struct GunnerCue {
  int frame;
  GunnerSound sound;
  bool afterFiringTest = false;  // on the firing frame: after the test
};

// The timing of a gunner's countdown body.
struct GunnerTiming {
  int firing;             // on the second pass it shoots the player here
  int check;              // stops here on the second pass, else counts a pass
  int last;               // plays again from the loop label here
  std::string loopLabel;  // "loopy" or "loopdoop"
  int loopFrame;          // where the loop label lies, before the firing frame
  std::vector<GunnerCue> cues;
};

// The pass counter the body keeps on itself.
inline constexpr const char* kPasses = "passes";

// The gunner's countdown body under `label`: frame 1 sets the pass counter to
// 0; the firing frame shoots the player when the counter is 1; the check
// frame stops on 1 and otherwise counts the pass; the last frame plays from
// the loop label. The gunner aims at the player throughout, and the muzzle
// flashes on every shot it fires (each cue of the rifle's sound, and the
// shot that hits).
BodyState gunnerBody(std::string label, const PersonLook& look, const GunnerTiming& timing,
                     double facing, double scale = 1);

// The gunner hits the player: the marks b1 and b3 show, b2 plays from its
// frame 2 and shows, `mfail` is raised, the rifle is taken away (drag and
// fire handlers off, dragging stopped) and the checker plays from frame 30.
void shootPlayer(Clip& anyInMission);

// The marks of the player being hit, over the whole view: b1 and b3 bullet
// holes in the view's glass, b2 a red flash that plays from its frame 2.
// Hidden until a gunner fires. Placed on frames `first` to `last`.
void placePlayerHitMarks(ClipBuilder& b, int first, int last);

}  // namespace assault
}  // namespace v2
