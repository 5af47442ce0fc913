// The persistent managers of the start-up whose own work later parts of the game supply: each answers here
// what its service gives while it is absent.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/game_object.h"
#include "engine/task.h"
#include "platform/debug_log_console.h"
#include "platform/platform_manager.h"
#include "platform/resource_manager.h"
#include "platform/store_types.h"

namespace sixfold {

class MolPayStoreManager;

// The purchase layer: the store of the edition, chosen once when the component is made, with a loading
// cover around a purchase. The stores live above this floor and are supplied through the hooks; without
// them every purchase answers "Store Not Available".
class StoreManager : public Component, public IStoreManager {
 public:
  SIXFOLD_CONTROLLER(StoreManager)
  struct Hooks {
    // Makes the store of the edition (the numeric PublisherType); it may start tasks on the manager.
    static inline std::function<std::unique_ptr<IStoreManager>(int32_t edition, StoreManager&)> makeStore;
    // Opens a loading cover under the parent; the answer closes it.
    static inline std::function<std::function<void()>(GameObject* parent)> openCover;
  };

  void Awake() override;

  bool IsInitialized() override { return _storeManager->IsInitialized(); }
  bool IsLoaded() override { return _storeManager->IsLoaded(); }
  bool IsPurchaseEnabled() override { return _storeManager->IsPurchaseEnabled(); }
  void Init() override { _storeManager->Init(); }
  void BuyItem(const std::string& productKey, PaymentCallback resultAction) override {
    _storeManager->BuyItem(productKey, std::move(resultAction));
  }
  void Restore(RestoreCallback resultAction, RestoreProductCallback restoreAction) override {
    _storeManager->Restore(std::move(resultAction), std::move(restoreAction));
  }
  Task ProcessCheckPurchased(std::string productKey, std::function<void(bool)> completeAction) override;
  std::string GetLocalizedPrice(const std::string& productKey) override {
    return _storeManager->GetLocalizedPrice(productKey);
  }

  // The purchase with a loading cover under the parent, which stays until the store answers.
  void BuyItem(const std::string& productKey, GameObject* parent, PaymentCallback resultAction);
  Task ProcessBuyItem(std::string productKey, GameObject* parent, PaymentCallback resultAction);
  // The MolPay store in the edition that has it, else null.
  MolPayStoreManager* GetMolPayStore() { return m_molPay; }
  void SetMolPayStore(MolPayStoreManager* store) { m_molPay = store; }
  IStoreManager* Store() { return _storeManager.get(); }

 private:
  std::unique_ptr<IStoreManager> _storeManager;
  MolPayStoreManager* m_molPay = nullptr;
};

// Where the Android plug-in answers: the install referrer, which the account join sends to the server.
// Requests that wait at the same time share the next answer; off Android the referrer is empty.
class AndroidNativeObject : public Component {
 public:
  SIXFOLD_CONTROLLER(AndroidNativeObject)
  // A request gives up after this long, or on an error, and goes on with the empty referrer.
  static constexpr double kReferrerTimeout = 2;
  static Task ProcessRequestInstallReferrerString(std::function<void(std::string)> callback);
  // The plug-in's answer: every waiting request receives it; an answer nobody waits for is dropped.
  void ReceiveInstallReferrerString(const std::string& referrer);

 private:
  std::vector<std::function<void(std::string)>> _onReceiveInstallReferrerAction;
};

// The attribution component: it records only whether it was started.
class AppsFlyerManager : public Component {
 public:
  SIXFOLD_CONTROLLER(AppsFlyerManager)
  bool IsInitialized = false;
  void Init();
  void LogPurchase(const std::string& storeType, const std::string& sku, const std::string& paymentId,
                   const std::string& revenue) {}
};

}  // namespace sixfold
