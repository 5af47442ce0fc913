#include "platform/managers.h"

#include "platform/g.h"

#include <optional>
#include <utility>

namespace sixfold {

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
  if (Hooks::makeStore) _storeManager = Hooks::makeStore(int32_t(G::BuildSettings()->PublisherType), *this);
  if (!_storeManager) _storeManager = std::make_unique<AbsentStore>();
}

Task StoreManager::ProcessCheckPurchased(std::string productKey, std::function<void(bool)> completeAction) {
  co_await _storeManager->ProcessCheckPurchased(std::move(productKey), std::move(completeAction));
}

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
  BuyItem(productKey, parent, [holder](PaymentResult r) { *holder = std::move(r); });
  while (!holder->has_value()) co_await WaitFrame{};
  if (resultAction) resultAction(**holder);
}

Task AndroidNativeObject::ProcessRequestInstallReferrerString(std::function<void(std::string)> callback) {
  if (callback) callback("");
  co_return;
}

void AppsFlyerManager::Init() {
  if (G::BuildSettings()->IsAppsFlyerEnabled() && !IsInitialized) IsInitialized = true;
}

}  // namespace sixfold
