#include "platform/device.h"

#include "base/log.h"
#include "engine/device.h"
#include "engine/time.h"

namespace sixfold {

void Device::LogStartupTime(std::string_view name) {
  if (DeviceFacts::IsTestBuild()) LogInfo("LogStartupTime: {} {:.3f}", name, Time::realtime);
}

}  // namespace sixfold
