#include "platform/managers.h"

#include "platform/g.h"

namespace sixfold {

Task AndroidNativeObject::ProcessRequestInstallReferrerString(std::function<void(std::string)> callback) {
  if (callback) callback("");
  co_return;
}

void AppsFlyerManager::Init() {
  if (G::BuildSettings()->IsAppsFlyerEnabled() && !IsInitialized) IsInitialized = true;
}

}  // namespace sixfold
