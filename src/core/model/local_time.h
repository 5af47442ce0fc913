// A wall-clock date and time without a zone, written and read in the pattern "yyyy-MM-dd HH:mm:ss".
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace sixfold {

using LocalTime = std::chrono::sys_seconds;  // the local wall clock, counted as if it were UTC

// 0001-01-01 00:00:00, the value of a time never written.
LocalTime EarliestLocalTime();
std::string FormatLocalTime(LocalTime time);
// The exact pattern only; anything else answers none.
std::optional<LocalTime> ParseLocalTime(std::string_view text);
// Midnight of the following day.
LocalTime NextMidnight(LocalTime time);

}  // namespace sixfold
