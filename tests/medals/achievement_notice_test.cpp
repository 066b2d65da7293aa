#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "medals/achievement_notice.hpp"
#include "missions/scope/scope_clips.hpp"
#include "support/game_fixture.hpp"
#include "support/mission_fixture.hpp"

namespace v2::testing {
namespace {

class AwardNotice : public GameFixture {
 protected:
  void SetUp() override {
    boot();
    notice = root->addChild("achievement_mc", achievementNoticeDef());
    stage.tick();
  }
  Clip* anim() const { return notice->child("a"); }
  Clip* notice = nullptr;
};

TEST_F(AwardNotice, RestsIdleOnFrameOne) {
  EXPECT_EQ(notice->currentFrame(), 1);
  EXPECT_FALSE(notice->isPlaying());
  EXPECT_EQ(anim(), nullptr);
  // Frame 2 only stops.
  notice->gotoAndPlay(2);
  stage.runTicks(3);
  EXPECT_EQ(notice->currentFrame(), 2);
  EXPECT_FALSE(notice->isPlaying());
  EXPECT_EQ(anim(), nullptr);
}

TEST_F(AwardNotice, EachMedalFrameStopsAndShowsItsPicture) {
  const std::pair<const char*, int> frames[] = {
      {"gunnut", 4},      {"silentkiller", 6}, {"stayfocused", 8},      {"moneymaker", 10},
      {"luckycharm", 12}, {"elitehitman", 14}, {"kingofthemedals", 16}, {"safetyfirst", 18},
      {"topgun", 20},     {"vip", 22},         {"firstkill", 24}};
  for (const auto& [key, frame] : frames) {
    SCOPED_TRACE(key);
    EXPECT_EQ(notice->frameOf(key), frame);
    // Played into the frame from the one before, the frame's own script stops it.
    notice->gotoAndPlay(notice->frameOf(key) - 1);
    stage.tick();
    EXPECT_EQ(notice->currentFrame(), notice->frameOf(key));
    EXPECT_FALSE(notice->isPlaying());
    Clip* picture = notice->path("a.a2");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->currentLabel(), key);
    EXPECT_FALSE(picture->isPlaying());
  }
}

TEST_F(AwardNotice, FirstKillIsThePicturesOwnFirstFrame) {
  notice->gotoAndStop("gunnut");
  notice->gotoAndStop("firstkill");
  Clip* picture = notice->path("a.a2");
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->currentFrame(), 1);
  EXPECT_EQ(picture->currentLabel(), "firstkill");
  stage.runTicks(5);
  EXPECT_EQ(picture->currentFrame(), 1);
}

TEST_F(AwardNotice, CardDropsInHoldsThenLeavesAndStaysHidden) {
  root->gunnut();  // not earned: all guns are needed
  EXPECT_EQ(anim(), nullptr);
  root->firstkill();
  Clip* a = anim();
  ASSERT_NE(a, nullptr);
  EXPECT_LT(a->y, 0);  // it starts above its place
  stage.runTicks(notice_anim::kArrived + 2);
  EXPECT_DOUBLE_EQ(a->y, 0);
  EXPECT_DOUBLE_EQ(a->alpha, 1);
  // Held for about two and a half seconds.
  const int held = notice_anim::kLeave - notice_anim::kArrived;
  EXPECT_GE(held, 70);
  EXPECT_LE(held, 80);
  stage.runTicks(notice_anim::kLeave - notice_anim::kArrived - 4);
  EXPECT_TRUE(a->visible);
  EXPECT_DOUBLE_EQ(a->y, 0);
  stage.runTicks(notice_anim::kGone - notice_anim::kLeave + 3);
  EXPECT_FALSE(a->visible);
  EXPECT_FALSE(a->isPlaying());
  stage.runTicks(200);
  EXPECT_FALSE(a->visible);
  EXPECT_EQ(notice->currentLabel(), "firstkill");
}

