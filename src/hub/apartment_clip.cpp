/*
 * Builds the apartment as one clip whose timeline holds the room's views, each with a script that
 * runs on entry. On arrival the first frame may send the root to a cutscene; otherwise the walk-in
 * plays up to the kitchen, where the playhead stops. From there the press handlers jump to frame
 * labels, and the view reached fills its texts, wires its controls and stops again. The mission
 * count in the root's GameState decides which cutscene, notice or newspaper page comes up. The
 * launch frames end by sending the root to the missions.
 */
#include "hub/apartment_clip.hpp"

#include <cmath>
#include <string>

#include "content/apartment_art.hpp"
#include "content/loadout_art.hpp"
#include "content/motion.hpp"
#include "content/ui_clips.hpp"
#include "game/game_root.hpp"
#include "game/scenes.hpp"
#include "game/screen_kit.hpp"
#include "hub/apartment_pieces.hpp"
#include "hub/computer_mail.hpp"
#include "state/totals_text.hpp"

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
// The flags live in a static outside GameState, so they last as long as the process unless
// resetApartmentHints clears them.
HintFlags& hintFlags() {
  static HintFlags flags;
  return flags;
}

// missionsPlayed is a floating-point value; rounding it gives an integer that can be compared
// exactly and used to pick a page frame.
int countOf(const GameState& s) {
  return static_cast<int>(std::lround(s.missionsPlayed));
}

void setMoneyText(Clip& apartment) {
  kit::setText(apartment, "money_txt", kit::moneyText(GameRoot::of(apartment).state.money));
}

void showNewspaperDays(Clip& apartment) {
  // Both the paper on the table and its hotspot follow the same test. The entry script and the
  // kitchen each call this, because a jump to the "kitchen" label does not pass the entry frame.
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
  // Count 3 leads to its cutscene only until cutscene1played is set. Counts 17 and 25 are tested
  // alone, so each arrival at those counts leaves for the cutscene. The second cutscene is not
  // started here: count 13 is handled by the phone on a later frame.
  if (n == 3 && !g.state.cutscene1played) {
    scene = scenes::kCutscene1;
  } else if (n == 17) {
    scene = scenes::kCutscene3;
  } else if (n == 25) {
    scene = scenes::kFinalCutscene1;
  }
  if (!scene) return;  // plays on into the entry sequence
  // The apartment's own playhead is halted first, so it does not go on into the walk-in while the
  // root changes scene.
  a.stop();
  g.gotoAndPlay(1, scene);
}

// Frame 2: the entry's set-up.
void entrySetUp(Clip& a) {
  GameState& s = GameRoot::of(a).state;
  setMoneyText(a);
  showNewspaperDays(a);
  const int n = countOf(s);
  // Clearing the flag at these counts lets ratingPromptDue answer true again, provided the player
  // has not voted and had asked to be reminded.
  if (n == 5 || n == 11 || n == 18) s.alreadyAsked = false;
}

// Frames 2 to 16: the walk-in, the room coming closer and settling.
void walkIn(Clip& a, int frame) {
  const double t = motion::easeOut(motion::progress(frame, F::kEntryFirst, F::kPhoneCheck - 1));
  // The scale falls from 1.08 to 1 as t goes from 0 to 1. The offsets keep the point (240, 200)
  // still: at scale 1.08, x is -19.2, and 240 * 1.08 - 19.2 is 240 again.
  const double s = 1 + 0.08 * (1 - t);
  a.scaleX = a.scaleY = s;
  a.x = 240 * (1 - s);
  a.y = 200 * (1 - s);
}

void settle(Clip& a) {
  // Sets the exact resting values, so no remainder of the walk-in's scale or offset stays on the
  // views that follow. Both the phone check and the kitchen call it, as the kitchen can also be
  // reached by a jump.
  a.scaleX = a.scaleY = 1;
  a.x = a.y = 0;
}

