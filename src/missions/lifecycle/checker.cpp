/*
 * Turns the attempt's `mfail` and `msuccess` flags into a jump of the mission clip. Both checkers
 * rest on frame 1 until something plays them, so the flags can be raised well before the outcome
 * is shown. The standard one goes through GameRoot, while the staged one moves its parent clip
 * itself on success.
 */
#include "missions/lifecycle/checker.hpp"

#include <cmath>
#include <string>

#include "game/game_root.hpp"
#include "platform/clip.hpp"

namespace v2 {

namespace {

// Both the clip's length and its deciding frame, so the decision falls on the last frame.
constexpr int kDecide = 145;

}  // namespace

ClipDefPtr checkerDef() {
  static const ClipDefPtr def = ClipBuilder("m_checker")
                                    .frames(kDecide)
                                    .script(1, [](Clip& c) { c.stop(); })
                                    .script(kDecide,
                                            [](Clip& c) {
                                              GameRoot& g = GameRoot::of(c);
                                              // Failure is tested first, so it wins when both
                                              // flags are set.
                                              if (g.state.mfail) {
                                                g.fail();
                                              } else if (g.state.msuccess) {
                                                g.success();
                                              }
                                              // A no-op once a decision removed the checker.
                                              c.gotoAndPlay(2);
                                            })
                                    .build();
  return def;
}

ClipDefPtr stagedCheckerDef() {
  static const ClipDefPtr def =
      ClipBuilder("m_checker_staged")
          .frames(kDecide)
          .script(1, [](Clip& c) { c.stop(); })
          .script(kDecide,
                  [](Clip& c) {
                    GameRoot& g = GameRoot::of(c);
                    if (g.state.mfail) {
                      g.fail();
                    } else if (g.state.msuccess) {
                      if (Clip* mission = c.parent()) {
                        const double n = mission->var("successNumber");
                        // Rounding to a whole number keeps decimals out of the label: a
                        // `successNumber` of 1 plays "success1" and leaves 2 for the next stage.
                        mission->gotoAndPlay("success" + std::to_string(std::lround(n)));
                        mission->vars["successNumber"] = n + 1;
                      }
                    }
                  })
          .build();
  return def;
}

}  // namespace v2
