#include "flow/settings_panel.hpp"

#include <algorithm>
#include <cmath>

#include "content/menu_art.hpp"
#include "content/motion.hpp"
#include "content/settings_art.hpp"
#include "content/ui_clips.hpp"
#include "content/ui_kit.hpp"
#include "game/game_root.hpp"
#include "platform/clip.hpp"
#include "platform/stage.hpp"

namespace v2 {

namespace {

namespace L = settings_layout;
namespace F = settings_panel;
using motion::progress;

constexpr const char* kSymbol = "settings_panel";
constexpr int kGone = 16;  // past the close, back to rest

Clip* panelOf(Clip& c) {
  return c.ancestor(kSymbol);
}

void click(GameRoot& g) {
  g.playSound(g.click_sound);
}

// ---- sliders: the value follows the finger that pressed them

// The volume a slider sets.
double Settings::*volumeOf(const Clip& slider) {
  return slider.name() == "music_slider" ? &Settings::musicVolume : &Settings::effectsVolume;
}

bool held(const Clip& slider) {
  const auto it = slider.vars.find("held");
  return it != slider.vars.end() && it->second != 0;
}

// Sets the slider's volume from a stage point and puts it in force at once,
// so the player hears it while dragging; it is written when let go.
void followPoint(Clip& slider, Point stagePoint) {
  GameRoot& g = GameRoot::of(slider);
  const Rect& box = slider.name() == "music_slider" ? L::kMusic : L::kEffects;
  g.settings.*volumeOf(slider) = sliderValueAt(box.width, slider.stageToLocal(stagePoint).x);
  g.applySettings();
}

// Enter on a slider (the arrows are for moving between controls) steps it
// down by a quarter, from silence round to full.
void stepSlider(Clip& slider) {
  GameRoot& g = GameRoot::of(slider);
  Settings s = g.settings;
  double& v = s.*volumeOf(slider);
  v = v <= 0 ? 1 : std::max(0.0, std::ceil(v * 4 - 1 - 1e-9) / 4);
  g.changeSettings(s);
  click(g);
}

void grabSlider(const Event& e) {
  if (e.finger == Stage::kKeyFinger) {
    stepSlider(*e.current);
    return;
  }
  e.current->vars["held"] = 1;
  followPoint(*e.current, e.stage);
}

void followSlider(const Event& e) {
  Clip& slider = *e.current;
  if (!held(slider)) return;
  const Stage& stage = *slider.stage();
  if (stage.primaryDown() && stage.pressedClip() == &slider) {
    followPoint(slider, stage.primaryPosition());
    return;
  }
  // Let go: the new volume is written, and a click sounds at it.
  slider.vars["held"] = 0;
  GameRoot& g = GameRoot::of(slider);
  g.changeSettings(g.settings);
  click(g);
}

// ---- toggles: a tap picks the half it lands on; Enter flips them

// Whether the event picks the right half, given which half is chosen now.
bool picksRight(const Event& e, bool rightNow) {
  if (e.finger == Stage::kKeyFinger) return !rightNow;
  const Clip& toggle = *e.current;
  const Rect& box = toggle.name() == "hand_toggle" ? L::kHand : L::kFit;
  return toggle.stageToLocal(e.stage).x >= box.width / 2;
}

void chooseHand(const Event& e) {
  GameRoot& g = GameRoot::of(*e.current);
  Settings s = g.settings;
  s.leftHanded = !picksRight(e, !s.leftHanded);
  g.changeSettings(s);
  click(g);
}

void chooseFit(const Event& e) {
  GameRoot& g = GameRoot::of(*e.current);
  Settings s = g.settings;
  s.fit =
      picksRight(e, s.fit == StageFit::proportional) ? StageFit::proportional : StageFit::stretch;
  g.changeSettings(s);
  click(g);
}

void closeSettings(const Event& e) {
  if (Clip* panel = panelOf(*e.current)) {
    if (panel->currentFrame() == F::kOpen) panel->gotoAndPlay(F::kClose);
  }
  click(GameRoot::of(*e.current));
}

ClipDefPtr sliderDef(const char* symbol, const Rect& box, double Settings::*volume) {
  return ClipBuilder(symbol)
      .art([box, volume](Canvas& c, const Clip& self) {
        drawVolumeSlider(c, box.width, box.height, GameRoot::of(self).settings.*volume, held(self));
      })
      .hit({0, 0, box.width, box.height})
      .build();
}

ClipDefPtr toggleDef(const char* symbol, const Rect& box, const char* left, const char* right,
                     bool (*rightChosen)(const Settings&)) {
  return ClipBuilder(symbol)
      .art([=](Canvas& c, const Clip& self) {
        drawChoiceToggle(c, box.width, box.height, left, right,
                         rightChosen(GameRoot::of(self).settings), self.pressed());
      })
      .hit({0, 0, box.width, box.height})
      .build();
}

ClipDefPtr panelDef() {
  auto place = [](ClipBuilder& b, const char* name, ClipDefPtr def, const Rect& box) {
    b.place(name, std::move(def), 1, 1, box.x, box.y);
  };
  ClipBuilder b("settings_panel_mc");
  b.art([](Canvas& c, const Clip&) {
     drawSettingsPanel(c);
   }).shape({0, 0, L::kPanel.width, L::kPanel.height});
  place(b, "music_slider", sliderDef("music_slider", L::kMusic, &Settings::musicVolume), L::kMusic);
  place(b, "effects_slider", sliderDef("effects_slider", L::kEffects, &Settings::effectsVolume),
        L::kEffects);
  place(b, "hand_toggle",
        toggleDef("hand_toggle", L::kHand, "LEFT", "RIGHT",
                  [](const Settings& s) { return !s.leftHanded; }),
        L::kHand);
  place(b, "fit_toggle",
        toggleDef("fit_toggle", L::kFit, "STRETCH", "BARS",
                  [](const Settings& s) { return s.fit == StageFit::proportional; }),
        L::kFit);
  place(b, "close_btn",
        makeButtonDef("close_btn", L::kClose.width, L::kClose.height,
                      [](Canvas& c, bool pressed) {
                        drawIconButton(c, L::kClose.width, Icon::Close, pressed);
                      }),
        L::kClose);
  return b.build();
}

// Where the panel stands and how far it has faded in on frame f, and the dim
// layer's fade. The panel only slides and fades, so its bitmaps are made once
// at the scale they show at.
void pose(Clip& panel, int f) {
  double rise = 1;  // 1 low and out of place, 0 in place
  double fade = 0;
  if (f >= 2 && f <= F::kOpen) {
    rise = 1 - motion::easeOutBack(progress(f, 2, F::kOpen - 1));
    fade = progress(f, 2, 5);
  } else if (f >= F::kClose) {
    const double u = motion::easeIn(progress(f, F::kClose, kGone - 1));
    rise = u;
    fade = 1 - u;
  }
  if (Clip* p = panel.child("panel_mc")) {
    p->x = L::kPanel.x;
    p->y = std::round(L::kPanel.y + 24 * rise);
    p->alpha = std::clamp(fade, 0.0, 1.0);
  }
  if (Clip* bg = panel.child("settings_bg")) bg->alpha = std::clamp(fade, 0.0, 1.0);
}

void wireControls(Clip& panel) {
  panel.stop();
  Clip* p = panel.child("panel_mc");
  if (!p) return;
  for (const char* name : {"music_slider", "effects_slider"}) {
    if (Clip* slider = p->child(name)) {
      slider->on(EventKind::Press, "grabSlider", grabSlider);
      slider->on(EventKind::EnterFrame, "followSlider", followSlider);
    }
  }
  if (Clip* c = p->child("hand_toggle")) c->on(EventKind::Click, "chooseHand", chooseHand);
  if (Clip* c = p->child("fit_toggle")) c->on(EventKind::Click, "chooseFit", chooseFit);
  if (Clip* c = p->child("close_btn")) c->on(EventKind::Click, "closeSettings", closeSettings);
}

// The dim over what lies behind; once the panel is wholly in, the dim under
// its body is left out, since the body hides it.
void drawBackdrop(Canvas& c, const Clip& self) {
  const Clip* owner = self.parent();
  const Clip* panel = owner ? owner->child("panel_mc") : nullptr;
  if (!panel || !panel->visible || panel->alpha < 1 || panel->scaleX != 1 || panel->scaleY != 1) {
    drawModalBackdrop(c);
    return;
  }
  const Rect body = panelOpaqueArea(L::kPanel.width, L::kPanel.height);
  drawModalBackdrop(c, {panel->x + body.x, panel->y + body.y, body.width, body.height});
}

}  // namespace

ClipDefPtr settingsButtonDef(const char* symbol, double size) {
  return makeButtonDef(symbol, size, size,
                       [size](Canvas& c, bool pressed) { drawSettingsButton(c, size, pressed); });
}

ClipDefPtr settingsPanelDef() {
  static const ClipDefPtr def = [] {
    ClipBuilder b(kSymbol);
    b.frames(kGone).label("close", F::kClose);
    b.place("settings_bg", makeBlockerDef("settings_bg", {0, 0, 480, 320}, drawBackdrop), 2, kGone);
    b.place("panel_mc", panelDef(), 2, kGone, L::kPanel.x, L::kPanel.y);
    b.script(F::kRest, [](Clip& panel) { panel.stop(); });
    for (int f = 2; f <= kGone; ++f) b.script(f, [f](Clip& panel) { pose(panel, f); });
    b.script(F::kOpen, wireControls);
    b.script(kGone, [](Clip& panel) { panel.gotoAndStop(F::kRest); });
    return b.build();
  }();
  return def;
}

}  // namespace v2
