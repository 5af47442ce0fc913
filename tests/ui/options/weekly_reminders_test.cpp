// The weekly reminders: Wednesday and Saturday at 12:30 local time, four weeks ahead, only while the
// notification switch is on.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "base/clock.h"
#include "base/dates.h"
#include "base/settings_store.h"
#include "device/notifications.h"
#include "net/store/guarded_store.h"
#include "platform/notification_manager.h"
#include "ui/options/stored_options.h"

namespace sixfold {
namespace {

int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(WallClock::Now().time_since_epoch()).count();
}

// Moves the wall clock so that local time reads the next given weekday at the given time (whole seconds).
void SetLocalTime(int weekday, int hour, int minute) {
  const DateTime now = DateTime::Now();
  DateTime target = now.Date().AddDays(1);
  while (target.DayOfWeek() != weekday) target = target.AddDays(1);
  target = target.AddSeconds(hour * 3600 + minute * 60);
  WallClock::Move(std::chrono::seconds(int64_t(std::ceil(target.SecondsSince(now)))));
}

struct WeeklyReminders : testing::Test {
  std::unique_ptr<SettingsStore> settings = SettingsStore::InMemory();
  std::unique_ptr<GuardedStore> guarded;
  LocalNotificationsStandIn phone;
  void SetUp() override {
    SettingsStore::SetCurrent(settings.get());
    guarded = std::make_unique<GuardedStore>(*settings, "device-1");
    GuardedStore::SetCurrent(guarded.get());
    LocalNotificationsPlugin::SetCurrent(&phone);
    NotificationManager::Reload();
  }
  void TearDown() override {
    WallClock::Move(-WallClock::Offset());
    LocalNotificationsPlugin::SetCurrent(nullptr);
    GuardedStore::SetCurrent(nullptr);
    SettingsStore::SetCurrent(nullptr);
  }
  // Seconds from now to each scheduled reminder, soonest first.
  std::vector<int64_t> Delays() {
    std::vector<int64_t> out;
    for (const auto& n : phone.Scheduled()) out.push_back(n.fireAt - Now());
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(WeeklyReminders, TheFirstFallsOnTheNextHalfPastTwelveOfTheDay) {
  struct Case {
    int weekday, hour, minute;
    int64_t first;
  };
  const Case cases[] = {
      {3, 12, 29, 60},         // Wednesday just before: in a minute
      {3, 12, 30, 7 * 86400},  // Wednesday at the time: next week
      {4, 12, 30, 6 * 86400},  // Thursday: six days later
  };
  for (const Case& c : cases) {
    SetLocalTime(c.weekday, c.hour, c.minute);
    phone.CancelAll();
    FourWeekPush(3);
    const auto delays = Delays();
    ASSERT_EQ(delays.size(), 4u);
    // Delays are whole seconds, truncated, and the clock may pass a second between the scheduling and the
    // reading here: two seconds either way.
    EXPECT_NEAR(double(delays[0]), double(c.first), 2.0) << c.weekday << " " << c.hour << ":" << c.minute;
    EXPECT_NEAR(double(delays[3] - delays[0]), 3 * 604800.0, 1.0);
    WallClock::Move(-WallClock::Offset());
  }
  EXPECT_EQ(NotificationManager::ReservedLocalNotiMap().size(), 4u) << "each id replaces its earlier one";
  EXPECT_EQ(NotificationManager::ReservedLocalNotiMap()[3].first, "weekPush3Wednesday");
}

TEST_F(WeeklyReminders, EightWhileTheSwitchIsOnAndNoneWhileItIsOff) {
  STD::I().SetOPTION_NOTI(true);
  EXPECT_EQ(phone.Scheduled().size(), 8u);
  STD::I().SetOPTION_NOTI(false);
  EXPECT_TRUE(phone.Scheduled().empty());
  EXPECT_EQ(settings->GetString("NotiData", "?"), "");
}

}  // namespace
}  // namespace sixfold
