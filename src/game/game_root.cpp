#include "game/game_root.hpp"

#include "content/sound/sound_library.hpp"
#include "content/ui_kit.hpp"
#include "game/scenes.hpp"
#include "game/web_addresses.hpp"
#include "platform/system.hpp"
#include "state/save_load.hpp"

namespace v2 {

GameRoot::GameRoot(ClipDefPtr def, Stage* stage) : Clip(std::move(def), "root", stage) {
  resetSlots();
  if (stage) stage->setFocusArt(drawFocusRing);
}

GameRoot& GameRoot::of(const Clip& any) {
  return static_cast<GameRoot&>(*any.stage()->root());
}

void GameRoot::resetSlots() {
  const Slot idle = [] {};
  shot = scan = scenario1 = scenario2 = scenario3 = scenario4 = scenario5 = scenario6 = idle;
  shotImpact = idle;
}

// The sounds are synthesised once per run of the application, in the
// background, and shared by every entry to the main menu.
const SoundLibrary& GameRoot::soundLibrary() const {
  return (library_ ? *library_ : sharedSoundSynthesis()).library();
}

void GameRoot::createSounds() {
  library_ = &sharedSoundSynthesis();
  city_sound = {*library_, &SoundLibrary::cityMapSound};
  ak47_sound = {*library_, &SoundLibrary::ak47};
  airyWhoosh_sound = {*library_, &SoundLibrary::airyWhoosh};
  squeakyWhoosh_sound = {*library_, &SoundLibrary::squeakyWhoosh};
  hightension_music = {*library_, &SoundLibrary::hightension};
  click_sound = {*library_, &SoundLibrary::click};
  myChannel = myAK47Channel = airyWhooshChannel = squeakyWhooshChannel = hightension_channel = 0;
}

Channel GameRoot::playSound(const Sound& s, int loops) {
  return audio() && s ? audio()->play(s, loops) : 0;
}

void GameRoot::openUrl(const std::string& url) {
  if (system()) system()->openUrl(url);
}

void GameRoot::loadSettings() {
  KeyValueStore* s = stage()->services().settingsStore;
  settings = s ? v2::loadSettings(*s) : Settings{};
  writtenSettings_ = settings;
}

void GameRoot::applySettings() {
  settings = inRange(settings);
  if (AudioOut* a = audio()) {
    a->setMixVolume(MixChannel::music, settings.musicVolume);
    a->setMixVolume(MixChannel::effects, settings.effectsVolume);
  }
  stage()->setFit(settings.fit);
}

void GameRoot::changeSettings(const Settings& changed) {
  settings = inRange(changed);
  applySettings();
  if (settings == writtenSettings_) return;
  writtenSettings_ = settings;
  // A failed write is ignored, as every failure of the platform is: the
  // settings stay in force for this run.
  if (KeyValueStore* s = stage()->services().settingsStore) v2::saveSettings(*s, settings);
}

void GameRoot::openSettings() {
  if (Clip* panel = child("settings_mc")) panel->gotoAndPlay(2);
}

void GameRoot::save() {
  if (store()) savedGame.save(state, *store());
}

bool GameRoot::load() {
  return store() && savedGame.load(state, *store());
}

void GameRoot::continueGame() {
  // Without a save the grey continue button leads nowhere: a default record
  // in the apartment would only be lost at the next menu entry.
  if (!state.gameSaved) return;
  gotoAndStop(1, scenes::kAppartment);
}

void GameRoot::newGame() {
  // A save that could not be read is still the player's: confirm before it goes.
  if (state.gameSaved || savedGame.held()) {
    if (Clip* confirm = child("newGame_confirm")) confirm->gotoAndPlay(2);
  } else {
    gotoAndPlay(scenes::menuFrame(3));
  }
}

void GameRoot::credits() {
  if (Clip* c = child("credits_mc")) c->gotoAndPlay(3);
}

void GameRoot::fb_go() {
  openUrl(web::kStudioSocialPage);
}

void GameRoot::varnley1_btnGO() {
  openUrl(web::kPrequelStorePage);
}

void GameRoot::exitNative() {
  if (system()) system()->quit();
}

void GameRoot::goMainMenu() {
  gotoAndPlay(1, scenes::kMenu);
  if (audio()) audio()->stopAll();
}

void GameRoot::start_confirmed() {
  gotoAndPlay(scenes::menuFrame(2));
}

void GameRoot::noStart() {
  if (Clip* confirm = child("newGame_confirm")) confirm->gotoAndPlay("noStart");
}

void GameRoot::startGC() {
  state.gcCount = 0;
  on(EventKind::EnterFrame, "doGC", [this](const Event&) { doGC(); });
}

void GameRoot::doGC() {
  if (system()) system()->collectMemory();
  state.gcCount += 1;
  if (state.gcCount > 5) {
    off(EventKind::EnterFrame, "doGC");
    stage()->setTimeout(40, [this] { lastGC(); });
  }
}

void GameRoot::lastGC() {
  if (system()) system()->collectMemory();
}

Handler rootHandler(void (GameRoot::*fn)()) {
  return [fn](const Event& e) { (GameRoot::of(*e.current).*fn)(); };
}

}  // namespace v2
