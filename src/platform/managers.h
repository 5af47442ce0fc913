// The persistent managers of the start-up whose own work later parts of the game supply: each answers here
// what its service gives while it is absent.
#pragma once

#include <functional>
#include <string>

#include "engine/game_object.h"
#include "engine/task.h"
#include "platform/debug_log_console.h"
#include "platform/resource_manager.h"

namespace sixfold {

// The purchase layer; with no store there is nothing to start.
class StoreManager : public Component {
 public:
  SIXFOLD_CONTROLLER(StoreManager)
  virtual void Init() {}
};

// Sign-in and the game services; none is registered while absent.
class PlatformManager : public Component {
 public:
  SIXFOLD_CONTROLLER(PlatformManager)
};

// Where the Android plug-in answers. Off Android, and without the plug-in, the install referrer is empty.
class AndroidNativeObject : public Component {
 public:
  SIXFOLD_CONTROLLER(AndroidNativeObject)
  static Task ProcessRequestInstallReferrerString(std::function<void(std::string)> callback);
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
