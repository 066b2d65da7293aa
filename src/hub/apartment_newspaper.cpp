/*
 * Turns the page text files into the NewspaperPage values that the apartment's newspaper draws.
 * For each progress count, loadNewspaperPages builds the file name, parses the text, sets the date
 * and then rewrites the headline, deck and articles with that day's words. Faults found on the way
 * go through malformed, so the message names the page. newspaperPages keeps the first successful
 * load for the rest of the run.
 */
#include "hub/apartment_newspaper.hpp"

#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "content/text_content.hpp"
#include "game/story_calendar.hpp"

namespace v2 {

namespace {

// Strips spaces and tabs only, so a carriage return has to be removed by the caller first.
std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

// A string shorter than the prefix simply compares unequal, so no length check is needed.
bool startsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

[[noreturn]] void malformed(const std::string& name, const std::string& why) {
  throw std::runtime_error("newspaper page " + name + ": " + why);
}

NewsPhoto photoKind(const std::string& word, const std::string& name) {
  static const std::pair<const char*, NewsPhoto> kinds[] = {{"city", NewsPhoto::City},
                                                            {"tower", NewsPhoto::Tower},
                                                            {"sea", NewsPhoto::Sea},
                                                            {"forest", NewsPhoto::Forest},
                                                            {"harbour", NewsPhoto::Harbour}};
  for (const auto& [w, kind] : kinds) {
    if (word == w) return kind;
  }
  malformed(name, "unknown PHOTO: " + word);
}

}  // namespace

std::string newspaperPageFile(int count) {
  // Two digits with a leading zero: count 7 gives "newspapers/page_07.txt", 22 characters and the
  // terminator.
  char buf[32];
  std::snprintf(buf, sizeof buf, "newspapers/page_%02d.txt", count);
  return buf;
}

NewspaperPage parseNewspaperPage(const std::string& text, const std::string& name) {
  NewspaperPage page;
  std::istringstream in(text);
  std::string line;
  NewspaperArticle* article = nullptr;
  // Paragraphs are joined from their lines; a blank line ends a paragraph.
  bool paragraphOpen = false;
  while (std::getline(in, line)) {
    // getline cuts at the line feed only. In a file with CRLF endings a blank line would otherwise
    // hold "\r" and not end its paragraph.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string t = trim(line);
    if (startsWith(t, "== ")) {
      page.articles.push_back({trim(t.substr(3)), ""});
      // push_back may move the articles, so the pointer is taken anew after each one.
      article = &page.articles.back();
      paragraphOpen = false;
      continue;
    }
    if (!article) {
      if (t.empty()) continue;
      if (startsWith(t, "HEADLINE:")) {
        page.headline = trim(t.substr(9));
      } else if (startsWith(t, "DECK:")) {
        page.deck = trim(t.substr(5));
      } else if (startsWith(t, "PHOTO:")) {
        page.photo = photoKind(trim(t.substr(6)), name);
      } else {
        malformed(name, "unknown line before the first article: " + t);
      }
      continue;
    }
    if (t.empty()) {
      paragraphOpen = false;
      continue;
    }
    // The lines "A", "B", a blank and "C" give "A B\nC". Several blank lines still make one break,
    // and the first line gets no separator.
    if (!article->body.empty()) article->body += paragraphOpen ? " " : "\n";
    article->body += t;
    paragraphOpen = true;
  }
  // A missing deck or photo passes these checks.
  if (page.headline.empty()) malformed(name, "no HEADLINE");
  if (page.articles.size() < 2 || page.articles.size() > 3) {
    malformed(name, "wants 2 or 3 articles, has " + std::to_string(page.articles.size()));
  }
  for (const auto& a : page.articles) {
    if (a.title.empty() || a.body.empty()) malformed(name, "an article without title or text");
  }
  return page;
}

std::vector<NewspaperPage> loadNewspaperPages() {
  std::vector<NewspaperPage> pages;
  pages.reserve(kNewspaperPages);
  for (int count = 0; count < kNewspaperPages; ++count) {
    const std::string file = newspaperPageFile(count);
    pages.push_back(parseNewspaperPage(loadText(file), file));
    // The dateline and every weekday the page names come from the story's
    // calendar, the same days the computer shows for this step's mails.
    NewspaperPage& page = pages.back();
    page.date = longDate(stepDay(count));
    // A dating error is thrown again as the runtime_error that parsing uses, now with the file's
    // name.
    try {
      page.headline = datedText(page.headline, count);
      page.deck = datedText(page.deck, count);
      for (NewspaperArticle& a : page.articles) {
        a.title = datedText(a.title, count);
        a.body = datedText(a.body, count);
      }
    } catch (const std::invalid_argument& e) {
      malformed(file, e.what());
    }
  }
  return pages;
}

// If loading throws, the static stays unset and the next call loads again.
const std::vector<NewspaperPage>& newspaperPages() {
  static const std::vector<NewspaperPage> pages = loadNewspaperPages();
  return pages;
}

}  // namespace v2
