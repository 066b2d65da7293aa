#pragma once

#include <array>
#include <string>
#include <vector>

namespace v2 {

// The mails of the computer: 100 pages, four per progress step. Page 4n + 1
// is the contract offer of step n; the others are follow-ups, news and spam.
// The texts live in content/mails/step_NN.txt, one file per step:
//
//   === page 1
//   kind: offer                      (offer | followup | news | spam)
//   from: H. <h@brightwater-fs.pv>
//   subject: Windows need doing
//   contract: CLEANING THE CLEANER   (offers only: the contract card)
//   target: The window cleaner on the Meridian Tower
//   pay: 800
//   ---
//   Body. Lines of a paragraph are joined; a blank line starts a new one.
//
// Lines starting with '#' outside a body are comments.

enum class MailKind { Offer, FollowUp, News, Spam };

struct MailPage {
  int page = 0;
  MailKind kind = MailKind::News;
  std::string sender;  // "Name <address>" or just a name
  std::string subject;
  std::string body;  // paragraphs separated by '\n'
  // The contract card of an offer.
  std::string contract;
  std::string target;
  int pay = 0;
};

inline constexpr int kMailPageCount = 100;
inline constexpr int kMailSteps = 25;
inline constexpr int kMailsPerStep = 4;
// The pages whose frame marks the game as having read spam.
inline constexpr std::array<int, 7> kSpamPages = {2, 7, 19, 31, 47, 67, 91};

bool isSpamPage(int page);
bool isOfferPage(int page);
// The progress step whose inbox shows `page` (0 to 24).
int stepOfPage(int page);
// The first page of the inbox of `step`.
inline int firstPageOfStep(int step) {
  return kMailsPerStep * step + 1;
}

const char* mailKindName(MailKind kind);

// Reads the records of one text; `source` names it in errors. Checks each
// record on its own (fields, kind, pay); throws std::runtime_error naming the
// source, the line and the page.
std::vector<MailPage> parseMailPages(const std::string& text, const std::string& source);
// Checks a whole set: every page 1 to 100 exactly once, offers where offers
// belong (from H., with contract, target and pay), spam exactly on the spam
// pages. Returns the pages in page order; throws naming the faulty page.
std::vector<MailPage> validateMailPages(std::vector<MailPage> pages);
// Reads step_00.txt to step_24.txt of `dir` and validates them; a missing
// file names the pages it should hold.
std::vector<MailPage> loadMailPagesFrom(const std::string& dir);
// The game's mails, read from the content folder on first use.
const std::vector<MailPage>& mailPages();
// Page 1 to 100 of the game's mails.
const MailPage& mailPage(int page);

// The parts of a sender "Name <address>".
std::string senderName(const std::string& sender);
std::string senderAddress(const std::string& sender);
// When the mail arrived, as shown in the inbox ("Tue 7 Oct", "08:41").
std::string mailDate(int page);
std::string mailTime(int page);

}  // namespace v2
