/*
 * Turns clock readings, calendar parts and stored text into tick counts, and tick counts back into
 * parts and text. The chrono calendar types do the calendar arithmetic, with whole days counted
 * from kEpoch and the time of day added as ticks. Both text formats share one strict parser and
 * differ only in where their fields stand. The file also registers the two clocks' offsets for a
 * fresh start.
 */
#include "base/dates.h"

#include <chrono>
#include <ctime>

#include "base/clock.h"
#include "base/fresh_state.h"
#include "base/text.h"
#include "fmt/core.h"

namespace sixfold {

// The offset is constant-initialised, so it already holds zero when this runs during program
// start.
const bool WallClock::s_fresh = [] {
  KeepInitialValues(s_offset);
  return true;
}();

const bool SteadyClock::s_fresh = [] {
  KeepInitialValues(s_offset);
  return true;
}();

namespace {
using namespace std::chrono;

constexpr sys_days kEpoch = sys_days(year{1} / January / 1);

// The division drops the time of day, which leaves whole days since 1 January of year 1.
year_month_day Civil(int64_t ticks) { return year_month_day(kEpoch + days(ticks / DateTime::kTicksPerDay)); }

DateTime FromSystem(system_clock::time_point t, int64_t offsetSeconds) {
  // In microseconds on both sides: year 1 in nanoseconds lies beyond a 64-bit count.
  const auto since = time_point_cast<microseconds>(t) - sys_time<microseconds>(kEpoch);
  // One microsecond is 10 ticks, so anything finer than that is lost. 1 January 1970 UTC gives
  // 621355968000000000.
  return {since.count() * 10 + offsetSeconds * DateTime::kTicksPerSecond};
}

std::optional<DateTime> Parse(std::string_view text, const size_t (&at)[6], size_t length) {
  // With the length checked first, the substr calls below stay inside the text.
  if (text.size() != length) return std::nullopt;
  int parts[6];
  static constexpr size_t kWidth[6] = {4, 2, 2, 2, 2, 2};
  for (int i = 0; i < 6; ++i) {
    const auto v = ParseInt(text.substr(at[i], kWidth[i]));
    // Only digits may stand in a field, so a sign or a blank is refused whatever ParseInt would
    // accept.
    if (!v || text.substr(at[i], kWidth[i]).find_first_not_of("0123456789") != std::string_view::npos)
      return std::nullopt;
    parts[i] = *v;
  }
  const year_month_day ymd{year{parts[0]}, month{unsigned(parts[1])}, day{unsigned(parts[2])}};
  // ok() refuses days that the month lacks, such as 29 February 2023. It accepts year 0, which
  // lies before the epoch and needs its own test.
  if (!ymd.ok() || parts[0] < 1 || parts[3] > 23 || parts[4] > 59 || parts[5] > 59) return std::nullopt;
  return DateTime::FromParts(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

}  // namespace

DateTime DateTime::FromParts(int y, int m, int d, int h, int mi, int s) {
  const sys_days day = sys_days(year{y} / month{unsigned(m)} / std::chrono::day{unsigned(d)});
  // For 2 January of year 1 at 01:00:00 this is 864000000000 + 36000000000 = 900000000000 ticks.
  // The parts are not checked here; Parse does that before it calls.
  return {(day - kEpoch).count() * kTicksPerDay + (int64_t(h) * 3600 + mi * 60 + s) * kTicksPerSecond};
}

int64_t DateTime::LocalOffsetSeconds() {
  // Uses the moved wall clock, so daylight saving follows the date that the game sees.
  const std::time_t now = system_clock::to_time_t(WallClock::Now());
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_gmtoff;
}

DateTime DateTime::Now() { return FromSystem(WallClock::Now(), LocalOffsetSeconds()); }
DateTime DateTime::UtcNow() { return FromSystem(WallClock::Now(), 0); }

int DateTime::Year() const { return int(Civil(ticks).year()); }
int DateTime::Month() const { return int(unsigned(Civil(ticks).month())); }
int DateTime::Day() const { return int(unsigned(Civil(ticks).day())); }
int DateTime::DayOfWeek() const { return int(weekday(kEpoch + days(ticks / kTicksPerDay)).c_encoding()); }

std::string DateTime::Compact() const {
  return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}
std::string DateTime::Readable() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(),
                     Second());
}

std::optional<DateTime> DateTime::ParseCompact(std::string_view text) {
  static constexpr size_t kAt[6] = {0, 4, 6, 8, 10, 12};
  return Parse(text, kAt, 14);
}
std::optional<DateTime> DateTime::ParseReadable(std::string_view text) {
  static constexpr size_t kAt[6] = {0, 5, 8, 11, 14, 17};
  // Separators are looked at only when the length is right, which keeps the indices in range;
  // other lengths are refused by Parse.
  if (text.size() == 19 &&
      (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':'))
    return std::nullopt;
  return Parse(text, kAt, 19);
}

}  // namespace sixfold
