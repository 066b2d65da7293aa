/*
 * Runs the in-mission menu as one opener clip: frame 1 shows just the open button, frames 2 to 23
 * bring in the dim layer and the panel, and frames 24 to 32 take them away again. Handlers find
 * the opener or the panel through their ancestors and steer by moving clips to frames. Leaving for
 * the main menu takes two steps, since the exit button merely reveals `yes` and `no`. The ways out
 * to another scene stop the sounds and cancel the scan timer before they switch.
 */
#include "missions/lifecycle/mission_menu.hpp"

#include "content/mission_ui_art.hpp"
#include "content/motion.hpp"
#include "content/ui_clips.hpp"
#include "content/ui_kit.hpp"
#include "game/game_root.hpp"
#include "game/scenes.hpp"
#include "missions/lifecycle/mission_lifecycle.hpp"
#include "platform/clip.hpp"

namespace v2 {

namespace {

namespace L = mission_ui_layout;
using motion::progress;

constexpr const char* kOpenerSymbol = "menu_opener";
constexpr const char* kMenuSymbol = "in_mission_menu";
// The opener rests here while the menu is up. Closing starts on the very next frame, so the two
// poses must join without a jump.
constexpr int kOpen = 23;
constexpr int kClose = 24;
constexpr int kFrames = 32;  // past the last frame it wraps to frame 1, closed

Clip* openerOf(Clip& c) {
  return c.ancestor(kOpenerSymbol);
}

// Shows or hides the two answers together. The visibility of `yes` is also what the panel's art
// reads to know that the question is being asked, so there is no separate flag to keep in step.
void showConfirmation(Clip& any, bool shown) {
  if (Clip* menu = any.ancestor(kMenuSymbol)) {
    for (const char* name : {"yes", "no"}) {
      if (Clip* b = menu->child(name)) b->visible = shown;
    }
  }
}

// Frame 2 is the first that holds the dim layer and the panel; from there the opener plays to its
// stop on frame 23.
void openmenu_handler(const Event& e) {
  if (Clip* opener = openerOf(*e.current)) opener->gotoAndPlay(2);
}

// Keeps the `MuteIn` flag, the volume and the button's frame in step: frame 2 is the muted
// picture. The flag lives in the game state, so the menu's first-frame script can set the button
// from it again.
void toggleMuteBtn(const Event& e) {
  GameRoot& g = GameRoot::of(*e.current);
  if (g.state.MuteIn) {
    g.state.MuteIn = false;
    g.setMute(1);
    e.current->gotoAndStop(1);
  } else {
    g.state.MuteIn = true;
    g.setMute(0);
    e.current->gotoAndStop(2);
  }
}

void opensettings_handler(const Event& e) {
  GameRoot::of(*e.current).openSettings();
}

void closemenu_handler(const Event& e) {
  // Plays from frame 24 through 32 and wraps to frame 1, whose script stops the opener.
  if (Clip* opener = openerOf(*e.current)) opener->gotoAndPlay("closemenu");
}

// The opener's parent is the mission clip. Going to its "fail" frame brings up the fail screen, so
// a restart counts as a failed attempt and the player retries from there.
void restartmission_handler(const Event& e) {
  Clip* opener = openerOf(*e.current);
  if (Clip* mission = opener ? opener->parent() : nullptr) mission->gotoAndPlay("fail");
}

void appartment_handler(const Event& e) {
  GameRoot& g = GameRoot::of(*e.current);
  lifecycle::stopAllSounds(g);
  // The timer is cleared through the stage rather than the mission clip, so it is cancelled
  // explicitly before the scene changes.
  lifecycle::cancelScanTimer(g);
  g.gotoAndPlay(1, scenes::kAppartment);
}

void exit_handler(const Event& e) {
  showConfirmation(*e.current, true);
}
void no_handler(const Event& e) {
  showConfirmation(*e.current, false);
}
// Leaves nothing to do here but the move to frame 2, whose script `leaveForMenu` changes the
// scene.
void yes_handler(const Event& e) {
  e.current->gotoAndPlay(2);
}

// `yes` frame 2: leave for the main menu.
void leaveForMenu(Clip& yes) {
  // Holds frame 2, on which the button is drawn as pressed; otherwise the two-frame clip would
  // play on.
  yes.stop();
  GameRoot& g = GameRoot::of(yes);
  lifecycle::stopAllSounds(g);
  lifecycle::cancelScanTimer(g);
  g.gotoAndPlay(1, scenes::kMenu);
}

// The closure copies `box` but keeps `label` as a bare pointer, so the text must outlive the
// definition; the callers pass string literals.
ClipDefPtr barButton(const char* symbol, const Rect& box, const char* label, Glyph glyph,
                     ButtonStyle style) {
  return makeButtonDef(symbol, box.width, box.height, [=](Canvas& c, bool pressed) {
    drawGlyphButton(c, box.width, box.height, label, glyph, style, pressed);
  });
}

ClipDefPtr menuDef() {
  // The two frames are states, not an animation. The clip has no stop of its own: the menu's
  // script parks it with `gotoAndStop`, on 2 when muted and on 1 otherwise.
  auto mute = ClipBuilder("mute_btn")
                  .frames(2)
                  .art([](Canvas& c, const Clip& self) {
                    drawMuteButton(c, self.currentFrame() == 2, self.pressed());
                  })
                  .hit({0, 0, L::kMenuMute.width, L::kMenuMute.height})
                  .build();
  auto settings = makeButtonDef(
      "settings_btn", L::kMenuSettings.width, L::kMenuSettings.height, [](Canvas& c, bool pressed) {
        drawIconButton(c, L::kMenuSettings.width, Icon::Settings, pressed);
      });
  auto close = makeButtonDef("close_menu", L::kMenuClose.width, L::kMenuClose.height,
                             [](Canvas& c, bool pressed) { drawMenuCloseButton(c, pressed); });
  auto yes = ClipBuilder("yes")
                 .frames(2)
                 .script(1, [](Clip& c) { c.stop(); })
                 .script(2, leaveForMenu)
                 .art([](Canvas& c, const Clip& self) {
                   drawButton(c, L::kMenuYes.width, L::kMenuYes.height, "YES", ButtonStyle::Danger,
                              self.pressed() || self.currentFrame() == 2);
                 })
                 .hit({0, 0, L::kMenuYes.width, L::kMenuYes.height})
                 .build();
  auto no = makeButtonDef("no", L::kMenuNo.width, L::kMenuNo.height, [](Canvas& c, bool pressed) {
    drawButton(c, L::kMenuNo.width, L::kMenuNo.height, "NO", ButtonStyle::Secondary, pressed);
  });
  // Puts a button on the menu's single frame at the corner of its box; the buttons' own drawing
  // starts from 0, 0.
  auto place = [](ClipBuilder& b, const char* name, ClipDefPtr def, const Rect& box) {
    b.place(name, std::move(def), 1, 1, box.x, box.y);
  };
  ClipBuilder b(kMenuSymbol);
  b.art([](Canvas& c, const Clip& self) {
     const Clip* yesBtn = self.child("yes");
     drawMissionMenuPanel(c, yesBtn && yesBtn->visible, GameRoot::of(self).state.missionTitle);
   }).shape({0, 0, L::kMenuPanel.width, L::kMenuPanel.height});
  place(b, "restart_btn",
        barButton("restart_btn", L::kMenuRestart, "RESTART CONTRACT", Glyph::Retry,
                  ButtonStyle::Secondary),
        L::kMenuRestart);
  place(b, "appartment_btn",
        barButton("appartment_btn", L::kMenuApartment, "BACK TO APARTMENT", Glyph::Home,
                  ButtonStyle::Secondary),
        L::kMenuApartment);
  place(b, "exit_btn",
        barButton("exit_btn", L::kMenuExit, "EXIT TO MAIN MENU", Glyph::Exit, ButtonStyle::Danger),
        L::kMenuExit);
  place(b, "settings_btn", settings, L::kMenuSettings);
  place(b, "mute_btn", mute, L::kMenuMute);
  place(b, "close_menu", close, L::kMenuClose);
  place(b, "yes", yes, L::kMenuYes);
  place(b, "no", no, L::kMenuNo);
  b.script(1, [](Clip& menu) {
    showConfirmation(menu, false);
    if (Clip* m = menu.child("mute_btn")) m->gotoAndStop(GameRoot::of(menu).state.MuteIn ? 2 : 1);
    // Holds `menu` by reference, which is sound because `wire` is used just within this script.
    // The handlers it attaches are plain functions and find their clips from the event.
    auto wire = [&menu](const char* name, EventKind kind, const char* handler, Handler fn) {
      if (Clip* c = menu.child(name)) c->on(kind, handler, std::move(fn));
    };
    wire("yes", EventKind::Press, "yes_handler", yes_handler);
    wire("no", EventKind::Press, "no_handler", no_handler);
    wire("mute_btn", EventKind::Click, "toggleMuteBtn", toggleMuteBtn);
    wire("settings_btn", EventKind::Click, "opensettings_handler", opensettings_handler);
    wire("close_menu", EventKind::Click, "closemenu_handler", closemenu_handler);
    wire("restart_btn", EventKind::Click, "restartmission_handler", restartmission_handler);
    wire("appartment_btn", EventKind::Click, "appartment_handler", appartment_handler);
    wire("exit_btn", EventKind::Click, "exit_handler", exit_handler);
  });
  return b.build();
}

// Where the panel and the dim layer stand on frame f of the opener.
void pose(Clip& opener, int f) {
  double t = 0;     // the panel's growth, may overshoot
  double fade = 0;  // the panel's opacity
  double dim = 0;   // the dim layer's opacity
  // Opening: the panel grows from 0.85 of its size at `t` 0 to full size at 1, and an overshoot of
  // `t` carries it briefly past that.
  if (f >= 2 && f <= kOpen) {
    t = motion::easeOutBack(progress(f, 2, 9));
    fade = progress(f, 2, 6);
    dim = progress(f, 2, 7);
  } else if (f >= kClose) {
    // Closing shrinks less than opening grew: with `u` at 1, `t` is 0.4 and the scale 0.85 + 0.15
    // * 0.4 = 0.91, by which time the panel has faded out.
    const double u = motion::easeIn(progress(f, kClose, kClose + 6));
    t = 1 - 0.6 * u;
    fade = 1 - u;
    dim = 1 - progress(f, kClose, kClose + 7);
  }
  if (Clip* menu = opener.child("menu_mc")) {
    const Rect& p = L::kMenuPanel;
    const double s = 0.85 + 0.15 * t;
    menu->scaleX = menu->scaleY = s;
    // Scaling works from the top left corner, so the panel is moved by half of what it lost to
    // stay centred: at scale 0.9 a panel 200 wide moves right by 10.
    menu->x = p.x + (1 - s) * p.width / 2;
    menu->y = p.y + (1 - s) * p.height / 2;
    menu->alpha = fade;
  }
  if (Clip* bg = opener.child("menu_bg")) bg->alpha = dim;
}

}  // namespace

// Built on the first call and shared afterwards; what differs between missions, such as the title,
// is read from the game state when drawing.
ClipDefPtr missionMenuDef() {
  static const ClipDefPtr def = [] {
    ClipBuilder b(kOpenerSymbol);
    b.frames(kFrames).label("closemenu", kClose);
    b.place("open_menu",
            makeButtonDef("open_menu", L::kOpenMenu.width, L::kOpenMenu.height,
                          [](Canvas& c, bool pressed) { drawOpenMenuButton(c, pressed); }),
            1, kFrames, L::kOpenMenu.x, L::kOpenMenu.y);
    // The dim layer takes every touch while the menu is up.
    b.place("menu_bg",
            makeBlockerDef("menu_bg", {0, 0, 480, 320},
                           [](Canvas& c, const Clip&) { drawMenuBackdrop(c, 1); }),
            2, kFrames);
    b.place("menu_mc", menuDef(), 2, kFrames, L::kMenuPanel.x, L::kMenuPanel.y);
    b.script(1, [](Clip& opener) {
      opener.stop();
      if (Clip* open = opener.child("open_menu")) {
        open->on(EventKind::Click, "openmenu_handler", openmenu_handler);
      }
    });
    // A pose depends on the frame number alone, so a jump to "closemenu" in the middle of opening
    // still lands on a complete pose, that of the open panel.
    for (int f = 2; f <= kFrames; ++f) b.script(f, [f](Clip& opener) { pose(opener, f); });
    // Comes on top of the pose script of the same frame: the panel is set to its open pose and
    // then held until the close button moves the opener on.
    b.script(kOpen, [](Clip& opener) { opener.stop(); });
    return b.build();
  }();
  return def;
}

}  // namespace v2
