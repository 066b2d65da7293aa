/*
 * Places a medal cabinet on the booted game's root clip, taps its buttons and reads back which
 * covers, frames and hint it shows. Frame 1 is the closed cabinet and frame 2 the open one. The
 * game state has to be set before open(), because opening is the moment when covers and hint are
 * decided from it. A test calls place() first, then alternates open() and close().
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "medals/medal_cabinet.hpp"
#include "support/game_fixture.hpp"

namespace v2::testing {
namespace {

// The cover over each medal's slot.
const std::pair<const char*, const char*> kCovers[] = {
    {"ac1", "safetyfirst"},   {"ac2", "firstkill"},       {"ac3", "stayfocused"},
    {"ac4", "vip"},           {"ac5", "topgun"},          {"ac6", "gunnut"},
    {"ac7", "luckycharm"},    {"ac8", "moneymaker"},      {"ac9", "elitehitman"},
    {"ac10", "silentkiller"}, {"ac11", "kingofthemedals"}};

class Cabinet : public GameFixture {
 protected:
  // Only the game is booted here; the cabinet pointer stays null until a test calls place().
  void SetUp() override { boot(); }
  // A fresh cabinet of the variant in place of the last one.
  void place(bool withHint, double x = 0, double y = 0) {
    // The old clip goes first, so that the path "cabinet" used by the taps names just the new one.
    // The game state is not reset, so flags set for an earlier cabinet carry over.
    if (cabinet) cabinet->remove();
    cabinet = root->addChild("cabinet", medalCabinetDef(withHint), x, y);
    stage.tick();
  }
  // Needs a closed cabinet, since the button is gone once frame 2 is reached.
  void open() { tapClip("cabinet.achievements_btn"); }
  void close() { tapClip("cabinet.exit_achiev"); }
  std::set<std::string> coveredMedals() {
    std::set<std::string> out;
    for (const auto& [cover, key] : kCovers) {
      Clip* c = cabinet->child(cover);
      // A cover that is absent counts like a hidden one, so the result means something only while
      // the cabinet is open.
      if (c && c->visible) out.insert(key);
    }
    return out;
  }
  // Null in the variant without the hint.
  Clip* hint() { return cabinet->child("trophyMessageone"); }

  Clip* cabinet = nullptr;
};

TEST_F(Cabinet, TrophyOpensAndCloseShutsIt) {
  place(false);
  EXPECT_EQ(cabinet->currentFrame(), 1);
  EXPECT_FALSE(cabinet->isPlaying());
  EXPECT_EQ(cabinet->child("ac1"), nullptr);
  open();
  EXPECT_EQ(cabinet->currentFrame(), 2);
  EXPECT_FALSE(cabinet->isPlaying());
  // The button belongs to frame 1 only, and closing has to bring it back or the cabinet could not
  // be opened twice.
  EXPECT_EQ(cabinet->child("achievements_btn"), nullptr);
  close();
  EXPECT_EQ(cabinet->currentFrame(), 1);
  EXPECT_FALSE(cabinet->isPlaying());
  ASSERT_NE(cabinet->child("achievements_btn"), nullptr);
  open();
  EXPECT_EQ(cabinet->currentFrame(), 2);
}

TEST_F(Cabinet, CoversHideExactlyTheEarnedMedals) {
  const std::vector<std::set<std::string>> earnedSets = {
      {},
      {"firstkill"},
      {"safetyfirst", "firstkill"},
      {"topgun", "gunnut"},
      {"stayfocused", "vip", "elitehitman"},
      {"luckycharm", "moneymaker", "silentkiller", "kingofthemedals"},
  };
  place(false);
  for (const auto& earned : earnedSets) {
    SCOPED_TRACE(earned.size());
    // Writes false as well as true, so medals of the previous set do not linger. With topgun and
    // gunnut earned, the other nine covers are expected.
    for (const auto& [cover, key] : kCovers) achievement(root->state, key) = earned.count(key) > 0;
    open();
    std::set<std::string> expected;
    for (const auto& [cover, key] : kCovers) {
      if (!earned.count(key)) expected.insert(key);
    }
    EXPECT_EQ(coveredMedals(), expected);
    close();
  }
}

TEST_F(Cabinet, CoversRefreshOnlyWhenOpened) {
  place(false);
  open();
  EXPECT_TRUE(cabinet->child("ac2")->visible);
  root->state.achievement_firstkill = true;  // earned while open
  // Ticks alone must not update the covers.
  stage.runTicks(5);
  EXPECT_TRUE(cabinet->child("ac2")->visible);
  close();
  open();
  EXPECT_FALSE(cabinet->child("ac2")->visible);
  // A cover hidden before is shown again when its medal is not earned.
  root->state.achievement_firstkill = false;
  close();
  open();
  EXPECT_TRUE(cabinet->child("ac2")->visible);
}

TEST_F(Cabinet, OpenCabinetIsModalOverTheWholeStageWhereverItSits) {
  place(false, 400, 250);
  open();
  ASSERT_EQ(cabinet->currentFrame(), 2);
  // Every touch lands in the cabinet, over the menu's own buttons too.
  for (const Point p : {Point{5, 5}, Point{240, 160}, Point{385, 199}, Point{475, 315}}) {
    Clip* target = stage.hitTarget(p);
    bool inCabinet = false;
    // Climbs from the clip hit to the root looking for the cabinet. A touch that hits nothing
    // leaves the flag false and fails too.
    for (Clip* c = target; c; c = c->parent()) inCabinet = inCabinet || c == cabinet;
    EXPECT_TRUE(inCabinet) << p.x << "," << p.y;
  }
  // The covers are on the stage's panel, not around the button.
  const auto first = cabinet->child("ac1")->stageBounds();
  ASSERT_TRUE(first.has_value());
  // The cabinet sits at 400, 250, so a cover laid out around it would lie far beyond 100.
  EXPECT_LT(first->x, 100);
  EXPECT_LT(first->y, 100);
  tapClip("newgame_btn");
  EXPECT_EQ(root->currentFrame(), scenes::kMenuFrame);
  close();
  EXPECT_EQ(cabinet->currentFrame(), 1);
}

// The hint needs all three: the variant that has it, exactly one mission played and the flag still
// unset. Two missions played is already too late.
TEST_F(Cabinet, FirstMedalHintShowsOncePerRunAtTheFirstMission) {
  struct Case {
    bool variant;
    double missionsPlayed;
    bool shownBefore;
    bool shows;
  };
  const Case cases[] = {
      {true, 1, false, true},  {true, 1, true, false},   {true, 0, false, false},
      {true, 2, false, false}, {false, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "variant " << c.variant << ", missions "
                                      << c.missionsPlayed << ", shown " << c.shownBefore);
    // A new cabinet per case puts the hint back at rest, so one left playing by the case before
    // cannot affect this one.
    place(c.variant);
    root->state.missionsPlayed = c.missionsPlayed;
    root->state.trophymessageShown = c.shownBefore;
    open();
    if (!c.variant) {
      EXPECT_EQ(hint(), nullptr);
      EXPECT_FALSE(root->state.trophymessageShown);
      continue;
    }
    ASSERT_NE(hint(), nullptr);
    EXPECT_EQ(hint()->isPlaying(), c.shows);
    EXPECT_EQ(hint()->currentFrame(), c.shows ? 2 : 1);
    // The flag is set by showing the hint and is never cleared by opening: case one turns it from
    // false to true, case two keeps it true, and the others leave it false.
    EXPECT_EQ(root->state.trophymessageShown, c.shownBefore || c.shows);
  }
}

TEST_F(Cabinet, HintPlaysThroughOnceAndRestsAgain) {
  place(true);
  root->state.missionsPlayed = 1;
  open();
  ASSERT_TRUE(hint()->isPlaying());
  stage.runTicks(cabinet_hint::kHintLast);
  EXPECT_EQ(hint()->currentFrame(), 1);
  EXPECT_FALSE(hint()->isPlaying());
  close();
  open();
  EXPECT_EQ(hint()->currentFrame(), 1);
  // One mission is still the count here, so it is the flag set by the first opening that keeps the
  // hint at rest.
  EXPECT_FALSE(hint()->isPlaying());
}

}  // namespace
}  // namespace v2::testing
