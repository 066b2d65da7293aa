/*
 * Steps one mission, picked through environment variables, tick by tick, can fire a single shot on
 * the way, and writes a PNG of the stage at each requested tick. It asserts nothing; the pictures
 * and printed lines are the result.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include "content/person_rig.hpp"
#include "missions/missions_scene.hpp"
#include "platform/cairo/cairo_frame.hpp"
#include "platform/cairo/surface_cache.hpp"
#include "platform/headless/capture.hpp"
#include "support/game_fixture.hpp"
namespace v2::testing { namespace {
class Scratch : public GameFixture {};
// SCRATCH_MISSION=n SCRATCH_FRAMES=a,b,c : captures the scene without the title strip.
TEST_F(Scratch, Scene) {
  const char* m = std::getenv("SCRATCH_MISSION");
  // Without SCRATCH_MISSION the test skips before booting the game, so an ordinary run writes no
  // pictures.
  if (!m) GTEST_SKIP();
  const int index = std::atoi(m);
  std::string frames = std::getenv("SCRATCH_FRAMES") ? std::getenv("SCRATCH_FRAMES") : "60";
  const char* aim = std::getenv("SCRATCH_AIM");
  const char* fireAt = std::getenv("SCRATCH_FIRE");
  boot();
  startMissionDirectly(*root, index, 1);
  SurfaceCache cache;
  int tick = 0;
  size_t pos = 0;
  bool fired = false;
  while (pos < frames.size()) {
    // For "5,20" the first pass takes 5 and moves pos to 2; the second finds no comma, takes 20
    // and ends the loop.
    size_t comma = frames.find(',', pos);
    int target = std::atoi(frames.substr(pos, comma - pos).c_str());
    pos = comma == std::string::npos ? frames.size() : comma + 1;
    // Ticks only go forward, so list the frames in ascending order.
    while (tick < target) {
      stage.tick(); ++tick;
      if (fireAt && !fired && tick == std::atoi(fireAt)) {
        std::string e; driver.aim(aim ? aim : "T1.s.h", e); driver.fire(e); ++tick; fired = true;
        std::printf("fired at %d: %s\n", tick, e.c_str());
      }
    }
    Clip* mh = root->missionHolder();
    if (mh) {
      if (Clip* t = mh->child("mission_title")) t->visible = false;
      // Setting SCRATCH_SCOPE, even to an empty value, keeps the aim holder in the picture.
      if (Clip* a = mh->child("aim_holder"); a && !std::getenv("SCRATCH_SCOPE")) a->visible = false;
    }
    std::string path = "/tmp/m14/scratch/m" + std::to_string(index) + "_" + std::to_string(target) + ".png";
    captureStage(stage, 960, 640, path, cache);
    std::printf("%s mframe %d\n", path.c_str(), mh ? mh->currentFrame() : -1);
  }
}
}}
