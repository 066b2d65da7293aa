#pragma once

#include <vector>

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace v2 {

// Art of the underground boxing venue under the pier: the way down, the hall
// with its ring and crowd, and the two boxers (blue corner on the left, red
// on the right) moving through each fight frame by frame. Stage units.

// The timing of a fight on its own timeline: the frame where the winner is
// decided, the last frame of the red win that plays on from there, and the
// first and last frames of the blue win.
struct FightTiming {
  int decision;
  int redEnd;
  int blueFirst;
  int blueEnd;
};
inline constexpr FightTiming kFightTimings[2] = {
    {424, 560, 561, 695},
    {420, 576, 577, 758},
};
// The timing of fight 1 or 2.
inline constexpr const FightTiming& fightTiming(int fight) {
  return kFightTimings[fight == 2 ? 1 : 0];
}

// Where a boxer stands on the frame of a fight: the two share one timeline.
// Before the decision frame both outcomes look the same; after it the frame
// number tells which ending plays.
struct BoxerPose {
  double x = 0;       // feet, stage units
  double bob = 0;     // up and down on the toes
  double lean = 0;    // the torso's lean towards the other boxer, radians
  double lead = 0;    // lead arm's reach, 0 guard .. 1 full
  double rear = 0;    // rear arm's reach
  double recoil = 0;  // the head thrown back by a punch, 0..1
  double fall = 0;    // 0 standing .. 1 flat on the canvas
  double cheer = 0;   // arms up in victory, 0..1
};
struct FightMoment {
  BoxerPose blue;
  BoxerPose red;
  double flash = 0;  // a punch landing: 1 on impact, fading
  Point flashAt{};
  double crowd = 0;  // how loud the crowd is, 0..1
};
FightMoment fightMoment(int fight, int frame);

// The frames of a fight where a punch lands, and where the loser goes down.
std::vector<int> fightImpactFrames(int fight);
std::vector<int> fightKnockdownFrames(int fight);

// The hall behind the ring: walls, lights, the far crowd, the mat and the
// back ropes. Static, cached.
void drawArena(Canvas& c);
// What stands in front of the boxers: the front ropes, the corner posts and
// the near crowd, bouncing by `excitement` (0..1) at time `t` in frames.
// Cached per step of its motion.
void drawArenaFront(Canvas& c, double t, double excitement);
// One boxer; blue faces right, red faces left.
void drawBoxer(Canvas& c, const BoxerPose& pose, bool blue);
// Both boxers and the punch flash of one moment.
void drawFight(Canvas& c, const FightMoment& m);
// The hall while the bets come in, the boxers waiting in their corners; the
// boxers are one still picture.
void drawArenaWaiting(Canvas& c);
// The way down into the venue; `t` from 0 (the stair head) to 1 (the hall).
void drawVenueWalk(Canvas& c, double t);
// The dimmed hall behind the settlement.
void drawSettlementBackdrop(Canvas& c);

}  // namespace v2