// Frame 17: at count 13, until the call has been taken, the phone rings.
void phoneCheck(Clip& a) {
  settle(a);
  const GameState& s = GameRoot::of(a).state;
  if (countOf(s) == 13 && !s.cutscene2played) {
    // Stopping here holds the apartment short of the kitchen frame, so the kitchen's set-up has
    // not run while the phone rings. With any other count, or once cutscene2played is set, the
    // timeline plays on.
    a.stop();
    if (Clip* phone = a.child("phone")) phone->gotoAndPlay(2);
  }
}

// Runs on every entry to the kitchen, not just on arrival. The notices for counts 6 and 8
// therefore start again each time the player comes back at that count, while the hints for counts
// 1 and 2 are held to one showing by their flags. Repeating the wiring adds nothing, since the
// handler names stay the same.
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
    // The flag is set before the clip is looked up, so the hint counts as shown from this entry
    // on.
    hints.scoreboard_messageShown = true;
    if (Clip* m = a.child("scoreboard_message")) m->gotoAndPlay(2);
  }
  if (n == 1 && !hints.trophyMessageShown1) {
    hints.trophyMessageShown1 = true;
    if (Clip* m = a.child("trophyMessage")) m->gotoAndPlay(2);
  }
  // Opening the cabinet answers the medal hint, so it never stands over the
  // open cabinet and its own first-medal hint.
  kit::wire(a, "achievements_mc.achievements_btn", EventKind::Press, "dismissTrophyHint",
            [](Clip& apartment) {
              if (Clip* m = apartment.child("trophyMessage")) m->gotoAndStop(1);
            });
  kit::wire(a, "n1", EventKind::Press, "goNpaper", goNpaper);
  kit::wire(a, "n2", EventKind::Press, "goHall", goHall);
  kit::wire(a, "n3", EventKind::Press, "goComp", goComp);
  kit::wire(a, "scoreboard_btn12", EventKind::Press, "goScoreBoardyiha", goScoreBoardyiha);
  g.startGC();
  // The go functions arrive with the playhead running. Without this stop it would leave the
  // kitchen frame and run on along the timeline.
  a.stop();
}

void hall(Clip& a) {
  setMoneyText(a);
  // Names are reused between views: n3 is the way back to the kitchen here, but the computer in
  // the kitchen. Each set-up must wire the clip that stands on its own frame.
  kit::wire(a, "n3", EventKind::Press, "goKitchen", goKitchen);
  kit::wire(a, "n4", EventKind::Press, "goTV", goTV);
  kit::wire(a, "n5", EventKind::Press, "goCity", goCity);
  // The TV spot appears from count 13 on and stays for all later counts.
  if (Clip* tv = a.child("n4")) tv->visible = GameRoot::of(a).state.missionsPlayed >= 13;
  a.stop();
}

void tv(Clip& a) {
  kit::wire(a, "nTV", EventKind::Press, "goHallFromTV", goHallFromTV);
  a.stop();
}

void newspaper(Clip& a) {
  const GameState& s = GameRoot::of(a).state;
  const bool tablet = s.ipaddevice;
  // Page frames count from 1 and missions from 0, so a count of 5 shows frame 6.
  if (Clip* page = a.child("newspaper2")) page->gotoAndStop(countOf(s) + 1);
  if (!tablet) kit::wire(a, "newspaper2", EventKind::Press, "zoomIn", zoomIn);
  // The two back buttons stand in the same place and exactly one is visible. On a tablet the page
  // gets no zoom handler, so the zoom hint is hidden along with the ordinary button.
  if (Clip* back = a.child("back")) back->visible = !tablet;
  if (Clip* back = a.child("backipad")) back->visible = tablet;
  if (Clip* hint = a.child("txtzoom")) hint->visible = !tablet;
  kit::wire(a, "back", EventKind::Press, "goKitchen", goKitchen);
  kit::wire(a, "backipad", EventKind::Press, "goKitchen", goKitchen);
  a.stop();
}

