/*
 * Fills stretches of the root timeline with plain cards, each a title, a subtitle and a centred
 * row of buttons. addInterimCards lists the cards with their root frames, has interimCardDef build
 * a clip for each and places it over that range, then stops the root on chosen frames. From there
 * a button's action moves the root on. The definitions hold copies of their texts and actions, so
 * the local lists may go once the timeline is built.
 */
#include "flow/interim_cards.hpp"

#include <functional>
#include <string>
#include <vector>

#include "app/game_root.hpp"
#include "content/menu_art.hpp"
#include "content/ui_clips.hpp"
#include "content/ui_kit.hpp"
#include "flow/scenes.hpp"

namespace v2 {

namespace {

// `first` and `last` are root frames, both included. A card followed directly by another ends one
// frame before it, so that the two never overlap.
struct Card {
  std::string name;
  int first;
  int last;
  std::string title;
  std::string subtitle;
  std::vector<InterimButton> buttons;
};

constexpr double kButtonW = 150;
constexpr double kButtonH = 34;

void toApartment(GameRoot& g) { g.gotoAndStop(1, scenes::kAppartment); }

}  // namespace

ClipDefPtr interimCardDef(const std::string& symbol, const std::string& title,
                          const std::string& subtitle, const std::vector<InterimButton>& buttons) {
  // The frame range stays 0 here because the caller that places the card supplies it.
  const Card card{symbol, 0, 0, title, subtitle, buttons};
  ClipBuilder b(card.name);
  b.art([title = card.title, subtitle = card.subtitle](Canvas& c, const Clip& self) {
    std::string sub = subtitle;
    // The count is put in at each draw, so it follows the game state: after 3 missions "Contracts
    // completed: %d" reads "Contracts completed: 3". Only the first "%d" is replaced.
    if (sub.find("%d") != std::string::npos) {
      const int n = static_cast<int>(GameRoot::of(self).state.missionsPlayed);
      sub.replace(sub.find("%d"), 2, std::to_string(n));
    }
    drawInterimCard(c, title, sub);
  });
  // Each button takes 150 units and a gap of 16, less the gap after the last. One button starts at
  // x = 165; two are 316 wide together and start at 82 and 248, centred on 240.
  const double total = static_cast<double>(card.buttons.size()) * (kButtonW + 16) - 16;
  double x = 240 - total / 2;
  for (const auto& button : card.buttons) {
    // Compares addresses, so the loop must go over the list by reference; the first button alone
    // gets the primary look.
    const bool primary = &button == &card.buttons.front();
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
  b.script(1, [buttons = card.buttons](Clip& c) {
    for (const auto& button : buttons) {
      if (Clip* btn = c.child(button.name)) {
        // The action is called without a check, so every button needs one: calling an empty
        // std::function throws.
        btn->on(EventKind::Press, button.name,
                [action = button.action](const Event& e) { action(GameRoot::of(*e.current)); });
      }
    }
  });
  return b.build();
}

void addInterimCards(ClipBuilder& root) {
  using namespace scenes;
  // CONTINUE on a cutscene card plays from the frame just past the card's range, so the card goes
  // and the root runs on from there.
  const std::vector<Card> cards = {
      {"story_card", kStoryPart1, kTutorialFrame - 1, "THE STORY BEGINS",
       "The opening story will be told here.",
       {{"interim_btn", "CONTINUE", [](GameRoot& g) { g.gotoAndStop(kTutorialFrame); }}}},
      {"tutorial_card", kTutorialFrame, kTutorialFrame, "TRAINING GROUND",
       "The practice range will open here.", {{"interim_btn", "TO THE APARTMENT", toApartment}}},
      {"apartment_card", kAppartmentFrame, kAppartmentFrame, "APARTMENT",
       "Contracts completed: %d",
       {{"interim_btn", "NEXT CONTRACT", [](GameRoot& g) { g.gotoAndPlay(1, kMissions); }},
        {"menu_btn", "MAIN MENU", [](GameRoot& g) { g.goMainMenu(); }}}},
      {"cutscene1_card", kCutscene1First, kCutscene1End - 1, "CUTSCENE 1",
       "The first chapter's story will be told here.",
       {{"interim_btn", "CONTINUE", [](GameRoot& g) { g.gotoAndPlay(kCutscene1End); }}}},
      {"cutscene2_card", kCutscene2First, kCutscene2End - 1, "CUTSCENE 2",
       "The second chapter's story will be told here.",
       {{"interim_btn", "CONTINUE", [](GameRoot& g) { g.gotoAndPlay(kCutscene2End); }}}},
      {"cutscene3_card", kCutscene3First, kCutscene3End - 1, "CUTSCENE 3",
       "The third chapter's story will be told here.",
       {{"interim_btn", "CONTINUE", [](GameRoot& g) { g.gotoAndPlay(kCutscene3End); }}}},
      {"final1_card", kFinal1First, kFinalMissionFrame, "THE FINALE",
       "The final sequence will be played here.",
       {{"interim_btn", "CONTINUE", [](GameRoot& g) { g.gotoAndPlay(kFinal2First); }}}},
      {"final2_card", kFinal2First, kFinalScoreboard - 1, "EPILOGUE",
       "The end of the story will be told here.",
       {{"interim_btn", "CONTINUE", [](GameRoot& g) { g.gotoAndPlay(kFinalScoreboard); }}}},
      {"scoreboard_card", kFinalScoreboard, kRootLast, "FINAL SCOREBOARD",
       "The final scoreboard will be shown here.",
       {{"main_menu_btn", "MAIN MENU", [](GameRoot& g) { g.goMainMenu(); }}}},
  };
  for (const Card& card : cards) {
    root.place(card.name, interimCardDef(card.name, card.title, card.subtitle, card.buttons),
               card.first, card.last);
  }
  // Where a screen to come would hold the root, the card holds it.
  for (int frame : {kTutorialFrame, kAppartmentFrame, kCutscene1First,
                    kCutscene2First, kCutscene3First, kFinal1First, kFinal2First, kRootLast}) {
    // The scoreboard is held on the last frame of its range, not its first, so the root plays
    // through to the end with the card showing.
    root.script(frame, [](Clip& r) { r.stop(); });
  }
}

}  // namespace v2
