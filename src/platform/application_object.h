// The first persistent manager: it runs the actions that other threads queue for the main thread, and
// announces each change of the device's internet reachability on the event bus.
#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "engine/game_object.h"

namespace sixfold {

// Not reachable 0, over the carrier's data network 1, over a local area network 2.
enum class NetworkReachability : int32_t { NotReachable = 0, ViaCarrier = 1, ViaLocalArea = 2 };

struct OnInternetReachabilityChanged {
  NetworkReachability State = NetworkReachability::NotReachable;
};
struct OnLanguageChanged {};
struct OnPushStateChanged {};

class ApplicationObject : public Component {
 public:
  SIXFOLD_CONTROLLER(ApplicationObject)

  // Callable from any thread; the action runs on the main thread in the next frame step of this object.
  static void ExecuteOnMainThread(std::function<void()> action);
  // The reachability, read from the device at most every 0.5 s of real time.
  NetworkReachability LastNetworkReachability();
  void ClearCrashReports() {}

  void Update() override;

 private:
  static void RunQueue();
  void RefreshReachability();

  NetworkReachability _lastNetworkReachability = NetworkReachability::NotReachable;
  double _lastNetworkReachabilityCheckTime = -1e300;
  static inline std::mutex s_lock;
  static inline std::deque<std::function<void()>> ExecuteOnMainThreadQueue;
};

}  // namespace sixfold
