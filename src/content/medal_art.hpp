#pragma once

#include <string>
#include <string_view>

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace v2 {

// Art of the medals, the award notice and the medal cabinet, in stage units.
// Every piece draws at its own origin and stays inside the box named below.

// The medal of `key` in a size by size box: a ribbon from the top edge and
// the medal hanging from it, with its emblem. An unknown key draws nothing.
void drawMedal(Canvas& c, std::string_view key, double size);
// The locked cover of a medal slot in a size by size box: a dark riveted
// plate with a padlock.
void drawMedalCover(Canvas& c, double size);

// Where the pieces of the cabinet and the notice go (stage units).
namespace medal_layout {
// The open cabinet's panel, and its close button (panel-relative).
inline constexpr Rect kPanel{18, 6, 444, 308};
inline constexpr Rect kClose{404, 6, 30, 30};
// A slot of the grid: the medal picture on top, its name beneath.
inline constexpr double kSlotW = 100;
inline constexpr double kSlotH = 80;
inline constexpr double kSlotGapX = 6;
inline constexpr double kSlotGapY = 4;
inline constexpr double kSlotMedal = 56;  // picture size, centred at the top
inline constexpr double kGridTop = 46;    // panel-relative
// The closed cabinet's trophy button.
inline constexpr double kTrophyButton = 44;
// The award card at the top centre of the stage, and its picture.
inline constexpr Rect kCard{112, 6, 256, 70};
inline constexpr double kCardMedal = 62;
inline constexpr Point kCardMedalAt{118, 10};
// The hint bubble of the first medals.
inline constexpr Rect kHint{236, 54, 214, 80};
}  // namespace medal_layout

// The stage position of slot `index` (0 .. 10, rows of 4, 4 and 3).
Point medalSlotPosition(int index);

// The open cabinet's panel with its title and the count of medals shown.
void drawMedalCabinetPanel(Canvas& c, int shown, int total);
// A kSlotW by kSlotH slot with the medal of `key` and its name.
void drawMedalSlot(Canvas& c, std::string_view key, const std::string& name);
// A kSlotW by kSlotH slot under its cover, with "LOCKED" where the name goes.
void drawMedalSlotCover(Canvas& c);
// The round trophy button of diameter `size`.
void drawTrophyButton(Canvas& c, double size, bool pressed);
// The award card (kCard's size, drawn at its own origin) with a gap on the
// left for the medal picture; `glint` 0..1 sweeps a shine across it (outside
// that range there is none), `sparkle` 0..1 lets stars burst around the medal.
void drawMedalAwardCard(Canvas& c, const std::string& name, const std::string& description,
                        double glint, double sparkle);
// The hint bubble (kHint's size, at its own origin) with a tail on its left.
void drawMedalHintBubble(Canvas& c, const std::string& text);

}  // namespace v2
