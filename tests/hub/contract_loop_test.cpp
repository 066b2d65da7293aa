#include <gtest/gtest.h>

#include <functional>

#include "hub/apartment_clip.hpp"
#include "hub/computer_mail.hpp"
#include "missions/catalogue/catalogue.hpp"
#include "missions/mission_builder.hpp"
#include "support/game_fixture.hpp"

namespace v2::testing {
namespace {

// The game's main loop as a player plays it: from the saved game into the
// apartment, the mail, the rifle, the contract and back home, again and again.
class ContractLoop : public GameFixture {
 protected:
  // Ticks until `done` holds; false if it never does within `limit` ticks.
  bool runUntil(const std::function<bool()>& done, int limit = 1200) {
    for (int i = 0; i < limit && !done(); ++i) stage.tick();
    return done();
  }
  Clip* apartment() { return root->child("appartment"); }
  bool atView(int frame) {
    Clip* a = apartment();
    return a && a->currentFrame() == frame && !a->isPlaying();
  }
  bool missionReady() {
    Clip* m = root->missionHolder();
    return m && m->currentFrame() == mission_frames::kPlay && !root->state.shooting;
  }
};

TEST_F(ContractLoop, ThreeContractsFromASaveAtStepZero) {
  SaveLoad::save(GameState{}, store);
  boot();
  tapClip("continue_btnPress");

  struct Contract {
    int index;
    const char* target;
  };
  const Contract contracts[] = {{0, "holder.T1.s.h"}, {1, "T1.s.h"}, {2, "T1.s.h"}};
  double money = 120;
  for (const Contract& c : contracts) {
    SCOPED_TRACE("contract " + std::to_string(c.index));
    ASSERT_TRUE(runUntil([&] { return atView(apartment_frames::kKitchen); }));
    EXPECT_EQ(root->state.missionsPlayed, c.index);

    // The computer boots into the inbox of this step.
    tapClip("appartment.n3");
    ASSERT_TRUE(runUntil([&] {
      Clip* comp = driver.find("appartment.computer");
      return comp && comp->currentFrame() == computer_frames::kInbox;
    }));
    EXPECT_EQ(clip("computer.mail_holder").currentFrame(), c.index + 1);

    // Mail 1 is the contract; accepting it leads to the weapon selection.
    tapClip("mail_holder.btn1");
    ASSERT_TRUE(runUntil([&] {
      Clip* w = driver.find("mail_txts");
      return w && w->currentFrame() == mail_window::kReading;
    }));
    tapClip("accept_btn");
    ASSERT_TRUE(runUntil([&] { return atView(apartment_frames::kWeaponSelect); }));

    tapClip("gun1");
    tapClip("equip_btn");
    EXPECT_TRUE(root->state.gun1equipped);
    EXPECT_EQ(root->state.equippedGunID, "gun1");
    tapClip("start_btn");
    ASSERT_TRUE(runUntil([&] { return root->currentScene() == scenes::kMissions; }, 60));

    // Aim at the target's zone and fire.
    ASSERT_TRUE(runUntil([&] { return missionReady(); }, 1500));
    std::string error;
    ASSERT_TRUE(driver.aim(c.target, error)) << error;
    ASSERT_TRUE(driver.fire(error)) << error;
    ASSERT_TRUE(runUntil(
        [&] {
          Clip* m = root->missionHolder();
          return m && m->currentFrame() != mission_frames::kPlay;
        },
        600));
    ASSERT_EQ(root->missionHolder()->currentFrame(), mission_frames::kSuccess);

    // The results pay, count the contract and save; home leads back.
    money += findMission(c.index)->record.pay;
    ASSERT_TRUE(runUntil([&] { return root->state.missionsPlayed == c.index + 1; }, 120));
    EXPECT_EQ(root->state.money, money);
    ASSERT_NE(stored("missionsPlayed"), nullptr);
    EXPECT_EQ(std::get<double>(*stored("missionsPlayed")), c.index + 1);
    EXPECT_EQ(std::get<double>(*stored("money")), money);
    tapClip("goHome_btn");
  }
  // Home after the third contract: the first story cutscene instead, and
  // after it the apartment with the inbox of step 3.
  EXPECT_EQ(root->currentScene(), scenes::kCutscene1);
  ASSERT_TRUE(runUntil([&] { return atView(apartment_frames::kKitchen); }, 3000));
  EXPECT_TRUE(root->state.cutscene1played);
  tapClip("appartment.n3");
  ASSERT_TRUE(runUntil([&] {
    Clip* comp = driver.find("appartment.computer");
    return comp && comp->currentFrame() == computer_frames::kInbox;
  }));
  EXPECT_EQ(clip("computer.mail_holder").currentFrame(), 4);
}

}  // namespace
}  // namespace v2::testing
