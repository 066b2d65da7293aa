// The paper on the table and the computer's inbox read their dates from one
// calendar, so at every step they name the same day.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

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
      {0, "Monday, 6 October", "Mon 6 Oct"},     {5, "Wednesday, 22 October", "Wed 22 Oct"},
      {9, "Tuesday, 4 November", "Tue 4 Nov"},   {16, "Thursday, 27 November", "Thu 27 Nov"},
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

}  // namespace
}  // namespace v2
