#include "device/analytics.h"

#include "base/fresh_state.h"
#include "base/log.h"

namespace sixfold {

namespace {
// What this part keeps for the program's life, put back for a fresh start.
[[maybe_unused]] const bool kFreshValues = [] {
  OnFreshState(FreshOrder::Values, &Analytics::Reset);
  return true;
}();
}  // namespace

void Analytics::Start(const AnalyticsSession& s) {
  if (started) return;
  started = true;
  session = s;
  LogInfo("analytics (simulated) started: crash reports {}, logging {}", s.crashReporting ? "on" : "off",
          s.logging ? "on" : "off");
}

}  // namespace sixfold
