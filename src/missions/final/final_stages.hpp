#pragma once

#include "platform/clip_def.hpp"

namespace v2::final_mission {

// The three fights of the final mission, each with its own backdrop and its
// own three opponents, alive when the stage begins: gunmen `T1` and `T2`,
// who count down to their shot from the first frame of the stage, and `T3`.
enum class Stage {
  Roof,    // the roof of Meridian Tower: two gunmen and their lookout
  Docks,   // the docks: two gunmen and the fixer, on the phone by the water
  Office,  // Sand's office: his bodyguard and Sand himself; the guard at the door is down
};

// Places the stage's backdrop and persons on frames `first` to `last`.
void placeStage(ClipBuilder& b, Stage stage, int first, int last);

// The black between two fights with the name of the next place, over
// `frames` frames: the fight fades out, the name comes up.
ClipDefPtr stageCardDef(const char* place, int frames);
// The next fight comes up out of the black.
ClipDefPtr stageFadeInDef();
// The end of the fight: the office goes quiet and fades to black.
ClipDefPtr fightEndDef(int frames);
// The closing shot: the tower at night with Sand's window broken, the city
// below, slowly drawn back from, over `frames` frames.
ClipDefPtr closingShotDef(int frames);

}  // namespace v2::final_mission
