#pragma once

#include <functional>
#include <string>

#include "content/ui_kit.hpp"
#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace v2 {

// Art of the screens every mission shares: the loading screen, the title
// strip, the fail screen, the results screen with its photo and name card,
// the distance readout and the in-mission menu. All in stage units (480 by
// 320); each piece draws at its own origin. `frame` is always the frame of the
// clip whose timeline drives the piece, counted from 1.

namespace mission_ui_layout {
// Title strip: the band across the stage and the box of its title text.
inline constexpr Rect kStripBand{0, 122, 480, 64};
inline constexpr Rect kStripTitle{44, 148, 392, 30};
inline constexpr int kStripFrames = 98;

// Fail screen (stage coordinates; the buttons sit on the panel).
inline constexpr Rect kFailPanel{100, 52, 280, 206};
inline constexpr Rect kFailRetry{124, 204, 112, 36};
inline constexpr Rect kFailHome{244, 204, 112, 36};
inline constexpr Rect kFailRetryAlone{184, 204, 112, 36};
// The headline (what went wrong, in a few words) and the line of reason.
inline constexpr Rect kFailHeadline{158, 79, 144, 24};
inline constexpr Rect kFailReason{120, 118, 240, 40};
inline constexpr int kFailFrames = 18;

// Results screen (stage coordinates).
inline constexpr Rect kPolaroid{22, 54, 172, 150};
inline constexpr Rect kPhotoWindow{8, 8, 156, 110};  // inside the polaroid
inline constexpr Rect kNameCard{22, 216, 186, 72};
inline constexpr Rect kNameTitle{14, 12, 164, 20};      // inside the name card
inline constexpr Rect kNamePunchline{14, 35, 164, 32};  // inside the name card
inline constexpr Rect kStatsPanel{218, 54, 242, 160};
inline constexpr double kStatsRowTop = 12;
inline constexpr double kStatsRowHeight = 22;
inline constexpr Rect kStatsValue{128, 0, 100, 22};  // a row's value, inside the row
inline constexpr double kScoreRowTop = 126;
inline constexpr Rect kPayBand{218, 222, 242, 44};
inline constexpr Rect kPayValue{96, 0, 134, 44};  // inside the pay band
inline constexpr Rect kResultsHome{330, 276, 130, 34};
inline constexpr int kResultsEntrance = 50;  // frames of the entrance before the screen rests

// Distance readout: the box it draws in from its origin, and where that
// origin stands from the centre of the scope's glass: up and right of the
// reticle's centre, clear of its wires and of every gun's engravings, with the
// whole box well inside the glass.
inline constexpr Rect kReadout{0, 0, 44, 22};
inline constexpr Point kReadoutFromLens{7, -46};
inline constexpr int kReadoutFrames = 46;

// In-mission menu.
inline constexpr Rect kOpenMenu{446, 6, 28, 28};
inline constexpr Rect kMenuPanel{110, 42, 260, 236};
// Inside the panel:
inline constexpr Rect kMenuSettings{154, 6, 28, 28};
inline constexpr Rect kMenuMute{188, 6, 28, 28};
inline constexpr Rect kMenuClose{222, 6, 28, 28};
inline constexpr Rect kMenuRestart{20, 50, 220, 32};
inline constexpr Rect kMenuApartment{20, 88, 220, 32};
inline constexpr Rect kMenuExit{20, 126, 220, 32};
inline constexpr Rect kMenuYes{134, 184, 50, 30};
inline constexpr Rect kMenuNo{190, 184, 50, 30};
}  // namespace mission_ui_layout

// Loading: a spinning reticle and "LOADING CONTRACT..." over the dark, for
// frames 1 to 30; the last frames fade it out over the scene behind.
// The dark and the grid are one bitmap, the caption another; the band, the arcs,
// the dots and the bar are drawn over them.
void drawLoadingScreen(Canvas& c, int frame);
// True on the frames where the loading screen still covers the whole stage.
bool loadingScreenCovers(int frame);

