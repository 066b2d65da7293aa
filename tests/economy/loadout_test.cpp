#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "content/loadout_art.hpp"
#include "content/ui_clips.hpp"
#include "economy/loadout.hpp"
#include "game/game_root.hpp"
#include "game/gun_table.hpp"
#include "platform/clip.hpp"
#include "platform/headless/recording_audio.hpp"
#include "platform/stage.hpp"

namespace v2 {
namespace {

namespace L = loadout_layout;
constexpr int kFinger = 0;
constexpr const char* kNotOwned = "You don't own this weapon!";

// A root holding a stand-in for the apartment clip: frame 1 empty, frame 2
// the weapon-selection view with the three loadout clips and a start button,
// placed where the apartment places them.
class LoadoutTest : public ::testing::Test {
 protected:
  LoadoutTest() : stage(Services{&audio, nullptr, nullptr, nullptr}) {
    const auto stop = [](Clip& c) { c.stop(); };
    ClipBuilder view("weapon_select");
    view.frames(2).script(1, stop).script(2, stop);
    view.place("wpns_scroll_holder", weaponStripHolderDef(), 2, 2, L::kStripHolder.x,
               L::kStripHolder.y);
    view.place("select_info", selectInfoDef(), 2, 2, L::kSelectInfo.x, L::kSelectInfo.y);
    view.place("start_btn",
               makeButtonDef("start_btn", L::kStartButton.width, L::kStartButton.height,
                             [](Canvas&, bool) {}),
               2, 2, L::kStartButton.x, L::kStartButton.y);
    view.place("warning", starterRifleWarningDef(), 2, 2, L::kWarning.x, L::kWarning.y);
    ClipBuilder r("test_root");
    r.script(1, stop).place("appartment", view.build(), 1, 1);
    auto root = std::make_shared<GameRoot>(r.build(), &stage);
    stage.setRoot(root);
    g = root.get();
  }

  GameState& state() { return g->state; }
  Clip& view() { return *g->child("appartment"); }
  Clip& at(const std::string& path) {
    Clip* c = view().path(path);
    if (!c) throw std::runtime_error("no clip " + path);
    return *c;
  }
  Clip& strip() { return at("wpns_scroll_holder.wpns_scroll"); }
  Clip& info() { return at("select_info"); }
  Clip& equipBtn() { return at("select_info.equip_btn"); }
  Clip& marker() { return at("wpns_scroll_holder.wpns_scroll.equipped_mc"); }
  Clip& warning() { return at("warning"); }
  bool startShown() { return at("start_btn").visible; }

  // Enters the view afresh, as the apartment does on each visit.
  void open() {
    view().gotoAndStop(1);
    view().gotoAndStop(2);
    stage.tick();
  }
  void own(int n) { gunOwn(state(), n) = true; }
  // Equips gun n in the record as an earlier visit would have left it.
  void equippedBefore(int n) {
    state().equippedGunID = "gun" + std::to_string(n);
    for (int k = 1; k <= 10; ++k) gunEquipped(state(), k) = k == n;
  }

  Point centreOf(Clip& c) { return c.stageBounds()->center(); }
  Point gunCentre(int n) { return centreOf(*strip().child("gun" + std::to_string(n))); }
  void pointer(Stage::PointerKind kind, Point p) {
    stage.pointer(kind, kFinger, p.x, p.y);
    stage.tick();
  }
  // Down and up in one tick.
  void tap(Point p) {
    stage.pointer(Stage::PointerKind::Down, kFinger, p.x, p.y);
    stage.pointer(Stage::PointerKind::Up, kFinger, p.x, p.y);
    stage.tick();
  }
  void tapGun(int n) { tap(gunCentre(n)); }
  void pressEquip() { tap(centreOf(equipBtn())); }
  // Lets the strip's 100 ms timers run out.
  void settle() { stage.runTicks(Stage::ticksForMs(2 * kTapMs)); }

  // The one gun whose equipped flag is set, or -1 unless there is exactly one.
  int onlyEquippedFlag() {
    int found = -1;
    for (int k = 1; k <= 10; ++k) {
      if (!gunEquipped(state(), k)) continue;
      if (found != -1) return -1;
      found = k;
    }
    return found;
  }

