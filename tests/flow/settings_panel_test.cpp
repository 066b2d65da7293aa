#include <gtest/gtest.h>

#include "content/settings_art.hpp"
#include "flow/settings_panel.hpp"
#include "platform/key_shortcut.hpp"
#include "settings/settings.hpp"
#include "support/game_fixture.hpp"
#include "support/mission_fixture.hpp"

namespace v2::testing {
namespace {

namespace L = settings_layout;
namespace F = settings_panel;

// The game at its main menu with a settings store of its own, and the panel
// opened from the menu's gear.
class SettingsPanel : public GameFixture {
 protected:
  SettingsPanel() { stage.services().settingsStore = &settingsStore; }

  void openFromMenu() {
    boot();
    stage.runTicks(200);  // past the age warning
    tapClip("settings_btn");
    stage.runTicks(12);
    ASSERT_EQ(panel().currentFrame(), F::kOpen);
  }
  Clip& panel() { return clip("settings_mc"); }
  // A stage point inside a control of the panel, `along` of its width.
  Point pointIn(const Rect& control, double along) {
    return {L::kPanel.x + control.x + along * control.width,
            L::kPanel.y + control.y + control.height / 2};
  }
  Point knobAt(const Rect& slider, double value) {
    return pointIn(slider,
                   (L::kKnobRadius + value * (slider.width - 2 * L::kKnobRadius)) / slider.width);
  }
  Settings stored() { return loadSettings(settingsStore); }

