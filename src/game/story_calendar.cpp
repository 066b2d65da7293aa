/*
 * Turns story steps into calendar days and writes them out as text. A step becomes a day offset
 * from step 0, calendarDay splits the offset into weekday, day and month, and the formatting
 * functions name them. datedText takes the same path for each day in braces, so the texts follow a
 * change of the step spacing.
 */
#include "game/story_calendar.hpp"

#include <charconv>
#include <stdexcept>

namespace v2 {

namespace {
constexpr int kFirstDay = 6;  // Monday 6 October
const char* const kDays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                             "Friday", "Saturday", "Sunday"};
const char* const kMonths[] = {"October", "November", "December", "January"};
constexpr int kLengths[] = {31, 30, 31, 31};
constexpr int kMonthCount = 4;
}  // namespace

// Integer division adds the extra day: steps 0 to 4 begin on days 0, 3, 6, 9 and 13.
int stepDayOffset(int step) {
  // Three days a step, and a day more every fourth step.
  return step * 3 + step / 4;
}

int jobDayOffset(int step) {
  // Step 0 gives 3 - 2 = 1, Tuesday 7 October; step 3 gives 13 - 2 = 11.
  return stepDayOffset(step + 1) - 2;
}

namespace {

// The day offset a "{...}" names at `step`; throws on anything else.
int namedDay(const std::string& name, int step) {
  static const std::pair<const char*, int> kAnchors[] = {
      {"next job", 1}, {"death", -1}, {"job", 0}, {"day", 0}};
  for (const auto& [anchor, stepShift] : kAnchors) {
    const std::string a = anchor;
    if (name.compare(0, a.size(), a) != 0) continue;
    const std::string rest = name.substr(a.size());
    // "{death+1}" at step 2 starts from jobDayOffset(1) = 6 - 2 = 4; the shift makes it day 5, a
    // Saturday.
    const int base = a == "day" ? stepDayOffset(step) : jobDayOffset(step + stepShift);
    if (rest.empty()) return base;
    int shift = 0;
    const char* first = rest.data() + 1;
    const char* last = rest.data() + rest.size();
    const auto [end, ec] = std::from_chars(first, last, shift);
    // The number must fill the rest of the text, so "{day+}" and "{day+3x}" end in the throw
    // below.
    if ((rest[0] == '+' || rest[0] == '-') && first != last && ec == std::errc() && end == last) {
      return base + (rest[0] == '-' ? -shift : shift);
    }
    break;
  }
  throw std::invalid_argument("no such day in the story's calendar: {" + name + "}");
}

}  // namespace

std::string datedText(const std::string& text, int step) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('{', at);
    if (open == std::string::npos) break;
    const std::size_t close = text.find('}', open);
    if (close == std::string::npos) {
      throw std::invalid_argument("an unclosed '{' in: " + text.substr(open, 40));
    }
    out.append(text, at, open - at);
    out += weekdayName(calendarDay(namedDay(text.substr(open + 1, close - open - 1), step)));
    at = close + 1;
  }
  out.append(text, at, std::string::npos);
  return out;
}

std::string weekdayName(const CalendarDay& d) {
  return kDays[d.weekday];
}

CalendarDay calendarDay(int offset) {
  CalendarDay d;
  // In C++ % keeps the sign, hence the added 7: offset -2 gives 5, Saturday.
  d.weekday = ((offset % 7) + 7) % 7;
  d.day = kFirstDay + offset;
  // Offset 30 starts as day 36, which the loop turns into 5 November. It stops at the last month,
  // which keeps the index inside the tables.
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
