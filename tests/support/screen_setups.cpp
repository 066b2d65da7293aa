#include "support/screen_setups.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "app/game.hpp"
#include "city/city_map.hpp"
#include "flow/story/stretches.hpp"
#include "game/game_root.hpp"
#include "game/scenes.hpp"
#include "hub/apartment_clip.hpp"
#include "hub/computer_mail.hpp"
#include "missions/interrogation/interrogation_clip.hpp"
#include "missions/mission_builder.hpp"
#include "missions/missions_scene.hpp"
#include "missions/rock/rock_controls.hpp"
#include "state/save_load.hpp"

namespace v2::screens {

namespace {

// The party: the most persons and scan areas of the first contracts.
constexpr int kBusiestMission = 6;

void toMenu(GameRun& run) {
  run.root = &buildGame(run.stage);
  run.runUntil([&] { return run.root->currentFrame() == scenes::kMenuFrame; }, "the menu");
  run.stage.runTicks(60);  // the entry animations and the age warning are over
}

// The play frame with the scope at rest: the reload that opens the contract
// is over and the scope stands on its first frame.
bool missionReady(const GameRun& run) {
  Clip* m = run.root->missionHolder();
  if (!m || m->currentFrame() != mission_frames::kPlay || run.root->state.shooting) return false;
  // A rock has no scope animation to wait for.
  const Clip* aim = m->path("aim_holder.aim");
  if (!aim) return m->child("aim_holder") != nullptr;
  return aim->currentFrame() == 1 && !aim->isPlaying();
}

void toMission(GameRun& run) {
  run.root = &buildGame(run.stage);
  startMissionDirectly(*run.root, kBusiestMission, 1);
  run.runUntil([&] { return missionReady(run); }, "mission 6's play frame", 600);
}

// The settings panel opened from the menu's gear.
void toSettingsPanel(GameRun& run) {
  toMenu(run);
  run.tapClip("settings_btn");
  run.runUntil([&] { return run.driver.find("settings_mc")->currentFrame() == 9; },
               "the settings panel", 30);
}

// Mission 6 played left-handed, the scope low at the fire button's side,
// where the fire button fades to its outline under the lens.
void toMissionLeftHanded(GameRun& run) {
  toMission(run);
  run.root->settings.leftHanded = true;
  run.stage.tick();
  Clip* holder = run.root->missionHolder()->child("aim_holder");
  holder->x = 60;
  holder->y = 250;
}

// The scope's holder, which the player drags.
Clip& scopeHolder(GameRun& run) {
  Clip* m = run.root->missionHolder();
  Clip* holder = m ? m->child("aim_holder") : nullptr;
  if (!holder) throw std::runtime_error("no scope in the mission");
  return *holder;
}

// The play frame of contract `index`, the scope at rest.
std::function<void(GameRun&)> toContract(int index) {
  return [index](GameRun& run) {
    run.root = &buildGame(run.stage);
    startMissionDirectly(*run.root, index, 1);
    run.runUntil([&] { return missionReady(run); },
                 "mission " + std::to_string(index) + "'s play frame", 600);
  };
}

// Throws the stone of a rock toss, lets it fly and land, and once it lies
// still puts a new stone in the hand (the attempt's checker held back), so
// every step is a frame of a throw or a landing.
void throwStone(GameRun& run) {
  Clip* m = run.root->missionHolder();
  Clip* rock = m ? m->child("aim_holder") : nullptr;
  Clip* stone = m ? m->child("stone_ground") : nullptr;
  if (!rock || !stone) throw std::runtime_error("no rock in the mission");
  if (stone->currentFrame() > 1 && !stone->isPlaying()) {
    rock->gotoAndStop(1);
    rock->visible = true;
    stone->gotoAndStop(1);
    if (Clip* checker = m->child("m_checker")) checker->gotoAndStop(1);
    rock::setUpRock(*run.root);
  }
  if (!run.root->state.shooting) {
    std::string error;
    if (!run.driver.fire(error)) throw std::runtime_error(error);
  } else {
    run.stage.tick();
  }
  ++run.steps;
}

// Moves the scope along an ellipse around where it started, one step a
// frame, as a finger dragging it would, then runs the tick.
void moveScope(GameRun& run) {
  Clip& holder = scopeHolder(run);
  static constexpr int kPeriod = 90;
  const Rect& bounds = run.root->state.rectangle;
  const double cx = bounds.x + bounds.width / 2;
  const double cy = bounds.y + bounds.height / 2;
  const double t = 2 * std::numbers::pi * (run.steps % kPeriod) / kPeriod;
  holder.x = std::clamp(cx + 0.3 * bounds.width * std::cos(t), bounds.x, bounds.right());
  holder.y = std::clamp(cy + 0.3 * bounds.height * std::sin(t), bounds.y, bounds.bottom());
  run.stage.tick();
  ++run.steps;
}

// Moves the scope as moveScope does over the contract that `enter` starts,
// and starts it again whenever its play frame is over (a target who shoots
// first, a contract that decides itself, its fail or results screen), so that
// a line lasts as long as it is measured.
std::function<void(GameRun&)> moveScopeWhilePlaying(std::function<void(GameRun&)> enter) {
  return [enter = std::move(enter)](GameRun& run) {
    Clip* m = run.root->missionHolder();
    if (!m || m->currentFrame() != mission_frames::kPlay || !m->child("aim_holder")) enter(run);
    moveScope(run);
  };
}

std::function<void(GameRun&)> moveScopeOver(int index) {
  return moveScopeWhilePlaying(toContract(index));
}

// Fires whenever the rifle is ready, reloads when it asks to, and ticks: the
// recoil, the magazine and the reload play over and over.
void fireCycle(GameRun& run) {
  if (!missionReady(run) && !run.root->state.shooting) {
    Clip* m = run.root->missionHolder();
    if (!m || m->currentFrame() != mission_frames::kPlay) toMission(run);
  }
  Clip* mission = run.root->missionHolder();
  Clip* reloadBtn = mission->child("reload_btn");
  if (reloadBtn && reloadBtn->visible) {
    run.root->reload();
  } else if (!run.root->state.shooting) {
    std::string error;
    if (!run.driver.fire(error)) throw std::runtime_error(error);
  }
  run.stage.tick();
  ++run.steps;
}

// The results of a won contract (18, the longest punchline), once its cards
// have come in and stand still.
void toResults(GameRun& run) {
  toContract(18)(run);
  std::string error;
  if (!run.driver.aim("T3.s.h", error) || !run.driver.fire(error)) {
    throw std::runtime_error(error);
  }
  run.runUntil([&] { return run.stage.root()->findDeep("punchline_txt", true) != nullptr; },
               "the results' name card", 900);
  for (int i = 0; i < 90; ++i) run.stage.tick();
}

// The fail screen of contract 5 lost by its bystander, once its panel has
// come in and stands still.
void toFailScreen(GameRun& run) {
  toContract(5)(run);
  std::string error;
  if (!run.driver.aim("T2.s.h", error) || !run.driver.fire(error)) {
    throw std::runtime_error(error);
  }
  run.runUntil([&] { return run.stage.root()->findDeep("reason_txt", true) != nullptr; },
               "the fail screen's reason", 900);
  for (int i = 0; i < 30; ++i) run.stage.tick();
}

// The final scoreboard of a whole game played, its panel in, its four medal
// checks made; the night train runs on behind it.
void toFinalScoreboard(GameRun& run) {
  run.root = &buildGame(run.stage);
  GameState& s = run.root->state;
  s.missionsPlayed = 25;
  s.totalshotsfired = 61;
  s.totalshotshit = 48;
  s.totalmissionfails = 3;
  s.totalmissioncompleted = 25;
  s.totalkills = 31;
  s.totalcivilianskilled = 1;
  s.totalscore = 184250;
  s.achievement_firstkill = s.achievement_safetyfirst = s.achievement_moneymaker = true;
  run.root->gotoAndPlay(scenes::kFinalScoreboard);
  run.runUntil([&] { return run.root->currentFrame() == scenes::kRootLast; },
               "the final scoreboard", 60);
  run.stage.runTicks(30);
}

// One game frame: what moves by itself moves on.
void tick(GameRun& run) {
  run.stage.tick();
  ++run.steps;
}

// Close combat at its play frame, the rifle at rest and the room quiet.
void toCloseCombat(GameRun& run) {
  run.root = &buildGame(run.stage);
  startMissionDirectly(*run.root, 19, 1);
  run.runUntil(
      [&] {
        Clip* m = run.root->missionHolder();
        return m && m->currentFrame() == mission_frames::kPlay && !run.root->state.shooting;
      },
      "mission 19's play frame", 600);
}

// The interrogation's play frame, the dialogue at its first choice.
void toInterrogation(GameRun& run) {
  run.root = &buildGame(run.stage);
  startMissionDirectly(*run.root, interrogation::kIndex, 1);
  run.runUntil(
      [&] {
        Clip* m = run.root->missionHolder();
        return m && m->currentFrame() == mission_frames::kPlay;
      },
      "mission 17's play frame", 600);
}

// Pushes the prisoner toward the blade and pulls him back, 100 frames each
// way, never into it: his poses change, the fear stage starts, the blade turns.
void pushPrisoner(GameRun& run) {
  if (Clip* m = run.root->missionHolder()) {
    if ((run.steps / 100) % 2 == 0) {
      interrogation::movingRight(*m);
    } else {
      interrogation::movingLeft(*m);
    }
  }
  run.stage.tick();
  ++run.steps;
}

// The first fight of the final mission, its fade-in over and the rifle at rest.
void toFinalRoof(GameRun& run) {
  run.root = &buildGame(run.stage);
  run.root->createSounds();
  run.root->state.missionsPlayed = 25;
  run.root->gotoAndPlay(scenes::kFinalMissionFrame);
  run.runUntil(
      [&] {
        Clip* m = run.root->missionHolder();
        return m && m->currentFrame() == 2 && !run.root->state.shooting;
      },
      "the final mission's first fight", 200);
  run.stage.runTicks(12);
}

// The rifle moved as in moveScope while the gunmen fire their bursts, held on
// their first pass so that the fight goes on for as long as it is measured.
void moveRifleUnderFire(GameRun& run) {
  if (Clip* m = run.root->missionHolder()) {
    for (const char* gunman : {"T1.s", "T2.s"}) {
      if (Clip* body = m->path(gunman)) body->vars["passes"] = 0;
    }
  }
  moveScope(run);
}

// The board, the last panel of cutscene 1, once its fade-in is over.
void toStoryBoard(GameRun& run) {
  toMenu(run);
  const story::Stretch& cutscene1 = story::loadedStretches()[2];
  const story::Panel& board = cutscene1.panels.back();
  if (board.set != "board") throw std::runtime_error("cutscene 1 no longer ends on the board");
  run.root->gotoAndPlay(scenes::kCutscene1First);
  const int at = board.first + 60;
  run.runUntil([&] { return run.root->currentFrame() == at; }, "the board panel");
}

// The `nth` panel on `set` (from 0, in story order), `into` frames after it
// begins; stepping plays it on, a frame a drawn frame.
std::function<void(GameRun&)> toStoryPanel(std::string set, int nth, int into) {
  return [set = std::move(set), nth, into](GameRun& run) {
    toMenu(run);
    const auto& stretches = story::loadedStretches();
    int seen = 0;
    for (std::size_t i = 0; i < stretches.size(); ++i) {
      for (const story::Panel& p : stretches[i].panels) {
        if (p.set != set || seen++ != nth) continue;
        run.root->gotoAndPlay(story::stretchTable()[i].first);
        const int at = p.first + std::min(into, p.frames - 1);
        run.runUntil([&] { return run.root->currentFrame() == at; }, "the " + set + " panel",
                     20000);
        return;
      }
    }
    throw std::runtime_error("no panel on " + set);
  };
}

// Plays the panel on a frame a drawn frame, the root held on it, over and
// over from `into` frames in to 10 frames before its end.
std::function<void(GameRun&)> playPanel(int into) {
  return [into](GameRun& run) {
    if (run.steps == 0) run.root->stop();
    Clip* panel = run.root->child("story_panel");
    if (!panel) throw std::runtime_error("the story panel is gone");
    const int from = std::min(into, panel->totalFrames());
    if (panel->currentFrame() >= panel->totalFrames() - 10 || panel->currentFrame() < from) {
      panel->gotoAndPlay(from);
    }
    run.stage.tick();
    ++run.steps;
  };
}

// The board's camera moving in: the root holds on the panel while the panel
// plays on, looping over most of its move, so every drawn frame has a zoom of
// its own (slow at the start of the ease, fastest near its end).
void zoomStoryBoard(GameRun& run) {
  constexpr int kFrom = 20;
  constexpr int kTo = 170;
  if (run.steps == 0) run.root->stop();
  Clip* panel = run.root->child("story_panel");
  if (!panel) throw std::runtime_error("the board panel is gone");
  if (panel->currentFrame() >= kTo || panel->currentFrame() < kFrom) panel->gotoAndPlay(kFrom);
  run.stage.tick();
  ++run.steps;
}

Clip* apartment(GameRun& run) {
  return run.root->child("appartment");
}

bool atView(GameRun& run, int frame) {
  Clip* a = apartment(run);
  return a && a->currentFrame() == frame && !a->isPlaying();
}

void toApartment(GameRun& run) {
  SaveLoad::save(GameState{}, run.store);
  toMenu(run);
  run.tapClip("continue_btnPress");
  run.runUntil([&] { return atView(run, apartment_frames::kKitchen); }, "the apartment");
  run.stage.runTicks(30);
}

void toMail(GameRun& run) {
  toApartment(run);
  run.tapClip("appartment.n3");
  run.runUntil(
      [&] {
        Clip* comp = run.driver.find("appartment.computer");
        return comp && comp->currentFrame() == computer_frames::kInbox;
      },
      "the mail inbox");
  run.stage.runTicks(30);
}

void toLoadout(GameRun& run) {
  toMail(run);
  run.tapClip("mail_holder.btn1");
  run.runUntil(
      [&] {
        Clip* txt = run.driver.find("mail_txts");
        return txt && txt->currentFrame() == mail_window::kReading;
      },
      "the open contract mail");
  run.tapClip("accept_btn");
  run.runUntil([&] { return atView(run, apartment_frames::kWeaponSelect); }, "the loadout");
  run.tapClip("gun1");
  run.stage.runTicks(30);
}

// The city map from the hall, with Central open.
void toCityMap(GameRun& run) {
  GameState s;
  s.missionsPlayed = kCentralOpensAt;
  SaveLoad::save(s, run.store);
  toMenu(run);
  run.tapClip("continue_btnPress");
  run.runUntil([&] { return atView(run, apartment_frames::kKitchen); }, "the apartment");
  run.tapClip("appartment.n2");
  run.runUntil([&] { return atView(run, apartment_frames::kHall); }, "the hall");
  run.tapClip("appartment.n5");
  run.runUntil([&] { return atView(run, apartment_frames::kCity); }, "the city map");
  run.stage.runTicks(30);
}

void toDistrict(GameRun& run, const char* entrance, const char* district) {
  toCityMap(run);
  run.tapClip(std::string("appartment.map.") + entrance);
  run.runUntil([&] { return run.driver.find(std::string("appartment.map.") + district); },
               district);
  run.stage.runTicks(30);
}

void toShore(GameRun& run) {
  toDistrict(run, "vuzarure_shore", "shore_district");
}

void toCentral(GameRun& run) {
  toDistrict(run, "central", "central_district");
}

// A shop with a gun on show: the shore shop's gun 2 with money enough for it,
// Neville's gun 7 already owned ("Unable to buy").
void toShop(GameRun& run, void (*toDistrictView)(GameRun&), const std::string& district,
            const char* entrance, int shopFrame, const char* thumbnail) {
  toDistrictView(run);
  run.root->state.money = 12000;
  run.root->state.gun7own = true;
  run.tapClip("appartment.map." + district + "." + entrance);
  const std::string path = "appartment.map." + district;
  run.runUntil(
      [&] {
        Clip* d = run.driver.find(path);
        return d && d->currentFrame() == shopFrame && !d->isPlaying();
      },
      "the gun shop", 600);
  run.stage.runTicks(10);
  run.tapClip(path + "." + thumbnail);
  run.stage.runTicks(30);
}

void toShoreShop(GameRun& run) {
  toShop(run, toShore, "shore_district", "weapons", shore_frames::kShop, "gun2show");
}

void toNevillesShop(GameRun& run) {
  toShop(run, toCentral, "central_district", "nevilles_weapons", central_frames::kNeville,
         "gun7show");
}

// The black market three contracts after its last opening, a firm on the
// board.
void toBlackMarket(GameRun& run) {
  toCentral(run);
  run.root->state.missionsPlayed = kCentralOpensAt + 3;
  run.tapClip("appartment.map.central_district.black_market");
  run.stage.runTicks(10);
  run.tapClip("appartment.map.central_district.company3_btn");
  run.stage.runTicks(10);
}

// The boxing venue's bet screen with the panel waiting, from the shore.
void toVenue(GameRun& run) {
  toShore(run);
  run.root->state.money = 2000;
  run.tapClip("appartment.map.shore_district.ub");
  run.runUntil(
      [&] {
        Clip* d = run.driver.find("appartment.map.shore_district");
        return d && d->currentFrame() == shore_frames::kBet && !d->isPlaying();
      },
      "the venue's bet screen", 600);
  run.stage.runTicks(10);
}

// A bet of 500 on blue placed, the fight some seconds in.
void toVenueFight(GameRun& run) {
  toVenue(run);
  const std::string panel = "appartment.map.shore_district.betmc_holder.betmc.";
  for (int i = 0; i < 5; ++i) run.tapClip(panel + "bet3");
  run.tapClip(panel + "blue_btn");
  run.tapClip(panel + "start_btn");
  run.stage.runTicks(300);
}

// The fight over and the bet settled.
void toVenueSettlement(GameRun& run) {
  toVenueFight(run);
  run.runUntil(
      [&] {
        Clip* d = run.driver.find("appartment.map.shore_district");
        return d && d->currentFrame() == shore_frames::kResults;
      },
      "the venue's settlement", 1000);
  run.stage.runTicks(10);
}

// The club for sale, and owned with its upgrades halfway.
void toClub(GameRun& run, bool owned) {
  toCentral(run);
  GameState& s = run.root->state;
  s.club_snake_own = owned;
  s.upgrade1 = 4;
  s.upgrade2 = 5;
  s.upgrade3 = 3;
  run.tapClip("appartment.map.central_district.club_snake");
  run.stage.runTicks(10);
}

void toClubOffer(GameRun& run) {
  toClub(run, false);
}

void toClubOwned(GameRun& run) {
  toClub(run, true);
}

// The table in the back room, a bet of 500 on the left man placed and the
// revolver raised for the first pull.
void toBackroomTable(GameRun& run) {
  toShore(run);
  run.root->state.money = 2000;
  run.tapClip("appartment.map.shore_district.backroom");
  run.runUntil(
      [&] {
        Clip* d = run.driver.find("appartment.map.shore_district");
        return d && d->currentFrame() == shore_frames::kTableBet && !d->isPlaying();
      },
      "the back room's bet screen", 600);
  run.stage.runTicks(5);
  const std::string panel = "appartment.map.shore_district.betmc_holder.betmc.";
  for (int i = 0; i < 5; ++i) run.tapClip(panel + "bet3");
  run.tapClip(panel + "blue_btn");
  run.tapClip(panel + "start_btn");
  run.stage.runTicks(72);
}

}  // namespace

GameRun::GameRun()
    : random({0.5}), stage(Services{&audio, &store, &system, &random}), driver(stage) {}

void GameRun::runUntil(const std::function<bool()>& done, const std::string& what, int limit) {
  for (int i = 0; i < limit && !done(); ++i) stage.tick();
  if (!done()) throw std::runtime_error("never reached " + what);
}

void GameRun::tapClip(const std::string& path) {
  Clip* c = driver.find(path);
  Point p;
  if (!c || !driver.centreOf(*c, p)) throw std::runtime_error("no clip to tap at " + path);
  driver.tap(p);
  stage.tick();
}

const std::vector<Screen>& allScreens() {
  static const std::vector<Screen> screens = {
      {"menu", toMenu, nullptr},
      {"mission6_still", toMission, nullptr},
      {"mission6_moving", toMission, moveScopeWhilePlaying(toMission)},
      {"mission6_firing", toMission, fireCycle},
      {"mission6_left_handed", toMissionLeftHanded, nullptr},
      {"settings_panel", toSettingsPanel, nullptr},
      {"mission9_moving", toContract(9), moveScopeOver(9)},
      {"mission10_still", toContract(10), nullptr},
      {"mission10_throw", toContract(10), throwStone},
      {"mission11_moving", toContract(11), moveScopeOver(11)},
      {"mission12_moving", toContract(12), moveScopeOver(12)},
      {"mission13_moving", toContract(13), moveScopeOver(13)},
      {"mission14_moving", toContract(14), moveScopeOver(14)},
      {"mission15_moving", toContract(15), moveScopeOver(15)},
      {"mission16_moving", toContract(16), moveScopeOver(16)},
      {"mission17_pushing", toInterrogation, pushPrisoner},
      {"mission18_moving", toContract(18), moveScopeOver(18)},
      {"results", toResults, nullptr},
      {"fail", toFailScreen, nullptr},
      {"final_scoreboard", toFinalScoreboard, tick},
      {"mission19_moving", toCloseCombat, moveScopeWhilePlaying(toCloseCombat)},
      {"final_roof_moving", toFinalRoof, moveRifleUnderFire},
      {"mission20_moving", toContract(20), moveScopeOver(20)},
      {"mission21_moving", toContract(21), moveScopeOver(21)},
      {"mission22_moving", toContract(22), moveScopeOver(22)},
      {"mission23_moving", toContract(23), moveScopeOver(23)},
      {"mission24_moving", toContract(24), moveScopeOver(24)},
      {"story_board", toStoryBoard, nullptr},
      {"story_board_zooming", toStoryBoard, zoomStoryBoard},
      {"story_mail_pile", toStoryPanel("mail_pile", 0, 30), playPanel(30)},
      {"story_scope_shot", toStoryPanel("scope", 1, 20), playPanel(20)},
      {"story_office_zoom", toStoryPanel("sand_office", 2, 60), playPanel(60)},
      {"apartment", toApartment, nullptr},
      {"loadout", toLoadout, nullptr},
      {"mail", toMail, nullptr},
      {"city_map", toCityMap, nullptr},
      {"city_shore", toShore, nullptr},
      {"city_central", toCentral, nullptr},
      {"shop_shore", toShoreShop, nullptr},
      {"shop_neville", toNevillesShop, nullptr},
      {"black_market", toBlackMarket, nullptr},
      {"venue_bet", toVenue, nullptr},
      {"venue_fight", toVenueFight, nullptr},
      {"venue_settlement", toVenueSettlement, nullptr},
      {"club_offer", toClubOffer, nullptr},
      {"club_owned", toClubOwned, nullptr},
      {"backroom_table", toBackroomTable, nullptr},
  };
  return screens;
}

const Screen& screen(const std::string& name) {
  for (const Screen& s : allScreens()) {
    if (s.name == name) return s;
  }
  throw std::out_of_range("no screen called " + name);
}

}  // namespace v2::screens
