#pragma once

#include <string>

#include "missions/kit/surfaces.hpp"
#include "platform/clip_def.hpp"
#include "platform/geometry.hpp"

namespace v2 {
class Canvas;
class Clip;
}  // namespace v2

namespace v2::mission_kit {

// What a shot leaves where it lands: a mark per surface, or the impact on a
// person it hits.
enum class Impact { Dust, Metal, Glass, Water, Air, Hit };

Impact impactOn(Surface surface);
const char* nameOf(Impact impact);

// The holder of a mission clip's shot marks, placed over the scene (so the
// scope's glass shows them) and under the controls.
inline constexpr const char* kShotMarks = "shot_marks";
ClipDefPtr shotMarksDef();

// The most marks a holder keeps; a newer mark pushes out the oldest.
inline constexpr int kMostMarks = 6;

// A mark's clip: it plays its burst, stays a while, fades and removes itself.
ClipDefPtr shotMarkDef(Impact impact);
// How many frames a mark of `impact` lives.
int markFrames(Impact impact);

// Adds a mark of `impact` to `holder` at `at` (the holder's units), `scale`
// times its size for a person about 60 units tall. Returns the mark's clip.
Clip* leaveMark(Clip& holder, Impact impact, Point at, double scale);

// The mark's picture on frame `frame` (1-based) of its clip, drawn around
// the point where the bullet landed. Pictures repeat over runs of frames,
// each one cached as a bitmap of its own.
void drawShotMark(Canvas& c, Impact impact, int frame);

}  // namespace v2::mission_kit
