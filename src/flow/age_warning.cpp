/*
 * Fades a notice in and out over a 40-frame clip and starts the menu button animations on its last
 * frame. The same frame count tells callers whether the menu buttons are still held back.
 */
#include "flow/age_warning.hpp"

#include "content/menu_art.hpp"
#include "content/motion.hpp"
#include "content/ui_clips.hpp"
#include "flow/main_menu.hpp"
#include "game/game_root.hpp"

namespace v2 {

namespace {
constexpr int kLast = 40;

double warningAlpha(int frame) {
  if (frame < 2 || frame >= kLast) return 0;
  // The smaller ramp wins: rising over frames 2 to 8, falling over 32 to 39.
  return std::min(motion::progress(frame, 2, 8), 1 - motion::progress(frame, 32, kLast - 1));
}
}  // namespace

bool ageWarningHoldsButtons(const Clip& warning) {
  // A hidden or stopped notice releases the buttons, whatever its frame.
  return warning.visible && warning.isPlaying() && warning.currentFrame() < kLast;
}

ClipDefPtr ageWarningDef() {
  return ClipBuilder("warning")
      .frames(kLast)
      .place("warning_bg",
             // The notice does not hold the player up: touches pass through it.
             makeArtDef("warning_bg",
                        [](Canvas& c, const Clip& self) {
                          const Clip* w = self.parent();
                          // The fade follows the parent's frame; without a parent, kLast gives
                          // alpha 0 and nothing shows.
                          drawAgeWarning(c, warningAlpha(w ? w->currentFrame() : kLast));
                        }),
             2, kLast - 1)
      .script(kLast,
              [](Clip& w) {
                w.stop();
                startMenuButtonAnimations(GameRoot::of(w));
              })
      .build();
}

}  // namespace v2
