#pragma once

#include "missions/kit/surfaces.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

// Mission 21's scene: an open-plan office high in a tower late at night, the
// city lights behind its glass wall. A clerk types, a colleague chats over
// his coffee, the accountant bends over his two ledgers under a desk lamp, a
// man fights the copier and another looks out at the view.
namespace v2::scene21 {

// Frames of the man at the copier (T4).
inline constexpr int kCopierStarts = 93;  // he starts the copier `skrivare`
inline constexpr int kCopierLoop = 203;   // he goes back to "loopdidup"

// Places the backdrop, the desks, the copier `skrivare`, the persons T1 to T5,
// the crack b5 in the glass behind T5 and the five scan areas with their
// readouts.
void placeScene(ClipBuilder& b);

// The results photo: the accountant at his ledgers, 156 by 110 from the origin.
void drawPhoto(Canvas& c);

// What the scene's shots meet: The glass wall from ceiling to sill, the copier, desks and floor.
mission_kit::SurfaceTable surfaces();

}  // namespace v2::scene21
