/*
 * Builds a simple card clip with a title, a subtitle and a centred row of buttons, and places it
 * on the root timeline. The artwork is drawn from captured text, while a script on the card's
 * frame 1 connects each button to its action, which receives the game root. Unless told to play
 * on, the root stops on the card's first frame, so a button's action has to move it on.
 */
#include "game/interim_cards.hpp"

#include <functional>
#include <string>
#include <vector>

#include "content/menu_art.hpp"
#include "content/ui_clips.hpp"
#include "content/ui_kit.hpp"
#include "game/game_root.hpp"
#include "game/scenes.hpp"
#include "game/screen_kit.hpp"

namespace v2 {

namespace {

constexpr double kButtonW = 150;
constexpr double kButtonH = 34;

}  // namespace

ClipDefPtr interimCardDef(const std::string& symbol, const std::string& title,
                          const std::string& subtitle, const std::vector<InterimButton>& buttons) {
  ClipBuilder b(symbol);
  b.art([title, subtitle](Canvas& c, const Clip& self) {
    std::string sub = subtitle;
    // The count is read at draw time, so the card shows the current number; only the first "%d" is
    // replaced.
    if (sub.find("%d") != std::string::npos) {
      const int n = static_cast<int>(GameRoot::of(self).state.missionsPlayed);
      sub.replace(sub.find("%d"), 2, std::to_string(n));
    }
    drawInterimCard(c, title, sub);
  });
  // Each button takes its width plus a gap of 16, less the gap after the last. Two buttons make
  // 316, so the row starts at x = 82 and the second button sits at 248.
  const double total = static_cast<double>(buttons.size()) * (kButtonW + 16) - 16;
  double x = 240 - total / 2;
  for (const auto& button : buttons) {
    // Comparing addresses marks the first button in the list, and no other, as the primary one.
    const bool primary = &button == &buttons.front();
    b.place(button.name,
            makeButtonDef(button.name, kButtonW, kButtonH,
                          [label = button.label, primary](Canvas& c, bool pressed) {
                            drawButton(c, kButtonW, kButtonH, label,
                                       primary ? ButtonStyle::Primary : ButtonStyle::Secondary,
                                       pressed);
                          }),
            1, 1, x, 240);
    x += kButtonW + 16;
  }
  // The card wires its own buttons each time it appears.
  b.script(1, [buttons = buttons](Clip& c) {
    for (const auto& button : buttons) {
      kit::wire(c, button.name, EventKind::Press, button.name,
                [action = button.action](Clip& card) { action(GameRoot::of(card)); });
    }
  });
  return b.build();
}

void placeInterimCard(ClipBuilder& root, const std::string& name, int first, int last,
                      const std::string& title, const std::string& subtitle,
                      const std::vector<InterimButton>& buttons, bool playOn) {
  root.place(name, interimCardDef(name, title, subtitle, buttons), first, last);
  // Where the screen to come would hold the root, the card holds it.
  if (!playOn) root.script(first, [](Clip& r) { r.stop(); });
}

}  // namespace v2
