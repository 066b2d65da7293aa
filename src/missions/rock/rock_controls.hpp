#pragma once

#include "platform/clip_def.hpp"
#include "platform/geometry.hpp"

namespace v2 {

class Clip;
class GameRoot;

// The rock toss: a mission played by throwing one stone by hand instead of
// with the scope. Children it places on the mission clip:
//   stone_ground  the stone lying where it landed; frame 1 shows nothing, it
//                 plays its landing from frame 2
//   aim_holder    the rock: where it lies is where the stone will land; its
//                 child `circle` is what the throw is judged with. Frame 1
//                 rests; "fire" (frame 2) to 31 is the throw; frame 31 lays
//                 `stone_ground` where the rock is and hides the rock
//   firebtn       the throw button
// The rock's touch area covers the whole stage wherever it lies, so a press
// anywhere on the scene (off the button) picks it up with the finger's offset.
// The hand, the stone and the mark are drawn live; nothing here is cached.
namespace rock {

// Where the rock can be dragged: its origin stays within x -20 to 300 and
// y 150 to 339 of the mission clip.
inline constexpr Rect kRectangleRock{-20, 150, 320, 189};
// Where the rock lies when the play frame starts.
inline constexpr Point kRockStart{140, 262};
// The circle that the throw is tested with, as a path from the mission clip.
inline constexpr const char* kCircle = "aim_holder.circle";

ClipDefPtr rockDef();
ClipDefPtr stoneGroundDef();

// Places stone_ground, aim_holder and firebtn on frames `first` to `last`.
void addRockControls(ClipBuilder& missionClip, int first, int last);

// The play frame's setup in place of the scope's: the rock's press and
// release handlers, the throw on the fire button, a fresh attempt's flags,
// and the fire lock lifted so the throw does not hang on what the screens
// before left in it.
void setUpRock(GameRoot& g);

// Whether `aimHolder` is a rock (and so drags within kRectangleRock).
bool isRock(const Clip& aimHolder);

// The handlers, on the mission clip now shown.
void mouseDownHandlerRock(GameRoot& g);
void mouseUpHandlerRock(GameRoot& g);
void btnFireRock(GameRoot& g);

}  // namespace rock
}  // namespace v2
