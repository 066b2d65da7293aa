/*
 * Puts a betting game's screens together and carries one bet from the first click to the payout.
 * placeBetVenue lays clips and entry steps on the district's frames; entering the bet frame runs
 * openBetScreen, and entering the settlement frame runs settleBet. Between the two, the panel's
 * handlers write the stake and the side straight into the shared GameState, and start_handler
 * checks them before handing over to `begins`. The stake stays in the player's money until
 * settleBet compares the side with the winner flags, so those flags must be set before the
 * settlement frame is entered.
 */
#include "economy/bet_panel.hpp"

#include <array>
#include <string>

#include "content/motion.hpp"
#include "game/game_root.hpp"
#include "game/screen_kit.hpp"
#include "platform/clip.hpp"
#include "platform/random.hpp"

namespace v2 {

namespace {

namespace L = bet_panel_layout;
namespace B = bet_panel;

// The panel's seven controls with their handlers, in the order they are wired.
struct Control {
  const char* name;
  const char* handler;
  void (*act)(Clip&);
};
// The order is a contract: panelDef takes entries 0 to 3 as the stake buttons, matching
// bet_panel::kStakes, and entries 4 and 5 as blue and red. showPanel wires from this table and
// start_handler unwires from it, so a control added here gets both.
constexpr std::array<Control, 6> kPickers = {{
    {"bet1", "bet1handler", bet1handler},
    {"bet2", "bet2handler", bet2handler},
    {"bet3", "bet3handler", bet3handler},
    {"bet4", "bet4handler", bet4handler},
    {"blue_btn", "blue_choosehandler", blue_choosehandler},
    {"red_btn", "red_choosehandler", red_choosehandler},
}};
constexpr const char* kStartHandler = "start_handler";

ClipDefPtr fieldDef(const std::string& symbol, Rect box,
                    std::function<void(Canvas&, const std::string&)> draw) {
  // Only the size of `box` is used here. The clip draws from its own origin, and the caller gives
  // the position when placing it.
  return ClipBuilder(symbol)
      .art([draw = std::move(draw)](Canvas& c, const Clip& self) { draw(c, self.text); })
      .shape({0, 0, box.width, box.height})
      .build();
}

// A button that looks pressed only while it still answers.
ClipDefPtr buttonDef(const std::string& symbol, Rect box, std::string handler,
                     std::function<void(Canvas&, bool)> draw) {
  return ClipBuilder(symbol)
      .art([draw = std::move(draw), handler](Canvas& c, const Clip& self) {
        // The listener is looked up by handler name, so `handler` must be the name passed to
        // kit::wire. Once start_handler takes the listeners off, a press no longer changes the
        // picture.
        draw(c, self.pressed() && self.hasListener(EventKind::Click, handler));
      })
      .hit({0, 0, box.width, box.height})
      .build();
}

// The district's field called `name`, seen from inside the panel.
Clip* districtField(Clip& panel, const std::string& name) {
  // The panel has a moneybet_txt of its own, so the search starts from the holder and not from the
  // panel. A panel outside a holder gives null, which callers must check.
  Clip* holder = panel.ancestor(B::kHolder);
  return holder ? kit::findNear(*holder, name) : nullptr;
}

// Two fields share the name moneybet_txt, one on the panel and one on the district; both are
// written here so they show the same stake.
void showStake(Clip& panel) {
  const std::string stake = kit::wholeText(GameRoot::of(panel).state.money_bet);
  kit::setText(panel, "moneybet_txt", stake);
  if (Clip* field = districtField(panel, "moneybet_txt")) field->text = stake;
}

// `index` must be 0 to 3. A refused raise needs no branch: raiseStake has put the old stake back,
// and the texts are written again with the same number.
void raiseBy(Clip& panel, int index) {
  raiseStake(GameRoot::of(panel).state, B::kStakes[index]);
  showStake(panel);
}

// Side 1 is blue and side 2 is red, the values outcomeOf compares with. Both arrows are set on
// each pick, so changing sides also hides the other arrow.
void pick(Clip& panel, double side) {
  GameRoot::of(panel).state.choose_side = side;
  if (Clip* a = panel.child("blue_arrow")) a->visible = side == 1;
  if (Clip* a = panel.child("red_arrow")) a->visible = side == 2;
}

// The panel each time it is shown: a fresh bet with no side.
void showPanel(Clip& panel, const BetBegins& begins) {
  panel.stop();
  for (const char* arrow : {"blue_arrow", "red_arrow"}) {
    if (Clip* a = panel.child(arrow)) a->visible = false;
  }
  GameState& s = GameRoot::of(panel).state;
  s.money_bet = 0;
  s.choose_side = 0;
  kit::setText(panel, "moneybet_txt", "0");
  // The listeners are wired on each showing because an accepted start removes them.
  for (const Control& k : kPickers) kit::wire(panel, k.name, EventKind::Click, k.handler, k.act);
  // `begins` is captured by value: the listener outlives this call, while the reference passed in
  // may not.
  kit::wire(panel, "start_btn", EventKind::Click, kStartHandler,
            [begins](Clip& p) { start_handler(p, begins); });
}

ClipDefPtr panelDef(BetLook look, BetBegins begins) {
  ClipBuilder b(B::kPanel);
  b.art([look](Canvas& c, const Clip&) { drawBetPanel(c, look); });
  b.shape({0, 0, L::kPanel.width, L::kPanel.height});
  b.script(1, [begins](Clip& panel) { showPanel(panel, begins); });
  for (int i = 0; i < 4; ++i) {
    const Rect box = L::stakeButton(i);
    // The amount drawn on the button comes from the same table that raiseBy adds from, so the
    // label and the effect cannot drift apart.
    const int amount = B::kStakes[i];
    b.place(kPickers[i].name,
            buttonDef(kPickers[i].name, box, kPickers[i].handler,
                      [amount](Canvas& c, bool pressed) { drawStakeButton(c, amount, pressed); }),
            1, 1, box.x, box.y);
  }
  for (const bool blue : {true, false}) {
    const Rect box = blue ? L::kBlueButton : L::kRedButton;
    const Control& k = kPickers[blue ? 4 : 5];
    b.place(k.name,
            buttonDef(
                k.name, box, k.handler,
                [look, blue](Canvas& c, bool pressed) { drawSideButton(c, look, blue, pressed); }),
            1, 1, box.x, box.y);
    const Point at = blue ? L::kBlueArrow : L::kRedArrow;
    const char* arrow = blue ? "blue_arrow" : "red_arrow";
    b.place(arrow,
            ClipBuilder(arrow)
                .art([blue](Canvas& c, const Clip&) { drawSideArrow(c, blue); })
                .shape(L::kArrowBox)
                .build(),
            1, 1, at.x, at.y);
  }
  b.place("start_btn",
          buttonDef("start_btn", L::kStart, kStartHandler,
                    [look](Canvas& c, bool pressed) { drawStartButton(c, look, pressed); }),
          1, 1, L::kStart.x, L::kStart.y);
  b.place("moneybet_txt", fieldDef("moneybet_txt", L::kStake, drawPanelStake), 1, 1, L::kStake.x,
          L::kStake.y);
  b.place("message_txt", fieldDef("message_txt", L::kMessage, drawPanelMessage), 1, 1,
          L::kMessage.x, L::kMessage.y);
  b.place("message2_txt", fieldDef("message2_txt", L::kMessage2, drawPanelMessage), 1, 1,
          L::kMessage2.x, L::kMessage2.y);
  return b.build();
}

// Where the panel stands on each frame of its holder: at rest on frame 1,
// then sliding down and out of the stage while it fades.
double slideOf(int frame) {
  return motion::easeIn(motion::progress(frame, 1, B::kHolderLast - 1));
}

// What the settlement says: whether the bet was won, and the line under it.
struct Outcome {
  bool won;
  const char* line;
};

// A win needs the flag of the side that was picked. With bluewin set and choose_side 2 the first
// test fails on the side and the second on the flag, so the bet is lost; with neither flag set it
// is lost too.
Outcome outcomeOf(const GameState& s) {
  if (s.bluewin && s.choose_side == 1) return {true, kBlueWonLine};
  if (s.redwin && s.choose_side == 2) return {true, kRedWonLine};
  return {false, kLostLine};
}

// The colour is kept in the clip's vars as 0 to 255, and the headline's art reads it back through
// colourOf at drawing time.
void setColour(Clip& field, int red, int green, int blue) {
  field.vars["red"] = red;
  field.vars["green"] = green;
  field.vars["blue"] = blue;
}

Color colourOf(const Clip& field) {
  return Color{field.var("red") / 255.0, field.var("green") / 255.0, field.var("blue") / 255.0,
               1.0};
}

}  // namespace

ClipDefPtr betHolderDef(BetLook look, BetBegins begins) {
  ClipBuilder b(B::kHolder);
  b.frames(B::kHolderLast);
  b.label(B::kOutLabel, B::kOutFirst);
  // The panel exists on frames 1 to 15 and is gone on frame 16, which leaves the holder empty at
  // the end of the slide.
  b.place(B::kPanel, panelDef(look, std::move(begins)), 1, B::kHolderLast - 1, L::kPanel.x,
          L::kPanel.y);
  // Holds the panel in place until start_handler plays the holder from its out label.
  b.script(1, [](Clip& h) { h.stop(); });
  for (int f = B::kOutFirst; f < B::kHolderLast; ++f) {
    b.script(f, [f](Clip& h) {
      if (Clip* panel = h.child(B::kPanel)) {
        const double t = slideOf(f);
        // Position and fade are computed from the resting place, not added to the last frame's
        // values, so no error builds up. At t = 0.5 the panel is 150 lower and half transparent.
        panel->y = L::kPanel.y + t * 300;
        panel->alpha = 1 - t;
      }
    });
  }
  b.script(B::kHolderLast, [](Clip& h) { h.stop(); });
  return b.build();
}

void placeBetFields(ClipBuilder& d, const BettingFrames& f) {
  using kit::Frames;
  const Frames both{f.bet, f.results};
  // Only the bet and settlement frames are ever shown: the district stops on
  // the bet screen until the game sends it to its settlement.
  d.place("exit",
          buttonDef("exit", L::kExit, "goMapCity2",
                    [](Canvas& c, bool pressed) { drawBetExit(c, pressed); }),
          both.first, both.last, L::kExit.x, L::kExit.y);
  d.place("money_txt",
          fieldDef("money_txt", L::kMoney,
                   [](Canvas& c, const std::string& t) {
                     drawBetChip(c, L::kMoney.width, L::kMoney.height, "MONEY", t);
                   }),
          both.first, both.last, L::kMoney.x, L::kMoney.y);
  // The stake field has one placement per screen under the same name, each with its own look, so
  // openBetScreen and settleBet can both write to moneybet_txt.
  d.place("moneybet_txt",
          fieldDef("moneybet_txt", L::kScreenStake,
                   [](Canvas& c, const std::string& t) {
                     drawBetChip(c, L::kScreenStake.width, L::kScreenStake.height, "STAKE", t);
                   }),
          f.bet, f.bet, L::kScreenStake.x, L::kScreenStake.y);
  d.place("moneybet_txt", fieldDef("moneybet_txt", L::kResultStake, drawResultStake), f.results,
          f.results, L::kResultStake.x, L::kResultStake.y);
  d.place("wonlost_txt",
          ClipBuilder("wonlost_txt")
              .art([](Canvas& c, const Clip& self) {
                drawResultHeadline(c, self.text, colourOf(self));
              })
              .shape({0, 0, L::kWonLost.width, L::kWonLost.height})
              .build(),
          f.results, f.results, L::kWonLost.x, L::kWonLost.y);
  d.place("stats_txt", fieldDef("stats_txt", L::kStats, drawResultLine), f.results, f.results,
          L::kStats.x, L::kStats.y);
}

// The drawing lambdas copy `f` and `v`, because they run long after this call has returned.
void placeBetVenue(ClipBuilder& d, const BettingFrames& f, const BetVenue& v) {
  d.place(v.walkName,
          ClipBuilder(v.walkName)
              .art([f, v](Canvas& c, const Clip& self) {
                const Clip* parent = self.parent();
                // Progress is measured over the frames the clip is placed on: with walk 10 and bet
                // 31 it runs from frame 10 to frame 30. Without a parent, frame 1 is assumed.
                const double t =
                    motion::progress(parent ? parent->currentFrame() : 1, f.walk, f.bet - 1);
                v.walk(c, t);
                // The bet screen's bitmaps are made on the way in.
                if (t > 0.5) {
                  warmBetScreen(c, v.look, kit::wholeText(GameRoot::of(self).state.money));
                }
              })
              .build(),
          f.walk, f.bet - 1);
  d.place(v.waitingName,
          ClipBuilder(v.waitingName).art([v](Canvas& c, const Clip&) { v.waiting(c); }).build(),
          f.bet, f.bet);
  d.place(v.gameName, v.game, f.bet, f.bet);
  d.place(bet_panel::kHolder, betHolderDef(v.look, v.begins), f.bet, f.bet);
  d.place(
      v.settlementName,
      ClipBuilder(v.settlementName).art([v](Canvas& c, const Clip&) { v.settlement(c); }).build(),
      f.results, f.results);
  placeBetFields(d, f);
  d.script(f.bet, openBetScreen);
  d.script(f.results, settleBet);
}

// Adds first and takes the amount back if the stake has reached the money, so an accepted stake
// stays strictly below it. With money 500 and a stake of 400, adding 100 gives 500 and is refused;
// with money 501 it is accepted.
bool raiseStake(GameState& s, double amount) {
  s.money_bet += amount;
  if (s.money_bet >= s.money) {
    s.money_bet -= amount;
    return false;
  }
  return true;
}

// A side of 0 means none was picked. A stake of 50 without a side gets the stake message; a stake
// of 100 without a side gets the side message.
const char* startRefusal(const GameState& s) {
  if (s.money_bet < B::kMinimumStake) return kMinimumStakeMessage;
  if (s.choose_side == 0) return kChooseSideMessage;
  return nullptr;
}

void bet1handler(Clip& panel) {
  raiseBy(panel, 0);
}
void bet2handler(Clip& panel) {
  raiseBy(panel, 1);
}
void bet3handler(Clip& panel) {
  raiseBy(panel, 2);
}
void bet4handler(Clip& panel) {
  raiseBy(panel, 3);
}
void blue_choosehandler(Clip& panel) {
  pick(panel, 1);
}
void red_choosehandler(Clip& panel) {
  pick(panel, 2);
}

void start_handler(Clip& panel, const BetBegins& begins) {
  GameState& s = GameRoot::of(panel).state;
  if (const char* refusal = startRefusal(s)) {
    // This compares pointers, not text. It works because startRefusal returns the constant itself,
    // so a refusal built as a new string would land in the wrong field.
    kit::setText(panel, refusal == kMinimumStakeMessage ? "message_txt" : "message2_txt", refusal);
    return;
  }
  // With the exit hidden the player cannot leave by it while the bet is running; settleBet shows
  // it again.
  if (Clip* exit = districtField(panel, "exit")) exit->visible = false;
  kit::setText(panel, "message_txt", "");
  kit::setText(panel, "message2_txt", "");
  if (Clip* money = districtField(panel, "money_txt")) money->text = kit::wholeText(s.money);
  // An empty `begins` is skipped, and the rest of the start still takes place.
  if (begins) begins(panel);
  // The handlers write directly to the stake and side that settleBet will read, so they must stop
  // answering once the bet is on.
  for (const Control& k : kPickers) {
    if (Clip* c = panel.child(k.name)) c->off(EventKind::Click, k.handler);
  }
  if (Clip* start = panel.child("start_btn")) start->off(EventKind::Click, kStartHandler);
  if (Clip* holder = panel.ancestor(B::kHolder)) holder->gotoAndPlay(B::kOutLabel);
}

// Without a stage or a random source each draw is 0, so the result is fixed but the game still
// runs.
double betDraw(const Clip& any) {
  Random* random = any.stage() ? any.stage()->services().random : nullptr;
  return random ? random->next() : 0.0;
}

// Channel 0 stands for no sound, and stopBetSound skips it. The sound is picked by member pointer
// only after a device is known to exist.
Channel playBetSound(const Clip& any, Sound SoundLibrary::*sound, int loops) {
  GameRoot& root = GameRoot::of(any);
  if (!root.audio()) return 0;
  return root.playSound(root.soundLibrary().*sound, loops);
}

// The channel is stored as a plain number in the clip's vars. Setting it to 0 afterwards means a
// second call finds nothing to stop.
void stopBetSound(Clip& holder, const char* key) {
  const auto channel = static_cast<Channel>(holder.var(key));
  if (AudioOut* audio = GameRoot::of(holder).audio(); audio && channel != 0) audio->stop(channel);
  holder.vars[key] = 0;
}

void openBetScreen(Clip& district) {
  GameRoot& root = GameRoot::of(district);
  if (AudioOut* audio = root.audio()) audio->stopAll();
  GameState& s = root.state;
  // The stake and both winner flags are cleared together; a flag left over from the last bet would
  // decide the next one in outcomeOf.
  s.money_bet = 0;
  s.redwin = false;
  s.bluewin = false;
  district.stop();
  kit::wire(district, "exit", EventKind::Press, "goMapCity2", goMapCity2);
  kit::setText(district, "money_txt", kit::wholeText(s.money));
  kit::setText(district, "moneybet_txt", kit::wholeText(s.money_bet));
}

// Must run once per bet, since each run moves the money again.
void settleBet(Clip& district) {
  GameRoot& root = GameRoot::of(district);
  GameState& s = root.state;
  if (Clip* exit = district.child("exit")) exit->visible = true;
  kit::wire(district, "exit", EventKind::Press, "goMapCity2", goMapCity2);
  district.stop();
  const Outcome o = outcomeOf(s);
  kit::setText(district, "wonlost_txt", o.won ? kWonText : kLostText);
  if (Clip* headline = district.child("wonlost_txt")) {
    if (o.won) {
      setColour(*headline, 0, 255, 0);
    } else {
      setColour(*headline, 255, 0, 0);
    }
  }
  kit::setText(district, "stats_txt", o.line);
  kit::setText(district, "moneybet_txt", kit::moneyText(s.money_bet));
  // The stake was not deducted at the start, so a win adds it and a loss takes it away: 500 with a
  // stake of 100 becomes 600 or 400. Only a win adds to moneybetting.
  if (o.won) {
    s.money += s.money_bet;
    s.moneybetting += s.money_bet;
    root.luckycharm();
  } else {
    s.money -= s.money_bet;
  }
  // The money field still shows what was held at the start; it follows the
  // settlement so the player sees what the bet did.
  kit::setText(district, "money_txt", kit::wholeText(s.money));
  // Both calls come after the money has changed, so they work on the settled amount.
  root.moneymaker();
  root.save();
}

void goMapCity2(Clip& district) {
  // The event and the name must match those used in kit::wire, or the listener would stay. Both
  // screens wire it again on entry.
  if (Clip* exit = district.child("exit")) exit->off(EventKind::Press, "goMapCity2");
  district.gotoAndStop("Map");
}

}  // namespace v2
