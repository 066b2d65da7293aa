/*
 * Runs a share market whose prices move by random steps, one for each mission played since the
 * last visit. On opening, openMarket first redraws the price lines from the stored draws and then
 * takes the steps that are due, saving if there were any. Pressing a company's line sends the
 * board to that company's frame, where openCompany copies the price and the held shares from the
 * GameState into the board's vars. The add, reset and select buttons change the board's selection
 * only; buying and selling change the money in the GameState and copy the held shares back there.
 */
#include "economy/black_market.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/black_market_art.hpp"
#include "game/game_root.hpp"
#include "game/screen_kit.hpp"
#include "platform/clip.hpp"
#include "platform/random.hpp"

namespace v2 {

namespace {

namespace F = black_market_frames;
namespace L = black_market_layout;

// The draw buckets: a draw below each bound moves the price by its amount.
struct Bucket {
  // The bound is exclusive, and priceMove takes the first match, so the table must stay in
  // ascending order.
  double below;
  int move;
};
constexpr Bucket kBuckets[] = {{10, -30}, {20, -25}, {30, -20}, {40, -15}, {50, -10},
                               {60, 10},  {70, 15},  {80, 20},  {90, 25},  {100, 30}};

// A save can hold any count; more steps than this would only freeze the
// screen and end on the same kind of prices.
constexpr double kMostSteps = 1000;

// Mode switch for companyCount on the district: 1 redraws from the stored draws, 0 makes new draws
// and moves the prices.
constexpr const char* kSimulated = "AlreadySimulatedThisTime";
constexpr const char* kSteps = "amountOfCompanyCounts";
// The board's working state.
constexpr const char* kPrice = "price";
// A working copy of the shares owned. It counts for the rest of the game only after loadBackShares
// has written it back.
constexpr const char* kHeld = "held";
constexpr const char* kSelected = "selected";

std::string companyLabel(int k) {
  return "company" + std::to_string(k);
}
std::string lineName(int k) {
  return "v" + std::to_string(k);
}

// Without a random source the middle value 0.5 is used, which still moves prices: company 1 gets a
// draw of 40 and falls by 10, while company 4 gets 65 and rises by 15.
double uniformDraw(Clip& any) {
  Random* random = GameRoot::of(any).stageRef().services().random;
  return random ? random->next() : 0.5;
}

// ---- price lines ----------------------------------------------------------------

// The move company k's line showed last, kept on the root beside the draws
// (unsaved like them): the line is made afresh on every opening, and a draw
// that moves nothing must leave it showing what it showed before.
std::string shownMoveKey(int k) {
  return "company" + std::to_string(k) + "shownMove";
}

// Shows a move on company k's line: its arrow, the other hidden, the texts.
void showMove(Clip& district, int k, int move) {
  // Stored before the line is looked up, so the move is remembered even if the line is absent.
  GameRoot::of(district).vars[shownMoveKey(k)] = move;
  Clip* line = district.child(lineName(k));
  if (!line) return;
  const bool up = move > 0;
  if (Clip* plus = line->child("plus")) plus->visible = up;
  if (Clip* minus = line->child("minus")) minus->visible = !up;
  // A negative number brings its own sign, so only the plus is added: 15 becomes "+15" in plus_txt
  // and empties minus_txt, while -20 goes to minus_txt and empties plus_txt.
  const std::string text = (up ? "+" : "") + std::to_string(move);
  kit::setText(*line, "plus_txt", up ? text : "");
  kit::setText(*line, "minus_txt", up ? "" : text);
}

void adjustCompany(Clip& district, int k) {
  // The reference points into the GameState, so the floor is applied to the stored price and not
  // just to the text.
  double& price = company(GameRoot::of(district).state, k);
  if (price < kPriceFloor) price = kPriceFloor;
}

using Action = void (*)(Clip&);
// Indexed by company number minus one, as is kGoCompany; both must keep company order.
constexpr Action kAdjust[] = {adjustCompany1, adjustCompany2, adjustCompany3, adjustCompany4,
                              adjustCompany5};
// The jump is enough to open the company, because the script on the target frame calls
// openCompany.
void goCompany(Clip& district, int k) {
  if (Clip* board = district.child("company_board")) board->gotoAndStop(companyLabel(k));
}

constexpr Action kGoCompany[] = {goCompany1, goCompany2, goCompany3, goCompany4, goCompany5};

// ---- the board -------------------------------------------------------------------

int boardCompany(const Clip& board) {
  // Company k sits on frame k + 1, so frame 3 gives company 2. The empty first frame would give 0
  // and is clamped to 1. This must agree with kBoardFirstCompany, or loadBackShares would write to
  // a different company from the one openCompany read.
  return std::clamp(board.currentFrame() - 1, 1, kMarketCompanies);
}

// Accepts any number of shares; the limits of money and holdings are checked when a trade is made.
void select(Clip& board, double shares) {
  board.vars[kSelected] = shares;
  refreshTexts(board);
}

void addToSelection(Clip& board, double shares) {
  select(board, board.var(kSelected) + shares);
}

void openCompany(Clip& board, int k) {
  kit::setText(board, "message_txt", "");
  board.stop();
  const GameState& s = GameRoot::of(board).state;
  // Trades use these copies, not the GameState, so the price stays as it was when the company was
  // opened.
  board.vars[kPrice] = company(s, k);
  board.vars[kHeld] = companySharesOwn(s, k);
  // Without this, the shares selected for one company would carry over to the next.
  board.vars[kSelected] = 0;
  kit::wire(board, "btn1", EventKind::Press, "add1", add1);
  kit::wire(board, "btn2", EventKind::Press, "add10", add10);
  kit::wire(board, "btn3", EventKind::Press, "add100", add100);
  kit::wire(board, "btn4", EventKind::Press, "add1000", add1000);
  kit::wire(board, "btn5", EventKind::Press, "reset", reset);
  kit::wire(board, "btn6", EventKind::Press, "selectAll", selectAll);
  kit::wire(board, "buy_btn", EventKind::Press, "buy_function", buy_function);
  kit::wire(board, "sell_btn", EventKind::Press, "sell_function", sell_function);
  refreshTexts(board);
}

// ---- the pieces ------------------------------------------------------------------

ClipDefPtr fieldDef(const std::string& symbol, const Rect& box,
                    std::function<void(Canvas&, const std::string&)> draw) {
  return ClipBuilder(symbol)
      .art([draw = std::move(draw)](Canvas& c, const Clip& self) { draw(c, self.text); })
      .shape({0, 0, box.width, box.height})
      .build();
}

// `trade` only reaches the drawing, where it marks the buy and sell buttons; it has no effect on
// what a press does.
ClipDefPtr buttonDef(const std::string& symbol, const Rect& box, const std::string& label,
                     bool trade) {
  return ClipBuilder(symbol)
      .art([box, label, trade](Canvas& c, const Clip& self) {
        drawMarketButton(c, box.width, box.height, label, trade, self.pressed());
      })
      .hit({0, 0, box.width, box.height})
      .build();
}

// An arrow that bobs the way its price went, on a loop of its own.
ClipDefPtr arrowDef(const std::string& symbol, bool up) {
  ClipBuilder b(symbol);
  b.frames(kArrowBobFrames)
      .art([up](Canvas& c, const Clip& self) {
        // One full sine turn is spread over the loop. Frame 1 starts at phase 0, and a step beyond
        // the last frame would reach a full turn, so the bob repeats without a jump.
        const double phase = (self.currentFrame() - 1) * 2 * 3.14159265358979 / kArrowBobFrames;
        const double lift = 1.5 * std::sin(phase);
        // The sign is flipped for the falling arrow, so the two bob in opposite directions, by at
        // most 1.5.
        drawMoveArrow(c, up, up ? lift : -lift);
      })
      .shape({0, 0, L::kArrow.width, L::kArrow.height});
  return b.build();
}

// The two arrows share one box, as do the two move texts. showMove shows one arrow and fills one
// text at a time, so they do not overlap.
ClipDefPtr priceLineDef(int k) {
  ClipBuilder b(lineName(k));
  b.place("value_txt", fieldDef("value_txt", L::kValue, drawPriceValue), 1, 1, L::kValue.x,
          L::kValue.y);
  // Until a step shows a move, the line shows no arrow.
  b.place("plus", arrowDef("plus", true), 1, 1, L::kArrow.x, L::kArrow.y, false);
  b.place("minus", arrowDef("minus", false), 1, 1, L::kArrow.x, L::kArrow.y, false);
  b.place("plus_txt",
          fieldDef("plus_txt", L::kMoveText,
                   [](Canvas& c, const std::string& t) { drawMoveText(c, true, t); }),
          1, 1, L::kMoveText.x, L::kMoveText.y);
  b.place("minus_txt",
          fieldDef("minus_txt", L::kMoveText,
                   [](Canvas& c, const std::string& t) { drawMoveText(c, false, t); }),
          1, 1, L::kMoveText.x, L::kMoveText.y);
  return b.build();
}

ClipDefPtr companyButtonDef(int k) {
  const Rect box = L::line(k);
  return ClipBuilder(companyLabel(k) + "_btn")
      .art([k](Canvas& c, const Clip& self) {
        // The line of the firm on the board stays lit.
        const Clip* board = self.parent() ? self.parent()->child("company_board") : nullptr;
        const bool onBoard = board && board->currentFrame() == F::kBoardFirstCompany + k - 1;
        drawPriceLine(c, k, self.pressed(), onBoard);
      })
      .hit({0, 0, box.width, box.height})
      .build();
}

// One frame is empty and each company has a frame of its own. The fields and buttons span all the
// company frames, so they are declared once and openCompany fills them for the company at hand.
ClipDefPtr boardDef() {
  const int first = F::kBoardFirstCompany;
  const int last = first + kMarketCompanies - 1;
  ClipBuilder b("company_board");
  b.frames(last);
  b.script(F::kBoardEmpty, [](Clip& board) { board.stop(); });
  b.art([](Canvas& c, const Clip& self) {
    if (self.currentFrame() == F::kBoardEmpty) return;
    drawBoardPanel(c, boardCompany(self));
  });
  b.shape({0, 0, L::kBoard.width, L::kBoard.height});
  for (int k = 1; k <= kMarketCompanies; ++k) {
    // goCompany jumps to this label, so both take it from companyLabel.
    b.label(companyLabel(k), first + k - 1);
    b.script(first + k - 1, [k](Clip& board) { openCompany(board, k); });
  }
  // The outer lambda can capture by reference because it is used only within this function. The
  // drawing lambda inside copies the box and the size, since it is kept by the clip.
  const auto field = [&](const char* name, const Rect& box, double size) {
    b.place(
        name,
        fieldDef(name, box,
                 [box, size](Canvas& c, const std::string& t) { drawBoardField(c, box, t, size); }),
        first, last, box.x, box.y);
  };
  field("shareworth_txt", L::kShareWorth, 15);
  field("companysharesown_txt", L::kOwn, 12);
  field("companysharesownWorth_txt", L::kOwnWorth, 12);
  field("companysharesselected_txt", L::kSelected, 12);
  field("companysharesselectedWorth_txt", L::kSelectedWorth, 12);
  const char* adds[] = {"+1", "+10", "+100", "+1000"};
  // Names run from btn1 to btn4 in the order of `adds`; openCompany wires add1 to add1000 to the
  // same names.
  for (int i = 0; i < 4; ++i) {
    const std::string name = "btn" + std::to_string(i + 1);
    const Rect box = L::addButton(i);
    b.place(name, buttonDef(name, box, adds[i], false), first, last, box.x, box.y);
  }
  b.place("btn5", buttonDef("btn5", L::kReset, "RESET", false), first, last, L::kReset.x,
          L::kReset.y);
  b.place("btn6", buttonDef("btn6", L::kAll, "ALL HELD", false), first, last, L::kAll.x, L::kAll.y);
  b.place("buy_btn", buttonDef("buy_btn", L::kBuy, "BUY", true), first, last, L::kBuy.x, L::kBuy.y);
  b.place("sell_btn", buttonDef("sell_btn", L::kSell, "SELL", true), first, last, L::kSell.x,
          L::kSell.y);
  b.place("message_txt", fieldDef("message_txt", L::kMessage, drawBoardMessage), first, last,
          L::kMessage.x, L::kMessage.y);
  return b.build();
}

// ---- opening ---------------------------------------------------------------------

void openMarket(Clip& district) {
  GameRoot& root = GameRoot::of(district);
  GameState& s = root.state;
  // The first pass must not move prices. It restores each line's last move, which a later step
  // without a move then leaves standing.
  district.vars[kSimulated] = 1;
  for (int k = 1; k <= kMarketCompanies; ++k) {
    kit::wire(district, companyLabel(k) + "_btn", EventKind::Press, "goCompany" + std::to_string(k),
              kGoCompany[k - 1]);
  }
  companyCount(district);
  // Seven missions played with four stored gives three steps. With no new mission the prices stay
  // put, so reopening the market does not move them.
  if (s.missionsPlayed > s.missionsPlayedStored) {
    district.vars[kSimulated] = 0;
    district.vars[kSteps] = std::min(s.missionsPlayed - s.missionsPlayedStored, kMostSteps);
    for (double i = 0; i < district.var(kSteps); ++i) companyCount(district);
    // Marked as done before the save, so the saved prices and the saved mission count belong
    // together.
    s.missionsPlayedStored = s.missionsPlayed;
    root.save();
  }
}

}  // namespace

// Turns r, from 0 up to but not including 1, into a draw, shifted for some companies. Company 1
// gets -10 to 89: it falls by 30 twice as often and cannot rise by 30, losing 6 per step on
// average. Company 3 gets 5 to 104 and gains 1.5; company 4 gets 15 to 114, cannot fall by 30 and
// gains 4.25. The others are unshifted and average 0. These averages leave the price floor aside.
double companyDraw(int company, double r) {
  switch (company) {
    case 1:
      return std::floor(r * 100) - 10;
    case 3:
      return std::floor(r * 100) + 5;
    case 4:
      return std::floor(r * 100) + 15;
    default:
      return r * 100;
  }
}

// A draw of 9 gives -30 and a draw of exactly 10 gives -25. Negative draws fall into the first
// bucket, and 100 or more gives no move.
std::optional<int> priceMove(double draw) {
  for (const Bucket& b : kBuckets) {
    if (draw < b.below) return b.move;
  }
  return std::nullopt;
}

void placeBlackMarket(ClipBuilder& district, int frame) {
  kit::View view(district, frame);
  view.place(
      "market_bg",
      ClipBuilder("market_bg").art([](Canvas& c, const Clip&) { drawMarketBackdrop(c); }).build());
  for (int k = 1; k <= kMarketCompanies; ++k) {
    // The button and the price line share one box: the button takes the press and the line shows
    // the price and its move.
    view.place(companyLabel(k) + "_btn", companyButtonDef(k), L::line(k));
    view.place(lineName(k), priceLineDef(k), L::line(k));
  }
  view.place("company_board", boardDef(), L::kBoard);
  view.place("money_txt", fieldDef("money_txt", L::kMoney, drawMarketMoney), L::kMoney);
  view.place("exit_btn", buttonDef("exit_btn", L::kExit, "BACK", false), L::kExit);
  view.setUp(openMarket);
}

// Serves both for a real step and for a plain redraw, depending on the mode kept on the district.
void companyCount(Clip& district) {
  GameState& s = GameRoot::of(district).state;
  const bool full = district.var(kSimulated) == 0;
  for (int k = 1; k <= kMarketCompanies; ++k) {
    // The draw itself is kept in the GameState, so a later redraw can work out the same move again
    // without drawing.
    if (full) companyCount(s, k) = companyDraw(k, uniformDraw(district));
    const std::optional<int> move = priceMove(companyCount(s, k));
    // A draw of 100 or more moves nothing and leaves the line as it was.
    if (!move) {
      const double before = GameRoot::of(district).var(shownMoveKey(k));
      // A remembered move of 0 means none has been shown yet, since no bucket has a move of 0.
      if (!full && before != 0) showMove(district, k, static_cast<int>(before));
      continue;
    }
    if (full) company(s, k) += *move;
    // The floor comes after the move, and the line shows the move as drawn. A price 10 above the
    // floor that draws -30 ends on the floor, yet the line says -30.
    kAdjust[k - 1](district);
    showMove(district, k, *move);
  }
  // Prices are written in a second pass, so companies that skipped the rest of the loop get their
  // text too.
  for (int k = 1; k <= kMarketCompanies; ++k) {
    if (Clip* line = district.child(lineName(k)))
      kit::setText(*line, "value_txt", kit::wholeText(company(s, k)));
  }
}

void adjustCompany1(Clip& d) {
  adjustCompany(d, 1);
}
void adjustCompany2(Clip& d) {
  adjustCompany(d, 2);
}
void adjustCompany3(Clip& d) {
  adjustCompany(d, 3);
}
void adjustCompany4(Clip& d) {
  adjustCompany(d, 4);
}
void adjustCompany5(Clip& d) {
  adjustCompany(d, 5);
}

void goCompany1(Clip& d) {
  goCompany(d, 1);
}
void goCompany2(Clip& d) {
  goCompany(d, 2);
}
void goCompany3(Clip& d) {
  goCompany(d, 3);
}
void goCompany4(Clip& d) {
  goCompany(d, 4);
}
void goCompany5(Clip& d) {
  goCompany(d, 5);
}

void add1(Clip& board) {
  addToSelection(board, 1);
}
void add10(Clip& board) {
  addToSelection(board, 10);
}
void add100(Clip& board) {
  addToSelection(board, 100);
}
void add1000(Clip& board) {
  addToSelection(board, 1000);
}
void reset(Clip& board) {
  select(board, 0);
}
// Replaces the selection with everything held, where the add buttons build on what is already
// selected.
void selectAll(Clip& board) {
  select(board, board.var(kHeld));
}

void buy_function(Clip& board) {
  GameState& s = GameRoot::of(board).state;
  const double price = board.var(kPrice);
  const double selected = board.var(kSelected);
  // Spending the money to the last unit is allowed. A refusal cuts the selection down to what can
  // be paid: with 250 in money and a price of 60, five shares cost 300 and are refused, the
  // selection becomes 4, and a second press buys them for 240.
  if (selected * price > s.money) {
    kit::setText(board, "message_txt", kCantAfford);
    // Money below nothing pays for no share, not for a negative number of them.
    board.vars[kSelected] = price > 0 ? std::max(0.0, std::floor(s.money / price)) : 0;
    refreshTexts(board);
    return;
  }
  kit::setText(board, "message_txt", kit::wholeText(selected) + kSharesBought);
  s.money -= selected * price;
  board.vars[kHeld] = board.var(kHeld) + selected;
  // Must follow the change to the held count, which it copies into the GameState.
  loadBackShares(board);
  board.vars[kSelected] = 0;
  refreshTexts(board);
}

void sell_function(Clip& board) {
  GameRoot& root = GameRoot::of(board);
  GameState& s = root.state;
  const double price = board.var(kPrice);
  const double selected = board.var(kSelected);
  // A refusal lowers the selection to the shares held: with 30 held and 100 selected nothing is
  // sold, and a second press sells the 30.
  if (board.var(kHeld) < selected) {
    kit::setText(board, "message_txt", kDontOwn);
    board.vars[kSelected] = board.var(kHeld);
    refreshTexts(board);
    return;
  }
  kit::setText(board, "message_txt", kit::wholeText(selected) + kSharesSold);
  s.money += selected * price;
  board.vars[kHeld] = board.var(kHeld) - selected;
  loadBackShares(board);
  board.vars[kSelected] = 0;
  refreshTexts(board);
  // Called once the proceeds are in, so it works on the new amount; buying lowers the money and
  // does not call it.
  root.moneymaker();
}

// Rebuilds the texts from the board's vars, so it must be called after they change. The message is
// left alone, which lets a trade set it first.
void refreshTexts(Clip& board) {
  const double price = board.var(kPrice);
  const double held = board.var(kHeld);
  const double selected = board.var(kSelected);
  kit::setText(board, "shareworth_txt", kit::moneyText(price));
  kit::setText(board, "companysharesselected_txt", kit::wholeText(selected));
  kit::setText(board, "companysharesown_txt", kit::wholeText(held));
  kit::setText(board, "companysharesownWorth_txt", "WORTH: " + kit::moneyText(held * price));
  kit::setText(board, "companysharesselectedWorth_txt", kit::moneyText(selected * price));
  // The money field belongs to the district, not the board, so it is searched for from here.
  if (Clip* money = kit::findNear(board, "money_txt"))
    money->text = kit::moneyText(GameRoot::of(board).state.money);
}

// The company is taken from the board's current frame, so this must run while the board still
// stands on the company that was traded.
void loadBackShares(Clip& board) {
  companySharesOwn(GameRoot::of(board).state, boardCompany(board)) = board.var(kHeld);
}

}  // namespace v2