  MemoryStore settingsStore;
};

TEST_F(SettingsPanel, TheMenuGearOverlapsNoOtherControl) {
  boot();
  stage.runTicks(200);
  Clip& gear = clip("settings_btn");
  ASSERT_TRUE(gear.shownOnStage());
  for (const char* other : {"continue_btnPress", "newgame_btn", "credits_btn", "fb_btn",
                            "varnley1_btn", "achievements_mc", "continue_btn", "credits_slot"}) {
    EXPECT_FALSE(Stage::hitTest(gear, clip(other))) << other;
  }
}

TEST_F(SettingsPanel, OpensFromTheMenuAndItsDimLayerTakesEveryTouch) {
  openFromMenu();
  EXPECT_TRUE(clip("settings_bg").shownOnStage());
  tapClip("newgame_btn");  // under the dim layer
  stage.runTicks(40);
  EXPECT_EQ(root->currentFrame(), scenes::kMenuFrame);
  tapClip("close_btn");
  stage.runTicks(10);
  EXPECT_EQ(panel().currentFrame(), F::kRest);
  EXPECT_EQ(driver.find("settings_bg"), nullptr);
  // The menu answers again.
  tapClip("newgame_btn");
  stage.runTicks(40);
  EXPECT_NE(root->currentFrame(), scenes::kMenuFrame);
}

TEST_F(SettingsPanel, DraggingASliderSetsItsVolumeAtOnceAndWritesItWhenLetGo) {
  openFromMenu();
  const int writes = settingsStore.writes;
  const int clicks = audio.playCount("click");
  driver.press(knobAt(L::kMusic, 1));
  stage.runTicks(1);
  driver.move(knobAt(L::kMusic, 0.5));
  stage.runTicks(2);
  EXPECT_DOUBLE_EQ(root->settings.musicVolume, 0.5);
  EXPECT_DOUBLE_EQ(audio.mixVolume(MixChannel::music), 0.5);
  EXPECT_EQ(settingsStore.writes, writes) << "nothing is written while the finger is down";
  // Past the end of the track it holds at silence.
  driver.move({L::kPanel.x + L::kMusic.x - 40, 160});
  stage.runTicks(2);
  EXPECT_EQ(root->settings.musicVolume, 0);
  driver.move(knobAt(L::kMusic, 0.25));
  driver.release(knobAt(L::kMusic, 0.25));
  stage.runTicks(2);
  EXPECT_DOUBLE_EQ(stored().musicVolume, 0.25);
  EXPECT_EQ(stored().effectsVolume, 1);
  EXPECT_EQ(settingsStore.writes, writes + 1);
  EXPECT_EQ(audio.playCount("click"), clicks + 1);
  EXPECT_DOUBLE_EQ(audio.mixVolume(MixChannel::effects), 1);
}

TEST_F(SettingsPanel, ATouchOnTheTrackMovesTheKnobThere) {
  openFromMenu();
  driver.tap(knobAt(L::kEffects, 0.3));
  stage.runTicks(2);
  EXPECT_DOUBLE_EQ(root->settings.effectsVolume, 0.3);
  EXPECT_DOUBLE_EQ(stored().effectsVolume, 0.3);
  EXPECT_DOUBLE_EQ(audio.mixVolume(MixChannel::effects), 0.3);
}

TEST_F(SettingsPanel, ATapOnAToggleChoosesTheHalfItLandsOn) {
  openFromMenu();
  struct Step {
    const Rect& toggle;
    double along;
    bool leftHanded;
    StageFit fit;
  };
  const Step steps[] = {
      {L::kHand, 0.25, true, StageFit::stretch},
      {L::kHand, 0.3, true, StageFit::stretch},  // the chosen half again: no change
      {L::kFit, 0.75, true, StageFit::proportional},
      {L::kHand, 0.8, false, StageFit::proportional},
      {L::kFit, 0.1, false, StageFit::stretch},
  };
  for (const Step& s : steps) {
    driver.tap(pointIn(s.toggle, s.along));
    stage.runTicks(2);
    EXPECT_EQ(root->settings.leftHanded, s.leftHanded) << s.along;
    EXPECT_EQ(root->settings.fit, s.fit) << s.along;
    EXPECT_EQ(stage.fit(), s.fit);
    EXPECT_EQ(stored(), root->settings);
  }
}

// The keys reach the panel too: the arrows move between its controls, Enter
// flips a toggle and steps a slider down a quarter, round from silence.
TEST_F(SettingsPanel, EnterFlipsTogglesAndStepsSliders) {
  openFromMenu();
  auto focusOn = [&](const char* name) {
    for (int i = 0; i < 12 && !(stage.focused() && stage.focused()->name() == name); ++i) {
      stage.keyDown(Stage::Key::Down);
      stage.keyUp(Stage::Key::Down);
      stage.tick();
    }
    ASSERT_TRUE(stage.focused());
    ASSERT_EQ(stage.focused()->name(), name);
  };
  auto enter = [&] {
    stage.keyDown(Stage::Key::Enter);
    stage.keyUp(Stage::Key::Enter);
    stage.runTicks(2);
  };
  focusOn("hand_toggle");
  enter();
  EXPECT_TRUE(root->settings.leftHanded);
  enter();
  EXPECT_FALSE(root->settings.leftHanded);
  EXPECT_FALSE(stored().leftHanded);
  stage.keyDown(Stage::Key::Up);
  stage.keyUp(Stage::Key::Up);
  stage.tick();
  ASSERT_TRUE(stage.focused());
  ASSERT_EQ(stage.focused()->name(), "effects_slider");
  const double steps[] = {0.75, 0.5, 0.25, 0, 1};
  for (double expected : steps) {
    enter();
    EXPECT_DOUBLE_EQ(root->settings.effectsVolume, expected);
    EXPECT_DOUBLE_EQ(stored().effectsVolume, expected);
  }
}

// From a mission: the in-mission menu's gear opens the panel over it, and a
// hand chosen there moves the fire button at once.
class SettingsFromMission : public MissionFixture {
 protected:
  SettingsFromMission() { stage.services().settingsStore = &settingsStore; }
  MemoryStore settingsStore;
};

TEST_F(SettingsFromMission, TheInMissionMenuOpensThePanelAndTheFireButtonMoves) {
  startReady(6);
  tapClip("mission_holder.menu_opener.open_menu");
  stage.runTicks(25);
  tapClip("settings_btn");
  stage.runTicks(12);
  ASSERT_EQ(clip("settings_mc").currentFrame(), F::kOpen);
  const double rightX = clip("mission_holder.firebtn").localToStage({0, 0}).x;
  driver.tap({L::kPanel.x + L::kHand.x + 20, L::kPanel.y + L::kHand.y + 10});
  stage.runTicks(2);
  EXPECT_TRUE(root->settings.leftHanded);
  EXPECT_LT(clip("mission_holder.firebtn").localToStage({0, 0}).x, rightX);
  EXPECT_EQ(store.stores.count(kSettingsStore), 0u) << "never in the save's store";
}

// Escape stands in for the menu button only while a tap could reach it: under
// the panel (and under the menu's own dim layer) it leaves the menu alone.
TEST_F(SettingsFromMission, EscapeNeverWorksTheMenuUnderThePanel) {
  const std::vector<EventKind> esc{EventKind::Press, EventKind::Release, EventKind::Click};
  startReady(6);
  Clip& opener = clip("mission_holder.menu_opener");
  ASSERT_EQ(opener.currentFrame(), 1);
  EXPECT_TRUE(pressShortcut(stage, "open_menu", esc)) << "uncovered, Escape opens the menu";
  stage.runTicks(25);
  const int open = opener.currentFrame();
  ASSERT_GT(open, 1);
  tapClip("settings_btn");
  stage.runTicks(12);
  ASSERT_EQ(clip("settings_mc").currentFrame(), F::kOpen);

  EXPECT_FALSE(pressShortcut(stage, "open_menu", esc));
  stage.runTicks(5);
  EXPECT_EQ(opener.currentFrame(), open) << "the menu under the panel stays as it was";
  EXPECT_EQ(clip("settings_mc").currentFrame(), F::kOpen);

  // Closed again, the panel hands the keys back to what shows.
  tapClip("settings_mc.panel_mc.close_btn");
  stage.runTicks(10);
  ASSERT_EQ(clip("settings_mc").currentFrame(), F::kRest);
  tapClip("mission_holder.menu_opener.menu_mc.close_menu");
  stage.runTicks(15);
  ASSERT_EQ(opener.currentFrame(), 1);
  EXPECT_TRUE(pressShortcut(stage, "open_menu", esc));
  stage.runTicks(1);
  EXPECT_GT(opener.currentFrame(), 1);
}

}  // namespace
}  // namespace v2::testing
