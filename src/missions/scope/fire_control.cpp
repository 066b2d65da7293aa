// The scope's drag and the fire, reload and gun-display handlers of the root.

#include "content/sound/sound_library.hpp"
#include "game/game_root.hpp"
#include "platform/clip.hpp"

namespace v2 {

namespace {

Clip* control(const GameRoot& g, const char* name) {
  Clip* mission = g.missionHolder();
  return mission ? mission->child(name) : nullptr;
}

Clip* aimOf(const GameRoot& g) {
  Clip* holder = control(g, "aim_holder");
  return holder ? holder->child("aim") : nullptr;
}

}  // namespace

void GameRoot::mouseDownHandler() {
  Clip* holder = control(*this, "aim_holder");
  if (!holder) return;
  // startDrag takes the finger's position at the press as its grip, so the
  // scope keeps its offset to the finger.
  holder->stopDrag();
  holder->startDrag(state.rectangle);
}

void GameRoot::mouseUpHandler() {
  if (Clip* holder = control(*this, "aim_holder")) holder->stopDrag();
}

void GameRoot::btnFire() {
  if (state.shooting) return;
  Clip* aim = aimOf(*this);
  if (!aim) return;
  aim->gotoAndPlay("fire");
  if (Clip* mission = missionHolder()) {
    if (Clip* bullets = mission->path("bullets_holder.bullets")) bullets->play();
  }
  playSound(soundLibrary().rifleShot);
  if (shotImpact) shotImpact();
  if (shot) shot();
}

void GameRoot::reload() {
  Clip* aim = aimOf(*this);
  if (!aim) return;
  aim->gotoAndPlay("reload");
  if (Clip* btn = control(*this, "reload_btn")) btn->visible = false;
  playSound(soundLibrary().reloadClick);
}

void GameRoot::checkGuns() {
  if (Clip* holder = control(*this, "aim_holder")) holder->gotoAndStop(state.equippedGunID);
  if (Clip* holder = control(*this, "bullets_holder")) holder->gotoAndStop(state.equippedGunID);
}

}  // namespace v2
