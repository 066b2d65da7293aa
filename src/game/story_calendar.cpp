#include "game/story_calendar.hpp"

namespace v2 {

namespace {
constexpr int kFirstDay = 6;  // Monday 6 October
const char* const kDays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                             "Friday", "Saturday", "Sunday"};
const char* const kMonths[] = {"October", "November", "December", "January"};
constexpr int kLengths[] = {31, 30, 31, 31};
constexpr int kMonthCount = 4;
}  // namespace

int stepDayOffset(int step) {
  // Three days a step, and a day more every fourth step.
  return step * 3 + step / 4;
}

CalendarDay calendarDay(int offset) {
  CalendarDay d;
  d.weekday = ((offset % 7) + 7) % 7;
  d.day = kFirstDay + offset;
  d.month = 0;
  while (d.month < kMonthCount - 1 && d.day > kLengths[d.month]) d.day -= kLengths[d.month++];
  return d;
}

std::string shortDate(const CalendarDay& d) {
  return std::string(kDays[d.weekday]).substr(0, 3) + " " + std::to_string(d.day) + " " +
         std::string(kMonths[d.month]).substr(0, 3);
}

std::string longDate(const CalendarDay& d) {
  return std::string(kDays[d.weekday]) + ", " + std::to_string(d.day) + " " + kMonths[d.month];
}

}  // namespace v2
