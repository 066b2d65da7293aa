#include "flow/main_menu.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/art_kit.hpp"
#include "content/menu_art.hpp"
#include "content/motion.hpp"
#include "content/settings_art.hpp"
#include "content/ui_clips.hpp"
#include "content/ui_kit.hpp"
#include "flow/age_warning.hpp"
#include "flow/credits.hpp"
#include "flow/settings_panel.hpp"
#include "game/game_root.hpp"
#include "game/scenes.hpp"
#include "game/screen_kit.hpp"
#include "state/saved_game.hpp"

namespace v2 {

namespace {

namespace L = menu_layout;

// Frames of a menu button's timeline.
constexpr int kButtonRest = 23;            // entry done, stopped
constexpr int kPulseFirst = 24;            // the picked look before leaving
constexpr int kPulseLast = 29;             // stopped
constexpr int kOutFirst = 30;              // label "out"
constexpr int kOutLast = 44;               // gone, stopped
constexpr int kEntryLength = 12;           // frames of the slide in
constexpr int kFadedOut = kOutFirst + 10;  // the slide out has faded away

constexpr int kContinueEntry = 10;  // the continue buttons' first frame of entry

// Whether a menu button entering from frame `from` is drawn now: not until
// its fade in has begun, not while the age warning holds the buttons back,
// not once it has faded out.
bool menuButtonShows(const Clip& button, int from) {
  const int f = button.currentFrame();
  const Clip* warning = button.parent() ? button.parent()->child("warning") : nullptr;
  return f > from && f < kFadedOut && !(warning && ageWarningHoldsButtons(*warning));
}

// The continue button's touch area is worked through the button drawn
// under it, so the arrows reach it only while that one shows.
bool continueShows(const Clip& touchArea) {
  const Clip* menu = touchArea.parent();
  if (!menu) return false;
  for (const char* name : {"continue_btn", "continueGray_btn"}) {
    const Clip* button = menu->child(name);
    if (button && button->visible && menuButtonShows(*button, kContinueEntry)) return true;
  }
  return false;
}

// A menu button that slides in from the right from frame `entryFrom` (plus a
// small delay so the three arrive one after another), pulses when picked and
// slides out from "out". `pressSource` names the sibling whose press gives the
// pressed look (the continue button's touch area lies over it).
ClipDefPtr menuButtonDef(const std::string& symbol, const std::string& label, bool grey,
                         int entryFrom, int delay, const std::string& pressSource) {
  const int from = entryFrom + delay;
  auto draw = [=](Canvas& c, const Clip& self) {
    const int f = self.currentFrame();
    double dx = 0;
    double alpha = 1;
    double pulse = 0;
    if (!menuButtonShows(self, from)) {
      return;
    } else if (f <= kButtonRest) {
      const double t = motion::easeOutBack(motion::progress(f, from, from + kEntryLength));
      dx = (1 - t) * 190;
      alpha = std::clamp(motion::progress(f, from, from + kEntryLength / 2), 0.0, 1.0);
    } else if (f <= kPulseLast) {
      pulse = std::sin(motion::progress(f, kPulseFirst, kPulseLast) * 3.14159);
    } else {
      const double t = motion::easeIn(motion::progress(f, kOutFirst, kFadedOut));
      dx = t * 200;
      alpha = 1 - motion::progress(f, kOutFirst + 4, kFadedOut);
    }
    bool pressed = self.pressed();
    if (!pressSource.empty() && self.parent()) {
      if (const Clip* src = self.parent()->child(pressSource)) pressed = pressed || src->pressed();
    }
    c.save();
    c.translate(dx, 0);
    if (pulse > 0) {
      const double s = 1 + 0.05 * pulse;
      c.translate(L::kButtonW / 2, L::kButtonH / 2);
      c.scale(s, s);
      c.translate(-L::kButtonW / 2, -L::kButtonH / 2);
    }
    drawMenuButton(c, label, grey, pressed, alpha);
    c.restore();
  };
  return ClipBuilder(symbol)
      .frames(kOutLast)
      .label("out", kOutFirst)
      .script(kButtonRest, [](Clip& c) { c.stop(); })
      .script(kPulseLast, [](Clip& c) { c.stop(); })
      .script(kOutLast, [](Clip& c) { c.stop(); })
      .art(draw)
      .hit({0, 0, L::kButtonW, L::kButtonH})
      .keyFocusWhen([from](const Clip& self) { return menuButtonShows(self, from); })
      .build();
}

// The new-game confirmation: empty and stopped on frame 1; played from 2 it
// comes in and stops at 11, where its buttons are wired; "noStart" takes it away.
ClipDefPtr confirmDef() {
  constexpr int kIn = 11;
  constexpr int kOut = 12;
  constexpr int kGone = 20;
  auto panelArt = [](Canvas& c, const Clip& self) {
    const Clip* confirm = self.parent();
    const int f = confirm ? confirm->currentFrame() : kIn;
    double t = 1;
    if (f < kIn) t = motion::easeOutBack(motion::progress(f, 2, kIn));
    if (f >= kOut) t = 1 - motion::easeIn(motion::progress(f, kOut, kGone - 1));
    c.beginLayer();
    drawModalBackdrop(c);
    c.save();
    const Rect& p = L::kConfirmPanel;
    const double s = 0.7 + 0.3 * t;
    c.translate(p.x + p.width / 2, p.y + p.height / 2);
    c.scale(s, s);
    c.translate(-p.width / 2, -p.height / 2);
    drawConfirmPanel(c);
    c.restore();
    c.endLayer(std::clamp(t, 0.0, 1.0));
  };
  auto button = [](const std::string& symbol, const std::string& label, ButtonStyle style) {
    return ClipBuilder(symbol)
        .art([=](Canvas& c, const Clip& self) {
          const Clip* confirm = self.parent();
          if (confirm && confirm->currentFrame() < kIn) {
            const double t = motion::progress(confirm->currentFrame(), 6, kIn);
            c.beginLayer();
            drawButton(c, L::kConfirmYes.width, L::kConfirmYes.height, label, style, false);
            c.endLayer(t);
            return;
          }
          drawButton(c, L::kConfirmYes.width, L::kConfirmYes.height, label, style, self.pressed());
        })
        .hit({0, 0, L::kConfirmYes.width, L::kConfirmYes.height})
        .build();
  };
  const Rect& p = L::kConfirmPanel;
  return ClipBuilder("newGame_confirm")
      .frames(kGone)
      .label("noStart", kOut)
      .script(1, [](Clip& c) { c.stop(); })
      .script(kIn,
              [](Clip& c) {
                c.stop();
                kit::wireRoot(c, "yes_btn", EventKind::Press, "start_confirmed",
                              &GameRoot::start_confirmed);
                kit::wireRoot(c, "no_btn", EventKind::Press, "noStart", &GameRoot::noStart);
              })
      .script(kGone, [](Clip& c) { c.gotoAndStop(1); })
      .place("confirm_bg", makeBlockerDef("confirm_bg", {0, 0, 480, 320}, panelArt), 2, kGone - 1)
      .place("yes_btn", button("yes_btn", "YES", ButtonStyle::Danger), 2, kIn,
             p.x + L::kConfirmYes.x, p.y + L::kConfirmYes.y)
      .place("no_btn", button("no_btn", "NO", ButtonStyle::Secondary), 2, kIn,
             p.x + L::kConfirmNo.x, p.y + L::kConfirmNo.y)
      .build();
}

// The notice for a save that exists but could not be read: what happened,
// where the file lies (the clip's text) and that nothing is saved over it.
constexpr Rect kSaveNotice{16, 140, 276, 82};

void paintSaveNotice(Canvas& c, const std::string& where) {
  constexpr double w = kSaveNotice.width;
  constexpr double h = kSaveNotice.height;
  c.roundedRect(0, 0, w, h, 6);
  c.fill(Color::hex(0x050a15, 0.86));
  c.roundedRect(0.5, 0.5, w - 1, h - 1, 6);
  c.stroke(palette::amber.withAlpha(0.55), 1);
  c.beginPath();
  c.rect(0, 8, 3, h - 16);
  c.fill(palette::amber);
  constexpr double ix = 20;
  constexpr double iy = 22;
  art::polygon(c, {{ix, iy - 10}, {ix + 11, iy + 8}, {ix - 11, iy + 8}}, palette::amber);
  c.roundedRect(ix - 1.1, iy - 4, 2.2, 7.5, 1.1);
  c.fill(palette::navyDeep);
  c.circle(ix, iy + 5.6, 1.3);
  c.fill(palette::navyDeep);
  c.text("Your saved game could not be read", 38, 26, 11.5, Font::SansBold, palette::ink);
  const double y = c.paragraph(where, 14, 46, w - 28, 9, 11, Font::Sans, palette::amber);
  c.paragraph("It is kept as it is: nothing is saved over it unless you start a new game.", 14,
              std::max(y + 3, 64.0), w - 28, 9, 11, Font::Sans, palette::inkDim);
}

ClipDefPtr saveNoticeDef() {
  return makeArtDef("saveNotice", [](Canvas& c, const Clip& self) {
    c.cached("menu.saveNotice:" + self.text,
             {-1, -1, kSaveNotice.width + 2, kSaveNotice.height + 2},
             [&self](Canvas& cc) { paintSaveNotice(cc, self.text); });
  });
}

// The gear that opens the settings, bottom right; like the menu buttons it
// waits for the age warning to let them in.
ClipDefPtr menuGearDef() {
  const Rect& box = settings_layout::kMenuGear;
  return ClipBuilder("settings_btn")
      .art([](Canvas& c, const Clip& self) {
        const Clip* warning = self.parent() ? self.parent()->child("warning") : nullptr;
        if (warning && ageWarningHoldsButtons(*warning)) return;
        drawSettingsButton(c, settings_layout::kMenuGear.width, self.pressed());
      })
      .hit({0, 0, box.width, box.height})
      .keyFocusWhen([](const Clip& self) {
        const Clip* warning = self.parent() ? self.parent()->child("warning") : nullptr;
        return !(warning && ageWarningHoldsButtons(*warning));
      })
      .build();
}

void menuFrameScript(Clip& rootClip) {
  GameRoot& g = GameRoot::of(rootClip);
  // Single touch points are the only input mode there is.
  // The application quits as soon as it goes to the background.
  g.stageRef().onDeactivate("exitNative", [&g] { g.exitNative(); });
  // The record: save check, defaults, then the save over them.
  // The store is read once here; Continue loads what was read.
  const SavedGame::Found found =
      g.store() ? g.savedGame.readAtMenuEntry(*g.store()) : SavedGame::Found::none;
  g.state.gameSaved = found == SavedGame::Found::save;
  if (Clip* notice = g.child("saveNotice")) {
    notice->visible = found == SavedGame::Found::unreadable;
    notice->text = g.savedGame.location();
  }
  applyMenuDefaults(g.state);
  if (g.state.gameSaved) g.load();
  g.stop();
  if (!g.state.gameSaved) {
    for (const char* name : {"continue_btn", "continue_noGray"}) {
      if (Clip* c = g.child(name)) c->visible = false;
    }
    for (const char* name : {"continueGray_btn", "continue_grayed"}) {
      if (Clip* c = g.child(name)) c->visible = true;
    }
  }
  // The grey continue takes taps (they lead nowhere); the arrow keys skip it.
  if (Clip* c = g.child("continue_btnPress")) c->enabled = g.state.gameSaved;
  startMenuButtonAnimations(g);
  auto press = [&g](const char* name, const char* handler, void (GameRoot::*fn)()) {
    kit::wireRoot(g, name, EventKind::Press, handler, fn);
  };
  press("continue_btnPress", "continueGame", &GameRoot::continueGame);
  press("newgame_btn", "newGame", &GameRoot::newGame);
  press("credits_btn", "credits", &GameRoot::credits);
  press("fb_btn", "fb_go", &GameRoot::fb_go);
  press("varnley1_btn", "varnley1_btnGO", &GameRoot::varnley1_btnGO);
  press("settings_btn", "openSettings", &GameRoot::openSettings);
  g.createSounds();
  g.resetSlots();
  g.state.centralLocked = false;
}

// "Menu" frame 3: the buttons start to leave.
void menuExitFirst(Clip& rootClip) {
  for (const char* name : {"newgame_btn", "credits_btn"}) {
    if (Clip* c = rootClip.child(name)) c->gotoAndPlay(kPulseFirst);
  }
  for (const char* name : {"continue_btn", "continueGray_btn"}) {
    if (Clip* c = rootClip.child(name)) c->gotoAndPlay("out");
  }
}

void newGameReset(Clip& rootClip) {
  GameRoot& g = GameRoot::of(rootClip);
  applyNewGameReset(g.state);
  // Reached only through a confirmed new game where any save was there.
  g.savedGame.allowOverwrite();
  g.save();
}

}  // namespace

void startMenuButtonAnimations(GameRoot& g) {
  for (const char* name : {"continue_btn", "continueGray_btn"}) {
    if (Clip* c = g.child(name)) c->gotoAndPlay(kContinueEntry);
  }
  if (Clip* c = g.child("newgame_btn")) c->gotoAndPlay(5);
  if (Clip* c = g.child("credits_btn")) c->gotoAndPlay(1);
}

void addMainMenu(ClipBuilder& root, ClipDefPtr medalCabinet) {
  using scenes::menuFrame;
  const int first = scenes::kMenuFrame;
  const int exitEnd = scenes::kNewGameReset;
  const double bx = L::kButtonX;

  auto slot = [](bool active) {
    return makeArtDef(active ? "continue_noGray" : "continue_grayed",
                      [active](Canvas& c, const Clip&) { drawMenuButtonSlot(c, active); });
  };
  // The menu frame is the menu's one view; the buttons stay on through the
  // exit sequence (`shown`), the rest only until a choice is made (`menu`).
  const kit::Frames shown{first, exitEnd};
  const kit::Frames menu{first, menuFrame(2)};
  const auto slotAt = [bx](double y) { return Point{bx - L::kSlotInset, y - L::kSlotInset}; };
  kit::View(root, first)
      .place("menu_bg",
             makeArtDef("menu_bg", [](Canvas& c, const Clip&) { drawMenuBackground(c); }), shown)
      .place("menu_title",
             makeArtDef("menu_title",
                        [](Canvas& c, const Clip& self) {
                          drawMenuTitle(c, static_cast<int>(self.stage()->ticks() % 100000));
                        }),
             shown)
      .place("continue_noGray", slot(true), menu, slotAt(L::kContinueY))
      .placeHidden("continue_grayed", slot(false), menu, slotAt(L::kContinueY))
      .place("newgame_slot", slot(true), menu, slotAt(L::kNewGameY))
      .place("credits_slot", slot(true), menu, slotAt(L::kCreditsY))
      .place(
          "continue_btn",
          menuButtonDef("continue_btn", "CONTINUE", false, kContinueEntry, 0, "continue_btnPress"),
          shown, Point{bx, L::kContinueY})
      .placeHidden("continueGray_btn",
                   menuButtonDef("continueGray_btn", "CONTINUE", true, kContinueEntry, 0,
                                 "continue_btnPress"),
                   shown, Point{bx, L::kContinueY})
      .place("newgame_btn", menuButtonDef("newgame_btn", "NEW GAME", false, 5, 2, ""), shown,
             Point{bx, L::kNewGameY})
      .place("credits_btn", menuButtonDef("credits_btn", "CREDITS", false, 1, 4, ""), shown,
             Point{bx, L::kCreditsY})
      .place("continue_btnPress",
             ClipBuilder("continue_btnPress")
                 .hit({0, 0, L::kButtonW, L::kButtonH})
                 .keyFocusWhen(continueShows)
                 .build(),
             menu, Point{bx, L::kContinueY})
      .place("fb_btn",
             makeButtonDef("fb_btn", L::kSocial.width, L::kSocial.height,
                           [](Canvas& c, bool pressed) { drawSocialButton(c, pressed); }),
             menu, L::kSocial)
      .place("varnley1_btn",
             makeButtonDef("varnley1_btn", L::kPrequel.width, L::kPrequel.height,
                           [](Canvas& c, bool pressed) { drawPrequelButton(c, pressed); }),
             menu, L::kPrequel)
      .place("settings_btn", menuGearDef(), menu, settings_layout::kMenuGear)
      .placeHidden("saveNotice", saveNoticeDef(), menu, Point{kSaveNotice.x, kSaveNotice.y})
      .place("achievements_mc", std::move(medalCabinet), menu, Point{428, 12})
      .place("newGame_confirm", confirmDef())
      .place("credits_mc", creditsDef(), menu)
      .place("warning", ageWarningDef(), menu)
      .setUp(menuFrameScript);
  // The exit sequence.
  root.script(menuFrame(3), menuExitFirst)
      .script(menuFrame(6),
              [](Clip& r) {
                if (Clip* c = r.child("newgame_btn")) c->gotoAndPlay("out");
              })
      .script(menuFrame(9),
              [](Clip& r) {
                if (Clip* c = r.child("credits_btn")) c->gotoAndPlay("out");
              })
      .script(scenes::kNewGameReset, newGameReset);
}

}  // namespace v2
