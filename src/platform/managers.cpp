/*
 * Runs purchases through one store object, fetches the Android install referrer and keeps an
 * attribution flag. Awake must run before other calls on the store manager, since they rely on the
 * pointer it sets. A referrer request queues a handler, asks the plug-in on the main thread and
 * then polls once a frame until the answer or the deadline. Purchases and referrers both travel
 * through shared holders, so an answer that comes after its waiting task has gone still has a
 * place to land.
 */
#include "platform/managers.h"

#include "base/fresh_state.h"
#include "base/log.h"
#include "device/phone_services.h"
#include "engine/device.h"
#include "engine/time.h"
#include "platform/application_object.h"
#include "platform/g.h"

#include <optional>
#include <utility>

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  KeepInitialValues(StoreManager::Hooks::makeStore, StoreManager::Hooks::openCover);
  return true;
}();
}  // namespace

// The list is taken out before the first handler runs. A handler that queues a new request
// therefore adds to the fresh list, which neither disturbs this loop nor receives the present
// answer.
void AndroidNativeObject::ReceiveInstallReferrerString(const std::string& referrer) {
  auto waiting = std::exchange(_onReceiveInstallReferrerAction, {});
  for (const auto& handler : waiting)
    if (handler) handler(referrer);
}

namespace {

// The store while none is supplied: nothing can be bought, restored or found owned.
class AbsentStore : public IStoreManager {
 public:
  bool IsInitialized() override { return false; }
  bool IsLoaded() override { return false; }
  bool IsPurchaseEnabled() override { return false; }
  void Init() override {}
  void BuyItem(const std::string&, PaymentCallback resultAction) override {
    if (resultAction) resultAction({false, false, "", "Store Not Available"});
  }
  void Restore(RestoreCallback resultAction, RestoreProductCallback) override {
    if (resultAction) resultAction({false});
  }
  Task ProcessCheckPurchased(std::string, std::function<void(bool)> completeAction) override {
    if (completeAction) completeAction(false);
    co_return;
  }
  std::string GetLocalizedPrice(const std::string&) override { return "???"; }
};

}  // namespace

void StoreManager::Awake() {
  // A hook that returns null ends up with AbsentStore too, so _storeManager is set after this
  // method whatever the hook does.
  if (Hooks::makeStore) _storeManager = Hooks::makeStore(int32_t(G::BuildSettings()->PublisherType), *this);
  if (!_storeManager) _storeManager = std::make_unique<AbsentStore>();
}

Task StoreManager::ProcessCheckPurchased(std::string productKey, std::function<void(bool)> completeAction) {
  co_await _storeManager->ProcessCheckPurchased(std::move(productKey), std::move(completeAction));
}

// The cover opens before the store is asked, because a store may answer inside the call, as
// AbsentStore does. Copies of the callback share one closeCover, and the exchange empties it, so a
// repeated answer cannot close the cover twice. The caller's resultAction runs while the cover is
// still open.
void StoreManager::BuyItem(const std::string& productKey, GameObject* parent, PaymentCallback resultAction) {
  auto closeCover = std::make_shared<std::function<void()>>();
  if (Hooks::openCover) *closeCover = Hooks::openCover(parent);
  _storeManager->BuyItem(productKey, [closeCover, resultAction = std::move(resultAction)](PaymentResult r) {
    if (resultAction) resultAction(r);
    if (*closeCover) std::exchange(*closeCover, nullptr)();
  });
}

Task StoreManager::ProcessBuyItem(std::string productKey, GameObject* parent, PaymentCallback resultAction) {
  auto holder = std::make_shared<std::optional<PaymentResult>>();
  // With a store that answers at once the holder is already full here and no frame is waited.
  BuyItem(productKey, parent, [holder](PaymentResult r) { *holder = std::move(r); });
  while (!holder->has_value()) co_await WaitFrame{};
  if (resultAction) resultAction(**holder);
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
  // After a timeout this handler stays queued until the next answer, and its own reference keeps
  // the holder alive for that write.
  self->_onReceiveInstallReferrerAction.push_back([holder](std::string referrer) {
    holder->done = true;
    holder->referrer = std::move(referrer);
  });
  // The plug-in may answer after the component is destroyed, so the callbacks hold a weak
  // reference and drop the answer then.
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
  // The flag stays false in a build with the service switched off, and a repeated call changes
  // nothing.
  if (G::BuildSettings()->IsAppsFlyerEnabled() && !IsInitialized) IsInitialized = true;
}

}  // namespace sixfold
