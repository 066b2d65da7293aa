#pragma once

#include <string>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace v2 {

// Art of Varnley's apartment: the main room (kitchen with the table, the
// desk with the computer, the window onto the city), the hall with the front
// door and the TV corner, the TV close-up with the prequel's advert, the
// newspaper, the scoreboard, the hints, notices and the rating prompt. All in
// stage units (480 by 320); each piece draws at its own origin.

// Where the pieces sit in the apartment clip (stage coordinates).
namespace apartment_layout {
// Main room.
inline constexpr Rect kNewspaperSpot{186, 218, 92, 40};  // n1, over the paper on the table
inline constexpr Rect kHallSpot{424, 58, 52, 204};       // n2, the doorway to the hall
inline constexpr Rect kComputerSpot{30, 128, 116, 92};   // n3, the desk with the computer
inline constexpr Rect kScoreboardSpot{32, 46, 100, 70};  // scoreboard_btn12, the cork board
inline constexpr Point kNewspaperOnTable{196, 226};      // newspaper_table
inline constexpr Point kPhone{392, 118};                 // the wall phone by the doorway
inline constexpr Rect kMoneyTag{8, 8, 104, 26};          // money_txt
inline constexpr Rect kScorePanel{118, 8, 58, 26};       // the score panel
inline constexpr Point kCabinet{428, 8};                 // the medal cabinet's trophy button
inline constexpr Rect kRatePanel{100, 70, 280, 180};
inline constexpr Rect kRateYes{18, 126, 76, 32};  // rate-panel-relative
inline constexpr Rect kRateLater{102, 126, 76, 32};
inline constexpr Rect kRateNo{186, 126, 76, 32};
inline constexpr Rect kNotice{128, 250, 224, 62};         // district notices, at rest
inline constexpr Rect kScoreboardHint{26, 124, 168, 46};  // bubble under the cork board
inline constexpr Rect kTrophyHint{300, 52, 164, 44};      // bubble under the trophy button
// Hall.
inline constexpr Rect kKitchenSpot{4, 70, 62, 194};  // n3, back to the main room
inline constexpr Rect kTvSpot{304, 120, 132, 120};   // n4, the TV corner
inline constexpr Rect kDoorSpot{140, 54, 96, 210};   // n5, the front door to the city
// TV view.
inline constexpr Rect kTvScreen{92, 34, 272, 196};
inline constexpr Rect kTvLink{144, 262, 168, 34};      // the fade clip's link button
inline constexpr Rect kAdvertLink{156, 178, 144, 34};  // varnleylink2, over the advert
// Buttons at the top-left of the close-up views.
inline constexpr Rect kBackButton{10, 10, 82, 30};
// Newspaper views: the page is drawn centred on its origin.
inline constexpr double kPageW = 360;
inline constexpr double kPageH = 250;
inline constexpr Point kPageAt{240, 176};
inline constexpr double kZoom = 1.8;
inline constexpr Rect kZoomHint{356, 12, 114, 26};  // txtzoom
// Scoreboard view.
inline constexpr Rect kScoreboardPanel{116, 24, 340, 280};  // clear of the BACK button
inline constexpr double kScoreRowTop = 58;                  // panel-relative, first row
inline constexpr double kScoreRowH = 25;
inline constexpr Rect kScoreValue{196, 0, 128, 22};  // panel-relative x, size
// Computer view.
inline constexpr Rect kExitComputer{430, 282, 44, 32};
}  // namespace apartment_layout

// Cache keys of the static backgrounds, which cache themselves.
inline constexpr const char* kKitchenKey = "apartment.kitchen";
inline constexpr const char* kHallKey = "apartment.hall";
inline constexpr const char* kTvRoomKey = "apartment.tv";
inline constexpr const char* kPaperDeskKey = "apartment.paperdesk";

