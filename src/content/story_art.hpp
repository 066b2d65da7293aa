#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/person_rig.hpp"
#include "content/scene_kit.hpp"
#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

// Art of the story stretches: the cast, the text over the pictures (place
// stamps, captions, subtitles), the skip button, effects, the props that
// several story sets share, and the final scoreboard. Everything draws in
// stage units (480 by 320).
namespace v2::story_art {

// --- Cast ----------------------------------------------------------------------

// The look of a member of the cast; an unknown name gets a passer-by.
PersonLook castLook(const std::string& name);
// Every name castLook knows.
const std::vector<std::string>& castNames();
// Cast members that are only ever seen as dark shapes against the light
// (Harlow, Varnley at the window, Sand behind his glass).
bool isSilhouette(const std::string& name);
// Such a shape with its feet at the origin, about kPersonHeight tall, facing
// +x (facing -1 mirrors it); a thin rim of `rim` light outlines it. Walk
// moves its legs; other poses stand, breathing with t. `rifle` puts a rifle
// on its shoulder.
void drawSilhouette(Canvas& c, const std::string& name, Pose pose, double t, double facing,
                    const Color& rim, bool rifle = false);
// The colour of a speaker's name on the subtitles ("HARLOW (PHONE)" is Harlow's).
Color speakerColor(const std::string& speaker);

// --- Text over the picture --------------------------------------------------

// The black bars above and below the picture.
inline constexpr double kLetterbox = 14;
void drawLetterbox(Canvas& c);
// A dark fade at the bottom of the picture that keeps the text readable;
// `alpha` 0..1.
void drawTextShade(Canvas& c, double alpha);
// The place and time stamp under the top bar, typed in as `reveal` goes 0..1.
void drawPlaceStamp(Canvas& c, const std::string& text, double reveal, double alpha);
// Narration in a boxed caption at the bottom of the picture.
void drawCaption(Canvas& c, const std::string& text, double alpha);
// A spoken line as a subtitle under its speaker's name.
void drawSubtitle(Canvas& c, const std::string& speaker, const std::string& text, double alpha);

// A plain night sky over `area`: a gradient and a few stars, no moon (for
// the small skies seen through windows; cheaper than the scene kit's sky).
void drawWindowSky(Canvas& c, const Rect& area, uint32_t seed);

// --- Effects -------------------------------------------------------------------

// Slanted rain streaks over the whole stage, moving with t (frames).
void drawRain(Canvas& c, double t, double alpha);
// Darkness over `area` that lifts towards the light at (cx, cy): two crossed
// linear ramps. (A radial gradient over the whole stage costs many times as
// much to fill, so the sets use this for their lamps and vignettes.)
void drawLightFalloff(Canvas& c, const Rect& area, double cx, double cy, double strength);
// A colour at `at` as seen through that darkness: lets a set draw what moves
// over a still picture that holds the darkness already, with the same look.
Color throughLightFalloff(const Color& color, Point at, const Rect& area, double cx, double cy,
                          double strength);
// A colour as some light shows it at a point.
using Lighting = std::function<Color(const Color&, Point)>;
// The whole stage in one colour at `alpha` (fades and flashes).
void drawWash(Canvas& c, const Color& color, double alpha);

// --- The skip button ----------------------------------------------------------

inline constexpr Rect kSkipButton{404, 20, 66, 24};
// The button in its kSkipButton-sized box at its own origin.
void drawSkipButton(Canvas& c, bool pressed);

// --- Props shared by the sets ----------------------------------------------------

// The Meridian Tower: a glass tower with a crown, a spire with a red light and
// the company's mark, standing on area.bottom(); `topLit` lights the
// chairman's floor.
void drawMeridianTower(Canvas& c, const Rect& area, scene::TimeOfDay time, double t,
                       bool topLit = true);
// A container crane standing on groundY, `height` tall, its boom to `facing`.
void drawCrane(Canvas& c, double x, double groundY, double height, double facing,
               scene::TimeOfDay time, double t);
// A stack of shipping containers from x on groundY, `cols` by `rows`.
void drawContainers(Canvas& c, double x, double groundY, int cols, int rows, double scale,
                    scene::TimeOfDay time, uint32_t seed);
// An open laptop seen from the side-front, its base centred on x at y, about
// 44 by 30 units at scale 1; the screen glows when `on`.
void drawLaptop(Canvas& c, double x, double y, double scale, bool on);
// A desk phone on a surface at y, centred on x; `ring` 0..1 shakes it.
void drawDeskPhone(Canvas& c, double x, double y, double scale, double ring);
// A sheet of paper (w by h, rotated by `angle` about its centre) with grey
// lines of text; `photo` adds a small photo in its corner.
void drawPaperSheet(Canvas& c, double cx, double cy, double w, double h, double angle, bool photo,
                    uint32_t seed);
// A square instant photo of a person (`cast` look) centred on (cx, cy).
void drawPhoto(Canvas& c, double cx, double cy, double size, double angle, const std::string& cast,
               const Color& backdrop);
// Calder's corkboard over `area`: `photos` (up to 8) victims' photos with
// their captions; once `strings` is above 0 the Meridian card is pinned in the
// middle and red strings grow from the photos to it (complete at 1);
// `question` adds her note "WITNESSES?".
void drawCorkboard(Canvas& c, const Rect& area, int photos, double strings, bool question);
// The board in two layers: the cork with its photos (and the card, once
// strings are up), then the strings, pins and note over them.
void drawCorkboardPhotos(Canvas& c, const Rect& area, int photos, bool card);
// Under `light`, each thing takes the colour the light gives it where it lies
// (the strings shade along their length).
void drawCorkboardStrings(Canvas& c, const Rect& area, int photos, double strings, bool question,
                          const Lighting& light = {});
// The mark of Meridian Holdings: an M in a ring, `size` across.
void drawMeridianMark(Canvas& c, double cx, double cy, double size, const Color& color);

// --- The final scoreboard ------------------------------------------------------

namespace scoreboard_layout {
inline constexpr Rect kPanel{170, 22, 294, 282};
// The value fields, panel-relative: one row each, in the order of rowLabels().
inline constexpr double kRowTop = 48;
inline constexpr double kRowHeight = 18;
inline constexpr double kValueX = 190;
inline constexpr double kValueW = 88;
// The row of medals under the rows, panel-relative.
inline constexpr double kMedalsX = 12;
inline constexpr double kMedalsY = kRowTop + 8 * kRowHeight + 8;
inline constexpr Rect kMenuButton{242, 258, 150, 34};  // stage coordinates
}  // namespace scoreboard_layout

// The labels of the scoreboard's rows.
const std::vector<std::string>& scoreboardRowLabels();
// The closing picture behind the scoreboard: the night train leaving the
// city, with the title. `t` in frames moves the train's lights.
void drawScoreboardBackdrop(Canvas& c, double t);
// The panel with its title and the row labels (values are separate text
// fields), at kPanel's size and its own origin.
void drawScoreboardPanel(Canvas& c);
// A row of medals from (x, y): each key's medal where `held`, else its cover.
void drawScoreboardMedals(Canvas& c, const std::vector<std::string>& keys,
                          const std::vector<bool>& held, double x, double y);

}  // namespace v2::story_art
