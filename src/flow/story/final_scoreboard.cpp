#include "flow/story/final_scoreboard.hpp"

#include "state/totals_text.hpp"

#include <cmath>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "content/motion.hpp"
#include "content/story_art.hpp"
#include "content/ui_clips.hpp"
#include "content/ui_kit.hpp"
#include "game/game_root.hpp"
#include "game/medal_info.hpp"
#include "game/scenes.hpp"
#include "game/screen_kit.hpp"

namespace v2 {

namespace {

namespace L = story_art::scoreboard_layout;

constexpr int kMedalDelayMs = 700;
constexpr int kEntrance = 18;  // frames of the panel's entrance

// The field names in the order of the panel's rows.
const std::vector<std::string>& fieldNames() {
  static const std::vector<std::string> names = {
      "totalshotsfired_txt",       "totalshotshit_txt",
      "totalaccuracy_txt",         "totalmissionfails_txt",
      "totalmissioncompleted_txt", "totalkills_txt",
      "totalcivilianskilled_txt",  "totalscore_txt"};
  return names;
}

// How far the panel has come in, from the root's frame.
double entrance(const Clip& any) {
  const int f = any.stage()->root()->currentFrame() - scenes::kFinalScoreboard;
  return motion::easeOut(motion::progress(f, 0, kEntrance));
}

// Clips to the stage but the inside of the panel's opaque body (away from its
// rounded corners), on whole device pixels so that painting stays fast.
void clipAroundPanel(Canvas& c) {
  constexpr double kCorner = 9;  // the panel's corner radius
  constexpr double kShadow = 4;  // the shadow under the body
  const Rect body{L::kPanel.x + kCorner, L::kPanel.y + kCorner, L::kPanel.width - 2 * kCorner,
                  L::kPanel.height - kShadow - 2 * kCorner};
  const Point s = c.deviceScale();
  const Point o = c.deviceOrigin();
  if (!(s.x > 0) || !(s.y > 0)) return;
  const double x0 = (std::ceil(o.x + body.x * s.x) - o.x) / s.x;
  const double y0 = (std::ceil(o.y + body.y * s.y) - o.y) / s.y;
  const double x1 = (std::floor(o.x + body.right() * s.x) - o.x) / s.x;
  const double y1 = (std::floor(o.y + body.bottom() * s.y) - o.y) / s.y;
  if (x1 <= x0 || y1 <= y0) return;
  c.beginPath();
  c.rect(0, 0, 480, 320);
  c.rect(x0, y0, x1 - x0, y1 - y0);
  c.clip(true);
}

}  // namespace

void countScoreboardFinal(GameRoot& g) {
  using kit::setText;
  using kit::wholeText;
  GameState& s = g.state;
  s.totalaccuracy = totalAccuracy(s);
  setText(g, "totalshotsfired_txt", wholeText(s.totalshotsfired));
  setText(g, "totalshotshit_txt", wholeText(s.totalshotshit));
  setText(g, "totalaccuracy_txt", accuracyText(s.totalaccuracy));
  setText(g, "totalmissionfails_txt", wholeText(s.totalmissionfails));
  setText(g, "totalmissioncompleted_txt", wholeText(s.totalmissioncompleted));
  setText(g, "totalkills_txt", wholeText(s.totalkills));
  setText(g, "totalcivilianskilled_txt", wholeText(s.totalcivilianskilled));
  setText(g, "totalscore_txt", wholeText(s.totalscore));
}

void addFinalScoreboard(ClipBuilder& root) {
  using namespace scenes;
  const int first = kFinalScoreboard;
  const int last = kRootLast;
  const double px = L::kPanel.x;
  const double py = L::kPanel.y;

  root.place("scoreboard_bg",
             makeArtDef("scoreboard_bg",
                        [](Canvas& c, const Clip& self) {
                          // Once the panel is in, what lies under its opaque
                          // body is not drawn.
                          c.save();
                          if (entrance(self) >= 1) clipAroundPanel(c);
                          story_art::drawScoreboardBackdrop(
                              c, static_cast<double>(self.stage()->ticks() % 100000));
                          c.restore();
                          // Out of black as the scoreboard comes in.
                          story_art::drawWash(c, Color::hex(0x000000), 1 - entrance(self));
                        }),
             first, last);
  // The panel and the fields slide in from the right together.
  auto slide = [](const Clip& self, Canvas& c) {
    const double t = entrance(self);
    c.translate((1 - t) * 60, 0);
    return t;
  };
  // The panel holds the player's eyes on its title: medal cards wait for it
  // to go.
  root.place("scoreboard_panel",
             ClipBuilder("scoreboard_panel")
                 .art([slide](Canvas& c, const Clip& self) {
                   std::vector<std::string> keys;
                   std::vector<bool> held;
                   std::string look;
                   for (const auto& m : medalInfo()) {
                     keys.emplace_back(m.key);
                     held.push_back(achievement(GameRoot::of(self).state, m.key));
                     look += held.back() ? '1' : '0';
                   }
                   c.save();
                   const double t = slide(self, c);
                   // The panel with the medals held is one bitmap, faded in
                   // through a layer of its own size.
                   drawCachedFaded(
                       c, "story.scoreboard.panel." + look,
                       {-4, -4, L::kPanel.width + 8, L::kPanel.height + 8}, t, [&](Canvas& cc) {
                         story_art::drawScoreboardPanel(cc);
                         story_art::drawScoreboardMedals(cc, keys, held, L::kMedalsX, L::kMedalsY);
                       });
                   c.restore();
                 })
                 .holdsNotices([](const Clip&) { return true; })
                 .build(),
             first, last, px, py);
  const auto& names = fieldNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const bool total = i + 1 == names.size();
    const Color color = total ? palette::amber : palette::ink;
    const double size = total ? 13 : 11.5;
    auto field = ClipBuilder(names[i])
                     .art([slide, size, color, total, font = total ? Font::MonoBold : Font::Mono](
                              Canvas& c, const Clip& self) {
                       c.save();
                       const double t = slide(self, c);
                       const auto paint = [&](Canvas& cc, double alpha) {
                         cc.text(self.text, L::kValueW, L::kRowHeight / 2 + size * 0.36, size, font,
                                 color.withAlpha(alpha), Align::Right);
                       };
                       // In place, a value is a bitmap by its text.
                       if (t >= 1) {
                         c.cached(layerKey("story.scoreboard.value", total, self.text),
                                  {-2, -2, L::kValueW + 4, L::kRowHeight + 4},
                                  [&](Canvas& cc) { paint(cc, 1); });
                       } else {
                         paint(c, t);
                       }
                       c.restore();
                     })
                     .shape({0, 0, L::kValueW, L::kRowHeight})
                     .build();
    root.place(names[i], field, first, last, px + L::kValueX,
               py + L::kRowTop + static_cast<double>(i) * L::kRowHeight);
  }
  root.place("main_menu_btn",
             makeButtonDef("main_menu_btn", L::kMenuButton.width, L::kMenuButton.height,
                           [](Canvas& c, bool pressed) {
                             drawButton(c, L::kMenuButton.width, L::kMenuButton.height, "MAIN MENU",
                                        ButtonStyle::Primary, pressed);
                           }),
             first, last, L::kMenuButton.x, L::kMenuButton.y);

  root.script(first, [](Clip& r) {
    GameRoot& g = GameRoot::of(r);
    // The last four medal checks, 700 ms on, in this order; they run even
    // when the player has already gone back to the menu (the root stays).
    for (void (GameRoot::*check)() : {&GameRoot::elitehitman, &GameRoot::stayfocused,
                                      &GameRoot::silentkiller, &GameRoot::kingofthemedals}) {
      kit::after(g, kMedalDelayMs, [check](Clip& top) { (GameRoot::of(top).*check)(); });
    }
    countScoreboardFinal(g);
    kit::wireRoot(g, "main_menu_btn", EventKind::Press, "goMainMenu", &GameRoot::goMainMenu);
  });
  root.script(last, [](Clip& r) { r.stop(); });
}

}  // namespace v2
