/*
 * Runs a club screen with two views, an offer frame and an owned frame, each with a set-up step
 * that wires its buttons and fills its texts. Buying passes through a confirmation window to the
 * owned view, where missions completed since the last count are credited to the till as nights;
 * collecting then moves the till into the player's money. All steps share the game state on the
 * root: worth and income are derived again from the upgrade levels, and a pair of mission counters
 * records how far nights have been paid. Purchases, upgrades, credited nights and collections are
 * each saved.
 */
#include "economy/club.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/club_art.hpp"
#include "game/game_root.hpp"
#include "game/screen_kit.hpp"
#include "platform/clip.hpp"

namespace v2 {

namespace {

namespace F = club_frames;
namespace L = club_layout;

// Serves as the clip's symbol and as the name under which the lounge and the confirmation's
// buttons look it up, so the name used in placeClub has to match it.
constexpr const char* kClubSymbol = "club_info";
constexpr double kPrices[] = {2000, 3500, 1000};
constexpr double kWorths[] = {3500, 5000, 1500};
// A save can hold any counts; more nights than this are credited at once
// only in a broken save, and would freeze the screen.
constexpr double kMostNights = 1000;

std::string upgradeName(int n) {
  return "upgrade" + std::to_string(n);
}

// Returns a reference so that upgrade() raises the saved field itself. Any number other than 1 or
// 2 means upgrade 3.
double& level(GameState& s, int upgrade) {
  return upgrade == 1 ? s.upgrade1 : upgrade == 2 ? s.upgrade2 : s.upgrade3;
}

// The frame that shows a level: a level outside the saved range shows the
// nearest one.
int levelFrame(double level) {
  // NaN and infinity become level 1 before the conversion to int, which could not represent them.
  // Otherwise 0 gives frame 1, 2.6 gives frame 3 and 12 gives frame 8.
  const double l = std::isfinite(level) ? std::round(level) : 1;
  return static_cast<int>(std::clamp(l, 1.0, double{kClubLevels}));
}

// The money text belongs to the district rather than to the club clip, so it is searched for
// nearby instead of among the children.
void showCentralMoney(Clip& club) {
  if (Clip* money = kit::findNear(club, "money_txt"))
    money->text = kit::moneyText(GameRoot::of(club).state.money);
}

void showWorth(Clip& club) {
  const GameState& s = GameRoot::of(club).state;
  kit::setText(club, "club_snake_worth", kit::moneyText(s.club_snake_propertyWorth));
  kit::setText(club, "income_txt", kit::moneyText(s.income));
}

void playNotice(Clip& club, const char* notice) {
  if (Clip* n = club.child(notice)) n->gotoAndPlay(2);
}

// Buys one level of upgrade n. The same notice answers too little money and a level already at the
// top, and in both cases nothing is changed or saved. Money equal to the price is enough.
void upgrade(Clip& club, int n) {
  GameRoot& root = GameRoot::of(club);
  GameState& s = root.state;
  double& lvl = level(s, n);
  const double price = upgradePrice(n);
  if (s.money < price || lvl >= kClubLevels) {
    playNotice(club, "noafford");
    return;
  }
  s.money -= price;
  showCentralMoney(club);
  lvl += 1;
  if (Clip* pic = club.child(upgradeName(n) + "_mc")) pic->gotoAndStop(levelFrame(lvl));
  // The lounge shows the level of upgrade 2 only. It lies beside the club clip, not inside it, so
  // it is moved separately from the upgrade's own picture.
  if (n == 2) {
    if (Clip* den = kit::findNear(club, "redDen")) den->gotoAndStop(levelFrame(lvl));
  }
  // Worth is rebuilt from all three levels instead of being increased, so it cannot drift from
  // them. Raising upgrade 1 from levels 1, 1, 1 takes it from 36000 to 39500, and the income from
  // 7200 to 7900.
  s.club_snake_propertyWorth = clubWorth(s.upgrade1, s.upgrade2, s.upgrade3);
  s.income = s.club_snake_propertyWorth * kIncomeShare;
  showWorth(club);
  root.save();
}

// ---- the two views ------------------------------------------------------------

void offer(Clip& club) {
  kit::wire(club, "buy_club", EventKind::Press, "confirm_buy", confirm_buy);
  club.stop();
  GameState& s = GameRoot::of(club).state;
  // While the club is on offer its worth holds the asking price; confirm_buy compares the player's
  // money with this field and buy_confirmed charges it.
  s.club_snake_propertyWorth = kClubPrice;
  s.income = s.club_snake_propertyWorth * kIncomeShare;
  showWorth(club);
}

void owned(Clip& club) {
  GameRoot& root = GameRoot::of(club);
  GameState& s = root.state;
  club.stop();
  for (int n = 1; n <= 3; ++n) {
    if (Clip* pic = club.child(upgradeName(n) + "_mc")) pic->gotoAndStop(levelFrame(level(s, n)));
  }
  kit::wire(club, "collect_btn", EventKind::Press, "collectEarnings", collectEarnings);
  // Worth and income must be current before any nights are credited below, since NightsCount adds
  // whatever `income` holds.
  s.club_snake_propertyWorth = clubWorth(s.upgrade1, s.upgrade2, s.upgrade3);
  s.income = s.club_snake_propertyWorth * kIncomeShare;
  showWorth(club);
  // The difference of the counters is the number of unpaid nights: 12 missions played with 9
  // stored credits three.
  const double pending = s.missionsPlayedForClubSnake - s.missionsPlayedStoredForClubSnake;
  if (pending > 0) {
    for (double i = 0; i < std::min(pending, kMostNights); ++i) NightsCount(club);
    // The stored counter catches up completely, so the same nights are not paid again on the next
    // visit. Nights beyond the cap are dropped here, not carried over.
    s.missionsPlayedStoredForClubSnake = s.missionsPlayedForClubSnake;
    root.save();
  }
  // Needed even after the loop above, because with no pending nights NightsCount has not run and
  // the field would stay unfilled.
  kit::setText(club, "earnings_txt", kit::wholeText(s.collectableEarnings));
  kit::wire(club, "upgrade1_btn", EventKind::Press, "upgrade1club", upgrade1club);
  kit::wire(club, "upgrade2_btn", EventKind::Press, "upgrade2club", upgrade2club);
  kit::wire(club, "upgrade3_btn", EventKind::Press, "upgrade3club", upgrade3club);
}

// ---- the pieces -----------------------------------------------------------------

ClipDefPtr fieldDef(const std::string& symbol, const Rect& box, bool dollar) {
  // The value lives in the clip's own `text`, which the drawing reads each time it runs. The box
  // is captured by copy because the drawing function outlives this call.
  return ClipBuilder(symbol)
      .art([box, dollar](Canvas& c, const Clip& self) {
        drawClubField(c, box.width, box.height, self.text, dollar);
      })
      .shape({0, 0, box.width, box.height})
      .build();
}

ClipDefPtr buttonDef(const std::string& symbol, const Rect& box, const std::string& label,
                     bool gold) {
  return ClipBuilder(symbol)
      .art([box, label, gold](Canvas& c, const Clip& self) {
        drawClubButton(c, box.width, box.height, label, gold, self.pressed());
      })
      .hit({0, 0, box.width, box.height})
      .build();
}

// Whether the upgrade picture beside `button` shows the top level.
bool showsTopLevel(const Clip& button, const std::string& picture) {
  // The picture's frame decides, not the saved level, so the button turns grey as soon as
  // upgrade() moves the picture. With no parent or no such picture the button counts as still
  // upgradable.
  const Clip* pic = button.parent() ? button.parent()->child(picture) : nullptr;
  return pic && pic->currentFrame() >= kClubLevels;
}

// An upgrade's button; once its picture shows the top level it reads so,
// greyed (a press still answers with the refusal; the arrow keys pass it by).
ClipDefPtr upgradeButtonDef(int n) {
  // The layout numbers its rows from 0, the upgrades count from 1.
  const Rect box = L::upgradeButton(n - 1);
  const std::string picture = upgradeName(n) + "_mc";
  return ClipBuilder(upgradeName(n) + "_btn")
      .art([box, picture](Canvas& c, const Clip& self) {
        drawUpgradeButton(c, box.width, box.height, showsTopLevel(self, picture), self.pressed());
      })
      .hit({0, 0, box.width, box.height})
      .keyFocusWhen([picture](const Clip& self) { return !showsTopLevel(self, picture); })
      .build();
}

// A picture with one stopping frame per level.
ClipDefPtr pictureDef(const std::string& symbol, ClubPicture picture) {
  ClipBuilder b(symbol);
  b.frames(kClubLevels);
  // Each level needs its own stop; otherwise the picture would play through the levels by itself.
  for (int f = 1; f <= kClubLevels; ++f) b.script(f, [](Clip& c) { c.stop(); });
  b.art([picture](Canvas& c, const Clip& self) {
    drawUpgradePicture(c, picture, self.currentFrame());
  });
  return b.build();
}

// The lounge lies right under the club's panels, so while both show as
// placed, the panels paint it under themselves and the lounge draws nothing.
bool panelsPaintDen(const Clip& den, const Clip& info) {
  const auto plain = [](const Clip& c) {
    return c.visible && c.alpha >= 1 && c.x == 0 && c.y == 0 && c.scaleX == 1 && c.scaleY == 1;
  };
  // The lounge and the club clip both ask this with the same pair, so exactly one of them paints
  // the lounge. If either is hidden, faded, moved or scaled, both switch to drawing their own
  // part.
  return plain(den) && plain(info) && den.parent() == info.parent();
}

const Clip* sibling(const Clip& self, const char* name) {
  return self.parent() ? self.parent()->child(name) : nullptr;
}

ClipDefPtr redDenDef() {
  ClipBuilder b("redDen");
  b.frames(kClubLevels);
  for (int f = 1; f <= kClubLevels; ++f) b.script(f, [](Clip& c) { c.stop(); });
  b.art([](Canvas& c, const Clip& self) {
    const Clip* info = sibling(self, kClubSymbol);
    if (info && panelsPaintDen(self, *info)) return;
    drawRedDen(c, self.currentFrame());
  });
  return b.build();
}

// A whole-stage window: while shown it takes every touch, so nothing under
// it answers.
constexpr Rect kStage{0, 0, 480, 320};

// Rests on frame 1 until confirm_buy plays it from frame 2. The two buttons exist only on the open
// frame, so they are wired there, and their handlers receive the club clip instead of the window.
ClipDefPtr confirmWindowDef() {
  ClipBuilder b("confirm_window");
  b.frames(F::kConfirmOpen);
  b.script(1, [](Clip& w) { w.stop(); });
  b.script(F::kConfirmOpen, [](Clip& w) {
    w.stop();
    kit::wireTo(w, "yes_btn", EventKind::Press, "buy_confirmed", kClubSymbol, buy_confirmed);
    kit::wireTo(w, "no_btn", EventKind::Press, "buy_declined", kClubSymbol, buy_declined);
  });
  b.art([](Canvas& c, const Clip& self) { drawConfirmWindow(c, self.currentFrame()); });
  // The hit area also applies on the resting frame. The window therefore has to be hidden whenever
  // it is not in use, which both answers take care of.
  b.hit(kStage);
  b.place("yes_btn", buttonDef("yes_btn", L::kYes, "YES, BUY IT", true), F::kConfirmOpen,
          F::kConfirmOpen, L::kYes.x, L::kYes.y);
  b.place("no_btn", buttonDef("no_btn", L::kNo, "NOT NOW", false), F::kConfirmOpen, F::kConfirmOpen,
          L::kNo.x, L::kNo.y);
  return b.build();
}

// Hidden at rest, so that it takes no touch then.
ClipDefPtr boughtNoticeDef() {
  // buy_confirmed plays this from frame 2; it waits on the open frame until the button sends it to
  // "continue", and the closing frames lead back to rest.
  ClipBuilder b("confirm_window2");
  b.frames(F::kBoughtLast);
  b.label("continue", F::kBoughtClose);
  b.script(1, [](Clip& w) {
    w.stop();
    w.visible = false;
  });
  // The resting frame made the notice invisible, so each showing has to undo that first.
  b.script(2, [](Clip& w) { w.visible = true; });
  b.script(F::kBoughtOpen, [](Clip& w) {
    w.stop();
    kit::wire(w, "continue_btn", EventKind::Press, "continue",
              [](Clip& notice) { notice.gotoAndPlay("continue"); });
  });
  // Returning to frame 1 runs its script again, which hides the notice and so gives the touches
  // back to the club.
  b.script(F::kBoughtLast, [](Clip& w) { w.gotoAndStop(1); });
  b.art([](Canvas& c, const Clip& self) { drawBoughtNotice(c, self.currentFrame()); });
  b.hit(kStage);
  b.place("continue_btn", buttonDef("continue_btn", L::kContinue, "CONTINUE", true), F::kBoughtOpen,
          F::kBoughtOpen, L::kContinue.x, L::kContinue.y);
  return b.build();
}

// A notice resting on frame 1 that pops its message from frame 2. With an
// empty body it shows the text of its `holder.m_txt`.
ClipDefPtr noticeDef(const std::string& symbol, const std::string& title, const std::string& body) {
  ClipBuilder b(symbol);
  b.frames(F::kNoticeLast);
  b.script(1, [](Clip& n) { n.stop(); });
  b.script(F::kNoticeLast, [](Clip& n) { n.gotoAndStop(1); });
  b.art([title, body](Canvas& c, const Clip& self) {
    // The text is read at drawing time, so collectEarnings can change the amount for each showing.
    // If the path is missing, the empty body is drawn.
    const Clip* text = body.empty() ? self.path("holder.m_txt") : nullptr;
    drawClubNotice(c, self.currentFrame(), title, text ? text->text : body);
  });
  if (body.empty()) {
    ClipBuilder holder("holder");
    holder.place("m_txt", ClipBuilder("m_txt").build(), 1, 1);
    // The holder stays placed on every frame, including the resting one, so its text can be
    // written before the notice starts to play.
    b.place("holder", holder.build(), 1, F::kNoticeLast);
  }
  return b.build();
}

ClipDefPtr clubClipDef() {
  ClipBuilder b(kClubSymbol);
  b.frames(F::kOwned);
  b.art([](Canvas& c, const Clip& self) {
    const bool owned = self.currentFrame() != F::kOffer;
    // When the panels paint the lounge, its level comes from the lounge clip's current frame, so
    // upgrade() moving that clip is enough to change the picture here.
    if (const Clip* den = sibling(self, "redDen"); den && panelsPaintDen(*den, self)) {
      drawClubOverDen(c, owned, den->currentFrame());
    } else if (owned) {
      drawClubOwned(c);
    } else {
      drawClubOffer(c);
    }
  });
  kit::View(b, F::kOffer)
      .place("buy_club", buttonDef("buy_club", L::kBuy, "BUY THE CLUB", true), L::kBuy)
      .place("message_box",
             ClipBuilder("message_box")
                 .art([](Canvas& c, const Clip& self) { drawClubMessage(c, self.text); })
                 .shape({0, 0, L::kMessage.width, L::kMessage.height})
                 .build(),
             L::kMessage)
      .setUp(offer);
  kit::View owner(b, F::kOwned);
  for (int i = 0; i < 3; ++i) {
    const int n = i + 1;
    // Turns the upgrade number into the picture's enumerator, so the ClubPicture values must
    // correspond to 1, 2 and 3.
    owner.place(upgradeName(n) + "_mc", pictureDef(upgradeName(n) + "_mc", ClubPicture(n)),
                L::picture(i));
    owner.place(upgradeName(n) + "_btn", upgradeButtonDef(n), L::upgradeButton(i));
  }
  owner.place("earnings_txt", fieldDef("earnings_txt", L::kEarnings, true), L::kEarnings)
      .place("collect_btn", buttonDef("collect_btn", L::kCollect, "COLLECT", true), L::kCollect)
      .setUp(owned);
  const kit::Frames both{F::kOffer, F::kOwned};
  b.place("club_snake_worth", fieldDef("club_snake_worth", L::kWorth, false), both.first, both.last,
          L::kWorth.x, L::kWorth.y);
  b.place("income_txt", fieldDef("income_txt", L::kIncome, false), both.first, both.last,
          L::kIncome.x, L::kIncome.y);
  owner.place("holder2", noticeDef("holder2", "TAKINGS COLLECTED", ""))
      .place("nocollect", noticeDef("nocollect", "NOTHING TO COLLECT",
                                    "The till is empty. Finish a contract and come back."))
      .place("noafford", noticeDef("noafford", "NOT NOW",
                                   "Too little money, or that part is as good as it gets."));
  kit::View(b, F::kOffer).placeHidden("confirm_window", confirmWindowDef());
  // Spans both frames because buy_confirmed starts it right after the club has moved from the
  // offer to the owned view.
  b.place("confirm_window2", boughtNoticeDef(), both.first, both.last);
  return b.build();
}

}  // namespace

// Numbers outside 1 to 3 are clamped before indexing: 0 reads as upgrade 1 and 7 as upgrade 3.
double upgradePrice(int upgrade) {
  return kPrices[std::clamp(upgrade, 1, 3) - 1];
}

double upgradeWorth(int upgrade) {
  return kWorths[std::clamp(upgrade, 1, 3) - 1];
}

// Levels 1, 1, 1 give 26000 + 3500 + 5000 + 1500 = 36000, the same as the purchase price; all
// three at level 8 give 106000.
double clubWorth(double level1, double level2, double level3) {
  return kClubBaseWorth + upgradeWorth(1) * level1 + upgradeWorth(2) * level2 +
         upgradeWorth(3) * level3;
}

void placeClub(ClipBuilder& district, int frame) {
  kit::View(district, frame)
      .place("redDen", redDenDef())
      .place("club_info", clubClipDef())
      .place("money_txt", fieldDef("money_txt", L::kMoney, false), L::kMoney)
      .place("exit_btn2", buttonDef("exit_btn2", L::kExit, "BACK", false), L::kExit);
}

// Takes no money yet. It only opens the window or shows the refusal; the charge waits for
// buy_confirmed.
void confirm_buy(Clip& club) {
  const GameState& s = GameRoot::of(club).state;
  if (s.money >= s.club_snake_propertyWorth) {
    if (Clip* w = club.child("confirm_window")) {
      w->visible = true;
      w->gotoAndPlay(2);
    }
  } else {
    kit::setText(club, "message_box", kInsufficientFunds);
  }
}

void buy_confirmed(Clip& club) {
  GameRoot& root = GameRoot::of(club);
  GameState& s = root.state;
  // The charge has to come before the jump to the owned frame, whose set-up overwrites this field
  // with the worth computed from the levels.
  s.money -= s.club_snake_propertyWorth;
  // Levels the counters so that missions finished before the purchase earn nothing; the owned view
  // then finds no pending nights.
  s.missionsPlayedStoredForClubSnake = s.missionsPlayedForClubSnake;
  showCentralMoney(club);
  root.vip();
  s.club_snake_own = true;
  root.save();
  if (Clip* w = club.child("confirm_window")) w->visible = false;
  club.gotoAndPlay(F::kOwned);
  if (Clip* bought = club.child("confirm_window2")) bought->gotoAndPlay(2);
}

// The window keeps its open frame while hidden; confirm_buy restarts it from frame 2 the next
// time.
void buy_declined(Clip& club) {
  if (Clip* w = club.child("confirm_window")) w->visible = false;
}

void collectEarnings(Clip& club) {
  GameRoot& root = GameRoot::of(club);
  GameState& s = root.state;
  // Written as a negated comparison so that NaN is refused along with zero and negative totals.
  if (!(s.collectableEarnings > 0)) {
    playNotice(club, "nocollect");
    return;
  }
  const double amount = s.collectableEarnings;
  s.money += amount;
  kit::setText(club, "holder2.holder.m_txt", "+ $" + kit::wholeText(amount));
  playNotice(club, "holder2");
  // The till is emptied before the save, so the stored state never holds both the paid-out money
  // and the full till.
  s.collectableEarnings = 0;
  root.save();
  showCentralMoney(club);
  kit::setText(club, "earnings_txt", "0");
  root.moneymaker();
}

void upgrade1club(Clip& club) {
  upgrade(club, 1);
}
void upgrade2club(Clip& club) {
  upgrade(club, 2);
}
void upgrade3club(Clip& club) {
  upgrade(club, 3);
}

// Adds one night at the present income. Three nights at 7200 put 21600 into the till. The caller
// does the saving, so a run of nights costs one save.
void NightsCount(Clip& club) {
  GameState& s = GameRoot::of(club).state;
  s.collectableEarnings += s.income;
  kit::setText(club, "earnings_txt", kit::wholeText(s.collectableEarnings));
}

}  // namespace v2