  RecordingAudio audio;
  Stage stage;
  GameRoot* g = nullptr;
};

TEST_F(LoadoutTest, OpensOnTheEquippedGunWithItSelected) {
  own(6);
  equippedBefore(6);
  state().selectID = "gun2";  // left over from another visit
  open();
  EXPECT_EQ(info().currentLabel(), "gun6");
  EXPECT_FALSE(info().isPlaying());
  EXPECT_EQ(state().selectID, "gun6");
  EXPECT_EQ(marker().currentLabel(), "gun6equipped");
  EXPECT_EQ(onlyEquippedFlag(), 6);
  EXPECT_GE(equipBtn().currentFrame(), 2) << "the equipped gun shows the equipped look";
  EXPECT_EQ(strip().child("color")->currentFrame(), 1) << "no highlight before a tap";
  EXPECT_TRUE(at("wpns_scroll_holder.more_wpns").visible);
}

TEST_F(LoadoutTest, OwnedMarksShowOnFrameThreeAndStayWhileAGunIsHighlighted) {
  own(2);
  own(5);
  open();
  Clip& color = *strip().child("color");
  const auto markFrame = [&](int n) {
    return color.child("gun" + std::to_string(n) + "ownshow")->currentFrame();
  };
  EXPECT_EQ(markFrame(1), 3);
  EXPECT_EQ(markFrame(2), 3);
  EXPECT_EQ(markFrame(5), 3);
  EXPECT_EQ(markFrame(3), 1);
  EXPECT_EQ(markFrame(10), 1);
  tapGun(3);
  stage.runTicks(3);
  EXPECT_EQ(color.currentLabel(), "gun3select");
  EXPECT_FALSE(color.isPlaying());
  EXPECT_EQ(markFrame(5), 3);
  EXPECT_EQ(markFrame(3), 1);
}

TEST_F(LoadoutTest, TappingAGunNotOwnedShowsTheMessageAndHidesEquip) {
  open();
  tapGun(4);
  EXPECT_EQ(info().currentLabel(), "gun4");
  EXPECT_FALSE(info().isPlaying());
  EXPECT_EQ(state().selectID, "gun4");
  EXPECT_EQ(strip().child("color")->currentLabel(), "gun4select");
  EXPECT_EQ(at("select_info.message_box").text, kNotOwned);
  EXPECT_FALSE(equipBtn().visible);
}

TEST_F(LoadoutTest, TappingAnOwnedGunClearsTheMessageAndShowsEquip) {
  own(2);
  open();
  tapGun(4);
  settle();
  tapGun(2);
  EXPECT_EQ(info().currentLabel(), "gun2");
  EXPECT_EQ(at("select_info.message_box").text, "");
  EXPECT_TRUE(equipBtn().visible);
  EXPECT_EQ(equipBtn().currentFrame(), 1) << "gun 2 is not the equipped one";
  EXPECT_FALSE(equipBtn().isPlaying());
  EXPECT_EQ(state().equippedGunID, "gun1") << "selecting is not equipping";
}

TEST_F(LoadoutTest, EquipSetsTheGunTheMarkerAndExactlyOneFlag) {
  own(3);
  open();
  tapGun(3);
  settle();
  pressEquip();
  EXPECT_EQ(state().equippedGunID, "gun3");
  EXPECT_EQ(onlyEquippedFlag(), 3);
  EXPECT_EQ(marker().currentLabel(), "gun3equipped");
  EXPECT_GE(equipBtn().currentFrame(), 2);
  stage.runTicks(kEquipButtonFrames + 5);
  EXPECT_EQ(equipBtn().currentFrame(), kEquipButtonFrames) << "holds the equipped look";
  EXPECT_FALSE(equipBtn().isPlaying());

  // Pressing it again changes nothing but the button's look.
  pressEquip();
  EXPECT_EQ(state().equippedGunID, "gun3");
  EXPECT_EQ(onlyEquippedFlag(), 3);
  EXPECT_LT(equipBtn().currentFrame(), kEquipButtonFrames);
}

TEST_F(LoadoutTest, ReopeningOpensOnTheGunEquippedLastTime) {
  own(3);
  open();
  tapGun(3);
  settle();
  pressEquip();
  settle();
  open();
  EXPECT_EQ(info().currentLabel(), "gun3");
  EXPECT_EQ(state().selectID, "gun3");
  EXPECT_GE(equipBtn().currentFrame(), 2);
  EXPECT_TRUE(equipBtn().visible);
  EXPECT_EQ(marker().currentLabel(), "gun3equipped");
  EXPECT_EQ(onlyEquippedFlag(), 3);
}

TEST_F(LoadoutTest, EquipBeforeAnyTapKeepsTheEquippedGun) {
  own(4);
  equippedBefore(4);
  state().selectID = "gun7";
  open();
  pressEquip();
  EXPECT_EQ(state().equippedGunID, "gun4");
  EXPECT_EQ(onlyEquippedFlag(), 4);
  EXPECT_EQ(marker().currentLabel(), "gun4equipped");
}

// A touch selects only if it is released within 100 ms of the press.
TEST_F(LoadoutTest, OnlyAQuickTouchSelects) {
  struct Case {
    int holdTicks;  // ticks between the press's tick and the release's tick
    bool selects;
  };
  for (const Case& k :
       {Case{0, true}, Case{1, true}, Case{2, true}, Case{4, false}, Case{12, false}}) {
    SCOPED_TRACE(k.holdTicks);
    open();
    const Point p = gunCentre(3);
    if (k.holdTicks == 0) {
      tap(p);
    } else {
      pointer(Stage::PointerKind::Down, p);
      stage.runTicks(k.holdTicks - 1);
      pointer(Stage::PointerKind::Up, p);
    }
    EXPECT_EQ(state().selectID, k.selects ? "gun3" : "gun1");
    EXPECT_EQ(info().currentLabel(), k.selects ? "gun3" : "gun1");
    settle();
  }
}

TEST_F(LoadoutTest, ALongPressDragsSelectsNothingAndLeavesTheButtonsDeafForAMoment) {
  open();
  const Point p = gunCentre(3);
  pointer(Stage::PointerKind::Down, p);
  EXPECT_FALSE(at("wpns_scroll_holder.more_wpns").visible);
  stage.runTicks(5);
  pointer(Stage::PointerKind::Move, {p.x, p.y - 40});
  EXPECT_DOUBLE_EQ(strip().y, -40);
  pointer(Stage::PointerKind::Up, {p.x, p.y - 40});
  EXPECT_EQ(state().selectID, "gun1");
  EXPECT_EQ(info().currentLabel(), "gun1");
  EXPECT_EQ(strip().child("color")->currentFrame(), 1);
  EXPECT_EQ(stage.dragging(), nullptr);

  // Still deaf just after the release; listening again 100 ms later.
  tapGun(2);
  EXPECT_EQ(state().selectID, "gun1");
  settle();
  tapGun(2);
  EXPECT_EQ(state().selectID, "gun2");
  EXPECT_FALSE(at("wpns_scroll_holder.more_wpns").visible) << "hidden for the view's life";
}

TEST_F(LoadoutTest, TheStripMovesOnlyVerticallyWithinItsRange) {
  open();
  // Each stroke stays inside the window (above and below it the rack's
  // covers take the finger off the strip).
  const Point p = gunCentre(5);
  pointer(Stage::PointerKind::Down, p);
  pointer(Stage::PointerKind::Move, {p.x + 60, p.y + 20});
  EXPECT_DOUBLE_EQ(strip().x, -92);
  EXPECT_DOUBLE_EQ(strip().y, 0);
  pointer(Stage::PointerKind::Move, {p.x - 50, p.y - 120});
  EXPECT_DOUBLE_EQ(strip().x, -92);
  EXPECT_DOUBLE_EQ(strip().y, -120);
  pointer(Stage::PointerKind::Up, {p.x - 50, p.y - 120});
  settle();
  pointer(Stage::PointerKind::Down, p);
  pointer(Stage::PointerKind::Move, {p.x + 40, p.y - 200});
  EXPECT_DOUBLE_EQ(strip().x, -92);
  EXPECT_DOUBLE_EQ(strip().y, -250);
  pointer(Stage::PointerKind::Up, {p.x + 40, p.y - 200});
  // At the far end the last gun sits at the bottom of the window.
  EXPECT_DOUBLE_EQ(strip().child("gun10")->stageBounds()->bottom(),
                   L::kStripHolder.y + L::kStripWindow.bottom());
}

TEST_F(LoadoutTest, TheFingerLeavingTheStripEndsTheDrag) {
  open();
  const Point p = gunCentre(5);
  pointer(Stage::PointerKind::Down, p);
  stage.runTicks(5);
  // Down past the window onto the rack's bottom rail: the strip is at its
  // top end already, so the finger leaves it.
  pointer(Stage::PointerKind::Move, {p.x, L::kStripHolder.y + L::kStripWindow.bottom() + 4});
  EXPECT_EQ(stage.dragging(), nullptr);
  pointer(Stage::PointerKind::Move, {p.x, p.y - 100});
  EXPECT_DOUBLE_EQ(strip().y, 0);
  pointer(Stage::PointerKind::Up, {p.x, p.y - 100});
  settle();
  tapGun(2);
  EXPECT_EQ(state().selectID, "gun2") << "the buttons listen again after the leave";
}

// Equipping applies the starter-rifle rule from five missions on.
TEST_F(LoadoutTest, StarterRifleRuleOnEquip) {
  struct Case {
    double missions;
    int gun;
    bool startBefore;
    bool startAfter;
    bool warningPlays;
  };
  const Case cases[] = {
      {4, 1, true, true, false},    // below five: gun 1 still does
      {4, 2, false, false, false},  // below five the start button is not touched
      {5, 1, true, false, true},   {5, 2, false, true, false}, {12, 1, true, false, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.missions << " missions, gun " << k.gun);
    state().missionsPlayed = k.missions;
    own(2);
    equippedBefore(1);
    open();
    at("start_btn").visible = k.startBefore;
    if (k.gun != 1) tapGun(k.gun);
    settle();
    pressEquip();
    EXPECT_EQ(state().equippedGunID, "gun" + std::to_string(k.gun));
    EXPECT_EQ(startShown(), k.startAfter);
    EXPECT_EQ(warning().isPlaying(), k.warningPlays);
    if (!k.warningPlays) {
      EXPECT_EQ(warning().currentFrame(), 1);
    }
  }
}

TEST_F(LoadoutTest, EquippingAnotherGunEndsTheWarningAtOnce) {
  state().missionsPlayed = 5;
  own(2);
  open();
  pressEquip();
  stage.runTicks(20);
  ASSERT_TRUE(warning().isPlaying());
  ASSERT_FALSE(startShown());
  tapGun(2);
  settle();
  pressEquip();
  EXPECT_TRUE(startShown());
  EXPECT_EQ(warning().currentFrame(), 1);
  EXPECT_FALSE(warning().isPlaying());
}

// With gun 1 no longer equipped, a playing warning ends itself at its next
// checkpoint: it goes to frame 1, stops and shows the start button.
TEST_F(LoadoutTest, TheWarningEndsAtItsNextCheckpoint) {
  struct Case {
    int from;        // the warning's frame when the flags change
    int checkpoint;  // where it ends
  };
  for (const Case& k :
       {Case{3, 14}, Case{14, 28}, Case{101, 110}, Case{173, 179}, Case{180, 188}}) {
    SCOPED_TRACE(k.from);
    state().missionsPlayed = 5;
    equippedBefore(1);
    open();
    pressEquip();
    while (warning().currentFrame() != k.from) stage.tick();
    // The marker is what sets the flags; sending it elsewhere leaves the
    // warning to notice by itself.
    marker().gotoAndStop("gun2equipped");
    ASSERT_FALSE(state().gun1equipped);
    stage.runTicks(k.checkpoint - k.from - 1);
    EXPECT_EQ(warning().currentFrame(), k.checkpoint - 1);
    EXPECT_TRUE(warning().isPlaying());
    EXPECT_FALSE(startShown());
    stage.tick();
    EXPECT_EQ(warning().currentFrame(), 1);
    EXPECT_FALSE(warning().isPlaying());
    EXPECT_TRUE(startShown());
    stage.runTicks(30);
    EXPECT_EQ(warning().currentFrame(), 1);
  }
}

TEST_F(LoadoutTest, TheWarningLoopsFromItsLastFrameToFrameTwo) {
  state().missionsPlayed = 5;
  open();
  pressEquip();
  while (warning().currentFrame() != kWarningFrames - 1) stage.tick();
  stage.tick();
  EXPECT_EQ(warning().currentFrame(), 2);
  EXPECT_TRUE(warning().isPlaying());
  EXPECT_FALSE(startShown());
}

// The panel's figures follow from the gun table at 30 frames a second:
// the fire cycle is frames 2..last, the reload runs from its first frame to
// the frame on which the gun may fire again.
TEST(LoadoutFigures, FireAndReloadRhythm) {
  struct Case {
    int gun;
    const char* fire;
    const char* reload;
  };
  for (const Case& k : {Case{1, "1.2 s", "1.0 s"}, Case{5, "0.6 s", "1.0 s"},
                        Case{6, "1.2 s", "1.8 s"}, Case{10, "0.4 s", "1.0 s"}}) {
    SCOPED_TRACE(k.gun);
    const GunRhythm r = gunRhythm(gunData(k.gun));
    EXPECT_EQ(formatSeconds(r.fireSeconds), k.fire);
    EXPECT_EQ(formatSeconds(r.reloadSeconds), k.reload);
  }
}

}  // namespace
}  // namespace v2
