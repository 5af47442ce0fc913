// The first persistent manager: it runs the actions that other threads queue for the main thread, and
// announces each change of the device's internet reachability on the event bus.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/task.h"

namespace sixfold {

// Not reachable 0, over the carrier's data network 1, over a local area network 2.
enum class NetworkReachability : int32_t { NotReachable = 0, ViaCarrier = 1, ViaLocalArea = 2 };

struct OnInternetReachabilityChanged {
  NetworkReachability State = NetworkReachability::NotReachable;
};
struct OnLanguageChanged {};
struct OnPushStateChanged {};

// What the push topics need from the floors above: the notification option, the client's language codes
// and current language, and the task that registers the push token with the game server.
struct PushHooks {
  std::function<bool()> notificationsOn;
  std::function<std::vector<std::string>()> languageCodes;
  std::function<std::string()> language;
  std::function<Task(std::string token)> sendPushId;
};

class ApplicationObject : public Component {
 public:
  SIXFOLD_CONTROLLER(ApplicationObject)
  static inline PushHooks pushHooks;

  // Callable from any thread; the action runs on the main thread in the next frame step of this object.
  static void ExecuteOnMainThread(std::function<void()> action);
  // The reachability, read from the device at most every 0.5 s of real time.
  NetworkReachability LastNetworkReachability();
  void ClearCrashReports() {}

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // --- push topics: kept in line with the notification option, the time zone, the platform and the language
  void OnPushStateChanged();
  void OnLanguageChanged();
  void OnTokenReceived(const std::string& token);
  // The UTC offset as the topics write it: 09_00_00, -03_30_00.
  static std::string OffsetText(int32_t offsetSeconds);
  // One base offset for each distinct standard offset of the world's zones, ascending.
  const std::vector<int32_t>& TimeZoneOffsets() const { return _timeZoneInfos; }
  // The local zone's offset now, daylight saving included; tests may set it.
  static inline std::function<int32_t()> localOffset;

 private:
  void RefreshLanguageTopics();
  static void RunQueue();
  void RefreshReachability();

  std::vector<int32_t> _timeZoneInfos;
  NetworkReachability _lastNetworkReachability = NetworkReachability::NotReachable;
  double _lastNetworkReachabilityCheckTime = -1e300;
  static inline std::mutex s_lock;
  static inline std::deque<std::function<void()>> ExecuteOnMainThreadQueue;
  static const bool s_fresh;  // puts these back for a fresh start
};

}  // namespace sixfold
