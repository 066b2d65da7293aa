#include "hub/apartment_clip.hpp"

#include "state/totals_text.hpp"

#include <cmath>
#include <string>

#include "game/game_root.hpp"
#include "content/apartment_art.hpp"
#include "content/motion.hpp"
#include "content/ui_clips.hpp"
#include "economy/loadout.hpp"
#include "game/scenes.hpp"
#include "hub/apartment_pieces.hpp"
#include "hub/computer_mail.hpp"
#include "medals/medal_cabinet.hpp"

namespace v2 {

using namespace apartment;

namespace {

namespace F = apartment_frames;
namespace L = apartment_layout;

// Whether this run of the application has shown each main-room hint.
struct HintFlags {
  bool scoreboard_messageShown = false;
  bool trophyMessageShown1 = false;
};
HintFlags& hintFlags() {
  static HintFlags flags;
  return flags;
}

int countOf(const GameState& s) {
  return static_cast<int>(std::lround(s.missionsPlayed));
}

// Wires `handler` to `name`'s `kind` events: the handler gets the apartment.
void wire(Clip& apartment, const char* name, EventKind kind, const char* handler,
          void (*fn)(Clip&)) {
  if (Clip* c = apartment.child(name)) {
    c->on(kind, handler, [fn](const Event& e) {
      if (Clip* a = apartmentOf(*e.current)) fn(*a);
    });
  }
}

void setMoneyText(Clip& apartment) {
  if (Clip* t = apartment.child("money_txt"))
    t->text = moneyText(GameRoot::of(apartment).state.money);
}

void showNewspaperDays(Clip& apartment) {
  const bool day = isNewspaperDay(GameRoot::of(apartment).state.missionsPlayed);
  for (const char* name : {"newspaper_table", "n1"}) {
    if (Clip* c = apartment.child(name)) c->visible = day;
  }
}

// Frame 1: a cutscene that is due runs instead of the apartment.
void arrivalDispatch(Clip& a) {
  GameRoot& g = GameRoot::of(a);
  const int n = countOf(g.state);
  const char* scene = nullptr;
  if (n == 3 && !g.state.cutscene1played) {
    scene = scenes::kCutscene1;
  } else if (n == 17) {
    scene = scenes::kCutscene3;
  } else if (n == 25) {
    scene = scenes::kFinalCutscene1;
  }
  if (!scene) return;  // plays on into the entry sequence
  a.stop();
  g.gotoAndPlay(1, scene);
}

// Frame 2: the entry's set-up.
void entrySetUp(Clip& a) {
  GameState& s = GameRoot::of(a).state;
  setMoneyText(a);
  showNewspaperDays(a);
  const int n = countOf(s);
  if (n == 5 || n == 11 || n == 18) s.alreadyAsked = false;
}

// Frames 2 to 16: the walk-in, the room coming closer and settling.
void walkIn(Clip& a, int frame) {
  const double t = motion::easeOut(motion::progress(frame, F::kEntryFirst, F::kPhoneCheck - 1));
  const double s = 1 + 0.08 * (1 - t);
  a.scaleX = a.scaleY = s;
  a.x = 240 * (1 - s);
  a.y = 200 * (1 - s);
}

void settle(Clip& a) {
  a.scaleX = a.scaleY = 1;
  a.x = a.y = 0;
}

// Frame 17: at count 13, until the call has been taken, the phone rings.
void phoneCheck(Clip& a) {
  settle(a);
  const GameState& s = GameRoot::of(a).state;
  if (countOf(s) == 13 && !s.cutscene2played) {
    a.stop();
    if (Clip* phone = a.child("phone")) phone->gotoAndPlay(2);
  }
}

void kitchen(Clip& a) {
  GameRoot& g = GameRoot::of(a);
  GameState& s = g.state;
  settle(a);
  const int n = countOf(s);
  if (n == 8) {
    if (Clip* m = a.child("centralUnlockedMessage")) m->gotoAndPlay(2);
    s.missionsPlayedStored = s.missionsPlayed;
  }
  if (n == 6) {
    if (Clip* m = a.child("UBUnlockedMessage")) m->gotoAndPlay(2);
  }
  showNewspaperDays(a);
  setMoneyText(a);
  HintFlags& hints = hintFlags();
  if (n == 2 && !hints.scoreboard_messageShown) {
    hints.scoreboard_messageShown = true;
    if (Clip* m = a.child("scoreboard_message")) m->gotoAndPlay(2);
  }
  if (n == 1 && !hints.trophyMessageShown1) {
    hints.trophyMessageShown1 = true;
    if (Clip* m = a.child("trophyMessage")) m->gotoAndPlay(2);
  }
  wire(a, "n1", EventKind::Press, "goNpaper", goNpaper);
  wire(a, "n2", EventKind::Press, "goHall", goHall);
  wire(a, "n3", EventKind::Press, "goComp", goComp);
  wire(a, "scoreboard_btn12", EventKind::Press, "goScoreBoardyiha", goScoreBoardyiha);
  g.startGC();
  a.stop();
}

void hall(Clip& a) {
  setMoneyText(a);
  wire(a, "n3", EventKind::Press, "goKitchen", goKitchen);
  wire(a, "n4", EventKind::Press, "goTV", goTV);
  wire(a, "n5", EventKind::Press, "goCity", goCity);
  if (Clip* tv = a.child("n4")) tv->visible = GameRoot::of(a).state.missionsPlayed >= 13;
  a.stop();
}

void tv(Clip& a) {
  wire(a, "nTV", EventKind::Press, "goHallFromTV", goHallFromTV);
  a.stop();
}

void newspaper(Clip& a) {
  const GameState& s = GameRoot::of(a).state;
  const bool tablet = s.ipaddevice;
  if (Clip* page = a.child("newspaper2")) {
    page->gotoAndStop(countOf(s) + 1);
    if (!tablet) {
      page->on(EventKind::Press, "zoomIn", [](const Event& e) {
        if (Clip* ap = apartmentOf(*e.current)) zoomIn(*ap);
      });
    }
  }
  if (Clip* back = a.child("back")) back->visible = !tablet;
  if (Clip* back = a.child("backipad")) back->visible = tablet;
  if (Clip* hint = a.child("txtzoom")) hint->visible = !tablet;
  wire(a, "back", EventKind::Press, "goKitchen", goKitchen);
  wire(a, "backipad", EventKind::Press, "goKitchen", goKitchen);
  a.stop();
}

void zoomedNewspaper(Clip& a) {
  if (Clip* page = a.path("zoom_view.newspaper2")) {
    page->gotoAndStop(countOf(GameRoot::of(a).state) + 1);
    page->scaleX = page->scaleY = L::kZoom;
    // The masthead and the headline first: the top of the page at the top.
    page->y = L::kPageH * L::kZoom / 2 - 160;
    page->off(EventKind::Press, "zoomIn");
    page->on(EventKind::Press, "mouseDownHandler_newspaper", [](const Event& e) {
      if (Clip* ap = apartmentOf(*e.current)) mouseDownHandler_newspaper(*ap);
    });
    page->on(EventKind::Release, "mouseUpHandler_newspaper", [](const Event& e) {
      if (Clip* ap = apartmentOf(*e.current)) mouseUpHandler_newspaper(*ap);
    });
  }
  wire(a, "back", EventKind::Click, "goNpaper", goNpaper);
  a.stop();
}

void scoreboard(Clip& a) {
  wire(a, "n7", EventKind::Press, "goKitchen", goKitchen);
  countScoreboard2(a);
  a.stop();
}

void computer(Clip& a) {
  wire(a, "exitComp_btn", EventKind::Press, "goKitchen", goKitchen);
  a.stop();
}

void weaponSelect(Clip& a) {
  wire(a, "back_btn2", EventKind::Press, "goKitchen", goKitchen);
  wire(a, "start_btn", EventKind::Press, "Launch_mission", Launch_mission);
  applyStarterRifleRule(a);
  a.stop();
}

ClipDefPtr artDef(const std::string& symbol, ArtFn fn) {
  return makeArtDef(symbol, std::move(fn));
}

ClipDefPtr cachedDef(const std::string& symbol, const char* key, void (*draw)(Canvas&)) {
  return makeArtDef(symbol, [key, draw](Canvas& c, const Clip&) {
    c.cached(key, {0, 0, 480, 320}, [draw](Canvas& cc) { draw(cc); });
  });
}

ClipDefPtr buttonDef(const std::string& symbol, const Rect& box,
                     void (*draw)(Canvas&, double, double, bool)) {
  return makeButtonDef(symbol, box.width, box.height, [box, draw](Canvas& c, bool pressed) {
    draw(c, box.width, box.height, pressed);
  });
}

void drawStartButton(Canvas& c, double, double, bool pressed) {
  drawStartMissionButton(c, pressed);
}
void drawBackToRoom(Canvas& c, double, double, bool pressed) {
  drawBackButton(c, pressed);
}

// The scoreboard's texts, top to bottom, as its panel lists them.
constexpr const char* kScoreFields[] = {"totalshotsfired_txt",       "totalshotshit_txt",
                                        "totalaccuracy_txt",         "totalmissionfails_txt",
                                        "totalmissioncompleted_txt", "totalkills_txt",
                                        "totalcivilianskilled_txt",  "totalscore_txt"};

std::string whole(double v) {
  return std::to_string(std::llround(v));
}

}  // namespace

namespace apartment {

Clip* apartmentOf(Clip& clip) {
  for (Clip* c = &clip; c; c = c->parent()) {
    if (c->name() == "appartment") return c;
  }
  return nullptr;
}

void goKitchen(Clip& a) {
  a.gotoAndPlay("kitchen");
}
void goHall(Clip& a) {
  a.gotoAndPlay("hall");
}
void goNpaper(Clip& a) {
  a.gotoAndPlay("newspaper");
}
void goComp(Clip& a) {
  a.gotoAndPlay("computer");
}
void goTV(Clip& a) {
  a.gotoAndPlay("TV");
}
void goCity(Clip& a) {
  a.gotoAndPlay("city");
}
void goHallFromTV(Clip& a) {
  if (AudioOut* audio = GameRoot::of(a).audio()) audio->stopAll();
  a.gotoAndPlay("hall");
}
void zoomIn(Clip& a) {
  a.gotoAndPlay("zoomIn");
}
void goScoreBoardyiha(Clip& a) {
  a.gotoAndStop("scoreboard");
}
void Launch_mission(Clip& a) {
  a.gotoAndPlay("continuetomission");
}

void mouseDownHandler_newspaper(Clip& a) {
  if (Clip* page = a.path("zoom_view.newspaper2")) page->startDrag(kNewspaperDragRect);
}

void mouseUpHandler_newspaper(Clip& a) {
  if (Clip* page = a.path("zoom_view.newspaper2")) page->stopDrag();
}

void countScoreboard2(Clip& a) {
  GameState& s = GameRoot::of(a).state;
  s.totalaccuracy = totalAccuracy(s);
  const std::string values[] = {whole(s.totalshotsfired),       whole(s.totalshotshit),
                                accuracyText(s.totalaccuracy),  whole(s.totalmissionfails),
                                whole(s.totalmissioncompleted), whole(s.totalkills),
                                whole(s.totalcivilianskilled),  whole(s.totalscore)};
  int i = 0;
  for (const char* name : kScoreFields) {
    if (Clip* t = a.child(name)) t->text = values[i];
    ++i;
  }
}

bool isNewspaperDay(double missionsPlayed) {
  const double n = missionsPlayed;
  return n >= 0 && n <= 17 && n == std::floor(n) && (n == 0 || static_cast<int>(n) % 2 == 1);
}

std::string moneyText(double money) {
  return "$" + whole(money);
}

bool ratingPromptDue(const GameState& s) {
  return !s.noVote && !s.yesVote && s.ratingasklater && !s.alreadyAsked;
}

void resetApartmentHints() {
  hintFlags() = {};
}

}  // namespace apartment

ClipDefPtr apartmentClipDef() {
  ClipBuilder b("appartment");
  b.frames(F::kLaunchLast)
      .label("kitchen", F::kKitchen)
      .label("hall", F::kHall)
      .label("TV", F::kTV)
      .label("newspaper", F::kNewspaper)
      .label("zoomIn", F::kZoomIn)
      .label("city", F::kCity)
      .label("scoreboard", F::kScoreboard)
      .label("computer", F::kComputer)
      .label("weapon_select", F::kWeaponSelect)
      .label("continuetomission", F::kLaunchFirst);

  // Main room, from the arrival on.
  b.place("room_bg", cachedDef("room_bg", kKitchenKey, drawKitchen), F::kDispatch, F::kKitchen)
      .place("room_life",
             artDef("room_life",
                    [](Canvas& c, const Clip& self) {
                      drawKitchenLife(c, static_cast<double>(self.stage()->ticks()));
                    }),
             F::kDispatch, F::kKitchen)
      .place("phone", phoneDef(), F::kEntryFirst, F::kKitchen, L::kPhone.x, L::kPhone.y)
      .place("newspaper_table", newspaperTableDef(), F::kEntryFirst, F::kKitchen,
             L::kNewspaperOnTable.x, L::kNewspaperOnTable.y)
      .place("n1", hotspotDef("n1", L::kNewspaperSpot.width, L::kNewspaperSpot.height, "NEWSPAPER"),
             F::kEntryFirst, F::kKitchen, L::kNewspaperSpot.x, L::kNewspaperSpot.y)
      .place("n2", hotspotDef("n2", L::kHallSpot.width, L::kHallSpot.height, "HALL"), F::kKitchen,
             F::kKitchen, L::kHallSpot.x, L::kHallSpot.y)
      .place("n3", hotspotDef("n3", L::kComputerSpot.width, L::kComputerSpot.height, "COMPUTER"),
             F::kKitchen, F::kKitchen, L::kComputerSpot.x, L::kComputerSpot.y)
      .place("scoreboard_btn12",
             hotspotDef("scoreboard_btn12", L::kScoreboardSpot.width, L::kScoreboardSpot.height,
                        "SCOREBOARD"),
             F::kKitchen, F::kKitchen, L::kScoreboardSpot.x, L::kScoreboardSpot.y)
      .place("money_txt",
             labelDef("money_txt", L::kMoneyTag.width, L::kMoneyTag.height, drawMoneyTag),
             F::kEntryFirst, F::kKitchen, L::kMoneyTag.x, L::kMoneyTag.y)
      .place("score_panel", scorePanelDef(), F::kKitchen, F::kKitchen, L::kScorePanel.x,
             L::kScorePanel.y)
      .place("achievements_mc", medalCabinetDef(true), F::kKitchen, F::kKitchen, L::kCabinet.x,
             L::kCabinet.y)
      .place("scoreboard_message",
             hintDef("scoreboard_message", L::kScoreboardHint, 56, "YOUR RECORD",
                     "Shots, kills and score of every contract: tap the board."),
             F::kKitchen, F::kKitchen)
      .place("trophyMessage",
             hintDef("trophyMessage", L::kTrophyHint, L::kTrophyHint.width - 18, "MEDALS",
                     "Milestones earn medals. Tap the trophy to see yours."),
             F::kKitchen, F::kKitchen)
      .place("UBUnlockedMessage",
             noticeDef("UBUnlockedMessage", "UNDERGROUND BOXING",
                       "Word on the shore: fights under the harbor piers, bets welcome."),
             F::kKitchen, F::kKitchen)
      .place("centralUnlockedMessage",
             noticeDef("centralUnlockedMessage", "CENTRAL DISTRICT OPEN",
                       "The black market, the club and a gun shop wait on the city map."),
             F::kKitchen, F::kKitchen)
      .place("entry_fx",
             artDef("entry_fx",
                    [](Canvas& c, const Clip& self) {
                      const Clip* a = self.parent();
                      const int f = a ? a->currentFrame() : F::kPhoneCheck;
                      drawEntryOverlay(c, motion::progress(f, F::kDispatch, F::kPhoneCheck - 1));
                    }),
             F::kDispatch, F::kPhoneCheck - 1)
      .place("rate", rateDef(), F::kKitchen, F::kKitchen, 0, 0, false);

  // Hall.
  b.place("hall_bg", cachedDef("hall_bg", kHallKey, drawHall), F::kHall, F::kHall)
      .place("n3", hotspotDef("n3", L::kKitchenSpot.width, L::kKitchenSpot.height, "KITCHEN"),
             F::kHall, F::kHall, L::kKitchenSpot.x, L::kKitchenSpot.y)
      .place("n4", hotspotDef("n4", L::kTvSpot.width, L::kTvSpot.height, "TV"), F::kHall, F::kHall,
             L::kTvSpot.x, L::kTvSpot.y)
      .place("n5", hotspotDef("n5", L::kDoorSpot.width, L::kDoorSpot.height, "CITY"), F::kHall,
             F::kHall, L::kDoorSpot.x, L::kDoorSpot.y)
      .place("money_txt",
             labelDef("money_txt", L::kMoneyTag.width, L::kMoneyTag.height, drawMoneyTag), F::kHall,
             F::kHall, L::kMoneyTag.x, L::kMoneyTag.y);

  // TV.
  b.place("tv_bg", cachedDef("tv_bg", kTvRoomKey, drawTvRoom), F::kTV, F::kTV)
      .place("advert", advertDef(), F::kTV, F::kTV)
      .place("tv_fade", tvFadeDef(), F::kTV, F::kTV)
      .place("nTV", backButtonDef("nTV"), F::kTV, F::kTV, L::kBackButton.x, L::kBackButton.y);

  // Newspaper, then zoomed.
  b.place("paper_desk",
          artDef("paper_desk",
                 [](Canvas& c, const Clip& self) {
                   const Clip* a = self.parent();
                   const bool zoomed = a && a->currentFrame() == F::kZoomIn;
                   drawPaperDesk(c, zoomed ? 0.55 : 0);
                 }),
          F::kNewspaper, F::kZoomIn)
      .place("newspaper2", newspaperPageDef(), F::kNewspaper, F::kNewspaper, L::kPageAt.x,
             L::kPageAt.y)
      .place("zoom_view", zoomViewDef(), F::kZoomIn, F::kZoomIn, 240, 160)
      .place("txtzoom", zoomHintDef(), F::kNewspaper, F::kNewspaper, L::kZoomHint.x, L::kZoomHint.y)
      .place("back", backButtonDef("back"), F::kNewspaper, F::kNewspaper, L::kBackButton.x,
             L::kBackButton.y)
      .place("back", backButtonDef("back"), F::kZoomIn, F::kZoomIn, L::kBackButton.x,
             L::kBackButton.y)
      .place("backipad", backButtonDef("backipad"), F::kNewspaper, F::kNewspaper, L::kBackButton.x,
             L::kBackButton.y, false);

  // City.
  b.place("map", cityCardDef(), F::kCity, F::kCity);

  // Scoreboard.
  b.place("scoreboard_bg",
          artDef("scoreboard_bg",
                 [](Canvas& c, const Clip&) {
                   c.cached(kKitchenKey, {0, 0, 480, 320}, [](Canvas& cc) { drawKitchen(cc); });
                   c.fillRect(0, 0, 480, 320, Color::hex(0x02050c, 0.72));
                   c.save();
                   c.translate(L::kScoreboardPanel.x, L::kScoreboardPanel.y);
                   drawScoreboardPanel(c);
                   c.restore();
                 }),
          F::kScoreboard, F::kScoreboard);
  {
    int row = 0;
    for (const char* name : kScoreFields) {
      const bool last = row == 7;
      b.place(name,
              ClipBuilder(name)
                  .art([last](Canvas& c, const Clip& self) { drawScoreValue(c, self.text, last); })
                  .shape({0, 0, L::kScoreValue.width, L::kScoreValue.height})
                  .build(),
              F::kScoreboard, F::kScoreboard, L::kScoreboardPanel.x + L::kScoreValue.x,
              L::kScoreboardPanel.y + L::kScoreRowTop + row * L::kScoreRowH);
      ++row;
    }
  }
  b.place("n7", backButtonDef("n7"), F::kScoreboard, F::kScoreboard, L::kBackButton.x,
          L::kBackButton.y);

  // Computer.
  b.place("computer", computerClipDef(), F::kComputer, F::kComputer)
      .place("exitComp_btn", buttonDef("exitComp_btn", L::kExitComputer, drawPowerButton),
             F::kComputer, F::kComputer, L::kExitComputer.x, L::kExitComputer.y);

  // Weapon selection and the launch.
  b.place(
       "weapon_room",
       artDef("weapon_room",
              [](Canvas& c, const Clip&) {
                c.cached(kWeaponRoomKey, {0, 0, 480, 320}, [](Canvas& cc) { drawWeaponRoom(cc); });
              }),
       F::kWeaponSelect, F::kLaunchLast)
      .place("wpns_scroll_holder", weaponStripHolderDef(), F::kWeaponSelect, F::kWeaponSelect,
             loadout_layout::kStripHolder.x, loadout_layout::kStripHolder.y)
      .place("select_info", selectInfoDef(), F::kWeaponSelect, F::kWeaponSelect,
             loadout_layout::kSelectInfo.x, loadout_layout::kSelectInfo.y)
      .place("start_btn", buttonDef("start_btn", loadout_layout::kStartButton, drawStartButton),
             F::kWeaponSelect, F::kWeaponSelect, loadout_layout::kStartButton.x,
             loadout_layout::kStartButton.y)
      .place("back_btn2", buttonDef("back_btn2", loadout_layout::kBackButton, drawBackToRoom),
             F::kWeaponSelect, F::kWeaponSelect, loadout_layout::kBackButton.x,
             loadout_layout::kBackButton.y)
      .place("warning", starterRifleWarningDef(), F::kWeaponSelect, F::kWeaponSelect,
             loadout_layout::kWarning.x, loadout_layout::kWarning.y)
      .place("launch_fx",
             artDef("launch_fx",
                    [](Canvas& c, const Clip& self) {
                      const Clip* a = self.parent();
                      const int f = a ? a->currentFrame() : F::kLaunchLast;
                      const int n = countOf(GameRoot::of(self).state);
                      drawLaunchOverlay(c, motion::progress(f, F::kLaunchFirst, F::kLaunchLast),
                                        "CONTRACT " + std::to_string(n + 1));
                    }),
             F::kLaunchFirst, F::kLaunchLast);

  b.script(F::kDispatch, arrivalDispatch).script(F::kEntryFirst, entrySetUp);
  for (int f = F::kEntryFirst; f < F::kPhoneCheck; ++f) {
    b.script(f, [f](Clip& a) { walkIn(a, f); });
  }
  b.script(F::kPhoneCheck, phoneCheck)
      .script(F::kKitchen, kitchen)
      .script(F::kHall, hall)
      .script(F::kTV, tv)
      .script(F::kNewspaper, newspaper)
      .script(F::kZoomIn, zoomedNewspaper)
      .script(F::kCity, [](Clip& a) { a.stop(); })
      .script(F::kScoreboard, scoreboard)
      .script(F::kComputer, computer)
      .script(F::kWeaponSelect, weaponSelect)
      .script(F::kLaunchFirst, [](Clip& a) { GameRoot::of(a).startGC(); })
      .script(F::kLaunchLast, [](Clip& a) {
        a.stop();
        GameRoot::of(a).gotoAndPlay(1, scenes::kMissions);
      });
  return b.build();
}

}  // namespace v2
