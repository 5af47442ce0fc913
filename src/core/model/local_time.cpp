/*
 * Converts between wall-clock times and fixed 19-character text, working in whole days plus the
 * seconds left over.
 */
#include "core/model/local_time.h"

#include <fmt/core.h>

#include "base/text.h"

namespace sixfold {
using namespace std::chrono;

LocalTime EarliestLocalTime() { return sys_days(year(1) / January / 1); }

std::string FormatLocalTime(LocalTime time) {
  // Flooring, unlike truncation, keeps the remainder from going negative for times before 1970.
  const sys_days day = floor<days>(time);
  const year_month_day ymd(day);
  const hh_mm_ss<seconds> hms(time - day);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(ymd.year()), unsigned(ymd.month()),
                     unsigned(ymd.day()), hms.hours().count(), hms.minutes().count(), hms.seconds().count());
}

std::optional<LocalTime> ParseLocalTime(std::string_view text) {
  // yyyy-MM-dd HH:mm:ss: digits everywhere but the four separators.
  if (text.size() != 19) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    const char expected = i == 4 || i == 7 ? '-' : i == 10 ? ' ' : i == 13 || i == 16 ? ':' : '0';
    if (expected == '0' ? (text[i] < '0' || text[i] > '9') : text[i] != expected) return std::nullopt;
  }
  // The loop has left only digits in these slices, so the parsed result is used unchecked.
  const auto number = [&](size_t at, size_t length) { return *ParseInt(text.substr(at, length)); };
  const year_month_day ymd(year(number(0, 4)), month(unsigned(number(5, 2))), day(unsigned(number(8, 2))));
  const int h = number(11, 2), m = number(14, 2), s = number(17, 2);
  // The calendar test refuses dates such as 2023-02-29.
  if (!ymd.ok() || h > 23 || m > 59 || s > 59) return std::nullopt;
  return sys_days(ymd) + hours(h) + minutes(m) + seconds(s);
}

// A time already at midnight moves on by a full day.
LocalTime NextMidnight(LocalTime time) { return floor<days>(time) + days(1); }

}  // namespace sixfold
