/*
 * Builds the strip that announces a mission and fills in its title. The strip runs its own
 * timeline once and stops on the last frame, while its text field draws by the strip's frame so
 * that band and text move together. The title is written separately, by `showMissionTitle`, once
 * the strip stands on the mission clip.
 */
#include "missions/lifecycle/title_strip.hpp"

#include <cmath>

#include "content/mission_ui_art.hpp"
#include "game/game_root.hpp"
#include "platform/clip.hpp"

namespace v2 {

namespace {

namespace L = mission_ui_layout;

// The text clip has no timeline of its own to follow; without a parent it draws as on the strip's
// last frame.
int stripFrame(const Clip& self) {
  const Clip* strip = self.parent();
  return strip ? strip->currentFrame() : L::kStripFrames;
}

}  // namespace

ClipDefPtr titleStripDef() {
  static const ClipDefPtr def = [] {
    auto txt = ClipBuilder("mission_title_txt")
                   .art([](Canvas& c, const Clip& self) {
                     drawTitleStripText(c, self.text, stripFrame(self));
                   })
                   .shape({0, 0, L::kStripTitle.width, L::kStripTitle.height})
                   .build();
    return ClipBuilder("mission_title_strip")
        .frames(L::kStripFrames)
        .script(L::kStripFrames, [](Clip& c) { c.stop(); })
        .art([](Canvas& c, const Clip& self) {
          // The number shown starts at 1: with no missions played yet it is 1, with four played it
          // is 5.
          const int file = static_cast<int>(std::lround(GameRoot::of(self).state.missionsPlayed));
          drawTitleStrip(c, self.currentFrame(), file + 1);
        })
        .place("txt", txt, 1, L::kStripFrames, L::kStripTitle.x, L::kStripTitle.y)
        .build();
  }();
  return def;
}

// Call this on a frame where the strip is placed; on others the path finds nothing and the title
// is not written.
void showMissionTitle(Clip& missionClip) {
  if (Clip* txt = missionClip.path("mission_title.txt")) {
    txt->text = GameRoot::of(missionClip).state.missionTitle;
  }
}

}  // namespace v2
