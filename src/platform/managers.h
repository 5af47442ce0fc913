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

namespace sixfold {

// The purchase layer; with no store there is nothing to start.
class StoreManager : public Component {
 public:
  SIXFOLD_CONTROLLER(StoreManager)
  virtual void Init() {}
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
