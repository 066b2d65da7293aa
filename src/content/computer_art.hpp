#pragma once

#include <string>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/geometry.hpp"

namespace v2 {

// Art of the apartment's computer: the monitor, its boot screen and the mail
// client. Stage units; every piece says where its origin lies. Everything but
// the boot screen and the accept stamp is cached by what it shows.

namespace computer_layout {
// The glass of the monitor, inside a thin bezel.
inline constexpr Rect kScreen{8, 6, 464, 294};
inline constexpr Rect kMenuBar{8, 6, 464, 14};
inline constexpr Rect kToolbar{8, 20, 464, 22};
// The inbox column: its header, four mail rows and a footer.
inline constexpr Rect kList{8, 42, 154, 258};
inline constexpr double kRowX = 8;
inline constexpr double kRowY = 64;  // the first row's top
inline constexpr double kRowW = 154;
inline constexpr double kRowH = 46;
inline constexpr double kRowStep = 48;
// The footer of the inbox column: other folders and the mailbox's storage.
inline constexpr Rect kListFooter{8, 256, 154, 44};
// The reading pane; the mail window draws at its origin.
inline constexpr Rect kPane{163, 42, 309, 258};
// In the reading pane's coordinates:
inline constexpr double kPagePad = 14;
inline constexpr double kBodyTop = 68;           // first baseline of the body
inline constexpr double kBodyBottomOffer = 158;  // last baseline allowed above the contract card
inline constexpr double kBodyBottom = 212;       // last baseline allowed above the buttons
inline constexpr Rect kContractCard{14, 166, 281, 52};
inline constexpr Rect kAcceptButton{14, 224, 136, 28};
inline constexpr Rect kNotNowButton{158, 224, 100, 28};
inline constexpr Rect kBackButton{14, 224, 150, 28};
}  // namespace computer_layout

// What one mail shows.
struct MailView {
  std::string senderName;
  std::string senderAddress;
  std::string subject;
  std::string date;  // "Mon 6 Oct"
  std::string time;  // "09:17"
  std::string body;  // paragraphs separated by '\n'
  bool offer = false;
  std::string contract;
  std::string target;
  int pay = 0;
};

// The monitor around the glass, full stage; the power lamp lights when on.
// The bezel's bottom-right corner is left plain for the apartment's power
// button (the way out of the computer view).
void drawComputerBezel(Canvas& c, bool powered);
// A faint reflection across the glass.
void drawScreenGlare(Canvas& c);
// The boot screen of frame 1 to 25 (the monitor waking, the logo, the
// progress bar), in stage coordinates over the glass.
void drawBootScreen(Canvas& c, int frame);
// The mail client with nothing open: menu bar, toolbar, the empty inbox
// column and the idle reading pane.
void drawMailDesktop(Canvas& c);
// The monitor on with the mail client idle: the bezel, the desktop and the
// glare as one layer.
void drawMailClient(Canvas& c);
// The date, clock and status icons at the right of the menu bar.
void drawMenuBarClock(Canvas& c, const std::string& date, const std::string& clock);
// The inbox column's header with the unread count, at the stage origin.
void drawInboxHeader(Canvas& c, int unread);
// One kRowW by kRowH inbox row at its own origin.
void drawInboxRow(Canvas& c, const MailView& mail, bool unread, bool selected, bool pressed);
// The reading pane's backdrop, at the pane's origin.
void drawMailWindow(Canvas& c);
// A mail: header, body and (for offers) the contract card, at the pane's origin.
void drawMailPage(Canvas& c, const MailView& mail);
// The "ACCEPTED" stamp and the fade out of the accept sequence; `frame` is
// the mail window's (24 to 45). At the pane's origin; the fade covers the stage.
void drawAcceptStamp(Canvas& c, int frame);

// How a mail's texts fit their boxes, for checking content.
struct MailFit {
  double bodyLastBaseline = 0;  // of the body's last line
  double bodyLimit = 0;         // the lowest baseline the page allows
  int targetLines = 0;          // lines of the contract card's target (offers)
  bool fits() const { return bodyLastBaseline <= bodyLimit && targetLines <= 2; }
};
MailFit measureMailPage(Canvas& c, const MailView& mail);

// `s` cut with "..." so that it is no wider than `width`.
std::string ellipsize(Canvas& c, const std::string& s, double size, Font font, double width);

}  // namespace v2
