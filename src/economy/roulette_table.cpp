/*
 * Plays the duel as a clip whose frame number is the clock: scripts on key frames decide who
 * begins and whether a pull fires, and momentOf turns the frame and two clip vars into the picture
 * to draw. An empty pull counts itself, swaps the turn and jumps back to "pull"; a firing one
 * jumps to "shot" and runs on to the end, which sets the winner's flag in GameState and sends the
 * district to its results.
 */
#include "economy/roulette_table.hpp"

#include <algorithm>

#include "content/motion.hpp"
#include "content/roulette_art.hpp"
#include "game/game_root.hpp"
#include "game/screen_kit.hpp"
#include "platform/clip.hpp"

namespace v2 {

namespace {

namespace D = duel_frames;
using motion::progress;

constexpr const char* kPullLabel = "pull";
constexpr const char* kShotLabel = "shot";
constexpr int kCoinUp = 10;
constexpr int kRaised = 70;
constexpr int kLowered = 82;
constexpr int kBack = 96;
constexpr int kFlashLast = 108;

int turnOf(const Clip& duel) {
  return static_cast<int>(duel.var(kTurnVar));
}
int emptyPullsOf(const Clip& duel) {
  return static_cast<int>(duel.var(kEmptyPullsVar));
}

TableMoment momentOf(const Clip& duel) {
  const int f = duel.currentFrame();
  TableMoment m;
  m.turn = turnOf(duel);
  m.emptyPulls = emptyPullsOf(duel);
  if (f < D::kCall) {
    m.coin = f >= kCoinUp ? progress(f, kCoinUp, D::kCall) : 0;
  } else if (f < D::kPull) {
    m.judgeTalk = progress(f, D::kCall, D::kPull - 1);
  } else if (f <= D::kPullEnd) {
    // The gun rises over frames 51 to 70 and sinks over 82 to 96. Between 70 and 82 it stays up
    // only if progress gives 0 before its range starts.
    m.raise = f < kRaised ? progress(f, D::kPull, kRaised) : 1 - progress(f, kLowered, kBack);
  } else {
    m.flash = 1 - progress(f, D::kShot, kFlashLast);
    m.fall = f - D::kShot;
  }
  return m;
}

ClipDefPtr duelDef(const BettingFrames& frames) {
  ClipBuilder b("duel");
  b.frames(D::kEnd);
  b.label(kPullLabel, D::kPull).label(kShotLabel, D::kShot);
  b.art([](Canvas& c, const Clip& self) { drawTable(c, momentOf(self)); });
  b.shape({0, 0, 480, 320});
  b.script(D::kToss, [](Clip& duel) {
    // The game draws the whole room: the waiting picture under it goes.
    if (Clip* waiting = kit::findNear(duel, "backroom_bg")) waiting->visible = false;
    // Turn 0 means nobody has been chosen yet; the call at frame 40 replaces it with 1 or 2.
    duel.vars[kTurnVar] = 0;
    duel.vars[kEmptyPullsVar] = 0;
  });
  b.script(D::kCall, [](Clip& duel) {
    duel.vars[kTurnVar] = firstTurn(betDraw(duel));
    playBetSound(duel, &SoundLibrary::click);
  });
  b.script(D::kTrigger, [](Clip& duel) {
    if (pullFires(betDraw(duel), emptyPullsOf(duel))) {
      // Jumping here skips kPullEnd, so the turn still names the man who fired when kEnd picks the
      // winner.
      duel.gotoAndPlay(kShotLabel);
    } else {
      playBetSound(duel, &SoundLibrary::dryFire);
    }
  });
  b.script(D::kPullEnd, [](Clip& duel) {
    duel.vars[kEmptyPullsVar] = emptyPullsOf(duel) + 1;
    duel.vars[kTurnVar] = turnOf(duel) == 1 ? 2 : 1;
    // Frame 101 is already the shot, so the jump back must happen on frame 100.
    duel.gotoAndPlay(kPullLabel);
  });
  b.script(D::kShot, [](Clip& duel) { playBetSound(duel, &SoundLibrary::revolverShot); });
  b.script(D::kEnd, [frames](Clip& duel) {
    // The man whose turn it was fired; the other gets up from the table.
    GameState& s = GameRoot::of(duel).state;
    (turnOf(duel) == 1 ? s.redwin : s.bluewin) = true;
    duel.stop();
    if (Clip* district = duel.ancestor(frames.district)) district->gotoAndPlay(frames.results);
  });
  return b.build();
}

ClipDefPtr duelHolderDef(const BettingFrames& frames) {
  ClipBuilder b("duel_holder");
  b.frames(2);
  const auto stop = [](Clip& h) { h.stop(); };
  // Both frames stop, so the duel starts only when judgeBegins sends the holder to frame 2.
  b.script(1, stop).script(2, stop);
  b.place("duel", duelDef(frames), 2, 2);
  return b.build();
}

}  // namespace

bool pullFires(double draw, int emptyPulls) {
  // A draw of 0.25 gives 25 on the first pull and stays empty, but 16.5 after two empty pulls and
  // fires. After five, R is 17 and a draw below 1 must fire, so the loop ends by the sixth pull.
  const int i = std::clamp(emptyPulls, 0, 5);
  return draw * kChamberOdds[i] <= kFiresAtOrBelow;
}

int firstTurn(double draw) {
  return draw >= 0.5 ? 1 : 2;
}

void judgeBegins(Clip& panel) {
  Clip* holder = panel.ancestor(bet_panel::kHolder);
  Clip* duel = holder ? kit::findNear(*holder, "duel_holder") : nullptr;
  if (duel) duel->gotoAndPlay(2);
}

void placeRouletteTable(ClipBuilder& d, const BettingFrames& f) {
  placeBetVenue(d, f,
                {.look = BetLook::Table,
                 .walkName = "backroom_walk",
                 .walk = drawBackroomWalk,
                 .waitingName = "backroom_bg",
                 .waiting = [](Canvas& c) { drawTable(c, {}); },
                 .gameName = "duel_holder",
                 .game = duelHolderDef(f),
                 .begins = judgeBegins,
                 .settlementName = "backroom_result_bg",
                 .settlement = drawTableSettlementBackdrop});
}

}  // namespace v2
