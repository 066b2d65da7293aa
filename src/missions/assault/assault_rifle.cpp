/*
 * Builds the rifle clip and its controls, hooks input to them and takes it away again. A touch on
 * the fire button reaches btnFireAssault, which sends the clip to its fire label; the clip's frame
 * scripts then raise `shooting`, count the shot and lower the flag back on the rest frame. That
 * flag in the root's state links handler and clip. Controls are found by name under the current
 * mission, so they must be placed before wireRifle runs.
 */
#include "missions/assault/assault_rifle.hpp"

#include "game/game_root.hpp"
#include "missions/assault/assault_rifle_art.hpp"
#include "missions/scope/scope_art.hpp"
#include "missions/scope/scope_clips.hpp"
#include "platform/clip.hpp"

namespace v2::assault {

namespace {

namespace L = scope_layout;

// Both names a mission may have given wireRifle; disarm isn't told which one was used.
constexpr const char* kFireHandlers[] = {"btnFireAssault", "btnFireAssault2"};

// Null when no mission is held or the mission has no such child; callers skip that control.
Clip* control(const GameRoot& g, const char* name) {
  Clip* mission = g.missionHolder();
  return mission ? mission->child(name) : nullptr;
}

}  // namespace

ClipDefPtr rifleCircleDef() {
  static const ClipDefPtr def = ClipBuilder("rifle_circle").shape(L::kCircle).build();
  return def;
}

ClipDefPtr rifleDef() {
  static const ClipDefPtr def =
      ClipBuilder("assault_rifle")
          .frames(kCycleLast)
          .label("fire", kFire)
          .hit(L::kHolderHit)
          .noKeyFocus()
          .script(kRest,
                  [](Clip& c) {
                    // Stopping here holds the rifle at rest, and clearing the flag lets the next
                    // touch fire. One shot thus takes frames 2 to 15 before returning here.
                    c.stop();
                    GameRoot::of(c).state.shooting = false;
                  })
          .script(kFire,
                  [](Clip& c) {
                    GameState& s = GameRoot::of(c).state;
                    s.shooting = true;
                    s.shotsfired += 1;
                  })
          .script(kCycleLast, [](Clip& c) { c.gotoAndStop(kRest); })
          .art([](Canvas& c, const Clip& self) {
            // If the root isn't a GameRoot the cast gives null and the rifle is drawn
            // right-handed.
            const auto* g = dynamic_cast<const GameRoot*>(self.stage()->root());
            drawAssaultRifle(c, {self.x, self.y}, self.currentFrame(), g && g->settings.leftHanded);
          })
          .place("circle", rifleCircleDef(), kRest, kCycleLast)
          .build();
  return def;
}

void addRifleControls(ClipBuilder& missionClip, int first, int last) {
  missionClip.place("aim_holder", rifleDef(), first, last, L::kStart.x, L::kStart.y)
      .place("firebtn", fireButtonDef(), first, last, L::kFireButton.x, L::kFireButton.y)
      .place("reload_btn", reloadButtonDef(), first, last, L::kReloadButton.x, L::kReloadButton.y,
             false);
}

void btnFireAssault(GameRoot& g) {
  // A touch during a running cycle is dropped, not queued.
  if (g.state.shooting) return;
  Clip* rifle = control(g, "aim_holder");
  if (!rifle) return;
  rifle->gotoAndPlay("fire");
  g.playSound(g.soundLibrary().assaultBurst);
  // Both callbacks are optional, and `shotImpact` runs before `shot`.
  if (g.shotImpact) g.shotImpact();
  if (g.shot) g.shot();
}

void wireRifle(GameRoot& g, const std::string& fireHandler) {
  if (Clip* rifle = control(g, "aim_holder")) {
    rifle->on(EventKind::Press, "mouseDownHandler", rootHandler(&GameRoot::mouseDownHandler));
    rifle->on(EventKind::Release, "mouseUpHandler", rootHandler(&GameRoot::mouseUpHandler));
  }
  if (Clip* fire = control(g, "firebtn")) {
    GameRoot* root = &g;  // the root lives for the whole run
    fire->on(EventKind::TouchBegin, fireHandler, [root](const Event&) { btnFireAssault(*root); });
  }
  g.state.mfail = false;
  g.state.msuccess = false;
  g.state.reacting = false;
  g.state.targetseliminated = 0;
  if (Clip* reload = control(g, "reload_btn")) reload->visible = false;
}

void disarm(GameRoot& g) {
  if (Clip* rifle = control(g, "aim_holder")) {
    rifle->off(EventKind::Press, "mouseDownHandler");
    rifle->off(EventKind::Release, "mouseUpHandler");
    rifle->stopDrag();
  }
  if (Clip* fire = control(g, "firebtn")) {
    // Handlers are removed by name, so both possible names are tried.
    for (const char* name : kFireHandlers) fire->off(EventKind::TouchBegin, name);
  }
}

}  // namespace v2::assault
