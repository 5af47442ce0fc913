#include "platform/device.h"

#include "base/log.h"
#include "engine/device.h"
#include "engine/time.h"

namespace sixfold {

Device::Services& Device::services() {
  static Services s;
  return s;
}

void Device::ShareText(const std::string& title, const std::string& message) {
  ShareCustom(title + "\r\n" + message);
}

void Device::ShareCustom(const std::string& text) {
  if (services().share) return services().share(text);
  LogInfo("share: {}", text);
}

void Device::OpenURL(const std::string& url) {
  if (services().openUrl) return services().openUrl(url);
  LogInfo("open link: {}", url);
}

bool Device::LaunchApp(const std::string& packageId) {
  return services().otherApp ? services().otherApp(packageId, true) : false;
}

bool Device::CheckAppInstalled(const std::string& id) {
  return services().otherApp ? services().otherApp(id, false) : false;
}

void Device::LogStartupTime(std::string_view name) {
  if (DeviceFacts::IsTestBuild()) LogInfo("LogStartupTime: {} {:.3f}", name, Time::realtime);
}

}  // namespace sixfold