TEST_F(AwardNotice, EveryAwardPlaysTheCardAfresh) {
  root->firstkill();
  stage.runTicks(150);
  ASSERT_FALSE(anim()->visible);
  root->safetyfirst();
  Clip* a = anim();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->visible);
  EXPECT_EQ(a->currentFrame(), 1);
  EXPECT_TRUE(a->isPlaying());
  EXPECT_EQ(notice->path("a.a2")->currentLabel(), "safetyfirst");
}

// A screen that holds notices coming up while a card shows sends the card
// away; it comes in afresh once the screen has gone.
TEST_F(AwardNotice, ACardShowingGoesWhenAScreenThatHoldsNoticesComesUp) {
  root->vip();
  stage.runTicks(notice_anim::kArrived + 5);
  ASSERT_TRUE(anim()->shownOnStage());
  Clip* screen = root->addChild(
      "results_like",
      ClipBuilder("results_like").holdsNotices([](const Clip&) { return true; }).build());
  for (int i = 0; i < 2 * notice_anim::kGone; ++i) {
    stage.tick();
    EXPECT_FALSE(anim()->shownOnStage()) << "tick " << i;
  }
  screen->remove();
  stage.runTicks(2);
  ASSERT_TRUE(anim()->shownOnStage());
  EXPECT_LT(anim()->currentFrame(), notice_anim::kArrived);
  stage.runTicks(notice_anim::kArrived);
  EXPECT_DOUBLE_EQ(anim()->y, 0);
}

TEST_F(AwardNotice, TakesNoInput) {
  root->vip();
  stage.runTicks(notice_anim::kArrived + 1);
  // The card lies over the top centre of the stage; touches go through it.
  for (const Point p : {Point{240, 40}, Point{140, 40}, Point{340, 20}}) {
    for (Clip* c = stage.hitTarget(p); c; c = c->parent()) EXPECT_NE(c, notice);
  }
}

// The first kill is awarded as the target falls, while the player looks
// through the scope. The medal is earned and saved at that moment; its card
// waits until the scope has gone, so it never covers the lens, and then while
// the results show, so it never covers their header: it comes in once the
// player has gone home.
class AwardInAMission : public MissionFixture {};

TEST_F(AwardInAMission, TheFirstKillsCardNeverCoversTheLens) {
  startReady(0);
  shootAt("holder.T1.s.h");
  ASSERT_TRUE(until([&] { return root->state.achievement_firstkill; }, 120));
  ASSERT_NE(stored("achievement_firstkill"), nullptr);
  EXPECT_TRUE(std::get<bool>(*stored("achievement_firstkill")));
  Clip* notice = root->child("achievement_mc");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->currentLabel(), "firstkill");

  int lensTicks = 0;
  for (int i = 0; i < 600 && onPlayFrame(); ++i) {
    const std::optional<Rect> lens = scopeGlassBox(mission());
    const Clip* a = notice->child("a");
    if (lens) {
      ++lensTicks;
      const std::optional<Rect> card = a && a->shownOnStage() ? a->stageBounds() : std::nullopt;
      EXPECT_FALSE(card && card->intersects(*lens)) << "tick " << i;
    }
    stage.tick();
  }
  // The target fell in view of the scope for a good while before the decision.
  EXPECT_GT(lensTicks, 60);
  ASSERT_FALSE(onPlayFrame());
  ASSERT_TRUE(until([&] { return root->findDeep("goHome_btn", true) != nullptr; }, 60));
  // The results come in and rest; the card keeps back all the while.
  for (int i = 0; i < 120; ++i) {
    const Clip* a = notice->child("a");
    EXPECT_FALSE(a && a->shownOnStage()) << "tick " << i;
    stage.tick();
  }
  Point home;
  ASSERT_TRUE(driver.centreOf(*root->findDeep("goHome_btn", true), home));
  driver.tap(home);
  ASSERT_TRUE(until(
      [&] {
        const Clip* a = notice->child("a");
        return a && a->shownOnStage() && a->currentFrame() >= notice_anim::kArrived;
      },
      60));
  const Clip* a = notice->child("a");
  EXPECT_DOUBLE_EQ(a->alpha, 1);
  EXPECT_DOUBLE_EQ(a->y, 0);
}

}  // namespace
}  // namespace v2::testing
