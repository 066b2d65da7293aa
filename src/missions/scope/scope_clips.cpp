/*
 * Builds the clips for the aiming scope, its magazine display and the fire and reload buttons, and
 * places them on a mission clip's timeline. Each gun's data sets the frames of two separate
 * timelines, scope and magazine, which find each other by child name through the mission clip: the
 * scope's refill frame rewinds the magazine, and the magazine's drawing reads the scope's frame.
 * Both write the game state's `shooting` flag, which greys the fire button. The controls place
 * themselves for the player's hand and fade by their distance from the glass. Definitions are
 * built on first use and then shared.
 */
#include "missions/scope/scope_clips.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "game/game_root.hpp"
#include "game/gun_table.hpp"
#include "missions/scope/scope_art.hpp"
#include "platform/clip.hpp"
#include "platform/stage.hpp"

namespace v2 {

namespace {

namespace L = scope_layout;

int tickOf(const Clip& c) {
  return static_cast<int>(c.stage()->ticks());
}

// The mission clip that holds `c` through one holder (aim_holder or bullets_holder).
Clip* missionOf(const Clip& c) {
  // Null when the clip has no holder or the holder no parent, so callers test the result before
  // looking up a child.
  Clip* holder = c.parent();
  return holder ? holder->parent() : nullptr;
}

void showReloadButton(Clip& magazine) {
  Clip* mission = missionOf(magazine);
  if (Clip* btn = mission ? mission->child("reload_btn") : nullptr) btn->visible = true;
}

// The refill frame of the scope puts the magazine clip back on its frame 1.
void refillMagazine(Clip& aim) {
  Clip* mission = missionOf(aim);
  if (Clip* bullets = mission ? mission->path("bullets_holder.bullets") : nullptr) {
    bullets->gotoAndStop(1);
  }
}

// Null when the stage's root is of another type; callers then fall back to the right-handed
// placement and a fire button drawn as ready.
const GameRoot* gameRootOf(const Clip& c) {
  return dynamic_cast<const GameRoot*>(c.stage()->root());
}

// The box a control takes on the stage, in its mission clip's units.
Rect controlBox(const Clip& control) {
  // The position is the clip's live one, so the box follows a change of hand; the size comes from
  // the layout. Any name other than the two buttons gets the magazine panel's size.
  const std::string& n = control.name();
  const Rect& size = n == "firebtn"      ? L::kFireButton
                     : n == "reload_btn" ? L::kReloadButton
                                         : L::kMagazinePanel;
  return {control.x, control.y, size.width, size.height};
}

// Where the control `name` belongs in a placement.
const Rect* placeOf(const ControlPlacement& p, const std::string& name) {
  // The result points into `p`, so it must not outlive the placement.
  if (name == "firebtn") return &p.fire;
  if (name == "reload_btn") return &p.reload;
  if (name == "bullets_holder") return &p.magazine;
  return nullptr;
}

// A control takes its place for the player's hand when it appears and keeps
// to it on every frame.
void followHand(Clip& control) {
  const GameRoot* g = gameRootOf(control);
  const ControlPlacement placement = controlPlacement(g && g->settings.leftHanded);
  const Rect* at = placeOf(placement, control.name());
  if (!at) return;
  control.x = at->x;
  control.y = at->y;
}

// Placing once here, before the handler's first run, keeps a left-handed player from seeing the
// control at the right-handed spot it was built with.
void keepToHand(Clip& control) {
  followHand(control);
  control.on(EventKind::EnterFrame, "followHand", [](const Event& e) { followHand(*e.current); });
}

double veilOf(const Clip& control) {
  const Clip* mission = control.parent();
  return mission ? controlVeil(*mission, control.name()) : 0;
}

// Frame 1 is rest, frame 2 up to `fireLast` the shot, and `reloadStart` onwards the reload. The
// art lambdas keep a reference to the gun's data, so what gunData returns has to outlive the clip.
ClipDefPtr buildAim(int slot) {
  const GunData& g = gunData(slot);
  const std::string label = g.label();
  ClipBuilder b("aim_" + label);
  b.frames(g.scopeFrames).label("fire", 2).label("reload", g.reloadStart);

  // Frame 1 is where a shot and a reload both end, so it frees the trigger for slots 6 and up. It
  // also turns the overlay to this gun, whose label is the same in both clips.
  b.script(1, [slot, label](Clip& aim) {
    aim.stop();
    if (slot >= 6) GameRoot::of(aim).state.shooting = false;
    if (slot >= 2) {
      if (Clip* a = aim.child("a")) a->gotoAndStop(label);
    }
  });
  // Entering frame 2 is what counts a shot, so a jump past it would fire without raising
  // `shotsfired`.
  b.script(2, [](Clip& aim) {
    GameState& s = GameRoot::of(aim).state;
    s.shooting = true;
    s.shotsfired += 1;
  });
  b.script(g.fireLast, [](Clip& aim) { aim.gotoAndStop(1); });
  b.script(g.reloadStart, [](Clip& aim) { aim.play(); });
  // When the reload ends on its refill frame, one script does both jobs, rewinding the magazine
  // before the scope goes to rest. Otherwise the end gets its own script, and a `reloadEnd` of 0
  // adds none.
  const bool endsAtRefill = g.reloadEnd == g.refill;
  b.script(g.refill, [endsAtRefill](Clip& aim) {
    refillMagazine(aim);
    if (endsAtRefill) aim.gotoAndStop(1);
  });
  if (g.reloadEnd > 0 && !endsAtRefill) {
    b.script(g.reloadEnd, [](Clip& aim) { aim.gotoAndStop(1); });
  }

  const int last = g.scopeFrames;
  if (slot >= 2) b.place("a", scopeOverlayDef(), 1, last);
  b.place("circle", scopeCircleDef(), 1, last);
  // The lens has no timeline of its own: it takes its pose from the frame of the scope clip around
  // it. It is placed last so that it covers the overlay.
  b.place("lens",
          ClipBuilder("aim_lens_" + label)
              .art([&g](Canvas& c, const Clip& self) {
                const Clip* aim = self.parent();
                drawScopeLens(c, g, scopePose(g, aim ? aim->currentFrame() : 1), tickOf(self));
              })
              .build(),
          1, last);
  b.art([&g](Canvas& c, const Clip& self) {
    drawScopeGlass(c, g, scopePose(g, self.currentFrame()));
  });
  return b.build();
}

// What the magazine display shows on a frame of the magazine clip, given the
// scope animation beside it.
MagazineView magazineView(const GunData& g, const Clip& bullets) {
  // Reads two playheads: the magazine's frame gives the rounds left, the scope's frame the
  // progress of a shot or reload. Without a scope beside it, the scope counts as resting on frame
  // 1.
  MagazineView v;
  const int f = bullets.currentFrame();
  const Clip* mission = missionOf(bullets);
  const Clip* aim = mission ? mission->path("aim_holder.aim") : nullptr;
  const int aimFrame = aim ? aim->currentFrame() : 1;
  const bool firing = aimFrame >= 2 && aimFrame < g.fireLast;
  if (g.singleShot()) {
    // The fired round fades over seven frames, from 1 on frame 2 to 0 on frame 9. The empty flash
    // is half a sine wave over the six frames before the last, peaking three frames in, and the
    // warning takes over on the last.
    v.loaded = f == 1 ? 1 : 0;
    if (f >= 2) v.spent = std::max(0.0, 1 - (f - 2) / 7.0);
    const int flashFrom = g.magFrames - 6;
    if (f >= flashFrom && f < g.magFrames) v.empty = std::sin(3.14159 * (f - flashFrom) / 6.0);
    v.warn = f == g.magFrames;
  } else {
    // Each frame up to `magRest` stands for one round fewer: frame 1 shows the full count, frame 3
    // two less. While the magazine is stopped there, the fade runs on the scope's frame: 1 on
    // frame 2, 0.5 on frame 5, 0 from frame 8.
    v.loaded = f <= g.magRest ? g.rounds - (f - 1) : 0;
    if (f > 1 && f <= g.magRest && firing) v.spent = std::max(0.0, 1 - (aimFrame - 2) / 6.0);
    // From here the magazine plays by itself, so its own frame times the last round's fade and the
    // flash, which peaks four frames in.
    if (f >= g.magPlaysFrom) {
      const int since = f - g.magPlaysFrom;
      v.spent = std::max(0.0, 1 - since / 6.0);
      if (since < 8) v.empty = std::sin(3.14159 * since / 8.0);
    }
    v.warn = f >= g.magReloadBtn;
  }
  // Comes last because it overrides the warning and flash set above. With a reload from frame 20
  // to a refill on 40, frame 30 gives 0.5. The range test also keeps the divisor above zero.
  if (v.loaded == 0 && aimFrame >= g.reloadStart && aimFrame < g.refill) {
    v.loading = static_cast<double>(aimFrame - g.reloadStart) / (g.refill - g.reloadStart);
    v.warn = false;
    v.empty = 0;
  }
  return v;
}

ClipDefPtr buildMagazine(int slot) {
  const GunData& g = gunData(slot);
  ClipBuilder b("bullets_" + g.label());
  b.frames(g.magFrames);
  auto setShooting = [](bool on) { return [on](Clip& c) { GameRoot::of(c).state.shooting = on; }; };
  auto stop = [](Clip& c) { c.stop(); };
  if (g.singleShot()) {
    b.script(1, stop).script(1, setShooting(false));
    b.script(g.magFrames, stop).script(g.magFrames, showReloadButton);
  } else {
    // Stopping on every resting frame makes the magazine hold its count between shots.
    for (int f = 1; f <= g.magRest; ++f) b.script(f, stop);
    b.script(g.magReloadBtn, showReloadButton);
    // `shooting` is set again on each frame of this stretch, and the stop on its last frame leaves
    // it set until the scope's refill sends the magazine back to frame 1.
    for (int f = g.magShootFirst; f <= g.magShootLast; ++f) b.script(f, setShooting(true));
    b.script(g.magShootLast, stop);
  }
  b.art([&g](Canvas& c, const Clip& self) {
    // The fade is looked up by the holder's name, since the holder, not this clip, is the mission
    // clip's child.
    const Clip* holder = self.parent();
    drawMagazine(c, g, magazineView(g, self), tickOf(self), holder ? veilOf(*holder) : 0);
  });
  return b.build();
}

}  // namespace

ClipDefPtr scopeCircleDef() {
  static const ClipDefPtr def = ClipBuilder("aim_circle").shape(L::kCircle).build();
  return def;
}

ClipDefPtr scopeOverlayDef() {
  static const ClipDefPtr def = [] {
    ClipBuilder b("aim_overlay");
    b.frames(10).script(1, [](Clip& c) { c.stop(); });
    for (const GunData& g : kGuns) b.label(g.label(), g.slot);
    b.art([](Canvas& c, const Clip& self) {
      // Frames are numbered by gun slot, so the current frame picks the gun; the pose comes from
      // the scope clip's frame.
      const GunData& g = gunData(self.currentFrame());
      const Clip* aim = self.parent();
      drawScopeOverlay(c, g, scopePose(g, aim ? aim->currentFrame() : 1), tickOf(self));
    });
    return b.build();
  }();
  return def;
}

ClipDefPtr aimDef(int gun) {
  // The first call builds all ten guns' clips. Slot N is stored at index N - 1, so the slots in
  // kGuns must stay unique and within 1 to 10.
  static const std::array<ClipDefPtr, 10> defs = [] {
    std::array<ClipDefPtr, 10> d;
    for (const GunData& g : kGuns) d[static_cast<size_t>(g.slot - 1)] = buildAim(g.slot);
    return d;
  }();
  return defs[static_cast<size_t>(gunData(gun).slot - 1)];
}

ClipDefPtr magazineDef(int gun) {
  static const std::array<ClipDefPtr, 10> defs = [] {
    std::array<ClipDefPtr, 10> d;
    for (const GunData& g : kGuns) d[static_cast<size_t>(g.slot - 1)] = buildMagazine(g.slot);
    return d;
  }();
  return defs[static_cast<size_t>(gunData(gun).slot - 1)];
}

// Each gun's `aim` spans its own slot's frame alone, so moving the holder to another frame swaps
// the gun. scopeGlassBox relies on this frame being the slot.
ClipDefPtr aimHolderDef() {
  static const ClipDefPtr def = [] {
    ClipBuilder b("aim_holder");
    b.frames(10).hit(L::kHolderHit).noKeyFocus();
    for (const GunData& g : kGuns) {
      b.label(g.label(), g.slot)
          .script(g.slot, [](Clip& c) { c.stop(); })
          .place("aim", aimDef(g.slot), g.slot, g.slot);
    }
    return b.build();
  }();
  return def;
}

ClipDefPtr bulletsHolderDef() {
  static const ClipDefPtr def = [] {
    ClipBuilder b("bullets_holder");
    b.frames(10);
    // Shown at once at a gun's frame, it takes its place on whichever it enters.
    for (const GunData& g : kGuns) {
      b.label(g.label(), g.slot)
          .script(g.slot, [](Clip& c) { c.stop(); })
          .script(g.slot, keepToHand)
          .place("bullets", magazineDef(g.slot), g.slot, g.slot);
    }
    return b.build();
  }();
  return def;
}

ClipDefPtr fireButtonDef() {
  static const ClipDefPtr def =
      ClipBuilder("firebtn")
          .script(1, keepToHand)
          .art([](Canvas& c, const Clip& self) {
            const GameRoot* g = gameRootOf(self);
            drawFireButton(c, self.pressed(), !g || !g->state.shooting, veilOf(self));
          })
          .hit({0, 0, L::kFireButton.width, L::kFireButton.height})
          .build();
  return def;
}

ClipDefPtr reloadButtonDef() {
  static const ClipDefPtr def =
      ClipBuilder("reload_btn")
          .script(1, keepToHand)
          .art([](Canvas& c, const Clip& self) {
            drawReloadButton(c, self.pressed(), tickOf(self), veilOf(self));
          })
          .hit({0, 0, L::kReloadButton.width, L::kReloadButton.height})
          .build();
  return def;
}

// The pose's offset is included, so the box moves with the glass during a shot. At rest with the
// holder at 240,160 and `aim` at 0,0 it starts at 163,83 and is 154 wide.
std::optional<Rect> scopeGlassBox(const Clip& mission) {
  const Clip* holder = mission.child("aim_holder");
  const Clip* aim = holder ? holder->child("aim") : nullptr;
  if (!aim || !holder->visible || holder->alpha < 1 || !aim->visible || aim->alpha < 1) {
    return std::nullopt;
  }
  const GunData& g = gunData(holder->currentFrame());
  const ScopePose pose = scopePose(g, aim->currentFrame());
  // A pixel of room for the glass's antialiased edge.
  const double r = L::kRadius + 1;
  return Rect{holder->x + aim->x + pose.dx - r, holder->y + aim->y + pose.dy - r, 2 * r, 2 * r};
}

double controlVeil(const Clip& mission, const std::string& name) {
  const Clip* control = mission.child(name);
  const std::optional<Rect> glass = scopeGlassBox(mission);
  if (!control || !glass) return 0;
  const Rect box = controlBox(*control);
  // The distance from the glass's centre to the nearest point of the box.
  const Point c = glass->center();
  // At most one side term per axis is positive, and 0 means the centre lies within the box's span.
  // For the fire button at 404,244 and a glass centred on 320,276, dx is 84 and dy 0; less the
  // radius of 77 the gap is 7, giving a veil of 0.5.
  const double dx = std::max({box.x - c.x, 0.0, c.x - box.right()});
  const double dy = std::max({box.y - c.y, 0.0, c.y - box.bottom()});
  const double gap = std::hypot(dx, dy) - glass->width / 2;
  if (gap <= 0) return 1;
  return std::clamp(1 - gap / L::kVeilDistance, 0.0, 1.0);
}

// Controls absent on the current frame are skipped. Their own frame handler reads the hand from
// the settings, so a `leftHanded` that differs from it lasts until that handler next runs.
void placeControls(Clip& mission, bool leftHanded) {
  const ControlPlacement p = controlPlacement(leftHanded);
  for (const char* name : {"firebtn", "reload_btn", "bullets_holder"}) {
    Clip* control = mission.child(name);
    const Rect* at = placeOf(p, name);
    if (!control || !at) continue;
    control->x = at->x;
    control->y = at->y;
  }
}

void addScopeControls(ClipBuilder& missionClip, int playFrame, int lastFrame) {
  const int last = lastFrame > 0 ? lastFrame : playFrame;
  missionClip.viewport(scopeGlassBox);
  // These are the right-handed positions; the controls' first scripts correct them for the hand.
  // The reload button starts hidden until the magazine reaches the frame that shows it.
  missionClip.place("aim_holder", aimHolderDef(), playFrame, last, L::kStart.x, L::kStart.y)
      .place("bullets_holder", bulletsHolderDef(), playFrame, last, L::kMagazinePos.x,
             L::kMagazinePos.y)
      .place("firebtn", fireButtonDef(), playFrame, last, L::kFireButton.x, L::kFireButton.y)
      .place("reload_btn", reloadButtonDef(), playFrame, last, L::kReloadButton.x,
             L::kReloadButton.y, false);
}

}  // namespace v2
