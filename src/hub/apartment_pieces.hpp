#pragma once

#include <string>

#include "platform/clip_def.hpp"
#include "platform/geometry.hpp"

namespace v2 {

// The clips the apartment's views are made of.

// A hotspot of w by h that reads as something to touch: a soft outline and
// a label; its box is its hit shape.
ClipDefPtr hotspotDef(const std::string& symbol, double w, double h, const std::string& label);
// A back button of the close-up views (kBackButton's size).
ClipDefPtr backButtonDef(const std::string& symbol);
// A text field that draws its text with `draw` (w by h).
ClipDefPtr labelDef(const std::string& symbol, double w, double h,
                    void (*draw)(Canvas&, double, double, const std::string&));

// The wall phone: frame 1 rests (stopped); played from 2 it rings, with its
// ring sound, until frame 697; frame 698 takes the call: the root plays
// "Cutscene2".
ClipDefPtr phoneDef();
// The newspaper lying on the table.
ClipDefPtr newspaperTableDef();
// The score panel: the text field `totalscore_txt` shows `totalscore` each
// time the panel is created.
ClipDefPtr scorePanelDef();

// A notice clip: rests empty on frame 1; played from 2 its card slides in,
// stays a few seconds and slides out, back to frame 1.
ClipDefPtr noticeDef(const std::string& symbol, const std::string& title, const std::string& body);
// A hint clip: the same timeline with a bubble whose pointer sits at
// `pointerX` of its box.
ClipDefPtr hintDef(const std::string& symbol, const Rect& box, double pointerX,
                   const std::string& title, const std::string& body);

// The rating prompt `rate`: on its first frame it shows itself (and sets
// `alreadyAsked`) when it is due, else it stays hidden. `yes_btn`, `no_btn`
// and `later_btn` record the answer, save and hide it.
ClipDefPtr rateDef();

// The prequel's advert on the TV: 305 frames; the last stops and wires
// `varnleylink2`, which opens the prequel's store page.
ClipDefPtr advertDef();
// The TV's fade clip: the power-on glow, carrying the link `varnleylink`,
// active from its first frame.
ClipDefPtr tvFadeDef();

// The newspaper page `newspaper2`: one frame per count (frame = count + 1),
// drawn centred on its origin; its page is its hit shape.
ClipDefPtr newspaperPageDef();
// The zoomed view's holder, centred on the stage, holding `newspaper2`.
ClipDefPtr zoomViewDef();
// The "TAP TO ZOOM" hint `txtzoom`.
ClipDefPtr zoomHintDef();

}  // namespace v2
