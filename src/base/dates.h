// Calendar dates: the local calendar counted from year 1 in ticks of 100 ns, with the formats that stored
// settings use ("yyyyMMddHHmmss", "yyyy-MM-dd HH:mm:ss").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sixfold {

struct DateTime {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = kTicksPerSecond * 86400;
  int64_t ticks = 0;

  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime Now();  // local time, from the wall clock
  static DateTime UtcNow();
  static int64_t LocalOffsetSeconds();  // the local zone's offset from UTC now, daylight saving included

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return int(ticks % kTicksPerDay / (kTicksPerSecond * 3600)); }
  int Minute() const { return int(ticks % (kTicksPerSecond * 3600) / (kTicksPerSecond * 60)); }
  int Second() const { return int(ticks % (kTicksPerSecond * 60) / kTicksPerSecond); }
  int DayOfWeek() const;  // Sunday 0
  DateTime Date() const { return {ticks - ticks % kTicksPerDay}; }
  DateTime AddSeconds(double s) const { return {ticks + int64_t(s * double(kTicksPerSecond))}; }
  DateTime AddDays(int d) const { return {ticks + int64_t(d) * kTicksPerDay}; }
  double SecondsSince(const DateTime& earlier) const {
    return double(ticks - earlier.ticks) / double(kTicksPerSecond);
  }
  auto operator<=>(const DateTime&) const = default;

  std::string Compact() const;   // yyyyMMddHHmmss
  std::string Readable() const;  // yyyy-MM-dd HH:mm:ss
  static std::optional<DateTime> ParseCompact(std::string_view text);
  static std::optional<DateTime> ParseReadable(std::string_view text);
};

}  // namespace sixfold
