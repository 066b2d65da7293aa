#include "missions/lifecycle/mission_lifecycle.hpp"

#include <cmath>

#include "game/game_root.hpp"
#include "game/scenes.hpp"
#include "platform/audio.hpp"

namespace v2 {

namespace lifecycle {

double accuracyPercent(double shotshit, double shotsfired) {
  if (shotsfired <= 0) return 0;
  // Halves are exact in binary, so floor(x + 0.5) rounds them up reliably.
  return std::floor(100 * shotshit / shotsfired + 0.5);
}

double scoreGain(const GameState& s, double accuracy) {
  return 8500 * s.targetseliminated + 51 * accuracy - 2600 * s.missionfails -
         1000 * s.civilianskilled;
}

void cancelScanTimer(GameRoot& g) {
  g.stageRef().clearTimer(g.state.distanceinterval);
}

void stopAllSounds(GameRoot& g) {
  if (g.audio()) g.audio()->stopAll();
}

}  // namespace lifecycle

namespace {

// A child of the mission clip now shown, or null.
Clip* missionChild(const GameRoot& g, const std::string& name) {
  Clip* m = g.missionHolder();
  return m ? m->child(name) : nullptr;
}

// The wiring shared by the standard and the tutorial setup: drag on the
// scope, fire and reload on touch-begin, and a fresh attempt's flags.
void attachMissionControls(GameRoot& g) {
  if (Clip* scope = missionChild(g, "aim_holder")) {
    scope->on(EventKind::Press, "mouseDownHandler", rootHandler(&GameRoot::mouseDownHandler));
    scope->on(EventKind::Release, "mouseUpHandler", rootHandler(&GameRoot::mouseUpHandler));
  }
  if (Clip* fire = missionChild(g, "firebtn")) {
    fire->on(EventKind::TouchBegin, "btnFire", rootHandler(&GameRoot::btnFire));
  }
  if (Clip* reload = missionChild(g, "reload_btn")) {
    reload->on(EventKind::TouchBegin, "reload", rootHandler(&GameRoot::reload));
  }
  g.state.mfail = false;
  g.state.msuccess = false;
  g.state.reacting = false;
  g.state.targetseliminated = 0;
}

}  // namespace

void GameRoot::resetStatsMission() {
  state.missionfails = 0;
  state.civilianskilled = 0;
  state.shotsfired = 0;
  state.shotshit = 0;
  state.score = 0;
}

void GameRoot::addMissionStandards() {
  checkGuns();
  if (Clip* m = missionHolder()) {
    if (Clip* aim = m->path("aim_holder.aim")) aim->gotoAndPlay("reload");
  }
  attachMissionControls(*this);
  if (Clip* reload = missionChild(*this, "reload_btn")) reload->visible = false;
}

void GameRoot::addMissionStandardsTutorial() {
  attachMissionControls(*this);
}

void GameRoot::fail() {
  if (Clip* m = missionHolder()) m->gotoAndPlay("fail");
}

void GameRoot::success() {
  if (Clip* m = missionHolder()) m->gotoAndPlay("success");
}

void GameRoot::AddStandardFail() {
  Clip* screen = missionChild(*this, "fail_screen");
  if (!screen) screen = findDeep("fail_screen", false);
  if (screen) {
    if (Clip* home = screen->child("goHome_btn")) {
      home->on(EventKind::Click, "goBackAppartment", rootHandler(&GameRoot::goBackAppartment));
    }
    if (Clip* again = screen->child("retry_btn")) {
      again->on(EventKind::Click, "retry", rootHandler(&GameRoot::retry));
    }
  }
  lifecycle::cancelScanTimer(*this);
  state.missionfails += 1;
  lifecycle::stopAllSounds(*this);
}

void GameRoot::failAttempt(FailReason why) {
  // A reason belongs to the `mfail` it raised: a new attempt clears the flag,
  // so the next failure starts a new reason.
  if (!state.mfail || failReason_ == FailReason::None || why == FailReason::PlayerShot) {
    failReason_ = why;
  }
  state.mfail = true;
}

FailReason GameRoot::failReason() const {
  return state.mfail ? failReason_ : FailReason::CalledOff;
}

void GameRoot::retry() {
  if (Clip* m = missionHolder()) m->gotoAndPlay(1);
}

void GameRoot::goBackAppartment() {
  gotoAndStop(1, scenes::kAppartment);
}

void GameRoot::setMute(double volume) {
  if (audio()) audio()->setVolume(volume);
}

}  // namespace v2
