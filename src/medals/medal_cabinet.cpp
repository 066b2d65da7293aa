/*
 * Builds a trophy button that opens into a panel of medals, as one clip with two frames. Pressing
 * a button only changes the frame; entering the open frame runs openFrame, which reads the game
 * state and sets which covers show. The covers' visibility is then the record of what is on
 * display: the slots draw every medal, a visible cover hides one, and the backdrop counts the
 * hidden covers.
 */
#include "medals/medal_cabinet.hpp"

#include <string>

#include "content/medal_art.hpp"
#include "content/motion.hpp"
#include "content/ui_clips.hpp"
#include "content/ui_kit.hpp"
#include "game/game_root.hpp"
#include "game/medal_info.hpp"
#include "game/screen_kit.hpp"

namespace v2 {

namespace {

namespace L = medal_layout;
namespace H = cabinet_hint;

constexpr int kClosed = 1;
constexpr int kOpen = 2;
constexpr const char* kHintText = "Your first medals appear here. Earn all eleven!";

// Counts from the covers rather than the game state, so the number agrees with the slots on view.
// A cover that isn't found is not counted.
int shownMedals(const Clip& cabinet) {
  int shown = 0;
  for (const MedalInfo& m : medalInfo()) {
    const Clip* cover = cabinet.child(std::string(m.cover));
    if (cover && !cover->visible) ++shown;
  }
  return shown;
}

// The backdrop: dims the screen, catches every touch behind the panel and
// draws the panel with the count of medals on show.
ClipDefPtr backdropDef() {
  return makeBlockerDef("achiev_bg", {0, 0, 480, 320}, [](Canvas& c, const Clip& self) {
    const int shown = self.parent() ? shownMedals(*self.parent()) : 0;
    drawMedalCabinetPanel(c, shown, kMedalCount);
  });
}

// All eleven slots with their medals.
ClipDefPtr slotsDef() {
  return makeArtDef("achiev_slots", [](Canvas& c, const Clip&) {
    int i = 0;
    for (const MedalInfo& m : medalInfo()) {
      const Point p = medalSlotPosition(i++);
      c.save();
      c.translate(p.x, p.y);
      drawMedalSlot(c, m.key, std::string(m.name));
      c.restore();
    }
  });
}

ClipDefPtr coverDef(const std::string& name) {
  return ClipBuilder(name)
      .art([](Canvas& c, const Clip&) { drawMedalSlotCover(c); })
      .shape({0, 0, L::kSlotW, L::kSlotH})
      .build();
}

// The hint: empty and stopped on frame 1; from frame 2 the bubble pops in,
// stays about three seconds, fades and the clip returns to frame 1.
ClipDefPtr hintDef() {
  return ClipBuilder("trophyMessageone")
      .frames(H::kHintLast)
      .script(1, [](Clip& c) { c.stop(); })
      .script(H::kHintLast, [](Clip& c) { c.gotoAndStop(1); })
      .art([](Canvas& c, const Clip& self) {
        const int f = self.currentFrame();
        if (f < 2) return;
        double s = 1;
        double alpha = 1;
        if (f < H::kHintShown) {
          const double t = motion::progress(f, 2, H::kHintShown);
          s = 0.6 + 0.4 * motion::easeOutBack(t);
          alpha = motion::progress(f, 2, 5);
        } else if (f >= H::kHintLeave) {
          // Aims at the frame before the last, because the last one's script sends the clip back
          // to the empty frame 1.
          alpha = 1 - motion::progress(f, H::kHintLeave, H::kHintLast - 1);
        }
        // It grows out of the tip of its tail.
        c.save();
        // Scales about (0, 26): that point stays put, while at scale 0.6 the point (0, 0) lands at
        // y = 26 - 0.6 * 26 = 10.4.
        c.translate(0, 26);
        c.scale(s, s);
        c.translate(0, -26);
        if (alpha < 1) c.beginLayer();
        drawMedalHintBubble(c, kHintText);
        if (alpha < 1) c.endLayer(alpha);
        c.restore();
      })
      .build();
}

// Opening: the open frame's pieces are moved so the panel covers the stage
// wherever the cabinet sits; the hint; the covers; the close button.
void openFrame(Clip& cabinet, bool withHint) {
  GameRoot& g = GameRoot::of(cabinet);
  cabinet.stop();
  // For an unscaled cabinet at (300, 40) origin is (-300, -40), which puts a child at (0, 0) on
  // the stage's top-left. The shift is added to the current position, so it may run only once for
  // each placing of the children.
  const Point origin = cabinet.stageToLocal({0, 0});
  for (const auto& child : cabinet.children()) {
    child->x += origin.x;
    child->y += origin.y;
  }
  // Needs exactly one mission played and works once per game state. A cabinet built without the
  // hint leaves the flag alone, so opening it doesn't use the hint up.
  if (withHint && g.state.missionsPlayed == 1 && !g.state.trophymessageShown) {
    if (Clip* hint = cabinet.child("trophyMessageone")) hint->gotoAndPlay(2);
    g.state.trophymessageShown = true;
  }
  // Shows all covers before hiding those of earned medals, so the outcome depends on the present
  // state alone and not on an earlier opening.
  for (const MedalInfo& m : medalInfo()) {
    if (Clip* cover = cabinet.child(std::string(m.cover))) cover->visible = true;
  }
  for (const MedalInfo& m : medalInfo()) {
    if (!achievement(g.state, m.key)) continue;
    if (Clip* cover = cabinet.child(std::string(m.cover))) cover->visible = false;
  }
  kit::wire(cabinet, "exit_achiev", EventKind::Press, "acex_handler", acex_handler);
}

}  // namespace

void ac_handler(Clip& cabinet) {
  cabinet.gotoAndStop(kOpen);
}

void acex_handler(Clip& cabinet) {
  cabinet.gotoAndStop(kClosed);
}

ClipDefPtr medalCabinetDef(bool withFirstMedalHint) {
  ClipBuilder b(withFirstMedalHint ? "medal_cabinet_hint" : "medal_cabinet");
  b.frames(kOpen);

  kit::View(b, kClosed)
      .place("achievements_btn",
             makeButtonDef(
                 "achievements_btn", L::kTrophyButton, L::kTrophyButton,
                 [](Canvas& c, bool pressed) { drawTrophyButton(c, L::kTrophyButton, pressed); }))
      .setUp([](Clip& c) {
        c.stop();
        kit::wire(c, "achievements_btn", EventKind::Press, "ac_handler", ac_handler);
      });

  kit::View open(b, kOpen);
  open.place("achiev_bg", backdropDef()).place("achiev_slots", slotsDef());
  int i = 0;
  // Slot positions go by the order of medalInfo, as in slotsDef, so each cover lands on its own
  // medal. The clip is named m.cover because openFrame and shownMedals find it by that name.
  for (const MedalInfo& m : medalInfo()) {
    const std::string name(m.cover);
    open.place(name, coverDef(name), medalSlotPosition(i++));
  }
  open.place("exit_achiev",
             makeButtonDef("exit_achiev", L::kClose.width, L::kClose.height,
                           [](Canvas& c, bool pressed) {
                             drawIconButton(c, L::kClose.width, Icon::Close, pressed);
                           }),
             Point{L::kPanel.x + L::kClose.x, L::kPanel.y + L::kClose.y});
  if (withFirstMedalHint) open.place("trophyMessageone", hintDef(), L::kHint);
  open.setUp([withFirstMedalHint](Clip& c) { openFrame(c, withFirstMedalHint); });
  return b.build();
}

}  // namespace v2
