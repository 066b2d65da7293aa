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

// Days from step 0's morning to the day the contract offered at `step` is
// carried out: after every mail of the step, two days before the morning of
// the next step, whose paper and mails report it.
int jobDayOffset(int step);

// "Monday".
std::string weekdayName(const CalendarDay& d);

// A mail's or a paper's text of `step` with the story's weekdays filled in,
// so that every text names a day the way the calendar has it. A day is
// written in braces, as its anchor and an optional shift in days:
//   {day}       the step's morning, the day the inbox and the paper show
//   {death}     the day of the contract this step reports (the last step's job)
//   {job}       the day of the contract offered at this step
//   {next job}  the day of the contract the next step offers
// e.g. "{death}", "{day+3}", "{death+1}". Throws std::invalid_argument on
// any other text in braces.
std::string datedText(const std::string& text, int step);

// "Mon 6 Oct", as the computer's menu bar and inbox show it.
std::string shortDate(const CalendarDay& d);
// "Monday, 6 October", as the paper's dateline prints it.
std::string longDate(const CalendarDay& d);

}  // namespace v2
