// The phone's analytics service, as a stand-in: it keeps what it was started with and logs that it is
// simulated; nothing leaves the device.
#pragma once

#include <string>

namespace sixfold {

enum class AnalyticsLogLevel { Error, Warning, Info, Verbose };

struct AnalyticsSession {
  std::string key;
  bool crashReporting = false;
  bool logging = false;
  AnalyticsLogLevel logLevel = AnalyticsLogLevel::Error;
};

struct Analytics {
  // Starts the service once per process; a second start is ignored.
  static void Start(const AnalyticsSession& session);
  static bool Started() { return started; }
  static const AnalyticsSession& Current() { return session; }
  static void Reset() { started = false, session = {}; }

 private:
  static inline bool started = false;
  static inline AnalyticsSession session;
};

}  // namespace sixfold
