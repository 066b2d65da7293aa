/*
 * Turns the mail texts of the content folder into one checked list in page order and answers
 * lookups by page number. loadMailPagesFrom takes one file per step, Parser cuts its text into
 * records, datedText resolves the dates in them, and validateMailPages accepts the set only if it
 * is complete. mailPages keeps that result, which is why mailPage can index it directly. Step,
 * slot, date and time are computed from the page number, not stored in the records.
 */
#include "hub/mail_pages.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "content/text_content.hpp"
#include "game/story_calendar.hpp"

namespace v2 {

namespace {

// Carriage returns count as blanks because loadMailPagesFrom opens its files in binary mode; a
// line of blanks alone becomes the empty string.
std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// The whole string must be the number: "800" gives 800, while "800 dollars", "+5", an empty string
// and a value too large for int give nullopt.
std::optional<int> parseInt(const std::string& s) {
  int value = 0;
  const char* end = s.data() + s.size();
  const auto [ptr, ec] = std::from_chars(s.data(), end, value);
  if (ec != std::errc() || ptr != end || s.empty()) return std::nullopt;
  return value;
}

std::optional<MailKind> parseKind(const std::string& s) {
  if (s == "offer") return MailKind::Offer;
  if (s == "followup") return MailKind::FollowUp;
  if (s == "news") return MailKind::News;
  if (s == "spam") return MailKind::Spam;
  return std::nullopt;
}

std::string spamPageList() {
  std::string out;
  for (int p : kSpamPages) out += (out.empty() ? "" : ", ") + std::to_string(p);
  return out;
}

// One record while it is read.
struct Draft {
  int page = 0;
  int line = 0;  // of its "=== page" line
  std::map<std::string, std::string> fields;
  std::vector<std::string> bodyLines;
};

// A state machine fed line by line: Header collects fields into draft_, Body collects lines, and
// the next record line or the end of the text closes the record. The first error throws. run moves
// out_ away, so a Parser serves for one text.
class Parser {
 public:
  explicit Parser(std::string source) : source_(std::move(source)) {}

  std::vector<MailPage> run(const std::string& text) {
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
      ++line_;
      const std::string t = trim(raw);
      // Tested before the state, so a line starting with "===" ends a record even inside a body.
      // finish must come before begin, which overwrites draft_.
      if (t.rfind("===", 0) == 0) {
        finish();
        begin(t);
        continue;
      }
      switch (state_) {
        case State::Outside:
          if (!t.empty() && t[0] != '#') fail("text outside a mail record");
          break;
        case State::Header:
          header(t);
          break;
        case State::Body:
          draft_.bodyLines.push_back(t);
          break;
      }
    }
    finish();
    return std::move(out_);
  }

 private:
  enum class State { Outside, Header, Body };

  [[noreturn]] void fail(const std::string& msg, int line = 0) const {
    std::string where = source_ + ":" + std::to_string(line ? line : line_) + ": ";
    if (state_ != State::Outside || line)
      where += "mail page " + std::to_string(draft_.page) + ": ";
    throw std::runtime_error(where + msg);
  }

  void begin(const std::string& t) {
    const std::string prefix = "=== page ";
    std::optional<int> page;
    if (t.rfind(prefix, 0) == 0) page = parseInt(trim(t.substr(prefix.size())));
    if (!page) {
      state_ = State::Outside;
      fail("malformed record line '" + t + "' (expected '=== page N')");
    }
    draft_ = Draft{};
    draft_.page = *page;
    draft_.line = line_;
    // Set before the range check so that fail names the page just read.
    state_ = State::Header;
    if (*page < 1 || *page > kMailPageCount) {
      fail("page number out of range 1 to " + std::to_string(kMailPageCount));
    }
  }

  void header(const std::string& t) {
    if (t.empty() || t[0] == '#') return;
    if (t == "---") {
      state_ = State::Body;
      return;
    }
    // Splits at the first colon, so a value may hold more of them: "subject: Re: Windows" gives
    // the key "subject" and the value "Re: Windows".
    const auto colon = t.find(':');
    if (colon == std::string::npos) fail("expected 'key: value' or '---', found '" + t + "'");
    const std::string key = trim(t.substr(0, colon));
    const std::string value = trim(t.substr(colon + 1));
    static const char* const kKeys[] = {"kind", "from", "subject", "contract", "target", "pay"};
    if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) {
      fail("unknown field '" + key + "'");
    }
    if (draft_.fields.count(key)) fail("field '" + key + "' given twice");
    if (value.empty()) fail("field '" + key + "' is empty");
    draft_.fields[key] = value;
  }

