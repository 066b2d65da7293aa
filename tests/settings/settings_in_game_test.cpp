#include <gtest/gtest.h>

#include "content/sound/sound_library.hpp"
#include "settings/settings.hpp"
#include "support/game_fixture.hpp"

namespace v2::testing {
namespace {

// The whole game with a settings store of its own beside the save's store.
class SettingsInGame : public GameFixture {
 protected:
  SettingsInGame() { stage.services().settingsStore = &settingsStore; }
  MemoryStore settingsStore;
};

TEST_F(SettingsInGame, BootPutsTheStoredSettingsInForce) {
  Settings s;
  s.musicVolume = 0.3;
  s.effectsVolume = 0.6;
  s.fit = StageFit::proportional;
  saveSettings(settingsStore, s);
  seedSave();
  const int writes = settingsStore.writes;
  boot();
  EXPECT_EQ(root->settings, s);
  EXPECT_EQ(audio.mixVolume(MixChannel::music), 0.3);
  EXPECT_EQ(audio.mixVolume(MixChannel::effects), 0.6);
  EXPECT_EQ(stage.fit(), StageFit::proportional);
  // Reading writes nothing, and the save's store was read only for the save.
  EXPECT_EQ(settingsStore.writes, writes);
  EXPECT_EQ(store.reads, 1);
}

TEST_F(SettingsInGame, ChangesAreWrittenToTheirOwnStoreAndNeverToTheSave) {
  seedSave(4321, 2);
  boot();
  const StoreData saveBefore = store.stores.at(SaveLoad::NAME);
  const int saveWrites = store.writes;
  Settings s = root->settings;
  s.leftHanded = true;
  s.musicVolume = 7;  // out of range
  root->changeSettings(s);
  EXPECT_EQ(root->settings.musicVolume, 1);
  EXPECT_TRUE(loadSettings(settingsStore).leftHanded);
  EXPECT_EQ(store.writes, saveWrites);
  EXPECT_EQ(store.stores.at(SaveLoad::NAME).entries(), saveBefore.entries());
  EXPECT_EQ(store.stores.count(kSettingsStore), 0u);
  // The same settings again write nothing.
  const int writes = settingsStore.writes;
  root->changeSettings(root->settings);
  EXPECT_EQ(settingsStore.writes, writes);
}

TEST_F(SettingsInGame, TheMuteStaysOnTopOfBothVolumes) {
  boot();
  Settings s = root->settings;
  s.musicVolume = 0.5;
  s.effectsVolume = 0.2;
  root->changeSettings(s);
  const Channel music = root->playSound(root->city_sound, -1);
  const Channel shot = root->playSound(root->soundLibrary().rifleShot);
  EXPECT_DOUBLE_EQ(audio.playLevel(music), 0.5);
  EXPECT_DOUBLE_EQ(audio.playLevel(shot), 0.2);
  root->setMute(0);
  EXPECT_EQ(audio.playLevel(music), 0);
  EXPECT_EQ(audio.playLevel(shot), 0);
  // A volume changed while muted stays silent until the mute is lifted.
  s.effectsVolume = 0.9;
  root->changeSettings(s);
  EXPECT_EQ(audio.playLevel(shot), 0);
  root->setMute(1);
  EXPECT_DOUBLE_EQ(audio.playLevel(music), 0.5);
  EXPECT_DOUBLE_EQ(audio.playLevel(shot), 0.9);
}

TEST_F(SettingsInGame, WithoutASettingsStoreTheDefaultsHold) {
  stage.services().settingsStore = nullptr;
  boot();
  EXPECT_EQ(root->settings, Settings{});
  EXPECT_EQ(stage.fit(), StageFit::stretch);
  Settings s;
  s.leftHanded = true;
  root->changeSettings(s);  // kept for the run, written nowhere
  EXPECT_TRUE(root->settings.leftHanded);
  EXPECT_EQ(store.stores.count(kSettingsStore), 0u);
}

}  // namespace
}  // namespace v2::testing
