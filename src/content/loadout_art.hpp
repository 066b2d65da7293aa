#pragma once

#include <string>
#include <vector>

#include "content/rifle_art.hpp"
#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace v2 {

// Art of the weapon-selection view of the apartment: the weapon room, the
// rifle rack strip, the gun information panel, the equip button and the
// starter-rifle warning. Stage units; each piece draws at its own origin.

// Where the pieces go, in the apartment clip's units (= stage units), and
// their sizes.
namespace loadout_layout {
// The strip holder. The strip inside it sits at x = -92 and scrolls from y 0
// (guns 1 to 5 in the window) to y -250 (guns 6 to 10); the window is the
// holder's local box kStripWindow.
inline constexpr Point kStripHolder{100, 62};
inline constexpr double kStripX = -92;
inline constexpr double kStripW = 152;
inline constexpr double kRowH = 50;
inline constexpr int kRows = 10;
inline constexpr double kStripH = kRowH * kRows;
inline constexpr Rect kStripWindow{kStripX, 0, kStripW, 250};
// The rack's top and bottom covers, holder-local: they hide the rows that are
// scrolled out of the window and catch the touches there.
inline constexpr Rect kStripTopCover{kStripX - 6, -70, kStripW + 12, 70};
inline constexpr Rect kStripBottomCover{kStripX - 6, 250, kStripW + 12, 20};
// The "more below" sign over the bottom of the window, holder-local.
inline constexpr Point kMoreSign{kStripX, 214};
inline constexpr double kMoreSignH = 36;

// The information panel.
inline constexpr Point kSelectInfo{172, 8};
inline constexpr double kPanelW = 300;
inline constexpr double kPanelH = 248;
// Panel-local boxes.
inline constexpr Rect kPanelPicture{12, 42, 276, 84};
inline constexpr Rect kMessageBox{12, 204, 170, 30};
inline constexpr Rect kEquipButton{190, 200, 98, 38};

// The start and back buttons of the apartment, and the warning that takes the
// start button's place while the starter rifle will not do.
inline constexpr Rect kBackButton{172, 264, 104, 48};
inline constexpr Rect kStartButton{284, 264, 188, 48};
inline constexpr Point kWarning{284, 264};
inline constexpr double kWarningW = 188;
inline constexpr double kWarningH = 48;
}  // namespace loadout_layout

// The key under which drawWeaponRoom caches itself.
inline constexpr const char* kWeaponRoomKey = "loadout.room";

// The weapon room behind the whole view (480 by 320): a gun wall of pegboard
// and mounted rifles under a workbench lamp. Static, cached.
void drawWeaponRoom(Canvas& c);

// The rack strip (kStripW by kStripH): a row for each slot with its number
// and the rifle of that slot hanging in it, named by `names` (slot 1 first).
void drawStripRack(Canvas& c, const std::vector<std::string>& names);
// One row of the strip (kStripW by kRowH): the slot, the rifle and its name.
void drawGunRow(Canvas& c, int slot, const std::string& name);
// The pressed look of a row, over it.
void drawGunRowPressed(Canvas& c);
// The owned mark at the right end of a row, row-local: `owned` lit, else a padlock.
void drawOwnMark(Canvas& c, bool owned);
// The highlight around a selected row, row-local.
void drawRowHighlight(Canvas& c);
// The equipped marker on a row, row-local.
void drawEquippedTag(Canvas& c);
// The covers over the scrolled-out rows, in their boxes (holder-local).
void drawStripTopCover(Canvas& c, int rifles, int owned);
void drawStripBottomCover(Canvas& c);
// The "more below" sign, kStripW by kMoreSignH; `t` in frames animates the arrow.
void drawMoreSign(Canvas& c, int t);

// The panel (kPanelW by kPanelH) with the gun's picture and figures.
void drawGunPanel(Canvas& c, const GunCard& card);
// The message line of the panel (kMessageBox's size).
void drawMessageLine(Canvas& c, double w, double h, const std::string& text);
// The equip button (kEquipButton's size) in its "EQUIP" or "EQUIPPED" look;
// `flash` (1 fading to 0) lights it up just after it has turned.
void drawEquipButton(Canvas& c, double w, double h, bool equipped, double flash, bool pressed);

// The apartment's two buttons of this view, in their boxes.
void drawStartMissionButton(Canvas& c, bool pressed);
void drawBackButton(Canvas& c, bool pressed);

// The starter-rifle warning banner (kWarningW by kWarningH) on frame `frame`
// (2 to 188) of its animation.
void drawStarterWarning(Canvas& c, int frame);

}  // namespace v2
