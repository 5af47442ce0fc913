// The weekly reminders: eight local notifications, on Wednesday and Saturday at 12:30 local time for the next
// four weeks, planned again at every start and whenever the notification switch changes.
#include <array>

#include "base/dates.h"
#include "engine/device.h"
#include "platform/device.h"
#include "ui/hub/stm.h"
#include "ui/options/stored_options.h"

namespace sixfold {

namespace {

// Counted from Sunday as 0, the same count that indexes kDayNames and is compared with
// DayOfWeek().
constexpr int kWednesday = 3, kSaturday = 6;
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

}  // namespace

// Finds the next 12:30 on the weekday (0 to 6, as it indexes kDayNames) and plans four
// notifications a week apart. At 12:30 sharp today already counts as past: on a Wednesday at 12:30
// the first Wednesday reminder is seven days off, at 12:29 it is a minute off.
void FourWeekPush(int weekday) {
  const DateTime now = DateTime::Now();
  DateTime day = now.Date();
  const bool pastToday = now.Hour() > 12 || (now.Hour() == 12 && now.Minute() >= 30);
  if (now.DayOfWeek() == weekday && pastToday) {
    day = day.AddDays(7);
  } else {
    if (pastToday) day = day.AddDays(1);
    while (day.DayOfWeek() != weekday) day = day.AddDays(1);
  }
  const DateTime due = day.AddSeconds(12 * 3600 + 30 * 60);
  const std::string title = "100 " + STM::I().Trans("별");
  std::string message = STM::I().Trans("(Push) '환경설정'에서 ON/OFF 가능");
  if (DeviceFacts::platform == Platform::IPhone) message = title + "\r\n" + message;
  for (int k = 0; k < 4; ++k) {
    const std::string id = "weekPush" + std::to_string(k) + kDayNames[size_t(weekday)];
    // 604800 is a week in seconds, so k = 3 adds 1814400, well within int32_t.
    const int32_t delay = int32_t(due.SecondsSince(DateTime::Now())) + k * 604800;
    STM::I().Local_PUSH(id, title, message, delay);
  }
}

// Cancelling comes first, so planning again does not pile up on the old plan, and a switched-off
// option leaves nothing planned.
void Local_Push() {
  Device::LogStartupTime("LocalPush.CancelStart");
  STM::I().Local_PUSH_CancelAll();
  if (STD::I().OPTION_NOTI()) {
    Device::LogStartupTime("LocalPush.WednesdayStart");
    FourWeekPush(kWednesday);
    Device::LogStartupTime("LocalPush.SaturdayStart");
    FourWeekPush(kSaturday);
  }
  Device::LogStartupTime("LocalPush.End");
}

}  // namespace sixfold
