#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "medals/achievement_notice.hpp"
#include "support/game_fixture.hpp"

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

TEST_F(AwardNotice, TakesNoInput) {
  root->vip();
  stage.runTicks(notice_anim::kArrived + 1);
  // The card lies over the top centre of the stage; touches go through it.
  for (const Point p : {Point{240, 40}, Point{140, 40}, Point{340, 20}}) {
    for (Clip* c = stage.hitTarget(p); c; c = c->parent()) EXPECT_NE(c, notice);
  }
}

}  // namespace
}  // namespace v2::testing
