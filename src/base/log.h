// The program's log: lines to standard error, and one listener that tests and playtest use to fail on
// exceptions.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace sixfold {

enum class LogLevel { Info, Warning, Error, Exception };

void Log(LogLevel level, std::string_view text);

template <typename... A>
void LogInfo(fmt::format_string<A...> f, A&&... a) {
  Log(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <typename... A>
void LogWarning(fmt::format_string<A...> f, A&&... a) {
  Log(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <typename... A>
void LogError(fmt::format_string<A...> f, A&&... a) {
  Log(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}
// An error that escaped a handler or a task: the frame goes on, but tests and playtest fail on it.
template <typename... A>
void LogException(fmt::format_string<A...> f, A&&... a) {
  Log(LogLevel::Exception, fmt::format(f, std::forward<A>(a)...));
}

using LogListener = std::function<void(LogLevel, std::string_view)>;
void SetLogListener(LogListener listener);
// Further listeners, beside the one above (a screen that reacts to errors while it loads). Answers an id.
int AddLogObserver(LogListener observer);
void RemoveLogObserver(int id);
// Lines below this level are not written to standard error (the listener still hears them).
void SetLogQuietBelow(LogLevel level);

// While one of these lives, a logged exception is expected (a test of the error path) and fails nothing.
class ExpectExceptions {
 public:
  ExpectExceptions();
  ~ExpectExceptions();
  ExpectExceptions(const ExpectExceptions&) = delete;
  ExpectExceptions& operator=(const ExpectExceptions&) = delete;
};
bool ExceptionsExpected();

}  // namespace sixfold
