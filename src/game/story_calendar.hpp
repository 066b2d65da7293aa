#pragma once

#include <string>

namespace v2 {

// The story's one calendar. Step 0 is Monday 6 October; each step of the
// contracts is a few days after the last. The morning paper of a step and the
// mails of that step share its day, so the two can never disagree.
struct CalendarDay {
  int weekday = 0;  // 0 Monday .. 6 Sunday
  int day = 6;      // day of the month
  int month = 0;    // 0 October, 1 November, 2 December, 3 January
};

// Days from step 0's morning to the morning of `step` (0 and up).
int stepDayOffset(int step);
// The day `offset` days after step 0's morning (negative: before it).
CalendarDay calendarDay(int offset);
// The morning of `step`.
inline CalendarDay stepDay(int step) {
  return calendarDay(stepDayOffset(step));
}

// "Mon 6 Oct", as the computer's menu bar and inbox show it.
std::string shortDate(const CalendarDay& d);
// "Monday, 6 October", as the paper's dateline prints it.
std::string longDate(const CalendarDay& d);

}  // namespace v2