void zoomedNewspaper(Clip& a) {
  if (Clip* page = a.path("zoom_view.newspaper2")) {
    // This page is a separate clip inside zoom_view, so it needs its own frame set to match the
    // one in the unzoomed view.
    page->gotoAndStop(countOf(GameRoot::of(a).state) + 1);
    // The scale goes with the offset below, which uses the scaled height. zoom_view stands at y =
    // 160, so a scaled height of 800 would give y = 240 and a top edge at 160 + 240 - 400 = 0.
    page->scaleX = page->scaleY = L::kZoom;
    // The masthead and the headline first: the top of the page at the top.
    page->y = L::kPageH * L::kZoom / 2 - 160;
    // A press on the enlarged page has to begin a drag, so a zoomIn handler under that name is
    // taken off before the drag handlers go on.
    page->off(EventKind::Press, "zoomIn");
    kit::wire(a, "zoom_view.newspaper2", EventKind::Press, "mouseDownHandler_newspaper",
              mouseDownHandler_newspaper);
    kit::wire(a, "zoom_view.newspaper2", EventKind::Release, "mouseUpHandler_newspaper",
              mouseUpHandler_newspaper);
  }
  // This button uses Click where the others use Press. The newspaper view has its own back button
  // in the same place, wired on Press, so the press here must be over before that view appears, or
  // it could carry on to the kitchen.
  kit::wire(a, "back", EventKind::Click, "goNpaper", goNpaper);
  a.stop();
}

void scoreboard(Clip& a) {
  kit::wire(a, "n7", EventKind::Press, "goKitchen", goKitchen);
  // The totals are worked out and written afresh on each entry, so the board shows the state as it
  // is now.
  countScoreboard2(a);
  a.stop();
}

void computer(Clip& a) {
  kit::wire(a, "exitComp_btn", EventKind::Press, "goKitchen", goKitchen);
  a.stop();
}

void weaponSelect(Clip& a, const FrameScript& loadoutOpens) {
  kit::wire(a, "back_btn2", EventKind::Press, "goKitchen", goKitchen);
  kit::wire(a, "start_btn", EventKind::Press, "Launch_mission", Launch_mission);
  // The hook is optional. It runs after the buttons are wired and before the playhead stops, so it
  // can rely on the view's pieces being in place.
  if (loadoutOpens) loadoutOpens(a);
  a.stop();
}

ClipDefPtr artDef(const std::string& symbol, ArtFn fn) {
  return makeArtDef(symbol, std::move(fn));
}

// Adapts a drawing function that needs no clip to the signature makeArtDef takes; the clip
// argument is ignored.
ClipDefPtr roomDef(const std::string& symbol, void (*draw)(Canvas&)) {
  return makeArtDef(symbol, [draw](Canvas& c, const Clip&) { draw(c); });
}

ClipDefPtr buttonDef(const std::string& symbol, const Rect& box,
                     void (*draw)(Canvas&, double, double, bool)) {
  // The box is captured by value, because the definition outlives this call. Only its size is used
  // here: the drawing starts at the button's own origin, and the caller gives the position when
  // placing it.
  return makeButtonDef(symbol, box.width, box.height, [box, draw](Canvas& c, bool pressed) {
    draw(c, box.width, box.height, pressed);
  });
}

// Drops the size arguments so that a drawing function of fixed size fits the pointer type
// buttonDef expects. drawBackToRoom does the same.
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

}  // namespace

namespace apartment {

// Like most of the jumps below, this one goes to a label and leaves the playhead running; the
// set-up script of the view reached is what stops it.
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
  // Sound is cut before the jump, so nothing started in the TV view plays on in the hall. The root
  // may have no audio output, hence the test.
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
  // No set-up stops this jump: the launch frames play through to the last one, whose script hands
  // over to the missions.
  a.gotoAndPlay("continuetomission");
}

void mouseDownHandler_newspaper(Clip& a) {
  // The handler receives the apartment, so the page is looked up by path again. The rectangle
  // limits how far it can be dragged.
  if (Clip* page = a.path("zoom_view.newspaper2")) page->startDrag(kNewspaperDragRect);
}

void mouseUpHandler_newspaper(Clip& a) {
  if (Clip* page = a.path("zoom_view.newspaper2")) page->stopDrag();
}

