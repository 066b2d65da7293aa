#include <gtest/gtest.h>

#include "missions/catalogue/catalogue.hpp"
#include "support/mission_fixture.hpp"

namespace v2::testing {
namespace {

// Plays the catalogue's contracts as a player would: wait for the scope,
// aim at a zone, fire, and watch the checker decide.
using Catalogue = ContractChecks;

TEST_F(Catalogue, EveryContractIsWonByHittingItsTarget) {
  for (const auto& c : kContracts) {
    SCOPED_TRACE("mission " + std::to_string(c.index));
    expectWonByItsTarget(c);
  }
}

TEST_F(Catalogue, EveryContractIsLostByAMissOrABystander) {
  for (const auto& c : kContracts) {
    SCOPED_TRACE("mission " + std::to_string(c.index));
    expectLostByAMissOrABystander(c);
  }
}

TEST_F(Catalogue, FirstKillIsAwardedAndSavedOnlyTheFirstTime) {
  startReady(0);
  shootAt("holder.T1.s.h");
  stage.runTicks(10);
  EXPECT_TRUE(root->state.achievement_firstkill);
  const int writes = store.writes;
  // A second win of the same contract calls the check again without saving.
  root->firstkill();
  EXPECT_EQ(store.writes, writes);
}

}  // namespace
}  // namespace v2::testing
