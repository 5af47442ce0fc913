/*
 * Sets the hook through which a StoreManager gets its store, chosen by the edition number. The
 * billing and MolPay stores are built for the host and owned by the pointer that the hook returns.
 * The ONE store lives on a game object of its own, so its edition gets a thin handle that checks
 * before each use that the component still exists.
 */
#include "platform/store/install_stores.h"

#include "platform/build_settings.h"
#include "platform/store/billing_store.h"
#include "platform/store/molpay_store.h"
#include "platform/store/one_store.h"

namespace sixfold {
namespace {

// The ONE store is a component of its own object; the manager holds it through this.
class OneStoreHandle : public IStoreManager {
 public:
  explicit OneStoreHandle(OneStoreIapManager* store) : m_store(store) {}
  bool IsInitialized() override { return Live() && m_store->IsInitialized(); }
  bool IsLoaded() override { return Live() && m_store->IsLoaded(); }
  bool IsPurchaseEnabled() override { return Live() && m_store->IsPurchaseEnabled(); }
  // Nothing to start here: the ONE store sets itself up in its own Awake.
  void Init() override {}
  void BuyItem(const std::string& key, PaymentCallback resultAction) override {
    if (Live()) return m_store->BuyItem(key, std::move(resultAction));
    // With the component gone the handle answers itself, so the buyer is not left waiting.
    if (resultAction) resultAction({false, false, "", "Store Not Available"});
  }
  void Restore(RestoreCallback resultAction, RestoreProductCallback restoreAction) override {
    if (Live()) return m_store->Restore(std::move(resultAction), std::move(restoreAction));
    if (resultAction) resultAction({false});
  }
  Task ProcessCheckPurchased(std::string key, std::function<void(bool)> completeAction) override {
    if (Live())
      co_await m_store->ProcessCheckPurchased(key, completeAction);
    else if (completeAction)
      completeAction(false);
  }
  std::string GetLocalizedPrice(const std::string& key) override {
    return Live() ? m_store->GetLocalizedPrice(key) : "\uFFE6 0";
  }

 private:
  bool Live() const { return m_store.Get() != nullptr; }
  Weak<OneStoreIapManager> m_store;
};

}  // namespace

void InstallStores() {
  StoreManager::Hooks::makeStore = [](int32_t edition, StoreManager& host) -> std::unique_ptr<IStoreManager> {
    switch (PublisherType(edition)) {
      case PublisherType::Ostrevelonstore:
        return std::make_unique<OneStoreHandle>(OneStoreIapManager::Instance());
      case PublisherType::Brevantmolpay: {
        auto store = std::make_unique<MolPayStoreManager>(host);
        // The host is given the concrete type before ownership moves into the returned pointer;
        // moving a unique_ptr leaves the object in place.
        host.SetMolPayStore(store.get());
        return store;
      }
      default: return std::make_unique<BillingStoreManager>(host);
    }
  };
}

}  // namespace sixfold
