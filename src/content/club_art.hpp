#pragma once

#include <string>

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace v2 {

// Art of the club in Central: a run-down night club that grows with the
// money put into it. Its three pictures (the front, the red lounge, the bar)
// each have eight levels, each level adding to the last. Stage units; each
// piece draws at its own origin and caches itself by look.

// The pictures, one per upgrade.
enum class ClubPicture { Front = 1, Lounge = 2, Bar = 3 };

// Where the pieces go, in the district clip's units (= stage units; the club
// clip stands at the origin).
namespace club_layout {
inline constexpr Rect kExit{10, 8, 78, 30};
inline constexpr Rect kMoney{340, 8, 130, 30};
// The offer.
inline constexpr Rect kOfferPicture{12, 50, 272, 190};
inline constexpr Rect kMessage{296, 206, 172, 30};
inline constexpr Rect kBuy{296, 256, 172, 48};
// The owned club: a card per upgrade, i = 0..2, with its picture and button.
inline constexpr Rect card(int i) {
  return {12 + 154.0 * i, 46, 148, 202};
}
inline constexpr Rect picture(int i) {
  return {card(i).x + 8, card(i).y + 24, 132, 110};
}
inline constexpr Rect upgradeButton(int i) {
  return {card(i).x + 8, card(i).y + 168, 132, 28};
}
// The strip along the bottom.
inline constexpr Rect kWorth{12, 272, 130, 30};
inline constexpr Rect kIncome{150, 272, 130, 30};
inline constexpr Rect kEarnings{290, 272, 92, 30};
inline constexpr Rect kCollect{388, 258, 80, 46};
// The windows and notices (stage-wide clips; their cards).
inline constexpr Rect kConfirmCard{110, 66, 260, 176};
inline constexpr Rect kYes{130, 192, 104, 36};
inline constexpr Rect kNo{246, 192, 104, 36};
inline constexpr Rect kBoughtCard{116, 70, 248, 168};
inline constexpr Rect kContinue{180, 188, 120, 34};
inline constexpr Rect kNoticeCard{130, 112, 220, 84};
inline constexpr double kPictureHeight = 94;  // of a picture's box; the level pips below
}  // namespace club_layout

// A picture at `level` (1..8) in a w by h box. Cached per look.
void drawClubPicture(Canvas& c, ClubPicture picture, int level, double w, double h);
// An upgrade's picture with its level pips (picture()'s size).
void drawUpgradePicture(Canvas& c, ClubPicture picture, int level);
// The lounge behind the club's screen at `level` of upgrade 2 (480 by 320).
void drawRedDen(Canvas& c, int level);
// The club clip's own panels: the offer (the front for sale, the pitch) and
// the owned club (the three cards, their titles and prices); both with the
// title bar and the captions of the bottom strip.
void drawClubOffer(Canvas& c);
void drawClubOwned(Canvas& c);
// The same panels with the lounge at `level` under them, as one opaque
// bitmap: the screen then copies one picture instead of blending the panels
// over the lounge.
void drawClubOverDen(Canvas& c, bool owned, int level);
// A text field of the club (w by h), "$" drawn before the bare numbers when
// `dollar` is set.
void drawClubField(Canvas& c, double w, double h, const std::string& text, bool dollar);
// The refusal line under the pitch (kMessage's size); empty draws nothing.
void drawClubMessage(Canvas& c, const std::string& text);
// A button of the club, gold for the money-making ones.
void drawClubButton(Canvas& c, double w, double h, const std::string& label, bool gold,
                    bool pressed);
// An upgrade's button: "UPGRADE", or greyed "TOP LEVEL" once it is at the top.
void drawUpgradeButton(Canvas& c, double w, double h, bool top, bool pressed);
// The purchase confirmation at `frame` (1 draws nothing; opens over 2..13).
void drawConfirmWindow(Canvas& c, int frame);
// The bought notice at `frame` (1 draws nothing; in over 2..17, out from 18).
void drawBoughtNotice(Canvas& c, int frame);
// A small notice at `frame` of its pop (1 draws nothing).
void drawClubNotice(Canvas& c, int frame, const std::string& title, const std::string& body);

}  // namespace v2
