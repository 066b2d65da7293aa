#pragma once

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace v2 {

// Art of the back room behind the harbor gate: the steps down from the
// pavement, the way in, the room with its round table, the judge and the two
// men who take turns with the revolver. Stage units. The shot is a flash
// and a fall; nothing more is shown.

namespace roulette_layout {
// The steps down on the shore's pavement, beside the harbor gate.
inline constexpr Rect kBackroomDoor{146, 234, 84, 30};
}  // namespace roulette_layout

// The steps down with their rail and lamp (kBackroomDoor's size). Cached.
void drawBackroomDoor(Canvas& c);
// The way in; `t` from 0 (the top of the steps) to 1 (the room).
void drawBackroomWalk(Canvas& c, double t);

// One moment of the game at the table.
struct TableMoment {
  int turn = 0;          // whose turn: 1 the left man, 2 the right, 0 nobody yet
  double coin = 0;       // the judge's coin in the air, 0..1 (0: in his hand)
  double raise = 0;      // the revolver raised by the man whose turn it is, 0..1
  double flash = 0;      // the shot's flash, 1 at the shot, fading
  double fall = -1;      // frames since the man who fired fell (-1: nobody)
  int emptyPulls = 0;    // pulls that clicked so far
  double judgeTalk = 0;  // the judge calling the turn, 0..1
};

// The room with the table, the men in their chairs and the judge, as the
// moment has them; the revolver lies on the table unless raised.
void drawTable(Canvas& c, const TableMoment& m);
// The dimmed room behind the settlement.
void drawTableSettlementBackdrop(Canvas& c);

}  // namespace v2
