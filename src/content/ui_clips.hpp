#pragma once

#include <functional>
#include <string>

#include "content/motion.hpp"
#include "platform/canvas.hpp"
#include "platform/clip_def.hpp"

namespace v2 {

// Clip symbols for the common pieces of the screens.

// A one-frame button of w by h whose art gets its pressed look; its box is its hit shape.
ClipDefPtr makeButtonDef(const std::string& symbol, double w, double h,
                         std::function<void(Canvas&, bool pressed)> draw);
// A one-frame picture that input passes through.
ClipDefPtr makeArtDef(const std::string& symbol, ArtFn art);
// A one-frame picture that catches input over `area` (a modal backdrop).
ClipDefPtr makeBlockerDef(const std::string& symbol, Rect area, ArtFn art);
// A text field of w by h showing the clip's `text`.
ClipDefPtr makeTextFieldDef(const std::string& symbol, double w, double h, double size, Font font,
                            Color color, Align align);

// The empty timeline of a pop-up, for its art to be added: it stops on
// frame 1 and goes back to it on its last frame.
ClipBuilder popTimeline(const std::string& symbol, const motion::PopTiming& timing);
// A pop-up notice card (title and body) in `box`, rising into place from 80
// below.
ClipDefPtr makePopNoticeDef(const std::string& symbol, const Rect& box, const std::string& title,
                            const std::string& body, const motion::PopTiming& timing);

}  // namespace v2