void countScoreboard2(Clip& a) {
  GameState& s = GameRoot::of(a).state;
  // The accuracy is derived from the other totals and stored back, and must be up to date before
  // the texts are built.
  s.totalaccuracy = totalAccuracy(s);
  using kit::wholeText;
  // The order has to match kScoreFields entry for entry, since the loop pairs them by position. A
  // name added there without a value here would read past the end of this array.
  const std::string values[] = {wholeText(s.totalshotsfired),       wholeText(s.totalshotshit),
                                accuracyText(s.totalaccuracy),      wholeText(s.totalmissionfails),
                                wholeText(s.totalmissioncompleted), wholeText(s.totalkills),
                                wholeText(s.totalcivilianskilled),  wholeText(s.totalscore)};
  int i = 0;
  for (const char* name : kScoreFields) kit::setText(a, name, values[i++]);
}

bool isNewspaperDay(double missionsPlayed) {
  const double n = missionsPlayed;
  // True for 0 and the odd counts 1 to 17: 0, 1 and 17 pass, while 2, 19 and 3.5 do not. The range
  // test comes before the cast, so the cast sees only small whole numbers.
  return n >= 0 && n <= 17 && n == std::floor(n) && (n == 0 || static_cast<int>(n) % 2 == 1);
}

bool ratingPromptDue(const GameState& s) {
  // Either vote rules the prompt out. Otherwise it needs a standing request to ask later, and
  // alreadyAsked not set since entrySetUp last cleared it.
  return !s.noVote && !s.yesVote && s.ratingasklater && !s.alreadyAsked;
}

void resetApartmentHints() {
  // Puts both flags back to false, so the next kitchen entry at count 1 or 2 shows its hint again.
  hintFlags() = {};
}

}  // namespace apartment

