// The paper on the table and the computer's inbox read their dates from one
// calendar, so at every step they name the same day; the weekdays their texts
// name come from it too, so a death is dated alike everywhere.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>

#include "content/text_content.hpp"
#include "game/story_calendar.hpp"
#include "hub/apartment_newspaper.hpp"
#include "hub/mail_pages.hpp"

namespace v2 {
namespace {

// "Mon 6 Oct" from "Monday, 6 October".
std::string shortened(const std::string& longForm) {
  const auto comma = longForm.find(',');
  const auto space = longForm.rfind(' ');
  return longForm.substr(0, 3) + longForm.substr(comma + 1, space - comma) +
         longForm.substr(space + 1, 3);
}

TEST(StoryCalendar, ThePaperAndTheInboxShowTheSameDayAtEveryStep) {
  const auto& pages = newspaperPages();
  ASSERT_EQ(pages.size(), static_cast<std::size_t>(kNewspaperPages));
  for (int step = 0; step < kNewspaperPages; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    EXPECT_EQ(shortened(pages[step].date), mailDate(firstPageOfStep(step)));
  }
}

TEST(StoryCalendar, DatesAtTheStepsAPlayerComparesFirst) {
  struct Case {
    int step;
    const char* paper;
    const char* computer;
  };
  const Case cases[] = {
      {0, "Monday, 6 October", "Mon 6 Oct"},      {5, "Wednesday, 22 October", "Wed 22 Oct"},
      {9, "Tuesday, 4 November", "Tue 4 Nov"},    {16, "Thursday, 27 November", "Thu 27 Nov"},
      {24, "Tuesday, 23 December", "Tue 23 Dec"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    EXPECT_EQ(longDate(stepDay(c.step)), c.paper);
    EXPECT_EQ(shortDate(stepDay(c.step)), c.computer);
  }
}

TEST(StoryCalendar, WeekdaysAndMonthsRollOverLikeARealYear) {
  // 6 October 2025 was a Monday: every day of the story up to mid-January
  // falls as it did then.
  using namespace std::chrono;
  const sys_days first = year{2025} / October / 6;
  for (int offset = -1; offset <= 100; ++offset) {
    SCOPED_TRACE("offset " + std::to_string(offset));
    const sys_days when = first + days{offset};
    const year_month_day ymd{when};
    const CalendarDay d = calendarDay(offset);
    EXPECT_EQ(d.day, static_cast<int>(static_cast<unsigned>(ymd.day())));
    EXPECT_EQ(d.month, (static_cast<int>(static_cast<unsigned>(ymd.month())) + 2) % 12);
    EXPECT_EQ(d.weekday, static_cast<int>(weekday{when}.iso_encoding()) - 1);
  }
}

// ---- weekdays in the texts -------------------------------------------------------

std::string weekdayOf(int offset) {
  return weekdayName(calendarDay(offset));
}

TEST(DatedText, FillsInTheDaysTheCalendarNames) {
  // Step 5: its morning is Wednesday 22 October (offset 16); step 4's job
  // fell on offset 14, step 5's on 17, step 6's on 20.
  struct Case {
    const char* text;
    std::string dated;
  };
  const Case cases[] = {
      {"no day here", "no day here"},
      {"{day}", weekdayOf(16)},
      {"on {death} at dawn", "on " + weekdayOf(14) + " at dawn"},
      {"every {job}", "every " + weekdayOf(17)},
      {"On {next job}s", "On " + weekdayOf(20) + "s"},
      {"{day+3} and {day-6}", weekdayOf(19) + " and " + weekdayOf(10)},
      {"{death+1}", weekdayOf(15)},
  };
  for (const auto& c : cases) EXPECT_EQ(datedText(c.text, 5), c.dated) << c.text;
}

TEST(DatedText, RefusesWhatTheCalendarDoesNotName) {
  for (const char* bad : {"{tomorrow}", "{days}", "{day+}", "{day+2x}", "{day*2}", "{job", "{}"}) {
    EXPECT_THROW(datedText(bad, 5), std::invalid_argument) << bad;
  }
}

// A contract is carried out after every mail of its step has come in and
// before the first mail of the next step, which may report it.
TEST(StoryCalendar, EachJobFallsBetweenItsOfferAndItsReport) {
  for (int step = 0; step < kMailSteps; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    EXPECT_GT(jobDayOffset(step), stepDayOffset(step));
    // The last mail of an inbox comes in the evening before its morning.
    EXPECT_LT(jobDayOffset(step), stepDayOffset(step + 1) - 1);
  }
}

std::string rawText(const std::string& file) {
  std::ifstream in(contentDir() + "/" + file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const std::regex& weekdayWord() {
  static const std::regex re("\\b(Mon|Tues|Wednes|Thurs|Fri|Satur|Sun)day");
  return re;
}

// No text writes a weekday of its own: each one is a day of the calendar.
TEST(StoryCalendar, NoMailOrPaperWritesAWeekdayOfItsOwn) {
  for (int step = 0; step < kMailSteps; ++step) {
    const std::string nn = (step < 10 ? "0" : "") + std::to_string(step);
    for (const std::string& name : {"mails/step_" + nn + ".txt", newspaperPageFile(step)}) {
      const std::string text = rawText(name);
      ASSERT_FALSE(text.empty()) << name;
      std::smatch m;
      EXPECT_FALSE(std::regex_search(text, m, weekdayWord())) << name << ": " << m.str();
    }
  }
}

// The weekdays a text names once it is read.
std::vector<std::string> weekdaysIn(const std::string& text) {
  std::vector<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), weekdayWord());
       it != std::sregex_iterator(); ++it) {
    out.push_back(it->str());
  }
  return out;
}

// At every step that reports a death, the paper's lead story and the
// Courier's mail date it on the same day: the day of the last step's job.
TEST(StoryCalendar, EveryStepsPaperAndMailsDateTheDeathAlike) {
  const auto& papers = newspaperPages();
  for (int step = 1; step < kMailSteps; ++step) {
    if (step == 18) continue;  // the courier is found alive; nobody died
    SCOPED_TRACE("step " + std::to_string(step));
    const std::string death = weekdayOf(jobDayOffset(step - 1));
    const std::string& lead = papers[step].articles.front().body;
    const std::string firstParagraph = lead.substr(0, lead.find('\n'));
    EXPECT_EQ(weekdaysIn(firstParagraph), std::vector<std::string>{death}) << firstParagraph;
    for (int page = firstPageOfStep(step); page < firstPageOfStep(step + 1); ++page) {
      const MailPage& m = mailPage(page);
      if (senderAddress(m.sender) != "headlines@pvcourier.pv") continue;
      const std::string first = m.body.substr(0, m.body.find('\n'));
      for (const std::string& day : weekdaysIn(first)) EXPECT_EQ(day, death) << first;
    }
  }
}

}  // namespace
}  // namespace v2
