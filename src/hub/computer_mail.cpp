/*
 * Builds the apartment's computer: a boot screen, then an inbox with one frame per story step,
 * whose rows open mails in a window laid over it. A press on a row goes through one of the go
 * functions to openSlot, which turns mail_content to the mail's page and plays the window open.
 * The buttons on that page send the window on to its "notnow" or "accept" frames, and the end of
 * the accept run moves the apartment to the weapon selection. Rows, pages and buttons find each
 * other by page number, counted from 1, so the step and slot arithmetic has to agree everywhere.
 */
#include "hub/computer_mail.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "content/computer_art.hpp"
#include "content/motion.hpp"
#include "content/ui_kit.hpp"
#include "game/game_root.hpp"
#include "game/screen_kit.hpp"
#include "hub/apartment_clip.hpp"
#include "hub/mail_pages.hpp"

namespace v2 {

namespace {

namespace L = computer_layout;
namespace W = mail_window;

// Date and time are worked out from the page number, not stored with the mail.
MailView viewOf(const MailPage& m) {
  MailView v;
  v.senderName = senderName(m.sender);
  v.senderAddress = senderAddress(m.sender);
  v.subject = m.subject;
  v.date = mailDate(m.page);
  v.time = mailTime(m.page);
  v.body = m.body;
  v.offer = m.kind == MailKind::Offer;
  v.contract = m.contract;
  v.target = m.target;
  v.pay = m.pay;
  return v;
}

// The step an inbox frame shows.
int stepOfInbox(const Clip& inbox) {
  // Frames count from 1 and steps from 0, so frame 4 shows step 3. This undoes the + 1 in
  // buildComputer.
  return std::clamp(inbox.currentFrame() - 1, 0, kMailSteps - 1);
}

void clickSound(const Clip& any) {
  GameRoot& g = GameRoot::of(any);
  g.playSound(g.click_sound);
}

void openSlot(Clip& computer, int slot) {
  Clip* inbox = computer.child("mail_holder");
  Clip* window = inbox ? inbox->child("mail_txts") : nullptr;
  // Without an inbox or a window the press does nothing, not even click.
  if (!window) return;
  GameRoot& g = GameRoot::of(computer);
  // The state's number counts the pages before this step: with 8, slot 3 opens page 11. It has to
  // describe the same step as missionsPlayed, which picks the inbox frame, or a row would open a
  // different mail from the one it lists.
  const int page = std::clamp(
      static_cast<int>(std::lround(g.state.missionsPlayedMAILNUMBER)) + slot, 1, kMailPageCount);
  clickSound(computer);
  // The page first: a spam page's script runs now, before the window opens.
  if (Clip* content = window->child("mail_content")) content->gotoAndStop(page);
  // The read mark lives on the row clip and not in the game state, so it lasts only as long as
  // that clip. The row's art and the header's unread count both read it.
  if (Clip* row = inbox->child("btn" + std::to_string(slot))) row->vars["opened"] = 1;
  window->visible = true;
  window->gotoAndPlay(W::kOpenFirst);
}

// --- The mail window -----------------------------------------------------------

// How the window stands on a frame of its opening and closing: it grows a
// little from the pane's centre as it fades in, and shrinks as it fades away
// (it never leaves the pane, so nothing spills over the monitor's edge).
void poseWindow(Clip& window, int frame) {
  // Frames outside the two ranges below keep these values, so the window stands there opaque and
  // at full size.
  double t = 1;
  double s = 1;
  if (frame >= W::kOpenFirst && frame < W::kReading) {
    t = motion::easeOut(motion::progress(frame, W::kOpenFirst, W::kOpenFirst + 6));
    // Opening runs from scale 0.94 to 1 and is done after six frames. Closing goes only from 1
    // down to 0.97.
    s = 0.94 + 0.06 * t;
  } else if (frame >= W::kNotNow && frame < W::kClosed) {
    t = 1 - motion::easeIn(motion::progress(frame, W::kNotNow, W::kClosed - 1));
    s = 0.97 + 0.03 * t;
  }
  window.alpha = t;
  window.scaleX = window.scaleY = s;
  // Scaling works from the window's top left corner, so half of the lost size is added to its
  // position to keep it centred. In a pane 200 wide, scale 0.94 loses 12 and moves x by 6.
  window.x = L::kPane.x + (1 - s) * L::kPane.width / 2;
  window.y = L::kPane.y + (1 - s) * L::kPane.height / 2;
}

void sendApartmentToWeaponSelect(Clip& window) {
  if (Clip* apartment = window.ancestor(kApartmentSymbol)) apartment->gotoAndStop("weapon_select");
}

// A button on a mail page: wires itself when it appears and acts on the
// mail window it is shown in.
ClipDefPtr pageButtonDef(const std::string& symbol, const std::string& label, ButtonStyle style,
                         const Rect& box, const std::string& handler, void (*fn)(Clip&)) {
  const double w = box.width;
  const double h = box.height;
  return ClipBuilder(symbol)
      .script(1,
              [handler, fn](Clip& self) {
                // Each button is present on some pages only, so wiring from its own script spares
                // the page scripts from knowing which buttons they hold. The handler is given the
                // mail_txts window, which is what the three functions at the end of the file
                // expect.
                kit::wireTo(self, "", EventKind::Press, handler, "mail_txts", [fn](Clip& window) {
                  clickSound(window);
                  fn(window);
                });
              })
      .art([=](Canvas& c, const Clip& self) { drawButton(c, w, h, label, style, self.pressed()); })
      .hit({0, 0, w, h})
      .build();
}

ClipDefPtr mailContentDef() {
  ClipBuilder b("mail_content");
  b.frames(kMailPageCount);
  b.art(
      [](Canvas& c, const Clip& self) { drawMailPage(c, viewOf(mailPage(self.currentFrame()))); });
  for (int page = 1; page <= kMailPageCount; ++page) {
    b.script(page, [](Clip& c) { c.stop(); });
    // A spam page gets two scripts on one frame, so this counts on ClipBuilder keeping both.
    if (isSpamPage(page)) b.script(page, spamControl);
  }
  const auto accept = pageButtonDef("accept_btn", "ACCEPT CONTRACT", ButtonStyle::Primary,
                                    L::kAcceptButton, "AcceptFunction", AcceptFunction);
  const auto notNow = pageButtonDef("notnow_btn", "NOT NOW", ButtonStyle::Secondary,
                                    L::kNotNowButton, "notnowFunction", notnowFunction);
  const auto back = pageButtonDef("backmail_btn", "BACK TO INBOX", ButtonStyle::Secondary,
                                  L::kBackButton, "backmailFunction", backmailFunction);
  for (int step = 0; step < kMailSteps; ++step) {
    // The first page of a step is the offer and has the accept and not-now buttons; the step's
    // other pages have only the way back. With four mails a step, a step starting on page 5 has
    // its offer there and back buttons on 6 to 8.
    const int offer = firstPageOfStep(step);
    b.place("accept_btn", accept, offer, offer, L::kAcceptButton.x, L::kAcceptButton.y);
    b.place("notnow_btn", notNow, offer, offer, L::kNotNowButton.x, L::kNotNowButton.y);
    b.place("backmail_btn", back, offer + 1, offer + kMailsPerStep - 1, L::kBackButton.x,
            L::kBackButton.y);
  }
  return b.build();
}

ClipDefPtr mailWindowDef() {
  ClipBuilder b("mail_txts");
  b.frames(W::kFrames).label("notnow", W::kNotNow).label("accept", W::kAccept);
  b.art([](Canvas& c, const Clip&) { drawMailWindow(c); });
  b.script(W::kIdle, [](Clip& w) {
    w.stop();
    w.visible = false;
    poseWindow(w, W::kIdle);
  });
  // Each script captures its own frame number by value. kClosed is left out because it hides the
  // window and goes to kIdle, whose script restores the full pose for the next opening.
  for (int f = W::kOpenFirst; f < W::kClosed; ++f) {
    b.script(f, [f](Clip& w) { poseWindow(w, f); });
  }
  b.script(W::kReading, [](Clip& w) { w.stop(); });
  b.script(W::kClosed, [](Clip& w) {
    w.visible = false;
    w.gotoAndStop(W::kIdle);
  });
  // Accept can be pressed while the window is still growing, so the pose is set afresh before the
  // stamp plays.
  b.script(W::kAccept, [](Clip& w) { poseWindow(w, W::kAccept); });
  // The view changes only here, once the frames from kAccept on have shown the stamp.
  b.script(W::kAccepted, [](Clip& w) {
    w.stop();
    sendApartmentToWeaponSelect(w);
  });
  b.place("mail_content", mailContentDef(), 1, W::kFrames);
  b.place("accept_stamp",
          ClipBuilder("accept_stamp")
              .art([](Canvas& c, const Clip& self) {
                // The stamp is animated by the window's frame, as its own clip has just one.
                if (const Clip* w = self.parent()) drawAcceptStamp(c, w->currentFrame());
              })
              .build(),
          W::kAccept, W::kFrames);
  return b.build();
}

// --- The inbox -----------------------------------------------------------------

ClipDefPtr inboxRowDef(int slot) {
  return ClipBuilder("btn" + std::to_string(slot))
      .art([slot](Canvas& c, const Clip& self) {
        const Clip* inbox = self.parent();
        if (!inbox) return;
        // Slot 1 is the step's first page, the offer, hence the - 1.
        const int page = firstPageOfStep(stepOfInbox(*inbox)) + slot - 1;
        bool selected = false;
        if (const Clip* w = inbox->child("mail_txts"); w && w->visible) {
          const Clip* content = w->child("mail_content");
          const int f = w->currentFrame();
          // The highlight needs this row's page in the window and goes out as soon as the closing
          // frames begin, although the window is still visible then. It stays on through the
          // accept frames.
          selected =
              content && content->currentFrame() == page && (f <= W::kReading || f >= W::kAccept);
        }
        drawInboxRow(c, viewOf(mailPage(page)), self.var("opened") == 0, selected, self.pressed());
      })
      .hit({0, 0, L::kRowW, L::kRowH})
      .build();
}

void wireInbox(Clip& inbox) {
  struct Wire {
    const char* button;
    const char* handler;
    void (*fn)(Clip&);
  };
  static constexpr Wire kWires[] = {{"btn1", "goMissionMail", goMissionMail},
                                    {"btn2", "goFollowUp", goFollowUp},
                                    {"btn3", "goMail3", goMail3},
                                    {"btn4", "goMail4", goMail4}};
  inbox.stop();
  // wireTo names "computer" as the clip the handlers act on, since openSlot starts its search for
  // the inbox there. The order matches the slots 1 to 4 that the go functions pass.
  for (const Wire& w : kWires)
    kit::wireTo(inbox, w.button, EventKind::Press, w.handler, "computer", w.fn);
}

ClipDefPtr inboxDef() {
  ClipBuilder b("mail_holder");
  b.frames(kMailSteps);
  b.art([](Canvas& c, const Clip& self) {
    int unread = 0;
    for (int k = 1; k <= kMailsPerStep; ++k) {
      const Clip* row = self.child("btn" + std::to_string(k));
      if (row && row->var("opened") == 0) ++unread;
    }
    drawInboxHeader(c, unread);
  });
  // The computer jumps straight to the current step's frame, so every frame has to be able to stop
  // the inbox and wire its rows.
  for (int f = 1; f <= kMailSteps; ++f) b.script(f, wireInbox);
  for (int k = 1; k <= kMailsPerStep; ++k) {
    b.place("btn" + std::to_string(k), inboxRowDef(k), 1, kMailSteps, L::kRowX,
            L::kRowY + (k - 1) * L::kRowStep);
  }
  b.place("mail_txts", mailWindowDef(), 1, kMailSteps, L::kPane.x, L::kPane.y, false);
  return b.build();
}

// --- The computer --------------------------------------------------------------

// The monitor with its boot screen, or with the mail client and the menu
// bar's clock.
void drawComputer(Canvas& c, const Clip& self) {
  const int f = self.currentFrame();
  if (f <= computer_frames::kBootLast) {
    drawComputerBezel(c, true);
    drawBootScreen(c, f);
    return;
  }
  const Clip* inbox = self.child("mail_holder");
  const int step = inbox ? stepOfInbox(*inbox) : 0;
  const std::string date = mailDate(firstPageOfStep(step));
  char clock[8];
  // The clock moves 7 minutes a step and wraps within the hour: step 3 shows 22:25, step 8 shows
  // 22:00.
  std::snprintf(clock, sizeof clock, "22:%02d", (step * 7 + 4) % 60);
  drawMailClient(c);
  drawMenuBarClock(c, date, clock);
}

ClipDefPtr buildComputer() {
  mailPages();  // the mails are read now, so a faulty page shows at start-up
  ClipBuilder b("computer");
  b.frames(computer_frames::kInbox);
  b.art(drawComputer);
  b.script(computer_frames::kInbox, [](Clip& computer) {
    computer.stop();
    Clip* inbox = computer.child("mail_holder");
    if (!inbox) return;
    const double played = GameRoot::of(computer).state.missionsPlayed;
    // With three missions played the inbox stops on frame 4. The count is stored as a double, so
    // it is rounded first.
    inbox->gotoAndStop(static_cast<int>(std::lround(played)) + 1);
  });
  b.place("mail_holder", inboxDef(), computer_frames::kInbox, computer_frames::kInbox);
  return b.build();
}

}  // namespace

ClipDefPtr computerClipDef() {
  // Built on the first call and shared by later ones, so the mails are read once.
  static const ClipDefPtr def = buildComputer();
  return def;
}

void goMissionMail(Clip& computer) {
  openSlot(computer, 1);
}
void goFollowUp(Clip& computer) {
  openSlot(computer, 2);
}
void goMail3(Clip& computer) {
  openSlot(computer, 3);
}
void goMail4(Clip& computer) {
  openSlot(computer, 4);
}

// Runs as the frame script of a spam page, so opening such a mail is enough to record and save it,
// each time it is shown.
void spamControl(Clip& mailContent) {
  GameRoot& g = GameRoot::of(mailContent);
  g.state.readspam = true;
  g.save();
}

// Starts the stamp only; the move to the weapon selection waits for kAccepted.
void AcceptFunction(Clip& mailWindow) {
  mailWindow.gotoAndPlay("accept");
}
void notnowFunction(Clip& mailWindow) {
  mailWindow.gotoAndPlay("notnow");
}
// Closes through the same frames as notnowFunction. Neither of them writes anything to the game
// state.
void backmailFunction(Clip& mailWindow) {
  mailWindow.gotoAndPlay("notnow");
}

}  // namespace v2
