#include "device/analytics.h"

#include "base/log.h"

namespace sixfold {

void Analytics::Start(const AnalyticsSession& s) {
  if (started) return;
  started = true;
  session = s;
  LogInfo("analytics (simulated) started: crash reports {}, logging {}", s.crashReporting ? "on" : "off",
          s.logging ? "on" : "off");
}

}  // namespace sixfold
