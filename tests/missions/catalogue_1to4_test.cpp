#include <gtest/gtest.h>
#include <cstdio>
#include "missions/catalogue/catalogue.hpp"
#include "missions/missions_scene.hpp"
#include "missions/standard_mission_clip.hpp"
#include "support/game_fixture.hpp"

namespace v2::testing {
namespace {
class Probe : public GameFixture {};
TEST_F(Probe, Timing) {
  boot();
  startMissionDirectly(*root, 2, 1);
  for (int i = 0; i < 400; ++i) {
    stage.tick();
    Clip* m = root->missionHolder();
    if (!m) continue;
    Clip* t2 = m->path("T2.s");
    std::printf("tick %d mframe %d shooting %d t2s %d aim %d\n", i, m->currentFrame(), root->state.shooting ? 1 : 0,
                t2 ? t2->currentFrame() : -1, m->path("aim_holder.aim") ? m->path("aim_holder.aim")->currentFrame() : -1);
  }
}
}  // namespace
}  // namespace v2::testing
