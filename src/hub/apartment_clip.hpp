#pragma once

#include <string>

#include "platform/clip_def.hpp"
#include "platform/geometry.hpp"

namespace v2 {

class Clip;
struct GameState;

// The apartment clip `appartment`: the hub between contracts. One view per
// stopped frame; each view's frame script wires that view's controls.
namespace apartment_frames {
inline constexpr int kDispatch = 1;  // the arrival decides: cutscene or entry
inline constexpr int kEntryFirst = 2;
inline constexpr int kPhoneCheck = 17;  // the entry's last frame: the phone call at 13
inline constexpr int kKitchen = 18;
inline constexpr int kHall = 19;
inline constexpr int kTV = 20;
inline constexpr int kNewspaper = 21;
inline constexpr int kZoomIn = 22;
inline constexpr int kCity = 23;
inline constexpr int kScoreboard = 24;
inline constexpr int kComputer = 25;
inline constexpr int kWeaponSelect = 26;
inline constexpr int kLaunchFirst = 27;
inline constexpr int kLaunchLast = 44;
}  // namespace apartment_frames

// Frames of the phone: it rests on 1, rings from 2 to 697, and on 698 the
// call is taken ("Cutscene2").
inline constexpr int kPhoneAnswered = 698;
// Frames of the prequel's advert on the TV; it stops on its last one.
inline constexpr int kAdvertFrames = 305;

// Where the zoomed newspaper's page may be dragged: its origin stays inside
// this rectangle of the zoomed view.
inline constexpr Rect kNewspaperDragRect{-240, -160, 480, 320};

// The apartment clip's symbol (and instance name): its controls find it by this.
inline constexpr const char* kApartmentSymbol = "appartment";

// The pieces of the apartment that other subsystems make. The root timeline
// hands them in, so the hub includes none of their screens.
struct ApartmentParts {
  ClipDefPtr medalCabinet;    // `achievements_mc` in the kitchen, with the first-medal hint
  ClipDefPtr weaponStrip;     // `wpns_scroll_holder` of the weapon selection
  ClipDefPtr weaponInfo;      // `select_info` beside it
  ClipDefPtr starterWarning;  // `warning` over them
  ClipDefPtr cityMap;         // `map`, the city map of the city view
  // Runs as the weapon selection opens, after its buttons are wired.
  FrameScript onWeaponSelect;
};

ClipDefPtr apartmentClipDef(const ApartmentParts& parts);

namespace apartment {

// Navigation handlers: each sends the apartment clip to its view's label and
// plays from there (the view's frame stops it), except goScoreBoardyiha,
// which goes there and stops.
void goKitchen(Clip& apartment);
void goHall(Clip& apartment);
void goNpaper(Clip& apartment);
void goComp(Clip& apartment);
void goTV(Clip& apartment);
void goCity(Clip& apartment);
void goHallFromTV(Clip& apartment);  // stops every sound first
void zoomIn(Clip& apartment);
void goScoreBoardyiha(Clip& apartment);
void Launch_mission(Clip& apartment);
// The zoomed page follows the finger inside kNewspaperDragRect until released.
void mouseDownHandler_newspaper(Clip& apartment);
void mouseUpHandler_newspaper(Clip& apartment);
// Fills the scoreboard view's texts (and sets totalaccuracy).
void countScoreboard2(Clip& apartment);

// Counts with the Courier on the table: 0, 1, 3, 5, ..., 17.
bool isNewspaperDay(double missionsPlayed);
// Whether the rating prompt asks, from the four fields it tests.
bool ratingPromptDue(const GameState& s);

// The two main-room hints show once per run of the application; this
// forgets that they were shown (as a new run would).
void resetApartmentHints();

}  // namespace apartment
}  // namespace v2
