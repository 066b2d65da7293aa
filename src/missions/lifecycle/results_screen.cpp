/*
 * Builds the results screen that ends a mission, in a standard and an interrogation variant, and
 * the name card it carries. Entering the first frame runs a settle function, which adds score, pay
 * and lifetime totals to the shared GameState and writes the text fields. The entrance then plays
 * up to the rest frame, where `complete` raises the progress counters, saves and lets the player
 * leave. The drawing code takes its timing from the screen's current frame, so each child looks
 * the screen up among its ancestors instead of running an entrance of its own.
 */
#include "missions/lifecycle/results_screen.hpp"

#include <cmath>
#include <string>

#include "content/mission_ui_art.hpp"
#include "content/ui_clips.hpp"
#include "game/game_root.hpp"
#include "game/screen_kit.hpp"
#include "missions/lifecycle/mission_lifecycle.hpp"
#include "platform/clip.hpp"

namespace v2 {

namespace {

namespace L = mission_ui_layout;

// Both the symbol the screen is built with and the one its children search for among their
// ancestors. If the two differed, the children would not find the screen and would draw as if the
// entrance were over.
constexpr const char* kSymbol = "foto_anim_holder";
// The photo holder has one frame per mission, so a progress count from 0 to 24 selects frames 1 to
// 25.
constexpr int kMissions = 25;
// The last frame of the screen, where it stops, and also the frame assumed for a card that stands
// outside a results screen.
constexpr int kRest = L::kResultsEntrance + 1;

// The frame of the results screen that `self` belongs to; outside one
// (a name card shown elsewhere) everything stands as after the entrance.
int screenFrame(const Clip& self) {
  const Clip* screen = self.ancestor(kSymbol);
  return screen ? screen->currentFrame() : kRest;
}

// The field draws `self.text` as it is at the time of drawing, so a value written by a settle
// function shows without rebuilding the clip. `row` tells the drawing code which value it has: 0
// to 4 for the statistics, 5 for the score, 6 for the pay.
ClipDefPtr valueFieldDef(const std::string& symbol, int row, const Rect& box) {
  return ClipBuilder(symbol)
      .art([row, box](Canvas& c, const Clip& self) {
        drawResultsValue(c, screenFrame(self), row, self.text, box.width, box.height);
      })
      .shape({0, 0, box.width, box.height})
      .build();
}

// The mission whose results `self` shows, by its clip's symbol: it names the
// photo's picture.
std::string missionOf(const Clip& self) {
  const Clip* screen = self.ancestor(kSymbol);
  // The screen is placed directly on the mission clip, so its parent is the mission. Without a
  // screen or a parent the name is empty.
  const Clip* mission = screen ? screen->parent() : nullptr;
  return mission ? mission->def().symbol : std::string();
}

// With a picture function, the photo goes by the symbol of the mission it hangs in; without one it
// goes by "stock".
ClipDefPtr photoDef(PhotoFn photo) {
  return ClipBuilder("foto_holder")
      .frames(kMissions)
      .art([photo](Canvas& c, const Clip& self) {
        // The frame is turned back into an index that starts at 0: after three missions played the
        // holder stands on frame 4 and index 3 is drawn.
        drawPolaroid(c, screenFrame(self), self.currentFrame() - 1, photo,
                     photo ? missionOf(self) : std::string("stock"));
      })
      .shape({0, 0, L::kPolaroid.width, L::kPolaroid.height})
      .build();
}

// The interrogation's results count no accuracy and pay nothing.
void settleInterrogation(Clip& screen);

// Frame 1: the mission is settled, in this order.
void settle(Clip& screen) {
  using kit::setText;
  using kit::wholeText;
  // All results are added to running values, so this must run once for each success; a second pass
  // through frame 1 would add the pay and the totals again.
  GameRoot& g = GameRoot::of(screen);
  GameState& s = g.state;
  lifecycle::stopAllSounds(g);
  if (Clip* photo = screen.child("foto_holder")) {
    // `missionsPlayed` still counts only the earlier missions here, because `complete` raises it
    // on the last frame. In the third mission it is 2, which selects frame 3.
    photo->gotoAndStop(static_cast<int>(std::lround(s.missionsPlayed)) + 1);
  }
  lifecycle::cancelScanTimer(g);
  setText(screen, "shotsfired_txt", wholeText(s.shotsfired));
  setText(screen, "shotshit_txt", wholeText(s.shotshit));
  setText(screen, "civilianskilled_txt", wholeText(s.civilianskilled));
  setText(screen, "missionfails_txt", wholeText(s.missionfails));
  // The accuracy is worked out before the score because the score gain depends on it.
  const double accuracy = lifecycle::accuracyPercent(s.shotshit, s.shotsfired);
  setText(screen, "accuracy_txt", wholeText(accuracy) + "%");
  s.score += lifecycle::scoreGain(s, accuracy);
  // The field shows the score with this mission's gain already in it, not the gain alone.
  setText(screen, "score_txt", wholeText(s.score));
  s.money += s.moneyearned;
  setText(screen, "moneyearned_txt", wholeText(s.moneyearned));
  // Called once the pay has been added to `money`, so that this mission's earnings count.
  g.moneymaker();
  s.totalscore += s.score;
  s.totalshotsfired += s.shotsfired;
  s.totalshotshit += s.shotshit;
  s.totalkills += s.shotshit;
  s.totalmissionfails += s.missionfails;
  s.totalmissioncompleted += 1;
  s.totalcivilianskilled += s.civilianskilled;
}

// Follows the order of `settle` but leaves out the accuracy field, which this variant does not
// place, and computes the score gain here instead of through `lifecycle::scoreGain`.
void settleInterrogation(Clip& screen) {
  using kit::setText;
  using kit::wholeText;
  GameRoot& g = GameRoot::of(screen);
  GameState& s = g.state;
  lifecycle::stopAllSounds(g);
  // One fixed picture, whatever the step.
  if (Clip* photo = screen.child("foto_holder")) photo->gotoAndStop(1);
  lifecycle::cancelScanTimer(g);
  setText(screen, "shotsfired_txt", wholeText(s.shotsfired));
  setText(screen, "shotshit_txt", wholeText(s.shotshit));
  setText(screen, "civilianskilled_txt", wholeText(s.civilianskilled));
  setText(screen, "missionfails_txt", wholeText(s.missionfails));
  // One target with one failed attempt and no bystander gives 8500 - 2600 = 5900. There is no
  // lower limit: a failed attempt with no target counted takes 2600 off the score.
  s.score += 8500 * s.targetseliminated - 2600 * s.missionfails - 1000 * s.civilianskilled;
  setText(screen, "score_txt", wholeText(s.score));
  s.money += s.moneyearned;
  setText(screen, "moneyearned_txt", wholeText(s.moneyearned));
  s.totalscore += s.score;
  s.totalshotsfired += s.shotsfired;
  s.totalshotshit += s.shotshit;
  s.totalkills += s.shotshit;
  s.totalmissionfails += s.missionfails;
  s.totalmissioncompleted += 1;
  s.totalcivilianskilled += s.civilianskilled;
}

// Frame 51: the mission counts as completed.
void complete(Clip& screen) {
  // The home button gets its click handler only here, so a click during the entrance does not
  // leave before the counters are raised. The save comes last so that it follows both these
  // counters and the totals from frame 1.
  GameRoot& g = GameRoot::of(screen);
  screen.stop();
  if (Clip* home = screen.child("goHome_btn")) {
    home->on(EventKind::Click, "goBackAppartment", rootHandler(&GameRoot::goBackAppartment));
  }
  g.state.missionsPlayed += 1;
  g.state.missionsPlayedForClubSnake += 1;
  g.state.missionsPlayedMAILNUMBER += 4;
  g.save();
}

}  // namespace

// The definition is built on the first call and shared by later callers. The texts are not part of
// it: each placed card copies them from the state when its frame 1 runs, so a later change to the
// state does not reach a card already shown.
ClipDefPtr missionNameCardDef() {
  static const ClipDefPtr def = [] {
    auto title = ClipBuilder("name_card_title")
                     .art([](Canvas& c, const Clip& self) {
                       drawNameCardTitle(c, screenFrame(self), self.text);
                     })
                     .shape({0, 0, L::kNameTitle.width, L::kNameTitle.height})
                     .build();
    auto punchline = ClipBuilder("name_card_punchline")
                         .art([](Canvas& c, const Clip& self) {
                           drawNameCardPunchline(c, screenFrame(self), self.text);
                         })
                         .shape({0, 0, L::kNamePunchline.width, L::kNamePunchline.height})
                         .build();
    return ClipBuilder("mission_name_card")
        .script(1,
                [](Clip& c) {
                  c.stop();
                  const GameState& s = GameRoot::of(c).state;
                  if (Clip* t = c.child("title_txt")) t->text = s.missionTitle;
                  if (Clip* p = c.child("punchline_txt")) p->text = s.punchline;
                })
        .art([](Canvas& c, const Clip& self) { drawNameCard(c, screenFrame(self)); })
        .shape({0, 0, L::kNameCard.width, L::kNameCard.height})
        .place("title_txt", title, 1, 1, L::kNameTitle.x, L::kNameTitle.y)
        .place("punchline_txt", punchline, 1, 1, L::kNamePunchline.x, L::kNamePunchline.y)
        .build();
  }();
  return def;
}

namespace {

// Builds a new definition on each call, since the photo differs between missions; only the name
// card inside it is shared. The flag picks the settle function and the number of statistics rows,
// and the rest is common to both variants.
ClipDefPtr buildResultsScreen(PhotoFn photo, bool interrogation) {
  const ClipDefPtr def = [&photo, interrogation] {
    static const char* const kRows[] = {"shotsfired_txt", "shotshit_txt", "civilianskilled_txt",
                                        "missionfails_txt", "accuracy_txt"};
    // The interrogation has no accuracy row.
    const int rows = interrogation ? 4 : 5;
    const Rect& stats = L::kStatsPanel;
    const Rect& pay = L::kPayBand;
    ClipBuilder b(kSymbol);
    b.frames(kRest).script(1, interrogation ? settleInterrogation : settle).script(kRest, complete);
    // Once its backdrop is opaque, the mission's scene under it is not drawn.
    b.covers([](const Clip& screen) { return resultsScreenCovers(screen.currentFrame()); });
    // A medal's card would cover the header: it waits for the player to leave.
    b.holdsNotices([](const Clip&) { return true; });
    // Placed first, so the board lies under the photo, the card and the fields that follow.
    b.place("results_bg",
            makeBlockerDef("results_bg", {0, 0, 480, 320},
                           [rows](Canvas& c, const Clip& self) {
                             drawResultsBoard(c, screenFrame(self), rows);
                           }),
            1, kRest);
    b.place("foto_holder", photoDef(photo), 1, kRest, L::kPolaroid.x, L::kPolaroid.y);
    b.place("mission_title", missionNameCardDef(), 1, kRest, L::kNameCard.x, L::kNameCard.y);
    // `accuracy_txt` stands last in `kRows`, so a count of 4 drops just that row and the others
    // keep their numbers and places. Row 3 lands three row heights below row 0.
    for (int i = 0; i < rows; ++i) {
      const Rect box = L::kStatsValue;
      b.place(kRows[i], valueFieldDef(kRows[i], i, box), 1, kRest, stats.x + box.x,
              stats.y + L::kStatsRowTop + i * L::kStatsRowHeight);
    }
    const Rect scoreBox{0, 0, L::kStatsValue.width, 28};
    // Score and pay keep the numbers 5 and 6 in the interrogation too, where number 4 goes unused,
    // so the drawing code can tell them apart in both variants.
    b.place("score_txt", valueFieldDef("score_txt", 5, scoreBox), 1, kRest,
            stats.x + L::kStatsValue.x, stats.y + L::kScoreRowTop + 1);
    b.place("moneyearned_txt", valueFieldDef("moneyearned_txt", 6, L::kPayValue), 1, kRest,
            pay.x + L::kPayValue.x, pay.y + L::kPayValue.y);
    const Rect& home = L::kResultsHome;
    b.place("goHome_btn",
            ClipBuilder("goHome_btn")
                .art([](Canvas& c, const Clip& self) {
                  drawResultsHome(c, screenFrame(self), self.pressed());
                })
                .hit({0, 0, home.width, home.height})
                .build(),
            1, kRest, home.x, home.y);
    return b.build();
  }();
  return def;
}

}  // namespace

ClipDefPtr resultsScreenDef(PhotoFn photo) {
  return buildResultsScreen(std::move(photo), false);
}

ClipDefPtr interrogationResultsDef(PhotoFn photo) {
  return buildResultsScreen(std::move(photo), true);
}

}  // namespace v2
