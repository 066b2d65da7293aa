/*
 * Builds the credits panel, a 25-frame clip that rests on frame 1 with nothing placed and, once
 * played, rises and fades in over frames 3 to 24. On the way, frame 15 moves the root to the
 * menu's second frame. Frame 25 stops the clip and wires the buttons and the scroll, so neither
 * works during the entrance. From then on moveCred shifts `a` until exit_credfunction ends the
 * scroll and sends both clip and root back.
 */
#include "flow/credits.hpp"

#include "content/menu_art.hpp"
#include "content/motion.hpp"
#include "content/text_content.hpp"
#include "content/ui_clips.hpp"
#include "content/ui_kit.hpp"
#include "game/game_root.hpp"
#include "game/scenes.hpp"
#include "game/screen_kit.hpp"

namespace v2 {

namespace {

namespace L = menu_layout;

constexpr int kEntranceFirst = 3;
constexpr int kRootToCredits = 15;
constexpr int kOpen = 25;
constexpr double kScrollTop = -1200;
constexpr double kScrollRestart = 160;

// The credits scroll up 2 units a frame and start again from the bottom.
void moveCred(Clip& creditsMc) {
  Clip* a = creditsMc.child("a");
  if (!a) return;
  // The test comes before the step: `a` gets as far as -1202, and the next call puts it at 160 and
  // moves it on to 158 at once.
  if (a->y < kScrollTop) a->y = kScrollRestart;
  a->y -= 2;
}

// The handler is taken off by name, so "moveCred" must match the name it was wired under on the
// open frame.
void exit_credfunction(Clip& creditsMc) {
  GameRoot& g = GameRoot::of(creditsMc);
  creditsMc.off(EventKind::EnterFrame, "moveCred");
  creditsMc.gotoAndStop(1);
  g.gotoAndStop(1, scenes::kMenu);
  // Stopped short of its frame 40, the age warning cannot bring the menu buttons in a second time.
  if (Clip* w = g.child("warning")) {
    w->visible = false;
    w->stop();
  }
}

void fb_go2(Clip& creditsMc) {
  GameRoot::of(creditsMc).fb_go();
}

ClipDefPtr scrollerDef() {
  // The text lies in the panel's window; `a` moves, the window stays.
  return ClipBuilder("credits_scroller")
      .art([](Canvas& c, const Clip& self) {
        // Subtracting the clip's own position turns the window into local coordinates, so it stays
        // put on the panel while `a` scrolls through it.
        const Rect& w = L::kCreditsWindow;
        c.save();
        c.beginPath();
        c.rect(w.x - self.x, w.y - self.y, w.width, w.height);
        c.clip();
        drawCreditsText(c, creditLines());
        c.restore();
      })
      .build();
}

}  // namespace

const std::vector<std::string>& creditLines() {
  // Loaded on the first call and kept, so the drawing code can ask for the lines without reading
  // the file again.
  static const std::vector<std::string> lines = loadTextLines("credits.txt");
  return lines;
}

ClipDefPtr creditsDef() {
  creditLines();  // read at start-up, so a missing file shows at once
  const Rect& p = L::kCreditsPanel;
  ClipBuilder b("credits_mc");
  b.frames(kOpen)
      .script(1, [](Clip& c) { c.stop(); })
      .place("credits_panel",
             makeBlockerDef("credits_panel", {-p.x, -p.y, 480, 320},
                            [](Canvas& c, const Clip& self) {
                              // The menu behind dims, its medal button too, so
                              // nothing of it reads as lying on the panel.
                              if (const Clip* credits = self.parent()) {
                                c.save();
                                // Undoes the panel's current offset, the 40 units of its rise
                                // included, so the dim stays fixed to the stage.
                                c.translate(-credits->x, -credits->y);
                                drawModalBackdrop(c);
                                c.restore();
                              }
                              drawCreditsPanel(c);
                            }),
             kEntranceFirst, kOpen)
      .place("a", scrollerDef(), kEntranceFirst, kOpen, L::kCreditsWindow.x, kScrollRestart)
      .place("credits_fades",
             makeArtDef("credits_fades", [](Canvas& c, const Clip&) { drawCreditsWindowFades(c); }),
             kEntranceFirst, kOpen)
      .place("fb_btn2",
             makeButtonDef("fb_btn2", L::kCreditsSocial.width, L::kCreditsSocial.height,
                           [](Canvas& c, bool pressed) {
                             drawIconButton(c, L::kCreditsSocial.width, Icon::Community, pressed);
                           }),
             kEntranceFirst, kOpen, L::kCreditsSocial.x, L::kCreditsSocial.y)
      .place("exit_cred",
             makeButtonDef("exit_cred", L::kCreditsClose.width, L::kCreditsClose.height,
                           [](Canvas& c, bool pressed) {
                             drawIconButton(c, L::kCreditsClose.width, Icon::Close, pressed);
                           }),
             kEntranceFirst, kOpen, L::kCreditsClose.x, L::kCreditsClose.y);
  // The panel rises and fades in over its entrance.
  for (int f = kEntranceFirst; f < kOpen; ++f) {
    b.script(f, [f](Clip& c) {
      const Rect& panel = L::kCreditsPanel;
      const double t = motion::easeOut(motion::progress(f, kEntranceFirst, kOpen - 1));
      c.alpha = t;
      c.x = panel.x;
      c.y = panel.y + (1 - t) * 40;
    });
  }
  // The root stops on the last frame that still holds `credits_mc`; one frame further the buttons
  // start to leave.
  b.script(kRootToCredits, [](Clip& c) { GameRoot::of(c).gotoAndStop(scenes::menuFrame(2)); });
  b.script(kOpen, [](Clip& c) {
    const Rect& panel = L::kCreditsPanel;
    c.stop();
    c.alpha = 1;
    c.x = panel.x;
    c.y = panel.y;
    kit::wire(c, "fb_btn2", EventKind::Click, "fb_go2", fb_go2);
    kit::wire(c, "exit_cred", EventKind::Click, "exit_credfunction", exit_credfunction);
    // The empty name wires the credits clip itself, which moveCred needs to find its child `a`.
    kit::wire(c, "", EventKind::EnterFrame, "moveCred", moveCred);
  });
  return b.build();
}

}  // namespace v2
