// The hub's three calls into the local-notification service.
#include "platform/notification_manager.h"
#include "ui/hub/stm.h"

namespace sixfold {

void STM::Local_PUSH(const std::string& id, const std::string& title, const std::string& message,
                     int32_t seconds) {
  NotificationManager::ScheduleLocalNotification(id, title, message, seconds, "",
                                                 NotificationRepeatInterval::None);
}

void STM::Local_PUSH_CancelAll() { NotificationManager::CancelAllLocalNotifications(); }

void STM::RequestLocalNotificationPermissions() {
  NotificationManager::ReservedLocalNotiMap();  // loads the stored map once
  NotificationManager::RequestPermissions();
}

}  // namespace sixfold
