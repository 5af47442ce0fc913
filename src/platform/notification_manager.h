// The device's local notifications, named by ids of the game's own. The map from the game's id to the
// platform's is kept in the plain stored setting "NotiData", so that a notification can be replaced or
// cancelled by its id after a restart.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sixfold {

enum class NotificationRepeatInterval : int32_t { None = 0, Minute, Hour, Day, Week, Month, Year };

class NotificationManager {
 public:
  static constexpr const char* ReservedLocalNotiMapKey = "NotiData";

  static std::string ScheduleLocalNotification(const std::string& id, const std::string& title,
                                               const std::string& message, int32_t seconds,
                                               const std::string& tickerText,
                                               NotificationRepeatInterval repeat);
  static void CancelLocalNotification(const std::string& id, bool isApply);
  static void CancelAllLocalNotifications();
  static void RequestPermissions() {}
  static void SaveReservedPushIdMap();
  // Game id and platform id of each scheduled notification, in the map's order.
  static const std::vector<std::pair<std::string, std::string>>& ReservedLocalNotiMap();
  // Reads "NotiData" again (the first use does this by itself).
  static void Reload();
};

}  // namespace sixfold
