#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <variant>

#include "missions/catalogue/catalogue.hpp"
#include "missions/mission_definition.hpp"
#include "missions/mission_engine.hpp"
#include "missions/missions_scene.hpp"
#include "platform/clip.hpp"
#include "support/game_fixture.hpp"

namespace v2::testing {

// A contract played through the whole game as a player would: started from
// the dispatch with gun 1, the scope dragged by the driver, the fire button
// touched, and the real timers and checker running.
class MissionFixture : public GameFixture {
 protected:
  // Starts mission `index` and runs to its play frame.
  void start(int index) {
    boot();
    startMissionDirectly(*root, index, 1);
    ASSERT_TRUE(until([this] { return onPlayFrame(); }, 600)) << "mission " << index;
  }
  // Starts it and runs on until the opening reload has lifted the fire lock.
  void startReady(int index) {
    start(index);
    ASSERT_TRUE(until([this] { return ready(); }, 600)) << "mission " << index << " never ready";
  }
  bool onPlayFrame() {
    Clip* m = root->missionHolder();
    return m && m->currentFrame() == mission_frames::kPlay;
  }
  bool ready() { return onPlayFrame() && !root->state.shooting; }

  Clip& mission() { return *root->missionHolder(); }
  Clip* at(const std::string& path) {
    Clip* m = root->missionHolder();
    return m ? m->path(path) : nullptr;
  }
  int frameOf(const std::string& path) {
    Clip* c = at(path);
    return c ? c->currentFrame() : -1;
  }
  std::string labelOf(const std::string& path) {
    Clip* c = at(path);
    return c ? c->currentLabel() : "";
  }

  void aim(const std::string& path) {
    std::string error;
    ASSERT_TRUE(driver.aim(path, error)) << error;
  }
  void fire() {
    std::string error;
    ASSERT_TRUE(driver.fire(error)) << error;
  }
  void shootAt(const std::string& path) {
    aim(path);
    fire();
  }
  // A small mark without art at a stage point, for aiming where nobody stands.
  std::string markAt(Point p) {
    const std::string name = "mark" + std::to_string(++marks_);
    mission().addChild(name, ClipBuilder(name).shape({-1, -1, 2, 2}).build(), p.x, p.y);
    return name;
  }
  // Whether the scope's (or the rock's) circle now covers the clip at `path`.
  bool covered(const std::string& path) {
    Clip* circle = mission_engine::circle(mission());
    if (!circle) circle = mission().path("aim_holder.circle");
    Clip* z = mission().path(path);
    return circle && z && Stage::hitTest(*circle, *z);
  }

  // Ticks until `done` holds (checked before each tick); false at the limit.
  bool until(const std::function<bool()>& done, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      stage.tick();
    }
    return done();
  }
  // Ticks until the mission clip leaves its play frame; returns the ticks
  // taken (or -1 at the limit) and leaves the frame it went to in `frame`.
  int ticksToDecision(int& frame, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (!onPlayFrame()) {
        Clip* m = root->missionHolder();
        frame = m ? m->currentFrame() : 0;
        return i;
      }
      stage.tick();
    }
    frame = mission_frames::kPlay;
    return -1;
  }
  // The frame the mission clip goes to when the checker decides.
  int decided(int limit = 2000) {
    int frame = 0;
    ticksToDecision(frame, limit);
    return frame;
  }

 private:
  int marks_ = 0;
};

// One row per contract: what it takes to win it and to lose it by a
// bystander. A plain new contract is a new row (contracts 0 to 8 here, 9 on
// in tests/missions/catalogue_9to16_test.cpp).
struct Contract {
  int index;
  std::string target;     // a contract target's zone
  std::string bystander;  // a bystander's zone; empty: the contract has none
  // A flag of the game state that must be raised before the target may be
  // shot (mission 9's signature); null: none.
  bool GameState::*waitFor = nullptr;
  // A stage point where a shot hits nobody and that the controls can reach.
  Point nowhere{4, 4};
};

inline void PrintTo(const Contract& c, std::ostream* os) {
  *os << "mission " << c.index;
}

inline const Contract kContracts[] = {
    {0, "holder.T1.s.h", ""}, {1, "T1.s.h", ""},
    {2, "T1.s.h", "T2.s.h"},  {3, "lift_holder.lift1.T1.s.h", "lift_holder.lift2.T3.s.h"},
    {4, "holder.T1.s.h", ""}, {5, "T1.s.h", "T2.s.h"},
    {6, "T1.s.h", "T4.s.h"},  {7, "T2.s.h", ""},
    {8, "T2.s.h", "T1.s.h"},
};

// The checks every row of a contract table goes through, on a fresh game.
class ContractChecks : public MissionFixture {
 protected:
  // Wins it by the target: paid, counted and saved.
  void expectWonByItsTarget(const Contract& c) {
    store.stores.clear();
    startReady(c.index);
    if (c.waitFor) {
      ASSERT_TRUE(until([&] { return root->state.*c.waitFor; }, 2000));
    }
    shootAt(c.target);
    EXPECT_EQ(decided(), mission_frames::kSuccess);
    stage.runTicks(60);
    EXPECT_EQ(root->state.missionsPlayed, c.index + 1);
    EXPECT_EQ(root->state.money, 120 + findMission(c.index)->record.pay);
    EXPECT_EQ(root->state.targetseliminated, 1);
    ASSERT_NE(stored("missionsPlayed"), nullptr);
    EXPECT_EQ(std::get<double>(*stored("missionsPlayed")), c.index + 1);
  }
  // Loses it by a shot where nobody stands, then (after a retry) by the
  // bystander, if it has one.
  void expectLostByAMissOrABystander(const Contract& c) {
    startReady(c.index);
    // A corner of the scene where nobody stands.
    Clip* m = root->missionHolder();
    Clip* corner = m->addChild("nobody_here", ClipBuilder("mark").shape({0, 0, 2, 2}).build(),
                               c.nowhere.x, c.nowhere.y);
    ASSERT_NE(corner, nullptr);
    shootAt("nobody_here");
    EXPECT_EQ(decided(), mission_frames::kFail);
    EXPECT_EQ(root->state.missionfails, 1);
    if (c.bystander.empty()) return;
    tapClip("retry_btn");
    ASSERT_TRUE(until([this] { return ready(); }, 600));
    shootAt(c.bystander);
    EXPECT_EQ(decided(), mission_frames::kFail);
    EXPECT_EQ(root->state.civilianskilled, 1);
    EXPECT_EQ(root->state.missionsPlayed, c.index);
  }
};

}  // namespace v2::testing
