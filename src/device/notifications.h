// The phone's local notifications and push service, behind the interfaces that the game's platform layer
// speaks to. The stand-in keeps the scheduled notifications across restarts and shows one that falls due as
// a notice at the top of the screen; its push service hands out one token for each data folder and keeps
// the subscribed topics.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace sixfold {

class LocalNotificationsPlugin {
 public:
  struct Notification {
    std::string title, body, ticker;
    int64_t fireAt = 0;          // seconds since the epoch, on the wall clock
    int32_t repeatInterval = 0;  // none 0, minute 1, hour 2, day 3, week 4, month 5, year 6
    std::string platformId;      // given by the service
  };
  virtual ~LocalNotificationsPlugin() = default;
  // Answers the service's id of the new notification.
  virtual std::string Schedule(Notification notification) = 0;
  virtual void Cancel(const std::string& platformId) = 0;
  virtual void CancelAll() = 0;
  virtual std::vector<Notification> Scheduled() = 0;

  static LocalNotificationsPlugin& Current();
  static void SetCurrent(LocalNotificationsPlugin* plugin);
};

class LocalNotificationsStandIn : public LocalNotificationsPlugin {
 public:
  std::string Schedule(Notification notification) override;
  void Cancel(const std::string& platformId) override;
  void CancelAll() override;
  std::vector<Notification> Scheduled() override;
  // Shows each notification that has fallen due by the wall clock as a notice, and drops it (or moves a
  // repeating one to its next time). Called once a second by the notice watcher.
  void ShowDue();
  // Starts the watcher, a persistent object; the app does this once.
  static void StartWatching();
  static void ShowNotice(const std::string& title, const std::string& body);
};

class PushPlugin {
 public:
  virtual ~PushPlugin() = default;
  // The token handler is answered later, once for each registration.
  virtual void Register(std::function<void(std::string token)> tokenReceived,
                        std::function<void(std::string message)> messageReceived) = 0;
  virtual void Subscribe(const std::string& topic) = 0;
  virtual void Unsubscribe(const std::string& topic) = 0;

  static PushPlugin& Current();
  static void SetCurrent(PushPlugin* plugin);
};

class PushStandIn : public PushPlugin {
 public:
  void Register(std::function<void(std::string)> tokenReceived,
                std::function<void(std::string)> messageReceived) override;
  void Subscribe(const std::string& topic) override { m_topics.insert(topic); }
  void Unsubscribe(const std::string& topic) override { m_topics.erase(topic); }
  const std::set<std::string>& Topics() const { return m_topics; }
  std::string Token();  // one for each data folder

 private:
  std::set<std::string> m_topics;
};

}  // namespace sixfold