// The main room, without the things that are clips of their own (the phone,
// the newspaper on the table). Static, cached.
void drawKitchen(Canvas& c);
// What moves in the main room: the steam over the mug, the aircraft light
// on the tower in the window, a car's headlights sweeping the ceiling; `t`
// in frames.
void drawKitchenLife(Canvas& c, double t);
// The hall with the front door and the TV corner. Static, cached.
void drawHall(Canvas& c);
// The TV close-up: the set with its screen dark (the advert draws over it). Static, cached.
void drawTvRoom(Canvas& c);
// The table top seen from above, under the newspaper views; `dim` darkens it.
void drawPaperDesk(Canvas& c, double dim);

// The entry sequence: the front door swings open and the room fades in;
// `t` goes 0 to 1 over the sequence. Drawn over the main room.
void drawEntryOverlay(Canvas& c, double t);
// The launch: the scope closes over the weapon room; `t` 0 to 1. `label`
// names the contract.
void drawLaunchOverlay(Canvas& c, double t, const std::string& label);

// A hotspot of w by h: a soft outline that breathes with `t` and a label
// chip; brighter while pressed.
void drawHotspot(Canvas& c, double w, double h, const std::string& label, bool pressed, double t);
// The newspaper folded on the table (about 82 by 20).
void drawNewspaperOnTable(Canvas& c);
// The wall phone at its origin (about 20 by 50 with its cord); ringing lifts
// and shakes the handset, sends ring waves and shows a caption under it;
// `frame` is the phone clip's.
void drawPhone(Canvas& c, int frame, bool ringing);

// The money tag and the score panel (their boxes' sizes), with their texts.
void drawMoneyTag(Canvas& c, double w, double h, const std::string& text);
void drawScorePanel(Canvas& c, double w, double h, const std::string& text);

// A bubble of w by h with a pointer up at `pointerX`; `t` 0..1 fades it in.
void drawHintBubble(Canvas& c, double w, double h, double pointerX, const std::string& title,
                    const std::string& body, double t);

// One page of the Port Vance Courier.
struct NewspaperArticle {
  std::string title;
  std::string body;
};
// What the lead story's photo shows.
enum class NewsPhoto { City, Tower, Sea, Forest, Harbour };
struct NewspaperPage {
  std::string date;
  std::string headline;
  std::string deck;
  NewsPhoto photo = NewsPhoto::City;
  std::vector<NewspaperArticle> articles;  // the lead story first
};
// The page centred on the origin, kPageW by kPageH; `issue` numbers it.
void drawNewspaperPage(Canvas& c, const NewspaperPage& page, int issue);
// The "TAP TO ZOOM" chip (kZoomHint's size).
void drawZoomHint(Canvas& c, double w, double h);

// The scoreboard panel and its row labels (kScoreboardPanel's size).
void drawScoreboardPanel(Canvas& c);
// A value of the scoreboard, right-aligned in kScoreValue's box.
void drawScoreValue(Canvas& c, const std::string& text, bool highlight);

// The TV advert for the prequel at its `frame` (1 to 305), filling `screen`.
void drawAdvert(Canvas& c, const Rect& screen, int frame);
// The TV's power-on glow over the screen at `frame` of the fade clip.
void drawTvFade(Canvas& c, const Rect& screen, int frame);
// The prequel's link buttons.
void drawTvLinkButton(Canvas& c, double w, double h, bool pressed);
void drawAdvertLinkButton(Canvas& c, double w, double h, bool pressed, double pulse);

// The rating prompt: a dim layer over the whole stage and the panel at
// kRatePanel (its buttons are clips of their own); `t` 0..1 its entrance.
void drawRatePrompt(Canvas& c, double t);
// The rating prompt's buttons: kind 0 the yes, 1 later, 2 no.
void drawRateButton(Canvas& c, double w, double h, const std::string& label, int kind,
                    bool pressed);

// The back and exit buttons of the views.
void drawViewBackButton(Canvas& c, double w, double h, bool pressed);
void drawPowerButton(Canvas& c, double w, double h, bool pressed);

}  // namespace v2
