#pragma once

#include "platform/clip_def.hpp"

namespace v2 {

class Clip;

// The apartment's computer: a boot animation, then the inbox of the current
// progress step, whose four mails open in the mail window.
//
//   computer (26 frames)      1..25 boot; 26 stops, inbox at missionsPlayed + 1
//     mail_holder (25)        one frame per step; rows btn1..btn4
//       mail_txts (45)        the mail window (below)
//         mail_content (100)  one page per frame; buttons accept_btn,
//                             notnow_btn (offers) or backmail_btn

// Frames of the computer clip.
namespace computer_frames {
inline constexpr int kBootLast = 25;
inline constexpr int kInbox = 26;
}  // namespace computer_frames

// Frames of the mail window `mail_txts`.
namespace mail_window {
inline constexpr int kIdle = 1;       // hidden, stopped
inline constexpr int kOpenFirst = 2;  // the opening plays from here...
inline constexpr int kReading = 14;   // ...and stops here while the mail is read
inline constexpr int kNotNow = 15;    // label "notnow": closing...
inline constexpr int kClosed = 23;    // ...hides the window and returns to idle
inline constexpr int kAccept = 24;    // label "accept": accepting...
inline constexpr int kAccepted = 45;  // ...sends the apartment to "weapon_select"
inline constexpr int kFrames = 45;
}  // namespace mail_window

// The computer clip, full stage with its origin at the stage's top-left. The
// first call reads the mails of the content folder and throws
// std::runtime_error naming a missing or malformed page.
ClipDefPtr computerClipDef();

// Handlers of the computer clip: open the mail of inbox slot 1 to 4, page
// missionsPlayedMAILNUMBER + slot. The page is selected first (a spam page
// marks the game at once), then the window plays its opening from frame 2.
void goMissionMail(Clip& computer);
void goFollowUp(Clip& computer);
void goMail3(Clip& computer);
void goMail4(Clip& computer);

// Frame script of the spam pages of `mail_content`: readspam, then save.
void spamControl(Clip& mailContent);

// Handlers of the mail pages' buttons, given the mail window.
void AcceptFunction(Clip& mailWindow);    // plays from "accept"
void notnowFunction(Clip& mailWindow);    // plays from "notnow"
void backmailFunction(Clip& mailWindow);  // plays from "notnow"

}  // namespace v2