// Lays out the whole timeline. The order of the place calls is the depth order, so moving one
// changes what covers what, even between views.
ClipDefPtr apartmentClipDef(const ApartmentParts& parts) {
  using kit::Frames;
  using kit::View;
  namespace LL = loadout_layout;
  ClipBuilder b(kApartmentSymbol);
  b.frames(F::kLaunchLast);

  // The arrival and the walk-in.
  b.script(F::kDispatch, arrivalDispatch).script(F::kEntryFirst, entrySetUp);
  for (int f = F::kEntryFirst; f < F::kPhoneCheck; ++f) {
    // Each frame gets its own script with its number captured by value; a reference to the loop
    // variable would dangle by the time the script runs.
    b.script(f, [f](Clip& a) { walkIn(a, f); });
  }
  b.script(F::kPhoneCheck, phoneCheck);

  // The main room: the arrival and the walk-in (frames 1 to 17), then the
  // kitchen view, where it stops.
  const Frames arrival{F::kDispatch, F::kKitchen};
  // The room itself is there from the dispatch frame. These pieces come one frame later, together
  // with the script that sets the money text and the newspaper's visibility.
  const Frames entry{F::kEntryFirst, F::kKitchen};
  View(b, F::kKitchen, "kitchen")
      .place("room_bg", roomDef("room_bg", drawKitchen), arrival)
      .place("room_life",
             artDef("room_life",
                    [](Canvas& c, const Clip& self) {
                      // The apartment stands still in the kitchen, so the room's movement takes
                      // its time from the stage's ticks rather than from the apartment's frame.
                      drawKitchenLife(c, static_cast<double>(self.stage()->ticks()));
                    }),
             arrival)
      .place("phone", phoneDef(), entry, L::kPhone)
      .place("newspaper_table", newspaperTableDef(), entry, L::kNewspaperOnTable)
      .place("n1", hotspotDef("n1", L::kNewspaperSpot.width, L::kNewspaperSpot.height, "NEWSPAPER"),
             entry, L::kNewspaperSpot)
      .place("n2", hotspotDef("n2", L::kHallSpot.width, L::kHallSpot.height, "HALL"), L::kHallSpot)
      .place("n3", hotspotDef("n3", L::kComputerSpot.width, L::kComputerSpot.height, "COMPUTER"),
             L::kComputerSpot)
      .place("scoreboard_btn12",
             hotspotDef("scoreboard_btn12", L::kScoreboardSpot.width, L::kScoreboardSpot.height,
                        "SCOREBOARD"),
             L::kScoreboardSpot)
      .place("money_txt",
             labelDef("money_txt", L::kMoneyTag.width, L::kMoneyTag.height, drawMoneyTag), entry,
             L::kMoneyTag)
      .place("score_panel", scorePanelDef(), L::kScorePanel)
      .place("achievements_mc", parts.medalCabinet, L::kCabinet)
      .place("scoreboard_message",
             hintDef("scoreboard_message", L::kScoreboardHint, 56, "YOUR RECORD",
                     "Shots, kills and score of every contract: tap the board."))
      .place("trophyMessage",
             hintDef("trophyMessage", L::kTrophyHint, L::kTrophyHint.width - 18, "MEDALS",
                     "Milestones earn medals. Tap the trophy to see yours."))
      .place("UBUnlockedMessage",
             noticeDef("UBUnlockedMessage", "UNDERGROUND BOXING",
                       "Word on the shore: fights under the harbor piers, bets welcome."))
      .place("centralUnlockedMessage",
             noticeDef("centralUnlockedMessage", "CENTRAL DISTRICT OPEN",
                       "The black market, the club and a gun shop wait on the city map."))
      .place("entry_fx",
             artDef("entry_fx",
                    [](Canvas& c, const Clip& self) {
                      // The overlay follows the apartment's frame, which is its parent's and not
                      // its own.
                      const Clip* a = self.parent();
                      const int f = a ? a->currentFrame() : F::kPhoneCheck;
                      drawEntryOverlay(c, motion::progress(f, F::kDispatch, F::kPhoneCheck - 1));
                    }),
             Frames{F::kDispatch, F::kPhoneCheck - 1})
      .placeHidden("rate", rateDef())
      .setUp(kitchen);

  View(b, F::kHall, "hall")
      .place("hall_bg", roomDef("hall_bg", drawHall))
      .place("n3", hotspotDef("n3", L::kKitchenSpot.width, L::kKitchenSpot.height, "KITCHEN"),
             L::kKitchenSpot)
      .place("n4", hotspotDef("n4", L::kTvSpot.width, L::kTvSpot.height, "TV"), L::kTvSpot)
      .place("n5", hotspotDef("n5", L::kDoorSpot.width, L::kDoorSpot.height, "CITY"), L::kDoorSpot)
      .place("money_txt",
             labelDef("money_txt", L::kMoneyTag.width, L::kMoneyTag.height, drawMoneyTag),
             L::kMoneyTag)
      .setUp(hall);

  View(b, F::kTV, "TV")
      .place("tv_bg", roomDef("tv_bg", drawTvRoom))
      .place("advert", advertDef())
      .place("tv_fade", tvFadeDef())
      .place("nTV", backButtonDef("nTV"), L::kBackButton)
      .setUp(tv);

  // The newspaper, then zoomed: the desk lies under both.
  View paper(b, F::kNewspaper, "newspaper");
  // Both views are held as objects so that their placements can alternate: depth follows the order
  // of the calls, and the enlarged page must come after the desk and the plain page.
  View zoomed(b, F::kZoomIn, "zoomIn");
  paper
      .place("paper_desk",
             artDef("paper_desk",
                    [](Canvas& c, const Clip& self) {
                      // One desk clip spans both frames and darkens itself when its parent stands
                      // on the zoomed one.
                      const Clip* a = self.parent();
                      const bool zoomedIn = a && a->currentFrame() == F::kZoomIn;
                      drawPaperDesk(c, zoomedIn ? 0.55 : 0);
                    }),
             Frames{F::kNewspaper, F::kZoomIn})
      .place("newspaper2", newspaperPageDef(), L::kPageAt);
  zoomed.place("zoom_view", zoomViewDef(), Point{240, 160});
  paper.place("txtzoom", zoomHintDef(), L::kZoomHint)
      .place("back", backButtonDef("back"), L::kBackButton);
  zoomed.place("back", backButtonDef("back"), L::kBackButton);
  paper
      .placeHidden("backipad", backButtonDef("backipad"), Point{L::kBackButton.x, L::kBackButton.y})
      .setUp(newspaper);
  zoomed.setUp(zoomedNewspaper);

  View(b, F::kCity, "city").place("map", parts.cityMap).setUp([](Clip& a) { a.stop(); });

  View board(b, F::kScoreboard, "scoreboard");
  board.place("scoreboard_bg", artDef("scoreboard_bg", [](Canvas& c, const Clip&) {
                drawKitchen(c);
                c.fillRect(0, 0, 480, 320, Color::hex(0x02050c, 0.72));
                // The panel is drawn from its own origin, so the canvas is moved to its corner and
                // restored afterwards.
                c.save();
                c.translate(L::kScoreboardPanel.x, L::kScoreboardPanel.y);
                drawScoreboardPanel(c);
                c.restore();
              }));
  {
    int row = 0;
    for (const char* name : kScoreFields) {
      // Row 7 is the eighth and last field, the total score, which drawScoreValue is told to treat
      // differently. This number must follow the length of kScoreFields.
      const bool last = row == 7;
      board.place(
          name,
          ClipBuilder(name)
              .art([last](Canvas& c, const Clip& self) { drawScoreValue(c, self.text, last); })
              .shape({0, 0, L::kScoreValue.width, L::kScoreValue.height})
              .build(),
          Point{L::kScoreboardPanel.x + L::kScoreValue.x,
                L::kScoreboardPanel.y + L::kScoreRowTop + row * L::kScoreRowH});
      ++row;
    }
  }
  board.place("n7", backButtonDef("n7"), L::kBackButton).setUp(scoreboard);

  View(b, F::kComputer, "computer")
      .place("computer", computerClipDef())
      .place("exitComp_btn", buttonDef("exitComp_btn", L::kExitComputer, drawPowerButton),
             L::kExitComputer)
      .setUp(computer);

  // Weapon selection, and the launch over the same room.
  View weapons(b, F::kWeaponSelect, "weapon_select");
  View launch(b, F::kLaunchFirst, "continuetomission");
  // The room spans the launch frames too, so it stays as the backdrop while the strip, panel and
  // buttons, placed on the selection frame alone, disappear.
  weapons
      .place("weapon_room",
             artDef("weapon_room", [](Canvas& c, const Clip&) { drawWeaponRoom(c); }),
             Frames{F::kWeaponSelect, F::kLaunchLast})
      .place("wpns_scroll_holder", parts.weaponStrip, LL::kStripHolder)
      .place("select_info", parts.weaponInfo, LL::kSelectInfo)
      .place("start_btn", buttonDef("start_btn", LL::kStartButton, drawStartButton),
             LL::kStartButton)
      .place("back_btn2", buttonDef("back_btn2", LL::kBackButton, drawBackToRoom), LL::kBackButton)
      .place("warning", parts.starterWarning, LL::kWarning)
      .setUp([opens = parts.onWeaponSelect](Clip& a) { weaponSelect(a, opens); });
  launch
      .place("launch_fx",
             artDef("launch_fx",
                    [](Canvas& c, const Clip& self) {
                      const Clip* a = self.parent();
                      const int f = a ? a->currentFrame() : F::kLaunchLast;
                      // The count is of missions already played, so a count of 4 announces
                      // "CONTRACT 5".
                      const int n = countOf(GameRoot::of(self).state);
                      drawLaunchOverlay(c, motion::progress(f, F::kLaunchFirst, F::kLaunchLast),
                                        "CONTRACT " + std::to_string(n + 1));
                    }),
             Frames{F::kLaunchFirst, F::kLaunchLast})
      .setUp([](Clip& a) { GameRoot::of(a).startGC(); });

  // The clip is stopped before the root moves on, so the apartment does not play past its last
  // frame.
  b.script(F::kLaunchLast, [](Clip& a) {
    a.stop();
    GameRoot::of(a).gotoAndPlay(1, scenes::kMissions);
  });
  return b.build();
}

}  // namespace v2
