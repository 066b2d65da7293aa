#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/sound/sound_library.hpp"
#include "game/fail_reason.hpp"
#include "platform/audio.hpp"
#include "platform/clip.hpp"
#include "platform/stage.hpp"
#include "settings/settings.hpp"
#include "state/game_state.hpp"
#include "state/saved_game.hpp"

namespace v2 {

class KeyValueStore;
class System;

// A function slot: a replaceable callable that missions install.
using Slot = std::function<void()>;

// The root of the screen tree. It holds the game state record, the sounds,
// the function slots and the handlers that all screens share.
class GameRoot : public Clip {
 public:
  GameRoot(ClipDefPtr def, Stage* stage);

  // The root of the tree that `any` belongs to.
  static GameRoot& of(const Clip& any);

  GameState state;

  // Sounds, made at every entry to the main menu, and the channel of the last
  // play of each (0 is the idle handle). The library may still be in the
  // making then: a sound is waited for when it is first played.
  PendingSound city_sound, ak47_sound, airyWhoosh_sound, squeakyWhoosh_sound, hightension_music;
  PendingSound click_sound;
  Channel myChannel = 0, myAK47Channel = 0, airyWhooshChannel = 0, squeakyWhooshChannel = 0,
          hightension_channel = 0;

  // Function slots: idle slots do nothing.
  Slot shot, scan, scenario1, scenario2, scenario3, scenario4, scenario5, scenario6;
  // What a shot fired now shows and sounds like where it lands (its mark, the
  // ricochet, the echo); called before `shot`, and decides nothing.
  Slot shotImpact;
  void resetSlots();
  void createSounds();
  // Waits for the sounds still being made.
  const SoundLibrary& soundLibrary() const;

  // Services of the platform.
  Stage& stageRef() const { return *stage(); }
  AudioOut* audio() const { return stage()->services().audio; }
  KeyValueStore* store() const { return stage()->services().store; }
  System* system() const { return stage()->services().system; }
  Channel playSound(const Sound& s, int loops = 0);
  void openUrl(const std::string& url);

  // The player's settings, read at boot from their own store.
  Settings settings;
  // Reads the settings (the defaults without a settings store).
  void loadSettings();
  // Puts the settings in force: the mixer channels' volumes and how the
  // stage fills the screen. The mute of the in-mission menu, the global
  // volume, stays on top of both volumes.
  void applySettings();
  // Brings the settings into range, puts them in force and writes them when
  // they differ from what was last read or written.
  void changeSettings(const Settings& changed);
  // Opens the settings panel over whatever is shown.
  void openSettings();

  // Saving: the save store's two operations over this root's record.
  void save();
  bool load();
  // The save as the menu read it at its last entry; holds saves over a save
  // that could not be read.
  SavedGame savedGame;

  // Menu and application handlers.
  void continueGame();
  void newGame();
  void credits();
  void fb_go();
  void varnley1_btnGO();
  void exitNative();
  void goMainMenu();
  void start_confirmed();
  void noStart();

  // Memory release routine.
  void startGC();
  void doGC();
  void lastGC();

  // The mission clip now shown (`mission_holder` of the root), or null.
  Clip* missionHolder() const { return child("mission_holder"); }

  // Scope, fire and reload (missions/scope/fire_control.cpp).
  void mouseDownHandler();
  void mouseUpHandler();
  void btnFire();
  void reload();
  void checkGuns();

  // Mission lifecycle (missions/lifecycle/mission_lifecycle.cpp).
  void resetStatsMission();
  void addMissionStandards();
  void addMissionStandardsTutorial();
  void fail();
  void success();
  void AddStandardFail();
  // Fails the attempt (`mfail`) for `why`. The first reason of an attempt
  // stands, but being shot outweighs any: it is what the player saw last.
  void failAttempt(FailReason why);
  // Why the attempt now on the fail screen failed: the recorded reason while
  // `mfail` is set, else the contract was called off from the menu.
  FailReason failReason() const;
  void retry();
  void goBackAppartment();
  // Sets the global volume of all sounds (0 to 1).
  void setMute(double volume);

  // Medal checks (medals/medal_checks.cpp): each awards its medal once when
  // its condition holds, shows the award notice and saves.
  void safetyfirst();
  void firstkill();
  void stayfocused();
  void vip();
  void gunnut();
  void topgun();
  void luckycharm();
  void moneymaker();
  void elitehitman();
  void silentkiller();
  void kingofthemedals();

 private:
  SoundSynthesis* library_ = nullptr;
  Settings writtenSettings_;  // as the settings store holds them
  FailReason failReason_ = FailReason::None;
};

// Wraps a member handler of the root as an input handler.
Handler rootHandler(void (GameRoot::*fn)());

}  // namespace v2
