#include "platform/application_object.h"

#include "engine/device.h"
#include "engine/time.h"
#include "platform/g.h"

namespace sixfold {

void ApplicationObject::ExecuteOnMainThread(std::function<void()> action) {
  const std::lock_guard lock(s_lock);
  ExecuteOnMainThreadQueue.push_back(std::move(action));
}

void ApplicationObject::RunQueue() {
  for (;;) {
    std::function<void()> action;
    {
      const std::lock_guard lock(s_lock);
      if (ExecuteOnMainThreadQueue.empty()) return;
      action = std::move(ExecuteOnMainThreadQueue.front());
      ExecuteOnMainThreadQueue.pop_front();
    }
    // Outside the lock, so that an action may queue more; an error ends this frame's run (the engine logs
    // it) and leaves the rest for the next frame.
    action();
  }
}

void ApplicationObject::Update() {
  RunQueue();
  RefreshReachability();
}

NetworkReachability ApplicationObject::LastNetworkReachability() {
  RefreshReachability();
  return _lastNetworkReachability;
}

void ApplicationObject::RefreshReachability() {
  if (Time::realtime < _lastNetworkReachabilityCheckTime) return;
  const NetworkReachability now =
      DeviceFacts::reachable ? NetworkReachability::ViaLocalArea : NetworkReachability::NotReachable;
  _lastNetworkReachabilityCheckTime = Time::realtime + 0.5;
  if (now == _lastNetworkReachability) return;
  if (ScriptEventSystem* bus = G::EventSystem()) bus->Trigger(OnInternetReachabilityChanged{now});
  _lastNetworkReachability = now;
}

}  // namespace sixfold
