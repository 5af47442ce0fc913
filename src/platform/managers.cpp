#include "platform/managers.h"

#include "base/log.h"
#include "device/phone_services.h"
#include "engine/device.h"
#include "engine/time.h"
#include "platform/application_object.h"
#include "platform/g.h"

namespace sixfold {

void AndroidNativeObject::ReceiveInstallReferrerString(const std::string& referrer) {
  auto waiting = std::exchange(_onReceiveInstallReferrerAction, {});
  for (const auto& handler : waiting)
    if (handler) handler(referrer);
}

Task AndroidNativeObject::ProcessRequestInstallReferrerString(std::function<void(std::string)> callback) {
  AndroidNativeObject* self = G::AndroidNativeObject();
  if (DeviceFacts::platform != Platform::Android || !self) {
    if (self) self->ReceiveInstallReferrerString("");
    co_return;
  }
  struct Holder {
    bool done = false;
    std::string referrer;
  };
  auto holder = std::make_shared<Holder>();
  self->_onReceiveInstallReferrerAction.push_back([holder](std::string referrer) {
    holder->done = true;
    holder->referrer = std::move(referrer);
  });
  Weak<AndroidNativeObject> target(self);
  ApplicationObject::ExecuteOnMainThread([target] {
    InstallReferrerPlugin::Current().Request([target](std::string referrer) {
      if (AndroidNativeObject* o = target.Get()) o->ReceiveInstallReferrerString(referrer);
    });
  });
  // A plug-in that never answers must not hold up the first start.
  const double deadline = Time::realtime + kReferrerTimeout;
  while (!holder->done && Time::realtime < deadline) co_await WaitFrame{};
  if (!holder->done) LogWarning("install referrer: no answer, going on without one");
  if (callback) callback(holder->done ? holder->referrer : "");
}

void AppsFlyerManager::Init() {
  if (G::BuildSettings()->IsAppsFlyerEnabled() && !IsInitialized) IsInitialized = true;
}

}  // namespace sixfold
