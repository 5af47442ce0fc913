/*
 * Schedules and cancels local notifications under the game's ids and remembers which platform id
 * belongs to each. The pairs live in one list that is filled from the stored setting on first use.
 * Scheduling an id again cancels the old notification and overwrites its pair, so an id occurs
 * once. Changes to the list are written back as one text, which Load can read after a restart.
 */
#include "platform/notification_manager.h"

#include <algorithm>
#include <chrono>

#include "base/clock.h"
#include "base/fresh_state.h"
#include "base/settings_store.h"
#include "base/text.h"
#include "device/notifications.h"
#include "platform/device.h"

namespace sixfold {
namespace {

using Map = std::vector<std::pair<std::string, std::string>>;

Map& TheMap() {
  static Map map;
  return map;
}
// Tells a list not yet read from one that was read and is empty, which would otherwise be read
// again at each use.
bool s_loaded = false;

// A stored entry without "~", with an empty id, or with an id seen before, is skipped.
void Load() {
  s_loaded = true;
  Map& map = TheMap();
  map.clear();
  const std::string value =
      SettingsStore::Current().GetString(NotificationManager::ReservedLocalNotiMapKey, "");
  if (value.empty()) return;
  const auto parts = Split(value, '^');
  // One empty part discards the whole stored value, while a malformed entry further down costs
  // just itself.
  if (std::any_of(parts.begin(), parts.end(), [](const std::string& p) { return p.empty(); })) return;
  for (const std::string& part : parts) {
    const auto pieces = Split(part, '~');
    if (pieces.size() != 2 || pieces[0].empty() || pieces[1].empty()) continue;
    if (std::any_of(map.begin(), map.end(), [&](const auto& e) { return e.first == pieces[0]; })) continue;
    map.emplace_back(pieces[0], pieces[1]);
  }
}

Map& Use() {
  if (!s_loaded) Load();
  return TheMap();
}

// Loads the list if needed, so the result can be compared with Use().end(). Adding or erasing a
// pair makes the iterator invalid.
Map::iterator Find(const std::string& id) {
  Map& map = Use();
  return std::find_if(map.begin(), map.end(), [&](const auto& e) { return e.first == id; });
}

}  // namespace

// This is the live list, not a copy, so a later schedule, cancel or reload changes what the caller
// sees.
const Map& NotificationManager::ReservedLocalNotiMap() { return Use(); }
void NotificationManager::Reload() { Load(); }

std::string NotificationManager::ScheduleLocalNotification(const std::string& id, const std::string& title,
                                                           const std::string& message, int32_t seconds,
                                                           const std::string& tickerText,
                                                           NotificationRepeatInterval repeat) {
  Device::LogStartupTime("Noti.ScheduleLocalNotification 1");
  // Passing false keeps the old pair in its place, to be overwritten below and saved once. An
  // empty platform id names nothing to cancel.
  if (auto it = Find(id); it != Use().end() && !it->second.empty()) CancelLocalNotification(id, false);
  Device::LogStartupTime("Noti.ScheduleLocalNotification 2");
  LocalNotificationsPlugin::Notification n;
  n.title = title;
  n.body = message;
  n.ticker = tickerText.empty() ? message : tickerText;
  // The delay becomes an absolute time in whole seconds: at 1000 on the clock, a delay of 90 gives
  // 1090.
  n.fireAt =
      std::chrono::duration_cast<std::chrono::seconds>(WallClock::Now().time_since_epoch()).count() + seconds;
  n.repeatInterval = int32_t(repeat);
  const std::string platformId = LocalNotificationsPlugin::Current().Schedule(n);
  if (auto it = Find(id); it != Use().end())
    it->second = platformId;
  else
    Use().emplace_back(id, platformId);
  SaveReservedPushIdMap();
  Device::LogStartupTime("Noti.ScheduleLocalNotification 3");
  return platformId;
}

void NotificationManager::CancelLocalNotification(const std::string& id, bool isApply) {
  auto it = Find(id);
  if (it == Use().end()) return;
  // Copied first, because the erase below invalidates the iterator and the plug-in still needs the
  // id.
  const std::string platformId = it->second;
  if (isApply) {
    Use().erase(it);
    SaveReservedPushIdMap();
  }
  LocalNotificationsPlugin::Current().Cancel(platformId);
}

void NotificationManager::CancelAllLocalNotifications() {
  Device::LogStartupTime("Noti.CancelAllLocalNotifications 1");
  LocalNotificationsPlugin::Current().CancelAll();
  Device::LogStartupTime("Noti.CancelAllLocalNotifications 2");
  Use().clear();
  SaveReservedPushIdMap();
}

// Joins the pairs so that "daily" with 7 and "gift" with 9 give "daily~7^gift~9". The "^" goes
// before each pair but the first, since an empty part would make Load refuse the text. For the
// same reason ids must not contain "^" or "~".
void NotificationManager::SaveReservedPushIdMap() {
  std::string text;
  for (const auto& [game, platform] : Use()) text += (text.empty() ? "" : "^") + game + "~" + platform;
  SettingsStore::Current().Set(ReservedLocalNotiMapKey, text);
}

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshKept = [] {
  // Both go back together: an emptied list with the flag still set would never be read from the
  // setting again.
  KeepInitialValues(TheMap(), s_loaded);
  return true;
}();
}  // namespace

}  // namespace sixfold