  void finish() {
    if (state_ == State::Outside) return;
    // By now line_ stands at the next record line or at the end of the text, so fail is given the
    // line where the record began.
    if (state_ == State::Header) fail("no '---' line before the body", draft_.line);
    state_ = State::Outside;
    out_.push_back(build());
  }

  MailPage build() const {
    const int at = draft_.line;
    auto field = [&](const std::string& key) -> std::string {
      const auto it = draft_.fields.find(key);
      if (it == draft_.fields.end()) failAt(at, "no '" + key + "' field");
      return it->second;
    };
    MailPage m;
    m.page = draft_.page;
    const std::string kind = field("kind");
    const auto k = parseKind(kind);
    if (!k) failAt(at, "unknown kind '" + kind + "' (offer, followup, news or spam)");
    m.kind = *k;
    m.sender = field("from");
    m.subject = field("subject");
    if (m.kind == MailKind::Offer) {
      m.contract = field("contract");
      m.target = field("target");
      const std::string pay = field("pay");
      const auto p = parseInt(pay);
      if (!p || *p < 0) failAt(at, "pay '" + pay + "' is not a whole number of dollars");
      m.pay = *p;
    } else {
      for (const char* key : {"contract", "target", "pay"}) {
        if (draft_.fields.count(key)) failAt(at, std::string("only offers carry '") + key + "'");
      }
    }
    // Paragraphs: runs of non-blank lines, joined by spaces.
    std::string paragraph;
    // The lines "a", "b", "", "c" become two paragraphs, "a b" and "c". Blank lines at the start
    // or in a row add nothing, since an empty paragraph is not appended.
    for (const std::string& l : draft_.bodyLines) {
      if (l.empty()) {
        if (!paragraph.empty()) {
          m.body += (m.body.empty() ? "" : "\n") + paragraph;
          paragraph.clear();
        }
        continue;
      }
      paragraph += (paragraph.empty() ? "" : " ") + l;
    }
    if (!paragraph.empty()) m.body += (m.body.empty() ? "" : "\n") + paragraph;
    if (m.body.empty()) failAt(at, "the body is empty");
    return m;
  }

  [[noreturn]] void failAt(int line, const std::string& msg) const {
    throw std::runtime_error(source_ + ":" + std::to_string(line) + ": mail page " +
                             std::to_string(draft_.page) + ": " + msg);
  }

  std::string source_;
  int line_ = 0;
  State state_ = State::Outside;
  Draft draft_;
  std::vector<MailPage> out_;
};

std::string stepFileName(int step) {
  char name[32];
  std::snprintf(name, sizeof name, "step_%02d.txt", step);
  return name;
}

}  // namespace

bool isSpamPage(int page) {
  return std::find(kSpamPages.begin(), kSpamPages.end(), page) != kSpamPages.end();
}

// Page 5 is an offer since (5 - 1) % 4 is 0. The lower bound matters because -3 would pass the
// remainder test as well.
bool isOfferPage(int page) {
  return page >= 1 && (page - 1) % kMailsPerStep == 0;
}

int stepOfPage(int page) {
  return (page - 1) / kMailsPerStep;
}

const char* mailKindName(MailKind kind) {
  switch (kind) {
    case MailKind::Offer:
      return "offer";
    case MailKind::FollowUp:
      return "followup";
    case MailKind::News:
      return "news";
    case MailKind::Spam:
      return "spam";
  }
  return "?";
}

std::vector<MailPage> parseMailPages(const std::string& text, const std::string& source) {
  return Parser(source).run(text);
}

