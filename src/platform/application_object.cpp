/*
 * Carries work from other threads to the main thread, keeps the push topics in line with the
 * player's settings, and watches reachability. ExecuteOnMainThread fills a locked queue that
 * Update empties before it refreshes the reachability. The topics are rebuilt on a push-state
 * event and on a new token, while a language event renews the language topics alone. Awake must
 * have filled the zone offsets before the first rebuild, since the rebuild walks that list to
 * unsubscribe.
 */
#include "platform/application_object.h"

#include <set>

#include <fmt/format.h>

#include "base/dates.h"
#include "base/fresh_state.h"
#include "base/log.h"
#include "device/notifications.h"
#include "engine/device.h"
#include "engine/time.h"
#include "platform/g.h"
#include "platform/json_helper.h"

namespace sixfold {

// The initializer registers the reset while statics are set up; the value itself is just true.
// Actions left over from an earlier run are dropped unexecuted, under the same lock that the
// queueing threads take.
const bool ApplicationObject::s_fresh = [] {
  OnFreshState(FreshOrder::Values, [] {
    std::lock_guard hold(s_lock);
    ExecuteOnMainThreadQueue.clear();
  });
  return true;
}();

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(ApplicationObject::pushHooks, ApplicationObject::localOffset);
  return true;
}();
}  // namespace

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
      // The action is moved out and popped before it runs, so one that throws is not tried again
      // in the next frame. The loop looks at the queue afresh each time, so an action queued by
      // another action still runs in this pass.
      action = std::move(ExecuteOnMainThreadQueue.front());
      ExecuteOnMainThreadQueue.pop_front();
    }
    // Outside the lock, so that an action may queue more; an error ends this frame's run (the engine logs
    // it) and leaves the rest for the next frame.
    action();
  }
}

namespace {

// The standard offsets of the world's time zones, in minutes east of UTC.
constexpr int32_t kZoneOffsetMinutes[] = {-720, -660, -600, -570, -540, -480, -420, -360, -300, -240,
                                          -210, -180, -120, -60,  0,    60,   120,  180,  210,  240,
                                          270,  300,  330,  345,  360,  390,  420,  480,  525,  540,
                                          570,  600,  630,  660,  720,  765,  780,  840};

int32_t SystemLocalOffset() { return int32_t(DateTime::LocalOffsetSeconds()); }

// Null on a platform without a topic of its own; callers then skip the platform topic.
const char* PlatformTopic() {
  switch (DeviceFacts::platform) {
    case Platform::Android: return "platform.android";
    case Platform::IPhone: return "platform.ios";
    default: return nullptr;
  }
}

}  // namespace

void ApplicationObject::Awake() {
  std::set<int32_t> seen;
  // Turns minutes into seconds, so -210 becomes -12600. The set only filters repeats; the vector
  // keeps the order of the table.
  for (int32_t minutes : kZoneOffsetMinutes)
    if (seen.insert(minutes * 60).second) _timeZoneInfos.push_back(minutes * 60);
}

// In the first frame rather than at creation, so that the start-up itself asks nothing of the phone.
void ApplicationObject::Start() {
  PushPlugin::Current().Register([this](std::string token) { OnTokenReceived(token); },
                                 [](std::string message) {
                                   if (DeviceFacts::IsTestBuild())
                                     LogInfo("Received a new message from: {}",
                                             JsonConvert::SerializeObject(message));
                                 });
}

void ApplicationObject::OnEnable() {
  if (ScriptEventSystem* bus = G::EventSystem()) {
    bus->RegisterListener<sixfold::OnPushStateChanged>(this, &ApplicationObject::OnPushStateChanged);
    bus->RegisterListener<sixfold::OnLanguageChanged>(this, &ApplicationObject::OnLanguageChanged);
  }
}

void ApplicationObject::OnDisable() {
  // Takes back every registration of this object at once, so a disabled object gets no more events
  // and enabling it again does not register it twice.
  if (ScriptEventSystem* bus = G::EventSystem()) bus->UnregisterListenerAll(this);
}

std::string ApplicationObject::OffsetText(int32_t offsetSeconds) {
  const int32_t a = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
  // The sign is split off first so that the divisions work on a non-negative number. For -12600, a
  // is 12600: 12600 / 3600 is 3, 12600 / 60 % 60 is 210 % 60 = 30, and 12600 % 60 is 0, which
  // gives "-03_30_00".
  return fmt::format("{}{:02}_{:02}_{:02}", offsetSeconds < 0 ? "-" : "", a / 3600, a / 60 % 60, a % 60);
}

void ApplicationObject::OnPushStateChanged() {
  PushPlugin& push = PushPlugin::Current();
  const int32_t current = localOffset ? localOffset() : SystemLocalOffset();
  // Every topic this method may have subscribed earlier is dropped first, whatever the option says
  // now. A phone that moved to another zone thus leaves its old zone topic, and with notifications
  // off the method ends with none of these topics subscribed.
  push.Unsubscribe("all");
  if (const char* topic = PlatformTopic()) push.Unsubscribe(topic);
  for (int32_t offset : _timeZoneInfos) push.Unsubscribe("timezone." + OffsetText(offset));
  // The local zone's offset in summer is no standard offset; it goes too, or it would stay subscribed.
  push.Unsubscribe("timezone." + OffsetText(current));
  if (pushHooks.notificationsOn && pushHooks.notificationsOn()) {
    push.Subscribe("all");
    if (const char* topic = PlatformTopic()) push.Subscribe(topic);
    LogInfo("UtcOffset: {}", OffsetText(current));
    push.Subscribe("timezone." + OffsetText(current));
  }
  // Runs with notifications off as well, because it must then remove the language topics.
  RefreshLanguageTopics();
}

void ApplicationObject::OnLanguageChanged() { RefreshLanguageTopics(); }

void ApplicationObject::RefreshLanguageTopics() {
  PushPlugin& push = PushPlugin::Current();
  // The set removes repeated codes, so each language topic is unsubscribed once. The current
  // language is subscribed only after this sweep, as it may be among the codes.
  std::set<std::string> codes;
  if (pushHooks.languageCodes)
    for (const std::string& code : pushHooks.languageCodes()) codes.insert(code);
  for (const std::string& code : codes) push.Unsubscribe("language." + code);
  if (pushHooks.notificationsOn && pushHooks.notificationsOn() && pushHooks.language)
    push.Subscribe("language." + pushHooks.language());
}

void ApplicationObject::OnTokenReceived(const std::string& token) {
  if (DeviceFacts::IsTestBuild()) LogInfo("Received Registration Token: {}", token);
  // A new token starts with a full rebuild of the topics; the token then goes to the game server
  // if a hook for that is set.
  OnPushStateChanged();
  if (pushHooks.sendPushId) StartTask(pushHooks.sendPushId(token));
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
  // The check time starts far in the past, so the first call always reads the device. After a read
  // at 10.0 s, calls before 10.5 s keep the stored value.
  if (Time::realtime < _lastNetworkReachabilityCheckTime) return;
  const NetworkReachability now =
      DeviceFacts::reachable ? NetworkReachability::ViaLocalArea : NetworkReachability::NotReachable;
  // Set before the early return below, so that an unchanged reading also holds off the next one
  // for half a second.
  _lastNetworkReachabilityCheckTime = Time::realtime + 0.5;
  if (now == _lastNetworkReachability) return;
  if (ScriptEventSystem* bus = G::EventSystem()) bus->Trigger(OnInternetReachabilityChanged{now});
  _lastNetworkReachability = now;
}

}  // namespace sixfold
