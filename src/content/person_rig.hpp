#pragma once

#include <cstdint>

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace v2 {

// The persons of the missions: one jointed side-view figure, dressed from a
// PersonLook and posed from a Pose and a time. A person stands with its feet
// on the origin, about kPersonHeight units tall at height 1, and faces +x.

inline constexpr double kPersonHeight = 60;
// The height of the seat under a person in Pose::Sit (from the floor).
inline constexpr double kSeatHeight = 13;

enum class HairStyle { Short, Long, Bald, Cap, Hat, Helmet, Ponytail };

enum class TopType { Shirt, SuitJacket, Overalls, Coat, Hoodie, Uniform, Dress };

enum class Build { Slim, Average, Heavy };

// Things a person holds. The front hand holds `item`, the back hand
// `backItem` (a bucket hangs from it; other items there are ignored).
enum class Item { None, Rifle, Pistol, Squeegee, Bucket, PaintRoller, Shovel, Glass, Phone };

struct PersonLook {
  Color skin = Color::hex(0xe0a988);
  Color hair = Color::hex(0x3b2a20);
  HairStyle hairStyle = HairStyle::Short;
  // Cap, hat or helmet (with HairStyle::Cap, Hat, Helmet).
  Color hat = Color::hex(0x2d4f7c);
  Color top = Color::hex(0x3e7cb1);
  TopType topType = TopType::Shirt;
  // The shirt under a jacket, coat or overalls; the collar of the others.
  Color shirt = Color::hex(0xf2f0ea);
  Color trousers = Color::hex(0x33405a);
  Color shoes = Color::hex(0x2a2422);
  Build build = Build::Average;
  // Scales the lengths of the body (not its widths): 0.85 short, 1.1 tall.
  double height = 1.0;

  bool tie = false;
  Color tieColor = Color::hex(0xb42c2c);
  bool sunglasses = false;
  bool beard = false;
  bool backpack = false;
  Color backpackColor = Color::hex(0x5b6b3a);
  // A safety vest with reflective stripes over the top.
  bool vest = false;
  Color vestColor = Color::hex(0xf2a516);

  Item item = Item::None;
  Item backItem = Item::None;
  // The drink in a glass, the paint on a roller, the body of a bucket.
  Color itemColor = Color::hex(0xd9532b);
};

// Poses are animated by `t`, in frames at 30 per second since the pose began.
// Idle, Walk, Run, Talk, Panic, Work, Wave, Climb, Sit and Crouch loop; the
// reactions (Flinch, Flee, Duck), Death, Throw and Shoot play once and then
// hold (Flee holds on running away, Flinch and Duck keep trembling).
// Walk, Run and Flee move in place: the carrier moves the person.
enum class Pose {
  Idle,
  Walk,
  Run,
  Talk,
  Flinch,
  Flee,
  Duck,
  Panic,
  Death,
  Throw,
  Shoot,
  Sit,
  Crouch,
  Work,
  Wave,
  Climb,
};

inline constexpr int kPoseCount = 16;

// Loop length in frames for a looping pose; for the others, the frame by which
// the motion has come to rest (Death: lying still; Throw: back at idle; Shoot:
// rifle lowered after the shot).
int poseLength(Pose pose);
bool poseLoops(Pose pose);
// The frame of Shoot at which the shot goes off, and of Throw at which the
// thrown stone leaves the hand.
inline constexpr int kShootFireFrame = 20;
inline constexpr int kThrowReleaseFrame = 13;

// Draws the person with its feet at the origin; facing +1 looks right, -1
// left. The drawing stays within personBounds().
void drawPerson(Canvas& c, const PersonLook& look, Pose pose, double t, double facing = 1);

// A tight box around the head and torso as drawn (the sniper's hit zone), in
// the same coordinates as drawPerson with the same facing.
Rect personHitZone(const PersonLook& look, Pose pose, double t, double facing = 1);

// A box that holds everything drawPerson draws for any look, pose and time at
// height up to 1.15 (thrown stones and muzzle flashes included).
Rect personBounds();

// A deterministic everyday look for passers-by and guests, varied by seed.
PersonLook casualLook(uint32_t seed);

}  // namespace v2
