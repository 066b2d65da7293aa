/*
 * Stages a bet on one of two boxing matches as nested clips. The panel's draw sends the holder to
 * the frame that places the chosen fight, and that fight's own timeline then decides its winner
 * with a second draw. Whichever ending is reached sets the winner's flag in the shared game state
 * and only then moves the district on to its results frame.
 */
#include "economy/boxing_venue.hpp"

#include <string>

#include "content/motion.hpp"
#include "game/game_root.hpp"
#include "game/screen_kit.hpp"
#include "platform/clip.hpp"

namespace v2 {

namespace {

namespace FF = fights_frames;

// The crowd's play, kept on the fight that started it.
constexpr const char* kCrowdVar = "crowdChannel";

// The end of a fight: the winner's flag, the bell, and the district on to
// its settlement.
void endFight(Clip& fight, const BettingFrames& frames, bool blueWon) {
  GameState& s = GameRoot::of(fight).state;
  (blueWon ? s.bluewin : s.redwin) = true;
  // A red win ends partway along the timeline, so without this stop it would play on towards the
  // blue ending.
  fight.stop();
  stopBetSound(fight, kCrowdVar);
  playBetSound(fight, &SoundLibrary::bell);
  if (Clip* district = fight.ancestor(frames.district)) district->gotoAndPlay(frames.results);
}

ClipDefPtr fightDef(int n, const BettingFrames& frames) {
  const FightTiming& t = fightTiming(n);
  ClipBuilder b("fight" + std::to_string(n));
  b.frames(t.blueEnd);
  b.label(kBlueEndLabel, t.blueFirst);
  b.art([n](Canvas& c, const Clip& self) {
    const FightMoment m = fightMoment(n, self.currentFrame());
    drawArena(c);
    drawFight(c, m);
    drawArenaFront(c, self.currentFrame(), m.crowd);
  });
  b.shape({0, 0, 480, 320});
  b.script(1, [](Clip& fight) {
    // The fight draws the whole hall: the waiting picture under it goes.
    if (Clip* waiting = kit::findNear(fight, "venue_bg")) waiting->visible = false;
    playBetSound(fight, &SoundLibrary::bell);
    fight.vars[kCrowdVar] = playBetSound(fight, &SoundLibrary::crowd, -1);
  });
  for (const int f : fightImpactFrames(n)) {
    b.script(f, [](Clip& fight) { playBetSound(fight, &SoundLibrary::punch); });
  }
  b.script(t.decision, [](Clip& fight) {
    // A draw of 0.73 jumps to the blue ending; 0.2 needs no jump, because the red ending is simply
    // what the timeline plays next.
    if (betDraw(fight) >= 0.5) fight.gotoAndPlay(kBlueEndLabel);
  });
  b.script(t.redEnd, [frames](Clip& fight) { endFight(fight, frames, false); });
  b.script(t.blueEnd, [frames](Clip& fight) { endFight(fight, frames, true); });
  return b.build();
}

// Both fights share the child name `fight` but sit on different frames, so at most one exists at a
// time. Every frame stops, or the holder would run from fight 1 into fight 2.
ClipDefPtr fightsHolderDef(const BettingFrames& frames) {
  ClipBuilder b("fights_holder");
  b.frames(FF::kFight2);
  const auto stop = [](Clip& h) { h.stop(); };
  b.script(FF::kEmpty, stop).script(FF::kFight1, stop).script(FF::kFight2, stop);
  b.place("fight", fightDef(1, frames), FF::kFight1, FF::kFight1);
  b.place("fight", fightDef(2, frames), FF::kFight2, FF::kFight2);
  return b.build();
}

}  // namespace

int fightOf(double fightekvation) {
  return fightekvation >= kFightOneFrom ? 1 : 2;
}

// The draw is stored even when no `fights_holder` is found; in that case no fight starts.
void fightgenerator(Clip& panel) {
  const double draw = betDraw(panel) * 100;
  panel.vars[kFightDrawVar] = draw;
  Clip* holder = panel.ancestor(bet_panel::kHolder);
  Clip* fights = holder ? kit::findNear(*holder, "fights_holder") : nullptr;
  if (fights) fights->gotoAndPlay(fightOf(draw) == 1 ? FF::kFight1 : FF::kFight2);
}

// The names given here are also lookup keys: fightgenerator searches for "fights_holder", and a
// fight's first frame hides "venue_bg".
void placeBoxingVenue(ClipBuilder& d, const BettingFrames& f) {
  placeBetVenue(d, f,
                {.look = BetLook::Ring,
                 .walkName = "venue_walk",
                 .walk = drawVenueWalk,
                 .waitingName = "venue_bg",
                 .waiting = drawArenaWaiting,
                 .gameName = "fights_holder",
                 .game = fightsHolderDef(f),
                 .begins = fightgenerator,
                 .settlementName = "venue_result_bg",
                 .settlement = drawSettlementBackdrop});
}

}  // namespace v2