// Title strip over the opening. The band wipes in from the left, holds and
// leaves to the right; `fileNumber` is shown at its right end. While it holds
// the band and the title are bitmaps.
// The band of a title strip with its kicker line ("NEW CONTRACT") and a tag
// on the right, in the strip's colours; drawTitleStrip is the contracts' one.
void drawTitleStripBand(Canvas& c, int frame, const std::string& kicker, const std::string& tag,
                        const Color& bar, const Color& rule);
void drawTitleStrip(Canvas& c, int frame, int fileNumber);
// The title inside mission_ui_layout::kStripTitle (local to that box).
void drawTitleStripText(Canvas& c, const std::string& title, int frame);

// Fail screen: the full-stage backdrop, and the panel (stage coordinates)
// with the count of failed attempts.
void drawFailBackdrop(Canvas& c, int frame);
// True on the frames where the fail screen's backdrop covers the whole stage.
bool failScreenCovers(int frame);
void drawFailPanel(Canvas& c, int frame, int failedAttempts);
// The headline and the line of reason, each in its box (kFailHeadline,
// kFailReason) from the box's origin; they drop in with the panel, and at
// rest each is a bitmap by its text.
void drawFailHeadline(Canvas& c, int frame, const std::string& headline);
void drawFailReason(Canvas& c, int frame, const std::string& reason);
// A fail screen button at its origin, w by h; it enters with the panel.
void drawFailButton(Canvas& c, int frame, double w, double h, bool retry, bool pressed);

// Results screen. Each piece comes in live and rests as a bitmap of its own.
// The board: the backdrop with its header, the stats panel with its `rows`
// row labels and the pay band (stage coordinates); one bitmap at rest.
void drawResultsBoard(Canvas& c, int frame, int rows = 5);
// True on the frames where the board covers the whole stage.
bool resultsScreenCovers(int frame);
// A value of the results, drawn in a w by h box, counting up to `text` (a
// number, maybe followed by "%") as it enters. `row` 0..4 are the stat rows,
// 5 the score and 6 the pay.
void drawResultsValue(Canvas& c, int frame, int row, const std::string& text, double w, double h);
// The polaroid of mission `index` at its origin, with `picture` drawn in the
// photo window (null: the mission's stock surveillance picture). Settled, it is
// a bitmap by `pictureKey` (which names the picture) and the index.
void drawPolaroid(Canvas& c, int frame, int index, const std::function<void(Canvas&)>& picture,
                  const std::string& pictureKey);
// The stock surveillance picture of mission `index`, kPhotoWindow-sized at its origin.
void drawStockPhoto(Canvas& c, int index);
// The mission name card's body, and its two texts (local to their boxes).
void drawNameCard(Canvas& c, int frame);
void drawNameCardTitle(Canvas& c, int frame, const std::string& title);
void drawNameCardPunchline(Canvas& c, int frame, const std::string& punchline);
// The home button of the results screen at its origin.
void drawResultsHome(Canvas& c, int frame, bool pressed);
// The text of `finalText` part way through counting up (t in 0..1): its
// leading number scaled by t and rounded; other text is kept.
std::string countUpText(const std::string& finalText, double t);

// Distance readout, a range-finder display in the scope's glass: brackets
// open, digits roll to `text` and settle; a settled readout is a bitmap by
// its text.
void drawDistanceReadout(Canvas& c, int frame, const std::string& text);

// In-mission menu. The open button is a bitmap per look.
void drawOpenMenuButton(Canvas& c, bool pressed);
// The dim layer behind the open menu; `t` 0..1 fades it.
void drawMenuBackdrop(Canvas& c, double t);
// The panel (local to kMenuPanel); `confirming` shows the exit question.
void drawMissionMenuPanel(Canvas& c, bool confirming, const std::string& missionTitle);
void drawMuteButton(Canvas& c, bool muted, bool pressed);
void drawMenuCloseButton(Canvas& c, bool pressed);
// A button with a glyph before its label.
enum class Glyph { Retry, Home, Exit, None };
void drawGlyphButton(Canvas& c, double w, double h, const std::string& label, Glyph glyph,
                     ButtonStyle style, bool pressed);

}  // namespace v2
