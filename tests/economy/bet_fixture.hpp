#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/bet_panel.hpp"
#include "platform/clip.hpp"
#include "platform/random.hpp"
#include "support/district_fixture.hpp"

namespace v2 {

// A stand-in for the shore district holding one betting game: "Map" on
// frame 1, the way in from 2, the bet screen on 5 and the settlement on 6,
// the frames of the way in playing and the others stopping, as the city has
// them. The random source plays back the draws given.
class BettingFixture : public testing::DistrictFixture {
 protected:
  static constexpr int kWalk = 2;
  static constexpr int kBet = 5;
  static constexpr int kResults = 6;

  // Builds the game `place` puts on the district with the money held and the
  // draws to come, and stands on the bet screen with the panel shown.
  void openGame(void (*place)(ClipBuilder&, const BettingFrames&), double money,
                std::vector<double> draws) {
    random = FixedRandom(std::move(draws));
    ClipBuilder d("district");
    d.frames(kResults);
    d.label("Map", 1);
    d.script(1, [](Clip& c) { c.stop(); });
    place(d, {"district", kWalk, kBet, kResults});
    mount(d, false);
    g->state.money = money;
    district().gotoAndPlay(kWalk);
    for (int i = 0; i < 10 && district().currentFrame() != kBet; ++i) stage.tick();
    stage.tick();
  }

  std::string panel(const std::string& child) {
    return text(std::string(bet_panel::kHolder) + "." + bet_panel::kPanel + "." + child);
  }
  void tapPanel(const std::string& child) {
    tap(std::string(bet_panel::kHolder) + "." + bet_panel::kPanel + "." + child);
  }
  // A stake of `hundreds` hundred dollars on `side` ("blue_btn", "red_btn").
  void bet(int hundreds, const char* side) {
    for (int i = 0; i < hundreds; ++i) tapPanel("bet3");
    tapPanel(side);
  }
};

}  // namespace v2