// Sorting lets one counter find gaps and repeats. With pages 1, 2, 2 the second 2 is below the
// expected 3 and counts as a repeat; with 1, 3 the expected 2 is reported missing. The offer and
// spam rules can't clash, because none of the spam pages has the form 4n + 1.
std::vector<MailPage> validateMailPages(std::vector<MailPage> pages) {
  std::stable_sort(pages.begin(), pages.end(),
                   [](const MailPage& a, const MailPage& b) { return a.page < b.page; });
  auto fail = [](int page, const std::string& msg) {
    throw std::runtime_error("mail page " + std::to_string(page) + ": " + msg);
  };
  int expected = 1;
  for (const MailPage& m : pages) {
    if (m.page < 1 || m.page > kMailPageCount) fail(m.page, "page number out of range");
    if (m.page < expected) fail(m.page, "appears twice");
    if (m.page > expected) fail(expected, "is missing");
    ++expected;
    const int step = stepOfPage(m.page);
    if (isOfferPage(m.page)) {
      if (m.kind != MailKind::Offer) {
        fail(m.page, "must be the contract offer of step " + std::to_string(step) + ", not " +
                         mailKindName(m.kind));
      }
      if (senderName(m.sender) != "H.") fail(m.page, "a contract offer comes from 'H.'");
    } else if (m.kind == MailKind::Offer) {
      fail(m.page, "is not an offer page (offers are pages 4n + 1)");
    }
    if (isSpamPage(m.page) && m.kind != MailKind::Spam) fail(m.page, "must be spam");
    if (!isSpamPage(m.page) && m.kind == MailKind::Spam) {
      fail(m.page, "is spam, but spam belongs only on pages " + spamPageList());
    }
  }
  // The loop can't notice pages missing from the end; a full set leaves expected at 101, an empty
  // one at 1.
  if (expected <= kMailPageCount) fail(expected, "is missing");
  return pages;
}

std::vector<MailPage> loadMailPagesFrom(const std::string& dir) {
  std::vector<MailPage> all;
  for (int step = 0; step < kMailSteps; ++step) {
    const std::string path = dir + "/" + stepFileName(step);
    std::ifstream in(path, std::ios::binary);
    const int first = firstPageOfStep(step);
    if (!in) {
      throw std::runtime_error("mail pages " + std::to_string(first) + " to " +
                               std::to_string(first + kMailsPerStep - 1) +
                               " are missing: no file " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    for (MailPage& m : parseMailPages(text.str(), path)) {
      // The parser has already limited pages to 1 to 100, so the file named here is one of the 25.
      // Past this check, step is also the mail's own step, as datedText needs.
      if (stepOfPage(m.page) != step) {
        throw std::runtime_error(path + ": mail page " + std::to_string(m.page) + " belongs in " +
                                 stepFileName(stepOfPage(m.page)));
      }
      // The weekdays a mail names come from the story's calendar.
      try {
        m.subject = datedText(m.subject, step);
        m.body = datedText(m.body, step);
      } catch (const std::invalid_argument& e) {
        throw std::runtime_error(path + ": mail page " + std::to_string(m.page) + ": " + e.what());
      }
      all.push_back(std::move(m));
    }
  }
  return validateMailPages(std::move(all));
}

const std::vector<MailPage>& mailPages() {
  // A function-local static is built once, on the first call. If loading throws, it stays unbuilt
  // and the next call tries again.
  static const std::vector<MailPage> pages = loadMailPagesFrom(contentDir() + "/mails");
  return pages;
}

const MailPage& mailPage(int page) {
  const auto& pages = mailPages();
  // Validation has put page n at index n - 1; the clamp maps 0 to page 1 and 101 to page 100.
  return pages[static_cast<size_t>(std::clamp(page, 1, kMailPageCount) - 1)];
}

std::string senderName(const std::string& sender) {
  const auto lt = sender.find('<');
  return lt == std::string::npos ? sender : trim(sender.substr(0, lt));
}

std::string senderAddress(const std::string& sender) {
  const auto lt = sender.find('<');
  // Searching from the '<' on keeps a '>' inside the name from ending the address.
  const auto gt = sender.find('>', lt == std::string::npos ? 0 : lt);
  if (lt == std::string::npos || gt == std::string::npos) return "";
  return trim(sender.substr(lt + 1, gt - lt - 1));
}

std::string mailDate(int page) {
  // The last slot of an inbox came in the evening before the step's morning.
  const int slot = (page - 1) % kMailsPerStep;
  return shortDate(calendarDay(stepDayOffset(stepOfPage(page)) - (slot == 3 ? 1 : 0)));
}

std::string mailTime(int page) {
  // Indexed by slot, so the page must be at least 1. The 21 of slot 3 belongs to the day before,
  // matching the day mailDate takes off.
  static const int kHours[] = {9, 7, 3, 21};
  const int step = stepOfPage(page);
  const int slot = (page - 1) % kMailsPerStep;
  // Computed, not random, so a page keeps its time. Page 10 is step 2, slot 1: 17 + 46 + 11 = 74,
  // and 74 % 60 = 14 gives "07:14".
  const int minute = (17 + step * 23 + slot * 11) % 60;
  char out[8];
  std::snprintf(out, sizeof out, "%02d:%02d", kHours[slot], minute);
  return out;
}

}  // namespace v2
